// SPDX-License-Identifier: GPL-3.0-or-later
#include "CoderTestSupport.h"
#include "QStringPrinting.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using Time = Subtitles::Time;

// The two empty optionals leave the cue without an identifier or position, and no cue settings are
// passed. A writer therefore has to supply any number itself, and a reader that fills in positions
// gives cues that differ from these.
Subtitles::Cue cue(qint64 startMs, qint64 endMs, const QString& text) {
    return Subtitles::Cue{std::nullopt, std::nullopt, Time::fromMilliseconds(startMs), Time::fromMilliseconds(endMs),
                          text};
}

// Multi-line cues, non-ASCII text, a time past 100 hours and an odd millisecond.
Subtitles sampleDocument() {
    // The third cue starts at 100 h plus 1 ms. Its end is 101 h (363600000) + 2 min (120000) + 3 s
    // (3000) + 999 ms = 363723999. The cues are listed by ascending start, so an index-by-index
    // comparison holds whether or not a reader sorts.
    return Subtitles({cue(1001, 2500, QStringLiteral("Hello\nWörld 你好")), cue(3000, 4000, QStringLiteral("Bye 👋")),
                      cue(360000001, 363723999, QStringLiteral("Late"))});
}

TEST(SubtitleCoders, RoundTripKeepsTimesTextAndOrder) {
    const Subtitles doc = sampleDocument();
    // The sub format is left out because its reader has no matching writer: encoding to it throws,
    // as WritersRefuseWhatTheyCannotWrite checks.
    for (const QString ext : {"srt", "vtt", "sbv", "json-subtitles"}) {
        const QString written = Subtitles::Coder::encode(doc, ext);
        const Subtitles read = Subtitles::Coder::fromContent(written, ext);
        // This has to stop the test on a mismatch, since the loop below indexes both lists with
        // the same i and would run past the end of a shorter one.
        ASSERT_EQ(read.cues.size(), doc.cues.size()) << ext.toStdString();
        for (size_t i = 0; i < doc.cues.size(); ++i) {
            // Times and text are compared field by field rather than cue by cue. The SRT reader
            // stores the number it finds as a position, while the sample cues have none, so whole
            // cues would differ.
            EXPECT_EQ(read.cues[i].startTime.timeInMillisecond, doc.cues[i].startTime.timeInMillisecond)
                << ext.toStdString();
            EXPECT_EQ(read.cues[i].endTime.timeInMillisecond, doc.cues[i].endTime.timeInMillisecond)
                << ext.toStdString();
            EXPECT_EQ(read.cues[i].text, doc.cues[i].text) << ext.toStdString();
        }
    }
    EXPECT_TRUE(Subtitles::Coder::encode(doc, "srt").contains("00:00:01,001 --> 00:00:02,500"));
    // The hours field widens to three digits instead of wrapping at 100.
    EXPECT_TRUE(Subtitles::Coder::encode(doc, "srt").contains("100:00:00,001 --> 101:02:03,999"));
}

TEST(SubtitleCoders, WrittenLayouts) {
    const Subtitles one({cue(1000, 2500, "Hi")});
    // A cue without a position is numbered from 1. The SRT text ends with a single newline,
    // because its blank line stands between cues, while the VTT and SBV texts below put one after
    // the last cue too.
    EXPECT_EQ(Subtitles::Coder::encode(one, "srt"), "1\n00:00:01,000 --> 00:00:02,500\nHi\n");
    EXPECT_EQ(Subtitles::Coder::encode(one, "vtt"), "WEBVTT\n\n\n00:00:01.000 --> 00:00:02.500\nHi\n\n");
    EXPECT_EQ(Subtitles::Coder::encode(one, "sbv"), "00:00:01.000,00:00:02.500\nHi\n\n");

    Subtitles numbered = Subtitles::unsorted({cue(0, 1, "a"), cue(1, 2, "b"), cue(2, 3, "c")});
    // A cue's own position overrides the running count, and the count goes on from it. The first
    // cue gets 1, the second writes its 10, and the third, which has no position, gets 11.
    numbered.cues[1].position = 10;
    EXPECT_EQ(Subtitles::Coder::encode(numbered, "srt"),
              "1\n00:00:00,000 --> 00:00:00,001\na\n\n10\n00:00:00,001 --> 00:00:00,002\nb\n\n"
              "11\n00:00:00,002 --> 00:00:00,003\nc\n");
}

