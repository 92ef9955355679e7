// SPDX-License-Identifier: GPL-3.0-or-later
// What a person types into the editor's table stays in the field it was
// typed into. Every cell editor the table's delegate makes (each column
// with an editor key, each line of the text cell) is reached as a person
// reaches it, through the X server and the window manager: with the table's
// edit mode on by a click, by a click and a second click a moment later, and
// by a double click; with it off by a double click and by a double click
// and a second click. Then keys are typed at a person's pace, among them
// the editor's one-key commands (Space plays, P splits, D deletes, T tunes,
// C copies, - and = shift times): every key lands in the field in the order
// typed and the row holds them; no key runs a command (no window opens, the
// other row and the row's other fields stay as they were).
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppDesktop.h"
#include "app/AppDictionaryViews.h"
#include "app/AppEditorWin.h"
#include "app/CrashRecovery.h"
#include "burn/BurnViewModel.h"
#include "data/LLMRTables.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "dict/DictConfViewModel.h"
#include "editor/RSubtitleSequence.h"
#include "editor/TaskEditorViewModel.h"
#include "editor/views/SubtitleRowDelegate.h"
#include "editor/views/SubtitleTableLayout.h"
#include "editor/views/SubtitleTableModel.h"
#include "editor/views/SubtitleTableView.h"
#include "editor/views/TaskEditorView.h"
#include "editor/windows/CellEditors.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/bars/InspectorTabs.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "llm/views/LLMChatViews.h"
#include "pipeline/BatchJournal.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "projectlist/ProjectMemoEditorViewModel.h"
#include "projectlist/views/ProjectArea.h"
#include "projectlist/views/ProjectListView.h"
#include "projectlist/views/ProjectMemoEditorView.h"
#include "scrivel/views/TextView.h"
#include "settings/SettingsKeys_Editor.h"
#include "shared/MErr.h"
#include "shared/ui/PasteGate.h"
#include "shared/ui/ShownText.h"
#include "shared/ui/TypingTarget.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MWinKit.h"
#include "shell/MUpdateViewModel.h"
#include "shell/ShellState.h"
#include "shell/views/MainWin.h"
#include "texts/Texts.h"
#include "tools/views/CodeTextView.h"
#include "velkkit/MText.h"
#include "velkkit/MacOSKit.h"
#include "velkkit/VelkApp.h"
#include "support/WindowWait.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTest>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <iostream>
#include <optional>

namespace {

// Text as a person types it: one key, then a pause, the next.
void typeAtAPersonsPace(const QString& text, int pauseMs) {
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QString::number(pauseMs), QStringLiteral("--"), text});
    QTest::qWait(pauseMs);
}

void press(const QString& key) {
    xdotool({QStringLiteral("key"), key});
    QTest::qWait(100);
}

// A person starts typing once the field shows its caret.
testing::AssertionResult keyboardInAField() {
    if (QTest::qWaitFor([] { return TypingTarget::takesTyping(QApplication::focusWidget()); }, 5000))
        return testing::AssertionSuccess();
    QWidget* focus = QApplication::focusWidget();
    return testing::AssertionFailure() << "no field took the keyboard; it is in "
                                       << (focus ? focus->metaObject()->className() : "nothing");
}

QStringList visibleWindows() {
    QStringList shown;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && !qobject_cast<QMenu*>(top) && !top->inherits("QTipLabel"))
            shown << QString::fromLatin1(top->metaObject()->className()) + u':' + top->windowTitle();
    shown.sort();
    return shown;
}

QString rowState(const RSubtitle& r) {
    return QStringLiteral("%1-%2|%3|%4|%5|%6|%7")
        .arg(r.t0)
        .arg(r.t1)
        .arg(r.text, r.text1, r.speaker, r.memo)
        .arg(int(r.state));
}

enum class Gesture { click, clickThenClickAgain, doubleClick, doubleClickThenClickAgain };

const char* gestureName(Gesture g) {
    switch (g) {
    case Gesture::click:
        return "a click";
    case Gesture::clickThenClickAgain:
        return "a click and a second click";
    case Gesture::doubleClick:
        return "a double click";
    case Gesture::doubleClickThenClickAgain:
        return "a double click and a second click";
    }
    return "";
}

class TypingLaunchTest : public WindowManagerSessionTest {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            GTEST_SKIP() << "needs xdotool to click and type";
    }
    void TearDown() override {
        SettingsStore::write(SettingsKey::editor_edit_mode, false);
        if (!m_project.isEmpty() && tabs()->page(m_project))
            tabs()->closePage(m_project);
        (void)QTest::qWaitFor([this] { return window() == nullptr; }, 5000);
    }

    static EditorTabHost* tabs() { return session().mainWindow().tabHost(); }
    ProjectEditorWin* window() const { return qobject_cast<ProjectEditorWin*>(tabs()->page(m_project)); }
    TaskEditorViewModel* editor() const { return window() ? window()->session().taskEditor() : nullptr; }
    SubtitleTableView* table() const {
        auto* column = window() ? window()->findChild<TaskEditorView*>() : nullptr;
        return column ? column->table() : nullptr;
    }

    // A transcribed project of the test's own in front, its table showing
    // the speakers and a translation and a memo of every row.
    void openEditor(const QString& name) {
        ASSERT_TRUE(waitUntilTheRunQueueRests());
        m_project = addTranscribedProject(name);
        const QString taskId = m_project + QStringLiteral("-task");
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RTask>(taskId, [](RTask& task) {
                task.showSpeaker = true;
                task.showText1 = true;
            });
        });
        const auto project = ObjectStore::object<RProject>(m_project);
        const auto task = ObjectStore::object<RTask>(taskId);
        bringTheMainWindowForward();
        session().editors().open(*project, *task, false, std::nullopt);
        ASSERT_TRUE(QTest::qWaitFor([this] { return table() && table()->isVisible(); }, 30000));
        ASSERT_TRUE(QTest::qWaitForWindowActive(window()->window(), kWindowWaitMs));
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return table()->tableModel()->sectionOf(TableColumn::speaker) >= 0; }, 5000))
            << "the table shows the speaker column";
    }

    // The row as each case starts from: no editor open, the keyboard in the table.
    void restRow(qint64 id) {
        table()->setFocus(Qt::MouseFocusReason);
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RSubtitle>(id, [](RSubtitle& r) {
                r.t0 = 1000;
                r.t1 = 1900;
                r.text = QStringLiteral("general kenobi");
                r.text1 = QStringLiteral("Hallo");
                r.speaker = QStringLiteral("Bo");
                r.editable = false;
            });
        });
        editor()->editingSubtitleID.reset();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const QModelIndex cell = table()->indexOfRow(id);
                return table()->tableModel()->rowAt(cell.row())->text == QStringLiteral("general kenobi") &&
                       qobject_cast<QWidget*>(QApplication::focusWidget()) == table();
            },
            5000));
        QTest::qWait(150);
    }

    // The point of the cell's line, on the screen.
    QPoint screenPointOf(qint64 id, TableColumn column, const QString& line) {
        SubtitleTableModel* model = table()->tableModel();
        const QModelIndex cell = model->index(table()->indexOfRow(id).row(), model->sectionOf(column));
        const QRect box = table()->visualRect(cell);
        QPoint at = box.center();
        if (!line.isEmpty()) {
            const RSubtitle* row = model->rowAt(cell.row());
            int y = box.top() + 2;
            while (y < box.bottom() && table()->rowDelegate()->subtitleKeyAt(*row, box, y) != line)
                ++y;
            EXPECT_LT(y, box.bottom()) << "the cell shows its " << line.toStdString() << " line";
            at = QPoint(box.left() + 40, y + 5);
        }
        return table()->viewport()->mapToGlobal(at);
    }

    // The row's cells with an editor key, left to right, the text cell's
    // lines top to bottom: each with its column and the key.
    QList<QPair<TableColumn, QString>> fieldsOfTheRow(qint64 id) {
        SubtitleTableModel* model = table()->tableModel();
        QList<QPair<TableColumn, QString>> fields;
        for (int section = 0; section < model->columnCount(); ++section) {
            const TableColumn column = model->columnAt(section);
            const auto key = SubtitleTableLayout::editorKey(column);
            if (!key)
                continue;
            if (column != TableColumn::subtitle) {
                fields.append({column, *key});
                continue;
            }
            const QModelIndex cell = model->index(table()->indexOfRow(id).row(), section);
            const QRect box = table()->visualRect(cell);
            QStringList lines;
            for (int y = box.top(); y < box.bottom(); ++y)
                if (const QString line = table()->rowDelegate()->subtitleKeyAt(*model->rowAt(cell.row()), box, y);
                    !lines.contains(line))
                    lines << line;
            for (const QString& line : lines)
                fields.append({column, line});
        }
        return fields;
    }

    void reach(const QPoint& at, Gesture gesture) {
        ASSERT_TRUE(xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())}));
        QTest::qWait(100);
        const bool twice = gesture == Gesture::doubleClick || gesture == Gesture::doubleClickThenClickAgain;
        ASSERT_TRUE(
            xdotool(twice ? QStringList{"click", "--repeat", "2", "--delay", "80", "1"} : QStringList{"click", "1"}));
        if (gesture == Gesture::clickThenClickAgain || gesture == Gesture::doubleClickThenClickAgain) {
            // A moment later, as a person looks before clicking into the field.
            QTest::qWait(1500);
            ASSERT_TRUE(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
        }
        // A person starts typing a little after the click.
        QTest::qWait(600);
    }

    // The table's editable cells of the row, from its columns and the lines
    // of its text cell.
    struct Cell {
        TableColumn column;
        QString key;
    };
    QList<Cell> editableCells(qint64 id) {
        QList<Cell> cells;
        for (const auto& [column, key] : fieldsOfTheRow(id))
            cells.append({column, key});
        return cells;
    }

    // Every cell with an editor reached and typed into, in edit mode or out of it.
    void walkCells(bool editMode);
    // Tab and Shift+Tab from every cell's field through the fields of two rows.
    void walkTabs(bool editMode);
    // Every field of the editor's page, or of the other pages, reached and typed into.
    // The pages a field walk goes over, one walk a test, so that each
    // stays short on a loaded machine.
    enum class FieldPages { editor, codeEditors, listAndDictionary };
    void walkFields(FieldPages pages);

    QString m_project;
};

