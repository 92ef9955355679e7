// SPDX-License-Identifier: GPL-3.0-or-later
#include "KitsFixture.h"

#include "editor/kits/RowMergeKit.h"
#include "editor/kits/RowSearchKit.h"
#include "texts/Texts.h"

#include <QElapsedTimer>

// Checks the text rules behind row search and row merging, without touching the store. Search text
// is split into alternatives or compiled into a pattern that has a time budget and turns invalid
// once that is spent. For merging, one set of rules finds groups of neighbouring rows by speaker
// or end punctuation and returns their indexes. Others choose the separator for the joined texts
// and cut a text at its speaker dashes.
TEST(RowSearchKit, Alternatives) {
    struct Case {
        QString text;
        bool limit;
        QStringList expected;
    };
    // Empty pieces are dropped, but text made of bars alone is searched as it stands. With the
    // limit on, three alternatives are accepted, and a fourth reduces the list to the first one.
    const Case cases[] = {
        {"hello", true, {"hello"}},
        {"|", true, {"|"}},
        {"||", true, {"||"}},
        {"a||b|", true, {"a", "b"}},
        {"a|b|c", true, {"a", "b", "c"}},
        {"a|b|c|d", true, {"a"}},
        {"a|b|c|d", false, {"a", "b", "c", "d"}},
        {"###1,2,x", true, {"###1,2,x"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RowSearchKit::alternatives(c.text, c.limit), c.expected) << c.text.toStdString();
}

TEST(RowSearchKit, ReplacementAndLiteralReplace) {
    // The input holds a backslash followed by the letter n, as typed by a user, and it becomes a
    // real line break.
    EXPECT_EQ(RowSearchKit::replacementText("one\\ntwo"), "one\ntwo");
    EXPECT_EQ(RowSearchKit::replaceAll("a.b.a", ".", "-"), "a-b-a") << "literal, not a pattern";
    EXPECT_EQ(RowSearchKit::replaceAll("Hello hello ÉCOLE", "hello", "hi"), "hi hi ÉCOLE") << "as the search finds it";
    // Ignoring case has to work beyond ASCII too.
    EXPECT_EQ(RowSearchKit::replaceAll("ÉCOLE école", "école", "x"), "x x");
    // An empty search text matches nothing, so the row comes back unchanged.
    EXPECT_EQ(RowSearchKit::replaceAll("abc", "", "x"), "abc");
}

TEST(RowSearchKit, PatternsAreCheckedAndMatchedWithinLimits) {
    RowSearchKit::BoundedPattern plain("a|b", true, false);
    ASSERT_TRUE(plain.isValid());
    // The pairs are start and length: A at 1 and b at 3, each one character long.
    EXPECT_EQ(plain.matches("xAyb"), (QList<QPair<qsizetype, qsizetype>>{{1, 1}, {3, 1}}));
    for (int pass = 0; pass < 3; ++pass) {
        // Renews the budget. Without this call the time of all three passes would add up against
        // one budget.
        plain.startPass();
        for (int row = 0; row < 2000; ++row)
            plain.matches("a plain row of text with a b");
    }
    EXPECT_TRUE(plain.isValid()) << "each pass has the whole budget";

    RowSearchKit::BoundedPattern escaped("a.b", false, true);
    // As a regular expression the dot would match "axb" as well and give two matches.
    EXPECT_EQ(escaped.matches("axb a.b").size(), 1) << "an escaped pattern is plain text";

    RowSearchKit::BoundedPattern broken("(unclosed", false, false);
    EXPECT_FALSE(broken.isValid());
    const QString invalid = Texts::textInvalidPatternAt12();
    // The message template has a placeholder, so only the part before its first percent sign can
    // be compared.
    EXPECT_TRUE(broken.error().startsWith(invalid.left(invalid.indexOf(u'%')))) << broken.error().toStdString();
    EXPECT_TRUE(broken.matches("(unclosed").isEmpty());

    // A well-formed pattern is refused as well when it is too long.
    EXPECT_FALSE(RowSearchKit::BoundedPattern(QString(1001, u'a'), false, false).isValid());

    // Catastrophic backtracking over many rows: the budget ends it with an error.
    RowSearchKit::BoundedPattern slow("(a+)+$", false, false, 50);
    ASSERT_TRUE(slow.isValid());
    // The final exclamation mark rules out a match, so the engine tries the many ways to split 28
    // letters into groups, 2^27 of them from the first letter alone.
    const QString subject = QString(28, u'a') + u'!';
    QElapsedTimer timer;
    timer.start();
    // The row limit lets the test fail, not run forever, if the budget never ends the matching.
    for (int i = 0; i < 10000 && slow.isValid(); ++i)
        slow.matches(subject);
    EXPECT_FALSE(slow.isValid());
    EXPECT_EQ(slow.error(), Texts::textThePatternTakesTooLongToMatch());
    EXPECT_TRUE(slow.matches("aaa").isEmpty()) << "a pattern out of budget matches nothing more";
}

TEST(RowMergeKit, SentenceEnds) {
    // A closing quote counts after a full stop, but not on its own as in the list below. The text
    // is not trimmed, so a trailing space also hides the end.
    for (const QString& text : QStringList{"end.", "wow!", "what?", "[music]", "said.\""})
        EXPECT_TRUE(RowMergeKit::endsSentence(text)) << text.toStdString();
    for (const QString& text : QStringList{"", "open", "end. ", QStringLiteral("句号。"), "said\"", "semi;"})
        EXPECT_FALSE(RowMergeKit::endsSentence(text)) << text.toStdString();
}

TEST(RowMergeKit, Separators) {
    using S = RowMergeKit::Separators;
    // The first separator is for the source, the second for the translation. A leading true gives
    // line breaks whatever the languages are.
    EXPECT_EQ(RowMergeKit::separators(true, "zh", "ja", ""), (S{"\n", "\n"}));
    EXPECT_EQ(RowMergeKit::separators(false, "en", std::nullopt, ""), (S{" ", " "}));
    EXPECT_EQ(RowMergeKit::separators(false, "zh", QString("en"), ""), (S{"", " "}));
    // The language wins over the sample text: ja gives no space although "hello" is Latin script.
    EXPECT_EQ(RowMergeKit::separators(false, "en", QString("ja"), "hello"), (S{" ", ""}));
    EXPECT_EQ(RowMergeKit::separators(false, "en", std::nullopt, QStringLiteral("你好世界")), (S{" ", ""}))
        << "without a translation language the first translation's script decides";
    EXPECT_EQ(RowMergeKit::separators(false, "ZH", std::nullopt, "hello"), (S{" ", " "})) << "codes are exact";
}

TEST(RowMergeKit, SpeakerDashPieces) {
    struct Case {
        QString text;
        QStringList pieces;
        bool candidate;
    };
    // A dash splits the text when white space or end punctuation stands before it, and each turn
    // is rewritten to start with "- ". A hyphen between letters stays. Blank text gives one empty
    // piece and not an empty list.
    const Case cases[] = {
        {"- Where? - Here.", {"- Where?", "- Here."}, true},
        {"-A -B -C", {"- A", "- B", "- C"}, true},
        {"Narrator says -Hi", {"Narrator says", "- Hi"}, true},
        {"Yes.-No.", {"Yes.", "- No."}, true},
        {"a -- b", {"a", "-", "- b"}, true},
        {"well-known", {"well-known"}, false},
        {"A well-known fact - right", {"A well-known fact", "- right"}, true},
        {"- only one turn", {"- only one turn"}, false},
        {"  ", {""}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RowMergeKit::speakerDashPieces(c.text), c.pieces) << c.text.toStdString();
        // In these cases the answer is true exactly when there is more than one piece, so both
        // functions must follow the same rule.
        EXPECT_EQ(RowMergeKit::hasSpeakerDashAfterStart(c.text), c.candidate) << c.text.toStdString();
    }
}

TEST(RowMergeKit, Groups) {
    auto rows = [](const QStringList& texts, const QStringList& speakers) {
        QList<RSubtitle> out;
        for (qsizetype i = 0; i < texts.size(); ++i) {
            RSubtitle r;
            r.text = texts.at(i);
            // value() gives an empty string past the end, so the punctuation cases can pass no
            // speakers at all.
            r.speaker = speakers.value(i);
            out.append(r);
        }
        return out;
    };
    using G = QList<QList<qsizetype>>;
    // Only neighbours are grouped: the last A is cut off by B, and a run of one row is not
    // reported. Rows without a speaker, as in the next case, count as having the same one.
    EXPECT_EQ(RowMergeKit::groupsByContinuousSpeaker(rows({"1", "2", "3", "4"}, {"A", "A", "B", "A"})), (G{{0, 1}}));
    EXPECT_EQ(RowMergeKit::groupsByContinuousSpeaker(rows({"1", "2", "3"}, {"", "", "a"})), (G{{0, 1}}));
    EXPECT_EQ(RowMergeKit::groupsByContinuousSpeaker(rows({"1", "2"}, {"A", "a"})), G{}) << "case-sensitive";
    EXPECT_EQ(RowMergeKit::groupsByEndPunctuation(rows({"a", "b.", "c"}, {})), (G{{0, 1}}));
    // "Wow!" ends a sentence by itself, so it forms no group and the next one starts at index 1.
    EXPECT_EQ(RowMergeKit::groupsByEndPunctuation(rows({"Wow!", "and", "then."}, {})), (G{{1, 2}}));
    EXPECT_EQ(RowMergeKit::groupsByEndPunctuation(rows({"a", "b", "c"}, {})), G{}) << "an open group is dropped";
}
