// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/views/StreamControlHost.h"

#include "editor/TaskEditorViewModel.h"
#include "editorwin/ProjectEditorViewModel.h"
#include "pipeline/GlobalViewModel.h"
#include "pipeline/ProjectViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "recording/RecordSessionRegistry.h"
#include "recording/RecordViewModel.h"
#include "recording/views/EditorToolbarStreamStateView.h"
#include "recording/views/StreamControlServices.h"
#include "recording/views/StreamControlView.h"
#include "recording/views/StreamStartStopButtonView.h"
#include "settings/SettingsKeys_Transcription.h"
#include "shared/LogMan.h"

#include <QVBoxLayout>

#include <cstdio>

namespace {

// Makes the live control panels and toolbar items for a project known by its identifier, and ends
// a hosted panel with its project. StreamControlViewModels::make() gathers the models and links
// its editor to the registry's session; the host builds a StreamControlView over that bundle.
// dropPanel() removes both when the session is released or liveProject() no longer finds a stored,
// undeleted stream project. The sidebar and toolbar factories make no bundle: they take the
// session from the registry and an editor from their caller or from the session's link.
std::optional<RProject> liveProject(const QString& projectId) {
    auto project = ObjectStore::object<RProject>(projectId);
    if (!project || project->state == ProjectState::deleted || project->fileKind != ProjectFileKind::stream)
        return std::nullopt;
    return project;
}

} // namespace

// ---- The bundle -------------------------------------------------------------------------------

std::unique_ptr<StreamControlViewModels> StreamControlViewModels::make(StreamControlServices& services,
                                                                       const QString& projectId) {
    const auto project = ObjectStore::object<RProject>(projectId);
    if (!project || project->state == ProjectState::deleted)
        return nullptr;
    std::unique_ptr<StreamControlViewModels> bundle(new StreamControlViewModels);
    bundle->m_projectEditor = std::make_unique<ProjectEditorViewModel>(services.projectEditor, *project);
    GlobalViewModel& global = services.global;
    std::unique_ptr<TaskEditorViewModel> editor =
        TaskEditorViewModel::forProject(services.editor, *project, [&global](const RProject& p) {
            // The thread count is read when the task is made, so a first task starts with the
            // latest setting rather than a value captured earlier.
            return ProjectViewModel::make(global.services(), p)
                ->createStreamTask(SettingsStore::read(SettingsKey::latest_threads));
        });
    // Read again because making the first task may have changed the stored project. The copy read
    // at the top serves if the project cannot be found any more.
    bundle->m_project = ObjectStore::object<RProject>(projectId).value_or(*project);
    bundle->m_vm = services.registry.modelFor(bundle->m_project);
    // The plain pointer is taken before the move below empties editor. m_editor is a guarded
    // pointer, so it turns null if the owner deletes the model.
    bundle->m_editor = editor.get();
    bundle->m_projectEditor->appendTaskEditor(std::move(editor));
    // The latest panel's editor model is the one the session works through.
    bundle->m_vm->taskEditorViewModel = bundle->m_editor;
    return bundle;
}

StreamControlViewModels::~StreamControlViewModels() {
    // A newer bundle may have put its own editor in the link. If bundle A is made, then B, the
    // link points to B's editor, and the end of A must leave it there.
    if (m_vm && m_vm->taskEditorViewModel == m_editor)
        m_vm->taskEditorViewModel = nullptr;
    // Released by hand so the editors go while m_vm still holds the session. Left to the members'
    // own order, m_vm, declared last, would be released first.
    m_projectEditor.reset();
    std::fputs("✅✅✅ StreamControlViewModels deinit\n", stdout);
}

// ---- The host ----------------------------------------------------------------------------------

StreamControlViewWrapper::StreamControlViewWrapper(StreamControlServices& services, const QString& projectId,
                                                   bool isInBatchSet, QWidget* parent)
    : QWidget(parent), m_projectId(projectId), m_isInBatchSet(isInBatchSet) {
    setObjectName(QStringLiteral("StreamControlViewWrapper"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_viewModels = StreamControlViewModels::make(services, projectId);
    if (!m_viewModels) {
        LogMan::app().warning(QStringLiteral("no live project to control: ") + projectId);
        return;
    }
    m_panel =
        new StreamControlView(services, &m_viewModels->projectEditorViewModel(), m_viewModels->taskEditorViewModel(),
                              m_viewModels->recordViewModel(), true, true, isInBatchSet, this);
    column->addWidget(m_panel);
    // A deleted project: its session is released, and the panel goes.
    connect(m_viewModels->recordViewModel().get(), &RecordViewModel::released, this,
            &StreamControlViewWrapper::dropPanel);
    ObjectStore::observe<RProject>(this, [this](const RecordChange& change) {
        // A project can end by a modification too, when its state becomes deleted or its kind
        // changes, so both lists are checked and the stored row is read again.
        if ((change.deletions.contains(m_projectId) || change.modifications.contains(m_projectId)) &&
            !liveProject(m_projectId).has_value())
            dropPanel();
    });
}

StreamControlViewWrapper::~StreamControlViewWrapper() {
    // Child widgets are deleted by the QWidget destructor, which runs after this class's members
    // are gone. Deleting the panel here keeps it from outliving m_viewModels.
    delete m_panel;
}

void StreamControlViewWrapper::dropPanel() {
    // The bundle serves as the mark that there is something to drop. The session's release and the
    // store's change can both report the same deletion, and the second call ends here.
    if (!m_viewModels)
        return;
    LogMan::app().info(QStringLiteral("the live project went: its control panel goes too: ") + m_projectId);
    if (m_panel) {
        // Later: the change may come from one of the panel's own buttons.
        m_panel->hide();
        m_panel->deleteLater();
        m_panel = nullptr;
    }
    // The panel holds its editor models by guarded pointers only.
    m_viewModels.reset();
}

// ---- Factories ---------------------------------------------------------------------------------

QWidget* makeStreamControlHost(const QString& projectId, bool isInBatchSet, QWidget* parent) {
    StreamControlServices* services = streamControlServices();
    if (!services)
        return nullptr;
    return new StreamControlViewWrapper(*services, projectId, isInBatchSet, parent);
}

QWidget* makeStreamEditorSidebarPanel(const QString& projectId, QWidget* parent) {
    return makeStreamEditorSidebarPanelFor(projectId, nullptr, parent);
}

QWidget* makeStreamEditorSidebarPanelFor(const QString& projectId, TaskEditorViewModel* editor, QWidget* parent) {
    StreamControlServices* services = streamControlServices();
    const auto project = liveProject(projectId);
    if (!services || !project)
        return nullptr;
    const std::shared_ptr<RecordViewModel> vm = services->registry.modelFor(*project);
    // A given editor wins over the session's linked one, which may be null when no bundle is
    // alive. No project editor model is passed, since this panel has no bundle to own one.
    return new StreamControlView(*services, nullptr, editor ? editor : vm->taskEditorViewModel.data(), vm, true, false,
                                 false, parent);
}

QWidget* makeStreamToolbarStateItem(const QString& projectId, QWidget* parent) {
    return makeStreamToolbarStateItemFor(projectId, nullptr, parent);
}

QWidget* makeStreamToolbarStateItemFor(const QString& projectId, TaskEditorViewModel* editor, QWidget* parent) {
    StreamControlServices* services = streamControlServices();
    const auto project = liveProject(projectId);
    if (!services || !project)
        return nullptr;
    return new EditorToolbarStreamStateView(*services, services->registry.modelFor(*project), editor, parent);
}
