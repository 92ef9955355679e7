// SPDX-License-Identifier: GPL-3.0-or-later
// The waveform's scene-cut commands over an editor of a database built in the
// test: jumps over stored cut times, small steps, and detection with the
// ffmpeg program on generated media.
#include "../editor/EditorFixture.h"

#include "platform/objectstore/ObjectStore.h"
#include "support/TestWork.h"
#include "waveform/EditorWaveform.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QUrl>

namespace {

// Runs the waveform commands on a real editor and a stored project, with a player that records its
// seeks. Tests prepare the project, call openWaveform(), give a command, then compare the recorded
// seeks, the alerts and the stored project. Detection finishes through the event loop, so those
// tests call waitWhileDetecting() before they look at the result.
class SceneCutTest : public EditorTest {
protected:
    // Removes what an earlier run may have left in the project folder. A test that needs the
    // folder must create it again.
    SceneCutTest() { QDir(project.projectFolder()).removeRecursively(); }
    ~SceneCutTest() override {
        // The waveform goes first, so it no longer exists when its project folder is deleted.
        waveform.reset();
        QDir(project.projectFolder()).removeRecursively();
    }
    // The order matters: open() comes before the lines that use vm, and the player and its time
    // are set before the waveform is built on them. The returned reference is valid until the next
    // call or the end of the test.
    EditorWaveform& openWaveform(double playerSeconds = 0) {
        open();
        vm->attachPlayer(&player);
        vm->currentPlayerTime = playerSeconds;
        waveform = std::make_unique<EditorWaveform>(*vm, work.runner());
        return *waveform;
    }
    // Processes events while it waits. After 60 seconds it returns without failing, so the caller
    // must check the state: a detection that hangs shows up there as still loading.
    void waitWhileDetecting() {
        QElapsedTimer timer;
        timer.start();
        while (waveform->sceneCutState() == SceneCutLoadState::loading && timer.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // Reads the project from the store and not from the editor, so a check on it proves that a
    // change was really saved. The project must exist there, as the result is dereferenced
    // unchecked.
    RProject storedProject() const { return *ObjectStore::object<RProject>(project.projectId); }

    // Declared before waveform so that it is destroyed after it, since the waveform is built on
    // its runner.
    TestWork work;
    std::unique_ptr<EditorWaveform> waveform;
};

// Four seconds of video with hard cuts at 1, 2 and 3 s (four solid colours).
void makeCutVideo(const QString& path) {
    QProcess ffmpeg;
    // Four one-second colour sources at 25 frames a second are joined end to end, so the colour
    // changes at frames 25, 50 and 75. Logging is limited to errors, which keeps the message
    // printed on failure short.
    ffmpeg.start(QStringLiteral("ffmpeg"), {"-nostdin",
                                            "-y",
                                            "-v",
                                            "error",
                                            "-f",
                                            "lavfi",
                                            "-i",
                                            "color=c=red:s=160x120:d=1:r=25",
                                            "-f",
                                            "lavfi",
                                            "-i",
                                            "color=c=blue:s=160x120:d=1:r=25",
                                            "-f",
                                            "lavfi",
                                            "-i",
                                            "color=c=green:s=160x120:d=1:r=25",
                                            "-f",
                                            "lavfi",
                                            "-i",
                                            "color=c=white:s=160x120:d=1:r=25",
                                            "-filter_complex",
                                            "[0:v][1:v][2:v][3:v]concat=n=4:v=1[v]",
                                            "-map",
                                            "[v]",
                                            "-c:v",
                                            "libx264",
                                            "-pix_fmt",
                                            "yuv420p",
                                            path});
    // Also false when ffmpeg could not be started, so a machine without it fails here and not
    // later in the detection.
    ASSERT_TRUE(ffmpeg.waitForFinished(60000));
    ASSERT_EQ(ffmpeg.exitCode(), 0) << ffmpeg.readAllStandardError().toStdString();
}

} // namespace

TEST(SceneJumpTest, JumpsSkipCutsWithinTheToleranceAndStopAtTheEnds) {
    const QList<double> scenes{10, 20, 30};
    // A cut within 0.3 s of the player counts as the current one: from 20.1, back skips 20 and
    // goes to 10. With no cut left in the wanted direction the jump falls back to the nearest end,
    // even if that moves the other way: back from 5 goes to 10, and forward from 40 goes to 30. If
    // that end is already within the tolerance, there is no target.
    const struct {
        double player;
        bool backward;
        std::optional<double> target;
        const char* line;
    } cases[] = {
        {20.1, true, 10, "jump to scene at time: 10.0 (tolerance: 0.3)"},
        {20.1, false, 30, "jump to scene at time: 30.0 (tolerance: 0.3)"},
        {5, true, 10, "no backward scene found, jump to first scene: 10.0"},
        {10.2, true, std::nullopt, "already at or near the first scene"},
        {30.1, false, std::nullopt, "already at or near the last scene"},
        {40, false, 30, "no forward scene found, jump to last scene: 30.0"},
    };
    for (const auto& c : cases) {
        const EditorWaveform::SceneJump jump = EditorWaveform::sceneJump(scenes, c.player, c.backward, 0.3);
        EXPECT_EQ(jump.target, c.target) << c.player << " " << c.backward;
        EXPECT_EQ(jump.line, QString::fromUtf8(c.line)) << c.player << " " << c.backward;
    }
    // An empty list has no end to fall back to, so it gives no target and a line of its own.
    const EditorWaveform::SceneJump none = EditorWaveform::sceneJump({}, 3, false, 0.3);
    EXPECT_FALSE(none.target);
    EXPECT_EQ(none.line, QStringLiteral("no scenes available for jumping"));
}

TEST_F(SceneCutTest, TheButtonsJumpOverTheProjectsCutsAndStepNeverBelowZero) {
    updateProject([](RProject& p) { p.scenes = {10, 20, 30}; });
    EditorWaveform& w = openWaveform(20.1);
    // Both jumps start from 20.1, because a seek on the test player does not move
    // currentPlayerTime. Had it moved to 10, the second jump would have gone to 20 instead of 30.
    w.jumpToScene(true, 0.3);
    w.jumpToScene(false, 0.3);
    EXPECT_EQ(player.seeks, (QList<double>{10, 30}));
    vm->currentPlayerTime = 10.2;
    w.jumpToScene(true, 0.3); // within the tolerance of the first cut: no seek
    EXPECT_EQ(player.seeks.size(), 2);

    // A step back of 0.1 from 0.05 would land at -0.05, so the seek is held at 0.
    vm->currentPlayerTime = 0.05;
    w.nudgePlayer(true, 0.1);
    EXPECT_DOUBLE_EQ(player.seeks.last(), 0);
    vm->currentPlayerTime = 7.25;
    w.nudgePlayer(false, 0.1);
    EXPECT_DOUBLE_EQ(player.seeks.last(), 7.35);
}

TEST_F(SceneCutTest, AResultReplacesTheCutsInOneWriteAndAFailureKeepsThem) {
    // The old cuts, threshold and extraState are all filled in, so that each replaced or cleared
    // field shows.
    updateProject([](RProject& p) {
        p.scenes = {1, 2};
        p.scenesThreshold = QStringLiteral("0.2");
        p.extraState = QStringLiteral("3");
    });
    EditorWaveform& w = openWaveform();
    // The result is handed over directly, so this test needs neither media nor ffmpeg.
    w.applySceneCuts({4.5, 8.25, 9}, QStringLiteral("0.4"));
    EXPECT_EQ(w.sceneCutState(), SceneCutLoadState::success);
    EXPECT_EQ(storedProject().scenes, (QList<double>{4.5, 8.25, 9}));
    EXPECT_EQ(storedProject().scenesThreshold, QStringLiteral("0.4"));
    EXPECT_FALSE(storedProject().extraState.has_value());
    EXPECT_EQ(vm->project().scenes.size(), 3); // the editor sees them at once

    // The success above cleared this field, so it is set again to show that a failure clears it
    // too.
    updateProject([](RProject& p) { p.extraState = QStringLiteral("2"); });
    w.failSceneCuts(QStringLiteral("broken"));
    EXPECT_EQ(w.sceneCutState(), SceneCutLoadState::fail);
    // A failure leaves the last good cuts together with the threshold they were found with.
    EXPECT_EQ(storedProject().scenes, (QList<double>{4.5, 8.25, 9}));
    EXPECT_EQ(storedProject().scenesThreshold, QStringLiteral("0.4"));
    EXPECT_FALSE(storedProject().extraState.has_value());
    ASSERT_FALSE(port.alerts.isEmpty());
    EXPECT_TRUE(port.alerts.last().contains(QStringLiteral("broken")));
}

TEST_F(SceneCutTest, DetectionFindsThreeHardCutsAndStoresTheirScreenshots) {
    // The fixture's constructor removed this folder, and ffmpeg does not create missing folders
    // for its output.
    QDir().mkpath(project.projectFolder());
    const QString video = QDir(project.projectFolder()).filePath(QStringLiteral("cuts.mp4"));
    makeCutVideo(video);
    updateProject([&](RProject& p) { p.fileUrl = QUrl::fromLocalFile(video).toString(); });
    EditorWaveform& w = openWaveform();
    w.detectSceneCuts(QStringLiteral("0.3"));
    // Checked before any event is processed: the state changes within the call itself, not when
    // the work gets going.
    EXPECT_EQ(w.sceneCutState(), SceneCutLoadState::loading);
    waitWhileDetecting();
    ASSERT_EQ(w.sceneCutState(), SceneCutLoadState::success) << port.alerts.join(u'\n').toStdString();
    const QList<double> scenes = storedProject().scenes;
    ASSERT_EQ(scenes.size(), 3);
    // Cut i lies at i + 1 seconds, while the screenshots are numbered from 0. The tolerance of
    // 0.05 s is slightly more than one frame, 0.04 s.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(scenes[i], i + 1, 0.05);
        EXPECT_TRUE(QFile::exists(QDir(project.projectFolder()).filePath(QStringLiteral("scene/%1.png").arg(i))));
    }
    EXPECT_EQ(storedProject().scenesThreshold, QStringLiteral("0.3"));
    // The progress must be gone once the detection has ended.
    EXPECT_FALSE(w.sceneCutProgress().has_value());
}

TEST_F(SceneCutTest, DetectionOnADamagedFileFailsWithTheErrorAndKeepsTheOldCuts) {
    QDir().mkpath(project.projectFolder());
    const QString broken = QDir(project.projectFolder()).filePath(QStringLiteral("broken.mp4"));
    {
        // The inner block closes the file, so all its bytes are written before the detection opens
        // it.
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("not a video at all", 18).repeated(100));
    }
    // The old threshold differs from the 0.3 requested below, so storing the new one despite the
    // failure would be noticed.
    updateProject([&](RProject& p) {
        p.fileUrl = QUrl::fromLocalFile(broken).toString();
        p.scenes = {5};
        p.scenesThreshold = QStringLiteral("0.2");
    });
    EditorWaveform& w = openWaveform();
    w.detectSceneCuts(QStringLiteral("0.3"));
    waitWhileDetecting();
    EXPECT_EQ(w.sceneCutState(), SceneCutLoadState::fail);
    EXPECT_EQ(storedProject().scenes, (QList<double>{5}));
    EXPECT_EQ(storedProject().scenesThreshold, QStringLiteral("0.2"));
    // The user is told exactly once.
    EXPECT_EQ(port.alerts.size(), 1);
}
