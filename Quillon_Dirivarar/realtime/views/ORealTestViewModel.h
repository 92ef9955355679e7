// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// What one realtime test window shares with its two views: the user's
// connect switch, the two demo sends in progress and the window's close
// hook. All four marks start false and are stored nowhere. Main thread.
class ORealTestViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool winCloseMark READ winCloseMark WRITE setWinCloseMark NOTIFY winCloseMarkChanged)
    Q_PROPERTY(bool connectMark READ connectMark WRITE setConnectMark NOTIFY connectMarkChanged)
    Q_PROPERTY(bool isSendingDemoA READ isSendingDemoA WRITE setSendingDemoA NOTIFY sendingDemoChanged)
    Q_PROPERTY(bool isSendingDemoB READ isSendingDemoB WRITE setSendingDemoB NOTIFY sendingDemoChanged)
public:
    using QObject::QObject;

    bool winCloseMark() const { return m_winCloseMark; }
    // Every write, also of the same value, closes the window.
    void setWinCloseMark(bool value);
    bool connectMark() const { return m_connectMark; }
    void setConnectMark(bool value);
    void toggleConnectMark() { setConnectMark(!m_connectMark); }
    bool isSendingDemoA() const { return m_sendingDemoA; }
    void setSendingDemoA(bool value);
    bool isSendingDemoB() const { return m_sendingDemoB; }
    void setSendingDemoB(bool value);

    // Stores the default system prompt, named in the interface language in
    // use, over the current one; with confirm, only once the user agreed.
    void resetSystemPrompt(bool confirm);

signals:
    void winCloseMarkChanged();
    void connectMarkChanged(bool value);
    void sendingDemoChanged();

private:
    bool m_winCloseMark = false;
    bool m_connectMark = false;
    bool m_sendingDemoA = false;
    bool m_sendingDemoB = false;
};
