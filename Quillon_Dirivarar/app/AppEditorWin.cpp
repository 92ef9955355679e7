// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppEditorWin.h"

#include "app/AppClipCutter.h"
#include "app/AppSubtitleStyles.h"
#include "burn/views/BurnWin.h"
#include "burn/views/QuickExportView.h"
#include "docmodes/views/SnapshotWin.h"
#include "docmodes/views/TaskEditorBigTextView.h"
#include "editor/views/TaskEditorView.h"
#include "editor/windows/CellEditors.h"
#include "editor/windows/EditorWindowsOpener.h"
#include "editorwin/bars/EditorBottomBarView.h"
#include "editorwin/bars/EditorBottomWaveformView.h"
#include "editorwin/bars/EditorTopSpeakerView.h"
#include "editorwin/bars/EditorTopThumbnailView.h"
#include "editorwin/bars/InspectorTabs.h"
#include "editorwin/bars/ProjectInspectorView.h"
#include "editorwin/bars/ToolsMenus.h"
#include "playerwin/views/SubtitleLayoutPicker.h"
#include "quickcutwin/views/CutClipView.h"
#include "speech/views/EditorTopSpeechView.h"

#include "app/AppPlayer.h"
#include "editor/TaskEditorViewModel.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "pipeline/GlobalViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "player/MPlayerViewModel.h"
#include "player/PlayerCore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_General.h"
#include "settings/SubtitleStyleSettings.h"
#include "shared/LogMan.h"
#include "shared/ui/SavedFileToast.h"
#include "shell/views/EditorTabHost.h"
#include "texts/Texts.h"
#include "tools/views/BatchJsConfWin.h"
#include "tools/views/TemplateConfWin.h"
#include "velkkit/MacOSKit.h"
#include "velkkit/TextKit.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <malloc.h>

namespace {

// The snapshot window stands over the window its editor is shown in (the main
// window for a tab, its own window otherwise); the window that asks serves
// for an editor not found there. A window without one goes where the window
// manager puts new windows, which is not near the editor.
QWidget* snapshotWindowParent(const TaskEditorViewModel& editor) {
    if (ProjectEditorWin* win = ProjectEditorWin::of(editor))
        return win->window();
    return MacOSKit::askingWindow();
}

} // namespace

AppEditorWin::AppEditorWin(const MFileBook& fileBook, AppPlayer& player, GlobalViewModel& global,
                           EditorTabHost* tabHost)
    : m_neighbours(global.services().runner, fileBook),
      m_services{ProjectEditorSessionServices{ProjectEditorServices{fileBook, *this, m_clock}, *this, m_neighbours, {}},
                 {},
                 tabHost,
                 &global.isEditorNeedShowTranslationHint,
                 false} {
    chooseSubtitleFiles = [] {
        return QFileDialog::getOpenFileNames(QApplication::activeWindow(), Texts::textImportSrtSubtitle(),
                                             QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                             QStringLiteral("SRT, FCPXML, WebVTT (*.srt *.fcpxml *.vtt)"));
    };
    m_services.session.interruptTranslation = [this](TaskEditorViewModel& editor) {
        return m_neighbours.interruptTranslation(editor);
    };
    m_services.session.makePlayer = [&player](const std::optional<QUrl>& media, const std::optional<QUrl>& fallback,
                                              TaskEditorViewModel& editor) {
        return std::make_unique<MPlayerViewModel>(player.pool, media, fallback, &editor, MPlayerPlace::editor, false,
                                                  0);
    };
    m_services.session.stopPlayer = [](MPlayerViewModel& player) { player.player().stop(); };
    setUpPanels();
}

