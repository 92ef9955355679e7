// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RFile.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "dict/DictManager.h"
#include "recording/CaptureSource.h"
#include "recording/LiveAudioConverter.h"
#include "recording/RecordServices.h"
#include "recording/RecordTypes.h"
#include "recording/SerialWorker.h"
#include "recording/SessionClock.h"
#include "watch/RecordRowEvents.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class LiveEngine;
class LiveRecognizer;
class RecordWindow;
class RecordWriter;
struct WrittenFileChange;
class WhisperLiveChunker;
struct LiveLineReport;
class TaskEditorViewModel;
class WhisperIngressAggregator;
class RecordWhisperFeed;

// One recording and live-transcription session of a live project: the
// project and its task, the capture choices, the capture and its writer, the
// live engine's state and what the record views observe. One model runs any
// number of sessions one after another.
//
// Threads: the model, its published fields and its database writes live on
// the main thread. Captures deliver on their own threads into
// capturedAudio(), which reads only `recording` and the first audio time
// (atomics) and hands buffers on to the writer's thread and the session's
// whisper.cpp worker; loading a stream model runs on that worker too.
class RecordViewModel : public QObject, public CaptureSink {
    Q_OBJECT
public:
    // A project without a latest task gets its live task first.
    RecordViewModel(RecordServices& services, const RProject& project, RecordWinMode winMode,
                    bool isVMInitFromMainSidebar, QObject* parent = nullptr);
    ~RecordViewModel() override;

    // What the launch lends the session.
    RecordServices& services() const { return m_services; }

    // --- Project binding and options copied at start -----------------------------
    RProject project;
    RTask task;
    TranscribeEngine engine = TranscribeEngine::localWhisper;
    bool translate2En = false;
    bool realtime_multi_auto_break = false;
    bool projectRecordTranscribe = false;
    bool projectRecordAutoScroll = false;
    bool projectRecordVideo = false;
    bool projectRecordMic = false;
    bool projectRecordVideoPreview = false;
    std::optional<QString> langStr;
    bool whisperVAD = true;
    QList<VDictItem> dicts;
    std::optional<QString> usingAIModelKey;
    qint64 startOid = 0;
    std::optional<RFile> currentRStream;
    QPointer<TaskEditorViewModel> taskEditorViewModel;

    // --- Capture choices ------------------------------------------------------------
    std::optional<CaptureDisplay> selectedDisplay;
    std::optional<CaptureApp> selectedApp;
    std::optional<CaptureWindow> selectedAppWindow;
    std::optional<InputDevice> selectedMic;
    // The choice stands in for the project's microphone, which is not
    // plugged in: it is not stored, so the microphone is taken again when it
    // comes back.
    bool selectedMicIsStandIn = false;
    QList<CaptureDisplay> availableDisplays;
    QList<CaptureApp> availableApps;
    QList<InputDevice> availableMics;
    std::optional<ShareableContent> availableContent;
    RecordKnowIssue knowIssue = RecordKnowIssue::none;
    bool knowIssueShow = false;
    int videoWidth = 1000;
    int videoHeight = 1000;
    bool shouldMixAudioTracks = true;
    float microphoneVolume = 1.0f;
    float systemAudioVolume = 1.0f;
    AudioQuality audioQuality = AudioQuality::medium;
    std::optional<QString> writingAssetFileSize;
    std::optional<QString> streamAudioSaveURL;
    // The programs that play, playing ones first, then by name; and the one
    // the application audio source records (none: every program but this one).
    QList<AudioProcess> pureAudioProcesses;
    std::optional<AudioProcess> pureAudioSelectedProcess;