void TypingLaunchTest::walkCells(bool editMode) {
    ASSERT_NO_FATAL_FAILURE(
        openEditor(editMode ? QStringLiteral("typing-cells-edit-mode") : QStringLiteral("typing-cells")));
    const qint64 id = editor()->sortedRows().at(1).id;
    const qint64 otherId = editor()->sortedRows().at(0).id;

    const QList<Cell> cells = editableCells(id);
    QStringList keysFound;
    for (const Cell& c : cells)
        keysFound << c.key;
    keysFound.sort();
    ASSERT_EQ(keysFound.join(u' ').toStdString(), "speaker text time translation")
        << "the cells walked; a new editable cell belongs in this walk";

    // What each cell's typing is, and what the row holds after it.
    const QString appended = QStringLiteral(" pdtc-=");
    const auto type = [&](const QString& key) {
        if (key == u"time") {
            press(QStringLiteral("ctrl+a"));
            typeAtAPersonsPace(QStringLiteral("00:00:01,200 - 00:00:01,700"), 90);
            press(QStringLiteral("Return"));
            return;
        }
        press(QStringLiteral("End"));
        typeAtAPersonsPace(appended, 250);
    };
    const auto expected = [&](const QString& key) {
        RSubtitle r;
        r.t0 = key == u"time" ? 1200 : 1000;
        r.t1 = key == u"time" ? 1700 : 1900;
        r.text = QStringLiteral("general kenobi") + (key == u"text" ? appended : QString());
        r.text1 = QStringLiteral("Hallo") + (key == u"translation" ? appended : QString());
        r.speaker = QStringLiteral("Bo") + (key == u"speaker" ? appended : QString());
        return r;
    };

    {
        SettingsStore::write(SettingsKey::editor_edit_mode, editMode);
        table()->reloadSettings();
        const QList<Gesture> gestures =
            editMode ? QList<Gesture>{Gesture::click, Gesture::clickThenClickAgain, Gesture::doubleClick}
                     : QList<Gesture>{Gesture::doubleClick, Gesture::doubleClickThenClickAgain};
        for (const Cell& cell : cells) {
            for (const Gesture gesture : gestures) {
                SCOPED_TRACE(QStringLiteral("%1, %2, edit mode %3")
                                 .arg(cell.key, QString::fromLatin1(gestureName(gesture)))
                                 .arg(editMode ? "on" : "off")
                                 .toStdString());
                ASSERT_NO_FATAL_FAILURE(restRow(id));
                const RSubtitle otherBefore = *ObjectStore::object<RSubtitle>(otherId);
                const QStringList windowsBefore = visibleWindows();
                ASSERT_NO_FATAL_FAILURE(
                    reach(screenPointOf(id, cell.column, cell.column == TableColumn::subtitle ? cell.key : QString()),
                          gesture));
                ASSERT_TRUE(keyboardInAField());
                type(cell.key);
                RSubtitle want = expected(cell.key);
                const bool kept = QTest::qWaitFor(
                    [&] {
                        const RSubtitle now = *ObjectStore::object<RSubtitle>(id);
                        want.state = now.state;
                        return rowState(now) == rowState(want);
                    },
                    3000);
                const RSubtitle now = *ObjectStore::object<RSubtitle>(id);
                EXPECT_TRUE(kept) << "the row holds " << rowState(now).toStdString() << ", typed for "
                                  << rowState(want).toStdString();
                EXPECT_FALSE(now.erased) << "a key erased the row";
                EXPECT_EQ(rowState(*ObjectStore::object<RSubtitle>(otherId)), rowState(otherBefore))
                    << "a key changed the other row";
                EXPECT_EQ(visibleWindows().join(u',').toStdString(), windowsBefore.join(u',').toStdString())
                    << "a key opened a window";
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (top->isVisible() && top != window()->window() && !qobject_cast<QMenu*>(top) &&
                        !top->inherits("QTipLabel"))
                        top->close();
            }
        }
    }
}

TEST_F(TypingLaunchTest, KeysTypedIntoEveryCellEditorInEditModeStayInItInOrder) {
    walkCells(true);
}

TEST_F(TypingLaunchTest, KeysTypedIntoEveryCellEditorOutsideEditModeStayInItInOrder) {
    walkCells(false);
}

// What key the field the keyboard is in was made for, with its row; empty
// when the keyboard is in no cell field.
QString keyboardField(SubtitleTableView* table) {
    for (QWidget* w = QApplication::focusWidget(); w && w != table; w = w->parentWidget())
        if (const QString key = SubtitleRowDelegate::editorKeyOf(w); !key.isEmpty()) {
            const QModelIndex at = table->indexAt(w->geometry().center());
            const RSubtitle* row = table->tableModel()->rowAt(at.row());
            return QStringLiteral("%1 of row %2").arg(key).arg(row ? row->id : -1);
        }
    QWidget* focus = QApplication::focusWidget();
    return QStringLiteral("none (the keyboard is in %1)")
        .arg(QString::fromLatin1(focus ? focus->metaObject()->className() : "nothing"));
}

