// SPDX-License-Identifier: GPL-3.0-or-later
// The application as the launch wires it, its data folder a small disk of its
// own that fills while work runs: a transcription whose rows cannot be
// stored ends at once as failed, says why, keeps what it had and starts again
// once there is room; its row shows the Transcribe and Editor buttons again.
// In an editor on a full or read-only data folder a row still opens for
// editing, and what the person types stays in its field, told once. What a
// person types into the script and template editors, a role, a kit, a
// dictionary entry or a preset stays where it was typed, said in its window,
// and is saved once there is room.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"
#include "Quillon_Dirivarar/media/MediaFixtures.h"

#include "app/AppDesktop.h"
#include "app/AppDictionaryViews.h"
#include "app/AppEditorWin.h"
#include "app/AppKits.h"
#include "app/AppLLM.h"
#include "app/AppModels.h"
#include "app/AppPipeline.h"
#include "app/AppPrefs.h"
#include "app/AppWatch.h"
#include "app/QuitRequests.h"
#include "batch/KitsViewModel.h"
#include "batch/views/KitsWin.h"
#include "data/LLMRTables.h"
#include "data/RDict.h"
#include "data/RKit.h"
#include "data/RModel.h"
#include "data/RMonitorFolder.h"
#include "data/RProject.h"
#include "data/RProjectGroup.h"
#include "data/RProjectPreset.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "data/RTemplate.h"
#include "dict/DictConfViewModel.h"
#include "dict/views/DictConfWin.h"
#include "dict/views/DictTableModel.h"
#include "dict/views/DictTableView.h"
#include "editor/TaskEditorViewModel.h"
#include "editor/views/SubtitleRowDelegate.h"
#include "editor/views/SubtitleTableView.h"
#include "editor/views/TableRightContextMenu.h"
#include "editor/views/TaskEditorView.h"
#include "editor/windows/CellEditors.h"
#include "editor/windows/TuneWin.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "llm/core/LLMConfViewModel.h"
#include "llm/views/LLMRoleEditWin.h"
#include "pipeline/GlobalViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/objectstore/ObjectStoreError.h"
#include "platform/objectstore/StoreReserve.h"
#include "platform/settings/SettingsStore.h"
#include "prefs/PrefPanes.h"
#include "prefs/views/PrefWinNew.h"
#include "presets/PresetStore.h"
#include "presets/views/PrefPresetView.h"
#include "presets/views/PresetListModel.h"
#include "projectlist/ProjectListModel.h"
#include "projectlist/views/ProjectArea.h"
#include "projectlist/views/ProjectListView.h"
#include "projectlist/views/ProjectMemoEditorView.h"
#include "projectlist/views/ProjectOptionsColumn.h"
#include "scrivel/views/TextView.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Transcription.h"
#include "shared/AppPaths.h"
#include "shared/StoreFailure.h"
#include "shared/TypedSave.h"
#include "shell/ShellState.h"
#include "shell/SingleInstance.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MainWin.h"
#include "support/TinyWhisperModel.h"
#include "texts/Texts.h"
#include "tools/views/BatchJsConfWin.h"
#include "tools/views/CodeTextView.h"
#include "tools/views/TemplateConfWin.h"
#include "velkkit/ProgramQuit.h"
#include "velkkit/UIDKit.h"
#include "velkkit/VelkAlert.h"
#include "velkkit/VelkApp.h"
#include "watch/MonitorFolderGlobalViewModel.h"
#include "watch/MonitorFolderViewModel.h"
#include "support/WindowWait.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QUrl>

#include <csignal>
#include <thread>

namespace {

// How long a test waits for a run to end before it counts the run as stuck: a
// hang limit, not a verdict on speed. Runs on a loaded machine took over a
// minute on the weightless model.
constexpr int kRunEndWaitMs = 5 * 60 * 1000;

// Runs what is queued now, deferred deletions too: what a step left to
// happen next has happened once this returns.
void runQueuedEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The session's data folder, a small tmpfs mounted before the launch.
SmallDisk* s_disk = nullptr;

// Fills what the disk has left, so the next write finds no space.
void fill() {
    QFile filler(s_disk->path(QStringLiteral("filler")));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered));
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
    while (filler.write("x", 1) == 1) {
    }
}

void makeRoom() {
    QFile::remove(s_disk->path(QStringLiteral("filler")));
}

class FullDataDiskLaunchTest : public AppSessionTest {
public:
    static ProjectOptionsColumn* optionsColumn() { return session().projectArea()->optionsColumn(); }

protected:
    static void SetUpTestSuite() {
        const QString data = VelkApp::containerDataPath();
        QDir().mkpath(data);
        s_disk = new SmallDisk(QStringLiteral("24m"), data, SmallDisk::Access::writable);
        if (s_disk->mounted())
            AppSessionTest::SetUpTestSuite();
    }
    static void TearDownTestSuite() {
        if (s_disk->mounted())
            AppSessionTest::TearDownTestSuite();
        delete std::exchange(s_disk, nullptr);
    }

    void SetUp() override {
        if (!s_disk->mounted())
            GTEST_SKIP() << "cannot mount a small tmpfs for the data folder: " << s_disk->failure().toStdString();
        // Every alert is noted and answered as a person would.
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (!widget->isVisible())
                    continue;
                if (auto* box = qobject_cast<QMessageBox*>(widget); box && !box->buttons().isEmpty()) {
                    alerts << (box->text() + u'\n' + box->informativeText()).trimmed();
                    box->buttons().first()->click();
                } else if (auto* alert = qobject_cast<VelkAlert*>(widget); alert && !alert->buttons().isEmpty()) {
                    alerts << (alert->messageText() + u'\n' + alert->informativeText()).trimmed();
                    alert->buttons().first()->click();
                }
            }
        });
        m_poll.start(20);
    }
    void TearDown() override {
        m_poll.stop();
        if (s_disk && s_disk->mounted())
            makeRoom();
    }

    // Ten seconds or so of spoken English at 16 kHz, a project on the
    // system recognizer with its English model, waiting to run.
    static QString addSpokenProject(const QString& name) {
        return AppSessionTest::addSpokenProject(
            name, QStringLiteral("The disk fills while this is being transcribed. Every row that was written "
                                 "stays, and the run can be started again once there is room on the disk."));
    }

    // The project's editor, open in the main window's tabs, once its table shows.
    static ProjectEditorWin* editorWindow(const QString& id) {
        return qobject_cast<ProjectEditorWin*>(session().mainWindow().tabHost()->page(id));
    }
    static SubtitleTableView* openEditor(const QString& id) {
        const auto project = ObjectStore::object<RProject>(id);
        const auto task = ObjectStore::object<RTask>(id + QStringLiteral("-task"));
        if (!project || !task)
            return nullptr;
        bringTheMainWindowForward();
        session().editors().open(*project, *task, false, std::nullopt);
        if (!QTest::qWaitFor([&] { return editorWindow(id) != nullptr; }, 30000) ||
            !QTest::qWaitForWindowActive(editorWindow(id)->window(), kWindowWaitMs))
            return nullptr;
        SubtitleTableView* table = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                auto* column = editorWindow(id)->findChild<TaskEditorView*>();
                table = column ? column->table() : nullptr;
                return table && table->isVisible();
            },
            30000);
        // The player's subtitles were written as the editor opened (on a
        // full disk the person would be told that the player cannot show them).
        TaskEditorViewModel& vm = *editorWindow(id)->session().taskEditor();
        if (!QTest::qWaitFor([&] { return vm.exportSRTToProjectSandboxCount > 0; }, 15000))
            return nullptr;
        return table;
    }
    static void closeEditor(const QString& id) {
        QPointer<ProjectEditorWin> closing = editorWindow(id);
        session().mainWindow().tabHost()->closePage(id);
        EXPECT_TRUE(QTest::qWaitFor([&] { return closing.isNull(); }, 5000));
    }

    static RProject project(const QString& id) { return ObjectStore::object<RProject>(id).value_or(RProject()); }
    static std::optional<RTask> latestTask(const QString& id) { return ObjectStore::resolve(project(id).latestTask); }

    // A window holding typed text: where the person types, what it shows,
    // what the store holds and how a person leaves it (its window's ✕).
    struct Editing {
        QPointer<QWidget> window;
        std::function<void(const QString&)> type;
        std::function<QString()> typed;
        std::function<QString()> stored;
        std::function<void()> leave;
    };
    static QWidget* shown(const char* className);
    static Editing memoOf(const QString& projectId);
    static Editing roleInstructions(const RLLMRole& role, const QString& projectId);
    static Editing kitName(const RKit& kit);
    static Editing dictionaryKeyword();
    static Editing presetName(const QString& presetId);
    // A role, a kit and a preset made from the project, stored for their editors.
    struct Edited {
        RLLMRole role;
        RKit kit;
        RProjectPreset preset;
    };
    static Edited storeEdited(const QString& projectId, const QString& name);

    QStringList alerts;