void AppEditorWin::setUpPanels() {
    EditorWinHooks& hooks = m_services.hooks;
    // The rows: the table with its in-place editors, and the bars around it.
    hooks.makeEditorColumn = [this, waveforms = &m_neighbours.waveforms()](ProjectEditorViewModel& projectEditor,
                                                                           TaskEditorViewModel& editor,
                                                                           QWidget* parent) -> QWidget* {
        auto* column = new TaskEditorView(editor, parent);
        column->setCellEditorFactory([&editor](const QString& key, QWidget* at, const RSubtitle& row) {
            return createCellEditor(key, at, row, editor);
        });
        auto* speakers = new EditorTopSpeakerView(editor, editor.task(), column);
        speakers->setScriptPanelFactory([this](TaskEditorViewModel& of, QWidget* anchor) -> QWidget* {
            return diarizationPanel ? diarizationPanel(of, anchor) : nullptr;
        });
        column->setSpeakerBar(speakers);
        // The speech bar, while the launch has lent speech generation.
        if (m_neighbours.hasSpeechGeneration())
            column->setSpeechBar(new EditorTopSpeechView(
                editor, [this](TaskEditorViewModel& of) { m_neighbours.generateSpeechForSelection(of); }, column));
        column->setThumbnailBar(new EditorTopThumbnailView(editor, column));
        auto* bottom = new EditorBottomBarView(editor, column);
        QObject::connect(bottom, &EditorBottomBarView::snapshotWindowRequested, bottom,
                         [&editor, bottom] { SnapshotWin::present(editor, bottom->window()); });
        column->setBottomBar(bottom);
        column->setBigTextView(new TaskEditorBigTextView(editor, column));
        column->setRetransBarFactory(
            [this, &editor](QWidget* at) -> QWidget* { return retransBar ? retransBar(editor, at) : nullptr; });
        // The waveform under the rows, while the project shows it and the layout has room for it.
        const auto placeWaveform = [column, &editor, &projectEditor, waveforms] {
            const bool placed =
                EditorBottomWaveformView::isPlaced(editor.project(), editor.task(), editor.projectEditorLayout());
            if (placed == (column->waveformPanel() != nullptr))
                return;
            column->setWaveformPanel(
                placed ? new EditorBottomWaveformView(editor, waveforms->of(editor), projectEditor.player(),
                                                      EditorBottomWaveformView::defaultWaveformHeight, column)
                       : nullptr);
        };
        placeWaveform();
        QObject::connect(&editor, &TaskEditorViewModel::changed, column, placeWaveform);
        return column;
    };
    // The inspector's panel and tab bar; the editor view places the player above them.
    // Other areas' panels come first; a tab none of them takes gets the standard one.
    hooks.makeInspector = [this](ProjectEditorViewModel&, TaskEditorViewModel& editor, MPlayerViewModel* player,
                                 QWidget* parent) -> QWidget* {
        const QPointer<MPlayerViewModel> shown(player);
        return makeInspectorColumn(editor, player, parent,
                                   [this, &editor, shown](InspectorViewObject tab, QWidget* at) -> QWidget* {
                                       for (const InspectorPanel& panel : m_inspectorPanels)
                                           if (QWidget* made = panel(editor, shown.data(), tab, at))
                                               return made;
                                       return nullptr;
                                   });
    };
    // The export menu's audio-only MP4 runs on the application's pool.
    hooks.exportRunner = m_neighbours.runner();
    hooks.fileBook = &m_services.session.project.fileBook;
    hooks.fillToolsMenu = [this](TaskEditorViewModel& editor, QMenu& menu) { fillToolsMenu(editor, menu); };
    m_neighbours.templateEditorOpener = [this](TaskEditorViewModel& editor) { openTemplateEditor(editor); };
    m_neighbours.scriptEditorOpener = [this](TaskEditorViewModel& editor) { openScriptEditor(editor); };
    // The clip cutter: a new window per use, and the export panel's cut tab;
    // both export on the application's pool.
    m_neighbours.clipCutterOpener = [this](TaskEditorViewModel& editor) {
        AppClipCutter::open(editor, m_neighbours.runner(), m_services.session.project.fileBook);
    };
    clipCutter = [this](TaskEditorViewModel& editor, QWidget* parent) {
        CutClipView* view = AppClipCutter::makeCutView(editor, m_neighbours.runner(),
                                                       m_services.session.project.fileBook, parent, true);
        const QPointer<CutClipView> guard(view);
        return ClipCutterPane{view, [guard] { return guard && guard->hasRuns(); },
                              [guard](QObject* context, std::function<void()> changed) {
                                  if (guard)
                                      QObject::connect(guard.data(), &CutClipView::hasRunsChanged, context,
                                                       [changed = std::move(changed)](bool) { changed(); });
                              }};
    };
    // The burn form's layout row: the shared picker, which refreshes the
    // editors' previews as it does in the subtitle-style tab.
    subtitleLayoutPicker = [](TaskEditorViewModel& editor, QWidget* parent) -> QWidget* {
        return new SubtitleLayoutPicker(editor.task(), true, false, subtitleStyleServices().refreshTwice, parent);
    };
    // The video export: a new window per use, and the inspector's export
    // panel; both export on the application's pool.
    const auto burnEnvironment = [runner = m_neighbours.runner()] {
        return BurnJobs::Environment{runner, {}, [](const QString& path) { SavedFileToast::announce(path); }, {}};
    };
    m_neighbours.videoExportOpener = [this, burnEnvironment](TaskEditorViewModel& editor, bool fromMenu) {
        BurnWin::open(editor, fromMenu, burnEnvironment(), burnViewHooks());
    };
    addInspectorPanel([this, burnEnvironment](TaskEditorViewModel& editor, MPlayerViewModel*, InspectorViewObject tab,
                                              QWidget* at) -> QWidget* {
        if (tab != InspectorViewObject::export_)
            return nullptr;
        return new QuickExportView(editor, burnEnvironment(), burnViewHooks(), clipCutter, at);
    });
}

