// SPDX-License-Identifier: GPL-3.0-or-later
// QuickCut's exports of media as a person's camera makes it, clicked in the
// window as the launch wires it: the chunks of one export come at one
// quality, the first estimate of a picture encoded whole counts the
// processors the program is held to, and a full disk is told with the chunk
// that filled it.
#include "Quillon_Dirivarar/app/QuickCutExportFixture.h"
#include "Quillon_Dirivarar/media/GivenEncodingCosts.h"
#include "media/MediaCutting.h"
#include "media/ProcessorSet.h"

#include <QLabel>
#include <QProcess>

#include <algorithm>
#include <memory>

namespace {

// The byte in the file where the picture shown from `second` on begins (the
// first picture packet at or after it, in the file's order).
qint64 pictureByteAt(const QString& path, double second) {
    const QStringList packets = MediaFixtures::ffprobe(path, {"-select_streams", "v:0", "-show_entries",
                                                              "packet=pts_time,pos", "-of", "csv=p=0"})
                                    .split(u'\n', Qt::SkipEmptyParts);
    qint64 at = -1;
    for (const QString& packet : packets) {
        const QStringList fields = packet.split(u',');
        if (fields.size() == 2 && fields[0].toDouble() >= second - 0.001) {
            const qint64 pos = fields[1].trimmed().toLongLong();
            at = at < 0 ? pos : std::min(at, pos);
        }
    }
    return at;
}

// The chunk numbers an alert names ("Chunk 2, 00:00:05.000 to …").
QList<int> namedChunks(const QString& text) {
    static const QRegularExpression chunk(QStringLiteral("(?:^|\\n)Chunk (\\d+), "));
    QList<int> named;
    for (auto match = chunk.globalMatch(text); match.hasNext();)
        named << match.next().captured(1).toInt();
    return named;
}

class QuickCutMediaLaunchTest : public QuickCutMergeLaunchTest {
protected:
    // The chunk files an export added to the folder, by name (so by chunk).
    static QStringList madeSince(const QString& folder, const QStringList& before) {
        QStringList made;
        for (const QString& name : entries(folder))
            if (!before.contains(name))
                made << QDir(folder).filePath(name);
        return made;
    }

    // QuickCut on the media with its cache folder made, cut at the seconds:
    // the window, its session folder and what that holds before any export.
    struct Opened {
        QuickCutWin* win = nullptr;
        QString folder;
        QStringList before;
    };
    Opened openIn(const QString& cacheFolder, const QString& media, const QList<double>& cuts) {
        Opened opened;
        if (!QDir().mkpath(cacheFolder))
            return opened;
        opened.win = open(media, cacheFolder, cuts);
        opened.folder = QDir(cacheFolder).filePath(QCSessionFolder::folderName(media));
        opened.before = entries(opened.folder);
        return opened;
    }

    // Runs Output Chunks held to the processors and reads its first notice
    // of a picture encoded whole: the wait it tells ("about 20 s"), and the
    // processors the process may keep busy while held.
    std::pair<QString, int> firstEstimate(QuickCutWin& win, const std::set<int>& processors) {
        QuickCutViewModel& cut = win.session();
        QString notice;
        const QMetaObject::Connection watch = QObject::connect(&cut, &QuickCutViewModel::actionStateChanged, &win, [&] {
            if (notice.isEmpty() && cut.actionNotice().contains(QStringLiteral("expect about")))
                notice = cut.actionNotice();
        });
        int allowed = 0;
        {
            const HeldToProcessors held(processors);
            allowed = ProcessorSet::allowed();
            run(win, "outputChunks", false);
        }
        QObject::disconnect(watch);
        static const QRegularExpression about(QStringLiteral("expect (about \\d+ (?:s|min))\\.$"));
        const auto match = about.match(notice);
        if (!match.hasMatch())
            ADD_FAILURE() << "no first estimate: " << notice.toStdString();
        return {match.captured(1), allowed};
    }

    // The roads a first estimate is made on: in the program (its frames'
    // processor time spread over the processors the program may keep busy)
    // or by the ffmpeg program (the time its runs took, made while the
    // program is held as the export will be).
    enum class Road { inProgram, ffmpegProgram };

