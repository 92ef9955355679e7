// SPDX-License-Identifier: GPL-3.0-or-later
#include "recognizers/views/DeepgramConfView.h"

#include "platform/settings/SettingsStore.h"
#include "recognizers/DeepGramClient.h"
#include "settings/SettingsKeys_Transcription.h"
#include "shared/ui/ConfigurationSection.h"
#include "shared/ui/CredentialField.h"
#include "shared/ui/MenuBarModifiers.h"
#include "shared/ui/UiColors.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/MacOSKit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Builds the key field and its test button, and runs one balance check at a time. What is typed is
// trimmed and goes to the API key setting through CredentialField, with the red label tied to the
// same field. A click runs check(), which creates a client, hands it to checkDeepgramBalance and
// drops it when the answer arrives. A non-null m_client marks a running check, so it must be reset
// on every answer.
DeepgramConfView::DeepgramConfView(QNetworkAccessManager& network, QUrl host, ShowMessage showMessage, QWidget* parent)
    : QWidget(parent), m_network(network), m_host(std::move(host)), m_showMessage(std::move(showMessage)),
      m_key(new QLineEdit), m_refused(new QLabel(Texts::textTheKeychainDidNotKeepTheKeyItIsUsedUntilQuil())),
      m_check(new QPushButton(MText::sysTest())) {
    // A caller that gives no handler gets an alert, so check() can call m_showMessage without
    // testing it.
    if (!m_showMessage)
        m_showMessage = [](const QString& message) { MacOSKit::showAlert(QString(), message); };
    m_key->setObjectName(SettingsKey::deepgram_api_token.name());
    m_refused->setObjectName(SettingsKey::deepgram_api_token.name() + QStringLiteral("_refused"));
    m_refused->setWordWrap(true);
    UiColors::setThemedTextColor(m_refused, &UiColors::systemRed);
    CredentialField::forSetting(m_key, m_refused, SettingsKey::deepgram_api_token,
                                [](const QString& key) { return key.trimmed(); });
    MenuBarButton2DModifier().apply(m_check);
    auto* row = new QWidget;
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->addWidget(m_key, 1);
    rowLayout->addWidget(m_check);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new MFormLabel(MText::sysApiKey(), row));
    layout->addWidget(m_refused);
    connect(m_check, &QPushButton::clicked, this, &DeepgramConfView::check);
}

void DeepgramConfView::check() {
    if (m_client)
        return;
    m_check->setEnabled(false);
    m_check->setText(QStringLiteral("…"));
    // Parented to the view, so a client still at work is deleted along with it.
    m_client = new DeepGramClient(m_network, m_host, this);
    checkDeepgramBalance(*m_client, [this](const QString& message) {
        // Deferred deletion, because this callback may still be running inside the client's own
        // code.
        m_client->deleteLater();
        m_client = nullptr;
        m_check->setEnabled(true);
        m_check->setText(MText::sysTest());
        // Comes last, so a handler that blocks or starts another check finds the button and
        // m_client already reset.
        m_showMessage(message);
    });
}
