// SPDX-License-Identifier: GPL-3.0-or-later
#include "pipeline/ProjectViewModel.h"

#include "data/EnumDisplayTexts.h"
#include "data/PresetSettings.h"
#include "data/ProjectDBHelper.h"
#include "pipeline/PipelineNeighbours.h"
#include "pipeline/PipelinePort.h"
#include "pipeline/ProjectSettingsCopy.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "settings/SettingsKeys_Templates.h"
#include "settings/SettingsKeys_Transcription.h"
#include "shared/LogMan.h"
#include "shared/MFileBook.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/StringExt.h"
#include "velkkit/UIDKit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Path of the bundled template that taskViewTextTemplate() reads when no template has been stored
// in the settings.
const QString kDemoTemplateResource = QStringLiteral(":/templates/example-custom.txt");

// The silence-analysis candidates: a level in dB and the shortest silences to try at it.
const QList<QPair<int, QList<double>>> kSilenceCandidates{
    {-55, {0.5, 1.0}},      {-52, {0.3, 0.7, 1.2}}, {-50, {0.5, 1.0, 1.8}}, {-48, {0.4, 0.8, 1.5, 2.5}},
    {-45, {0.6, 1.2, 2.0}}, {-42, {0.7, 1.4, 2.2}}, {-40, {0.9, 1.6, 2.8}}, {-38, {1.0, 2.0, 3.5}},
    {-35, {1.2, 2.4, 4.0}}, {-32, {1.5, 2.8}},      {-30, {1.8, 3.2}},      {-28, {2.0, 3.5, 5.0}},
    {-25, {2.5, 4.0}},      {-22, {3.0, 4.5}},      {-20, {3.5, 5.0}},
};

// An absent text and an empty one count alike: neither names a model, so hasModelChoice() refuses
// both.
bool hasText(const std::optional<QString>& text) {
    return text && !text->isEmpty();
}

// Picks the text template that a new task starts with. The stored setting wins whenever it is not
// empty; otherwise the bundled example is read. Both createTask() and createStreamTask() copy the
// result into the task, so a later change of the setting does not reach tasks already made through
// here.
QString taskViewTextTemplate() {
    const QString stored = SettingsStore::read(SettingsKey::latest_big_text_editor_template);
    if (!stored.isEmpty())
        return stored;
    QFile resource(kDemoTemplateResource);
    // A resource that cannot be opened gives an empty template, so task creation goes on without
    // one instead of failing.
    if (!resource.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(resource.readAll());
}

} // namespace

DomainError ProjectViewModel::error(qint64 code, const QString& description) {
    return DomainError(kErrorDomain, code, description);
}

// Private, so an instance comes from one of the make() functions, which put it under a shared_ptr
// at once. The project fields are still blank when this returns; takeProject() fills them.
ProjectViewModel::ProjectViewModel(PipelineServices& services) : m_services(services) {
    resetToInitialValues();
    // The callback holds a plain this: no shared_ptr owns the object while its constructor runs,
    // so shared_from_this() could not be used here.
    m_events = std::make_shared<RunEvents>(this, [this] { handleRunEvents(); });
}

// Rebuilds the silence-analysis candidates from the table, one for each pairing of a level with a
// length. The row for -55 dB gives two, 0.5 s and 1.0 s, and the whole table gives 40. Clearing
// first keeps a repeated call from doubling the list.
void ProjectViewModel::resetToInitialValues() {
    analyticsFFMpegInProject.clear();
    for (const auto& [decibels, lengths] : kSilenceCandidates) {
        for (double seconds : lengths) {
            VADAnalyticsFFMpegInProject candidate;
            // Candidates of one level differ only in their length, so each gets its own id to be
            // told apart by.
            candidate.id = UIDKit::longRandomId();
            candidate.decibels = decibels;
            candidate.silenceDurationSec = seconds;
            analyticsFFMpegInProject.append(candidate);
        }
    }
}

// Copies the record and repeats its id, name and kind in fields of their own. The id matters most:
// freshProject() and the writes below look the stored project up by projectId, so this has to run
// before any of them.
void ProjectViewModel::takeProject(const RProject& record) {
    project = record;
    projectId = record.projectId;
    projectName = record.fileName;
    projectFileKind = record.fileKind;
}

