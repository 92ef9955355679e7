// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppBatchModel.h"

#include "app/AppModels.h"
#include "batch/views/BatchSetModelView.h"
#include "download/URLProjects.h"
#include "download/UniTexts.h"
#include "pipeline/BatchJournal.h"
#include "pipeline/GlobalViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "recording/views/StreamControlHost.h"
#include "shell/ShellPort.h"
#include "shell/ShellState.h"

// Connects the batch panel to the rest of the application by filling structs of callbacks.
// batchDownloadPort turns the panel's download requests into calls on the URL projects' queue and
// reports the batch to the global model for following. batchModelPanelFactory returns a function
// that builds a fresh panel on each call, with that port among its hooks. The callbacks hold
// references, so the objects passed in must outlive the factory, the port and the panels.
BatchDownloadPort batchDownloadPort(OnlineMedia::URLProjects& urlProjects, GlobalViewModel& global) {
    BatchDownloadPort port;
    // True while the queue has work of any origin, not just this batch's.
    port.isDownloadRunning = [&urlProjects] { return !urlProjects.isIdle(); };
    port.startDownload = [&urlProjects](const RProject& p) { return urlProjects.startURLProjectDownload(p); };
    // The mark is made in the caller's transaction, so it stands or falls with whatever else that
    // transaction writes.
    port.markQueued = [](WriteTxn& t, const QString& projectId) {
        t.modify<RProject>(projectId, OnlineMedia::URLProjects::markURLProjectQueued);
    };
    // The predicate tells which projects still belong to the batch: one that goes from queued to
    // fetchingInfo to downloading stays in it, and any other state counts as having left.
    port.downloading = [&global](const QStringList& projectIds) {
        global.followBatch(BatchJournal::begin(BatchKind::download, projectIds), [](const RProject& p) {
            return p.urlState == URLProjectState::queued || p.urlState == URLProjectState::downloading ||
                   p.urlState == URLProjectState::fetchingInfo;
        });
    };
    return port;
}

ProjectOptionsColumn::BatchFactory batchModelPanelFactory(ShellState& shell, AppModels& models, MWinKit& windows,
                                                          const PrefPaneRegistry& panes,
                                                          OnlineMedia::URLProjects& urlProjects) {
    return [&shell, &models, &windows, &panes, &urlProjects](const QList<RProject>& projects,
                                                             QWidget* parent) -> QWidget* {
        BatchSetModelView::Hooks hooks;
        // The options are fetched anew for each section, so the two changes below touch only this
        // local copy and not the selector elsewhere.
        hooks.settingsSection = [&shell, &models, &windows, &panes](const QString& projectId, QWidget* into) {
            ModelEngineSelectorView::Options options = models.selectorOptions(windows, panes);
            options.isInRetranscribe = false;
            options.isShowPresetSelector = false;
            return new ModelEngineSelectorView(projectId, shell.global(), std::move(options), into);
        };
        // A live first project: its control panel, without the start row.
        hooks.liveSection = [](const QString& projectId, QWidget* into) {
            return makeStreamControlHost(projectId, true, into);
        };
        hooks.batchStart = [&shell] { shell.batchStart(); };
        hooks.batchTranslate = [&shell](const QList<RProject>& chosen) { shell.batchTranslate(chosen); };
        hooks.isInRunQueue = [&shell](const QStringList& chosen) { return shell.isInRunQueue(chosen); };
        hooks.leaveRunQueue = [&shell](const QList<RProject>& chosen) { shell.leaveRunQueue(chosen); };
        hooks.showToast = [&shell](const QString& text) { shell.showToast(text); };
        hooks.confirmReplace = [&shell](const QString& question) { return shell.port().confirmReplace(question); };
        hooks.reloadProjects = [&shell] { shell.global().reloadProjects(); };
        // Uses the same global model whose changes refresh the panel below, so followed downloads
        // and the run queue are seen through one object.
        hooks.download = batchDownloadPort(urlProjects, shell.global());
        hooks.urlSectionTitle = UniTexts::textBatchSelectUrlDownloadFormat();
        // The hooks are moved away here, so each must be set before this line. The panel is also
        // the receiver of the connection below, which therefore ends when the panel is destroyed.
        auto* panel = new BatchSetModelView(projects, std::move(hooks), parent);
        // The queue changes under the panel: a batch start, a run that ends.
        QObject::connect(&shell.global(), &GlobalViewModel::changed, panel, &BatchSetModelView::refreshRunQueue);
        return panel;
    };
}