private:
    QTimer m_poll;
};

QWidget* FullDataDiskLaunchTest::shown(const char* className) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->inherits(className))
            return widget;
    for (QWidget* widget : session().mainWindow().findChildren<QWidget*>())
        if (widget->isVisible() && widget->inherits(className))
            return widget;
    return nullptr;
}

// Typed at the end of a box, as a person types there.
std::function<void(const QString&)> typeAtTheEnd(QPlainTextEdit* box) {
    return [box = QPointer<QPlainTextEdit>(box)](const QString& text) {
        ASSERT_TRUE(box);
        box->moveCursor(QTextCursor::End);
        QTest::keyClicks(box, text);
    };
}

// The project's memo in the options column; left by selecting another project (set by the caller).
FullDataDiskLaunchTest::Editing FullDataDiskLaunchTest::memoOf(const QString& projectId) {
    bringTheMainWindowForward();
    // The project list's tab, in front of any page a case before left open.
    session().mainWindow().tabHost()->setCurrentIndex(0);
    session().shell().setProjectOptionsSidebarShow(true);
    session().shell().setSelection({projectId});
    ProjectMemoEditorView* pane = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            pane = optionsColumn()->findChild<ProjectMemoEditorView*>(QStringLiteral("ProjectMemoEditor"));
            return pane && pane->isVisible();
        },
        15000);
    if (!pane)
        return {};
    QPlainTextEdit* box = pane->editor();
    return {pane,
            typeAtTheEnd(box),
            [box = QPointer<QPlainTextEdit>(box)] { return box ? box->toPlainText() : QString(); },
            [projectId] { return project(projectId).memo; },
            {}};
}

FullDataDiskLaunchTest::Editing FullDataDiskLaunchTest::roleInstructions(const RLLMRole& role,
                                                                         const QString& projectId) {
    session().llm().openRoleEditor(role, project(projectId));
    auto* win = qobject_cast<LLMRoleEditWin*>(shown("LLMRoleEditWin"));
    auto* field = win ? win->findChild<QPlainTextEdit*>(QStringLiteral("roleInstructions")) : nullptr;
    // The test rows' editor has written the player's subtitles (on a full
    // disk the person would be told the player cannot show them).
    TaskEditorViewModel* rows = win ? win->model().taskEditorViewModel() : nullptr;
    if (!field || !rows || !QTest::qWaitFor([&] { return rows->exportSRTToProjectSandboxCount > 0; }, 15000))
        return {};
    return {win, typeAtTheEnd(field), [field = QPointer<QPlainTextEdit>(field)] { return field->toPlainText(); },
            [key = role.roleKey] { return ObjectStore::object<RLLMRole>(key)->instructions; },
            [win = QPointer<QWidget>(win)] { win->close(); }};
}

FullDataDiskLaunchTest::Editing FullDataDiskLaunchTest::kitName(const RKit& kit) {
    auto* win = new KitsWin(session().kits().model());
    win->setAttribute(Qt::WA_DeleteOnClose);
    win->show();
    const int row = win->view()->rowOf(kit.kitKey);
    QWidget* cell = row >= 0 ? win->view()->table()->cellWidget(row, 0) : nullptr;
    auto* field =
        cell ? (qobject_cast<QLineEdit*>(cell) ? qobject_cast<QLineEdit*>(cell) : cell->findChild<QLineEdit*>())
             : nullptr;
    if (!field)
        return {};
    return {win,
            [field = QPointer<QLineEdit>(field)](const QString& text) {
                field->end(false);
                QTest::keyClicks(field, text);
            },
            [field = QPointer<QLineEdit>(field)] { return field->text(); },
            [key = kit.kitKey] { return ObjectStore::object<RKit>(key)->name; },
            [win = QPointer<QWidget>(win)] { win->close(); }};
}

// A new entry's keyword, as the cell's editor hands its text over while it is typed.
FullDataDiskLaunchTest::Editing FullDataDiskLaunchTest::dictionaryKeyword() {
    session().mainWindow().findChild<QAction*>(QStringLiteral("viewDictionary"))->trigger();
    auto* win = qobject_cast<DictConfWin*>(shown("DictConfWin"));
    if (!win)
        return {};
    DictConfViewModel& vm = session().dictionaryViews().model();
    const qsizetype before = vm.dicts().size();
    vm.addDict();
    if (!QTest::qWaitFor([&] { return vm.dicts().size() > before; }, 5000))
        return {};
    DictTableModel* model = win->tableView()->tableModel();
    const QString id = vm.dicts().first().id;
    const auto cell = [model, id] {
        return model->index(model->rowOf(id), model->sectionOf(DictTableModel::Column::keyword));
    };
    return {win, [model, cell](const QString& text) { model->setData(cell(), cell().data().toString() + text); },
            [cell] { return cell().data().toString(); }, [id] { return ObjectStore::object<RDict>(id)->keyword; },
            [win = QPointer<QWidget>(win)] { win->close(); }};
}

FullDataDiskLaunchTest::Edited FullDataDiskLaunchTest::storeEdited(const QString& projectId, const QString& name) {
    Edited edited;
    edited.role.roleKey = name;
    edited.role.name = QStringLiteral("🌏 ") + name;
    edited.role.instructions = QStringLiteral("Be brief.");
    edited.kit.kitKey = name;
    edited.kit.name = QStringLiteral("Mon kit d'été");
    edited.kit.enable = true;
    ObjectStore::write([&](WriteTxn& t) {
        t.put(edited.role);
        t.put(edited.kit);
    });
    session().llm().conf().loadRoles();
    session().kits().model().reloadAllKits();
    edited.preset = session()
                        .pipeline()
                        .presets()
                        .createPreset(projectId, QStringLiteral("Préréglage d'été"), false)
                        .value_or(RProjectPreset());
    return edited;
}

