// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/UIDKit.h"

#include "velkkit/DatePattern.h"
#include "velkkit/NanoID.h"

namespace UIDKit {

namespace {
// Length of the random part in each date-prefixed identifier, and of randomId() when no length is
// given.
constexpr qint64 kShortLength = 10;
const QString kTimestampPattern = QStringLiteral("yyyyMMddHHmmss");
} // namespace

QString identifierCharacters() {
    // Built on the first call and reused from then on.
    static const QString characters =
        NanoID::joinAlphabets({NanoIDAlphabet::lowercasedLatinLetters, NanoIDAlphabet::numbers});
    return characters;
}

QString timestamp() {
    return timestamp(QDateTime::currentDateTime());
}

QString timestamp(const QDateTime& moment) {
    return DatePattern::stamp(moment, kTimestampPattern);
}

QString dateTimeId() {
    // 25 characters in all: 14 digits, the hyphen and 10 random characters.
    return datePrefixedId(kTimestampPattern);
}

QString dateId() {
    return datePrefixedId(QStringLiteral("yyyyMMdd"));
}

QString datePrefixedId(const QString& format) {
    return datePrefixedId(format, QDateTime::currentDateTime());
}

// The other date-prefixed forms end here. The moment is a parameter, so a caller can put the same
// date part on several identifiers, which then differ by their random part.
QString datePrefixedId(const QString& format, const QDateTime& moment) {
    return DatePattern::stamp(moment, format) + u'-' + randomId(kShortLength);
}

QString randomId() {
    return randomId(kShortLength);
}

QString mediumRandomId() {
    return randomId(20);
}

QString longRandomId() {
    return randomId(30);
}

QString randomId(qint64 length) {
    return NanoID::generate(identifierCharacters(), length);
}

} // namespace UIDKit
