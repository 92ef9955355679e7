// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/AppAnalytics.h"

#include "shared/LogMan.h"

#include <QJsonDocument>

namespace AppAnalytics {

// Turns the facts of one launch into a small JSON object and writes it in compact form as a single
// text line, to the caller's sink or to the log.
QJsonObject launchPingBody(const LaunchFacts& facts) {
    return QJsonObject{
        {QStringLiteral("device"), facts.device.isEmpty() ? QStringLiteral("Nil") : facts.device},
        {QStringLiteral("version"), facts.version},
        {QStringLiteral("channel"), facts.directBuild ? QStringLiteral("UNI") : QStringLiteral("AppStore")},
        {QStringLiteral("is_first"), facts.isFirst},
    };
}

void sendLaunchPing(const LaunchFacts& facts, const std::function<void(const QString&)>& sink) {
    const QString line = QStringLiteral("launch ping ") +
                         QString::fromUtf8(QJsonDocument(launchPingBody(facts)).toJson(QJsonDocument::Compact));
    // An empty std::function tests false, so the default argument leads to the log; calling it
    // would throw.
    if (sink)
        sink(line);
    else
        LogMan::app().debug(line);
}

} // namespace AppAnalytics
