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
// showing a key only when one is stored. Each edit (or, for a field that
// stores on finishing, the finished text) goes to the keychain; an edit made
// while the keychain is asked (a locked keyring asks for its own password
// meanwhile) follows once it answered, so edits are never stored out of
// order. When the keychain refuses, the field goes back to what it holds and
// the refusal notice shows until a store succeeds: neither the field nor the
// notice ever shows a key as kept that is not.
class CredentialField : public QObject {
    Q_OBJECT
public:
    // Stores the value; false when the keychain refused it.
    using Store = std::function<bool(const QString& value)>;
    enum class Commit { eachEdit, whenFinished };

    // stored: what the keychain holds now, shown in the field. The notice may
    // be null (the store then tells the person itself).
    CredentialField(QLineEdit* field, QLabel* refusedNotice, const QString& stored, Store store,
                    Commit when = Commit::eachEdit);
    // A text editor over a secret that is not masked (a web hook's address),
    // stored at each change.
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
