// SPDX-License-Identifier: GPL-3.0-or-later
// How translation work enters a project's model: the silent road of the
// pipeline and the live captions, with its task slot, and the editor road.
#include "translation/TranslateTaskViewModel.h"

#include "data/RModel.h"
#include "editor/TaskEditorViewModel.h"
#include "pipeline/ProjectViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/ServiceSettings.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Translation.h"
#include "shared/LogMan.h"
#include "subtitles/ExportKit.h"
#include "texts/LanguageNames.h"
#include "texts/Texts.h"
#include "translation/GptTranslator.h"
#include "translation/LibreTranslator.h"
#include "translation/OnDeviceTranslation.h"
#include "translation/ServiceEngines.h"
#include "translation/TranslatePort.h"
#include "velkkit/DomainError.h"

#include <utility>

namespace {

// These engines read their setup from a GptSlot. They may start with an empty target language,
// which stops the other engines, and they are the ones given a project and context rows in their
// request.
bool isLLMEngine(TransEngine engine) {
    return engine == TransEngine::gpt || engine == TransEngine::gpt2 || engine == TransEngine::gpt3;
}

// The task's completion and those of the tasks merged into it, in that order.
TranslateTaskViewModel::Done taskCompletion(const TranslateTaskViewModel::STTransTask& task) {
    // Both the completion and the merged list are copied into the closure, so it stays usable
    // after its task has been moved or dropped. A task that already absorbed others still yields
    // one Done that calls them all.
    return [completion = task.completion, merged = task.mergedCompletions] {
        if (completion)
            completion();
        for (const auto& done : merged)
            if (done)
                done();
    };
}

} // namespace

// ---- Silent road ------------------------------------------------------------------------------

void TranslateTaskViewModel::translateRowsSilently(const QList<RSubtitle>& rows, ProjectViewModel* vm,
                                                   const std::optional<RProject>& project, Done completion) {
    // No rows counts as finished work: the completion is called at once, before this method
    // returns, so the caller goes on.
    if (rows.isEmpty()) {
        if (completion)
            completion();
        return;
    }
    // The values come in rising order of precedence: the saved settings first, then the view
    // model's project, then the project passed in. When both projects are given, the passed one
    // wins.
    TransEngine engine = SettingsStore::read(SettingsKey::latest_auto_trans_engine);
    QString source = SettingsStore::read(SettingsKey::latest_auto_trans_from);
    QString target = SettingsStore::read(SettingsKey::latest_auto_trans_to);
    // Engine and both languages are taken together, so they come from one source. An empty
    // language in the project replaces a filled one from the settings.
    const auto take = [&](const RProject& p) {
        engine = p.autoTransEngine;
        source = p.autoTransFrom;
        target = p.autoTransTo;
    };
    if (vm)
        take(vm->freshProject());
    if (project)
        take(*project);
    // Only the target is tested here. An empty source goes on to startEngine, where each engine
    // decides whether it can do without one.
    if (target.isEmpty() && !isLLMEngine(engine)) {
        if (completion)
            completion();
        return;
    }
    // The target stands before the source here, the reverse of startEngine's parameters. Both are
    // strings, so swapping them would still compile and would translate in the wrong direction.
    STTransTask task{engine, vm, rows, target, source, std::move(completion), {}};
    // The slot holds one silent task at a time. While it is taken, new rows go to the waiting
    // list, and finishActiveTask starts them later.
    if (!activeTranslateTask) {
        startSilentTask(std::move(task));
        return;
    }
    const LogMan& log = LogMan::app();
    log.trace(QStringLiteral("current has translate task, add to waiting list"));
    if (!waitingTransTasks.isEmpty()) {
        STTransTask& first = waitingTransTasks.first();
        // Logged before the append, so the number is the rows already waiting: with 5 waiting and
        // 3 new, it says 5 and the task then holds 8. The joined rows run with the engine,
        // languages and project of the task they join.
        log.trace(QStringLiteral("translate task merge to current waitting task -> %1").arg(first.rows.size()));
        first.rows.append(task.rows);
        // The merged task ends with the one it joined, so its caller goes on.
        first.mergedCompletions.append(taskCompletion(task));
    } else {
        waitingTransTasks.append(std::move(task));
    }
}

