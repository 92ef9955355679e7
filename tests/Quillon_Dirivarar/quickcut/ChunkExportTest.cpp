// SPDX-License-Identifier: GPL-3.0-or-later
// Chunks out of a QuickCut session: the cut commands and file names, real cuts
// and joins on generated media (awkward names included), an export stopped in
// the middle, and the projects made from chunks through the session's port.
#include "FakePlayer.h"
#include "Quillon_Dirivarar/media/MediaFixtures.h"
#include "support/TestWork.h"
#include "velkkit/MText.h"

#include "media/FFmpegSession.h"
#include "media/MediaCutting.h"
#include "media/MediaKit.h"
#include "quickcut/QCChunkExport.h"
#include "quickcut/QCSessionFolder.h"
#include "quickcut/QCSessionPlayer.h"
#include "quickcut/QuickCutViewModel.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace {

using QCChunkExport::Span;

class ExportPlayer : public FakePlayer, public QCSessionPlayer {
public:
    double currentSecond() const override { return FakePlayer::currentSecond(); }
    bool isPlaying() const override { return FakePlayer::isPlaying(); }
    bool isFileLoading() const override { return FakePlayer::isFileLoading(); }
    void seekToSeconds(double s) override { FakePlayer::seekToSeconds(s); }
    void seekToPercent(double p) override { FakePlayer::seekToPercent(p); }
    void open(const QString&) override {}
    void togglePlayPause() override {}
    void setSpeed(double) override {}
};

double exportedDuration(const QString& path) {
    return MediaKit::mediaDuration(path);
}

QStringList exportFolderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

TEST(ChunkExportTest, TimeTextsTruncateToTheMillisecond) {
    const struct {
        double seconds;
        const char* text;
    } cases[] = {{65.25, "00:01:05.250"}, {3725.5, "01:02:05.500"}, {59.9996, "00:00:59.999"},
                 {0, "00:00:00.000"},     {-3, "00:00:00.000"},     {360000.001, "100:00:00.001"}};
    for (const auto& c : cases)
        EXPECT_EQ(QCChunkExport::timeText(c.seconds), QString::fromLatin1(c.text)) << c.seconds;
    EXPECT_EQ(QCChunkExport::nameForm("00:01:05.250"), "00.01.05.250");
}

TEST(ChunkExportTest, CommandsAndNamesForCafAndUpperCaseMp4) {
    const Span second{1, 12.5, 30, 17.5};
    EXPECT_EQ(QCChunkExport::chunkFileName("/m/talk.CAF", second), "talk-00.00.12.500-00.00.30.000-seg2.wav");
    EXPECT_EQ(QCChunkExport::chunkFileName("/m/clip.MP4", second), "clip-00.00.12.500-00.00.30.000-seg2.MP4");
    EXPECT_EQ(QCChunkExport::mergedFileName("/m/clip.MP4", "20261219120000"), "clip-merge-20261219120000.MP4");
    EXPECT_EQ(QCChunkExport::mergedFileName("/m/talk.caf", "20261219120000"), "talk-merge-20261219120000.wav");

    const auto caf = QCChunkExport::cutArguments("/m/talk.CAF", "00:00:12.500", "00:00:30.000", 17.5, "/o/x.wav");
    ASSERT_TRUE(caf);
    EXPECT_EQ(*caf, (QStringList{"-y", "-ss", "00:00:12.500", "-to", "00:00:30.000", "-i", "/m/talk.CAF", "/o/x.wav"}));
    const auto mp4 = QCChunkExport::cutArguments("/m/clip.MP4", "00:00:12.500", "00:00:30.000", 17.5, "/o/x.MP4");
    ASSERT_TRUE(mp4);
    EXPECT_EQ(*mp4, (QStringList{"-y", "-ss", "00:00:12.500", "-to", "00:00:30.000", "-i", "/m/clip.MP4", "-c", "copy",
                                 "/o/x.MP4"}));
}

TEST(ChunkExportTest, SubMillisecondChunkIsSkippedButItsAudioGetsATenthOfASecond) {
    const Span tiny{0, 1.0004, 1.0009, 0.0005};
    const QString t0 = QCChunkExport::timeText(tiny.t0);
    const QString t1 = QCChunkExport::timeText(tiny.t1);
    EXPECT_EQ(t0, t1);
    EXPECT_FALSE(QCChunkExport::cutArguments("/m/a.mp4", t0, t1, tiny.duration, "/o/a.mp4"));
    EXPECT_FALSE(QCChunkExport::cutArguments("/m/a.mp4", "00:00:01.000", "00:00:02.000", 0, "/o/a.mp4"));
    const auto [a0, a1] = QCChunkExport::audioTimes(tiny);
    EXPECT_EQ(a0, "00:00:01.000");
    EXPECT_EQ(a1, "00:00:01.100");
    EXPECT_EQ(QCChunkExport::chunkAudioFileName("/m/a.mp4", tiny), "a-00.00.01.000-00.00.01.100-seg1.wav");
    const auto args = QCChunkExport::cutArguments("/s/audio.wav", a0, a1, tiny.duration, "/o/a.wav");
    ASSERT_TRUE(args);
    EXPECT_TRUE(args->contains("-c")); // audio.wav is stream-copied
}

class ChunkFilesTest : public ::testing::Test {
protected:
    QString clip(const QString& name, int seconds) {
        return media.make(name,
                          {"-f", "lavfi", "-i", QStringLiteral("testsrc=size=160x120:rate=25:duration=%1").arg(seconds),
                           "-f", "lavfi", "-i", QStringLiteral("sine=frequency=440:duration=%1").arg(seconds),
                           "-shortest", "-c:v", "libx264", "-g", "25", "-c:a", "aac"});
    }
    MediaFixtures media;
    QTemporaryDir out;
};

TEST_F(ChunkFilesTest, AwkwardNamesAreCutAndMergedIntact) {
    for (const QString& name :
         {QStringLiteral("it's.mp4"), QStringLiteral("say \"hi\".mp4"), QStringLiteral("-dash name.mp4")}) {
        const QString source = clip(name, 4);
        const QList<Span> spans{{0, 0, 2, 2}, {1, 2, 4, 2}};
        const auto cut = QCChunkExport::cutChunks(source, out.path(), spans);
        ASSERT_EQ(cut.files.size(), 2) << name.toStdString() << cut.errors().join(u'\n').toStdString();
        EXPECT_TRUE(cut.errors().isEmpty());
        const QString merged = QDir(out.path()).filePath(QCChunkExport::mergedFileName(source, "1"));
        ASSERT_NO_THROW(QCChunkExport::mergeChunkFiles({cut.files[0].path, cut.files[1].path}, merged, out.path()))
            << name.toStdString();
        EXPECT_NEAR(exportedDuration(merged), 4, 0.5) << name.toStdString();
        EXPECT_FALSE(QFileInfo::exists(cut.files[0].path));
        EXPECT_FALSE(QFileInfo::exists(cut.files[1].path));
        EXPECT_TRUE(QFileInfo::exists(QDir(out.path()).filePath("merge.txt")));
        for (const QString& left : exportFolderEntries(out.path()))
            EXPECT_FALSE(left.startsWith(u'.')) << left.toStdString();
    }
}

