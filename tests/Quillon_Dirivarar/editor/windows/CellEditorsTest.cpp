// SPDX-License-Identifier: GPL-3.0-or-later
// The table's in-place editors over a database built in the test: what each
// editor writes, when, and which focus flags it leaves in the editor model.
#include "../EditorFixture.h"

#include "data/RChapter.h"
#include "data/REditorHistory.h"
#include "editor/RowTimeCell.h"
#include "editor/windows/CellEditors.h"
#include "editor/windows/RowTimeEdit.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "support/WindowWait.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// Entries come back oldest first, because each one carries a cursor that grows by one per recorded
// edit. Index 0 is therefore the first edit of the row and last() the newest, which the assertions
// below rely on.
QList<REditorHistory> historyOf(qint64 rowId) {
    return ObjectStore::objects<REditorHistory>(
        Query().where(QStringLiteral("stId"), rowId).orderBy(QStringLiteral("cursor")));
}

// A top-level window holding the editors, so that focus can move between them.
struct Host {
    // Editors passed to add() become children of this window and are destroyed with it, so tests
    // that use a Host keep plain pointers. Tests without a Host own the parentless editor in a
    // unique_ptr instead.
    QWidget window;
    Host() {
        window.resize(600, 200);
        window.show();
        window.activateWindow();
        // A widget receives keyboard focus only while its window is the active one, so every focus
        // step below depends on this wait having succeeded.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window, kWindowWaitMs));
    }
    static void focus(QWidget* widget) {
        widget->setFocus();
        // Delivers what the focus change has posted, so that a caller can check the model or the
        // row straight afterwards.
        QApplication::processEvents();
    }
    // The cast is unchecked: W has to be the class that createCellEditor builds for the key in
    // use, or the returned pointer is invalid.
    template <class W> W* add(QWidget* editor) {
        editor->setParent(&window);
        // The editor is already a child here and counts itself, so the first one lands at y = 40,
        // the second at 80 and the fourth at 160. With a height of 36 the fourth ends at 196 and
        // still fits the window's 200.
        editor->setGeometry(0, 40 * window.children().size(), 500, 36);
        // setParent hides a widget, and a hidden widget cannot take the focus, so it has to be
        // shown again after the move.
        editor->show();
        return static_cast<W*>(editor);
    }
};

} // namespace

class CellEditorsTest : public EditorTest {
protected:
    void SetUp() override {
        rows = addRows({{1, 0, 2000, QStringLiteral("hello"), QStringLiteral("Ann"), QStringLiteral("hallo")},
                        {2, 2000, 4000, QStringLiteral("world")}});
        open();
        // Row 0 starts out in editing, so a test can tell whether a key or a focus change ended
        // it. Row 1 keeps its initial state.
        writeRow(rows[0].id, [](RSubtitle& r) { r.editable = true; });
        // writeRow changes the stored row and not the copy held here, so the copy is read again to
        // carry the editable flag.
        rows[0] = stored(rows[0].id);
    }
    // Copies from the time of SetUp. They go stale with the first write, which is why the tests
    // assert on stored(id) and use these mainly for ids and for building editors.
    QList<RSubtitle> rows;
};

// --- Time range -------------------------------------------------------------------------

TEST(RowTimeEditTest, ReadsTimesAsDecimalFractions) {
    // The digits after the separator are a fraction of a second, not a count of milliseconds: "5"
    // gives 500, "05" gives 50 and "001" gives 1. 01:02:03,456 is 3600000 + 120000 + 3000 + 456 =
    // 3723456. Outer spaces are ignored, while a fourth fraction digit, a missing hour part, a
    // sign or a separator without digits gives no value at all.
    const QList<std::pair<QString, std::optional<qint64>>> cases{
        {"00:00:01.5", 1500},
        {"00:00:01,5", 1500},
        {"00:00:01,05", 1050},
        {"00:00:01,001", 1001},
        {"01:02:03,456", 3723456},
        {" 00:00:07 ", 7000},
        {"00:00:01,5000", std::nullopt},
        {"00:01.5", std::nullopt},
        {"", std::nullopt},
        {"00:00:-1", std::nullopt},
        {"aa:bb:cc", std::nullopt},
        {"00:00:01.", std::nullopt},
    };
    // Both sides are optionals, so a refused text has to yield nullopt; a time of 0 would not pass
    // for it.
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(RowTimeEdit::parseTime(text), expected) << text.toStdString();
}