// Takes the slot, turns the model to the silent road, makes the translation column visible and
// hands the rows to startEngine. The task is taken by value because it must outlast the slot's
// copy.
void TranslateTaskViewModel::startSilentTask(STTransTask task) {
    const LogMan& log = LogMan::app();
    // The callers in this file test the slot before they call. This check keeps the rule of one
    // active task for a start that did not.
    if (activeTranslateTask) {
        log.trace(QStringLiteral("current has active translate task, add to waiting list"));
        waitingTransTasks.append(std::move(task));
        return;
    }
    log.trace(QStringLiteral("current task rows count: %1").arg(task.rows.size()));
    // Copied, not moved: startEngine gets the rows by reference and may call finish before it
    // returns, which empties the slot. The rows it reads belong to the local task and so stay
    // alive.
    activeTranslateTask = task;
    // Set before the engine starts, because startOnDevice reads it to decide whether to repeat its
    // notice, and the run reads it when it ends to report failed rows.
    m_isSlient = true;
    // Must come before startEngine, which looks at projectVM() for the LLM engines. A task without
    // a project clears the one left by an earlier task.
    setProjectVM(static_cast<ProjectViewModel*>(task.projectVM.data()));

    if (ProjectViewModel* vm = projectVM()) {
        if (const auto p = ObjectStore::object<RProject>(vm->projectId))
            if (const auto latest = p->latestTask.key())
                ObjectStore::write(
                    [&](WriteTxn& t) { t.setFields<RTask>(*latest, {WriteTxn::assign(&RTask::showText1, true)}); });
    } else if (SettingsStore::read(SettingsKey::editor_edit_mode)) {
        SettingsStore::write(SettingsKey::editor_edit_mode, false);
    }
    // An open editor may show another task than the project's latest one, so its own task is
    // switched to show the translation too.
    if (TaskEditorViewModel* editor = taskEditViewModel())
        showText1(editor->task());

    const Done done = taskCompletion(task);
    const auto self = shared_from_this();
    // Passed to startEngine twice, as the completion of a run that ends and as the finish of a
    // start that gives up before any run. Either way the slot is freed and the next waiting task
    // gets its turn. Holding self keeps the model alive until then.
    const Done finish = [self, done] { self->finishActiveTask(done); };
    try {
        startEngine(task.engine, task.lastFromLang, task.lastTransLang, task.rows, std::nullopt, true, finish, finish);
    } catch (const DomainError& error) {
        // Only logged: startEngine calls finish before it throws for a missing DeepL target, so
        // the slot is already free. Finishing again here could empty the slot of the next task,
        // which finish may have just started.
        log.error(QStringLiteral("translate slient core error: ") + error.localizedDescription());
    }
}

// The slot is emptied before the completion runs, so a completion that brings new rows can start
// them directly, ahead of the waiting task. In that case runNextWaitingTask finds the slot taken
// and leaves the waiting task for the next finish.
void TranslateTaskViewModel::finishActiveTask(const Done& completion) {
    activeTranslateTask.reset();
    if (completion)
        completion();
    runNextWaitingTask();
}

void TranslateTaskViewModel::runNextWaitingTask() {
    LogMan::app().trace(QStringLiteral("translate slient complete, next %1").arg(waitingTransTasks.size()));
    if (waitingTransTasks.isEmpty() || activeTranslateTask)
        return;
    startSilentTask(waitingTransTasks.takeFirst());
}

// ---- Editor road ------------------------------------------------------------------------------

