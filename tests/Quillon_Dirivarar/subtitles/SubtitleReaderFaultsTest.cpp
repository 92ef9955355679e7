// SPDX-License-Identifier: GPL-3.0-or-later
// Files the readers once got wrong without a word: cues lost, times misread,
// frame rates ignored, picture files taken for broken text.
#include "CoderTestSupport.h"
#include "QStringPrinting.h"

#include <nlohmann/json.hpp>

namespace {

struct Expected {
    const char* identifier; // nullptr: none
    qint64 startMs;
    qint64 endMs;
    const char* text;
};

void expectCues(const Subtitles& doc, std::initializer_list<Expected> expected, const std::string& label) {
    ASSERT_EQ(doc.cues.size(), expected.size()) << label;
    size_t i = 0;
    for (const Expected& e : expected) {
        const Subtitles::Cue& cue = doc.cues[i++];
        if (e.identifier)
            EXPECT_EQ(cue.identifier, QString::fromUtf8(e.identifier)) << label << " cue " << i;
        else
            EXPECT_FALSE(cue.identifier) << label << " cue " << i;
        EXPECT_EQ(cue.startTime.timeInMillisecond, quint64(e.startMs)) << label << " cue " << i;
        EXPECT_EQ(cue.endTime.timeInMillisecond, quint64(e.endMs)) << label << " cue " << i;
        EXPECT_EQ(cue.text, QString::fromUtf8(e.text)) << label << " cue " << i;
    }
}

// Captions as sites hand them out: header fields, then cues with no blank
// line between them or after the header.
TEST(SubtitleReaderFaults, WebVttReadsEveryTimingLineAsTheStartOfACue) {
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("downloaded.vtt"),
                                   "WEBVTT\nKind: captions\nLanguage: en\n"
                                   "00:00:00.000 --> 00:00:02.000 align:start position:0%\nfirst\n"
                                   "00:00:02.000 --> 00:00:04.000\nsecond\nline\n"
                                   "00:00:04.000 --> 00:00:06.000\nthird\n\n"
                                   "00:00:06.000 --> 00:00:08.000\nfourth\n");
    expectCues(Subtitles::Coder::readFile(path),
               {{nullptr, 0, 2000, "first"},
                {nullptr, 2000, 4000, "second\nline"},
                {nullptr, 4000, 6000, "third"},
                {nullptr, 6000, 8000, "fourth"}},
               "downloaded");

    // A cue right after the header line.
    expectCues(Subtitles::Coder::fromContent("WEBVTT\n00:01.000 --> 00:02.000\nHi", "vtt"),
               {{nullptr, 1000, 2000, "Hi"}}, "after header");
    // The line before a timing line that follows text is still that text:
    // an identifier needs a blank line before it.
    expectCues(
        Subtitles::Coder::fromContent("WEBVTT\n\n1\n00:01.000 --> 00:02.000\nA\n2\n00:03.000 --> 00:04.000\nB", "vtt"),
        {{"1", 1000, 2000, "A\n2"}, {nullptr, 3000, 4000, "B"}}, "identifiers");
    // A timing line inside a comment block begins a cue; the comment's line
    // before it names the cue.
    expectCues(Subtitles::Coder::fromContent("WEBVTT\n\nNOTE\n00:01.000 --> 00:02.000\nHi\n\nNOTE a\nb\n00:03.000 --> "
                                             "00:04.000\nBye",
                                             "vtt"),
               {{"NOTE", 1000, 2000, "Hi"}, {nullptr, 3000, 4000, "Bye"}}, "comments");

    // A broken timing line after text is an error, not more text.
    EXPECT_EQ(errorOf("vtt", "WEBVTT\n\n00:01.000 --> 00:02.000\nA\n00:03.00 --> 00:04.000\nB"),
              SubTitlesError::invalidTime(4));
    // Two timing lines in a row leave the first cue without text.
    EXPECT_EQ(errorOf("vtt", "WEBVTT\n\n00:01.000 --> 00:02.000\n00:03.000 --> 00:04.000\nB"),
              SubTitlesError::unexpectedEndOfCue(2));
}

