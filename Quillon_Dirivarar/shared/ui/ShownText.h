// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "velkkit/TextHead.h"

#include <QString>

class QFontMetrics;

// What of a text is handed to a layout (a painted cell, a label, a tip, the
// player's subtitles): no more than its place can show. Laying out a text
// costs time in proportion to its length wherever it ends up clipped, so a
// row of ten million characters would hold the window for minutes; cut to
// its place first, it costs what a row that fills the place costs. The texts
// themselves stay whole: only what is shown is cut, and a cut text ends in
// an ellipsis so that the person sees there is more.
namespace ShownText {

inline constexpr QChar kEllipsis = TextHead::kEllipsis;

// The text up to maxChars characters and, when maxLines is positive, before
// its maxLines-th line break; a cut text gets the ellipsis in place of the
// rest (a character made of two code units is never split).
QString head(const QString& text, qsizetype maxChars, qsizetype maxLines = 0);

// The head of the text that lines lines of the width can hold at most in the
// font: as many characters as the narrowest ones fill them, and no more line
// breaks. The layout of the result may still need more lines than that: the
// box clips them.
QString forBox(const QString& text, const QFontMetrics& metrics, int width, int lines);

// A text shown on one line of a screen (a label, a menu entry, a tip's line):
// never more than a screen's width of characters.
QString forLine(const QString& text);

// A text shown as a paragraph in a small place (a tip, a preview, a list
// entry): a few lines' worth.
QString forParagraph(const QString& text);

// A text shown as a page of its own (a chat's answer, a role's answer in a
// label): up to eight thousand characters (a long answer of a model), and a
// run of characters without a place to break (a model repeating one token)
// given one every hundred characters, a zero-width space, so that wrapping it
// costs time in proportion to its length and not to its square. For a
// read-only view: the breaks are in what is shown only.
QString forPage(const QString& text);
// The same up to maxChars characters (a page shared by several texts).
QString forPage(const QString& text, qsizetype maxChars);
// The most characters forPage hands on, its ellipsis and breaks left aside.
qsizetype pageChars();
// The longest run without a place to break that forPage hands on.
qsizetype pageRunChars();

// How much of a text a text field edits: a field lays out a whole line
// (paragraph) again at every keystroke, so the text up to where a line grows
// beyond twelve thousand characters, all of a usual text. The rest is kept
// as it is, and written back after what the field holds.
qsizetype editableLength(const QString& text);
// The longest line a text field edits so (twelve thousand characters): the
// bound of editableLength, and of what a paste or a drop may make a line of
// any of the application's text boxes (PasteGate).
qsizetype fieldLineChars();
// The longest line a paste may make in the code editor (a hundred thousand
// characters), which typesets a line in short segments from its start down
// to the caret, and a keystroke only from the segment it changed.
qsizetype codeLineChars();

} // namespace ShownText