TEST_F(CellEditorsTest, TimeTextCommitsOnlyWhatReadsAsARange) {
    struct Case {
        QString text;
        bool written;
        qint64 t0;
        qint64 t1;
        QString tft;
    };
    // A range may have length zero, as 00:00:02 to 00:00:02 shows, but may not run backwards. The
    // refused cases expect the values of the reset row, so the same assertions that prove a write
    // elsewhere prove here that nothing was touched.
    const QList<Case> cases{
        {"00:00:01.5 - 00:00:03", true, 1500, 3000, "00:00:01,500 - 00:00:03,000"},
        {"00:00:00,250-00:00:00,999", true, 250, 999, "00:00:00,250 - 00:00:00,999"},
        {"00:00:02 - 00:00:02", true, 2000, 2000, "00:00:02,000 - 00:00:02,000"},
        {"00:00:05 - 00:00:04", false, 0, 2000, "00:00:00,000 - 00:00:02,000"}, // ends before it starts
        {"00:00:01", false, 0, 2000, "00:00:00,000 - 00:00:02,000"},            // one time only
        {"00:00:01 - ", false, 0, 2000, "00:00:00,000 - 00:00:02,000"},
        {"00:00:01 - 00:00:0x", false, 0, 2000, "00:00:00,000 - 00:00:02,000"},
    };
    for (const Case& c : cases) {
        // An accepted case leaves its times in the row, so each pass starts again from 0 to 2000.
        // The length and the range text are stored beside the two times and have to be set
        // together with them.
        writeRow(rows[0].id, [](RSubtitle& r) {
            r.t0 = 0;
            r.t1 = 2000;
            r.tlen = 2000;
            r.tft = r.timeRangeText();
        });
        // The flag would otherwise stay up from a refused case and be taken for a message of the
        // next one.
        vm->showToast = false;
        // The field is built from the row as just reset; rows[0] is an older copy.
        std::unique_ptr<TimeRangeField> field(
            static_cast<TimeRangeField*>(createCellEditor("time", nullptr, stored(rows[0].id), *vm)));
        field->setText(c.text);
        // Typing alone writes nothing: the text is a buffer until Return.
        EXPECT_EQ(stored(rows[0].id).tft, "00:00:00,000 - 00:00:02,000") << c.text.toStdString();
        // The key event goes straight to the widget, so neither a window nor the focus is needed
        // here.
        QTest::keyClick(field.get(), Qt::Key_Return);
        const RSubtitle row = stored(rows[0].id);
        EXPECT_EQ(row.t0, c.t0) << c.text.toStdString();
        EXPECT_EQ(row.t1, c.t1) << c.text.toStdString();
        // The length follows the two times in the same commit: 250 to 999 must store 749. A row
        // with new times and the old length would fail here.
        EXPECT_EQ(row.tlen, c.t1 - c.t0) << c.text.toStdString();
        // The stored text is rebuilt from the parsed times and is not what was typed: "00:00:01.5
        // - 00:00:03" becomes "00:00:01,500 - 00:00:03,000".
        EXPECT_EQ(row.tft, c.tft) << c.text.toStdString();
        // A message appears exactly when the text was refused, so a successful commit has to stay
        // silent.
        EXPECT_EQ(vm->showToast, !c.written) << c.text.toStdString();
        if (!c.written) {
            EXPECT_TRUE(vm->showToastString.startsWith(QStringLiteral("⚠️ "))) << c.text.toStdString();
        }
    }
}