// A preset's name in the preferences' presets pane; left by the preferences' tab ✕.
FullDataDiskLaunchTest::Editing FullDataDiskLaunchTest::presetName(const QString& presetId) {
    session().desktop().prefs().open(PrefPaneId::presets);
    PrefPresetView* pane = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            auto* prefs =
                qobject_cast<PrefWinNew*>(session().mainWindow().tabHost()->page(QStringLiteral("preferences")));
            pane = prefs ? qobject_cast<PrefPresetView*>(prefs->pane()) : nullptr;
            return pane != nullptr && pane->isVisible();
        },
        5000);
    if (!pane)
        return {};
    PresetListModel* model = pane->list()->model();
    const auto cell = [model, presetId] {
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->preset(row).presetId == presetId)
                return model->index(row, PresetListModel::name);
        return QModelIndex();
    };
    return {pane, [model, cell](const QString& text) { model->setData(cell(), cell().data().toString() + text); },
            [cell] { return cell().data().toString(); },
            [presetId] { return ObjectStore::object<RProjectPreset>(presetId)->presetName; },
            [] {
                EditorTabHost* host = session().mainWindow().tabHost();
                emit host->tabCloseRequested(host->indexOf(host->page(QStringLiteral("preferences"))));
            }};
}

// The told sentence of a change the full disk refused, as the editor's toast shows it.
QString toldFull() {
    return QStringLiteral("⚠️ ") +
           Texts::textTheChangeWasNotSaved1().arg(Texts::textTheDiskHoldingQuillonsDataIsFull());
}

// A point on the line of a row's subtitle cell that opens the field of that key.
QPoint subtitlePoint(SubtitleTableView* table, const RSubtitle& row, const QString& key) {
    const QRect at = table->visualRect(table->indexOfRow(row.id));
    for (int y = at.top() + 1; y < at.bottom(); ++y)
        if (table->rowDelegate()->subtitleKeyAt(row, at, y) == key)
            return {at.center().x(), y + 2};
    ADD_FAILURE() << "no " << key.toStdString() << " line in the row's cell";
    return at.center();
}

// The widget of that type holding the keyboard, or one of its parents.
template <class Field> Field* focusedField() {
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (auto* field = qobject_cast<Field*>(w))
            return field;
    return nullptr;
}

// The button of the options column, which shows the one selected project.
QPushButton* shownButton(const QString& name) {
    ProjectOptionsColumn* column = FullDataDiskLaunchTest::optionsColumn();
    if (auto* button = column->findChild<QPushButton*>(name); button && button->isVisibleTo(column))
        return button;
    return nullptr;
}

// A run on each kind of engine step: the system recognizer's (its progress
// and rows written from its own main-thread steps) and whisper.cpp's (its
// events, on a weightless model). The disk fills as the run starts, so every
// write of its progress and rows is refused. It ends at once as failed with
// one alert that names it and says why; its project waits again, its task is
// paused, the row offers Transcribe (and Editor, where the engine's rows can
// be opened before the end) and no Stop; with room made it runs again to its
// end in the same session.
TEST_F(FullDataDiskLaunchTest, ARunWhoseRowsCannotBeStoredEndsSaysWhyAndStartsAgain) {
    GlobalViewModel& global = session().pipeline().global();
    ASSERT_TRUE(
        QTest::qWaitFor([] { return session().models().locales.localModels.contains(QStringLiteral("en_US")); }, 30000))
        << "the distribution's English recognizer model is needed";
    ASSERT_TRUE(waitUntilTheRunQueueRests());
    // A whisper.cpp model without weights: it loads and runs to no rows.
    RModel model;
    model.modelKey = QStringLiteral("ggml-tiny-test");
    model.fileName = QStringLiteral("ggml-tiny-test.bin");
    model.state = QNModelState::downloaded;
    model.lang = ModelLang::multiLang;
    ObjectStore::write([&](WriteTxn& t) { t.put(model); });
    QDir().mkpath(AppPaths::modelsPath());
    ASSERT_TRUE(TinyWhisperModel::write(QDir(AppPaths::modelsPath()).filePath(model.fileName)));
    global.refreshModels();
    // The project's own thread count and temperature step below count.
    SettingsStore::write(SettingsKey::use_extra_whispercpp, true);
    session().shell().setProjectOptionsSidebarShow(true);

    const struct {
        const char* name;
        TranscribeEngine engine;
        bool editorBeforeTheEnd;
    } cases[] = {
        {"full recognizer run", TranscribeEngine::apple, false},
        {"full whisper run", TranscribeEngine::localWhisper, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        const QString id = addSpokenProject(name);
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RProject>(id, [&](RProject& p) {
                p.engine = c.engine;
                p.model = Link<RModel>::to(model);
                // One thread and no temperature fallback keep a run on the
                // weightless model short, on a busy machine most of all.
                p.threads = 1;
                p.temperatureInc = 0;
            });
        });
        global.reloadProjects();
        alerts.clear();

        global.startProject(project(id), true);
        ASSERT_EQ(project(id).state, ProjectState::running);
        fill();
        ASSERT_TRUE(QTest::qWaitFor([&] { return global.runningProjectMap.isEmpty(); }, kRunEndWaitMs))
            << "the run did not end; the project's state is " << int(project(id).state);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !alerts.isEmpty(); }, 15000));
        QTest::qWait(300);
        ASSERT_EQ(alerts.size(), 1) << alerts.join(u'|').toStdString();
        EXPECT_EQ(alerts.first(), Texts::textTheTranscriptionOf1Stopped2TheRowsItHadWritt().arg(
                                      name + QStringLiteral(".wav"), Texts::textTheDiskHoldingQuillonsDataIsFull()));
        EXPECT_EQ(project(id).state, ProjectState::waitExec);
        ASSERT_TRUE(latestTask(id));
        EXPECT_EQ(latestTask(id)->state, TaskState::paused);
        // Its row says the run failed, and why, not where it paused.
        const QString failed = QStringLiteral("⚠ ") + Texts::textTranscriptionFail() + QStringLiteral(": ") +
                               Texts::textTheDiskHoldingQuillonsDataIsFull();
        EXPECT_TRUE(QTest::qWaitFor([&] { return shownState(id).contains(failed); }, 15000))
            << shownState(id).toStdString();
        EXPECT_FALSE(shownState(id).contains(u'%')) << shownState(id).toStdString();
        global.selection = {id};
        emit global.changed();
        EXPECT_TRUE(QTest::qWaitFor([] { return shownButton(QStringLiteral("projectStart")) != nullptr; }, 15000))
            << "the options column shows " << optionsColumn()->shownProjectId().toStdString();
        EXPECT_EQ(shownButton(QStringLiteral("projectOpenEditor")) != nullptr, c.editorBeforeTheEnd);
        EXPECT_FALSE(shownButton(QStringLiteral("projectStop")));

        // Room again: the same project runs to its end.
        makeRoom();
        alerts.clear();
        global.startProject(project(id), true);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return latestTask(id) && latestTask(id)->state == TaskState::finished; }, kRunEndWaitMs))
            << "task state " << (latestTask(id) ? int(latestTask(id)->state) : -1) << "; alerts "
            << alerts.join(u'|').toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] { return global.runningProjectMap.isEmpty(); }, kRunEndWaitMs));
        EXPECT_TRUE(alerts.isEmpty()) << alerts.join(u'|').toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !shownState(id).contains(failed); }, 15000))
            << shownState(id).toStdString();
    }
}

// The disk full before the run starts: the start is refused with the
// store's words, the run queue lets go of the project (nothing stays
// "running"), and the next start, with room, runs.
TEST_F(FullDataDiskLaunchTest, ARunThatCannotStoreItsStartLeavesTheQueueFree) {
    GlobalViewModel& global = session().pipeline().global();
    ASSERT_TRUE(QTest::qWaitFor([] { return session().models().locales.localModels.contains(QStringLiteral("en_US")); },
                                30000));
    ASSERT_TRUE(waitUntilTheRunQueueRests());
    const QString id = addSpokenProject(QStringLiteral("full start"));
    // No room kept either: the disk is full to the last page.
    ObjectStore::releaseReserve();
    fill();
    global.startProject(project(id), true);
    EXPECT_TRUE(global.runningProjectMap.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !alerts.isEmpty(); }, 15000));
    EXPECT_EQ(alerts.first(), Texts::textTheChangeWasNotSaved1().arg(Texts::textTheDiskHoldingQuillonsDataIsFull()));
    EXPECT_NE(project(id).state, ProjectState::running);

    makeRoom();
    alerts.clear();
    global.startProject(project(id), true);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return latestTask(id) && latestTask(id)->state == TaskState::finished; }, kRunEndWaitMs))
        << "alerts " << alerts.join(u'|').toStdString();
}

