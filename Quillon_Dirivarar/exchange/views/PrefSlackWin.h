// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QWidget>

class NotifyKit;
class QPlainTextEdit;
class QPushButton;

// Carries the close mark of the Slack settings window.
class PrefSlackViewModel : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    bool winCloseMark() const { return m_winCloseMark; }
    void setWinCloseMark(bool mark);
signals:
    void winCloseMarkChanged(bool mark);

private:
    bool m_winCloseMark = false;
};

// The content of the Slack settings window: what an incoming webhook is, the
// editor of its address (stored in the keychain at every change, no save
// step) and the test button, which is the window's default action.
class PrefSlackView : public QWidget {
    Q_OBJECT
public:
    PrefSlackView(NotifyKit& notify, PrefSlackViewModel& viewModel, QWidget* parent = nullptr);

    QPlainTextEdit* webhookEditor() const { return m_editor; }
    QPushButton* testButton() const { return m_test; }

    // The message the test button sends.
    static QString testMessage();

private:
    NotifyKit& m_notify;
    QPlainTextEdit* m_editor;
    QPushButton* m_test;
};

// The stand-alone Slack settings window. Every request opens a new one; it
// remembers its frame under "Slack Window 4".
class PrefSlackWin : public QWidget {
    Q_OBJECT
public:
    explicit PrefSlackWin(NotifyKit& notify, QWidget* parent = nullptr);
    ~PrefSlackWin() override;

    PrefSlackViewModel& viewModel() { return m_viewModel; }
    PrefSlackView* content() const { return m_view; }
    static QString frameAutosaveName();

    // A new window, shown and brought to the front; deleted when closed.
    static PrefSlackWin* open(NotifyKit& notify);

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    PrefSlackViewModel m_viewModel;
    PrefSlackView* m_view;
    bool m_restored = false;
};
