// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "prefpanes/PrefEmailViewModel.h"

#include <QWidget>

class MailKit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// The SMTP account's form: six fields each stored at every keystroke (the
// password in the keychain, typed into a masked field), the test button and
// the outcome of the last test, and an example of a webmail account.
class PrefEmailView : public QWidget {
    Q_OBJECT
public:
    PrefEmailView(PrefEmailViewModel& viewModel, QWidget* parent = nullptr);

    QLineEdit* hostField() const { return m_host; }
    QLineEdit* portField() const { return m_port; }
    QLineEdit* accountField() const { return m_account; }
    QLineEdit* passwordField() const { return m_password; }
    QLineEdit* fromNameField() const { return m_fromName; }
    QLineEdit* fromField() const { return m_from; }
    QPushButton* testButton() const { return m_test; }
    // The outcome line: success in green, an error in red, empty when idle.
    QLabel* resultLabel() const { return m_result; }
    // Shown when the keychain refused the password typed.
    QLabel* passwordWarning() const { return m_passwordWarning; }
    // Starts a test, as the button does, unless one is being sent.
    void test();

    // Green after a success, red after a failure.
    QColor resultColor() const;

private:
    void refresh();

    PrefEmailViewModel& m_viewModel;
    QLineEdit* m_host;
    QLineEdit* m_port;
    QLineEdit* m_account;
    QLineEdit* m_password;
    QLineEdit* m_fromName;
    QLineEdit* m_from;
    QPushButton* m_test;
    QLabel* m_result;
    QLabel* m_sending;
    QProgressBar* m_progress;
    QLabel* m_passwordWarning;
};

// The stand-alone e-mail settings window: each request opens a new one with
// its own test state; Return starts a test. It remembers its frame under its
// title and " Window 7".
class PrefEmailWin : public QWidget {
    Q_OBJECT
public:
    explicit PrefEmailWin(MailKit& mail, QWidget* parent = nullptr);
    ~PrefEmailWin() override;

    PrefEmailViewModel& viewModel() { return m_viewModel; }
    PrefEmailView* content() const { return m_view; }
    QString frameAutosaveName() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    PrefEmailViewModel m_viewModel;
    PrefEmailView* m_view;
};
