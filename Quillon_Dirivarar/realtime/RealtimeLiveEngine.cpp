// SPDX-License-Identifier: GPL-3.0-or-later
#include "realtime/RealtimeLiveEngine.h"

#include "dict/DictManager.h"
#include "recording/RecordPort.h"
#include "recording/RecordViewModel.h"
#include "recording/SessionClock.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"

#include <exception>

namespace Realtime {

// Connects recording sessions to the realtime manager, which knows a session only through the
// recorder interface. Starting a session creates or reuses the adapter stored under its address
// and hands it to the manager's warm-up; the manager then calls back through it to start capture,
// store rows, show errors or restart. Audio runs the other way, from the feed straight to the
// manager, without naming a session. The adapters hold references, so the session, port and clock
// must outlive them.
class RealtimeLiveEngine::SessionRecorder : public RealtimeRecorder {
public:
    SessionRecorder(RecordViewModel& session, RecordPort& port, SessionClock& clock)
        : m_session(session), m_port(port), m_clock(clock) {}

    void setRealtimeConnecting() override { m_session.setStreamState(StreamState::realtimeAPIConnecting); }
    void startCapture() override { m_session.startRecording(); }
    bool isCapturing() const override { return m_session.streamState() == StreamState::capturing; }
    void stopCapture() override { m_session.stopRecording(); }
    void whenFinished(QObject* context, std::function<void()> then) override {
        // A session that has already finished may send no further state change, so the callback
        // runs at once, before this call returns.
        if (m_session.streamState() == StreamState::finished) {
            then();
            return;
        }
        // The handler needs its own connection to remove itself, but that exists only after
        // connect() returns; the shared holder is filled in then.
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = QObject::connect(&m_session, &RecordViewModel::streamStateChanged, context,
                                       [connection, then = std::move(then)](StreamState state) {
                                           if (state != StreamState::finished)
                                               return;
                                           // Disconnecting comes first: if the callback restarts
                                           // the stream, the next finish must not run it again.
                                           QObject::disconnect(*connection);
                                           then();
                                       });
    }
    void restartStream() override { m_session.startStream(); }
    quint64 stopsAsked() const override { return m_session.stopsAsked(); }
    double now() const override { return m_clock.now(); }
    bool storeRow(qint64 index, const QString& text, double start, double end) override {
        try {
            const std::optional<RSubtitle> row =
                m_session.saveStreamSubtitle(index, text, start, end, true, false, std::nullopt, false);
            // No row and a thrown exception both reach the caller as false; only the exception is
            // logged.
            if (!row)
                return false;
            if (m_session.project.autoDict && !m_session.dicts.isEmpty())
                DictManager::shared().applyDictItems(*row, m_session.dicts);
            return true;
        } catch (const std::exception& e) {
            LogMan::app().error(QStringLiteral("Failed to store a realtime row: ") + QString::fromUtf8(e.what()));
            return false;
        }
    }
    void noteRefused(qint64 count, const QString& reason) override { m_session.noteRefusedLiveResults(count, reason); }
    // What the service refused or why it stopped: a failure each time.
    void showAlert(const QString& message) override { m_port.showError(message); }

private:
    RecordViewModel& m_session;
    RecordPort& m_port;
    SessionClock& m_clock;
};

RealtimeLiveEngine::RealtimeLiveEngine(OpenAIRealtimeManager& manager, RecordPort& port, SessionClock& clock)
    : m_manager(&manager), m_port(port), m_clock(clock) {}

RealtimeLiveEngine::~RealtimeLiveEngine() {
    if (!m_manager)
        return;
    // The manager keeps a plain pointer to its recorder, so each is released before the map
    // destroys them.
    for (auto& [session, recorder] : m_recorders)
        m_manager->release(*recorder);
}

std::optional<QString> RealtimeLiveEngine::startProblem(const RecordViewModel& session) const {
    if (session.project.recordSource == RecordSource::mic)
        return Texts::textTheRealtimeServiceHearsTheSoundOfApplication();
    return std::nullopt;
}

void RealtimeLiveEngine::start(RecordViewModel& session) {
    // A first start inserts an empty pointer, filled below; a restart finds the same recorder, so
    // its address stays stable.
    auto& recorder = m_recorders[&session];
    if (!recorder)
        recorder = std::make_unique<SessionRecorder>(session, m_port, m_clock);
    if (m_manager)
        m_manager->warmup(*recorder);
}

void RealtimeLiveEngine::feed(std::span<const float> samples, bool isMic) {
    if (isMic || samples.empty() || !m_manager)
        return;
    LiveAudioInput input;
    input.format = LiveSampleFormat::f32;
    input.sampleRate = LiveAudioConverter::kOutputRate;
    input.channels = 1;
    // With one channel a frame is one sample: a span of 480 floats gives 480 frames.
    input.frames = int(samples.size());
    // Points into the caller's span without copying, so the samples must stay valid during the
    // call.
    input.planes = {samples.data()};
    m_manager->sendAudio(input);
}

void RealtimeLiveEngine::stop(RecordViewModel& session) {
    // Uses find() so that stopping a session never started adds no entry; the recorder stays for a
    // later start.
    const auto found = m_recorders.find(&session);
    if (found != m_recorders.end() && m_manager)
        m_manager->endSession(*found->second);
}

} // namespace Realtime