TEST_F(CellEditorsTest, EndBeforeStartIsRefusedWithItsOwnMessageAndCode) {
    // The error is caught by hand because its code and its message are both checked. FAIL leaves
    // the test if nothing is thrown, and an exception of another type is not caught here and fails
    // the test as well.
    try {
        RowTimeEdit::parseRange("00:00:05 - 00:00:04");
        FAIL() << "no error";
    } catch (const DomainError& error) {
        EXPECT_EQ(error.code(), 4012);
        EXPECT_TRUE(error.localizedDescription().contains(Texts::textTheEndLiesBeforeTheStart()));
    }
}

TEST_F(CellEditorsTest, TimeFieldEscapeAndFocusLossWriteNothing) {
    Host host;
    auto* field = host.add<TimeRangeField>(createCellEditor("time", nullptr, rows[0], *vm));
    // A plain line edit that knows nothing of the view model: it only gives the focus somewhere to
    // go.
    auto* other = host.add<QLineEdit>(new QLineEdit);
    Host::focus(field);
    field->setText("00:00:09 - 00:00:10");
    QTest::keyClick(field, Qt::Key_Escape);
    // Escape puts the row's own range back into the field, so the abandoned text cannot be
    // committed by a later Return.
    EXPECT_EQ(field->text(), "00:00:00,000 - 00:00:02,000");
    // The text is changed again so that there is something pending when the focus leaves. Unlike
    // the source text field, which commits on focus loss, this one must leave the row alone.
    field->setText("00:00:09 - 00:00:10");
    Host::focus(other);
    EXPECT_EQ(stored(rows[0].id).t0, 0);
    EXPECT_EQ(stored(rows[0].id).tft, "00:00:00,000 - 00:00:02,000");
}

// --- Focus flags ------------------------------------------------------------------------

TEST_F(CellEditorsTest, FocusOfEachFieldKindIsMirroredIntoTheModel) {
    Host host;
    auto* text = host.add<RowTextField>(createCellEditor("text", nullptr, rows[0], *vm));
    auto* translation = host.add<RowTranslationField>(createCellEditor("translation", nullptr, rows[0], *vm));
    auto* time = host.add<TimeRangeField>(createCellEditor("time", nullptr, rows[0], *vm));
    auto* outside = host.add<QLineEdit>(new QLineEdit);
    struct Step {
        QWidget* focus;
        bool any, origin, translate, timeRange;
    };
    // The steps run in this order in one window, so each of them also checks that the field before
    // it has withdrawn its flag. Going from text to translation, the origin flag falls and the
    // translate flag rises while the general flag stays up; only the plain line edit at the end
    // clears all four.
    const QList<Step> steps{
        {text, true, true, false, false},
        {translation, true, false, true, false},
        {time, true, false, false, true},
        {outside, false, false, false, false},
    };
    for (const Step& s : steps) {
        Host::focus(s.focus);
        EXPECT_EQ(vm->isTextFieldFocused, s.any) << s.focus->objectName().toStdString();
        EXPECT_EQ(vm->isTextFieldFocusedOrigin, s.origin) << s.focus->objectName().toStdString();
        EXPECT_EQ(vm->isTextFieldFocusedTranslate, s.translate) << s.focus->objectName().toStdString();
        EXPECT_EQ(vm->isTextFieldFocusedTimeRange, s.timeRange) << s.focus->objectName().toStdString();
    }
}

TEST_F(CellEditorsTest, ATimeFieldGainingFocusBesideAFocusedSourceFieldLeavesTheGeneralFlag) {
    vm->isTextFieldFocused = false;
    vm->isTextFieldFocusedOrigin = true;
    std::unique_ptr<TimeRangeField> field(
        static_cast<TimeRangeField*>(createCellEditor("time", nullptr, rows[0], *vm)));
    // The focus change is reported by a direct call, so the two flags set above are the whole
    // starting state. With the origin flag up, the field raises its own flag and leaves the
    // general one as it found it; in the test above, with no source field focused, the general
    // flag is up as well.
    field->focusChanged(true);
    EXPECT_TRUE(vm->isTextFieldFocusedTimeRange);
    EXPECT_FALSE(vm->isTextFieldFocused);
}

// --- Source text and translation ---------------------------------------------------------

