// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/DesktopEntry.h"

#include <QObject>
#include <QString>

// Starting the program when the user logs in: an XDG autostart entry,
// "<id>.desktop" under autostart/ of the user's configuration folder
// (XDG_CONFIG_HOME, ~/.config), written with the program's desktop entry
// text, so its Exec line is quoted as the desktop entry rules ask. Switching
// off removes that file. The state is always read from the disk, so the
// switch shows what the desktop will do. Main thread.
class LaunchAtLogin : public QObject {
    Q_OBJECT
public:
    // entry: the program's name, comment, absolute path and id (no icon is written).
    explicit LaunchAtLogin(DesktopEntry::Entry entry, QString configHome = defaultConfigHome(),
                           QObject* parent = nullptr);

    // The XDG configuration folder.
    static QString defaultConfigHome();
    QString entryPath() const;

    // An entry is there and not hidden.
    bool isEnabled() const;
    // Writes or removes the entry; false, with the reason in lastError(),
    // when the disk refused. enabledChanged follows with the state on disk.
    bool setEnabled(bool on);
    const QString& lastError() const { return m_error; }

    // The text of the autostart entry.
    QString entryText() const;

signals:
    void enabledChanged(bool enabled);

private:
    DesktopEntry::Entry m_entry;
    QString m_configHome;
    QString m_error;
};
