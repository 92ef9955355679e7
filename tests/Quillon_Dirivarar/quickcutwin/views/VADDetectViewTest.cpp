// SPDX-License-Identifier: GPL-3.0-or-later
// The silence detection popup offscreen over a real session: the sliders and
// their stored settings, the result rows, the actions against a prepared
// "audio.wav", and the popup following the session's flag.
#include "support/TestWork.h"

#include "media/WavFile.h"
#include "platform/settings/SettingsStore.h"
#include "quickcut/QuickCutViewModel.h"
#include "quickcutwin/views/VADDetectView.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "velkkit/MText.h"
#include "support/WindowWait.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

namespace vad_detect_view_test {
namespace {

// Every test gets its own session over temporary folders. Members are destroyed in reverse order,
// so the session goes first, while the runner it was given and the cache folder it selected still
// exist. Keep it declared last.
class VADDetectViewTest : public ::testing::Test {
protected:
    VADDetectViewTest() {
        // The settings are reached through static calls and do not belong to the fixture, so a
        // value stored by one test could show up in the next. Both are set here before any view
        // reads them.
        SettingsStore::write(SettingsKey::vad_threshold, 0.015);
        SettingsStore::write(SettingsKey::vad_silenceDurationSec, 3.0);
        session = std::make_unique<QuickCutViewModel>(work.runner());
        session->selectCacheFolder(cache.path());
    }
    // 10 s of tone with a 3 s pause in the middle, prepared by the session.
    void openWav() {
        const QString media = source.filePath("talk.wav");
        {
            // The inner scope destroys the writer before the session is handed the path, so the
            // media is opened only once the file is finished.
            WavWriter writer(media, 16000, 1);
            // 16000 samples per second for 10 s gives 160000 samples, all starting at zero. The
            // loop fills in the tone and leaves samples 48000 to 95999, seconds 3 to 6, untouched
            // as the pause.
            std::vector<int16_t> samples(16000 * 10, 0);
            for (size_t i = 0; i < samples.size(); ++i)
                if (i < 16000 * 3 || i >= 16000 * 6)
                    samples[i] = int16_t(10000 * std::sin(2 * std::numbers::pi * 440 * double(i) / 16000));
            writer.append(samples.data(), samples.size());
            writer.finish();
        }
        ASSERT_TRUE(session->addMedia({media}));
        // qWaitFor keeps the event loop running while it polls, so the session can move to wavDone
        // during the wait.
        ASSERT_TRUE(QTest::qWaitFor([this] { return session->wavState() == CutMediaWavState::wavDone; }, 30000));
    }

    QTemporaryDir cache;
    QTemporaryDir source;
    TestWork work;
    std::unique_ptr<QuickCutViewModel> session;
};

TEST_F(VADDetectViewTest, FirstOpeningShowsLevel3AndStoresNothing) {
    VADDetectView view(*session);
    view.show();
    EXPECT_EQ(view.thresholdSlider()->value(), 3);
    EXPECT_EQ(view.thresholdText()->text(), "3");
    // Showing the stored 0.015 as a level must not change the stored number itself.
    EXPECT_EQ(SettingsStore::read(SettingsKey::vad_threshold), 0.015);
    EXPECT_EQ(view.durationSlider()->value(), 3);
    EXPECT_EQ(view.durationText()->text(), "3s");
    // Without a WAV the actions do nothing.
    view.runButton()->click();
    view.analyseButton()->click();
    // click() calls directly connected slots before it returns, so a started detection would
    // already show here without waiting.
    EXPECT_FALSE(session->isVadProcessing());
    EXPECT_TRUE(view.runButton()->isVisible());
}

TEST_F(VADDetectViewTest, SlidersStoreAndReopeningShowsTheStoredLevel) {
    {
        // This view is gone before the second one is built, so the second can only get its
        // positions from the stored settings.
        VADDetectView view(*session);
        view.show();
        view.thresholdSlider()->setValue(1);
        EXPECT_EQ(SettingsStore::read(SettingsKey::vad_threshold), 0.0005);
        view.durationSlider()->setValue(5);
        EXPECT_EQ(SettingsStore::read(SettingsKey::vad_silenceDurationSec), 5.0);
        EXPECT_EQ(view.durationText()->text(), "5s");
    }
    VADDetectView again(*session);
    again.show();
    EXPECT_EQ(again.thresholdSlider()->value(), 1);
    EXPECT_EQ(again.durationSlider()->value(), 5);
}

TEST_F(VADDetectViewTest, AStoredDurationThatIsNoNumberShows3s) {
    // NaN and infinity fall back to 3, while finite values are held to the slider's range: 0
    // becomes 1, 9 becomes 5 and 2 stays 2.
    const struct {
        double stored;
        int shown;
    } cases[] = {{NAN, 3}, {INFINITY, 3}, {0, 1}, {9, 5}, {2, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(VADDetectView::shownDuration(c.stored), c.shown) << c.stored;
}

TEST_F(VADDetectViewTest, RowsShowFinishedPresetsAndApplyFromFourKeptChunks) {
    VADDetectView view(*session);
    view.show();
    const auto rows = view.resultRows();
    // Row i belongs to analytics()[i]; the checks below rely on that shared index.
    ASSERT_EQ(rows.size(), 6);
    for (auto* row : rows)
        EXPECT_FALSE(row->isVisible());
    QList<QCCutPointRef> four, three;
    for (int i = 1; i <= 4; ++i)
        four << QCCutPoint::make(i);
    for (int i = 1; i <= 3; ++i)
        three << QCCutPoint::make(i);
    // The list now holds four points, but the ignored one does not count: the row reads 3, and its
    // apply button stays hidden.
    three << QCCutPoint::make(9, QCChunkType::ignore);
    session->analytics()[3]->setResult(four);
    session->analytics()[0]->setResult(three);
    // No event loop runs between setResult and these checks, so a row has to update within the
    // call itself.
    EXPECT_TRUE(rows[3]->isVisible());
    EXPECT_EQ(rows[3]->text()->text(), "3,2s -> 4 " + MText::sysChunk());
    EXPECT_TRUE(rows[3]->applyButton()->isVisible());
    EXPECT_TRUE(rows[0]->isVisible());
    EXPECT_EQ(rows[0]->text()->text(), "2,3s -> 3 " + MText::sysChunk());
    EXPECT_FALSE(rows[0]->applyButton()->isVisible());
    EXPECT_FALSE(rows[0]->text()->isEnabled());
    // A new run hides the row again, although it was showing an earlier result.
    session->analytics()[3]->setRunning();
    EXPECT_FALSE(rows[3]->isVisible());
}

TEST_F(VADDetectViewTest, TheMagnifierFillsTheRowsAndRunCutsAndCloses) {
    openWav();
    VADDetectPresenter presenter(
        *session, [] { return nullptr; }, nullptr);
    // Setting the flag creates the popup at once, which is why it can be fetched on the next line.
    session->editor().setShowVADDetect(true);
    ASSERT_TRUE(presenter.popup());
    VADDetectView* view = presenter.popup()->view();
    EXPECT_TRUE(view->isVisible());
    view->analyseButton()->click();
    // While it runs: the progress and no run button.
    EXPECT_TRUE(view->progressText()->isVisible());
    EXPECT_EQ(view->progressText()->text(), "0.0%");
    EXPECT_FALSE(view->runButton()->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !session->isVadProcessing(); }, 30000));
    // All six rows appear once the detection ends, whatever number of chunks each preset found.
    for (auto* row : view->resultRows())
        EXPECT_TRUE(row->isVisible());
    EXPECT_TRUE(view->runButton()->isVisible());
    view->thresholdSlider()->setValue(3);
    // Two seconds is shorter than the 3 s pause in the prepared audio, so the pause is long enough
    // to be cut out.
    view->durationSlider()->setValue(2);
    view->runButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !session->editor().isShowVADDetect(); }, 30000));
    // The pause gives two points: the first at second 4, inside the silence, and the second with
    // the ignored chunk on its left.
    ASSERT_EQ(session->editor().cutPoints().size(), 2);
    EXPECT_EQ(session->editor().cutPoints()[0]->cutOnSecond, 4);
    EXPECT_EQ(session->editor().cutPoints()[1]->leftChunkType, QCChunkType::ignore);
    // The popup may outlive the cleared flag for a moment, so the event loop runs briefly before
    // its absence is checked.
    QTest::qWait(50);
    EXPECT_FALSE(presenter.popup());
}

