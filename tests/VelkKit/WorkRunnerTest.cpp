// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/WorkRunner.h"
#include "velkkit/ThreadKit.h"
#include "velkkit/WorkSynchronizer.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <future>
#include <mutex>
#include <stdexcept>

namespace {

// A gate a work function waits at until the test opens it or the work is cancelled.
class Gate {
public:
    // Blocks until a work function has come to the gate.
    void waitForArrival() {
        std::unique_lock lock(m_mutex);
        // The flag is tested before sleeping, so an arrival that came earlier is not missed. It is
        // never reset, so later calls return at once.
        m_changed.wait(lock, [this] { return m_arrived; });
    }
    void open() {
        {
            // The flag changes under the mutex, so a waiter between its test and its sleep cannot
            // miss the change. The inner scope releases the mutex before the wake-up.
            std::lock_guard lock(m_mutex);
            m_open = true;
        }
        m_changed.notify_all();
    }
    // True when opened, false when cancelled first.
    bool pass(const CancelToken& cancel) {
        // Register before taking the mutex. On a token already cancelled the callback runs at once
        // on this thread, and open() locks the same mutex, so the other order would deadlock.
        const CancelCallback wake = cancel.onCancel([this] { open(); });
        std::unique_lock lock(m_mutex);
        m_arrived = true;
        // Arrivals and openings share one condition variable, so all waiters are woken and each
        // tests its own flag.
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_open; });
        // A cancel opens the gate too, so the flag cannot tell the two apart and the token has to
        // be asked. A gate both opened and cancelled counts as cancelled.
        return !cancel.isCancelled();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = false;
    bool m_arrived = false;
};

class WorkRunnerTest : public testing::Test {
protected:
    // Each test gets a fresh fixture, so a thread limit or a shutdown in one does not carry over
    // to the next.
    QThreadPool m_pool;
    WorkSynchronizer m_synchronizer;
    // Built from the two members above, so it must be declared after them; it is also destroyed
    // before them.
    WorkRunner m_runner{m_pool, m_synchronizer};
};

TEST(CancelTokenTest, CallbacksRunOnceAndNotAfterTheirRegistrationIsDropped) {
    CancelToken token;
    // Copies share one state: the cancel made through this copy is seen through the original.
    const CancelToken copy = token;
    int kept = 0, dropped = 0;
    // The registration lasts as long as this object, so it has to be kept in a variable.
    const CancelCallback keep = token.onCancel([&] { ++kept; });
    (void)token.onCancel([&] { ++dropped; }); // dropped at once
    EXPECT_FALSE(copy.isCancelled());
    copy.cancel();
    // The second cancel changes nothing, which is why the count below stays at 1.
    token.cancel();
    EXPECT_TRUE(token.isCancelled());
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(dropped, 0);
    // On a token already cancelled the callback runs at once.
    int late = 0;
    const CancelCallback after = token.onCancel([&] { ++late; });
    EXPECT_EQ(late, 1);
}

TEST_F(WorkRunnerTest, ProgressAndResultArriveOnTheMainThreadInOrder) {
    QObject context;
    // The two lists are touched only by callbacks that are expected on the main thread, so they
    // need no lock.
    QStringList events;
    QList<QThread*> threads;
    QThread* workThread = nullptr;
    m_runner.run(
        &context,
        [&workThread](const CancelToken&, const Progress& progress) {
            workThread = QThread::currentThread();
            for (double value : {0.25, 0.5, 1.0})
                progress(value);
            return 42;
        },
        [&](const WorkResult<int>& result) {
            threads << QThread::currentThread();
            events << QStringLiteral("done %1 %2").arg(*result.value).arg(result.succeeded());
        },
        [&](double value) {
            threads << QThread::currentThread();
            events << QString::number(value);
        });
    // Three progress values and one result make four events.
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.size() == 4; }));
    EXPECT_EQ(events, QStringList({"0.25", "0.5", "1", "done 42 1"}));
    EXPECT_NE(workThread, qApp->thread());
    for (QThread* thread : threads)
        EXPECT_EQ(thread, qApp->thread());
}