QString TranslateTaskViewModel::takeSourceLanguage(const QString& projectId) {
    // Returns the project's source language, working it out and storing it on the first call that
    // can. Later calls return the stored value. An unknown project, or a language that cannot be
    // settled, gives an empty string and writes nothing.
    const std::optional<RProject> project = ObjectStore::object<RProject>(projectId);
    if (!project)
        return QString();
    if (!project->autoTransFrom.isEmpty())
        return project->autoTransFrom;
    // The recognizer's locale ("en_US") or the transcription language, as the
    // translation languages name it ("en"); automatic languages say nothing
    // until one was detected.
    QString spoken;
    if (project->engine == TranscribeEngine::apple)
        spoken = canonicalLocaleId(project->modelApple.value_or(QString()));
    else if (project->lang != QLatin1String("auto") && project->lang != QLatin1String("autoDetect"))
        spoken = project->lang;
    else
        spoken = project->langDetected.value_or(QString());
    // Keeps what stands before the first underscore: "en_US" becomes "en", while "en" has no
    // underscore and stays whole.
    spoken = spoken.section(u'_', 0, 0);
    // The code is accepted only if a language record exists under it and is marked for
    // translation, so a spoken language outside the translation list is never stored as the
    // source.
    const std::optional<RLang> language = spoken.isEmpty() ? std::nullopt : ObjectStore::object<RLang>(spoken);
    if (!language || !language->translate)
        return QString();
    ObjectStore::write([&](WriteTxn& txn) {
        txn.setFields<RProject>(projectId, {WriteTxn::assign(&RProject::autoTransFrom, spoken)});
    });
    return spoken;
}

// Translates the editor's work as the user asked: a task in the text editor style goes out as one
// document, and other tasks as rows, wrapped in one undo step.
void TranslateTaskViewModel::startTranslate(const RProject& project, const RTask& task, const QString& source,
                                            const QString& target, bool selectedOnly) {
    if (m_services.saveChangedSettingsToSystemPreset)
        m_services.saveChangedSettingsToSystemPreset(project);
    const TransEngine engine = project.autoTransEngine;
    const auto self = shared_from_this();
    const Done afterRun = [self] { self->refreshEditorAfterRun(); };
    // The stored record is preferred to the caller's copy, so the view style and the text sent are
    // the current ones. The copy serves when nothing is stored under the id.
    const RTask stored = ObjectStore::object<RTask>(task.taskId).value_or(task);
    if (stored.taskViewStyle == RTaskViewStyle::texteditor) {
        // The rows are empty because the text itself is sent. The last argument is a function that
        // does nothing, not an empty Done, since startEngine calls finish without testing it.
        startEngine(engine, source, target, {}, stored.taskViewTextResult, false, afterRun, [] {});
        return;
    }
    m_isSlient = false;
    if (SettingsStore::read(SettingsKey::editor_edit_mode))
        SettingsStore::write(SettingsKey::editor_edit_mode, false);

    TaskEditorViewModel* editor = taskEditViewModel();
    if (!editor)
        return;
    QList<RSubtitle> rows;
    if (selectedOnly) {
        for (const RSubtitle& row : editor->subtitles())
            if (editor->isSelected(row))
                rows.append(row);
        RSubtitleOrder::sortStandard(rows);
        // With nothing selected the user is asked first. Declining leaves without any change to
        // the rows; agreeing takes what the editor offers as selected or all rows.
        if (rows.isEmpty()) {
            if (!m_services.port.confirmWarning(Texts::textCurrentDotNotSelectAnyS(), Texts::textOK()))
                return;
            rows = editor->selectedOrAllRows();
        }
    } else {
        rows = editor->visibleRows();
    }
    if (rows.isEmpty()) {
        // Leaves before the undo step is opened below, so no step stays open without a run to
        // close it.
        editor->raiseToast(Texts::textNoRowsToTranslate());
        return;
    }
    showText1(editor->task());
    const Done closeStep = editorStepCloser(*editor, rows);
    // The step is closed on both ways out: after the refresh when the run completes, and through
    // finish when the start gives up or the rows join a loop already running. The DeepL exception
    // also passes through finish first, so it leaves no open step.
    startEngine(
        engine, source, target, rows, std::nullopt, false,
        [afterRun, closeStep] {
            afterRun();
            closeStep();
        },
        closeStep);
}

