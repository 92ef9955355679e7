// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QNetworkAccessManager;
class QPushButton;
class DeepGramClient;

// The Deepgram API key, kept in the keychain, and the button that checks it
// by reading the account's balance. Only one check runs at a time: the
// button is disabled until it ends.
class DeepgramConfView : public QWidget {
    Q_OBJECT
public:
    using ShowMessage = std::function<void(const QString& message)>;

    // showMessage: where the check's answer goes (an information alert unless given).
    DeepgramConfView(QNetworkAccessManager& network, QUrl host, ShowMessage showMessage = {},
                     QWidget* parent = nullptr);

    QLineEdit* keyField() const { return m_key; }
    // Shown while the keychain refuses the key typed.
    QLabel* keyRefused() const { return m_refused; }
    QPushButton* checkButton() const { return m_check; }

private:
    void check();

    QNetworkAccessManager& m_network;
    QUrl m_host;
    ShowMessage m_showMessage;
    QLineEdit* m_key;
    QLabel* m_refused;
    QPushButton* m_check;
    DeepGramClient* m_client = nullptr;
};
