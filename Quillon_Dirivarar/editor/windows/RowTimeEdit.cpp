// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/windows/RowTimeEdit.h"

#include "data/SubTitleDBHelper.h"
#include "platform/objectstore/ObjectStore.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"

#include <QRegularExpression>
#include <QStringList>

namespace RowTimeEdit {

namespace {

DomainError formatError(const QString& detail) {
    return DomainError(QStringLiteral("MDBHelper"), kTimeFormatCode,
                       Texts::textSubtitleTimeFormatError() + u' ' + detail);
}

// The canonical form the database helper reads back unchanged.
QString canonical(qint64 ms) {
    return QString::asprintf("%02lld:%02lld:%02lld,%03lld", ms / 3'600'000, ms / 60'000 % 60, ms / 1000 % 60,
                             ms % 1000);
}

} // namespace

std::optional<qint64> parseTime(const QString& text) {
    static const QRegularExpression time(QStringLiteral("^(\\d{1,6}):(\\d{1,6}):(\\d{1,6})(?:[.,](\\d{1,3}))?$"));
    const QRegularExpressionMatch m = time.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const qint64 hours = m.captured(1).toLongLong();
    const qint64 minutes = m.captured(2).toLongLong();
    const qint64 seconds = m.captured(3).toLongLong();
    // A decimal fraction: ".5" is five tenths, ".05" five hundredths.
    QString fraction = m.captured(4);
    while (fraction.size() < 3)
        fraction.append(u'0');
    return ((hours * 60 + minutes) * 60 + seconds) * 1000 + fraction.toLongLong();
}

RowTextKit::TimeSpan parseRange(const QString& text) {
    const QStringList pieces = text.split(u'-', Qt::SkipEmptyParts);
    if (pieces.size() != 2)
        throw formatError(Texts::textTimeRangeFormatHint());
    const auto start = parseTime(pieces[0]);
    const auto end = parseTime(pieces[1]);
    if (!start || !end)
        throw formatError(Texts::textTimeRangeFormatHint());
    if (*end < *start)
        throw formatError(Texts::textTheEndLiesBeforeTheStart());
    return {*start, *end};
}

void commit(RSubtitle& row, const QString& text) {
    const RowTextKit::TimeSpan range = parseRange(text);
    // The helper reads the canonical text exactly and writes the four fields
    // together; the outer write announces the change to the row observers.
    ObjectStore::write([&](WriteTxn&) {
        SubTitleDBHelper::applyTimeRangeText(row, canonical(range.t0) + QStringLiteral(" - ") + canonical(range.t1));
    });
}

} // namespace RowTimeEdit