// Translates the selected rows on the device whatever engine the project has set, going straight
// to startOnDevice and past the checks in startEngine. Without an editor it does nothing.
void TranslateTaskViewModel::startAppleTranslation(const QString& source, const QString& target) {
    TaskEditorViewModel* editor = taskEditViewModel();
    if (!editor)
        return;
    QList<RSubtitle> rows;
    for (const RSubtitle& row : editor->subtitles())
        if (editor->isSelected(row))
            rows.append(row);
    RSubtitleOrder::sortStandard(rows);
    if (rows.isEmpty()) {
        if (!m_services.port.confirmWarning(Texts::textCurrentDotNotSelectAnyS(), Texts::textOK()))
            return;
        rows = editor->selectedOrAllRows();
    }
    // Here the caller is told by an exception, where startTranslate shows a toast. It is thrown
    // before the undo step opens.
    if (rows.isEmpty())
        throw DomainError(kErrorDomain, 4017, Texts::textNoRowsToTranslate());
    showText1(editor->task());
    const auto self = shared_from_this();
    // The project's engine only picks between the two on-device kinds: a project set to DeepL, for
    // example, runs as appleTranslate.
    const TransEngine engine = editor->project().autoTransEngine == TransEngine::appleTranslate26
                                   ? TransEngine::appleTranslate26
                                   : TransEngine::appleTranslate;
    const Done closeStep = editorStepCloser(*editor, rows);
    startOnDevice(
        engine, source, target, rows, std::nullopt,
        [self, closeStep] {
            self->refreshEditorAfterRun();
            closeStep();
        },
        closeStep);
}

// ---- Batch road -------------------------------------------------------------------------------

void TranslateTaskViewModel::translateProjectRows(const RProject& project, const RTask& task,
                                                  const QList<RSubtitle>& rows, Done completion) {
    // Called once, a turn after the run's end: its report of failed rows,
    // said right after its end step, has reached the port by then.
    auto once = std::make_shared<Done>(std::move(completion));
    const auto self = shared_from_this();
    // May be called more than once. With DeepL and no target, startEngine calls it and then
    // throws, and the catch below calls it again. The exchange empties the shared Done on the
    // first call, so the second returns at the test.
    const Done done = [self, once] {
        if (!*once)
            return;
        QMetaObject::invokeMethod(
            self.get(),
            [self, completion = std::exchange(*once, Done())] {
                // Cleared before the completion is called, because the completion may start the
                // next project, which sets its own m_batchProject.
                self->m_batchProject.reset();
                if (completion)
                    completion();
            },
            Qt::QueuedConnection);
    };
    m_isSlient = false;
    // With no project view model, startEngine looks for the LLM engines' project in the open
    // editor and, failing that, in m_batchProject.
    setProjectVM(nullptr);
    // Must run before the project is read again on the next line: it may write autoTransFrom, and
    // the fresh record then carries it into m_batchProject and the saved preset.
    const QString source = takeSourceLanguage(project.projectId);
    const RProject stored = ObjectStore::object<RProject>(project.projectId).value_or(project);
    m_batchProject = stored;
    if (m_services.saveChangedSettingsToSystemPreset)
        m_services.saveChangedSettingsToSystemPreset(stored);
    if (rows.isEmpty()) {
        m_services.port.showErrorAlert(Texts::textNoRowsToTranslate());
        return done();
    }
    showText1(task);
    try {
        startEngine(stored.autoTransEngine, source, stored.autoTransTo, rows, std::nullopt, false, done, done);
    } catch (const DomainError& error) {
        // startEngine throws without showing anything, so the message is shown here. Calling done
        // afterwards does no harm if it was already called.
        m_services.port.showErrorAlert(error.localizedDescription());
        done();
    }
}