// A cue that ends before it starts is written ending where it starts, in
// text and in bytes: players drop it otherwise.
TEST(SubtitleCoders, ACueEndingBeforeItStartsIsWrittenEndingAtItsStart) {
    // The end (1500) lies before the start (2000), so each writer raises it to 2000. The cue then
    // lasts zero milliseconds but keeps its place and its text.
    const Subtitles backwards({cue(2000, 1500, "Hi")});
    EXPECT_EQ(Subtitles::Coder::encode(backwards, "srt"), "1\n00:00:02,000 --> 00:00:02,000\nHi\n");
    EXPECT_EQ(Subtitles::Coder::data(backwards, "srt", TextEncoding::utf8),
              QByteArray("1\n00:00:02,000 --> 00:00:02,000\nHi\n"));
    EXPECT_EQ(Subtitles::Coder::encode(backwards, "vtt"), "WEBVTT\n\n\n00:00:02.000 --> 00:00:02.000\nHi\n\n");
    EXPECT_EQ(Subtitles::Coder::encode(backwards, "sbv"), "00:00:02.000,00:00:02.000\nHi\n\n");
}

TEST(SubtitleCoders, SrtReadsWhatItsReadersMeetInTheWild) {
    // BOM, CRLF and lone CR line ends, runs of blank lines, padded text lines,
    // coordinates after the time range, one-digit start minutes.
    const QString text =
        QStringLiteral("\uFEFF\r\n\r\n\r\n5\r\n00:00:10,000 --> 00:00:11,000 X1:10 X2:20\r\n  two  \r\n"
                       "\r\n\r\n3\r0:0:2,000 --> 0:00:03,500\rone\rlines\r");
    // The file holds cue 5 at 10 s before cue 3 at 2 s. The reader orders by start time, so cue 3
    // comes out at index 0 while both keep the numbers written in the file.
    const Subtitles doc = Subtitles::Coder::fromContent(text, "srt");
    ASSERT_EQ(doc.cues.size(), 2u);
    EXPECT_EQ(doc.cues[0].position, 3);
    EXPECT_EQ(doc.cues[0].text, "one\nlines");
    // The start of this cue, 0:0:2,000, has one-digit minutes and seconds, and its end reads as 3
    // * 1000 + 500. That leniency covers the start: an end written 0:0:06,000 is refused in
    // BrokenFilesFailWithTheCaseAndTheLine.
    EXPECT_EQ(doc.cues[0].endTime.timeInMillisecond, 3500u);
    EXPECT_EQ(doc.cues[1].position, 5);
    EXPECT_EQ(doc.cues[1].text, "two");

    // A file that stops right after the time range still gives a cue, with empty text. The WebVTT
    // reader treats the same situation as an unexpected end of cue.
    const Subtitles unfinished = Subtitles::Coder::fromContent("1\n00:00:01,000 --> 00:00:02,000", "srt");
    ASSERT_EQ(unfinished.cues.size(), 1u);
    EXPECT_EQ(unfinished.cues[0].text, "");
}

TEST(SubtitleCoders, WebVttSkipsHeaderNotesAndStylesAndReadsShortTimes) {
    const QString text = QStringLiteral("WEBVTT - Title\nKind: captions\n\nNOTE a comment\nmore\n\nSTYLE\n::cue {}\n\n"
                                        "intro\n00:00:01.000 --> 00:00:02.000 align:start position:10%\nHi\nthere\n\n"
                                        "00:01.000 --> 00:04.000\nHello\n\nREGION\nid:x");
    // The NOTE, STYLE and REGION blocks and the header lines must add no cues, even though REGION
    // is the last block and has no closing newline. Two timing lines therefore mean exactly two
    // cues.
    const Subtitles doc = Subtitles::Coder::fromContent(text, "vtt");
    ASSERT_EQ(doc.cues.size(), 2u);
    EXPECT_EQ(doc.cues[0].identifier, "intro");
    EXPECT_EQ(doc.cues[0].text, "Hi\nthere");
    // No line stands between the blank line and this timing line, so there is no identifier. The
    // reader leaves the position empty instead of counting cues.
    EXPECT_FALSE(doc.cues[1].identifier);
    EXPECT_FALSE(doc.cues[1].position);
    // A time without hours is minutes, seconds and milliseconds: 00:04.000 is 4000 ms.
    EXPECT_EQ(doc.cues[1].endTime.timeInMillisecond, 4000u);
}

