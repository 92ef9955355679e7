// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/WavExtractManager.h"

#include "velkkit/DomainError.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <optional>
#include <thread>

namespace {

// The order of events over all items of one test.
struct Journal {
    std::mutex mutex;
    QStringList events;
    void add(const QString& e) {
        std::lock_guard<std::mutex> lock(mutex);
        events << e;
    }
};

// A project whose language detection, started by its preparation, ends after
// detectionMs (never when negative; none at all when absent).
class FakeItem : public WavExtractItem {
public:
    FakeItem(QString name, Journal& journal, bool fails = false, std::optional<int> detectionMs = std::nullopt)
        : name(std::move(name)), journal(journal), fails(fails), detectionMs(detectionMs) {}
    ~FakeItem() override {
        if (detector.joinable())
            detector.join();
    }

    void importSubtitleFile(const CancelToken& cancel) override {
        journal.add(name + " start");
        received = cancel;
        if (quitDuring) {
            // The program quits while the conversion runs; the conversion
            // then ends with an error of its own.
            quitDuring->cancel();
            throw DomainError("MediaKit", 4007, name + " [cancelled]");
        }
        if (fails)
            throw DomainError("MediaKit", 4007, name + " broke");
        if (!detectionMs)
            return setState(ProjectState::waitExec);
        setState(ProjectState::audioLangDetecting);
        if (*detectionMs < 0)
            return;
        detector = std::thread([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(*detectionMs));
            journal.add(name + " detected");
            setState(ProjectState::waitExec);
        });
    }
    void markAudioExtractFailed(const QString& message) override {
        setState(ProjectState::audioExtractFail);
        std::lock_guard<std::mutex> lock(mutex);
        errMsg = message;
    }
    ProjectState projectState() const override {
        std::lock_guard<std::mutex> lock(mutex);
        return state;
    }

    void setState(ProjectState s) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            state = s;
        }
        notifyStateChanged();
    }

    QString name;
    Journal& journal;
    bool fails;
    std::optional<int> detectionMs;
    std::thread detector;
    std::optional<CancelToken> received;
    std::optional<CancelToken> quitDuring;
    mutable std::mutex mutex;
    ProjectState state = ProjectState::audioExtracting;
    QString errMsg;
};

class WavExtractManagerTest : public testing::Test {
protected:
    void SetUp() override { WavExtractManager::shared().setLanguageDetectionTimeout(std::chrono::milliseconds(200)); }
    void TearDown() override { WavExtractManager::shared().setLanguageDetectionTimeout(std::chrono::seconds(300)); }

    // Runs the call on a worker thread and waits for its completion on the main thread.
    static bool runAndComplete(const QList<std::shared_ptr<WavExtractItem>>& items, const CancelToken& cancel = {},
                               const std::function<void()>& whileRunning = {}) {
        bool completed = false;
        auto call = std::async(std::launch::async, [&] {
            WavExtractManager::shared().extractAll(
                items, [&completed] { completed = true; }, cancel);
        });
        if (whileRunning)
            whileRunning();
        call.wait();
        return QTest::qWaitFor([&] { return completed; }, 5000);
    }
};

TEST_F(WavExtractManagerTest, ProjectsRunOneAfterAnotherAndFailuresStayWithTheirProject) {
    Journal journal;
    auto first = std::make_shared<FakeItem>("a", journal, false, 50);
    auto broken = std::make_shared<FakeItem>("b", journal, true);
    auto last = std::make_shared<FakeItem>("c", journal);
    EXPECT_TRUE(runAndComplete({first, broken, last}));
    // The next project starts only once the detection of the one before has ended.
    EXPECT_EQ(journal.events, (QStringList{"a start", "a detected", "b start", "c start"}));
    EXPECT_EQ(broken->state, ProjectState::audioExtractFail);
    EXPECT_EQ(broken->errMsg, "b broke");
    EXPECT_EQ(WavExtractManager::shared().count(), 0);
}

TEST_F(WavExtractManagerTest, EmptyListStillCompletesAndDetectionTimesOut) {
    EXPECT_TRUE(runAndComplete({}));
    Journal journal;
    auto stuck = std::make_shared<FakeItem>("s", journal, false, -1);
    auto next = std::make_shared<FakeItem>("n", journal);
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(runAndComplete({stuck, next}));
    EXPECT_GE(timer.elapsed(), 200);
    EXPECT_EQ(journal.events, (QStringList{"s start", "n start"}));
    EXPECT_EQ(stuck->projectState(), ProjectState::audioLangDetecting);
    EXPECT_EQ(WavExtractManager::shared().count(), 0);
}

TEST_F(WavExtractManagerTest, CancelEndsTheWaitAndSkipsTheProjectsNotBegun) {
    WavExtractManager::shared().setLanguageDetectionTimeout(std::chrono::seconds(300));
    Journal journal;
    auto stuck = std::make_shared<FakeItem>("s", journal, false, -1);
    auto next = std::make_shared<FakeItem>("n", journal);
    CancelToken cancel;
    // The detection's own time-out is five minutes: a wait the cancel did not
    // end outlasts the hang report's limit.
    EXPECT_TRUE(runAndComplete({stuck, next}, cancel, [&] {
        EXPECT_TRUE(QTest::qWaitFor([&] { return stuck->projectState() == ProjectState::audioLangDetecting; }));
        cancel.cancel();
    }));
    EXPECT_EQ(journal.events, QStringList{"s start"});
    ASSERT_TRUE(stuck->received);
    EXPECT_TRUE(stuck->received->isCancelled()); // the preparation had the call's token
    EXPECT_EQ(WavExtractManager::shared().count(), 0);
}

TEST_F(WavExtractManagerTest, AConversionCancelledByTheQuitLeavesItsProjectForTheNextLaunch) {
    Journal journal;
    auto cut = std::make_shared<FakeItem>("q", journal);
    CancelToken quit;
    cut->quitDuring = quit;
    EXPECT_TRUE(runAndComplete({cut}, quit));
    // Not marked failed: the launch's repair starts the extraction over.
    EXPECT_EQ(cut->projectState(), ProjectState::audioExtracting);
    EXPECT_TRUE(cut->errMsg.isEmpty()) << cut->errMsg.toStdString();
}

} // namespace
