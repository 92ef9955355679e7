// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/PlayerConsole.h"

#include <cstdio>

namespace PlayerConsole {

// Writes the text quoted and escaped, then flushes, so an embedded newline cannot split it.
void print(const QString& line) {
    QString quoted = line;
    // Backslashes go first; otherwise those added for quotes and newlines would be doubled.
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    quoted.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    const QByteArray bytes = (QLatin1Char('"') + quoted + QLatin1String("\"\n")).toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

} // namespace PlayerConsole
