// SPDX-License-Identifier: GPL-3.0-or-later
// The subtitle style tab and its controls over a real editor model, on the
// offscreen platform: the steppers' rules and timing, the layout codes, the
// SRT panel's border rule and presets, the ASS editor's reads and writes.
#include "playerwin/views/ASSStyleEmbedView.h"
#include "playerwin/views/LongPressStepper.h"
#include "playerwin/views/MPlayerFontLineSpacingLongPressView.h"
#include "playerwin/views/MPlayerFontScaleChangeView.h"
#include "playerwin/views/MPlayerFontSizeChangeView.h"
#include "playerwin/views/QuickSubtitleView.h"
#include "playerwin/views/SRTStyleEmbedView.h"
#include "playerwin/views/StepperRow.h"
#include "playerwin/views/StylePickers.h"
#include "playerwin/views/SubtitleLayoutPicker.h"

#include "Quillon_Dirivarar/editor/EditorFixture.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Export.h"
#include "settings/SubtitleStyleSettings.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QTimer>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

namespace {

using namespace SettingsKey;

// Drives the subtitle style controls over a real editor model and checks what lands in the
// settings store, how often the model exports and what the panel asks of its host. The fixture
// hands the views a set of services whose lambdas count and record into its own fields. A test
// therefore sets the answer or the next colour first, acts on a view, then reads the settings,
// labels and counters. The pure step functions are checked by plain tests that need no fixture.
// Labels and rebuilt parts may follow a setting only through queued events, so several tests run
// the event loop before they look.
class SubtitleStyleViewsTest : public EditorTest {
protected:
    SubtitleStyleViewsTest() {
        // The store is emptied before a test opens the editor, so expectations such as a line
        // spacing of 0 or a scale of 1.0 start from the defaults.
        UserDefaults::standard().removePersistentDomain();
        addRows({{1, 0, 1000, "hello", {}, "hallo"}});
    }
    // Emptied again at the end, because the settings are shared by the whole process and would
    // reach the next test.
    ~SubtitleStyleViewsTest() override { UserDefaults::standard().removePersistentDomain(); }

    // The lambdas capture the fixture, so a view built with these services must not outlive it;
    // the tests keep their views as locals. One call of refreshTwice adds 2 to the same counter,
    // which means a total of 2 can be one double refresh or two single ones.
    StylePanelServices services() {
        StylePanelServices s;
        s.refreshNow = [this] { ++refreshes; };
        s.refreshTwice = [this] { refreshes += 2; };
        s.alert = [this](const QString& message) { alerts << message; };
        // The answer is read at the moment of the question, so a test can decline once and accept
        // the next time with the same view.
        s.confirm = [this](const QString& question) {
            questions << question;
            return answer;
        };
        // The colour passed in is ignored. A test sets nextColour before it clicks a colour well;
        // until then the result is an empty optional.
        s.chooseColour = [this](const QColor&) { return nextColour; };
        return s;
    }
    // Tells a stored value from a default. Reading through SettingsStore gives the default when
    // nothing is stored, so only this check can prove that a view wrote nothing.
    static bool persisted(const char* key) {
        return UserDefaults::standard().persistentObject(QLatin1String(key)).has_value();
    }
    // Counts the model's exports, which the tests take as the sign that a style was applied. It
    // gives 0 until the editor is open, and tests compare it with a value taken beforehand, since
    // opening may already have counted.
    qint64 applies() const { return vm ? vm->exportSRTToProjectSandboxCount : 0; }

