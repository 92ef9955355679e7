// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayerTestSupport.h"

#include "player/MPreference.h"
#include "player/PlayerCore.h"

#include "platform/settings/UserDefaults.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

// Sets up real player cores with null video and audio output, and keeps inhibitor calls inside the
// test. The counting backend feeds the sleep preventer, which is built before the pool that is
// constructed from it. Its lambdas hold the fake's address, so the fake has to outlive them. Tests
// then wait on the cores by pumping the Qt event loop.
SleepPreventer::Backend FakeInhibitor::backend() {
    SleepPreventer::Backend fake;
    fake.prevent = [this](const QString&, int& code) -> std::optional<quint32> {
        if (refuse) {
            code = -7;
            return std::nullopt;
        }
        ++prevents;
        return quint32(prevents);
    };
    fake.allow = [this](quint32) {
        ++allows;
        return true;
    };
    return fake;
}

void PlayerTest::SetUp() {
    UserDefaults::standard().removePersistentDomain();
    // libmpv refuses to create a handle unless LC_NUMERIC is "C", so this comes before any core
    // exists.
    MPlayerKit::useCNumericLocale();
    MPlayerKit::initMPV();
    sleepPreventer = std::make_unique<SleepPreventer>(inhibitor.backend());
    pool = std::make_unique<PlayerPool>(launchOptions(), *sleepPreventer);
}

void PlayerTest::TearDown() {
    // Reverse order of SetUp: the pool was constructed from the sleep preventer and goes before
    // it.
    pool.reset();
    sleepPreventer.reset();
    UserDefaults::standard().removePersistentDomain();
}

MpvLaunchOptions PlayerTest::launchOptions() const {
    MpvLaunchOptions options;
    options.vo = QStringLiteral("null");
    options.ao = QStringLiteral("null");
    options.watchLaterDirectory = watchLater.path();
    return options;
}

bool PlayerTest::waitFor(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

bool PlayerTest::openAndWait(PlayerCore& core, const QString& path) {
    core.open(QUrl::fromLocalFile(path));
    return waitFor([&core] { return core.mpv().fileLoaded && !core.info().fileLoading; });
}
