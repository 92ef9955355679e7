// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

// The crash and error reporting stand-in: nothing leaves the machine. Captured
// errors and breadcrumbs go to the general log at debug level, and only while
// the setting enable_crash_report is on (read at each call).
namespace CrashReporter {

struct Event {
    enum class Kind { error, breadcrumb };
    Kind kind = Kind::error;
    QString domain;      // errors only
    qint64 code = 0;     // errors only
    QString description; // the error's description or the breadcrumb's text
};

void captureError(const QString& domain, qint64 code, const QString& description);
void addBreadcrumb(const QString& text);

// Sees every event that is handed over, on the calling thread; an empty
// function stops the observation. For tests and diagnostics.
void setObserver(std::function<void(const Event&)> observer);

} // namespace CrashReporter
