// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "subtitles/ExportKit.h"

// Shared by the SRT and ASS writers.
namespace ExportKit::detail {
// The task an export reads: the latest task, or with allowImported the latest
// imported subtitle task; DomainError 4002 when there is none.
RTask exportTask(const RProject& project, bool allowImported);
// The given rows or the task's live rows, erased ones left out.
QList<RSubtitle> exportRows(const RTask& task, bool useGivenRows, const QList<RSubtitle>& rows);
QString speakerPrefix(const RSubtitle& row, bool showSpeaker);

// What one export of a task works on: its task, the file it writes, its rows
// and the two settings it reads once.
struct ExportJob {
    RTask task;
    QString path;
    QList<RSubtitle> rows;
    bool showSpeaker = true;
    qint64 widthLimit = 20;
};
// Creates the default destination's folder when no destination is given.
ExportJob prepareExport(const RProject& project, bool allowImported, bool useGivenRows,
                        const std::optional<QString>& destination, const QString& defaultPath,
                        const QList<RSubtitle>& givenRows);
} // namespace ExportKit::detail