// A translation from the editor is one step of its undo history, from before
// the first row is written until the run ends or gives up.
TranslateTaskViewModel::Done TranslateTaskViewModel::editorStepCloser(TaskEditorViewModel& editor,
                                                                      const QList<RSubtitle>& rows) {
    // The step is opened for the ids of the rows about to be written, and its number ties the
    // later close to this step.
    const qint64 step = editor.openRowStep(EditorHistory::idsOf(rows));
    // The run can outlast the editor. The guard turns null when the editor is destroyed, and
    // closing is then skipped.
    return [guard = QPointer<QObject>(&editor), step] {
        if (auto* model = static_cast<TaskEditorViewModel*>(guard.data()))
            model->closeRowStep(step);
    };
}

// Makes the translation column visible for a task. It writes only when the stored flag is off, and
// reloads the editor only when that editor shows this very task.
void TranslateTaskViewModel::showText1(const RTask& task) {
    const auto stored = ObjectStore::object<RTask>(task.taskId);
    if (!stored || stored->showText1)
        return;
    ObjectStore::write(
        [&](WriteTxn& t) { t.setFields<RTask>(task.taskId, {WriteTxn::assign(&RTask::showText1, true)}); });
    if (TaskEditorViewModel* editor = taskEditViewModel(); editor && editor->task().taskId == task.taskId)
        editor->reloadRecords();
}

// ---- Both roads -------------------------------------------------------------------------------

void TranslateTaskViewModel::notAvailable(const QString& message, const Done& finish) {
    m_services.port.showErrorAlert(message);
    finish();
}