TEST_F(CellEditorsTest, ReturnEndsTheEditWithOneHistoryEntry) {
    Host host;
    auto* field = host.add<RowTextField>(createCellEditor("text", nullptr, rows[0], *vm));
    Host::focus(field);
    QTest::keyClicks(field, QStringLiteral(" there"));
    // Every change is in the row already; no history yet.
    EXPECT_EQ(stored(rows[0].id).text, "hello there");
    // Writing the text and recording history are separate steps: the row follows every key, while
    // the entry waits for the end of the edit. Recording at each key would give six entries for "
    // there".
    EXPECT_TRUE(historyOf(rows[0].id).isEmpty());
    QTest::keyClick(field, Qt::Key_Return);

    const RSubtitle row = stored(rows[0].id);
    EXPECT_FALSE(row.editable);
    EXPECT_FALSE(vm->isTextFieldFocused);
    const auto history = historyOf(rows[0].id);
    // An assertion that stops the test, since the lines below index into the list.
    ASSERT_EQ(history.size(), 1);
    EXPECT_EQ(history[0].actionType, REHActionType::editSubTitle);
    // The entry spans from the text the edit began with to the text at Return, however many keys
    // lay between.
    EXPECT_EQ(history[0].fromStr, "hello");
    EXPECT_EQ(history[0].toStr, "hello there");
    EXPECT_EQ(history[0].cursor, 1);
    // The row's own cursor has to agree with the newest entry's, as it marks where in its history
    // the row stands.
    EXPECT_EQ(row.cursor, 1);
    // The committed text becomes the starting point of the next edit. If it stayed at "hello", a
    // second Return would record the same change again.
    EXPECT_EQ(field->startText(), "hello there");
}

TEST_F(CellEditorsTest, ReturnWithoutAChangeRecordsNothing) {
    std::unique_ptr<RowTextField> field(static_cast<RowTextField*>(createCellEditor("text", nullptr, rows[0], *vm)));
    // Set by hand because the field has no window and never gains the focus; it shows that Return
    // lowers the flag by itself.
    vm->isTextFieldFocused = true;
    QTest::keyClick(field.get(), Qt::Key_Return);
    EXPECT_FALSE(stored(rows[0].id).editable);
    EXPECT_FALSE(vm->isTextFieldFocused);
    // An entry is made only when the text differs from the starting text, so ending an untouched
    // edit leaves no empty step in the history.
    EXPECT_TRUE(historyOf(rows[0].id).isEmpty());
}