TEST_F(ChunkFilesTest, LongKeyFrameRangesHoldExactlyTheirFramesAndCopyTheirMiddle) {
    // A minute as a camera makes it: a key frame every 8.33 s, B-frames. The
    // ranges start and end between key frames, end on one, start on one, and
    // run to the media's end.
    const QString source = cameraLikeVideo();
    const struct {
        Span span;
        int first;
        int last;
        int copied; // frames from the range's first key frame to its end
    } cases[] = {
        {{0, 5.2, 31.4, 26.2}, 156, 941, 692},
        {{1, 33.4, 50.0, 16.6}, 1002, 1499, 250},
        {{2, 41.666, 58.9, 17.234}, 1250, 1766, 517},
        {{3, 50.0, 60.0, 10.0}, 1500, 1799, 300},
    };
    QList<Span> spans;
    for (const auto& c : cases)
        spans << c.span;
    const auto cut = QCChunkExport::cutChunks(source, out.path(), spans, {}, {}, 60.0);
    ASSERT_EQ(cut.files.size(), 4) << cut.errors().join(u'\n').toStdString();
    const QStringList sourcePackets = packetHashes(source);
    const QSet<QString> stored(sourcePackets.begin(), sourcePackets.end());
    for (qsizetype i = 0; i < cut.files.size(); ++i) {
        const QString file = cut.files[i].path;
        expectShowsFrames(file, {{cases[i].first, cases[i].last}});
        // The source's own packets from the first key frame to the end, all
        // but the last B-frame group's (up to 3, whose references lie past
        // the end) and the key frames (up to 3, which carry their parameter
        // sets now): copied, not encoded again.
        int copied = 0;
        for (const QString& hash : packetHashes(file))
            copied += stored.contains(hash) ? 1 : 0;
        EXPECT_GE(copied, cases[i].copied - 6) << i;
        EXPECT_LE(copied, cases[i].copied) << i;
        // The sound runs with the picture, to within an audio packet at the end.
        EXPECT_NEAR(streamDuration(file, "a:0"), streamDuration(file, "v:0"), 0.025) << i;
    }
    // Joined, the ranges follow one another with nothing doubled or missing at the seams.
    const QString merged = QDir(out.path()).filePath(QCChunkExport::mergedFileName(source, "1"));
    ASSERT_NO_THROW(
        QCChunkExport::mergeChunkFiles({cut.files[0].path, cut.files[1].path, cut.files[2].path}, merged, out.path()));
    expectShowsFrames(merged, {{156, 941}, {1002, 1499}, {1250, 1766}});
    EXPECT_NEAR(streamDuration(merged, "a:0"), streamDuration(merged, "v:0"), 0.05);
}

TEST_F(ChunkFilesTest, AMediaNameWithALineBreakIsStillCutAtKeyFrames) {
    // The join opens its files by name, with no list in between: such a name
    // is copied between its edges like any other, not encoded whole.
    const QString named = QDir(out.path()).filePath(QStringLiteral("two\nlines.mp4"));
    ASSERT_TRUE(QFile::copy(cameraLikeVideo(), named));
    const QString folder = QDir(out.path()).filePath(QStringLiteral("chunks"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const auto cut = QCChunkExport::cutChunks(named, folder, {{0, 33.4, 50.0, 16.6}}, {}, {}, 60.0);
    ASSERT_EQ(cut.files.size(), 1) << cut.errors().join(u'\n').toStdString();
    expectShowsFrames(cut.files[0].path, {{1002, 1499}});
    const QStringList sourcePackets = packetHashes(named);
    const QSet<QString> stored(sourcePackets.begin(), sourcePackets.end());
    int copied = 0;
    for (const QString& hash : packetHashes(cut.files[0].path))
        copied += stored.contains(hash) ? 1 : 0;
    EXPECT_GE(copied, 250 - 6);
}

TEST_F(ChunkFilesTest, MergedChunksGoStraightIntoOneFileWithTheSourcesOwnSound) {
    // Two chunks that meet at 12.5 s and one after a gap, none on a key frame
    // (250, 500, 750 and 1000 are).
    const QString source = cameraLikeVideo();
    const QList<Span> spans{{0, 5.2, 12.5, 7.3}, {1, 12.5, 20.0, 7.5}, {2, 31.4, 41.0, 9.6}};
    const QString merged = QDir(out.path()).filePath(QCChunkExport::mergedFileName(source, "1"));
    ASSERT_EQ(QCChunkExport::cutMerged(source, spans, merged, {}, {}, 60.0).end, QCChunkExport::MergedCut::End::cut);
    expectShowsFrames(merged, {{156, 374}, {375, 599}, {942, 1229}});
    // Copied, but for the frames from each cut to its key frame (94, 125 and
    // 58), the last B-frames of each chunk (up to 3) and the copied key frames,
    // which carry their parameter sets now.
    const QStringList picture = packetHashes(merged), sourcePicture = packetHashes(source);
    const QSet<QString> stored(sourcePicture.begin(), sourcePicture.end());
    qsizetype encoded = 0;
    for (const QString& hash : picture)
        encoded += stored.contains(hash) ? 0 : 1;
    EXPECT_LE(encoded, 94 + 125 + 58 + 3 * 3 + 3);
    // The sound is the source's packets: where the chunks meet none is doubled
    // or left out, and it keeps with the picture to the end.
    const QStringList sound = packetHashes(merged, "a:0"), sourceSound = packetHashes(source, "a:0");
    ASSERT_FALSE(sound.isEmpty());
    const qsizetype first = sourceSound.indexOf(sound.first());
    ASSERT_GE(first, 0);
    const qsizetype together = qsizetype(14.8 * 48000 / 1024) - 1; // both chunks that meet
    EXPECT_EQ(sound.mid(0, together), sourceSound.mid(first, together));
    EXPECT_TRUE(sourceSound.contains(sound.last()));
    EXPECT_NEAR(streamDuration(merged, "a:0"), streamDuration(merged, "v:0"), 0.025);
    // Its parameter sets travel with it: a decoder takes it all without a word.
    EXPECT_EQ(decodingComplaints(merged), QString());
}

TEST_F(ChunkFilesTest, ACancelWhileThePartsAreJoinedLeavesNoFileAndNoPart) {
    // A chunk and two ranges into one file, cancelled once the copy of their
    // middles is under way (the edges are a few seconds of each).
    const QString source = cameraLikeVideo();
    QTemporaryDir parts;
    const QByteArray tmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(parts.path()));
    for (const bool joined : {false, true}) {
        const CancelToken cancel;
        const QString output = QDir(out.path()).filePath(joined ? "joined.mp4" : "chunk.mp4");
        double reached = 0;
        const auto progress = [&](double seconds) {
            reached = std::max(reached, seconds);
            if (seconds > 12)
                cancel.cancel();
        };
        const auto outcome =
            joined
                ? MediaKit::cutJoinedAtKeyFrames(source,
                                                 {{"00:00:05.200", "00:00:31.400"}, {"00:00:33.400", "00:00:50.000"}},
                                                 output, nullptr, cancel, progress)
                : MediaKit::cutAtKeyFrames(source, "00:00:05.200", "00:00:31.400", output, cancel, progress);
        EXPECT_EQ(outcome.end, MediaKit::KeyFrameCutEnd::failed) << joined;
        EXPECT_GT(reached, 12) << joined;
        EXPECT_FALSE(QFileInfo::exists(output)) << joined;
        EXPECT_TRUE(QDir(parts.path()).isEmpty()) << joined;
    }
    if (tmp.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmp);
}

TEST_F(ChunkFilesTest, PartsThatCannotBeWrittenLeaveTheChunksToBeEncodedWholeAndExact) {
    // The cut's parts go to a full temporary folder: the chunks are encoded
    // whole by ffmpeg instead, exact all the same, and nothing is left there.
    SmallDisk disk(QStringLiteral("64k"));
    SKIP_UNLESS_MOUNTED(disk);
    QFile filler(disk.path(QStringLiteral("filler")));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    while (filler.write(QByteArray(4096, 'x')) == 4096) {
    }
    while (filler.write("x", 1) == 1) {
    }
    filler.close();
    const QString source = cameraLikeVideo();
    const QByteArray tmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(disk.path(QString())));
    // The second chunk's asked start lies most of a frame before its first frame.
    const auto cut =
        QCChunkExport::cutChunks(source, out.path(), {{0, 41.666, 50.49, 8.824}, {1, 52.21, 55.01, 2.8}}, {}, {}, 60.0);
    if (tmp.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmp);
    ASSERT_EQ(cut.files.size(), 2) << cut.errors().join(u'\n').toStdString();
    EXPECT_TRUE(cut.errors().isEmpty());
    // Encoded whole in place of a copy: said.
    ASSERT_EQ(cut.encodedWhole.size(), 2);
    EXPECT_EQ(cut.encodedWhole[0].span.idx, 0);
    EXPECT_EQ(cut.encodedWhole[1].span.idx, 1);
    expectShowsFrames(cut.files[0].path, {{1250, 1514}});
    expectShowsFrames(cut.files[1].path, {{1567, 1650}});
    EXPECT_EQ(disk.entries(), QStringList{QStringLiteral("filler")});
}

