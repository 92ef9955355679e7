// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/MSysKit.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "shared/LogMan.h"

#include "velkkit/MacOSKit.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDBusUnixFileDescriptor>

namespace {

// Keeps the machine awake by counting the jobs that ask for it and passing the first start and the
// last stop to a backend. The stock backend holds a logind lock for system sleep and leaves the
// display to MacOSKit. A mutex covers the count and the backend calls together, so begin and end
// reach the backend in the order of the count. Each start needs one matching stop, or the count
// never returns to zero.
QString optionalBoolText(const std::optional<bool>& value) {
    if (!value)
        return QStringLiteral("nil");
    return *value ? QStringLiteral("Optional(true)") : QStringLiteral("Optional(false)");
}

// logind holds the system awake for as long as we keep the descriptor it hands out.
class DBusSleepInhibitBackend final : public SleepInhibitBackend {
public:
    void beginActivity(const QString& reason, bool latencyCritical) override {
        QDBusInterface login(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                             QStringLiteral("org.freedesktop.login1.Manager"), QDBusConnection::systemBus());
        if (!login.isValid()) {
            LogMan::app().debug(QStringLiteral("sleep inhibition unavailable: no logind on the system bus"));
            // Assigning an empty descriptor drops a lock held from before, so a failed begin
            // leaves none behind. The caller gets no result and counts the job all the same.
            m_lock = {};
            return;
        }
        // Both kinds of activity only hold off idle sleep; a suspend the user
        // asks for still happens.
        static_cast<void>(latencyCritical);
        // The arguments are what to inhibit, who asks, why, and the mode; "block" holds idle sleep
        // off until the descriptor is closed.
        QDBusReply<QDBusUnixFileDescriptor> reply =
            login.call(QStringLiteral("Inhibit"), QStringLiteral("idle"), QCoreApplication::applicationName(), reason,
                       QStringLiteral("block"));
        if (!reply.isValid()) {
            LogMan::app().debug(QStringLiteral("sleep inhibition refused: ") + reply.error().message());
            m_lock = {};
            return;
        }
        // Keeping this copy holds the descriptor open after the reply is gone.
        m_lock = reply.value();
    }

    // Dropping the descriptor ends the inhibition; without a held lock this does nothing.
    void endActivity() override { m_lock = {}; }

    // The display is the kit's: it holds at most one inhibition per process.
    std::optional<bool> preventDisplaySleep(const QString& reason) override {
        return MacOSKit::preventDisplaySleep(reason);
    }
    bool allowDisplaySleep() override { return MacOSKit::allowDisplaySleep(); }

private:
    QDBusUnixFileDescriptor m_lock;
};

} // namespace

std::unique_ptr<SleepInhibitBackend> MSysKit::makeDBusBackend() {
    return std::make_unique<DBusSleepInhibitBackend>();
}

// A null backend is replaced by the stock one, so the methods use m_backend without checking it.
MSysKit::MSysKit(std::unique_ptr<SleepInhibitBackend> backend)
    : m_backend(backend ? std::move(backend) : makeDBusBackend()) {}

int MSysKit::unSleepActivityCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_holds;
}

void MSysKit::startUnsleepActivity() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The count is compared before it goes up: the first job finds 0 and begins the activity, a
    // second finds 1 and just adds its hold. The run mode is therefore read for the first job and
    // not for those that overlap it.
    if (m_holds++ == 0) {
        m_backend->beginActivity(QStringLiteral("Continue To Process"), SettingsStore::read(SettingsKey::new_run_mode));
        LogMan::app().trace(QStringLiteral("start unsleep activity"));
    }
    // Runs for each start, not just the first; the backend answers with none when the display is
    // held already, which is logged as "nil".
    if (SettingsStore::read(SettingsKey::prevent_screensaver)) {
        const auto made = m_backend->preventDisplaySleep(QStringLiteral("Unknown reason"));
        LogMan::app().trace(QStringLiteral("disable screensaver: ") + optionalBoolText(made));
    }
}

void MSysKit::stopUnsleepActivity() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Leaving early also keeps the display inhibition: with two jobs the first stop takes the
    // count to 1 and touches nothing else.
    if (m_holds > 1) {
        --m_holds; // another job still needs the machine awake
        return;
    }
    // A stop without a matching start finds 0 and skips this, so the count cannot go negative.
    if (m_holds == 1) {
        m_holds = 0;
        m_backend->endActivity();
        LogMan::app().trace(QStringLiteral("stop unsleep activity"));
    }
    if (SettingsStore::read(SettingsKey::prevent_screensaver)) {
        const bool released = m_backend->allowDisplaySleep();
        LogMan::app().trace(QStringLiteral("enable screensaver: ") +
                            (released ? QStringLiteral("true") : QStringLiteral("false")));
    }
}
