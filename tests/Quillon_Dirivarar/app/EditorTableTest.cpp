// SPDX-License-Identifier: GPL-3.0-or-later
// The transcript table of an editor the application opened, with the cell
// editors and the player the launch installs: closing while typing, clicks
// that move the player, Return and the undo history, rows made editable from
// the menu, dropped subtitle files and the arrow keys beside the waveform.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppEditorWin.h"
#include "data/REditorHistory.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "editor/TaskEditorViewModel.h"
#include "editor/views/SubtitleTableModel.h"
#include "editor/views/SubtitleTableView.h"
#include "editor/views/TaskEditorView.h"
#include "editor/windows/CellEditors.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "platform/objectstore/ObjectStore.h"
#include "player/MPlayerViewModel.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MainWin.h"

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {

class EditorTableTest : public AppSessionTest {
protected:
    void TearDown() override {
        if (!m_project.isEmpty() && session().mainWindow().tabHost()->page(m_project))
            session().mainWindow().tabHost()->closePage(m_project);
        QTest::qWait(50);
    }

    // A transcribed project of the test's own, open in the main window's tabs.
    ProjectEditorWin* openEditor(const QString& name) {
        m_project = addTranscribedProject(name);
        const auto project = ObjectStore::object<RProject>(m_project);
        const auto task = ObjectStore::object<RTask>(m_project + QStringLiteral("-task"));
        EXPECT_TRUE(project && task);
        if (!project || !task)
            return nullptr;
        // The first run's welcome window (it opens shortly after the launch)
        // and the like would keep the focus.
        QTest::qWait(300);
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget != &session().mainWindow() && widget->isVisible() && !qobject_cast<QMenu*>(widget))
                widget->close();
        session().mainWindow().showNormal();
        session().mainWindow().raise();
        session().mainWindow().activateWindow();
        session().editors().open(*project, *task, false, std::nullopt);
        EXPECT_TRUE(QTest::qWaitFor([this] { return window() != nullptr; }, 5000));
        ProjectEditorWin* win = window();
        if (!win)
            return nullptr;
        EXPECT_TRUE(QTest::qWaitForWindowActive(win->window()));
        EXPECT_TRUE(QTest::qWaitFor([this] { return table() && table()->isVisible(); }, 5000));
        QTest::qWait(100);
        return win;
    }

    ProjectEditorWin* window() const {
        return qobject_cast<ProjectEditorWin*>(session().mainWindow().tabHost()->page(m_project));
    }
    TaskEditorViewModel* editor() const { return window() ? window()->session().taskEditor() : nullptr; }
    TaskEditorView* column() const { return window() ? window()->findChild<TaskEditorView*>() : nullptr; }
    SubtitleTableView* table() const { return column() ? column()->table() : nullptr; }

    QList<RSubtitle> rows() const { return editor()->sortedRows(); }
    static RSubtitle stored(qint64 id) { return ObjectStore::object<RSubtitle>(id).value_or(RSubtitle{}); }

    QPoint cellCentre(qint64 rowId) const { return table()->visualRect(table()->indexOfRow(rowId)).center(); }

    // Double-clicks the row's text and waits for its text field to hold the focus.
    RowTextField* openTextField(qint64 rowId) {
        QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, cellCentre(rowId));
        RowTextField* field = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                field = focusedTextField();
                return field && field->rowId() == rowId;
            },
            3000);
        if (!field)
            ADD_FAILURE() << "editable " << stored(rowId).editable << " editor open "
                          << table()->isPersistentEditorOpen(table()->indexOfRow(rowId)) << " focus "
                          << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                                          : "none")
                          << " active "
                          << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className()
                                                           : "none");
        return field;
    }

    static RowTextField* focusedTextField() { return qobject_cast<RowTextField*>(QApplication::focusWidget()); }

    static QList<REditorHistory> history(qint64 rowId) {
        QList<REditorHistory> entries;
        for (const REditorHistory& entry : ObjectStore::objects<REditorHistory>())
            if (entry.stId == rowId)
                entries.append(entry);
        std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.cursor < b.cursor; });
        return entries;
    }

    QString m_project;
    // The desktop's alerts (no sleep prevention on the test's X server) are
    // answered as they come.
    ModalCloser m_alerts{true};
};

// Closing the editor, or taking its table column away, while a row's text
// field holds the focus: the field's last report reaches no half-destroyed
// view, and what was typed is kept with its undo step.
TEST_F(EditorTableTest, ClosingWhileTypingInACellKeepsTheTextAndDoesNotCrash) {
    struct Case {
        const char* name;
        bool closeWindow; // else the column alone is deleted
    };
    for (const Case& c : {Case{"typing-close-window", true}, Case{"typing-delete-column", false}}) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(openEditor(QString::fromLatin1(c.name)), nullptr);
        const RSubtitle row = rows().first();
        RowTextField* field = openTextField(row.id);
        ASSERT_NE(field, nullptr);
        QTest::keyClicks(field, QStringLiteral(" again"));
        ASSERT_EQ(stored(row.id).text, row.text + QStringLiteral(" again"));
        QPointer<QWidget> gone = c.closeWindow ? static_cast<QWidget*>(window()) : static_cast<QWidget*>(column());
        if (c.closeWindow)
            session().mainWindow().tabHost()->closePage(m_project);
        else
            delete column();
        (void)QTest::qWaitFor([&] { return gone.isNull(); }, 3000);
        ASSERT_TRUE(gone.isNull());
        QTest::qWait(1200); // the focus-lost check runs, or finds its editor gone
        EXPECT_EQ(stored(row.id).text, row.text + QStringLiteral(" again"));
        const QList<REditorHistory> steps = history(row.id);
        ASSERT_EQ(steps.size(), 1);
        EXPECT_EQ(steps.first().fromStr, row.text);
        EXPECT_EQ(steps.first().toStr, row.text + QStringLiteral(" again"));
        if (!c.closeWindow)
            session().mainWindow().tabHost()->closePage(m_project);
        (void)QTest::qWaitFor([this] { return window() == nullptr; }, 3000);
    }
}

} // namespace
