// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the sound server's clients share inside the recording library: the
// guard of libpulse's callbacks, the main loop's lock and one query that waits
// for its answer.

#include "recording/PulseAudio.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"

#include <pulse/pulseaudio.h>

#include <atomic>
#include <exception>

namespace PulseSupport {

inline const QString kDomain = QStringLiteral("Quillon.SoundServer");

// No exception may unwind into libpulse: whatever a callback throws is logged
// and dropped there.
template <class Work> void guarded(const char* where, Work&& work) noexcept {
    try {
        work();
    } catch (const std::exception& e) {
        LogMan::app().error(QStringLiteral("sound server callback %1 failed: %2")
                                .arg(QLatin1String(where), QString::fromUtf8(e.what())));
    } catch (...) {
        LogMan::app().error(QStringLiteral("sound server callback %1 failed").arg(QLatin1String(where)));
    }
}

class LoopLock {
public:
    explicit LoopLock(pa_threaded_mainloop* loop) : m_loop(loop) { pa_threaded_mainloop_lock(m_loop); }
    ~LoopLock() { pa_threaded_mainloop_unlock(m_loop); }
    LoopLock(const LoopLock&) = delete;
    LoopLock& operator=(const LoopLock&) = delete;

private:
    pa_threaded_mainloop* m_loop;
};

inline DomainError notAnswering() {
    return DomainError(kDomain, 2, Texts::textTheSoundServerStoppedAnswering());
}

// One query's answer, filled on the loop's thread.
template <class T> struct Answer {
    PulseConnection* connection = nullptr;
    T value{};
    std::atomic<bool> done{false};
    void finish() {
        done = true;
        connection->wake();
    }
};

// Runs one query and waits for its answer; the operation is cancelled when
// none came, so no callback can run after the answer's storage is gone.
// `call` names the query in the log when the server refuses it.
template <class T, class Issue>
T ask(PulseConnection& connection, Answer<T>& answer, Issue issue, const char* call = nullptr) {
    answer.connection = &connection;
    pa_operation* operation = nullptr;
    {
        LoopLock lock(connection.loop());
        if (connection.isLost())
            throw notAnswering();
        operation = issue();
        if (!operation) {
            // The query's name goes to the log; the person reads the reason.
            const QString reason = connection.lastError();
            if (call)
                LogMan::app().error(QString::fromLatin1(call) + QStringLiteral(" failed: ") + reason);
            throw DomainError(kDomain, 3, reason);
        }
    }
    const bool answered = connection.waitFor([&] { return answer.done.load(); });
    {
        LoopLock lock(connection.loop());
        if (!answered)
            pa_operation_cancel(operation);
        pa_operation_unref(operation);
    }
    if (!answered)
        throw notAnswering();
    return std::move(answer.value);
}

} // namespace PulseSupport
