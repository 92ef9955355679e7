// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/TextKit.h"
#include "velkkit/ThreadKit.h"
#include "velkkit/Throttler.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// A clock the test moves by hand.
struct ManualClock {
    // The start is a fixed UTC time, so results do not depend on when or in which time zone the
    // tests run.
    QDateTime now = QDateTime(QDate(2026, 5, 1), QTime(12, 0), Qt::UTC);
    // Seconds become whole milliseconds, the fraction cut off: 0.2 moves the clock by 200 ms. A
    // negative value moves it back.
    void advance(double seconds) { now = now.addMSecs(qint64(seconds * 1000)); }
};

TEST(ThrottlerTest, RefusedCallsDoNotMoveTheWindowAndKeysAreIndependent) {
    ManualClock clock;
    // The clock is captured by reference, so each advance shows at the next call; it has to be
    // declared before the throttler that reads it.
    Throttler throttler([&clock] { return clock.now; });
    EXPECT_TRUE(throttler.shouldExecute("play", 1));
    clock.advance(0.2);
    EXPECT_FALSE(throttler.shouldExecute("play", 1));
    EXPECT_TRUE(throttler.shouldExecute("other", 1));
    // The call refused at 0.2 s must leave the recorded time at 0. Had it moved the window, only
    // 0.9 s would have passed here and the next call would be refused.
    clock.advance(0.9); // 1.1 s after the first call
    EXPECT_TRUE(throttler.shouldExecute("play", 1));
    // The interval's end is inclusive: 2.1 s less the 1.1 s recorded is exactly 1.
    clock.advance(1.0); // exactly one interval later
    EXPECT_TRUE(throttler.shouldExecute("play", 1));
    EXPECT_FALSE(throttler.shouldExecute("play", 1));
    // The clock stands still here, so only the reset can let the same key through again.
    throttler.reset("play");
    EXPECT_TRUE(throttler.shouldExecute("play", 1));
    throttler.resetAll();
    EXPECT_TRUE(throttler.shouldExecute("other", 1));
    // A NaN interval throttles nothing: the second call comes at the same instant under the same
    // key and still passes.
    EXPECT_TRUE(throttler.shouldExecute("nan", std::nan("")));
    EXPECT_TRUE(throttler.shouldExecute("nan", std::nan("")));
}

TEST(ThrottlerTest, ClockSetBackKeepsRefusingUntilTheRecordedTimePlusInterval) {
    ManualClock clock;
    Throttler throttler([&clock] { return clock.now; });
    ASSERT_TRUE(throttler.shouldExecute("k", 10));
    // The recorded time now lies 60 s ahead. Negative elapsed time counts as too short, not as a
    // reason to let the call through.
    clock.advance(-60);
    EXPECT_FALSE(throttler.shouldExecute("k", 10));
    // -60 + 69 = 9 s after the recorded call, one second short of the interval; the next step
    // reaches 10.
    clock.advance(69);
    EXPECT_FALSE(throttler.shouldExecute("k", 10));
    clock.advance(1);
    EXPECT_TRUE(throttler.shouldExecute("k", 10));
    clock.advance(3600); // set forward
    EXPECT_TRUE(throttler.shouldExecute("k", 10));
}

TEST(ThrottlerTest, ThrottleRunsTheActionOnlyWhenLetThroughAndConcurrentCallersGetOneTrue) {
    ManualClock clock;
    Throttler throttler([&clock] { return clock.now; });
    int runs = 0;
    EXPECT_TRUE(throttler.throttle("k", 1, [&runs] { ++runs; }));
    EXPECT_FALSE(throttler.throttle("k", 1, [&runs] { ++runs; }));
    EXPECT_EQ(runs, 1);

    // result() blocks until the future has a value, so a refused call must still finish its
    // future, with false, and never start the action.
    QFuture<bool> refused = throttler.throttleAsync("k", 1, [] { return QtFuture::makeReadyFuture(); });
    EXPECT_FALSE(refused.result());

    // The clock is not moved, so all eight threads see the same time under a key not used before.
    // Checking and recording must be one step, or two threads could both pass.
    std::atomic<int> allowed = 0;
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&] { allowed += throttler.shouldExecute("race", 5) ? 1 : 0; });
    // Every thread is joined before the count is read; destroying a thread that is still joinable
    // would end the program.
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(allowed, 1);
}

