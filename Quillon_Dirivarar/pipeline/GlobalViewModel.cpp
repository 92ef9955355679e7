// SPDX-License-Identifier: GPL-3.0-or-later
#include "pipeline/GlobalViewModel.h"

#include "data/ProjectDBHelper.h"
#include "pipeline/ExtractedAudio.h"
#include "pipeline/PipelineNeighbours.h"
#include "pipeline/PipelinePort.h"
#include "pipeline/ProjectSettingsCopy.h"
#include "pipeline/ProjectViewModel.h"
#include "pipeline/SlicedWork.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/objectstore/ObjectStoreError.h"
#include "platform/objectstore/ObjectsWithKeys.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Automation.h"
#include "settings/SettingsKeys_General.h"
#include "settings/SettingsKeys_Transcription.h"
#include "shared/LogMan.h"
#include "shared/MFileBook.h"
#include "shared/StoreFailure.h"
#include "texts/Texts.h"
#include "velkkit/CloudFileKit.h"
#include "velkkit/MText.h"
#include "velkkit/ProgramQuit.h"

#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace {

const QString kDemoProjectId = QStringLiteral("demo-3");

// The engine's name for the "Task Finished" event. The switch has no default, so a compiler that
// warns about enum cases points here when an engine is added.
QString engineLabel(TranscribeEngine engine) {
    switch (engine) {
    case TranscribeEngine::localWhisper:
        return QStringLiteral(".cpp");
    case TranscribeEngine::whisperkit:
        return QStringLiteral(".kit");
    case TranscribeEngine::parakeet:
        return QStringLiteral(".parakeet");
    case TranscribeEngine::apple:
        return QStringLiteral(".apple");
    case TranscribeEngine::deepgram:
        return QStringLiteral("Deepgram");
    case TranscribeEngine::openAIRealtimeAPI:
        return QStringLiteral("OpenAI");
    case TranscribeEngine::importFromMedia:
        break;
    }
    return QStringLiteral("Import");
}

// The model's name for the event and for the latest_modelstr setting. Only the two whisper engines
// carry the voice detection suffix: a key "base" with vad on gives "base-VAD".
QString modelText(const RProject& p) {
    const QString vad = p.vad ? QStringLiteral("-VAD") : QString();
    switch (p.engine) {
    case TranscribeEngine::localWhisper: {
        const auto model = ObjectStore::resolve(p.model);
        return (model ? model->modelKey : QString()) + vad;
    }
    case TranscribeEngine::whisperkit:
        return p.modelWK.value_or(QString()) + vad;
    case TranscribeEngine::parakeet:
        return p.modelParakeet.value_or(QString());
    case TranscribeEngine::apple:
        return p.modelApple.value_or(QString());
    default:
        return QString();
    }
}

// A placeholder whose status is unknown counts as not downloaded, so it is refused rather than
// opened as media. The status of a file that is no placeholder is not asked for.
bool isCloudFileNotDownloaded(const QString& path) {
    if (!URL::isICloudPlaceholder(path))
        return false;
    const auto status = URL::iCloudDownloadingStatus(path);
    return !status || *status == UbiquitousItemDownloadingStatus::notDownloaded;
}

} // namespace

// Takes the record by reference, so that it can be handed straight to a store modify as its
// callback.
void markProjectWaitExec(RProject& project) {
    project.state = ProjectState::waitExec;
}

// The object joins the project list to the run queue. Added files become stored projects, are
// prepared, and go through startProject, which runs one at once or marks it queued. The signals
// connected in adopt bring the end of a run back here, where its project leaves runningProjectMap
// and the next queued one is looked for. The list in `projects` is a copy of the store, so changes
// to records are followed by reloadProjects.
GlobalViewModel::GlobalViewModel(PipelineServices& services, QObject* parent) : QObject(parent), m_services(services) {}

GlobalViewModel::~GlobalViewModel() = default;

// ---- The project list --------------------------------------------------------------

bool GlobalViewModel::checkAddedFile(const QUrl& url) {
    const QString path = url.isLocalFile() ? url.toLocalFile() : url.toString();
    // A refusal is either gathered with those of the other files or, when nothing gathers it,
    // shown at once. It returns false so that each check can return its result directly.
    const auto refuse = [this, &path](const QString& reason, const QString& alone) {
        if (!m_services.addedFiles.gatherFile(QFileInfo(path).fileName(), {reason}, alone))
            m_services.port.showFailure(QString(), alone);
        return false;
    };
    if (!QFileInfo::exists(path))
        return refuse(MText::sysCantAccessFile(), MText::sysCantAccessFile() + QLatin1Char(' ') + url.toString());
    if (isCloudFileNotDownloaded(path))
        return refuse(Texts::textCloudFileNotDownloaded(),
                      Texts::textCloudFileNotDownloaded() + QStringLiteral("\n\n") + QFileInfo(path).fileName());
    // This comes before the project is made: later steps get at the file through the file book
    // when its stored address no longer serves.
    if (!m_services.fileBook.saveURL(url, QStringLiteral("doAddProject")))
        return refuse(Texts::textCantGetFileAccessPermission(), Texts::textCantGetFileAccessPermission());
    return true;
}

