// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppBatchExport.h"

#include "app/AppEditorWin.h"
#include "batch/views/BatchExportWin.h"
#include "data/RTask.h"
#include "editor/TaskEditorViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/ui/SavedFileToast.h"
#include "texts/Texts.h"
#include "tools/views/TemplateConfWin.h"
#include "velkkit/FileKit.h"
#include "velkkit/MacOSKit.h"

#include <QApplication>

namespace {

// Opens batch export windows and connects them to the desktop: a stateless port passes the
// window's questions and messages to the kit's panels and alerts, and announces finished files
// through SavedFileToast. AppBatchExport::open builds the hooks first, then moves them with a new
// port into the window, which it shows and returns to the caller.
class KitBatchExportPort : public BatchExportPort {
public:
    std::optional<QString> chooseFolder() override { return FileKit::openFolderPanel(std::nullopt); }
    std::optional<QString> chooseSaveFile(const QString& proposedName) override {
        return MacOSKit::chooseSaveFile(QApplication::activeWindow(), QString(), proposedName);
    }
    void showAlert(const QString& message) override { MacOSKit::showAlert(QString(), message); }
    void showFailure(const QString& message) override { MacOSKit::showFailure(QString(), message); }
    bool confirmReplace(const QString& question) override {
        return MacOSKit::confirmReplace(question, Texts::textReplace());
    }
    void openFolderSelecting(const QString& folder, const QStringList& files) override {
        SavedFileToast::announceInFolder(folder, files);
    }
    void revealFile(const QString& file) override { SavedFileToast::announce(file); }
};

} // namespace

BatchExportWin* AppBatchExport::open(const QList<RProject>& projects) {
    // The hook captures this pointer instead of `this`, so it depends on the editors staying alive
    // but not on the AppBatchExport object.
    AppEditorWin* editors = &m_editors;
    BatchExportWin::Hooks hooks;
    // The template editor over an editor model of the project's latest task,
    // owned by the editor's window.
    hooks.openTemplateEditor = [editors](const RProject& first) {
        // Looked up again by id, so the latest task is the one stored now, not the one in the copy
        // the window was opened with.
        const auto project = ObjectStore::object<RProject>(first.projectId);
        const auto taskId = project ? project->latestTask.key() : std::nullopt;
        const auto task = taskId ? ObjectStore::object<RTask>(*taskId) : std::nullopt;
        // A task is found only through a project, so this one test covers both dereferences below.
        if (!task)
            return;
        auto* editor = new TaskEditorViewModel(
            EditorServices{*editors, editors->services().session.project.clock, editors->neighbours()}, *project,
            *task);
        auto* window = new TemplateConfWin(*editor);
        // The window's constructor needs the editor, so the parent can be set only afterwards;
        // closing the window then deletes both.
        editor->setParent(window);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        window->raise();
        window->activateWindow();
    };
    auto* window = new BatchExportWin(projects, std::make_unique<KitBatchExportPort>(), m_runner, std::move(hooks));
    window->present();
    return window;
}
