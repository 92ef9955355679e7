// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "realtime/OpenAIRealtimeManager.h"
#include "recording/LiveEngine.h"

#include <QPointer>

#include <map>
#include <memory>

class RecordPort;
class SessionClock;

namespace Realtime {

// The realtime voice client as a recording session's live engine: start()
// warms the manager up for the session, which starts capture itself once the
// service is ready; the session's application audio goes to the service (the
// microphone feeds it nothing); stop() ends the conversation. Each session is
// reached through a RealtimeRecorder made for it here.
class RealtimeLiveEngine : public LiveEngine {
public:
    RealtimeLiveEngine(OpenAIRealtimeManager& manager, RecordPort& port, SessionClock& clock);
    ~RealtimeLiveEngine() override;

    // The microphone alone is refused with the reason: the service is fed
    // the sound of applications and the screen only.
    std::optional<QString> startProblem(const RecordViewModel& session) const override;
    void start(RecordViewModel& session) override;
    void feed(std::span<const float> samples, bool isMic) override;
    void stop(RecordViewModel& session) override;

private:
    class SessionRecorder;
    QPointer<OpenAIRealtimeManager> m_manager; // the shared one may go with the application object
    RecordPort& m_port;
    SessionClock& m_clock;
    std::map<RecordViewModel*, std::unique_ptr<SessionRecorder>> m_recorders;
};

} // namespace Realtime
