// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppEditorNeighbours.h"

#include "editor/TaskEditorViewModel.h"
#include "media/MediaAnalysis.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"

#include <QDir>

void AppEditorNeighbours::requestThumbnails(TaskEditorViewModel& editor, const QList<RSubtitle>& rows) {
    // One ffmpeg run renders a batch; a long list goes in several.
    constexpr qsizetype kBatch = 100;
    constexpr int kWidth = 320;
    QList<qint64> starts;
    QList<qint64> ids;
    for (const RSubtitle& row : rows) {
        starts << row.t0;
        ids << row.id;
    }
    if (starts.isEmpty())
        return;
    const RProject project = editor.project();
    const QUrl address(project.fileUrl);
    const QString media = address.isLocalFile() ? address.toLocalFile() : project.fileUrl;
    const QString folder = project.thumbnailsFolder();
    m_runner.run(
        &editor,
        [media, folder, starts](const CancelToken& cancel) {
            QDir().mkpath(folder);
            for (qsizetype at = 0; at < starts.size() && !cancel.isCancelled(); at += kBatch)
                MediaKit::generateSubtitleThumbnails(media, folder, starts.mid(at, kBatch), kWidth, cancel);
        },
        std::function<void(const WorkResult<void>&)>([&editor, ids](const WorkResult<void>& result) {
            if (result.cancelled)
                return;
            if (result.error) {
                LogMan::app().error(QStringLiteral("thumbnails failed: ") + result.error->localizedDescription());
                editor.raiseToast(QStringLiteral("⚠️ ") + result.error->localizedDescription());
                return;
            }
            ObjectStore::write([&](WriteTxn& txn) {
                for (qint64 id : ids)
                    txn.modify<RSubtitle>(id, [](RSubtitle& row) { row.thumbnail = true; });
            });
        }));
}
