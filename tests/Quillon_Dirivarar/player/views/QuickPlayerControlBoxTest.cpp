// SPDX-License-Identifier: GPL-3.0-or-later
#include "../PlayerTestSupport.h"

#include "player/MPlayerViewModel.h"
#include "player/MpvNames.h"
#include "player/PlayerCore.h"
#include "player/PlayerEditor.h"
#include "player/views/QuickPlayerControlBox.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"

#include <QSlider>
#include <QToolButton>

namespace {

// Checks the quick player's control box against an editor that answers from plain fields and
// stores what is written back. Each test sets those fields, builds a view model on a pooled core
// and then the box on both, so the editor has to be declared first and outlive them. Clicks on the
// box come back through the setters and are read from the same fields. Only the slider test loads
// media; the others set the length or the cover directly.
class MarkedRowsEditor : public PlayerEditor {
public:
    QString projectId() const override { return QStringLiteral("p"); }
    double projectVideoWidth() const override { return 0; }
    double projectVideoHeight() const override { return 0; }
    double projectEditorViewWidth() const override { return 0; }
    double projectEditorViewHeight() const override { return 0; }
    qint64 projectAudioSelected() const override { return 1; }
    qint64 projectAudioLen() const override { return audioLen; }
    EditorLayout projectEditorLayout() const override { return layout; }
    bool isFloatPreviewWindowInTaskVM() const override { return false; }
    bool isQuickPreviewWindowFullScreen() const override { return fullScreen; }
    void setQuickPreviewWindowFullScreen(bool on) override { fullScreen = on; }
    bool isQuickPreviewWindowFloatingControlBox() const override { return floating; }
    void setQuickPreviewWindowFloatingControlBox(bool on) override { floating = on; }
    void clearWaveformSelectedSubtitle() override {}
    void setCurrentSpeed(double) override {}
    void setIsVideo(bool) override {}
    void storeProjectVideoSize(double, double) override {}
    void playerTimeDidChange(bool, double) override {}
    QList<MarkedRow> markedSubtitles() const override { return marked; }
    void selectRowsAndScroll(const QList<qint64>& ids) override { selected = ids; }

    // In milliseconds, the unit of the row times: 120000 is two minutes, and a row at 30000 reads
    // 00:00:30,000.
    qint64 audioLen = 120000;
    EditorLayout layout = EditorLayout::hstackLeft;
    bool fullScreen = false, floating = false;
    QList<MarkedRow> marked;
    QList<qint64> selected;
};

} // namespace

using ControlBoxTest = PlayerTest;

TEST_F(ControlBoxTest, BookmarkPlace) {
    // The place is the time's share of the length, scaled to the width: 30000 / 120000 * 400 =
    // 100.
    EXPECT_EQ(QuickPlayerControlBox::bookmarkX(30000, 120000, 400), 100.0);
    EXPECT_EQ(QuickPlayerControlBox::bookmarkX(0, 120000, 400), 0.0);
    EXPECT_FALSE(QuickPlayerControlBox::bookmarkX(30000, 0, 400).has_value()) << "no length, no place";
}

TEST_F(ControlBoxTest, BookmarksFollowTheMarkedRowsAndTheSetting) {
    MarkedRowsEditor editor;
    // The first value is the row id that a click hands back to the editor, the second its start
    // time.
    editor.marked = {{7, 30000, QStringLiteral("hello")}, {8, 60000, QStringLiteral("there")}};
    MPlayerViewModel model(*pool, std::nullopt, std::nullopt, &editor, MPlayerPlace::quickPlayer, false, 0);
    QuickPlayerControlBox box(model, editor);
    box.resize(700, 60);
    box.show();
    // The condition never holds, so this simply runs the event loop for about 50 ms to let the
    // layout settle; the result doesn't matter.
    waitFor([] { return false; }, 50);
    ASSERT_EQ(box.bookmarks().size(), 2);
    EXPECT_EQ(box.bookmarks().at(0)->toolTip(), QStringLiteral("00:00:30,000 hello"));
    const double width = box.navigationArea()->width();
    // The second row starts at 60000 of 120000, so its button is centred on the middle of the bar,
    // give or take rounding.
    EXPECT_NEAR(box.bookmarks().at(1)->geometry().center().x(), width / 2, 2);
    box.bookmarks().at(1)->click();
    EXPECT_EQ(editor.selected, QList<qint64>{8});

    SettingsStore::write(SettingsKey::editor_show_preview_marked, false);
    // The box learns of the changed setting through the event loop, so the bookmarks are polled.
    ASSERT_TRUE(waitFor([&] { return box.bookmarks().isEmpty(); }));
}

TEST_F(ControlBoxTest, ButtonsAndHeightsFollowTheMediaAndTheLayout) {
    MarkedRowsEditor editor;
    editor.layout = EditorLayout::vstack;
    MPlayerViewModel model(*pool, std::nullopt, std::nullopt, &editor, MPlayerPlace::quickPlayer, false, 0);
    QuickPlayerControlBox box(model, editor);
    EXPECT_EQ(box.navigationArea()->height(), 28);
    // This box is never shown, so isVisible would be false for every button; isHidden tells
    // whether the button itself was hidden.
    EXPECT_TRUE(box.floatingControlButton()->isHidden()) << "unknown media: no floating-control button";
    model.setCover(CoverType::movie);
    EXPECT_FALSE(box.floatingControlButton()->isHidden());
    model.setCover(CoverType::audio);
    EXPECT_TRUE(box.floatingControlButton()->isHidden());
    EXPECT_FALSE(box.fullScreenButton()->isHidden());
    box.fullScreenButton()->click();
    EXPECT_TRUE(editor.fullScreen);

    editor.layout = EditorLayout::hstack;
    // A second box is built after the layout changes, so the test doesn't depend on the first one
    // following it.
    QuickPlayerControlBox wide(model, editor);
    EXPECT_EQ(wide.navigationArea()->height(), 46);
}

TEST_F(ControlBoxTest, DraggingTheSliderSeeksExactlyAndMarksAUserSeek) {
    MarkedRowsEditor editor;
    MPlayerViewModel model(*pool, std::nullopt, std::nullopt, &editor, MPlayerPlace::quickPlayer, false, 0);
    QuickPlayerControlBox box(model, editor);
    PlayerCore& core = model.player();
    // The file is loaded first, because a share of the slider becomes a time only when the length
    // is known.
    ASSERT_TRUE(openAndWait(core, media.tone(QStringLiteral("ten.wav"), 10.0)));

    QSlider* slider = box.slider();
    slider->setValue(QuickPlayerControlBox::kSliderSteps / 2); // the player's own update: no seek
    EXPECT_FALSE(model.isManualSeek);

    // Holding the slider down is what sets a user's drag apart from the player's own updates,
    // which also go through setValue.
    slider->setSliderDown(true);
    slider->setValue(QuickPlayerControlBox::kSliderSteps / 10);
    EXPECT_TRUE(model.isManualSeek);
    // A second move in the same drag: 6/10 of ten seconds is 6.0 s, and this last position is the
    // one that must remain, not the 1.0 s of the first.
    slider->setValue(QuickPlayerControlBox::kSliderSteps * 6 / 10);
    slider->setSliderDown(false);
    EXPECT_DOUBLE_EQ(model.percentage(), 60.0);
    ASSERT_TRUE(waitFor([&] { return std::abs(core.mpv().getDouble(MpvName::timePos) - 6.0) < 0.05; }));
}
