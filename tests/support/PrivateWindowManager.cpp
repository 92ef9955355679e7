// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/PrivateWindowManager.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {

bool windowManagerRuns() {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
    return xprop.waitForFinished(5000) &&
           QString::fromLatin1(xprop.readAllStandardOutput()).contains(QStringLiteral("window id"));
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
    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process->start(openbox, {});
    if (!m_process->waitForStarted(5000))
        m_error = QStringLiteral("openbox did not start");
    else if (!QTest::qWaitFor(windowManagerRuns, 30000))
        m_error = QStringLiteral("openbox did not take the screen");
}

PrivateWindowManager::~PrivateWindowManager() {
    if (!m_process || m_process->state() == QProcess::NotRunning)
        return;
    m_process->terminate();
    if (!m_process->waitForFinished(5000))
        m_process->kill();
    m_process->waitForFinished(2000);
}
