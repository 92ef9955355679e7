// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/CredentialField.h"

#include "platform/settings/SettingsStore.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <utility>

CredentialField::CredentialField(QLineEdit* field, QLabel* refusedNotice, const QString& stored, Store store)
    : QObject(field), m_field(field), m_notice(refusedNotice), m_stored(stored), m_store(std::move(store)) {
    m_text = [field] { return field->text(); };
    m_setText = [field](const QString& text) { field->setText(text); };
    field->setEchoMode(QLineEdit::Password);
    field->setText(stored);
    if (m_notice)
        m_notice->hide();
    connect(field, &QLineEdit::editingFinished, this, [this] {
        if (m_field && m_text() != m_stored)
            commit(m_text());
    });
}

CredentialField::CredentialField(QPlainTextEdit* field, QLabel* refusedNotice, const QString& stored, Store store)
    : QObject(field), m_field(field), m_notice(refusedNotice), m_stored(stored), m_store(std::move(store)) {
    m_text = [field] { return field->toPlainText(); };
    m_setText = [field](const QString& text) { field->setPlainText(text); };
    field->setPlainText(stored);
    if (m_notice)
        m_notice->hide();
    // Stored once the editor is left, as a line field is.
    field->installEventFilter(this);
}

bool CredentialField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_field && (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide) &&
        m_text() != m_stored && !m_showing)
        commit(m_text());
    return QObject::eventFilter(watched, event);
}

CredentialField* CredentialField::forSetting(QLineEdit* field, QLabel* refusedNotice, const SettingsCredentialKey& key,
                                             std::function<QString(const QString&)> normalise) {
    auto* binding = new CredentialField(field, refusedNotice, SettingsStore::read(key), storeOf(key, normalise));
    binding->follow(key);
    return binding;
}

CredentialField* CredentialField::forSetting(QPlainTextEdit* field, QLabel* refusedNotice,
                                             const SettingsCredentialKey& key) {
    auto* binding = new CredentialField(field, refusedNotice, SettingsStore::read(key), storeOf(key, {}));
    binding->follow(key);
    return binding;
}

CredentialField::Store CredentialField::storeOf(const SettingsCredentialKey& key,
                                                std::function<QString(const QString&)> normalise) {
    const SettingsCredentialKey* stored = &key;
    return [stored, normalise = std::move(normalise)](const QString& value) {
        return SettingsStore::write(*stored, normalise ? normalise(value) : value);
    };
}

void CredentialField::follow(const SettingsCredentialKey& key) {
    const SettingsCredentialKey* stored = &key;
    SettingsViewBinding(key).onChange(this, [this, stored] { showStored(SettingsStore::read(*stored)); });
}

void CredentialField::showStored(const QString& value) {
    m_stored = value;
    if (!m_storing)
        showText(value);
}

void CredentialField::showText(const QString& text) {
    if (!m_field || m_text() == text)
        return;
    m_showing = true;
    m_setText(text);
    m_showing = false;
}

void CredentialField::commit(const QString& value) {
    // The keychain may take its time (and show its own prompt) while the
    // window goes on: an edit made meanwhile is stored once the ask before it
    // is answered, never before it.
    m_pending = value;
    if (m_storing)
        return;
    m_storing = true;
    bool kept = true;
    const QPointer<CredentialField> self(this);
    while (m_pending) {
        const QString next = *std::exchange(m_pending, std::nullopt);
        kept = m_store(next);
        // The store may have rebuilt the view that held the field.
        if (!self)
            return;
        // Refused, it is kept for this session: it works, and the notice
        // says it will be asked for again.
        m_stored = next;
    }
    m_pending.reset();
    m_storing = false;
    if (m_notice)
        m_notice->setVisible(!kept);
    emit storeAnswered(kept);
}