// Times glued to more digits or punctuation are refused (the cases are with
// the other broken files); what stands apart around a time still may.
TEST(SubtitleReaderFaults, TimesStandApartFromWhatSurroundsThem) {
    expectCues(Subtitles::Coder::fromContent("1\n00:00:01,000 --> 00:00:02,000 X1:10 X2:20\nx", "srt"),
               {{nullptr, 1000, 2000, "x"}}, "srt coordinates");
    expectCues(Subtitles::Coder::fromContent("WEBVTT\n\n01:02.500 --> 1:01:02.500\tline:0\nx", "vtt"),
               {{nullptr, 62500, 3662500, "x"}}, "vtt settings");
}

// Arrow lines that are no timing lines, as other readers' test files hold
// them: the one cue they spoil is left out and every other cue is read, with
// the line of each left-out cue told. The bad lines stand at line index 5,
// between a cue before and a cue after.
TEST(SubtitleReaderFaults, WebVttLeavesOutACueWhoseTimingLineIsNoTimingLine) {
    struct Case {
        const char* label;
        const char* block;
        std::vector<Expected> cues; // besides "before" and "after"
        std::vector<qint64> skipped;
    };
    const Case cases[] = {
        // The identifier line is a cue of its own without text; the timing
        // line after it starts the real cue.
        {"identifier with an arrow",
         "cue-->1\n00:00:03.000 --> 00:00:04.000\nmiddle",
         {{nullptr, 3000, 4000, "middle"}},
         {5}},
        {"identifier of numbers with an arrow",
         "1 --> 2\n00:00:03.000 --> 00:00:04.000\nmiddle",
         {{nullptr, 3000, 4000, "middle"}},
         {5}},
        {"identifier line then identifier with an arrow",
         "intro\nsee --> there\n00:00:03.000 --> 00:00:04.000\nx",
         {{nullptr, 3000, 4000, "x"}},
         {6}},
        {"region settings with an arrow", "REGION\nid:fred --> width:40%\nlines:3", {}, {6}},
        {"region block whose later line has an arrow", "REGION\nid:fred\nscroll:up -->", {}, {7}},
        {"extra arrowhead", "00:00:03.000 -->> 00:00:04.000\nlost", {}, {5}},
        {"second arrow", "00:00:03.000 --> --> 00:00:04.000\nlost\ntoo", {}, {5}},
        {"arrow with no start", "--> 00:00:04.000\nlost", {}, {5}},
        {"two bad cues", "a --> b\nlost\n\nc --> d\nlost", {}, {5, 8}},
    };
    for (const Case& c : cases) {
        const QString text = QStringLiteral("WEBVTT\n\n00:00:01.000 --> 00:00:02.000\nbefore\n\n") +
                             QString::fromUtf8(c.block) + QStringLiteral("\n\n00:00:09.000 --> 00:00:10.000\nafter\n");
        std::vector<qint64> skipped{99};
        const Subtitles doc = Subtitles::Coder::VTT().decode(text, skipped);
        std::vector<Expected> expected{{nullptr, 1000, 2000, "before"}};
        expected.insert(expected.end(), c.cues.begin(), c.cues.end());
        expected.push_back({nullptr, 9000, 10000, "after"});
        ASSERT_EQ(doc.cues.size(), expected.size()) << c.label;
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(doc.cues[i].text, QString::fromUtf8(expected[i].text)) << c.label;
            EXPECT_EQ(doc.cues[i].startTime.timeInMillisecond, quint64(expected[i].startMs)) << c.label;
            EXPECT_FALSE(doc.cues[i].identifier) << c.label;
        }
        EXPECT_EQ(skipped, c.skipped) << c.label;
        // Through the registry the same cues are read.
        EXPECT_EQ(Subtitles::Coder::fromContent(text, "vtt").cues.size(), expected.size()) << c.label;
    }

    // An arrow line in the header area starts a cue that is left out; an arrow
    // line in a cue's text is the start of another cue, left out with the
    // text after it.
    std::vector<qint64> skipped;
    const Subtitles header = Subtitles::Coder::VTT().decode(
        "WEBVTT\nRegion: id=a --> b\n\n00:01.000 --> 00:02.000\nHi\nnot --> time\nlost\n\n00:03.000 --> 00:04.000\nBye",
        skipped);
    ASSERT_EQ(header.cues.size(), 2u);
    EXPECT_EQ(header.cues[0].text, QStringLiteral("Hi"));
    EXPECT_EQ(header.cues[1].text, QStringLiteral("Bye"));
    EXPECT_EQ(skipped, (std::vector<qint64>{1, 5}));
    EXPECT_EQ(Subtitles::Coder::VTT::skippedCuesLogLine(skipped),
              QStringLiteral("WebVTT: 2 cue(s) left out, their timing lines unreadable: line 2, 6"));

    // Times glued or out of range in a line written as timing still refuse
    // the file, as do fractions of two digits and a time glued to its arrow.
    const std::pair<const char*, qint64> refused[] = {
        {"WEBVTT\n\n00:00:00.000 --> 00:00:00.1000\nx", 2},
        {"WEBVTT\n\n00;09:56.000 --> 00:09:57.000\nx", 2},
        {"WEBVTT\n\n00:99999999999999999999.000 --> 00:01.000\nx", 2},
        {"WEBVTT\n\nid\n00:01.00 --> 00:02.00\nx", 3},
        {"WEBVTT\n\n00:01.000-->00:02.000\nx", 2},
        {"WEBVTT\n\n00:01.000 --> 00:02,000\nx", 2},
    };
    for (const auto& [text, line] : refused)
        EXPECT_EQ(errorOf("vtt", QString::fromUtf8(text)), SubTitlesError::invalidTime(line)) << text;
}

