// SPDX-License-Identifier: GPL-3.0-or-later
// What a typed word finds in a text: letter case, composed and decomposed
// letters and width forms alike, accents still counting; the places told in
// the text as given, and a replace of exactly those places.
#include "platform/text/TextSearch.h"

#include <gtest/gtest.h>

namespace {

QString nfd(const char* text) {
    return QString::fromUtf8(text).normalized(QString::NormalizationForm_D);
}

// The found parts of the text, in order.
QStringList found(const QString& text, const QString& term) {
    QStringList parts;
    for (const TextSearch::Range& range : TextSearch::find(text, term))
        parts << text.mid(range.start, range.length);
    return parts;
}

TEST(TextSearch, AWordIsFoundInEveryFormItIsStoredIn) {
    const QString composed = QString::fromUtf8("café");
    const struct {
        QString text;
        QString term;
        QStringList found;
    } cases[] = {
        // Composed and decomposed, both ways round; the found part is the text's own.
        {QString::fromUtf8("Un café"), nfd("café"), {QString::fromUtf8("café")}},
        {nfd("Un café"), composed, {nfd("café")}},
        // Letter case beyond ASCII, decomposed.
        {nfd("UN CAFÉ"), composed, {nfd("CAFÉ")}},
        // Full-width letters, half-width katakana.
        {QString::fromUtf8("ｃａｆｅ\u0301 ＣＡＦÉ"),
         composed,
         {QString::fromUtf8("ｃａｆｅ\u0301"), QString::fromUtf8("ＣＡＦÉ")}},
        {QString::fromUtf8("ｶﾀｶﾅ"), QString::fromUtf8("カタカナ"), {QString::fromUtf8("ｶﾀｶﾅ")}},
        // Accents count: neither finds the other.
        {QStringLiteral("un cafe"), composed, {}},
        {QString::fromUtf8("un café"), QStringLiteral("cafe"), {}},
        // A letter is not found in its accented form: the mark belongs to it.
        {nfd("é"), QStringLiteral("e"), {}},
        // Places do not overlap; an empty term finds nothing.
        {QStringLiteral("aaaa"), QStringLiteral("aa"), {QStringLiteral("aa"), QStringLiteral("aa")}},
        {QStringLiteral("abc"), QString(), {}},
        // Characters beyond the first plane keep their offsets.
        {QString::fromUtf8("😀 café 😀 CAFÉ"), nfd("café"), {QString::fromUtf8("café"), QString::fromUtf8("CAFÉ")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(found(c.text, c.term), c.found) << c.text.toStdString() << " / " << c.term.toStdString();
}

TEST(TextSearch, FoldedFormsAreAlikeAndReplaceChangesWhatIsFound) {
    EXPECT_EQ(TextSearch::folded(nfd("CAFÉ")), TextSearch::folded(QString::fromUtf8("ｃａｆé")));
    EXPECT_NE(TextSearch::folded(QStringLiteral("cafe")), TextSearch::folded(QString::fromUtf8("café")));
    EXPECT_EQ(TextSearch::replaceAll(nfd("Café, CAFÉ, cafe"), QString::fromUtf8("café"), QString::fromUtf8("thé")),
              QString::fromUtf8("thé, thé, cafe"));
    // Several terms: in text order, the longer of two starting together.
    const QList<TextSearch::Range> any = TextSearch::findAny(
        QStringLiteral("cat catalog dog"), {QStringLiteral("dog"), QStringLiteral("cat"), QStringLiteral("catalog")});
    EXPECT_EQ(any, (QList<TextSearch::Range>{{0, 3}, {4, 7}, {12, 3}}));
    // A pattern typed composed meets a text stored decomposed.
    const QString text = nfd("cafés et CAFÉ");
    QStringList parts;
    for (const TextSearch::Range& range : TextSearch::findPattern(text, QString::fromUtf8("café?s?"), true))
        parts << text.mid(range.start, range.length);
    EXPECT_EQ(parts, (QStringList{nfd("cafés"), nfd("CAFÉ")}));
    EXPECT_TRUE(TextSearch::findPattern(text, QStringLiteral("a("), true).isEmpty());
}

} // namespace
