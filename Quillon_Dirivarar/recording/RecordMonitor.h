// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocab/PersistedEnums.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class DesktopNotifications;
class MailKit;
class NotifyKit;

// The ways a keyword alert reaches the user. The launch lends one over the
// desktop notifications, the done sound, Slack and e-mail; tests lend their
// own. Main thread.
class RecordMonitorAlerts {
public:
    // The mail's final state and, when it failed, what went wrong.
    using MailDone = std::function<void(RSendMailState state, const std::optional<QString>& error)>;

    virtual ~RecordMonitorAlerts() = default;
    virtual void postNotification(const QString& title, const QString& body) = 0;
    virtual void playDoneSound() = 0;
    // A failure is logged, and shown when isTest is on.
    virtual void sendSlackMessage(const QString& message, bool isTest) = 0;
    // The recipients are checked addresses; done runs once, on the main thread.
    virtual void sendMail(const QStringList& recipients, const QString& subject, const QString& body,
                          MailDone done) = 0;
};

// The alerts over the program's exchanges.
class ExchangeMonitorAlerts : public RecordMonitorAlerts {
public:
    ExchangeMonitorAlerts(DesktopNotifications& notifications, NotifyKit& slack, MailKit& mail,
                          std::function<void()> doneSound)
        : m_notifications(notifications), m_slack(slack), m_mail(mail), m_doneSound(std::move(doneSound)) {}

    void postNotification(const QString& title, const QString& body) override;
    void playDoneSound() override;
    void sendSlackMessage(const QString& message, bool isTest) override;
    void sendMail(const QStringList& recipients, const QString& subject, const QString& body, MailDone done) override;

private:
    DesktopNotifications& m_notifications;
    NotifyKit& m_slack;
    MailKit& m_mail;
    std::function<void()> m_doneSound;
};

// The keyword monitor's rules that need no session.
namespace RecordMonitor {

// The first keyword of the ";"-separated list found in the text, case
// ignored on both sides; at most one.
QStringList matchKeywords(const QString& text, const QString& keys);

// The alert's heading: "✨ " and the keywords when the desktop notification
// is on, else the localised "Matched keyword", " - " and the keywords.
QString heading(const QString& joinedKeys, bool systemNotification);

// The recipients typed in the mail field: split at ";", each trimmed, empty
// pieces left out. Each piece must be one usable address (no blank, no line
// break); the first that is not is named in `refused` and nothing is sent.
struct Recipients {
    QStringList addresses;
    std::optional<QString> refused;
};
Recipients recipients(const QString& text);

} // namespace RecordMonitor
