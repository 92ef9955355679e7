// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefpanes/PrefEmailViewModel.h"

#include "exchange/MailKit.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Automation.h"
#include "shared/LogMan.h"

#include <QPointer>
#include <QThread>

PrefEmailViewModel::PrefEmailViewModel(MailKit& mail, QObject* parent) : QObject(parent), m_mail(mail) {}

void PrefEmailViewModel::sendTestMail() {
    if (m_mailState == RSendMailState::sending)
        return;
    m_mailState = RSendMailState::sending;
    emit changed();
    const QPointer<PrefEmailViewModel> guard(this);
    m_mail.sendTestMail(
        [guard](RSendMailState state, const std::optional<DomainError>& error, const std::optional<QString>& to) {
            // The window may have closed meanwhile: then the result goes nowhere.
            if (!guard)
                return;
            if (QThread::currentThread() == guard->thread())
                guard->onMailResult(state, error, to);
            else
                QMetaObject::invokeMethod(guard, [guard, state, error, to] {
                    if (guard)
                        guard->onMailResult(state, error, to);
                });
        });
}

void PrefEmailViewModel::onMailResult(RSendMailState state, const std::optional<DomainError>& error,
                                      const std::optional<QString>& to) {
    m_mailState = state;
    m_mailError = error;
    m_mailSuccessTo = to.value_or(QString());
    emit changed();
}

bool PrefEmailViewModel::moveLegacyPassword() {
    UserDefaults& defaults = UserDefaults::standard();
    const QString name = SettingsKey::smtp_pass.name();
    const auto stored = defaults.persistentObject(name);
    if (!stored)
        return true;
    const QString legacy = stored->toString();
    if (!legacy.isEmpty() && SettingsStore::read(SettingsKey::smtp_pass).isEmpty() &&
        !SettingsStore::write(SettingsKey::smtp_pass, legacy)) {
        LogMan::app().warn(QStringLiteral("the keychain refused the SMTP password; it stays in the settings file"));
        return false;
    }
    defaults.removeObject(name);
    LogMan::app().info(QStringLiteral("SMTP password moved from the settings file to the keychain"));
    return true;
}