// The text of the field the keyboard is in.
QString typedField() {
    QWidget* focus = QApplication::focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(focus))
        return line->text();
    if (auto* box = qobject_cast<QPlainTextEdit*>(focus))
        return box->toPlainText();
    return {};
}

// From the first field of a row, Tab goes through every field of the table
// in its order (a row's cells left to right, the text cell's lines top to
// bottom, then the next row's) and Shift+Tab back; in each field keys typed
// at a person's pace, one-key command keys among them, land in it. Before
// the first field the keyboard stays in it. No key reaches the table: no
// row is erased, split or added, no window opens.
void TypingLaunchTest::walkTabs(bool editMode) {
    ASSERT_NO_FATAL_FAILURE(
        openEditor(editMode ? QStringLiteral("tab-cells-edit-mode") : QStringLiteral("tab-cells l'été")));
    SettingsStore::write(SettingsKey::editor_edit_mode, editMode);
    table()->reloadSettings();
    const QList<RSubtitle> rows = editor()->sortedRows();
    ASSERT_GE(rows.size(), 2);
    // The fields, from the table's columns and the lines its text cell shows.
    QStringList fields;
    for (const RSubtitle& row : rows.mid(0, 2)) {
        ASSERT_NO_FATAL_FAILURE(restRow(row.id));
        for (const auto& [column, key] : fieldsOfTheRow(row.id))
            fields << QStringLiteral("%1 of row %2").arg(key).arg(row.id);
    }
    ASSERT_GE(fields.size(), 8) << fields.join(u", ").toStdString();
    const auto rowsState = [&] {
        QStringList lines;
        for (const RSubtitle& r : ObjectStore::objects<RSubtitle>(
                 Query().where(QStringLiteral("taskId"), m_project + QStringLiteral("-task")).orderBy("oid")))
            lines << QStringLiteral("%1|%2|%3").arg(r.id).arg(int(r.erased)).arg(int(r.state));
        return lines.join(u',');
    };
    const QString rowsBefore = rowsState();
    const QStringList windowsBefore = visibleWindows();
    // Into the first field as a person does: a click in edit mode, a double click outside it.
    const QString first = fields.first().section(u' ', 0, 0);
    const TableColumn firstColumn = first == u"speaker" ? TableColumn::speaker
                                    : first == u"time"  ? TableColumn::timestamp
                                                        : TableColumn::subtitle;
    ASSERT_NO_FATAL_FAILURE(
        reach(screenPointOf(rows.first().id, firstColumn, firstColumn == TableColumn::subtitle ? first : QString()),
              editMode ? Gesture::click : Gesture::doubleClick));
    ASSERT_TRUE(keyboardInAField());
    ASSERT_EQ(keyboardField(table()).toStdString(), fields.first().toStdString());
    const auto typeHere = [&](const QString& where) {
        const QString typed = QStringLiteral("pd");
        typeAtAPersonsPace(typed, 250);
        EXPECT_TRUE(QTest::qWaitFor([&] { return typedField().endsWith(typed); }, 3000))
            << where.toStdString() << " holds '" << typedField().toStdString() << "'; the keyboard is in "
            << keyboardField(table()).toStdString();
    };
    // Before the first field there is none: the keyboard stays.
    press(QStringLiteral("shift+Tab"));
    EXPECT_EQ(keyboardField(table()).toStdString(), fields.first().toStdString()) << "Shift+Tab in the first field";
    typeHere(fields.first());
    for (qsizetype i = 1; i < fields.size(); ++i) {
        press(QStringLiteral("Tab"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return keyboardField(table()) == fields.at(i); }, 3000))
            << "Tab from " << fields.at(i - 1).toStdString() << " went to " << keyboardField(table()).toStdString()
            << ", not to " << fields.at(i).toStdString();
        typeHere(fields.at(i));
    }
    for (qsizetype i = fields.size() - 2; i >= 0; --i) {
        press(QStringLiteral("shift+Tab"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return keyboardField(table()) == fields.at(i); }, 3000))
            << "Shift+Tab from " << fields.at(i + 1).toStdString() << " went to "
            << keyboardField(table()).toStdString() << ", not to " << fields.at(i).toStdString();
        typeHere(fields.at(i));
    }
    EXPECT_EQ(rowsState().toStdString(), rowsBefore.toStdString()) << "a key erased, split or added a row";
    EXPECT_EQ(visibleWindows().join(u',').toStdString(), windowsBefore.join(u',').toStdString())
        << "a key opened a window";
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top != window()->window() && !qobject_cast<QMenu*>(top) && !top->inherits("QTipLabel"))
            top->close();
    press(QStringLiteral("Escape"));
}

TEST_F(TypingLaunchTest, TabInEveryCellFieldInEditModeGoesToTheNextFieldAndShiftTabBack) {
    walkTabs(true);
}

TEST_F(TypingLaunchTest, TabInEveryCellFieldOutsideEditModeGoesToTheNextFieldAndShiftTabBack) {
    walkTabs(false);
}

// A click anywhere on a row's painted words puts the caret where the click
// is, on every pixel row of each line: the top few pixels of the words as
// much as their middle (the field lays its lines out a little lower than
// the cell painted them).
TEST_F(TypingLaunchTest, AClickOnAnyPixelOfARowsWordsPutsTheCaretThere) {
    ASSERT_NO_FATAL_FAILURE(openEditor(QStringLiteral("caret-at-the-click")));
    SettingsStore::write(SettingsKey::editor_edit_mode, true);
    table()->reloadSettings();
    const qint64 id = editor()->sortedRows().at(1).id;
    ASSERT_NO_FATAL_FAILURE(restRow(id));
    SubtitleTableModel* model = table()->tableModel();
    const int section = model->sectionOf(TableColumn::subtitle);
    const QModelIndex cell = model->index(table()->indexOfRow(id).row(), section);
    const QRect box = table()->visualRect(cell);
    const RSubtitle row = *model->rowAt(cell.row());
    // The pixel rows of each line of the cell.
    QMap<QString, QList<int>> bands;
    for (int y = box.top(); y <= box.bottom(); ++y)
        bands[table()->rowDelegate()->subtitleKeyAt(row, box, y)] << y;
    ASSERT_TRUE(bands.contains(QStringLiteral("text")) && bands.contains(QStringLiteral("translation")))
        << QStringList(bands.keys()).join(u',').toStdString();
    const int x = box.left() + 40;
    const auto caretOfAClickAt = [&](int y) -> int {
        table()->setFocus(Qt::MouseFocusReason);
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, QPoint(x, y));
        auto* field = qobject_cast<QPlainTextEdit*>(table()->indexWidget(cell));
        if (!field)
            return -1;
        const int at = field->textCursor().position();
        QTest::keyClick(field, Qt::Key_Escape);
        (void)QTest::qWaitFor([&] { return table()->indexWidget(cell) == nullptr; }, 3000);
        return at;
    };
    for (const QString& line : {QStringLiteral("text"), QStringLiteral("translation")}) {
        const QList<int> band = bands.value(line);
        // The line's words lie in the first rows of its band; the rest is its margin below.
        const QString words = line == u"text" ? row.text : row.text1;
        const int middle = caretOfAClickAt(band.at(band.size() / 3));
        ASSERT_GT(middle, 0) << line.toStdString() << ": a click 40 pixels into '" << words.toStdString()
                             << "' put the caret at its start";
        QStringList wrong;
        for (const int y : band)
            if (const int at = caretOfAClickAt(y); at != middle)
                wrong << QStringLiteral("%1 px below the cell's top: %2").arg(y - box.top()).arg(at);
        EXPECT_TRUE(wrong.isEmpty()) << line.toStdString() << ", the caret at " << middle
                                     << " in the line's middle, elsewhere at\n  "
                                     << wrong.join(QStringLiteral("\n  ")).toStdString();
    }
}

