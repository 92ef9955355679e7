// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/PrivateWindowManager.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs openbox as a child process and reports a failed start as text in m_error instead of
// throwing. The constructor waits in two stages: xprop polls the root window until a window
// manager has announced itself, then a file that openbox's startup command touches shows that its
// start is done. Output from openbox gathers line by line in m_lines, which both the failure text
// and focusLog() draw on. The destructor ends the process if it still runs.
constexpr int kKeptFocusLines = 120;

// Whether a window manager has taken the screen; what xprop said (or why it
// said nothing) goes to seen.
bool windowManagerRuns(QString& seen) {
    // Each look is a fresh xprop process, which can block the caller for up to 5 s, or 6 s when it
    // has to be killed.
    QProcess xprop;
    xprop.setProcessChannelMode(QProcess::MergedChannels);
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
    if (!xprop.waitForFinished(5000)) {
        seen = QStringLiteral("xprop gave no answer in 5 s");
        xprop.kill();
        xprop.waitForFinished(1000);
        return false;
    }
    seen = QString::fromLocal8Bit(xprop.readAll()).trimmed();
    if (xprop.exitStatus() != QProcess::NormalExit || xprop.exitCode() != 0)
        seen += QStringLiteral(" (xprop ended with %1)").arg(xprop.exitCode());
    // xprop prints "window id" only when the property is set, so its "not found" reply counts as
    // no window manager.
    return seen.contains(QStringLiteral("window id"));
}

// A file name as one word of a command line that openbox splits as a shell does.
QString shellQuoted(const QString& path) {
    // Inside single quotes only the quote itself is special: it closes the word, adds an escaped
    // quote and opens it again, so it's becomes 'it'\''s'.
    QString quoted = path;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

} // namespace

PrivateWindowManager::PrivateWindowManager() {
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (openbox.isEmpty()) {
        m_error = QStringLiteral("openbox is not installed (scripts/setup installs it)");
        return;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty()) {
        m_error = QStringLiteral("xprop is not installed (scripts/setup installs x11-utils)");
        return;
    }
    m_folder = std::make_unique<QTemporaryDir>();
    const QString started = m_folder->filePath(QStringLiteral("started"));
    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    QObject::connect(m_process.get(), &QProcess::readyRead, [this] { readOutput(); });
    // Taking the screen comes first in openbox's start, grabbing the keys and
    // buttons of its bindings later: a key sent between the two reaches the
    // focused window instead. The command given with --startup runs once the
    // whole start is done.
    m_process->start(openbox, {QStringLiteral("--debug-focus"), QStringLiteral("--startup"),
                               QStringLiteral("touch ") + shellQuoted(started)});
    // The process state is tested before xprop runs, so an openbox that ended stops the wait at
    // once. The second state test then tells that early end from success, as both make the wait
    // return true.
    if (!m_process->waitForStarted(5000))
        m_error = QStringLiteral("openbox did not start");
    else if (QString seen;
             !QTest::qWaitFor([&] { return m_process->state() == QProcess::NotRunning || windowManagerRuns(seen); },
                              30000) ||
             m_process->state() == QProcess::NotRunning)
        m_error = startFailure(seen);
    else if (!QTest::qWaitFor([&] { return QFile::exists(started); }, 30000))
        m_error =
            QStringLiteral("openbox took the screen but did not finish its start in 30 s; it wrote:\n") + focusLog();
}

PrivateWindowManager::~PrivateWindowManager() {
    if (!m_process || m_process->state() == QProcess::NotRunning)
        return;
    // Waiting for the end can still deliver output; without the disconnect readOutput() would run
    // on an object being destroyed.
    QObject::disconnect(m_process.get(), nullptr, nullptr, nullptr);
    m_process->terminate();
    if (!m_process->waitForFinished(5000))
        m_process->kill();
    m_process->waitForFinished(2000);
}

// The order of the tests matters: an exit code means something only after a normal exit, so
// running and crashed are sorted out first.
QString PrivateWindowManager::startFailure(const QString& xpropSaw) const {
    QString state;
    if (m_process->state() != QProcess::NotRunning)
        state = QStringLiteral("it still runs, in 30 s it did not take the screen");
    else if (m_process->exitStatus() == QProcess::CrashExit)
        state = QStringLiteral("it ended by a signal before it took the screen");
    else
        state = QStringLiteral("it ended with %1 before it took the screen").arg(m_process->exitCode());
    return QStringLiteral("openbox did not take the screen (DISPLAY=%1): %2; xprop on the root window last said: %3; "
                          "openbox wrote:\n%4")
        .arg(qEnvironmentVariable("DISPLAY"), state, xpropSaw.isEmpty() ? QStringLiteral("nothing") : xpropSaw,
             focusLog());
}

void PrivateWindowManager::readOutput() const {
    // A line still without its newline stays in the process's buffer for the next call.
    while (m_process->canReadLine()) {
        m_lines.append(QString::fromLocal8Bit(m_process->readLine()).trimmed());
        if (m_lines.size() > kKeptFocusLines)
            m_lines.removeFirst();
    }
}

QString PrivateWindowManager::focusLog() const {
    // Fetches what arrived since the last readyRead; m_process is null when a needed program was
    // not found.
    if (m_process)
        readOutput();
    return m_lines.isEmpty() ? QStringLiteral("(openbox wrote nothing)") : m_lines.join(QLatin1Char('\n'));
}