    // --- Capture targets -----------------------------------------------------------
    // The windows of the chosen program worth recording; the pickers show them.
    QList<CaptureWindow> availableAppWindows;
    // The chosen program's windows left out of availableAppWindows for being
    // 200 pixels high or less.
    int tooLowAppWindows = 0;
    bool isRefreshingApps = false;
    // The target lists were prepared once; the pickers wait for it.
    bool isViewInited = false;
    // True for a second after the program itself re-selects the application,
    // so that the application picker does not store that change again.
    bool isProgrammaticChangeRecordApp = false;
    // Lists the capturable content again: the displays (choosing the
    // project's display, else the first, when none is chosen) and the
    // programs that may be offered. A refusal sets
    // isNoScreenCaptureKitPermission; the lists keep their values on any
    // failure. `done` runs on the main thread once it settled.
    void refreshShareableContent(std::function<void()> done = {});
    // A listing of the capturable content has not settled yet.
    bool isListingShareableContent() const { return m_contentListings > 0; }
    // The window list of the program (none: all programs, and no list), and
    // the window to record of it; the project's window title is kept when it
    // names one. Main thread.
    void loadAppWindows(const std::optional<CaptureApp>& app);
    // Selects the project's remembered program among the offered ones and
    // keeps its stored short name current; a remembered program that is not
    // running becomes the known issue appNotStart. Main thread.
    void restoreSelectedApp();
    // The content, then the program and its windows; the lists are then ready.
    void refreshRecordTargets(std::function<void()> done = {});

    // --- Live engine state ----------------------------------------------------------
    QStringList transcript;
    QList<TranscriptAppMic> transcriptMix;
    int recordSampleChunkSize = 2;
    int recordSubLenSize = 5;
    std::optional<QString> latestDetectedLang;
    std::optional<double> startTime;
    std::optional<double> stopTime;
    std::optional<double> t0Time;
    std::optional<double> t1Time;

    // --- Session state and windows --------------------------------------------------
    StreamState streamState() const { return m_streamState; }
    // A start was asked for and has not yet recorded, loaded or been refused.
    bool isStarting() const { return m_starting; }
    // Stops asked so far, a press during a stop included.
    quint64 stopsAsked() const { return m_stopsAsked; }
    void setStreamState(StreamState state);
    bool recording() const { return m_recording.load(); }
    std::optional<double> recordedTime;
    std::optional<double> recordedTimeStart;
    bool isDisableOptionForm = false;
    bool isReleasing = false;
    bool isResReleased() const { return m_isResReleased; }
    RecordWinMode winMode;
    bool miniMode = false;
    int miniModeUnreads = 0;
    std::optional<QString> recordWinName;
    bool isVMInitFromMainSidebar;
    QList<RSubtitle> tinyViewSessionRows;
    // Flipped to keep the newest row of the tiny view in sight.
    bool tinyViewScrollMark = false;
    bool showToastTiny = false;
    QString showToastStringTiny;
    // The record file the file list scrolls to and selects.
    std::optional<qint64> stSelectionScrollTo;
    QSet<qint64> stSelectionStream;
    bool isTinyFromTabbedWin = false;
    std::optional<QRect> miniRestoreFrame;
    double capturePreviewsFactor = 13.0 / 7.0;
    double capturePreviewWidth = 195;
    double capturePreviewHeight = 105;
    double capturePreviewPadding = 55;
    // False while the sound server cannot be reached: no microphone can be
    // recorded then. The microphone capture and the start row's prompt set it.
    bool isHasAudioCapturePermission = true;
    // The screen-capture service refused to share (a refused or missing desktop portal).
    bool isNoScreenCaptureKitPermission = false;
    // 0 to 1 while the tracks are merged after a stop.
    double trackMergeProgress = 0;
    // Pixels per point of the recorded display (1 on X11).
    int displayScaleFactor = 1;
    // The latest screen frame shown in the capture preview; none before the
    // first. capturePreviewChanged() tells of a new one.
    std::shared_ptr<const QImage> capturePreview;
    // Frames seen by the preview thinning; kept from one session to the next.
    static constexpr int kCaptureVideoThrottleStep = 6;
    qint64 captureVideoThrottle() const { return m_captureVideoThrottle.load(); }

    // The first captured audio's presentation time; 0 until it comes.
    double audioStartTime() const { return m_audioStartTime.load(); }
    // The whisper.cpp stream context is loaded.
    bool hasWhisper() const { return bool(m_whisper); }
    // Keep-awake is held by this session.
    bool holdsKeepAwake() const { return m_keepAwake; }

