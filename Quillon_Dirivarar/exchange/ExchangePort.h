// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>
#include <QString>

#include <functional>

// What the exchanges with the outside world tell the user: alerts, desktop
// notifications and usage events. The services never build a window; the
// application lends them a port that shows these, and tests lend one that
// records them. Main thread.
class ExchangePort {
public:
    virtual ~ExchangePort() = default;

    // An informational alert with no title (a sheet on the key window when there is one).
    virtual void showAlert(const QString& message) = 0;
    // A critical alert whose text is the error's description.
    virtual void showErrorAlert(const QString& message) = 0;
    // An informational sheet; onDismiss runs when the user closes it (never
    // when no window could show it).
    virtual void sheetAlert(const QString& message, std::function<void()> onDismiss) = 0;
    // A desktop notification; userInfo travels with its default action.
    virtual void postNotification(const QString& title, const QMap<QString, QString>& userInfo) = 0;
    // A usage event with no properties; the caller has checked that usage
    // events are allowed.
    virtual void trackEvent(const QString& event) = 0;
};
