// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppRecordMonitor.h"

#include "app/AppExchange.h"
#include "recording/views/StreamOptionsRows.h"
#include "shared/LogMan.h"

// Passes the keyword alerts of the recording sessions on to one ExchangeMonitorAlerts, which
// attach() builds over the notification, Slack and mail exchanges. The object can be lent out
// earlier: until attach() has run, m_alerts is null and each alert takes its fallback. A second
// attach() replaces the forwarder.
void AppRecordMonitor::attach(AppExchange& exchange, std::function<void()> doneSound) {
    m_alerts = std::make_unique<ExchangeMonitorAlerts>(exchange.notifications(), exchange.slack(), exchange.mail(),
                                                       std::move(doneSound));
}

void AppRecordMonitor::postNotification(const QString& title, const QString& body) {
    if (m_alerts)
        m_alerts->postNotification(title, body);
    else
        LogMan::app().warn(QStringLiteral("keyword notification before the exchanges exist"));
}

// Before attach() the sound is dropped without a log line, unlike the other alerts.
void AppRecordMonitor::playDoneSound() {
    if (m_alerts)
        m_alerts->playDoneSound();
}

void AppRecordMonitor::sendSlackMessage(const QString& message, bool isTest) {
    if (m_alerts)
        m_alerts->sendSlackMessage(message, isTest);
    else
        LogMan::app().warn(QStringLiteral("keyword Slack message before the exchanges exist"));
}

void AppRecordMonitor::sendMail(const QStringList& recipients, const QString& subject, const QString& body,
                                MailDone done) {
    if (m_alerts) {
        m_alerts->sendMail(recipients, subject, body, std::move(done));
        return;
    }
    LogMan::app().warn(QStringLiteral("keyword mail before the exchanges exist"));
    // The sender still gets its answer: the callback runs with an error before sendMail() returns.
    if (done)
        done(RSendMailState::error, QStringLiteral("no mail service"));
}

void AppRecordMonitor::installSection(std::function<void(StreamMonitorSection::SettingsWindow)> open) {
    // The static hook keeps `open` and gives it to each section it makes, however late.
    StreamOptionsRows::monitorSection = [open = std::move(open)](RecordViewModel& session, TaskEditorViewModel* editor,
                                                                 bool isInMainSidebar, QWidget* parent) -> QWidget* {
        return new StreamMonitorSection(session, editor, isInMainSidebar, open, parent);
    };
}