TEST_F(ChunkFilesTest, EncodedFramesStayAbove42DbOfTheSource) {
    // A camera's picture with its sensor noise, key frames where x264 puts them.
    const QString source = media.make(
        "noisy.mp4", {"-f", "lavfi", "-i", "testsrc2=s=320x240:r=30:d=20,noise=alls=12:allf=t", "-f", "lavfi", "-i",
                      "sine=f=440:r=48000:d=20", "-ac", "2", "-c:v", "libx264", "-c:a", "aac", "-shortest"});
    const auto cut = QCChunkExport::cutChunks(source, out.path(), {{0, 3.2, 17.9, 14.7}}, {}, {}, 20.0);
    ASSERT_EQ(cut.files.size(), 1) << cut.errors().join(u'\n').toStdString();
    const double lowest = lowestPsnr(cut.files[0].path, source, 96);
    EXPECT_GE(lowest, 42.0);
    EXPECT_LT(lowest, std::numeric_limits<double>::infinity()); // some frames were encoded
    EXPECT_EQ(decodingComplaints(cut.files[0].path), QString());
}

TEST_F(ChunkFilesTest, RangesWithinOneGroupOfPicturesAreEncodedAtAnEdgesQuality) {
    // A camera's noisy picture with x264's key frames every 250 frames (0,
    // 8.33 and 16.67 s): the first chunk lies inside the first group of
    // pictures and is encoded whole; the second is encoded from its start to
    // the key frame at 16.67 s, then copied. Both are frame for frame within
    // a decibel of each other against the source: neither looks worse.
    const QString source =
        media.make("noisy-gop250.mp4", {"-f", "lavfi", "-i", "testsrc2=s=320x240:r=30:d=20,noise=alls=12:allf=t", "-f",
                                        "lavfi", "-i", "sine=f=440:r=48000:d=20", "-ac", "2", "-c:v", "libx264",
                                        "-x264-params", "scenecut=0", "-c:a", "aac", "-shortest"});
    const auto cut =
        QCChunkExport::cutChunks(source, out.path(), {{0, 1.0, 7.5, 6.5}, {1, 9.0, 17.5, 8.5}}, {}, {}, 20.0);
    ASSERT_EQ(cut.files.size(), 2) << cut.errors().join(u'\n').toStdString();
    EXPECT_TRUE(cut.encodedWhole.isEmpty());
    EXPECT_EQ(packetHashes(cut.files[0].path).size(), 195);
    EXPECT_EQ(packetHashes(cut.files[1].path).size(), 255);
    const double within = lowestPsnr(cut.files[0].path, source, 30);
    const double edge = lowestPsnr(cut.files[1].path, source, 270);
    ASSERT_LT(edge, std::numeric_limits<double>::infinity()); // the edge was encoded
    EXPECT_GE(within, edge - 1.0) << "within one group " << within << " dB, an edge " << edge << " dB";
    for (const auto& file : cut.files)
        EXPECT_EQ(decodingComplaints(file.path), QString());
}

TEST_F(ChunkFilesTest, RangesWithoutBFramesAreCopiedToTheirLastFrame) {
    // Without B-frames no frame needs a later one: a range is encoded from
    // its start to its first key frame only, and copied from there to its end.
    const QString source = lowLatencyVideo();
    const QList<Span> spans{{0, 5.2, 31.4, 26.2}, {1, 33.4, 46.1, 12.7}};
    const auto cut = QCChunkExport::cutChunks(source, out.path(), spans, {}, {}, 60.0);
    ASSERT_EQ(cut.files.size(), 2) << cut.errors().join(u'\n').toStdString();
    const QStringList sourcePackets = packetHashes(source);
    const QSet<QString> stored(sourcePackets.begin(), sourcePackets.end());
    const struct {
        int first;
        int last;
        int copied; // from the first key frame to the end
    } expected[] = {{156, 941, 692}, {1002, 1382, 133}};
    for (int i = 0; i < 2; ++i) {
        expectShowsFrames(cut.files[i].path, {{expected[i].first, expected[i].last}});
        int copied = 0;
        for (const QString& hash : packetHashes(cut.files[i].path))
            copied += stored.contains(hash) ? 1 : 0;
        EXPECT_GE(copied, expected[i].copied - 3) << i;
    }
}

// The codec of the file's picture, as ffprobe names it.
QString pictureCodec(const QString& path) {
    return MediaFixtures::ffprobe(
               path, {"-v", "error", "-select_streams", "v:0", "-show_entries", "stream=codec_name", "-of", "csv=p=0"})
        .trimmed();
}