    // Each road's first estimate, held to two processors and given every
    // one, with the costs given: a frame encoded in the program takes 92 ms
    // of a processor, the ffmpeg program starts a range in 0.4 s and takes
    // 32 ms a frame. `seconds` of the media's picture are encoded whole, in
    // `ranges` ranges. (The estimate against the time the encoding takes on
    // a camera's media, idle and busy, is bench_quickcut_chunks's.)
    void expectTheEstimateFollowsTheProcessors(const QString& media, const QList<double>& cuts, Road road,
                                               double seconds, int ranges) {
        const std::set<int> own = threadProcessors()[QString::number(::gettid())];
        const auto two = twoOfTheProcessors();
        if (!two || own.size() < 4)
            GTEST_SKIP() << "fewer than four processors to hold the program to two of";
        constexpr double kFrame = 0.0917, kStart = 0.4, kProgramFrame = 0.0317;
        MediaKit::WholeEncodingMeter given = GivenEncodingCosts::perFrame(kFrame);
        given.program = [](const QString&, double) {
            return std::optional(MediaKit::WholeEncodingRun{kStart, kProgramFrame});
        };
        GivenEncodingCosts costs(given);
        const QStringList rate = MediaFixtures::ffprobe(media, {"-select_streams", "v:0", "-show_entries",
                                                                "stream=r_frame_rate", "-of", "csv=p=0"})
                                     .trimmed()
                                     .section(u'\n', 0, 0) // (a transport stream's program lists it again)
                                     .split(u'/');
        ASSERT_EQ(rate.size(), 2) << rate.join(u'/').toStdString();
        const double frames = seconds * rate[0].toDouble() / rate[1].toDouble();
        MediaFixtures local;
        const QString cacheFolder = local.path(QStringLiteral("cache"));
        const auto [win, folder, before] = openIn(cacheFolder, media, cuts);
        ASSERT_TRUE(win);
        for (const std::set<int>& processors : {*two, own}) {
            SCOPED_TRACE(processors.size());
            costs.forget();
            const auto [told, allowed] = firstEstimate(*win, processors);
            EXPECT_TRUE(alerts.isEmpty());
            const int spread = std::clamp(allowed, 1, 16);
            const double expected =
                road == Road::inProgram ? frames * kFrame / spread : ranges * kStart + frames * kProgramFrame;
            // (Within a hundredth: the media's own length rounds the seconds encoded.)
            EXPECT_TRUE(told == MediaKit::aboutDurationText(expected * 0.99) ||
                        told == MediaKit::aboutDurationText(expected * 1.01))
                << told.toStdString() << " told, " << expected << " s on " << spread << " processors";
            const auto asked = costs.asked();
            EXPECT_FALSE(asked.empty());
            for (const auto& question : asked) {
                EXPECT_EQ(question.processors, allowed) << "asked while held";
                EXPECT_EQ(question.sample.frames.isEmpty(), road == Road::ffmpegProgram);
            }
            for (const QString& chunk : madeSince(folder, before))
                QFile::remove(chunk);
        }
    }
    // Merges the media cut at the seconds, then cuts its chunks, on a small
    // disk left room for the first chunk and half the second: the merge's
    // warning names chunk 2, Output Chunks' names each chunk it could not
    // write, and those alone are missing. The parts of a join (`parts`)
    // take what the chunk files take.
    void expectTheChunkThatFilledTheDiskNamed(const QString& media, const QList<double>& cuts, bool parts) {
        SmallDisk disk(QStringLiteral("48m"));
        SKIP_UNLESS_MOUNTED(disk);
        // The tab goes before its disk, whatever ends the case.
        const std::unique_ptr<AppSession, void (*)(AppSession*)> closing(&session(), closeQuickCutTabs);
        const QString cacheFolder = disk.path(QStringLiteral("cache"));
        const auto [win, folder, before] = openIn(cacheFolder, media, cuts);
        ASSERT_TRUE(win);

        // With room: the merged file, and where its second chunk lies in it.
        const QString merged = mergeWithRoom(*win, folder, before);
        ASSERT_FALSE(merged.isEmpty());
        const qint64 second = pictureByteAt(merged, cuts[0]), third = pictureByteAt(merged, cuts[1]);
        ASSERT_TRUE(second > 0 && third > second) << second << " " << third;
        ASSERT_TRUE(QFile::remove(merged));
        // The chunk files with room, for Output Chunks' sizes.
        run(*win, "outputChunks", false);
        QStringList chunks = madeSince(folder, before);
        chunks.sort();
        ASSERT_EQ(chunks.size(), 3) << chunks.join(u' ').toStdString();
        const qint64 first = QFileInfo(chunks[0]).size(), middle = QFileInfo(chunks[1]).size();
        for (const QString& chunk : std::as_const(chunks))
            QFile::remove(chunk);

        // The merge, with room up to half way through its second chunk
        // (the parts of a join take what the chunk files take).
        leaveOnlyRoom(disk, parts ? first + middle / 2 : (second + third) / 2);
        run(*win, "outputChunksMerge", true);
        ASSERT_EQ(alerts.size(), 1);
        expectMergeFailure(alerts.first(), MText::sysReasonDiskFull(), true);
        EXPECT_EQ(namedChunks(alerts.first().text), QList<int>{2}) << alerts.first().text.toStdString();
        EXPECT_EQ(entries(folder), before);

        // Output Chunks with room for the first and half the second: each
        // chunk named is missing, each other is whole.
        leaveOnlyRoom(disk, first + middle / 2);
        run(*win, "outputChunks", true);
        // The warning of what failed (a chunk encoded whole in place of its
        // copy is told apart, in an alert of its own).
        QStringList warned, told;
        for (const MergeShownAlert& alert : std::as_const(alerts))
            (alert.style == AlertStyle::informational ? told : warned) << alert.text;
        ASSERT_EQ(warned.size(), 1) << warned.join(u'|').toStdString() << " told: " << told.join(u'|').toStdString();
        const QList<int> named = namedChunks(warned.first());
        EXPECT_FALSE(named.isEmpty()) << warned.first().toStdString();
        const QStringList made = madeSince(folder, before);
        for (int k = 1; k <= 3; ++k) {
            const bool there = std::any_of(made.begin(), made.end(), [&](const QString& path) {
                return QFileInfo(path).fileName() == QFileInfo(chunks[k - 1]).fileName();
            });
            EXPECT_NE(there, named.contains(k)) << "chunk " << k << ": " << warned.first().toStdString();
        }
        for (const QString& path : made) {
            EXPECT_FALSE(QFileInfo(path).fileName().startsWith(u'.')) << path.toStdString();
            QFile::remove(path);
        }
    }
};

// The quality of a picture against the source it was cut from: the mean
// PSNR (dB) of its frames shown from `at` on against the source's shown
// from `from` on, and the bytes a frame of them takes.
struct HeadQuality {
    double psnr = 0;
    double bytesPerFrame = 0;
};
HeadQuality headQuality(const QString& chunk, double at, const QString& source, double from, int frames) {
    HeadQuality quality;
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    const QString trim = QStringLiteral("trim=end_frame=%1,setpts=PTS-STARTPTS").arg(frames);
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-nostdin", "-ss", QString::number(at, 'f', 4), "-i", chunk, "-ss", QString::number(from, 'f', 4),
                  "-i", source, "-lavfi", QStringLiteral("[0:v]%1[a];[1:v]%1[b];[a][b]psnr").arg(trim), "-f", "null",
                  "-"});
    ffmpeg.waitForFinished(120000);
    static const QRegularExpression average(
        QStringLiteral("PSNR y:[0-9.inf]+ u:[0-9.inf]+ v:[0-9.inf]+ average:([0-9.]+)"));
    const auto match = average.match(QString::fromUtf8(ffmpeg.readAll()));
    if (match.hasMatch())
        quality.psnr = match.captured(1).toDouble();
    // The packets shown in that stretch.
    const QStringList packets = MediaFixtures::ffprobe(chunk, {"-select_streams", "v:0", "-show_entries",
                                                               "packet=pts_time,size", "-of", "csv=p=0"})
                                    .split(u'\n', Qt::SkipEmptyParts);
    qint64 bytes = 0;
    int counted = 0;
    const double first =
        MediaFixtures::ffprobe(chunk, {"-show_entries", "format=start_time", "-of", "csv=p=0"}).toDouble();
    for (const QString& packet : packets) {
        const QStringList fields = packet.split(u',');
        const double shown = fields.value(0).toDouble() - first;
        if (fields.size() == 2 && shown >= at - 0.001 && shown < at + frames / 30.0 - 0.001) {
            bytes += fields[1].trimmed().toLongLong();
            ++counted;
        }
    }
    quality.bytesPerFrame = double(bytes) / std::max(1, counted);
    return quality;
}

