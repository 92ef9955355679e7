// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/MailKit.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Automation.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"

namespace {
// Builds mails from the settings, sends them on the work runner and brings the outcome back to the
// caller. sendMail and sendTestMail check the addresses first and then share deliver, which reads
// the connection and the password and queues the blocking send. deliver reports an optional error,
// which both callers log and turn into a finished or error state. Errors found before the work is
// queued complete inside the call itself, so a caller must be ready for its completion before the
// method returns.
const QString kMailKitDomain = QStringLiteral("MailKit");
}

MailKit::MailKit(WorkRunner runner, QObject* parent) : QObject(parent), m_runner(std::move(runner)) {}

QStringList MailKit::recipientList(const QString& text) {
    QStringList list;
    for (const QString& piece : text.split(u';')) {
        const QString address = piece.trimmed();
        if (!address.isEmpty())
            list.append(address);
    }
    return list;
}

std::optional<QString> MailKit::attachmentPath(const QUrl& url) {
    if (!url.isValid() || !url.isLocalFile())
        return std::nullopt;
    const QString path = url.toLocalFile();
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

// Reads the settings at each call, so a changed name or address counts from the next mail on.
SmtpClient::Address MailKit::sender() {
    SmtpClient::Address from;
    const auto connection = ServiceSettings::smtpConnection();
    from.name = connection.fromName;
    from.address = connection.fromAddress;
    return from;
}

void MailKit::deliver(SmtpClient::Message message, std::function<void(const std::optional<DomainError>&)> done) {
    const auto connection = ServiceSettings::smtpConnection();
    // A port the user typed that no server can have is named, not replaced:
    // a mail through another port would hide the slip.
    if (connection.portOutOfRange) {
        done(DomainError(kMailKitDomain, 2,
                         Texts::textTheSmtpPortMustBeFrom1To65535() + QStringLiteral(": ") +
                             *connection.portOutOfRange));
        return;
    }
    const SmtpClient::Transport transport = SmtpClient::transport(connection);
    // Read before the work is queued and copied into it, so the work itself does not touch the
    // settings store.
    const QString password = SettingsStore::read(SettingsKey::smtp_pass);
    // The work owns copies of all it uses and the message is moved in, so nothing in it hangs on
    // the caller's strings or on this object's members.
    m_runner.run(
        this,
        [transport, account = connection.account, password, message = std::move(message)](const CancelToken& cancel) {
            SmtpClient::send(transport, account, password, message, cancel);
        },
        std::function<void(const WorkResult<void>&)>([done = std::move(done)](const WorkResult<void>& result) {
            // A result with neither success nor an error is taken as cancelled and gets code 0, so
            // done receives an error for every mail that was not sent.
            if (result.succeeded())
                done(std::nullopt);
            else if (result.error)
                done(result.error);
            else
                done(DomainError(kMailKitDomain, 0, Texts::textTheMailWasCancelled()));
        }));
}

void MailKit::sendMail(const QString& recipients, const QString& subject, const QString& body,
                       const std::optional<QUrl>& attachment, Completion completion) {
    // The completion is optional, and calling an empty std::function would throw. The lambda holds
    // its own copy because it may run long after sendMail has returned.
    auto complete = [completion](RSendMailState state, const std::optional<DomainError>& error) {
        if (completion)
            completion(state, error);
    };
    SmtpClient::Message message;
    for (const QString& address : recipientList(recipients)) {
        if (SmtpClient::isUsableAddress(address))
            message.to.append({QString(), address});
        else
            LogMan::app().warn(QStringLiteral("mail to address is not usable: ") + address);
    }
    // Nothing to send to is a failure the caller records, not a mail sent.
    if (message.to.isEmpty()) {
        LogMan::app().error(QStringLiteral("mail to address is empty"));
        complete(RSendMailState::error, DomainError(kMailKitDomain, 1, Texts::textPleaseEnterAnMailToAddress()));
        return;
    }
    message.from = sender();
    message.subject = subject;
    message.body = body;
    if (attachment) {
        // An attachment address that is not a local file is logged and the mail goes out without
        // it. A local path that cannot be read is different: there the whole send fails.
        if (const auto path = attachmentPath(*attachment))
            message.attachments.append(*path);
        else
            LogMan::app().error(QStringLiteral("can't get realpath for url ") + attachment->toString());
    }
    deliver(std::move(message), [complete, subject](const std::optional<DomainError>& error) {
        if (error) {
            LogMan::app().error(QStringLiteral("send mail fail: ") + error->localizedDescription());
            complete(RSendMailState::error, error);
        } else {
            LogMan::app().info(QStringLiteral("💌 send mail success: ") + subject);
            complete(RSendMailState::finished, std::nullopt);
        }
    });
}

void MailKit::sendTestMail(TestCompletion completion) {
    auto complete = [completion](RSendMailState state, const std::optional<DomainError>& error,
                                 const std::optional<QString>& to) {
        if (completion)
            completion(state, error, to);
    };
    SmtpClient::Message message;
    message.from = sender();
    message.subject = QStringLiteral("Quillon ") + Texts::textMailTest();
    message.body = Texts::textMailSettingsSuccess();
    // The sender is also the recipient, so this one check covers both ends of the test mail.
    if (!SmtpClient::isUsableAddress(message.from.address)) {
        LogMan::app().error(QStringLiteral("mail to address is empty"));
        complete(RSendMailState::error, DomainError(kMailKitDomain, 1, Texts::textPleaseEnterAnMailToAddress()),
                 std::nullopt);
        return;
    }
    message.to.append(message.from);
    // Both texts are copied before the message is moved into deliver; the message must not be read
    // after that.
    const QString subject = message.subject;
    const QString to = message.from.address;
    deliver(std::move(message), [complete, subject, to](const std::optional<DomainError>& error) {
        if (error) {
            LogMan::app().error(QStringLiteral("send mail fail: ") + error->localizedDescription());
            complete(RSendMailState::error, error, std::nullopt);
        } else {
            LogMan::app().info(QStringLiteral("💌 send mail success: ") + subject);
            // The address is passed on only here; both failure paths complete without one.
            complete(RSendMailState::finished, std::nullopt, to);
        }
    });
}
