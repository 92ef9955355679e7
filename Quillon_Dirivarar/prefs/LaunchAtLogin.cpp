// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/LaunchAtLogin.h"

#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/FileWrite.h"
#include "velkkit/VelkApp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

// Switches the start at login by writing or deleting one autostart file, whose path comes from the
// configuration folder and the entry's id. No on/off flag is kept: isEnabled() reads the file
// again each time, and setEnabled() ends by announcing that reading.
LaunchAtLogin::LaunchAtLogin(DesktopEntry::Entry entry, QString configHome, QObject* parent)
    : QObject(parent), m_entry(std::move(entry)), m_configHome(std::move(configHome)) {}

QString LaunchAtLogin::defaultConfigHome() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString LaunchAtLogin::entryPath() const {
    return QDir(m_configHome).filePath(QStringLiteral("autostart/%1.desktop").arg(m_entry.id));
}

QString LaunchAtLogin::entryText() const {
    // The key is appended as plain text, so it belongs to whichever group desktopFileText() ends
    // with, and that text has to end in a line break.
    return DesktopEntry::desktopFileText(m_entry) + QStringLiteral("X-GNOME-Autostart-enabled=true\n");
}

bool LaunchAtLogin::isEnabled() const {
    QFile file(entryPath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A hidden entry is one the desktop treats as removed.
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& line : lines)
        if (line.trimmed() == "Hidden=true")
            return false;
    return true;
}

bool LaunchAtLogin::setEnabled(bool on) {
    // An empty m_error is the sign of success below, so the text of an earlier failure must go
    // first.
    m_error.clear();
    const QString path = entryPath();
    if (on) {
        // The autostart folder may not exist yet, and the file cannot be written without it.
        if (!VelkApp::makePath(QFileInfo(path).absolutePath()))
            m_error = Texts::textCannotCreateTheFolderOf1().arg(path);
        else if (const auto failure = FileWrite::writeText(path, entryText()))
            m_error = failure->text();
    } else if (QFileInfo::exists(path) && !QFile::remove(path)) {
        m_error = Texts::textCannotRemove1().arg(path);
    }
    if (!m_error.isEmpty())
        LogMan::app().error(QStringLiteral("launch at login: ") + m_error);
    else
        LogMan::app().info(QStringLiteral("launch at login ") +
                           (on ? QStringLiteral("on: ") : QStringLiteral("off: ")) + path);
    // Sent after a failure too, so a switch that follows the signal returns to what is on disk.
    emit enabledChanged(isEnabled());
    return m_error.isEmpty();
}
