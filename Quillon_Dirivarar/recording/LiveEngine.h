// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>
#include <span>

class RecordViewModel;

// The starter of one live engine for a recording session. start() prepares
// the engine and ends by calling the session's startRecording(), or leaves
// the state at modelNotInited, modelLoading or realtimeAPIConnecting when it
// cannot. Main thread, but feed().
class LiveEngine {
public:
    virtual ~LiveEngine() = default;
    // Why this computer cannot run the engine; none when it can.
    virtual std::optional<QString> unavailableReason() const { return std::nullopt; }
    // Why this session's project cannot start with the engine (a language
    // without its model, say), as the start check shows it; none when it can.
    virtual std::optional<QString> startProblem(const RecordViewModel& session) const {
        (void)session;
        return std::nullopt;
    }
    virtual void start(RecordViewModel& session) = 0;
    // 16 kHz mono samples of one source, on the capture's thread.
    virtual void feed(std::span<const float> samples, bool isMic) = 0;
    // The same for engines that keep one run per session.
    virtual void feedSession(RecordViewModel& session, std::span<const float> samples, bool isMic) {
        (void)session;
        feed(samples, isMic);
    }
    virtual void stop(RecordViewModel& session) = 0;
};
