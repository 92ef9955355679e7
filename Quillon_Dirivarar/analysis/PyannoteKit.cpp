// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/PyannoteKit.h"

#include "platform/objectstore/ObjectStore.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"

#include <QCollator>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace PyannoteKit {

QList<Segment> parseDiarization(const QString& text) {
    static const QRegularExpression line(
        QStringLiteral(R"(^\s*start=(\d+(?:\.\d+)?)s\s+stop=(\d+(?:\.\d+)?)s\s+(\S.*?)\s*$)"));
    QList<Segment> segments;
    for (const QString& row : text.split(u'\n')) {
        const auto match = line.match(row);
        if (!match.hasMatch())
            continue;
        const double start = match.captured(1).toDouble();
        const double stop = match.captured(2).toDouble();
        if (!std::isfinite(start) || !std::isfinite(stop) || stop < start)
            continue;
        segments.append({qint64(std::llround(start * 1000)), qint64(std::llround(stop * 1000)), match.captured(3)});
    }
    return segments;
}

QStringList speakersForRows(const QList<Segment>& segments, const QList<RSubtitle>& rows) {
    QStringList speakers;
    speakers.reserve(rows.size());
    for (const RSubtitle& row : rows) {
        qint64 best = 0;
        QString speaker;
        for (const Segment& s : segments) {
            const qint64 overlap = std::min(row.t1, s.endMs) - std::max(row.t0, s.startMs);
            if (overlap > best) {
                best = overlap;
                speaker = s.speaker;
            }
        }
        speakers.append(speaker);
    }
    return speakers;
}

namespace {
// The result's speaker names, each once, in the order people expect in a list
// ("SPEAKER_2" before "SPEAKER_10"); the C locale has no collation of its own,
// so English stands in for it.
QStringList sortedNames(const QList<Segment>& segments) {
    QStringList names;
    for (const Segment& s : segments) {
        if (!names.contains(s.speaker))
            names.append(s.speaker);
    }
    const QLocale locale = QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale();
    QCollator collator{locale};
    collator.setNumericMode(true);
    std::sort(names.begin(), names.end(), collator);
    return names;
}

void writeSpeakers(const QList<RSubtitle>& rows, const QStringList& speakers) {
    ObjectStore::write([&](WriteTxn& t) {
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (speakers.at(i).isEmpty())
                continue;
            t.modify<RSubtitle>(rows.at(i).id, [&](RSubtitle& r) { r.speaker = speakers.at(i); });
        }
    });
}
} // namespace

QStringList applyDiarization(const QString& text, const QList<RSubtitle>& rows) {
    const QList<Segment> segments = parseDiarization(text);
    writeSpeakers(rows, speakersForRows(segments, rows));
    return sortedNames(segments);
}

QStringList assignSpeakers(const QString& text, const QList<RSubtitle>& rows) {
    const QList<Segment> segments = parseDiarization(text);
    const QStringList speakers = speakersForRows(segments, rows);
    if (std::all_of(speakers.begin(), speakers.end(), [](const QString& s) { return s.isEmpty(); }))
        throw DomainError(QStringLiteral("PyannoteKit"), 4001,
                          Texts::textTheDiarizationResultGaveNoRowASpeakerTheSpea());
    writeSpeakers(rows, speakers);
    return sortedNames(segments);
}

} // namespace PyannoteKit
