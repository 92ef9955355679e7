// SPDX-License-Identifier: GPL-3.0-or-later
#include "pipeline/PipelinePort.h"
#include "pipeline/ProjectKit.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/NumberText.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// Whole seconds of a length in milliseconds, as the report shows them.
QString secondsText(qint64 ms) {
    return Int::secondsDurationText(ms / 1000, UnitsStyle::abbreviated);
}

QString groupHeader(const RSubtitle& head, const QString& action) {
    return head.text + QLatin1Char(' ') + action + QLatin1Char(' ') +
           Texts::counted("textNRows", head.needMergeSts.size()) + QStringLiteral(".\n");
}

constexpr qsizetype kReportLines = 15;

// Whether any active row of the task could join the row before it in cue
// order, told from the order fields and texts alone, without reading whole
// rows. Rows whose order the fields cannot settle (same oid and creation
// time, no creation time, no number) count as a possible repeat: the caller
// then reads the rows and decides as before. The rows come in oid order;
// those of one oid, mostly one row, are put in cue order (the later creation
// first) and compared with the row before as they come.
bool mayHaveRepeatedRows(const QString& taskId) {
    struct Cue {
        qint64 created;
        QString text;
    };
    bool found = false;
    std::optional<QString> textBefore;
    double groupOid = 0;
    QList<Cue> group; // the rows of one oid
    const auto closeGroup = [&] {
        std::stable_sort(group.begin(), group.end(), [](const Cue& a, const Cue& b) { return a.created > b.created; });
        for (qsizetype i = 0; i < group.size() && !found; ++i) {
            if ((i > 0 && group.at(i - 1).created == group.at(i).created) || textBefore == group.at(i).text)
                found = true;
            textBefore = group.at(i).text;
        }
        group.clear();
    };
    ObjectStore::forEachFieldValues<RSubtitle>(
        {QStringLiteral("oid"), QStringLiteral("createTime"), QStringLiteral("text")},
        Query()
            .where(QStringLiteral("taskId"), taskId)
            .where(QStringLiteral("state"), SubtitleState::normal)
            .orderBy(QStringLiteral("oid")),
        [&](const QList<SqlValue>& v) {
            if (found)
                return;
            const auto* created = std::get_if<qint64>(&v.at(1));
            const double oid = created ? Column<double>::fromSql(v.at(0), "oid") : 0.0;
            if (!created || std::isnan(oid)) {
                found = true;
                return;
            }
            if (!group.isEmpty() && oid != groupOid)
                closeGroup();
            groupOid = oid;
            group.append({*created, Column<QString>::fromSql(v.at(2), "text").trimmed()});
        });
    if (!found)
        closeGroup();
    return found;
}

} // namespace

QList<RSubtitle> ProjectKit::mergeGhostSubtitles(QList<RSubtitle> rows, bool showReport, bool markOnly,
                                                 PipelinePort& port) {
    // Grouping: a row absorbs the rows right after it whose trimmed text equals its own.
    QSet<qint64> absorbed;
    QList<qsizetype> headIndexes;
    for (qsizetype a = 0; a < rows.size(); ++a) {
        if (absorbed.contains(rows[a].id))
            continue;
        const QString text = rows[a].text.trimmed();
        for (qsizetype j = a + 1; j < rows.size() && rows[j].text.trimmed() == text; ++j) {
            absorbed.insert(rows[j].id);
            rows[a].needMergeSts.push_back(rows[j]);
            if (rows[a].needMergeSts.size() == 1)
                headIndexes.append(a);
        }
    }

    QList<RSubtitle> heads;
    QStringList lines;
    ObjectStore::write([&](WriteTxn& t) {
        for (const qsizetype index : headIndexes) {
            RSubtitle& head = rows[index];
            const RSubtitle& last = head.needMergeSts.back();
            QString line;
            if (markOnly) {
                head.mergeMark = true;
                head.mergeGroupFirst = true;
                line = groupHeader(head, Texts::textMark()) + head.timeRangeText() + QLatin1Char(' ') +
                       secondsText(head.tlen);
                for (RSubtitle& ghost : head.needMergeSts)
                    t.modify<RSubtitle>(ghost.id,
                                        [&](RSubtitle& stored) { stored.mergeMark = ghost.mergeMark = true; });
                head.mergeGroupLen = last.t1 - head.t0;
            } else {
                head.mergeGroupFirst = true;
                head.merge = true;
                line = groupHeader(head, Texts::textMerged()) + head.timeRangeText() + QLatin1Char(' ') +
                       secondsText(head.tlen) + QStringLiteral(" -> ");
                for (RSubtitle& ghost : head.needMergeSts)
                    t.modify<RSubtitle>(
                        ghost.id, [&](RSubtitle& stored) { stored.state = ghost.state = SubtitleState::deleted; });
                head.t1 = last.t1;
                head.tlen = head.t1 - head.t0;
                head.tft = head.timeRangeText();
                line += head.tft + QLatin1Char(' ') + secondsText(head.tlen);
            }
            t.modify<RSubtitle>(head.id, [&](RSubtitle& stored) {
                stored.merge = head.merge;
                stored.mergeMark = head.mergeMark;
                stored.mergeGroupFirst = head.mergeGroupFirst;
                stored.mergeGroupLen = head.mergeGroupLen;
                stored.t1 = head.t1;
                stored.tlen = head.tlen;
                stored.tft = head.tft;
            });
            lines.append(line);
            heads.append(head);
        }
    });

    if (lines.isEmpty()) {
        if (showReport)
            port.showAlert(QString(), Texts::textNoRowsNeedToMerge());
        LogMan::app().info(markOnly ? QStringLiteral("merge ghost subtitles empty mark only")
                                    : QStringLiteral("merge ghost subtitles empty"));
    } else {
        if (lines.size() >= kReportLines) {
            lines = lines.mid(0, kReportLines);
            lines.append(QStringLiteral("..."));
        }
        const QString report = lines.join(QStringLiteral("\n\n"));
        if (showReport)
            port.showAlert(Texts::textMergeReport(), report);
        LogMan::app().info(QStringLiteral("merge ghost subtitles ") + report);
    }
    if (!markOnly)
        port.trackEvent(QStringLiteral("Merge Ghost"), {}, true);
    return heads;
}

std::optional<QList<RSubtitle>> ProjectKit::mergeAfterRun(const RProject& project, bool markOnly, PipelinePort& port) {
    const auto taskId = project.latestTask.key();
    if (!taskId)
        return std::nullopt;
    // Most runs repeat nothing: then no row needs reading whole.
    QList<RSubtitle> rows;
    if (mayHaveRepeatedRows(*taskId)) {
        rows = activeSubtitles(*taskId);
        sortInCueOrder(rows);
    }
    QList<RSubtitle> heads = mergeGhostSubtitles(rows, false, markOnly, port);
    ObjectStore::write([&](WriteTxn& t) {
        t.setFields<RTask>(*taskId, {WriteTxn::assign(&RTask::mergeGroupFirstCount, heads.size())});
    });
    return heads;
}

void ProjectKit::mergeRowIntoPrevious(RSubtitle& previous, RSubtitle& row, WriteTxn& txn) {
    previous.mergeGroupFirst = true;
    previous.merge = true;
    previous.t1 = row.t1;
    previous.tlen = previous.t1 - previous.t0;
    previous.tft = previous.timeRangeText();
    previous.mergeGroupLen = row.t1 - previous.t0;
    row.state = SubtitleState::deleted;
    txn.put(previous);
    txn.put(row);
}
