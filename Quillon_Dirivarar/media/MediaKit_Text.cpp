// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/MediaKit.h"
#include "texts/Texts.h"

#include "velkkit/DomainError.h"

#include <QRegularExpression>

namespace MediaKit {

// Drops angle-bracket tags and brace override blocks from subtitle text, and parses subtitle
// times, throwing a timeFormat error on bad input.
QString stripSubtitleMarkup(const QString& text) {
    static const QRegularExpression tags(QStringLiteral("<[^>]+>"));
    // At least one character is needed inside, so "{\an8}Hi" becomes "Hi" but "{}" stays.
    static const QRegularExpression overrides(QStringLiteral("\\{[^}]+\\}"));
    QString result = text;
    result.remove(tags);
    result.remove(overrides);
    return result;
}

Timecode parseTimecode(const QString& text) {
    if (const auto parsed = TimePosition::parse(text))
        return *parsed;
    throw error(timeFormat, Texts::textSubtitleTimeFormatError());
}

} // namespace MediaKit
