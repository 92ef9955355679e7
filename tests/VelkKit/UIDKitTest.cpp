// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/UIDKit.h"
#include "velkkit/NanoID.h"
#include "velkkit/RandKit.h"

#include <QRegularExpression>
#include <QSet>
#include <QTextBoundaryFinder>

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <limits>
#include <map>

namespace {

// True for an empty text as well, so the callers check the length separately.
bool onlyFrom(const QString& text, const QString& characters) {
    for (QChar c : text) {
        if (!characters.contains(c))
            return false;
    }
    return true;
}

// The pattern is anchored at both ends and must cover the whole text; otherwise "[a-f]{12}" would
// also accept a longer id that merely contains twelve such letters.
bool matches(const QString& pattern, const QString& text) {
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

// A source that hands out the given values in order, counting the draws.
struct ScriptedSource {
    // Must hold at least as many values as will be drawn: taking the front of an empty deque is
    // undefined. Pass the source with std::ref, so that the draws are counted here and not in a
    // copy.
    std::deque<quint64> values;
    int draws = 0;
    quint64 operator()() {
        ++draws;
        const quint64 v = values.front();
        values.pop_front();
        return v;
    }
};

} // namespace

TEST(NanoIDTest, CharacterSetsKeepTheirFixedOrder) {
    EXPECT_EQ(NanoID::characters(NanoIDAlphabet::urlSafe).size(), 64);
    EXPECT_TRUE(NanoID::characters(NanoIDAlphabet::urlSafe).endsWith(QStringLiteral("1234567890~_")));
    EXPECT_EQ(NanoID::characters(NanoIDAlphabet::numbers), QStringLiteral("1234567890"));
    // The number behind the name is pinned too, so inserting or reordering enumerators before it
    // makes this fail.
    EXPECT_EQ(int(NanoIDAlphabet::numbers), 5);
    // Joining keeps the given order and does not remove duplicates: 10 digits, 6 letters and the
    // 10 digits again make 26 characters.
    EXPECT_EQ(NanoID::joinAlphabets(
                  {NanoIDAlphabet::numbers, NanoIDAlphabet::lowercasedAFLatinLetters, NanoIDAlphabet::numbers}),
              QStringLiteral("1234567890abcdef1234567890"));
    EXPECT_EQ(NanoID::joinAlphabets({}), QString());
}

TEST(NanoIDTest, MakeDrawsTheAskedCountFromTheAskedSet) {
    const QString id = NanoID::make();
    EXPECT_EQ(id.size(), 21);
    EXPECT_TRUE(onlyFrom(id, NanoID::characters(NanoIDAlphabet::urlSafe)));
    // Zero and negative sizes are not errors; they give an empty id.
    EXPECT_EQ(NanoID::make(0), QString());
    EXPECT_EQ(NanoID::make(-4), QString());
    EXPECT_EQ(NanoID::make(33).size(), 33);

    // Each of the 16 characters is expected about 250 times in 4000 draws, so one that is missing
    // altogether points to a fault in the drawing, not to chance.
    const QString hex = NanoID::make({NanoIDAlphabet::uppercasedAFLatinLetters, NanoIDAlphabet::numbers}, 4000);
    EXPECT_EQ(hex.size(), 4000);
    EXPECT_TRUE(onlyFrom(hex, QStringLiteral("ABCDEF1234567890")));
    // Every one of the 16 characters turns up: no position of the set is unreachable.
    EXPECT_EQ(QSet<QChar>(hex.begin(), hex.end()).size(), 16);
}

TEST(NanoIDTest, InstanceDrawsWithItsCurrentSizeAndAlphabet) {
    NanoID empty({}, 0);
    EXPECT_EQ(empty.alphabet(), QString());
    EXPECT_EQ(empty.next(), QString());
    // A positive size with an empty set must return at once, neither dividing by the set's size of
    // zero nor looping for characters that cannot come.
    empty.setSize(5);
    EXPECT_EQ(empty.next(), QString()) << "an empty set has nothing to draw";

    NanoID generator({NanoIDAlphabet::lowercasedAFLatinLetters}, 12);
    EXPECT_TRUE(matches(QStringLiteral("[a-f]{12}"), generator.next()));
    // Both setters act on the next draw of the same object. The alphabet may be any text, not only
    // a join of the named sets.
    generator.setAlphabet(QStringLiteral("xy"));
    generator.setSize(30);
    EXPECT_TRUE(matches(QStringLiteral("[xy]{30}"), generator.next()));

    NanoID defaults;
    EXPECT_EQ(defaults.size(), 21);
    EXPECT_EQ(defaults.alphabet(), NanoID::characters(NanoIDAlphabet::urlSafe));
}

TEST(NanoIDTest, CharactersOfSeveralCodeUnitsAreDrawnWhole) {
    // Each of these is one visible character made of several UTF-16 units: 2 for the accented
    // letter, 4 for the thumb with its skin tone and 2 for the line break. Drawing by unit would
    // tear them apart.
    const QString accent = QStringLiteral("e\u0301");
    const QString thumb = QStringLiteral("\U0001F44D\U0001F3FD");
    const QString crlf = QStringLiteral("\r\n");
    // The 300 counts visible characters, not UTF-16 units. None of the four pieces merges with its
    // neighbour, so cutting the result at grapheme boundaries gives back exactly what was drawn.
    const QString text = NanoID::generate(accent + thumb + crlf + u'z', 300);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    int count = 0;
    QSet<QString> seen;
    // The finder returns -1 once it is past the end; each piece runs from the previous boundary to
    // the current one.
    while (finder.toNextBoundary() != -1) {
        const QString character = text.mid(start, finder.position() - start);
        start = finder.position();
        ++count;
        seen.insert(character);
    }
    EXPECT_EQ(count, 300);
    EXPECT_EQ(seen, (QSet<QString>{accent, thumb, crlf, QStringLiteral("z")}));
}

TEST(NanoIDTest, DrawsAreEvenlySpread) {
    const int draws = 60000;
    const QString text = NanoID::generate(QStringLiteral("abcdef"), draws);
    std::map<QChar, int> counts;
    for (QChar c : text)
        ++counts[c];
    // A character that was never drawn has no entry in the map, and the loop below would pass over
    // it; the number of entries is therefore checked first.
    ASSERT_EQ(counts.size(), 6u);
    // 10000 expected each; the bound is more than five standard deviations wide.
    for (const auto& [character, count] : counts)
        EXPECT_NEAR(count, draws / 6, 500) << QString(character).toStdString();
}

// Several characters come from one draw: every position still takes every
// character of the alphabet, and ids do not repeat.
TEST(UIDKitTest, EveryPositionOfARandomIdTakesEveryCharacter) {
    const QString alphabet = UIDKit::identifierCharacters();
    QSet<QString> ids;
    // One set for each of the 24 positions. With 3000 ids, each of the 36 characters is expected
    // about 83 times at every position.
    QList<QSet<QChar>> seen(24);
    for (int i = 0; i < 3000; ++i) {
        const QString id = UIDKit::randomId(24);
        // This has to stop the test on a longer id, because the loop below uses the position as an
        // index into the 24 sets.
        ASSERT_EQ(id.size(), 24);
        ids.insert(id);
        for (qsizetype k = 0; k < id.size(); ++k)
            seen[k].insert(id.at(k));
    }
    EXPECT_EQ(ids.size(), 3000);
    for (qsizetype k = 0; k < seen.size(); ++k)
        EXPECT_EQ(seen[k].size(), alphabet.size()) << "position " << k;
}

TEST(UIDKitTest, DatePrefixedIdsCarryLocalTimeAndTenIdentifierCharacters) {
    EXPECT_EQ(UIDKit::identifierCharacters(), QStringLiteral("abcdefghijklmnopqrstuvwxyz1234567890"));
    // A QDateTime made without a time zone is local time, so the same fields must come back, with
    // single digits padded: 7:08:09 becomes 070809.
    const QDateTime moment(QDate(2024, 3, 5), QTime(7, 8, 9));
    EXPECT_EQ(UIDKit::timestamp(moment), QStringLiteral("20240305070809"));

    const QString first = UIDKit::datePrefixedId(QStringLiteral("yyyyMMddHHmmss"), moment);
    const QString second = UIDKit::datePrefixedId(QStringLiteral("yyyyMMddHHmmss"), moment);
    EXPECT_TRUE(matches(QStringLiteral("20240305070809-[a-z0-9]{10}"), first)) << first.toStdString();
    // The first 15 characters are the 14 digits and the dash, equal for the same moment; only the
    // ten characters after them are random.
    EXPECT_EQ(first.left(15), second.left(15));
    EXPECT_NE(first.mid(15), second.mid(15));
    EXPECT_TRUE(
        matches(QStringLiteral("20240305-[a-z0-9]{10}"), UIDKit::datePrefixedId(QStringLiteral("yyyyMMdd"), moment)));

    EXPECT_TRUE(matches(QStringLiteral("[0-9]{14}"), UIDKit::timestamp()));
    EXPECT_TRUE(matches(QStringLiteral("[0-9]{14}-[a-z0-9]{10}"), UIDKit::dateTimeId()));
    EXPECT_TRUE(matches(QStringLiteral("[0-9]{8}-[a-z0-9]{10}"), UIDKit::dateId()));
}

TEST(UIDKitTest, RandomIdsHaveTheirLengthAndOnlyIdentifierCharacters) {
    const struct {
        QString id;
        int length;
    } cases[] = {
        {UIDKit::randomId(), 10},     {UIDKit::mediumRandomId(), 20}, {UIDKit::longRandomId(), 30},
        {UIDKit::randomId(7), 7},     {UIDKit::randomId(0), 0},       {UIDKit::randomId(-2), 0},
        {UIDKit::randomId(500), 500},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.id.size(), c.length);
        // The star also accepts the empty ids that lengths 0 and -2 give; the size check above
        // covers the length.
        EXPECT_TRUE(matches(QStringLiteral("[a-z0-9]*"), c.id)) << c.id.toStdString();
    }
    EXPECT_NE(UIDKit::longRandomId(), UIDKit::longRandomId());
}

