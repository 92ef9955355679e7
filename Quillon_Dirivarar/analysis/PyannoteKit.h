// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RSubtitle.h"

#include <QList>
#include <QString>
#include <QStringList>

// Diarization results of the outside script: one speech segment a line,
// "start=<seconds>s stop=<seconds>s <speaker>".
namespace PyannoteKit {

struct Segment {
    qint64 startMs = 0;
    qint64 endMs = 0;
    QString speaker;
};

// The segments of the lines that read; the others are skipped.
QList<Segment> parseDiarization(const QString& text);

// The speaker of each row: the one whose segments overlap the row longest,
// empty when none overlaps it.
QStringList speakersForRows(const QList<Segment>& segments, const QList<RSubtitle>& rows);

// Writes each row's speaker (rows that no segment overlaps keep theirs), in one
// database write, and returns the result's speaker names, each once, in the
// collation order of the interface language. Lines that do not read assign
// nothing.
QStringList applyDiarization(const QString& text, const QList<RSubtitle>& rows);

// As applyDiarization, for a result a person hands in: one that gives no row a
// speaker (no line reads, or no segment overlaps a row) writes nothing and
// throws a DomainError (domain "PyannoteKit", code 4001) saying so, so the
// caller keeps the speakers it has.
QStringList assignSpeakers(const QString& text, const QList<RSubtitle>& rows);

} // namespace PyannoteKit
