// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RSubtitle.h"
#include "editor/kits/RowTextKit.h"

#include <QString>

#include <optional>

class TaskEditorViewModel;

// The rules of the time-range field of a row: how a typed "start - end" text
// reads and what committing it writes. No widgets.
namespace RowTimeEdit {

inline constexpr qint64 kTimeFormatCode = 4012;

// One time as people type it: "HH:MM:SS", optionally with a fraction after
// "," or ".", read as a decimal fraction of a second ("00:00:01.5" is
// 1,500 ms, "00:00:01,05" 1,050 ms) with at most three digits, so times stay
// whole milliseconds. None for anything else.
std::optional<qint64> parseTime(const QString& text);

// A "start - end" text. Throws DomainError 4012 with a message that says what
// is wrong: not two times, or an end before the start.
RowTextKit::TimeSpan parseRange(const QString& text);

// Reads the text and, in one write, sets the row's start, end, length and
// time-range text (re-formatted). Throws as parseRange does; then nothing is
// written. The row copy is brought up to date.
void commit(RSubtitle& row, const QString& text);

} // namespace RowTimeEdit
