// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

class QLabel;
class QToolButton;
class ShellState;

// The thin status bar along the bottom of the main window: the product's web
// page, the privacy switches, automatic start, the watched folders and the
// light/dark switch on the left; the project that starts next; the number of
// projects with a short status message in the middle; in tester mode a crash
// test. Everything it shows comes from the global state and the settings.
class MainBottomStateView : public QWidget {
    Q_OBJECT
public:
    struct Hooks {
        // Watched-folder monitoring runs; colours the folder button.
        std::function<bool()> monitorActive;
        // Opens or closes the watched-folder settings.
        std::function<void()> toggleFolderMonitorPopup;
    };
    explicit MainBottomStateView(ShellState& shell, Hooks hooks = {}, QWidget* parent = nullptr);

    // A status message beside the count, for 3 seconds.
    void showStatusMessage(const QString& text);

    QToolButton* webPageButton() const { return m_webPage; }
    QToolButton* privacyButton() const { return m_privacy; }
    QToolButton* autoStartButton() const { return m_autoStart; }
    QToolButton* folderButton() const { return m_folder; }
    QToolButton* themeButton() const { return m_theme; }
    QWidget* nextProjectGroup() const { return m_next; }
    QLabel* nextProjectLabel() const { return m_nextName; }
    QLabel* countLabel() const { return m_count; }
    QLabel* messageLabel() const { return m_message; }
    QToolButton* crashTestButton() const { return m_crashTest; }
    // Shows the current state again (the watched folders' mark changes outside the shell).
    void refresh();

private:
    void showPrivacyMenu();

    ShellState& m_shell;
    Hooks m_hooks;
    // Whether analytics, crash reports and the local log were all off when
    // the bar was made (at launch); a change shows from the next launch.
    bool m_isPrivacyAll;
    QToolButton* m_webPage;
    QToolButton* m_privacy;
    QToolButton* m_autoStart;
    QToolButton* m_folder;
    QToolButton* m_theme;
    QWidget* m_next;
    QLabel* m_nextName;
    QLabel* m_count;
    QLabel* m_message;
    QToolButton* m_crashTest = nullptr;
    QTimer m_messageTimer;
};