TEST(SubtitleReaderFaults, SubUsesTheFrameRateItsFirstLineStates) {
    struct Case {
        const char* text;
        qint64 startMs;
        qint64 endMs;
    };
    const Case cases[] = {
        {"{1}{1}25.0\n{25}{50}Hi", 1000, 2000},
        {"\n  {0}{0}25\r\n{50}{75}Hi", 2000, 3000},
        {"{1}{1}23.976\n{24}{48}Hi", 1001, 2002},
        {"{25}{50}Hi", 1041, 2083}, // no stated rate: 24 frames per second
    };
    for (const Case& c : cases)
        expectCues(Subtitles::Coder::fromContent(c.text, "sub"), {{nullptr, c.startMs, c.endMs, "Hi"}}, c.text);

    // Lines that only look alike stay cues: text that is no rate, two frames,
    // a frame past 1, a line after the first.
    const Subtitles doc = Subtitles::Coder::fromContent("{1}{1}Hello\n{1}{1}25.0\n{24}{48}Hi", "sub");
    ASSERT_EQ(doc.cues.size(), 3u);
    EXPECT_EQ(doc.cues[1].text, "25.0");
    EXPECT_EQ(doc.cues[2].startTime.timeInMillisecond, 1000u);
    for (const char* text : {"{1}{2}25\n{24}{48}Hi", "{5}{5}25\n{24}{48}Hi", "{1}{1}0\n{24}{48}Hi"}) {
        const Subtitles other = Subtitles::Coder::fromContent(text, "sub");
        ASSERT_EQ(other.cues.size(), 2u) << text;
        EXPECT_EQ(other.cues[1].startTime.timeInMillisecond, 1000u) << text;
    }
}

