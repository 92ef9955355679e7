// SPDX-License-Identifier: GPL-3.0-or-later
// A QuickCut session on real media made by ffmpeg: the session folder's name
// and place, the intake checks (cache folder, unreadable media, a FIFO), the
// prepared "audio.wav" and its failures, the restored cut points, speed and
// typed seeks.
#include "FakePlayer.h"
#include "Quillon_Dirivarar/media/MediaFixtures.h"
#include "support/TestWork.h"

#include "quickcut/QCSessionFolder.h"
#include "quickcut/QCSessionPlayer.h"
#include "media/MediaKit.h"
#include "quickcut/QuickCutViewModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

// Sessions are driven over real files while a recording player stands in for playback and notes
// the opened paths and set speeds. Each fixture session gets the player and a temporary cache
// folder before any media. Adding media or opening a project starts the WAV preparation, and the
// tests wait for it to finish or fail before they look at the duration, the restored cuts or the
// files in the session folder. The folder name and cache folder tests call their functions
// directly, without a session.
class SessionPlayer : public FakePlayer, public QCSessionPlayer {
public:
    QStringList opened;
    QList<double> speedsSet;
    double currentSecond() const override { return FakePlayer::currentSecond(); }
    bool isPlaying() const override { return FakePlayer::isPlaying(); }
    bool isFileLoading() const override { return FakePlayer::isFileLoading(); }
    void seekToSeconds(double s) override { FakePlayer::seekToSeconds(s); }
    void seekToPercent(double p) override { FakePlayer::seekToPercent(p); }
    void open(const QString& path) override { opened << path; }
    void togglePlayPause() override {}
    void setSpeed(double speed) override { speedsSet << speed; }
};

TEST(QCSessionFolderTest, NamesAreOneSafeComponentPerMediaPath) {
    // The visible part is the file name without its extension, so all three names here begin
    // alike. What follows the hyphen depends on the whole path and keeps them apart.
    const QString a = QCSessionFolder::folderName(QStringLiteral("/one/talk.mp4"));
    const QString b = QCSessionFolder::folderName(QStringLiteral("/two/talk.mp4"));
    const QString c = QCSessionFolder::folderName(QStringLiteral("/one/talk.mov"));
    EXPECT_TRUE(a.startsWith(QStringLiteral("talk-")));
    EXPECT_NE(a, b);
    EXPECT_NE(a, c);
    // The path is tidied first, so two spellings of one location share a folder.
    EXPECT_EQ(a, QCSessionFolder::folderName(QStringLiteral("/one/./talk.mp4")));
    // Only the last extension goes, so "report.v2.mkv" keeps ".v2". Leading dots are removed,
    // control characters and backslashes become underscores, and a name of nothing but dots
    // becomes a single underscore.
    const struct {
        const char* path;
        const char* prefix;
    } cases[] = {{"/m/...mp4", "_-"},           {"/m/..mp4", "_-"},
                 {"/m/.hidden.mp4", "hidden-"}, {"/m/a\nb.mp4", "a_b-"},
                 {"/m/x\x01y.mov", "x_y-"},     {"/m/a\\b.mp4", "a_b-"},
                 {"/m/plain", "plain-"},        {"/m/report.v2.mkv", "report.v2-"}};
    for (const auto& t : cases) {
        const QString name = QCSessionFolder::folderName(QString::fromUtf8(t.path));
        EXPECT_TRUE(name.startsWith(QString::fromUtf8(t.prefix))) << t.path << " gave " << name.toStdString();
        EXPECT_FALSE(name.contains(u'/') || name.contains(u'\n') || name.startsWith(u'.')) << t.path;
        // The prefix includes its hyphen, and exactly eight characters follow it.
        EXPECT_EQ(name.size(), QString::fromUtf8(t.prefix).size() + 8) << t.path;
    }
}

