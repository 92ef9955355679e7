// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RChunk.h"
#include "media/QCProbeInfo.h"
#include "quickcut/QCChunkExport.h"
#include "quickcut/QCCutPointEditor.h"
#include "quickcut/QCKeyMap.h"
#include "quickcut/QCSilenceRuns.h"
#include "quickcut/QuickCutStates.h"
#include "velkkit/WorkHandle.h"
#include "velkkit/WorkRunner.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QCSessionPlayer;

// What a session opened for a project knows of it, read by the opener on the
// main thread: the media, its stored cut list ("qcConf", set even when empty)
// and, in chunk mode, the latest task's chunk records.
struct QCProjectSource {
    QString mediaPath;
    std::optional<QString> qcConf;
    bool chunkMode = false;
    QList<RChunk> undeletedChunks; // ascending mOrder, deleted ones left out
    bool hasNormalChunks = false;  // the latest task still has chunks to run
    QString projectId;
};

// The state of one QuickCut window: one media file at a time, its session
// folder in the cache folder, the extracted "audio.wav", the media
// information, zoom, speed and the cut points (held by the editor). Lives on
// the main thread; the WAV is prepared on the work runner.
//
// The cache folder is a plain path in quickcut_cache_folder. Every intake
// checks it (missing or not writable: cacheFolderProblem, after which the
// window offers the folder dialog) and checks that the media is a readable
// regular file (else an alert with error 4002), so that no program is started
// on a FIFO or a vanished file.
class QuickCutViewModel : public QObject {
    Q_OBJECT
public:
    explicit QuickCutViewModel(WorkRunner runner, std::optional<QCProjectSource> project = {},
                               QObject* parent = nullptr);
    ~QuickCutViewModel() override;

    // Not owned; set by the window before media is taken in.
    void setPlayer(QCSessionPlayer* player);
    QCSessionPlayer* player() const { return m_player; }
    // The runner the session's views render on (the waveform image).
    const WorkRunner& runner() const { return m_runner; }
    QCCutPointEditor& editor() { return m_editor; }
    const QCCutPointEditor& editor() const { return m_editor; }

    const std::optional<QString>& mediaPath() const { return m_mediaPath; }
    CutMediaWavState wavState() const { return m_wavState; }
    // The reason of the last failed preparation (wavState failed).
    const QString& wavError() const { return m_wavError; }
    qint64 wavErrorCode() const { return m_wavErrorCode; }
    double wavExtractPercent() const { return m_wavExtractPercent; }
    const std::optional<QString>& mediaWavPath() const { return m_mediaWavPath; }
    double mediaDuration() const { return m_mediaDuration; }
    const QList<QCProbeInfo>& mediaProbeInfos() const { return m_probeInfos; }
    bool isShowManual() const { return m_showManual; }
    bool isShowFromError() const { return m_showFromError; }
    double waveformZoomLevel() const { return m_zoom; }
    double currentSpeed() const { return m_speed; }
    bool isFromProject() const { return m_project.has_value(); }
    const QList<double>& waveZoomLevels() const { return m_zoomLevels; }
    const QList<double>& speeds() const { return m_speeds; }

    // The cache folder setting as a plain path.
    static std::optional<QString> cacheFolder();
    // Stores the chosen folder as the cache folder setting.
    static void storeCacheFolder(const QString& folder);
    // Stores the chosen folder; the intro page's error form ends.
    void selectCacheFolder(const QString& folder);
    // Forgets the folder and shows the intro page in its error form.
    void resetCacheFolder();
    // The session folder of the current media, created when missing; on
    // failure the alert is raised and, with resetOnFailure, the cache folder
    // forgotten.
    std::optional<QString> sessionFolder(bool resetOnFailure = false);

