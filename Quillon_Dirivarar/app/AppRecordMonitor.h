// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recording/RecordMonitor.h"
#include "recording/views/StreamMonitorSection.h"

#include <functional>
#include <memory>

class AppExchange;

// The keyword alerts the recording sessions are lent at launch: they go out
// through the program's exchanges once those are attached (before that a
// match is only logged). Main thread.
class AppRecordMonitor : public RecordMonitorAlerts {
public:
    void attach(AppExchange& exchange, std::function<void()> doneSound);

    void postNotification(const QString& title, const QString& body) override;
    void playDoneSound() override;
    void sendSlackMessage(const QString& message, bool isTest) override;
    void sendMail(const QStringList& recipients, const QString& subject, const QString& body, MailDone done) override;

    // Puts the keyword monitor section into the live options; its buttons
    // open the Slack and e-mail settings windows through `open`.
    static void installSection(std::function<void(StreamMonitorSection::SettingsWindow)> open);

private:
    std::unique_ptr<ExchangeMonitorAlerts> m_alerts;
};