// Checks what the engine needs and then starts a run. The two callbacks divide the outcomes:
// completion goes to a run that starts, finish is called when none does. Engines that leave the
// switch by break get their translator from m_services.otherEngines; LibreTranslate and the
// on-device engines are started from within it.
void TranslateTaskViewModel::startEngine(TransEngine engine, const QString& source, const QString& target,
                                         const QList<RSubtitle>& rows, const std::optional<QString>& documentText,
                                         bool silent, Done completion, const Done& finish) {
    TranslatePort& port = m_services.port;
    // Shows the message, opens the preferences if a key or address is what is missing, and then
    // finishes. It captures by reference and so may be used only during this call.
    const auto alert = [&](const QString& message, bool preferences) {
        port.showErrorAlert(message);
        if (preferences)
            port.openTranslatePreferences();
        finish();
    };
    const bool languagesMissing = source.isEmpty() || target.isEmpty();
    switch (engine) {
    case TransEngine::libreTranslate: {
        // On the silent road a missing source ends the start quietly. The test comes before the
        // setup checks, so such work raises no alert, which would otherwise return with each new
        // batch of rows.
        if (silent && source.isEmpty())
            return finish();
        const QString host = SettingsStore::read(SettingsKey::libretranslate_host);
        if (host.trimmed().isEmpty())
            return alert(Texts::textPleaseSetupTranslateEngineP(), true);
        if (languagesMissing)
            return alert(Texts::textPleaseSelectLanguage(), false);
        const LibreTranslator client(host, std::nullopt, m_services.network);
        if (documentText)
            return runSingleText(*documentText, client.rowTranslator(source, target), std::move(completion));
        const auto pacing = ServiceSettings::translationPacing(engine).value_or(ServiceSettings::TranslationPacing{});
        return startLoopWith(rows,
                             EngineSetup{client.rowTranslator(source, target), pacing.parallelRequests,
                                         pacing.pauseSeconds, TranslateSaveToColumn::text1},
                             std::move(completion), finish, false);
    }
    case TransEngine::appleTranslate:
    case TransEngine::appleTranslate26:
        return startOnDevice(engine, source, target, rows, documentText, std::move(completion), finish);
    case TransEngine::deepl:
        if (const auto problem = ServiceSettings::deeplConfigurationProblem())
            return alert(*problem, true);
        // Only the target is required; the source may stay empty. finish is called before the
        // throw so that undo steps are closed and the silent slot is freed, which means a caller
        // that catches this must not rely on being the first to finish.
        if (target.isEmpty()) {
            finish();
            throw DomainError(kErrorDomain, 4018, Texts::textNoTargetLanguageConfig());
        }
        break;
    case TransEngine::google:
        if (silent && source.isEmpty())
            return finish();
        if (SettingsStore::read(SettingsKey::google_translate_apikey).isEmpty())
            return alert(Texts::textPleaseSetupGoogleTransl(), true);
        if (languagesMissing)
            return alert(Texts::textPleaseSelectLanguage(), false);
        break;
    case TransEngine::microsoft:
        if (silent && source.isEmpty())
            return finish();
        if (SettingsStore::read(SettingsKey::microsoft_translate_key).isEmpty() ||
            SettingsStore::read(SettingsKey::microsoft_translate_endpoint).isEmpty())
            return alert(Texts::textPleaseSetupMicrosoftTra(), true);
        if (languagesMissing)
            return alert(Texts::textPleaseSelectLanguage(), false);
        break;
    case TransEngine::googleWeb:
        if (target.isEmpty())
            return alert(Texts::textPleaseSelectLanguage(), false);
        break;
    case TransEngine::gpt:
    case TransEngine::gpt2:
    case TransEngine::gpt3:
        // Silent work with neither a project nor an editor has nothing to fill the slot's
        // templates from, so it ends without an alert. Batch runs are not silent and pass on.
        if (silent && !projectVM() && !taskEditViewModel())
            return finish();
        // The languages are not tested for these engines: an empty source or target travels on in
        // the request.
        if (!GptSlot::load(engine).isConfigured())
            return alert(Texts::textPleaseSetupTranslateEngineP(), true);
        break;
    }
    EngineRequest request{
        engine, source, target, documentText ? EngineRequest::Form::documentText : EngineRequest::Form::rows, {}, {}};
    if (isLLMEngine(engine)) {
        // The project the slot's templates see: the running project's, else the editor's.
        if (ProjectViewModel* vm = projectVM())
            request.project = vm->freshProject();
        else if (TaskEditorViewModel* editor = taskEditViewModel())
            request.project = ObjectStore::object<RProject>(editor->project().projectId).value_or(editor->project());
        else if (m_batchProject)
            request.project = m_batchProject;
        if (request.project)
            request.contextRows = ServiceEngines::contextRows(*request.project);
        // Instruction once: an editor's first run sends it with every request
        // and then marks the editor, so its later runs send none.
        if (TaskEditorViewModel* editor = taskEditViewModel(); editor && GptSlot::load(engine).gpt_instruction_once) {
            // The flag belongs to the editor and is read once for the whole run, so the requests
            // of one run agree with each other.
            request.disableInstruction = editor->gpt_instruction_once_need_disable;
            if (!request.disableInstruction) {
                const auto self = shared_from_this();
                // The wrapper sits on the completion and not on finish, so a start that gives up
                // leaves the flag off and the next run still sends the instruction. The editor is
                // looked up again at the end because it may have closed meanwhile.
                completion = [self, completion = std::move(completion)] {
                    if (TaskEditorViewModel* stillThere = self->taskEditViewModel()) {
                        stillThere->gpt_instruction_once_need_disable = true;
                        emit self->changed();
                    }
                    if (completion)
                        completion();
                };
            }
        }
    }
    // A missing factory and a factory that returns nothing are treated alike: the user is told
    // that the engine cannot run here, and the start finishes.
    const std::optional<EngineSetup> setup = m_services.otherEngines ? m_services.otherEngines(request) : std::nullopt;
    if (!setup)
        return notAvailable(Texts::textThisTranslationEngineCannotRunHereChooseAnot(), finish);
    if (documentText)
        return runSingleText(*documentText, setup->translate, std::move(completion));
    const bool countInLog = engine == TransEngine::deepl || isLLMEngine(engine);
    startLoopWith(rows, *setup, std::move(completion), finish, countInLog);
}