TEST_F(ChunkFilesTest, HevcChunksCutOnFrameTimesHoldExactlyTheirFramesAndStayHevc) {
    // Both cuts on frame times; the first on frame 99, which the key frame
    // after it (an open GOP's, frame 100) is decoded before: a seek by
    // decoding time lands there and cannot show it.
    const QString source = hevcCameraLikeVideo();
    const QList<Span> spans{{0, 0, 3.3, 3.3}, {1, 3.3, 7.8, 4.5}, {2, 7.8, 12.0, 4.2}};
    const QList<QPair<int, int>> frames{{0, 98}, {99, 233}, {234, 359}};
    const auto cut = QCChunkExport::cutChunks(source, out.path(), spans, {}, {}, 12.0);
    ASSERT_EQ(cut.files.size(), 3) << cut.errors().join(u'\n').toStdString();
    for (qsizetype i = 0; i < cut.files.size(); ++i) {
        expectShowsFrames(cut.files[i].path, {frames[i]});
        EXPECT_EQ(pictureCodec(cut.files[i].path), "hevc") << i;
        EXPECT_NEAR(streamDuration(cut.files[i].path, "a:0"), streamDuration(cut.files[i].path, "v:0"), 0.025) << i;
    }
    const QString merged = QDir(out.path()).filePath(QCChunkExport::mergedFileName(source, "1"));
    ASSERT_EQ(QCChunkExport::cutMerged(source, spans, merged, {}, {}, 12.0).end, QCChunkExport::MergedCut::End::cut);
    expectShowsFrames(merged, {{0, 359}});
    EXPECT_EQ(pictureCodec(merged), "hevc");
}

TEST_F(ChunkFilesTest, AudioChunksHoldTheirRangesAndMerge) {
    const QList<Span> spans{{0, 12.5, 20, 7.5}, {1, 31.25, 40, 8.75}};
    for (const char* name : {"voice.m4a", "voice.wav", "voice.caf"}) {
        const QString source = media.make(name, {"-f", "lavfi", "-i", "sine=f=440:r=48000:d=60", "-ac", "2"});
        const auto cut = QCChunkExport::cutChunks(source, out.path(), spans);
        ASSERT_EQ(cut.files.size(), 2) << name << cut.errors().join(u'\n').toStdString();
        double sum = 0;
        for (const auto& file : cut.files) {
            const double duration = exportedDuration(file.path);
            EXPECT_NEAR(duration, file.span.duration, kCameraLikeFrame) << name << ' ' << file.span.idx;
            sum += duration;
        }
        const QString merged = QDir(out.path()).filePath(QCChunkExport::mergedFileName(source, "1"));
        ASSERT_NO_THROW(QCChunkExport::mergeChunkFiles({cut.files[0].path, cut.files[1].path}, merged, out.path()))
            << name;
        EXPECT_NEAR(exportedDuration(merged), sum, kCameraLikeFrame) << name;
    }
}

TEST_F(ChunkFilesTest, PhoneMovChunksMerge) {
    // A phone's .mov: the join encodes the parts' audio again; copied, its
    // packets would run back in time at the seam and the join would fail.
    const QString source = media.make("phone.mov", {"-i", cameraLikeVideo(), "-c", "copy"});
    const QList<Span> spans{{0, 3.1, 9.9, 6.8}, {1, 17.5, 26.6, 9.1}};
    const auto cut = QCChunkExport::cutChunks(source, out.path(), spans);
    ASSERT_EQ(cut.files.size(), 2) << cut.errors().join(u'\n').toStdString();
    const QString merged = QDir(out.path()).filePath(QCChunkExport::mergedFileName(source, "1"));
    ASSERT_NO_THROW(QCChunkExport::mergeChunkFiles({cut.files[0].path, cut.files[1].path}, merged, out.path()));
    EXPECT_NEAR(exportedDuration(merged), 6.8 + 9.1, kCameraLikeFrame);
    EXPECT_NEAR(shownFrameNumber(merged, 6.8 + kCameraLikeFrame / 2), 525, 1);
}

TEST_F(ChunkFilesTest, WebmChunkIsEncodedForItsOwnContainer) {
    // WebM holds no H.264: its chunks are VP9 and Opus, as exact as any.
    const QString source = media.make("phone.webm", {"-i", cameraLikeVideo(), "-t", "20", "-c:v", "libvpx-vp9",
                                                     "-deadline", "realtime", "-cpu-used", "8", "-c:a", "libopus"});
    const auto cut = QCChunkExport::cutChunks(source, out.path(), {{0, 10.5, 15, 4.5}});
    ASSERT_EQ(cut.files.size(), 1) << cut.errors().join(u'\n').toStdString();
    // The sound begins with its packet that holds the chunk's start (20 ms of
    // Opus), which Matroska, holding no edit list, keeps before the picture.
    EXPECT_NEAR(exportedDuration(cut.files[0].path), 4.5, kCameraLikeFrame + 0.02);
    EXPECT_NEAR(shownFrameNumber(cut.files[0].path), 315, 1);
}

TEST_F(ChunkFilesTest, FailedMergeKeepsThePartsAndWritesNoFile) {
    const QString source = clip("talk.mp4", 4);
    const auto cut = QCChunkExport::cutChunks(source, out.path(), {{0, 0, 2, 2}});
    ASSERT_EQ(cut.files.size(), 1);
    const QString broken = QDir(out.path()).filePath("broken.mp4");
    QFile junk(broken);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not media");
    junk.close();
    const QString merged = QDir(out.path()).filePath("talk-merge-1.mp4");
    const qint64 code = mediaErrorCode([&] {
        QCChunkExport::mergeChunkFiles({cut.files[0].path, broken}, merged, out.path());
    });
    EXPECT_EQ(code, MediaKit::joinFailed);
    EXPECT_TRUE(QFileInfo::exists(cut.files[0].path));
    EXPECT_TRUE(QFileInfo::exists(broken));
    EXPECT_FALSE(QFileInfo::exists(merged));
    EXPECT_FALSE(QFileInfo::exists(MediaKit::partialOutputPath(merged)));
}

TEST_F(ChunkFilesTest, FailedChunkIsReportedAndTheOthersAreCut) {
    const QString source = clip("talk.mp4", 6);
    // The second chunk starts beyond the media's end: refused, not cut empty.
    const QList<Span> spans{{0, 0, 2, 2}, {1, 50, 60, 10}, {2, 4, 6, 2}};
    QList<int> steps;
    QCChunkExport::CutProgress progress;
    progress.step = [&](int done, int total) {
        EXPECT_EQ(total, 3);
        steps << done;
    };
    const auto cut = QCChunkExport::cutChunks(source, out.path(), spans, progress, {}, 6);
    EXPECT_EQ(steps, (QList<int>{0, 1, 2}));
    ASSERT_EQ(cut.files.size(), 2);
    EXPECT_EQ(cut.files[0].span.idx, 0);
    EXPECT_EQ(cut.files[1].span.idx, 2);
    EXPECT_EQ(cut.errors().size(), 1);
    EXPECT_FALSE(QFileInfo::exists(QDir(out.path()).filePath(QCChunkExport::chunkFileName(source, spans[1]))));
}

