// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The desktop entry and icon that let the desktop show the program's name and
// icon: "<id>.desktop" under applications/ and "<id>.svg" under
// icons/hicolor/scalable/apps/ of the user's data folder. Installing again
// with the same content changes nothing on disk, and an entry that a package
// or `cmake --install` put there is left alone.
namespace DesktopEntry {

struct Entry {
    QString id;         // the desktop file's name without ".desktop"
    QString name;       // the program's name
    QString comment;    // one line about it
    QString executable; // absolute path of the program
    QByteArray iconSvg; // the icon
};

// The text of the desktop file. The program path is quoted as the desktop
// entry rules ask, so a path with blanks or quotes stays one argument.
QString desktopFileText(const Entry& entry);

struct Result {
    bool ok = true;
    // Files written this time (nothing when they were already current).
    QStringList written;
    QString error;
};
// dataHome is the XDG data folder (~/.local/share).
Result install(const Entry& entry, const QString& dataHome);

} // namespace DesktopEntry
