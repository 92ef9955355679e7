// SPDX-License-Identifier: GPL-3.0-or-later
// The undo history of an editor the application opened, with the neighbours
// the launch wires (the dictionary pass, the translation against a loopback
// DeepL-compatible server): a dictionary pass, a translation, a split and a
// merge are one step each, whether taken back by Ctrl+Z on the table or by
// Edit › Undo, and Select All on a long transcript deletes and brings back
// every row, not only the rows the table has fetched. Every other command
// that changes rows (the speaker bar, the table's menu and keys, the cells'
// own editors, the marks, the waveform, the kits) is one step too, undone and
// redone, and rows copied with gaps between them paste back onto themselves.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"
#include "Quillon_Dirivarar/translation/ServiceStubs.h"

#include "app/AppEditorWin.h"
#include "batch/KitEditor.h"
#include "batch/KitsViewModel.h"
#include "data/RDict.h"
#include "data/RKit.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "dict/DictDBHelper.h"
#include "editor/TaskEditorViewModel.h"
#include "editor/views/SubtitleRowDelegate.h"
#include "editor/views/SubtitleTableModel.h"
#include "editor/views/SubtitleTableView.h"
#include "editor/views/TableRightContextMenu.h"
#include "editor/views/TaskEditorView.h"
#include "editor/windows/CellEditors.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/bars/EditorBottomWaveformView.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Transcription.h"
#include "settings/SettingsKeys_Translation.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MainWin.h"
#include "texts/Texts.h"
#include "velkkit/VelkAlert.h"
#include "waveform/views/WaveformCanvas.h"
#include "waveform/views/WaveformEnergyView.h"
#include "support/WindowWait.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <tuple>

namespace {

class EditorUndoLaunchTest : public AppSessionTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.listen());
        ServiceStubs::install(server, QStringLiteral("the-key"));
        SettingsStore::write(SettingsKey::deepl_host_type, DeepLHostType::local);
        SettingsStore::write(SettingsKey::deepl_host_local, server.baseUrl().toString() + "/local/translate");
        SettingsStore::write(SettingsKey::deepl_threads_sleep, 0.0);
    }
    void TearDown() override {
        if (!m_project.isEmpty() && session().mainWindow().tabHost()->page(m_project))
            session().mainWindow().tabHost()->closePage(m_project);
        (void)QTest::qWaitFor([this] { return window() == nullptr; }, 3000);
    }

    // A transcribed project with the texts given (and more rows to make up
    // `count`), translating with DeepL, open in the main window's tabs.
    ProjectEditorWin* openEditor(const QString& name, const QStringList& texts, qsizetype count,
                                 const std::function<void(WriteTxn&, const QString& taskId)>& more = {}) {
        m_project = addTranscribedProject(name);
        const QString taskId = m_project + QStringLiteral("-task");
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RProject>(m_project, [&](RProject& p) {
                p.autoTransEngine = TransEngine::deepl;
                p.autoTransFrom = QStringLiteral("en");
                p.autoTransTo = QStringLiteral("de");
                p.audioLen = count * 1000;
            });
            QList<RSubtitle> all = ObjectStore::objects<RSubtitle>(Query().where(QStringLiteral("taskId"), taskId));
            std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.oid < b.oid; });
            qint64 next = ObjectStore::maxOf<RSubtitle, qint64>(QStringLiteral("id")).value_or(0) + 1;
            for (qsizetype i = 0; i < count; ++i) {
                RSubtitle row = i < all.size() ? all.at(i) : all.first();
                if (i >= all.size()) {
                    row.id = next++;
                    row.oid = double(i);
                    row.t0 = i * 1000;
                    row.t1 = i * 1000 + 900;
                }
                row.text = i < texts.size() ? texts.at(i) : QStringLiteral("row %1").arg(i);
                t.put(row);
            }
            if (more)
                more(t, taskId);
        });
        const auto project = ObjectStore::object<RProject>(m_project);
        const auto task = ObjectStore::object<RTask>(taskId);
        EXPECT_TRUE(project && task);
        if (!project || !task)
            return nullptr;
        QTest::qWait(300);
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget != &session().mainWindow() && widget->isVisible() && !qobject_cast<QMenu*>(widget))
                widget->close();
        session().mainWindow().showNormal();
        session().mainWindow().raise();
        session().mainWindow().activateWindow();
        session().editors().open(*project, *task, false, std::nullopt);
        EXPECT_TRUE(QTest::qWaitFor([this] { return table() && table()->isVisible(); }, 15000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return editor()->subtitles().size() == count; }, 15000));
        if (!window())
            return nullptr;
        EXPECT_TRUE(settleTheOpeningSelection(*window()));
        table()->setFocus();
        return window();
    }

    ProjectEditorWin* window() const {
        return qobject_cast<ProjectEditorWin*>(session().mainWindow().tabHost()->page(m_project));
    }
    TaskEditorViewModel* editor() const { return window() ? window()->session().taskEditor() : nullptr; }
    SubtitleTableView* table() const {
        auto* column = window() ? window()->findChild<TaskEditorView*>() : nullptr;
        return column ? column->table() : nullptr;
    }

    // What the transcript says, row by row in cue order: text | translation.
    QStringList transcript() const {
        QList<RSubtitle> all = ObjectStore::objects<RSubtitle>(
            Query().where(QStringLiteral("taskId"), m_project + QStringLiteral("-task")));
        all.removeIf([](const RSubtitle& r) { return r.state == SubtitleState::deleted; });
        std::sort(all.begin(), all.end(), EditorRows::orderLess);
        QStringList out;
        for (const RSubtitle& row : all)
            out.append(row.text + QStringLiteral(" | ") + row.text1);
        return out;
    }

    // The table holds the focus first, so that taking it selects nothing of its own.
    void select(qsizetype first, qsizetype count) {
        focusTable();
        const QList<RSubtitle> all = editor()->sortedRows();
        QSet<qint64> ids;
        for (qsizetype i = first; i < first + count; ++i)
            ids.insert(all.at(i).id);
        editor()->setStSelection(ids);
        QTest::qWait(50);
    }
    // A run's toast or alert may have taken the window's activation meanwhile.
    void focusTable() {
        if (!table()->window()->isActiveWindow()) {
            table()->window()->activateWindow();
            (void)QTest::qWaitForWindowActive(table()->window(), kWindowWaitMs);
        }
        if (!table()->hasFocus()) {
            table()->setFocus();
            QTest::qWait(50);
        }
    }
    void ctrlKey(Qt::Key key, Qt::KeyboardModifiers more = {}) {
        focusTable();
        QTest::keyClick(table(), key, Qt::ControlModifier | more);
    }
    void editMenuUndo() {
        focusTable();
        auto* undo = session().mainWindow().findChild<QAction*>(QStringLiteral("editUndo"));
        ASSERT_NE(undo, nullptr);
        session().mainWindow().findChild<QMenu*>(QStringLiteral("editMenu"))->aboutToShow();
        ASSERT_TRUE(undo->isEnabled());
        undo->trigger();
    }

    LoopbackHttpServer server;
    QString m_project;
    // Answers the confirmations as they come; off during a dictionary pass,
    // whose progress box it would cancel.
    std::optional<ModalCloser> m_alerts{std::in_place, true};
};