// Every head within 1.5 dB and a third of the bytes of every other (a
// rate factor of its own put a range 5 dB below the edges, at a third of their bytes).
void expectOneQuality(const QList<HeadQuality>& heads, const QStringList& told) {
    ASSERT_FALSE(heads.isEmpty());
    const auto [worst, best] = std::minmax_element(
        heads.begin(), heads.end(), [](const HeadQuality& a, const HeadQuality& b) { return a.psnr < b.psnr; });
    EXPECT_GT(worst->psnr, 40) << told.join(QStringLiteral(", ")).toStdString();
    EXPECT_LT(best->psnr - worst->psnr, 1.5) << told.join(QStringLiteral(", ")).toStdString();
    const auto [smallest, largest] =
        std::minmax_element(heads.begin(), heads.end(), [](const HeadQuality& a, const HeadQuality& b) {
            return a.bytesPerFrame < b.bytesPerFrame;
        });
    EXPECT_LT(largest->bytesPerFrame, 1.3 * smallest->bytesPerFrame) << told.join(QStringLiteral(", ")).toStdString();
}

// A camera's noisy picture with open groups of pictures (a key frame every
// 100 frames, each after the first with pictures shown before it but decoded
// after it), cut by Output Chunks and by Output Chunks & Merge: each chunk
// begins between key frames, so its first second is encoded here, whether
// the chunk lies within one group of pictures or holds an open one's key
// frame and is encoded whole. Every chunk's encoded head comes at the
// quality and size of every other's.
TEST_F(QuickCutMediaLaunchTest, TheChunksOfAnOpenGopCameraComeAtOneQuality) {
    MediaFixtures local;
    const QString cacheFolder = local.path(QStringLiteral("cache"));
    ASSERT_TRUE(QDir().mkpath(cacheFolder));
    // Noise that changes every frame, as a camera's sensor gives it: at a
    // rate factor of its own a range came out 5 dB below the edges.
    const QString camera = local.make(QStringLiteral("Zoë's open-GOP café.mp4"),
                                      {"-f",           "lavfi",
                                       "-i",           "testsrc2=s=640x360:r=30:d=12",
                                       "-f",           "lavfi",
                                       "-i",           "sine=f=440:r=48000:d=12",
                                       "-vf",          "noise=alls=12:allf=t",
                                       "-c:v",         "libx264",
                                       "-x264-params", "open-gop=1:keyint=100:min-keyint=100:scenecut=0",
                                       "-c:a",         "aac",
                                       "-ac",          "2",
                                       "-ar",          "48000"});
    ASSERT_FALSE(camera.isEmpty());
    // Key frames at 0, 3.33, 6.67 and 10 s: 1-2 s lies within a group of
    // pictures, 2-4.5, 4.5-8 and 8-12 s each hold an open GOP's key frame.
    const QList<double> cuts{1, 2, 4.5, 8};
    QuickCutWin* win = open(camera, cacheFolder, cuts);
    ASSERT_TRUE(win);
    const QString folder = QDir(cacheFolder).filePath(QCSessionFolder::folderName(camera));
    const QStringList before = entries(folder);
    run(*win, "outputChunks", false);
    for (const MergeShownAlert& alert : std::as_const(alerts))
        EXPECT_NE(alert.style, AlertStyle::warning) << alert.text.toStdString();
    QStringList chunks = madeSince(folder, before);
    chunks.sort();
    ASSERT_EQ(chunks.size(), cuts.size() + 1) << chunks.join(u' ').toStdString();
    QList<HeadQuality> heads;
    QStringList told;
    // The first chunk begins at the source's first key frame: its picture is copied.
    for (qsizetype k = 1; k < chunks.size(); ++k) {
        heads << headQuality(chunks[k], 0, camera, cuts[k - 1], 30);
        told << QStringLiteral("%1 dB %2 B")
                    .arg(heads.last().psnr, 0, 'f', 1)
                    .arg(heads.last().bytesPerFrame, 0, 'f', 0);
    }
    expectOneQuality(heads, told);
    for (const QString& chunk : std::as_const(chunks))
        QFile::remove(chunk);

    // The merge of the same chunks, cut straight into one file: the first
    // second of each chunk in it at one quality.
    const QString merged = mergeWithRoom(*win, folder, entries(folder));
    ASSERT_FALSE(merged.isEmpty());
    heads.clear();
    told.clear();
    for (qsizetype k = 1; k < cuts.size() + 1; ++k) {
        heads << headQuality(merged, cuts[k - 1], camera, cuts[k - 1], 30);
        told << QStringLiteral("%1 dB %2 B")
                    .arg(heads.last().psnr, 0, 'f', 1)
                    .arg(heads.last().bytesPerFrame, 0, 'f', 0);
    }
    expectOneQuality(heads, told);
}

