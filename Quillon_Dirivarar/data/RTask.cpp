// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/RTask.h"

#include "data/RProject.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Live.h"
#include "velkkit/MText.h"
#include "velkkit/NumberText.h"

#include <QDir>

#include <algorithm>

// Derives labels, a WAV path and resume behaviour from the stored fields of a task. The accessors
// compute their result on each call and reach those fields through self(), a downcast without a
// runtime check, so the object must really be part of an RTask. Display names build on
// snapshotTitle(), and pauseCutShortRun() asks resumesWhereItStopped() how much progress to keep.
const RTask& RecordOps<RTask>::self() const {
    return static_cast<const RTask&>(*this);
}

QString RecordOps<RTask>::snapshotTitle() const {
    // An imported subtitle file names no language, and its task is stored
    // under the language code "auto".
    if (self().engine == TranscribeEngine::importFromMedia && self().snapshotName == QLatin1String("auto"))
        return MText::sysAuto();
    return self().snapshotName;
}

QString RecordOps<RTask>::snapshotDisplayName() const {
    const QString title = snapshotTitle();
    return title.isEmpty() ? MText::sysDefault() : title;
}

QString RecordOps<RTask>::snapshotFromDisplayName() const {
    return self().snapshotFrom.isEmpty() ? MText::sysDefault() : self().snapshotFrom;
}

QString RecordOps<RTask>::rangeDurationText() const {
    // Whole seconds only: a range from 1500 to 4400 ms gives 2900 / 1000 = 2.
    const qint64 seconds = (self().subRangeEnd - self().subRangeStart) / 1000;
    return Int::secondsDurationText(seconds, UnitsStyle::abbreviated);
}

std::optional<QString> RecordOps<RTask>::audioPath() const {
    const auto projectId = self().project.key();
    if (!projectId)
        return std::nullopt;
    return QDir(projectFolderPath(*projectId)).filePath(self().taskId + QLatin1String(".wav"));
}

bool RecordOps<RTask>::hidesSidebar() const {
    // The setting is read only for stream tasks; other kinds return false first.
    return self().fileKind == TaskFileKind::stream && SettingsStore::read(SettingsKey::stream_project_hidesidebar);
}

bool RecordOps<RTask>::resumesWhereItStopped() const {
    return self().engine == TranscribeEngine::localWhisper || self().engine == TranscribeEngine::apple ||
           self().engine == TranscribeEngine::parakeet;
}

// Changes only the object passed in, so storing it is left to the caller. A localWhisper task
// matches neither branch and keeps its progress as it stands. For apple and parakeet, currentT1
// 30000 of audioLen 120000 gives 0.25.
void pauseCutShortRun(RTask& task) {
    task.state = TaskState::paused;
    if (!task.resumesWhereItStopped()) {
        task.currentPrecent = 0;
        task.currentRemainTime.reset();
    } else if (task.engine == TranscribeEngine::apple || task.engine == TranscribeEngine::parakeet) {
        // It goes on after its last stored row, where the task's position
        // stands; what it had decoded beyond that is decoded again.
        task.currentPrecent =
            task.audioLen > 0 ? std::min(1.0f, float(double(task.currentT1) / double(task.audioLen))) : 0.0f;
        if (task.currentPrecent <= 0)
            task.currentRemainTime.reset();
    }
}

// An import ignores the number and may give an empty label; otherwise 3 gives "R3" for a range
// task and "S3" for other types.
QString RecordOps<RTask>::shortLabel(qint64 number) const {
    if (self().engine == TranscribeEngine::importFromMedia)
        return snapshotTitle();
    return (self().taskType == RTaskType::range ? QStringLiteral("R") : QStringLiteral("S")) + QString::number(number);
}
