// SPDX-License-Identifier: GPL-3.0-or-later
#include "pipeline/PipelineNeighbours.h"
#include "pipeline/ProjectViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"

#include <utility>

// What the run is doing now, and what the engine reports while it works.
// The engine's reports reach the view model on the main thread, in order
// (RunEvents), so each published change and its write happen together.

namespace {

// The task of the run as stored now, changed in one write transaction.
bool modifyTask(const std::optional<RTask>& task, const std::function<void(RTask&)>& change) {
    if (!task) {
        LogMan::app().error(QStringLiteral("can't get sub task"));
        return false;
    }
    ObjectStore::write([&](WriteTxn& t) {
        const std::optional<RTask> stored = ObjectStore::object<RTask>(task->taskId);
        if (!stored)
            return;
        RTask changed = *stored;
        change(changed);
        // A report that changes nothing (the same language for every chunk)
        // leaves the record as it is.
        if (!(changed == *stored))
            t.update(changed);
    });
    return true;
}

// One field of the run's task as stored now; none when the task is gone.
// Reports that repeat for every chunk mostly change nothing: one field tells.
template <class T> std::optional<T> storedTaskField(const std::optional<RTask>& task, const char* field) {
    if (!task)
        return std::nullopt;
    const auto values = ObjectStore::fieldValues<RTask>(
        {QString::fromLatin1(field)}, Query().where(QString::fromLatin1(RTask::primaryKeyName), task->taskId).limit(1));
    if (values.isEmpty())
        return std::nullopt;
    try {
        return Column<T>::fromSql(values[0][0], field);
    } catch (const ObjectStoreError& error) {
        // A value this version cannot read tells nothing: the report writes its own.
        if (error.kind() != ObjectStoreError::Kind::badValue)
            throw;
        return std::nullopt;
    }
}

} // namespace

void ProjectViewModel::interruptSubTask() {
    const LogMan& log = LogMan::app();
    const TaskProcessingState step = std::exchange(currentTaskState, TaskProcessingState::interrupt);
    m_stopAsked = true;
    emit changed();
    if (!currentTask) {
        log.error(QStringLiteral("can't get task"));
        cancelRun();
        return;
    }
    // Marked first: a translation or an LLM role told to stop ends at once,
    // and its end marks the task finished.
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RTask>(currentTask->taskId, [](RTask& stored) { stored.state = TaskState::interrupting; });
    });
    currentTask = ObjectStore::object<RTask>(currentTask->taskId).value_or(*currentTask);
    log.info(QStringLiteral("sub task interrupt"));
    if (step == TaskProcessingState::autoTranslating) {
        log.info(QStringLiteral("interrupt translate process"));
        if (m_services.neighbours.interruptTranslation(*this))
            log.trace(QStringLiteral("TranslationVM stopTask"));
    } else if (step == TaskProcessingState::autoLLMing) {
        log.info(QStringLiteral("interrupt LLM processor"));
        if (m_services.neighbours.interruptLLMProcessor(*this))
            log.trace(QStringLiteral("LLM batch stopped"));
    }
    // The engine stops at its next check (a service's request at once) and
    // the run's own clean-up ends it; a step after the run (the dictionary's
    // background work) is cancelled and the chain ends after it.
    cancelRun();
    emit changed();
}

void ProjectViewModel::onEngineCancelled() {
    LogMan::app().info(QStringLiteral("sub task interrupt finished"));
    currentTaskState = TaskProcessingState::normal;
    emit changed();
    modifyTask(currentTask, [this](RTask& stored) {
        pauseCutShortRun(stored);
        addElapsedRunTime(stored);
    });
}

void ProjectViewModel::onEngineStarted() {
    // Each encoder pass reports it; only the first one of a run counts.
    if (currentTaskPreProcessingState == TaskPreProcessingState::finish)
        return;
    if (!currentTask) {
        LogMan::app().error(QStringLiteral("can't get sub task"));
        return;
    }
    if (storedTaskField<TaskState>(currentTask, "state") != TaskState::preProcessing)
        return;
    modifyTask(currentTask, [](RTask& task) { task.state = TaskState::processing; });
    currentTaskPreProcessingState = TaskPreProcessingState::finish;
    emit changed();
}

void ProjectViewModel::onLanguageDetected(const QString& code) {
    lang = code;
    emit changed();
    if (storedTaskField<QString>(currentTask, "lang") != code)
        modifyTask(currentTask, [&](RTask& stored) { stored.lang = code; });
}

void ProjectViewModel::onCoreMLUsage(int flag) {
    if (storedTaskField<bool>(currentTask, "useCoreML") != (flag == 1))
        modifyTask(currentTask, [&](RTask& stored) { stored.useCoreML = flag == 1; });
}

void ProjectViewModel::onEngineProgress(int percent) {
    logEngineProgress(percent);
    if (!currentTask) {
        LogMan::app().error(QStringLiteral("can't get sub task"));
        return;
    }
    // Comes many times a run: only the one field is rewritten.
    ObjectStore::write([&](WriteTxn& t) {
        t.setFields<RTask>(currentTask->taskId, {WriteTxn::assign(&RTask::currentPrecentFromC, percent)});
    });
}

void ProjectViewModel::logEngineProgress(int percent) {
    LogMan::app().debug(QStringLiteral("task process change to ") + QString::number(percent));
}