QWidget* AppEditorWin::inspectorPanel(TaskEditorViewModel& editor, MPlayerViewModel* player, InspectorViewObject tab,
                                      QWidget* parent) const {
    for (const InspectorPanel& panel : m_inspectorPanels)
        if (QWidget* made = panel(editor, player, tab, parent))
            return made;
    return nullptr;
}

BurnViewHooks AppEditorWin::burnViewHooks() const {
    return {subtitleLayoutPicker, &m_services.session.project.fileBook};
}

// A tab beside the editors in the main window, or a window of its own
// without one. One per editor: asking again brings the open one forward.
void AppEditorWin::presentBeside(TaskEditorViewModel& editor, const QString& kind, QWidget* window) {
    if (EditorTabHost* host = m_services.tabHost) {
        const QString key =
            QStringLiteral("%1:%2:%3").arg(kind, editor.project().projectId).arg(editor.instanceNumber());
        // Its help column and buttons paste files for the list, as a window of its own does.
        EditorTabHost::markPastingForTheList(window);
        host->openPage(key, window->windowTitle(), window);
        return;
    }
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    window->raise();
    window->activateWindow();
}

void AppEditorWin::openTemplateEditor(TaskEditorViewModel& editor) {
    presentBeside(editor, QStringLiteral("templates"), new TemplateConfWin(editor));
}

void AppEditorWin::openScriptEditor(TaskEditorViewModel& editor) {
    presentBeside(editor, QStringLiteral("scripts"), new BatchJsConfWin(editor));
}

