// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/ExchangePort.h"

#include <QStringList>

// Everything the exchanges show or send, in order.
class RecordingExchangePort : public ExchangePort {
public:
    QStringList alerts;
    QStringList errorAlerts;
    QStringList sheets;
    QStringList notifications;
    // Runs parallel to notifications: the entry at an index belongs to the title at the same
    // index.
    QList<QMap<QString, QString>> notificationInfo;
    QStringList events;
    // When false, sheetAlert drops the callback without keeping it, so the sheet counts as never
    // dismissed.
    bool dismissSheets = true;

    void showAlert(const QString& message) override { alerts << message; }
    void showErrorAlert(const QString& message) override { errorAlerts << message; }
    // The sheet is recorded before onDismiss runs, so a sheet raised by the callback comes after
    // it in the list.
    void sheetAlert(const QString& message, std::function<void()> onDismiss) override {
        sheets << message;
        if (dismissSheets && onDismiss)
            onDismiss();
    }
    void postNotification(const QString& title, const QMap<QString, QString>& userInfo) override {
        notifications << title;
        notificationInfo << userInfo;
    }
    void trackEvent(const QString& event) override { events << event; }
};