// Each change is one step, the four undone in turn, by either command, and
// redone in turn; after the walk back the transcript is the one the editor
// opened with.
TEST_F(EditorUndoLaunchTest, ADictionaryPassATranslationASplitAndAMergeAreOneStepEach) {
    DictDBHelper::insertDemoDicts();
    ASSERT_NE(
        openEditor(QStringLiteral("undo-walk"), {"[Sound] at the door", "first line\nsecond line", "three", "four"}, 4),
        nullptr);
    TaskEditorViewModel& vm = *editor();
    vm.snapshots = QList<RTask>{vm.task(), vm.task()}; // the pass asks for a way back first
    QList<QStringList> states{transcript()};

    struct Change {
        const char* name;
        std::function<void()> make;
    };
    const QList<Change> changes{
        {"dictionary pass (Ctrl+Y)",
         [&] {
             select(0, 2);
             m_alerts.reset();
             ctrlKey(Qt::Key_Y);
             ASSERT_TRUE(QTest::qWaitFor([&] { return vm.isRunningDict; }, 15000));
             ASSERT_TRUE(QTest::qWaitFor([&] { return !vm.isRunningDict; }, 15000));
             m_alerts.emplace(true);
         }},
        {"translation (table menu)",
         [&] {
             select(0, 4);
             QMenu menu;
             TableRightContextMenu::fill(&menu, TableRightContextMenu::plan(vm, ContextMenuEnvironment::read()));
             auto* entry = menu.findChild<QAction*>(QStringLiteral("translate"));
             ASSERT_TRUE(entry && entry->isEnabled());
             const qsizetype before = vm.history().stepCount();
             entry->trigger();
             ASSERT_TRUE(QTest::qWaitFor([&] { return vm.history().stepCount() > before; }, 15000));
         }},
        {"split",
         [&] {
             const RSubtitle row = vm.sortedRows().at(1);
             vm.splitRowByLines(row, row.text);
         }},
        {"merge (Ctrl+G)",
         [&] {
             select(2, 2);
             ctrlKey(Qt::Key_G);
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.make();
        QTest::qWait(100);
        ASSERT_NE(transcript(), states.last()) << "the change changed the rows";
        states.append(transcript());
    }
    EXPECT_EQ(states.at(1).first(), QString::fromUtf8("\U0001F3B6 at the door | "));
    EXPECT_EQ(states.at(2).first(), QString::fromUtf8("\U0001F3B6 at the door | [DE] \U0001F3B6 at the door"));
    EXPECT_EQ(states.at(3).size(), 5) << "the split made a row";
    EXPECT_EQ(states.at(4).size(), 4) << "the merge folded two";

    // Back: Ctrl+Z and Edit › Undo take turns; each takes exactly one step.
    for (qsizetype i = states.size() - 1; i > 0; --i) {
        SCOPED_TRACE(changes.at(i - 1).name);
        if (i % 2 == 0)
            ctrlKey(Qt::Key_Z);
        else
            editMenuUndo();
        EXPECT_TRUE(QTest::qWaitFor([&] { return transcript() == states.at(i - 1); }, 5000))
            << transcript().join(" / ").toStdString();
    }
    ctrlKey(Qt::Key_Z);
    QTest::qWait(100);
    EXPECT_EQ(transcript(), states.first()) << "nothing more to undo";

    // Forward again, one step per Ctrl+Shift+Z.
    for (qsizetype i = 1; i < states.size(); ++i) {
        SCOPED_TRACE(changes.at(i - 1).name);
        ctrlKey(Qt::Key_Z, Qt::ShiftModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return transcript() == states.at(i); }, 5000))
            << transcript().join(" / ").toStdString();
    }
}

