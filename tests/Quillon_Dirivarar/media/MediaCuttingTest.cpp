// SPDX-License-Identifier: GPL-3.0-or-later
#include "GivenEncodingCosts.h"
#include "MediaFixtures.h"
#include "support/HeldToProcessors.h"

#include "media/EdgeEncoder.h"
#include "media/MediaCutting.h"
#include "media/MediaExports.h"
#include "media/MediaKit.h"

#include "velkkit/DomainError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <atomic>

#include <mutex>

namespace {

TEST(MediaCuttingTest, RowClipsRangesAndRecordings) {
    MediaFixtures media;
    const QString wav = media.tone("audio.wav", 3, 16000);
    MediaKit::cutStWav(1000, 2000, wav, media.path("clip_a.wav"));
    EXPECT_NEAR(MediaKit::mediaDuration(media.path("clip_a.wav")), 1.0, 0.05); // stream copy cuts at packets
    MediaKit::cutStWav(1000, 1000, wav, media.path("clip_b.wav"));             // a zero-length row still gives a file
    EXPECT_TRUE(QFileInfo::exists(media.path("clip_b.wav")));
    EXPECT_EQ(mediaErrorCode([&] { MediaKit::cutStWav(0, 1000, media.path("none.wav"), media.path("c.wav")); }), 4009);

    const QString folder = media.path("project");
    QDir().mkpath(folder);
    const auto [path, lastMs] = MediaKit::cutProjectAudio(wav, folder, "Range-x", 500, 2000);
    EXPECT_EQ(path, folder + "/Range-x.wav");
    EXPECT_NEAR(MediaKit::mediaDuration(path), 1.5, 0.05);
    EXPECT_GT(lastMs, 0);
    const struct {
        std::optional<QString> wav;
        QString folder;
        qint64 start, end, code;
    } failures[] = {
        {wav, folder, 2000, 2000, 4009},
        {std::nullopt, folder, 0, 1000, 4002},
        {media.path("none.wav"), folder, 0, 1000, 4002},
        {wav, media.path("no-folder"), 0, 1000, 4010},
    };
    for (const auto& f : failures)
        EXPECT_EQ(mediaErrorCode([&] { MediaKit::cutProjectAudio(f.wav, f.folder, "Range-y", f.start, f.end); }),
                  f.code);

    const QString caf = media.make("rec.caf", {"-f", "lavfi", "-i", "sine=r=48000:d=1", "-ac", "2"});
    EXPECT_EQ(MediaKit::extractSandboxCaf2Wav(caf), media.path("rec.wav"));
    EXPECT_FALSE(MediaKit::extractSandboxCaf2Wav(media.path("gone.caf")));
    EXPECT_EQ(MediaKit::numberedFilePath("/t/clip.mov", 2), "/t/clip_2.mov");
}

// Only the last extension is split off, a name without one keeps the dot, and
// nothing on disk is looked at (the folder does not exist).
TEST(MediaCuttingTest, NumberedFileNames) {
    const struct {
        QString name;
        qint64 number;
        QString numbered;
    } cases[] = {
        {"clip.mp4", 3, "clip_3.mp4"},
        {"movie.final.mov", 12, "movie.final_12.mov"},
        {"clip", 3, "clip_3."},
        {"clip.mp4", 0, "clip_0.mp4"},
        {"clip.mp4", -1, "clip_-1.mp4"},
        {".hidden", 2, ".hidden_2."},
        {"a clip #1.mp4", 5000000000, "a clip #1_5000000000.mp4"},
    };
    const QString folder = QStringLiteral("/no/such/folder/");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(MediaKit::numberedFilePath(folder + c.name, c.number), folder + c.numbered);
        const QUrl url = MediaKit::numberedFileURL(QUrl::fromLocalFile(folder + c.name), c.number);
        EXPECT_TRUE(url.isLocalFile());
        EXPECT_EQ(url.toLocalFile(), folder + c.numbered);
        EXPECT_EQ(MediaKit::numberedFilePath(c.name, c.number), c.numbered) << "a bare name stays bare";
    }
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(MediaKit::numberedFileURL(QUrl("https://example.org/v/clip.mp4?x=1"), 4),
              QUrl("https://example.org/v/clip_4.mp4?x=1"));
}

