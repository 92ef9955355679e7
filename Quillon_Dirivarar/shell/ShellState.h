// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RProjectGroup.h"
#include "data/RTask.h"
#include "pipeline/GlobalViewModel.h"
#include "shell/MediaImport.h"
#include "shell/ProjectSortOrder.h"
#include "velkkit/CancelToken.h"
#include "velkkit/WorkHandle.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMultiHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class AudioClipPlayHandler;
class GlobalViewModel;
class PlayClipViewModel;
class ShellPort;
struct RMediaFormat;
struct RSubtitle;
class WriteTxn;

// A quick player: a project's editor and player models with their quick
// preview window, made for the shell by the area that owns that window.
class QuickPlayer {
public:
    virtual ~QuickPlayer() = default;
    // Brings the quick preview window up (made on first use) and to the front.
    virtual void showQuickPreviewWindow() = 0;
};

// The converted copies of a project's extracted audio that the list offers.
enum class AudioExportFormat { flac, m4a };

// What neighbouring subsystems do for the shell's operations. A member left
// empty falls back to what the shell can do over the records alone (noted
// where it differs).
struct ShellHooks {
    // Makes URL projects of web addresses. Empty: there is no downloader; the
    // addresses are refused with an alert and no project is made.
    std::function<void(const QList<QUrl>& addresses)> addURLProjects;
    // Starts the download of a URL project. Empty: logged only.
    std::function<void(const RProject& project)> startURLProjectDownload;
    // Prepares a project never prepared (imports a subtitle file or extracts
    // audio). Empty: the pipeline's audio preparation of new projects.
    std::function<void(const RProject& project)> runImportProject;
    // Makes the project group of a folder: stored before the other groups,
    // named as given. Empty: a group record placed above the others.
    std::function<RProjectGroup(const QString& name)> createGroup;
    // Shows a group's projects in the list. Empty: the list is left showing
    // what it showed.
    std::function<void(const RProjectGroup& group)> selectGroup;
    // Returns a project to its initial state for another run (the project is
    // not running). Empty: the run queue's own reset.
    std::function<void(const RProject& project)> resetProjectForRerun;
    // Rewrites the preview subtitles of every open project editor window (and
    // of every quick preview window too when asked), reloads them in players
    // that show them and applies the subtitle style again. Empty: no such
    // window exists yet, nothing to refresh.
    std::function<void(bool withQuickPreview)> refreshPreviewSubtitles;
    // The first open live-project window: raised and switched between its
    // normal and tiny mode / its recording started or stopped (not raised).
    // False when no live-project window is open. Empty: none is ever open.
    std::function<bool()> switchLiveWindowMode;
    std::function<bool()> toggleLiveWindowRecording;
    // Opens the live project's editor as a tab (tiny as asked), raised, and
    // starts recording when asked. Empty: logged only.
    std::function<void(const RProject& project, bool tiny, bool startRecording)> openLiveProjectWindow;
    // Makes the quick player of a project; throws DomainError with the text
    // to show when it cannot. Empty: there is no quick preview window, and a
    // quick play is logged only.
    std::function<std::unique_ptr<QuickPlayer>(const RProject& project)> makeQuickPlayer;
    // Translates every active row of each task, one project after another,
    // with each project's translation settings, telling progress the number
    // of projects done after each, then calls done once with why a project
    // was not translated, or not in full, by project id (none for a project
    // translated). Returns the batch's stop (done still comes, naming the
    // projects stopped). Empty: nothing here translates, and every project
    // is told as not translated.
    std::function<std::function<void()>(const QList<std::pair<RProject, RTask>>& work,
                                        std::function<void(qsizetype done)> progress,
                                        std::function<void(const QHash<QString, QString>& problems)> done)>
        translateTasks;
};

// The title of the application's windows and menu items: the product name.
QString appWindowTitle();