    // --- The live editor window -----------------------------------------------------
    // The session's window, held weakly: none once `lifetime` is gone.
    void setRecordWin(RecordWindow* window, QObject* lifetime);
    RecordWindow* recordWin() const;
    bool winTransparent() const { return m_winTransparent; }
    double winTransparentPercent() const { return m_winTransparentPercent; }
    bool winCloseMark() const { return m_winCloseMark; }
    // Each emits its signal when the value changes.
    void setWinMode(RecordWinMode mode);
    void setWinTransparent(bool on);
    void setWinTransparentPercent(double alpha);
    // A request to the window to close: every flip is one request.
    void flipWinCloseMark();
    // Between the normal window and the tiny panel; from a tab of the main
    // window out into a window of its own and back. Nothing without a window.
    void switchWinMode();
    // The mini mode folds the tiny panel into a tray icon. A change (not
    // false to false) is applied on the next turn of the main thread.
    void setMiniMode(bool on);
    void applyMiniMode();
    void setMiniModeUnreads(int count);
    // The tray menu's entries, by the session's state.
    bool miniStatusStartEnabled() const;
    bool miniStatusStopEnabled() const;
    // Seeds the tiny rows with the editor's last three rows (a streaming row
    // is marked finished) when it has none yet.
    void updateTinyRowsState();
    // Drops the whisper.cpp context alone; the session goes on.
    void dropWhisperContext();

    // --- Derived views --------------------------------------------------------------
    QList<RSubtitle> visibleTinyRows() const;
    QList<RFile> sortedStreams() const;
    void updateCapturePreviewSize(double width, double height);
    void updateCapturePreviewHeight();
    void updateRecordWinName();

    // --- Starting -------------------------------------------------------------------
    void toggleRecording();
    void startStream();
    // The start checks: answer gets whether the session may start, at once or
    // after the capture-target search (never later than its time limit).
    void checkCanStart(std::function<void(bool)> answer);
    void ensureCaptureTarget(std::function<void(bool)> answer);
    void trackRecordStart();
    void startRecording();
    void startStreamRecording();
    void startWhisperStream();
    // Loads the stream model off the main thread; done gets the error text,
    // none on success, on the main thread.
    void loadStreamWhisper(const QString& modelPath, std::function<void(std::optional<QString>)> done);

    // --- Live rows and record files --------------------------------------------------
    // Stores one result of a live line as the task's row of that line
    // (`startOid` + index), inserting it or updating it in place, and runs the
    // row events; the row as stored. A result not written (LiveRows::save:
    // blank, refused, or for a row the person edited since the line's last
    // result) gives none and runs no event; the refused ones are counted for
    // the one alert at the session's end. Main thread; throws when the
    // database refuses.
    std::optional<RSubtitle> saveStreamSubtitle(qint64 index, const QString& text, std::optional<double> start,
                                                std::optional<double> end, bool isFinal, bool isMic,
                                                const std::optional<QString>& detectedLang, bool silent);
    // Results an engine refused before they reached saveStreamSubtitle: told
    // with the others.
    void noteRefusedLiveResults(qint64 count, const QString& reason);
    // The highest order number of the task's rows (0 when none); sets `startOid`.
    double maxStreamSubtitleOid();
    qint64 latestTaskRowCount() const;
    // A snapshot of the task before a recording, when the setting asks for it.
    void autoCreateSnapshot(qint64 fileId);
    // The record file's row and path in the project's folder; it becomes `currentRStream`.
    QString createRecordFile(qint64 fileId, StreamSource source, bool video, const QString& extension);
    // The final values of a finished file, inside the caller's write.
    static void updateRecordFile(WriteTxn& t, qint64 fileId, const QString& path, double duration);
    void selectCurrentRecordFile();

    // --- The microphone -------------------------------------------------------------
    // Lists the input devices again and chooses the one the project names (the
    // last of that name); keeps a choice that matched nothing, else takes the
    // first. A listing that fails is reported and changes nothing.
    void checkMicrophoneAuthorization();
    // Forgets a chosen microphone the device list no longer holds; whether it did.
    bool dropUnlistedMic();
    // Lists the devices again and chooses the one of the project's stored
    // name, if one is listed (a microphone plugged in again); else nothing.
    void findChosenMicAgain();
    // The project's stored microphone name, as the picker last wrote it.
    QString storedMicName() const;
    // Lists the input devices into availableMics; a listing that fails is
    // logged and keeps them.
    bool listMicsAgain();
    // Chooses the last listed device called `name`; whether one is.
    bool takeMicNamed(const QString& name);
    // Chooses the system's default input device, listing the devices first
    // with `refresh` or when none are known; no match keeps the choice.
    void selectMic(bool refresh);
    // The sound server told of its devices: `defaultId` is its default input.
    // A new default is chosen (selectMic); with the same default a device
    // came or went, and the project's own microphone, when listed, is chosen
    // again.
    void inputDevicesChanged(const QString& defaultId);

