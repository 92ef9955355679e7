// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recording/RecordTypes.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>

class RecordViewModel;

// A live engine's runs by session, shared between the main thread and the
// capture threads that feed them. A run has an atomic `stopped` flag that its
// threads read.
template <class Run> class LiveRuns {
public:
    void put(RecordViewModel& session, std::shared_ptr<Run> run) {
        std::lock_guard lock(m_mutex);
        m_runs[&session] = std::move(run);
    }
    std::shared_ptr<Run> find(RecordViewModel& session) const {
        std::lock_guard lock(m_mutex);
        const auto it = m_runs.find(&session);
        return it == m_runs.end() ? nullptr : it->second;
    }
    // Takes the session's run out; none when it has none.
    std::shared_ptr<Run> take(RecordViewModel& session) {
        std::lock_guard lock(m_mutex);
        const auto it = m_runs.find(&session);
        if (it == m_runs.end())
            return nullptr;
        std::shared_ptr<Run> run = std::move(it->second);
        m_runs.erase(it);
        return run;
    }
    // Stops every run; for the engine's end.
    void stopAll() {
        std::map<RecordViewModel*, std::shared_ptr<Run>> runs;
        {
            std::lock_guard lock(m_mutex);
            runs.swap(m_runs);
        }
        for (auto& [session, run] : runs)
            run->stopped = true;
    }

    // Settles a warm-up on the session's thread. Nothing happens when the
    // session's run is no longer `warmed` or was stopped meanwhile. After an
    // error the run goes, the session is back where a new start is taken and
    // the person is told (`what` names the failure in the log). Otherwise true:
    // the recording may start.
    // (Session and Port are RecordViewModel and RecordPort.)
    template <class Session, class Port>
    bool settleWarmUp(Session& session, const Run* warmed, const std::optional<QString>& error, Port& port,
                      const QString& what) {
        const std::shared_ptr<Run> current = find(session);
        if (!current || current.get() != warmed || current->stopped)
            return false;
        if (!error)
            return true;
        LogMan::app().error(what + QStringLiteral(": ") + *error);
        take(session);
        current->stopped = true;
        session.setStreamState(StreamState::modelNotInited);
        port.showError(Texts::textTheLiveModelCouldNotBeLoaded1().arg(*error));
        return false;
    }

private:
    mutable std::mutex m_mutex;
    std::map<RecordViewModel*, std::shared_ptr<Run>> m_runs;
};