TEST(MediaCuttingTest, AudioExports) {
    MediaFixtures media;
    const QString wav = media.tone("audio.wav", 2, 16000);
    const struct {
        void (*run)(const QString&, const QString&, const MediaKit::ExtraStateWriter&, const CancelToken&);
        QString file;
        QString codec;
        QString prefix;
    } exports[] = {
        {&MediaKit::wav2flac, "audio.flac", "flac", "flac "},
        {&MediaKit::wav2m4a, "audio.m4a", "aac", "m4a "},
        {&MediaKit::wav2mp3, "audio.mp3", "mp3", "mp3 "},
    };
    for (const auto& e : exports) {
        std::mutex mutex;
        QStringList states;
        const MediaKit::ExtraStateWriter writer = [&](const std::optional<QString>& t) {
            std::lock_guard<std::mutex> lock(mutex);
            states << t.value_or("<none>");
        };
        e.run(wav, media.path(e.file), writer, {});
        EXPECT_EQ(MediaKit::audioCodecName(media.path(e.file)), e.codec);
        EXPECT_NEAR(MediaKit::mediaDuration(media.path(e.file)), 2.0, 0.1);
        ASSERT_GE(states.size(), 2);
        EXPECT_TRUE(states[states.size() - 2].startsWith(e.prefix)) << states.join(",").toStdString();
        EXPECT_EQ(states.last(), "<none>");
    }
    // A failed export throws and leaves no file that could pass for a finished one.
    QFile stale(media.path("old.flac"));
    stale.open(QIODevice::WriteOnly);
    stale.write("partial");
    stale.close();
    EXPECT_EQ(mediaErrorCode([&] { MediaKit::wav2flac(media.path("none.wav"), media.path("old.flac")); }), 4009);
    EXPECT_FALSE(QFileInfo::exists(media.path("old.flac")));
}

// Audio exports to a disk that fills up, and over the audio they read (also
// through a link to it): each throws, naming the chosen file, and leaves no
// file behind nor a changed source.
TEST(MediaCuttingTest, AudioExportsToAFullDiskOrOverTheirSource) {
    MediaFixtures media;
    const QString wav = media.tone("audio.wav", 60, 48000, 2);
    const QString link = media.path("link.wav");
    ASSERT_TRUE(QFile::link(wav, link));
    const qint64 size = QFileInfo(wav).size();
    SmallDisk disk;
    const struct {
        void (*run)(const QString&, const QString&, const MediaKit::ExtraStateWriter&, const CancelToken&);
        QString file;
    } exports[] = {
        {&MediaKit::wav2flac, "audio.flac"},
        {&MediaKit::wav2m4a, "audio.m4a"},
        {&MediaKit::wav2mp3, "audio.mp3"},
    };
    for (const auto& e : exports) {
        SCOPED_TRACE(e.file.toStdString());
        for (const QString& over : {wav, link}) {
            try {
                e.run(wav, over, {}, {});
                ADD_FAILURE() << "no refusal";
            } catch (const DomainError& error) {
                EXPECT_EQ(error.localizedDescription(),
                          "The export cannot be saved over the media it is made from (\"" + over +
                              "\"). Choose another name.");
            }
            EXPECT_EQ(QFileInfo(wav).size(), size);
            EXPECT_TRUE(QFileInfo(link).isSymLink());
        }
        if (!disk.mounted())
            continue;
        const QString chosen = disk.path(e.file);
        try {
            e.run(wav, chosen, {}, {});
            ADD_FAILURE() << "no failure";
        } catch (const DomainError& error) {
            EXPECT_EQ(error.code(), 4009);
            EXPECT_TRUE(error.localizedDescription().contains("Could not write \"" + chosen + "\""))
                << error.localizedDescription().toStdString();
            EXPECT_FALSE(error.localizedDescription().contains(".partial-"))
                << error.localizedDescription().toStdString();
        }
        EXPECT_TRUE(disk.entries().isEmpty()) << disk.entries().join(' ').toStdString();
    }
    SKIP_UNLESS_MOUNTED(disk);
}

