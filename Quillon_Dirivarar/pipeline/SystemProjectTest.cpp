// SPDX-License-Identifier: GPL-3.0-or-later
#include "pipeline/SystemProjectTest.h"

#include "media/ModelTest.h"
#include "pipeline/PipelinePort.h"
#include "pipeline/PipelineServices.h"
#include "pipeline/ProjectViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"
#include "shared/MSysKit.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"

#include <QCoreApplication>
#include <QPointer>

#include <memory>

namespace SystemProjectTest {
namespace {

// The run of one test: holds the project's view model until the run ends.
struct TestRun {
    std::shared_ptr<ProjectViewModel> vm;
    QPointer<QObject> context;
    Done done;
    bool ended = false;
    QList<QMetaObject::Connection> connections;

    // Reached from the finish, the stop and the error paths. The first call wins, so a run that
    // reports a stop and then throws still calls done once.
    void end(const std::optional<RTask>& task) {
        if (ended)
            return;
        ended = true;
        // The connected functions hold this run, and the run holds the view model they are
        // connected to. Disconnecting and letting the view model go breaks that circle, which
        // would otherwise keep both alive.
        for (const auto& c : connections)
            QObject::disconnect(c);
        // The view model may be inside its own signal: it is let go on a later turn.
        if (auto held = std::move(vm))
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [held] {}, Qt::QueuedConnection);
        if (context && done)
            done(task);
    }
};

// Makes the view model, connects to its end signals, then makes and runs the task. Each way out
// goes through TestRun::end, with a task only after runFinished.
void startTask(PipelineServices& services, const QString& projectId, const MakeTask& makeTask,
               const std::shared_ptr<TestRun>& run) {
    // Read again by its key, because the extraction that may have come before can have changed the
    // stored project.
    const auto stored = ObjectStore::object<RProject>(projectId);
    if (!stored) {
        run->end(std::nullopt);
        return;
    }
    run->vm = ProjectViewModel::make(services, *stored);
    ProjectViewModel* vm = run->vm.get();
    // Connected before runTask, so an end signalled during that call is not missed.
    run->connections << QObject::connect(vm, &ProjectViewModel::runFinished, vm, [run](ProjectViewModel* finished) {
        // The task is read from the store to get its values as of the end of the run; with no
        // current task the result is none.
        const auto task =
            finished->currentTask ? ObjectStore::object<RTask>(finished->currentTask->taskId) : std::optional<RTask>();
        run->end(task);
    });
    run->connections << QObject::connect(vm, &ProjectViewModel::runStopped, vm,
                                         [run](ProjectViewModel*, bool) { run->end(std::nullopt); });
    try {
        const RTask task = makeTask(*vm);
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RProject>(projectId, [&](RProject& p) { p.latestTask = Link<RTask>::to(task); });
        });
        // The view model was made before latestTask was written, so its copy of the project is
        // refreshed before the run starts.
        vm->project = vm->freshProject();
        vm->runTask(task);
    } catch (const DomainError& error) {
        // Covers a DomainError from making the task, from storing the link and from starting the
        // run.
        services.port.reportError(error, QStringLiteral("model test"), true);
        run->end(std::nullopt);
    }
}

} // namespace

RProject project(const QString& domain) {
    if (auto p = ObjectStore::object<RProject>(projectKey))
        return *p;
    throw DomainError(domain, missingProjectCode, Texts::textSystemErrorCantGetSyste());
}

// The services are captured by reference for the extraction's callback, so they must outlive it.
// Without extraction the task starts inside this call, and done may be called before it returns,
// for example when makeTask throws.
void run(PipelineServices& services, const RProject& project, MakeTask makeTask, QObject* context, Done done) {
    auto testRun = std::make_shared<TestRun>();
    testRun->context = context;
    testRun->done = std::move(done);
    const QString projectId = project.projectId;
    if (!MediaKit::needsAudioExtraction(project)) {
        startTask(services, projectId, makeTask, testRun);
        return;
    }
    LogMan::app().info(QStringLiteral("model test: extracting the audio of ") + projectId);
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(projectId, [](RProject& p) { p.state = ProjectState::audioExtracting; });
    });
    const auto then = [&services, projectId, makeTask, testRun] { startTask(services, projectId, makeTask, testRun); };
    // With no prepare function set, the run goes straight on to the task.
    if (services.prepareAddedProjects)
        services.prepareAddedProjects({*ObjectStore::object<RProject>(projectId)}, then);
    else
        then();
}

// The slot must not be null and must stay valid until the run ends, as the callback keeps the bare
// pointer to clear it. The slot doubles as the lock: it is filled only once the test project has
// been found, so a refusal or a missing project leaves it as it was.
bool startCatalogueTest(PipelineServices& services, CatalogueTest test, QObject* context) {
    if (!test.slot->isEmpty()) {
        services.port.showAlert(QString(), Texts::textCantTestTwoModelsAtTheSameTimePleaseWaitTheP());
        return false;
    }
    RProject p;
    try {
        p = project(test.domain);
    } catch (const DomainError& error) {
        services.port.reportError(error, QStringLiteral("model test"), true);
        return false;
    }
    *test.slot = test.model;
    if (test.slotChanged)
        test.slotChanged();
    // The slot is taken and sleep held off before run, since run may call the callback at once and
    // that undoes both.
    services.sleepPrevention.startUnsleepActivity();
    PipelineServices* lent = &services;
    QString* slot = test.slot;
    run(services, p, test.makeTask, context,
        [lent, slot, model = test.model, changed = test.slotChanged](const std::optional<RTask>& task) {
            // A failed or cancelled run shows no report here, but the steps after this block still
            // release sleep and free the slot.
            if (task) {
                lent->port.postNotification(notificationTitle(*task), {});
                lent->port.showAlert(QString(), reportText(*task, model));
            }
            lent->sleepPrevention.stopUnsleepActivity();
            // Cleared before changed is called, so a listener that reads the slot finds it free.
            slot->clear();
            if (changed)
                changed();
        });
    return true;
}

// The model name comes from the caller, while language, time and text come from the task as passed
// in.
QString reportText(const RTask& task, const QString& model) {
    ModelTestResult result;
    result.modelKey = model;
    result.lang = task.lang;
    result.totalUseTime = task.totalUseTime;
    result.transcription = task.transcription;
    return MediaKit::modelTestReportText(result);
}

QString notificationTitle(const RTask& task) {
    return Texts::textTestCompletedTotalUseTi() + u' ' + MediaKit::modelTestDurationText(task.totalUseTime);
}

} // namespace SystemProjectTest
