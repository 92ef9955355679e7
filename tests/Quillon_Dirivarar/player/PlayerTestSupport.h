// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "player/MPVController.h"
#include "player/PlayerPool.h"
#include "player/SleepPreventer.h"

#include "../media/MediaFixtures.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// A display inhibitor that only counts.
struct FakeInhibitor {
    int prevents = 0;
    int allows = 0;
    bool refuse = false;
    SleepPreventer::Backend backend();
};

// Players without picture or sound (vo and ao "null") over media made by
// ffmpeg for the test, with watch-later files in a folder of the test's own.
class PlayerTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    MpvLaunchOptions launchOptions() const;
    // Waits (the event loop running) until the condition holds; false on time-out.
    static bool waitFor(const std::function<bool()>& condition, int timeoutMs = 30000);
    // Opens the file and waits until it is loaded.
    bool openAndWait(PlayerCore& core, const QString& path);

    MediaFixtures media;
    QTemporaryDir watchLater;
    FakeInhibitor inhibitor;
    std::unique_ptr<SleepPreventer> sleepPreventer;
    std::unique_ptr<PlayerPool> pool;
};