// The first estimate of a picture the ffmpeg program encodes whole (a camera's
// 1080p in MPEG-TS), of HEVC encoded whole in the program, and of H.264
// ranges after an open GOP's key frame, each on two processors and on all:
// on two the program's road was told 30 s for 15 s, on eleven 4 s for 5 to 8.
TEST_F(QuickCutMediaLaunchTest, TheTransportStreamsEstimateFollowsTheProcessorsItGets) {
    MediaFixtures local;
    const QString ts = local.path(QStringLiteral("Zoë's camera.ts"));
    ASSERT_TRUE(QFile::copy(flashAndClickTransportStream(), ts));
    // Every chunk, the whole picture.
    expectTheEstimateFollowsTheProcessors(ts, {3, 7}, Road::ffmpegProgram, MediaKit::mediaDuration(ts), 3);
}

TEST_F(QuickCutMediaLaunchTest, TheHevcEstimateFollowsTheProcessorsItGets) {
    MediaFixtures local;
    const QString hevc = hevc1080p(local, QStringLiteral("Zoë's HEVC 1080p.mp4"));
    ASSERT_FALSE(hevc.isEmpty());
    expectTheEstimateFollowsTheProcessors(hevc, {2.7, 5.3}, Road::inProgram, MediaKit::mediaDuration(hevc), 3);
}