// What the task's rows say (the flags of the moment left out) and its list of
// speakers, to tell a change and its undo apart.
struct TaskRows {
    QList<RSubtitle> rows;
    std::optional<QString> speakers;
    bool operator==(const TaskRows&) const = default;

    static TaskRows of(const QString& taskId) {
        TaskRows state;
        for (const RSubtitle& row : ObjectStore::objects<RSubtitle>(Query().where(QStringLiteral("taskId"), taskId)))
            if (row.state != SubtitleState::deleted)
                state.rows.append(EditorHistory::settled(row));
        std::sort(state.rows.begin(), state.rows.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
        if (const auto task = ObjectStore::object<RTask>(taskId))
            state.speakers = task->pyannoteSpeakers;
        return state;
    }
    std::string told() const {
        QStringList out;
        for (const RSubtitle& r : rows)
            out << QStringLiteral("%1 [%2] %3 | %4 {%5} %6-%7 m%8")
                       .arg(QString::number(r.id), r.speaker, r.text, r.text1, r.memo, QString::number(r.t0),
                            QString::number(r.t1), QString::number(r.marked));
        return (out.join(" / ") + QStringLiteral(" speakers: ") + speakers.value_or("none")).toStdString();
    }
};

class EditorUndoCommandsTest : public EditorUndoLaunchTest {
protected:
    QString taskId() const { return m_project + QStringLiteral("-task"); }
    SubtitleRowDelegate* delegate() const { return qobject_cast<SubtitleRowDelegate*>(table()->itemDelegate()); }
    SubtitleTableModel* tableModel() const { return qobject_cast<SubtitleTableModel*>(table()->model()); }
    QRect cell(qint64 rowId, TableColumn column) const {
        const QModelIndex index = table()->indexOfRow(rowId);
        return table()->visualRect(tableModel()->index(index.row(), tableModel()->sectionOf(column)));
    }
    // A point of the row's Subtitle cell where a click edits the given line ("translation", "memo").
    QPoint subtitlePoint(qint64 rowId, const QString& key) const {
        const QRect at = cell(rowId, TableColumn::subtitle);
        const RSubtitle row = *editor()->row(rowId);
        for (int y = at.top() + 1; y < at.bottom(); ++y)
            if (delegate()->subtitleKeyAt(row, at, y) == key)
                return {at.center().x(), y + 2};
        ADD_FAILURE() << "no " << key.toStdString() << " line in the row's cell";
        return at.center();
    }
    // In edit mode a click on a cell of a selected row opens its editor:
    // the widget of that type that then holds the focus.
    template <class Field> Field* clickOpen(qint64 rowId, QPoint at) {
        focusTable();
        editor()->setStSelection({rowId});
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, at);
        Field* field = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                for (QWidget* w = QApplication::focusWidget(); w && !field; w = w->parentWidget())
                    field = qobject_cast<Field*>(w);
                return field != nullptr;
            },
            5000);
        if (!field)
            ADD_FAILURE() << "no " << Field::staticMetaObject.className() << " opened; focus "
                          << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                                          : "none");
        return field;
    }
    // The focus goes back to the table: the cell's edit ends there.
    void leaveField() {
        table()->setFocus();
        QTest::qWait(100);
        QWidget* focus = QApplication::focusWidget();
        if (focus != table()) {
            if (focus)
                focus->clearFocus();
            table()->setFocus();
        }
        QTest::qWait(100);
    }
    void menuEntry(const QString& name) {
        QMenu menu;
        TableRightContextMenu::fill(&menu, TableRightContextMenu::plan(*editor(), ContextMenuEnvironment::read()));
        auto* entry = menu.findChild<QAction*>(name);
        ASSERT_TRUE(entry && entry->isEnabled()) << name.toStdString();
        entry->trigger();
    }
    EditorBottomWaveformView* waveformPanel() const {
        return column() ? qobject_cast<EditorBottomWaveformView*>(column()->waveformPanel()) : nullptr;
    }
    TaskEditorView* column() const { return window() ? window()->findChild<TaskEditorView*>() : nullptr; }
};