// A session over a generated clip, with the application's side recorded.
class ChunkSessionTest : public ::testing::Test {
protected:
    ChunkSessionTest() {
        session = std::make_unique<QuickCutViewModel>(work.runner());
        session->setPlayer(&player);
        session->selectCacheFolder(cache.path());
        session->setExportPort(port());
    }
    ~ChunkSessionTest() override { FFmpegSession::setProgramPaths("ffmpeg", "ffprobe"); }

    QuickCutViewModel::ExportPort port() {
        QuickCutViewModel::ExportPort p;
        p.addProjects = [this](const QStringList& files) {
            added << files;
            QStringList ids;
            for (int i = 0; i < files.size(); ++i)
                ids << QStringLiteral("p%1").arg(added.size() - files.size() + i + 1);
            return ids;
        };
        p.setChunkRange = [this](const QString& id, double t0, double t1) { ranges << std::make_tuple(id, t0, t1); };
        p.applyChunkConfig = [this](const QString& id, const QString& text) { configs << qMakePair(id, text); };
        p.hasNormalChunks = [this](const QString&) { return normalChunks; };
        p.raiseMainWindow = [this] { ++raised; };
        p.reveal = [this](const QStringList& files) {
            revealed << files;
            return true;
        };
        p.track = [this](const QString& event) { events << event; };
        p.confirmReplace = [this](const QString& question) {
            questions << question;
            return true;
        };
        return p;
    }
    // A clip in MPEG-TS, which the key-frame cut does not take, is cut by ffmpeg.
    void openClip(int seconds, const QList<double>& cuts, const QString& name = QStringLiteral("talk.mp4")) {
        openMedia(media.make(name, {"-f", "lavfi", "-i",
                                    QStringLiteral("testsrc=size=160x120:rate=25:duration=%1").arg(seconds), "-f",
                                    "lavfi", "-i", QStringLiteral("sine=frequency=440:duration=%1").arg(seconds),
                                    "-shortest", "-c:v", "libx264", "-g", "25", "-c:a", "aac"}),
                  cuts);
    }
    void openMedia(const QString& path, const QList<double>& cuts) {
        source = path;
        ASSERT_TRUE(session->addMedia({source}));
        ASSERT_TRUE(QTest::qWaitFor([this] { return session->wavState() == CutMediaWavState::wavDone; }, 30000));
        for (double cut : cuts)
            session->editor().addCutPoint(cut);
    }
    bool waitForEnd() {
        return QTest::qWaitFor([this] { return session->actionState() != ActionState::running; }, 30000);
    }
    QString folder() const { return QDir(cache.path()).filePath(QCSessionFolder::folderName(source)); }
    // The camera's picture (key frames every 250 frames, B-frames) in an
    // MPEG-TS whose times begin at 10 s.
    QString lateCameraTs() {
        return media.make("late camera.ts",
                          {"-i", cameraLikeVideo(), "-t", "20", "-c", "copy", "-output_ts_offset", "10"});
    }
    // Runs the export and gives the one file it revealed; empty, with a
    // failure, when the person was told anything or other files came.
    QString exportedAlone(CurrentQCAction action) {
        QSignalSpy alerts(session.get(), &QuickCutViewModel::alertRequested);
        QSignalSpy warnings(session.get(), &QuickCutViewModel::warningRequested);
        session->exportChunks(std::nullopt, action);
        if (!waitForEnd()) {
            ADD_FAILURE() << "the export did not end";
            return {};
        }
        for (const QSignalSpy* said : {&alerts, &warnings})
            for (const QList<QVariant>& text : *said)
                ADD_FAILURE() << text.value(0).toString().toStdString();
        if (revealed.size() != 1 || revealed[0].size() != 1) {
            ADD_FAILURE() << "revealed " << revealed.size() << " times";
            return {};
        }
        return revealed[0][0];
    }

    MediaFixtures media;
    QTemporaryDir cache;
    ExportPlayer player;
    TestWork work;
    std::unique_ptr<QuickCutViewModel> session;
    QString source;
    QStringList added;
    QList<std::tuple<QString, double, double>> ranges;
    QList<QPair<QString, QString>> configs;
    bool normalChunks = false;
    int raised = 0;
    QList<QStringList> revealed;
    QStringList events;
    // The target check's questions, answered with Replace.
    QStringList questions;
};

TEST_F(ChunkSessionTest, CheckedChunksAreCutThenMergedIntoOneFile) {
    openClip(20, {7, 13});
    ASSERT_EQ(session->chunks().size(), 3);
    session->editor().setChunkProcess(1, false);

    session->exportChunks(std::nullopt, CurrentQCAction::outChunks);
    EXPECT_EQ(session->actionState(), ActionState::running);
    EXPECT_EQ(session->actionType(), CurrentQCAction::outChunks);
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(session->actionState(), ActionState::finished);
    EXPECT_FALSE(session->actionType());
    ASSERT_EQ(revealed.size(), 1);
    ASSERT_EQ(revealed[0].size(), 2);
    EXPECT_TRUE(revealed[0][0].endsWith("talk-00.00.00.000-00.00.07.000-seg1.mp4"));
    EXPECT_TRUE(revealed[0][1].endsWith("talk-00.00.13.000-00.00.20.000-seg3.mp4"));
    const double sum = exportedDuration(revealed[0][0]) + exportedDuration(revealed[0][1]);
    EXPECT_NEAR(sum, 14, 1.0);
    EXPECT_EQ(events, QStringList{"QC Export File"});
    EXPECT_TRUE(questions.isEmpty());

    // The merge writes the merged file alone: the chunk files of the export
    // before are not asked about, as it does not write them.
    session->exportChunks(std::nullopt, CurrentQCAction::outChunksMerge);
    EXPECT_TRUE(questions.isEmpty()) << questions.join(u'|').toStdString();
    ASSERT_TRUE(waitForEnd());
    ASSERT_EQ(revealed.size(), 2);
    ASSERT_EQ(revealed[1].size(), 1);
    EXPECT_TRUE(QFileInfo(revealed[1][0]).fileName().startsWith("talk-merge-"));
    EXPECT_NEAR(exportedDuration(revealed[1][0]), sum, 0.5);
    // The chunks go straight into the merged file: the earlier plain
    // export's files are neither written again nor taken away.
    EXPECT_TRUE(QFileInfo::exists(revealed[0][0]));
    for (const QString& name : exportFolderEntries(folder()))
        EXPECT_FALSE(name.startsWith(u'.')) << name.toStdString();
}

