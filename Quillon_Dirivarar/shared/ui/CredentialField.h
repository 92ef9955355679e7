// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;
class SettingsCredentialKey;

// A field over a secret the keychain keeps (an API key, a password), masked,
// showing a key only when one is stored. The finished text goes to the
// keychain once the typing is done (Return, or the field left), never a key
// stroke at a time: a locked keyring asks for its own password then, and its
// window would take the rest of the key's typing. An edit made while the
// keychain is asked follows once it answered, so edits are never stored out
// of order. When the keychain refuses, the key is kept for this session only
// (it works until the program ends) and the notice says it will be asked
// for again, until a store succeeds.
class CredentialField : public QObject {
    Q_OBJECT
public:
    // Stores the value; false when the keychain refused it.
    using Store = std::function<bool(const QString& value)>;

    // stored: what the keychain holds now, shown in the field. The notice may
    // be null (the store then tells the person itself).
    CredentialField(QLineEdit* field, QLabel* refusedNotice, const QString& stored, Store store);
    // A text editor over a secret that is not masked (a web hook's address),
    // stored when the editor is left.
    CredentialField(QPlainTextEdit* field, QLabel* refusedNotice, const QString& stored, Store store);

    // A field over a credential setting, kept in step with changes made
    // elsewhere; normalise (for instance trimming) applies before the store.
    static CredentialField* forSetting(QLineEdit* field, QLabel* refusedNotice, const SettingsCredentialKey& key,
                                       std::function<QString(const QString&)> normalise = {});
    static CredentialField* forSetting(QPlainTextEdit* field, QLabel* refusedNotice, const SettingsCredentialKey& key);

    // What the keychain holds, known from elsewhere: shown unless an edit is
    // being stored.
    void showStored(const QString& value);
    const QString& stored() const { return m_stored; }

signals:
    // After each store: whether the keychain kept the value.
    void storeAnswered(bool kept);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static Store storeOf(const SettingsCredentialKey& key, std::function<QString(const QString&)> normalise);
    void follow(const SettingsCredentialKey& key);
    void commit(const QString& value);
    void showText(const QString& text);

    QPointer<QWidget> m_field;
    std::function<QString()> m_text;
    std::function<void(const QString&)> m_setText;
    bool m_showing = false;
    QPointer<QLabel> m_notice;
    QString m_stored;
    Store m_store;
    bool m_storing = false;
    std::optional<QString> m_pending;
};