    int refreshes = 0;
    QStringList alerts;
    QStringList questions;
    bool answer = true;
    std::optional<QColor> nextColour;
};

// ---- The steppers

TEST(FontSizeStepTest, EachDirectionChecksItsOwnBound) {
    struct Case {
        qint64 current;
        qint64 delta;
        double width;
        qint64 expected;
    };
    // The upper bound depends on the video width: 100 at 1920, but 200 at 3840. The lower one is
    // 10, and a step across it is cut short, so 11 - 2 = 9 becomes 10. Minus ignores the upper
    // bound, which is why 150 at width 1920 goes to 148. With a width of 0 the size still rises
    // from 60 to 62, so an unknown width must not turn into a bound of 0.
    const Case cases[] = {
        {10, -2, 1920, 10},   {11, -2, 1920, 10},  {96, 2, 1920, 98},   {98, 2, 1920, 100},
        {100, 2, 1920, 100},  {100, 2, 3840, 102}, {198, 2, 3840, 200}, {200, 2, 3840, 200},
        {150, -2, 1920, 148}, {150, 2, 1920, 150}, // plus never lowers a size set above the bound
        {60, 2, 0, 62},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MPlayerFontSizeChangeView::nextSize(c.current, c.delta, c.width), c.expected)
            << c.current << (c.delta > 0 ? " +" : " -") << " at " << c.width;
}

TEST_F(SubtitleStyleViewsTest, TheSizeControlAtItsLowestStaysWithoutApplying) {
    TaskEditorViewModel& editor = open();
    MPlayerFontSizeChangeView view(editor);
    // Written after the view is built, so the label check at the end also shows that the view
    // follows the store.
    SettingsStore::write(embed_st_font_size, qint64(10));
    const qint64 before = applies();
    view.stepper()->press(-1);
    view.stepper()->stopAll();
    // Longer than the stepper's 150 ms debounce, so a hand-over that was wrongly scheduled would
    // have shown in the count.
    QTest::qWait(200);
    EXPECT_EQ(SettingsStore::read(embed_st_font_size), 10);
    EXPECT_EQ(applies(), before);
    EXPECT_EQ(view.row()->valueLabel()->text(), "10");
}

TEST_F(SubtitleStyleViewsTest, AClickStoresAtOnceAndTheReleaseApplies) {
    TaskEditorViewModel& editor = open();
    MPlayerFontSizeChangeView view(editor);
    SettingsStore::write(embed_st_font_size, qint64(11));
    const qint64 before = applies();
    view.stepper()->press(-1);
    // Read before any event is processed: the press itself has to store the value. 11 - 2 is cut
    // to the lowest size, 10.
    EXPECT_EQ(SettingsStore::read(embed_st_font_size), 10);
    view.stepper()->stopAll();
    // The release only queues its hand-over, so the export count moves once the events are
    // delivered.
    QApplication::processEvents();
    EXPECT_EQ(applies(), before + 1);
    QTest::qWait(250); // the debounce was cancelled by the release
    EXPECT_EQ(applies(), before + 1);
}

// The stepper's own timers fired in their order by the test, each only when
// it says (the event loop never runs here, only the queued hand-overs are
// delivered), so that a hold is checked step by step on any machine: one
// step at the press, none before the long press's 0.3 s, then one each
// 0.1 s; the hand-over 0.15 s after a step, each repeat putting it off, and
// once at the release.
TEST_F(SubtitleStyleViewsTest, AHoldRepeatsEveryTenthOfASecondAndTheReleaseAppliesOnce) {
    int steps = 0;
    int handed = 0;
    // The step callback returns true throughout, as the test makes only six steps, so the hold
    // never ends because of its result.
    LongPressStepper stepper([&](int) { return ++steps < 1000; }, [&] { ++handed; });
    // The timers are found by object name, so renaming one in the stepper breaks this test. The
    // "+1" belongs to the plus direction, the one pressed below.
    auto* longPress = stepper.findChild<QTimer*>(QStringLiteral("longPress+1"));
    auto* repeat = stepper.findChild<QTimer*>(QStringLiteral("repeat+1"));
    auto* debounce = stepper.findChild<QTimer*>(QStringLiteral("debounce"));
    // findChild gives null for an unknown name, so the test has to stop here before it
    // dereferences one.
    ASSERT_TRUE(longPress && repeat && debounce);
    EXPECT_EQ(longPress->interval(), 300);
    EXPECT_TRUE(longPress->isSingleShot());
    EXPECT_EQ(repeat->interval(), 100);
    EXPECT_FALSE(repeat->isSingleShot());
    EXPECT_EQ(debounce->interval(), 150);
    EXPECT_TRUE(debounce->isSingleShot());
    // What the event loop does when a timer is due.
    const auto fire = [](QTimer* timer) {
        // A failed ASSERT leaves only this lambda, not the test; the timer is then not fired and
        // the checks after the call fail as well.
        ASSERT_TRUE(timer->isActive()) << timer->objectName().toStdString();
        // A real single-shot timer is already inactive when its timeout is emitted. Stopping it
        // first gives the slots the same state, and a slot that starts the timer again is not
        // undone afterwards.
        if (timer->isSingleShot())
            timer->stop();
        QMetaObject::invokeMethod(timer, "timeout");
        QCoreApplication::sendPostedEvents();
    };
    stepper.press(1);
    EXPECT_EQ(steps, 1);
    // A move while held adds nothing.
    stepper.press(1);
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(longPress->isActive());
    EXPECT_FALSE(stepper.isRepeating(1));
    // The debounce is fired before the long press because 150 ms comes before 300 ms in a real
    // hold.
    fire(debounce);
    EXPECT_EQ(handed, 1); // the first step's hand-over
    EXPECT_EQ(steps, 1);
    fire(longPress);
    EXPECT_TRUE(stepper.isRepeating(1));
    EXPECT_EQ(steps, 1); // the first repeat comes a tenth later
    // A repeat is due after 100 ms and the debounce after 150 ms, so in a real hold each repeat
    // restarts the debounce before it can fire. The steps run from 2 to 6 while the hand-overs
    // stay at 1.
    for (int k = 1; k <= 5; ++k) {
        fire(repeat);
        EXPECT_EQ(steps, 1 + k);
        EXPECT_TRUE(debounce->isActive()) << "each repeat puts the hand-over off";
    }
    EXPECT_EQ(handed, 1);
    // The release hands over the five repeats as one call, taking the count from 1 to 2, and stops
    // the pending debounce so that no third call follows.
    stepper.stopAll();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(handed, 2);
    EXPECT_FALSE(debounce->isActive());
    EXPECT_FALSE(stepper.isRepeating(1));
    EXPECT_FALSE(longPress->isActive());
}

TEST_F(SubtitleStyleViewsTest, HoldingPlusRunsUpToTheBoundOfTheVideoWidth) {
    // The width is stored before the editor opens; at 1920 the bound is 100, only two steps above
    // the 96 set below.
    updateProject([](RProject& p) { p.videoWidth = 1920; });
    TaskEditorViewModel& editor = open();
    MPlayerFontSizeChangeView view(editor);
    SettingsStore::write(embed_st_font_size, qint64(96));
    view.stepper()->press(1);
    EXPECT_EQ(SettingsStore::read(embed_st_font_size), 98);
    // The long press takes 300 ms and the first repeat another 100 ms, so 700 ms leaves room for
    // repeats beyond the one that is needed. A step past the bound would give 102, and the wait
    // for exactly 100 would then fail.
    QTest::qWait(700);
    // Held on, the repeats (late on a loaded machine) reach the bound and stop there.
    EXPECT_TRUE(QTest::qWaitFor([] { return SettingsStore::read(embed_st_font_size) == 100; }, 15000))
        << SettingsStore::read(embed_st_font_size);
    view.stepper()->stopAll();
    QApplication::processEvents();
    EXPECT_EQ(view.row()->valueLabel()->text(), "100");
}

TEST_F(SubtitleStyleViewsTest, ALeftApplicationTakesNoSteps) {
    TaskEditorViewModel& editor = open();
    MPlayerFontLineSpacingLongPressView view(editor, false, 2, 0, 40);
    view.stepper()->setAppActive(false);
    // Plus is used because it has room to move from 0. A value that stays 0 therefore means the
    // press was ignored, not that it met a bound.
    view.stepper()->press(1);
    view.stepper()->stopAll();
    EXPECT_EQ(SettingsStore::read(embed_st_line_spacing), 0);
    view.stepper()->setAppActive(true);
    // The value goes to 2 and not 4, so the press made while inactive is dropped and not made up
    // for later.
    view.stepper()->press(1);
    view.stepper()->stopAll();
    EXPECT_EQ(SettingsStore::read(embed_st_line_spacing), 2);
}

TEST(LineSpacingStepTest, ValuesStayWithinTheHostsBounds) {
    EXPECT_EQ(MPlayerFontLineSpacingLongPressView::nextValue(0, -2, 0, 40), 0);
    EXPECT_EQ(MPlayerFontLineSpacingLongPressView::nextValue(0, 2, 0, 40), 2);
    // Only the bound in the direction of the step counts. From 50, plus gives 52 and is cut to 40,
    // while minus gives 48 and is kept although it is still above 40. The font size differs here:
    // its plus leaves a value above the bound as it is.
    EXPECT_EQ(MPlayerFontLineSpacingLongPressView::nextValue(50, 2, 0, 40), 40);
    EXPECT_EQ(MPlayerFontLineSpacingLongPressView::nextValue(50, -2, 0, 40), 48);
}

TEST(FontScaleStepTest, StepsLandOnTheScaleTable) {
    const auto table = SubtitleStyleSettings::embeddedFontScales();
    double scale = 0.5;
    for (std::size_t i = 1; i < table.size(); ++i) {
        // Each result is fed into the next step and compared exactly, without a tolerance.
        // Repeated additions of 0.1 in floating point would drift away from the table's values.
        scale = MPlayerFontScaleChangeView::nextScale(scale, true);
        EXPECT_EQ(scale, table[i]) << i;
    }
    EXPECT_EQ(MPlayerFontScaleChangeView::nextScale(2.0, true), 2.0);
    // Counts an unsigned index down without wrapping: the test happens before the decrement, so
    // the body sees size - 2 first and 0 last. It starts one below the top because the scale
    // already stands there.
    for (std::size_t i = table.size() - 1; i-- > 0;) {
        scale = MPlayerFontScaleChangeView::nextScale(scale, false);
        EXPECT_EQ(scale, table[i]) << i;
    }
    EXPECT_EQ(MPlayerFontScaleChangeView::nextScale(0.5, false), 0.5);
    // A scale above the table moves down by a tenth and does not jump to the table's top.
    EXPECT_EQ(MPlayerFontScaleChangeView::nextScale(3.0, false), 2.9);
}

TEST_F(SubtitleStyleViewsTest, TheScaleControlStoresAndAppliesEachClick) {
    TaskEditorViewModel& editor = open();
    MPlayerFontScaleChangeView view(editor);
    const qint64 before = applies();
    // Unlike the size stepper's release, this click applies at once; the count is checked without
    // processing any events.
    view.row()->plusButton()->click();
    EXPECT_EQ(SettingsStore::read(embed_st_font_scale), 1.1);
    EXPECT_EQ(view.row()->valueLabel()->text(), "1.1");
    EXPECT_EQ(applies(), before + 1);
    // A change from outside the control: the view hears of it, and since 2.0 is the highest step,
    // plus has nowhere to go.
    SettingsStore::write(embed_st_font_scale, 2.0);
    QApplication::processEvents();
    EXPECT_FALSE(view.row()->plusButton()->isEnabled());
}

// ---- The layout picker

TEST_F(SubtitleStyleViewsTest, TheLayoutReadsItsFourCodesAndAnyOtherAsTheDefault) {
    using L = PlayerSubtitleLayout;
    struct Case {
        qint64 stored;
        L expected;
    };
    for (const Case& c :
         {Case{0, L::bottomSrcTrans}, Case{1, L::bottomTransSrc}, Case{4, L::bottomSrc}, Case{5, L::bottomTrans},
          Case{2, L::bottomSrcTrans}, Case{3, L::bottomSrcTrans}, Case{99, L::bottomSrcTrans}}) {
        // The raw number is written past the typed setting, because codes such as 2 or 99 have no
        // enumerator that could be stored the normal way.
        UserDefaults::standard().setObject(QStringLiteral("player_subtitle_layout"), c.stored);
        EXPECT_EQ(SettingsStore::read(player_subtitle_layout), c.expected) << c.stored;
    }
}

TEST_F(SubtitleStyleViewsTest, ThePickerWarnsForAHiddenSingleLineAndRefreshesOnAChoice) {
    // Set before the picker is built. The warning still starts hidden, as the default layout shows
    // both lines; it takes a single-line layout to bring it up.
    updateTask([](RTask& t) { t.showText1 = false; });
    int asked = 0;
    SubtitleLayoutPicker picker(*ObjectStore::object<RTask>(task.taskId), true, false, [&] { ++asked; });
    EXPECT_EQ(picker.menuButton()->text(), Texts::textOriginalAboveTranslation());
    EXPECT_TRUE(picker.warning()->isHidden());
    // The action's name ends in the stored code, so layout_5 is the translation alone and layout_1
    // is both lines with the translation first.
    picker.menuButton()->menu()->findChild<QAction*>("layout_5")->trigger();
    EXPECT_EQ(SettingsStore::read(player_subtitle_layout), PlayerSubtitleLayout::bottomTrans);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(picker.warning()->isHidden());
    picker.menuButton()->menu()->findChild<QAction*>("layout_1")->trigger();
    EXPECT_TRUE(picker.warning()->isHidden());
    EXPECT_EQ(persisted("player_subtitle_layout"), true);
}

// ---- The SRT panel

TEST_F(SubtitleStyleViewsTest, ABoxBorderWithAVisibleBackgroundClearsTheBorderColour) {
    TaskEditorViewModel& editor = open();
    SRTStyleEmbedView view(editor, services());
    // No box sizes while the background is clear.
    EXPECT_EQ(view.borderPicker()->findData("10"), -1);
    nextColour = QColor(0, 0, 200);
    // The click takes nextColour through the services. An opaque background is what adds the box
    // size 10 to the border picker.
    view.backgroundWell()->click();
    EXPECT_EQ(SettingsStore::read(embed_st_bg_color), QColor(0, 0, 200));
    const int box = view.borderPicker()->findData("10");
    ASSERT_NE(box, -1);
    EXPECT_EQ(view.borderPicker()->itemText(box), "A");
    // Reset because choosing the background may have refreshed already; the count below belongs to
    // the border alone.
    refreshes = 0;
    view.borderPicker()->setCurrentIndex(box);
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the test
    // emits it itself.
    emit view.borderPicker()->activated(box);
    EXPECT_EQ(SettingsStore::read(embed_st_border_size), 10);
    EXPECT_EQ(SettingsStore::read(embed_st_border_color).alpha(), 0);
    EXPECT_EQ(view.borderWell()->colour().alpha(), 0);
    // Size and colour both change, yet the preview is refreshed once.
    EXPECT_EQ(refreshes, 1);
    // A small border with a clear border colour turns it black again.
    const int three = view.borderPicker()->findData("3");
    // The picker's current index is not moved first, so the handler has to work from the index it
    // is given.
    emit view.borderPicker()->activated(three);
    EXPECT_EQ(SettingsStore::read(embed_st_border_color), QColor(Qt::black));
}

TEST_F(SubtitleStyleViewsTest, ASavedSlotBringsTheStyleBack) {
    TaskEditorViewModel& editor = open();
    SRTStyleEmbedView view(editor, services());
    auto* menu = view.presetMenu()->menu();
    menu->findChild<QAction*>("saveSrt1")->trigger();
    // The eleven fields of an untouched style. The colours are in ASS notation, whose alpha runs
    // opposite to QColor's: 00 is opaque and FF is clear, so &HFF000000 is the clear background.
    EXPECT_EQ(SettingsStore::read(srt_1), "Arial,&H00FFFFFF,&HFF000000,3,&H00000000,&H00000000,0,0,20,false,false");
    EXPECT_EQ(editor.showToastString, "✅ " + Texts::textSaveTo() + " SRT-1");

    nextColour = QColor(Qt::yellow);
    view.fontColourWell()->click();
    view.findChild<QCheckBox*>("srtBold")->click();
    // The margin is changed behind the view's back, so loading has to restore the setting whatever
    // control last touched it.
    SettingsStore::write(embed_st_marginy, qint64(80));
    EXPECT_EQ(SettingsStore::read(embed_st_font_color), QColor(Qt::yellow));
    EXPECT_TRUE(SettingsStore::read(embed_st_bold));

    refreshes = 0;
    menu->findChild<QAction*>("loadSrt1")->trigger();
    EXPECT_EQ(SettingsStore::read(embed_st_font_color), QColor(Qt::white));
    // The wells and boxes are checked directly after the load, with no event processing between.
    EXPECT_EQ(view.fontColourWell()->colour(), QColor(Qt::white));
    EXPECT_FALSE(SettingsStore::read(embed_st_bold));
    EXPECT_FALSE(view.findChild<QCheckBox*>("srtBold")->isChecked());
    EXPECT_EQ(SettingsStore::read(embed_st_marginy), 20);
    EXPECT_EQ(refreshes, 2);
    EXPECT_EQ(editor.showToastString, "🎉 " + MText::sysLoad() + " SRT-1");
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(SubtitleStyleViewsTest, ASlotWithoutElevenFieldsShowsTheAlertAndNothingElse) {
    TaskEditorViewModel& editor = open();
    SRTStyleEmbedView view(editor, services());
    const QString ten = "Arial,&H00FFFFFF,&HFF000000,3,&H00000000,&H00000000,0,0,20,false";
    // Ten fields and twelve: one too few and one too many are both refused.
    for (const QString& text : {ten, ten + ",false,true"}) {
        SettingsStore::write(srt_2, text);
        alerts.clear();
        refreshes = 0;
        editor.showToastString.clear();
        view.loadSrtPreset(2);
        EXPECT_EQ(alerts, QStringList{Texts::textSrtStyleFormatError()});
        EXPECT_EQ(refreshes, 0);
        EXPECT_TRUE(editor.showToastString.isEmpty());
        // The border size is the fourth field and well formed in both texts. Its absence from the
        // store shows that the field count is checked before any field is written.
        EXPECT_FALSE(persisted("embed_st_border_size"));
    }
    // Slot 3 was never saved. An empty slot gets a message of its own that names the slot, not the
    // format error.
    view.loadSrtPreset(3);
    EXPECT_EQ(alerts.last(), "SRT-3 " + MText::sysEmpty());
}

TEST_F(SubtitleStyleViewsTest, APresetWithABoxBorderEndsWithAClearBorderColour) {
    TaskEditorViewModel& editor = open();
    SRTStyleEmbedView view(editor, services());
    // The background &H00202020 is visible and the border colour &H000000FF is opaque red, since
    // ASS orders its bytes blue, green, red. With size 10 the border rule has to win over the
    // colour in the preset.
    SettingsStore::write(srt_1,
                         QStringLiteral("Arial,&H00FFFFFF,&H00202020,10,&H000000FF,&H00000000,0,0,20,false,false"));
    view.loadSrtPreset(1);
    EXPECT_EQ(SettingsStore::read(embed_st_border_size), 10);
    EXPECT_EQ(SettingsStore::read(embed_st_border_color).alpha(), 0);
}

TEST_F(SubtitleStyleViewsTest, TheCjkFieldFollowsItsSwitchEvenFromItsOwnPopup) {
    TaskEditorViewModel& editor = open();
    SRTStyleEmbedView view(editor, services());
    view.show();
    // With the switch off the group does not exist at all, so the lookup gives null and not a
    // hidden widget.
    EXPECT_FALSE(view.findChild<QWidget*>("cjkGroup"));
    SettingsStore::write(cjk_options_enable, true);
    QApplication::processEvents();
    ASSERT_TRUE(view.findChild<QWidget*>("cjkGroup"));
    view.findChild<QToolButton*>("cjkInfo")->click();
    auto* toggle = view.findChild<QCheckBox*>("cjkToggle");
    ASSERT_TRUE(toggle);
    EXPECT_TRUE(toggle->isChecked());
    // This switches off the very group whose button opened the popup, so the removal must cope
    // with a click still being handled inside it.
    toggle->click();
    // Two passes, so that events posted during the first are delivered too before the group is
    // looked up.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_FALSE(SettingsStore::read(cjk_options_enable));
    EXPECT_FALSE(view.findChild<QWidget*>("cjkGroup"));
}

// ---- The ASS editor

TEST_F(SubtitleStyleViewsTest, OpeningAndViewingTheAssEditorWritesNothing) {
    TaskEditorViewModel& editor = open();
    ASSStyleEmbedView view(editor, services());
    view.show();
    QApplication::processEvents();
    view.setTarget(AssStyleLine::GenASSTarget::tra);
    // Nothing was edited, so applying must not store the unchanged default text.
    view.applyEditedFormat();
    view.setTarget(AssStyleLine::GenASSTarget::ori);
    EXPECT_FALSE(persisted("previewer_ass_format"));
    EXPECT_EQ(SettingsStore::read(previewer_ass_format), SubtitleStyleSettings::defaultAssFormat());
}

TEST_F(SubtitleStyleViewsTest, TheTranslationTargetShowsItsFieldsAsWritten) {
    TaskEditorViewModel& editor = open();
    ASSStyleEmbedView view(editor, services());
    view.setTarget(AssStyleLine::GenASSTarget::tra);
    using namespace AssStyleLine;
    EXPECT_EQ(view.picker(outline)->currentText(), "4.5");
    // A placeholder is shown as its text and not worked out, because writing back a number would
    // lose the link to the font size.
    EXPECT_EQ(view.picker(marginV)->currentText(), "${FontSize+20}");
    EXPECT_EQ(view.picker(shadow)->currentText(), "3");
    EXPECT_TRUE(view.findChild<QCheckBox*>("assBold")->isChecked());
    EXPECT_TRUE(view.well(outlineColour)->isVisibleTo(&view));

    // One control writes its field only; the placeholders go back untouched.
    refreshes = 0;
    view.findChild<QCheckBox*>("assUnderline")->click();
    // The four flags are bold, italic, underline and strikeout, with -1 for on, so only the third
    // changes. The replaced piece runs on to 4.5, the outline of the translation's line, to tie it
    // to that line.
    const QString expected = SubtitleStyleSettings::defaultAssFormat().replace(
        "&H00000000,-1,0,0,0,100,100,0,0,1,4.5", "&H00000000,-1,0,-1,0,100,100,0,0,1,4.5");
    EXPECT_EQ(SettingsStore::read(previewer_ass_format), expected);
    EXPECT_EQ(refreshes, 1);

    // The opaque box needs an outline.
    view.setTarget(GenASSTarget::ori);
    // The outline is set to 0 first, so the box finds none and has to raise it to 1 itself.
    const int zero = view.picker(outline)->findData("0");
    emit view.picker(outline)->activated(zero);
    const int box = view.picker(borderStyle)->findData("3");
    emit view.picker(borderStyle)->activated(box);
    // The stored text is parsed again, so the check covers what was written and not just what the
    // pickers show.
    const AssStyle ori = *load(SettingsStore::read(previewer_ass_format), GenASSTarget::ori).style;
    EXPECT_EQ(ori.field(borderStyle), "3");
    EXPECT_EQ(ori.field(outline), "1");
}

TEST_F(SubtitleStyleViewsTest, AShortLineIsToldAndLeftAlone) {
    // Only the first line is cut down to four fields; section from index 1 keeps the rest, so the
    // translation's line stays complete.
    const QString format = QStringLiteral("Style: ORI,Arial,${FontSize},&H00FFFFFF\n") +
                           SubtitleStyleSettings::defaultAssFormat().section(u'\n', 1);
    SettingsStore::write(previewer_ass_format, format);
    TaskEditorViewModel& editor = open();
    ASSStyleEmbedView view(editor, services());
    EXPECT_FALSE(view.shortLineNotice()->isHidden());
    // The short line has no italic field. The click must leave the text exactly as it was, without
    // padding the line.
    view.findChild<QCheckBox*>("assItalic")->click();
    EXPECT_EQ(SettingsStore::read(previewer_ass_format), format);
    view.setTarget(AssStyleLine::GenASSTarget::tra);
    EXPECT_TRUE(view.shortLineNotice()->isHidden());
}

TEST_F(SubtitleStyleViewsTest, TheMenuReplacesTheTextOnlyWhenConfirmed) {
    TaskEditorViewModel& editor = open();
    ASSStyleEmbedView view(editor, services());
    // A single-line layout, so that its return to both lines is visible once the example is
    // accepted.
    SettingsStore::write(player_subtitle_layout, PlayerSubtitleLayout::bottomSrc);
    answer = false;
    view.applyTopBottomExample();
    EXPECT_EQ(SettingsStore::read(previewer_ass_format), SubtitleStyleSettings::defaultAssFormat());
    answer = true;
    view.applyTopBottomExample();
    EXPECT_EQ(SettingsStore::read(previewer_ass_format), SubtitleStyleSettings::topTranslationAssFormat());
    // One alert after two calls: the declined one raised none.
    EXPECT_EQ(alerts.size(), 1);
    EXPECT_EQ(SettingsStore::read(player_subtitle_layout), PlayerSubtitleLayout::bottomSrcTrans);

    // The answer is still true here, so a question asked by these calls is accepted.
    view.savePreset(2);
    view.applyDefaultFormat();
    EXPECT_EQ(SettingsStore::read(previewer_ass_format), SubtitleStyleSettings::defaultAssFormat());
    view.loadPreset(2);
    EXPECT_EQ(SettingsStore::read(previewer_ass_format), SubtitleStyleSettings::topTranslationAssFormat());
    EXPECT_EQ(editor.showToastString, "🎉 " + MText::sysLoad() + " ASS-2");
}

// ---- The tab

TEST_F(SubtitleStyleViewsTest, TheTabSwapsItsEditorWithTheStyle) {
    TaskEditorViewModel& editor = open();
    QuickSubtitleView tab(editor, services());
    EXPECT_TRUE(qobject_cast<SRTStyleEmbedView*>(tab.styleEditor()));
    EXPECT_TRUE(tab.styleButton(false)->isChecked());
    EXPECT_TRUE(tab.layoutRow()->isHidden());
    refreshes = 0;
    tab.styleButton(true)->click();
    EXPECT_EQ(SettingsStore::read(previewer_subtitle_style), PreviewerSubtitleStyle::ass);
    // The setting changes within the click, but the editor is looked up only after the queued
    // events have run.
    QApplication::processEvents();
    EXPECT_TRUE(qobject_cast<ASSStyleEmbedView*>(tab.styleEditor()));
    EXPECT_EQ(refreshes, 2);
    tab.optionsMenu()->menu()->findChild<QAction*>("customLayout")->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(tab.layoutRow()->isHidden());
    EXPECT_EQ(refreshes, 2); // showing the row refreshes nothing
}

} // namespace
