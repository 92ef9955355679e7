/*
 * Splits typed time text at its colons, splits the last part again at its decimal mark, and passes
 * each field through one whole-number helper.
 */
#include "vocab/Timecode.h"

#include <QStringList>

namespace {

std::optional<qint64> wholeNumber(const QString& text) {
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10); // accepts a leading + or -
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

} // namespace

std::optional<Timecode> Timecode::parse(const QString& text) {
    // Empty parts vanish before the count, so ":01:02:03" passes and "01::03" is refused.
    const QStringList parts = text.split(u':', Qt::SkipEmptyParts);
    if (parts.size() != 3)
        return std::nullopt;
    const QString& last = parts[2];
    const QChar separator = last.contains(u',') ? u',' : last.contains(u'.') ? u'.' : QChar();
    const QStringList pieces = separator.isNull() ? QStringList{last} : last.split(separator, Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return std::nullopt;
    const auto hours = wholeNumber(parts[0]);
    const auto minutes = wholeNumber(parts[1]);
    const auto seconds = wholeNumber(pieces[0]);
    // The digits count as milliseconds, so "01:02:03.5" gives 5; a third piece is ignored.
    const auto milliseconds = pieces.size() > 1 ? wholeNumber(pieces[1]) : std::optional<qint64>(0);
    if (!hours || !minutes || !seconds || !milliseconds)
        return std::nullopt;
    return Timecode{*hours, *minutes, *seconds, *milliseconds};
}
