// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppWatch.h"

#include "access/FolderWritePermissionIndicator.h"
#include "app/AppEditorWin.h"
#include "app/AppExchange.h"
#include "app/AppPresetViews.h"
#include "editor/TaskEditorViewModel.h"
#include "exchange/DesktopNotifications.h"
#include "media/MediaKit.h"
#include "pipeline/GlobalViewModel.h"
#include "pipeline/PipelineServices.h"
#include "platform/objectstore/ObjectStore.h"
#include "shell/views/MWinKit.h"
#include "tools/views/BatchJsConfWin.h"
#include "tools/views/TemplateConfWin.h"
#include "velkkit/FileKit.h"
#include "velkkit/MacOSKit.h"
#include "velkkit/URLExt.h"
#include "velkkit/WorkRunner.h"
#include "watch/views/PopupMonitorConfView.h"

// Wires watched-folder control to dialogs, notifications, media checks and project creation, then
// supplies the widgets and hooks through which the rest of the program reaches it. The constructor
// fills a port of callbacks and hands it to the control object, which shares one log with the
// popup. The hooks to other windows depend on the pointers stored by attach(), so hooks built
// before that call lack them. Callbacks here hold references or plain pointers, so the objects
// lent must outlive them.
AppWatch::AppWatch(const MFileBook& fileBook, GlobalViewModel& global, AppExchange& exchange)
    : m_fileBook(fileBook), m_global(global) {
    MonitorFolderPort port;
    port.chooseFolder = [] { return FileKit::openFolderPanel(std::nullopt); };
    port.showAlert = [](const QString& message) { MacOSKit::showAlert(QString(), message); };
    port.showFailure = [](const QString& message) { MacOSKit::showFailure(QString(), message); };
    port.confirmDelete = [](const QString& message) { return MacOSKit::confirmDelete(message); };
    port.postNotification = [&exchange](const QString& title) { exchange.notifications().post(title, QString()); };
    port.openFolder = [](const QString& path) { URL::openFolderAsked(path); };
    m_control = std::make_unique<MonitorFolderGlobalViewModel>(
        fileBook, m_log, std::move(port), [&global](const QList<QUrl>& files, const RProjectApppendParam& param) {
            return global.addProjects(files, {}, param);
        });
    m_control->addedFileAlerts = &global.services().addedFiles;
    // A text file named like a video never becomes a project, nor does a
    // file whose media is not all there yet: each is read as media on the
    // watch thread first.
    m_control->runnerOptions.checkMedia = [](const QString& path) {
        using Check = MonitorFolderRunner::MediaCheck;
        // With no default case, the unreadable value and a value outside the enum both end at the
        // return below, so nothing passes as whole by accident.
        switch (MediaKit::mediaWholeness(path)) {
        case MediaKit::MediaWholeness::whole:
            return Check::whole;
        case MediaKit::MediaWholeness::incomplete:
            return Check::incomplete;
        case MediaKit::MediaWholeness::unreadable:
            break;
        }
        return Check::unreadable;
    };
    // A file changed after its project was made is told by its length now.
    m_control->runnerOptions.mediaLength = [](const QString& path) -> std::optional<qint64> {
        const double seconds = MediaKit::mediaDuration(path);
        // Seconds become whole milliseconds with the fraction cut off: 12.3456 s gives 12345. A
        // duration of zero or less means no length is known, and is passed on as nothing rather
        // than as 0.
        return seconds > 0 ? std::optional<qint64>(qint64(seconds * 1000)) : std::nullopt;
    };
}

AppWatch::~AppWatch() = default;

// Keeps addresses only and owns none of the three, so they must outlive this object and the hooks
// made from it. Hooks already handed out are not updated by a later call.
void AppWatch::attach(MWinKit& windows, AppEditorWin& editors, const WorkRunner& runner) {
    m_windows = &windows;
    m_editors = &editors;
    m_runner = &runner;
}

