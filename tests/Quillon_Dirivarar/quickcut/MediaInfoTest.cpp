// SPDX-License-Identifier: GPL-3.0-or-later
// The media information of a QuickCut session from one ffprobe result: its
// lines in order, the cover picture, the first audio stream, the channel
// words, the frame rate, and the read-me text.
#include "quickcut/QCMediaInfo.h"

#include <gtest/gtest.h>

namespace {

// Recorded from ffprobe 5.1 ("-v quiet -print_format json -show_format
// -show_streams") on a 1 h 2 min 3 s H.264/AAC file, trimmed to the members
// that matter and a few that do not.
const char* kRecorded = R"({
    "streams": [
        {"index": 0, "codec_name": "h264", "codec_type": "video", "width": 1920, "height": 1080,
         "display_aspect_ratio": "16:9", "r_frame_rate": "30000/1001", "pix_fmt": "yuv420p"},
        {"index": 1, "codec_name": "aac", "codec_type": "audio", "sample_rate": "48000", "channels": 2,
         "channel_layout": "stereo", "bit_rate": "128000"}
    ],
    "format": {"filename": "talk.mp4", "nb_streams": 2, "format_name": "mov,mp4,m4a,3gp,3g2,mj2",
               "duration": "3723.000000", "size": "1234567890", "bit_rate": "2652950"}
})";

// Leaves out the uuid, which differs for each line and would make any comparison with fixed values
// fail.
QList<std::pair<QString, QString>> pairs(const QList<QCProbeInfo>& lines) {
    QList<std::pair<QString, QString>> out;
    for (const QCProbeInfo& line : lines)
        out << std::pair{line.name, line.value};
    return out;
}

// The marker for an absent line keeps it apart from a line that is there with an empty value, as
// the size line is for a size of 0.
QString valueOf(const QList<QCProbeInfo>& lines, const QString& name) {
    for (const QCProbeInfo& line : lines)
        if (line.name == name)
            return line.value;
    return QStringLiteral("<none>");
}

TEST(QCMediaInfoTest, RecordedProbeGivesTheLinesInOrder) {
    const auto lines = QCMediaInfo::probeLines(QString::fromUtf8(kRecorded));
    ASSERT_TRUE(lines);
    // 3723 seconds are 1 hour, 2 minutes and 3 seconds. The size uses decimal units, so 1234567890
    // bytes are 1.23 GB and not 1.15. The frame rate is 30000 divided by 1001, shown as 29.97.
    const QList<std::pair<QString, QString>> expected{
        {"textDuration", "1:02:03"},
        {"textSize", "1.23 GB"},
        {"textTracks", "2"},
        {"textVideoCodec", "h264"},
        {"textResolution", "1920 * 1080 16:9 29.97"},
        {"textAudioCodec", "aac"},
        {"textSampleRate", "48000"},
        {"textAudioChannel", "stereo 2"},
    };
    // The whole list is compared, so a line too many or out of place fails too.
    EXPECT_EQ(pairs(*lines), expected);
    // Every line has an identity of its own.
    EXPECT_NE(lines->at(0).uuid, lines->at(1).uuid);
}

// The length reads as the player's clock writes it under the waveform
// ("/ 02:57") and the chunk cards do: whole seconds, cut off, never rounded
// up to a second the player never shows.
TEST(QCMediaInfoTest, TheLengthReadsAsThePlayersClock) {
    // 177.6 is two minutes and 57 seconds with the .6 cut off. The hour appears only once there is
    // one, and minutes and seconds always have two digits in these cases.
    const struct {
        const char* duration;
        const char* shown;
    } cases[] = {{"177.6", "02:57"}, {"59.99", "00:59"}, {"3723.5", "1:02:03"}, {"0.4", "00:00"}};
    for (const auto& c : cases) {
        // The single audio stream has to be there, because a result with no streams gives no lines
        // at all.
        const auto lines = QCMediaInfo::probeLines(
            QStringLiteral(R"({"format": {"duration": "%1", "size": "0"}, "streams": [{"codec_type": "audio"}]})")
                .arg(QLatin1String(c.duration)));
        ASSERT_TRUE(lines) << c.duration;
        EXPECT_EQ(valueOf(*lines, QStringLiteral("textDuration")), QLatin1String(c.shown)) << c.duration;
    }
}

