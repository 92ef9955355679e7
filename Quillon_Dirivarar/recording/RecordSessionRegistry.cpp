// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/RecordSessionRegistry.h"

#include "data/RProject.h"
#include "platform/objectstore/ObjectStore.h"
#include "recording/RecordViewModel.h"
#include "shared/LogMan.h"

#include <utility>

namespace {

bool isDeleted(const QString& projectId) {
    const auto p = ObjectStore::object<RProject>(projectId);
    return !p || p->state == ProjectState::deleted;
}

} // namespace

RecordSessionRegistry::RecordSessionRegistry(RecordServices services, QObject* parent)
    : QObject(parent), m_services(std::move(services)) {}

RecordSessionRegistry::~RecordSessionRegistry() {
    // Taken out first: a release tells the registry, which would change the map.
    const auto models = std::exchange(m_models, {});
    for (const auto& model : models)
        model->releaseResources();
}

std::shared_ptr<RecordViewModel> RecordSessionRegistry::modelFor(const RProject& project, RecordWinMode winMode,
                                                                 bool isVMInitFromMainSidebar) {
    // A released session records no more: the project gets a new one.
    if (auto found = m_models.value(project.projectId); found && !found->isResReleased()) {
        LogMan::app().trace(QStringLiteral(u"🚀use exist RecordViewModel -> ") + project.projectId);
        return found;
    }
    auto model = std::make_shared<RecordViewModel>(m_services, project, winMode, isVMInitFromMainSidebar);
    LogMan::app().trace(QStringLiteral(u"🟢register RecordViewModel -> ") + project.projectId);
    const QString projectId = project.projectId;
    connect(model.get(), &RecordViewModel::released, this, [this, projectId] {
        if (isDeleted(projectId))
            m_models.remove(projectId);
    });
    m_models.insert(projectId, model);
    return model;
}

std::shared_ptr<RecordViewModel> RecordSessionRegistry::find(const QString& projectId) const {
    return m_models.value(projectId);
}

void RecordSessionRegistry::projectDeleting(const QString& projectId) {
    const std::shared_ptr<RecordViewModel> model = m_models.take(projectId);
    if (!model)
        return;
    if (model->recording() || model->streamState() == StreamState::capturing)
        model->stopRecording();
    model->releaseResources();
}
