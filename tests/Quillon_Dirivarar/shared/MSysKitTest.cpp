// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/MSysKit.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// Counts what the machine is asked to do.
struct Calls {
    int begun = 0;
    int ended = 0;
    bool activityHeld = false;
    bool displayHeld = false;
    std::vector<bool> latencyCritical;
};

class FakeBackend final : public SleepInhibitBackend {
public:
    explicit FakeBackend(Calls& calls) : m_calls(calls) {}
    void beginActivity(const QString&, bool latencyCritical) override {
        ++m_calls.begun;
        m_calls.activityHeld = true;
        m_calls.latencyCritical.push_back(latencyCritical);
    }
    void endActivity() override {
        ++m_calls.ended;
        m_calls.activityHeld = false;
    }
    std::optional<bool> preventDisplaySleep(const QString&) override {
        if (m_calls.displayHeld)
            return std::nullopt;
        m_calls.displayHeld = true;
        return true;
    }
    bool allowDisplaySleep() override { return std::exchange(m_calls.displayHeld, false); }

private:
    Calls& m_calls;
};

class MSysKitTest : public testing::Test {
protected:
    void SetUp() override {
        SettingsStore::write(SettingsKey::prevent_screensaver, false);
        SettingsStore::write(SettingsKey::new_run_mode, true);
    }

    Calls calls;
    MSysKit kit{std::make_unique<FakeBackend>(calls)};
};

TEST_F(MSysKitTest, OverlappingJobsKeepTheMachineAwakeUntilTheLastEnds) {
    SettingsStore::write(SettingsKey::prevent_screensaver, true);
    kit.startUnsleepActivity(); // job A
    kit.startUnsleepActivity(); // job B
    EXPECT_EQ(calls.begun, 1);
    EXPECT_EQ(kit.unSleepActivityCount(), 2);

    kit.stopUnsleepActivity(); // A ends, B still runs
    EXPECT_TRUE(calls.activityHeld);
    EXPECT_TRUE(calls.displayHeld);

    kit.stopUnsleepActivity(); // B ends
    EXPECT_FALSE(calls.activityHeld);
    EXPECT_FALSE(calls.displayHeld);
    EXPECT_EQ(calls.ended, 1);

    kit.stopUnsleepActivity(); // a stray stop holds nothing and ends nothing
    EXPECT_EQ(calls.ended, 1);
    EXPECT_EQ(kit.unSleepActivityCount(), 0);
}

TEST_F(MSysKitTest, SettingsAreReadAtEachStartAndStop) {
    SettingsStore::write(SettingsKey::new_run_mode, false);
    kit.startUnsleepActivity();
    EXPECT_FALSE(calls.displayHeld) << "display kept awake with prevent_screensaver off";
    kit.stopUnsleepActivity();

    SettingsStore::write(SettingsKey::new_run_mode, true);
    SettingsStore::write(SettingsKey::prevent_screensaver, true);
    kit.startUnsleepActivity();
    EXPECT_TRUE(calls.displayHeld);
    SettingsStore::write(SettingsKey::prevent_screensaver, false);
    kit.stopUnsleepActivity();
    EXPECT_TRUE(calls.displayHeld) << "a stop with the setting off leaves the display inhibition";
    EXPECT_EQ(calls.latencyCritical, (std::vector<bool>{false, true}));
}

TEST_F(MSysKitTest, JobsOnManyThreadsBalanceOut) {
    std::vector<std::thread> jobs;
    for (int i = 0; i < 8; ++i)
        jobs.emplace_back([this] {
            for (int n = 0; n < 100; ++n) {
                kit.startUnsleepActivity();
                kit.stopUnsleepActivity();
            }
        });
    for (auto& job : jobs)
        job.join();
    EXPECT_EQ(kit.unSleepActivityCount(), 0);
    EXPECT_FALSE(calls.activityHeld);
    EXPECT_EQ(calls.begun, calls.ended);
}

} // namespace