// What a field holds, whatever its kind; none for a field whose text is not
// what was typed (a number field takes digits only).
std::optional<QString> fieldText(QWidget* field) {
    if (auto* line = qobject_cast<QLineEdit*>(field))
        return line->isReadOnly() ? std::nullopt : std::optional(line->text());
    if (auto* box = qobject_cast<QPlainTextEdit*>(field))
        return box->isReadOnly() ? std::nullopt : std::optional(box->toPlainText());
    if (auto* box = qobject_cast<QTextEdit*>(field))
        return box->isReadOnly() ? std::nullopt : std::optional(box->toPlainText());
    if (auto* code = qobject_cast<Scrivel::TextView*>(field))
        return code->text();
    return std::nullopt;
}

QString nameOf(QWidget* field) {
    QStringList path;
    for (QWidget* w = field; w && !w->isWindow(); w = w->parentWidget())
        if (!w->objectName().isEmpty()) {
            path.prepend(w->objectName());
            if (path.size() == 3)
                break;
        }
    return QString::fromLatin1(field->metaObject()->className()) + u' ' + path.join(u'/') + u' ' +
           field->accessibleName();
}

// Every field of the editor's page, in each of its inspector tabs (the
// search field, the speaker bar's, the inspector's boxes and lines: the
// memo, the chat, the export's), of the script and template editors' pages
// (their code editors and fields) and of the project list (the address bar,
// the memo), and whatever field a later panel adds. Each is reached by a click, a click and a second click
// and a double click through the X server, then typed into at a person's
// pace among the editor's one-key command keys: the keys land in the field,
// in order, and no command runs (no window opens, no row is erased, split or
// added). The table's own cell editors have the walk above.
void TypingLaunchTest::walkFields(FieldPages pages) {
    const bool editorPage = pages == FieldPages::editor;
    ASSERT_NO_FATAL_FAILURE(openEditor(editorPage ? QStringLiteral("typing-fields") : QStringLiteral("typing-pages")));
    const QString taskId = m_project + QStringLiteral("-task");
    const auto rowsState = [&] {
        QStringList lines;
        for (const RSubtitle& r :
             ObjectStore::objects<RSubtitle>(Query().where(QStringLiteral("taskId"), taskId).orderBy("oid")))
            lines << QStringLiteral("%1|%2|%3-%4").arg(r.id).arg(int(r.erased)).arg(r.t0).arg(r.t1);
        return lines.join(u',');
    };
    const QString typed = QStringLiteral(" pd=t");
    QStringList walked;
    QStringList unreachable;
    QSet<QWidget*> seen;
    // A dialog a click or a key opened is closed, and told.
    ModalCloser closer(false);
    // A row chosen, so that the panels of the chosen row show their fields.
    editor()->setStSelection({editor()->sortedRows().at(0).id});
    // Walks every field the page shows.
    const auto walk = [&](QWidget* root, const QString& where) {
        QList<QWidget*> fields;
        for (QWidget* w : root->findChildren<QWidget*>())
            if (!seen.contains(w) && w->isVisible() && w->isEnabled() && TypingTarget::takesTyping(w) &&
                !qobject_cast<QAbstractSpinBox*>(w) && !qobject_cast<RowTextField*>(w) &&
                !qobject_cast<RowTranslationField*>(w) && !qobject_cast<SpeakerField*>(w) &&
                !qobject_cast<TimeRangeField*>(w) && fieldText(w) && w->width() > 8 && w->height() > 8)
                fields << w;
        for (QWidget* field : fields) {
            seen.insert(field);
            const QString name = nameOf(field);
            walked << name;
            for (const Gesture gesture : {Gesture::click, Gesture::clickThenClickAgain, Gesture::doubleClick}) {
                SCOPED_TRACE(QStringLiteral("%1 (%2), %3")
                                 .arg(name, where, QString::fromLatin1(gestureName(gesture)))
                                 .toStdString());
                QPointer<QWidget> held(field);
                if (!field->isVisible())
                    break;
                table()->setFocus(Qt::MouseFocusReason);
                QTest::qWait(100);
                // Scrolled into view where a panel scrolls, as a person scrolls to it.
                for (QWidget* up = field->parentWidget(); up; up = up->parentWidget())
                    if (auto* scroll = qobject_cast<QScrollArea*>(up))
                        scroll->ensureWidgetVisible(field);
                QTest::qWait(100);
                const QRect box = field->rect();
                const QPoint at = field->mapToGlobal(QPoint(box.width() / 2, std::min(box.height() / 2, 12)));
                QWidget* under = QApplication::widgetAt(at);
                if (!under || (under != field && !field->isAncestorOf(under))) {
                    unreachable << name;
                    break;
                }
                const QString rowsBefore = rowsState();
                const QStringList windowsBefore = visibleWindows();
                QSet<QWidget*> shownBefore;
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (top->isVisible())
                        shownBefore.insert(top);
                closer.restart(false);
                ASSERT_NO_FATAL_FAILURE(reach(at, gesture));
                const QString before = *fieldText(field);
                ASSERT_TRUE(keyboardInAField());
                press(QStringLiteral("End"));
                typeAtAPersonsPace(typed, 200);
                ASSERT_TRUE(held) << "the field went while it was typed into";
                // The typing, whole and in order, at one place of the text as
                // it was, once the keys the server sent have all been read.
                QString after;
                qsizetype same = 0;
                bool inserted = false;
                (void)QTest::qWaitFor(
                    [&] {
                        after = held ? fieldText(field).value_or(QString()) : QString();
                        same = 0;
                        while (same < before.size() && same < after.size() && before.at(same) == after.at(same))
                            ++same;
                        inserted = false;
                        for (qsizetype at = std::max<qsizetype>(0, same - typed.size()); at <= same && !inserted; ++at)
                            inserted = after == before.left(at) + typed + before.mid(at);
                        return inserted;
                    },
                    3000);
                const qsizetype from = std::max<qsizetype>(0, same - 30);
                EXPECT_TRUE(inserted) << "the field holds '…" << after.mid(from, 80).toStdString() << "…' after '"
                                      << typed.toStdString() << "' was typed into '…"
                                      << before.mid(from, 80).toStdString() << "…' (" << before.size() << " → "
                                      << after.size() << " characters); the keyboard is in "
                                      << (QApplication::focusWidget()
                                              ? nameOf(QApplication::focusWidget()).toStdString()
                                              : "nothing");
                EXPECT_EQ(rowsState().toStdString(), rowsBefore.toStdString()) << "a key changed the rows";
                EXPECT_EQ(visibleWindows().join(u',').toStdString(), windowsBefore.join(u',').toStdString())
                    << "a key opened a window";
                EXPECT_TRUE(closer.seen().isEmpty())
                    << "a click or a key opened " << closer.seen().join(u',').toStdString();
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (top->isVisible() && !shownBefore.contains(top) && !qobject_cast<QMenu*>(top) &&
                        !top->inherits("QTipLabel"))
                        top->close();
            }
        }
    };
    const auto told = [&] {
        std::cout << "fields walked:\n  " << walked.join(QStringLiteral("\n  ")).toStdString()
                  << "\nfields under another widget where they show: "
                  << unreachable.join(QStringLiteral(", ")).toStdString() << std::endl;
    };
    for (const TabItem& tab : InspectorTabs::tabs(false)) {
        if (!editorPage)
            break;
        if (tab.binding)
            SettingsStore::write(*tab.binding, true);
        editor()->inspectorView = tab.tabObj;
        emit editor()->changed();
        QTest::qWait(400);
        walk(window(), QStringLiteral("the editor, inspector tab ") + tab.text);
    }
    if (editorPage) {
        told();
        EXPECT_GE(walked.size(), 3) << "the walk found the editor's fields";
        return;
    }
    // The script and the template editors' pages, and the project list's.
    const auto shownPageOf = [](const char* className) -> QWidget* {
        QWidget* found = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                for (QWidget* w : session().mainWindow().findChildren<QWidget*>())
                    if (w->inherits(className) && w->isVisible())
                        found = w;
                return found != nullptr;
            },
            15000);
        return found;
    };
    if (pages == FieldPages::codeEditors) {
        session().editors().openScriptEditor(*editor());
        QWidget* scripts = shownPageOf("BatchJsConfWin");
        ASSERT_TRUE(scripts) << "the script editor shows";
        QTest::qWait(300);
        walk(scripts, QStringLiteral("the script editor"));
        session().editors().openTemplateEditor(*editor());
        QWidget* templates = shownPageOf("TemplateConfWin");
        ASSERT_TRUE(templates) << "the template editor shows";
        QTest::qWait(300);
        walk(templates, QStringLiteral("the template editor"));
        told();
        EXPECT_GE(walked.size(), 2) << "the walk found the code editors' fields";
        return;
    }
    // The project list with its search bar, and the dictionary window with an entry.
    tabs()->setCurrentIndex(0);
    SettingsStore::write(SettingsKey::search_bar, true);
    QTest::qWait(300);
    walk(session().mainWindow().centralWidget(), QStringLiteral("the project list"));
    session().mainWindow().findChild<QAction*>(QStringLiteral("viewDictionary"))->trigger();
    DictConfViewModel& dictionary = session().dictionaryViews().model();
    dictionary.addDict();
    QWidget* dictionaryWindow = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->inherits("DictConfWin") && top->isVisible())
                    dictionaryWindow = top;
            return dictionaryWindow && !dictionary.dicts().isEmpty() && QTest::qWaitForWindowActive(dictionaryWindow, kWindowWaitMs);
        },
        10000))
        << "the dictionary window shows with an entry";
    QTest::qWait(300);
    walk(dictionaryWindow, QStringLiteral("the dictionary window"));
    dictionaryWindow->close();
    told();
    EXPECT_GE(walked.size(), 3) << "the walk found the list's and the dictionary's fields";
}

