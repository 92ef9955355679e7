// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A script for mpv that keeps it from ending: loaded with mpv's
// "load-script", it answers nothing, not even the shutdown, while it waits to
// open a pipe nobody writes to, as mpv's core did when it stayed in its
// subtitle-reading loop. release() lets it go.
class BusyMpvScript {
public:
    // Its files in that folder, under names with a space, an apostrophe and a
    // letter beyond ASCII.
    explicit BusyMpvScript(const QString& folder)
        : m_script(QDir(folder).filePath(QStringLiteral("Zoë's busy script.lua"))),
          m_started(QDir(folder).filePath(QStringLiteral("Zoë's busy script started"))),
          m_pipe(QDir(folder).filePath(QStringLiteral("Zoë's busy script pipe"))) {
        QFile::remove(m_started);
        QFile::remove(m_pipe);
        m_made = ::mkfifo(QFile::encodeName(m_pipe).constData(), 0600) == 0;
        QFile file(m_script);
        m_made = m_made && file.open(QIODevice::WriteOnly) &&
                 file.write("local started = io.open([==[" + m_started.toUtf8() +
                            "]==], 'w')\nstarted:write('1')\nstarted:close()\n"
                            "local pipe = io.open([==[" + m_pipe.toUtf8() + "]==], 'r')\npipe:read('a')\n") > 0;
    }

    bool isMade() const { return m_made; }
    const QString& path() const { return m_script; }
    // Whether mpv runs it (it waits from then on).
    bool hasStarted() const { return QFileInfo::exists(m_started); }
    // The pipe gets its writer: the script reads to its end and ends.
    bool release() {
        const int writer = ::open(QFile::encodeName(m_pipe).constData(), O_WRONLY);
        if (writer < 0)
            return false;
        ::close(writer);
        return true;
    }

private:
    QString m_script;
    QString m_started;
    QString m_pipe;
    bool m_made = false;
};