TEST_F(WorkRunnerTest, CancelReachesTheWorkAndItsResultSaysSo) {
    Gate gate;
    std::optional<WorkResult<bool>> outcome;
    const WorkHandle handle = m_runner.run(
        nullptr, [&gate](const CancelToken& cancel) { return gate.pass(cancel); },
        [&](const WorkResult<bool>& result) { outcome = result; });
    // The work must have started before the cancel. A run cancelled while still queued is never
    // called and would carry no value, not the false expected below.
    gate.waitForArrival();
    handle.cancel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }));
    EXPECT_TRUE(outcome->cancelled);
    // A cancelled run still delivers what its work returned.
    EXPECT_EQ(outcome->value, false); // the work saw the cancel
    EXPECT_FALSE(outcome->succeeded());
    handle.waitForFinished(); // the result may arrive a moment before the run counts as finished
    EXPECT_TRUE(handle.isFinished());
}

TEST_F(WorkRunnerTest, WorkCancelledBeforeItStartsIsNeverCalled) {
    // With one thread, the first run holds it at the gate and the second has to stay in the queue.
    m_pool.setMaxThreadCount(1);
    Gate gate;
    m_runner.run(nullptr, [&gate](const CancelToken& cancel) { gate.pass(cancel); });
    bool called = false;
    std::optional<WorkResult<void>> outcome;
    const WorkHandle queued = m_runner.run(
        nullptr, [&called] { called = true; }, [&](const WorkResult<void>& r) { outcome = r; });
    // Cancel before opening the gate; the other way round the queued work could start first.
    queued.cancel();
    gate.open();
    // Even work that was never called reports a result, so a caller waiting for one is not left
    // hanging.
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }));
    EXPECT_FALSE(called);
    EXPECT_TRUE(outcome->cancelled);
    EXPECT_FALSE(outcome->value);
}

TEST_F(WorkRunnerTest, NothingReachesAContextThatIsGone) {
    auto context = std::make_unique<QObject>();
    Gate gate;
    bool delivered = false;
    const WorkHandle handle = m_runner.run(
        context.get(),
        [&gate](const CancelToken& cancel, const Progress& progress) {
            gate.pass(cancel);
            progress(0.5);
        },
        [&](const WorkResult<void>&) { delivered = true; }, [&](double) { delivered = true; });
    // The context goes while the gate is still shut, so both the progress and the result come
    // after its end.
    context.reset();
    gate.open();
    handle.waitForFinished();
    // Anything queued for the context would arrive within this wait.
    bool later = false;
    m_runner.run(
        nullptr, [] {}, [&](const WorkResult<void>&) { later = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return later; }));
    EXPECT_FALSE(delivered);
}

TEST_F(WorkRunnerTest, ThrownErrorsArriveAsResults) {
    const struct {
        std::function<int()> work;
        QString domain;
        qint64 code;
        QString description;
    } cases[] = {
        {[]() -> int { throw DomainError("MediaKit", 4009, "cut failed"); }, "MediaKit", 4009, "cut failed"},
        {[]() -> int { throw std::runtime_error("broken"); }, DomainError::kTextDomain, 0, "broken"},
    };
    for (const auto& c : cases) {
        std::optional<WorkResult<int>> outcome;
        m_runner.run(nullptr, c.work, [&](const WorkResult<int>& r) { outcome = r; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }));
        EXPECT_FALSE(outcome->value);
        EXPECT_FALSE(outcome->cancelled);
        // The next line dereferences the error, so the test has to stop here if there is none.
        ASSERT_TRUE(outcome->error);
        EXPECT_EQ(*outcome->error, DomainError(c.domain, c.code, c.description));
    }
}

TEST_F(WorkRunnerTest, ShutDownCancelsWaitsAndRefusesNewWork) {
    Gate gate;
    std::optional<WorkResult<bool>> outcome;
    bool handedToMain = false;
    m_runner.run(
        nullptr,
        [&](const CancelToken& cancel) {
            const bool opened = gate.pass(cancel);
            // Work that waits for the main thread still ends while the main thread waits for it.
            ThreadKit::runOnMainAndWait([&] { handedToMain = true; });
            return opened;
        },
        [&](const WorkResult<bool>& r) { outcome = r; });
    // A run counts from the moment it is handed over, whether or not its work has begun.
    EXPECT_EQ(m_synchronizer.runningCount(), 1);
    gate.waitForArrival();

    // Nothing in this test opens the gate, so only the cancel made by this call lets the work go
    // on.
    m_synchronizer.shutDown();
    EXPECT_EQ(m_synchronizer.runningCount(), 0);
    EXPECT_TRUE(handedToMain);
    // The result of the cancelled work was delivered during the wait.
    ASSERT_TRUE(outcome.has_value());
    EXPECT_TRUE(outcome->cancelled);

    bool called = false;
    std::optional<WorkResult<void>> refused;
    const WorkHandle late = m_runner.run(
        nullptr, [&called] { called = true; }, [&](const WorkResult<void>& r) { refused = r; });
    // After the shutdown a new run comes back already cancelled, and its result still arrives
    // through the event loop.
    EXPECT_TRUE(late.isCancelled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return refused.has_value(); }));
    EXPECT_FALSE(called);
}