// The application shell's part of the process-wide state, beside the
// project list and run queue of GlobalViewModel: the table's sort order and
// the selection's derived lists, the priority command, the toast, and the
// operations that add, open, start, reset and translate projects. Main
// thread; the launch makes one over the global state.
class ShellState : public QObject {
    Q_OBJECT
public:
    ShellState(GlobalViewModel& global, ShellPort& port, ShellHooks hooks = {}, QObject* parent = nullptr);
    ~ShellState() override;

    GlobalViewModel& global() const { return m_global; }
    ShellPort& port() const { return m_port; }

    // --- State (a change emits changed()) ------------------------------------
    const ProjectSortOrder& sortOrder() const { return m_sortOrder; }
    // The selected projects in sort order, and their ids joined with "-".
    const QList<RProject>& selectionProjects() const { return m_selectionProjects; }
    const QString& selectionProjectsKeyString() const { return m_selectionProjectsKeyString; }
    bool isProjectOptionsSidebarShow() const { return m_isProjectOptionsSidebarShow; }
    void setProjectOptionsSidebarShow(bool show);
    // -1 when idle; see setProjectPriority().
    qint64 projectPriority() const { return m_projectPriority; }
    bool isToastShown() const { return m_toastShown; }
    const QString& toastText() const { return m_toastText; }
    void dismissToast();
    // The processor budget of the speech engines: processors minus two, 0 to 8.
    static int maxCPUCount(int processorCount);

    // --- Order and selection -------------------------------------------------
    void setSortOrder(const ProjectSortOrder& order);
    // The table's selection changed (or code changes it): derived lists,
    // the options sidebar and the remembered project follow.
    void setSelection(const QSet<QString>& projectIds);
    void onSelectionChanged(const QSet<QString>& projectIds);
    void selectOnlyProject(const RProject& project);
    void selectFirstProject();
    // The priority picker: a value from 0 applies to every selected project,
    // then the command returns to -1.
    void setProjectPriority(qint64 priority);
    // Selects the project remembered from the last run 0.1 s from now, or the
    // first project 0.3 s from now when none is remembered.
    void restoreLastOpenedProject();

    // --- Toast and rating ------------------------------------------------------
    // Any thread: the text shows in the main window's toast in a later turn.
    void showToast(const QString& text);
    // The rating prompt 2 s from now.
    void scheduleRateRequest();
    void requestAppRating();

    // --- Adding media ------------------------------------------------------------
    // The one road of files the person hands over (Add Files, Add Folder,
    // drops, pastes, a later launch's files): what cannot be added is told,
    // web addresses go to the address import, each folder's files become
    // projects in a group of the folder's name and the loose files in the
    // group chosen, as GlobalViewModel::addProjectsInSlices() makes them (a
    // few at once, many a slice at a time with a Cancel). Once made, the
    // folders' groups count what was made, the last one is highlighted and
    // the sidebar shown; what the files meet is told in one alert.
    void addFileProjects(const CollectedSelection& selection);
    // Collects the locations and adds them: the road of the command line, drops,
    // pastes and a second launch.
    void addLocations(const QList<QUrl>& urls);

    // --- Opening and starting ------------------------------------------------------
    void doMainActionToProject(const RProject& project);
    void doMainActionToProject(const QString& projectId);
    // Above kProjectsOpenedUnasked projects the person is asked first.
    void doMainActionToSelectedProjects();
    static constexpr qsizetype kProjectsOpenedUnasked = 5;
    void openProjectEditor(const RProject& project, const std::optional<RTask>& task = std::nullopt,
                           bool forceNew = false, bool separateWindow = false);
    // A notification naming the project was clicked: its editor opens when it
    // still exists. The id is looked up, never used as a path or a query text.
    void openProjectFromNotification(const QString& projectId);
    // True when the media file can be used now; else the repair window may open.
    bool checkFilePermission(const RProject& project);
    // A media file that is no longer the one the project was made from (its
    // size differs) is named with its new length, its size and length kept and
    // the rows past its new end marked. The words to show, if any.
    std::optional<QString> takeChangedMedia(const RProject& project);
    // Moves the selected waiting projects into the run queue (queued ones out
    // of it) and starts the most urgent when nothing runs.
    void batchStart();
    // Whether any of the projects waits in the run queue or runs now.
    bool isInRunQueue(const QList<RProject>& projects) const;
    // The same by their keys, without reading the projects.
    bool isInRunQueue(const QStringList& projectIds) const;
    // Takes the given projects out of the run queue: the queued ones wait
    // again (one write), a running one is stopped as its own Stop does. A
    // toast says how many left.
    void leaveRunQueue(const QList<RProject>& projects);

