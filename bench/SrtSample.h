// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "subtitles/Subtitles.h"

#include <QString>

// A large SRT text for the speed figures: cues of two non-ASCII text lines,
// three seconds apart, numbered from 1, with a blank line after each.
inline QString largeSrtText(qint64 cueCount = 50000) {
    QString text;
    const QString first = QStringLiteral("Zwölf Boxkämpfer jagen, 你好");
    const QString second = QStringLiteral("Съешь ещё булок — ça va");
    for (qint64 i = 0; i < cueCount; ++i) {
        const auto start = Subtitles::Time::fromMilliseconds(i * 3001);
        const auto end = Subtitles::Time::fromMilliseconds(i * 3001 + 2500);
        text +=
            QString::number(i + 1) + u'\n' +
            QString::asprintf("%02llu:%02llu:%02llu,%03llu --> %02llu:%02llu:%02llu,%03llu\n", start.hour, start.minute,
                              start.second, start.millisecond, end.hour, end.minute, end.second, end.millisecond) +
            first + u'\n' + second + QStringLiteral("\n\n");
    }
    return text;
}