bool GlobalViewModel::mayAddProjects(const QList<QUrl>& urls) {
    // Once the program quits nothing new is made (a watched folder's file, a
    // drop, a later launch's files): its work would be cut off at once.
    if (ProgramQuit::hasBegun()) {
        if (!urls.isEmpty())
            LogMan::app().info(QStringLiteral("no project added, quitting: %1 files").arg(urls.size()));
        return false;
    }
    // All or nothing for one list: the first refused file ends the check, and the files after it
    // are not looked at.
    for (const QUrl& url : urls)
        if (!checkAddedFile(url))
            return false;
    return true;
}

// The view model is a temporary here. Its project is copied out as the return value before the
// temporary goes.
RProject GlobalViewModel::makeAddedProject(const QUrl& url, const std::optional<RProject>& source,
                                           const std::optional<RProjectApppendParam>& appendParam) {
    LogMan::app().info(QStringLiteral("add project ") + url.toString());
    return adopt(ProjectViewModel::make(m_services, url, appendParam, source))->project;
}

QList<RProject> GlobalViewModel::addProjects(const QList<QUrl>& urls, const QList<RProject>& sources,
                                             const std::optional<RProjectApppendParam>& appendParam) {
    // Not personal, so the whole adding is over when addFiles returns. That is why the callback
    // may hold this local by reference. A write the store refuses is thrown on to the caller.
    QList<RProject> added;
    addFiles({{urls, sources, std::nullopt}}, appendParam, false,
             [&added](const AddedLists& made) { added = made.value(0); });
    return added;
}

void GlobalViewModel::addProjectsInSlices(const QList<FilesToAdd>& lists,
                                          std::function<void(const AddedLists& made)> finished) {
    addFiles(lists, std::nullopt, true, std::move(finished));
}

void GlobalViewModel::addFiles(const QList<FilesToAdd>& lists, const std::optional<RProjectApppendParam>& appendParam,
                               bool personal, std::function<void(const AddedLists& made)> finished) {
    // Projects that nobody asked for at this moment, such as a watched folder's, must not take the
    // selection away from what the person is looking at.
    const bool unasked = m_keepSelection > 0 || (appendParam && appendParam->isFromMonitor.value_or(false));
    // Each file of the lists that may be added, as (list, index).
    QList<std::pair<qsizetype, qsizetype>> items;
    // A refused list gives no items while the others still go on. With lists of 2 and 3 files and
    // the first refused, the items are (1,0), (1,1) and (1,2).
    for (qsizetype l = 0; l < lists.size(); ++l)
        if (mayAddProjects(lists.at(l).files))
            for (qsizetype i = 0; i < lists.at(l).files.size(); ++i)
                items.append({l, i});
    // Shared because the three callbacks below are kept in the plan and may run after this call
    // has returned. It has a place for each list, refused ones included, so that a result keeps
    // its list's index.
    auto made = std::make_shared<AddedLists>(lists.size());
    const auto step = [this, lists, items, made, appendParam](qsizetype at) {
        // What is made stays; nothing more once the program quits.
        if (ProgramQuit::hasBegun())
            return false;
        const auto [l, i] = items.at(at);
        const FilesToAdd& list = lists.at(l);
        // Sources are matched to files by index and may be fewer: a file past their end is made
        // without one.
        RProject p = makeAddedProject(
            list.files.at(i), i < list.sources.size() ? std::optional<RProject>(list.sources.at(i)) : std::nullopt,
            appendParam);
        if (list.group) {
            // The group is set on the local copy as well as in the store, since this copy is what
            // goes into the results.
            p.group = Link<RProjectGroup>::to(*list.group);
            ObjectStore::write([&](WriteTxn& t) {
                t.modify<RProject>(p.projectId, [&](RProject& stored) { stored.group = p.group; });
            });
        }
        (*made)[l].append(p);
        return true;
    };
    // A slice's projects in one write, and the count of the groups they went
    // to: a refused one leaves that slice's files no projects at all and the
    // counts as they were, and the adding ends there.
    const auto around = [lists, made, personal](const std::function<void()>& steps) {
        // The sizes before the slice serve twice: their difference is what the group's count grows
        // by, and they are what the lists are cut back to. A list at 40 that reaches 45 adds 5 to
        // its group.
        QList<qsizetype> before;
        for (const QList<RProject>& list : std::as_const(*made))
            before.append(list.size());
        try {
            ObjectStore::write([&](WriteTxn& t) {
                steps();
                for (qsizetype l = 0; l < lists.size(); ++l)
                    if (const qsizetype more = made->at(l).size() - before.at(l); more > 0 && lists.at(l).group)
                        t.modify<RProjectGroup>(lists.at(l).group->groupId,
                                                [more](RProjectGroup& g) { g.kProjectCount += more; });
            });
            return true;
        } catch (const ObjectStoreError& error) {
            // The refused write has undone the slice in the store, so the results must forget it
            // too; otherwise projectsAdded would be given projects that do not exist.
            for (qsizetype l = 0; l < made->size(); ++l)
                (*made)[l].resize(before.at(l));
            // A direct caller gets the error itself. For sliced work it is told to the person
            // here, and false stops the plan.
            if (!personal)
                throw;
            StoreFailure::tell(error);
            return false;
        }
    };
    // Runs after an early stop as well: the projects made until then are listed and started like
    // any others, and `finished` is called even when nothing was made.
    const auto done = [this, made, appendParam, unasked, finished = std::move(finished)](qsizetype, bool) {
        for (const QList<RProject>& list : std::as_const(*made))
            if (!list.isEmpty())
                projectsAdded(list, appendParam, unasked);
        if (finished)
            finished(*made);
    };
    SlicedWork::Plan plan{items.size(), step, nullptr, done, around};
    if (!personal) {
        SlicedWork::runNow(std::move(plan));
        return;
    }
    runSliced(Texts::textAddingProjects(), std::move(plan));
}