// An editor on a data folder that takes no writes (a full disk). A double click on a row's text opens its field (the
// open row is the person's need of the moment, not a change to store); the
// typing stays in its field when Return is pressed, another row clicked or
// the focus lost, in the table's edit mode too; the person is told once that
// the change was not saved, not at each key or row. With the folder taking
// writes again, the field's text is stored and the field closes as it does.
TEST_F(FullDataDiskLaunchTest, TypingTheStoreRefusesStaysInItsFieldAndIsToldOnce) {
    ASSERT_TRUE(waitUntilTheRunQueueRests());
    const struct {
        const char* name;
        bool editMode;
    } cases[] = {
        {"double click on a full disk", false},
        {"edit mode on a full disk", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsStore::write(SettingsKey::editor_edit_mode, c.editMode);
        const QString id = addTranscribedProject(QString::fromLatin1(c.name));
        const auto window = [&] { return editorWindow(id); };
        SubtitleTableView* table = openEditor(id);
        ASSERT_NE(table, nullptr);
        TaskEditorViewModel& vm = *window()->session().taskEditor();
        const QList<RSubtitle> rows = vm.sortedRows();
        ASSERT_EQ(rows.size(), 2);
        const auto centre = [&](qint64 rowId) { return table->visualRect(table->indexOfRow(rowId)).center(); };
        const auto fieldOf = [&](qint64 rowId) {
            return qobject_cast<RowTextField*>(table->indexWidget(table->indexOfRow(rowId)));
        };
        const auto focused = [] { return qobject_cast<RowTextField*>(QApplication::focusWidget()); };
        // Opens the row's text field as the mode does it, and waits for it to take the keyboard.
        const auto open = [&](qint64 rowId) -> RowTextField* {
            if (c.editMode) {
                vm.selectOnlyRow(*vm.row(rowId));
                QTest::qWait(QApplication::doubleClickInterval() + 50);
                QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centre(rowId));
            } else {
                QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, centre(rowId));
            }
            RowTextField* field = nullptr;
            const bool shown = QTest::qWaitFor(
                [&] {
                    field = focused();
                    return field && field->rowId() == rowId;
                },
                5000);
            if (!shown)
                ADD_FAILURE() << "no text field took the keyboard; the row is "
                              << (vm.row(rowId) && vm.row(rowId)->editable ? "open" : "closed") << ", the focus on "
                              << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                                              : "nothing")
                              << "; alerts: " << alerts.join(u'|').toStdString() << "; selected "
                              << vm.stSelection().contains(rowId) << " widget "
                              << (table->indexWidget(table->indexOfRow(rowId)) != nullptr);
            return shown ? field : nullptr;
        };
        const QString told = QStringLiteral("⚠️ ") +
                             Texts::textTheChangeWasNotSaved1().arg(Texts::textTheDiskHoldingQuillonsDataIsFull());

        QSignalSpy toasts(&vm, &TaskEditorViewModel::toastRequested);
        alerts.clear();
        fill();
        RowTextField* field = open(rows.at(0).id);
        ASSERT_NE(field, nullptr);
        QTest::keyClicks(field, QStringLiteral(" typed"));
        const QString typed = rows.at(0).text + QStringLiteral(" typed");
        EXPECT_EQ(field->toPlainText(), typed);
        if (!c.editMode)
            QTest::keyClick(field, Qt::Key_Return);
        // Another row clicked: the first keeps its field and its typing,
        // past the second in which a row left by the focus closes.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centre(rows.at(1).id));
        ASSERT_TRUE(QTest::qWaitFor([&] { return vm.stSelection() == QSet<qint64>{rows.at(1).id}; }, 5000));
        QTest::qWait(1300);
        QPointer<RowTextField> kept = fieldOf(rows.at(0).id);
        ASSERT_TRUE(kept) << "the field with the typing closed";
        EXPECT_TRUE(kept->isVisible());
        EXPECT_EQ(kept->toPlainText(), typed);
        EXPECT_EQ(ObjectStore::object<RSubtitle>(rows.at(0).id)->text, rows.at(0).text);
        // Typing in a second row is refused as well, and not told again.
        if (RowTextField* second = open(rows.at(1).id)) {
            QTest::keyClicks(second, QStringLiteral(" too"));
            EXPECT_EQ(second->toPlainText(), rows.at(1).text + QStringLiteral(" too"));
        }
        EXPECT_EQ(toasts.size(), 1);
        if (!toasts.isEmpty()) {
            EXPECT_EQ(toasts.first().first().toString(), told);
        }
        QTest::qWait(300);
        EXPECT_TRUE(alerts.isEmpty()) << alerts.join(u'|').toStdString();

        // Writes are taken again: the kept field's typing is stored as it
        // ends, and the field closes as a field does.
        makeRoom();
        ASSERT_TRUE(kept);
        kept->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return focused() == kept; }, 5000));
        QTest::keyClicks(kept, QStringLiteral("!"));
        EXPECT_EQ(ObjectStore::object<RSubtitle>(rows.at(0).id)->text, typed + QStringLiteral("!"));
        if (c.editMode)
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centre(rows.at(1).id));
        else
            QTest::keyClick(kept, Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([&] { return kept.isNull() || !kept->isVisible(); }, 5000))
            << "the field stayed open with its typing stored";
        EXPECT_EQ(toasts.size(), 1);

        closeEditor(id);
    }
    SettingsStore::write(SettingsKey::editor_edit_mode, false);
}