TEST(QCMediaInfoTest, CoverPictureAndLaterAudioStreamsAddNothing) {
    const auto lines = QCMediaInfo::probeLines(QStringLiteral(R"({"format": {"duration": "5", "size": "0"},
        "streams": [{"codec_type": "audio", "codec_name": "mp3", "sample_rate": "44100", "channels": 1},
                    {"codec_type": "video", "codec_name": "mjpeg", "width": 500, "height": 500},
                    {"codec_type": "audio", "codec_name": "opus", "sample_rate": "48000", "channels": 2,
                     "channel_layout": "stereo"},
                    {"codec_type": "subtitle", "codec_name": "mov_text"}]})"));
    ASSERT_TRUE(lines);
    // The mjpeg stream is taken as the cover and not as video, so an audio file with artwork shows
    // no video codec.
    EXPECT_EQ(valueOf(*lines, "textVideoCodec"), "<none>");
    // The first audio stream in the list is described. The opus stream after it changes neither
    // the codec nor the channels.
    EXPECT_EQ(valueOf(*lines, "textAudioCodec"), "mp3");
    // The first stream names no channel layout, and that reads as mono.
    EXPECT_EQ(valueOf(*lines, "textAudioChannel"), "mono");
    // The track count takes in every stream, including the cover, the second audio stream and the
    // subtitles that give no lines of their own.
    EXPECT_EQ(valueOf(*lines, "textTracks"), "4");
    EXPECT_EQ(valueOf(*lines, "textSize"), ""); // a size of 0
}

TEST(QCMediaInfoTest, ChannelWords) {
    // The layout text decides and not the number: two channels with an empty layout are still
    // "mono". A layout other than mono reads as "stereo" followed by the channel count, so 5.1
    // becomes "stereo 6".
    const struct {
        const char* layout;
        int channels;
        const char* expected;
    } cases[] = {{"5.1", 6, "stereo 6"}, {"mono", 1, "mono"}, {"", 2, "mono"}, {"stereo", 2, "stereo 2"}};
    for (const auto& c : cases) {
        const QString json = QStringLiteral(R"({"streams": [{"codec_type": "audio", "codec_name": "aac",
            "channels": %1, "channel_layout": "%2"}]})")
                                 .arg(c.channels)
                                 .arg(QString::fromLatin1(c.layout));
        const auto lines = QCMediaInfo::probeLines(json);
        ASSERT_TRUE(lines) << c.layout;
        EXPECT_EQ(valueOf(*lines, "textAudioChannel"), QString::fromLatin1(c.expected)) << c.layout;
    }
}

// A whole rate is shown without decimals, so 25/1 is 25. When the rate cannot be read its place
// stays empty but the space before it remains, and with no aspect ratio either the text ends in
// two spaces.
TEST(QCMediaInfoTest, FrameRateNeedsTwoNumbersAroundTheSlash) {
    EXPECT_EQ(QCMediaInfo::resolutionText(640, 480, "4:3", "25/1"), "640 * 480 4:3 25");
    EXPECT_EQ(QCMediaInfo::resolutionText(640, 480, "4:3", "25"), "640 * 480 4:3 ");
    EXPECT_EQ(QCMediaInfo::resolutionText(640, 480, "4:3", "a/b"), "640 * 480 4:3 ");
    EXPECT_EQ(QCMediaInfo::resolutionText(640, 480, "", "1/2/3"), "640 * 480  ");
}

TEST(QCMediaInfoTest, NoJsonOrNoStreamsKeepsTheEarlierLines) {
    EXPECT_FALSE(QCMediaInfo::probeLines(QStringLiteral("not json")));
    // An array is valid JSON but not an object, so it is refused just like plain text.
    EXPECT_FALSE(QCMediaInfo::probeLines(QStringLiteral("[1, 2]")));
    // An empty stream list counts the same as a missing one. The result is then no list at all
    // rather than an empty list, which lets a caller tell the two apart.
    EXPECT_FALSE(QCMediaInfo::probeLines(QStringLiteral(R"({"format": {}, "streams": []})")));
    EXPECT_FALSE(QCMediaInfo::probeLines(QStringLiteral(R"({"format": {}})")));
}

TEST(QCMediaInfoTest, ReadMeHoldsTheLocationThenTheWholeResult) {
    const QString text = QCMediaInfo::readMeText(QStringLiteral("/media/my talk.mp4"), QString::fromUtf8(kRecorded));
    // The path is followed by one blank line, and the JSON object starts on the line after it.
    EXPECT_TRUE(text.startsWith(QStringLiteral("/media/my talk.mp4\n\n{\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\"bit_rate\": \"2652950\"")));
    EXPECT_FALSE(text.endsWith(u'\n'));
    // A result that is not JSON leaves the path alone, without the blank line.
    EXPECT_EQ(QCMediaInfo::readMeText(QStringLiteral("/m.mp4"), QStringLiteral("garbage")), "/m.mp4");
}

} // namespace
