// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class QMenu;
class QSystemTrayIcon;
class ShellState;
struct RProject;

// The tray icon: the run progress in its tooltip and as a badge painted over
// the icon, and a menu that shows the main window, opens the live
// preferences, lists the live projects and quits. Without a tray on the
// desktop it stays hidden and keeps its state. Main thread.
class StatusBarItem : public QObject {
    Q_OBJECT
public:
    // The launch sets them all; a tray built without one (a test's) leaves
    // its entry out, and without openLiveProject every live entry.
    struct Hooks {
        std::function<void()> showMainWindow;
        std::function<void()> showLivePreferences;
        // Opens the live project's editor as a floating panel and starts it.
        std::function<void(const RProject&)> openLiveProject;
        std::function<void()> quit;
        // A usage event.
        std::function<void(const QString&)> track;
    };
    StatusBarItem(ShellState& shell, QIcon baseIcon, Hooks hooks, QObject* parent = nullptr);
    ~StatusBarItem() override;

    // The progress text ("42.5% F3"); empty while nothing runs.
    const QString& title() const { return m_title; }
    QString toolTip() const;
    QIcon icon() const;
    bool isTrayAvailable() const { return m_trayAvailable; }
    // Shown on the desktop's tray (the setting show_statusbar_icon decides).
    bool isShown() const;
    QSystemTrayIcon* trayIcon() const { return m_tray; }

    // The menu as a click opens it now.
    QMenu* buildStatusMenu();
    // The menu's "show main window": also clears a finished session's progress.
    void showMainWindowFromMenu();

    // The icon with the badge: a ring filled to the fraction done, and the
    // finished count when there is one.
    static QIcon badgedIcon(const QIcon& base, std::optional<double> fraction, qint64 finishedCount, int size = 64);

private:
    void progressChanged();
    void applyVisibility(bool visible);
    void updateTrayIcon();

    ShellState& m_shell;
    QIcon m_baseIcon;
    Hooks m_hooks;
    QSystemTrayIcon* m_tray;
    QPointer<QMenu> m_menu;
    bool m_trayAvailable;
    bool m_visible = true;
    QString m_title;
    std::optional<QString> m_lastPercent;
    qint64 m_lastFinished = 0;
};