// The cut at key frames cannot write its parts (a full temporary folder):
// Output Chunks encodes the chunk whole instead, and says so, naming it;
// Output Chunks & Merge makes no merged file of such parts and warns.
TEST_F(ChunkSessionTest, AChunkEncodedWholeInPlaceOfACopyIsToldAndNeverMerged) {
    openMedia(cameraLikeVideo(), {41.666, 50.49});
    ASSERT_EQ(session->chunks().size(), 3);
    session->editor().setAllChunksProcess(false);
    session->editor().setChunkProcess(1, true);
    SmallDisk disk(QStringLiteral("64k"));
    SKIP_UNLESS_MOUNTED(disk);
    QFile filler(disk.path(QStringLiteral("filler")));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    while (filler.write(QByteArray(4096, 'x')) == 4096) {
    }
    while (filler.write("x", 1) == 1) {
    }
    filler.close();
    const QByteArray tmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(disk.path(QString())));
    QSignalSpy alerts(session.get(), &QuickCutViewModel::alertRequested);
    QSignalSpy warnings(session.get(), &QuickCutViewModel::warningRequested);
    session->exportChunks(std::nullopt, CurrentQCAction::outChunks);
    const bool plainEnded = waitForEnd();
    const QStringList plainRevealed = revealed.isEmpty() ? QStringList() : revealed.last();
    revealed.clear();
    session->exportChunks(std::nullopt, CurrentQCAction::outChunksMerge);
    const bool mergeEnded = waitForEnd();
    if (tmp.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmp);
    ASSERT_TRUE(plainEnded && mergeEnded);
    ASSERT_EQ(plainRevealed.size(), 1);
    ASSERT_EQ(alerts.size(), 1);
    const QString told = alerts[0][0].toString();
    EXPECT_TRUE(told.startsWith(Texts::textTheseChunksWereEncodedAnewAtALowerQualityTha() +
                                QStringLiteral("\n\nChunk 2, 00:00:41.666 to 00:00:50.490:\n")))
        << told.toStdString();
    ASSERT_EQ(warnings.size(), 1);
    const QString warned = warnings[0][0].toString();
    // Named once, by its path.
    EXPECT_TRUE(warned.startsWith(QStringLiteral("The merged video “") + QDir::toNativeSeparators(folder())))
        << warned.toStdString();
    EXPECT_TRUE(warned.contains(QStringLiteral("camera-merge-"))) << warned.toStdString();
    EXPECT_TRUE(revealed.isEmpty());
    for (const QString& name : exportFolderEntries(folder()))
        EXPECT_FALSE(name.contains(QStringLiteral("-merge-")) || name.startsWith(u'.')) << name.toStdString();
    EXPECT_EQ(disk.entries(), QStringList{QStringLiteral("filler")});
}

TEST_F(ChunkSessionTest, LongKeyFrameIntervalChunksHoldTheirRangesAndMerge) {
    // Key frames 8.33 s apart and B-frames, as a camera makes them; no chunk
    // starts on a key frame.
    openMedia(cameraLikeVideo(), {5.2, 12.5, 20, 31.4});
    ASSERT_EQ(session->chunks().size(), 5);
    session->editor().setAllChunksProcess(false);
    session->editor().setChunkProcess(1, true);
    session->editor().setChunkProcess(3, true);

    session->exportChunks(std::nullopt, CurrentQCAction::outChunks);
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(session->actionState(), ActionState::finished);
    ASSERT_EQ(revealed.size(), 1);
    ASSERT_EQ(revealed[0].size(), 2);
    const struct {
        double seconds;
        int firstFrame;
    } expected[] = {{7.3, 156}, {11.4, 600}};
    double sum = 0;
    for (int i = 0; i < 2; ++i) {
        const double duration = exportedDuration(revealed[0][i]);
        EXPECT_NEAR(duration, expected[i].seconds, kCameraLikeFrame) << i;
        EXPECT_NEAR(shownFrameNumber(revealed[0][i]), expected[i].firstFrame, 1) << i;
        sum += duration;
    }

    session->exportChunks(std::nullopt, CurrentQCAction::outChunksMerge);
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(session->actionState(), ActionState::finished);
    ASSERT_EQ(revealed.size(), 2);
    ASSERT_EQ(revealed[1].size(), 1);
    const QString merged = revealed[1][0];
    EXPECT_NEAR(exportedDuration(merged), sum, kCameraLikeFrame);
    EXPECT_NEAR(shownFrameNumber(merged), 156, 1);
    // The second chunk's first picture follows the first chunk's.
    EXPECT_NEAR(shownFrameNumber(merged, 7.3 + kCameraLikeFrame / 2), 600, 1);
}

// Short chunks side by side in one group of pictures (key frames at 41.67
// and 50 s): a range with no key frame, then one that starts before the next
// key frame and ends a few frames after it. Each chunk holds its range, and
// their merge is made.
TEST_F(ChunkSessionTest, ShortChunksSideBySideInOneGroupOfPicturesCutAndMerge) {
    openMedia(cameraLikeVideo(), {45.0, 47.0, 50.1, 50.2});
    ASSERT_EQ(session->chunks().size(), 5);
    session->editor().setAllChunksProcess(false);
    session->editor().setChunkProcess(1, true);
    session->editor().setChunkProcess(2, true);
    QSignalSpy alerts(session.get(), &QuickCutViewModel::alertRequested);
    session->exportChunks(std::nullopt, CurrentQCAction::outChunks);
    ASSERT_TRUE(waitForEnd());
    ASSERT_EQ(revealed.size(), 1);
    ASSERT_EQ(revealed[0].size(), 2);
    EXPECT_NEAR(exportedDuration(revealed[0][0]), 2.0, kCameraLikeFrame);
    EXPECT_NEAR(exportedDuration(revealed[0][1]), 3.1, kCameraLikeFrame);
    // Frame-exact: every frame of each range, from the first at or after its start.
    expectShowsFrames(revealed[0][0], {{1350, 1409}});
    expectShowsFrames(revealed[0][1], {{1410, 1502}});
    session->exportChunks(std::nullopt, CurrentQCAction::outChunksMerge);
    ASSERT_TRUE(waitForEnd());
    ASSERT_EQ(revealed.size(), 2);
    ASSERT_EQ(revealed[1].size(), 1);
    EXPECT_NEAR(exportedDuration(revealed[1][0]), 5.1, kCameraLikeFrame);
    // Every frame of both ranges, in order, none twice.
    expectShowsFrames(revealed[1][0], {{1350, 1409}, {1410, 1502}});
    for (const QList<QVariant>& alert : alerts)
        ADD_FAILURE() << alert.value(0).toString().toStdString();
}