// Inserts a new project record for the address and wraps it. The frozen copy equals the record as
// inserted.
std::shared_ptr<ProjectViewModel> ProjectViewModel::make(PipelineServices& services, const QUrl& url,
                                                         const std::optional<RProjectApppendParam>& appendParam,
                                                         const std::optional<RProject>& source) {
    // Built with new because the constructor is private, which std::make_shared could not reach.
    std::shared_ptr<ProjectViewModel> vm(new ProjectViewModel(services));
    vm->mediaFileURL = url;
    // A copy of a project always takes its source's settings, whether or not
    // the launch lent a copy of its own.
    ProjectDBHelper::NewProjectServices newProjects = services.newProjects;
    // The default is set on a local copy of the services, so the shared PipelineServices stay as
    // the caller gave them.
    if (!newProjects.copySettings)
        newProjects.copySettings = copyProjectSettings;
    vm->takeProject(ProjectDBHelper::insertFileProject(newProjects, url, appendParam, source));
    vm->projectFreeze = vm->project;
    return vm;
}

// Wraps a record that already exists and writes nothing to the store. The media address is worked
// out only for file projects and downloaded online ones; for other kinds mediaFileURL,
// audioSelected and audioDenoise keep their initial values.
std::shared_ptr<ProjectViewModel> ProjectViewModel::make(PipelineServices& services, const RProject& record,
                                                         std::function<void(const std::optional<RTask>&)> completion) {
    std::shared_ptr<ProjectViewModel> vm(new ProjectViewModel(services));
    vm->takeProject(record);
    vm->completion = std::move(completion);
    const bool downloadedURL =
        record.fileKind == ProjectFileKind::url && record.urlState == URLProjectState::downloaded;
    if (record.fileKind == ProjectFileKind::file || downloadedURL) {
        const QUrl address(record.fileUrl);
        if (address.isValid() && !address.isEmpty()) {
            const bool exists = address.isLocalFile() && QFileInfo::exists(address.toLocalFile());
            // A downloaded online project keeps its stored address even when no file is found
            // there. A file project whose file is missing goes through the file book instead,
            // which may find it at another place.
            if (exists || downloadedURL)
                vm->mediaFileURL = address;
            else
                vm->mediaFileURL = services.fileBook.restoreURL(address, false);
        }
        vm->audioSelected = record.audioSelected;
        vm->audioDenoise = record.denoise;
    }
    vm->projectFreeze = record;
    return vm;
}

ProjectViewModel::~ProjectViewModel() {
    LogMan::app().trace(QStringLiteral("🎉 project task released"));
}

QString ProjectViewModel::projectFolderPath() const {
    return project.makeProjectFolder();
}

bool ProjectViewModel::isRangeTask() const {
    return currentTask && currentTask->taskType == RTaskType::range;
}

// Judges only whether a choice is recorded, not whether the model can be used. For localWhisper a
// non-null link is enough, and it is not resolved here. The engines grouped at the end of the
// switch leave modelChosen true.
bool ProjectViewModel::hasModelChoice(const RProject& p) {
    bool modelChosen = true;
    switch (p.engine) {
    case TranscribeEngine::localWhisper:
        modelChosen = !p.model.isNull();
        break;
    case TranscribeEngine::whisperkit:
        modelChosen = hasText(p.modelWK);
        break;
    case TranscribeEngine::parakeet:
        modelChosen = hasText(p.modelParakeet);
        break;
    case TranscribeEngine::apple:
        modelChosen = hasText(p.modelApple);
        break;
    case TranscribeEngine::deepgram:
    case TranscribeEngine::openAIRealtimeAPI:
    case TranscribeEngine::importFromMedia:
        break;
    }
    return modelChosen;
}

// Reads the project from the store by projectId. The held record can be older than the stored one,
// so the methods below call this before deciding anything and again after their own writes.
RProject ProjectViewModel::freshProject() const {
    return ObjectStore::object<RProject>(projectId).value_or(project);
}

// ---- Start and dispatch ------------------------------------------------------

