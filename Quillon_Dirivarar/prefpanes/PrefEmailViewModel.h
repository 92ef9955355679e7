// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "velkkit/DomainError.h"
#include "vocab/PersistedEnums.h"

#include <QObject>
#include <QString>

#include <optional>

class MailKit;

// The test mail of one e-mail settings window: its state, the error of the
// last failed test and the address of the last successful one. Each window
// has its own; a result that arrives after its window is gone changes
// nothing. Main thread.
class PrefEmailViewModel : public QObject {
    Q_OBJECT
public:
    explicit PrefEmailViewModel(MailKit& mail, QObject* parent = nullptr);

    RSendMailState mailState() const { return m_mailState; }
    const std::optional<DomainError>& mailError() const { return m_mailError; }
    const QString& mailSuccessTo() const { return m_mailSuccessTo; }

    // Sends the test mail from the settings as they are; does nothing while
    // one is being sent.
    void sendTestMail();
    // Stores a result: the state, the error (none on success) and the address
    // (empty when none).
    void onMailResult(RSendMailState state, const std::optional<DomainError>& error, const std::optional<QString>& to);

    // A password that an earlier version kept among the plain settings goes
    // into the keychain (unless the keychain holds one) and leaves the
    // settings file; it stays there when the keychain refuses it. False then.
    static bool moveLegacyPassword();

signals:
    void changed();

private:
    MailKit& m_mail;
    RSendMailState m_mailState = RSendMailState::idle;
    std::optional<DomainError> m_mailError;
    QString m_mailSuccessTo;
};
