// SPDX-License-Identifier: GPL-3.0-or-later
#include "../../editor/EditorFixture.h"
#include "editorwin/bars/EditorBottomWaveformView.h"
#include "editorwin/bars/WaveformPanelModel.h"
#include "support/TestWork.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

namespace {

class WaveformPanelTest : public EditorTest {
protected:
    // The data folder outlives a test: each starts without waveform data.
    WaveformPanelTest() { QFile::remove(project.waveformDataPath()); }
    ~WaveformPanelTest() override { QFile::remove(project.waveformDataPath()); }
    void writeData(const QStringList& levels) {
        const QString path = project.waveformDataPath();
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (const QString& level : levels)
            file.write(("frame:0\nlavfi.astats.Overall.RMS_level=" + level + "\n").toUtf8());
    }
    // Waits on the event loop until the load has ended.
    static void waitForLoad(WaveformPanelModel& model) {
        QElapsedTimer timer;
        timer.start();
        while (model.loadState() == WaveformLoadState::loading && timer.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    TestWork work;
};

} // namespace

TEST_F(WaveformPanelTest, ExistingDataLoadsWithoutTheMediaTools) {
    // There is no extracted audio: only the data file can make this succeed.
    writeData({"-20.0", "-inf", "0.0"});
    WaveformPanelModel model(project, work.runner());
    model.loadOnce();
    EXPECT_EQ(model.loadState(), WaveformLoadState::loading);
    waitForLoad(model);
    ASSERT_EQ(model.loadState(), WaveformLoadState::success);
    ASSERT_EQ(model.amplitudes().size(), 3);
    EXPECT_NEAR(model.amplitudes().at(0), 0.1, 1e-6);
    EXPECT_EQ(model.amplitudes().at(1), 0.0f);
}

TEST_F(WaveformPanelTest, MissingAudioOrEmptyDataFailsAndIsNotRetried) {
    WaveformPanelModel missing(project, work.runner());
    missing.loadOnce();
    waitForLoad(missing);
    EXPECT_EQ(missing.loadState(), WaveformLoadState::fail);
    missing.loadOnce(); // runs once per panel
    EXPECT_EQ(missing.loadState(), WaveformLoadState::fail);

    writeData({});
    WaveformPanelModel empty(project, work.runner());
    empty.loadOnce();
    waitForLoad(empty);
    EXPECT_EQ(empty.loadState(), WaveformLoadState::fail);
}

TEST_F(WaveformPanelTest, PeaksFoldAmplitudesIntoSilenceToLoudSamples) {
    EXPECT_TRUE(WaveformLoading::peakSamples({}, 10).isEmpty());
    EXPECT_TRUE(WaveformLoading::peakSamples({0.5f}, 0).isEmpty());
    const QList<float> samples = WaveformLoading::peakSamples({0.0f, 0.25f, 0.5f, 1.0f}, 2);
    ASSERT_EQ(samples.size(), 2);
    EXPECT_FLOAT_EQ(samples.at(0), 0.75f); // loudest 0.25 of 1
    EXPECT_FLOAT_EQ(samples.at(1), 0.0f);
    // More buckets than amplitudes repeat the nearest one.
    EXPECT_EQ(WaveformLoading::peakSamples({1.0f}, 3), QList<float>({0.0f, 0.0f, 0.0f}));
    // All silent: every sample is silence, with no division by zero.
    EXPECT_EQ(WaveformLoading::peakSamples({0.0f, 0.0f}, 2), QList<float>({1.0f, 1.0f}));
}

TEST_F(WaveformPanelTest, PanelShowsItsOverlaysAndStaysWithinItsHeight) {
    writeData({"-6.0", "-12.0"});
    open();
    EditorBottomWaveformView panel(*vm, project, nullptr, work.runner());
    EXPECT_EQ(panel.maximumHeight(), 327);
    EXPECT_FALSE(panel.model().hasStartedLoading());
    panel.resize(600, 300);
    panel.show();
    EXPECT_TRUE(panel.model().hasStartedLoading());
    EXPECT_TRUE(panel.findChild<QWidget*>() != nullptr);
    waitForLoad(panel.model());
    EXPECT_EQ(panel.model().loadState(), WaveformLoadState::success);
    // Without a player the loaded waveform is not drawn; the overlays still work.
    EXPECT_FALSE(panel.showsWaveform());
    panel.model().setAlignment(true, 12, 80);
    EXPECT_EQ(panel.model().alignCountText(), QStringLiteral("12/80"));
    // Showing the same panel again starts no second load.
    panel.hide();
    panel.show();
    EXPECT_EQ(panel.model().loadState(), WaveformLoadState::success);
}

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
        RProject p = project;
        p.showWaveform = c.showWaveform;
        RTask t = task;
        t.fileKind = c.kind;
        EXPECT_EQ(EditorBottomWaveformView::isPlaced(p, t, c.layout), c.placed) << int(c.layout);
    }
}
