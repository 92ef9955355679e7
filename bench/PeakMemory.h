// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Peak memory of one piece of work, measured in a child process of its own so
// that what earlier work left in the allocator does not hide this one's peak.
// The child resets its resident-set high-water mark, runs the work, and reports
// how far the mark rose above where it started.

#include <QElapsedTimer>
#include <QFile>

#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <functional>

namespace PeakMemory {

// A field of /proc/self/status in kB ("VmRSS", "VmHWM").
inline qint64 statusKb(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

struct Measure {
    qint64 peakBytes = -1;
    qint64 nanoseconds = 0;
    qint64 result = -1; // what the work returned; -1 when it threw
};

// Runs the work in a forked child and returns its measure.
inline Measure inChild(const std::function<qint64()>& work) {
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        Measure m;
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly)) {
            clear.write("5");
            clear.close();
        }
        const qint64 before = statusKb("VmRSS");
        QElapsedTimer timer;
        timer.start();
        try {
            m.result = work();
        } catch (const std::exception&) {
            m.result = -1;
        }
        m.nanoseconds = timer.nsecsElapsed();
        m.peakBytes = (statusKb("VmHWM") - before) * 1024;
        [[maybe_unused]] const auto written = write(fds[1], &m, sizeof m);
        _exit(0);
    }
    close(fds[1]);
    Measure m;
    if (read(fds[0], &m, sizeof m) != ssize_t(sizeof m))
        m = {};
    close(fds[0]);
    waitpid(pid, nullptr, 0);
    return m;
}

} // namespace PeakMemory
