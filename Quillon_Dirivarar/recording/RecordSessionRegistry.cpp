// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/RecordSessionRegistry.h"

#include "data/RProject.h"
#include "platform/objectstore/ObjectStore.h"
#include "recording/RecordViewModel.h"
#include "shared/LogMan.h"

#include <QPointer>
#include <QTimer>

#include <utility>

namespace {

// Keeps one shared session model per project id, hands it out, and ends sessions when their
// project is deleted or the program quits. modelFor() fills the map, and a released model is
// replaced there on the next request. Deleting a project takes its model out before stopping and
// releasing it. finishRecordings() stops the active sessions first, then waits on their state
// signals with a time limit.
bool records(const RecordViewModel& model) {
    const StreamState state = model.streamState();
    return model.recording() || state == StreamState::capturing || state == StreamState::stopping;
}

bool isDeleted(const QString& projectId) {
    const auto p = ObjectStore::object<RProject>(projectId);
    // A project that the store no longer holds counts as deleted too.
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
    // The model of a project that still exists stays in the map after its release, so find() can
    // return a released model; modelFor() checks for that and overwrites the entry.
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
    // Taking the model out first means find() no longer offers it while it stops, and the local
    // pointer keeps it alive until the release is over.
    const std::shared_ptr<RecordViewModel> model = m_models.take(projectId);
    if (!model)
        return;
    // A session already in the stopping state is not told to stop again unless it still reports
    // that it is recording.
    if (model->recording() || model->streamState() == StreamState::capturing)
        model->stopRecording();
    model->releaseResources();
}

bool RecordSessionRegistry::anyRecording() const {
    for (const auto& model : m_models)
        if (!model->isResReleased() && records(*model))
            return true;
    return false;
}

void RecordSessionRegistry::finishRecordings(std::function<void()> done, int limitMs) {
    QList<std::shared_ptr<RecordViewModel>> stopped;
    for (const auto& model : m_models)
        if (!model->isResReleased() && records(*model)) {
            model->stopRecording();
            stopped << model;
        }
    // The wait lives on the main thread's loop: each session tells when its
    // state changes, and the limit ends it all the same.
    auto* waiter = new QObject(this);
    // The settle lambda is copied into every connection and timer, so the callback sits behind a
    // shared pointer: whichever copy ends the wait first empties it for the others, and `done`
    // runs once.
    auto finished = std::make_shared<std::function<void()>>(std::move(done));
    // Capturing `stopped` keeps the sessions alive until the waiter and its connections are gone,
    // even if the map drops them meanwhile.
    const auto settle = [waiter, finished, stopped](bool timedOut) {
        if (!timedOut)
            for (const auto& model : stopped)
                if (!model->isResReleased() && records(*model))
                    return;
        if (timedOut)
            LogMan::app().warning(QStringLiteral("a recording's file was not finished in time"));
        const std::function<void()> callback = std::exchange(*finished, {});
        waiter->deleteLater();
        if (callback)
            callback();
    };
    for (const auto& model : stopped)
        connect(model.get(), &RecordViewModel::streamStateChanged, waiter, [settle] { settle(false); });
    // With the waiter as context, the timers and connections end with it; as it is a child of the
    // registry, destroying the registry before the wait ends means `done` never runs.
    QTimer::singleShot(limitMs, waiter, [settle] { settle(true); });
    // Nothing to wait for, or every stop done at once: on the next turn, as the waits are.
    QTimer::singleShot(0, waiter, [settle] { settle(false); });
}