    // Takes in media chosen in the open panel (only the first path counts).
    // False, with the reason raised, when the cache folder or the media
    // cannot be used.
    bool addMedia(const QStringList& paths);
    // The project's media; false as addMedia.
    bool openFromProject();
    // Prepares "audio.wav" again after a failure.
    void retryWav();
    // One ffprobe run: the information lines and "README.md".
    void loadMediaInfo();

    void setWaveformZoomLevel(double level);
    void stepWaveformZoom(bool down);
    void stepPlaybackSpeed(bool slower);
    // One of speeds(), chosen from a menu; other values are refused.
    void setPlaybackSpeed(double speed);
    // A typed "hh:mm:ss,mmm"; an alert when it does not read.
    void changePlayPosition(const QString& text);
    void showManual(bool shown);
    // Carries out a key of the key map; false when the key is not one of
    // QuickCut's and should go on.
    bool handleKey(const QCKeyMap::Action& action);
    // Writes the current cut list as "chunks.txt" into the session folder
    // (nothing before the media's duration is known).
    void saveCutPointsFile();

    // Silence detection over "audio.wav" (QCSilenceRuns.cpp). The scans run
    // on the work runner one at a time; a start while one runs, or before
    // the WAV is ready, does nothing. Closing the session cancels them.
    const QList<VADAnalyticsRef>& analytics() const { return m_analytics; }
    const QList<VADAnalyticsFFMpeg>& analyticsFFMpeg() const { return m_analyticsFFMpeg; }
    bool isVadProcessing() const { return m_vadProcessing; }
    double vadInferPercent() const { return m_vadInferPercent; }
    // Every preset of analytics() in order; the results wait in the presets.
    void startVADDetection();
    // One scan; its cuts replace the session's and the popup closes.
    void startSilenceDetection(double level, double minimumSilence);
    // The preset's cuts replace the session's and the popup closes.
    void applyVADAnalytics(const VADAnalyticsRef& preset);
    void applySilenceSegments(const QList<AudioSegment>& segments);
    // The second half of applying, 0.3 s after the cuts were emptied: the
    // list as a step of the history, the popup closed.
    void commitAnalysedCutPoints(const QList<QCCutPointRef>& points);

    // --- Chunks out (QuickCutViewModel_Export.cpp) --------------------------
    // What the exports need of the application. Unset members do nothing
    // (reveal falls back to the file manager's D-Bus call).
    struct ExportPort {
        // One new file project per file, in order; their ids, none at all
        // when the files were refused (the shell has said why).
        std::function<QStringList(const QStringList& files)> addProjects;
        // chunkT0 and chunkT1 of a project made from a chunk.
        std::function<void(const QString& projectId, double t0, double t1)> setChunkRange;
        // engine whisper.cpp, chunkMode and qcConf, in one write.
        std::function<void(const QString& projectId, const QString& cutPointsText)> applyChunkConfig;
        // The project's latest task still has chunk records to run.
        std::function<bool(const QString& projectId)> hasNormalChunks;
        std::function<void()> raiseMainWindow;
        // The files shown selected in the file manager; false when nothing
        // on the desktop showed them.
        std::function<bool(const QStringList& files)> reveal;
        // A usage event by name (the analytics setting is the tracker's).
        std::function<void(const QString& event)> track;
        // The target check's question before files in the session folder
        // are replaced (an earlier export's, a project's media); true for
        // Replace. Without it nothing is replaced.
        std::function<bool(const QString& question)> confirmReplace;
    };
    void setExportPort(ExportPort port) { m_exportPort = std::move(port); }

