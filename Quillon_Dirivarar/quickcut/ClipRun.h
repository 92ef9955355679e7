// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// One run of consecutive selected rows as the clip cutter cuts it: how many
// rows, the start of its first row and the end of its last (milliseconds),
// their texts "HH:MM:SS.mmm" and the range text the user may edit.
struct ClipRun {
    qint64 rows = 0;
    qint64 t0 = 0;
    qint64 t1 = 0;
    QString from;
    QString to;
    QString fromto; // "from - to", edited in the clip window

    ClipRun() = default;
    ClipRun(qint64 rowCount, qint64 startMs, qint64 endMs);

    // Length in milliseconds as the rows give it (not as the range text says).
    qint64 lengthMs() const { return t1 - t0; }

    // Reads fromto: the text is split at "-", the trimmed first two pieces
    // become from and to (kept even when they do not read). True only when
    // both read as times and the start lies before the end.
    bool checkRange();

    // "HH:MM:SS.mmm" of whole milliseconds; negative times are 0.
    static QString timeText(qint64 ms);
    // A typed time ("00:01:02.500", "00:01:02,500") in milliseconds.
    static std::optional<qint64> parseTime(const QString& text);
};