// A row's memo box on a full disk: the menu's Memo opens it (what the row
// shows is held in memory, the store refusing it) with no word, since
// nothing the person made was lost; its box opens on a double click; Save
// keeps the typing in the box, the box open, told once. With room again,
// Save stores the memo and the box closes from what the row showed.
TEST_F(FullDataDiskLaunchTest, TheMemoBoxOpensOnAFullDiskAndKeepsItsTyping) {
    ASSERT_TRUE(waitUntilTheRunQueueRests());
    const QString id = addTranscribedProject(QStringLiteral("memo on a full disk"));
    SubtitleTableView* table = openEditor(id);
    ASSERT_NE(table, nullptr);
    TaskEditorViewModel& vm = *editorWindow(id)->session().taskEditor();
    const RSubtitle first = vm.sortedRows().at(0);
    QSignalSpy toasts(&vm, &TaskEditorViewModel::toastRequested);
    alerts.clear();
    fill();

    vm.setStSelection({first.id});
    const QList<ContextMenuEntry> plan = TableRightContextMenu::plan(vm, ContextMenuEnvironment::read());
    const ContextMenuEntry* memo = TableRightContextMenu::find(plan, QStringLiteral("memo"));
    ASSERT_NE(memo, nullptr);
    ASSERT_TRUE(memo->enabled);
    memo->run();
    EXPECT_EQ(vm.row(first.id)->memoState, MemoState::edit);
    EXPECT_EQ(ObjectStore::object<RSubtitle>(first.id)->memoState, MemoState::hidden);

    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {},
                       subtitlePoint(table, *vm.row(first.id), QStringLiteral("memo")));
    MemoEditor* box = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (box = focusedField<MemoEditor>()) != nullptr; }, 5000))
        << "no memo box took the keyboard; the row is " << (vm.row(first.id)->editable ? "open" : "closed")
        << "; alerts: " << alerts.join(u'|').toStdString();
    EXPECT_TRUE(toasts.isEmpty()) << "opening the box is no change to tell";
    QPointer<MemoEditor> kept = box;
    QTest::keyClicks(box->textEditor(), QStringLiteral("a note"));
    QTest::mouseClick(box->saveButton(), Qt::LeftButton);
    // Told; then whatever the save left queued (a close, a later deletion) runs.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !toasts.isEmpty(); }, 5000)) << "the refused save was not told";
    runQueuedEvents();
    ASSERT_TRUE(kept) << "the memo box closed with its typing";
    EXPECT_TRUE(kept->isVisible());
    EXPECT_EQ(kept->textEditor()->toPlainText(), QStringLiteral("a note"));
    EXPECT_EQ(vm.row(first.id)->memoState, MemoState::edit);
    EXPECT_EQ(ObjectStore::object<RSubtitle>(first.id)->memo, first.memo);
    // Saved again, still refused: not told again.
    QTest::mouseClick(kept->saveButton(), Qt::LeftButton);
    ASSERT_EQ(toasts.size(), 1);
    EXPECT_EQ(toasts.first().first().toString(), toldFull());
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join(u'|').toStdString();

    makeRoom();
    QTest::mouseClick(kept->saveButton(), Qt::LeftButton);
    const auto stored = ObjectStore::object<RSubtitle>(first.id);
    EXPECT_EQ(stored->memo, QStringLiteral("a note"));
    EXPECT_EQ(stored->memoState, MemoState::view);
    EXPECT_TRUE(QTest::qWaitFor([&] { return vm.row(first.id)->memoState == MemoState::view; }, 5000))
        << "the row shows its memo box as " << int(vm.row(first.id)->memoState);
    EXPECT_EQ(toasts.size(), 1);
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join(u'|').toStdString();
    closeEditor(id);
}

// The player's subtitles file rewritten on the keystroke whose typing the
// full disk refused: the person is told once, by the typing's word. The
// player's failure alone (the typing stored, then the disk full again) is
// told as it was, its alert standing for the row's record of the edit that
// the same disk refuses as the focus leaves the field.
TEST_F(FullDataDiskLaunchTest, ThePlayersFileFailingWithTheTypingIsToldOnce) {
    ASSERT_TRUE(waitUntilTheRunQueueRests());
    const QString id = addTranscribedProject(QStringLiteral("player file on a full disk"));
    SubtitleTableView* table = openEditor(id);
    ASSERT_NE(table, nullptr);
    TaskEditorViewModel& vm = *editorWindow(id)->session().taskEditor();
    const RSubtitle first = vm.sortedRows().at(0);
    QSignalSpy toasts(&vm, &TaskEditorViewModel::toastRequested);
    alerts.clear();
    fill();

    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, subtitlePoint(table, first, QStringLiteral("text")));
    RowTextField* field = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (field = focusedField<RowTextField>()) != nullptr; }, 5000));
    const qint64 written = vm.exportSRTToProjectSandboxCount;
    QTest::keyClicks(field, QStringLiteral("x"));
    vm.exportPreviewSubtitles(); // as an edit or the player rewrites it
    EXPECT_EQ(vm.exportSRTToProjectSandboxCount, written + 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !toasts.isEmpty(); }, 5000)) << "the refused typing was not told";
    runQueuedEvents(); // a second telling, were one queued, comes now
    ASSERT_EQ(toasts.size(), 1);
    EXPECT_EQ(toasts.first().first().toString(), toldFull());
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join(u'|').toStdString();

    // Room: the typing and the file are written; the disk full again, the
    // file's failure alone is told.
    makeRoom();
    QTest::keyClicks(field, QStringLiteral("y"));
    EXPECT_EQ(ObjectStore::object<RSubtitle>(first.id)->text, first.text + QStringLiteral("xy"));
    vm.exportPreviewSubtitles();
    fill();
    vm.exportPreviewSubtitles();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !alerts.isEmpty(); }, 5000)) << "the player's failure was not told";
    EXPECT_TRUE(alerts.first().startsWith(Texts::textThePlayerCannotShowTheSubtitlesTheirFileCoul().arg(QString())))
        << alerts.first().toStdString();
    // The alert takes the focus from the field once the window manager makes
    // it the active window (at once, or only after it was answered); the
    // field then writes the row's record of its edit, which the same full
    // disk refuses. Here the focus leaves it at a known point.
    QPointer<RowTextField> kept = field;
    field->clearFocus();
    EXPECT_FALSE(field->isFocused());
    runQueuedEvents();
    EXPECT_EQ(toasts.size(), 1) << "told again: " << toasts.last().first().toString().toStdString();
    EXPECT_EQ(alerts.size(), 1) << alerts.join(u'|').toStdString();
    makeRoom();
    // The row leaves editing a second after the focus left it, the field with it.
    if (kept)
        QTest::keyClick(kept, Qt::Key_Return);
    closeEditor(id);
}

// Tune's Done (its button, Ctrl+Return) over rows the store refuses to
// rewrite: the window stays with the text as typed and the person reads
// why, once: the toast of the editor, no alert besides.
TEST_F(FullDataDiskLaunchTest, TuneDoneOnAFullDiskIsToldOnceAndKeepsTheText) {
    ASSERT_TRUE(waitUntilTheRunQueueRests());
    for (const bool byKeys : {false, true}) {
        SCOPED_TRACE(byKeys ? "Ctrl+Return" : "Done");
        const QString id = addTranscribedProject(byKeys ? QStringLiteral("tune by keys on a full disk")
                                                        : QStringLiteral("tune on a full disk"));
        ASSERT_NE(openEditor(id), nullptr);
        TaskEditorViewModel& vm = *editorWindow(id)->session().taskEditor();
        const QList<RSubtitle> rows = vm.sortedRows();
        vm.setStSelection({rows.at(0).id, rows.at(1).id});
        vm.openTuneWindow();
        TuneWin* tune = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                for (QWidget* widget : QApplication::topLevelWidgets())
                    if (auto* win = qobject_cast<TuneWin*>(widget); win && win->isVisible())
                        tune = win;
                return tune != nullptr;
            },
            15000));
        auto* view = tune->findChild<TuneRowsView*>();
        ASSERT_NE(view, nullptr);
        const QString typed = QStringLiteral("one line\nanother line\na third");
        view->textEditor()->setPlainText(typed);
        ASSERT_TRUE(QTest::qWaitForWindowActive(tune, kWindowWaitMs));
        view->textEditor()->setFocus();

        QSignalSpy toasts(&vm, &TaskEditorViewModel::toastRequested);
        alerts.clear();
        fill();
        if (byKeys)
            QTest::keyClick(view->textEditor(), Qt::Key_Return, Qt::ControlModifier);
        else
            QTest::mouseClick(view->doneButton(), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !toasts.isEmpty() || !alerts.isEmpty(); }, 5000));
        QTest::qWait(500); // an alert of the same failure would show meanwhile
        EXPECT_EQ(toasts.size(), 1);
        if (!toasts.isEmpty()) {
            EXPECT_EQ(toasts.first().first().toString(),
                      QStringLiteral("⚠️ ") +
                          Texts::textTheChangeWasNotSaved1().arg(Texts::textTheDiskHoldingQuillonsDataIsFull()));
        }
        EXPECT_TRUE(alerts.isEmpty()) << alerts.join(u'|').toStdString();
        EXPECT_TRUE(tune->isVisible());
        EXPECT_EQ(view->textEditor()->toPlainText(), typed);
        EXPECT_EQ(ObjectStore::object<RSubtitle>(rows.at(0).id)->text, rows.at(0).text);
        makeRoom();
        tune->close();
        closeEditor(id);
    }
}