    const QList<QCChunk>& chunks() const { return m_editor.chunks(); }
    bool isChunksLocked() const { return m_editor.isChunksLocked(); }
    const std::optional<CurrentQCAction>& actionType() const { return m_actionType; }
    ActionState actionState() const { return m_actionState; }
    const QString& actionStateDesc() const { return m_actionStateDesc; }
    const QString& actionStateDescCurrentPercent() const { return m_actionPercent; }
    // What the running export tells before its wait: that the chunks are
    // encoded whole, why and about how long it takes; empty otherwise.
    const QString& actionNotice() const { return m_actionNotice; }
    // What the last Output Chunks or Output Chunks & Merge wrote and where,
    // with the session's own files it keeps beside them, or that the last
    // export was stopped and what it had written; empty until one ended, and
    // again once the next job starts or other media is opened (an export of
    // earlier media that ends later tells nothing here).
    const QString& resultNotice() const { return m_resultNotice; }
    // The folder the result notice names, for the person to open.
    const QString& resultFolder() const { return m_resultFolder; }
    // Opens the folder of the result notice in the file manager.
    void openResultFolder();
    // Flips when the window should close itself.
    bool winCloseMark() const { return m_winCloseMark; }
    // The project the session was opened for.
    std::optional<QString> fromProjectId() const;
    // The first chunk whose end cut is selected.
    std::optional<int> selectedChunkIndex() const;

    // One file per chunk (the given one, else every checked chunk), or with
    // outChunksMerge the checked chunks joined into one file; shown in the
    // file manager.
    void exportChunks(std::optional<int> chunkIndex, CurrentQCAction action);
    // The chunks cut out and added as projects, each with its place in the media.
    void sendChunksToWhisper(std::optional<int> chunkIndex);
    // A chunk's audio out of "audio.wav" as a WAV file: the chunk given, or
    // the selected one.
    void exportChunkAudio(std::optional<int> chunkIndex);
    void exportSelectedChunkAudio() { exportChunkAudio(std::nullopt); }
    // The whole media as one project in chunk mode with the cut list.
    void sendFullMediaToWhisper();
    // The cut list into the source project; the window closes.
    void saveChunksConfigToProject();
    // "audio.wav" (or the session folder) in the file manager.
    void revealSessionFolder();
    // Ends every running export: its ffmpeg is stopped, its parts removed.
    // Blocks until the jobs have returned.
    void cancelExports();
    // The person's cancel of the running export, from beside its progress:
    // its ffmpeg is stopped and its parts removed on the worker, and the
    // action ends in its normal state once the job has returned (until then
    // isCancellingExport). Nothing while no export runs.
    void cancelExport();
    bool isCancellingExport() const { return m_cancelling; }

signals:
    void vadProcessingChanged();
    void vadProgressChanged();
    void mediaChanged();
    void wavStateChanged();
    void wavProgressChanged();
    void probeInfosChanged();
    void manualChanged();
    void zoomChanged();
    void speedChanged();
    // The waveform should draw again / scroll to the playhead.
    void zoomRedrawRequested();
    // An informational alert with an empty title.
    void alertRequested(const QString& message);
    // A warning alert with an empty title: an export that failed.
    void warningRequested(const QString& message);
    // The cache folder is not usable: the window shows the message, then the
    // folder dialog.
    void cacheFolderProblem(const QString& message);
    void toastRequested(const QString& text);
    // The open panel for media should be shown (the O key).
    void openMediaRequested();
    // The key catcher should take the focus back.
    void focusKeyCatcherRequested();
    // The export state (type, state, texts) changed.
    void actionStateChanged();
    void winCloseMarkChanged();

private:
    bool checkIntake(const QString& mediaPath);
    void startMedia(const QString& mediaPath, bool replacing);
    void prepareWav();
    void wavPrepared(const WorkResult<double>& result);
    void restoreCutPoints();
    void setWavState(CutMediaWavState state);
    void setVadProcessing(bool processing);
    WorkHandle startSilenceScan(double level, double minimumSilence,
                                std::function<void(const QList<AudioSegment>&)> done);
    void runVADPreset(int index);
    void replaceWithAnalysedSoon(const QList<QCCutPointRef>& points);
    // New media: running scans end and the presets' results are dropped.
    void resetVADAnalytics();