TEST(TextKitTest, LanguageAndTextTests) {
    struct Case {
        const char* code;
        bool joins;
    };
    // Codes are compared exactly: a script suffix as in "zh-Hans" or upper case as in "ZH" does
    // not match "zh".
    for (const Case& c : {Case{"yue", true}, Case{"lo", true}, Case{"zh", true}, Case{"ja", true}, Case{"en", false},
                          Case{"", false}, Case{"zh-Hans", false}, Case{"ZH", false}})
        EXPECT_EQ(TextKit::joinsWordsWithoutSpace(QString::fromLatin1(c.code)), c.joins) << c.code;

    // No value, a null string and a real text: for each of them the two functions must give
    // opposite answers.
    for (const std::optional<QString>& text :
         {std::optional<QString>(), std::optional<QString>(QString()), std::optional<QString>(QStringLiteral("a"))})
        EXPECT_NE(TextKit::isNilOrEmpty(text), TextKit::hasText(text));
    EXPECT_TRUE(TextKit::hasText(QStringLiteral(" ")));

    for (int i = 0; i < 50; ++i) {
        // These emoji lie above U+FFFF and take two UTF-16 units each, so one emoji is counted in
        // UCS-4, where it is one value.
        const QList<uint> scalars = TextKit::randomEmoji().toUcs4();
        ASSERT_EQ(scalars.size(), 1);
        EXPECT_GE(scalars[0], 0x1F300u);
        EXPECT_LE(scalars[0], 0x1F3F0u);
    }
}

TEST(TextKitTest, CopyReplacesEveryEarlierTypeWithPlainText) {
    // The clipboard takes ownership of this object, so the test does not delete it.
    auto* earlier = new QMimeData;
    earlier->setImageData(QImage(4, 4, QImage::Format_RGB32));
    earlier->setHtml(QStringLiteral("<b>x</b>"));
    QGuiApplication::clipboard()->setMimeData(earlier);

    TextKit::copyToClipboard(QStringLiteral("plain"));
    // The pointer is fetched after the copy, since the earlier data object has been replaced by
    // then.
    const QMimeData* now = QGuiApplication::clipboard()->mimeData();
    EXPECT_EQ(now->text(), QStringLiteral("plain"));
    EXPECT_FALSE(now->hasImage());
    EXPECT_FALSE(now->hasHtml());
}

TEST(TextKitTest, QueuedCopiesArriveInOrderAboutHalfASecondApart) {
    QStringList seen;
    const auto connection = QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, qApp,
                                             [&seen] { seen << QGuiApplication::clipboard()->text(); });
    QElapsedTimer timer;
    timer.start();
    for (const char* text : {"one", "two", "three"})
        TextKit::copyToClipboardQueued(QString::fromLatin1(text));
    EXPECT_TRUE(seen.isEmpty()) << "queued: the calls returned before any copy was made";
    // The wait runs the event loop, which the queued copies need in order to happen at all.
    EXPECT_TRUE(QTest::qWaitFor([&] { return seen.size() == 3; }, 30000));
    ASSERT_EQ(seen.size(), 3);
    EXPECT_EQ(seen, QStringList({"one", "two", "three"}));
    // Three copies have two gaps of about 500 ms, 1000 ms together; 900 leaves room for timer
    // inaccuracy.
    EXPECT_GE(timer.elapsed(), 900);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("three"));
    // The slot holds a reference to the local list, so it must not stay connected after the test
    // returns.
    QObject::disconnect(connection);
}

TEST(ThreadKitTest, RunsOnTheMainThreadAndWaitsFromAnyThread) {
    QThread* mainThread = QThread::currentThread();
    QThread* ranOn = nullptr;
    std::atomic_bool returned = false;
    std::thread worker([&] {
        ThreadKit::runOnMainAndWait([&] { ranOn = QThread::currentThread(); });
        returned = true;
    });
    // The main thread has to keep handling events while the worker is blocked in its call. Joining
    // first would leave both threads waiting for each other.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(returned.load()); }));
    worker.join();
    EXPECT_EQ(ranOn, mainThread);

    bool ranHere = false;
    ThreadKit::runOnMainAndWait([&] { ranHere = true; }); // from the main thread: at once, no hang
    EXPECT_TRUE(ranHere);
}

} // namespace
