// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "player/MPVController.h"

#include <QList>
#include <QObject>

#include <memory>
#include <vector>

class PlayerCore;
class SleepPreventer;

// Every player core of the application, in creation order. The launch makes
// one pool and lends it to whoever shows a player; a core is created when no
// idle one is left and is reused afterwards, so mpv starts once per core. A
// core whose mpv ended by itself is dropped from the list (the program goes
// on) and kept only until the pool goes.
class PlayerPool : public QObject {
    Q_OBJECT
public:
    PlayerPool(MpvLaunchOptions options, SleepPreventer& sleepPreventer, QObject* parent = nullptr);
    ~PlayerPool() override;

    // The live cores, in creation order.
    QList<PlayerCore*> playerCores() const;
    // The first core, created when the pool is empty.
    PlayerCore& firstPlayerCore();
    PlayerCore& newPlayerCore();
    // The first core that is idle and not loading, else a new one.
    PlayerCore& idleOrNewCore();

    // Keeps the display awake while any core that is not idle plays.
    void refreshDisplaySleep();
    SleepPreventer& sleepPreventer() { return m_sleepPreventer; }

    // Application termination: unless every core is shut down already, each
    // core is marked to shut down after its stop and stopped, in list order.
    // A core made afterwards is stopped and shut down at once, unstarted.
    void stopAllForTermination();
    // True once no live core has mpv running any more.
    bool allShutdown() const;

    // A core whose mpv ended by itself; it leaves the list.
    void dropDead(PlayerCore& core);

    const MpvLaunchOptions& launchOptions() const { return m_options; }

signals:
    void coreDropped(PlayerCore* core);
    // A start-up option of a new core was refused (the views show the alert).
    void optionFailed(const QString& informativeText);

private:
    MpvLaunchOptions m_options;
    SleepPreventer& m_sleepPreventer;
    std::vector<std::unique_ptr<PlayerCore>> m_cores;
    std::vector<std::unique_ptr<PlayerCore>> m_dead;
    int m_playerCoreCount = 0;
    bool m_terminating = false;
};
