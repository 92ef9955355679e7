// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RModel.h"
#include "data/RProject.h"
#include "data/RProjectGroup.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "pipeline/BatchJournal.h"
#include "pipeline/PipelineServices.h"
#include "pipeline/SlicedWork.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class DomainError;
class ProjectViewModel;

// Within a write transaction: the project waits to be started by the user.
void markProjectWaitExec(RProject& project);

// The process-wide state of the project list and its runs: the list and its
// selection, the downloaded models, adding files as projects, and the run
// queue, which lets one project transcribe at a time and starts the next
// waiting one when a run finishes. Main thread; the launch makes one.
class GlobalViewModel : public QObject {
    Q_OBJECT
public:
    explicit GlobalViewModel(PipelineServices& services, QObject* parent = nullptr);
    ~GlobalViewModel() override;

    // --- Published state (a change emits changed()) ---------------------------
    QList<RProject> projects;
    // The selected projects, by projectId.
    QSet<QString> selection;
    QList<RModel> models;
    // The running projects, by projectId.
    QHash<QString, std::shared_ptr<ProjectViewModel>> runningProjectMap;
    qint64 currentRunSessionFinishedCount = 0;
    std::optional<QString> currentProjectCompletePercent;
    bool isShowModelConfButton = false;
    bool isWelcomeFirstChangeModel = false;
    // Set by the welcome window: its model was downloaded and handed out, and
    // the editor should point a non-English user to translation.
    bool isWelcomeWinDownloadedModel = false;
    bool isEditorNeedShowTranslationHint = false;

    // The list's sort, when the user chose one (a "less than" over projects).
    std::function<bool(const RProject&, const RProject&)> sortOrder;
    // The group chosen in the sidebar; none shows every project.
    std::function<std::optional<RProjectGroup>()> selectedGroup;

    // --- The project list ------------------------------------------------------
    // Adds one project per file, in order; none at all when a file cannot be
    // used (the user is told which). Returns the new projects. A subtitle file
    // whose import is refused once prepared (told in an alert) has its project
    // deleted again before the others start.
    // The new projects become the list's selection, except those of a watched
    // folder (isFromMonitor) and those added while a KeepSelection lives:
    // work that arrives by itself leaves the person's choice alone, also when
    // the run queue starts it.
    // All in the calling turn, in one write: a write the store refuses
    // leaves none of the files a project, and is thrown to the caller.
    QList<RProject> addProjects(const QList<QUrl>& urls, const QList<RProject>& sources = {},
                                const std::optional<RProjectApppendParam>& appendParam = std::nullopt);
    // Files the person hands over together, as lists: each list all made or
    // none of it when one of its files cannot be used (the person is told
    // which), the others going on.
    struct FilesToAdd {
        QList<QUrl> files;
        // The projects copied, by index (a duplicate takes its source's name
        // and settings).
        QList<RProject> sources;
        // The group the list's projects go to (a folder's), in the write that
        // makes each; none: the one chosen in the sidebar, as for any project.
        std::optional<RProjectGroup> group;
    };
    // What each list made, in the lists' order.
    using AddedLists = QList<QList<RProject>>;
    // Adds them as addProjects() does. Up to kProjectsAtOnce files in the
    // calling turn; more a slice at a time, as runOverProjects() goes, with
    // their progress ("Adding projects…") and a Cancel, the call returning
    // before they are made. Either way the same steps: each slice's projects
    // are made in one write, so a file is a whole project or none; a write
    // the store refuses is told, leaves that slice's files no projects and
    // ends the adding there. Then, once, the made ones go on as the added
    // files of addProjects() do, each list on its own, and finished hears
    // what each list made.
    void addProjectsInSlices(const QList<FilesToAdd>& lists, std::function<void(const AddedLists& made)> finished = {});
    // While one lives, projects added leave the selection as it is (files a
    // later launch hands over).
    class KeepSelection {
    public:
        explicit KeepSelection(GlobalViewModel& global) : m_global(global) { ++m_global.m_keepSelection; }
        ~KeepSelection() { --m_global.m_keepSelection; }
        KeepSelection(const KeepSelection&) = delete;
        KeepSelection& operator=(const KeepSelection&) = delete;

    private:
        GlobalViewModel& m_global;
    };
    void reloadProjects();
    // Reads the media length of each project beside the windows (without
    // extracting its audio) and stores it for those that have none yet, so
    // the list shows their durations.
    void readMediaLengths(const QStringList& projectIds);
    // Adds a copy of each project with its source's name and per-project
    // settings: a media or subtitle project again from its file (none of the
    // files when one cannot be used), a live project under the same name.
    // The copies become the selection. The files' copies are made as
    // addProjectsInSlices() makes them (many a slice at a time, with a Cancel). The web addresses of online-media
    // projects are returned, for the address import to add.
    QList<QUrl> duplicateProjects(const QList<RProject>& projects);
    // The task a project that never ran opens its editor with: made from the
    // project's settings as a run makes one, with no rows, and stored as the
    // project's latest task.
    RTask createEmptyTaskForEditor(const RProject& project);
    // The selected projects in display order, as they are stored now.
    QList<RProject> selectedProjects() const;
    // The list as shown: the user's sort, then marked projects and higher priorities first.
    QList<RProject> sortedProjects() const;
    void refreshModels();

