// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppExchangePort.h"

#include "exchange/DesktopNotifications.h"
#include "shared/LogMan.h"
#include "velkkit/MacOSKit.h"

// Passes each request on to the kit's dialogs, the notification object or the log and keeps no
// state of its own; the notification object is only borrowed and must outlive the port.
void AppExchangePort::showAlert(const QString& message) {
    MacOSKit::showAlert(QString(), message);
}

void AppExchangePort::showErrorAlert(const QString& message) {
    MacOSKit::showError(message);
}

void AppExchangePort::sheetAlert(const QString& message, std::function<void()> onDismiss) {
    // The sheet reports an int that is dropped, so the callback runs the same for whatever value
    // comes.
    MacOSKit::sheetAlert(message, [onDismiss = std::move(onDismiss)](int) {
        // Calling an empty std::function throws, so a caller may leave onDismiss out.
        if (onDismiss)
            onDismiss();
    });
}

void AppExchangePort::postNotification(const QString& title, const QMap<QString, QString>& userInfo) {
    m_notifications.post(title, QString(), userInfo);
}

void AppExchangePort::trackEvent(const QString& event) {
    LogMan::app().debug(QStringLiteral("usage event ") + event);
}