TEST_F(QuickCutMediaLaunchTest, TheOpenGopEstimateFollowsTheProcessorsItGets) {
    MediaFixtures local;
    const QString camera = local.make(QStringLiteral("Zoë's open-GOP 1080p.mp4"),
                                      {"-f",           "lavfi",
                                       "-i",           "testsrc2=s=1920x1080:r=30:d=14",
                                       "-f",           "lavfi",
                                       "-i",           "sine=f=440:r=48000:d=14",
                                       "-vf",          "noise=alls=8:allf=t",
                                       "-c:v",         "libx264",
                                       "-preset",      "veryfast",
                                       "-x264-params", "open-gop=1:keyint=100:min-keyint=100:scenecut=0",
                                       "-c:a",         "aac",
                                       "-ac",          "2",
                                       "-ar",          "48000"});
    ASSERT_FALSE(camera.isEmpty());
    // Key frames at 0, 3.33, 6.67, 10 and 13.33 s: the first chunk starts at
    // one and is copied; the three after each hold an open GOP's key frame.
    expectTheEstimateFollowsTheProcessors(camera, {2, 6, 9.5}, Road::inProgram, 14 - 2, 3);
}

// Every kind of chunked output the window writes, onto a small disk left
// room for the first chunk and half the second: a merge cut at key frames
// straight into its file (a camera's H.264), one encoded whole in the
// program straight into its file (HEVC, 1080p; the run's progress, which
// counts the ranges encoded beside the join, had the warning name chunk 3
// when chunk 2 filled the disk), one whose chunks the ffmpeg program encodes
// whole into parts that are joined (a rotated picture), and Output Chunks of
// each.
TEST_F(QuickCutMediaLaunchTest, AFullDiskIsToldWithTheChunkThatFilledItCutAtKeyFrames) {
    MediaFixtures local;
    const QString camera = local.path(QStringLiteral("Zoë's camera talk.mp4"));
    ASSERT_TRUE(QFile::copy(cameraLikeVideo(), camera));
    expectTheChunkThatFilledTheDiskNamed(camera, {15, 30}, false);
}

TEST_F(QuickCutMediaLaunchTest, AFullDiskIsToldWithTheChunkThatFilledItEncodedWhole) {
    MediaFixtures local;
    const QString hevc =
        local.make(QStringLiteral("Zoë's HEVC café.mp4"), {"-f",           "lavfi",
                                                           "-i",           "testsrc2=size=1920x1080:rate=30:d=9",
                                                           "-f",           "lavfi",
                                                           "-i",           "sine=f=440:sample_rate=48000:d=9",
                                                           "-vf",          "noise=alls=6:allf=t",
                                                           "-c:v",         "libx265",
                                                           "-preset",      "ultrafast",
                                                           "-x265-params", "log-level=error",
                                                           "-tag:v",       "hvc1",
                                                           "-c:a",         "aac",
                                                           "-ac",          "2",
                                                           "-ar",          "48000"});
    ASSERT_FALSE(hevc.isEmpty());
    expectTheChunkThatFilledTheDiskNamed(hevc, {3, 6}, false);
}

TEST_F(QuickCutMediaLaunchTest, AFullDiskIsToldWithTheChunkThatFilledItInParts) {
    MediaFixtures local;
    const QString rotated =
        local.make(QStringLiteral("Zoë's rotated talk.mp4"),
                   {"-i", cameraLikeVideo(), "-t", "24", "-c", "copy", "-metadata:s:v:0", "rotate=90"});
    ASSERT_FALSE(rotated.isEmpty());
    expectTheChunkThatFilledTheDiskNamed(rotated, {8, 16}, true);
}

} // namespace