    WorkRunner m_runner;
    std::optional<QCProjectSource> m_project;
    QCCutPointEditor m_editor;
    QCSessionPlayer* m_player = nullptr;
    std::optional<QString> m_mediaPath;
    std::optional<QString> m_sessionFolder;
    CutMediaWavState m_wavState = CutMediaWavState::notProcess;
    QString m_wavError;
    qint64 m_wavErrorCode = 0;
    double m_wavExtractPercent = 0;
    std::optional<QString> m_mediaWavPath;
    double m_mediaDuration = -1;
    QList<QCProbeInfo> m_probeInfos;
    bool m_showManual = true;
    bool m_showFromError = false;
    double m_zoom = 1.0;
    double m_speed = 1.0;
    QList<double> m_zoomLevels{1, 4, 8};
    QList<double> m_speeds{1, 2, 4, 8};
    WorkHandle m_wavWork;
    int m_wavGeneration = 0;

    // Chunks out.
    void setActionRunning(CurrentQCAction action, const QString& desc);
    void finishAction(const QStringList& reveal, const QStringList& errors);
    // A job ended by the person's cancel: back to the normal state, the result
    // notice saying that it stopped and which chunks it had written whole
    // before (those stay).
    void endCancelledAction();
    // On the export's worker, as a cancelled cut returns: the chunks it kept, for the notice.
    void keepAtStop(const QString& folder, const QList<QCChunkExport::CutFile>& files);
    // An alert naming the codec the chunks' picture was encoded in, when it is not the source's.
    void tellEncodedAs(const QString& codec);
    // The result notice of files written into the session folder.
    void tellWritten(const QString& folder, const QStringList& files, bool merged);
    // An alert naming the chunks that were encoded whole in place of a cut at key frames.
    void tellEncodedWhole(const QList<QCChunkExport::ChunkFailure>& chunks);
    // On the export's worker: the chunks cut and joined into the merged file,
    // whole or not at all (the parts in a hidden folder of their own).
    void mergeChunks(const QString& media, const QString& dir, const QList<QCChunkExport::Span>& spans,
                     const QString& merged, double duration, const CancelToken& cancel);
    QList<int> chosenChunks(std::optional<int> chunkIndex) const;
    bool mediaReachable();
    void startExportJob(std::function<void(const CancelToken&)> job);
    void postToMain(std::function<void()> call);
    // Progress of a cutting job, shown as "k/n" and a percentage.
    QCChunkExport::CutProgress cutProgress();
    // On the export's worker, before its cut: the notice of a whole encoding, to the main thread.
    void tellWholeEncoding(const QString& media, const QList<QCChunkExport::Span>& spans, double duration,
                           const CancelToken& cancel);
    void reveal(const QStringList& files, std::function<void(const QString& folder)> untold);
    void track(const QString& event);
    // The one target check over the files an export is to write: the media
    // and its audio refused, files already there replaced only after Yes.
    bool approveOutputs(const QStringList& outputs);
    ExportPort m_exportPort;
    std::optional<CurrentQCAction> m_actionType;
    ActionState m_actionState = ActionState::normal;
    QString m_actionStateDesc;
    QString m_actionPercent;
    QString m_actionNotice;
    QString m_resultNotice;
    QString m_resultFolder;
    // The chunks a cancelled job had written whole, and their folder.
    QStringList m_keptAtStop;
    QString m_keptFolder;
    // The whole encoding under way, whose notice follows its measured speed.
    std::optional<MediaKit::WholeEncodingClock> m_wholeEncoding;
    bool m_winCloseMark = false;
    QList<WorkHandle> m_exportJobs;
    bool m_cancelling = false;
    QList<VADAnalyticsRef> m_analytics = defaultVADAnalytics();
    QList<VADAnalyticsFFMpeg> m_analyticsFFMpeg = defaultVADAnalyticsFFMpeg();
    bool m_vadProcessing = false;
    double m_vadInferPercent = 0;
    WorkHandle m_vadWork;
    int m_vadGeneration = 0;
};