    // --- The run queue -----------------------------------------------------------
    // Starts the project now, or queues it while another runs. A completion
    // lets it run beside the running one.
    void startProject(const RProject& project, bool fromUI,
                      std::function<void(const std::optional<RTask>&)> completion = {});
    // Whether a start would run the project over media it does not have: a
    // project made from a subtitle file holds its rows and no sound, and only
    // a translation of its rows runs. Every road into the run queue asks here.
    static bool hasNoMediaToRun(const RProject& project);
    void autoStartProjects(const QList<RProject>& projects,
                           const std::optional<RProjectApppendParam>& appendParam = std::nullopt);
    // A URL project's media has just been downloaded: its audio is extracted
    // and, when new projects start by themselves, its transcription starts.
    void onURLProjectDownloaded(const RProject& project);
    // Listens to a project view model's run: its end moves the queue on, its
    // progress reaches the status bar. Gives the view model back.
    std::shared_ptr<ProjectViewModel> adopt(std::shared_ptr<ProjectViewModel> vm);
    // Starts a range task beside the running project; done hears of its end
    // once: with the task when it finished, with none when it did not run.
    void startSubTask(const RProject& project, std::function<void(const std::optional<RTask>&)> done);
    void onProjectFinished(ProjectViewModel& vm);
    // A failed run lets the queue go on; a cancelled one ends the series.
    void onProjectErrorOrCancel(ProjectViewModel& vm, bool failed = false);
    std::optional<RProject> nextQueuedProject() const;
    // Interrupts what the project's run is doing now, when it runs.
    void interruptSubTask(const RProject& project);
    void startNextQueuedProject();
    void setPriorityOfSelectedProjects(qint64 priority);

    // The locale of an installed system-recognizer model to offer when a
    // whisper.cpp project has no model to run with (set by the launch).
    std::function<std::optional<QString>()> offlineRecognizerLocale;

    // --- Housekeeping and deletion ----------------------------------------------------
    // Told of a deleted project that belonged to a group (the groups count it out).
    std::function<void(const RProject&)> projectLeftGroup;
    // Told first when a project is being deleted, while its folder still
    // exists (its recording session stops and lets go of it).
    std::function<void(const QString& projectId)> projectDeleting;

    // --- The default input device -------------------------------------------------
    // The id of the system's default input device, set on the main thread each
    // time it changes once the listener is registered; none before.
    std::optional<QString> defaultInputMic;
    bool isInitMicListener = false;
    // Sets up the watch of the default input device (the launch gives it):
    // the function it gets is called on any thread with each new default's id;
    // false when the watch could not be set up.
    std::function<bool(std::function<void(const QString& id)>)> registerDefaultInputDeviceListener;
    // Registers the watch once for the run; later calls do nothing.
    void registerDefaultMicListener();
    // Back to a new project: tasks, rows, chunks and chapters deleted, run
    // fields cleared, chunk files removed unless the project was busy. A
    // running project is interrupted first and its run writes nothing after.
    void resetProject(const RProject& project, bool reload = true);
    // The WAV files that runs cut ("chunk_*.wav", "Range-*.wav") in the project folder.
    static void cleanChunkWavs(const RProject& project);
    // A task with its rows, history and chunks marked deleted.
    static void deleteTask(const RTask& task);
    void toggleMarkOfSelectedProjects();
    // The name offered for a saved copy of a row's clip: "talk_F2_clip_15".
    static QString clipCopyName(const RProject& project, const RSubtitle& row);
    // The project table's sort: (field, reverse) pairs in order; the first on
    // createTime is remembered.
    static void rememberSortOrder(const QList<QPair<QString, bool>>& comparators);
    // Asks once, then deletes each project in order and clears the selection.
    // Many go as runOverProjects() says.
    void deleteProjects(const QList<RProject>& list);
    // The work over many selected projects the list offers, each under its
    // own title.
    enum class BulkWork { deleting, resetting, moving, queuing };
    Q_ENUM(BulkWork)
    static QString title(BulkWork work);
    // Work on each project of the list, then the list read again and
    // finished, with the number of projects whose step was kept (in list
    // order: the first so many). Up to kProjectsAtOnce in the calling turn;
    // more a slice at a time (SlicedWork), shown with their progress and a
    // Cancel, the call returning before they are done. Either way the same
    // steps and the same finish: a write a step makes that the store refuses
    // (a full disk) is told, leaves that project as it was and ends the
    // work, and the finish still runs. Steps that only write the store may
    // say so (oneWritePerSlice): the steps of a slice then share one write
    // transaction, so the views hear of a slice once and not of each
    // project, and a refused write leaves all that slice's projects as they
    // were.
    enum class Writes { ownWrites, oneWritePerSlice };
    // Work that goes in slices is kept in the batch journal (BatchJournal)
    // while it runs, with what a start again needs (journalDetail: the group
    // of a move), so that a crash in its middle is told at the next launch;
    // the queuing of a batch start is the journal's transcription batch.
    void runOverProjects(BulkWork work, const QList<RProject>& list, std::function<void(const RProject&)> step,
                         std::function<void(qsizetype kept)> finished, Writes writes = Writes::ownWrites,
                         const QString& journalDetail = {});
    // The batch kind a bulk work is journaled as; none for the queuing,
    // which the batch start journals as a whole.
    static std::optional<BatchKind> journalKind(BulkWork work);
    // Marks the journal entry's projects done as they leave the work
    // (atWork false for the project as stored, or the project gone), looked
    // at after changes of the list at most twice a second; the entry ends
    // once all are done.
    void followBatch(const QString& journalId, std::function<bool(const RProject&)> atWork);
    static constexpr qsizetype kProjectsAtOnce = 4;
    // Marks the project and everything of it deleted, removes its folder and
    // drops its file's bookmark when no other project uses the file; the list
    // is read again unless reload is false (the caller does, once for many).
    void deleteProject(const RProject& project, bool reload = true);
    // Work over many projects that is under way (a deletion in slices).
    bool isBulkWorkRunning() const { return m_bulkWork != nullptr; }