// An MPEG-TS has no index: ffmpeg seeks it to any packet, and a range
// encoded whole from there would lose its frames up to the next key frame,
// its picture starting seconds after its sound. The camera's picture (key
// frames every 250 frames, B-frames) in a TS whose times begin at 10 s, cut
// in the middle of its first group of pictures, holds every frame of the
// range, with its sound beside it, and passes the file check.
TEST_F(ChunkSessionTest, ATransportStreamIsEncodedWholeFromItsStartWithItsSound) {
    openMedia(lateCameraTs(), {2.5, 6.5});
    ASSERT_EQ(session->chunks().size(), 3);
    session->editor().setAllChunksProcess(false);
    session->editor().setChunkProcess(1, true);
    const QString chunk = exportedAlone(CurrentQCAction::outChunks);
    ASSERT_FALSE(chunk.isEmpty());
    EXPECT_NEAR(exportedDuration(chunk), 4.0, 2 * kCameraLikeFrame);
    expectShowsFrames(chunk, {{75, 194}});
    // The picture's and the sound's first times (the sound's AAC priming and
    // the picture's B-frame delay part them by under two frames in any TS
    // ffmpeg writes), the program's and then the streams' own.
    const QStringList starts =
        MediaFixtures::ffprobe(chunk, {"-v", "error", "-show_entries", "stream=start_time", "-of", "csv=p=0"})
            .split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GE(starts.size(), 2) << starts.join(u' ').toStdString();
    EXPECT_NEAR(starts[0].toDouble(), starts[1].toDouble(), 2 * kCameraLikeFrame) << starts.join(u' ').toStdString();
}

// Chunks of that TS merged into one: each chunk's sound starts before its
// picture, and the merge places each chunk by its picture, which runs on
// from one chunk into the next without a gap.
TEST_F(ChunkSessionTest, TransportStreamChunksMergeWithoutAGapInThePicture) {
    openMedia(lateCameraTs(), {2.5, 6.5, 11, 13});
    ASSERT_EQ(session->chunks().size(), 5);
    session->editor().setAllChunksProcess(false);
    session->editor().setChunkProcess(1, true);
    session->editor().setChunkProcess(3, true);
    const QString merged = exportedAlone(CurrentQCAction::outChunksMerge);
    ASSERT_FALSE(merged.isEmpty());
    expectShowsFrames(merged, {{75, 194}, {330, 389}});
    // The sound lasts as long as the picture, to within a packet.
    EXPECT_NEAR(streamDuration(merged, QStringLiteral("a:0")), streamDuration(merged, QStringLiteral("v:0")), 0.0214);
}

// A merge of one chunk inside one group of pictures copies its sound like
// every merge: the merged file's sound packets are the source's own.
TEST_F(ChunkSessionTest, AOneChunkMergeCopiesItsSound) {
    openMedia(cameraLikeVideo(), {5.2, 7.9});
    ASSERT_EQ(session->chunks().size(), 3);
    session->editor().setAllChunksProcess(false);
    session->editor().setChunkProcess(1, true);
    session->exportChunks(std::nullopt, CurrentQCAction::outChunksMerge);
    ASSERT_TRUE(waitForEnd());
    ASSERT_EQ(revealed.size(), 1);
    ASSERT_EQ(revealed[0].size(), 1);
    const QString merged = revealed[0][0];
    EXPECT_NEAR(exportedDuration(merged), 2.7, kCameraLikeFrame);
    const QStringList sound = packetHashes(merged, QStringLiteral("a:0"));
    const QStringList sourceSound = packetHashes(source, QStringLiteral("a:0"));
    ASSERT_FALSE(sound.isEmpty());
    int copied = 0;
    for (const QString& hash : sound)
        copied += sourceSound.contains(hash) ? 1 : 0;
    EXPECT_GE(copied, sound.size() - 2) << copied << " of " << sound.size();
}

TEST_F(ChunkSessionTest, NothingCheckedDoesNothingAndSaysSo) {
    openClip(4, {2});
    session->editor().setAllChunksProcess(false);
    QSignalSpy toasts(session.get(), &QuickCutViewModel::toastRequested);
    session->exportChunks(std::nullopt, CurrentQCAction::outChunksMerge);
    session->sendChunksToWhisper(std::nullopt);
    EXPECT_EQ(session->actionState(), ActionState::normal);
    EXPECT_EQ(toasts.size(), 2);
    EXPECT_EQ(events, QStringList{"QC Export File"}); // no send event without chunks
    // A given chunk is taken, checked or not.
    session->exportChunks(0, CurrentQCAction::outChunks);
    ASSERT_TRUE(waitForEnd());
    ASSERT_EQ(revealed.size(), 1);
    EXPECT_EQ(revealed[0].size(), 1);
    EXPECT_EQ(events.last(), "QC Export Single");
}

TEST_F(ChunkSessionTest, VanishedSourceIsAnAlertAndNoRun) {
    openClip(4, {2});
    QSignalSpy alerts(session.get(), &QuickCutViewModel::warningRequested);
    ASSERT_TRUE(QFile::remove(source));
    session->exportChunks(std::nullopt, CurrentQCAction::outChunks);
    EXPECT_EQ(session->actionState(), ActionState::normal);
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts[0][0].toString().startsWith(Texts::textCantAccessMediaFile()));
}

TEST_F(ChunkSessionTest, FailedCutShowsFfmpegsTextAndEndsTheAction) {
    openClip(4, {2}, QStringLiteral("talk.ts"));
    const QString standIn = media.script("ffmpeg-fails", "echo 'No space left on device' >&2\nexit 1\n");
    FFmpegSession::setProgramPaths(standIn, "ffprobe");
    QSignalSpy alerts(session.get(), &QuickCutViewModel::alertRequested);
    QSignalSpy warnings(session.get(), &QuickCutViewModel::warningRequested);
    session->exportChunks(std::nullopt, CurrentQCAction::outChunksMerge);
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(session->actionState(), ActionState::normal);
    EXPECT_FALSE(session->actionType());
    EXPECT_EQ(alerts.size(), 0);
    ASSERT_EQ(warnings.size(), 1);
    const QString text = warnings[0][0].toString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("The merged video “") + QDir::toNativeSeparators(folder())))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("talk-merge-"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\nChunk 1, 00:00:00.000 to 00:00:02.000:\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(MText::sysReasonDiskFull())) << text.toStdString();
    EXPECT_TRUE(revealed.isEmpty());
    for (const QString& name : exportFolderEntries(folder()))
        EXPECT_TRUE(name == "audio.wav" || name == "README.md" || name == "chunks.txt") << name.toStdString();
}

TEST_F(ChunkSessionTest, ClosingDuringAnExportEndsFfmpegAndLeavesNoPart) {
    openClip(6, {2, 4}, QStringLiteral("talk.ts"));
    // The run that joins the chunks hangs.
    const QString standIn = media.script("ffmpeg-slow", "for a in \"$@\"; do\n"
                                                        "case \"$a\" in concat) exec sleep 30;; esac\n"
                                                        "done\n"
                                                        "exec ffmpeg \"$@\"");
    FFmpegSession::setProgramPaths(standIn, "ffprobe");
    const QString dir = folder();
    session->exportChunks(std::nullopt, CurrentQCAction::outChunksMerge);
    const qint64 hanging = waitForChildProcess("sleep");
    ASSERT_NE(hanging, 0);
    session.reset();
    EXPECT_FALSE(processRuns(hanging));
    for (const QString& name : exportFolderEntries(dir))
        // Neither the parts nor the join's list stay.
        EXPECT_TRUE(name == "audio.wav" || name == "README.md" || name == "chunks.txt") << name.toStdString();
    EXPECT_TRUE(revealed.isEmpty());
}