TEST(SubtitleReaderFaults, PictureSubFilesSayWhatTheyAre) {
    QTemporaryDir dir;
    // An MPEG program stream as a VobSub pair's .sub holds it: a pack header,
    // then binary packets.
    QByteArray pictures("\x00\x00\x01\xBA\x44\x00\x04\x00\x04\x01\x01\x89\xC3\xF8", 14);
    pictures += QByteArray("\x00\x00\x01\xBD\x07\xEC\x81\x80\x05\x21\x00\x01\x00\x01\xFF\xFE\x80", 17);
    const QString path = writeFile(dir, QStringLiteral("movie.sub"), pictures);
    for (TextEncoding encoding : {TextEncoding::utf8, TextEncoding::latin1}) {
        try {
            Subtitles::Coder::readFile(path, encoding);
            ADD_FAILURE() << "a picture file was read";
        } catch (const DomainError& error) {
            EXPECT_EQ(error, SubTitlesError::imageSubtitles());
            EXPECT_TRUE(error.is(SubTitlesError::kErrorDomain, SubTitlesError::invalidFileCode));
            EXPECT_TRUE(error.localizedDescription().contains(QLatin1String("VobSub")));
        }
    }
    EXPECT_THROW(Subtitles::Coder::fromData(pictures, "sub", TextEncoding::latin1), DomainError);
}

TEST(SubtitleReaderFaults, JsonNestingIsBoundedAndNumbersMustFitTheirFields) {
    try {
        Subtitles::Coder::fromData(QByteArray(1 << 20, '['), "json-subtitles", TextEncoding::utf8);
        ADD_FAILURE() << "deep nesting was read";
    } catch (const nlohmann::json::exception& error) {
        EXPECT_NE(std::string(error.what()).find("nested more than 32 levels"), std::string::npos) << error.what();
    }

    const auto cueObject = [](const std::string& hour, const std::string& extra) {
        return R"({"startTime":{"hour":)" + hour +
               R"(,"minute":0,"second":0,"millisecond":0,"timeInSeconds":0,"timeInMillisecond":0},)"
               R"("endTime":{"hour":0,"minute":0,"second":1,"millisecond":0,"timeInSeconds":1,"timeInMillisecond":1000},)"
               R"("text":"x")" +
               extra + "}";
    };
    const auto document = [&](const std::string& hour, const std::string& extra) {
        return QByteArray::fromStdString(R"({"cues":[)" + cueObject(hour, extra) + "]}");
    };
    // Another writer's keys nested some levels deep are passed over.
    std::string nested(20, '[');
    nested.append(R"({"b":1})").append(20, ']');
    const Subtitles extra = Subtitles::Coder::fromData(document("2.0", R"(,"style":{"a":)" + nested + "}"),
                                                       "json-subtitles", TextEncoding::utf8);
    ASSERT_EQ(extra.cues.size(), 1u);
    EXPECT_EQ(extra.cues[0].startTime.hour, 2u);

    // Cues are read one by one as the file is parsed, with the outcome the
    // whole tree gave: the last of two cue lists counts, anything but cue
    // objects in the list is an error, a null list is empty.
    const std::string cue = cueObject("0", "");
    const auto read = [](const std::string& json) {
        return Subtitles::Coder::fromData(QByteArray::fromStdString(json), "json-subtitles", TextEncoding::utf8);
    };
    EXPECT_EQ(read(R"({"cues":[)" + cue + R"(],"cues":[)" + cue + "," + cue + "]}").cues.size(), 2u);
    EXPECT_EQ(read(R"({"other":{"cues":[1]},"cues":null})").cues.size(), 0u);
    EXPECT_THROW(read(R"({"cues":[)" + cue + ",5]}"), nlohmann::json::type_error);
    EXPECT_THROW(read(R"({"cues":[)" + cue + "]"), nlohmann::json::parse_error);
    EXPECT_THROW(read(R"({"cue":[)" + cue + "]}"), nlohmann::json::out_of_range);

    for (const char* hour : {"-1", "1.5", "1e300", "18446744073709551616", "\"1\""})
        EXPECT_THROW(Subtitles::Coder::fromData(document(hour, ""), "json-subtitles", TextEncoding::utf8),
                     nlohmann::json::type_error)
            << hour;
}

} // namespace
