// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <optional>

// The installed programs as their desktop entries say (the XDG data folders'
// "applications"), read through GIO. A program is named by its entry's id
// without ".desktop" ("org.example.Notes"). Any thread.
struct DesktopApp {
    QString id;
    QString name;
    // StartupWMClass, and the program the entry's Exec starts (its file name).
    QString startupWMClass;
    QString executable;
};

class DesktopAppIndex {
public:
    // Every installed entry, hidden ones included (they still name programs).
    static DesktopAppIndex load();
    explicit DesktopAppIndex(QList<DesktopApp> apps) : m_apps(std::move(apps)) {}

    // The entry of a window's program: the one whose StartupWMClass is the
    // window's class or instance (any case), else the one that starts the
    // window's program file; none when neither matches.
    std::optional<DesktopApp> match(const QString& wmInstance, const QString& wmClass, const QString& binary) const;
    const QList<DesktopApp>& apps() const { return m_apps; }

private:
    QList<DesktopApp> m_apps;
};

// Whether an installed entry has this id (none for an empty id or one with a
// path in it).
bool hasDesktopApp(const QString& id);
// Starts the installed entry of exactly that id through GIO, never through a
// shell or a command line of our own; the error text when it cannot.
std::optional<QString> launchDesktopApp(const QString& id);