// WebVTT cue text is read as WebVTT: each character reference once, the
// tags (voices, classes, styles, time stamps) as markup, the cue settings
// kept with the cue; written back, the same file reads the same.
TEST(SubtitleCoders, WebVttCueTextAndSettingsAreReadAndWrittenAsWebVtt) {
    const struct {
        const char* file; // one cue's timing line and text
        const char* text; // the document's text
        // Holds what follows the end time with the surrounding blanks trimmed, so a tab before and
        // two spaces after position:10% disappear. It is nullopt, not an empty string, when
        // nothing follows.
        std::optional<QString> settings;
    } cases[] = {
        {"00:01.000 --> 00:02.000\nSalt &amp; more &lt;3 &gt; &#233;&#x1F600; &nbsp;.", "Salt & more <3 > é😀 \u00A0.",
         std::nullopt},
        {"00:01.000 --> 00:02.000\n&amp;amp; and &unknown; & alone", "&amp; and &unknown; & alone", std::nullopt},
        {"00:01.000 --> 00:02.000\n<v Fred>Hello from Fred</v>", "<v Fred>Hello from Fred</v>", std::nullopt},
        {"00:01.000 --> 00:02.000 align:start line:0\n<c.yellow>Yellow</c> &amp; <i>it</i>",
         "<c.yellow>Yellow</c> & <i>it</i>", QStringLiteral("align:start line:0")},
        {"00:01.000 --> 00:02.000\t position:10%  \n<v Ann &amp; Bo>x</v>", "<v Ann &amp; Bo>x</v>",
         QStringLiteral("position:10%")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Each table entry lacks the header, so it is put in front here. Without it the reader
        // would reject the file before reaching the cue.
        const Subtitles doc = Subtitles::Coder::fromContent(QStringLiteral("WEBVTT\n\n") + QString::fromUtf8(c.file), "vtt");
        ASSERT_EQ(doc.cues.size(), 1u);
        EXPECT_EQ(doc.cues[0].text, QString::fromUtf8(c.text));
        EXPECT_EQ(doc.cues[0].settings, c.settings);
        const QString written = Subtitles::Coder::encode(doc, "vtt");
        // The written text need not match the input, since short times gain their hours and some
        // references become plain characters. What must match is the cues read back from it.
        EXPECT_EQ(Subtitles::Coder::fromContent(written, "vtt").cues, doc.cues) << written.toStdString();
        if (c.settings) {
            EXPECT_TRUE(written.contains(QStringLiteral("00:00:01.000 --> 00:00:02.000 ") + *c.settings + u'\n'))
                << written.toStdString();
        }
    }
    // Text that would read as markup or as a timing line is written as references.
    Subtitles plain;
    // Tag names are matched exactly: vague is no WebVTT tag and B is upper case, so both are plain
    // text and get escaped. The arrow's > is escaped as well, which keeps the line from being
    // taken for a timing line.
    plain.cues.push_back(cue(1000, 2000, QStringLiteral("a --> b & <vague> <B>")));
    EXPECT_EQ(Subtitles::Coder::encode(plain, "vtt"),
              "WEBVTT\n\n\n00:00:01.000 --> 00:00:02.000\na --&gt; b &amp; &lt;vague&gt; &lt;B&gt;\n\n");
    EXPECT_EQ(Subtitles::Coder::fromContent(Subtitles::Coder::encode(plain, "vtt"), "vtt").cues, plain.cues);
}

TEST(SubtitleCoders, SbvNumbersCuesInFileOrderAndKeepsSpaces) {
    // SBV has no numbers of its own, so the reader counts cues in file order first and sorts by
    // start afterwards. "later" is 1 and "Hello" is 2, yet "Hello" comes out first. A line of
    // spaces is not blank here and stays in the text.
    const Subtitles doc = Subtitles::Coder::fromContent(
        "\n\n0:00:05.000,0:00:06.000\nlater\n\n\n0:00:01.000,0:00:02.500\nHello\n   \n", "sbv");
    ASSERT_EQ(doc.cues.size(), 2u);
    EXPECT_EQ(doc.cues[0].position, 2);
    EXPECT_EQ(doc.cues[0].text, "Hello\n   ");
    EXPECT_EQ(doc.cues[1].position, 1);
}

TEST(SubtitleCoders, SubReadsFramesAtTheDefaultRate) {
    // With no rate in the file, 24 frames make a second. The -24 start sorts as if it were 0, and
    // cues with equal starts keep file order, which puts "Neg" third. A bar becomes a line break
    // even at the end, and the {y:i} code is dropped.
    const Subtitles doc = Subtitles::Coder::fromContent(
        "  \n{25}{50}Hi\n{0}{48}Hello|World\n{0}{24}{y:i}Styled\n{-24}{24}Neg\n{0}{24}Hi|\n", "sub");
    ASSERT_EQ(doc.cues.size(), 5u);
    EXPECT_EQ(doc.cues[0].text, "Hello\nWorld");
    EXPECT_EQ(doc.cues[0].endTime.timeInMillisecond, 2000u);
    EXPECT_EQ(doc.cues[1].text, "Styled");
    EXPECT_EQ(doc.cues[2].text, "Neg");
    EXPECT_EQ(doc.cues[3].text, "Hi\n");
    // Frame 25 is 25 / 24 s = 1041.67 ms and frame 50 is 2083.33 ms. The fraction is cut off, and
    // millisecond is the part below the full second, hence 41 and 83.
    EXPECT_EQ(doc.cues[4].startTime.millisecond, 41u);
    EXPECT_EQ(doc.cues[4].endTime.millisecond, 83u);
}

// UTF-8 bytes are read a piece at a time; the cues are those of the text read
// whole: the stated rate of the first line after a mark, every line end, a
// mark at the start of a later line, texts said again, a fault far on.
TEST(SubtitleCoders, SubBytesReadAsTheWholeText) {
    // A first line of {1}{1} followed by a number sets the frame rate and gives no cue, which is
    // why exactly 20000 cues are expected below.
    QString text = QStringLiteral("\uFEFF{1}{1}25\n");
    const QString ends[] = {"\n", "\r\n", "\r", QStringLiteral("\u2028"), "\n\n  \n"};
    for (int i = 0; i < 20000; ++i)
        text += QStringLiteral("{%1}{%2}").arg(i).arg(i + 5) +
                (i % 9 == 0 ? QStringLiteral("\uFEFFZwölf|你好") : i % 4 ? QStringLiteral("a") : QStringLiteral("b")) +
                ends[i % 5];
    const QByteArray bytes = text.toUtf8();
    ASSERT_GT(bytes.size(), 3 * 64 * 1024);
    const Subtitles whole = Subtitles::Coder::fromContent(text, "sub");
    ASSERT_EQ(whole.cues.size(), 20000u);
    // Cue 5 spans frames 5 to 10, and 10 / 25 s is 400 ms. At the default rate it would be 416 ms,
    // so this shows that the rate was found behind the byte order mark.
    EXPECT_EQ(whole.cues[5].endTime.timeInMillisecond, 400u);
    EXPECT_EQ(whole.cues[9].text, QStringLiteral("\uFEFFZwölf\n你好"));
    EXPECT_EQ(Subtitles::Coder::fromData(bytes, "sub", TextEncoding::utf8), whole);
    // Shifted, the pieces end in other lines (and the mark is no longer first).
    for (const int shift : {1, 2, 3, 7, 11}) {
        // The expected value comes from the whole-text reader rather than a constant, so both
        // routes must agree on how the first line is read once spaces precede the mark.
        const QByteArray shifted = QByteArray(shift, ' ') + bytes;
        EXPECT_EQ(Subtitles::Coder::fromData(shifted, "sub", TextEncoding::utf8),
                  Subtitles::Coder::fromContent(QString::fromUtf8(shifted), "sub"))
            << "shift " << shift;
    }

    EXPECT_EQ(errorOf("sub", text + "\nno cue"), SubTitlesError::invalidFile());
    EXPECT_THROW(Subtitles::Coder::fromData(bytes + "\nno cue", "sub", TextEncoding::utf8), DomainError);
    try {
        // The bad line comes some 70000 bytes before the bad byte, a UTF-8 lead byte with nothing
        // after it. The encoding error must still win, so a format error may not be reported until
        // the remaining bytes have been decoded.
        Subtitles::Coder::fromData(bytes + "\nno cue\n" + QByteArray(70000, 'x') + "\xC3", "sub", TextEncoding::utf8);
        ADD_FAILURE() << "bytes that are not UTF-8 were read";
    } catch (const DomainError& error) {
        EXPECT_EQ(error, SubTitlesError::invalidEncoding());
    }
}

TEST(SubtitleCoders, BrokenFilesFailWithTheCaseAndTheLine) {
    struct Case {
        const char* ext;
        const char* text;
        // Carries the number as well as the kind of error. For WebVTT it is the line counted from
        // 0: a timing line after the header and a blank line is 2, and one more line for an
        // identifier makes it 3.
        DomainError expected;
    };
    // Near misses matter most here: a dot for SRT's comma, a doubled space before the arrow, a
    // fourth millisecond digit, hours too large for 64 bits. SBV refuses a cue whose end equals
    // its start. Extensions carry no leading dot.
    const Case cases[] = {
        {"srt", "1\n\n", SubTitlesError::invalidFile()},
        {"srt", "one\n", SubTitlesError::invalidPosition(1)},
        {"srt", "1\n00:00:01.000 --> 00:00:02.000\nx", SubTitlesError::invalidTime(1)},
        {"srt", "1\n00:00:01,000  --> 00:00:02,000\nx", SubTitlesError::invalidTime(1)},
        {"srt", "1\n0:00:05,000 --> 0:0:06,000\nx", SubTitlesError::invalidTime(1)},
        {"srt", "1\n00:00:01,000 --> 00:00:02,000 00:00:03,000 --> 00:00:04,000\nx", SubTitlesError::invalidTime(1)},
        {"srt", "1\n99999999999999999999:00:01,000 --> 00:00:02,000\nx", SubTitlesError::invalidTime(1)},
        {"srt", "7", SubTitlesError::invalidTime(-1)},
        // Times that are not times: the pattern matches only a part of them.
        {"srt", "1\n00:00:01,000 --> 00:00:02,1000\nx", SubTitlesError::invalidTime(1)},
        {"srt", "1\n00:10:01,000 --> 00:10:02,0780\nx", SubTitlesError::invalidTime(1)},
        {"srt", "1\n00;00:09:56,000 --> 00:09:57,000\nx", SubTitlesError::invalidTime(1)},
        {"srt", "1\n-00:00:01,000 --> 00:00:02,000\nx", SubTitlesError::invalidTime(1)},
        {"vtt", "WEBVTT\n\n00:00:00.000 --> 00:00:00.1000\nx", SubTitlesError::invalidTime(2)},
        {"vtt", "WEBVTT\n\n00:10:01.000 --> 00:10:02.0780\nx", SubTitlesError::invalidTime(2)},
        {"vtt", "WEBVTT\n\n000::::56.005 --> 00:00:57.000\nx", SubTitlesError::invalidTime(2)},
        {"vtt", "WEBVTT\n\n00;09:56.000 --> 00:09:57.000\nx", SubTitlesError::invalidTime(2)},
        {"vtt", "WEBVTT\n\n:56.005 --> 00:57.000\nx", SubTitlesError::invalidTime(2)},
        {"vtt", "", SubTitlesError::invalidFile()},
        {"vtt", "\nWEBVTT", SubTitlesError::invalidFile()},
        {"vtt", "WEBVTT\n\n00:01.000 --> 00:02.000", SubTitlesError::unexpectedEndOfCue(2)},
        {"vtt", "WEBVTT\n\nhello", SubTitlesError::unexpectedEndOfCue(2)},
        {"vtt", "WEBVTT\n\nid\n00:01.00 --> 00:02.00\nx", SubTitlesError::invalidTime(3)},
        {"sbv", "0:00:01.000,0:00:02.000 \nx", SubTitlesError::invalidTime(0)},
        {"sbv", "0:00:01.000, 0:00:02.000\nx", SubTitlesError::invalidTime(0)},
        {"sbv", "0:00:01.000,0:0:02.000\nx", SubTitlesError::invalidTime(0)},
        {"sbv", "0:00:02.000,0:00:02.000\nx", SubTitlesError::startTimeAfterEndTime(0)},
        {"sbv", "0:00:01.000,0:00:02.000", SubTitlesError::unexpectedEOF()},
        {"sbv", "0:00:01.000,0:00:02.000\n\nx", SubTitlesError::invalidTime(1)},
        {"sub", "{0}{24}", SubTitlesError::invalidFile()},
        {"sub", "{0}{24}|Hi", SubTitlesError::invalidFile()},
        {"sub", "Hello", SubTitlesError::invalidFile()},
        {"txt", "", SubTitlesError::unsupportedFileType("txt")},
        {".srt", "", SubTitlesError::unsupportedFileType(".srt")},
        {"json", "", SubTitlesError::unsupportedFileType("json")},
    };
    for (const Case& c : cases) {
        const auto error = errorOf(QString::fromUtf8(c.ext), QString::fromUtf8(c.text));
        // Stops before the dereference below, since an input that was read without an error leaves
        // nothing to compare.
        ASSERT_TRUE(error) << c.ext << ": " << c.text;
        EXPECT_EQ(*error, c.expected) << c.ext << ": " << c.text << " gave " << error->what();
    }
}

TEST(SubtitleCoders, WritersRefuseWhatTheyCannotWrite) {
    const Subtitles accented({cue(0, 1000, QStringLiteral("é"))});
    EXPECT_THROW(Subtitles::Coder::data(accented, "srt", TextEncoding::ascii), DomainError);
    // Latin-1 has é as the single byte E9, so the cue that ASCII refused can be written. The
    // extension is matched without regard to case.
    EXPECT_EQ(Subtitles::Coder::data(accented, "SRT", TextEncoding::latin1),
              QByteArray("1\n00:00:00,000 --> 00:00:01,000\n\xE9\n"));
    try {
        Subtitles::Coder::encode(accented, "sub");
        // Without this the test would pass when nothing is thrown, because the checks sit in the
        // catch block.
        FAIL();
    } catch (const DomainError& error) {
        EXPECT_TRUE(error.is(SubTitlesError::kErrorDomain, SubTitlesError::coderDoesntSupportEncodingCode));
    }
    try {
        Subtitles::Coder::encode(Subtitles({cue(0, 1, "a"), cue(1, 2, "")}), "sbv");
        FAIL();
    } catch (const DomainError& error) {
        // The argument is the cue's index counted from 0, so the second cue, whose text is empty,
        // is reported as 1.
        EXPECT_EQ(error, SubTitlesError::missingText(1));
    }
    // The byte FF cannot occur in UTF-8, so the bytes must be refused rather than read with a
    // replacement character.
    EXPECT_THROW(
        Subtitles::Coder::fromData(QByteArray("1\n00:00:00,000 --> 00:00:01,000\n\xFF"), "srt", TextEncoding::utf8),
        DomainError);
}

TEST(SubtitleCoders, SrtBytesAreTheWrittenTextInTheEncoding) {
    const Subtitles doc = sampleDocument();
    const QString text = Subtitles::Coder::encode(doc, "srt");
    for (const TextEncoding encoding :
         {TextEncoding::utf8, TextEncoding::utf16, TextEncoding::utf16BE, TextEncoding::utf16LE, TextEncoding::utf32})
        EXPECT_EQ(Subtitles::Coder::data(doc, "srt", encoding), TextEncodingKit::encode(text, encoding));
    // D800 is half of a surrogate pair and has no UTF-8 form on its own. It sits in the second
    // cue, so the call must fail even after a cue that can be written.
    const Subtitles lone({cue(0, 1, "a"), cue(1, 2, QString(QChar(0xD800)))});
    EXPECT_THROW(Subtitles::Coder::data(lone, "srt", TextEncoding::utf8), DomainError);
    EXPECT_EQ(Subtitles::Coder::data(Subtitles(), "srt", TextEncoding::utf8), QByteArray());
}

TEST(SubtitleCoders, JsonKeepsFileOrderAndStoredTotals) {
    const QByteArray json = R"({"cues":[
        {"startTime":{"hour":0,"minute":0,"second":1,"millisecond":0,"timeInSeconds":2,"timeInMillisecond":1000},
         "endTime":{"hour":0,"minute":0,"second":3,"millisecond":0,"timeInSeconds":3,"timeInMillisecond":3000},"text":"late"},
        {"identifier":"a","position":4,
         "startTime":{"hour":0,"minute":0,"second":0,"millisecond":0,"timeInSeconds":0,"timeInMillisecond":0},
         "endTime":{"hour":0,"minute":0,"second":1,"millisecond":0,"timeInSeconds":1,"timeInMillisecond":1000},"text":"early"}]})";
    // Unlike the SRT, SBV and SUB readers, this one does not sort: "late" starts at 1000 ms and
    // stays ahead of "early" at 0.
    const Subtitles doc = Subtitles::Coder::fromData(json, "json-subtitles", TextEncoding::ascii);
    ASSERT_EQ(doc.cues.size(), 2u);
    EXPECT_EQ(doc.cues[0].text, "late");
    // The file states 2 seconds in total beside a second field of 1. Both come back as stored, so
    // the total is not recomputed from the parts.
    EXPECT_EQ(doc.cues[0].startTime.timeInSeconds, 2.0);
    EXPECT_EQ(doc.cues[0].startTime.second, 1u);
    EXPECT_EQ(doc.cues[1].identifier, "a");
    // Different encodings are named for writing and reading, and the document still comes back
    // equal, so a JSON round trip does not depend on the caller naming the same one twice.
    EXPECT_EQ(Subtitles::Coder::fromData(Subtitles::Coder::data(doc, "json-subtitles", TextEncoding::utf16),
                                         "json-subtitles", TextEncoding::utf8),
              doc);
    // Missing fields surface as the JSON library's own exception, so a caller that handles
    // DomainError alone does not cover malformed JSON.
    EXPECT_THROW(Subtitles::Coder::fromContent(R"({"cues":[{"startTime":{}}]})", "json-subtitles"),
                 nlohmann::json::exception);
}

