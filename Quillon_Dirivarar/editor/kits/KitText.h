// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

// The character classes the text kits cut and trim by.
namespace KitText {

// Tab and every Unicode space separator (no-break and ideographic spaces too).
bool isSpaceOrTab(QChar c);
// Line feed, vertical tab, form feed, carriage return, next line, line and
// paragraph separators.
bool isLineBreak(QChar c);
// Spaces, tabs and line breaks.
bool isWhiteOrNewline(QChar c);

QString trimSpacesAndTabs(const QString& text);
QString trimWhiteAndNewlines(const QString& text);
// Pieces between line-break characters, empty pieces kept.
QStringList splitAtLineBreaks(const QString& text);
// Pieces between runs of spaces and tabs, empty pieces dropped.
QStringList splitAtSpacesAndTabs(const QString& text);

// The user-perceived characters of a text, in order.
QStringList characters(const QString& text);
// The first code point of a character; 0 for none.
char32_t firstScalar(QStringView character);

} // namespace KitText