    // --- Application audio ---------------------------------------------------------
    // Reads the playing programs again; a listing that fails is logged and
    // keeps the list.
    void reloadPureAudioProcesses();
    // Chooses the first listed program of exactly this name; none when no
    // program has it.
    void selectPureAudioProcessByName(const QString& name);

    // --- Stopping and release -------------------------------------------------------
    void stopRecording();
    void stopStreamAppRecording();
    void releaseResources();
    void startRecordTimer();
    void stopRecordTimer();

    // CaptureSink: on the capture's thread.
    void capturedAudio(const CapturedAudio& buffer) override;
    // A screen frame: to the preview (the first and then every fifth) or,
    // with the preview off, to the file-size text, and to the writer.
    void capturedVideo(const CapturedVideo& frame) override;
    // The size text of the file being written, at most once a refresh
    // interval: the writer sends its bytes to the disk once a second, so the
    // text grows as the recording does. Main thread.
    static constexpr double kWritingFileSizeRefreshSeconds = 1;
    void refreshWritingFileSize();
    // The frame size and bit rate of the screen recording about to start,
    // from the chosen window or display and the project's settings.
    void updateVideoSize();
    // Stops the recording on the main thread and tells the user why.
    void captureStopped(const QString& reason) override;

    // --- The keyword monitor --------------------------------------------------------
    // Where the session's alerts show; the live views tell through it too.
    RecordPort& port() const { return m_services.port; }
    // A monitor test runs; while it does, a new test does nothing.
    bool isMonitorTesting = false;
    // Watches the row's text (or its translation) for the project's keywords
    // and raises the alerts the project switched on. Outside a test a matched
    // row is marked; a test never marks, and tells when nothing matched or
    // its e-mail failed. Main thread.
    void handleMonitorResult(const RSubtitle& row, bool translatedText, bool test);
    // The first of the project's keywords in the text; at most one.
    QStringList matchMonitorKeywords(const QString& text) const;
    // The options' test on the first selected row of the editor (the
    // session's own by default); each refusal is told in an alert.
    void testRowMonitor();
    void testRowMonitor(TaskEditorViewModel* editor);
    void finishMonitorTest();
    // Within one write: the row matched these keywords.
    void markMonitorMatch(const RSubtitle& row, bool translatedText, const QString& keys);

    // Whether the session's whisper.cpp engine runs for the recording.
    bool hasLiveChunker() const { return bool(m_chunker); }
    // Samples that reached the whisper.cpp feed, for the engines and tests.
    qint64 whisperSamplesFed() const { return m_whisperSamplesFed.load(); }

    // A short notice over the session's editor (and to whoever listens to
    // toastRequested).
    void showToast(const QString& text);

signals:
    void changed();
    void streamStateChanged(StreamState state);
    // A short notice in the session's editor.
    void toastRequested(const QString& text);
    // releaseResources() has run to its end.
    void released();
    void winModeChanged();
    void winTransparentChanged();
    void winTransparentPercentChanged();
    void winCloseMarkChanged();
    void miniModeChanged();
    void miniModeUnreadsChanged();
    void capturePreviewChanged();

private:
    void continueStart();
    void preparePureAudioChoice();
    void startNewRecordingSession();
    void rollBackStart(const QString& reason);
    CaptureRequest captureRequest() const;
    void beginRecordFile(const CaptureRequest& request);
    void startWhisperChunker();
    void stopWhisperChunker();
    void storeLiveLine(qint64 generation, const LiveLineReport& report);
    void handleAddedRow(const RSubtitle& row);
    void followAndTranslateRow(const RSubtitle& row);
    void processRowMonitor(const RSubtitle& row);
    void sendMonitorMail(const QString& recipients, const QString& subject, const QString& body, bool test);
    void monitorMailDidFinish(RSendMailState state, const std::optional<QString>& error, bool test);
    RProject storedProject() const;
    void reportMissingConverter();
    void deleteRecordFile();
    void finishWriting(std::shared_ptr<RecordWriter> writer, bool ok);
    // Mixes the finished screen recording's tracks off the main thread, then
    // stores the file; false when the recording has nothing to mix.
    bool mixThenStore(std::shared_ptr<RecordWriter> writer);
    void storeFinishedFile(std::shared_ptr<RecordWriter> writer, bool ok);
    // The length of the finished file at `streamAudioSaveURL`; none when it
    // holds no sound (stopped before any reached it) or cannot be read.
    std::optional<double> recordedDuration(bool ok) const;
    void clearWriters();
    // The one alert of what was done to the recording's file from outside;
    // `empty` when nothing of it that plays was kept.
    void tellFileChange(const WrittenFileChange& change, bool empty);
    // The stop's file is stored: the session is finished once the stop's
    // hold has passed too.
    void settleStop();
    // The one alert of the live results refused since the recording started.
    void tellRefusedLiveResults();
    // A start asked for is still on its checks (the capture-target search).
    void endStart() { m_starting = false; }
    void beginKeepAwake();
    void endKeepAwake();
    LiveEngine* liveEngine() const;
    void stopLiveEngine();
    void feedWhisper(const std::vector<float>& samples, bool isMic);
    class RowHost;
    void reloadProject();
    // Live translation switched on or off, wherever it was switched.
    void followLiveTranslate();
    void liveTranslateSwitched(bool on);
    // Live translation goes off again: its engine lacks its settings.
    void refuseLiveTranslate();
    // A start with live translation on and an engine that lacks its settings
    // goes on without the translation.
    void settleLiveTranslateAtStart();