// A file added on a full disk is a change that failed: the person reads it
// once, the list holds no half-made project, and nothing else is told.
TEST_F(FullDataDiskLaunchTest, AFileAddedOnAFullDiskIsToldOnce) {
    ASSERT_TRUE(waitUntilTheRunQueueRests());
    const QString tone = makeTone(QStringLiteral("added on a full disk.wav"));
    const qsizetype before = ObjectStore::count<RProject>(Query());
    // The groups count their projects; one that was not added is in no count.
    const auto counts = [] {
        QMap<QString, qint64> byGroup;
        for (const RProjectGroup& group : ObjectStore::objects<RProjectGroup>(Query()))
            byGroup.insert(group.groupId, group.kProjectCount);
        return byGroup;
    };
    const QMap<QString, qint64> countsBefore = counts();
    alerts.clear();
    fill();
    // As the menu's Add does it, from the event loop.
    QTimer::singleShot(0, &session().mainWindow(),
                       [tone] { session().shell().addLocations({QUrl::fromLocalFile(tone)}); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !alerts.isEmpty(); }, 15000));
    QTest::qWait(1000);
    EXPECT_EQ(alerts,
              QStringList{Texts::textTheChangeWasNotSaved1().arg(Texts::textTheDiskHoldingQuillonsDataIsFull())});
    EXPECT_EQ(ObjectStore::count<RProject>(Query()), before);
    makeRoom();
    EXPECT_EQ(counts(), countsBefore);
}

// Files that arrive in a watched folder while the store refuses writes wait:
// the person is told which, by name, and why; the panel's log says they wait;
// once there is room each becomes one project, and the log says so.
TEST_F(FullDataDiskLaunchTest, FilesArrivingInAWatchedFolderOnAFullDiskWaitAndAreAddedOnceThereIsRoom) {
    ASSERT_TRUE(waitUntilTheRunQueueRests());
    MonitorFolderGlobalViewModel& control = session().watch().control();
    const QStringList& logs = session().watch().log().logs();
    // The folder lies off the small disk, as a person's Downloads would.
    QTemporaryDir dir;
    const QString in = QDir(dir.path()).filePath(QStringLiteral("Watched d'été ü"));
    ASSERT_TRUE(QDir().mkpath(in));
    RMonitorFolder folder;
    folder.folderId = UIDKit::dateId();
    folder.folderUrl = QUrl::fromLocalFile(in).toString();
    ObjectStore::write([&](WriteTxn& t) { t.add(folder); });
    control.reloadMonitorFolders();
    control.runnerOptions.settleInterval = std::chrono::milliseconds(300);
    control.storeRetryMs = 200;
    const qsizetype started = logs.size();
    control.setFolderEnabled(folder.folderId, true);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return logs.mid(started).contains(QStringLiteral("init contain files 0")); }, 15000));

    const QStringList names = {QStringLiteral("arrived one.wav"), QStringLiteral("arrived l'autre.wav"),
                               QStringLiteral("arrivé trois.wav")};
    QStringList tones;
    for (const QString& name : names)
        tones << makeTone(QStringLiteral("source ") + name);
    const auto projectsOf = [](const QString& name) {
        return ObjectStore::count<RProject>(Query().where(QStringLiteral("fileName"), name));
    };
    alerts.clear();
    fill();
    for (qsizetype i = 0; i < names.size(); ++i)
        ASSERT_TRUE(QFile::copy(tones.at(i), QDir(in).filePath(names.at(i))));
    // Each file is named as waiting, with the reason, in what the person reads.
    const QString reason = StoreFailure::reason(
        ObjectStoreError(ObjectStoreError::Kind::sqlFailed, QString(), ObjectStoreError::Cause::diskFull));
    const auto toldWaiting = [&](const QString& name) {
        return std::count_if(alerts.cbegin(), alerts.cend(),
                             [&](const QString& alert) { return alert.contains(name) && alert.contains(reason); });
    };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return std::all_of(names.cbegin(), names.cend(), [&](const QString& n) { return toldWaiting(n) > 0; }); },
        30000))
        << "told: " << alerts.join(u'|').toStdString();
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return logs.contains(QStringLiteral("⏸️ waiting until changes can be saved again: ") + name); },
            5000));
        EXPECT_EQ(projectsOf(name), 0);
    }
    // Retried meanwhile, they are told no more.
    QTest::qWait(600);
    for (const QString& name : names)
        EXPECT_EQ(toldWaiting(name), 1) << name.toStdString();

    makeRoom();
    // The panel's log takes its lines on the next turn of the event loop.
    const auto added = [&](const QString& name) {
        return projectsOf(name) == 1 &&
               logs.contains(QStringLiteral("✅ added once the store took changes again: ") + name);
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::all_of(names.cbegin(), names.cend(), added); }, 30000));
    for (const QString& name : names)
        EXPECT_EQ(projectsOf(name), 1) << name.toStdString();
    control.setFolderEnabled(folder.folderId, false);
    // The added projects start by themselves: their runs end while their
    // files are still there, not in the next test's hands.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            for (const QString& name : names)
                for (const RProject& p :
                     ObjectStore::objects<RProject>(Query().where(QStringLiteral("fileName"), name)))
                    if (p.state != ProjectState::finished && p.state != ProjectState::audioExtractFail)
                        return false;
            return session().pipeline().global().runningProjectMap.isEmpty();
        },
        90000));
    EXPECT_TRUE(waitUntilTheRunQueueRests());
}

