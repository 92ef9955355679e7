// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/coreml/ParakeetRun.h"

#include "engines/coreml/EngineRunSupport.h"
#include "engines/coreml/OnDeviceModelNames.h"
#include "engines/coreml/ParakeetEngine.h"
#include "engines/coreml/ParakeetRows.h"
#include "media/MediaKit.h"
#include "pipeline/ProjectViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/AppPaths.h"
#include "shared/LogMan.h"

#include <QDir>

#include <thread>

namespace ParakeetRun {
namespace {

// On the main thread: the text stored, the rows made, then the pipeline's finish.
void finishRun(ProjectViewModel& vm, const RTask& task, const ParakeetResult& result, RunEvents& events) {
    if (vm.isAbandoned()) {
        events.post(FinishEvent{task, QString()});
        return;
    }
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RTask>(task.taskId, [&](RTask& stored) {
            stored.wkState = RWKState::finished;
            stored.transcription = result.text;
        });
    });
    if (vm.currentTask) {
        const RTask stored = ObjectStore::object<RTask>(vm.currentTask->taskId).value_or(*vm.currentTask);
        const ParakeetRows::Outcome outcome = ParakeetRows::makeParakeetRows(vm.freshProject(), stored, result);
        if (outcome.toast)
            LogMan::app().info(*outcome.toast);
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RTask>(stored.taskId, [&](RTask& row) { row.finishSTCount = qint64(outcome.rows.size()); });
        });
    }
    events.post(FinishEvent{task, result.text});
}

struct RunInputs {
    RTask task;
    QString modelFile;
    QString wavPath;
    int threads = 1;
};

// The project's thread count when it sets one; else half the processors, at
// most four: the recogniser's small steps gain little from more threads and
// lose much to their waiting on a busy machine.
int threadCount(qint64 projectThreads) {
    const int processors = int(std::max(1u, std::thread::hardware_concurrency()));
    if (projectThreads > 0)
        return int(std::clamp<qint64>(projectThreads, 1, processors));
    return std::clamp(processors / 2, 1, 4);
}

void performRun(const RunInputs& in, const QPointer<ProjectViewModel>& vm, RunEvents& events,
                const CancelToken& cancel) {
    std::optional<ParakeetResult> result;
    {
        ParakeetEngine engine(in.modelFile);
        events.post(EngineEvent{EngineEvent::Kind::started, {}, false, 0});
        const QList<float> samples = MediaKit::decodeWaveFile(in.wavPath);
        result =
            engine.recognize(std::span<const float>(samples.constData(), size_t(samples.size())), in.threads, cancel);
    }
    if (cancel.isCancelled() || !result) {
        EngineRunSupport::endCancelled(events);
        return;
    }
    const std::shared_ptr<RunEvents> channel = events.shared_from_this();
    EngineRunSupport::onMain(
        vm, [task = in.task, r = *result, channel](ProjectViewModel& m) { finishRun(m, task, r, *channel); }, true);
}

} // namespace

std::optional<QString> modelFolderPath(const QString& name) {
    return OnDeviceModelNames::folderUnder(AppPaths::speechToolkitModelsPath(), name);
}

void runParakeetTask(ProjectViewModel& vm, const RTask& task, const QString& wavPath) {
    if (task.modelKeyParakeet.isEmpty())
        throw EngineRunSupport::modelNotAccessible();
    const QString folder = EngineRunSupport::requireModelFolder(modelFolderPath(task.modelKeyParakeet));
    EngineRunSupport::markStarted(vm, task, task.lang);

    RunInputs in;
    in.task = vm.currentTask.value_or(task);
    in.modelFile = QDir(folder).filePath(ParakeetEngine::kModelFileName);
    in.wavPath = wavPath;
    in.threads = threadCount(vm.project.threads);

    EngineRunSupport::launch(vm, [in](const QPointer<ProjectViewModel>& target, RunEvents& events,
                                      const CancelToken& cancel) { performRun(in, target, events, cancel); });
}

} // namespace ParakeetRun
