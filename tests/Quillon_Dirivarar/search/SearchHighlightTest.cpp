// SPDX-License-Identifier: GPL-3.0-or-later
// Which parts of a hit are drawn in red, and the result panel's menu as a
// plan for one and for several chosen hits.
#include "search/SearchHighlight.h"
#include "search/SearchResultMenuPlan.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <gtest/gtest.h>

namespace {

// The red parts of the text, in order.
QStringList red(const QString& text, const QString& matching, const QString& rowKeys = QString()) {
    QStringList parts;
    for (const SearchHighlight::Range& range :
         SearchHighlight::ranges(text, SearchHighlight::patternFor(matching, rowKeys)))
        parts << text.mid(range.start, range.length);
    return parts;
}

TEST(SearchHighlight, TheKeyIsLiteralUnlessItSeparatesAlternatives) {
    const struct {
        const char* text;
        const char* matching;
        const char* rowKeys;
        QStringList red;
    } cases[] = {
        // Alternatives: each, in any letter case.
        {"Cat and DOG and cat", "cat|dog", "", {"Cat", "DOG", "cat"}},
        // No bar: the literal key; the dot is a dot.
        {"a.b axb A.B", "a.b", "", {"a.b", "A.B"}},
        // A lone bar: literal bars.
        {"x | y || z", "|", "", {"|", "|", "|"}},
        // No key: the row's stored keys joined by a bar, but taken literally.
        {"foo bar foo|bar", "", "foo;bar", {"foo|bar"}},
        {"foo bar", "", "", {}},
        // The search's key wins over the row's stored keys.
        {"foo bar", "bar", "foo", {"bar"}},
        // Letter case folds beyond ASCII.
        {"Une ÉCOLE", "école", "", {"ÉCOLE"}},
        // White space around the key is trimmed before matching.
        {"a cat", " cat ", "", {"cat"}},
        // Pattern characters of a literal key.
        {"cost (1+1) $5 ^ [x] {y} *z? \\w", "(1+1) $5 ^ [x] {y} *z? \\w", "", {"(1+1) $5 ^ [x] {y} *z? \\w"}},
        // Alternatives that do not compile: drawn plain.
        {"a(b c", "a(b|c", "", {}},
        // Alternatives are regular expressions.
        {"cat cot cut", "c.t|x", "", {"cat", "cot", "cut"}},
        // An alternative that matches nothing wide (an empty side) marks nothing empty.
        {"abc", "|b", "", {"b"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(red(QString::fromUtf8(c.text), QString::fromUtf8(c.matching), QString::fromUtf8(c.rowKeys)), c.red)
            << c.text << " / " << c.matching;
}

TEST(SearchHighlight, EscapingDependsOnTheKeyAlone) {
    using SearchHighlight::patternFor;
    EXPECT_TRUE(patternFor(QStringLiteral("|"), QString()).isNeedEscaped);
    EXPECT_TRUE(patternFor(QStringLiteral("a.b"), QString()).isNeedEscaped);
    EXPECT_FALSE(patternFor(QStringLiteral("a|b"), QString()).isNeedEscaped);
    EXPECT_FALSE(patternFor(QStringLiteral("||"), QString()).isNeedEscaped);
    const SearchHighlight::Pattern fromRow = patternFor(QString(), QStringLiteral("a;b;c"));
    EXPECT_EQ(fromRow.pattern, QStringLiteral("a|b|c"));
    EXPECT_TRUE(fromRow.isNeedEscaped);
}

TEST(SearchHighlight, ALongTextAndALongKeyAreHandled) {
    const QString text = QString(QStringLiteral("lorem ipsum ")).repeated(5000);
    EXPECT_EQ(red(text, QStringLiteral("ipsum|lorem")).size(), 10000);
    EXPECT_TRUE(red(text, QString(10000, u'x')).isEmpty());
}

QStringList texts(const QList<SearchMenuEntry>& plan) {
    QStringList out;
    for (const SearchMenuEntry& entry : plan)
        out << (entry.kind == SearchMenuEntry::Kind::separator ? QStringLiteral("-") : entry.text);
    return out;
}

TEST(SearchResultMenuPlan, OpeningInTheEditorIsOfferedForExactlyOneHit) {
    const QList<SearchMenuEntry> one = searchResultMenuPlan(1);
    EXPECT_EQ(texts(one), (QStringList{Texts::textOpenInEditor(), QStringLiteral("-"), MText::sysBookmark(),
                                       Texts::textDownloadAudioClip()}));
    EXPECT_EQ(one.at(0).action, SearchMenuAction::openInEditor);
    EXPECT_EQ(one.at(0).icon, QStringLiteral("square.and.pencil"));
    EXPECT_EQ(one.at(2).action, SearchMenuAction::toggleMark);
    EXPECT_EQ(one.at(2).icon, QStringLiteral("bookmark"));
    EXPECT_EQ(one.at(3).action, SearchMenuAction::saveAudioClips);
    EXPECT_EQ(one.at(3).icon, QStringLiteral("arrow.down.doc"));
    EXPECT_EQ(one.at(3).tip, Texts::textIfYouSelectMultiRowsThe());
    for (const qsizetype count : {0, 2, 50})
        EXPECT_EQ(texts(searchResultMenuPlan(count)),
                  (QStringList{MText::sysBookmark(), Texts::textDownloadAudioClip()}))
            << count;
}

} // namespace
