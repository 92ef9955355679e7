// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/kits/SpeakerRowKit.h"

#include "editor/kits/KitText.h"

#include "data/SubTitleDBHelper.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace SpeakerRowKit {

namespace {

// Cuts the joined text of several rows at "[name]" tags and lays the pieces over the rows' time
// span, and separately marks rows that hold only sound or music notes as erased.
// parseSubtitleSpeakers takes segments from splitBySpeakerTags, checks the span before writing,
// and lets segmentDurations share out the time. Rows and task are then written in one transaction,
// and the logging and overlap check run after it. eraseMusicRows picks its rows with isSymbolOnly
// and sets a flag on them instead of deleting them.
constexpr qint64 kFloorMs = 500;

// Durations of the segments over a span: by share of characters, every
// segment but the last at least the floor, capped so that each later segment
// still gets the floor; the last takes the rest.
QList<qint64> segmentDurations(const QList<SpeakerSegment>& segments, qint64 span) {
    const qint64 count = segments.size();
    qint64 total = 0;
    for (const auto& s : segments)
        total += s.text.size();
    // A short span lowers the floor so that all segments fit: 4 segments over 1000 ms get a floor
    // of 250. The list must not be empty, or this divides by zero.
    const qint64 floor = std::min(kFloorMs, span / count);
    QList<qint64> durations;
    qint64 remaining = span;
    for (qint64 i = 0; i < count; ++i) {
        const qint64 later = count - i - 1;
        qint64 d = remaining;
        if (later > 0) {
            const qint64 share =
                total > 0 ? qint64(std::trunc(double(segments.at(i).text.size()) / double(total) * double(span))) : 0;
            // The cap is applied last and so wins over the share. Texts of 90, 5 and 5 characters
            // over 2000 ms have a floor of 500: the first share is 1800 but is capped at 2000 - 2
            // * 500 = 1000, the second is raised from 100 to 500, and the last takes the remaining
            // 500.
            d = std::min(std::max(share, floor), remaining - later * floor);
        }
        durations.append(d);
        remaining -= d;
    }
    return durations;
}

QString quotedList(const QStringList& names) {
    QStringList quoted;
    for (const QString& n : names)
        quoted.append(u'"' + n + u'"');
    return u'[' + quoted.join(QStringLiteral(", ")) + u']';
}

} // namespace

QList<SpeakerSegment> splitBySpeakerTags(const QString& text) {
    // A tag needs at least one character between the brackets, so "[]" stays in the text.
    static const QRegularExpression tag(QStringLiteral("\\[([^\\]]+)\\]"));
    QList<QRegularExpressionMatch> matches;
    for (auto it = tag.globalMatch(text); it.hasNext();)
        matches.append(it.next());
    // A text without tags gives one segment even when it is blank, whereas a text made only of
    // tags gives an empty list. Callers have to handle both.
    if (matches.isEmpty())
        return {{QString(), KitText::trimWhiteAndNewlines(text)}};
    QList<SpeakerSegment> segments;
    const QString before = KitText::trimWhiteAndNewlines(text.left(matches.first().capturedStart(0)));
    if (!before.isEmpty())
        segments.append({QString(), before});
    // Each body runs from the end of its tag to the start of the next, or to the end of the text.
    // "Hi [Anna] Hello [Bob]" gives "Hi" without a speaker and "Hello" for Anna; Bob has no body
    // and is dropped.
    for (qsizetype i = 0; i < matches.size(); ++i) {
        const qsizetype from = matches.at(i).capturedEnd(0);
        const qsizetype to = i + 1 < matches.size() ? matches.at(i + 1).capturedStart(0) : text.size();
        const QString body = KitText::trimWhiteAndNewlines(text.mid(from, to - from));
        if (!body.isEmpty())
            segments.append({matches.at(i).captured(1), body});
    }
    return segments;
}