// Each command that changes rows from the editor, done through the widgets
// and keys a person uses, is one step: Ctrl+Z on the table puts the task's
// rows (and its speaker list) back as they were before it, Ctrl+Shift+Z as
// they were after it.
TEST_F(EditorUndoCommandsTest, EveryRowChangingCommandIsOneStepUndoneAndRedone) {
    SettingsStore::write(SettingsKey::latest_speakers, QStringLiteral("HOST;GUEST"));
    ASSERT_NE(openEditor(QStringLiteral("undo-commands"), {"one", "two", "three", "four"}, 4,
                         [](WriteTxn& t, const QString& taskId) {
                             const QStringList speakers{"ANNA", "BEN", "ANNA", ""};
                             QList<RSubtitle> all =
                                 ObjectStore::objects<RSubtitle>(Query().where(QStringLiteral("taskId"), taskId));
                             std::sort(all.begin(), all.end(), EditorRows::orderLess);
                             for (qsizetype i = 0; i < all.size() && i < 4; ++i) {
                                 RSubtitle row = all.at(i);
                                 row.speaker = speakers.at(i);
                                 row.text1 = QStringLiteral("t%1").arg(i + 1);
                                 row.memo = QStringLiteral("memo %1").arg(i + 1);
                                 row.memoState = MemoState::view;
                                 t.update(row);
                             }
                             t.modify<RTask>(taskId, [](RTask& task) {
                                 task.showSpeaker = true;
                                 task.showText1 = true;
                                 task.pyannoteSpeakers = QStringLiteral("ANNA;BEN");
                             });
                         }),
              nullptr);
    TaskEditorViewModel& vm = *editor();
    vm.snapshots = QList<RTask>{vm.task(), vm.task()}; // the paste and the kits ask for a way back first
    const auto project = ObjectStore::object<RProject>(m_project);
    ASSERT_TRUE(project);
    QDir().mkpath(project->projectFolder());
    QFile::remove(*project->audioWavPath());
    ASSERT_TRUE(QFile::copy(makeTone(QStringLiteral("undo-commands-audio.wav")), *project->audioWavPath()));
    // The rows the editor opened with, by their place then; rows added later come between them.
    const QList<RSubtitle> opened = vm.sortedRows();
    ASSERT_EQ(opened.size(), 4);
    const auto id = [&](qsizetype place) { return opened.at(place).id; };
    const auto row = [&](qsizetype place) { return *vm.row(id(place)); };
    const auto select = [&](QList<qsizetype> places) {
        focusTable();
        QSet<qint64> ids;
        for (qsizetype i : places)
            ids.insert(id(i));
        vm.setStSelection(ids);
        QTest::qWait(50);
    };
    const auto editMode = [](bool on) {
        SettingsStore::write(SettingsKey::editor_edit_mode, on);
        QTest::qWait(200);
    };
    const auto type = [](QWidget* field, const QString& text) {
        ASSERT_NE(field, nullptr);
        QTest::keyClicks(field, text);
    };

    struct Command {
        const char* name;
        std::function<void()> make;
        // Taken back by Edit › Undo where the command left the focus, not by Ctrl+Z on the table.
        bool byEditMenu = false;
    };
    const QList<Command> commands{
        {"speaker bar: Replace ANNA with HOST",
         [&] {
             auto* from = window()->findChild<QLineEdit*>(QStringLiteral("speakerFrom"));
             auto* to = window()->findChild<QLineEdit*>(QStringLiteral("speakerTo"));
             auto* replace = window()->findChild<QPushButton*>(QStringLiteral("speakerReplace"));
             ASSERT_TRUE(from && to && replace);
             from->setText(QStringLiteral("ANNA"));
             to->setText(QStringLiteral("HOST"));
             QTest::mouseClick(replace, Qt::LeftButton);
             EXPECT_EQ(QApplication::focusWidget(), replace);
             // Rows chosen within a click's moment (0.6 s) count as the click's own choice.
             QTest::qWait(700);
         },
         true},
        {"speaker bar: the GUEST button on the selected rows",
         [&] {
             select({1, 3});
             auto* guest = window()->findChild<QAbstractButton*>(QStringLiteral("speaker:GUEST"));
             ASSERT_NE(guest, nullptr);
             guest->click();
         }},
        {"table menu: the speaker HOST",
         [&] {
             select({1});
             menuEntry(QStringLiteral("speaker:HOST"));
         }},
        {"table menu: Clean › Speakers", [&] { menuEntry(QStringLiteral("cleanSpeakers")); }},
        {"keys: Ctrl+N adds a row",
         [&] {
             select({3});
             ctrlKey(Qt::Key_N);
         }},
        {"table menu: Duplicate",
         [&] {
             select({0});
             menuEntry(QStringLiteral("duplicate"));
         }},
        {"mark column: a click on the bookmark",
         [&] {
             select({2});
             const RSubtitle target = row(2);
             const QRect at = cell(target.id, TableColumn::mark);
             const QList<SubtitleRowDelegate::MarkPart> parts = delegate()->markParts(target, at);
             ASSERT_FALSE(parts.isEmpty());
             QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, parts.first().rect.center());
         }},
        {"text cell (edit mode)",
         [&] {
             editMode(true);
             type(clickOpen<RowTextField>(id(0), subtitlePoint(id(0), QStringLiteral("text"))), " typed");
             leaveField();
         }},
        {"translation cell",
         [&] {
             type(clickOpen<RowTranslationField>(id(1), subtitlePoint(id(1), QStringLiteral("translation"))), " typed");
             leaveField();
         }},
        {"speaker cell",
         [&] {
             type(clickOpen<SpeakerField>(id(2), cell(id(2), TableColumn::speaker).center()), "X");
             leaveField();
         }},
        {"time cell",
         [&] {
             auto* field = clickOpen<TimeRangeField>(id(0), cell(id(0), TableColumn::timestamp).center());
             ASSERT_NE(field, nullptr);
             field->selectAll();
             QTest::keyClicks(field, QStringLiteral("00:00:00,100 - 00:00:00,800"));
             QTest::keyClick(field, Qt::Key_Return);
             leaveField();
         }},
        {"memo cell: Save",
         [&] {
             auto* memo = clickOpen<MemoEditor>(id(1), subtitlePoint(id(1), QStringLiteral("memo")));
             ASSERT_NE(memo, nullptr);
             QTest::keyClicks(memo->textEditor(), QStringLiteral(" more"));
             memo->saveButton()->click();
             leaveField();
             editMode(false);
         }},
        {"Ctrl+V: a diarization result",
         [&] {
             QApplication::clipboard()->setText(
                 QStringLiteral("start=0.0s stop=0.9s SPEAKER_00\nstart=1.0s stop=1.9s SPEAKER_01\n"));
             ctrlKey(Qt::Key_V);
         }},
        {"waveform row menu: extend to the next row",
         [&] {
             ObjectStore::write([&](WriteTxn& t) {
                 t.setFields<RProject>(m_project, {WriteTxn::assign(&RProject::showWaveform, true)});
             });
             ASSERT_TRUE(QTest::qWaitFor([&] { return waveformPanel() && waveformPanel()->energyView(); }, 30000));
             WaveformEnergyView* view = waveformPanel()->energyView();
             view->findChild<QToolButton*>(QStringLiteral("waveformZoom2"))->click(); // 100 %
             QTest::qWait(400);
             // A click below the rows inside the first row's span (0 to 900 ms) picks it for the menu.
             QWidget* canvas = view->canvas()->viewport();
             for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                 const QPointF at(60 - view->canvas()->scrollOffset(), 120);
                 QMouseEvent event(type, at, canvas->mapToGlobal(at), Qt::LeftButton,
                                   type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
                 QApplication::sendEvent(canvas, &event);
             }
             QMenu menu;
             view->rowContextMenu(menu);
             QAction* next = menu.findChild<QAction*>(QStringLiteral("waveformExtendToNext"));
             ASSERT_NE(next, nullptr);
             next->trigger();
         }},
        {"kit: merge the translation into the text",
         [&] {
             const auto kit = ObjectStore::object<RKit>(QStringLiteral("sys-mergeTranslateToOriginal"));
             ASSERT_TRUE(kit);
             select({0, 1});
             KitsViewModel kits;
             TaskEditorKitTarget target(vm);
             kits.runKit(*kit, target);
         }},
    };
    for (const Command& command : commands) {
        SCOPED_TRACE(command.name);
        const TaskRows before = TaskRows::of(taskId());
        command.make();
        ASSERT_TRUE(QTest::qWaitFor([&] { return TaskRows::of(taskId()) != before; }, 5000))
            << "the command changed nothing: " << before.told();
        QTest::qWait(100);
        const TaskRows after = TaskRows::of(taskId());
        ASSERT_TRUE(vm.canUndo());
        if (command.byEditMenu) {
            auto* undo = session().mainWindow().findChild<QAction*>(QStringLiteral("editUndo"));
            session().mainWindow().findChild<QMenu*>(QStringLiteral("editMenu"))->aboutToShow();
            ASSERT_TRUE(undo && undo->isEnabled());
            undo->trigger();
        } else {
            ctrlKey(Qt::Key_Z);
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return TaskRows::of(taskId()) == before; }, 5000))
            << "undone: " << TaskRows::of(taskId()).told() << "\nbefore: " << before.told();
        ctrlKey(Qt::Key_Z, Qt::ShiftModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return TaskRows::of(taskId()) == after; }, 5000))
            << "redone: " << TaskRows::of(taskId()).told() << "\nafter: " << after.told();
    }
    editMode(false);
}

