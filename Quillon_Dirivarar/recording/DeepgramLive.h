// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recording/LiveEngine.h"

#include <QUrl>

#include <map>
#include <memory>
#include <mutex>

class DeepgramStream;
class RecordPort;
class SessionClock;

// Deepgram's live stream as a session's live engine: the stream opens for
// the project's language and the task's tier and domain, capture starts at
// once (audio before the socket is open is dropped), and the session's main
// source (not a microphone kept apart) is sent as 16-bit PCM. Its results
// are the session's rows; a refused stream stops the recording with its
// alert.
class DeepgramLiveEngine : public LiveEngine {
public:
    DeepgramLiveEngine(RecordPort& port, SessionClock& clock, QUrl host);
    ~DeepgramLiveEngine() override;

    void start(RecordViewModel& session) override;
    void feed(std::span<const float>, bool) override {}
    void feedSession(RecordViewModel& session, std::span<const float> samples, bool isMic) override;
    void stop(RecordViewModel& session) override;

private:
    class Run;
    RecordPort& m_port;
    SessionClock& m_clock;
    QUrl m_host;
    std::mutex m_mutex; // guards m_runs against the capture threads
    std::map<RecordViewModel*, std::shared_ptr<Run>> m_runs;
};
