// SPDX-License-Identifier: GPL-3.0-or-later
// Every entry a person can reach in a transcript editor: the window's toolbar,
// the buttons and menus of the top bar (Tools, Export, View, Search) and the
// rows' context menu, found at run time in an editor the application opened
// and triggered through its own wiring. An enabled entry must visibly do
// something, a disabled one must say why; an entry added later fails until
// the table below says what it does.
#include "Quillon_Dirivarar/app/ActionWalk.h"

#include "app/AppEditorWin.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "editor/TaskEditorViewModel.h"
#include "editor/views/TableRightContextMenu.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/bars/ProjectInspectorView.h"
#include "editorwin/views/EditorTopToolbar.h"
#include "editorwin/views/ProjectEditorView.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "platform/objectstore/ObjectStore.h"
#include "player/MPlayerViewModel.h"
#include "player/PlayerCore.h"
#include "playerwin/views/FloatingPreviewWin.h"
#include "playerwin/views/MPVPlayerView.h"
#include "playerwin/views/MPlayerControlBaseOptionsView.h"
#include "playerwin/views/MPlayerControlBox.h"
#include "shared/ui/ButtonNames.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MainWin.h"
#include "translation/views/TranslateControlView.h"
#include "velkkit/VelkApp.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHash>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <memory>
#include <vector>

namespace {

using E = Effect;

// The entries, by their path of English texts, in the order the editor shows
// them.
// The editor the walk opened.
TaskEditorViewModel* walkShownEditor() {
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* win = qobject_cast<ProjectEditorWin*>(widget))
            return win->session().taskEditor();
    return nullptr;
}

// Rows a command that joins, splits or cleans has work in: a sentence over
// two rows and a row of two speakers' dashes, each with a speaker; every row
// chosen.
void rowsToWorkOn() {
    TaskEditorViewModel* vm = walkShownEditor();
    if (!vm)
        return;
    // An earlier merge splits its rows one a turn after its first effect; a
    // merge asked for meanwhile is refused with "please wait", as a person
    // would be, so the next entry starts once that work is done.
    (void)QTest::qWaitFor([vm] { return !vm->reformatSingleRowByEndPunctuationState.has_value(); }, 10000);
    const QString task = vm->task().taskId;
    ObjectStore::write([&](WriteTxn& txn) {
        const QStringList texts{QStringLiteral("a sentence that"), QStringLiteral("ends here."),
                                QStringLiteral("- Who is it? - Me.")};
        qint64 start = 0;
        for (const RSubtitle& row : vm->sortedRows())
            start = std::max(start, row.t1 + 100);
        for (int i = 0; i < texts.size(); ++i) {
            RSubtitle row;
            row.id = ObjectStore::count<RSubtitle>() + 5000 + i;
            row.taskId = task;
            row.projectId = vm->project().projectId;
            row.oid = 1000 + int(start / 100) + i;
            row.t0 = start + i * 400;
            row.t1 = row.t0 + 300;
            row.text = texts[i];
            row.speaker = QStringLiteral("Ann");
            txn.put(row);
        }
    });
    vm->reloadRecords();
    (void)QTest::qWaitFor(
        [&] {
            const QList<RSubtitle> rows = vm->sortedRows();
            return std::any_of(rows.begin(), rows.end(),
                               [](const RSubtitle& row) { return row.speaker == QLatin1String("Ann"); });
        },
        2000);
    QSet<qint64> all;
    for (const RSubtitle& row : vm->sortedRows())
        all.insert(row.id);
    vm->setStSelection(all);
}

// An SRT of one row on the clipboard, as another program's copy leaves it.
void putSrtOnClipboard() {
    QApplication::clipboard()->setText(QStringLiteral("1\n00:00:00,000 --> 00:00:01,000\npasted row\n"));
}