TEST(QCSessionFolderTest, TheFolderLiesInsideTheCacheFolder) {
    QTemporaryDir cache;
    // Without its extension this file name is "..", which as a folder name would lead out of the
    // cache folder.
    const auto dots = QCSessionFolder::ensure(cache.path(), QStringLiteral("/m/...mp4"));
    ASSERT_TRUE(dots);
    // The temporary folder may itself be reached through a link, so its resolved path is compared.
    EXPECT_EQ(QFileInfo(*dots).path(), QFileInfo(cache.path()).canonicalFilePath());
    // A link planted under the folder's name is refused.
    QTemporaryDir elsewhere;
    const QString name = QCSessionFolder::folderName(QStringLiteral("/m/talk.mp4"));
    ASSERT_TRUE(QFile::link(elsewhere.path(), QDir(cache.path()).filePath(name)));
    QString reason;
    // The refusal also fills in a reason, which the caller can show.
    EXPECT_FALSE(QCSessionFolder::ensure(cache.path(), QStringLiteral("/m/talk.mp4"), &reason));
    EXPECT_FALSE(reason.isEmpty());
}

TEST(QCSessionFolderTest, CacheFolderStates) {
    QTemporaryDir cache;
    using S = QCSessionFolder::CacheFolderState;
    EXPECT_EQ(QCSessionFolder::checkCacheFolder(cache.path()), S::usable);
    EXPECT_EQ(QCSessionFolder::checkCacheFolder(std::nullopt), S::notSet);
    EXPECT_EQ(QCSessionFolder::checkCacheFolder(cache.filePath("gone")), S::missing);
    // Permission bits do not hold back a process with root rights, so this comes before the check
    // on the locked folder.
    WithoutPermissionOverride asUser;
    const QString locked = cache.filePath("locked");
    QDir().mkdir(locked);
    // The owner may list and enter the folder but not write to it, so it exists and still cannot
    // be used.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(QCSessionFolder::checkCacheFolder(locked), S::notWritable);
}

class QuickCutSessionTest : public ::testing::Test {
protected:
    QuickCutSessionTest() { makeSession(); }

    void makeSession(std::optional<QCProjectSource> project = {}) {
        // The old session is destroyed before the next is built, so two never share the player and
        // the runner.
        session.reset();
        session = std::make_unique<QuickCutViewModel>(work.runner(), std::move(project));
        session->setPlayer(&player);
        // The chosen cache folder is read through a static method and is not tied to one session,
        // so each session is pointed at this test's own folder.
        session->selectCacheFolder(cache.path());
    }
    // Runs the event loop until the preparation ends either way, so a failure does not use up the
    // 30 seconds, and callers still have to check which state was reached. It returns at once if
    // the state is already final, so adding media or retrying must leave the earlier result first.
    bool waitForWav() {
        return QTest::qWaitFor(
            [this] {
                return session->wavState() == CutMediaWavState::wavDone ||
                       session->wavState() == CutMediaWavState::failed;
            },
            30000);
    }
    // Uses the same naming function as the session, so tests find the folder without asking the
    // session for it.
    QString folderOf(const QString& media) const {
        return QDir(cache.path()).filePath(QCSessionFolder::folderName(media));
    }
    QList<double> cuts() const {
        QList<double> out;
        for (const auto& p : session->editor().cutPoints())
            out << p->cutOnSecond;
        return out;
    }

    MediaFixtures media;
    QTemporaryDir cache;
    SessionPlayer player;
    TestWork work;
    // Declared last and so destroyed first, while the player and the runner it was given still
    // exist.
    std::unique_ptr<QuickCutViewModel> session;
};

