// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorFixture.h"

#include "data/SubTitleDBHelper.h"
#include "editor/EditorKeys.h"
#include "editor/kits/TuneWindowModel.h"
#include "editor/kits/WrapViewModel.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QSignalSpy>

// The text kits run through the model: each rewrite is one transaction (the
// model hears of it once), and the rewritten rows lose their text history, so
// an undo afterwards cannot bring back a text from before the rewrite.
class KitsThroughModelTest : public EditorTest {
protected:
    // Three rows of one second that touch end to end, so the times after a split, a join or a
    // spread can be worked out by hand.
    void SetUp() override {
        rows = addRows({{1, 0, 1000, "one"}, {2, 1000, 2000, "two"}, {3, 2000, 3000, "three"}});
        open();
    }
    // Gives the row an edit history: "<text>" then "<text> edited".
    void editTwice(const RSubtitle& row) {
        vm->editRowText(row.id, row.text + " draft");
        vm->editRowText(row.id, row.text + " edited");
        // Delivers the change notices of both edits now, so that a spy created after this call
        // counts only what the kit under test writes.
        settle();
    }
    // Reads the model's own list and not the store, so it shows what the editor displays. Rows
    // written to the store need a settle() before they appear here.
    QStringList liveTexts() {
        QStringList texts;
        for (const auto& r : vm->subtitles())
            texts << r.text;
        return texts;
    }
    // Whether the undo takes a whole rewrite back or finds nothing to do, the redo has to end at
    // the rewritten text. If a row still had its earlier edits in its history, this pair could
    // leave an old text behind, which the caller then checks for.
    void undoAndRedoSelected(const QList<qint64>& ids) {
        vm->setStSelection(QSet<qint64>(ids.begin(), ids.end()));
        vm->undo();
        vm->redo();
        settle();
    }
    QList<RSubtitle> rows;
};

TEST_F(KitsThroughModelTest, SplitByLinesIsOneWriteSelectsThePartsAndLeavesNoStaleUndo) {
    editTwice(rows[0]);
    QSignalSpy changes(vm.get(), &TaskEditorViewModel::rowsChanged);
    // Cut at the newlines this gives five pieces, two of them empty: the one after alpha and the
    // one at the end. The empty ones are dropped and three parts remain.
    vm->splitRowByLines(vm->row(rows[0].id).value(), "alpha\n\nbeta\ngamma\n");
    settle();
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(liveTexts(), (QStringList{"alpha", "beta", "gamma", "two", "three"}));
    QList<QPair<qint64, qint64>> spans;
    for (const auto& r : vm->subtitles().mid(0, 3))
        spans << qMakePair(r.t0, r.t1);
    // The row's 1000 ms are cut at one third and two thirds, rounded down to 333 and 666. Each
    // part starts where the one before ends, and the last keeps the row's own end, so no time is
    // lost to rounding.
    EXPECT_EQ(spans, (QList<QPair<qint64, qint64>>{{0, 333}, {333, 666}, {666, 1000}}));
    // The parts are selected after a delay on the test clock, not within the split itself.
    clock.advance(300);
    EXPECT_EQ(vm->stSelection().size(), 3);

    vm->undo();
    settle();
    // The undo returns to the text just before the split, not to the row's first text, and the
    // parts that the split added are gone again.
    EXPECT_EQ(liveTexts(), (QStringList{"one edited", "two", "three"})) << "the split is one step";
    vm->redo();
    settle();
    EXPECT_EQ(liveTexts(), (QStringList{"alpha", "beta", "gamma", "two", "three"}));
    // The first part keeps the id of the row that was split, so the old id still finds it.
    vm->editRowText(rows[0].id, "alpha!");
    vm->undo();
    settle();
    EXPECT_EQ(stored(rows[0].id).text, "alpha") << "an edit after the split is a step of its own";
}

TEST_F(KitsThroughModelTest, DistributeSpreadsPartsInOneWriteAndDropsTheRewrittenRowsHistory) {
    editTwice(rows[1]);
    QSignalSpy changes(vm.get(), &TaskEditorViewModel::rowsChanged);
    // With the last argument true the text is cut at ## and the newline stays inside the second
    // part. Two parts over three rows fill the first two, and the third row goes away.
    const QList<RSubtitle> result = vm->distributeTextOverRows(vm->subtitles(), "a##b\nc", true);
    settle();
    EXPECT_EQ(changes.size(), 1);
    ASSERT_EQ(result.size(), 2);
    EXPECT_EQ(liveTexts(), (QStringList{"a", "b\nc"}));
    EXPECT_EQ(vm->subtitles()[1].t1, 3000) << "the last row stretches to the end of the span";
    clock.advance(300);
    // The returned rows are the ones that end up selected, once the delay has passed.
    EXPECT_EQ(vm->stSelection(), (QSet<qint64>{result[0].id, result[1].id}));
    undoAndRedoSelected({rows[1].id});
    EXPECT_EQ(stored(rows[1].id).text, "b\nc");
    EXPECT_TRUE(port.events.contains("Subtitle Tune"));
}

