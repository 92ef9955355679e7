// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/DoneSound.h"

#include "shared/LogMan.h"

#include <QProcess>
#include <QStandardPaths>

// Starts an external player for each sound and returns without waiting for it to end. Each process
// deletes itself when it finishes or fails, and play and the destructor kill one that is still
// there.
DoneSound::DoneSound(QString program, QObject* parent) : QObject(parent), m_program(std::move(program)) {}

DoneSound::~DoneSound() {
    if (m_process) {
        m_process->disconnect(this);
        m_process->kill();
        m_process->waitForFinished(1000);
    }
}

QStringList DoneSound::arguments() {
    return {QStringLiteral("--id=complete"), QStringLiteral("--description=Done")};
}

bool DoneSound::play() {
    const QString path = QStandardPaths::findExecutable(m_program);
    if (path.isEmpty()) {
        if (!m_missingLogged)
            LogMan::app().info(QStringLiteral("no done sound: ") + m_program + QStringLiteral(" is not installed"));
        m_missingLogged = true;
        return false;
    }
    // The QPointer turns null once deleteLater has destroyed the process, so this holds only while
    // an earlier object still exists.
    if (m_process) {
        m_process->disconnect(this);
        m_process->kill();
        m_process->waitForFinished(1000);
        m_process->deleteLater();
    }
    auto* process = new QProcess(this);
    process->setProgram(path);
    process->setArguments(arguments());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    connect(process, &QProcess::finished, process, &QObject::deleteLater);
    // A program that fails to start reports an error but never finishes, so both signals must
    // delete the object.
    connect(process, &QProcess::errorOccurred, process, &QObject::deleteLater);
    m_process = process;
    process->start();
    return true;
}