// A cancel while the second chunk is written: the first, written whole
// before, stays under its name and is named in the notice, which says the
// export stopped; nothing of the second is left. A merge stopped so keeps
// nothing (its parts were no one's files) and says that it stopped.
TEST_F(ChunkSessionTest, ACancelKeepsTheChunksWrittenWholeAndSaysItStopped) {
    openClip(6, {2, 4}, QStringLiteral("Zoë's talk.ts"));
    // The run that writes the second chunk, or the join, hangs.
    const QString standIn = media.script("ffmpeg-slow", "for a in \"$@\"; do\n"
                                                        "case \"$a\" in *seg2*|concat) exec sleep 30;; esac\n"
                                                        "done\n"
                                                        "exec ffmpeg \"$@\"");
    FFmpegSession::setProgramPaths(standIn, "ffprobe");
    const QString dir = folder();
    for (const CurrentQCAction action : {CurrentQCAction::outChunks, CurrentQCAction::outChunksMerge}) {
        SCOPED_TRACE(int(action));
        const QStringList before = exportFolderEntries(dir);
        QSignalSpy alerts(session.get(), &QuickCutViewModel::alertRequested);
        QSignalSpy warnings(session.get(), &QuickCutViewModel::warningRequested);
        session->exportChunks(std::nullopt, action);
        const qint64 hanging = waitForChildProcess("sleep");
        ASSERT_NE(hanging, 0);
        session->cancelExport();
        ASSERT_TRUE(waitForEnd());
        EXPECT_FALSE(processRuns(hanging));
        EXPECT_EQ(session->actionState(), ActionState::normal);
        EXPECT_TRUE(alerts.isEmpty() && warnings.isEmpty());
        QStringList added = exportFolderEntries(dir);
        for (const QString& name : before)
            added.removeOne(name);
        if (action == CurrentQCAction::outChunks) {
            const QString first = QStringLiteral("Zoë's talk-00.00.00.000-00.00.02.000-seg1.ts");
            EXPECT_EQ(added, QStringList{first});
            EXPECT_NEAR(exportedDuration(QDir(dir).filePath(first)), 2, 0.1);
            EXPECT_EQ(session->resultNotice(),
                      QStringLiteral("The export was stopped. 1 chunk was written to the folder “") +
                          QDir::toNativeSeparators(dir) + QStringLiteral("”.\n") + first);
            EXPECT_EQ(session->resultFolder(), dir);
        } else {
            EXPECT_TRUE(added.isEmpty()) << added.join(u' ').toStdString();
            EXPECT_EQ(session->resultNotice(), QStringLiteral("The export was stopped."));
        }
    }
    EXPECT_TRUE(revealed.isEmpty());
}

TEST_F(ChunkSessionTest, ChunkAudioIsCutFromTheSessionWav) {
    openClip(4, {2});
    session->exportSelectedChunkAudio(); // nothing selected: nothing happens
    EXPECT_EQ(session->actionState(), ActionState::normal);
    session->editor().toggleChunkSelection(1);
    ASSERT_EQ(session->selectedChunkIndex(), 1);
    session->exportSelectedChunkAudio();
    ASSERT_TRUE(waitForEnd());
    ASSERT_EQ(revealed.size(), 1);
    EXPECT_TRUE(revealed[0][0].endsWith("-seg2.wav"));
    EXPECT_NEAR(exportedDuration(revealed[0][0]), 2, kCameraLikeFrame);
}

TEST_F(ChunkSessionTest, ChunksBecomeProjectsWithTheirPlaceInTheMedia) {
    openClip(6, {2, 4});
    session->editor().setChunkProcess(0, false);
    session->sendChunksToWhisper(std::nullopt);
    EXPECT_EQ(session->actionType(), CurrentQCAction::sendWhisper);
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(session->actionState(), ActionState::finished);
    ASSERT_EQ(added.size(), 2);
    EXPECT_TRUE(added[0].endsWith("-seg2.mp4"));
    EXPECT_TRUE(added[1].endsWith("-seg3.mp4"));
    ASSERT_EQ(ranges.size(), 2);
    EXPECT_EQ(ranges[0], std::make_tuple(QString("p1"), 2.0, 4.0));
    EXPECT_EQ(std::get<0>(ranges[1]), "p2");
    EXPECT_DOUBLE_EQ(std::get<1>(ranges[1]), 4.0);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(events.contains("QC Export Whisper"));

    session->sendFullMediaToWhisper();
    EXPECT_EQ(added.last(), source);
    ASSERT_EQ(configs.size(), 1);
    EXPECT_EQ(configs[0].first, "p3");
    EXPECT_EQ(configs[0].second, session->editor().cutPointsText());
    EXPECT_TRUE(configs[0].second.startsWith("2.0=0&4.0=1"));
    EXPECT_TRUE(events.contains("QC Export Silent"));
}

TEST_F(ChunkSessionTest, SaveToProjectWritesTheCutsAndCloses) {
    QCProjectSource project;
    project.projectId = "proj";
    project.mediaPath = media.tone("tone.wav", 4);
    session = std::make_unique<QuickCutViewModel>(work.runner(), project);
    session->setPlayer(&player);
    session->selectCacheFolder(cache.path());
    session->setExportPort(port());
    QSignalSpy alerts(session.get(), &QuickCutViewModel::alertRequested);

    normalChunks = true;
    session->saveChunksConfigToProject();
    EXPECT_EQ(alerts.size(), 1);
    EXPECT_TRUE(configs.isEmpty());
    EXPECT_FALSE(session->winCloseMark());

    normalChunks = false;
    QSignalSpy close(session.get(), &QuickCutViewModel::winCloseMarkChanged);
    session->saveChunksConfigToProject();
    ASSERT_EQ(configs.size(), 1);
    EXPECT_EQ(configs[0].first, "proj");
    EXPECT_EQ(close.size(), 1);

    // Without a project nothing is written and the window still closes.
    session = std::make_unique<QuickCutViewModel>(work.runner());
    session->setExportPort(port());
    QSignalSpy closeAlone(session.get(), &QuickCutViewModel::winCloseMarkChanged);
    session->saveChunksConfigToProject();
    EXPECT_EQ(configs.size(), 1);
    EXPECT_EQ(closeAlone.size(), 1);
}

TEST_F(ChunkSessionTest, RevealShowsTheWavOrTheFolder) {
    openClip(2, {});
    session->revealSessionFolder();
    ASSERT_EQ(revealed.size(), 1);
    EXPECT_EQ(revealed[0], QStringList{QDir(folder()).filePath("audio.wav")});
}

} // namespace