TEST_F(KitsThroughModelTest, ATextTooLongForItsSpanIsRefusedWithAnAlertAndWritesNothing) {
    // The row lasts 2 ms and the text has three lines, so the parts could not even get one whole
    // millisecond each.
    const auto tight = addRows({{4, 5000, 5002, "tight"}});
    settle();
    // The row is read from the model again after settle(), so the call gets it as the editor now
    // holds it; value() would throw if the model did not have it.
    const QList<RSubtitle> result = vm->distributeTextOverRows({vm->row(tight[0].id).value()}, "a\nb\nc", false);
    settle();
    EXPECT_TRUE(result.isEmpty());
    ASSERT_EQ(port.alerts.size(), 1);
    EXPECT_EQ(stored(tight[0].id).text, "tight");
    // Three rows from the setup and the tight one: the refusal has neither added nor removed a
    // row.
    EXPECT_EQ(vm->subtitles().size(), 4);
}

TEST_F(KitsThroughModelTest, CombineByKeyJoinsIntoTheFirstRowAndSelectsItLater) {
    editTwice(rows[1]);
    vm->setStSelection({rows[1].id, rows[2].id});
    QSignalSpy changes(vm.get(), &TaskEditorViewModel::rowsChanged);
    EXPECT_EQ(vm->handleKeyDown({Qt::Key_G, Qt::ControlModifier, false}), KeyResult::consumed);
    settle();
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(liveTexts(), (QStringList{"one", "two edited three"}));
    // The first selected row survives under its own id. It keeps its start of 1000, takes the end
    // of the last row, 3000, and the texts are joined with a space.
    const RSubtitle combined = stored(rows[1].id);
    EXPECT_EQ(combined.t0, 1000);
    EXPECT_EQ(combined.t1, 3000);
    EXPECT_TRUE(combined.merge);
    // The selection is emptied at once and set to the combined row only later, so code that runs
    // in between must cope with no selection.
    EXPECT_TRUE(vm->stSelection().isEmpty());
    clock.advance(600);
    EXPECT_EQ(vm->stSelection(), (QSet<qint64>{rows[1].id}));
    undoAndRedoSelected({rows[1].id});
    EXPECT_EQ(stored(rows[1].id).text, "two edited three");
}

TEST_F(KitsThroughModelTest, PastedTimecodedLinesBecomeASnapshotTheEditorShows) {
    // The header has no timecode and is left out. In the second timed line the leading word
    // Narrator is dropped and the run of spaces becomes one, while the single word of the first
    // line is kept as its text.
    port.clipboardIn = "header line\n00:00:05:00 Hello\n00:00:06:15 Narrator Hello   there\n";
    vm->pasteOtherAppFormatA();
    EXPECT_TRUE(vm->showToastString.endsWith(QStringLiteral("2 rows"))) << vm->showToastString.toStdString();
    settle();
    EXPECT_NE(vm->task().taskId, task.taskId);
    EXPECT_EQ(liveTexts(), (QStringList{"Hello", "Hello there"}));
    // The first row ends where the next one starts. The last field of a timecode counts frames,
    // and 00:00:06:15 comes out as 6500 ms, so 15 frames are half a second.
    EXPECT_EQ(vm->subtitles()[0].t1, 6500);
    EXPECT_EQ(SubTitleDBHelper::subtitles(task).size(), 3) << "the task open before keeps its rows";
}

TEST_F(KitsThroughModelTest, ClipboardWithoutTimecodesShowsWhyAndStoresNothing) {
    // A missing clipboard and one with nothing but white space give the same message. The third
    // text holds two near misses, an hour with one digit and a timecode without frames, and
    // neither is accepted.
    const struct {
        std::optional<QString> clipboard;
        QString toast;
    } cases[] = {
        {std::nullopt, Texts::textNoContentInClipboard()},
        {QString("  \n\n"), Texts::textNoContentInClipboard()},
        {QString("0:00:05:00 text\n00:00:05 text"), Texts::textFailedToDetectAValidTimecodeFormat()},
    };
    for (const auto& c : cases) {
        port.clipboardIn = c.clipboard;
        vm->pasteOtherAppFormatA();
        settle();
        EXPECT_EQ(vm->showToastString, c.toast);
        // The editor is still on the task it opened with, so no snapshot was made from the bad
        // text.
        EXPECT_EQ(vm->task().taskId, task.taskId);
    }
}

