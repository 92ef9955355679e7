#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// Writes dates with Unicode (ICU) date patterns such as "yyyyMMdd-HHmmss" or
// "EEE HH:mm". The date is written as local wall-clock time; names and digits
// come from the given locale. Supported fields: G y u M L d D E c a h H k K m s S,
// 'quoted literals' with '' for a quote; any other character is written as is.
namespace DatePattern {

QString format(const QDateTime& date, const QString& pattern, const QLocale& locale = QLocale());

} // namespace DatePattern
