// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/CrashReporter.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "shared/LogMan.h"

#include <mutex>

namespace CrashReporter {
namespace {

// Guards g_observer, which setObserver() may replace while other threads report events.
std::mutex g_observerMutex;
std::function<void(const Event&)> g_observer;

void hand(const Event& event) {
    std::function<void(const Event&)> observer;
    {
        // The observer is copied under the lock and called after its release, so it may itself
        // report events or call setObserver() without a deadlock. In return, an old observer can
        // still be running just after it was replaced.
        std::lock_guard<std::mutex> lock(g_observerMutex);
        observer = g_observer;
    }
    if (observer)
        observer(event);
}

} // namespace

void captureError(const QString& domain, qint64 code, const QString& description) {
    if (!SettingsStore::read(SettingsKey::enable_crash_report))
        return;
    // The three-string form of arg() fills all places at once, so a "%2" inside the domain is not
    // taken for a placeholder.
    LogMan::app().debug(QStringLiteral("captureError: %1 %2 %3").arg(domain, QString::number(code), description));
    hand({Event::Kind::error, domain, code, description});
}

void addBreadcrumb(const QString& text) {
    if (!SettingsStore::read(SettingsKey::enable_crash_report))
        return;
    LogMan::app().debug(QStringLiteral("breadcrumb: ") + text);
    hand({Event::Kind::breadcrumb, QString(), 0, text});
}

void setObserver(std::function<void(const Event&)> observer) {
    std::lock_guard<std::mutex> lock(g_observerMutex);
    g_observer = std::move(observer);
}

} // namespace CrashReporter
