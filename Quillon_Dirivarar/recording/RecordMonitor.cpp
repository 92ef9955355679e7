// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/RecordMonitor.h"

#include "exchange/DesktopNotifications.h"
#include "exchange/MailKit.h"
#include "exchange/NotifyKit.h"
#include "exchange/SmtpClient.h"
#include "texts/Texts.h"
#include "watch/RecordRowEvents.h"

// Carries keyword alerts to the desktop, a sound, Slack and mail, and holds the stateless rules
// for matching keywords, wording the heading and checking recipients. Each alert method hands its
// arguments to an exchange object held by reference, so those objects must outlive this one.
void ExchangeMonitorAlerts::postNotification(const QString& title, const QString& body) {
    m_notifications.post(title, body);
}

void ExchangeMonitorAlerts::playDoneSound() {
    if (m_doneSound)
        m_doneSound();
}

void ExchangeMonitorAlerts::sendSlackMessage(const QString& message, bool isTest) {
    m_slack.sendSlackMessage(message, isTest);
}

void ExchangeMonitorAlerts::sendMail(const QStringList& recipients, const QString& subject, const QString& body,
                                     MailDone done) {
    // The list travels as one string: "a" and "b" go out as "a;b". That works because recipients()
    // splits at ";", so no address it returns contains one.
    m_mail.sendMail(recipients.join(u';'), subject, body, std::nullopt,
                    [done = std::move(done)](RSendMailState state, const std::optional<DomainError>& error) {
                        if (done)
                            done(state, error ? std::optional<QString>(error->localizedDescription()) : std::nullopt);
                    });
}

namespace RecordMonitor {

QStringList matchKeywords(const QString& text, const QString& keys) {
    if (const auto key = RecordRowEvents::matchedKeyword(text, keys))
        return {*key};
    return {};
}

QString heading(const QString& joinedKeys, bool systemNotification) {
    if (systemNotification)
        return QStringLiteral(u"✨ ") + joinedKeys;
    return Texts::textMatchedKeyword() + QStringLiteral(" - ") + joinedKeys;
}

Recipients recipients(const QString& text) {
    Recipients out;
    for (const QString& piece : text.split(u';')) {
        // A line break anywhere, even where trimming would drop it, could
        // start a header of its own: the piece is refused, not mended.
        const bool breaksLine = piece.contains(u'\r') || piece.contains(u'\n');
        const QString address = piece.trimmed();
        // In "a;;b" the middle piece is skipped, but a piece made only of a line break goes on to
        // be refused.
        if (address.isEmpty() && !breaksLine)
            continue;
        if (breaksLine || !SmtpClient::isUsableAddress(address)) {
            // This can be an empty string, so callers must test whether `refused` is set, not
            // whether it has text.
            out.refused = address;
            out.addresses.clear();
            return out;
        }
        out.addresses.append(address);
    }
    return out;
}

} // namespace RecordMonitor
