// SPDX-License-Identifier: GPL-3.0-or-later
#include "docmodes/views/SnapshotWin.h"
#include "docmodes/views/TaskEditorBigTextView.h"

#include "Quillon_Dirivarar/editor/EditorFixture.h"
#include "docmodes/SnapshotViewModel.h"
#include "docmodes/TaskTextResult.h"
#include "platform/objectstore/ObjectStore.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QFile>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// Drives the snapshot window and the big text view by clicking their real buttons and writing into
// their fields, then checks the result in the child widgets, in the editor view model and in the
// stored task. The fixture gives the task two subtitle rows before a test opens an editor on it. A
// test that needs text mode stores that view style first and opens the editor afterwards. Widgets
// are looked up by object name, so renaming one breaks these tests. Event processing or settle()
// follows the steps whose effect reaches the widgets later.
class DocModesViewsTest : public EditorTest {
protected:
    DocModesViewsTest() { addRows({{1, 0, 1000, "hello"}, {2, 1000, 2000, "world"}}); }
    // findChild searches the whole subtree and returns null when nothing matches, so the pointer
    // itself serves as the test for a widget's presence.
    template <class W> W* child(QWidget* in, const QString& name) { return in->findChild<W*>(name); }
    // Reads the record afresh by its id, so a check sees what was really written and not a copy
    // the editor holds. The task must exist, since the result is dereferenced at once.
    RTask storedTask() { return *ObjectStore::object<RTask>(task.taskId); }
};

TEST_F(DocModesViewsTest, TheSnapshotListMarksTheCurrentVersionAndNumbersTheOthers) {
    TaskEditorViewModel& editor = open();
    SnapshotWin window(editor);
    // The window lives on the stack. With delete-on-close set, closing it would make Qt delete an
    // object that was not allocated with new.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    SnapshotView* view = window.view();
    EXPECT_EQ(window.windowTitle(), Texts::textSnapshot());
    view->nameField()->setText("first copy");
    // QLineEdit::setText() does not emit textEdited, which stands for typing by a person, so the
    // signal is sent by hand.
    emit view->nameField()->textEdited("first copy");
    view->createButton()->click();
    view->viewModel().snapshotName = "second copy";
    view->createButton()->click();
    QApplication::processEvents();
    const QList<QWidget*> rows = view->rows();
    // The edited task and its two copies. The assertion stops the test before the list is indexed.
    ASSERT_EQ(rows.size(), 3);
    // The oldest is the edited task: the marker, no switch, no delete.
    EXPECT_TRUE(child<QLabel>(rows[0], "currentMarker"));
    EXPECT_FALSE(child<QPushButton>(rows[0], "deleteSnapshot"));
    EXPECT_EQ(child<QLabel>(rows[0], "snapshotDisplayName")->text(), MText::sysDefault());
    const auto texts = [](QWidget* row) {
        QStringList out;
        for (QLabel* label : row->findChildren<QLabel*>())
            out << label->text();
        return out;
    };
    // The number is the row's position: rows[2] shows "(S2)", while the first row shows none.
    EXPECT_FALSE(texts(rows[0]).contains("(S0)"));
    EXPECT_TRUE(texts(rows[1]).contains("(S1)"));
    EXPECT_TRUE(texts(rows[2]).contains("(S2)"));
    EXPECT_TRUE(child<QPushButton>(rows[2], "deleteSnapshot")->isEnabled());

    // Switching: the editor shows the copy, and the marker moves.
    const QString copyId = rows[1]->property("taskId").toString();
    // The copy's id was taken from the row before this click. From here on the rows are asked for
    // again, because switching may rebuild them.
    child<QPushButton>(rows[1], "activateSnapshot")->click();
    QApplication::processEvents();
    settle();
    EXPECT_EQ(editor.task().taskId, copyId);
    // The copy carries both subtitle rows of the task it was made from.
    EXPECT_EQ(editor.subtitles().size(), 2);
    EXPECT_TRUE(child<QLabel>(view->rows()[1], "currentMarker"));

    // Deleting the last one renumbers nothing before it and drops its row.
    port.answer = true;
    child<QPushButton>(view->rows()[2], "deleteSnapshot")->click();
    QApplication::processEvents();
    EXPECT_EQ(view->rows().size(), 2);

    // Renaming: fields instead of names, written as typed; Return is Done's.
    view->editButton()->click();
    EXPECT_TRUE(view->editButton()->isDefault());
    EXPECT_FALSE(view->createButton()->isDefault());
    QLineEdit* field = child<QLineEdit>(view->rows()[0], "snapshotNameField");
    ASSERT_TRUE(field);
    field->setText("original");
    emit field->textEdited("original");
    // The name is in the store as soon as it is edited, before the button is clicked again to
    // leave renaming.
    EXPECT_EQ(storedTask().snapshotName, "original");
    view->editButton()->click();
    EXPECT_TRUE(view->createButton()->isDefault());
}