TEST_F(TypingLaunchTest, KeysTypedIntoEveryFieldOfTheEditorStayInIt) {
    walkFields(FieldPages::editor);
}

TEST_F(TypingLaunchTest, KeysTypedIntoEveryFieldOfTheCodeEditorsStayInIt) {
    walkFields(FieldPages::codeEditors);
}

TEST_F(TypingLaunchTest, KeysTypedIntoEveryFieldOfTheListAndTheDictionaryStayInIt) {
    walkFields(FieldPages::listAndDictionary);
}

// The memo box saves what is typed a while after it, and the store tells the
// box of that save a moment later still: keys typed in between stay, and the
// next save takes them.
TEST_F(TypingLaunchTest, KeysTypedWhileTheMemosSaveIsHeardStayInTheBox) {
    ASSERT_NO_FATAL_FAILURE(openEditor(QStringLiteral("typing-memo")));
    editor()->inspectorView = InspectorViewObject::memo;
    emit editor()->changed();
    ProjectMemoEditorView* box = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            box = window()->findChild<ProjectMemoEditorView*>();
            return box && box->isVisible();
        },
        5000));
    box->editor()->setFocus();
    QTest::keyClicks(box->editor(), QStringLiteral("Call Anna"));
    box->viewModel().saveMemo();
    // Typed before the store's news of the save arrives.
    QTest::keyClicks(box->editor(), QStringLiteral(" back"));
    QTest::qWait(300);
    EXPECT_EQ(box->editor()->toPlainText(), QStringLiteral("Call Anna back"));
    box->viewModel().saveMemo();
    EXPECT_EQ(ObjectStore::object<RProject>(m_project)->memo, QStringLiteral("Call Anna back"));
}

// Types the text into the field through the X server at a person's pace
// and, once `before` keys are in, raises what comes (false when nothing
// did); returns once the typing has ended, `activeSeen` naming each window
// that was active meanwhile in the main window's place.
testing::AssertionResult typedWhileItComes(QLineEdit* field, QWidget* main, const QString& typed, qsizetype before,
                                           const std::function<bool()>& comes, QStringList& activeSeen) {
    const QString shown = QString(typed).remove(u'\n');
    QProcess typing;
    typing.start(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("200"),
                                             QStringLiteral("--"), typed});
    if (!typing.waitForStarted(5000))
        return testing::AssertionFailure() << "xdotool did not start";
    const auto stopTyping = [&] {
        typing.kill();
        typing.waitForFinished(5000);
    };
    if (!QTest::qWaitFor([&] { return field->text().size() >= before; }, 30000)) {
        stopTyping();
        return testing::AssertionFailure() << "the keys did not come: " << field->text().toStdString();
    }
    if (!comes()) {
        stopTyping();
        return testing::AssertionFailure() << "nothing came";
    }
    if (field->text().size() >= shown.size()) {
        stopTyping();
        return testing::AssertionFailure() << "the typing ended before it came";
    }
    if (!QTest::qWaitFor(
            [&] {
                if (QApplication::activeWindow() != main)
                    activeSeen << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle()
                                                                : QStringLiteral("none"));
                return typing.state() == QProcess::NotRunning;
            },
            60000)) {
        stopTyping();
        return testing::AssertionFailure() << "the typing did not end in a minute";
    }
    return testing::AssertionSuccess();
}

// The crash report a launch after a crash shows by itself comes while the
// person types into the editor's search field in the main window: openbox
// focuses a new window of the program that has the keyboard, and the report
// leaves the keyboard where it is. Every key lands in the field, in order;
// the main window stays the active one, before the report lets the window
// manager focus it again and after.
TEST_F(TypingLaunchTest, KeysTypedWhileTheCrashReportComesStayInTheSearchField) {
    ASSERT_NO_FATAL_FAILURE(openEditor(QStringLiteral("typing crash report l'été")));
    auto* field = window()->findChild<QLineEdit*>(QStringLiteral("keywordField"));
    ASSERT_TRUE(field && field->isVisible());
    field->clear();
    QWidget* main = &session().mainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main, kWindowWaitMs));
    ASSERT_NO_FATAL_FAILURE(reach(field->mapToGlobal(field->rect().center()), Gesture::click));
    ASSERT_TRUE(keyboardInAField());
    ASSERT_EQ(QApplication::focusWidget(), field);

    const QString typed = QStringLiteral("general kenobi you are a bold one");
    // Some keys in, the report opens as the launch opens it once no alert is up.
    QWidget* report = nullptr;
    QStringList activeSeen;
    ASSERT_TRUE(typedWhileItComes(field, main, typed, 12,
                                  [&] {
                                      report = session().desktop().windows().openWithoutActivating(
                                          MWinKit::Window::feedback);
                                      return report && QTest::qWaitForWindowExposed(report, kWindowWaitMs);
                                  },
                                  activeSeen));
    const QString activeMain = QString::number(main->winId());
    // The report's own wait to take focus again ends a second after it shows.
    QTest::qWait(1200);
    EXPECT_EQ(field->text(), typed) << "the keys went elsewhere";
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(QApplication::activeWindow(), main);
    EXPECT_TRUE(activeSeen.isEmpty()) << "active meanwhile: " << activeSeen.join(u", ").toStdString();
    QProcess active;
    active.start(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")});
    ASSERT_TRUE(active.waitForFinished(10000));
    EXPECT_EQ(QString::fromUtf8(active.readAllStandardOutput()).trimmed(), activeMain) << windowManagerFocusLog();
    report->close();
}