// Rows 1 and 4 of four chosen with Ctrl+click and copied with Ctrl+Shift+C
// are numbered 1 and 2; pasted back with Ctrl+V, in the same editor or in a
// snapshot of the project, each text goes to the row it came from (matched
// by its times), and the question names each row with the text it gets.
TEST_F(EditorUndoCommandsTest, CopiedRowsPasteBackOntoTheRowsTheyCameFrom) {
    ASSERT_NE(openEditor(QStringLiteral("paste-gapped"), {"one", "two", "three", "four"}, 4), nullptr);
    TaskEditorViewModel& vm = *editor();
    const auto cellCentre = [&](qsizetype place) {
        return table()->visualRect(table()->indexOfRow(vm.sortedRows().at(place).id)).center();
    };
    focusTable();
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, cellCentre(0));
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::ControlModifier, cellCentre(3));
    ASSERT_TRUE(QTest::qWaitFor([&] { return vm.stSelection().size() == 2; }, 5000)) << vm.stSelection().size();
    ctrlKey(Qt::Key_C, Qt::ShiftModifier);
    const QString copied = QApplication::clipboard()->text();
    ASSERT_TRUE(copied.startsWith(QStringLiteral("1\n00:00:00,000 --> 00:00:00,900\none\n\n2\n00:00:03,000")))
        << copied.toStdString();

    // The copy's texts changed elsewhere, then pasted into this editor and into a snapshot.
    const QString changed = QString(copied)
                                .replace(QStringLiteral("\none"), QStringLiteral("\nONE"))
                                .replace(QStringLiteral("\nfour"), QStringLiteral("\nFOUR"));
    struct Target {
        const char* name;
        std::function<void()> open;
    };
    const QList<Target> targets{
        {"the same editor", [] {}},
        {"a snapshot of the project",
         [&] {
             vm.quickBackup();
             vm.refreshSnapshots();
             ASSERT_TRUE(vm.snapshots && vm.snapshots->size() >= 2);
             vm.switchTask(vm.snapshots->last());
             ASSERT_TRUE(QTest::qWaitFor([&] { return vm.subtitles().size() == 4; }, 15000));
         }},
    };
    for (const Target& target : targets) {
        SCOPED_TRACE(target.name);
        target.open();
        const QList<RSubtitle> rows = vm.sortedRows();
        ASSERT_EQ(rows.size(), 4);
        m_alerts.emplace(true);
        QApplication::clipboard()->setText(changed);
        ctrlKey(Qt::Key_V);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !m_alerts->alertTexts().isEmpty(); }, 5000));
        const QString question =
            m_alerts->alertTexts().join(QStringLiteral("\n")) + m_alerts->alertDetails().join(QStringLiteral("\n"));
        for (const auto& [place, was, now] : {std::tuple{0, "one", "ONE"}, std::tuple{3, "four", "FOUR"}})
            EXPECT_TRUE(question.contains(
                Texts::textRow123Becomes4().arg(QString::number(place + 1), rows.at(place).tft, was, now)))
                << question.toStdString();
        EXPECT_TRUE(question.contains(Texts::textEachCueGoesToTheRowWithItsStartAndEndTime()));
        QStringList texts;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                texts.clear();
                for (const RSubtitle& row : rows)
                    texts << ObjectStore::object<RSubtitle>(row.id)->text;
                return texts == QStringList{"ONE", "two", "three", "FOUR"};
            },
            5000))
            << texts.join(" / ").toStdString();
        ctrlKey(Qt::Key_Z);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return ObjectStore::object<RSubtitle>(rows.at(3).id)->text == QStringLiteral("four"); }, 5000));
    }
}