    // --- Live projects -----------------------------------------------------------
    // The name of the next live project, from new_stream_project_name_format.
    const QString& newStreamProjectName() const { return m_newStreamProjectName; }
    // Names a new live project from the pattern and starts it.
    void createNamedLiveProject();
    // Creates the live project named newStreamProjectName() with its live
    // task, then selects it when the options sidebar shows, else opens its
    // editor; recording is not started.
    void startRecordStreamProject();

    // --- Project-list commands ---------------------------------------------------
    void batchExportSelected();
    // Asks, then returns the selected projects to their first state and
    // prepares the audio of the file projects again. A running project is
    // interrupted first and reset once its run has stopped.
    void resetSelectedProjects();
    void showSelectedProjectsInFinder();
    // The commands that run the diarization script on the exported WAVs, for
    // a shell: every path and name is quoted.
    void copySelectedPyannoteCommands();
    // Asks for a keyword (prefilled from url_prefix_select) and gives every
    // selected online-media project the first of its download formats whose
    // label holds it (case-sensitive).
    void batchSelectDownloadFormatByPrefix();
    // Copies the extracted audio of each selected file and online-media
    // project into the diarization folder as "<projectId>.wav" and shows the
    // copies in the file manager.
    void exportSelectedPyannoteWavs();
    void interruptSubTask(const RProject& project);

    // --- Translation -----------------------------------------------------------------
    // Whether the project's translation engine has its settings; when not,
    // the user is told to set it up (the alert comes later, the answer now).
    bool isTranslateEngineConfigured(const RProject& project);
    void translateProject(const RProject& project, const RTask& task);
    // Translates the rows of each project's last imported subtitles (else
    // of its latest task) through translateTasks, then tells once how many
    // were translated and names each one that was not, with why.
    void batchTranslate(const QList<RProject>& projects);
    // The translator of batchTranslate, set by the launch once translation exists.
    void setTaskTranslator(decltype(ShellHooks::translateTasks) translator) {
        m_hooks.translateTasks = std::move(translator);
    }
    // What batchTranslate tells of each project: its name, the language it
    // was to be translated into, and why it was not (empty when it was).
    struct BatchTranslated {
        QString name;
        QString target;
        QString reason;
    };
    // The summary's heading, by outcome: every project translated, some,
    // none, or a batch the person stopped.
    static QString batchTranslationTitle(const QList<BatchTranslated>& projects, bool stopped);
    // The summary: the count, each project translated by name with its
    // language, then each one not translated by name, with its reason.
    static QString batchTranslationSummary(const QList<BatchTranslated>& projects);

    // --- Recording shortcuts ---------------------------------------------------------
    // What the two global shortcuts do: act on the first open live-project
    // window, else open the live project named by auto_open_stream_project_id
    // (a warning toast when none is named; nothing when it no longer exists).
    void toggleRecWinModeShortcut();
    void toggleRecordStartOrStopShortcut();