// A click on a row, then at once Select All (Ctrl+A, through the X server):
// every command on the selected rows acts on the rows the table shows
// selected, at once and a moment later: the rows a role over the selection
// runs on, the selected rows, the selected or all rows, their runs, and the
// rows the quick export's video export takes.
TEST_F(TypingLaunchTest, ACommandOnTheSelectedRowsActsOnTheRowsShownSelected) {
    ASSERT_NO_FATAL_FAILURE(openEditor(QStringLiteral("select all l'été")));
    const QList<RSubtitle> rows = editor()->sortedRows();
    ASSERT_GE(rows.size(), 2);
    ASSERT_NO_FATAL_FAILURE(restRow(rows.at(1).id));
    BurnViewModel quickExport;
    quickExport.fillFromEditor(*editor(), false);
    quickExport.followEditor(*editor());
    const auto idsOf = [](const QList<RSubtitle>& list) {
        QList<qint64> ids;
        for (const RSubtitle& r : list)
            ids << r.id;
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    const auto shown = [&] {
        QList<qint64> ids;
        for (const QModelIndex& index : table()->selectionModel()->selectedRows())
            ids << table()->tableModel()->rowAt(index.row())->id;
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    RLLMRole role;
    role.rule = RLLMRoleProcessRule::selectedAll;
    ModalCloser closer(false);
    const std::pair<const char*, std::function<QList<qint64>()>> commands[] = {
        {"a role over the selected rows",
         [&] { return idsOf(editor()->rowsForLLMRole(role).value_or(QList<RSubtitle>())); }},
        {"the selected rows", [&] { return idsOf(editor()->selectedRows()); }},
        {"the selected or all rows", [&] { return idsOf(editor()->selectedOrAllRows()); }},
        {"the runs of the selected rows",
         [&] {
             QList<RSubtitle> all;
             for (const RSubtitleSequence& run : editor()->selectedSequences())
                 all << run.subtitles;
             return idsOf(all);
         }},
        {"the quick export's video export",
         [&] {
             quickExport.takeFollowedSelection();
             return idsOf(quickExport.selectedRows());
         }},
    };
    const QPoint at = screenPointOf(rows.at(1).id, TableColumn::subtitle, QString());
    ASSERT_TRUE(xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())}));
    QTest::qWait(200);
    ASSERT_TRUE(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")}));
    const QList<qint64> all = idsOf(rows);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown() == all; }, 5000)) << "Select All showed no selection of every row";
    for (const char* moment : {"at once", "a moment later"}) {
        if (moment != std::string_view("at once"))
            QTest::qWait(800);
        EXPECT_EQ(shown(), all) << moment << ": the table shows other rows selected";
        for (const auto& [name, rowsActedOn] : commands)
            EXPECT_EQ(rowsActedOn(), shown()) << name << ", " << moment;
    }
    EXPECT_TRUE(closer.seen().isEmpty()) << closer.seen().join(u',').toStdString();
}

} // namespace

// ---- The keyboard after an alert, a refusal or a question ----------------------