void GlobalViewModel::projectsAdded(const QList<RProject>& added,
                                    const std::optional<RProjectApppendParam>& appendParam, bool unasked) {
    reloadProjects();
    QStringList ids;
    for (const RProject& p : added)
        ids.append(p.projectId);
    if (unasked) {
        // Remembered until the queue reaches them, so that startNextQueuedProject leaves the
        // selection alone then too.
        for (const QString& id : std::as_const(ids))
            m_arrivedUnasked.insert(id);
    } else {
        m_services.clock.after(300, this, [this, ids] {
            // A refused subtitle file's project is gone by now and is not
            // chosen; when nothing of the files is left, the choice stays.
            QSet<QString> live;
            for (const RProject& p : ObjectStore::objectsWithKeys<RProject>(ids))
                if (p.state != ProjectState::deleted)
                    live.insert(p.projectId);
            if (live.isEmpty())
                return;
            // Replaces the whole selection with the new projects that are still there.
            selection = live;
            emit changed();
        });
    }
    // What the files meet on their way from here to their start is told once.
    m_services.addedFiles.begin(ids);
    // The second half, run once the projects are prepared. It ends the gathering opened just above
    // only after the starts, so that a refusal met in startProject is still told with the others.
    auto start = [this, added, appendParam, ids] {
        QList<RProject> current;
        // As stored now, read in one go (a drop may add thousands).
        QHash<QString, RProject> stored;
        for (RProject& p : ObjectStore::objectsWithKeys<RProject>(ids)) {
            const QString id = p.projectId;
            stored.insert(id, std::move(p));
        }
        // Goes by the added list and not by the hash, which has no order: the files are started in
        // the order they were given.
        for (const RProject& p : added) {
            const RProject now = stored.value(p.projectId, p);
            // A refused subtitle file has been told to the user: its project,
            // which has nothing to show, goes again.
            if (ProjectViewModel::isRefusedSubtitleImport(now)) {
                forgetRefusedImport(now);
                continue;
            }
            current.append(now);
        }
        autoStartProjects(current, appendParam);
        m_services.addedFiles.end(ids);
    };
    // Without a preparation the start still waits for the next turn, so that nothing runs before
    // this method has returned.
    if (m_services.prepareAddedProjects)
        m_services.prepareAddedProjects(added, std::move(start));
    else
        m_services.clock.after(0, this, std::move(start));
}

// A refused import leaves nothing: no record (not even one marked deleted),
// no choice of it in the list and so nothing of it in the options column.
void GlobalViewModel::forgetRefusedImport(const RProject& project) {
    deleteProject(project, false);
    ObjectStore::write([&](WriteTxn& t) {
        // The tasks go in the same write as their project, so that no task is left naming a
        // project that is gone.
        t.removeAll<RTask>(Query().where(QStringLiteral("project"), project.projectId));
        t.remove<RProject>(project.projectId);
    });
    // The id is dropped from the in-memory sets as well, since nothing would ever take it out
    // through the queue.
    m_arrivedUnasked.remove(project.projectId);
    if (selection.remove(project.projectId))
        emit changed();
    reloadProjects();
}

void GlobalViewModel::onURLProjectDownloaded(const RProject& project) {
    m_services.port.trackEvent(QStringLiteral("YT Finish"), {}, false);
    // Only the id is held for later: the preparation may change the record or the project may be
    // removed meanwhile, so the start reads it again and does nothing when it is gone.
    const QString projectId = project.projectId;
    auto start = [this, projectId] {
        if (const auto current = ObjectStore::object<RProject>(projectId))
            autoStartProjects({*current});
    };
    const RProject current = ObjectStore::object<RProject>(projectId).value_or(project);
    if (m_services.prepareAddedProjects)
        m_services.prepareAddedProjects({current}, std::move(start));
    else
        m_services.clock.after(0, this, std::move(start));
}

