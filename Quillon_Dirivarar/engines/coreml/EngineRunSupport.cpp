// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/coreml/EngineRunSupport.h"

#include "pipeline/PipelineNeighbours.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"
#include "shared/MSysKit.h"
#include "texts/Texts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaObject>

#include <exception>

namespace EngineRunSupport {

// Carries an on-device engine's run from its start write to an early end. launch puts a body on
// the pipeline's runner, and that body comes back to the view model through onMain, which queues a
// step for the application object's thread. A cancel and a failure both leave as a CleanEvent on
// the run's event channel and differ in whether an error travels with it.
DomainError modelNotAccessible() {
    return ProjectViewModel::error(4034, Texts::textModelFileCanNotBeAccessed());
}

QString requireModelFolder(const std::optional<QString>& folder) {
    if (!folder || !QFileInfo::exists(*folder))
        throw modelNotAccessible();
    return *folder;
}

void markStarted(ProjectViewModel& vm, const RTask& task, const QString& language) {
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RTask>(task.taskId, [&](RTask& stored) {
            stored.state = TaskState::preProcessing;
            stored.lang = language;
            stored.wkState = RWKState::processing;
        });
        t.modify<RProject>(vm.projectId, [](RProject& stored) {
            // A project deleted in the meantime keeps that state; the run must not turn it back to
            // running.
            if (stored.state != ProjectState::deleted)
                stored.state = ProjectState::running;
        });
    });
    // Both copies are read again after the write, so the mail goes out with the stored states; the
    // passed task stands in if its record is gone.
    vm.project = vm.freshProject();
    vm.currentTask = ObjectStore::object<RTask>(task.taskId).value_or(task);
    vm.services().neighbours.sendStartedEmail(vm);
    vm.currentTaskPreProcessingState = TaskPreProcessingState::working;
}

void onMain(const QPointer<ProjectViewModel>& target, std::function<void(ProjectViewModel&)> fn, bool lastStep) {
    // Queued even when called on the main thread, so fn never runs inside the caller. target is
    // tested at delivery, as the view model can go while the call waits.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [target, fn = std::move(fn), lastStep] {
            if (target)
                target->runStep(fn, lastStep);
        },
        Qt::QueuedConnection);
}

void launch(ProjectViewModel& vm, RunBody body) {
    QPointer<ProjectViewModel> target(&vm);
    MSysKit* sleep = &vm.services().sleepPrevention;
    std::shared_ptr<RunEvents> events = vm.runEvents();
    vm.currentTaskThread = vm.services().runner.start([target, sleep, events, body](const CancelToken& cancel) {
        sleep->startUnsleepActivity();
        try {
            body(target, *events, cancel);
        } catch (const DomainError& error) {
            // A DomainError thrown after a cancel counts as the cancel, so no error is reported.
            if (cancel.isCancelled())
                endCancelled(*events);
            else
                endFailed(*events, error);
        } catch (const std::exception& error) {
            endFailed(*events, DomainError::text(QString::fromUtf8(error.what())));
        }
        // Reached after a normal return and after either handler, which keeps the keep-awake start
        // and stop paired.
        sleep->stopUnsleepActivity();
    });
    vm.hasTaskThread = true;
    emit vm.changed();
}

void endCancelled(RunEvents& events) {
    LogMan::app().info(QStringLiteral("user cancel whisperkit task"));
    events.post(CleanEvent{});
}

void endFailed(RunEvents& events, const DomainError& error) {
    events.post(CleanEvent{error, QString()});
}

} // namespace EngineRunSupport