// A person's text in the script and template editors, typed while the data's
// disk is full: the automatic save and Save are refused, the page says so in
// words (no alert over the typing) and the text stays in its editor as
// typed; once there is room the automatic save writes it without another
// keystroke and the notice goes.
TEST_F(FullDataDiskLaunchTest, ScriptsAndTemplatesTypedOnAFullDiskStayToldInTheirPageAndAreSavedOnceThereIsRoom) {
    ASSERT_TRUE(waitUntilTheRunQueueRests());
    const QString id = addTranscribedProject(QStringLiteral("editors of scripts on a full disk"));
    ASSERT_NE(openEditor(id), nullptr);
    TaskEditorViewModel& vm = *editorWindow(id)->session().taskEditor();
    // A page of the editor: its code view, its Save, its model's text and the stored text.
    struct Page {
        QWidget* page = nullptr;
        CodeTextView* code = nullptr;
        std::function<QString()> edited;
        std::function<QString()> stored;
    };
    const auto scriptPage = [&]() -> Page {
        session().editors().openScriptEditor(vm);
        BatchJsView* page = shownPage<BatchJsConfWin>(session().mainWindow(), QStringLiteral("sys-3"));
        if (!page)
            return {};
        return {page, &page->codeView(), [page] { return page->model().textContent(); },
                [] { return ObjectStore::object<RJs>(QStringLiteral("sys-3"))->content; }};
    };
    const auto templatePage = [&]() -> Page {
        session().editors().openTemplateEditor(vm);
        TemplateView* page = shownPage<TemplateConfWin>(session().mainWindow(), QStringLiteral("sys-2"));
        if (!page)
            return {};
        return {page, &page->codeView(), [page] { return page->model().textContent(); },
                [] { return ObjectStore::object<RTemplate>(QStringLiteral("sys-2"))->content; }};
    };
    const struct {
        const char* name;
        std::function<Page()> open;
    } cases[] = {
        {"a built-in script", scriptPage},
        {"a built-in template", templatePage},
    };
    const QString told = QStringLiteral("⚠️ ") + Texts::textNotSaved1TheTextStaysHereAndIsSavedAsSoonAsI().arg(
                                                         Texts::textTheDiskHoldingQuillonsDataIsFull());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Page page = c.open();
        ASSERT_NE(page.page, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return page.code->isVisible(); }, 15000));
        auto* notice = page.page->findChild<QLabel*>(QStringLiteral("typedSaveNotice"));
        ASSERT_NE(notice, nullptr);
        EXPECT_FALSE(notice->isVisible());
        const QString before = page.stored();
        alerts.clear();
        fill();
        page.code->textView().setFocus();
        page.code->textView().insertText(QStringLiteral("// l'été, typed on a full disk\n"));
        const QString typed = page.edited();
        ASSERT_NE(typed, before);
        EXPECT_TRUE(QTest::qWaitFor([&] { return notice->isVisible(); }, 5000)) << "the refused save was not told";
        EXPECT_EQ(notice->text(), told);
        EXPECT_EQ(page.stored(), before);
        // Save, still refused: the text and the notice stay, no alert besides.
        auto* save = page.page->findChild<QPushButton*>(QStringLiteral("save"));
        ASSERT_NE(save, nullptr);
        QTest::mouseClick(save, Qt::LeftButton);
        EXPECT_TRUE(notice->isVisible());
        EXPECT_EQ(page.stored(), before);
        EXPECT_EQ(page.code->text(), typed);
        QTest::qWait(300);
        EXPECT_TRUE(alerts.isEmpty()) << alerts.join(u'|').toStdString();

        // Room again: the automatic save writes the text as it stands, and the notice goes.
        makeRoom();
        EXPECT_TRUE(QTest::qWaitFor([&] { return page.stored() == typed; }, 3 * AutoSaveThrottle::interval))
            << "the text was not saved once there was room";
        EXPECT_TRUE(QTest::qWaitFor([&] { return !notice->isVisible(); }, 5000));
        EXPECT_EQ(page.code->text(), typed);
        EXPECT_TRUE(alerts.isEmpty()) << alerts.join(u'|').toStdString();
    }
    closeEditor(id);
}

// The other windows where a person types text the program stores as it is
// typed: a role's instructions, a kit's name, a dictionary entry's keyword and
// a preset's name. On a full disk the window says in words that it was not
// saved, the text stays where it was typed and the store keeps what it had;
// with room again the next edit writes it and the notice goes.
TEST_F(FullDataDiskLaunchTest, MemosRolesKitsDictionaryEntriesAndPresetsTypedOnAFullDiskAreToldInTheirWindow) {
    ASSERT_TRUE(waitUntilTheRunQueueRests());
    const QString projectId = addTranscribedProject(QStringLiteral("the other editors on a full disk"));
    const Edited edited = storeEdited(projectId, QStringLiteral("full-disk"));
    ASSERT_FALSE(edited.preset.presetId.isEmpty());

    const struct {
        const char* name;
        std::function<Editing()> open;
    } cases[] = {
        {"a project's memo", [&] { return memoOf(projectId); }},
        {"a role's instructions", [&] { return roleInstructions(edited.role, projectId); }},
        {"a kit's name", [&] { return kitName(edited.kit); }},
        {"a dictionary entry's keyword", [] { return dictionaryKeyword(); }},
        {"a preset's name", [&] { return presetName(edited.preset.presetId); }},
    };
    const QString told = QStringLiteral("⚠️ ") + Texts::textNotSaved1TheTextStaysHereAndIsSavedAsSoonAsI().arg(
                                                         Texts::textTheDiskHoldingQuillonsDataIsFull());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Editing editing = c.open();
        ASSERT_TRUE(editing.window);
        const auto notice = [&] {
            for (auto* label : editing.window->findChildren<QLabel*>(QStringLiteral("typedSaveNotice")))
                if (label->isVisible())
                    return label;
            return static_cast<QLabel*>(nullptr);
        };
        EXPECT_EQ(notice(), nullptr);
        const QString before = editing.stored();
        alerts.clear();
        fill();
        editing.type(QStringLiteral(" l'an"));
        const QString typed = editing.typed();
        EXPECT_EQ(typed, before + QStringLiteral(" l'an"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return notice() != nullptr; }, 15000)) << "the refused save was not told";
        EXPECT_EQ(notice()->text(), told);
        EXPECT_EQ(editing.stored(), before);
        QTest::qWait(300);
        EXPECT_EQ(editing.typed(), typed) << "the typing did not stay";
        EXPECT_TRUE(alerts.isEmpty()) << alerts.join(u'|').toStdString();

        makeRoom();
        editing.type(QStringLiteral("!"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return editing.stored() == typed + QStringLiteral("!"); }, 15000))
            << "stored: " << editing.stored().toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] { return notice() == nullptr; }, 15000));
        EXPECT_TRUE(alerts.isEmpty()) << alerts.join(u'|').toStdString();
        if (editing.window->isWindow())
            editing.window->close();
    }
}

// The editors that hold a typed save, read from the sources: each file that
// makes one (a member or a `new TypedSave`).
QStringList typedSaveHolders() {
    QStringList holders;
    const QString root = QStringLiteral(QUILLON_SOURCE_DIR "/Quillon_Dirivarar/");
    const QRegularExpression makes(QStringLiteral(R"(\bTypedSave\s+m_\w+\s*;|new\s+TypedSave\s*\()"));
    QDirIterator files(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString path = file.fileName().mid(root.size());
        if (path.startsWith(QLatin1String("shared/")))
            continue;
        if (makes.match(QString::fromUtf8(file.readAll())).hasMatch())
            holders << path;
    }
    holders.sort();
    return holders;
}

