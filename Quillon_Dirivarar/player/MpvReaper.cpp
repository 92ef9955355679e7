// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/MpvReaper.h"

#include <mpv/client.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>

namespace MpvReaper {

namespace {

// The handles still ending. Never destroyed: a reaper may still be ending
// one while the process runs its exit.
struct Ending {
    std::mutex lock;
    std::condition_variable ended;
    std::set<unsigned long long> handovers;
    unsigned long long next = 0;
};

Ending& ending() {
    static Ending* const state = new Ending;
    return *state;
}

bool waitUntil(int waitMs, const std::function<bool()>& done) {
    Ending& state = ending();
    std::unique_lock<std::mutex> locked(state.lock);
    return state.ended.wait_for(locked, std::chrono::milliseconds(std::max(0, waitMs)), done);
}

} // namespace

bool end(mpv_handle* handle, int waitMs) {
    if (!handle)
        return true;
    Ending& state = ending();
    unsigned long long handover = 0;
    {
        const std::lock_guard<std::mutex> locked(state.lock);
        handover = state.next++;
        state.handovers.insert(handover);
    }
    const auto reap = [handle, handover, &state] {
        mpv_terminate_destroy(handle);
        const std::lock_guard<std::mutex> locked(state.lock);
        state.handovers.erase(handover);
        state.ended.notify_all();
    };
    try {
        std::thread(reap).detach();
    } catch (const std::system_error&) {
        reap(); // no thread to be had: ended here, as before
    }
    return waitUntil(waitMs, [&state, handover] { return !state.handovers.count(handover); });
}

bool waitForAll(int waitMs) {
    Ending& state = ending();
    return waitUntil(waitMs, [&state] { return state.handovers.empty(); });
}

} // namespace MpvReaper