// Each kind goes its own way: files are added again with the old project as their source,
// recordings get a new project with copied settings, and web addresses are only returned, for the
// caller to deal with.
QList<QUrl> GlobalViewModel::duplicateProjects(const QList<RProject>& projects) {
    QList<QUrl> files;
    QList<RProject> sources;
    QList<RProject> recordings;
    QList<QUrl> webAddresses;
    for (const RProject& listed : projects) {
        const RProject p = ObjectStore::object<RProject>(listed.projectId).value_or(listed);
        switch (p.fileKind) {
        case ProjectFileKind::file:
        case ProjectFileKind::srt:
        case ProjectFileKind::fcpxml: {
            std::optional<QUrl> file = m_services.fileBook.restoreURL(p.fileUrl);
            // The file book comes first because it can follow a file that has moved; the address
            // as stored is the fallback.
            if (!file) {
                const QUrl parsed(p.fileUrl);
                if (parsed.isValid() && !parsed.isEmpty())
                    file = parsed;
            }
            if (!file) {
                LogMan::app().warn(QStringLiteral("duplicate skipped, no file of project ") + p.projectId);
                continue;
            }
            // Both lists grow together. A project skipped above adds to neither, so file and
            // source keep the same index, which addFiles relies on.
            files.append(*file);
            sources.append(p);
            break;
        }
        case ProjectFileKind::stream:
            recordings.append(p);
            break;
        case ProjectFileKind::url:
            webAddresses.append(QUrl(p.url));
            break;
        }
    }
    if (!files.isEmpty())
        addProjectsInSlices({{files, sources, std::nullopt}});

    // A copy function supplied by the services takes the place of the usual one.
    const auto copySettings =
        m_services.newProjects.copySettings ? m_services.newProjects.copySettings : copyProjectSettings;
    QStringList copies;
    for (const RProject& source : recordings) {
        const RProject copy = ProjectDBHelper::insertStreamProject(m_services.newProjects, source.fileName);
        ObjectStore::write([&](WriteTxn& t) {
            // The settings are laid over the record as it is stored, not over the returned copy,
            // because update writes the whole record.
            RProject target = ObjectStore::object<RProject>(copy.projectId).value_or(copy);
            copySettings(source, target);
            t.update(target);
        });
        copies.append(copy.projectId);
    }
    if (!copies.isEmpty()) {
        reloadProjects();
        // The same pause as for added files, so that the copies are selected after the list has
        // been reloaded.
        m_services.clock.after(300, this, [this, copies] {
            selection = QSet<QString>(copies.begin(), copies.end());
            emit changed();
        });
    }

    if (!webAddresses.isEmpty()) {
        QStringList texts;
        for (const QUrl& address : webAddresses)
            texts.append(address.toString());
        LogMan::app().info(QStringLiteral("add url strings ") + texts.join(QLatin1Char('\n')));
    }
    return webAddresses;
}

RTask GlobalViewModel::createEmptyTaskForEditor(const RProject& project) {
    LogMan::app().info(QStringLiteral("open an unprocess project. Auto create empty subtitle now"));
    const RProject p = ObjectStore::object<RProject>(project.projectId).value_or(project);
    // Made as a run makes its task, so that starting the project later runs
    // this task with the project's engine and models.
    const auto vm = ProjectViewModel::make(m_services, p);
    const RTask task = vm->createTask(ObjectStore::resolve(p.model), {}, {}, {}, p.lang, 0);
    ObjectStore::write([&](WriteTxn& t) {
        // Linking the task as the latest is what makes a later start find it. Only this one field
        // is changed, so an edit made elsewhere to the project is kept.
        t.modify<RProject>(p.projectId, [&](RProject& stored) { stored.latestTask = Link<RTask>::to(task); });
    });
    reloadProjects();
    return task;
}

// With no callback, or none chosen, the list holds the projects of every group. The selection is
// not touched, so it may name projects that the list no longer shows.
void GlobalViewModel::reloadProjects() {
    const auto group = selectedGroup ? selectedGroup() : std::nullopt;
    projects = group ? ProjectDBHelper::projects(group) : ProjectDBHelper::allProjects();
    emit changed();
}

namespace {

QList<RProject> inDisplayOrder(const QList<RProject>& list,
                               const std::function<bool(const RProject&, const RProject&)>& sort) {
    // Records are large: the sorts move pointers, and each record is copied once.
    std::vector<const RProject*> order;
    // The pointers point into `list`, which must stay unchanged until the copies are made at the
    // end.
    order.reserve(size_t(list.size()));
    for (const RProject& p : list)
        order.push_back(&p);
    if (sort)
        std::stable_sort(order.begin(), order.end(),
                         [&sort](const RProject* a, const RProject* b) { return sort(*a, *b); });
    // The last sort weighs most and, being stable, keeps the earlier order among equals: marked
    // first, then higher priority, then the chosen order. With A and C unmarked at priority 5 and
    // B marked at 0, the order A, B, C becomes B, A, C.
    std::stable_sort(order.begin(), order.end(), [](const RProject* a, const RProject* b) {
        if (a->marked != b->marked)
            return a->marked;
        return a->priority > b->priority;
    });
    QList<RProject> sorted;
    sorted.reserve(list.size());
    for (const RProject* p : order)
        sorted.append(*p);
    return sorted;
}

} // namespace

QList<RProject> GlobalViewModel::sortedProjects() const {
    return inDisplayOrder(projects, sortOrder);
}

QList<RProject> GlobalViewModel::selectedProjects() const {
    // The list holds the records as they were when it was read: a rename, a
    // memo or an engine chosen since is only in the store until the next
    // reload, and a command on the selection must not act on (or name a
    // file after) what a project was. A project deleted meanwhile is left out.
    QStringList ids;
    // Walks the list and not the selection, so a selected project that the list does not show is
    // left out.
    for (const RProject& p : projects)
        if (selection.contains(p.projectId))
            ids.append(p.projectId);
    // Read in a few queries however many are chosen (Select All over a long
    // list), each within SQLite's limit of bound values.
    constexpr qsizetype batch = 500;
    QHash<QString, RProject> stored;
    // With 1200 ids this makes three queries, of 500, 500 and 200.
    for (qsizetype first = 0; first < ids.size(); first += batch)
        for (RProject& p : ObjectStore::objects<RProject>(
                 Query()
                     .where(QStringLiteral("projectId"), Query::Op::in, ids.mid(first, batch))
                     .where(QStringLiteral("state"), Query::Op::ne, ProjectState::deleted)))
            stored.insert(p.projectId, std::move(p));
    QList<RProject> chosen;
    chosen.reserve(stored.size());
    // The query promises no order, so the list's order is restored here before sorting. An id
    // without a record was deleted meanwhile.
    for (const QString& id : std::as_const(ids))
        if (auto found = stored.find(id); found != stored.end())
            chosen.append(std::move(found.value()));
    // Sorted again because a name, mark or priority may differ from the copy on which the list was
    // sorted.
    return inDisplayOrder(chosen, sortOrder);
}

