// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/PlayerPool.h"

#include "player/MpvReaper.h"
#include "player/PlayerCore.h"
#include "player/SleepPreventer.h"

PlayerPool::PlayerPool(MpvLaunchOptions options, SleepPreventer& sleepPreventer, QObject* parent)
    : QObject(parent), m_options(std::move(options)), m_sleepPreventer(sleepPreventer) {}

PlayerPool::~PlayerPool() {
    // Each core's views and render contexts go before its mpv handle. The
    // handles end on their own threads, all waited for at once and within a
    // bound: an mpv whose core does not come round is left to end by itself
    // (or with the process) rather than hold the program's quit.
    m_cores.clear();
    m_dead.clear();
    MpvReaper::waitForAll(MpvReaper::kEndWaitMs);
}

QList<PlayerCore*> PlayerPool::playerCores() const {
    QList<PlayerCore*> cores;
    for (const auto& core : m_cores)
        cores.append(core.get());
    return cores;
}

PlayerCore& PlayerPool::firstPlayerCore() {
    if (m_cores.empty())
        return newPlayerCore();
    return *m_cores.front();
}

PlayerCore& PlayerPool::newPlayerCore() {
    auto core = std::make_unique<PlayerCore>(QString::number(m_playerCoreCount), m_options);
    PlayerCore& created = *core;
    m_cores.push_back(std::move(core));
    connect(&created.mpv(), &MPVController::optionFailed, this, &PlayerPool::optionFailed);
    connect(&created, &PlayerCore::playbackActivityChanged, this, &PlayerPool::refreshDisplaySleep);
    connect(&created, &PlayerCore::died, this, [this, &created] { dropDead(created); });
    // mpv starts when the core is first used: an editor of a subtitle file
    // holds a core that may never play anything.
    created.mpv().startOnFirstUse([&created] { created.startMPV(); });
    ++m_playerCoreCount;
    if (m_terminating) {
        // Asked for while the application ends (a view made by the
        // teardown): it ends with the others and never starts mpv.
        created.isPreShutdown = true;
        created.stop();
    }
    return created;
}

PlayerCore& PlayerPool::idleOrNewCore() {
    if (m_cores.empty())
        return firstPlayerCore();
    for (const auto& core : m_cores)
        if (core->info().isIdle && !core->info().fileLoading)
            return *core;
    return newPlayerCore();
}

void PlayerPool::refreshDisplaySleep() {
    // Sound alone needs no awake display: only a core known to show video
    // (its tracks read) keeps it awake.
    for (const auto& core : m_cores) {
        if (!core->info().isIdle && !core->info().isPaused &&
            core->currentMediaIsAudio == PlayerCore::CurrentMediaIsAudioStatus::notAudio) {
            m_sleepPreventer.preventSleep();
            return;
        }
    }
    if (m_sleepPreventer.preventedSleep())
        m_sleepPreventer.allowSleep();
}

void PlayerPool::stopAllForTermination() {
    m_terminating = true;
    if (allShutdown())
        return;
    for (const auto& core : m_cores) {
        core->isPreShutdown = true;
        core->stop();
    }
}

bool PlayerPool::allShutdown() const {
    return std::all_of(m_cores.cbegin(), m_cores.cend(), [](const auto& core) { return core->isShutdown; });
}

void PlayerPool::dropDead(PlayerCore& core) {
    const auto found =
        std::find_if(m_cores.begin(), m_cores.end(), [&core](const auto& held) { return held.get() == &core; });
    if (found == m_cores.end())
        return;
    m_dead.push_back(std::move(*found));
    m_cores.erase(found);
    refreshDisplaySleep();
    emit coreDropped(&core);
}
