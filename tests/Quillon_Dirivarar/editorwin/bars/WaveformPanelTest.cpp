// SPDX-License-Identifier: GPL-3.0-or-later
#include "../../editor/EditorFixture.h"
#include "../../media/MediaFixtures.h"
#include "../../player/PlayerTestSupport.h"
#include "editorwin/bars/EditorBottomWaveformView.h"
#include "player/MPlayerViewModel.h"
#include "player/MPreference.h"
#include "support/TestWork.h"
#include "texts/Texts.h"
#include "waveform/EditorWaveform.h"
#include "waveform/WaveformPeaks.h"
#include "waveform/views/WaveformEnergyView.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QUrl>

namespace {

// Tests write a level file, build an EditorWaveform on the editor and let its load run through the
// work runner and the event loop. The file is removed before and after each test, since its
// presence decides whether a load succeeds.
class WaveformPanelTest : public EditorTest {
protected:
    // The data folder outlives a test: each starts without waveform data.
    WaveformPanelTest() { QFile::remove(project.waveformDataPath()); }
    ~WaveformPanelTest() override { QFile::remove(project.waveformDataPath()); }
    // A level file: one byte per 10 ms.
    void writeData(const QByteArray& levels) {
        const QString path = project.waveformDataPath();
        // Opening a QFile for writing does not create missing folders, so the level file's folder
        // is made first.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // A failed assertion leaves only this helper and the calling test goes on, so a later
        // check of the load state may fail as a consequence.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(levels);
    }
    // Waits on the event loop until the load has ended.
    static void waitForLoad(EditorWaveform& waveform) {
        QElapsedTimer timer;
        timer.start();
        // Watches for loading only, not for the refreshing state of a reload. After ten seconds it
        // gives up silently, so callers check the state themselves afterwards.
        while (waveform.loadState() == WaveformLoadState::loading && timer.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    TestWork work;
};

} // namespace

TEST_F(WaveformPanelTest, ExistingDataLoadsWithoutTheMediaTools) {
    // There is no extracted audio: only the level file can make this succeed.
    writeData(QByteArray("\x19\x00\xff", 3));
    open();
    EditorWaveform waveform(*vm, work.runner());
    waveform.loadOnce();
    // The state changes within loadOnce() itself, while the result arrives later through the event
    // loop. Other tests rely on this to see whether a second load was started.
    EXPECT_EQ(waveform.loadState(), WaveformLoadState::loading);
    waitForLoad(waveform);
    ASSERT_EQ(waveform.loadState(), WaveformLoadState::success);
    ASSERT_EQ(waveform.datas().size(), 3);
    EXPECT_FLOAT_EQ(waveform.datas().at(0), 25.0f / 255.0f);
    EXPECT_EQ(waveform.datas().at(1), 0.0f);
    EXPECT_EQ(waveform.datas().at(2), 1.0f);
}

TEST_F(WaveformPanelTest, MissingAudioFailsAndIsNotRetriedWhileAnEmptyLevelFileLoadsNoValues) {
    open();
    EditorWaveform missing(*vm, work.runner());
    missing.loadOnce();
    waitForLoad(missing);
    EXPECT_EQ(missing.loadState(), WaveformLoadState::fail);
    // A new attempt would put the state back to loading at once, so finding it still failed shows
    // that the call did nothing.
    missing.loadOnce(); // runs once per editor
    EXPECT_EQ(missing.loadState(), WaveformLoadState::fail);

    writeData({});
    // A second object is needed here, because the first one has already used up its only
    // loadOnce().
    EditorWaveform empty(*vm, work.runner());
    empty.loadOnce();
    waitForLoad(empty);
    EXPECT_EQ(empty.loadState(), WaveformLoadState::success);
    EXPECT_TRUE(empty.datas().isEmpty());
}

TEST_F(WaveformPanelTest, PeaksFoldAmplitudesIntoSilenceToLoudSamples) {
    EXPECT_TRUE(Waveform::peakSamples({}, 10).isEmpty());
    EXPECT_TRUE(Waveform::peakSamples({0.5f}, 0).isEmpty());
    // The buckets are {0, 0.25} and {0.5, 1}. Each takes its largest amplitude, divides it by the
    // overall maximum of 1 and subtracts the result from 1, which gives 0.75 and 0.
    const QList<float> samples = Waveform::peakSamples({0.0f, 0.25f, 0.5f, 1.0f}, 2);
    ASSERT_EQ(samples.size(), 2);
    EXPECT_FLOAT_EQ(samples.at(0), 0.75f); // loudest 0.25 of 1
    EXPECT_FLOAT_EQ(samples.at(1), 0.0f);
    // More buckets than amplitudes repeat the nearest one.
    EXPECT_EQ(Waveform::peakSamples({1.0f}, 3), QList<float>({0.0f, 0.0f, 0.0f}));
    // All silent: every sample is silence, with no division by zero.
    EXPECT_EQ(Waveform::peakSamples({0.0f, 0.0f}, 2), QList<float>({1.0f, 1.0f}));
}

TEST_F(WaveformPanelTest, PanelShowsItsOverlaysAndStaysWithinItsHeight) {
    writeData(QByteArray("\x7f\x3f", 2));
    open();
    EditorWaveform waveform(*vm, work.runner());
    EditorBottomWaveformView panel(*vm, waveform, nullptr);
    EXPECT_EQ(panel.maximumHeight(), 327);
    // Building the panel does not load anything; the load begins when the panel is first shown.
    EXPECT_FALSE(waveform.hasStartedLoading());
    panel.resize(600, 300);
    panel.show();
    EXPECT_TRUE(waveform.hasStartedLoading());
    EXPECT_TRUE(panel.findChild<QWidget*>() != nullptr);
    waitForLoad(waveform);
    EXPECT_EQ(waveform.loadState(), WaveformLoadState::success);
    // Without a player the loaded waveform is not drawn; the overlays still work.
    EXPECT_FALSE(panel.showsWaveform());
    EXPECT_EQ(waveform.alignCountText(), QStringLiteral("0/0"));
    // Showing the same panel again starts no second load.
    panel.hide();
    panel.show();
    EXPECT_EQ(waveform.loadState(), WaveformLoadState::success);
}

// The project's switch, a file task and a fitting layout are all required. Each of the last three
// cases changes one of these against the first case, so each condition is proved on its own.
TEST_F(WaveformPanelTest, TheTablePlacesThePanelForFileTasksBesideThePlayerOnly) {
    struct Case {
        bool showWaveform;
        TaskFileKind kind;
        EditorLayout layout;
        bool placed;
    } cases[] = {
        {true, TaskFileKind::file, EditorLayout::hstack, true},
        {true, TaskFileKind::file, EditorLayout::largeSizePreview, true},
        {false, TaskFileKind::file, EditorLayout::hstack, false},
        {true, TaskFileKind::stream, EditorLayout::hstack, false},
        {true, TaskFileKind::file, EditorLayout::vstack, false},
    };
    for (const Case& c : cases) {
        // The cases alter copies, so one case's settings do not carry over to the next through the
        // fixture's project and task.
        RProject p = project;
        p.showWaveform = c.showWaveform;
        RTask t = task;
        t.fileKind = c.kind;
        EXPECT_EQ(EditorBottomWaveformView::isPlaced(p, t, c.layout), c.placed) << int(c.layout);
    }
}

TEST_F(WaveformPanelTest, TheViewLastsThroughAReloadAndStartsAfreshAfterAFailedOne) {
    // At one byte per 10 ms, 500 bytes stand for five seconds of sound.
    writeData(QByteArray(500, char(40)));
    open();
    // libmpv refuses to create a player unless the numeric locale is C, so the locale has to be
    // set before anything of mpv is started.
    MPlayerKit::useCNumericLocale();
    MPlayerKit::initMPV();
    FakeInhibitor inhibitor;
    SleepPreventer sleepPreventer(inhibitor.backend());
    QTemporaryDir watchLater;
    MpvLaunchOptions options;
    // The null outputs let the player exist without a video window or a sound device.
    options.vo = QStringLiteral("null");
    options.ao = QStringLiteral("null");
    options.watchLaterDirectory = watchLater.path();
    PlayerPool pool(options, sleepPreventer);
    MPlayerViewModel player(pool, std::nullopt, std::nullopt, vm.get(), MPlayerPlace::editor, false, 0);
    EditorWaveform waveform(*vm, work.runner());
    EditorBottomWaveformView panel(*vm, waveform, &player);
    panel.resize(800, 327);
    panel.show();
    EXPECT_EQ(panel.energyView(), nullptr); // loading
    waitForLoad(waveform);
    ASSERT_EQ(waveform.loadState(), WaveformLoadState::success);
    // A QPointer becomes null when its widget is deleted. That lets the check after the failed
    // reload prove that the view is gone and not just hidden.
    QPointer<WaveformEnergyView> view = panel.energyView();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->isVisible());
    // Moves the view away from its initial state. The flag later shows whether a view is the old
    // one, where it is still set, or a new one, where it is off again.
    view->setShowTranslateText(true);