void GlobalViewModel::refreshModels() {
    // The downloaded models in their set order. checkModelBeforeStart takes an empty list to mean
    // that no whisper model is installed.
    models = ObjectStore::objects<RModel>(
        Query().where(QStringLiteral("state"), QNModelState::downloaded).orderBy(QStringLiteral("mOrder")));
    if (!models.isEmpty()) {
        const RModel first = models.first();
        ObjectStore::write([&](WriteTxn& t) {
            // Projects without a model are given the first one, whatever their engine; a choice
            // already made is not replaced. With no model installed they stay without.
            for (RProject p : ObjectStore::objects<RProject>(
                     Query()
                         .where(QStringLiteral("model"), Query::Op::isNull)
                         .where(QStringLiteral("state"), Query::Op::ne, ProjectState::deleted))) {
                // Link and size are set together, so that the size kept on the project matches its
                // model.
                p.model = Link<RModel>::to(first);
                p.mSize = qint64(first.mSize);
                t.update(p);
            }
        });
    }
    emit changed();
}

// ---- The run queue ------------------------------------------------------------------

void GlobalViewModel::refuseForModelChoice(const RProject& p) {
    if (!m_services.addedFiles.gather(p.projectId, p.fileName, {Texts::textPleaseSelectProcessMode(), true}))
        m_services.port.showAlert(QString(), Texts::textPleaseSelectProcessMode());
}

// Says whether the start may go on. On false the person has been told or asked, or a new start has
// been arranged, so the caller just returns. fromUI matters only for offering the system
// recognizer: a start from the queue must not stop to ask.
bool GlobalViewModel::checkModelBeforeStart(const RProject& p, bool fromUI) {
    PipelinePort& port = m_services.port;
    // A translation run translates rows: it needs no speech model.
    if (const auto latest = ObjectStore::resolve(p.latestTask); latest && latest->taskType == RTaskType::translate)
        return true;
    switch (p.engine) {
    case TranscribeEngine::localWhisper:
        if (models.isEmpty()) {
            // Without a network no whisper.cpp model can be had; an installed
            // system recognizer can run the project at once.
            const std::optional<QString> locale =
                fromUI && offlineRecognizerLocale ? offlineRecognizerLocale() : std::optional<QString>();
            if (!locale) {
                if (!m_services.addedFiles.gather(p.projectId, p.fileName,
                                                  {Texts::textForFirstTimeRunTaskItNe(), true, true}))
                    port.sheetAlert(Texts::textForFirstTimeRunTaskItNe(), [&port] { port.openModelPreferences(); });
                return false;
            }
            // Declining the recognizer leads to the model preferences, and the project is left as
            // it was.
            if (!port.confirmWarning(Texts::textForFirstTimeRunTaskItNe() + QStringLiteral("\n\n") +
                                         Texts::textNoNetworkNeededTheSystemRecognizerPocketsphi(),
                                     Texts::textUseTheSystemRecognizer())) {
                port.openModelPreferences();
                return false;
            }
            const QString id = p.projectId;
            // Engine and locale are stored together: the start that follows reads the project
            // afresh, and its check then takes the apple branch instead of coming back here.
            ObjectStore::write([&](WriteTxn& t) {
                t.modify<RProject>(id, [&](RProject& stored) {
                    stored.engine = TranscribeEngine::apple;
                    stored.modelApple = *locale;
                });
            });
            reloadProjects();
            emit changed();
            // The start goes on with the recognizer, on the next turn.
            m_services.clock.after(0, this, [this, id] {
                if (const auto fresh = ObjectStore::object<RProject>(id))
                    startProject(*fresh, true);
            });
            return false;
        }
        // Models are installed, but none is linked to this project.
        if (p.model.isNull()) {
            refuseForModelChoice(p);
            return false;
        }
        break;
    case TranscribeEngine::whisperkit:
    case TranscribeEngine::parakeet:
    case TranscribeEngine::apple: {
        // These engines name their model by a string instead of a link to a stored model, so an
        // empty string counts as no choice, like an absent one.
        const auto& chosen = p.engine == TranscribeEngine::whisperkit ? p.modelWK
                             : p.engine == TranscribeEngine::parakeet ? p.modelParakeet
                                                                      : p.modelApple;
        if (!chosen || chosen->isEmpty()) {
            refuseForModelChoice(p);
            return false;
        }
        break;
    }
    // No model choice is checked for these.
    case TranscribeEngine::deepgram:
    case TranscribeEngine::openAIRealtimeAPI:
    case TranscribeEngine::importFromMedia:
        break;
    }
    // The advice on size below is for the demo project run with a whisper model; any other project
    // is done here.
    if (p.projectId != kDemoProjectId || p.engine != TranscribeEngine::localWhisper)
        return true;
    const auto model = ObjectStore::resolve(p.model);
    if (!model)
        return true;
    // For the demo, tiny is refused, base and small go on only if the person confirms, and
    // anything larger passes without a question.
    switch (model->mSize) {
    case ModelSize::tiny:
        port.sheetAlert(Texts::textThisDemoAtLeastUseBaseM(), [this] {
            m_services.port.openModelPreferences();
            // The setting is switched off as it is used, so the flag for the first change of model
            // is raised once and not at each refusal.
            if (SettingsStore::read(SettingsKey::isWelcomeFirstChangeModel)) {
                SettingsStore::write(SettingsKey::isWelcomeFirstChangeModel, false);
                m_services.clock.after(1000, this, [this] {
                    isWelcomeFirstChangeModel = true;
                    emit changed();
                });
            }
        });
        return false;
    case ModelSize::base:
    case ModelSize::small:
        return port.confirmWarning(Texts::textThisDemoSuggestToUseMed() + QLatin1Char(' ') + model->modelKey,
                                   Texts::textContinueUse());
    default:
        return true;
    }
}

