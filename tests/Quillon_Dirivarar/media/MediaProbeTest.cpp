// SPDX-License-Identifier: GPL-3.0-or-later
#include "MediaFixtures.h"

#include "media/AudioDecoder.h"
#include "media/LibavProbe.h"
#include "media/MediaInput.h"
#include "media/MediaKit.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"

#include <nlohmann/json.hpp>

#include <QFile>

#include <gtest/gtest.h>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/samplefmt.h>
}

namespace {

// One fixture for the whole suite: making the video costs a second.
class MediaProbeTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        media = new MediaFixtures;
        // Blanks and both quote characters in the name: the probes must still reach the file.
        video = media->videoWithTwoAudioStreams("it's a \"two\" audio.mp4");
    }
    static void TearDownTestSuite() {
        delete media;
        media = nullptr;
    }
    static inline MediaFixtures* media = nullptr;
    static inline QString video;
};

TEST_F(MediaProbeTest, TextsMatchWhatFfprobePrints) {
    // The probes read the file in-process; their texts are those of the ffprobe commands they stand for.
    EXPECT_EQ(MediaKit::getMediaAudioChannelsMeta(video),
              MediaFixtures::ffprobe(video, {"-show_entries",
                                             "stream=index,codec_name,channels,channel_layout,disposition:stream_tags="
                                             "language,title",
                                             "-select_streams", "a", "-of", "compact", "-v", "0"}));
    EXPECT_EQ(MediaKit::subtitleStreams(video).text.value_or(""),
              MediaFixtures::ffprobe(video, {"-show_entries", "stream=index,codec_name:stream_tags=language,title",
                                             "-select_streams", "s", "-of", "compact=p=0", "-v", "0"}));
    EXPECT_EQ(
        MediaKit::streamTypeList(video),
        MediaFixtures::ffprobe(video, {"-v", "quiet", "-show_entries", "stream=index,codec_type", "-of", "csv=p=0"}));
    EXPECT_EQ(
        MediaKit::streamSummary(video),
        MediaFixtures::ffprobe(video, {"-v", "error", "-show_entries", "stream=index,codec_name,codec_type,channels",
                                       "-of", "default=noprint_wrappers=1"}));
}

TEST_F(MediaProbeTest, DurationStreamsChaptersAndCodecs) {
    EXPECT_NEAR(MediaKit::mediaDuration(video), 4.0, 0.1);
    const auto info = MediaKit::videoStreamInfo(video);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->width, 160);
    EXPECT_EQ(info->height, 120);
    EXPECT_DOUBLE_EQ(info->fps, 25.0);

    const auto subtitles = MediaKit::subtitleStreams(video).streams;
    ASSERT_EQ(subtitles.size(), 1);
    EXPECT_EQ(subtitles[0].index, 3);
    EXPECT_EQ(subtitles[0].codec, "mov_text");
    EXPECT_EQ(subtitles[0].language, "eng");

    const auto chapters = MediaKit::probeChaptersJSON(video);
    ASSERT_TRUE(chapters);
    const auto json = nlohmann::json::parse(chapters->toStdString());
    ASSERT_EQ(json["chapters"].size(), 2u);
    EXPECT_EQ(json["chapters"][1]["tags"]["title"], "Main part");
    EXPECT_EQ(json["chapters"][1]["start_time"], "2.000000");

    // Two audio streams: one count per line does not read as one number.
    EXPECT_EQ(MediaKit::getMediaAudioChannelsCountByFFprobe(video), 0);
    EXPECT_EQ(MediaKit::getMediaAudioTracksCountByAVFoundation(video), 2);
    EXPECT_EQ(MediaKit::audioCodecName(video), "aac");
    const auto full = MediaKit::probeMediaJSON(video);
    ASSERT_TRUE(full);
    EXPECT_EQ(nlohmann::json::parse(full->toStdString())["streams"].size(), 5u);
    EXPECT_TRUE(MediaKit::mediaInfoText(video).contains("Stream #0:1"));
}

TEST_F(MediaProbeTest, UnreadableFileGivesTheFailureResults) {
    const QString broken = media->path("broken.mp4");
    QFile file(broken);
    file.open(QIODevice::WriteOnly);
    file.write("not media at all");
    file.close();
    for (const QString& path : {broken, media->path("missing.mp4")}) {
        EXPECT_EQ(MediaKit::mediaDuration(path), 0);
        EXPECT_FALSE(MediaKit::videoStreamInfo(path));
        EXPECT_TRUE(MediaKit::subtitleStreams(path).streams.isEmpty());
        EXPECT_FALSE(MediaKit::probeChaptersJSON(path));
        EXPECT_FALSE(MediaKit::probeMediaJSON(path));
        EXPECT_EQ(MediaKit::getMediaAudioChannelsMeta(path), "");
        EXPECT_EQ(MediaKit::streamTypeList(path), "");
        EXPECT_EQ(MediaKit::getMediaAudioTracksCountByAVFoundation(path), 0);
    }
    EXPECT_TRUE(MediaKit::mediaAccessDiagnostics(media->path("missing.mp4"), std::nullopt)
                    .startsWith("mediaExists=false, mediaReadable=false, permissionURL=nil"));
    EXPECT_TRUE(MediaKit::mediaAccessDiagnostics(broken, broken).contains("isSamePath=true"));
    EXPECT_TRUE(MediaKit::mediaAccessDiagnostics(broken, broken).endsWith("fileSize=16"));
}

