// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"

#include <QList>
#include <QString>

#include <optional>

// One accepted line of pasted timecoded text.
struct PasteContentA {
    QString timeCode; // as written: HH:MM:SS:FF, or HH:MM:SS.f with 1 to 3 decimals
    QString styleName;
    QString text;
    bool operator==(const PasteContentA&) const = default;
};

// Transcripts that another program wrote as plain text, one cue per line
// beginning with a time code, become the rows of a new snapshot task. Frame
// time codes count 30 frames per second (frame 15 is 500 ms); a time code with
// a decimal fraction of seconds reads it as a fraction ("00:00:01.5" is 1,500 ms).
namespace PastedTimecodeKit {

inline constexpr qint64 kNoContentCode = 4201;
inline constexpr qint64 kNoTimecodeCode = 4202;

// The accepted lines of the text in order. Throws DomainError
// "PastedTimecodeKit" kNoContentCode when there is no text or only blank
// lines, kNoTimecodeCode when no line begins with a time code; its
// description is the text to show.
QList<PasteContentA> parse(const std::optional<QString>& text);

// Milliseconds of a time code; none when it does not read.
std::optional<qint64> milliseconds(const QString& timeCode);

struct Pasted {
    RTask task;
    QList<RSubtitle> rows;
};

// Adds, in one transaction, a copy of the current task named as pasted content
// with one row per line: each row ends where the next line starts (the last
// one second after its start) and rows of less than 1 ms are warned. The
// current task and its rows are left as they are. A failing write throws the
// store's error and stores nothing; the caller shows its description.
Pasted store(const RProject& project, const RTask& current, const QList<PasteContentA>& lines);

// "🎉 Success -> n Rows", n being the rows stored.
QString successToast(qint64 storedRows);

} // namespace PastedTimecodeKit