// A subtitle file has rows but no sound. Only a translation can run on it, and that shows in its
// latest task; with no task, or one of another type, there is nothing to run.
bool GlobalViewModel::hasNoMediaToRun(const RProject& project) {
    if (!project.isSubtitleFile())
        return false;
    const auto latest = ObjectStore::resolve(project.latestTask);
    return !latest || latest->taskType != RTaskType::translate;
}

// The order of the steps matters: projects that cannot run leave first, then the old notes are
// cleared, then the project is queued if another is running, and only a project about to run has
// its audio checked. A start that brings a completion never waits in the queue: it runs beside a
// running project, and its completion is called with no task when the start comes to nothing.
void GlobalViewModel::startProject(const RProject& requested, bool fromUI,
                                   std::function<void(const std::optional<RTask>&)> completion) {
    // Callers may hold an old copy, and the decisions below depend on the state as stored now.
    const RProject p = ObjectStore::object<RProject>(requested.projectId).value_or(requested);
    // A subtitle file's project is never started like media (which would
    // fail for want of audio): it leaves the queue as the import left it, a
    // person who asked is told why, and the queue goes on.
    if (hasNoMediaToRun(p)) {
        LogMan::app().info(QStringLiteral("not started, made from a subtitle file: ") + p.fileName);
        if (p.state == ProjectState::queued || p.state == ProjectState::waitExec)
            ObjectStore::write([&](WriteTxn& t) {
                // The state is tested again inside the write, so that a change made since the
                // record was read, such as a deletion, is not overwritten.
                t.modify<RProject>(p.projectId, [](RProject& stored) {
                    if (stored.state == ProjectState::queued || stored.state == ProjectState::waitExec)
                        stored.state = ProjectState::finished;
                });
            });
        reloadProjects();
        if (fromUI && !completion)
            m_services.port.showFailure(p.fileName, Texts::textAudioFilesThatCannotBeExtractedFromTextBased());
        if (completion)
            completion(std::nullopt);
        else if (runningProjectMap.isEmpty())
            m_services.clock.after(0, this, [this] {
                // Looked at again because another project may have started before this turn. Going
                // through the clock also keeps a row of such projects from nesting one start
                // inside another.
                if (runningProjectMap.isEmpty())
                    startNextQueuedProject();
            });
        return;
    }
    // Comes before queueing, so a project that still wants a model does not enter the queue.
    if (!checkModelBeforeStart(p, fromUI))
        return;
    // The run that was cut off, or that waited in the queue, is run again,
    // now or from the queue.
    // A failed run's words leave its row as the project is started again.
    const bool interrupted = p.stateMsg == ProjectDBHelper::interruptedRunNote() ||
                             p.stateMsg == ProjectDBHelper::interruptedRunKeptRowsNote() ||
                             p.stateMsg == ProjectDBHelper::interruptedQueueNote();
    const bool failedBefore = p.state == ProjectState::waitExec && p.errMsg;
    // One write for both notes, and none at all for a project that has neither.
    if (interrupted || failedBefore)
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RProject>(p.projectId, [&](RProject& stored) {
                if (interrupted)
                    stored.stateMsg.reset();
                if (failedBefore)
                    stored.errMsg.reset();
            });
        });
    if (!runningProjectMap.isEmpty() && !completion) {
        // When two projects are started in a row, the first is in runningProjectMap by now and the
        // second ends here. startNextQueuedProject picks it up when the run is over.
        LogMan::app().info(QStringLiteral("current has running project. new project will join wait queue"));
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RProject>(p.projectId, [](RProject& stored) {
                if (stored.state != ProjectState::deleted)
                    stored.state = ProjectState::queued;
            });
        });
        reloadProjects();
        return;
    }
    // A run reads the extracted audio: media changed since, or audio gone or
    // damaged, is extracted again first (once), said, and the start follows.
    if (!m_audioRenewed.remove(p.projectId) && m_services.prepareAddedProjects) {
        if (const auto state = ExtractedAudio::of(p, m_services.fileBook); state != ExtractedAudio::State::usable) {
            const QString told = ExtractedAudio::told(state, p);
            LogMan::app().info(QStringLiteral("audio extracted again before the run: ") + told);
            // The mark is what makes this happen once. The first pass finds no mark, sets it and
            // prepares; the start that follows takes it out again and goes straight on to the run,
            // even if the audio still looks wrong.
            m_audioRenewed.insert(p.projectId);
            m_services.port.sheetAlert(told, {});
            const QString id = p.projectId;
            // The completion is moved into the callback and from there into the second start, so
            // it is called for that start and not for this one. The lambda is mutable for that
            // second move.
            m_services.prepareAddedProjects({p}, [this, id, fromUI, completion = std::move(completion)]() mutable {
                const auto now = ObjectStore::object<RProject>(id);
                // The state tells how the preparation went: only a project that is still waiting
                // or queued is started.
                if (now && (now->state == ProjectState::waitExec || now->state == ProjectState::queued)) {
                    startProject(*now, fromUI, std::move(completion));
                    return;
                }
                // Not prepared (its failure is told by the preparation): the
                // queue goes on without it.
                m_audioRenewed.remove(id);
                if (completion)
                    completion(std::nullopt);
                else if (runningProjectMap.isEmpty())
                    startNextQueuedProject();
            });
            return;
        }
    }
    m_services.neighbours.saveChangedSettingsToSystemPreset(p);
    // A person's start opens a new session. Starts from the queue pass false and keep the count,
    // so with three projects run in a row it goes from 0 to 3.
    if (fromUI && !completion) {
        LogMan::app().info(QStringLiteral("fromui start project. Reset global track state"));
        currentProjectCompletePercent = QString();
        currentRunSessionFinishedCount = 0;
    }
    // Connected before start is called, because the run may report its end from within it.
    const auto vm = adopt(ProjectViewModel::make(m_services, p, std::move(completion)));
    // Entered before the start for the same reason: the handlers take the entry out again, and any
    // start made meanwhile must see a run under way. The entry also keeps the view model alive
    // while it runs.
    runningProjectMap.insert(p.projectId, vm);
    emit changed();
    StoreFailure::keepRoomForEndings();
    try {
        vm->start();
    } catch (const DomainError& error) {
        // A start that throws is ended like a run that failed. The local pointer keeps the view
        // model alive although its map entry is removed in there. The next project starts a turn
        // later, after the error has been reported.
        onProjectErrorOrCancel(*vm, true);
        const bool gathered = m_services.addedFiles.gather(p.projectId, p.fileName, {error.localizedDescription()});
        m_services.port.reportError(error, std::nullopt, !gathered);
    } catch (const ObjectStoreError& error) {
        // The store takes not even the start (a full disk): the project
        // leaves the run queue's hands as it was, and the person is told.
        // The queue does not go on to the next waiting project, whose start
        // the full disk would refuse as well, again and again.
        LogMan::app().warn(QStringLiteral("Project [") + p.fileName + QStringLiteral("] not started"));
        runningProjectMap.remove(p.projectId);
        reloadProjects();
        StoreFailure::tell(error);
    }
}