namespace {
// The first part of a file, as a copy that has not finished leaves it.
QString firstPart(const QString& source, const QString& target, double fraction) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = in.readAll();
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return {};
    out.write(bytes.left(qsizetype(double(bytes.size()) * fraction)));
    return target;
}
} // namespace

// A file being copied reads as incomplete: a WAV whose header counts more
// than it holds (libav would give the length of what is there), an MP4 whose
// index comes first and points past the end; an MP4 with its index at the end
// cannot be read at all until it is whole.
TEST_F(MediaProbeTest, AFileStillBeingCopiedIsNotWhole) {
    using W = MediaKit::MediaWholeness;
    const QString wav = media->tone("recording.wav", 15.9, 48000, 2);
    const QStringList camera{"-f",   "lavfi", "-i",   "testsrc=size=320x180:rate=30",
                             "-f",   "lavfi", "-i",   "sine=frequency=300:sample_rate=48000",
                             "-t",   "60",    "-c:v", "libx264",
                             "-c:a", "aac",   "-ac",  "2"};
    const QString indexLast = media->make("camera.mp4", camera);
    const QString indexFirst = media->make("web.mp4", camera + QStringList{"-movflags", "+faststart"});
    QFile text(media->path("notes.mp4"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("just text\n");
    text.close();
    struct Case {
        QString path;
        W expected;
    };
    for (const Case& c :
         {Case{wav, W::whole}, Case{firstPart(wav, media->path("half.wav"), 0.33), W::incomplete},
          Case{indexFirst, W::whole}, Case{firstPart(indexFirst, media->path("half web.mp4"), 0.5), W::incomplete},
          Case{indexLast, W::whole}, Case{firstPart(indexLast, media->path("half camera.mp4"), 0.5), W::unreadable},
          Case{media->path("notes.mp4"), W::unreadable}, Case{video, W::whole}}) {
        ASSERT_FALSE(c.path.isEmpty());
        EXPECT_EQ(MediaKit::mediaWholeness(c.path), c.expected) << c.path.toStdString();
    }
}

TEST(MediaProbeParsingTest, VideoAndSubtitleLines) {
    // A cover picture's size counts: the first positive values win, disposition lines are ignored.
    const auto info = MediaKit::parseVideoStreamLines(
        "width=600\nheight=600\nr_frame_rate=0/0\nDISPOSITION:attached_pic=1\nwidth=1280\nr_frame_rate=30000/1001\n");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->width, 600);
    EXPECT_NEAR(info->fps, 29.97, 0.01);

    const auto streams = MediaKit::parseSubtitleStreams(
        "index=2|codec_name=subrip|tag:language=eng|tag:title=Forced=yes\nindex=3|codec_name=ass\n"
        "index=4|codec_name=mov_text|tag:language=ger");
    ASSERT_EQ(streams.size(), 2);
    EXPECT_EQ(streams[0].title, "Forced"); // text after a second "=" is lost
    EXPECT_EQ(streams[1].index, 4);
    EXPECT_FALSE(streams[1].title);
}

TEST(MediaReadGuardTest, ReadingStopsOnCancelAndAfterTheTimeLimit) {
    MediaFixtures media;
    const QString tone = media.tone("long.wav", 30, 16000, 1);

    CancelToken cancelled;
    cancelled.cancel();
    const OpenedMedia refused = tryOpenMediaInput(tone, cancelled);
    EXPECT_FALSE(refused.input);
    EXPECT_EQ(refused.stop, ReadStop::cancelled);
    EXPECT_EQ(LibavProbe::probe(tone, cancelled).stop, ReadStop::cancelled);
    // A probe cut short is not remembered as the file's answer.
    EXPECT_TRUE(LibavProbe::probe(tone).media);

    // Cancelled while the samples come, the next read stops the decoding.
    CancelToken token;
    const MediaInput input = openMediaInput(tone, token);
    qint64 decoded = 0;
    AudioDecoder decoder(input, input->streams[0], {AV_SAMPLE_FMT_S16, 0, 0},
                         [&](const uint8_t* const*, int count, int, int) {
                             decoded += count;
                             token.cancel();
                         });
    try {
        decoder.run();
        FAIL() << "the decoding ran to the end";
    } catch (const DomainError& e) {
        EXPECT_EQ(e.code(), AVERROR_EXIT);
        EXPECT_TRUE(e.localizedDescription().endsWith(Texts::textReadingWasCancelled()));
    }
    EXPECT_LT(decoded, 30 * 16000 / 2);

    MediaReadGuard::setTimeLimit(std::chrono::milliseconds(0));
    const OpenedMedia late = tryOpenMediaInput(tone);
    MediaReadGuard::setTimeLimit(std::chrono::seconds(30));
    EXPECT_FALSE(late.input);
    EXPECT_EQ(late.stop, ReadStop::timedOut);
    EXPECT_EQ(late.error, Texts::textNoAnswerFromTheFileWithin1S().arg(0));
}

} // namespace