void ProjectViewModel::start() {
    // Prepares the project's latest task, or a new one, and passes it to runTask(). The checks
    // throw before a task is made or cleared, so a refused start leaves the subtitle rows as they
    // were.
    RProject p = freshProject();
    project = p;
    // A translation run works on the task's rows alone: a project made from
    // a subtitle file has no audio and no speech model, and needs neither.
    if (const auto latest = ObjectStore::resolve(p.latestTask); latest && latest->taskType == RTaskType::translate) {
        // Remembers the preset of the project started last. A project without a live preset leaves
        // the earlier value in place.
        if (auto preset = livePreset(p.preset))
            SettingsStore::write(SettingsKey::latest_project_preset_id, preset->presetId);
        LogMan::app().info(QStringLiteral("🚀 start project translation: ") + p.fileName);
        runTask(*latest);
        return;
    }
    if (p.channelsMeta.isEmpty())
        throw error(audioNotExtracted, Texts::textAudioFileNotExtract());
    if (auto preset = livePreset(p.preset))
        SettingsStore::write(SettingsKey::latest_project_preset_id, preset->presetId);
    LogMan::app().info(QStringLiteral("🚀 start project: ") + p.fileName + QStringLiteral(" engine:") + label(p.engine) +
                       QStringLiteral(" vad:") + (p.vad ? QStringLiteral("true") : QStringLiteral("false")));

    if (!hasModelChoice(p))
        throw error(noModelChosen, Texts::textPleaseSelectProcessMode());
    // Parakeet runs with the language "auto" here. A project set to "en", say, is rewritten in the
    // store and read again, so the task created below takes "auto" from p.lang too.
    if (p.engine == TranscribeEngine::parakeet && p.lang != QLatin1String("auto")) {
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RProject>(projectId, [](RProject& stored) { stored.lang = QStringLiteral("auto"); });
        });
        p = freshProject();
        project = p;
    }

    std::optional<RTask> task = ObjectStore::resolve(p.latestTask);
    // A task that holds imported subtitles is not run over. The project's first transcription task
    // takes its place, and when there is none the empty result leads to createTask() below.
    if (task && task->engine == TranscribeEngine::importFromMedia)
        task = p.firstTranscriptionTask();
    // An existing task of this engine is used again, so its earlier result is cleared first. Rows
    // and task change in one transaction, so the store never shows the old text beside deleted
    // rows.
    if (task && task->engine == TranscribeEngine::whisperkit) {
        qint64 cleared = 0;
        ObjectStore::write([&](WriteTxn& t) {
            for (RSubtitle row :
                 ObjectStore::objects<RSubtitle>(Query().where(QStringLiteral("taskId"), task->taskId))) {
                // Rows are marked deleted rather than removed from the store.
                row.state = SubtitleState::deleted;
                t.update(row);
                ++cleared;
            }
            t.modify<RTask>(task->taskId, [](RTask& stored) {
                stored.taskViewTextResult.clear();
                stored.currentT1 = 0;
                stored.currentPrecent = 0;
                stored.currentSpeed.reset();
                stored.currentRemainTime.reset();
            });
        });
        LogMan::app().info(QStringLiteral("cleared %1 existing subtitles of the Core ML Whisper task %2")
                               .arg(cleared)
                               .arg(task->taskId));
    } else if (!task) {
        // The three model keys are passed as none, so createTask() takes both the keys and the
        // engine from the project.
        task = createTask(ObjectStore::resolve(p.model), std::nullopt, std::nullopt, std::nullopt, p.lang, 0);
    }

    const bool copyEngineModels = p.engine == TranscribeEngine::whisperkit || p.engine == TranscribeEngine::parakeet ||
                                  p.engine == TranscribeEngine::apple;
    // createTask() stores a task without making it the project's latest, so the link is set here.
    // A task used again may also carry the model keys of an earlier run, and for these three
    // engines they are replaced by the project's present choice.
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(projectId, [&](RProject& stored) { stored.latestTask = Link<RTask>::to(*task); });
        if (copyEngineModels)
            t.modify<RTask>(task->taskId, [&](RTask& stored) {
                stored.modelKeyWk = p.modelWK.value_or(QString());
                stored.modelKeyParakeet = p.modelParakeet.value_or(QString());
                stored.modelKeyApple = p.modelApple.value_or(QString());
                stored.modelKeyAppleLang2 = p.modelAppleLang2.value_or(QString());
            });
    });
    project = freshProject();
    // The task is read again because the write above may have changed its model keys, which the
    // held copy would lack.
    runTask(ObjectStore::object<RTask>(task->taskId).value_or(*task));
}

