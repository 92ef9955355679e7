// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "realtime/ClientEvent.h"
#include "realtime/Conversation.h"
#include "realtime/RealtimeRecorder.h"
#include "realtime/ServerError.h"
#include "recording/LiveAudioConverter.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace Realtime {

// The realtime voice client of live recordings. A warm-up opens a new
// conversation (dropping the one before and cancelling a warm-up still
// waiting), and once the service reports the session it asks for text
// replies in pcm16, puts the system prompt in as a system item and starts
// capture. Each text the service completes becomes the next live row, timed
// by the service's voice detection (the oldest speech it reported and no text
// took yet), else from the previous row's end to the text's arrival; a text
// that comes late (a stalled service) keeps the time of its speech. A text
// with no time of its own (nothing heard since the row before, as when a
// service floods answers) continues that row; texts that came together are
// written together on the next turn of the event loop. The
// service's errors that come together are told in one alert. A connection lost or closed by
// the service after a row stops the recording and starts it again once the
// stop has finished; before any row, the recording stops and the person is
// told why; the service's other errors are shown. Main thread, but
// sendAudio().
class OpenAIRealtimeManager : public QObject {
    Q_OBJECT
public:
    // The rate and layout the service is sent: 16-bit little-endian mono.
    static constexpr int kServiceRate = 24000;
    static constexpr int kDefaultWarmupTimeoutMs = 30000;
    // How long service errors are gathered into one alert.
    static constexpr int kAlertGatherMs = 400;
    // The service ending the connection this often in one session stops it.
    static constexpr int kMaxDropsInARow = 2;
    // A text whose speech is shorter than this and follows the row before
    // without a pause continues that row.
    static constexpr double kJoinSeconds = 0.04;

    explicit OpenAIRealtimeManager(QObject* parent = nullptr);
    ~OpenAIRealtimeManager() override;

    static OpenAIRealtimeManager& shared();

    // Starts a session for the recorder; returns at once. The recorder must
    // outlive the session or be released with release().
    void warmup(RealtimeRecorder& recorder);
    // Forgets the recorder and closes the conversation (the recording stopped
    // or went away).
    void release(RealtimeRecorder& recorder);
    // The recording stopped: the conversation closes and no audio is sent. A
    // restart after a lost connection follows only the manager's own stop.
    void endSession(RealtimeRecorder& recorder);

    // One captured buffer, on the capture thread: converted to 24 kHz s16le
    // with the session's one resampler and sent, in capture order, from the
    // main thread. Dropped while no capture of the current session runs.
    void sendAudio(const LiveAudioInput& input);

    Conversation* conversation() const { return m_conversation; }
    bool isAudioInited() const { return m_audioInited; }
    void setWarmupTimeoutMs(int ms) { m_warmupTimeoutMs = ms; }

    // The samples as 16-bit little-endian integers, clipped.
    static QByteArray toPcm16(const std::vector<float>& samples);

signals:
    // The prompt went in and capture was started.
    void ready();

private:
    void prepareConversation();
    void dropConversation();
    void onSessionCreated();
    void abandon(const QString& message);
    void handleText(const QString& text);
    // Writes the texts that came since the last turn of the event loop.
    void storeTexts();
    void handleFailure(const ServerError& error);
    void sendBlock(quint64 generation, const ClientEvent& event);
    void queueAlert(const QString& message);
    // The service errors not yet told, and no more waiting for them.
    QStringList takePendingAlerts();
    void resetSpeech();

    QPointer<Conversation> m_conversation;
    RealtimeRecorder* m_recorder = nullptr;
    QTimer m_warmupTimer;
    int m_warmupTimeoutMs = kDefaultWarmupTimeoutMs;
    bool m_audioInited = false;
    bool m_rowStored = false;
    // Connections the service ended since the person started the session;
    // the second ends it, said, instead of connecting again for ever.
    int m_dropsInARow = 0;
    bool m_restarting = false;
    qint64 m_nextRow = 0;
    double m_t0 = 0;
    struct ArrivedText {
        QString text;
        double at = 0;
        std::optional<std::pair<qint64, qint64>> speech;
    };
    std::vector<ArrivedText> m_texts;
    QTimer m_textTimer;
    struct StoredRow {
        qint64 index = 0;
        QString text;
        double start = 0;
        double end = 0;
    };
    // The row the last text went to, as stored.
    std::optional<StoredRow> m_lastRow;
    // When capture started: the zero of the service's audio times.
    double m_captureStart = 0;
    std::optional<qint64> m_speechStart;
    // Spoken stretches, in milliseconds of sent audio, no text took yet.
    std::deque<std::pair<qint64, qint64>> m_speech;
    qint64 m_lastSpeechEnd = 0;
    QString m_prompt;
    // Service errors that came within a moment of each other go out as one alert.
    QTimer m_alertTimer;
    QStringList m_pendingAlerts;

    // The capture side: the session's resampler and its number, under the lock.
    std::mutex m_audioLock;
    std::unique_ptr<LiveAudioConverter> m_converter;
    std::atomic<quint64> m_generation{0};
    std::atomic<bool> m_feeding{false};
};

} // namespace Realtime
