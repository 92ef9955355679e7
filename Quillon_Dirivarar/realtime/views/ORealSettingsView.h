// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class ORealTestViewModel;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

// The realtime service's settings at the top of the test window: the kind
// (OpenAI or Azure), the address, model or deployment, API version and key of
// that kind, the documentation address, the system prompt with its reset, and
// the connect switch of the window's view model. Every field is stored as
// typed at each keystroke (the keys in the keychain) and redrawn when its
// setting changes elsewhere; nothing is validated here. Simple mode hides the
// notice and the kind's fields. Main thread.
class ORealSettingsView : public QWidget {
    Q_OBJECT
public:
    ORealSettingsView(ORealTestViewModel& vm, QWidget* parent = nullptr);

    // The service guides shown in the documentation row.
    static QString openAIGuideAddress();
    static QString azureGuideAddress();
    static QString azureExampleAddress();

    QLabel* notice() const { return m_notice; }
    QPushButton* openAIButton() const { return m_openAI; }
    QPushButton* azureButton() const { return m_azure; }
    QToolButton* simpleToggle() const { return m_simple; }
    QLineEdit* apiUrlField() const { return m_apiUrl; }
    QLineEdit* modelField() const { return m_model; }
    QLineEdit* tokenField() const { return m_token; }
    QLineEdit* azureBaseField() const { return m_azureBase; }
    QLineEdit* deploymentField() const { return m_deployment; }
    QLineEdit* apiVersionField() const { return m_apiVersion; }
    QLineEdit* azureKeyField() const { return m_azureKey; }
    QLabel* documentAddress() const { return m_document; }
    // Shown under a key field when the keychain refused the key typed.
    QLabel* keyRefused() const { return m_keyRefused; }
    QPlainTextEdit* promptEditor() const { return m_prompt; }
    QPushButton* resetPromptButton() const { return m_resetPrompt; }
    QPushButton* connectButton() const { return m_connect; }
    // The kind's fields that show now, top to bottom.
    QList<QLineEdit*> visibleFields() const;

private:
    void refresh();

    ORealTestViewModel& m_vm;
    QLabel* m_notice;
    QFormLayout* m_form;
    QPushButton* m_openAI;
    QPushButton* m_azure;
    QToolButton* m_simple;
    QLineEdit* m_apiUrl;
    QLineEdit* m_model;
    QLineEdit* m_token;
    QLineEdit* m_azureBase;
    QLineEdit* m_deployment;
    QLineEdit* m_apiVersion;
    QLineEdit* m_azureKey;
    QLabel* m_keyRefused;
    QLabel* m_document;
    QPlainTextEdit* m_prompt;
    QPushButton* m_resetPrompt;
    QPushButton* m_connect;
};