TEST_F(DocModesViewsTest, TheEmptyVersionAndTheImportComeFromTheCommandRow) {
    TaskEditorViewModel& editor = open();
    SnapshotWin window(editor);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    SnapshotView* view = window.view();
    const QString path = m_dir.filePath("import.srt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1\n00:00:01,000 --> 00:00:02,000\nimported row\n");
    // Closing flushes the buffered bytes, so the import finds the complete cue.
    file.close();
    // Replaces the file chooser, so no dialog blocks the test and the path is known.
    view->viewModel().chooseSrtFile = [path] { return std::optional<QString>(path); };
    view->importButton()->click();
    QApplication::processEvents();
    ASSERT_EQ(view->rows().size(), 2);
    // The version is named after the file without its extension: import.srt gives "import".
    EXPECT_EQ(child<QLabel>(view->rows()[1], "snapshotDisplayName")->text(), "import");
    view->emptyButton()->click();
    settle();
    EXPECT_EQ(view->rows().size(), 3);
    // The empty version becomes the current one at once: the editor has no rows left and the
    // marker is on the new row.
    EXPECT_TRUE(editor.subtitles().isEmpty());
    EXPECT_TRUE(child<QLabel>(view->rows()[2], "currentMarker"));
}

TEST_F(DocModesViewsTest, TextModeShowsTheRenderedDocumentAndKeepsHandEdits) {
    updateTask([](RTask& t) { t.taskViewStyle = RTaskViewStyle::texteditor; });
    TaskEditorViewModel& editor = open();
    TaskEditorBigTextView view(editor);
    view.resize(800, 600);
    view.show();
    QApplication::processEvents();
    EXPECT_TRUE(view.document()->toPlainText().contains("hello"));
    EXPECT_FALSE(view.templatePane()->isVisible());

    // An example from the menu renders anew.
    TaskTextResult::setShowsTemplate(editor, true);
    QApplication::processEvents();
    EXPECT_TRUE(view.templatePane()->isVisible());
    // The menu entry is found by its visible text. It has to be the same example that index 3
    // returns below.
    QAction* transcript = nullptr;
    for (QAction* action : view.examplesButton()->menu()->actions())
        if (action->text() == Texts::textTranscript())
            transcript = action;
    ASSERT_TRUE(transcript);
    transcript->trigger();
    EXPECT_EQ(view.templateEditor()->toPlainText(), *TaskTextResult::exampleTemplateText(3));
    // The two rows "hello" and "world" come out joined by a space, and the new rendering is
    // already stored.
    EXPECT_TRUE(storedTask().taskViewTextResult.contains("hello world"));

    // Typing goes to the record and marks the document as the person's.
    view.document()->setPlainText("my own words");
    // Replacing the text by code also emits the document's change signal, so this takes the same
    // path as typing.
    EXPECT_EQ(storedTask().taskViewTextResult, "my own words");
    EXPECT_TRUE(TaskTextResult::isHandEdited(editor));

    // The focus flags follow the panes and fall when text mode goes.
    view.document()->setFocus();
    QApplication::processEvents();
    view.activateWindow();
    // Setting the flag by hand keeps the check independent of whether the window system granted
    // focus.
    editor.isTextFieldFocusedBigText = true;
    view.hide();
    EXPECT_FALSE(editor.isTextFieldFocusedBigText);

    // The table button goes back to the table.
    QToolButton* table = view.menubar()->findChild<QToolButton*>("tableMode");
    ASSERT_TRUE(table);
    table->click();
    EXPECT_EQ(storedTask().taskViewStyle, RTaskViewStyle::table);
}

TEST_F(DocModesViewsTest, ThePaneGroupMovesToTheSecondTextRow) {
    updateTask([](RTask& t) { t.taskViewStyle = RTaskViewStyle::texteditor; });
    TaskEditorViewModel& editor = open();
    TaskEditorBigTextView view(editor);
    view.show();
    QApplication::processEvents();
    QWidget* secondRow = view.menubar()->findChild<QWidget*>("secondTextRow");
    QToolButton* paneSwitch = view.menubar()->findChild<QToolButton*>("secondTextSwitch");
    // Both pointers are dereferenced below, so a missing widget has to end the test here.
    ASSERT_TRUE(secondRow && paneSwitch);
    EXPECT_FALSE(secondRow->isVisible());
    EXPECT_FALSE(secondRow->isAncestorOf(paneSwitch));
    paneSwitch->click();
    QApplication::processEvents();
    EXPECT_TRUE(storedTask().taskViewTextResult1Show);
    EXPECT_TRUE(secondRow->isVisible());
    // The same button pointer is used before and after the click, so the group has to be moved to
    // the other row and not built again.
    EXPECT_TRUE(secondRow->isAncestorOf(paneSwitch));
    EXPECT_TRUE(view.secondText()->isVisible());
    // Parakeet's two commands show only for its tasks.
    EXPECT_FALSE(view.menubar()->findChild<QToolButton*>("text.append")->isVisible());
}

} // namespace
