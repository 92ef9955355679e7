// SPDX-License-Identifier: GPL-3.0-or-later
#include "Quillon_Dirivarar/app/LaunchedProgram.h"

#include "vocab/BuildInfo.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

// Runs the real program as child processes under one prepared environment and looks at what they
// leave behind. The constructor fills m_env once. launch and run start the program with it as it
// stands, and runWithoutDisplay with a reduced copy, so all of them share the same home and
// runtime folders. That shared runtime folder is how launchAndQuit can start one process and end
// it through a second one. The file readers search the home on disk, while shownWindowsOf asks the
// X server through xprop and needs no LaunchedProgram.
LaunchedProgram::LaunchedProgram(Screen screen) {
    m_env = QProcessEnvironment::systemEnvironment();
    if (screen == Screen::offscreen) {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
            m_env.remove(QString::fromLatin1(name));
        m_env.insert("QT_QPA_PLATFORM", "offscreen");
    } else {
        // DISPLAY stays as inherited, since the xcb platform connects to the X server it names.
        m_env.remove("WAYLAND_DISPLAY");
        m_env.insert("QT_QPA_PLATFORM", "xcb");
    }
    m_env.insert("HOME", m_home.path());
    m_env.insert("XDG_CONFIG_HOME", m_home.filePath("config"));
    m_env.insert("XDG_DATA_HOME", m_home.filePath("data"));
    m_env.insert("XDG_CACHE_HOME", m_home.filePath("cache"));
    m_env.insert("XDG_STATE_HOME", m_home.filePath("state"));
    m_env.insert("XDG_RUNTIME_DIR", m_runtime.path());
}

// The body runs before the members are destroyed, so the processes have been killed and waited for
// before the two temporary folders are removed.
LaunchedProgram::~LaunchedProgram() {
    for (QProcess* p : m_running)
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(5000);
        }
    qDeleteAll(m_running);
}

QProcess* LaunchedProgram::launch(const QStringList& arguments) {
    auto* process = new QProcess;
    // Listed before the start, so a process that fails to start is deleted too. The caller gets a
    // pointer it must not delete.
    m_running.append(process);
    process->setProcessEnvironment(m_env);
    process->start(QStringLiteral(QUILLON_PROGRAM), arguments);
    EXPECT_TRUE(process->waitForStarted(10000));
    return process;
}

int LaunchedProgram::run(const QStringList& arguments, int timeoutMs) {
    QProcess process;
    process.setProcessEnvironment(m_env);
    process.start(QStringLiteral(QUILLON_PROGRAM), arguments);
    // Also false when the program could not be started, so -1 covers that case as well.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(5000);
        return -1;
    }
    return process.exitCode();
}

int LaunchedProgram::runWithoutDisplay(const QStringList& arguments, QString* told, int timeoutMs) {
    // A copy, so later launches keep the platform chosen in the constructor.
    QProcessEnvironment env = m_env;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(QUILLON_PROGRAM), arguments);
    const bool ended = process.waitForFinished(timeoutMs);
    if (!ended) {
        process.kill();
        process.waitForFinished(5000);
    }
    // Read after a timeout too, so the caller can see what a killed run wrote.
    if (told)
        *told = QString::fromLocal8Bit(process.readAllStandardError());
    if (!ended)
        return -1;
    // A crash has no meaningful exit code and gives -1, the same as a timeout.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

bool LaunchedProgram::listens() const {
    return QFile::exists(socketPath());
}

QString LaunchedProgram::socketPath() const {
    return m_runtime.filePath(QLatin1String(BuildInfo::bundleId) + QStringLiteral(".instance"));
}

QString LaunchedProgram::database() const {
    // Takes the first match at any depth, or an empty string while no such file exists.
    QDirIterator it(m_home.path(), {"default.sqlite"}, QDir::Files, QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

QString LaunchedProgram::logs() const {
    QString text;
    QDirIterator it(m_home.path(), {"*.log"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(file.readAll());
    }
    return text;
}

QString LaunchedProgram::filesUnder(const QString& folder) const {
    QString text;
    QDirIterator it(m_home.filePath(folder), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // Each text follows its file's full path and a newline; files that cannot be opened are
        // skipped.
        if (file.open(QIODevice::ReadOnly))
            text += file.fileName() + QLatin1Char('\n') + QString::fromUtf8(file.readAll());
    }
    return text;
}

void LaunchedProgram::launchAndQuit(const QStringList& arguments) {
    QProcess* process = launch(arguments);
    // A failed ASSERT returns from here with the process still in m_running, so the destructor
    // ends it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return listens(); }, 30000));
    EXPECT_EQ(run({"--quit"}), 0);
    ASSERT_TRUE(process->waitForFinished(20000));
    EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().constData();
}

namespace {
QString xprop(const QStringList& arguments) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), arguments);
    // An xprop that fails to start or hangs gives an empty string, which shownWindowsOf counts as
    // no window.
    return xprop.waitForFinished(5000) ? QString::fromLatin1(xprop.readAllStandardOutput()) : QString();
}
} // namespace

int shownWindowsOf(qint64 pid, const QString& windowType) {
    const QString clients = xprop({QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST")});
    const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
    const QString ownPid = QStringLiteral("_NET_WM_PID(CARDINAL) = %1").arg(pid);
    int shown = 0;
    // Only the part after the first '#' is searched: "window id # 0x1400003, 0x1600007" gives two
    // ids, and a reply without '#' gives none.
    for (auto it = hex.globalMatch(clients.section(u'#', 1)); it.hasNext();) {
        const QString properties = xprop({QStringLiteral("-id"), it.next().captured(), QStringLiteral("_NET_WM_PID"),
                                          QStringLiteral("_NET_WM_WINDOW_TYPE"), QStringLiteral("_NET_WM_STATE")});
        if (properties.contains(ownPid) && properties.contains(windowType) &&
            !properties.contains(QStringLiteral("_NET_WM_STATE_HIDDEN")))
            ++shown;
    }
    return shown;
}