// Begins a run and chooses its path: translation only, Deepgram, or local transcription. Problems
// with the audio or media are thrown to the caller before any engine is started.
void ProjectViewModel::runTask(const RTask& task) {
    // The flags of the previous run are cleared and the number raised before anything else. A stop
    // or refused write from the last run would otherwise count against this one, and late steps
    // could not tell the two runs apart.
    m_runEnded = false;
    m_storeRefused = false;
    m_stopAsked = false;
    ++m_runNumber;
    const RProject p = freshProject();
    if (auto group = ObjectStore::resolve(p.group))
        SettingsStore::write(SettingsKey::projectgroup_hightlight_groupid, std::optional<QString>(group->groupId));
    if (task.taskType == RTaskType::translate) {
        // Queued, so runTask() returns before the state changes and the chain begins. The lambda
        // keeps its own copy of the task because the caller's reference may be gone by then.
        QMetaObject::invokeMethod(
            this,
            [this, task] {
                ObjectStore::write([&](WriteTxn& t) {
                    t.modify<RProject>(projectId, [](RProject& stored) {
                        setProjectStateUnlessDeleted(stored, ProjectState::autoTranslating);
                        stored.autoTransState.clear();
                    });
                    t.modify<RTask>(task.taskId, [](RTask& stored) { stored.state = TaskState::autoTranslating; });
                });
                // The chain works on currentTask, so it is loaded after the write and already
                // carries the autoTranslating state.
                currentTask = ObjectStore::object<RTask>(task.taskId);
                runPostTranscriptionChain();
            },
            Qt::QueuedConnection);
        return;
    }
    // Every engine transcribes the extracted audio, whose media must still be
    // there: a run over the audio of a file that is gone would read as done.
    requireMediaFile(p);
    if (!p.audioUrl)
        throw error(audioNotExtracted, Texts::textAudioFileNotExtract());
    std::optional<QString> path;
    // A range task covers only a part of the project, so it brings its own audio file; other tasks
    // use the project's extracted audio.
    if (task.taskType == RTaskType::range) {
        const auto rangePath = task.audioPath();
        if (!rangePath)
            throw error(audioNotExtracted, Texts::textAudioFileNotExtract());
        path = rangePath;
    } else {
        const QUrl address(*p.audioUrl);
        // An invalid or empty address leaves path unset, which the check below reports as media
        // that cannot be accessed.
        if (address.isValid() && !address.isEmpty())
            path = address.isLocalFile() ? address.toLocalFile() : address.toString();
    }
    if (!path || path->isEmpty())
        throw error(mediaNotAccessible, Texts::textCantAccessMediaFile());
    if (!QFileInfo::exists(*path))
        throw DomainError::text(MText::sysCantAccessFile() + QLatin1Char(' ') + *path);
    // Deepgram is handed over only after the checks above, so its audio must exist on disk as
    // well.
    if (task.engine == TranscribeEngine::deepgram) {
        m_services.neighbours.runDeepgram(*this, task);
        return;
    }
    transcribe(task, *path);
}

// Passes quietly for every case in which no local file can be missed: other project kinds,
// subtitle files, an absent address or one that is not local. It throws only when the file is
// neither at its stored place nor where the file book finds it.
void ProjectViewModel::requireMediaFile(const RProject& p) const {
    if ((p.fileKind != ProjectFileKind::file && p.fileKind != ProjectFileKind::url) || p.isSubtitleFile())
        return;
    const auto media = String::storedUrl(p.fileUrl);
    if (!media || !media->isLocalFile() || QFileInfo::exists(media->toLocalFile()))
        return;
    // Moved, and found again by its bookmark: still there.
    if (const auto moved = m_services.fileBook.restoreURL(p.fileUrl);
        moved && moved->isLocalFile() && QFileInfo::exists(moved->toLocalFile()))
        return;
    LogMan::app().warn(QStringLiteral("media file gone, not transcribed: ") + media->toLocalFile());
    throw error(mediaNotAccessible, Texts::textCantAccessMediaFile() + QLatin1Char(' ') + media->toLocalFile());
}

// ---- Task creation -------------------------------------------------------------

