// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/FeedBackViewModel.h"

#include <QWidget>

class ExchangePort;
class FeedbackClient;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The feedback window: after a crash of the previous run it shows the crash
// and a form with an optional e-mail address and a description, kept in the
// settings so that a half-written text survives closing. Sending records the
// feedback on this computer (FeedbackClient). Each opening makes a new window
// with its own view model; it floats above the main window.
class FeedBackWin : public QWidget {
    Q_OBJECT
public:
    FeedBackWin(FeedbackClient& client, ExchangePort& port, QWidget* parent = nullptr);
    ~FeedBackWin() override;

    FeedBackViewModel& viewModel() { return m_viewModel; }
    QLineEdit* emailField() const { return m_email; }
    QWidget* crashRow() const { return m_crashRow; }
    QLabel* crashMessage() const { return m_crashMessage; }
    QPlainTextEdit* commentEditor() const { return m_comment; }
    QPushButton* sendButton() const { return m_send; }

private:
    void refresh();
    void showPrivacySwitch();

    FeedBackViewModel m_viewModel;
    QLineEdit* m_email;
    QWidget* m_crashRow;
    QLabel* m_crashMessage;
    QPlainTextEdit* m_comment;
    QPushButton* m_send;
};