class FakeClipJob : public MediaKit::ClipJob {
public:
    QList<MediaKit::ClipRange> selectedRanges() const override { return ranges; }
    MediaKit::CutClipState stateThread() const override {
        std::lock_guard<std::mutex> lock(mutex);
        return state;
    }
    void setStateThread(MediaKit::CutClipState s) override {
        std::lock_guard<std::mutex> lock(mutex);
        state = s;
    }
    void setResult(const QString& file, const QString&) override { result = file; }
    void markClipExporting() override { ++marked; }
    void noteEncodedAs(const QString& codec) override { encodedAs = codec; }
    void setSession(std::shared_ptr<FFmpegSession> s) override {
        ++sessions;
        std::lock_guard<std::mutex> lock(mutex);
        session = std::move(s);
    }
    void reportProgress(qint64) override {
        if (!cancelOnProgress)
            return;
        // The clip window's cancel: state first, then the running session.
        setStateThread(MediaKit::CutClipState::cancelling);
        std::lock_guard<std::mutex> lock(mutex);
        if (session)
            session->cancel();
    }

    QList<MediaKit::ClipRange> ranges;
    bool cancelOnProgress = false;
    mutable std::mutex mutex;
    MediaKit::CutClipState state = MediaKit::CutClipState::inited;
    std::shared_ptr<FFmpegSession> session;
    QString result;
    int marked = 0;
    QString encodedAs;
    std::atomic<int> sessions{0};
};