// Ctrl+A on a table that has fetched a page of its 5,000 rows selects all
// 5,000; Delete deletes them all, and one Ctrl+Z brings them all back.
TEST_F(EditorUndoLaunchTest, SelectAllDeletesEveryRowAndOneUndoBringsThemBack) {
    constexpr qsizetype count = 5000;
    ASSERT_NE(openEditor(QStringLiteral("undo-select-all"), {}, count), nullptr);
    TaskEditorViewModel& vm = *editor();
    ASSERT_LT(table()->model()->rowCount(), count) << "the table fetches rows a page at a time";
    ctrlKey(Qt::Key_A);
    EXPECT_EQ(vm.stSelection().size(), count);
    table()->setFocus();
    QTest::keyClick(table(), Qt::Key_Delete);
    ASSERT_TRUE(QTest::qWaitFor([&] { return vm.subtitles().isEmpty(); }, 15000)) << vm.subtitles().size();
    EXPECT_TRUE(transcript().isEmpty());
    ctrlKey(Qt::Key_Z);
    EXPECT_TRUE(QTest::qWaitFor([&] { return vm.subtitles().size() == count; }, 15000)) << vm.subtitles().size();
    EXPECT_EQ(transcript().size(), count);
    EXPECT_EQ(transcript().last(), QStringLiteral("row %1 | ").arg(count - 1));
}