TEST(SubtitleCoders, ReadsFilesByExtensionHonouringByteOrderMarks) {
    QTemporaryDir dir;
    const auto write = [&](const QString& name, const QByteArray& bytes) { return writeFile(dir, name, bytes); };
    const QByteArray srt = "1\n00:00:01,000 --> 00:00:02,000\nH\xC3\xA9llo\n";
    EXPECT_EQ(Subtitles::Coder::readFile(write("a.SRT", "\xEF\xBB\xBF" + srt)).cues.at(0).text,
              QStringLiteral("Héllo"));
    QByteArray utf16("\xFF\xFE");
    // The é takes two bytes in srt but one UTF-16 unit, so n bytes become n - 1 units, or 2n - 2
    // bytes. More non-ASCII text in srt would need a new length. The units are in host order,
    // which FF FE matches on little-endian machines.
    utf16 += QByteArray(reinterpret_cast<const char*>(QString::fromUtf8(srt).utf16()), srt.size() * 2 - 2);
    EXPECT_EQ(Subtitles::Coder::readFile(write("b.srt", utf16)).cues.at(0).text, QStringLiteral("Héllo"));
    // Not UTF-8: the caller's encoding is the second try.
    EXPECT_EQ(
        Subtitles::Coder::readFile(write("c.srt", "1\n00:00:01,000 --> 00:00:02,000\nH\xE9llo\n"), TextEncoding::latin1)
            .cues.at(0)
            .text,
        QStringLiteral("Héllo"));
    // No rate is stated, so the default applies and 24 frames last 1000 ms.
    EXPECT_EQ(Subtitles::Coder::readFile(write("d.sub", "{0}{24}x")).cues.at(0).endTime.timeInMillisecond, 1000u);
    // The content is valid SRT, but the extension alone picks the reader, so the file is refused.
    EXPECT_THROW(Subtitles::Coder::readFile(write("e.txt", srt)), DomainError);
    EXPECT_THROW(Subtitles::Coder::readFile(dir.filePath("missing.srt")), std::exception);
}

} // namespace
