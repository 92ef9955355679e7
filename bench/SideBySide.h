// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <sys/resource.h>

// Times our way of doing a piece of work against the bare tool doing the same,
// in one run. The order alternates each round, so a warm cache or a clock
// change favours neither side.
class SideBySide {
public:
    template <class Bare, class Own> void round(Bare&& bare, Own&& own) {
        const double bareBefore = m_bareMs;
        const double ownBefore = m_ownMs;
        if (m_bareFirst) {
            time(bare, m_bareMs, m_bareCpuMs);
            time(own, m_ownMs, m_ownCpuMs);
        } else {
            time(own, m_ownMs, m_ownCpuMs);
            time(bare, m_bareMs, m_bareCpuMs);
        }
        m_bareFirst = !m_bareFirst;
        m_rounds.push_back({m_bareMs - bareBefore, m_ownMs - ownBefore});
    }

    // A round beside a third side, the floor: the same work done the way
    // ours must match (say, an exact cut made with the bare tool, where the
    // bare side is a stream copy that is not exact). The three take turns
    // at going first.
    template <class Bare, class Own, class Floor> void round(Bare&& bare, Own&& own, Floor&& floor) {
        const double bareBefore = m_bareMs;
        const double ownBefore = m_ownMs;
        const double floorBefore = m_floorMs;
        const auto timeBare = [&] { time(bare, m_bareMs, m_bareCpuMs); };
        const auto timeOwn = [&] { time(own, m_ownMs, m_ownCpuMs); };
        const auto timeFloor = [&] { time(floor, m_floorMs, m_floorCpuMs); };
        switch (m_rounds.size() % 3) {
        case 0:
            timeBare(), timeOwn(), timeFloor();
            break;
        case 1:
            timeOwn(), timeFloor(), timeBare();
            break;
        default:
            timeFloor(), timeBare(), timeOwn();
            break;
        }
        m_rounds.push_back({m_bareMs - bareBefore, m_ownMs - ownBefore});
        m_floorRounds.push_back(m_floorMs - floorBefore);
    }

    // Milliseconds a round of each side, and our time over the bare one: of
    // all rounds, and of the worst round ("ratio_worst"). Each round's
    // times and ratio are printed to the error stream.
    void report(benchmark::State& state, const std::string& ownName) const {
        state.counters["bare_ms"] = m_bareMs / double(state.iterations());
        state.counters[ownName + "_ms"] = m_ownMs / double(state.iterations());
        state.counters["ratio"] = m_ownMs / m_bareMs;
        double worst = 0;
        for (std::size_t i = 0; i < m_rounds.size(); ++i) {
            const auto [bareMs, ownMs] = m_rounds[i];
            const double ratio = bareMs > 0 ? ownMs / bareMs : 0;
            worst = std::max(worst, ratio);
            std::fprintf(stderr, "%s round %zu: bare %.0f ms, %s %.0f ms, %.2fx\n", ownName.c_str(), i + 1, bareMs,
                         ownName.c_str(), ownMs, ratio);
        }
        state.counters["ratio_worst"] = worst;
        if (m_floorRounds.empty())
            return;
        // Against the floor: "floor_ms", "floor_ratio" (all rounds) and "floor_ratio_worst".
        state.counters["floor_ms"] = m_floorMs / double(state.iterations());
        state.counters["floor_ratio"] = m_ownMs / m_floorMs;
        state.counters["floor_cpu_ms"] = m_floorCpuMs / double(state.iterations());
        double worstFloor = 0;
        for (std::size_t i = 0; i < m_floorRounds.size(); ++i) {
            const double floorMs = m_floorRounds[i];
            const double ownMs = m_rounds[i].second;
            const double ratio = floorMs > 0 ? ownMs / floorMs : 0;
            worstFloor = std::max(worstFloor, ratio);
            std::fprintf(stderr, "%s round %zu: floor %.0f ms, %s %.0f ms, floor_ratio %.2fx (copies %.2fx)\n",
                         ownName.c_str(), i + 1, floorMs, ownName.c_str(), ownMs, ratio,
                         m_rounds[i].first > 0 ? ownMs / m_rounds[i].first : 0);
        }
        state.counters["floor_ratio_worst"] = worstFloor;
    }
    // Our time of a round over another way's, timed apart (once, say, when
    // that way takes minutes): "<name>_ms" and "ratio_<name>".
    void reportAgainst(benchmark::State& state, const std::string& name, double otherMs) const {
        if (otherMs <= 0)
            return;
        state.counters[name + "_ms"] = otherMs;
        state.counters["ratio_" + name] = m_ownMs / double(state.iterations()) / otherMs;
    }

    // The processor time a round of each side took (this process's threads
    // and the programs it waited for), and ours over the bare one's: what the
    // sides cost whatever else the machine runs beside them.
    void reportProcessorTime(benchmark::State& state, const std::string& ownName) const {
        state.counters["bare_cpu_ms"] = m_bareCpuMs / double(state.iterations());
        state.counters[ownName + "_cpu_ms"] = m_ownCpuMs / double(state.iterations());
        state.counters["ratio_cpu"] = m_ownCpuMs / m_bareCpuMs;
    }

private:
    static double processorMs() {
        double ms = 0;
        for (const int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
            rusage usage{};
            getrusage(who, &usage);
            for (const timeval& t : {usage.ru_utime, usage.ru_stime})
                ms += double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3;
        }
        return ms;
    }
    template <class Work> static void time(Work& work, double& totalMs, double& totalCpuMs) {
        const double cpu = processorMs();
        QElapsedTimer timer;
        timer.start();
        work();
        totalMs += double(timer.nsecsElapsed()) / 1e6;
        totalCpuMs += processorMs() - cpu;
    }

    double m_bareMs = 0;
    double m_ownMs = 0;
    double m_bareCpuMs = 0;
    double m_ownCpuMs = 0;
    double m_floorMs = 0;
    double m_floorCpuMs = 0;
    bool m_bareFirst = true;
    // Each round's milliseconds: the bare side's, ours.
    std::vector<std::pair<double, double>> m_rounds;
    std::vector<double> m_floorRounds; // each round's milliseconds of the floor, when timed
};

// A home of the benchmark's own: settings and logs of the run never touch the
// user's. Call before the application object exists.
inline void useOwnHome(const QByteArray& home) {
    setenv("HOME", home.constData(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/.config").constData(), 1);
    setenv("XDG_DATA_HOME", (home + "/.local/share").constData(), 1);
    setenv("XDG_CACHE_HOME", (home + "/.cache").constData(), 1);
}