PopupMonitorConfView* AppWatch::makePopup(PresetStore& presets, AppPresetViews& presetViews, QWidget* parent) {
    ColumnPresetOutput::Hooks hooks;
    hooks.makeSelector = presetViews.selectorFactory();
    hooks.openFolder = [this](const QString& folderId) { m_control->openMonitorFolder(folderId); };
    auto* popup = new PopupMonitorConfView(*m_control, m_log, presets, std::move(hooks), parent);
    // The signal tells only of later changes, so the current state is applied once by hand before
    // connecting.
    popup->setVisible(m_control->isShowFolderMonitorPopupConf());
    // The popup is the connection's context: when it is destroyed the connection goes with it, and
    // the lambda never touches a dead widget.
    QObject::connect(m_control.get(), &MonitorFolderGlobalViewModel::changed, popup,
                     [this, popup] { popup->setVisible(m_control->isShowFolderMonitorPopupConf()); });
    return popup;
}

AutomationHooks AppWatch::automationHooks() {
    AutomationHooks hooks;
    // Without the editors both editor hooks stay empty. The lambdas below take copies of the
    // pointers instead of this object, so they work on what attach() stored when the hooks were
    // built.
    if (m_editors) {
        AppEditorWin* editors = m_editors;
        GlobalViewModel* global = &m_global;
        // An editor model of the project's latest task (made first when the
        // project has none), owned by the window it serves.
        auto editorFor = [editors, global](const QString& projectId) -> TaskEditorViewModel* {
            const auto project = ObjectStore::object<RProject>(projectId);
            if (!project)
                return nullptr;
            const auto taskId = project->latestTask.key();
            auto task = taskId ? ObjectStore::object<RTask>(*taskId) : std::nullopt;
            if (!task)
                task = global->createEmptyTaskForEditor(*project);
            // Read again because making a task may have changed the stored project; the earlier
            // copy serves if the second lookup finds nothing.
            const RProject current = ObjectStore::object<RProject>(projectId).value_or(*project);
            return new TaskEditorViewModel(
                EditorServices{*editors, editors->services().session.project.clock, editors->neighbours()}, current,
                *task);
        };
        auto present = [](QWidget* window, QObject* owned) {
            // Closing the window deletes it, and the editor model goes with it as its child. The
            // window's own destructor body runs before its children are deleted, so the model is
            // still there while the window tears down.
            owned->setParent(window);
            window->setAttribute(Qt::WA_DeleteOnClose);
            window->show();
            window->raise();
            window->activateWindow();
        };
        hooks.openTemplateWindow = [editorFor, present](const QString& projectId) {
            if (TaskEditorViewModel* editor = editorFor(projectId))
                present(new TemplateConfWin(*editor), editor);
        };
        hooks.openScriptEditor = [editorFor, present](const QString& projectId) {
            if (TaskEditorViewModel* editor = editorFor(projectId))
                present(new BatchJsConfWin(*editor), editor);
        };
    }
    if (m_windows) {
        MWinKit* windows = m_windows;
        // Asked once, while the hooks are built: a window the kit does not know leaves its hook
        // empty, which a caller can test before offering it.
        if (windows->knows(MWinKit::Window::llmConf))
            hooks.openLLMConfiguration = [windows] { windows->showLLMConfWin(); };
        if (windows->knows(MWinKit::Window::slackSettings))
            hooks.openSlackSettings = [windows] { windows->open(MWinKit::Window::slackSettings); };
        if (windows->knows(MWinKit::Window::emailSettings))
            hooks.openEmailSettings = [windows] { windows->open(MWinKit::Window::emailSettings); };
    }
    hooks.chooseFolder = [] { return FileKit::openFolderPanel(std::nullopt); };
    if (m_runner) {
        const WorkRunner* runner = m_runner;
        const MFileBook* book = &m_fileBook;
        hooks.writePermissionIndicator = [runner, book](const QUrl& folder, const std::optional<QUrl>& parentFolder,
                                                        const QString& fileName, QWidget* parent) -> QWidget* {
            // The indicator takes the file name before the parent folder, the reverse of the order
            // in which this hook receives them.
            return new FolderWritePermissionIndicator(*runner, *book, folder, fileName, parentFolder, parent);
        };
    }
    return hooks;
}

std::function<QWidget*(const QString& projectId, bool isInRetranscribe, QWidget* parent)> AppWatch::automationPanel() {
    return [this](const QString& projectId, bool isInRetranscribe, QWidget* parent) -> QWidget* {
        // Hooks are built afresh for each panel, so the factory may be handed out before attach()
        // as long as the panels are made after it.
        return new MoSelConfAutomation(projectId, isInRetranscribe, automationHooks(), parent);
    };
}