TEST_F(QuickCutSessionTest, MediaIsPreparedWithItsInformation) {
    const QString video = media.make("talk.mp4", {"-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=3", "-f",
                                                  "lavfi", "-i", "sine=frequency=440:duration=3", "-shortest", "-c:v",
                                                  "libx264", "-c:a", "aac", media.path("talk.mp4")});
    // Set up before the media is added, so that the first progress signals are not missed.
    QSignalSpy progress(session.get(), &QuickCutViewModel::wavProgressChanged);
    // Only the first path is used. The second does not exist and would be refused if it were
    // looked at.
    ASSERT_TRUE(session->addMedia({video, "/ignored/second.mp4"}));
    EXPECT_FALSE(session->isShowManual());
    EXPECT_EQ(player.opened, QStringList{video});
    ASSERT_TRUE(waitForWav());
    ASSERT_EQ(session->wavState(), CutMediaWavState::wavDone) << session->wavError().toStdString();
    const QString wav = QDir(folderOf(video)).filePath("audio.wav");
    EXPECT_EQ(session->mediaWavPath(), wav);
    EXPECT_TRUE(QFileInfo(wav).size() > 16000 * 2 * 2);
    EXPECT_NEAR(session->mediaDuration(), 3, 0.2);
    EXPECT_FALSE(progress.isEmpty());
    // Hidden files are listed too, so a temporary file left behind by the preparation would fail
    // the test.
    EXPECT_EQ(QDir(folderOf(video)).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{"README.md", "audio.wav"}));

    QFile readMe(QDir(folderOf(video)).filePath("README.md"));
    ASSERT_TRUE(readMe.open(QIODevice::ReadOnly));
    EXPECT_TRUE(readMe.readAll().startsWith((video + "\n\n{").toUtf8()));
    ASSERT_FALSE(session->mediaProbeInfos().isEmpty());
    // The third line is the number of tracks, here one video and one audio stream.
    EXPECT_EQ(session->mediaProbeInfos().at(2).value, "2");
}

TEST_F(QuickCutSessionTest, SameNameInTwoFoldersGetsFoldersOfTheirOwn) {
    QDir(media.path("")).mkdir("b");
    // Different lengths are used so that the duration tells which of the two files was prepared.
    const QString one = media.tone("talk.wav", 2, 16000);
    const QString two = media.tone("b/talk.wav", 3, 16000);
    ASSERT_TRUE(session->addMedia({one}));
    ASSERT_TRUE(waitForWav());
    ASSERT_TRUE(session->addMedia({two}));
    ASSERT_TRUE(waitForWav());
    EXPECT_EQ(session->wavState(), CutMediaWavState::wavDone);
    EXPECT_NE(folderOf(one), folderOf(two));
    // 3 seconds is the length of the second file. Had it picked up the WAV of the first, this
    // would be 2.
    EXPECT_NEAR(session->mediaDuration(), 3, 0.1);
    EXPECT_TRUE(QFileInfo(QDir(folderOf(two)).filePath("audio.wav")).isFile());
}

// A picture without sound is cut by its picture: its "audio.wav" is silence
// as long as the picture. A file with neither fails and leaves no WAV, and a
// retry fails the same way.
TEST_F(QuickCutSessionTest, APictureWithoutSoundGetsASilentWavAndNoMediaFails) {
    const QString video = media.silentVideo();
    ASSERT_TRUE(session->addMedia({video}));
    ASSERT_TRUE(waitForWav());
    ASSERT_EQ(session->wavState(), CutMediaWavState::wavDone) << session->wavError().toStdString();
    ASSERT_TRUE(session->mediaWavPath());
    // Measured on the WAV itself and not taken from the session, so it shows that the silence
    // really is as long as the picture.
    EXPECT_NEAR(MediaKit::mediaDuration(*session->mediaWavPath()), 2, 0.05);

    // ffmpeg can read a subtitle file, so this one fails for having neither sound nor picture and
    // not for being unreadable.
    QFile captions(media.path("captions only.srt"));
    ASSERT_TRUE(captions.open(QIODevice::WriteOnly));
    captions.write("1\n00:00:00,000 --> 00:00:02,000\nHello\n");
    captions.close();
    ASSERT_TRUE(session->addMedia({captions.fileName()}));
    ASSERT_TRUE(waitForWav());
    EXPECT_EQ(session->wavState(), CutMediaWavState::failed);
    EXPECT_FALSE(session->wavError().isEmpty());
    // The path was set by the video before, so this also shows that a failure clears the earlier
    // result.
    EXPECT_FALSE(session->mediaWavPath());
    EXPECT_EQ(QDir(folderOf(captions.fileName())).entryList({"*.wav"}, QDir::Files | QDir::Hidden), QStringList{});
    // A retry runs again and fails the same way.
    QSignalSpy states(session.get(), &QuickCutViewModel::wavStateChanged);
    session->retryWav();
    ASSERT_TRUE(waitForWav());
    EXPECT_EQ(session->wavState(), CutMediaWavState::failed);
    // The state was already failed before the retry. Two changes, away from it and back, prove
    // that the work ran again.
    EXPECT_GE(states.count(), 2);
}