// Another engine and no languages on the project, so that each choice of the
// translation chooser is a change.
void clearTranslationChoice() {
    if (TaskEditorViewModel* vm = walkShownEditor())
        ObjectStore::write([&](WriteTxn& txn) {
            txn.modify<RProject>(vm->project().projectId, [](RProject& p) {
                p.autoTransEngine = TransEngine::deepl;
                p.autoTransFrom.clear();
                p.autoTransTo.clear();
            });
        });
}

const ActionTable& editorActionTable() {
    static const ActionTable entries{
        // The window's toolbar.
        {"Window/Tabbed", {{E::window, E::mainWindow}, false, 1}},
        {"Window/Up / Down Preview Layout", {{E::setting, E::view}}},
        {"Window/Preview Left of the Table", {{E::setting, E::view}}},
        {"Window/Preview Right of the Table", {{E::setting, E::view}}},
        // The top bar: its switches, buttons and menus.
        {"TopBar/Text", {{E::record, E::view}}},
        {"TopBar/Show only subtitle text, hiding timecodes and markers", {{E::record, E::view}}},
        {"Search/Find - Ctrl+F", {{E::view}}},
        {"Search/Replace - Ctrl+R", {{E::view}}},
        {"Search/Search on Typing", {{E::setting}}},
        {"Search/Reset Keywords", {{E::view}}},
        {"Search/Find Duplicated - Ctrl+D", {{E::view}}},
        {"Search/Config Search  Replace", {{E::window}}},
        {"Search/can", {{E::view}}},
        {"Search/can -->  can't", {{E::view}}},
        {"Search/Tips", {{E::dialog}}},
        {"TopBar/translateButton", {{E::record, E::view}}},
        {"TopBar/reformatButton", {{E::record}, false, 0, rowsToWorkOn}},
        {"TopBar/batchTimeButton", {{E::window}}},
        {"TopBar/Show Thumbnail Editing Toolbar", {{E::record, E::view}}},
        {"TopBar/Show Speech", {{E::record, E::view}}},
        {"TopBar/Show Speaker", {{E::record, E::view}}},
        {"TopBar/retranscribeButton", {{E::view}}},
        {"Export/SRT - Ctrl+S", {{E::dialog}}},
        {"Export/SRT - Translate", {{E::dialog}}},
        {"Export/SRT Clipboard - Ctrl+Shift+C", {{E::clipboard}}},
        {"Export/Export to Audio MP4...", {{E::dialog}}},
        {"Export/Download Selected Audio Clips", {{E::dialog}}},
        {"Export/Export Selected Rows Media", {{E::window}}},
        // The built-in templates write files through the save dialog; the notes
        // ask for their folder.
        {"Export/Text with speakers - Ctrl+Shift+S", {{E::dialog}}},
        {"Export/Markdown", {{E::dialog}}},
        {"Export/WebVTT", {{E::dialog}}},
        {"Export/SRT template", {{E::dialog}}},
        {"Export/CSV", {{E::dialog}}},
        {"Export/FCPXML", {{E::dialog}}},
        {"Export/Export to Obsidian...", {{E::dialog}}},
        {"Export/Custom Export Templates", {{E::mainWindow}}},
        {"Tools/JavaScript Processor", {{E::mainWindow}}},
        {"Context/JavaScript Processor/Script Setup", {{E::mainWindow}}},
        // A processor runs quietly: after the snapshot rule's alert, or over the rows.
        {"Context/JavaScript Processor/*", {{E::dialog, E::record}}},
        // A dictionary group: after the snapshot rule's alert, or over the rows.
        // Setup opens the preferences on their dictionary page.
        {"Context/Dictionary/Setup", {{E::mainWindow, E::window, E::dialog}}},
        {"Context/Dictionary/*", {{E::dialog, E::record}}},
        {"Tools/Snapshots", {{E::window}}},
        {"Tools/Quick Backup - Ctrl+B", {{E::record}}},
        {"Tools/New Snapshot - Ctrl+Shift+B", {{E::dialog}}},
        {"Tools/Import SRT Subtitle", {{E::dialog}}},
        {"Tools/Clipboard SRT as Snapshot - Ctrl+Shift+V", {{E::record}, false, 0, putSrtOnClipboard}},
        {"Tools/Clipboard SRT Replace Rows - Ctrl+V", {{E::record}, true, 0, putSrtOnClipboard}},
        // The built-in processors: without a second snapshot a real run
        // first says one is needed; with one it asks before it runs.
        {"Tools/Trim filler words", {{E::dialog}}},
        {"Tools/Merge rows into sentences", {{E::dialog}}},
        {"Tools/Upper-case speaker names", {{E::dialog}}},
        {"Tools/Batch Modify Time", {{E::window}}},
        {"Tools/Merge Continuous Repeat - Ctrl+Shift+M", {{E::window, E::dialog}}},
        {"Tools/Merge by End Punctuation", {{E::record}, false, 0, rowsToWorkOn}},
        {"Tools/Hyphen Auto Fix", {{E::record}, false, 0, rowsToWorkOn}},
        {"View/Show Speaker - Ctrl+K", {{E::record, E::view}}},
        {"View/Show Speech", {{E::record, E::view}}},
        {"View/Custom Font", {{E::window, E::dialog}}},
        {"View/Subtitles Font Size - Ctrl+(+/-)/*", {{E::setting}}},
        {"View/Show Translate Control - Ctrl+L", {{E::record, E::view}}},
        {"View/Translate Preference", {{E::mainWindow, E::window}}},
        {"View/Speaker Diarization/Embed", {{E::setting}}},
        {"View/Speaker Diarization/Pyannote", {{E::setting}}},
        {"View/Edit Mode - Ctrl+E", {{E::setting}}},
        {"View/Compact Toolbar", {{E::setting}}},
        {"View/Show Marked on Preview", {{E::setting}}},
        {"View/Show Waveform Under Slider - Ctrl+U", {{E::record, E::view}}},
        // The inspector: the bar's switches and default tab, the panel's jumps.
        // The switches hide tabs the jumps and cells lead to, so they come last.
        {"Inspector/Bar/*", {{E::setting}, false, 2}},
        {"Inspector/Panel/*", {{E::view, E::setting}}},
        {"Inspector/Tab/*", {{E::view}}},
        // The rows' context menu, over the first row.
        {"Context/Re-Transcribe - Ctrl+Shift+R", {{E::view}}},
        {"Context/Wrap Lines", {{E::window}}},
        {"Context/Play Segment", {{E::view}}},
        {"Context/Export Selected Rows Media", {{E::window}}},
        {"Context/Download Selected Audio Clips", {{E::dialog}}},
        {"Context/Speech Synthesis", {{E::view, E::record, E::dialog}}},
        {"Context/Generate Subtitle Thumbnail - /", {{E::record, E::file, E::dialog}}},
        {"Context/Translate", {{E::dialog}}},
        {"Context/Bookmark", {{E::record}}},
        {"Context/Insert / Remove Chapter", {{E::record, E::view}}},
        {"Context/Memo", {{E::dialog, E::record, E::view}}},
        {"Context/Make Editable", {{E::record, E::view}}},
        {"Context/Undo - Ctrl+Z", {{E::record}}},
        {"Context/Copy Ctrl+C", {{E::clipboard}}},
        {"Context/Copy - SRT Ctrl+Shift+C", {{E::clipboard}}},
        {"Context/Add - Ctrl+N", {{E::record}}},
        {"Context/Duplicate", {{E::record}}},
        {"Context/Split - Ctrl+P", {{E::window}}},
        {"Context/Tune - Ctrl+T", {{E::window}}},
        {"Context/Clean/Clean Subtitle", {{E::record}, true}},
        {"Context/Clean/Clean Translate", {{E::record, E::view}, true}},
        {"Context/Clean/Clean Marks", {{E::record, E::view}, true}},
        {"Context/Clean/Clean All Edit Marks", {{E::record, E::view}, true}},
        {"Context/Clean/Clean Speakers", {{E::record}, true, 0, rowsToWorkOn}},
        {"Context/Clean/Clean Thumbnails", {{E::record, E::file, E::view}}},
        {"Context/Merge/Merge Continuous Repeat", {{E::record, E::window, E::dialog}, true}},
        {"Context/Merge/Merge by End Punctuation", {{E::record}, false, 0, rowsToWorkOn}},
        {"Context/Remove Speaker", {{E::record}, false, 0, rowsToWorkOn}},
        {"Context/Erase - D", {{E::record}, false, 1}},
        // The translation bar the translate button shows: its column options,
        // chooser and start buttons (the engine runs when its client is built,
        // else it says so).
        {"Translate/Columns/Original Field", {{E::record, E::view}}},
        {"Translate/Columns/Translate Field", {{E::record, E::view}}},
        {"Translate/Columns/Flip Source / Translation", {{E::setting}}},
        {"Translate/Untranslated Rows", {{E::view}}},
        {"Translate/Chooser/Disable Translation", {{E::record, E::view}}},
        {"Translate/Chooser/📖 Enable Dictionary", {{E::record, E::setting}}},
        {"Translate/Chooser/⚙️ Translation Settings", {{E::mainWindow, E::window}}},
        {"Translate/Chooser/*", {{E::record, E::setting}, false, 0, clearTranslationChoice}},
        {"Translate/Translate", {{E::dialog, E::record}}},
        {"Translate/Translate All Rows", {{E::dialog, E::record, E::setting}}},
        {"Context/Delete", {{E::record}, true, 1}},
        // The player's control box under the video, its options menu, the
        // options panel's speed menu and the video's context menu.
        {"Player/MPlayerStartStopView", {{E::view}}},
        // It empties the options panel, so it comes last.
        {"Player/controlCollapse", {{E::setting, E::view}, false, 2}},
        {"Player/controlFullScreen", {{E::view}, false, 2}},
        {"Player/Options/Speed/*", {{E::view, E::setting, E::record}}},
        {"Player/Options/Audio/*", {{E::view, E::setting, E::record}}},
        {"Player/Options/Subtitle/*", {{E::view, E::setting, E::record}}},
        {"Player/Options/Font Scale/*", {{E::view, E::setting, E::record}}},
        {"Player/Options/Font Size/*", {{E::view, E::setting, E::record}}},
        {"Player/Options/Subtitle Delay/*", {{E::setting}}},
        {"Player/Speed/*", {{E::view, E::setting, E::record}}},
        {"Video/Full Screen", {{E::view}, false, 2}},
        // The floating preview window: each entry opens it (a window of its
        // own, the choice stored on the project) or closes it again. The
        // editor's preview steps aside meanwhile, so these come after all others.
        {"Window/Floating Preview Window", {{E::window, E::record, E::view}, false, 3}},
        {"Player/controlFloating", {{E::window, E::record, E::view}, false, 3}},
        {"Video/Floating Preview Window", {{E::window, E::record, E::view}, false, 3}},
        // The audio cover's black video: the project is marked while ffmpeg makes it.
        {"Player/addBlackVideo", {{E::record, E::file, E::view}, false, 2}},
    };
    return entries;
}

