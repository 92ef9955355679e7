#include "media/WavExtractManager.h"

#include "velkkit/DomainError.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <future>
#include <mutex>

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

class FakeItem : public WavExtractItem {
public:
    FakeItem(QString name, Journal& journal, bool fails = false, int detectingPolls = 0)
        : name(std::move(name)), journal(journal), fails(fails), detectingPolls(detectingPolls) {}

    void importSubtitleFile() override {
        journal.add(name + " start");
        if (fails)
            throw DomainError("MediaKit", 4007, name + " broke");
    }
    void markAudioExtractFailed(const QString& message) override {
        state = ProjectState::audioExtractFail;
        errMsg = message;
    }
    ProjectState projectState() const override {
        if (fails)
            return state;
        if (detectingPolls < 0)
            return ProjectState::audioLangDetecting; // never ends
        if (polls++ < detectingPolls)
            return ProjectState::audioLangDetecting;
        if (polls == detectingPolls + 1)
            journal.add(name + " detected");
        return ProjectState::waitExec;
    }

    QString name;
    Journal& journal;
    bool fails;
    int detectingPolls;
    mutable int polls = 0;
    ProjectState state = ProjectState::audioExtracting;
    QString errMsg;
};

class WavExtractManagerTest : public testing::Test {
protected:
    void SetUp() override { WavExtractManager::shared().setLanguageDetectionWait(std::chrono::milliseconds(5), 20); }
    void TearDown() override {
        WavExtractManager::shared().setLanguageDetectionWait(std::chrono::milliseconds(1000), 300);
    }

    // Runs the call on a worker thread and waits for its completion on the main thread.
    static bool runAndComplete(const QList<std::shared_ptr<WavExtractItem>>& items) {
        bool completed = false;
        auto call = std::async(std::launch::async, [&] {
            WavExtractManager::shared().extractAll(items, [&completed] { completed = true; });
        });
        call.wait();
        return QTest::qWaitFor([&] { return completed; }, 5000);
    }
};

TEST_F(WavExtractManagerTest, ProjectsRunOneAfterAnotherAndFailuresStayWithTheirProject) {
    Journal journal;
    auto first = std::make_shared<FakeItem>("a", journal, false, 3);
    auto broken = std::make_shared<FakeItem>("b", journal, true);
    auto last = std::make_shared<FakeItem>("c", journal);
    EXPECT_TRUE(runAndComplete({first, broken, last}));
    EXPECT_EQ(journal.events, (QStringList{"a start", "a detected", "b start", "c start", "c detected"}));
    EXPECT_EQ(broken->state, ProjectState::audioExtractFail);
    EXPECT_EQ(broken->errMsg, "b broke");
    EXPECT_EQ(WavExtractManager::shared().count(), 0);
}

TEST_F(WavExtractManagerTest, EmptyListStillCompletesAndDetectionTimesOut) {
    EXPECT_TRUE(runAndComplete({}));
    Journal journal;
    auto stuck = std::make_shared<FakeItem>("s", journal, false, -1);
    auto next = std::make_shared<FakeItem>("n", journal);
    EXPECT_TRUE(runAndComplete({stuck, next}));
    EXPECT_EQ(journal.events, (QStringList{"s start", "n start", "n detected"}));
    EXPECT_EQ(WavExtractManager::shared().count(), 0);
}

} // namespace