// A watched folder's projects start whatever the setting says. Of several, the first to pass its
// checks runs and the following ones find it running and are queued.
void GlobalViewModel::autoStartProjects(const QList<RProject>& list,
                                        const std::optional<RProjectApppendParam>& appendParam) {
    const bool fromMonitor = appendParam && appendParam->isFromMonitor.value_or(false);
    if (!fromMonitor && !SettingsStore::read(SettingsKey::auto_start_transcribe))
        return;
    LogMan::app().info(QStringLiteral("auto start transcribe option is on"));
    // One deleted while it was prepared is not started (nor is its engine's
    // want of a model told).
    // Only media is started: a subtitle file's project is there to edit.
    for (const RProject& p : list)
        if (p.state != ProjectState::deleted && !hasNoMediaToRun(p))
            startProject(p, false);
    // Sent once for the whole list, not for each project.
    if (fromMonitor)
        m_services.port.trackEvent(QStringLiteral("Monitor Folder New Project"), {}, true);
}

// Each view model goes through here before it is used, so that its reports reach the queue. The
// lambdas hold only this object: a shared pointer to the view model in its own connection would
// keep it alive for good.
std::shared_ptr<ProjectViewModel> GlobalViewModel::adopt(std::shared_ptr<ProjectViewModel> vm) {
    connect(vm.get(), &ProjectViewModel::runFinished, this, [this](ProjectViewModel* run) { onProjectFinished(*run); });
    connect(vm.get(), &ProjectViewModel::runStopped, this,
            [this](ProjectViewModel* run, bool failed) { onProjectErrorOrCancel(*run, failed); });
    connect(vm.get(), &ProjectViewModel::completePercentChanged, this,
            &GlobalViewModel::setCurrentProjectCompletePercent);
    connect(vm.get(), &ProjectViewModel::ratingWanted, this, &GlobalViewModel::requestRatingOnce);
    connect(vm.get(), &ProjectViewModel::subTaskStartWanted, this, &GlobalViewModel::startSubTask);
    return vm;
}