// Text a refused save holds, in every editor that holds a typed save: the
// disk full, a text typed and refused, the editor left as a person leaves it
// (its window's ✕, its tab's ✕, another project clicked). The person is
// asked, in the program's words, whether the text waits or is discarded; the
// first answer, Keep Waiting, is taken. Once there is room the text is stored
// with nothing more typed, its editor gone.
TEST_F(FullDataDiskLaunchTest, TextARefusedSaveHoldsIsAskedAboutAsItsEditorGoesAndStoredOnceThereIsRoom) {
    ASSERT_TRUE(waitUntilTheRunQueueRests());
    const QString projectId = addTranscribedProject(QStringLiteral("typed saves left on a full disk"));
    const QString otherId = addTranscribedProject(QStringLiteral("another project, clicked"));
    // The main window's tab that holds the widget, closed as its ✕ closes it.
    const auto closeTabOf = [](QWidget* widget) {
        EditorTabHost* host = session().mainWindow().tabHost();
        for (const QString& key : host->pageKeys())
            if (QWidget* page = host->page(key); page && (page == widget || page->isAncestorOf(widget))) {
                emit host->tabCloseRequested(host->indexOf(page));
                return;
            }
        ADD_FAILURE() << "no tab holds the page";
    };
    const Edited edited = storeEdited(projectId, QStringLiteral("Translate Rows"));
    ASSERT_FALSE(edited.preset.presetId.isEmpty());
    // The rows' editor the script and template pages open from, opened after the project list's case.
    const auto rows = [&]() -> TaskEditorViewModel& {
        if (!editorWindow(projectId)) {
            EXPECT_NE(openEditor(projectId), nullptr);
        }
        return *editorWindow(projectId)->session().taskEditor();
    };

    const auto codePage = [&](auto* page, std::function<QString()> stored) -> Editing {
        if (!page)
            return {};
        CodeTextView* code = &page->codeView();
        (void)QTest::qWaitFor([&] { return code->isVisible(); }, 15000);
        return {page,
                [code = QPointer<CodeTextView>(code)](const QString& text) {
                    code->textView().setFocus();
                    code->textView().insertText(text);
                },
                [code = QPointer<CodeTextView>(code)] { return code ? code->text() : QString(); }, std::move(stored),
                [page = QPointer<QWidget>(page), closeTabOf] { closeTabOf(page); }};
    };
    const struct {
        QStringList holders;
        const char* name;
        std::function<Editing()> open;
    } cases[] = {
        {{QStringLiteral("llm/core/LLMEditWinViewModel.h")},
         "a role's instructions, its window's ✕",
         [&] { return roleInstructions(edited.role, projectId); }},
        {{QStringLiteral("projectlist/ProjectMemoEditorViewModel.h")},
         "a project's memo, another project clicked",
         [&] {
             Editing memo = memoOf(projectId);
             memo.leave = [otherId] { session().shell().setSelection({otherId}); };
             return memo;
         }},
        {{QStringLiteral("tools/views/BatchJsConfWin.cpp"), QStringLiteral("tools/views/BatchJsViewModel.cpp")},
         "a script, its tab's ✕",
         [&]() -> Editing {
             session().editors().openScriptEditor(rows());
             return codePage(shownPage<BatchJsConfWin>(session().mainWindow(), QStringLiteral("sys-3")),
                             [] { return ObjectStore::object<RJs>(QStringLiteral("sys-3"))->content; });
         }},
        {{QStringLiteral("tools/views/TemplateView.cpp"), QStringLiteral("tools/views/TemplateViewModel.cpp")},
         "a template, its tab's ✕",
         [&]() -> Editing {
             session().editors().openTemplateEditor(rows());
             return codePage(shownPage<TemplateConfWin>(session().mainWindow(), QStringLiteral("sys-2")),
                             [] { return ObjectStore::object<RTemplate>(QStringLiteral("sys-2"))->content; });
         }},
        {{QStringLiteral("batch/KitsViewModel.h")},
         "a kit's name, its window's ✕",
         [&] { return kitName(edited.kit); }},
        {{QStringLiteral("dict/DictConfViewModel.h")},
         "a dictionary entry's keyword, its window's ✕",
         [] { return dictionaryKeyword(); }},
        {{QStringLiteral("presets/PresetStore.h")},
         "a preset's name, the preferences' tab ✕",
         [&] { return presetName(edited.preset.presetId); }},
    };
    // Holders not walked here, with why.
    const QStringList walkedElsewhere = {
        // The live captions' rows exist while a recording writes them, and
        // this suite records nothing; their edits keep the rule through the
        // same TypedSave and TypedSaveNotice as the editors above.
        QStringLiteral("recording/views/StreamTinyView.cpp"),
    };
    QStringList walked = walkedElsewhere;
    for (const auto& c : cases)
        walked << c.holders;
    walked.sort();
    EXPECT_EQ(walked, typedSaveHolders()) << "an editor holding a typed save is not walked here";

    const QString asked =
        Texts::textWhatYouTypedIsNotSavedYet() + u'\n' +
        Texts::textNotSaved1ItWaitsAndIsSavedAsSoonAsItCanBeUnl().arg(Texts::textTheDiskHoldingQuillonsDataIsFull());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Editing editing = c.open();
        ASSERT_TRUE(editing.window);
        const auto notice = [&]() -> QLabel* {
            if (!editing.window)
                return nullptr;
            for (auto* label : editing.window->findChildren<QLabel*>(QStringLiteral("typedSaveNotice")))
                if (label->isVisible())
                    return label;
            return nullptr;
        };
        const QString before = editing.stored();
        alerts.clear();
        fill();
        editing.type(QStringLiteral(" SECOND EDIT"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return notice() != nullptr; }, 15000)) << "the refused save was not told";
        EXPECT_EQ(editing.stored(), before);

        editing.leave();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !alerts.isEmpty(); }, 15000)) << "leaving the text asked nothing";
        EXPECT_EQ(alerts, QStringList{asked});
        EXPECT_EQ(editing.stored(), before);

        makeRoom();
        EXPECT_TRUE(QTest::qWaitFor([&] { return editing.stored().contains(QStringLiteral(" SECOND EDIT")); }, 15000))
            << "not stored once there was room: " << editing.stored().toStdString();
        EXPECT_EQ(alerts, QStringList{asked});
    }
    closeEditor(projectId);
}

// Every way the program is asked to quit, while a memo the full disk refused
// waits: Quit, a later launch's --quit and the desktop session's end (a
// termination signal). Each asks, in the program's words, whether to keep the
// text waiting or discard it and quit; Keep Waiting leaves the program running
// and the text in its box, and it is stored once there is room.
TEST_F(FullDataDiskLaunchTest, EveryQuitAsksAboutTextARefusedSaveHolds) {
    ASSERT_TRUE(waitUntilTheRunQueueRests());
    const QString projectId = addTranscribedProject(QStringLiteral("a memo waiting as the program quits"));
    const Editing memo = memoOf(projectId);
    ASSERT_TRUE(memo.window);
    const QString before = memo.stored();
    alerts.clear();
    fill();
    memo.type(QStringLiteral(" typed, not stored"));
    const QString typed = memo.typed();
    QPointer<QLabel> notice = memo.window->findChild<QLabel*>(QStringLiteral("typedSaveNotice"));
    ASSERT_TRUE(notice);
    ASSERT_TRUE(QTest::qWaitFor([&] { return notice->isVisible(); }, 15000)) << "the refused save was not told";

    bool quitAsked = false;
    const QString instanceName = QStringLiteral("quillon-typed-save-%1").arg(QCoreApplication::applicationPid());
    SingleInstance instance(instanceName);
    connectQuitRequests(instance, [&] { quitAsked = true; });
    ASSERT_TRUE(instance.listen());
    const struct {
        const char* name;
        std::function<void()> quit;
    } cases[] = {
        {"Quit", [] { session().mainWindow().requestQuit(); }},
        {"a later launch's --quit",
         [&] {
             // The later launch waits for its answer on a thread of its own, as a process would.
             std::thread later([&] { EXPECT_TRUE(SingleInstance::askToQuit(instanceName, 10000)); });
             (void)QTest::qWaitFor([&] { return !alerts.isEmpty(); }, 15000);
             later.join();
         }},
        {"the session's end",
         [&] {
             const TerminationRequests termination([&] { quitAsked = true; });
             ::raise(SIGTERM);
             (void)QTest::qWaitFor([&] { return !alerts.isEmpty(); }, 15000);
         }},
    };
    const QString asked =
        Texts::textWhatYouTypedIsNotSavedYet() + u'\n' +
        Texts::textNotSaved1QuittingNowDiscardsItKeptWaitingItI().arg(Texts::textTheDiskHoldingQuillonsDataIsFull());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        alerts.clear();
        c.quit();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !alerts.isEmpty(); }, 15000)) << "the quit asked nothing";
        EXPECT_EQ(alerts, QStringList{asked});
        runQueuedEvents();
        EXPECT_FALSE(ProgramQuit::hasBegun()) << "the program quit with the text waiting";
        EXPECT_FALSE(quitAsked);
        ASSERT_TRUE(memo.window);
        EXPECT_EQ(memo.typed(), typed);
        EXPECT_EQ(memo.stored(), before);
    }

    makeRoom();
    EXPECT_TRUE(QTest::qWaitFor([&] { return memo.stored() == typed; }, 15000))
        << "not stored once there was room: " << memo.stored().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return notice && !notice->isVisible(); }, 5000));
}

} // namespace
