// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "realtime/Conversation.h"
#include "realtime/OpenAIRealtimeManager.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

class ORealSettingsView;
class ORealTestViewModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// The realtime test window's content: the service settings at the top, then,
// while the connect switch is on, a test conversation with the service: its
// address, connecting, connected and error lines, its messages, the message
// field with Send, and two demo recordings sent as input audio. A connection
// that opens switches the realtime engine on for recordings and sends the
// system prompt. The conversation lives until the switch is turned off or the
// view goes. Main thread.
class ORealTestContainerView : public QWidget {
    Q_OBJECT
public:
    // The most rows of the message list one turn of the event loop makes.
    static constexpr qsizetype kRowsPerTurn = 50;
    // How long a connection may take before the error line says so: as long
    // as a recording's warm-up may.
    static constexpr int kDefaultConnectTimeoutMs = Realtime::OpenAIRealtimeManager::kDefaultWarmupTimeoutMs;

    ORealTestContainerView(ORealTestViewModel& vm, QWidget* parent = nullptr);
    ~ORealTestContainerView() override;

    void setConnectTimeoutMs(int ms) { m_connectTimeoutMs = ms; }

    // The file of a demo recording ("zunt" for A, "zunt5" for B) among the
    // application's resources; empty when it is missing.
    static QString demoPath(bool demoB);

    Realtime::Conversation* conversation() const { return m_conversation; }
    ORealSettingsView* settingsView() const { return m_settings; }
    QLabel* serverLine() const { return m_server; }
    QWidget* connectingLine() const { return m_connecting; }
    QLabel* connectedLine() const { return m_connected; }
    QLabel* errorLine() const { return m_error; }
    // The line that counts the answers that showed nothing; hidden without any.
    QLabel* blankAnswersLine() const { return m_blankNote; }
    QLineEdit* messageField() const { return m_message; }
    QPushButton* sendButton() const { return m_send; }
    QScrollArea* messageScroll() const { return m_scroll; }
    QWidget* demoRow() const { return m_demoRow; }
    QPushButton* demoButton(bool demoB) const { return demoB ? m_demoB : m_demoA; }
    // The rows of the message list as shown: role label and text.
    QList<QPair<QString, QString>> messageRows() const;

    // What Send and Return in the message field do.
    void sendMessage();
    void sendDemo(bool demoB);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void connectMarkChanged(bool on);
    void connectionSucceeded(Realtime::Conversation* conversation);
    // Ends the attempt (the switch off, the reason kept on screen) once it failed.
    void endIfFailed(Realtime::Conversation* conversation);
    void endAfterFailure(const QString& reason);
    void dropConversation();
    void refresh();
    // The message list from the conversation: rows that still show what they
    // showed are kept, the rest made anew; a message without text shows none.
    void rebuildMessages();

    ORealTestViewModel& m_vm;
    QPointer<Realtime::Conversation> m_conversation;
    // Shown in the error line while the switch is on without a conversation.
    // The reason of the last failed attempt, shown until the next attempt or a disconnect.
    QString m_refusal;
    bool m_endingAfterFailure = false;
    QTimer m_connectLimit;
    // A conversation's changes are shown at most once per interval, however
    // fast a service sends them.
    static constexpr int kMessagesIntervalMs = 100;
    QTimer m_messagesDue;
    int m_connectTimeoutMs = kDefaultConnectTimeoutMs;
    ORealSettingsView* m_settings;
    QLabel* m_server;
    QWidget* m_connecting;
    QLabel* m_connected;
    QLabel* m_error;
    QLabel* m_blankNote = nullptr;
    QScrollArea* m_scroll;
    bool m_followsEnd = true;
    bool m_growing = false;
    QWidget* m_list;
    QVBoxLayout* m_rows;
    QList<QPair<QString, QString>> m_shownRows;
    QWidget* m_demoRow;
    QPushButton* m_demoA;
    QPushButton* m_demoB;
    QLineEdit* m_message;
    QPushButton* m_send;
};