TEST_F(QuickCutSessionTest, TruncatedMp4IsABrokenContainer) {
    const QString whole =
        media.make("whole.mp4", {"-f", "lavfi", "-i", "sine=duration=3", "-c:a", "aac", media.path("whole.mp4")});
    QFile in(whole);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    // ffmpeg writes the index of an MP4 after the sound data unless told otherwise, so the first
    // half of the file has none and cannot be decoded.
    const QByteArray head = in.read(in.size() / 2);
    QFile out(media.path("cut.mp4"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(head);
    out.close();
    ASSERT_TRUE(session->addMedia({out.fileName()}));
    ASSERT_TRUE(waitForWav());
    EXPECT_EQ(session->wavState(), CutMediaWavState::failed);
    EXPECT_EQ(session->wavErrorCode(), 4030) << session->wavError().toStdString();
    // A failed preparation must not leave a WAV that could later be taken for a finished one.
    EXPECT_FALSE(QFileInfo(QDir(folderOf(out.fileName())).filePath("audio.wav")).exists());
}

TEST_F(QuickCutSessionTest, IntakeRefusals) {
    // Media it cannot take is a failure, told with the warning's icon.
    QSignalSpy alerts(session.get(), &QuickCutViewModel::warningRequested);
    QSignalSpy cacheProblems(session.get(), &QuickCutViewModel::cacheFolderProblem);
    // A FIFO named like a video is refused at once, no program waits on it
    // (nobody writes into it: one that waited would wait until the hang
    // report ends the test).
    const QString fifo = media.path("pipe.mp4");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_FALSE(session->addMedia({fifo}));
    EXPECT_FALSE(session->addMedia({media.path("gone.mp4")}));
    // One warning for the pipe and one for the missing file, in that order.
    ASSERT_EQ(alerts.count(), 2);
    EXPECT_TRUE(alerts.at(0).at(0).toString().contains("Not a regular file"));
    // No media has been accepted, so the session still shows its opening help.
    EXPECT_TRUE(session->isShowManual());

    // A cache folder that vanished.
    const QString tone = media.tone("t.wav", 1, 16000);
    QTemporaryDir gone;
    // The folder is chosen while it exists and removed afterwards, so the problem has to be
    // noticed when media is added and not when the folder is picked.
    session->selectCacheFolder(gone.path());
    gone.remove();
    EXPECT_FALSE(session->addMedia({tone}));
    // A missing cache folder has a signal of its own and is not reported as a fault of the media.
    EXPECT_EQ(cacheProblems.count(), 1);
    session->resetCacheFolder();
    EXPECT_FALSE(QuickCutViewModel::cacheFolder());
    EXPECT_TRUE(session->isShowFromError());
    EXPECT_FALSE(session->addMedia({tone}));
    // Having no folder set at all is reported through the same signal as a vanished one.
    EXPECT_EQ(cacheProblems.count(), 2);
}

TEST_F(QuickCutSessionTest, CutPointsComeBackFromTheProjectsList) {
    const QString tone = media.tone("sixty.wav", 60, 8000);
    QCProjectSource project;
    project.mediaPath = tone;
    project.qcConf = QStringLiteral("10=1&20=0&60=1");
    // Replaces the session built by the fixture, because the project is handed over at
    // construction.
    makeSession(project);
    ASSERT_TRUE(session->openFromProject());
    // The cuts are checked after the preparation, when the duration they are placed by is known.
    ASSERT_TRUE(waitForWav());
    // The entry at 60 has become the end point, so it is absent here but still closes the third
    // chunk.
    EXPECT_EQ(cuts(), (QList<double>{10, 20}));
    const auto& chunks = session->editor().chunks();
    ASSERT_EQ(chunks.size(), 3);
    EXPECT_TRUE(chunks[0].isProcess());
    EXPECT_FALSE(chunks[1].isProcess());
    EXPECT_DOUBLE_EQ(chunks[2].t1, 60);
}

TEST_F(QuickCutSessionTest, CutPointsComeBackFromChunksTxt) {
    const QString tone = media.tone("thirty.wav", 30, 8000);
    // Making the folder beforehand lets the test place a saved list where the session will look
    // for it.
    const auto folder = QCSessionFolder::ensure(cache.path(), tone);
    ASSERT_TRUE(folder);
    QFile chunks(QDir(*folder).filePath("chunks.txt"));
    ASSERT_TRUE(chunks.open(QIODevice::WriteOnly));
    // Sorted, the entries are 5, 12.5, 31 and 32. The last becomes the end and moves to the media
    // end at 30, and 31 lies beyond that, so two cuts remain.
    chunks.write("5=1&31=1&12.5=1&32=0");
    chunks.close();
    ASSERT_TRUE(session->addMedia({tone}));
    ASSERT_TRUE(waitForWav());
    // The last entry is the end; 31 s lies past the media and is dropped.
    EXPECT_EQ(cuts(), (QList<double>{5, 12.5}));
    // An edit is written back.
    player.at = 20;
    // The file is read straight after this call without a wait, so the edit must already be on
    // disk when it returns.
    session->editor().cutAtPlayhead();
    ASSERT_TRUE(chunks.open(QIODevice::ReadOnly));
    EXPECT_TRUE(chunks.readAll().contains("20"));
}

TEST_F(QuickCutSessionTest, SpeedZoomAndTypedSeeks) {
    // True asks for a slower speed. 1 is the lowest, so nothing changes and the player is not
    // called.
    session->stepPlaybackSpeed(true);
    EXPECT_DOUBLE_EQ(session->currentSpeed(), 1);
    // Each step doubles the speed: 2, 4, 8. The fourth stays at the upper limit, and since the
    // speed does not change the player gets only three calls.
    for (int i = 0; i < 4; ++i)
        session->stepPlaybackSpeed(false);
    EXPECT_DOUBLE_EQ(session->currentSpeed(), 8);
    EXPECT_EQ(player.speedsSet, (QList<double>{2, 4, 8}));

    session->setWaveformZoomLevel(8);
    session->stepWaveformZoom(true);
    session->stepWaveformZoom(true);
    // Three steps with true bring the level from 8 down to 1.
    session->stepWaveformZoom(true);
    EXPECT_DOUBLE_EQ(session->waveformZoomLevel(), 1);

    // A typed time that cannot be read is refused as a failure, under the error icon.
    QSignalSpy alerts(session.get(), &QuickCutViewModel::warningRequested);
    // Spaces and the line break around a typed or pasted time are ignored, and the comma separates
    // the milliseconds as in SRT: 1 minute, 2 seconds and 500 ms are 62.5 seconds.
    session->changePlayPosition(QStringLiteral("  00:01:02,500 \n"));
    EXPECT_EQ(player.seeks, QList<double>{62.5});
    session->changePlayPosition(QStringLiteral("one minute"));
    EXPECT_EQ(alerts.count(), 1);
    // While a file is loading even a readable time is ignored, so the list of seeks stays as it
    // was.
    player.loading = true;
    session->changePlayPosition(QStringLiteral("00:00:05,000"));
    EXPECT_EQ(player.seeks, QList<double>{62.5});
}

} // namespace
