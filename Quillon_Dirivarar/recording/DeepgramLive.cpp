// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/DeepgramLive.h"

#include "dict/DictManager.h"
#include "recognizers/DeepgramStream.h"
#include "recording/RecordPort.h"
#include "recording/RecordViewModel.h"
#include "recording/SessionClock.h"
#include "shared/LogMan.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

#include <exception>
#include <vector>

// Connects a recording session to its live transcription stream. start() builds a Run for the
// session, feedSession() passes captured samples on to the stream's thread, and the stream's
// results come back through the Run, which stores them in the session. The map of runs is shared
// with the capture threads and is touched only under m_mutex; audio for a session without an entry
// is dropped. The Run watches its session through a QPointer, so calls that arrive after the
// session is gone do nothing.
class DeepgramLiveEngine::Run : public DeepgramLiveTarget {
public:
    Run(RecordViewModel& session, RecordPort& port) : m_session(&session), m_port(port) {}

    std::optional<RSubtitle> saveStreamSubtitle(qint64 index, const QString& text, double t0, double t1,
                                                bool isFinal) override {
        // A result that arrives once the session has left the capturing state is dropped, and the
        // stream gets no row for it.
        if (!m_session || m_session->streamState() != StreamState::capturing)
            return std::nullopt;
        // A failed store costs this one line: the exception is logged here and does not travel up
        // into the stream's code.
        try {
            m_session->t0Time = t0;
            m_session->t1Time = t1;
            return m_session->saveStreamSubtitle(index, text, t0, t1, isFinal, false, std::nullopt, false);
        } catch (const std::exception& e) {
            LogMan::app().error(QStringLiteral("Failed to store a live line: ") + QString::fromUtf8(e.what()));
            return std::nullopt;
        }
    }
    bool wantsDictionaries() const override {
        return m_session && m_session->project.autoDict && !m_session->dicts.isEmpty();
    }
    void applyDictionaries(const RSubtitle& row) override {
        if (m_session)
            DictManager::shared().applyDictItems(row, m_session->dicts);
    }
    void stopRecording() override {
        if (m_session && m_session->streamState() == StreamState::capturing)
            m_session->stopRecording();
    }
    void showAlert(const QString& title, const QString& message) override {
        // The stream tells only why it failed.
        m_port.showError(title.isEmpty()     ? message
                         : message.isEmpty() ? title
                                             : title + QStringLiteral("\n\n") + message);
    }

    std::unique_ptr<DeepgramStream> stream;
    bool micApart = false;

private:
    QPointer<RecordViewModel> m_session;
    RecordPort& m_port;
};

DeepgramLiveEngine::DeepgramLiveEngine(RecordPort& port, SessionClock& clock, QUrl host)
    : m_port(port), m_clock(clock), m_host(std::move(host)) {}

DeepgramLiveEngine::~DeepgramLiveEngine() {
    std::lock_guard lock(m_mutex);
    for (auto& [session, run] : m_runs)
        run->stream->stop();
}

void DeepgramLiveEngine::start(RecordViewModel& session) {
    auto run = std::make_shared<Run>(session, m_port);
    // With an application as the source and the microphone recorded too, feedSession() skips the
    // microphone's samples. With any other source they are sent as well.
    run->micApart = session.projectRecordMic && session.project.recordSource == RecordSource::app;
    run->stream = std::make_unique<DeepgramStream>(
        *run, [&clock = m_clock] { return clock.now(); }, m_host);
    {
        // A second start for the same session stops the earlier stream before its entry is
        // replaced, so two streams never feed one session.
        std::lock_guard lock(m_mutex);
        if (const auto old = m_runs.find(&session); old != m_runs.end())
            old->second->stream->stop();
        // The entry is in place before the stream opens and capture starts, so the first samples
        // and an early stop() both find it.
        m_runs[&session] = run;
    }
    run->stream->start(session.project.lang, session.task.dgTier, session.task.dgModel);
    session.startRecording();
}

void DeepgramLiveEngine::feedSession(RecordViewModel& session, std::span<const float> samples, bool isMic) {
    // This is the capture's thread: it never holds a run, so a stop on the
    // main thread never leaves the run (and its socket) to end here.
    std::lock_guard lock(m_mutex);
    const auto it = m_runs.find(&session);
    if (it == m_runs.end() || samples.empty() || (isMic && it->second->micApart))
        return;
    // The queued call holds the run only weakly, so samples still waiting after a stop are
    // dropped. They are copied because the span does not own them and the call runs later.
    std::weak_ptr<Run> weak = it->second;
    // The socket lives on the main thread.
    QMetaObject::invokeMethod(
        it->second->stream.get(),
        [weak, copy = std::vector<float>(samples.begin(), samples.end())] {
            if (const auto r = weak.lock())
                r->stream->sendSamples(copy.data(), qsizetype(copy.size()));
        },
        Qt::QueuedConnection);
}

void DeepgramLiveEngine::stop(RecordViewModel& session) {
    std::shared_ptr<Run> run;
    {
        std::lock_guard lock(m_mutex);
        const auto it = m_runs.find(&session);
        if (it == m_runs.end())
            return;
        // Taken out of the map first and stopped after the lock is released: a stop() that comes
        // back in from the stream finds no entry and returns, instead of locking the mutex twice.
        run = it->second;
        m_runs.erase(it);
    }
    run->stream->stop();
    // A refused stream stops the recording from inside its own handler: the
    // stream goes once that has returned.
    QMetaObject::invokeMethod(
        qApp, [run] {}, Qt::QueuedConnection);
}