TEST(RandKitTest, IntegerDrawsAtTheirBounds) {
    // With 0, 1 or a negative bound there is nothing to choose: the draw below gives 0 and the
    // draw up to gives 1, even where that exceeds the bound.
    const struct { qint64 n, below, upTo; } cases[] = {{0, 0, 1}, {1, 0, 1}, {-7, 0, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(RandKit::randomIntBelow(c.n), c.below) << c.n;
        EXPECT_EQ(RandKit::randomIntUpTo(c.n), c.upTo) << c.n;
        EXPECT_EQ(RandKit::randomWholeDoubleBelow(c.n), double(c.below)) << c.n;
    }
    QSet<qint64> below, upTo;
    for (int i = 0; i < 500; ++i) {
        below.insert(RandKit::randomIntBelow(3));
        upTo.insert(RandKit::randomIntUpTo(3));
    }
    EXPECT_EQ(below, (QSet<qint64>{0, 1, 2}));
    EXPECT_EQ(upTo, (QSet<qint64>{1, 2, 3}));
    // 2^40 does not fit in 32 bits, so a draw that narrows its bound on the way could leave the
    // range or fail.
    const qint64 big = qint64(1) << 40;
    for (int i = 0; i < 100; ++i) {
        const qint64 v = RandKit::randomIntBelow(big);
        EXPECT_TRUE(v >= 0 && v < big);
    }
}

TEST(RandKitTest, BiasedTailOfTheSourceIsRedrawn) {
    // 2^64 mod 3 is 1: the raw value 0 would make 0 one count more likely, so it is drawn again.
    ScriptedSource source{{0, 7}};
    // The second value is taken: 7 mod 3 = 1.
    EXPECT_EQ(RandKit::uniformBelow(3, std::ref(source)), 1u);
    EXPECT_EQ(source.draws, 2);

    // The rejected values lie at the low end, so the largest raw value is accepted at the first
    // draw. 2^64 - 1 is divisible by 3, which makes the result 0.
    ScriptedSource max{{std::numeric_limits<quint64>::max()}};
    EXPECT_EQ(RandKit::uniformBelow(3, std::ref(max)), std::numeric_limits<quint64>::max() % 3);
    EXPECT_EQ(max.draws, 1);

    // Bounds 0 and 1 have only one possible answer, so the source must not be touched; it has no
    // values to give.
    ScriptedSource unused{{}};
    EXPECT_EQ(RandKit::uniformBelow(0, std::ref(unused)), 0u);
    EXPECT_EQ(RandKit::uniformBelow(1, std::ref(unused)), 0u);
    EXPECT_EQ(unused.draws, 0);
}

TEST(RandKitTest, DoubleDrawCoversTheClosedRange) {
    // The raw values map onto [0, 2^53] by their remainder; those below 2^64 mod (2^53 + 1) are redrawn.
    const quint64 top = quint64(1) << 53;
    // Both ends can be drawn, which makes 2^53 + 1 possible steps instead of 2^53.
    const quint64 bound = top + 1;
    // The first value has remainder 2^53, the full 2.5. The 0 is redrawn, and bound follows with
    // remainder 0, giving 0.0. The last has remainder 2^52, half the range, giving 1.25. Three
    // results thus use up four values.
    ScriptedSource source{{top, 0, bound, bound + top / 2}};
    EXPECT_EQ(RandKit::randomDoubleUpTo(2.5, std::ref(source)), 2.5);
    EXPECT_EQ(RandKit::randomDoubleUpTo(2.5, std::ref(source)), 0.0);
    EXPECT_EQ(RandKit::randomDoubleUpTo(2.5, std::ref(source)), 1.25);

    // Zero, negative, NaN and infinite limits give 0.0 instead of a NaN or infinite result.
    for (double x : {0.0, -1.0, std::nan(""), std::numeric_limits<double>::infinity()})
        EXPECT_EQ(RandKit::randomDoubleUpTo(x), 0.0) << x;
    for (int i = 0; i < 1000; ++i) {
        const double v = RandKit::randomDoubleUpTo(1e-3);
        EXPECT_TRUE(v >= 0.0 && v <= 1e-3) << v;
    }
}