    // Offers a copy of a row's clip under the clip copy name.
    void saveClipCopy(const RSubtitle& row, const QString& clipPath);

    // --- Audio of rows and of projects ------------------------------------------------
    // One row: its clip (cut from the project's audio when missing) in a save
    // panel. Several: their clips joined into one file, offered the same way.
    void playSubtitleAudioClips(const QList<RSubtitle>& rows);
    // The extension of a path, double ones of archives included ("tar.gz").
    static QString fullPathExtension(const QString& path);
    // "00.01.02.500-00.01.09.750": from the first row's start to the last row's end.
    static QString clipsRangeText(const RSubtitle& first, const RSubtitle& last);
    // The first selected project's extracted audio as MP3, made once and offered.
    void exportExtractedAudioAsMp3();
    void exportExtractedAudioAsMp3(const RProject& project);
    // Makes "audio.flac" of the project once; then calls done with its path,
    // or with the error.
    void exportFlacAudio(const RProject& project,
                         std::function<void(const std::optional<QString>&, const std::optional<DomainError>&)> done);

    // --- What runs report -----------------------------------------------------------
    void setCurrentProjectCompletePercent(const QString& text);
    // Asks for a rating once per run of the application.
    void requestRatingOnce();

    PipelineServices& services() const { return m_services; }

signals:
    void changed();
    // The default input device is `id`, new or the same when a device came or
    // went; empty when the server names none.
    void defaultInputMicChanged(const QString& id);

private:
    // A start the user asked for (fromUI) may be asked a question; an
    // automatic one only gets the alert.
    bool checkModelBeforeStart(const RProject& project, bool fromUI);
    // The project names no model of its engine.
    void refuseForModelChoice(const RProject& project);
    bool checkAddedFile(const QUrl& url);
    // Whether files may become projects: the program does not quit and each
    // file can be used (the person is told of the first that cannot).
    bool mayAddProjects(const QList<QUrl>& urls);
    RProject makeAddedProject(const QUrl& url, const std::optional<RProject>& source,
                              const std::optional<RProjectApppendParam>& appendParam);
    // The one way files become projects: the lists' files made a slice at a
    // time in one write each (sliced: over kProjectsAtOnce, and the person's
    // adding, whose refused write is told; otherwise in the calling turn, a
    // refused write thrown), then each list's projects go on.
    void addFiles(const QList<FilesToAdd>& lists, const std::optional<RProjectApppendParam>& appendParam, bool personal,
                  std::function<void(const AddedLists& made)> finished);
    // Runs the plan: over kProjectsAtOnce steps a slice at a time under a
    // progress window with that title and its Cancel, the list read again
    // after each slice; otherwise in the calling turn. The finish lets go of
    // the progress and of the bulk work before the plan's own.
    void runSliced(const QString& title, SlicedWork::Plan plan);
    // The list, the choice and the start of projects just added (unasked:
    // they arrived by themselves and leave the selection alone).
    void projectsAdded(const QList<RProject>& added, const std::optional<RProjectApppendParam>& appendParam,
                       bool unasked);
    void interruptRun(const QString& projectId);
    void forgetRefusedImport(const RProject& project);
    void cutClipAndOffer(const RSubtitle& row);
    void offerMergedClips(const QList<RSubtitle>& rows, const QStringList& clips);

    PipelineServices& m_services;
    bool m_ratingRequested = false;
    std::shared_ptr<SlicedWork> m_bulkWork;
    int m_keepSelection = 0;
    // Projects that arrived by themselves: starting them selects nothing.
    QSet<QString> m_arrivedUnasked;
    // Projects whose audio is being extracted again before their start (their
    // media changed, or their audio is missing or damaged): started once it is.
    QSet<QString> m_audioRenewed;
};