void AppEditorWin::fillToolsMenu(TaskEditorViewModel& editor, QMenu& menu) {
    const bool scriptsOn = SettingsStore::read(SettingsKey::plugin_batchjs);
    QList<ScriptEntry> scripts;
    if (scriptsOn)
        for (const RJs& js : ObjectStore::objects<RJs>(Query().orderBy(QStringLiteral("mOrder"))))
            scripts << ScriptEntry{js.id, js.menuName, js.mOrder, js.applyWith};
    const MenuPlan plan = ToolsMenus::toolsMenuPlan(editor.snapshots.value_or(QList<RTask>()), editor.task().taskId,
                                                    scriptsOn, scripts, editor.services().neighbours.hasScriptEditor());
    QPointer<TaskEditorViewModel> guard(&editor);
    ToolsMenus::fillMenu(menu, plan, [this, guard](const MenuPlanItem& item) {
        if (!guard || ToolsMenus::runWithEditor(*guard, item))
            return;
        // The snapshot window, beside the editor's window.
        if (item.command == ToolsMenus::Command::snapshotWindow) {
            SnapshotWin::present(*guard, snapshotWindowParent(*guard));
            return;
        }
        // The one entry the model leaves to the window: a subtitle file
        // chosen here becomes a snapshot, which the editor then shows.
        if (item.command == ToolsMenus::Command::importSrt) {
            const QStringList paths = chooseSubtitleFiles ? chooseSubtitleFiles() : QStringList();
            QList<QUrl> files;
            for (const QString& path : paths)
                files << QUrl::fromLocalFile(path);
            if (!files.isEmpty() && guard)
                guard->importDroppedFiles(files);
        }
    });
}

AppEditorWin::~AppEditorWin() {
    if (closeQuickPreview)
        closeQuickPreview();
    QList<QPointer<ProjectEditorWin>> open;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* win = qobject_cast<ProjectEditorWin*>(widget))
            open.append(win);
    for (const QPointer<ProjectEditorWin>& win : open)
        delete win.data();
}

void AppEditorWin::open(const RProject& project, const RTask& task, bool ownWindow,
                        std::optional<QSizeF> mainWindowSize) {
    EditorTabHost* host = m_services.tabHost;
    if (!host)
        return;
    const QString title = ProjectEditorSession::editorWindowTitle(project);
    if (host->page(project.projectId))
        host->openPage(project.projectId, title, nullptr);
    else
        host->openPage(project.projectId, title,
                       new ProjectEditorWin(m_services, project, task, std::nullopt, mainWindowSize));
    if (ownWindow)
        host->detachPage(project.projectId);
    // Opening a long task passes through far more memory than its rows keep
    // (the file's text, the rows on their way into the store and out again);
    // once the editor has settled, what the allocator holds free goes back.
    QTimer::singleShot(std::chrono::seconds(1), host, [] { ::malloc_trim(0); });
}

bool AppEditorWin::confirmReplace(const QString& question) {
    return MacOSKit::confirmReplace(question, Texts::textReplace());
}

bool AppEditorWin::confirmAreYouSure(const QString& message, const QString& confirmTitle) {
    return MacOSKit::confirmAreYouSure(message, confirmTitle);
}

bool AppEditorWin::confirmDelete(const QString& message) {
    return MacOSKit::confirmDelete(message);
}

void AppEditorWin::showAlert(const QString& title, const QString& message) {
    MacOSKit::showAlert(title, message);
}

void AppEditorWin::showFailure(const QString& title, const QString& message) {
    MacOSKit::showFailure(title, message);
}

void AppEditorWin::alertThen(const QString& message, std::function<void()> then) {
    // Modal, so that what follows comes once the alert is dismissed, also
    // when no window of ours is active to carry a sheet.
    MacOSKit::showModalMessage(message);
    if (then)
        then();
}

void AppEditorWin::openSnapshotWindow(TaskEditorViewModel& editor) {
    SnapshotWin::present(editor, snapshotWindowParent(editor));
}

std::optional<QString> AppEditorWin::promptText(const QString& title, const QString& message, const QString& text) {
    return MacOSKit::promptText(title, message, text);
}

void AppEditorWin::copyToClipboard(const QString& text) {
    TextKit::copyToClipboard(text);
}

void AppEditorWin::trackEvent(const QString& event, bool once) {
    if (once && m_sentOnce.contains(event))
        return;
    m_sentOnce.insert(event);
    if (SettingsStore::read(SettingsKey::enable_analytics))
        LogMan::app().debug(QStringLiteral("usage event ") + event);
}