void GlobalViewModel::onProjectFinished(ProjectViewModel& vm) {
    // What is needed of the view model is read first, because it may be gone once its map entry is
    // removed below.
    const bool rangeRun = vm.isRangeTask();
    const RProject p = vm.freshProject();
    PipelinePort& port = m_services.port;
    if (p.fromMonitor && SettingsStore::read(SettingsKey::enable_analytics))
        port.trackEvent(QStringLiteral("Task Finished Monitor"), {}, false);
    const QString label = engineLabel(p.engine);
    const QString model = modelText(p);
    const QString language = vm.currentTask ? vm.currentTask->lang : QString();
    SettingsStore::write(SettingsKey::latest_modelstr, model);
    port.trackEvent(QStringLiteral("Task Finished"),
                    {{QStringLiteral("MEngine"), label},
                     {QStringLiteral("MModelStr"), model},
                     {QStringLiteral("MTaskLang"), language}},
                    true);
    currentProjectCompletePercent = QStringLiteral("100%");
    const QString title = Texts::textProjectFinish() + QLatin1Char(' ') + p.fileName;
    LogMan::app().info(title);
    port.postNotification(title, {{QStringLiteral("projectId"), p.projectId}});
    // From here on only the copies are used. The entry must also be out before
    // startNextQueuedProject, or the next project would see a run under way and be queued again.
    runningProjectMap.remove(p.projectId);
    port.notifyProjectFinished(p.projectId);
    if (!rangeRun)
        m_services.neighbours.applyPyannoteResultIfPresent(p);
    // The setting is cleared at the first finished user project even when that one has no model,
    // so the button is offered by that project or not at all.
    if (p.type == ProjectType::user && SettingsStore::read(SettingsKey::is_first_project_finish)) {
        SettingsStore::write(SettingsKey::is_first_project_finish, false);
        if (!p.model.isNull())
            isShowModelConfButton = true;
    }
    ++currentRunSessionFinishedCount;
    reloadProjects();
    // After a range run the editor's export marks are raised a second later, and the queue is not
    // moved on from here.
    if (rangeRun) {
        const QString id = p.projectId;
        m_services.clock.after(1000, this, [this, id] { m_services.port.raiseEditorExportMarks(id); });
        return;
    }
    startNextQueuedProject();
}

void GlobalViewModel::onProjectErrorOrCancel(ProjectViewModel& vm, bool failed) {
    // A failure or a stop breaks the session, so the count begins again.
    currentRunSessionFinishedCount = 0;
    // Read from the store, since the test for a queued state below must see what is stored and not
    // what the run began with.
    const RProject p = vm.freshProject();
    LogMan::app().warn(QStringLiteral("Project [") + p.fileName + QStringLiteral("] error or cancel"));
    runningProjectMap.remove(vm.projectId);
    // A project that failed while still marked as waiting leaves the queue,
    // so that the queue does not pick it again.
    if (p.state == ProjectState::queued) {
        try {
            ObjectStore::write([&](WriteTxn& t) { t.modify<RProject>(p.projectId, markProjectWaitExec); });
        } catch (const ObjectStoreError& error) {
            // Picked again later; the failure that ended the run is told.
            LogMan::app().error(QStringLiteral("the project stays queued: ") + error.message());
        }
    }
    reloadProjects();
    // A failure moves the queue on; a stop by the person does not, and the waiting projects stay
    // queued. The wait for the next turn lets the caller finish its own work, such as reporting
    // the error, before another run begins.
    if (failed && runningProjectMap.isEmpty())
        m_services.clock.after(0, this, [this] {
            if (runningProjectMap.isEmpty())
                startNextQueuedProject();
        });
}

std::optional<RProject> GlobalViewModel::nextQueuedProject() const {
    // Every project counts, whichever group the sidebar shows.
    QList<RProject> list = inDisplayOrder(ProjectDBHelper::allProjects(), sortOrder);
    // The second sort puts priority above the mark, unlike the display. A marked project at
    // priority 0 is shown above an unmarked one at 5, but the one at 5 runs first; the mark
    // decides only between equal priorities.
    std::stable_sort(list.begin(), list.end(),
                     [](const RProject& a, const RProject& b) { return a.priority > b.priority; });
    for (const RProject& p : list)
        if (p.state == ProjectState::queued)
            return p;
    return std::nullopt;
}

void GlobalViewModel::startNextQueuedProject() {
    if (const auto next = nextQueuedProject()) {
        // Taking the id out answers the question and uses it up. A project that arrived unasked
        // starts without changing the selection; for any other, the selection follows the queue to
        // the project being started.
        if (!m_arrivedUnasked.remove(next->projectId)) {
            selection = {next->projectId};
            emit changed();
        }
        // Not from the person, so the session count goes on and no question about the system
        // recognizer is asked.
        startProject(*next, false);
        m_services.port.trackEvent(QStringLiteral("Auto Next Project"), {}, true);
        return;
    }
    LogMan::app().info(QStringLiteral("no next queued project, run thread exit."));
    // Reached whenever the queue is found empty, so the sound also follows a last run that failed.
    if (SettingsStore::read(SettingsKey::play_sound_on_finish))
        m_services.port.playDoneSound();
}

void GlobalViewModel::setPriorityOfSelectedProjects(qint64 priority) {
    // Works on the fresh records, so projects deleted since the list was read are left alone. The
    // new priority counts the next time the queue chooses; a run under way is not affected.
    const auto chosen = selectedProjects();
    if (chosen.isEmpty())
        return;
    ObjectStore::write([&](WriteTxn& t) {
        for (const RProject& p : chosen)
            t.modify<RProject>(p.projectId, [&](RProject& stored) { stored.priority = priority; });
    });
    reloadProjects();
}

void GlobalViewModel::setCurrentProjectCompletePercent(const QString& text) {
    currentProjectCompletePercent = text;
    emit changed();
}

void GlobalViewModel::requestRatingOnce() {
    // The flag is kept in memory only: however many view models ask, this object passes on one
    // request.
    if (m_ratingRequested)
        return;
    m_ratingRequested = true;
    m_services.port.scheduleRateRequest();
}

void GlobalViewModel::interruptSubTask(const RProject& project) {
    // A project that is not running gives a null pointer here, and the call does nothing.
    if (const auto vm = runningProjectMap.value(project.projectId))
        vm->interruptSubTask();
}
