// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocab/SettingsEnums.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class LaunchAtLogin;
class QCheckBox;
class QComboBox;

// The general pane of the preferences: the interface language, the tray
// icon, the project-group sidebar, the toolbar labels, light or dark
// colours, staying on when the main window closes, the default editor mode,
// launch at login, the screensaver and run-mode options, the finish sound
// and the automatic update check. Every control shows its setting and writes
// it at once; a change made elsewhere shows here at once. The rules of the
// tray icon and stay-on switches keep the icon on while the program stays on.
// Made anew each time the pane is selected.
class PrefGeneralView : public QWidget {
    Q_OBJECT
public:
    // What the pane reaches outside itself; a member left empty does nothing.
    struct Hooks {
        // A warning with a confirm button (confirmTitle) and Cancel; true to confirm.
        std::function<bool(const QString& message, const QString& confirmTitle)> confirm;
        // Quits and starts the program again.
        std::function<void()> relaunch;
        // A critical alert, shown later on the main thread.
        std::function<void(const QString& message)> showError;
        // A usage event.
        std::function<void(const QString& event)> track;
        std::function<void()> playDoneSound;
        // Brings the main window forward (its tab, or the window itself).
        std::function<void()> bringMainWindowForward;
        // The autostart entry; without it the switch is disabled.
        LaunchAtLogin* launchAtLogin = nullptr;
        // The desktop's preferred languages, most preferred first.
        QStringList systemLanguages;
    };

    explicit PrefGeneralView(Hooks hooks, QWidget* parent = nullptr);

    QComboBox* languagePicker() const { return m_language; }
    // The switch of a setting by the setting's name ("show_statusbar_icon"),
    // or "launch_at_login".
    QCheckBox* switchFor(const QString& name) const;

private:
    void languageChosen(int index);

    Hooks m_hooks;
    QComboBox* m_language = nullptr;
};