// A name for a button: its text, else its accessible name, else its object's
// name, else its tooltip.
QString buttonName(const QAbstractButton* button) {
    static const QHash<QString, QString> menus{{QStringLiteral("searchMenu"), QStringLiteral("Search")},
                                               {QStringLiteral("exportMenu"), QStringLiteral("Export")},
                                               {QStringLiteral("toolsMenu"), QStringLiteral("Tools")},
                                               {QStringLiteral("viewMenu"), QStringLiteral("View")}};
    if (const auto menu = menus.find(button->objectName()); menu != menus.end())
        return *menu;
    const QString text = QString(button->text()).remove(QLatin1Char('&')).trimmed();
    if (!text.isEmpty())
        return text;
    // A name the program gave, not the one a symbol's tooltip lends it.
    if (!button->accessibleName().isEmpty() && !ButtonNames::fromToolTip(button))
        return button->accessibleName();
    return button->objectName().isEmpty() ? button->toolTip() : button->objectName();
}

class EditorActionWalkTest : public AppSessionTest {
protected:
    ProjectEditorWin* window() const {
        QWidget* page = session().mainWindow().tabHost()->page(m_project);
        return qobject_cast<ProjectEditorWin*>(page);
    }

    TaskEditorViewModel* editor() const {
        ProjectEditorWin* win = window();
        return win ? win->session().taskEditor() : nullptr;
    }