    // A reload keeps the view and its state while it refreshes and after.
    const auto waitWhileRefreshing = [&] {
        QElapsedTimer timer;
        timer.start();
        while (waveform.loadState() == WaveformLoadState::refreshing && timer.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    waveform.reload();
    // Checked before any event is processed, so this covers the time in which the reload is still
    // running.
    EXPECT_EQ(panel.energyView(), view.data());
    waitWhileRefreshing();
    ASSERT_EQ(waveform.loadState(), WaveformLoadState::success);
    EXPECT_EQ(panel.energyView(), view.data());
    EXPECT_TRUE(view->isShowTranslateText());

    // A failed reload removes it; the next success makes a new one.
    QFile::remove(project.waveformDataPath());
    // With the level file removed there is no extracted audio to fall back on, so this reload has
    // to fail.
    waveform.reload();
    waitWhileRefreshing();
    ASSERT_EQ(waveform.loadState(), WaveformLoadState::fail);
    EXPECT_EQ(panel.energyView(), nullptr);
    EXPECT_FALSE(view);
    writeData(QByteArray(500, char(40)));
    waveform.reload();
    waitWhileRefreshing();
    ASSERT_TRUE(panel.energyView());
    EXPECT_FALSE(panel.energyView()->isShowTranslateText());
    EXPECT_EQ(panel.energyView()->lastScrollPosition(), 0);
}

// A video without any sound says so where the waveform would be; media with
// sound not decoded yet (no decoded sound named, or the named file gone) says
// the load failed and why.
TEST_F(WaveformPanelTest, MediaWithoutSoundSaysSoInTheWaveformsPlace) {
    MediaFixtures media;
    struct Case {
        const char* what;
        QString file;
        std::optional<QString> decoded;
        QString shown;
    };
    const QString notDecoded =
        Texts::textLoadWavefromDataFail() + u'\n' + Texts::textTheSoundOfThisMediaIsNotDecodedYetSoThereIsN();
    // The file names contain spaces, an accent and an apostrophe, so each case also covers the way
    // from path to URL and back. The last two cases differ only in whether a decoded file is
    // named, and both must show the same text.
    const QList<Case> cases{
        {"a video without sound", media.silentVideo(QStringLiteral("no sound d'été.mp4")), std::nullopt,
         Texts::textThisMediaHasNoSoundSoThereIsNoWaveform()},
        {"audio not extracted", media.tone(QStringLiteral("tone d'été.m4a"), 1.0), std::nullopt, notDecoded},
        {"decoded audio gone", media.tone(QStringLiteral("tone d'été.m4a"), 1.0),
         QUrl::fromLocalFile(media.path(QStringLiteral("gone/audio.wav"))).toString(), notDecoded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RProject>(project.projectId, [&](RProject& p) {
                p.fileUrl = QUrl::fromLocalFile(c.file).toString();
                p.audioUrl = c.decoded;
            });
        });
        // The write changes the stored record only. The fixture's copy is read again before the
        // editor opens, so that both hold the URLs of this case.
        project = *ObjectStore::object<RProject>(project.projectId);
        open();
        EditorWaveform waveform(*vm, work.runner());
        EditorBottomWaveformView panel(*vm, waveform, nullptr);
        panel.resize(600, 300);
        panel.show();
        waitForLoad(waveform);
        ASSERT_EQ(waveform.loadState(), WaveformLoadState::fail);
        auto* text = panel.findChild<QLabel*>(QStringLiteral("waveformFailedText"));
        ASSERT_NE(text, nullptr);
        // A child widget counts as visible only when its parents are shown too, so this check
        // depends on the panel.show() above.
        EXPECT_TRUE(text->isVisible());
        EXPECT_EQ(text->text(), c.shown);
    }
}
