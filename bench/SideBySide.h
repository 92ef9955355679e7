// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QElapsedTimer>

#include <cstdlib>
#include <string>

// Times our way of doing a piece of work against the bare tool doing the same,
// in one run. The order alternates each round, so a warm cache or a clock
// change favours neither side.
class SideBySide {
public:
    template <class Bare, class Own> void round(Bare&& bare, Own&& own) {
        if (m_bareFirst) {
            time(bare, m_bareMs);
            time(own, m_ownMs);
        } else {
            time(own, m_ownMs);
            time(bare, m_bareMs);
        }
        m_bareFirst = !m_bareFirst;
    }

    // Milliseconds a round of each side, and our time over the bare one.
    void report(benchmark::State& state, const std::string& ownName) const {
        state.counters["bare_ms"] = m_bareMs / double(state.iterations());
        state.counters[ownName + "_ms"] = m_ownMs / double(state.iterations());
        state.counters["ratio"] = m_ownMs / m_bareMs;
    }
    // Our time of a round over another way's, timed apart (once, say, when
    // that way takes minutes): "<name>_ms" and "ratio_<name>".
    void reportAgainst(benchmark::State& state, const std::string& name, double otherMs) const {
        state.counters[name + "_ms"] = otherMs;
        state.counters["ratio_" + name] = m_ownMs / double(state.iterations()) / otherMs;
    }

private:
    template <class Work> static void time(Work& work, double& totalMs) {
        QElapsedTimer timer;
        timer.start();
        work();
        totalMs += double(timer.nsecsElapsed()) / 1e6;
    }

    double m_bareMs = 0;
    double m_ownMs = 0;
    bool m_bareFirst = true;
};

// A home of the benchmark's own: settings and logs of the run never touch the
// user's. Call before the application object exists.
inline void useOwnHome(const QByteArray& home) {
    setenv("HOME", home.constData(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/.config").constData(), 1);
    setenv("XDG_DATA_HOME", (home + "/.local/share").constData(), 1);
    setenv("XDG_CACHE_HOME", (home + "/.cache").constData(), 1);
}
