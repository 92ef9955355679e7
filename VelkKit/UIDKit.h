// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

// Record identifiers and time stamps. Random parts are drawn from the 36
// characters a to z and 1 to 9, 0; date parts are local wall-clock time of the
// Gregorian calendar in ASCII digits, whatever the locale. Each call returns a
// new text.
namespace UIDKit {

// The characters every random part is drawn from.
QString identifierCharacters();

QString timestamp(); // "yyyyMMddHHmmss"
QString timestamp(const QDateTime& moment);

QString dateTimeId(); // "yyyyMMddHHmmss-" and 10 random characters
QString dateId();     // "yyyyMMdd-" and 10 random characters
// The moment in the date pattern, "-", then 10 random characters.
QString datePrefixedId(const QString& format);
QString datePrefixedId(const QString& format, const QDateTime& moment);

QString randomId();              // 10 random characters
QString mediumRandomId();        // 20
QString longRandomId();          // 30
QString randomId(qint64 length); // the empty text for 0 or less

} // namespace UIDKit
