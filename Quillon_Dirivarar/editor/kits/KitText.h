// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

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

} // namespace KitText