namespace {

const QString kEndless(2'000'000, u'x');

QWidget* shownModal() {
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal->isVisible() ? modal : nullptr;
}

// The alert has the keyboard, as a person sees it: shown and in front.
bool alertHasTheKeyboard() {
    QWidget* modal = shownModal();
    return modal && QApplication::activeWindow() == modal;
}

// The text typed went in whole at one place of the text as it was.
bool holdsInserted(const QString& before, const QString& after, const QString& typed) {
    if (after.size() != before.size() + typed.size())
        return false;
    for (qsizetype at = 0; at <= before.size(); ++at)
        if (after == before.left(at) + typed + before.mid(at))
            return true;
    return false;
}

struct AlertKind {
    QString name; // the kit's function, or the program's own way
    std::function<void()> raise;
};

// Every way the kit and the program put an alert, a question or a refusal
// over the window where the person types.
QList<AlertKind> alertKinds() {
    const QString t = QStringLiteral("l'été «Ørsted»");
    const QString title = QStringLiteral("Übung");
    const auto asking = [] { return MacOSKit::askingWindow(); };
    return {
        {"showAlert", [=] { MacOSKit::showAlert(QString(), t); }},
        {"showAlert titled", [=] { MacOSKit::showAlert(title, t); }},
        {"showFailure", [=] { MacOSKit::showFailure(QString(), t); }},
        {"showFailure titled", [=] { MacOSKit::showFailure(title, t); }},
        {"sheetAlert", [=] { MacOSKit::sheetAlert(t, {}); }},
        {"sheetFailure", [=] { MacOSKit::sheetFailure(t, {}); }},
        {"sheetFailureHeld", [=] { MacOSKit::sheetFailureHeld(t, {}); }},
        {"sheetNotice", [=] { MacOSKit::sheetNotice(t, {}); }},
        {"showModalMessage", [=] { MacOSKit::showModalMessage(t); }},
        {"showInfoSheet", [=] { MacOSKit::showInfoSheet(title, t, asking()); }},
        {"showCriticalSheet", [=] { MacOSKit::showCriticalSheet(title, t, asking(), {}); }},
        {"showError", [=] { MacOSKit::showError(t); }},
        {"showError over the asking widget", [=] { MacOSKit::showError(t, QApplication::focusWidget()); }},
        {"showErrorSheet", [=] { MacOSKit::showErrorSheet(t, asking()); }},
        {"confirm", [=] { (void)MacOSKit::confirm(t); }},
        {"confirmSheet", [=] { MacOSKit::confirmSheet(t, {}); }},
        {"confirm titled",
         [=] { (void)MacOSKit::confirm(title, t, QStringLiteral("Go"), QStringLiteral("Stay")); }},
        {"confirmWarning", [=] { (void)MacOSKit::confirmWarning(t, QStringLiteral("Go")); }},
        {"confirmAreYouSure", [=] { (void)MacOSKit::confirmAreYouSure(t, QStringLiteral("Go")); }},
        {"confirmDelete", [=] { (void)MacOSKit::confirmDelete(t); }},
        {"confirmReplace", [=] { (void)MacOSKit::confirmReplace(t, QStringLiteral("Replace")); }},
        {"confirmDeleteQuestion", [] { (void)MacOSKit::confirmDeleteQuestion(); }},
        {"promptText", [=] { (void)MacOSKit::promptText(title, t, QStringLiteral("Anna")); }},
        {"promptTextLarge", [=] { (void)MacOSKit::promptTextLarge(title, t, QStringLiteral("Anna")); }},
        {"the error reporter's box", [=] { MErr::showAlertOver(t, QApplication::focusWidget()); }},
        {"a refused paste",
         [] { PasteGate::tellNotPasted(QApplication::focusWidget(), kEndless.size(), ShownText::fieldLineChars()); }},
        {"a refused drop",
         [] {
             QMimeData data;
             data.setText(kEndless);
             QWidget* box = QApplication::focusWidget();
             auto* area = qobject_cast<QAbstractScrollArea*>(box);
             QWidget* surface = area ? area->viewport() : box;
             const QPoint middle = surface->rect().center();
             QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(surface, &enter);
             QDropEvent dropped(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(surface, &dropped);
         }},
    };
}

// The kit's functions that show nothing themselves.
const QStringList kNotAlerts{"askingWindow",       "workingWindow",       "applyAlertAppearance", "followKeyboard", "chooseOnlyInTheList",
                             "showWithoutTakingKeyboard", "askUnasked", "modalResponseName",  "printModalResponse",
                             "requires",           "localizedDescription", "void"};

// The alert functions the kit declares, read from its header.
QStringList declaredAlertFunctions() {
    QFile header(QStringLiteral(QUILLON_SOURCE_DIR "/VelkKit/MacOSKit.h"));
    if (!header.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(header.readAll());
    const qsizetype from = text.indexOf(QStringLiteral("// ---- Alerts"));
    const qsizetype to = text.indexOf(QStringLiteral("// ---- Settings links"));
    QStringList names;
    static const QRegularExpression declared(QStringLiteral(R"((\w+)\()"));
    for (const QString& line : text.mid(from, to - from).split(u'\n')) {
        if (line.trimmed().startsWith(QStringLiteral("//")))
            continue;
        if (const auto match = declared.match(line); match.hasMatch() && !names.contains(match.captured(1)))
            names << match.captured(1);
    }
    return names;
}

} // namespace

class KeyboardBackLaunchTest : public TypingLaunchTest {
protected:
    void TearDown() override {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* chat = qobject_cast<LLMChatWin*>(top); chat && chat->isVisible())
                chat->close();
        TypingLaunchTest::TearDown();
    }

    // The field has the keyboard; " AB" typed, the alert raised and
    // answered with Return, then "dpt" typed, each at a person's pace: the
    // same field is open and has the keyboard, and holds the typing in
    // order where its caret was, and no key ran a command.
    void typeAroundAnAlert(const QString& what, const std::function<void()>& raise) {
        SCOPED_TRACE(what.toStdString());
        QPointer<QWidget> field = QApplication::focusWidget();
        ASSERT_TRUE(field && TypingTarget::takesTyping(field));
        const QStringList windowsBefore = visibleWindows();
        const QString before = fieldText(field).value_or(QString());
        press(QStringLiteral("End"));
        typeAtAPersonsPace(QStringLiteral(" AB"), 150);
        // Answered by the person's Return once it has the keyboard; an alert
        // that waits for its answer holds the test's own wait meanwhile.
        bool answered = false;
        QTimer answerer;
        answerer.setInterval(50);
        QObject::connect(&answerer, &QTimer::timeout, [&] {
            if (answered || !alertHasTheKeyboard())
                return;
            answered = true;
            QProcess::startDetached(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
        });
        answerer.start();
        QTimer::singleShot(0, qApp, raise);
        ASSERT_TRUE(QTest::qWaitFor([&] { return answered && !shownModal(); }, 20000))
            << (answered ? "Return did not answer the alert" : "no alert took the keyboard");
        answerer.stop();
        // The person types on once the alert has gone and its window has the
        // keyboard again, as its field's caret shows: the window manager
        // hands it back a moment after the alert's window went.
        ASSERT_TRUE(field) << "the field went";
        EXPECT_TRUE(QTest::qWaitForWindowActive(field->window()->windowHandle(), kWindowWaitMs))
            << "the field's window did not get the keyboard back";
        typeAtAPersonsPace(QStringLiteral("dpt"), 300);
        ASSERT_TRUE(field) << "the field went";
        EXPECT_TRUE(field->isVisible()) << "the field closed";
        EXPECT_EQ(QApplication::focusWidget(), field.data())
            << "the keyboard is in "
            << (QApplication::focusWidget() ? nameOf(QApplication::focusWidget()).toStdString() : "nothing");
        const QString after = field ? fieldText(field).value_or(QString()) : QString();
        EXPECT_TRUE(holdsInserted(before, after, QStringLiteral(" ABdpt")))
            << "'" << before.right(60).toStdString() << "' became '" << after.right(60).toStdString() << "'";
        EXPECT_EQ(visibleWindows().join(u',').toStdString(), windowsBefore.join(u',').toStdString())
            << "a key opened a window";
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && !windowsBefore.contains(QString::fromLatin1(top->metaObject()->className()) + u':' +
                                                            top->windowTitle()) &&
                !qobject_cast<QMenu*>(top) && !top->inherits("QTipLabel"))
                top->close();
    }

    // A row's cell field opened by a click in edit mode, as a person opens it.
    void openCellField(qint64 id, TableColumn column, const QString& line) {
        ASSERT_NO_FATAL_FAILURE(restRow(id));
        ASSERT_NO_FATAL_FAILURE(reach(screenPointOf(id, column, line), Gesture::click));
        ASSERT_TRUE(keyboardInAField());
    }
};

// Every alert, question and refusal the kit and the program show, over a
// row's text field open in edit mode: the field is still open afterwards,
// with the keyboard, and the next keys are typing, not commands.
TEST_F(KeyboardBackLaunchTest, EveryKindOfAlertOverAnOpenCellFieldGivesTheKeyboardBackToIt) {
    ASSERT_NO_FATAL_FAILURE(openEditor(QStringLiteral("keyboard back l'été")));
    SettingsStore::write(SettingsKey::editor_edit_mode, true);
    table()->reloadSettings();
    const qint64 id = editor()->sortedRows().at(1).id;
    QStringList walked;
    for (const AlertKind& kind : alertKinds()) {
        walked << kind.name.section(u' ', 0, 0);
        ASSERT_NO_FATAL_FAILURE(openCellField(id, TableColumn::subtitle, QStringLiteral("text")));
        typeAroundAnAlert(kind.name, kind.raise);
        EXPECT_FALSE(ObjectStore::object<RSubtitle>(id)->erased) << kind.name.toStdString() << ": a key erased the row";
        press(QStringLiteral("Escape"));
    }
    // A way of the kit's added later is walked too.
    QStringList unwalked;
    for (const QString& name : declaredAlertFunctions())
        if (!walked.contains(name) && !kNotAlerts.contains(name))
            unwalked << name;
    EXPECT_TRUE(unwalked.isEmpty()) << "alerts of the kit no case raises: " << unwalked.join(u", ").toStdString();
}

// A paste of two million characters refused by the paste guard, by the
// keys, in every field a person types into where a paste can come: each
// cell field the table's delegate opens, the project list's rename field,
// the chat box of the editor and of the chat window, the script editor's
// code: the field is open afterwards with the keyboard, holding what was
// typed before and after, and the keys after it are typing.
TEST_F(KeyboardBackLaunchTest, APasteRefusedInEveryKindOfFieldGivesTheKeyboardBackToIt) {
    ASSERT_NO_FATAL_FAILURE(openEditor(QStringLiteral("keyboard back paste l'été")));
    QGuiApplication::clipboard()->setText(kEndless);
    const auto refusedPaste = [] { press(QStringLiteral("ctrl+v")); };
    const auto pasteByKeys = [&](const QString& where) { typeAroundAnAlert(where, refusedPaste); };
    SettingsStore::write(SettingsKey::editor_edit_mode, true);
    table()->reloadSettings();
    const qint64 id = editor()->sortedRows().at(1).id;
    for (const Cell& cell : editableCells(id)) {
        ASSERT_NO_FATAL_FAILURE(
            openCellField(id, cell.column, cell.column == TableColumn::subtitle ? cell.key : QString()));
        pasteByKeys(QStringLiteral("the cell field ") + cell.key);
        press(QStringLiteral("Escape"));
    }
    EXPECT_FALSE(ObjectStore::object<RSubtitle>(id)->erased) << "a key erased the row";

    // The chat box of the editor's inspector.
    editor()->inspectorView = InspectorViewObject::llmchat;
    emit editor()->changed();
    LLMChatTextEdit* box = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (LLMChatTextEdit* one : window()->findChildren<LLMChatTextEdit*>())
                if (one->isVisible())
                    box = one;
            return box != nullptr;
        },
        15000));
    ASSERT_NO_FATAL_FAILURE(reach(box->mapToGlobal(box->rect().center()), Gesture::click));
    ASSERT_TRUE(keyboardInAField());
    pasteByKeys(QStringLiteral("the inspector's chat box"));

    // The script editor's code.
    session().editors().openScriptEditor(*editor());
    CodeTextView* code = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (CodeTextView* one : session().mainWindow().findChildren<CodeTextView*>())
                if (one->isVisible() && !one->text().isEmpty())
                    code = one;
            return code != nullptr;
        },
        15000))
        << "the script editor shows its code";
    Scrivel::TextView& view = code->textView();
    ASSERT_NO_FATAL_FAILURE(reach(view.mapToGlobal(QPoint(view.width() / 2, 12)), Gesture::click));
    ASSERT_TRUE(keyboardInAField());
    pasteByKeys(QStringLiteral("the script editor's code"));

    // The project list's rename field, opened by its key.
    tabs()->setCurrentIndex(0);
    session().shell().setSelection({m_project});
    QTableView* list = session().projectArea()->listView()->table();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible() && list->selectionModel()->hasSelection(); }, 10000));
    list->setFocus(Qt::MouseFocusReason);
    QTest::qWait(200);
    press(QStringLiteral("F2"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QWidget* focus = QApplication::focusWidget();
            return qobject_cast<QLineEdit*>(focus) && list->viewport()->isAncestorOf(focus);
        },
        5000))
        << "the rename field opened";
    pasteByKeys(QStringLiteral("the project list's rename field"));
    press(QStringLiteral("Escape"));

    // The chat window over the window that opened it.
    ObjectStore::write([](WriteTxn& t) {
        RLLMConnect c;
        c.connectKey = QStringLiteral("keyboard-back");
        c.name = QStringLiteral("Local");
        c.proto = RLLMAPIProtocol::chatgpt;
        c.host = QStringLiteral("http://127.0.0.1:9");
        c.models = QStringLiteral("gpt-test");
        c.validated = true;
        t.put(c);
    });
    QWidget* conf = session().desktop().windows().showLLMConfWin();
    ASSERT_TRUE(conf && QTest::qWaitForWindowActive(conf, kWindowWaitMs));
    session().desktop().windows().showLLMChatWin();
    LLMChatWin* chat = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* one = qobject_cast<LLMChatWin*>(top); one && one->isVisible())
                    chat = one;
            return chat && QApplication::activeWindow() == chat;
        },
        15000));
    LLMChatTextEdit* chatBox = chat->findChild<LLMChatTextEdit*>();
    ASSERT_TRUE(chatBox);
    ASSERT_NO_FATAL_FAILURE(reach(chatBox->mapToGlobal(chatBox->rect().center()), Gesture::click));
    ASSERT_TRUE(keyboardInAField());
    pasteByKeys(QStringLiteral("the chat window's box"));
    EXPECT_EQ(QApplication::activeWindow(), chat);
    conf->close();
}

