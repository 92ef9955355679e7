// SPDX-License-Identifier: GPL-3.0-or-later
// Pointer editing, the row menu and the toolbar of the editor waveform, over
// an editor of a database built in the test; no widget is shown.
#include "../../editor/EditorFixture.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "support/TestWork.h"
#include "texts/Texts.h"
#include "waveform/EditorWaveform.h"
#include "waveform/views/WaveformEnergyView.h"
#include "waveform/views/WaveformRowMenu.h"
#include "waveform/views/WaveformToolbar.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>

namespace {

class WaveformEditingTest : public EditorTest {
protected:
    WaveformEditingTest() { QDir(projectFolderPath(project.projectId)).removeRecursively(); }
    ~WaveformEditingTest() override {
        view.reset();
        waveform.reset();
        SettingsStore::write(SettingsKey::waveform_denoise, false);
        QDir(projectFolderPath(project.projectId)).removeRecursively();
    }

    // 10 s of levels, the rows, and the view over them at zoom 1 (1.5 points a bar).
    WaveformEnergyView& make(const QList<RowSpec>& specs) {
        QDir().mkpath(QFileInfo(project.waveformDataPath()).path());
        QFile file(project.waveformDataPath());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(1000, char(100)));
        file.close();
        rows = addRows(specs);
        open();
        vm->attachPlayer(&player);
        waveform = std::make_unique<EditorWaveform>(*vm, work.runner());
        waveform->loadOnce();
        waitWhileLoading();
        settle();
        view = std::make_unique<WaveformEnergyView>(*vm, *waveform, nullptr, 250);
        return *view;
    }
    void waitWhileLoading() {
        QElapsedTimer timer;
        timer.start();
        while ((waveform->loadState() == WaveformLoadState::loading ||
                waveform->loadState() == WaveformLoadState::refreshing) &&
               timer.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // A press at from, a move to `to` when it differs, and the release there.
    void drag(QPointF from, QPointF to) {
        view->handleDragChanged(from, from, {0, 0});
        if (to != from)
            view->handleDragChanged(from, to, to - from);
        view->handleDragEnded(to);
    }

    TestWork work;
    QList<RSubtitle> rows;
    std::unique_ptr<EditorWaveform> waveform;
    std::unique_ptr<WaveformEnergyView> view;
};

} // namespace

TEST_F(WaveformEditingTest, DraggingAnEndMarkerWritesTheNewEndAndSeeksThere) {
    make({{1, 1000, 2000, "one"}, {2, 3000, 4000, "two"}});
    drag({295, 45}, {445, 45}); // the end marker, 100 bars to the right
    EXPECT_EQ(stored(rows[0].id).t1, 3000);
    EXPECT_EQ(stored(rows[0].id).tlen, 2000);
    EXPECT_EQ(stored(rows[0].id).tft, stored(rows[0].id).timeRangeText());
    ASSERT_FALSE(player.seeks.isEmpty());
    EXPECT_DOUBLE_EQ(player.seeks.last(), 3.0);
    EXPECT_TRUE(port.events.contains(QStringLiteral("Waveform Align")));
    EXPECT_FALSE(view->dragState().isDragging); // the drag state is fresh again
}

TEST_F(WaveformEditingTest, DropsPastTheOtherEdgeOrTheMediasEndWithoutMovementOrOnErasedRows) {
    make({{1, 1000, 2000, "one"}, {2, 3000, 4000, "gone"}});
    writeRow(rows[1].id, [](RSubtitle& r) { r.erased = true; });
    settle();

    drag({155, 45}, {500, 45}); // a start dragged past the end keeps 100 ms
    EXPECT_EQ(stored(rows[0].id).t0, 1900);

    // Past the end of the media (10 s of levels): the end goes to the
    // media's end, as the person sees it go, and the player follows.
    drag({295, 45}, {2000, 45});
    EXPECT_EQ(stored(rows[0].id).t1, 10000);
    ASSERT_FALSE(player.seeks.isEmpty());
    EXPECT_DOUBLE_EQ(player.seeks.last(), 10.0);
    writeRow(rows[0].id, [](RSubtitle& r) {
        r.t1 = 2000;
        r.tlen = r.t1 - r.t0;
        r.tft = r.timeRangeText();
    });
    settle();
    const qsizetype seeks = player.seeks.size();

    drag({295, 45}, {295, 45}); // pressed and released in place: nothing written, no seek
    EXPECT_EQ(stored(rows[0].id).t1, 2000);
    EXPECT_EQ(player.seeks.size(), seeks);

    // The erased row's marker takes no drag: the press is a click that seeks
    // to the bar (below the band's check no row is chosen).
    drag({455, 45}, {600, 45});
    EXPECT_EQ(stored(rows[1].id).t0, 3000);
    ASSERT_EQ(player.seeks.size(), seeks + 1);
    EXPECT_DOUBLE_EQ(player.seeks.last(), 4.0); // x 600 is bar 400
}

TEST_F(WaveformEditingTest, TheDropWritesTheRowPressedEvenWhenTheListChangedMeanwhile) {
    make({{5, 1000, 2000, "pressed"}});
    view->handleDragChanged({295, 45}, {295, 45}, {0, 0});
    // A row arrives before it while the pointer is held.
    const QList<RSubtitle> before = addRows({{1, 100, 500, "new"}});
    settle();
    ASSERT_EQ(vm->subtitles().first().id, before.first().id);
    view->handleDragChanged({295, 45}, {445, 45}, {150, 0});
    view->handleDragEnded({445, 45});
    EXPECT_EQ(stored(rows[0].id).t1, 3000);
    EXPECT_EQ(stored(before[0].id).t1, 500);
}

TEST_F(WaveformEditingTest, AClickSelectsTheRowInTheBandElseSeeksAndClearsThePick) {
    make({{1, 1000, 2000, "one"}});
    drag({200, 20}, {200, 20});
    EXPECT_TRUE(vm->stSelection().contains(rows[0].id));
    ASSERT_TRUE(vm->waveformSelectedSubtitle.has_value()); // the player is paused
    EXPECT_TRUE(player.seeks.isEmpty());

    waveform->currentPlayerTimeEditMode = true;
    drag({200, 100}, {201, 101}); // below the band, moved less than 4 points
    EXPECT_FALSE(vm->waveformSelectedSubtitle.has_value());
    ASSERT_EQ(player.seeks.size(), 1);
    EXPECT_DOUBLE_EQ(player.seeks.last(), 1.34); // x 201 is bar 134
    EXPECT_FALSE(waveform->currentPlayerTimeEditMode);

    drag({5000, 100}, {5000, 100}); // beyond the data: nothing
    EXPECT_EQ(player.seeks.size(), 1);
}

TEST_F(WaveformEditingTest, TheRowMenuOffersTheRowUnderThePointerOrADisabledHint) {
    make({{1, 1000, 2000, "one"}, {2, 3000, 4000, "two"}});
    QMenu outside;
    drag({350, 100}, {350, 100}); // the gap: a click that leaves the pointer there
    view->rowContextMenu(outside);
    ASSERT_EQ(outside.actions().size(), 1);
    EXPECT_FALSE(outside.actions().first()->isEnabled());
    EXPECT_EQ(outside.actions().first()->text(), Texts::textNotPartOfTheSubtitleArea());

    QMenu below;
    drag({200, 200}, {200, 200}); // far below the band, inside the first row's span
    view->rowContextMenu(below);
    QAction* next = below.findChild<QAction*>(QStringLiteral("waveformExtendToNext"));
    ASSERT_NE(next, nullptr);
    EXPECT_NE(below.findChild<QAction*>(QStringLiteral("waveformPlaySegment")), nullptr);
    EXPECT_NE(below.findChild<QAction*>(QStringLiteral("waveformAlignRow")), nullptr);
    next->trigger();
    EXPECT_EQ(stored(rows[0].id).t1, 3000); // the gap is closed
    below.findChild<QAction*>(QStringLiteral("waveformExtendToPrevious"))->trigger();
    EXPECT_EQ(stored(rows[0].id).t0, 0);
}

TEST(WaveformRowMenuTest, ThePlayLabelCutsTextsLongerThan20Characters) {
    const QString prefix = Texts::textPlaySegment() + QStringLiteral(" -> ");
    const struct {
        QString text;
        QString shown;
    } cases[] = {
        {QStringLiteral("12345678901234567890"), QStringLiteral("12345678901234567890")},
        {QStringLiteral("123456789012345678901"), QStringLiteral("12345678901234567890...")},
        {QString(), QString()},
        // Characters as a reader counts them: a flag is one.
        {QStringLiteral("🇫🇷🇫🇷🇫🇷🇫🇷🇫🇷🇫🇷🇫🇷🇫🇷🇫🇷🇫🇷🇫🇷🇫🇷🇫🇷🇫🇷🇫🇷🇫🇷🇫🇷🇫🇷🇫🇷🇫🇷"),
         QStringLiteral("🇫🇷🇫🇷🇫🇷🇫🇷🇫🇷🇫🇷🇫🇷🇫🇷🇫🇷🇫🇷🇫🇷🇫🇷🇫🇷🇫🇷🇫🇷🇫🇷🇫🇷🇫🇷🇫🇷🇫🇷")},
    };
    for (const auto& c : cases) {
        RSubtitle row;
        row.text = c.text;
        row.text1 = QStringLiteral("never the translation");
        EXPECT_EQ(WaveformRowMenu::playSegmentLabel(row), prefix + c.shown) << c.text.toStdString();
    }
}

TEST_F(WaveformEditingTest, TheToolbarsMenusMarkTheStoredChoicesAndDenoiseReloads) {
    SettingsStore::write(SettingsKey::waveform_scroll_sensitivity, 4.0);
    make({{1, 1000, 2000, "one"}});
    WaveformToolbar* bar = view->toolbar();
    ASSERT_NE(bar, nullptr);
    bar->fillSettingsMenu();
    QMenu* menu = bar->settingsMenu();
    for (int i = 0; i < 3; ++i) // a stored speed of 4 marks none
        EXPECT_TRUE(menu->findChild<QAction*>(QStringLiteral("waveformScrollSpeed%1").arg(i))->icon().isNull());
    menu->findChild<QAction*>(QStringLiteral("waveformScrollSpeed1"))->trigger();
    EXPECT_EQ(SettingsStore::read(SettingsKey::waveform_scroll_sensitivity), 6.0);
    EXPECT_NE(menu->findChild<QAction*>(QStringLiteral("waveformAlignAll")), nullptr);
    EXPECT_EQ(menu->findChild<QAction*>(QStringLiteral("waveformReload")), nullptr);

    QAction* denoise = menu->findChild<QAction*>(QStringLiteral("waveformDenoise"));
    ASSERT_NE(denoise, nullptr);
    EXPECT_FALSE(denoise->isChecked());
    denoise->trigger();
    EXPECT_TRUE(SettingsStore::read(SettingsKey::waveform_denoise));
    QCoreApplication::processEvents();
    EXPECT_EQ(waveform->loadState(), WaveformLoadState::refreshing);
    waitWhileLoading();
    SettingsStore::write(SettingsKey::waveform_scroll_sensitivity, 6.0);
}

TEST_F(WaveformEditingTest, TheTimeTextTurnsIntoAFieldWhoseReturnSeeks) {
    make({{1, 1000, 2000, "one"}});
    vm->currentPlayerTime = 3725.5;
    WaveformToolbar* bar = view->toolbar();
    bar->beginTimeEdit();
    EXPECT_TRUE(waveform->currentPlayerTimeEditMode);
    EXPECT_EQ(waveform->currentPlayerTimeEditText, QStringLiteral("01:02:05,500"));
    EXPECT_FALSE(bar->plan().stepsEnabled); // paused, but editing
    waveform->currentPlayerTimeEditText = QStringLiteral("00:00:07,250");
    waveform->applyCurrentTimeEdit();
    EXPECT_DOUBLE_EQ(player.seeks.last(), 7.25);
    EXPECT_TRUE(bar->plan().stepsEnabled);
}