    // --- Quick player -----------------------------------------------------------------
    // Plays the project's media in the quick preview window without its
    // editor. At most one call a second goes through (a double click makes
    // one player); while a quick player exists every call shows that one,
    // whatever the project. A project that no longer exists is told.
    void quickPlayProjectVideo(const RProject& project);
    // The quick preview window has closed: that quick player goes 0.1 s from
    // now, so the closing window finishes with it first. From now on a quick
    // play makes a new one; a second release of the same player does nothing.
    void releaseQuickPlayerViewModels(const QuickPlayer* player);
    QuickPlayer* quickPlayer() const { return m_quickPlayer.get(); }
    // The maker of quick players, set by the launch once their window exists.
    void setQuickPlayerMaker(std::function<std::unique_ptr<QuickPlayer>(const RProject& project)> maker);
    bool hasQuickPlayer() const { return bool(m_hooks.makeQuickPlayer); }
    // Lets every quick player go now (their lenders are going).
    void dropQuickPlayers();

    // --- Subtitle sizes ---------------------------------------------------------------
    // The transcript table's font size (st_font_size; the tiny live window's
    // st_font_size_tiny) one rung up or down its ladder; a value on no rung
    // stays as it is.
    void increaseSubtitleFontSize() { stepTableFontSize(false, true); }
    void decreaseSubtitleFontSize() { stepTableFontSize(false, false); }
    void increaseTinySubtitleFontSize() { stepTableFontSize(true, true); }
    void decreaseTinySubtitleFontSize() { stepTableFontSize(true, false); }
    // The preview subtitle's fixed size or scale one rung up or down, then
    // every preview is refreshed, changed or not.
    void increaseEmbeddedSubtitleFontSize() { stepEmbeddedSubtitleSize(true); }
    void decreaseEmbeddedSubtitleFontSize() { stepEmbeddedSubtitleSize(false); }
    void refreshEmbeddedSubtitleStyleInWindows();
    void refreshPreviewSubtitlesInEditorWindows();
    // The editor windows' refresh now and once more 0.3 s later.
    void schedulePreviewSubtitlesRefresh();

    // --- Background media jobs -------------------------------------------------------
    // Makes "audio.mp4" in the project folder, a black picture over the
    // project's audio, and records it as the project's video; onDone runs on
    // success. Throws (4002, 4032) when the media cannot be reached, before
    // anything is written; a failed conversion resets the status fields and
    // shows its error. Refused while the project is already adding a video.
    void prepareVideoForAudioOnlyProject(const RProject& project, std::function<void()> onDone = {});
    // Makes "srt.mp4" in the project folder, a black picture as long as the
    // subtitles of a project made from a subtitle file, and records it as the
    // project's video, when the user asks for a picture to preview the rows
    // on (opening the file makes none). Cancelled through cancelMediaJobs and
    // when the shell goes; a failure resets the status fields and is shown.
    void prepareMaskVideoForSubtitleProject(const RProject& project, std::function<void()> onDone = {});
    // Plays the row's audio clip, cutting it from the row's audio first when
    // it does not exist yet. The clip view model must outlive the playback.
    void playCueAudioClip(const RSubtitle& row, PlayClipViewModel& clip);
    // Stops the clip that plays and plays the file through the clip's model.
    void startClipPlayer(const QString& file, PlayClipViewModel& clip);
    AudioClipPlayHandler* audioClipPlayHandler() const { return m_audioClipPlayHandler.get(); }
    // The audio output of clip playback (empty: the player's own choice).
    void setClipAudioOutput(const QString& output) { m_clipAudioOutput = output; }
    // Converts the source into "audio.flac" or "audio.m4a" of the project
    // folder unless it exists, with the progress as the project's extra state,
    // then offers a copy of it. A failed conversion leaves no file and shows
    // its error; a cancelled one shows nothing.
    void runFlacExportJob(const RProject& project, const QString& projectId, const QString& source);
    void runM4aExportJob(const RProject& project, const QString& projectId, const QString& source);
    // Whether a media job of the project runs, and stopping it.
    bool isMediaJobRunning(const QString& projectId) const;
    void cancelMediaJobs(const QString& projectId);