TEST_F(WorkRunnerTest, WaitingOffTheMainThreadBlocksUntilTheWorkEnds) {
    Gate gate;
    std::atomic<bool> ended = false;
    m_runner.run(nullptr, [&](const CancelToken& cancel) {
        gate.pass(cancel);
        ended = true;
    });
    // The launch policy forces a second thread. A deferred call would run inside get() on the main
    // thread and not test this case.
    auto waiter = std::async(std::launch::async, [&] {
        m_synchronizer.waitForFinished();
        return ended.load();
    });
    // An expectation, not an assertion: the gate must still be opened after a failure, or the work
    // would never end.
    EXPECT_EQ(waiter.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    gate.open();
    // The value was read just after the wait returned, so it is false if the wait ended before the
    // work.
    EXPECT_TRUE(waiter.get());
}

TEST_F(WorkRunnerTest, PiecesSideBySideRunTogetherWhateverThePoolsLimit) {
    // Three pieces that each wait for all three to have begun: only side by
    // side do they end, and they do on a pool of one thread, the caller's.
    m_pool.setMaxThreadCount(1);
    std::mutex mutex;
    std::condition_variable changed;
    int begun = 0;
    std::atomic<int> ended = 0;
    // This run takes the pool's only thread, so the pieces cannot count on another one from the
    // pool.
    auto together = m_runner.run(nullptr, [&](const CancelToken& cancel) {
        m_runner.sideBySide(3, 3, cancel, [&](int, const CancelToken&) {
            std::unique_lock lock(mutex);
            ++begun;
            changed.notify_all();
            // The time limit turns a failure into a count below 3 instead of a test that hangs.
            if (changed.wait_for(lock, std::chrono::seconds(20), [&] { return begun == 3; }))
                ++ended;
        });
    });
    together.waitForFinished();
    EXPECT_EQ(ended, 3);

    // Every piece runs once, however many helpers are asked for.
    QList<int> done;
    auto alone = m_runner.run(nullptr, [&](const CancelToken& cancel) {
        m_runner.sideBySide(5, 4, cancel, [&](int index, const CancelToken&) {
            // The pieces may run at the same time and QList does not guard against that, so the
            // appends take turns.
            std::lock_guard lock(mutex);
            done << index;
        });
    });
    alone.waitForFinished();
    // The pieces end in no fixed order. Sorted, a missing or repeated index still shows.
    std::sort(done.begin(), done.end());
    EXPECT_EQ(done, (QList<int>{0, 1, 2, 3, 4}));
    m_synchronizer.waitForFinished();
}

TEST_F(WorkRunnerTest, ACancelOrAQuitReachesEveryPieceSideBySide) {
    m_pool.setMaxThreadCount(4);
    Gate gate;
    std::atomic<int> stopped = 0;
    const WorkHandle caller = m_runner.run(nullptr, [&](const CancelToken& cancel) {
        m_runner.sideBySide(2, 2, cancel, [&](int, const CancelToken& token) {
            if (!gate.pass(token))
                ++stopped;
        });
    });
    // This shows that one piece is at the gate. One that comes after the cancel does not wait
    // there, since its callback runs on registration.
    gate.waitForArrival();
    caller.cancel();
    caller.waitForFinished();
    EXPECT_EQ(stopped, 2);

    // A quit cancels the helpers' work, which stops the caller's pieces too.
    Gate second;
    std::atomic<int> quit = 0;
    m_runner.run(nullptr, [&](const CancelToken&) {
        // The new token has no tie to the caller's run, so cancelling that run alone would leave
        // the pieces at the gate.
        m_runner.sideBySide(2, 2, CancelToken(), [&](int, const CancelToken& token) {
            if (!second.pass(token))
                ++quit;
        });
    });
    second.waitForArrival();
    // The call returns only when the running work has ended, so the count can be read right after
    // it.
    m_synchronizer.shutDown();
    EXPECT_EQ(quit, 2);
}

} // namespace
