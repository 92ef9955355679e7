// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RSubtitle.h"

#include <QKeySequence>
#include <QString>
#include <QStringList>

#include <functional>

// Text operations that the editor and its text kits apply to subtitle text:
// one sentence per line, joining lines, display widths in which CJK characters
// count double, and re-flowing a row to a width. Characters are what a reader
// sees as one (an emoji with its modifiers is one); a character's class is
// that of its first code point.
namespace TaskEditorKitViewModel {

// CJK symbols and kana, unified ideographs, Hangul syllables, half- and
// full-width forms.
bool isCjk(char32_t c);

QString breakIntoSentenceLines(const QString& text);
QString breakIntoSentencesByTerminators(const QString& text);
QString joinLines(const QString& text);
qint64 characterWidth(const QString& character);
qint64 displayWidth(const QString& text);
// Pieces of a text without line breaks, none wider than maxWidth: cut after
// the last blank, or after punctuation in the last fifth, else hard at the
// width. A character wider than maxWidth stands alone in its piece, so the
// split always ends.
QStringList splitToWidth(const QString& text, qint64 maxWidth,
                         const std::function<qint64(const QString&)>& width = characterWidth);

// Re-flows the row's text (or its translation) to maxWidth and stores it with
// the wrapped mark when it changed or a line had to be split; returns whether
// it wrote.
bool reformatRowToWidth(RSubtitle& row, qint64 maxWidth, bool useTranslation);
// The width a re-flow kit asks for: its input as a whole number, else 37.
qint64 reformatWidth(const QString& inputParam);

} // namespace TaskEditorKitViewModel

// The application's two global keyboard shortcuts by name, with their
// defaults (the Command key of other systems is Ctrl here, Option is Alt).
namespace GlobalShortcutNames {
inline const QString toggleRecWinModeSwitch = QStringLiteral("toggleRecWinModeSwitch");
inline const QString toggleRecordStartOrStop = QStringLiteral("toggleRecordStartOrStop");
// Ctrl+Alt+T and none.
QKeySequence defaultShortcut(const QString& name);
} // namespace GlobalShortcutNames
