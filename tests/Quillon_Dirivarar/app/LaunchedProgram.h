// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/TestEnvironment.h"

#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class QProcess;

// The real program in a home of its own (HOME, the XDG folders and a private
// runtime folder for its single-instance socket): on the offscreen platform,
// or on the X server of the test's DISPLAY.
class LaunchedProgram {
public:
    enum class Screen { offscreen, x11 };

    explicit LaunchedProgram(Screen screen = Screen::offscreen);
    ~LaunchedProgram();
    LaunchedProgram(const LaunchedProgram&) = delete;
    LaunchedProgram& operator=(const LaunchedProgram&) = delete;

    // Starts the program; killed at the end if still running.
    QProcess* launch(const QStringList& arguments = {});
    // Runs the program to its end (a later launch) and gives its exit code,
    // -1 when it had not ended after the time.
    int run(const QStringList& arguments, int timeoutMs = 30000);
    // The same from a terminal with no display at all (no DISPLAY, no
    // WAYLAND_DISPLAY, no platform chosen); what it wrote to standard error
    // goes to *told when given.
    int runWithoutDisplay(const QStringList& arguments, QString* told = nullptr, int timeoutMs = 30000);
    // Whether a program listens on the single-instance socket.
    bool listens() const;
    QString socketPath() const;
    QString database() const;
    // The text of every log file under the home.
    QString logs() const;
    // The text of every file under the folder of the home, one after another.
    QString filesUnder(const QString& folder) const;
    QString home() const { return m_home.path(); }
    // Launches, waits until the program listens, asks it to quit.
    void launchAndQuit(const QStringList& arguments = {});

private:
    QTemporaryDir m_home;
    // Short and plain beside the home, as /run/user/<uid> is: a socket's
    // path has a limit.
    QTemporaryDir m_runtime{TestEnvironment::runtime() + QStringLiteral("/p-XXXXXX")};
    QProcessEnvironment m_env;
    QList<QProcess*> m_running;
};

// How many windows of the process the window manager of the test's X server
// shows with that type ("_NET_WM_WINDOW_TYPE_DIALOG" for the program's
// alerts, "_NET_WM_WINDOW_TYPE_NORMAL" for its main window), hidden ones
// left out.
int shownWindowsOf(qint64 pid, const QString& windowType);
