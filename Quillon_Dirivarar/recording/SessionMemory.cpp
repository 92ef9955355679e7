// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/SessionMemory.h"

#include "shared/LogMan.h"

#include <QFile>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace SessionMemory {

// Asks glibc to give free heap pages back to the system and logs the resident size around that
// call; built without glibc, it does nothing.
void returnFreedMemory() {
#if defined(__GLIBC__)
    const long long before = residentBytes();
    malloc_trim(0);
    const long long after = residentBytes();
    if (before > 0 && after > 0)
        LogMan::app().debug(QStringLiteral("freed memory returned after a live session: %1 MiB, %2 MiB resident")
                                .arg(double(before - after) / 1048576.0, 0, 'f', 1)
                                .arg(double(after) / 1048576.0, 0, 'f', 1));
#endif
}

long long residentBytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The kernel gives this figure in kB: "VmRSS: 2048 kB" yields 2048 * 1024 = 2097152. Text that
    // is no number yields 0, which keeps returnFreedMemory() from logging.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

} // namespace SessionMemory
