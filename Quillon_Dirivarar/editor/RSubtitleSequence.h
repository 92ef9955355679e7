// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RSubtitle.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

// One run of consecutive rows with an editable range text, as the
// re-transcription of ranges offers it. Equal by id alone.
class RSubtitleSequence {
public:
    // rows must not be empty.
    explicit RSubtitleSequence(QList<RSubtitle> rows);

    QUuid id;
    QList<RSubtitle> subtitles;
    QString fromto; // edited by the user: "from - to"
    QString from;
    QString to;
    qint64 audioLen = 0;

    const RSubtitle& first() const { return subtitles.first(); }
    const RSubtitle& last() const { return subtitles.last(); }

    // Reads fromto into from and to (kept even when invalid); true when both
    // read as times and the start lies before the end.
    bool isValidRange();

    // "HH:MM:SS.mmm" of a time in whole milliseconds; negative times are 0.
    static QString timeText(qint64 ms);

    bool operator==(const RSubtitleSequence& other) const { return id == other.id; }
};

// A typed time ("00:01:02,500", "00:01:02.500") to whole milliseconds, read
// as TimePosition::parse reads it; none when malformed.
std::optional<qint64> parseTimeText(const QString& text);