TEST_F(KitsThroughModelTest, SpeakerTagsBecomeRowsWithSpeakersAndTheTaskListsThem) {
    editTwice(rows[0]);
    vm->parseSubtitleSpeakers({vm->row(rows[0].id).value()});
    settle();
    ASSERT_GE(vm->subtitles().size(), 2);
    // The speaker column is on after the call even though this row had no tag to parse.
    EXPECT_TRUE(vm->task().showSpeaker);
    QStringList speakers;
    for (const auto& r : vm->subtitles())
        if (!r.speaker.isEmpty())
            speakers << r.speaker + ":" + r.text;
    EXPECT_TRUE(speakers.isEmpty()) << "no tags, no speakers";

    // Each bracketed name starts a new row and becomes its speaker, and the text up to the next
    // name is trimmed. One row thus turns into Anna with "Hi there" and Bob with "Yo".
    writeRow(rows[1].id, [](RSubtitle& r) { r.text = "[Anna] Hi there [Bob] Yo"; });
    settle();
    vm->parseSubtitleSpeakers({vm->row(rows[1].id).value()});
    settle();
    speakers.clear();
    for (const auto& r : vm->subtitles())
        if (!r.speaker.isEmpty())
            speakers << r.speaker + ":" + r.text;
    EXPECT_EQ(speakers, (QStringList{"Anna:Hi there", "Bob:Yo"}));
    // The task keeps the names in the order they appear, joined with semicolons.
    EXPECT_EQ(vm->task().pyannoteSpeakers, "Anna;Bob");
}

TEST_F(KitsThroughModelTest, SymbolOnlyRowsAreErasedWithACountingToast) {
    writeRow(rows[1].id, [](RSubtitle& r) { r.text = "[music]"; });
    settle();
    // All rows are handed over, and the method itself picks out those with nothing but symbols.
    vm->eraseMusicRows(vm->subtitles());
    settle();
    // Erasing sets a flag on the row; the row itself can still be read from the store.
    EXPECT_TRUE(stored(rows[1].id).erased);
    EXPECT_FALSE(stored(rows[0].id).erased);
    EXPECT_TRUE(vm->showToastString.contains(" -> 1 ")) << vm->showToastString.toStdString();
}

TEST_F(KitsThroughModelTest, WrappingTheSelectionRewritesOnlyItAndDropsItsHistory) {
    writeRow(rows[2].id, [](RSubtitle& r) { r.text = "aaaa bbbb cccc"; });
    settle();
    // Takes the row from the model, so the edits build on the text just written and leave "aaaa
    // bbbb cccc edited".
    editTwice(vm->row(rows[2].id).value());
    vm->setStSelection({rows[2].id});
    WrapViewModel wrap;
    // The limit counts the space: "aaaa bbbb" is exactly 9 characters and fits, while "cccc
    // edited" would be 11 and is broken. The return value is the number of rows rewritten.
    EXPECT_EQ(vm->wrapRows(wrap, 9), 1);
    settle();
    EXPECT_EQ(stored(rows[2].id).text, "aaaa bbbb\ncccc\nedited");
    undoAndRedoSelected({rows[2].id});
    EXPECT_EQ(stored(rows[2].id).text, "aaaa bbbb\ncccc\nedited");
    EXPECT_EQ(stored(rows[0].id).text, "one");
}

TEST_F(KitsThroughModelTest, ClearingRowTextsLeavesNothingForUndoToBringBack) {
    editTwice(rows[0]);
    // The clearing call takes no rows as arguments and works on the selection, so this has to come
    // first.
    vm->setStSelection({rows[0].id});
    vm->clearRowsText();
    settle();
    undoAndRedoSelected({rows[0].id});
    EXPECT_EQ(stored(rows[0].id).text, "");
}

// The tune window edits the block of its rows as they were when it opened; a
// row deleted meanwhile is left out rather than brought back.
TEST_F(KitsThroughModelTest, TheTuneWindowsBlockGoesBackOverItsRowsAsTheyAreNow) {
    // The window gets copies of the rows. A later change in the store does not alter them, so
    // applyTune has to compare them with the rows as they are now.
    TuneWindowModel window({vm->row(rows[0].id).value(), vm->row(rows[1].id).value(), vm->row(rows[2].id).value()});
    EXPECT_EQ(TuneWindowModel::blockText(window.rows()), "one\ntwo\nthree");
    // Happens while the window still holds all three rows. The two lines must then go to the two
    // rows that are left, and the third must stay deleted.
    writeRow(rows[2].id, [](RSubtitle& r) { r.state = SubtitleState::deleted; });
    settle();
    const QList<RSubtitle> result = vm->applyTune(window, "uno\ndos");
    settle();
    EXPECT_EQ(ids(result), (QList<qint64>{rows[0].id, rows[1].id}));
    EXPECT_EQ(liveTexts(), (QStringList{"uno", "dos"}));
    EXPECT_EQ(stored(rows[2].id).state, SubtitleState::deleted);
    clock.advance(300);
    EXPECT_EQ(vm->stSelection(), (QSet<qint64>{rows[0].id, rows[1].id}));
}