TEST_F(VADDetectViewTest, ClosingThePopupClearsTheFlag) {
    VADDetectPresenter presenter(
        *session, [] { return nullptr; }, nullptr);
    session->editor().setShowVADDetect(true);
    ASSERT_TRUE(presenter.popup());
    presenter.popup()->view()->closeButton()->click();
    EXPECT_FALSE(session->editor().isShowVADDetect());
    // The flag is raised again without letting the event loop run, so reopening must work
    // immediately after a close.
    session->editor().setShowVADDetect(true);
    ASSERT_TRUE(presenter.popup());
    presenter.popup()->hide(); // Escape or a click outside
    EXPECT_FALSE(session->editor().isShowVADDetect());
}

// Opened under a button with just room for it, the popup then grows as the
// detection's results fill its rows: it stays inside the screen's available
// area, moved up rather than past the bottom edge.
TEST_F(VADDetectViewTest, ThePopupStaysOnTheScreenWhenItsResultsMakeItGrow) {
    QPushButton anchor(QStringLiteral("detect"));
    anchor.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    anchor.resize(80, 30);
    VADDetectPresenter presenter(
        *session, [&anchor] { return &anchor; }, nullptr);

    session->editor().setShowVADDetect(true);
    ASSERT_TRUE(presenter.popup());
    // This first opening only measures the popup's height while its rows are empty; the placement
    // below needs that number.
    const int opened = presenter.popup()->height();
    session->editor().setShowVADDetect(false);
    QTest::qWait(50);

    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The button leaves the empty popup's height plus about 10 pixels beneath it. With a bottom
    // edge at 1079 and a height of 300, the button sits at 739 and ends at 768, leaving 311
    // pixels.
    anchor.move(area.right() - 200, area.bottom() - anchor.height() - opened - 10);
    anchor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&anchor, kWindowWaitMs));
    session->editor().setShowVADDetect(true);
    ASSERT_TRUE(presenter.popup());
    VADDetectPopup* popup = presenter.popup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup, kWindowWaitMs));
    EXPECT_TRUE(area.contains(popup->geometry())) << "opened";
    EXPECT_GT(popup->y(), anchor.y()) << "under its button";

    QList<QCCutPointRef> cuts;
    // Four kept chunks per row also bring up the apply buttons, as the row test above shows.
    for (int i = 1; i <= 4; ++i)
        cuts << QCCutPoint::make(i);
    for (int i = 0; i < 6; ++i)
        session->analytics()[i]->setResult(cuts);
    // Growing by more than 40 pixels exceeds the roughly 10 to spare, so a popup that kept its
    // place right under the button would cross the bottom edge.
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->height() > opened + 40; }, 15000)) << "the rows made it grow";
    QTest::qWait(50);
    EXPECT_TRUE(area.contains(popup->geometry())) << "grown to " << popup->height();
}

} // namespace
} // namespace vad_detect_view_test