    RecordServices& m_services;
    StreamState m_streamState = StreamState::modelNotInited;
    std::atomic<bool> m_recording{false};
    std::atomic<double> m_audioStartTime{0};
    std::atomic<qint64> m_whisperSamplesFed{0};
    std::atomic<qint64> m_captureVideoThrottle{0};
    std::optional<double> m_lastWritingFileSizeRefresh;
    bool m_isResReleased = false;
    // The sound server's default input as this model last heard of it.
    std::optional<QString> m_seenDefaultMic;
    int m_contentListings = 0;
    QPointer<QObject> m_recordWinLifetime;
    RecordWindow* m_recordWin = nullptr;
    bool m_winTransparent = true;
    double m_winTransparentPercent = 0.95;
    bool m_winCloseMark = false;
    bool m_keepAwake = false;
    bool m_engineRunning = false;
    // The live-translation switch as last seen in the project.
    bool m_liveTranslate = false;
    // The text each open live line's last result left in its row, by order
    // number: a row holding another text was edited by the person.
    QHash<qint64, QString> m_liveLeft;
    // The live results refused since the recording started, and the first reason.
    qint64 m_liveRefused = 0;
    QString m_liveRefusedReason;
    // Captured audio goes to the live engine; set before each capture starts.
    bool m_feedsEngine = true;
    QTimer m_timer;
    // A stop stays a stop for at least a double-click interval.
    QTimer m_stopHold;
    bool m_stopStored = false;
    // From a start's press until it records, loads or is refused: another
    // press starts nothing more.
    bool m_starting = false;
    std::unique_ptr<CaptureSource> m_capture;
    std::shared_ptr<RecordWriter> m_writer;
    // One converter per source (microphone, application) for the recording.
    std::array<std::unique_ptr<LiveAudioConverter>, 2> m_converters;
    std::array<std::mutex, 2> m_converterMutex;
    std::atomic<bool> m_converterReported{false};
    // The recording a line result belongs to; results of an earlier one are dropped.
    qint64 m_recordingGeneration = 0;
    std::unique_ptr<RowHost> m_rowHost;
    std::unique_ptr<RecordRowEvents> m_rowEvents;
    // The whisper.cpp recogniser, the recording's engine over it and the
    // feed; the worker runs every pass and load.
    std::shared_ptr<LiveRecognizer> m_whisper;
    // Counts the whisper.cpp model loads asked for: only the latest one's end
    // may start the recording.
    quint64 m_whisperLoad = 0;
    // Counts the stops asked for: a start whose checks answer after a stop
    // was asked goes no further.
    quint64 m_stopsAsked = 0;
    std::shared_ptr<WhisperLiveChunker> m_chunker;
    std::shared_ptr<RecordWhisperFeed> m_whisperFeed;
    std::unique_ptr<WhisperIngressAggregator> m_whisperAggregator;
    std::mutex m_feedMutex; // guards m_whisperAggregator against the capture thread
    // Last: queued passes end before the rest goes.
    std::unique_ptr<SerialWorker> m_whisperQueue;
};
