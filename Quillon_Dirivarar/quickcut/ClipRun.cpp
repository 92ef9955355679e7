// SPDX-License-Identifier: GPL-3.0-or-later
#include "quickcut/ClipRun.h"

#include "vocab/TimePosition.h"
#include "vocab/TimeTexts.h"

#include <QStringList>

// Ties a clip's millisecond times to the range text a user may edit: the constructor writes the
// text, and checkRange reads it back into from and to, leaving t0 and t1 as the rows gave them.
ClipRun::ClipRun(qint64 rowCount, qint64 startMs, qint64 endMs)
    : rows(rowCount), t0(startMs), t1(endMs), from(timeText(startMs)), to(timeText(endMs)) {
    fromto = from + QStringLiteral(" - ") + to;
}

bool ClipRun::checkRange() {
    const QStringList pieces = fromto.split(u'-', Qt::SkipEmptyParts);
    // Pieces after the second are ignored; with fewer than two, from and to stay as they were.
    if (pieces.size() < 2)
        return false;
    from = pieces.at(0).trimmed();
    to = pieces.at(1).trimmed();
    const auto start = parseTime(from);
    const auto end = parseTime(to);
    return start && end && *start >= 0 && *start < *end;
}

QString ClipRun::timeText(qint64 ms) {
    return TimeTexts::text(TimePosition::fromMilliseconds(ms).notNegative(), TimeForm::point);
}

std::optional<qint64> ClipRun::parseTime(const QString& text) {
    if (const auto time = TimePosition::parse(text))
        return time->totalMilliseconds();
    return std::nullopt;
}
