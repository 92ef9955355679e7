// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "engines/coreml/ParakeetEngine.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

// The subtitle rows of a Parakeet run, made a stretch of the audio at a
// time from the text heard in it: one row per sentence line, timed by the
// tokens that cover it when the engine gave token timings, else by each
// line's share of the text's weight.
namespace ParakeetRows {

// Each sentence on its own line: line breaks become spaces, runs of blanks
// one, and the blanks after . ! ? 。 ！ ？ a line break; lines trimmed, empty
// ones dropped.
QStringList breakIntoSentenceLines(const QString& text);

// Character offsets of each line in the transcript, searched in order from
// where the previous line ended; a line not found takes the next stretch of
// its length.
std::vector<std::pair<qsizetype, qsizetype>> lineRanges(const QStringList& lines, const QString& transcript);

// The start and end in ms of the tokens overlapping [from, to) of the
// transcript; none when no token overlaps.
std::optional<std::pair<qint64, qint64>> tokenSpan(qsizetype from, qsizetype to,
                                                   const std::vector<ParakeetTokenTiming>& tokens);

// The stretch of the audio one recognition covered, in ms of the task's
// audio, and the rows stored before it: a run recognises a long file a piece
// at a time and stores each piece's rows as it comes.
struct Stretch {
    qint64 from = 0;
    qint64 to = 0;
    // The task's rows before this stretch's, and where the last of them ends.
    qsizetype rowsBefore = 0;
    qint64 previousEnd = 0;
};

// Inserts the rows of one stretch's text in one write, the tokens timed in
// seconds of the task's audio; the rows' order follows the rows before, and a
// line no token covers takes its share of the stretch. A single sentence
// gives a single row over its tokens (or the whole stretch); no sentence, or
// a stretch shorter than 1 ms, gives no rows. The stretch's rows before and
// their end move past the rows made, ready for the next stretch.
QList<RSubtitle> makeStretchRows(const RProject& project, const RTask& task, const ParakeetResult& result,
                                 Stretch& stretch);

} // namespace ParakeetRows
