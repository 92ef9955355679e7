// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>
#include <QString>

#include <functional>

// The launch ping, kept on this computer: one line per launch in the log
// that says which version from which channel runs, and whether this is the
// first launch. It does not read "enable_analytics" and nothing is sent.
namespace AppAnalytics {

struct LaunchFacts {
    // The installation's random identifier; "Nil" when there is none.
    QString device;
    QString version;
    bool directBuild = true;
    bool isFirst = false;
};

// {"device", "version", "channel" ("UNI" or "AppStore"), "is_first"}.
QJsonObject launchPingBody(const LaunchFacts& facts);

// Writes the ping through the sink (the log at debug level by default).
void sendLaunchPing(const LaunchFacts& facts, const std::function<void(const QString&)>& sink = {});

} // namespace AppAnalytics
