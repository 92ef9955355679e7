// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>

class QProcess;

// openbox on the test's X server (DISPLAY) while this lives: windows are
// stacked, focused and closed as a desktop does it.
class PrivateWindowManager {
public:
    // Starts it and waits until it has taken the screen.
    PrivateWindowManager();
    ~PrivateWindowManager();
    PrivateWindowManager(const PrivateWindowManager&) = delete;
    PrivateWindowManager& operator=(const PrivateWindowManager&) = delete;

    // Empty when it runs; else why not.
    QString error() const { return m_error; }

private:
    std::unique_ptr<QProcess> m_process;
    QString m_error;
};