// Each question the program asks of itself, nobody having asked at that
// moment (the launch's update check, the upgrade offer, a batch a crash cut
// off), comes while the person types into the editor's search field, spaces
// and Return among the keys: every key lands in the field, the main window
// keeps the keyboard, and the question is still there unanswered, with no
// default button. A click on its button answers it. Every source file that
// asks such a question is walked.
TEST_F(KeyboardBackLaunchTest, AQuestionNobodyAskedForTakesNoKeyAndWaitsForAClick) {
    ASSERT_NO_FATAL_FAILURE(openEditor(QStringLiteral("keyboard unasked l'été")));
    auto* field = window()->findChild<QLineEdit*>(QStringLiteral("keywordField"));
    ASSERT_TRUE(field && field->isVisible());
    QWidget* main = &session().mainWindow();
    bool startedAgain = false;
    struct Unasked {
        const char* what;
        const char* source;
        std::function<void()> raise;
        QString button; // the one clicked
    };
    const QList<Unasked> questions{
        {"the update offer of the launch's check", "Quillon_Dirivarar/app/AppDesktop.cpp",
         [] {
             emit session().desktop().updates().updateFound(
                 UpdateOffer{QStringLiteral("99.0"), QUrl(QStringLiteral("https://example.org/release"))});
         },
         QStringLiteral("Close")},
        {"the upgrade offer", "VelkKit/VelkApp_Version.cpp", [] { VelkApp::showNewVersionAlert(); },
         velkTextLater()},
        {"a batch a crash cut off", "Quillon_Dirivarar/app/CrashRecovery.cpp",
         [&] {
             BatchJournal::Entry entry;
             entry.id = QStringLiteral("cut");
             entry.kind = BatchKind::export_;
             entry.projects = {m_project};
             CrashRecovery::tellCutBatches(
                 {entry}, [&](BatchKind, const QList<RProject>&, const QString&) { startedAgain = true; }, main);
         },
         Texts::textStartAgain()},
    };
    for (const Unasked& each : questions) {
        SCOPED_TRACE(each.what);
        field->clear();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main, kWindowWaitMs));
        ASSERT_NO_FATAL_FAILURE(reach(field->mapToGlobal(field->rect().center()), Gesture::click));
        ASSERT_EQ(QApplication::focusWidget(), field);
        const QString typed = QStringLiteral("general kenobi you are a bold one");
        QPointer<QMessageBox> question;
        QStringList activeSeen;
        ASSERT_TRUE(typedWhileItComes(field, main, typed + u'\n', 8,
                                      [&] {
                                          QTimer::singleShot(0, qApp, each.raise);
                                          return QTest::qWaitFor(
                                              [&] {
                                                  for (QWidget* top : QApplication::topLevelWidgets())
                                                      if (auto* box = qobject_cast<QMessageBox*>(top);
                                                          box && box->isVisible())
                                                          question = box;
                                                  return !question.isNull();
                                              },
                                              15000);
                                      },
                                      activeSeen));
        QPointer<QMessageBox> asked = question;
        QTest::qWait(300);
        EXPECT_EQ(field->text(), typed) << "the keys went elsewhere";
        EXPECT_EQ(QApplication::focusWidget(), field);
        EXPECT_TRUE(activeSeen.isEmpty()) << "active meanwhile: " << activeSeen.join(u", ").toStdString();
        ASSERT_TRUE(asked && asked->isVisible()) << "a typed key answered it";
        EXPECT_FALSE(startedAgain);
        QPushButton* clicked = nullptr;
        for (QPushButton* button : asked->findChildren<QPushButton*>()) {
            EXPECT_FALSE(button->isDefault()) << button->text().toStdString() << " is its default";
            if (button->text().remove(u'&') == each.button)
                clicked = button;
        }
        ASSERT_TRUE(clicked) << each.button.toStdString();
        // The person's click, through the window manager.
        ASSERT_NO_FATAL_FAILURE(reach(clicked->mapToGlobal(clicked->rect().center()), Gesture::click));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !asked || !asked->isVisible(); }, 10000)) << "the click did not answer it";
    }
    EXPECT_TRUE(startedAgain) << "Start Again clicked started nothing";

    // A question asked the same way anywhere else is walked too.
    QSet<QString> walked;
    for (const Unasked& each : questions)
        walked.insert(QLatin1String(each.source));
    QStringList found;
    for (const QString& path : programSourcesWhere(QStringLiteral(QUILLON_SOURCE_DIR), [](const QString& text) {
             return text.contains(QStringLiteral("askUnasked("));
         }))
        if (!walked.contains(path) && path != QStringLiteral("VelkKit/MacOSKit_Keyboard.cpp"))
            found << path;
    EXPECT_TRUE(found.isEmpty()) << "questions nobody asked for that no case walks:\n"
                                 << found.join(u'\n').toStdString();
}