SpeakerSplit parseSubtitleSpeakers(const QList<RSubtitle>& rows, const RTask& task) {
    SpeakerSplit split;
    if (rows.isEmpty())
        return split;
    QStringList texts;
    for (const auto& r : rows)
        texts.append(r.text);
    // Joining the rows lets a speaker carry over into rows without a tag: "[Anna] Hi" and "there"
    // become the one segment "Hi there" for Anna.
    const QList<SpeakerSegment> segments = splitBySpeakerTags(texts.join(u' '));
    const qint64 start = rows.first().t0;
    const qint64 end = rows.last().t1;
    if (!segments.isEmpty() && end - start < segments.size())
        throw DomainError(QStringLiteral("SpeakerRowKit"), kSpanTooShortCode,
                          Texts::textTheTimeSpanIsTooShortToGiveEveryPartAtLeast1());
    QSet<QString> names;
    ObjectStore::write([&](WriteTxn& txn) {
        // With nothing but tags in the text the rows stay as they are, but the task is still
        // updated below, with an empty speaker list.
        if (!segments.isEmpty()) {
            const QList<qint64> durations = segmentDurations(segments, end - start);
            const RSubtitle first = ObjectStore::object<RSubtitle>(rows.first().id).value_or(rows.first());
            for (qsizetype i = 1; i < rows.size(); ++i) {
                RSubtitle other = ObjectStore::object<RSubtitle>(rows.at(i).id).value_or(rows.at(i));
                other.state = SubtitleState::deleted;
                txn.put(other);
            }
            qint64 cursor = start;
            for (qsizetype k = 0; k < segments.size(); ++k) {
                // New rows are all made from the first row as it was before this loop, because
                // first is a copy that the changes to row do not reach.
                RSubtitle row = k == 0 ? first : SubTitleDBHelper::insertSubtitle(first, false, false, false, &txn, k);
                const SpeakerSegment& s = segments.at(k);
                row.text = s.text;
                row.speaker = s.speaker;
                row.t0 = cursor;
                // Each row ends where the next begins, and the durations add up to the span, so
                // the last row ends exactly at the end of the run.
                row.t1 = cursor + durations.at(k);
                row.tlen = durations.at(k);
                row.tft = row.timeRangeText();
                txn.put(row);
                if (!s.speaker.isEmpty())
                    names.insert(s.speaker);
                split.rows.append(row);
                LogMan::app().debug(QStringLiteral("Segment %1: speaker=%2, time=%3-%4, text=%5")
                                        .arg(k)
                                        .arg(s.speaker)
                                        .arg(row.t0)
                                        .arg(row.t1)
                                        .arg(s.text));
                cursor = row.t1;
            }
        }
        // The set has no fixed order; sorting gives the same speaker list for the same text.
        split.speakers = QStringList(names.cbegin(), names.cend());
        split.speakers.sort();
        // The task is read again so that only its speaker list and speaker column change, not
        // fields the caller holds in an older state.
        RTask stored = ObjectStore::object<RTask>(task.taskId).value_or(task);
        stored.pyannoteSpeakers = split.speakers.join(u';');
        stored.showSpeaker = true;
        txn.put(stored);
    });
    const QList<RSubtitle>& resultRows = segments.isEmpty() ? rows : split.rows;
    LogMan::app().info(
        QStringLiteral("parsed %1 rows with speakers: %2").arg(resultRows.size()).arg(quotedList(split.speakers)));
    QList<RSubtitle> byStart = resultRows;
    // Sorting by start makes it enough to compare neighbours to notice that an overlap exists. The
    // sort works on a copy, so the returned order is unaffected, and an overlap is only logged.
    std::stable_sort(byStart.begin(), byStart.end(), [](const auto& a, const auto& b) { return a.t0 < b.t0; });
    for (qsizetype i = 1; i < byStart.size(); ++i) {
        const RSubtitle& a = byStart.at(i - 1);
        const RSubtitle& b = byStart.at(i);
        if (b.t0 < a.t1)
            LogMan::app().warning(QStringLiteral("time overlap detected: Row %1 ends at %2, but Row %3 starts at %4")
                                      .arg(a.oid, 0, 'f', 1)
                                      .arg(a.t1)
                                      .arg(b.oid, 0, 'f', 1)
                                      .arg(b.t0));
    }
    // Set only now, so that the result holds the given rows unchanged when there was no segment to
    // store.
    if (segments.isEmpty())
        split.rows = rows;
    return split;
}

bool isSymbolOnly(const QString& text) {
    // A whole line has to fit one form, repeated if need be: "[door] [wind]" passes, while "[door]
    // (wind)" and "[door] hello" do not. Brackets and parentheses need content, but "♫♫" passes.
    static const QList<QRegularExpression> forms = {
        QRegularExpression(QStringLiteral("^(\\[[^\\[\\]\\r\\n]+\\]\\s*)+$"),
                           QRegularExpression::UseUnicodePropertiesOption),
        QRegularExpression(QStringLiteral("^(\\([^\\(\\)\\r\\n]+\\)\\s*)+$"),
                           QRegularExpression::UseUnicodePropertiesOption),
        QRegularExpression(QStringLiteral("^(♫[^♫\\r\\n]*♫\\s*)+$"), QRegularExpression::UseUnicodePropertiesOption),
    };
    // Blank lines are skipped, so this flag is what keeps a text of nothing but blank lines from
    // counting as symbols.
    bool anyLine = false;
    for (const QString& raw : KitText::splitAtLineBreaks(text)) {
        const QString line = KitText::trimWhiteAndNewlines(raw);
        if (line.isEmpty())
            continue;
        anyLine = true;
        const bool matches =
            std::any_of(forms.cbegin(), forms.cend(), [&](const auto& re) { return re.match(line).hasMatch(); });
        if (!matches)
            return false;
    }
    return anyLine;
}

qint64 eraseMusicRows(const QList<RSubtitle>& rows) {
    QList<RSubtitle> chosen;
    for (const auto& r : rows) {
        if (isSymbolOnly(r.text))
            chosen.append(r);
    }
    if (chosen.isEmpty())
        return 0;
    ObjectStore::write([&](WriteTxn& txn) {
        for (const auto& r : chosen) {
            // The choice was made on the caller's text, but the flag goes onto the stored row, so
            // its other fields survive.
            RSubtitle stored = ObjectStore::object<RSubtitle>(r.id).value_or(r);
            stored.erased = true;
            txn.put(stored);
        }
    });
    return chosen.size();
}

QString eraseToast(qint64 erased) {
    return (erased > 0 ? QStringLiteral("✅ ") : QStringLiteral("😂 ")) + Texts::textErasedSubtitleRows() +
           QStringLiteral(" -> ") + QString::number(erased) + u' ';
}

} // namespace SpeakerRowKit
