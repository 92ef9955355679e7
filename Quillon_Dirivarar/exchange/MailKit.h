// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/SmtpClient.h"
#include "velkkit/DomainError.h"
#include "velkkit/WorkRunner.h"
#include "vocab/PersistedEnums.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// Plain-text mail with at most one attached file through the SMTP server of
// the e-mail preferences: the start and finish reports of projects, keyword
// alerts and the test mail. Every send reads the settings afresh (the
// password from the keychain) and uses a connection of its own on the work
// runner; its completion is called once, on the main thread. Shows nothing:
// callers decide what to show.
class MailKit : public QObject {
    Q_OBJECT
public:
    using Completion = std::function<void(RSendMailState, const std::optional<DomainError>&)>;
    using TestCompletion =
        std::function<void(RSendMailState, const std::optional<DomainError>&, const std::optional<QString>& to)>;

    explicit MailKit(WorkRunner runner, QObject* parent = nullptr);

    // recipients: addresses separated by ";". A text with no usable address
    // sends nothing and completes with error.
    void sendMail(const QString& recipients, const QString& subject, const QString& body,
                  const std::optional<QUrl>& attachment = std::nullopt, Completion completion = {});
    // From the sender to the sender, with the localised test subject and body.
    void sendTestMail(TestCompletion completion = {});

    // The pieces of a recipient text: split at ";", blanks around each piece
    // removed, empty pieces dropped.
    static QStringList recipientList(const QString& text);
    // The local path of an attachment address (percent escapes decoded); none
    // for an address that is not a local file.
    static std::optional<QString> attachmentPath(const QUrl& url);
    // The sender of the settings: display name (or "Quillon") and address.
    static SmtpClient::Address sender();

private:
    void deliver(SmtpClient::Message message, std::function<void(const std::optional<DomainError>&)> done);

    WorkRunner m_runner;
};