TEST(MediaCuttingTest, ClipSequences) {
    MediaFixtures media;
    // Every frame a key frame, so that stream-copied ranges start where they are asked to.
    const QString video = media.make("source.mp4", {"-f", "lavfi", "-i", "testsrc=s=160x120:r=10:d=4", "-f", "lavfi",
                                                    "-i", "sine=d=4", "-c:v", "libx264", "-g", "1", "-c:a", "aac"});

    FakeClipJob two;
    two.ranges = {{"00:00:00.000", "00:00:01.000"}, {"00:00:02.000", "00:00:03.000"}};
    MediaKit::cutVideoSequence(two, video, media.path("out/clip.mp4"));
    EXPECT_EQ(two.state, MediaKit::CutClipState::finished);
    EXPECT_NEAR(MediaKit::mediaDuration(media.path("out/clip.mp4")), 2.0, 0.3);

    // Pieces that cannot be joined: the job ends in error and the join's error goes to the caller.
    QFile blocker(media.path("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    FakeClipJob unjoinable;
    unjoinable.ranges = two.ranges;
    EXPECT_EQ(mediaErrorCode([&] { MediaKit::cutVideoSequence(unjoinable, video, media.path("blocker/clip.mp4")); }),
              4011);
    EXPECT_EQ(unjoinable.state, MediaKit::CutClipState::error);

    FakeClipJob none;
    MediaKit::cutVideoSequence(none, video, media.path("none.mp4"));
    EXPECT_EQ(none.state, MediaKit::CutClipState::finished);
    EXPECT_EQ(none.sessions, 0);

    FakeClipJob skipped;
    skipped.ranges = {{"00:00:01.000", "00:00:01.000"}};
    EXPECT_EQ(mediaErrorCode([&] { MediaKit::cutVideoSequence(skipped, video, media.path("s.mp4")); }), 4009);

    // A cancel stops the job (its ranges are cut and joined in-process: no ffmpeg runs).
    FakeClipJob cancelled;
    cancelled.cancelOnProgress = true;
    cancelled.ranges = two.ranges;
    EXPECT_EQ(mediaErrorCode([&] { MediaKit::cutVideoSequence(cancelled, video, media.path("c.mp4")); }), 4009);
    EXPECT_EQ(cancelled.state, MediaKit::CutClipState::cancelled);
    EXPECT_EQ(cancelled.sessions, 0);
    EXPECT_FALSE(QFileInfo::exists(media.path("c.mp4")));

    FakeClipJob missing;
    EXPECT_EQ(mediaErrorCode([&] { MediaKit::cutVideoSequence(missing, media.path("gone.mp4"), media.path("m.mp4")); }),
              4002);
    EXPECT_EQ(missing.marked, 0);
}

// A cut whose picture must be encoded whole is foreseen from the source
// alone, with the reason, the encoder that writes it and the picture it
// encodes; a camera's H.264 is cut at key frames and is not. (The costs of
// a frame and of the ffmpeg program's run are given: what they come to on
// real media is bench_quickcut_chunks's.)
TEST(MediaCuttingTest, AWholeEncodingIsForeseenWithItsReason) {
    MediaKit::WholeEncodingMeter given = GivenEncodingCosts::perFrame(0.01);
    given.program = [](const QString&, double) { return std::optional(MediaKit::WholeEncodingRun{0.5, 0.02}); };
    const GivenEncodingCosts costs(given);
    MediaFixtures media;
    const QString small = media.make("small clip.mp4", {"-f", "lavfi", "-i", "testsrc2=s=320x240:r=30:d=12", "-c:v",
                                                        "libx264", "-pix_fmt", "yuv420p"});
    const QString rotated = media.make("rotated.mp4", {"-i", small, "-c", "copy", "-metadata:s:v:0", "rotate=90"});
    // A phone's HEVC held upright: the ffmpeg program turns and encodes it, in H.264.
    const QString upright =
        media.make("upright hevc.mp4", {"-i", hevcCameraLikeVideo(), "-c", "copy", "-metadata:s:v:0", "rotate=90"});
    const QString phone = media.make("phone's clip.mp4", {"-i", rotated, "-f", "lavfi", "-i", "sine=f=330:r=48000:d=12",
                                                          "-ac", "2", "-c:v", "copy", "-c:a", "aac", "-shortest"});
    const QString interlaced =
        media.make("interlaced.mp4", {"-f", "lavfi", "-i", "testsrc2=s=320x240:r=30:d=12", "-c:v", "libx264",
                                      "-pix_fmt", "yuv420p", "-flags", "+ildct+ilme"});
    const QString ts = media.make("camera.ts", {"-i", small, "-c", "copy"});
    const QString webm = media.make("screen.webm", {"-f", "lavfi", "-i", "testsrc2=s=320x240:r=30:d=12", "-c:v",
                                                    "libvpx-vp9", "-deadline", "realtime", "-cpu-used", "8"});
    using Reason = MediaKit::WholeEncodingReason;
    const struct {
        const char* what;
        QString source;
        QString output;
        std::optional<Reason> reason;
        QString encoder;
        // The seconds of sound encoded anew: the ffmpeg program's road
        // re-encodes it, the in-process roads (HEVC and the open GOP, with
        // sound) copy it.
        double sound = 0;
    } cases[] = {
        {"camera H.264", cameraLikeVideo(), "out.mp4", std::nullopt, {}},
        {"HEVC", hevcCameraLikeVideo(), "out.mp4", Reason::codec, "libx265"},
        {"open GOP", openGopVideo(), "out.mp4", Reason::openGop, "libx264"},
        {"into another file type", small, "out.mkv", Reason::outputType, "libx264"},
        {"MPEG-TS", ts, "out.ts", Reason::container, "libx264"},
        {"rotated", rotated, "out.mp4", Reason::rotated, "libx264"},
        {"rotated, with sound", phone, "out.mp4", Reason::rotated, "libx264", 4},
        {"rotated HEVC", upright, "out.mp4", Reason::rotated, "libx264", 4},
        {"interlaced", interlaced, "out.mp4", Reason::interlaced, "libx264"},
        {"VP9", webm, "out.webm", Reason::codec, "libvpx-vp9"},
    };
    for (const auto& c : cases) {
        const auto ahead = MediaKit::wholeEncodingAhead(c.source, {{4, 8}}, media.path(c.output));
        ASSERT_EQ(ahead.has_value(), c.reason.has_value()) << c.what;
        if (!ahead)
            continue;
        EXPECT_EQ(ahead->reason, *c.reason) << c.what;
        EXPECT_EQ(ahead->encoder, c.encoder) << c.what;
        EXPECT_NEAR(ahead->pictureSeconds, 4, 0.001) << c.what;
        EXPECT_GT(ahead->expectedSeconds, 0) << c.what;
        EXPECT_NEAR(ahead->soundSeconds, c.sound, 0.001) << c.what;
    }

    // The expected time follows the picture encoded: a range past the end
    // holds what the media has, an open GOP's range from its first key
    // frame is cut at key frames. Held to one processor, every range waits
    // for the others, whether its length matches theirs or not. A frame
    // costs a tenth of a second on the wall, alone or beside others.
    const QString hevc = hevcCameraLikeVideo();
    {
        MediaKit::WholeEncodingMeter wall;
        wall.frame = [](const MediaKit::WholeEncodingSample&) {
            return std::optional(MediaKit::WholeEncodingCost{0, 0.1, 0.1, 0.1});
        };
        const GivenEncodingCosts walls(wall);
        const HeldToProcessors held(oneOfTheProcessors());
        const auto four = MediaKit::wholeEncodingAhead(hevc, {{4, 8}}, media.path("out.mp4"));
        const auto eight = MediaKit::wholeEncodingAhead(hevc, {{1, 5}, {8, 30}}, media.path("out.mp4"));
        const auto uneven = MediaKit::wholeEncodingAhead(hevc, {{1, 3}, {6, 30}}, media.path("out.mp4"));
        ASSERT_TRUE(four && eight && uneven);
        EXPECT_NEAR(four->expectedSeconds, 4 * 30 * 0.1, 0.5);
        EXPECT_NEAR(eight->pictureSeconds, 8, 0.05);
        EXPECT_NEAR(eight->expectedSeconds / four->expectedSeconds, 2, 0.05);
        EXPECT_NEAR(uneven->pictureSeconds, 8, 0.05);
        EXPECT_NEAR(uneven->expectedSeconds / four->expectedSeconds, 2, 0.05);
    }
    EXPECT_FALSE(MediaKit::wholeEncodingAhead(openGopVideo(), {{0, 3}}, media.path("out.mp4")));
    const auto later = MediaKit::wholeEncodingAhead(openGopVideo(), {{0, 3}, {5, 7}}, media.path("out.mp4"));
    ASSERT_TRUE(later);
    EXPECT_NEAR(later->pictureSeconds, 2, 0.001);
    // Sound alone and a file that cannot be read are not foreseen.
    EXPECT_FALSE(MediaKit::wholeEncodingAhead(media.tone("tone.m4a", 4), {{0, 2}}, media.path("out.m4a")));
    EXPECT_FALSE(MediaKit::wholeEncodingAhead(media.path("missing.mp4"), {{0, 2}}, media.path("out.mp4")));
}

// Each estimate is made under the conditions of its own run: a second
// export of the same media, started once the machine has become busy (or
// its quota smaller), samples the time a frame takes on the wall again and is
// told the longer wait, where it was told the first one's; the processor
// seconds of a frame, which no load changes, are measured once. (The wall
// time is given, a frame's processor time is a few milliseconds beside it.)
TEST(MediaCuttingTest, EachEstimateSamplesTheMachineAsItIsForItsOwnRun) {
    MediaFixtures media;
    std::atomic<double> wallNow{0.5};
    MediaKit::WholeEncodingMeter meter;
    meter.wall = [&wallNow](const MediaKit::WholeEncodingSample&) { return std::optional(wallNow.load()); };
    const GivenEncodingCosts costs(meter);
    // The range from 5 s starts in an open GOP: it is encoded whole, 2 s of it.
    const QList<MediaKit::SecondsRange> ranges{{0, 3}, {5, 7}};
    const auto idle = MediaKit::wholeEncodingAhead(openGopVideo(), ranges, media.path("out.mp4"));
    const std::size_t firstQuestions = costs.asked().size();
    wallNow = 1.5;
    const auto busy = MediaKit::wholeEncodingAhead(openGopVideo(), ranges, media.path("out.mp4"));
    ASSERT_TRUE(idle && busy);
    EXPECT_NEAR(idle->pictureSeconds, 2, 0.001);
    EXPECT_NEAR(idle->expectedSeconds, 2 * 30 * 0.5, 1);
    EXPECT_NEAR(busy->expectedSeconds / idle->expectedSeconds, 3, 0.05)
        << busy->expectedSeconds << " s told busy, " << idle->expectedSeconds << " s idle";
    EXPECT_GT(firstQuestions, 0u);
    EXPECT_GT(costs.asked().size(), firstQuestions) << "the second estimate sampled nothing";
}

// The wait foreseen for a whole encoding is measured on the source's own
// frames, not reckoned from its pixels alone: the cost is asked of two
// seconds of the range's picture from its key frame, 40 to 60 frames, for the
// encoder that writes it, and of two open-GOP videos of one size, rate and
// length, the grainy one, whose frames cost the encoder many times what
// flat ones do, is told the longer wait in that proportion. (The wait told
// against the wait taken, measured on a camera's media, is
// bench_quickcut_chunks's.)
TEST(MediaCuttingTest, AWholeEncodingsWaitFollowsWhatItsFramesCost) {
    MediaFixtures media;
    // B-frames in every group, so each key frame after the first has leading pictures.
    const QStringList openGop{"-c:v",     "libx264",      "-bf",
                              "3",        "-x264-params", "open-gop=1:keyint=30:min-keyint=30:scenecut=0:b-adapt=0",
                              "-pix_fmt", "yuv420p"};
    const QString flat =
        media.make("flat picture.mp4", QStringList{"-f", "lavfi", "-i", "color=c=gray:s=320x240:r=30:d=8"} + openGop);
    const QString grainy =
        media.make("grainy picture.mp4",
                   QStringList{"-f", "lavfi", "-i", "testsrc2=s=320x240:r=30:d=8,noise=alls=100:allf=t+u"} + openGop);
    MediaKit::WholeEncodingMeter byContent;
    byContent.frame = [grainy](const MediaKit::WholeEncodingSample& sample) {
        const double encoding = sample.mediaPath == grainy ? 0.03 : 0.006;
        return std::optional(MediaKit::WholeEncodingCost{0, encoding, encoding, encoding});
    };
    const GivenEncodingCosts costs(byContent);
    const auto calm = MediaKit::wholeEncodingAhead(flat, {{1.5, 6.5}}, media.path("out.mp4"));
    const auto costly = MediaKit::wholeEncodingAhead(grainy, {{1.5, 6.5}}, media.path("out.mp4"));
    ASSERT_TRUE(calm && costly);
    EXPECT_EQ(calm->reason, MediaKit::WholeEncodingReason::openGop);
    EXPECT_EQ(costly->reason, MediaKit::WholeEncodingReason::openGop);
    EXPECT_NEAR(calm->pictureSeconds, costly->pictureSeconds, 0.001);
    EXPECT_NEAR(costly->expectedSeconds / calm->expectedSeconds, 5, 0.01)
        << costly->expectedSeconds << " s against " << calm->expectedSeconds << " s";
    const auto asked = costs.asked();
    ASSERT_EQ(asked.size(), 2u);
    for (const auto& question : asked) {
        EXPECT_EQ(question.sample.encoder, QStringLiteral("libx264"));
        // Two seconds of picture at 30 fps, frame after frame.
        ASSERT_EQ(question.sample.frames.size(), 60) << question.mediaPath.toStdString();
        const qint64 step = question.sample.frames[1] - question.sample.frames[0];
        EXPECT_GT(step, 0);
        for (qsizetype k = 1; k < question.sample.frames.size(); ++k)
            EXPECT_EQ(question.sample.frames[k] - question.sample.frames[k - 1], step) << k;
    }
}

// A sample's cost per frame is what its frames cost the encoder: an
// encoder that holds frames back (here a look-ahead of 60 frames) encodes
// them as it drains, and those frames count where they come out. Counted by
// the frames handed in before the drain, the sample was told a fraction of
// the cost (a phone's 720p: 9.5 ms a frame sampled, 13.9 ms by the ffmpeg
// program on the same frames), and a whole encoding's wait with it.
TEST(MediaCuttingTest, ASamplesCostCountsTheFramesItsEncoderHeldBack) {
    MediaFixtures media;
    const QString grainy =
        media.make("grainy sample.mp4",
                   {"-f", "lavfi", "-i", "testsrc2=s=640x360:r=30:d=3,noise=alls=60:allf=t+u", "-c:v", "libx264", "-bf",
                    "0", "-g", "300", "-pix_fmt", "yuv420p", "-video_track_timescale", "30"});
    MediaKit::detail::EdgeGroup group;
    group.mediaPath = grainy;
    group.timeBaseDen = 30;
    group.frame = 1;
    group.skipUnreferenced = true;
    MediaKit::detail::Edge edge;
    for (qint64 pts = 0; pts < 80; ++pts)
        edge.frames << pts;
    edge.output = media.path("sample.mkv");
    group.edges << edge;
    MediaKit::detail::EdgeEncoding encoding;
    encoding.encoder = QStringLiteral("libx264");
    encoding.options = {{"preset", "veryfast"}, {"crf", "18"}, {"x264-params", "rc-lookahead=60"}};
    encoding.width = 640;
    encoding.height = 360;
    encoding.pixelFormat = QStringLiteral("yuv420p");
    encoding.frameRateNum = 30;
    MediaKit::detail::EdgeTiming timing;
    timing.settled = 10;
    ASSERT_FALSE(MediaKit::detail::encodeEdges(group, encoding, 1, {}, {}, &timing));
    // When the tenth frame went in, the look-ahead held every frame back:
    // all 80 come out after it, the 60 of the drain among them. (Counted as
    // they went in, 70; without the drain, 20.)
    EXPECT_EQ(timing.encoded, 80);
}

// A whole encoding's sample is encoded as the ffmpeg program encodes it, with
// the encoder's own groups of pictures and B-frames, each frame decoded at
// the time the encoder gave it; an edge is one group of pictures with none.
// Sampled without B-frames, the ffmpeg program's veryfast was told a quarter
// less than it spends a frame.
TEST(MediaCuttingTest, ASampleEncodesWithTheEncodersOwnBFrames) {
    MediaFixtures media;
    const QString source =
        media.make("moving sample.mp4", {"-f", "lavfi", "-i", "testsrc2=s=640x360:r=30:d=3", "-c:v", "libx264", "-bf",
                                         "0", "-g", "300", "-pix_fmt", "yuv420p", "-video_track_timescale", "30"});
    for (const bool own : {false, true}) {
        MediaKit::detail::EdgeGroup group;
        group.mediaPath = source;
        group.timeBaseDen = 30;
        group.frame = 1;
        MediaKit::detail::Edge edge;
        for (qint64 pts = 0; pts < 80; ++pts)
            edge.frames << pts;
        edge.output = media.path(own ? "own groups.mkv" : "one group.mkv");
        group.edges << edge;
        MediaKit::detail::EdgeEncoding encoding;
        encoding.encoder = QStringLiteral("libx264");
        encoding.options = {{"preset", "veryfast"}, {"crf", "23"}};
        encoding.width = 640;
        encoding.height = 360;
        encoding.pixelFormat = QStringLiteral("yuv420p");
        encoding.frameRateNum = 30;
        encoding.ownGroups = own;
        ASSERT_EQ(MediaKit::detail::encodeEdges(group, encoding, 1, {}, {}), std::nullopt) << own;
        const QString types = MediaFixtures::ffprobe(
            edge.output, {"-select_streams", "v:0", "-show_entries", "frame=pict_type", "-of", "csv=p=0"});
        const QStringList frames = types.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        EXPECT_EQ(frames.size(), 80) << own;
        EXPECT_TRUE(frames.value(0).startsWith(QLatin1Char('I'))) << types.toStdString();
        EXPECT_EQ(frames.filter(QStringLiteral("B")).isEmpty(), !own) << types.toStdString();
        EXPECT_EQ(decodingComplaints(edge.output), QString()) << own;
    }
}

TEST(MediaCuttingTest, TheWholeEncodingsNoticeInPlainWords) {
    const struct {
        double seconds;
        const char* about;
    } durations[] = {{0, "about 1 s"},   {7.4, "about 7 s"},  {12.6, "about 15 s"},
                     {89, "about 90 s"}, {90, "about 2 min"}, {162, "about 3 min"}};
    for (const auto& d : durations)
        EXPECT_EQ(MediaKit::aboutDurationText(d.seconds), QString::fromUtf8(d.about)) << d.seconds;

    using Reason = MediaKit::WholeEncodingReason;
    const struct {
        Reason reason;
        const char* text;
    } notices[] = {
        {Reason::codec, "This video must be encoded whole (HEVC video): expect about 3 min."},
        {Reason::openGop, "This video must be encoded whole (open groups of pictures): expect about 3 min."},
        {Reason::container, "This video must be encoded whole (TS container): expect about 3 min."},
        {Reason::rotated, "This video must be encoded whole (a rotated picture): expect about 3 min."},
    };
    for (const auto& n : notices) {
        MediaKit::WholeEncodingAhead ahead;
        ahead.reason = n.reason;
        ahead.codec = QStringLiteral("HEVC");
        ahead.container = QStringLiteral("TS");
        ahead.expectedSeconds = 162;
        EXPECT_EQ(MediaKit::wholeEncodingNotice(ahead), QString::fromUtf8(n.text));
    }
}

// Told 15 s before the start: the notice follows the speed measured from the
// first report on, once a share is done, and says when the whole is more
// than 1.5 times off.
TEST(MediaCuttingTest, TheWholeEncodingNoticeFollowsTheMeasuredSpeed) {
    MediaKit::WholeEncodingAhead ahead;
    ahead.reason = MediaKit::WholeEncodingReason::codec;
    ahead.codec = QStringLiteral("HEVC");
    ahead.expectedSeconds = 15;
    const struct {
        double done;
        double seconds;
        const char* text;
    } cases[] = {
        // Too little done, or too soon, to measure: as told.
        {0.04, 7, "This video must be encoded whole (HEVC video): expect about 15 s."},
        {0.5, 5.5, "This video must be encoded whole (HEVC video): expect about 15 s."},
        // On time: 2 s to the first report, a tenth each second after: 6 s left.
        {0.4, 6, "This video must be encoded whole (HEVC video): about 6 s left."},
        // A busy machine: a hundredth a second, 102 s in all, seven times what was told.
        {0.05, 7,
         "This video must be encoded whole (HEVC video): about 2 min left. "
         "It goes slower than first expected (about 15 s)."},
        // Two idle cores: 0.175 a second.
        {0.7, 6,
         "This video must be encoded whole (HEVC video): about 2 s left. "
         "It goes faster than first expected (about 15 s)."},
        // A share past the whole is the whole: nothing left to wait for.
        {1.2, 12, "This video must be encoded whole (HEVC video): about 1 s left."},
    };
    for (const auto& c : cases) {
        MediaKit::WholeEncodingClock clock(ahead);
        // The first report, 2 s after the start, has nothing done yet.
        EXPECT_EQ(clock.noticeAt(0, 2),
                  QStringLiteral("This video must be encoded whole (HEVC video): expect about 15 s."));
        EXPECT_EQ(clock.noticeAt(c.done, c.seconds), QString::fromUtf8(c.text)) << c.done << " at " << c.seconds;
    }

    // An encoder that takes its first frames in a burst (a tenth in half a
    // second as it fills its look-ahead) and then a fortieth a second: the
    // speed is that of the later half of the time since the first report,
    // after the burst (38.5 s in all, not the 24.5 s the whole time since gives).
    ahead.expectedSeconds = 30;
    MediaKit::WholeEncodingClock burst(ahead);
    EXPECT_EQ(burst.noticeAt(0, 2),
              QStringLiteral("This video must be encoded whole (HEVC video): expect about 30 s."));
    burst.noticeAt(0.1, 2.5);
    burst.noticeAt(0.15, 4.5);
    EXPECT_EQ(burst.noticeAt(0.2, 6.5),
              QStringLiteral("This video must be encoded whole (HEVC video): about 30 s left."));
}

} // namespace
