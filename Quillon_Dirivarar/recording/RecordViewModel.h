// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RFile.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "dict/DictManager.h"
#include "recording/CaptureSource.h"
#include "recording/RecordServices.h"
#include "recording/RecordTypes.h"
#include "recording/SerialWorker.h"
#include "recording/SessionClock.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class LiveEngine;
class RecordWindow;
class RecordWriter;
class TaskEditorViewModel;
class Whisper;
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
    bool isTinyFromTabbedWin = false;
    std::optional<QRect> miniRestoreFrame;
    double capturePreviewsFactor = 13.0 / 7.0;
    double capturePreviewWidth = 195;
    double capturePreviewHeight = 105;
    double capturePreviewPadding = 55;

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

    // --- Stopping and release -------------------------------------------------------
    void stopRecording();
    void stopStreamAppRecording();
    void releaseResources();
    void startRecordTimer();
    void stopRecordTimer();

    // CaptureSink: on the capture's thread.
    void capturedAudio(const CapturedAudio& buffer) override;
    // Stops the recording on the main thread and tells the user why.
    void captureStopped(const QString& reason) override;

    // Samples that reached the whisper.cpp feed, for the engines and tests.
    qint64 whisperSamplesFed() const { return m_whisperSamplesFed.load(); }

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

private:
    void continueStart();
    void startNewRecordingSession();
    void rollBackStart(const QString& reason);
    CaptureRequest captureRequest() const;
    RFile createRecordFile(const QString& extension);
    void deleteRecordFile();
    void finishWriting(std::shared_ptr<RecordWriter> writer, bool ok);
    void clearWriters();
    void beginKeepAwake();
    void endKeepAwake();
    void showToast(const QString& text);
    LiveEngine* liveEngine() const;
    void stopLiveEngine();
    void feedWhisper(const std::vector<float>& samples, bool isMic);
    void reloadProject();

    RecordServices& m_services;
    StreamState m_streamState = StreamState::modelNotInited;
    std::atomic<bool> m_recording{false};
    std::atomic<double> m_audioStartTime{0};
    std::atomic<qint64> m_whisperSamplesFed{0};
    bool m_isResReleased = false;
    QPointer<QObject> m_recordWinLifetime;
    RecordWindow* m_recordWin = nullptr;
    bool m_winTransparent = true;
    double m_winTransparentPercent = 0.95;
    bool m_winCloseMark = false;
    bool m_keepAwake = false;
    bool m_engineRunning = false;
    QTimer m_timer;
    std::unique_ptr<CaptureSource> m_capture;
    std::shared_ptr<RecordWriter> m_writer;
    // The whisper.cpp context and the feed; the worker runs every pass and load.
    std::shared_ptr<Whisper> m_whisper;
    std::shared_ptr<RecordWhisperFeed> m_whisperFeed;
    std::unique_ptr<WhisperIngressAggregator> m_whisperAggregator;
    std::mutex m_feedMutex; // guards m_whisperAggregator against the capture thread
    // Last: queued passes end before the rest goes.
    std::unique_ptr<SerialWorker> m_whisperQueue;
};