TEST_F(CellEditorsTest, ShiftReturnTypesALineBreak) {
    std::unique_ptr<RowTextField> field(static_cast<RowTextField*>(createCellEditor("text", nullptr, rows[0], *vm)));
    // With Shift held the key belongs to the text and not to the edit: the break is written to the
    // row at once, like any other character, and the row stays in editing.
    QTest::keyClick(field.get(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(stored(rows[0].id).text, "hello\n");
    EXPECT_TRUE(stored(rows[0].id).editable);
}

TEST_F(CellEditorsTest, TwoCommitsOfOneStintGiveTwoChainedEntries) {
    Host host;
    auto* field = host.add<RowTextField>(createCellEditor("text", nullptr, rows[0], *vm));
    auto* outside = host.add<QLineEdit>(new QLineEdit);
    Host::focus(field);
    QTest::keyClicks(field, QStringLiteral("!"));
    Host::focus(outside); // commits the first part
    Host::focus(field);   // back within the second
    QTest::keyClicks(field, QStringLiteral("?"));
    QTest::keyClick(field, Qt::Key_Return);

    const auto history = historyOf(rows[0].id);
    ASSERT_EQ(history.size(), 2);
    // The entries form a chain: the second starts from "hello!", where the first ended, and not
    // from "hello". With a gap or an overlap, stepping back through them would arrive at a text
    // the row never had.
    EXPECT_EQ(history[0].fromStr, "hello");
    EXPECT_EQ(history[0].toStr, "hello!");
    EXPECT_EQ(history[1].fromStr, "hello!");
    EXPECT_EQ(history[1].toStr, "hello!?");
    EXPECT_EQ(history[1].cursor, 2);
    EXPECT_EQ(stored(rows[0].id).cursor, 2);
}

TEST_F(CellEditorsTest, LeavingEveryFieldEndsTheRowsEditingASecondLater) {
    Host host;
    auto* field = host.add<RowTextField>(createCellEditor("text", nullptr, rows[0], *vm));
    auto* translation = host.add<RowTranslationField>(createCellEditor("translation", nullptr, rows[0], *vm));
    auto* outside = host.add<QLineEdit>(new QLineEdit);
    // Into the same row's translation: the row stays in editing.
    Host::focus(field);
    Host::focus(translation);
    // The full delay passes, so an ending scheduled when the source field lost the focus would
    // have taken effect by now. The test clock moves only when told to, so nothing here waits in
    // real time.
    clock.advance(1000);
    EXPECT_TRUE(stored(rows[0].id).editable);
    // Out of every table field: editing ends one second later.
    Host::focus(outside);
    // One millisecond short of the delay and then the last one: together they pin the ending to
    // exactly 1000 ms after the focus left.
    clock.advance(999);
    EXPECT_TRUE(stored(rows[0].id).editable);
    clock.advance(1);
    EXPECT_FALSE(stored(rows[0].id).editable);
}

TEST_F(CellEditorsTest, EditModeRecordsNoHistoryAndReturnEndsNothing) {
    SettingsStore::write(SettingsKey::editor_edit_mode, true);
    Host host;
    auto* field = host.add<RowTextField>(createCellEditor("text", nullptr, rows[0], *vm));
    auto* outside = host.add<QLineEdit>(new QLineEdit);
    Host::focus(field);
    QTest::keyClicks(field, QStringLiteral("!"));
    // Outside edit mode this key would end the row's editing and record an entry; here it must do
    // neither.
    QTest::keyClick(field, Qt::Key_Return);
    Host::focus(outside);
    // Twice the delay after which leaving the fields normally ends the editing, so a late ending
    // would show.
    clock.advance(2000);
    // Edit mode drops only the history and the ending of the edit; the text is still written
    // through at each key.
    EXPECT_EQ(stored(rows[0].id).text, "hello!");
    EXPECT_TRUE(stored(rows[0].id).editable);
    EXPECT_TRUE(historyOf(rows[0].id).isEmpty());
}

TEST_F(CellEditorsTest, OnlyTheNamedRowsSourceFieldTakesTheFocus) {
    // Set before the fields are built, so both find the id in the model and have to compare it
    // with their own row.
    vm->editingSubtitleID = rows[0].id;
    Host host;
    auto* named = host.add<RowTextField>(createCellEditor("text", nullptr, rows[0], *vm));
    auto* other = host.add<RowTextField>(createCellEditor("text", nullptr, rows[1], *vm));
    host.window.activateWindow();
    QApplication::processEvents();
    // The focus is checked only after 100 ms on the test clock, which leaves time for a request
    // that is made with a delay.
    clock.advance(100);
    EXPECT_TRUE(named->hasFocus());
    EXPECT_FALSE(other->hasFocus());
}

TEST_F(CellEditorsTest, TranslationIsWrittenThroughWithoutHistory) {
    std::unique_ptr<RowTranslationField> field(
        static_cast<RowTranslationField*>(createCellEditor("translation", nullptr, rows[0], *vm)));
    QTest::keyClicks(field.get(), QStringLiteral(" Welt"));
    // text1 holds the translation. It has no history of its own, so each key simply replaces the
    // stored value.
    EXPECT_EQ(stored(rows[0].id).text1, "hallo Welt");
    EXPECT_TRUE(historyOf(rows[0].id).isEmpty());
}

// --- Speaker and memo ---------------------------------------------------------------------

TEST_F(CellEditorsTest, SpeakerIsStoredAsTypedAtEveryChange) {
    Host host;
    auto* field = host.add<SpeakerField>(createCellEditor("speaker", nullptr, rows[0], *vm));
    Host::focus(field);
    EXPECT_TRUE(vm->isTextFieldFocused);
    // Selects "Ann" so that the typed text replaces the name and is not added to it.
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral(" Bo"));
    // The leading space is kept. Trimming at each change would also remove a space typed in the
    // middle of a name before its next letter arrives.
    EXPECT_EQ(stored(rows[0].id).speaker, " Bo");
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(stored(rows[0].id).speaker, " B");
    EXPECT_TRUE(historyOf(rows[0].id).isEmpty());
}

TEST_F(CellEditorsTest, MemoIsWrittenOnlyBySaveAndLeavesEditing) {
    struct Case {
        QString typed;
        MemoState after;
    };
    // Saving picks the state after it by the text: anything typed, trailing space included, is
    // stored as it stands and shown in view state, while an empty memo is stored empty and hidden.
    for (const Case& c :
         QList<Case>{{QStringLiteral("check the name "), MemoState::view}, {QString(), MemoState::hidden}}) {
        writeRow(rows[0].id, [](RSubtitle& r) {
            r.memo = QStringLiteral("old");
            r.memoState = MemoState::edit;
        });
        std::unique_ptr<MemoEditor> memo(static_cast<MemoEditor*>(createCellEditor("memo", nullptr, rows[0], *vm)));
        // rows[0] was copied in SetUp, before this memo was written, so finding "old" here shows
        // that the editor takes the memo from the current row and not from the copy it is given.
        EXPECT_EQ(memo->textEditor()->toPlainText(), "old");
        memo->textEditor()->setPlainText(c.typed);
        // Unlike the text fields, the memo editor writes nothing on a change; the row keeps "old"
        // until the button is clicked.
        EXPECT_EQ(stored(rows[0].id).memo, "old");
        vm->isTextFieldFocused = true;
        memo->saveButton()->click();
        EXPECT_EQ(stored(rows[0].id).memo, c.typed);
        EXPECT_EQ(stored(rows[0].id).memoState, c.after);
        EXPECT_FALSE(vm->isTextFieldFocused);
    }
}

// A text with a line too long for a field to lay out at every keystroke: the
// field holds its beginning, and what is typed there goes into the row with
// the rest of the text after it, every character kept.
TEST_F(CellEditorsTest, TheFieldsOfAnOverlongTextEditItsBeginningAndKeepTheRest) {
    // 27 characters repeated 40000 times make one line of 1080000 characters. The short line in
    // front of it shows that the cut falls inside the long line and not at a line break.
    const QString line = QStringLiteral("lorem ipsum dolor sit amet ").repeated(40000);
    const QString text = QStringLiteral("first line\n") + line;
    struct Case {
        const char* key;
        // A pointer to member lets one loop body set and read the column under test: the source
        // text, the translation or the memo.
        QString RSubtitle::*field;
    };
    for (const Case& c :
         {Case{"text", &RSubtitle::text}, Case{"translation", &RSubtitle::text1}, Case{"memo", &RSubtitle::memo}}) {
        writeRow(rows[0].id, [&](RSubtitle& r) {
            r.*c.field = text;
            r.memoState = MemoState::edit;
        });
        std::unique_ptr<QWidget> editor(createCellEditor(c.key, nullptr, stored(rows[0].id), *vm));
        auto* memo = qobject_cast<MemoEditor*>(editor.get());
        // A memo editor wraps its text field, while the other two editors are text fields
        // themselves, so a failed first cast means the editor is the field.
        auto* field = memo ? memo->textEditor() : qobject_cast<QPlainTextEdit*>(editor.get());
        ASSERT_TRUE(field) << c.key;
        const QString held = field->toPlainText();
        EXPECT_LT(held.size(), 30000) << c.key;
        EXPECT_GT(held.size(), 10000) << c.key;
        // Stops the test on failure, because the expected result below is put together from this
        // beginning and would mean nothing without it.
        ASSERT_TRUE(text.startsWith(held)) << c.key;
        // Typing at the end of the held part puts the new characters right at the seam, where a
        // wrong join would lose or double text.
        field->moveCursor(QTextCursor::End);
        QTest::keyClicks(field, QStringLiteral("[typed]"));
        if (memo)
            memo->saveButton()->click();
        // The row must hold the beginning, the typed characters and then everything from position
        // held.size() on, which the field never showed.
        EXPECT_EQ(stored(rows[0].id).*c.field, held + QStringLiteral("[typed]") + text.mid(held.size())) << c.key;
    }
    // The edit of the source text is one history entry, of the whole texts.
    writeRow(rows[0].id, [&](RSubtitle& r) { r.text = text; });
    auto* field = static_cast<RowTextField*>(createCellEditor("text", nullptr, stored(rows[0].id), *vm));
    std::unique_ptr<QWidget> owner(field);
    // Moves to the very start, so the expected text is simply ">" in front of the whole original.
    QTest::keyClick(field, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(field, QStringLiteral(">"));
    QTest::keyClick(field, Qt::Key_Return);
    const auto history = historyOf(rows[0].id);
    ASSERT_FALSE(history.isEmpty());
    // last() picks the entry with the highest cursor, so the check holds whether or not the passes
    // above left entries. It has to contain the whole text, not just the part the field held.
    EXPECT_EQ(history.last().toStr, QStringLiteral(">") + text);
    EXPECT_EQ(stored(rows[0].id).text, QStringLiteral(">") + text);
}

TEST_F(CellEditorsTest, UnknownColumnGivesNoEditor) {
    EXPECT_EQ(createCellEditor("thumbnail", nullptr, rows[0], *vm), nullptr);
}

// --- What the time cell shows ---------------------------------------------------------------

TEST_F(CellEditorsTest, TimeCellShowsTheFirstMatchingContent) {
    RChapter intro;
    intro.id = 7;
    intro.projectId = project.projectId;
    intro.title = QStringLiteral("Intro");
    intro.mOrder = 0;
    // The row refers to its chapter by id only, so the chapter has to be in the database for its
    // title to be found. Its mOrder of 0 is shown as "1.", one higher than stored.
    ObjectStore::write([&](WriteTxn& txn) { txn.add(intro); });
    RTask fileTask = task;
    RTask streamTask = task;
    streamTask.fileKind = TaskFileKind::stream;
    using RowTimeCell::Content;

    struct Case {
        const char* name;
        // A reference, so both tasks have to outlive the list of cases.
        const RTask& task;
        bool editMode;
        bool chapters;
        std::function<void(RSubtitle&)> row;
        Content content;
        bool chunkMark;
        QString text;
    };
    // A row with nothing special about it. 61999 ms is 00:01:01,999, and the short form of a
    // stream cuts the fraction off without rounding: 00:01:01, not 00:01:02. Its oid of 3 keeps it
    // from counting as the first row.
    auto plain = [](RSubtitle& r) {
        r.oid = 3;
        r.t0 = 61999;
        r.t1 = 3723500;
    };
    // The cases fix the order of precedence. Editing, of the row or of the whole table, wins over
    // a chapter, and a chapter wins over the range, but only while chapters are on. A stream row
    // shows its file block only if it starts a chunk, has a file number and is not the first row.
    // The chunk mark is separate from the content and appears for file tasks only.
    const QList<Case> cases{
        {"file row", fileTask, false, true, plain, Content::longRange, false, "00:01:01,999 - 01:02:03,500"},
        {"stream row", streamTask, false, true, plain, Content::shortRange, false, "00:01:01 - 01:02:03"},
        {"stream file start", streamTask, false, true,
         [&](RSubtitle& r) {
             plain(r);
             r.chunkFirst = true;
             r.sid = 12;
         },
         Content::streamFileBlock, false, "📍12"},
        {"first stream row", streamTask, false, true,
         [&](RSubtitle& r) {
             plain(r);
             // The one difference from the case above: at the very first row the range is shown
             // although a stream file starts there.
             r.oid = 1.0;
             r.chunkFirst = true;
             r.sid = 12;
         },
         Content::shortRange, false, "00:01:01 - 01:02:03"},
        {"stream chunk without file", streamTask, false, true,
         [&](RSubtitle& r) {
             plain(r);
             r.chunkFirst = true;
         },
         Content::shortRange, false, "00:01:01 - 01:02:03"},
        {"file chunk start", fileTask, false, true,
         [&](RSubtitle& r) {
             plain(r);
             r.chunkFirst = true;
             r.sid = 12;
         },
         Content::longRange, true, "00:01:01,999 - 01:02:03,500"},
        {"placeholder chunk start", fileTask, false, true,
         [&](RSubtitle& r) {
             plain(r);
             r.virtual_ = true;
             r.chunkFirst = true;
         },
         Content::none, true, ""},
        {"chapter", fileTask, false, true,
         [&](RSubtitle& r) {
             plain(r);
             r.chapter = Link<RChapter>(intro.id);
         },
         Content::chapter, false, "1. Intro"},
        {"chapter, tab off", fileTask, false, false,
         [&](RSubtitle& r) {
             plain(r);
             r.chapter = Link<RChapter>(intro.id);
         },
         Content::longRange, false, "00:01:01,999 - 01:02:03,500"},
        {"chapter in edit mode", fileTask, true, true,
         [&](RSubtitle& r) {
             plain(r);
             r.chapter = Link<RChapter>(intro.id);
         },
         Content::editField, false, ""},
        {"row in editing", fileTask, false, true,
         [&](RSubtitle& r) {
             plain(r);
             r.editable = true;
         },
         Content::editField, false, ""},
    };
    for (const Case& c : cases) {
        // A fresh row per case that is never stored: the look is worked out from the values passed
        // in, so nothing carries over from one case to the next.
        RSubtitle row;
        c.row(row);
        const RowTimeCell::Look look = RowTimeCell::look(row, c.task, c.editMode, c.chapters);
        EXPECT_EQ(look.content, c.content) << c.name;
        EXPECT_EQ(look.chunkMark, c.chunkMark) << c.name;
        // Only the member that belongs to the content kind is read. An edit field and an empty
        // cell have no text of their own and compare as empty.
        const QString shown = look.content == Content::chapter                                      ? look.chapterLabel
                              : look.content == Content::streamFileBlock                            ? look.streamFile
                              : look.content == Content::editField || look.content == Content::none ? QString()
                                                                                                    : look.rangeText;
        EXPECT_EQ(shown, c.text) << c.name;
        EXPECT_FALSE(look.dimmed) << c.name;
    }
    RSubtitle erased;
    erased.erased = true;
    // Both modes are on and the row is still dimmed, so dimming depends on the erased state and
    // not on what the cell shows.
    EXPECT_TRUE(RowTimeCell::look(erased, fileTask, true, true).dimmed);
}

TEST_F(CellEditorsTest, ClickOnAStreamFileBlockNarrowsToThatFileAndScrollsToItsEnd) {
    const auto more = addRows({{3, 4000, 5000, "s12 a"}, {4, 5000, 6000, "s13"}, {5, 6000, 7000, "s12 b"}});
    // File 12 gets two rows with a row of file 13 between them, so the filter has to go by the
    // number and cannot just take a run of neighbours.
    writeRow(more[0].id, [](RSubtitle& r) { r.sid = 12; });
    writeRow(more[1].id, [](RSubtitle& r) { r.sid = 13; });
    writeRow(more[2].id, [](RSubtitle& r) { r.sid = 12; });
    settle();
    QList<qint64> scrolled;
    QObject::connect(vm.get(), &TaskEditorViewModel::scrollRequested, [&](qint64 id) { scrolled << id; });
    RowTimeCell::showStreamFileRows(*vm, stored(more[0].id));
    settle();
    // Gone are the row of file 13 and also the two rows from SetUp, which belong to neither file.
    EXPECT_EQ(ids(vm->subtitles()), (QList<qint64>{more[0].id, more[2].id}));
    // The scroll must not come together with the filter; it follows 100 ms later.
    EXPECT_TRUE(scrolled.isEmpty());
    clock.advance(100);
    // Exactly one request, and for the last row of the file rather than the clicked one.
    EXPECT_EQ(scrolled, QList<qint64>{more[2].id});
}
