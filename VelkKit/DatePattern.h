// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// Writes dates with Unicode (ICU) date patterns such as "yyyyMMdd-HHmmss",
// "EEE HH:mm" or "QQQ w", through ICU's date formatter, so every pattern
// letter it knows works; a letter it does not know is written as is, and
// 'quoted literals' with '' for a quote are kept. The date is written as local
// wall-clock time in the local time zone. An invalid date gives an empty text.
namespace DatePattern {

// Names, digits and calendar of the given locale.
QString format(const QDateTime& date, const QString& pattern, const QLocale& locale = QLocale());

// ASCII digits, the Gregorian calendar and English names, whatever the
// locale: for identifiers, file names and other stamps that are read back or
// sorted.
QString stamp(const QDateTime& date, const QString& pattern);

} // namespace DatePattern
