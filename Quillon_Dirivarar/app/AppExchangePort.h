// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/ExchangePort.h"

class DesktopNotifications;

// What the exchanges show, through the kit's dialogs and the desktop
// notifications; usage events are only logged until analytics exist.
class AppExchangePort : public ExchangePort {
public:
    explicit AppExchangePort(DesktopNotifications& notifications) : m_notifications(notifications) {}

    void showAlert(const QString& message) override;
    void showErrorAlert(const QString& message) override;
    void sheetAlert(const QString& message, std::function<void()> onDismiss) override;
    void postNotification(const QString& title, const QMap<QString, QString>& userInfo) override;
    void trackEvent(const QString& event) override;

private:
    DesktopNotifications& m_notifications;
};
