// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QProcess;
class QTemporaryDir;

// openbox on the test's X server (DISPLAY) while this lives: windows are
// stacked, focused and closed as a desktop does it.
class PrivateWindowManager {
public:
    // Starts it and waits until it has taken the screen and finished its
    // start (its key and button bindings are grabbed once it runs the command
    // it was asked to run "after starting").
    PrivateWindowManager();
    ~PrivateWindowManager();
    PrivateWindowManager(const PrivateWindowManager&) = delete;
    PrivateWindowManager& operator=(const PrivateWindowManager&) = delete;

    // Empty when it runs; else why not.
    QString error() const { return m_error; }
    // The last lines openbox wrote about its focus handling (what it focused
    // and when), for a test whose wait for the window manager failed.
    QString focusLog() const;

private:
    void readOutput() const;
    // Why the start failed: whether openbox still runs or how it ended, what
    // the last look at the root window saw, and what openbox wrote.
    QString startFailure(const QString& xpropSaw) const;

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<QProcess> m_process;
    QString m_error;
    mutable QStringList m_lines;
};