    // Opens the editor as the project list's Editor entry does, or brings it forward.
    void openEditor() {
        const auto project = ObjectStore::object<RProject>(m_project);
        const auto task = ObjectStore::object<RTask>(m_project + QStringLiteral("-task"));
        ASSERT_TRUE(project && task);
        session().editors().open(*project, *task, false, std::nullopt);
        ASSERT_TRUE(QTest::qWaitFor([this] { return editor() != nullptr; }, 30000));
    }

    // The editor page in front, nothing else open, the first row chosen.
    void restore() {
        bool closedFloating = false;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget != &session().mainWindow() && widget->isVisible() && !qobject_cast<QMenu*>(widget) &&
                !qobject_cast<ProjectEditorWin*>(widget)) {
                closedFloating = closedFloating || qobject_cast<FloatingPreviewWin*>(widget);
                widget->close();
            }
        // The editor's own preview comes back a moment after the floating one closes.
        if (closedFloating)
            QTest::qWait(300);
        if (ProjectEditorWin* win = window(); win && win->window() != &session().mainWindow())
            session().mainWindow().tabHost()->attachPage(m_project);
        // Pages the entries opened beside the editor (the template editor).
        EditorTabHost* host = session().mainWindow().tabHost();
        for (const QString& key : host->pageKeys())
            if (key != m_project)
                host->closePage(key);
        if (ProjectEditorWin* win = window(); win && host->indexOf(win) >= 0)
            host->setCurrentWidget(win);
        if (!editor())
            openEditor();
        session().mainWindow().showNormal();
        session().mainWindow().raise();
        session().mainWindow().activateWindow();
        TaskEditorViewModel* vm = editor();
        if (!vm)
            return;
        // The last command's work done (a sentence split runs a row at a time).
        (void)QTest::qWaitFor([vm] { return !vm->reformatSingleRowByEndPunctuationState; }, 3000);
        // Back on the project's own task, every row shown, two rows at least.
        if (vm->task().taskId != m_task)
            if (const auto task = ObjectStore::object<RTask>(m_task))
                vm->switchTask(*task);
        // Back in the table: the text-mode button leaves the task in text mode.
        if (vm->task().taskViewStyle != RTaskViewStyle::table) {
            ObjectStore::write([&](WriteTxn& txn) {
                txn.setFields<RTask>(vm->task().taskId,
                                     {WriteTxn::assign(&RTask::taskViewStyle, RTaskViewStyle::table)});
            });
            vm->reloadRecords();
            emit vm->changed();
        }
        if (vm->isShowingUntranslateRows) {
            vm->isShowingUntranslateRows = false;
            vm->searchSubtitles();
        }
        if (!vm->stKeyword.isEmpty() || vm->sortedRows().size() < 2) {
            vm->setStKeyword(QString());
            vm->searchSubtitles();
        }
        if (vm->sortedRows().size() < 2) {
            addRows(4);
            vm->reloadRecords();
        }
        if (const QList<RSubtitle> rows = vm->sortedRows(); !rows.isEmpty())
            vm->selectOnlyRow(rows.first());
        // The re-transcription bar closed again.
        if (vm->isShowQuickRetranSidebar)
            vm->closeRetransBar();
        // Back on the inspector's first tab: a tab cell or a jump (the LLM
        // tab's, say) made another one current, which the menus then name.
        if (vm->inspectorView != InspectorViewObject::base) {
            vm->inspectorView = InspectorViewObject::base;
            emit vm->changed();
        }
        QApplication::processEvents();
        // Chosen again if the table's own selection answer cleared it.
        for (int attempt = 0; attempt < 3 && vm->stSelection().isEmpty(); ++attempt) {
            if (const QList<RSubtitle> rows = vm->sortedRows(); !rows.isEmpty())
                vm->selectOnlyRow(rows.first());
            QTest::qWait(20);
        }
    }

    // Rows as a transcription writes them, after the task's last one.
    void addRows(int count) {
        ObjectStore::write([&](WriteTxn& txn) {
            for (int i = 0; i < count; ++i) {
                RSubtitle row;
                row.id = ObjectStore::count<RSubtitle>() + 1000 + i;
                row.taskId = m_task;
                row.projectId = m_project;
                row.oid = 100 + i;
                row.t0 = 2000 + i * 200;
                row.t1 = row.t0 + 150;
                row.text = QStringLiteral("- again. - and again");
                txn.put(row);
            }
        });
    }

    // The editor's player started, stopped, paused or resumed.
    void followPlayer() {
        if (MPlayerViewModel* player = window()->session().player())
            // The player outlives this test: the count goes with it.
            QObject::connect(&player->player(), &PlayerCore::playStateSynced, &m_playerFollower,
                             [this](bool) { ++m_playerEvents; });
    }

    // What the editor shows: its visible panels and fields, its modes and its selection.
    QString editorView() const {
        ProjectEditorWin* win = window();
        TaskEditorViewModel* vm = editor();
        if (!win || !vm)
            return QStringLiteral("closed");
        QStringList shown;
        for (QWidget* widget : win->findChildren<QWidget*>())
            if (widget->isVisible() && !widget->objectName().isEmpty())
                shown << widget->objectName();
        shown.sort();
        QList<qint64> selection(vm->stSelection().begin(), vm->stSelection().end());
        std::sort(selection.begin(), selection.end());
        QStringList ids;
        for (qint64 id : selection)
            ids << QString::number(id);
        return QStringLiteral("%1|find %2 replace %3 layout %4 keyword %5|%6|%7|player %8")
            .arg(shown.join(u','))
            .arg(vm->isFindMode)
            .arg(vm->isReplaceMode)
            .arg(int(vm->projectEditorLayout()))
            .arg(vm->stKeyword, ids.join(u','), win->window()->windowTitle())
            .arg(m_playerEvents);
    }

    WorldState state() const {
        const QStringList folders{VelkApp::containerDataPath(), VelkApp::documentsURL()};
        WorldState world = WorldState::take(database(), &session().mainWindow(), folders);
        world.view = editorView();
        return world;
    }

    QList<Source> sources() {
        QList<Source> all;
        all.append({QStringLiteral("Window"), [this] {
                        Found found;
                        ProjectEditorWin* win = window();
                        if (!win || !win->toolbar())
                            return found;
                        for (QAction* action : win->toolbar()->actions()) {
                            if (action->isSeparator() || !action->isVisible())
                                continue;
                            QString name = QString(action->text()).remove(QLatin1Char('&')).trimmed();
                            if (name.isEmpty())
                                name = action->objectName();
                            if (!name.isEmpty())
                                found.append({QStringLiteral("Window/") + name, action});
                        }
                        return found;
                    }});
        // The top bar's buttons, and the menus its menu buttons open.
        all.append({QStringLiteral("TopBar"), [this] {
                        Found found;
                        ProjectEditorWin* win = window();
                        if (!win)
                            return found;
                        EditorTopToolbar* bar = win->editorView()->topToolbar();
                        for (QAbstractButton* button : bar->findChildren<QAbstractButton*>()) {
                            if (!button->isVisible())
                                continue;
                            auto* tool = qobject_cast<QToolButton*>(button);
                            if (tool && tool->menu()) {
                                found << asFound(reachableActions(buttonName(button), tool->menu()));
                                continue;
                            }
                            found.append({QStringLiteral("TopBar/") + buttonName(button), button});
                        }
                        return found;
                    }});
        // The inspector: its tab bar's cells, the bar's menu and the panel's menu.
        all.append({QStringLiteral("Inspector"), [this] {
                        Found found;
                        ProjectEditorWin* win = window();
                        auto* tabs = win ? win->findChild<InspectorTabView*>() : nullptr;
                        auto* inspector = win ? win->findChild<ProjectInspectorView*>() : nullptr;
                        if (!tabs || !inspector)
                            return found;
                        for (QAbstractButton* cell : tabs->findChildren<QAbstractButton*>())
                            if (cell->isVisible())
                                found.append({QStringLiteral("Inspector/Tab/") + buttonName(cell), cell});
                        auto bar = std::make_unique<QMenu>();
                        tabs->fillContextMenu(*bar);
                        found << asFound(reachableActions(QStringLiteral("Inspector/Bar"), bar->actions()));
                        auto panel = std::make_unique<QMenu>();
                        inspector->fillInspectorMenu(*panel);
                        found << asFound(reachableActions(QStringLiteral("Inspector/Panel"), panel->actions()));
                        m_menus.push_back(std::move(bar));
                        m_menus.push_back(std::move(panel));
                        return found;
                    }});
        // The translation bar, shown as the translate button shows it.
        all.append({QStringLiteral("Translate"), [this] {
                        Found found;
                        ProjectEditorWin* win = window();
                        TaskEditorViewModel* vm = editor();
                        auto* bar = win ? win->findChild<TranslateControlView*>() : nullptr;
                        if (!bar || !vm)
                            return found;
                        if (!vm->task().showTransBox) {
                            ObjectStore::write([&](WriteTxn& txn) {
                                txn.setFields<RTask>(vm->task().taskId, {WriteTxn::assign(&RTask::showTransBox, true)});
                            });
                            vm->reloadRecords();
                            emit vm->changed();
                            QApplication::processEvents();
                        }
                        static const QHash<QString, QString> menus{
                            {QStringLiteral("translateEngineButton"), QStringLiteral("Translate/Chooser")},
                            {QStringLiteral("translateColumnsMenu"), QStringLiteral("Translate/Columns")},
                            {QStringLiteral("translateInstructionNotice"), QStringLiteral("Translate/Notice")}};
                        for (QToolButton* button : bar->findChildren<QToolButton*>()) {
                            if (!button->isVisible())
                                continue;
                            if (button->menu()) {
                                found << asFound(reachableActions(menus.value(button->objectName()), button->menu()));
                                continue;
                            }
                            found.append({QStringLiteral("Translate/") + buttonName(button), button});
                        }
                        return found;
                    }});
        // The player: the control box's buttons and options menu, the options
        // panel's speed menu, and the video's context menu.
        all.append({QStringLiteral("Player"), [this] {
                        Found found;
                        ProjectEditorWin* win = window();
                        if (!win)
                            return found;
                        for (MPlayerControlBox* box : win->findChildren<MPlayerControlBox*>()) {
                            if (!box->isVisible())
                                continue;
                            for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
                                if (!button->isVisible())
                                    continue;
                                auto* tool = qobject_cast<QToolButton*>(button);
                                if (tool && tool->menu()) {
                                    found << asFound(reachableActions(QStringLiteral("Player/Options"), tool->menu()));
                                    continue;
                                }
                                found.append({QStringLiteral("Player/") + buttonName(button), button});
                            }
                        }
                        if (auto* panel = win->findChild<MPlayerControlBaseOptionsView*>())
                            if (panel->isVisible() && panel->speedMenu())
                                found << asFound(
                                    reachableActions(QStringLiteral("Player/Speed"), panel->speedMenu()->menu()));
                        if (auto* video = win->findChild<MPVPlayerView*>(); video && video->videoRow()) {
                            if (video->addBlackVideoButton() && video->addBlackVideoButton()->isVisible())
                                found.append({QStringLiteral("Player/addBlackVideo"), video->addBlackVideoButton()});
                            auto menu = std::unique_ptr<QMenu>(video->makeContextMenu(nullptr));
                            found << asFound(reachableActions(QStringLiteral("Video"), menu.get()));
                            m_menus.push_back(std::move(menu));
                        }
                        return found;
                    }});
        // The rows' context menu over the first row.
        all.append({QStringLiteral("Context"), [this] {
                        Found found;
                        TaskEditorViewModel* vm = editor();
                        if (!vm)
                            return found;
                        auto menu = std::make_unique<QMenu>();
                        TableRightContextMenu::fill(menu.get(),
                                                    TableRightContextMenu::plan(*vm, ContextMenuEnvironment::read()));
                        found = asFound(reachableActions(QStringLiteral("Context"), menu.get()));
                        m_menus.push_back(std::move(menu));
                        return found;
                    }});
        return all;
    }

    QString m_project;
    QString m_task;
    int m_playerEvents = 0;
    QObject m_playerFollower;
    std::vector<std::unique_ptr<QMenu>> m_menus;
};