// The texts typed into a row before its editor closed (as at a quit) are
// still the row's stored record of its edits: in the editor opened again,
// with no step of its own, Ctrl+Z on the row walks that record back one
// entry at a time, and Ctrl+Shift+Z forward again.
TEST_F(EditorUndoLaunchTest, AfterTheEditorOpensAgainCtrlZWalksTheRowsStoredEdits) {
    ASSERT_NE(openEditor(QStringLiteral("undo stored l'été"), {"one", "two"}, 2), nullptr);
    const qint64 id = editor()->sortedRows().first().id;
    editor()->editRowText(id, QStringLiteral("one, first edit"));
    editor()->editRowText(id, QStringLiteral("one, second edit"));
    const auto text = [&] { return ObjectStore::object<RSubtitle>(id)->text; };
    ASSERT_EQ(text(), QStringLiteral("one, second edit"));
    session().mainWindow().tabHost()->closePage(m_project);
    ASSERT_TRUE(QTest::qWaitFor([this] { return window() == nullptr; }, kWindowWaitMs));

    const auto project = ObjectStore::object<RProject>(m_project);
    session().editors().open(*project, *ObjectStore::object<RTask>(m_project + QStringLiteral("-task")), false,
                             std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([this] { return table() && table()->isVisible() && editor()->subtitles().size() == 2; },
                                kWindowWaitMs));
    ASSERT_TRUE(settleTheOpeningSelection(*window()));
    ASSERT_FALSE(editor()->history().canUndo()) << "a new editor starts with no steps of its own";
    editor()->setStSelection({id});
    QTest::qWait(50);
    for (const char* expected : {"one, first edit", "one"}) {
        ctrlKey(Qt::Key_Z);
        EXPECT_TRUE(QTest::qWaitFor([&] { return text() == QLatin1String(expected); }, 5000)) << text().toStdString();
    }
    // The key is taken and written before keyClick returns.
    ctrlKey(Qt::Key_Z);
    EXPECT_EQ(text(), QStringLiteral("one")) << "nothing before the first edit";
    for (const char* expected : {"one, first edit", "one, second edit"}) {
        ctrlKey(Qt::Key_Z, Qt::ShiftModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return text() == QLatin1String(expected); }, 5000)) << text().toStdString();
    }
}

