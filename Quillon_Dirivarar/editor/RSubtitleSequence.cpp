// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/RSubtitleSequence.h"

#include "vocab/TimePosition.h"
#include "vocab/TimeTexts.h"

// Keeps a run of rows together with its time range as editable text. The constructor writes the
// first row's start and the last row's end into from and to and joins them in fromto; isValidRange
// later goes the other way, splitting the edited fromto and parsing both halves. Members are
// initialised in declaration order, so subtitles is filled before from and to read it.
RSubtitleSequence::RSubtitleSequence(QList<RSubtitle> rows)
    : id(QUuid::createUuid()), subtitles(std::move(rows)), from(timeText(subtitles.first().t0)),
      to(timeText(subtitles.last().t1)) {
    fromto = from + QStringLiteral(" - ") + to;
}

QString RSubtitleSequence::timeText(qint64 ms) {
    return TimeTexts::text(TimePosition::fromMilliseconds(ms).notNegative(), TimeForm::point);
}

bool RSubtitleSequence::isValidRange() {
    // Empty pieces are dropped and those after the second are ignored, so a leading dash does not
    // shift the two times.
    const QStringList pieces = fromto.split(u'-', Qt::SkipEmptyParts);
    if (pieces.size() < 2)
        return false;
    from = pieces.at(0).trimmed();
    to = pieces.at(1).trimmed();
    const auto start = parseTimeText(from);
    const auto end = parseTimeText(to);
    return start && end && *start < *end;
}

std::optional<qint64> parseTimeText(const QString& text) {
    if (const auto time = TimePosition::parse(text))
        return time->totalMilliseconds();
    return std::nullopt;
}