TEST_F(EditorActionWalkTest, EveryEnabledEntryDoesSomethingAndEveryDisabledOneSaysWhy) {
    m_project = addTranscribedProject(QStringLiteral("editorwalk"));
    // The walker answers the alerts opening the editor may show.
    ActionWalker walker(editorActionTable(), {[this] { restore(); }, [this] { return state(); }});
    m_task = m_project + QStringLiteral("-task");
    addRows(4);
    openEditor();
    followPlayer();
    walker.walk(sources());
    walker.expectEveryEntryAccountedFor(20);
    // The editor and the side windows, panels and alerts its entries open.
    walker.accessibility().expectEveryControlNamed(6);
    // The translation bar is reached through the editor's own wiring.
    for (const char* name : {"Translate/Translate", "Translate/Translate All Rows", "Translate/Columns/Original Field",
                             "Translate/Chooser/Disable Translation"})
        EXPECT_TRUE(walker.walked().contains(QString::fromUtf8(name))) << name;
}

// The same walk on a store that takes no write, as on a full disk: no entry
// ends the program, the editor opens and stays, and what was not kept is said
// in plain words, without the statement that failed.
TEST_F(EditorActionWalkTest, OnAStoreThatTakesNoWriteNoEntryEndsTheProgramAndItSaysWhy) {
    m_project = addTranscribedProject(QStringLiteral("fullwalk"));
    m_task = m_project + QStringLiteral("-task");
    addRows(4);
    const RefusingStore refusing;
    // Opened as its button opens it: from the event loop.
    const auto project = ObjectStore::object<RProject>(m_project);
    const auto task = ObjectStore::object<RTask>(m_task);
    ASSERT_TRUE(project && task);
    QTimer::singleShot(0, qApp, [&] { session().editors().open(*project, *task, false, std::nullopt); });
    ASSERT_TRUE(QTest::qWaitFor([this] { return editor() != nullptr; }, 30000)) << "the editor opens on a full disk";
    RefusingStore::allow();
    followPlayer();
    const ActionTable entries = RefusingStore::table(editorActionTable());
    ActionWalker walker(entries, RefusingStore::hooks({[this] { restore(); }, [this] { return state(); }}));
    RefusingStore::refuse();
    walker.walk(RefusingStore::sources(sources()));
    RefusingStore::allow();
    // The last alerts answered before the editor goes.
    (void)QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 5000);
    EXPECT_GE(walker.walked().size(), 20);
    RefusingStore::expectToldInPlainWords(walker.alerts());
    ASSERT_NE(editor(), nullptr) << "the editor is still there";
}

} // namespace