RTask ProjectViewModel::createTask(const std::optional<RModel>& model, const std::optional<QString>& modelKeyWk,
                                   const std::optional<QString>& modelKeyParakeet,
                                   const std::optional<QString>& modelKeyApple, const QString& taskLang,
                                   qint64 maxThreads) {
    // Builds a task as a snapshot of the project's settings and stores it. Later changes to the
    // project do not alter the task by themselves. The caller still has to link it as the
    // project's latest task, as start() does.
    const RProject p = freshProject();
    RTask task;
    if (p.fileKind == ProjectFileKind::stream)
        task.fileKind = TaskFileKind::stream;
    task.taskId = UIDKit::dateId();
    task.project = Link<RProject>::to(p);
    task.modelKey = model ? model->modelKey : QString();
    task.modelKeyWk = p.modelWK.value_or(QString());
    task.modelKeyParakeet = p.modelParakeet.value_or(QString());
    task.modelKeyApple = p.modelApple.value_or(QString());
    task.modelKeyAppleLang2 = p.modelAppleLang2.value_or(QString());
    // A key given by the caller overrides the project's, and it also decides the engine further
    // down.
    if (modelKeyWk)
        task.modelKeyWk = *modelKeyWk;
    if (modelKeyParakeet)
        task.modelKeyParakeet = *modelKeyParakeet;
    if (modelKeyApple)
        task.modelKeyApple = *modelKeyApple;
    if (SettingsStore::read(SettingsKey::task_default_text_mode))
        task.taskViewStyle = RTaskViewStyle::texteditor;
    task.maxThreads = maxThreads;
    task.lang = taskLang;
    task.audioLen = p.audioLen;
    task.threads = p.threads;
    task.segmentMaxLen = p.segmentMaxLen;
    task.wrap = p.wrap;
    task.taskViewTextTemplate = taskViewTextTemplate();
    // Breaking into a new segment at a maximum length of 1 is treated as a request for word-level
    // rows. A length of 2, or another wrap mode, leaves the flag alone.
    if (p.wrap == RWrap::newSegment && p.segmentMaxLen == 1)
        task.wordLevel = true;
    task.dgTier = p.dgTier;
    task.dgModel = p.dgModel;
    task.dictTranslateEnable = p.dictTranslateEnable;
    task.dictTranslateGroup = p.dictTranslateGroup;
    task.subWhisperEnglish = p.whisperEnglish;
    // Diarization is carried over only for Deepgram, outside its whisper tier, and with the
    // language exactly "en"; otherwise the task keeps its default.
    if (p.engine == TranscribeEngine::deepgram && p.dgTier != DeepGramTier::whisper && p.lang == QLatin1String("en"))
        task.dgDiarize = p.dgDiarize;
    task.dgWhisperSize = p.dgWhisperSize;
    // The first key present wins, in the order whisperkit, parakeet, apple. With none given, the
    // project's own engine is used.
    if (modelKeyWk)
        task.engine = TranscribeEngine::whisperkit;
    else if (modelKeyParakeet)
        task.engine = TranscribeEngine::parakeet;
    else if (modelKeyApple)
        task.engine = TranscribeEngine::apple;
    else
        task.engine = p.engine;
    ObjectStore::write([&](WriteTxn& t) { t.add(task); });
    return ObjectStore::object<RTask>(task.taskId).value_or(task);
}

// Makes a task for live audio with fewer settings than createTask() copies. Unlike that method, it
// also links the task as the project's latest and refreshes the held project.
RTask ProjectViewModel::createStreamTask(qint64 maxThreads) {
    const RProject p = freshProject();
    RTask task;
    task.taskId = UIDKit::dateId();
    task.project = Link<RProject>::to(p);
    task.fileKind = TaskFileKind::stream;
    const auto model = ObjectStore::resolve(p.model);
    task.modelKey = model ? model->modelKey : QString();
    task.taskViewTextTemplate = taskViewTextTemplate();
    task.maxThreads = maxThreads;
    task.lang = p.lang;
    // A stream has no known length when its task is made, and -1 marks that.
    task.audioLen = -1;
    ObjectStore::write([&](WriteTxn& t) { t.add(task); });
    // The link is written after the task has been added, so it points to a stored record.
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(projectId, [&](RProject& stored) { stored.latestTask = Link<RTask>::to(task); });
    });
    project = freshProject();
    return ObjectStore::object<RTask>(task.taskId).value_or(task);
}

// ---- Ending a run ----------------------------------------------------------------

void ProjectViewModel::cleanTask() {
    // Only posts the event, so the clean-up has not necessarily happened when this returns.
    m_events->post(CleanEvent{});
}

// Changes only the record passed in, so the caller must store it. Whole seconds are added and the
// rest is dropped: 1999 ms adds 1. Without a start time, or when the clock has gone backwards, the
// total stays as it was.
void ProjectViewModel::addElapsedRunTime(RTask& task) const {
    if (!taskExecStartTime)
        return;
    const qint64 ms = taskExecStartTime->msecsTo(m_services.clock.now());
    if (ms > 0)
        task.totalUseTime += ms / 1000;
}

// Changes the record in memory; it is kept when called inside a modify(), as runTask() does.
void ProjectViewModel::setProjectStateUnlessDeleted(RProject& p, ProjectState state) {
    // A project deleted while its run ended stays deleted.
    if (p.state != ProjectState::deleted)
        p.state = state;
}