// Starts a loop for the rows or lets them join the one running. Rows that join are sent with the
// running loop's setup; the setup and completion given here are then dropped, and only finish is
// kept for the end.
void TranslateTaskViewModel::startLoopWith(const QList<RSubtitle>& rows, EngineSetup setup, Done completion,
                                           const Done& finish, bool countInLog) {
    if (rows.isEmpty())
        return finish();
    const QList<RSubtitle> now = enqueueRows(rows, false);
    if (now.isEmpty()) {
        // The rows joined the running loop: this start ends with it.
        afterRun(finish);
        return;
    }
    runLoop(now, std::move(setup), loadDictItems(), std::move(completion), countInLog);
}

// Runs the on-device engines. appleTranslate26 translates text by text and starts at once;
// appleTranslate uses one session for the language pair and may first have to prepare it. Both
// send one row at a time, with a pause between rows.
void TranslateTaskViewModel::startOnDevice(TransEngine engine, const QString& source, const QString& target,
                                           const QList<RSubtitle>& rows, const std::optional<QString>& documentText,
                                           Done completion, const Done& finish) {
    OnDeviceTranslation& layer = m_services.onDevice;
    // Off the silent road the notice is shown on each attempt. On it, the flag holds it back once
    // it has been shown, but the start still finishes each time.
    if (!layer.isAvailable()) {
        // Said once per model on the silent road, where every new row asks again.
        if (!m_isSlient || !m_onDeviceNoticeShown) {
            m_onDeviceNoticeShown = true;
            m_services.port.showErrorAlert(Texts::textOnDeviceTranslationIsNotAvailableOnThisCompu());
        }
        return finish();
    }
    if (source.isEmpty() || target.isEmpty()) {
        m_services.port.showErrorAlert(Texts::textPleaseSelectLanguage());
        return finish();
    }
    if (engine == TransEngine::appleTranslate26) {
        const RowTranslator translate = OnDeviceDrivers::perTextTranslator(m_services.onDeviceSessions, source, target);
        if (documentText)
            return runSingleText(*documentText, translate, std::move(completion));
        return startLoopWith(rows, EngineSetup{translate, 1, OnDeviceDrivers::kRowPauseSeconds}, std::move(completion),
                             finish, false);
    }
    // One pair for the whole run, its models readied once for the program.
    const OnDeviceLanguage from = layer.language(source);
    const OnDeviceLanguage to = layer.language(target);
    const RowTranslator translate = OnDeviceDrivers::sessionTranslator(layer, from, to);
    const auto self = shared_from_this();
    // Everything is captured by value because prepare may answer after this method has returned. A
    // failed preparation ends a document through runEnded, while rows enter the loop either way.
    const auto go = [self, translate, rows, documentText, completion, finish](bool preparedOk) {
        if (documentText) {
            if (!preparedOk)
                return self->runEnded(completion);
            return self->runSingleText(*documentText, translate, completion);
        }
        self->startLoopWith(rows, EngineSetup{translate, 1, OnDeviceDrivers::kRowPauseSeconds}, completion, finish,
                            true);
    };
    // The flag lives on the layer, not on this model, so later runs skip the preparation and start
    // within this call.
    if (layer.prepared)
        return go(true);
    if (documentText)
        markTranslating();
    // After an error the flag stays off, so the next run tries to prepare again. self keeps the
    // model alive until the answer comes.
    layer.prepare(from, to, [self, &layer, go](std::optional<QString> error) {
        if (error)
            self->m_services.port.showToast(*error);
        else
            layer.prepared = true;
        go(!error);
    });
}
