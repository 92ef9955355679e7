// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/kits/RowTextKit.h"

#include "editor/kits/KitText.h"

#include "data/SubTitleDBHelper.h"
#include "platform/objectstore/ObjectStore.h"
#include "subtitles/ExportKit.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"

#include <algorithm>

namespace RowTextKit {

namespace {

// Rewrites a run of rows from edited text by spreading parts over rows, splitting one row by lines
// or joining rows into one. Text is cut first, then evenSpans works out the new times, and only
// when these fit does a transaction start, so spanTooShort is thrown with the store untouched.
// Inside it each row is read again through stored, so fields that the operation does not set keep
// their stored values. Rows that are no longer needed stay in the store with the state deleted.
DomainError spanTooShort() {
    return DomainError(QStringLiteral("RowTextKit"), kSpanTooShortCode,
                       Texts::textTheTimeSpanIsTooShortToGiveEveryPartAtLeast1());
}

// The stored row, or the caller's copy when it was never stored.
RSubtitle stored(const RSubtitle& row) {
    return ObjectStore::object<RSubtitle>(row.id).value_or(row);
}

// Sets the length and the time text together with the times, as both derive from them;
// timeRangeText has to come last because it reads the row.
void setTimes(RSubtitle& row, const TimeSpan& span) {
    row.t0 = span.t0;
    row.t1 = span.t1;
    row.tlen = span.t1 - span.t0;
    row.tft = row.timeRangeText();
}

} // namespace

QStringList distributionParts(const QString& text) {
    // With "##" present, line feeds are ordinary text: "a##b\nc" gives "a" and "b\nc", while
    // "a\nb" gives "a" and "b".
    const QString separator = text.contains(QStringLiteral("##")) ? QStringLiteral("##") : QStringLiteral("\n");
    return text.split(separator);
}

QStringList splitLines(const QString& text) {
    QStringList lines;
    for (const QString& line : KitText::trimWhiteAndNewlines(text).split(u'\n')) {
        const QString trimmed = KitText::trimWhiteAndNewlines(line);
        if (!trimmed.isEmpty())
            lines.append(trimmed);
    }
    return lines;
}

std::optional<QList<TimeSpan>> evenSpans(qint64 start, qint64 end, qint64 count, qint64 divisor) {
    QList<TimeSpan> spans;
    // Zero spans is a valid, empty answer, distinct from the nullopt that means the span is too
    // short.
    if (count <= 0)
        return spans;
    // The larger of divisor and count keeps all starts inside the span and rules out a division by
    // zero. 0 to 10 with count 3 and divisor 3 has step 3 and gives 0-3, 3-6, 6-10; 0 to 100 with
    // count 2 and divisor 5 has step 20 and gives 0-20, 20-100. An end at or before the start
    // gives step 0 and so nullopt.
    const qint64 step = end > start ? (end - start) / std::max(divisor, count) : 0;
    if (step < 1)
        return std::nullopt;
    qint64 cursor = start;
    for (qint64 i = 0; i < count; ++i) {
        spans.append({cursor, i + 1 == count ? end : cursor + step});
        cursor += step;
    }
    return spans;
}

QList<RSubtitle> distributeTextOverRows(const QList<RSubtitle>& rows, const QString& text, bool markAndSelect) {
    return distributePartsOverRows(rows, distributionParts(text), markAndSelect);
}

QList<RSubtitle> distributePartsOverRows(const QList<RSubtitle>& rows, const QStringList& parts, bool markAndSelect) {
    if (rows.isEmpty() || parts.isEmpty())
        return {};
    const qint64 n = rows.size();
    const qint64 k = parts.size();
    std::optional<QList<TimeSpan>> spans;
    // With as many parts as rows, each row keeps its own times and no span check is needed.
    if (k != n) {
        // Checked before anything is written: the user's text is refused whole or stored whole.
        spans = evenSpans(rows.first().t0, rows.last().t1, k, std::max(k, n));
        if (!spans)
            throw spanTooShort();
    }
    return ObjectStore::write([&](WriteTxn& txn) {
        QList<RSubtitle> result;
        for (qint64 i = 0; i < k; ++i) {
            // With 3 rows and 5 parts, parts 3 and 4 get new rows, each inserted from the row
            // before it. The list of rows is not empty, so result has an entry by the time back()
            // is read.
            RSubtitle target = i < n
                                   ? stored(rows.at(i))
                                   : SubTitleDBHelper::insertSubtitle(result.back(), false, markAndSelect, false, &txn);
            target.text = KitText::trimWhiteAndNewlines(parts.at(i));
            txn.put(target);
            result.append(target);
        }
        for (qint64 i = k; i < n; ++i) {
            RSubtitle surplus = stored(rows.at(i));
            surplus.state = SubtitleState::deleted;
            txn.put(surplus);
        }
        // The spans are applied after all rows exist and replace the times that reused and
        // inserted rows had until now.
        if (spans) {
            for (qint64 i = 0; i < k; ++i) {
                setTimes(result[i], spans->at(i));
                txn.put(result.at(i));
            }
        }
        return result;
    });
}

QList<RSubtitle> splitRowByLines(const RSubtitle& row, const QString& text) {
    const QStringList lines = splitLines(text);
    if (lines.isEmpty())
        return {};
    // A single line leaves the times alone, so even a row too short to split can take it.
    if (lines.size() == 1) {
        return ObjectStore::write([&](WriteTxn& txn) {
            RSubtitle target = stored(row);
            target.text = lines.first();
            txn.put(target);
            return QList<RSubtitle>{target};
        });
    }
    RSubtitle first = stored(row);
    // The span comes from the stored row, not from the caller's copy, whose times may be older.
    const auto spans = evenSpans(first.t0, first.t1, lines.size(), lines.size());
    if (!spans)
        throw spanTooShort();
    // One transaction: the helpers' own writes join this one.
    return ObjectStore::write([&](WriteTxn&) {
        QList<RSubtitle> parts;
        SubTitleDBHelper::updateSplitPart(first, spans->first().t0, spans->first().t1, lines.first());
        parts.append(first);
        // Each insertion is given the part before it, so the parts have to be made in line order.
        for (qsizetype i = 1; i < lines.size(); ++i)
            parts.append(
                SubTitleDBHelper::insertSplitPart(parts.back(), lines.at(i), spans->at(i).t0, spans->at(i).t1));
        return parts;
    });
}

std::optional<RSubtitle> combineRows(const QList<RSubtitle>& rows) {
    if (rows.size() < 2)
        return std::nullopt;
    QList<RSubtitle> ordered = rows;
    RSubtitleOrder::sortStandard(ordered);
    qint64 start = ordered.first().t0;
    // The latest end is searched over all rows, since a long early row can end after the last one:
    // 0-900 and 100-500 give 0-900.
    qint64 end = 0;
    QStringList texts;
    QStringList translations;
    for (const RSubtitle& r : ordered) {
        start = std::min(start, r.t0);
        end = std::max(end, r.t1);
        if (!r.text.isEmpty())
            texts.append(r.text);
        if (!r.text1.isEmpty())
            translations.append(r.text1);
    }
    return ObjectStore::write([&](WriteTxn& txn) {
        RSubtitle first = stored(ordered.first());
        setTimes(first, {start, end});
        first.text = texts.join(u' ');
        first.text1 = translations.join(u' ');
        first.merge = true;
        // Has to follow setTimes, which computes the combined length.
        first.mergeGroupLen = first.tlen;
        txn.put(first);
        for (qsizetype i = 1; i < ordered.size(); ++i) {
            // A row listed twice would otherwise be marked deleted here right after it was stored
            // as the combined row.
            if (ordered.at(i).id == first.id)
                continue;
            RSubtitle other = stored(ordered.at(i));
            other.state = SubtitleState::deleted;
            txn.put(other);
        }
        return first;
    });
}

} // namespace RowTextKit