void AppEditorWin::stepFontSize(FontSizeTarget target, int delta) {
    if (target == FontSizeTarget::embedded) {
        // The size of the subtitles the players draw over the video; open
        // editors' players take the new style at once.
        SubtitleStyleSettings::stepEmbeddedSubtitleSize(delta > 0);
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* win = qobject_cast<ProjectEditorWin*>(widget))
                if (MPlayerViewModel* player = win->session().player())
                    player->player().refreshSubtitleStyle();
        return;
    }
    const auto step = [delta](qint64 size) { return std::clamp<qint64>(size + delta, 8, 100); };
    if (target == FontSizeTarget::tiny)
        SettingsStore::write(SettingsKey::st_font_size_tiny, step(SettingsStore::read(SettingsKey::st_font_size_tiny)));
    else
        SettingsStore::write(SettingsKey::st_font_size, step(SettingsStore::read(SettingsKey::st_font_size)));
}

void AppEditorWin::resignTableFocus() {
    if (QWidget* focus = QApplication::focusWidget())
        focus->clearFocus();
}

bool AppEditorWin::isEditorWindowFullScreen(TaskEditorViewModel& editor) {
    const ProjectEditorWin* win = ProjectEditorWin::of(editor);
    return win && win->isFullScreen();
}

void AppEditorWin::toggleEditorWindowFullScreen(TaskEditorViewModel& editor) {
    if (ProjectEditorWin* win = ProjectEditorWin::of(editor))
        win->toggleFullScreen();
}

void AppEditorWin::openTuneWindow(TaskEditorViewModel& editor, const QList<RSubtitle>& rows) {
    EditorWindowsOpener::openTuneWindow(editor, rows);
}

void AppEditorWin::openSplitWindow(TaskEditorViewModel& editor, const RSubtitle& row) {
    EditorWindowsOpener::openSplitWindow(editor, row);
}

std::optional<QString> AppEditorWin::clipboardText() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard || !clipboard->mimeData() || !clipboard->mimeData()->hasText())
        return std::nullopt;
    return clipboard->text();
}

std::optional<QString> AppEditorWin::chooseSavePath(const QString& suggestedName, const QString& extension,
                                                    const QString& folder) {
    const QString suffix = extension.startsWith(u'.') ? extension.mid(1) : extension;
    QString name = suggestedName;
    if (!suffix.isEmpty() && !name.endsWith(u'.' + suffix, Qt::CaseInsensitive))
        name += u'.' + suffix;
    const QString filter = suffix.isEmpty() ? QString() : QStringLiteral("*.") + suffix;
    return MacOSKit::chooseSaveFile(QApplication::activeWindow(), QString(), name, filter, folder);
}

void AppEditorWin::revealFile(const QString& path) {
    SavedFileToast::announce(path);
}

void AppEditorWin::openBatchTimeWindow(TaskEditorViewModel& editor, const QList<RSubtitle>&) {
    EditorWindowsOpener::openBatchTimeWindow(editor);
}

void AppEditorWin::openWrapWindow(TaskEditorViewModel& editor) {
    EditorWindowsOpener::openWrapWindow(editor);
}

void AppEditorWin::showCriticalError(const QString& message) {
    MacOSKit::showError(message);
}

QObject* AppEditorWin::openFloatingPreview(TaskEditorViewModel&, MPlayerViewModel*) {
    // The window needs its project editor: openFloatingPreviewFor is the one asked.
    return nullptr;
}

QObject* AppEditorWin::openFloatingPreviewFor(ProjectEditorViewModel& projectEditor, TaskEditorViewModel& editor,
                                              MPlayerViewModel* player) {
    if (!makeFloatingPreview || !player)
        return nullptr;
    QWidget* window = makeFloatingPreview(projectEditor, editor, *player);
    if (!window)
        return nullptr;
    window->show();
    // In front of the editor, best effort: window managers may refuse.
    window->raise();
    window->activateWindow();
    return window;
}

void AppEditorWin::closeFloatingPreview(QObject* window) {
    if (auto* widget = qobject_cast<QWidget*>(window))
        widget->close();
}
