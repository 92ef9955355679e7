// SPDX-License-Identifier: GPL-3.0-or-later
// The SRT reader's walk over the text: line ends, byte-order mark, blank
// lines, index lines, and the time line checked against the regular-expression
// engine its pattern was written for.
#include "subtitles/SubtitlesCoder.h"

#include "QStringPrinting.h"

#include <gtest/gtest.h>

#include <unicode/regex.h>
#include <unicode/uchar.h>

#include <array>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <variant>

namespace {

// Checks the SRT reader against three references: a table of expected results, the reader's own
// text form as the measure for its byte form, and ICU's regular expressions as the measure for the
// time line. Each way of reading turns its cues, or the DomainError it threw, into one Outcome, so
// that same can compare successes and failures alike and describe can print them. Large inputs are
// generated, and random edits come from a fixed seed, so runs repeat exactly. One further test
// checks the writer: its direct UTF-8 output must equal the text form encoded as UTF-8.
struct Cue {
    qint64 position;
    quint64 start;
    quint64 end;
    std::string text;

    // Compares field by field; same needs it to compare whole vectors of cues.
    bool operator==(const Cue&) const = default;
};

using Outcome = std::variant<std::vector<Cue>, DomainError>;

// Turns a thrown DomainError into a value, so a case can expect an error the same way as cues. Any
// other exception passes through and fails the test.
Outcome decoded(const QString& text) {
    try {
        std::vector<Cue> cues;
        // A cue without a position gets -999, a number no case here expects, so a lost index
        // cannot pass as a real one.
        for (const Subtitles::Cue& cue : Subtitles::Coder::SRT().decode(text).cues)
            cues.push_back(Cue{cue.position.value_or(-999), cue.startTime.timeInMillisecond,
                               cue.endTime.timeInMillisecond, cue.text.toStdString()});
        return cues;
    } catch (const DomainError& error) {
        return error;
    }
}

// Used for failure messages only. An Outcome holds one of two types, so once the error is ruled
// out std::get cannot fail.
std::string describe(const Outcome& outcome) {
    if (const auto* error = std::get_if<DomainError>(&outcome))
        return error->what();
    std::string out;
    for (const Cue& cue : std::get<std::vector<Cue>>(outcome))
        out += std::to_string(cue.position) + " " + std::to_string(cue.start) + "-" + std::to_string(cue.end) + " [" +
               cue.text + "] ";
    return out;
}

// Copies cues the same way as decoded, including -999 for a missing position, so results of the
// byte form and the text form can be compared directly.
Outcome listed(const Subtitles& document) {
    std::vector<Cue> cues;
    for (const Subtitles::Cue& cue : document.cues)
        cues.push_back(Cue{cue.position.value_or(-999), cue.startTime.timeInMillisecond, cue.endTime.timeInMillisecond,
                           cue.text.toStdString()});
    return cues;
}

// The reader's byte form, which takes UTF-8 a piece at a time.
Outcome decodedBytes(const QByteArray& bytes) {
    try {
        return listed(Subtitles::Coder::SRT().decode(bytes, TextEncoding::utf8));
    } catch (const DomainError& error) {
        return error;
    }
}

// What the byte form must give: the bytes decoded whole, then read as text.
Outcome decodedWhole(const QByteArray& bytes) {
    // The whole input is checked as UTF-8 before any line is read, so here bad bytes win over
    // every fault in the SRT itself. The byte form has to report the same error although it meets
    // the lines first.
    const auto text = TextEncodingKit::decode(bytes, TextEncoding::utf8);
    if (!text)
        return SubTitlesError::invalidEncoding();
    return decoded(*text);
}

// Two outcomes of different kinds are unequal. That has to be settled first, since std::get throws
// when the variant holds the other type.
bool same(const Outcome& a, const Outcome& b) {
    if (a.index() != b.index())
        return false;
    if (const auto* error = std::get_if<DomainError>(&a))
        return *error == std::get<DomainError>(b);
    return std::get<std::vector<Cue>>(a) == std::get<std::vector<Cue>>(b);
}

TEST(SrtDecoder, EdgesOfTheWalkOverTheText) {
    using Cues = std::vector<Cue>;
    const struct {
        const char* name;
        QString text;
        Outcome expected;
    } cases[] = {
        {"CR LF throughout",
         QStringLiteral("1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\nB\r\n\r\n2\r\n"
                        "00:00:03,000 --> 00:00:04,000\r\nC\r\n"),
         Cues{{1, 1000, 2000, "A\nB"}, {2, 3000, 4000, "C"}}},
        {"CR alone and Unicode line ends",
         QStringLiteral("1\r00:00:01,000 --> 00:00:02,000\u2028A\u2029\r2\n"
                        "00:00:03,000 --> 00:00:04,000\rC"),
         Cues{{1, 1000, 2000, "A"}, {2, 3000, 4000, "C"}}},
        {"byte-order mark", QStringLiteral("\uFEFF1\n00:00:01,000 --> 00:00:02,000\nA"), Cues{{1, 1000, 2000, "A"}}},
        {"mark not at the start", QStringLiteral("\n\uFEFF1\n00:00:01,000 --> 00:00:02,000\nA"),
         SubTitlesError::invalidPosition(2)},
        {"missing blank line: the next cue is text",
         QStringLiteral("1\n00:00:01,000 --> 00:00:02,000\nA\n2\n00:00:03,000 --> 00:00:04,000\nB"),
         Cues{{1, 1000, 2000, "A\n2\n00:00:03,000 --> 00:00:04,000\nB"}}},
        {"signed and huge indexes",
         QStringLiteral("-3\n00:00:01,000 --> 00:00:02,000\nA\n\n+9223372036854775807\n"
                        "00:00:03,000 --> 00:00:04,000\nB"),
         Cues{{-3, 1000, 2000, "A"}, {9223372036854775807, 3000, 4000, "B"}}},
        {"index with a letter", QStringLiteral("\n\n1a\n00:00:01,000 --> 00:00:02,000\nA"),
         SubTitlesError::invalidPosition(3)},
        {"index past 64 bits", QStringLiteral("9223372036854775808\n00:00:01,000 --> 00:00:02,000\nA"),
         SubTitlesError::invalidPosition(1)},
        {"index in Arabic digits", QStringLiteral("\u0661\n00:00:01,000 --> 00:00:02,000\nA"),
         SubTitlesError::invalidPosition(1)},
        {"spaces and tabs around every line",
         QStringLiteral(" \t1\u3000\n  00:00:01,000 --> 00:00:02,000\t\n\u00A0 A  B \u2003\n \t \n2\n"
                        "00:00:03,000 --> 00:00:04,000\nC"),
         Cues{{1, 1000, 2000, "A  B"}, {2, 3000, 4000, "C"}}},
        {"two spaces before the arrow", QStringLiteral("1\n00:00:01,000  --> 00:00:02,000\nA"),
         SubTitlesError::invalidTime(1)},
        {"Unicode spaces around the arrow",
         QStringLiteral("1\n00:00:01,000\u00A0-->\u300000:00:02,000\nA\n\n2\n00:00:03,000\t-->\u200900:00:04,000\nB"
                        "\n\n3\n00:00:05,000\u000C-->\u000B00:00:06,000\nC\n\n4\n00:00:07,000\u0085-->\u202F"
                        "00:00:08,000\nD"),
         Cues{{1, 1000, 2000, "A"}, {2, 3000, 4000, "B"}, {3, 5000, 6000, "C"}, {4, 7000, 8000, "D"}}},
        {"a zero-width space is no space", QStringLiteral("1\n00:00:01,000\u200B-->\u200B00:00:02,000\nA"),
         SubTitlesError::invalidTime(1)},
        {"text before and after the range", QStringLiteral("1\n>> 00:00:01,000 --> 00:00:02,000 X1:10 X2:20 Y1:1\nA"),
         Cues{{1, 1000, 2000, "A"}}},
        {"a range glued to a digit", QStringLiteral("1\n00:00:01,000 --> 00:00:02,0005 X1:10\nA"),
         SubTitlesError::invalidTime(1)},
        {"two ranges on the line", QStringLiteral("1\n00:00:01,000 --> 00:00:02,0001:00:03,000 --> 00:00:04,000\nA"),
         SubTitlesError::invalidTime(1)},
        {"a range in Arabic digits matches but does not read",
         QStringLiteral("1\n\u0660\u0660:\u0660\u0660:\u0660\u0661,\u0660\u0660\u0660 --> 00:00:02,000\nA"),
         SubTitlesError::invalidTime(1)},
        {"a digit of another script before the hours", QStringLiteral("1\nx\u06F51:00:01,000 --> 00:00:02,000\nA"),
         SubTitlesError::invalidTime(1)},
        {"text ends after the time line", QStringLiteral("1\n00:00:01,000 --> 00:00:02,000\n"),
         Cues{{1, 1000, 2000, ""}}},
        {"text ends after the index", QStringLiteral("1\n"), SubTitlesError::invalidTime(-1)},
        {"blank line after the time line", QStringLiteral("1\n00:00:01,000 --> 00:00:02,000\n \n"),
         Cues{{1, 1000, 2000, ""}}},
        {"a cue without text among others",
         QStringLiteral("1\n00:00:01,000 --> 00:00:02,000\nA\n\n2\n00:00:03,000 --> 00:00:04,000\n\n"
                        "3\n00:00:05,000 --> 00:00:06,000\nC\n"),
         Cues{{1, 1000, 2000, "A"}, {2, 3000, 4000, ""}, {3, 5000, 6000, "C"}}},
        {"trailing blank lines and spaces", QStringLiteral("1\n00:00:01,000 --> 00:00:02,000\nA\n\n\n  \n\t"),
         Cues{{1, 1000, 2000, "A"}}},
        {"trailing text after the last cue", QStringLiteral("1\n00:00:01,000 --> 00:00:02,000\nA\n\nThe End"),
         SubTitlesError::invalidPosition(5)},
        {"empty text", QString(), Cues{}},
    };
    for (const auto& c : cases) {
        const Outcome outcome = decoded(c.text);
        EXPECT_TRUE(same(outcome, c.expected))
            << c.name << ": got " << describe(outcome) << ", expected " << describe(c.expected);
        // The same text goes through the byte form and must meet the same expectation, so each
        // case covers both ways into the reader.
        const Outcome fromBytes = decodedBytes(c.text.toUtf8());
        EXPECT_TRUE(same(fromBytes, c.expected))
            << c.name << " as bytes: got " << describe(fromBytes) << ", expected " << describe(c.expected);
    }
}

// A file far larger than one piece of the byte form, in two kinds: cues of
// line feeds whose text starts with a mark (the mark, where a piece starts,
// stays), and cues of every line end with non-ASCII text and blank lines of
// spaces. Shifting a file by a byte a round, over more than a cue's length,
// moves each piece's end through every kind of line.
QString largeText(bool marks) {
    QString body;
    // Used in turn by cue number, so neighbouring cues differ in their line ends while one cue
    // keeps to one kind.
    const QString ends[] = {"\n", "\r\n", "\r", QStringLiteral("\u2028")};
    for (int i = 0; i < 4000; ++i) {
        const QString end = marks ? QStringLiteral("\n") : ends[i % 4];
        // The seconds are not padded: cue 65 gets 00:00:5,000 --> 00:00:5,500. The reader takes
        // one or two digits there.
        const QString time = QStringLiteral("00:00:%1,000 --> 00:00:%2,500").arg(i % 60).arg(i % 60);
        if (marks) {
            // Indexes run from 0 to 9 and start over. The reader does not ask for rising numbers,
            // and a single digit keeps the cues short.
            body += QString::number(i % 10) + end + time + end + QStringLiteral("\uFEFFm") + end + end;
            continue;
        }
        // Every third cue has a second line with a character of four UTF-8 bytes, and every fifth
        // ends in a blank line made of a space and a tab, which must separate cues just as an
        // empty one does.
        body += QString::number(i + 1) + end + time + end + QStringLiteral("Zwölf Boxkämpfer 你好") + end +
                (i % 3 == 0 ? QStringLiteral("\U0001F600 second") + end : QString()) +
                (i % 5 == 0 ? QStringLiteral(" \t") : QString()) + end;
    }
    return body;
}

TEST(SrtDecoder, BytesReadPieceByPieceAsTheWholeText) {
    for (const bool marks : {true, false}) {
        const QByteArray whole = largeText(marks).toUtf8();
        // Guards the test itself: with less than 128 KiB the input might not be split often enough
        // to prove anything.
        ASSERT_GT(whole.size(), 2 * 64 * 1024);
        // With marks a cue takes at most 38 bytes: 2 for the index line, 30 for the time line, 5
        // for the text line and 1 for the blank line. Forty shifts therefore carry a fixed cut
        // point across every byte of a cue.
        for (int shift = 0; shift < 40; ++shift) {
            // Line feeds at the front are blank lines, which the reader skips, so the cues stay
            // the same and only their place in the file moves.
            const QByteArray shifted = QByteArray(shift, '\n') + whole;
            const Outcome expected = decodedWhole(shifted);
            // Makes sure the reference really read all the cues. Otherwise two equal failures
            // would count as agreement.
            ASSERT_EQ(std::get<std::vector<Cue>>(expected).size(), 4000u);
            EXPECT_TRUE(same(decodedBytes(shifted), expected)) << "shift " << shift << (marks ? " with marks" : "");
        }
    }
    const QByteArray whole = largeText(false).toUtf8();
    // Errors far into the file: the line numbers count across pieces, and bytes
    // that are not UTF-8 after a fault are still the error to report.
    const QByteArray faults[] = {
        whole + "\n\nnot a number\n",
        whole + "\n\n1\n00:00:01,000 -> 00:00:02,000\nA\n",
        whole + "\n\nnot a number\n" + QByteArray(70000, 'x') + "\n\xFF\n",
        "\xEF\xBB\xBF\xEF\xBB\xBF" + whole,
        whole.left(whole.size() - 1) + "\xF0\x9F",
    };
    for (const QByteArray& bytes : faults) {
        // The expected error comes from reading the whole input at once, so line numbers far into
        // the file need not be spelled out here.
        const Outcome expected = decodedWhole(bytes);
        const Outcome outcome = decodedBytes(bytes);
        EXPECT_TRUE(same(outcome, expected)) << describe(outcome) << " against " << describe(expected);
    }
    // This input has a bad index line, then 70000 more characters, then a byte that is not UTF-8.
    // Reading must go on past the first fault to find the bad byte, as the encoding error is the
    // one to report. Comparing with decodedWhole alone would not show which error that is.
    EXPECT_TRUE(same(decodedBytes(faults[2]), SubTitlesError::invalidEncoding()));
}

// Written straight into UTF-8, the text is the bytes of the text form, for
// numbers given and counted, negative ones, components wider than their
// fields and text beyond the 16-bit range; a lone surrogate cannot be written.
TEST(SrtDecoder, WrittenBytesAreTheTextFormInUtf8) {
    Subtitles document;
    // Each cue ends 1500 ms after its start, so a start of 0 gives the 00:00:01,500 expected
    // below.
    const auto cue = [](std::optional<qint64> position, qint64 startMs, QString text) {
        Subtitles::Cue c;
        c.position = position;
        c.startTime = Subtitles::Time::fromMilliseconds(startMs);
        c.endTime = Subtitles::Time::fromMilliseconds(startMs + 1500);
        c.text = std::move(text);
        return c;
    };
    // A cue without a position is numbered by the writer: the first gets 1. A given position is
    // written as it is, negative or as large as the type allows.
    document.cues = {cue(std::nullopt, 0, "A"), cue(-7, 1000, QStringLiteral("Zwölf\n你好")),
                     cue(std::nullopt, 2000, QString()), cue(std::numeric_limits<qint64>::max(), 3000, "B"),
                     cue(std::nullopt, 4000, QString::fromUcs4(U"\U0001F600 \uFEFF"))};
    Subtitles::Cue wide = cue(std::nullopt, 5000, "wide");
    // The fields are set directly, past any range check, while the others keep the values from
    // 5000 ms and 6500 ms. So the start is written as 18446744073709551615:00:05,000 and the end
    // as 00:00:06,123456789, with nothing cut to the usual width.
    wide.startTime.hour = std::numeric_limits<quint64>::max();
    wide.endTime.millisecond = 123456789;
    document.cues.push_back(wide);
    // Adds 2000 cues of mostly two-byte letters, so the output is long and its size in bytes
    // differs clearly from its length as text.
    for (int i = 0; i < 2000; ++i)
        document.cues.push_back(cue(std::nullopt, 6000 + i, QStringLiteral("Съешь ещё булок %1").arg(i)));

    const QByteArray written = Subtitles::Coder::data(document, QStringLiteral("srt"), TextEncoding::utf8);
    EXPECT_EQ(written, Subtitles::Coder::encode(document, QStringLiteral("srt")).toUtf8());
    EXPECT_TRUE(written.startsWith("1\n00:00:00,000 --> 00:00:01,500\nA\n\n-7\n"));
    EXPECT_TRUE(written.contains("\n18446744073709551615:00:05,000 --> 00:00:06,123456789\nwide\n"));

    // Half of a surrogate pair has no UTF-8 form, so the writer must throw rather than put
    // something in its place. Added last, because the document cannot be written after this.
    document.cues[1].text += QChar(0xD800);
    EXPECT_THROW(Subtitles::Coder::data(document, QStringLiteral("srt"), TextEncoding::utf8), DomainError);
}

// Spaces, tabs and the other space separators: what the reader trims from
// both ends of a line.
QStringView trimmedOfSpaces(QStringView line) {
    // The tab is named on its own because Unicode counts it as a control character, not a space
    // separator. A zero-width space is neither, so it stays.
    const auto isSpace = [](QChar c) {
        return c == u' ' || c == u'\t' || u_charType(c.unicode()) == U_SPACE_SEPARATOR;
    };
    // The test for an empty view comes first, since front and back must not be called on one. A
    // line of spaces alone ends up empty.
    while (!line.isEmpty() && isSpace(line.front()))
        line = line.mid(1);
    while (!line.isEmpty() && isSpace(line.back()))
        line.chop(1);
    // Still a view into the caller's text, so it is valid only as long as that text is.
    return line;
}

// The time line as ICU's regular expressions read it: start and end in
// milliseconds when the line holds exactly one match, standing apart from
// digits and separators, whose fields read as ASCII numbers.
std::optional<std::pair<quint64, quint64>> engineReading(QStringView line) {
    // Eight groups, four for each time. The minutes may have one digit before the arrow but need
    // two after it, so 0:0:5,000 is good on the left only. In ICU \d matches decimal digits of any
    // script, which is why the fields are checked again further down.
    static const char16_t pattern[] = uR"((\d+):(\d{1,2}):(\d{1,2}),(\d{3})\s-->\s(\d+):(\d{2}):(\d{1,2}),(\d{3}))";
    UErrorCode status = U_ZERO_ERROR;
    // Compiled on the first call and kept, as the random test calls this function thousands of
    // times.
    static const std::unique_ptr<icu::RegexPattern> compiled(
        icu::RegexPattern::compile(icu::UnicodeString(pattern), 0, status));
    const QStringView trimmed = trimmedOfSpaces(line);
    const icu::UnicodeString input(reinterpret_cast<const UChar*>(trimmed.utf16()), int32_t(trimmed.size()));
    // The matcher refers to the input string without copying it, so input has to outlive it.
    const std::unique_ptr<icu::RegexMatcher> matcher(compiled->matcher(input, status));
    if (U_FAILURE(status) || !matcher->find())
        return std::nullopt;
    // A match glued to a digit or a time separator is no time line.
    const auto gluing = [](UChar32 c) { return u_isdigit(c) || (c < 0x80 && std::strchr(":;.,-", char(c))); };
    const int32_t matchStart = matcher->start(status);
    const int32_t matchEnd = matcher->end(status);
    // char32At gives the whole character even when the index falls on the second half of a
    // surrogate pair, so a digit beyond the 16-bit range is recognised too. The bounds are tested
    // first, so a match at either end of the line has no neighbour to check.
    if ((matchStart > 0 && gluing(input.char32At(matchStart - 1))) ||
        (matchEnd < input.length() && gluing(input.char32At(matchEnd))))
        return std::nullopt;
    // Starts at zero because each field is built up digit by digit: "123" becomes 1, 12, 123.
    std::array<quint64, 8> fields{};
    for (int g = 0; g < 8; ++g) {
        const icu::UnicodeString group = matcher->group(g + 1, status);
        for (int32_t k = 0; k < group.length(); ++k) {
            const UChar c = group.charAt(k);
            // The conditions run from left to right: only an ASCII digit reaches the
            // multiplication, and only a product that fits reaches the addition. A number past 64
            // bits makes the line unreadable instead of wrapping round to a wrong time.
            if (c < u'0' || c > u'9' || __builtin_mul_overflow(fields[size_t(g)], quint64(10), &fields[size_t(g)]) ||
                __builtin_add_overflow(fields[size_t(g)], quint64(c - u'0'), &fields[size_t(g)]))
                return std::nullopt;
        }
    }
    // The search goes on after the first match, so a second range on the line makes it invalid
    // even though the first one reads well.
    if (matcher->find())
        return std::nullopt;
    // fromComponents can return nothing even for fields that are plain numbers; such a line counts
    // as no time line.
    const auto start = Subtitles::Time::fromComponents(fields[0], fields[1], fields[2], fields[3]);
    const auto end = Subtitles::Time::fromComponents(fields[4], fields[5], fields[6], fields[7]);
    if (!start || !end)
        return std::nullopt;
    // Start and end are not compared, so a range that runs backwards counts as readable and the
    // reader has to accept it as well.
    return std::make_pair(start->timeInMillisecond, end->timeInMillisecond);
}

// Time lines made by random edits of good ones, with digits of other scripts
// (one beyond the 16-bit range), every kind of white space and the pattern's
// own punctuation: the reader accepts exactly the lines the engine matches
// once, with the same times.
TEST(SrtDecoder, TimeLineReadsAsThePatternEngineReadsIt) {
    const QString good[] = {
        QStringLiteral("00:00:01,000 --> 00:00:02,000"),
        QStringLiteral("1:2:3,456 --> 01:02:03,456 X1:1 X2:2"),
        QStringLiteral("123:45:06,789\u00A0-->\u3000123:45:06,789"),
        QStringLiteral("x 0:0:5,000 --> 0:00:06,000"),
    };
    // The last piece is a whole range, which can give lines with two matches. U+1D7D9 takes two
    // UTF-16 units, so a later edit may cut it in half and leave a lone surrogate in the line.
    const QString pieces[] = {
        "0",
        "7",
        "12",
        ":",
        ",",
        " ",
        "-",
        ">",
        "-->",
        "\t",
        "\f",
        "\v",
        ".",
        "x",
        QStringLiteral("\u0085"),
        QStringLiteral("\u00A0"),
        QStringLiteral("\u2003"),
        QStringLiteral("\u3000"),
        QStringLiteral("\u200B"),
        QStringLiteral("\u180E"),
        QStringLiteral("\u0663"),
        QStringLiteral("\u06F5"),
        QStringLiteral("\uFF11"),
        QString::fromUcs4(U"\U0001D7D9"),
        QStringLiteral("00:00:09,000 --> 00:00:10,000"),
    };
    // The fixed seed and plain remainders give the same lines in every run, so a failure can be
    // repeated.
    std::mt19937 random(20240305);
    int accepted = 0;
    int checked = 0;
    for (int round = 0; round < 6000; ++round) {
        QString line = good[random() % std::size(good)];
        const int edits = 1 + int(random() % 3);
        for (int e = 0; e < edits; ++e) {
            // One more position than there are characters: an insertion at the end appends, a
            // removal there does nothing. The added 1 also keeps the divisor from being zero.
            const qsizetype at = qsizetype(random() % quint32(line.size() + 1));
            const QString& piece = pieces[random() % std::size(pieces)];
            switch (random() % 3) {
            case 0:
                line.insert(at, piece);
                break;
            case 1:
                line.replace(at, 1, piece);
                break;
            default:
                line.remove(at, 1);
                break;
            }
        }
        // What a blank line means is settled by the reader's walk over the lines, not by the
        // pattern, so the engine has no say on it.
        if (trimmedOfSpaces(line).isEmpty())
            continue;
        ++checked;
        const auto expected = engineReading(line);
        // An index above and a text below make the line a complete document, so the only results
        // to expect are one cue or the time error of cue 1.
        const Outcome outcome = decoded(QStringLiteral("1\n") + line + QStringLiteral("\nA"));
        if (expected) {
            ++accepted;
            EXPECT_TRUE(same(outcome, std::vector<Cue>{{1, expected->first, expected->second, "A"}}))
                << line.toStdString() << ": " << describe(outcome);
        } else {
            // Not just any failure will do: an index or encoding error here would mean that the
            // edited line was read as something else.
            EXPECT_TRUE(same(outcome, SubTitlesError::invalidTime(1)))
                << line.toStdString() << ": " << describe(outcome);
        }
    }
    // Both kinds of line were met often.
    EXPECT_GT(accepted, checked / 10);
    // With 6000 lines checked, between 601 and 5399 must be accepted. Outside that range the edits
    // would hardly test one of the two branches.
    EXPECT_LT(accepted, checked - checked / 10);
}

} // namespace