    // --- Extracted audio and addresses of the selection ----------------------------------
    // The first selected project's extracted audio: a copy of the WAV, or a
    // converted copy.
    void saveExtractedAudioAsWav();
    void exportExtractedAudioAsFlac() { exportExtractedAudio(AudioExportFormat::flac); }
    void exportExtractedAudioAsM4a() { exportExtractedAudio(AudioExportFormat::m4a); }
    void exportExtractedAudio(AudioExportFormat format);
    // The same for one project, in the format named ("wav", "flac", "mp3", "m4a").
    void exportProjectAudio(const QString& projectId, const QString& format);
    // Copies the web addresses of the selected online-media projects, one a line.
    void copySelectedProjectURLs();

signals:
    void changed();

private:
    void onGlobalChanged();
    void addWebAddresses(const QList<QUrl>& addresses);
    RProjectGroup makeFolderGroup(const DirectoryImport& directory);
    // The end of an adding of files: the folders' groups counted and shown.
    void filesAdded(const QList<GlobalViewModel::FilesToAdd>& lists, const GlobalViewModel::AddedLists& made,
                    bool webURLs);
    bool refuseUnreadable(const QList<QUrl>& files);
    // Names what the person chose that could not become a project, and why.
    void tellPassedOver(const QList<QUrl>& passedOver);
    void resetNow(const QList<RProject>& projects);
    std::optional<RProject> firstProjectWithExtractedAudio();
    // The project when its audio can be exported; says why not otherwise.
    std::optional<RProject> withExtractedAudio(const RProject& project);
    void runConversionJob(const RProject& project, const QString& projectId, const QString& source,
                          AudioExportFormat format);
    void reportJobError(const QString& message);
    void stepTableFontSize(bool tiny, bool up);
    void stepEmbeddedSubtitleSize(bool up);
    void openNamedLiveProject(bool startRecording);
    void forgetMediaJob(const QString& projectId, const QString& target);
    void runMaskVideoJob(const QString& projectId, const QString& output, std::function<bool(const CancelToken&)> make,
                         std::function<void(RProject&)> alsoWhenMade, std::function<void()> onDone);

    GlobalViewModel& m_global;
    ShellPort& m_port;
    ShellHooks m_hooks;
    ProjectSortOrder m_sortOrder;
    QSet<QString> m_seenSelection;
    QList<RProject> m_selectionProjects;
    QString m_selectionProjectsKeyString;
    bool m_isProjectOptionsSidebarShow = false;
    qint64 m_projectPriority = -1;
    bool m_toastShown = false;
    QString m_toastText;
    QString m_newStreamProjectName;
    // Running projects the user asked to reset: reset when their run stops.
    QSet<QString> m_resetWhenStopped;
    std::unique_ptr<AudioClipPlayHandler> m_audioClipPlayHandler;
    QString m_clipAudioOutput;
    // Running media jobs by project id, each with its target file.
    QMultiHash<QString, std::pair<QString, WorkHandle>> m_mediaJobs;
    std::unique_ptr<QuickPlayer> m_quickPlayer;
    // Released quick players, dropped a moment after their release.
    std::vector<std::unique_ptr<QuickPlayer>> m_releasedQuickPlayers;
    QDateTime m_lastQuickPlay;
};

// Gives the project the download format: its id, its label and whether it is
// audio only. Inside a write transaction.
void applyDownloadFormat(WriteTxn& t, const RMediaFormat& format, const RProject& project);

// Whether the translation engine chosen for the project has what it needs;
// sets a missing source language to "en" when it has. Shows nothing.
bool isTranslateEngineReady(const RProject& project);

// The text with every "{{format}}" replaced by the date in that format
// (yyyy, MM, dd, HH, mm, ss, ...); "{{}}" and placeholders holding "}" stay.
QString expandDatePlaceholders(const QString& text, const QDateTime& now);
QString expandDatePlaceholders(const QString& text);

// Quotes a text for a POSIX shell: as it is when it holds only safe
// characters, else in single quotes.
QString shellQuoted(const QString& text);
