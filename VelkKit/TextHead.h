// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The head of a text that is shown, cut where its place ends: a text laid out
// whole costs time in proportion to its length, and a window made for it can
// grow past the screen. A cut text ends in an ellipsis, so that the person
// sees there is more; the text itself is never changed.
namespace TextHead {

inline constexpr QChar kEllipsis = QChar(0x2026);

// The text up to maxChars characters and, when maxLines is positive, before
// its maxLines-th line break; a cut text gets the ellipsis in place of the
// rest (a character made of two code units is never split).
QString head(const QString& text, qsizetype maxChars, qsizetype maxLines = 0);

// What an alert, a toast or a notice shows of a message: what a window no
// taller than the screen holds.
QString forMessage(const QString& text);

// Whether the text shows nothing: empty, or only white space, line breaks,
// format characters (zero-width spaces and joiners, direction marks, the
// byte-order mark), control characters and the few letters drawn as blank
// (the Hangul fillers, the blank Braille pattern). A service's answer of
// such characters is no answer, however long.
bool isBlank(const QString& text);

} // namespace TextHead
