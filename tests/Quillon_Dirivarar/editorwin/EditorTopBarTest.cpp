// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorWinFixture.h"

#include "editorwin/EditorLayoutActions.h"
#include "editorwin/EditorSrtSave.h"
#include "editorwin/EditorTopBarModels.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"

#include <QFile>

namespace {

using namespace EditorTopBar;
using EditorLayoutActions::clampSplit;

// Exercises the actions behind the editor's top bar: layout and preview buttons, divider limits,
// the segment filter, the translation column, search resets and SRT saves. Fixture tests put
// records into the store, open a view model on them, call the action and then check the view
// model, the stored records and settings, or both. Delayed effects run on a clock that the test
// moves forward by hand, so they show only after an advance. Rules that need no view model are
// tested as plain functions with tables of cases.
class TopBarTest : public EditorWinTest {};

// --- Window toolbar layouts ---------------------------------------------------------------------

struct LayoutCase {
    const char* name;
    EditorLayout layout;
    // The project's own preview state, which may differ from the stored setting when the case
    // starts.
    bool preview;
    void (*press)(TaskEditorViewModel&, PipelineClock&);
    EditorLayout layoutAfter;
    bool previewAfter;
    bool storedPreviewAfter; // editor_show_preview, which starts true
};

TEST_F(TopBarTest, LayoutButtonsSwitchOrShowAndHideThePreview) {
    // Pressing the button of the current layout toggles the preview. Pressing another one changes
    // the layout: the right button then also shows the preview, while the up button leaves it as
    // it was. In the third case the stored setting goes from true to false while the project's
    // preview goes from false to true, so the two must not be assumed equal.
    const QList<LayoutCase> cases{
        {"right in hstack hides", EditorLayout::hstack, true, EditorLayoutActions::showHideRightPreview,
         EditorLayout::hstack, false, false},
        {"right in vstack with preview hidden", EditorLayout::vstack, false, EditorLayoutActions::showHideRightPreview,
         EditorLayout::hstack, true, true},
        {"left in hstackLeft shows", EditorLayout::hstackLeft, false, EditorLayoutActions::showHideLeftPreview,
         EditorLayout::hstackLeft, true, false},
        {"up from hstack keeps it hidden", EditorLayout::hstack, false, EditorLayoutActions::showHideUpPreview,
         EditorLayout::vstack, false, true},
        {"up in vstack toggles unstored", EditorLayout::vstack, true, EditorLayoutActions::showHideUpPreview,
         EditorLayout::vstack, false, true},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again in each round, because a press may have changed it in the round before.
        SettingsStore::write(SettingsKey::editor_show_preview, true);
        TaskEditorViewModel& vm = open();
        vm.setProjectEditorLayout(c.layout);
        vm.projectShowPreview = c.preview;
        c.press(vm, clock);
        EXPECT_EQ(vm.projectEditorLayout(), c.layoutAfter);
        EXPECT_EQ(vm.projectShowPreview, c.previewAfter);
        EXPECT_EQ(SettingsStore::read(SettingsKey::editor_show_preview), c.storedPreviewAfter);
        // The stored layout is checked only after a real change; for a mere preview toggle this
        // test demands nothing of it.
        if (c.layout != c.layoutAfter) {
            EXPECT_EQ(SettingsStore::read(SettingsKey::editor_layout), c.layoutAfter);
        }
    }
}

// The selection is emptied more than once after the switch. It survives until 900 on the clock and
// is gone at 1000, and a row selected after that is dropped again by 1300.
TEST_F(TopBarTest, SelectionEmptiesAfterALayoutChange) {
    const QList<RSubtitle> rows = addRows({{1, 0, 1000, "one"}, {2, 1000, 2000, "two"}});
    TaskEditorViewModel& vm = open();
    vm.setStSelection({rows[0].id});
    EditorLayoutActions::showHideRightPreview(vm, clock);
    clock.advance(900);
    EXPECT_FALSE(vm.stSelection().isEmpty());
    clock.advance(100);
    EXPECT_TRUE(vm.stSelection().isEmpty());
    vm.setStSelection({rows[1].id});
    clock.advance(300);
    EXPECT_TRUE(vm.stSelection().isEmpty());
}

TEST(SplitLimits, DividersKeepBothColumnsUsable) {
    // In hstack the value is held between 600 and the window less 350, so 1200 in a window of 1400
    // becomes 1050. In hstackLeft the limits swap to 350 and the window less 600. At a width of
    // 900 that upper bound is 300, below the minimum of 350, and 300 is the result.
    const struct {
        EditorLayout layout;
        double value;
        double window;
        double expected;
    } cases[] = {
        {EditorLayout::hstack, 400, 1400, 600},     // the table keeps 600
        {EditorLayout::hstack, 1200, 1400, 1050},   // the inspector keeps 350
        {EditorLayout::hstackLeft, 200, 1400, 350}, // the inspector keeps 350
        {EditorLayout::hstackLeft, 900, 1400, 800}, // the table keeps 600
        {EditorLayout::hstackLeft, 400, 900, 300},  // too narrow for both: the upper bound wins
        {EditorLayout::vstack, 40, 1400, 100},      // the player keeps 100
        {EditorLayout::vstack, 5000, 1400, 5000},   // and has no upper bound
    };
    for (const auto& c : cases)
        EXPECT_EQ(clampSplit(c.layout, c.value, EditorLayoutActions::splitMinimum(c.layout), c.window), c.expected);
}

// --- Segment filter ------------------------------------------------------------------------------------

TEST_F(TopBarTest, FilteringChipNamesTheSegmentAndClearingShowsEveryRow) {
    // Segment 0 is a real number to show, not a sign for "no filter"; the absence of a filter is
    // an empty optional.
    EXPECT_EQ(filteringStatusText(0), QStringLiteral("📍") + Texts::textFiltering() + QStringLiteral(" 0"));
    EXPECT_EQ(filteringStatusText(12), QStringLiteral("📍") + Texts::textFiltering() + QStringLiteral(" 12"));

    QList<RSubtitle> rows = addRows({{1, 0, 1000, "a"}, {2, 1000, 2000, "b"}, {3, 2000, 3000, "c"}});
    // Only the first row is put into segment 1, so getting all three rows back later proves that
    // the filter is gone.
    writeRow(rows[0].id, [](RSubtitle& r) { r.sid = 1; });
    TaskEditorViewModel& vm = open();
    vm.switchTask(vm.task(), std::nullopt, 1);
    settle();
    ASSERT_EQ(vm.filteringSID, 1);
    clearSegmentFilter(vm, clock);
    settle();
    EXPECT_FALSE(vm.filteringSID.has_value());
    EXPECT_EQ(vm.subtitles().size(), 3);
    QList<qint64> scrolled;
    // Connected only after the filter is cleared and settled, so the list holds just the scroll
    // requests that come with the clock advance below.
    QObject::connect(&vm, &TaskEditorViewModel::scrollRequested, [&](qint64 id) { scrolled << id; });
    clock.advance(300);
    // Stops the test here if nothing scrolled, since last() must not be called on an empty list.
    ASSERT_FALSE(scrolled.isEmpty());
    EXPECT_EQ(scrolled.last(), rows[2].id);
}

// --- Translate button ----------------------------------------------------------------------------------

struct TranslateCase {
    const char* name;
    bool transBox;
    bool text1;
    QString firstTranslation; // none: no rows
    bool withRows;
    bool transBoxAfter;
    bool text1After;
};

TEST_F(TopBarTest, TranslateButtonKeepsTheTranslationColumnSensible) {
    // Opening the controls always turns the showText1 column on. Hiding them turns it off only if
    // there is a first row and it has no translation; without rows it stays as it was.
    const QList<TranslateCase> cases{
        {"opening shows the column", false, false, {}, true, true, true},
        {"opening with the column shown", false, true, {}, true, true, true},
        {"hiding, first row translated", true, true, "hola", true, false, true},
        {"hiding, first row untranslated", true, true, "", true, false, false},
        {"hiding without rows", true, true, {}, false, false, true},
    };
    for (const TranslateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one store, so rows of the previous round must go, above all for the case
        // without rows.
        ObjectStore::write([&](WriteTxn& txn) { txn.removeAll<RSubtitle>(); });
        if (c.withRows) {
            // The second row is translated in each case with rows. The column still goes off when
            // the first row is empty, which shows that the first row alone decides.
            addRows({{1, 0, 1000, "hello", {}, c.firstTranslation}, {2, 1000, 2000, "world", {}, "mundo"}});
        }
        // Written before the view model is opened, so that it starts from these flags.
        updateTask([&](RTask& t) {
            t.showTransBox = c.transBox;
            t.showText1 = c.text1;
        });
        TaskEditorViewModel& vm = open();
        bool hint = false, hint2 = false;
        toggleTranslationControls(vm, hint, hint2);
        // Read back from the store to prove that the change was saved; the view model's own copy
        // is checked separately below.
        const RTask stored = *ObjectStore::object<RTask>(task.taskId);
        EXPECT_EQ(stored.showTransBox, c.transBoxAfter);
        EXPECT_EQ(stored.showText1, c.text1After);
        EXPECT_EQ(vm.task().showTransBox, c.transBoxAfter);
    }
}

TEST_F(TopBarTest, TheFirstPressPassesTheTranslationHintOn) {
    TaskEditorViewModel& vm = open();
    // Both hints are changed in place by the call. A press while the first is set clears it and
    // raises the second.
    bool hint = true, hint2 = false;
    EXPECT_TRUE(translateButtonLook(false, hint).isDefault);
    toggleTranslationControls(vm, hint, hint2);
    EXPECT_FALSE(hint);
    EXPECT_TRUE(hint2);
    // Lowered by hand so that the second press would be caught if it raised the hint again.
    hint2 = false;
    toggleTranslationControls(vm, hint, hint2);
    EXPECT_FALSE(hint);
    EXPECT_FALSE(hint2);
    EXPECT_TRUE(translateButtonLook(true, false).tinted);
}

// --- Switches and toggles ----------------------------------------------------------------------------

TEST_F(TopBarTest, SwitchesFlipTheTaskAndTwiceRestoreIt) {
    TaskEditorViewModel& vm = open();
    // Remembered first, so the test holds whatever value a new task starts with.
    const bool before = vm.task().showSpeaker;
    flipTaskFlag(vm, &RTask::showSpeaker);
    EXPECT_EQ(ObjectStore::object<RTask>(task.taskId)->showSpeaker, !before);
    flipTaskFlag(vm, &RTask::showSpeaker);
    EXPECT_EQ(ObjectStore::object<RTask>(task.taskId)->showSpeaker, before);

    updateTask([](RTask& t) { t.showSpeaker = false; });
    // The record was changed behind the open view model, which has to load it again before the
    // next action.
    vm.reloadRecords();
    showSpeakersForDiarization(vm);
    EXPECT_TRUE(ObjectStore::object<RTask>(task.taskId)->showSpeaker);
    // The repeated call must leave the speakers shown: this action switches the flag on and does
    // not flip it.
    showSpeakersForDiarization(vm);
    EXPECT_TRUE(ObjectStore::object<RTask>(task.taskId)->showSpeaker);
}

TEST(TopBarRules, PlayerLinesFollowTheTranslationColumn) {
    using L = PlayerSubtitleLayout;
    // Only two pairs change the layout. With the column on, bottomSrc gains the translation; with
    // it off, bottomTrans falls back to bottomSrc. The combined bottomSrcTrans is left alone even
    // when the column is off.
    const struct {
        bool showText1;
        L current;
        L expected;
    } cases[] = {{true, L::bottomSrc, L::bottomSrcTrans},       {true, L::bottomTrans, L::bottomTrans},
                 {true, L::bottomTransSrc, L::bottomTransSrc},  {false, L::bottomTrans, L::bottomSrc},
                 {false, L::bottomSrcTrans, L::bottomSrcTrans}, {false, L::bottomSrc, L::bottomSrc}};
    for (const auto& c : cases)
        EXPECT_EQ(syncedSubtitleLayout(c.showText1, c.current), c.expected);
}

TEST(TopBarRules, ViewTogglesComeAndGoWithTheirConditions) {
    // The first flag adds both thumbnail and retranscribe. The second or the third alone adds
    // nothing, so those two lists are equal.
    EXPECT_EQ(viewToggles({true, false, false}),
              (QStringList{"reformat", "thumbnail", "speech", "speaker", "retranscribe", "export", "tools", "view"}));
    EXPECT_EQ(viewToggles({false, true, false}),
              (QStringList{"reformat", "speech", "speaker", "export", "tools", "view"}));
    EXPECT_EQ(viewToggles({false, false, true}),
              (QStringList{"reformat", "speech", "speaker", "export", "tools", "view"}));
}

// --- Search bar ---------------------------------------------------------------------------------------

TEST(TopBarRules, FindAndReplaceAreAChoiceOfTwo) {
    // Exactly one of the two modes is on at any time. The functions take the current pair and the
    // new switch position and return the pair to use.
    const SearchModes find{true, false};
    const SearchModes replace{false, true};
    EXPECT_EQ(afterReplaceSwitched(find, true), replace);
    EXPECT_EQ(afterReplaceSwitched(replace, false), replace); // switching the active one off is undone
    EXPECT_EQ(afterFindSwitched(replace, true), find);
    EXPECT_EQ(afterFindSwitched(find, false), find);
}

TEST_F(TopBarTest, ResetAndFindDuplicatedSearchAsTheSettingSays) {
    TaskEditorViewModel& vm = open();
    for (const bool realtime : {false, true}) {
        SCOPED_TRACE(realtime);
        int searches = 0;
        // Filled again in each round, because the previous one ends with the duplicate marker as
        // keyword and an empty replacement.
        vm.stKeyword = QStringLiteral("old");
        vm.stReplace = QStringLiteral("new");
        resetKeywords(vm, realtime, [&] { ++searches; });
        EXPECT_TRUE(vm.stKeyword.isEmpty());
        EXPECT_TRUE(vm.stReplace.isEmpty());
        // Resetting calls the search itself only when realtime search is off. Finding duplicates
        // calls it in both modes, so the count ends one higher each time.
        EXPECT_EQ(searches, realtime ? 0 : 1);
        findDuplicated(vm, [&] { ++searches; });
        EXPECT_EQ(vm.stKeyword, QStringLiteral("###"));
        EXPECT_EQ(searches, realtime ? 1 : 2);
    }
    // Two blank lines, so the tips form three paragraphs.
    EXPECT_EQ(searchTipsText().count(QStringLiteral("\n\n")), 2);
}

// --- SRT saves -------------------------------------------------------------------------------------------

TEST_F(TopBarTest, SrtSavesNumberFromOneAndReportAFailedWrite) {
    // The later row is added first, yet the text must open with the one at 00:00:00 as number 1.
    // In translation mode the translated text replaces the source text and does not join it.
    QList<RSubtitle> rows = addRows({{2, 1000, 2000, "second", {}, "zweite"}, {1, 0, 1000, "first", {}, "erste"}});
    const QString source = EditorSrtSave::srtText(task, rows, EditorSrtSave::Mode::rows);
    EXPECT_TRUE(source.startsWith(QStringLiteral("1\n00:00:00,000 --> 00:00:01,000\nfirst")));
    EXPECT_TRUE(source.contains(QStringLiteral("2\n00:00:01,000 --> 00:00:02,000\nsecond")));
    const QString translation = EditorSrtSave::srtText(task, rows, EditorSrtSave::Mode::translation);
    EXPECT_TRUE(translation.contains(QStringLiteral("erste")));
    EXPECT_FALSE(translation.contains(QStringLiteral("first")));

    updateProject([](RProject& p) { p.fileName = QStringLiteral("talk.final.mp4"); });
    // Only the last suffix is cut off, so the dot inside the name survives.
    EXPECT_EQ(EditorSrtSave::defaultName(project), QStringLiteral("talk.final"));

    const QString good = m_dir.filePath(QStringLiteral("out.srt"));
    EditorSrtSave::writeTextFile(good, source);
    QFile written(good);
    // Opened without text mode, so line ends are compared exactly as they were written.
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(written.readAll()), source);

    // The folders in this path do not exist, and the save must report that as an error and not
    // pass silently.
    const QString bad = m_dir.filePath(QStringLiteral("missing/folder/out.srt"));
    EXPECT_THROW(EditorSrtSave::writeTextFile(bad, source), DomainError);
    // EXPECT_THROW discards the exception, so the write is repeated to read the message, which has
    // to name the path that failed.
    try {
        EditorSrtSave::writeTextFile(bad, source);
    } catch (const DomainError& e) {
        EXPECT_TRUE(e.localizedDescription().contains(bad));
    }
}

} // namespace