// Each task the editor shows keeps its own steps: a row deleted in the task,
// then a row deleted in a snapshot switched to, and the task shown again:
// Ctrl+Z there brings back its own row, and in the snapshot again its own.
TEST_F(EditorUndoLaunchTest, EachSnapshotKeepsItsOwnStepsAcrossSwitches) {
    ASSERT_NE(openEditor(QStringLiteral("undo snapshots"), {"one", "two", "three"}, 3), nullptr);
    TaskEditorViewModel& vm = *editor();
    const RTask original = vm.task();
    const auto deleteFirstRow = [&] {
        select(0, 1);
        const qsizetype before = vm.subtitles().size();
        table()->setFocus();
        QTest::keyClick(table(), Qt::Key_Delete);
        ASSERT_TRUE(QTest::qWaitFor([&] { return vm.subtitles().size() == before - 1; }, 5000));
    };
    const auto shownTexts = [&] {
        QStringList out;
        for (const RSubtitle& row : vm.sortedRows())
            out << row.text;
        return out;
    };
    ASSERT_NO_FATAL_FAILURE(deleteFirstRow());
    ASSERT_TRUE(vm.quickBackup());
    const QList<RTask> tasks = ObjectStore::objects<RTask>(
        Query().where(QStringLiteral("project"), m_project).where(QStringLiteral("taskId"), Query::Op::ne, original.taskId));
    ASSERT_EQ(tasks.size(), 1);
    const RTask snapshot = tasks.first();
    vm.switchTask(snapshot, std::nullopt, std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return vm.task().taskId == snapshot.taskId && vm.subtitles().size() == 2; }, 5000));
    ASSERT_NO_FATAL_FAILURE(deleteFirstRow());
    EXPECT_EQ(shownTexts(), QStringList{"three"});

    vm.switchTask(*ObjectStore::object<RTask>(original.taskId), std::nullopt, std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return vm.task().taskId == original.taskId && vm.subtitles().size() == 2; }, 5000));
    ctrlKey(Qt::Key_Z);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownTexts() == QStringList({"one", "two", "three"}); }, 5000))
        << shownTexts().join(" / ").toStdString();

    vm.switchTask(*ObjectStore::object<RTask>(snapshot.taskId), std::nullopt, std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return vm.task().taskId == snapshot.taskId && vm.subtitles().size() == 1; }, 5000));
    ctrlKey(Qt::Key_Z);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownTexts() == QStringList({"two", "three"}); }, 5000))
        << shownTexts().join(" / ").toStdString();
}

} // namespace

namespace {

// A dictionary pass that had to skip an entry ends with one message naming
// it, and that message stays on screen, above the editor, until the person
// closes it; the entry that could be applied was.
TEST_F(EditorUndoLaunchTest, APassThatSkipsAnEntryEndsWithItsMessageOnScreen) {
    const QString backtracking = QStringLiteral("(\\w+\\s?)+$");
    const auto entry = [](const QString& keyword, const QString& replace, bool regex) {
        RDict d;
        d.id = QStringLiteral("skip-test-") + keyword;
        d.keyword = keyword;
        d.replace = replace;
        d.is_regex = regex;
        return d;
    };
    const QList<RDict> entries{entry(backtracking, QStringLiteral("x"), true),
                               entry(QStringLiteral("teh"), QStringLiteral("the"), false)};
    ObjectStore::write([&](WriteTxn& t) {
        for (const RDict& d : entries)
            t.put(d);
    });
    const QString line = QStringLiteral("teh quick brown fox jumps over a lazy dog near the river bank at night!");
    ASSERT_NE(openEditor(QStringLiteral("dict-skip"), {line, line}, 2), nullptr);
    TaskEditorViewModel& vm = *editor();
    vm.snapshots = QList<RTask>{vm.task(), vm.task()}; // the pass asks for a way back first
    const QString expected = Texts::textSomeDictionaryEntriesWereSkipped1MatchingThe().arg(
        Texts::text1On2Rows().arg(backtracking, QLocale().toString(2)));
    // The message waits for its answer in its own event loop: a timer looks
    // at the screen from inside it, as a person would, and answers only once
    // the message has stayed up a while.
    QStringList seen;
    QElapsedTimer upFor;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* alert = qobject_cast<VelkAlert*>(widget);
            if (!alert || !alert->isVisible() || !(alert->messageText() + alert->informativeText()).contains(expected))
                continue;
            if (!upFor.isValid())
                upFor.start();
            if (upFor.elapsed() >= 300 && alert->isVisible()) {
                seen << alert->messageText() + alert->informativeText();
                alert->buttons().first()->click();
            }
        }
    });
    look.start(20);
    select(0, 2);
    m_alerts.reset();
    ctrlKey(Qt::Key_Y);
    ASSERT_TRUE(QTest::qWaitFor([&] { return vm.isRunningDict; }, 15000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !vm.isRunningDict && !seen.isEmpty(); }, 30000));
    look.stop();
    ASSERT_EQ(seen.size(), 1);
    EXPECT_TRUE(seen.first().contains(expected)) << seen.first().toStdString();
    m_alerts.emplace(true);
    for (const QString& text : transcript())
        EXPECT_TRUE(text.startsWith(QStringLiteral("the quick"))) << text.toStdString();

    ObjectStore::write([&](WriteTxn& t) {
        for (RDict d : entries) {
            d.deleted = true;
            t.put(d);
        }
    });
}

} // namespace
