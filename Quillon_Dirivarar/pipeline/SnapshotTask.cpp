// SPDX-License-Identifier: GPL-3.0-or-later
#include "pipeline/SnapshotTask.h"

#include "data/RModel.h"
#include "data/RSubtitle.h"
#include "pipeline/ProjectKit.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Templates.h"
#include "subtitles/SubtitlesCoder.h"
#include "texts/Texts.h"
#include "velkkit/UIDKit.h"

#include <QFileInfo>

#include <algorithm>

TMediaSubtitleInfo importedSubtitleFileInfo() {
    TMediaSubtitleInfo info;
    info.codec = QStringLiteral("subrip");
    info.language = QStringLiteral("auto");
    info.subFileName = QString();
    return info;
}

RTask createSnapshotTask(const TMediaSubtitleInfo& info, const RProject& project, const QString& srtText,
                         bool updateProjectLength, const QString& sourceTextForm) {
    const Subtitles subtitles = Subtitles::Coder::SRT().decode(srtText);

    QString name = info.language;
    QString code = QStringLiteral("auto");
    if (const auto lang = ObjectStore::first<RLang>(Query().where(QStringLiteral("iso6392"), info.language))) {
        code = lang->code;
        name = lang->desc;
    } else if (info.title && !info.title->isEmpty()) {
        name = *info.title;
    }

    RTask task;
    task.isFFExtractSub = true;
    task.engine = TranscribeEngine::importFromMedia;
    task.taskId = UIDKit::dateId();
    task.project = Link<RProject>::to(project);
    const auto model = ObjectStore::resolve(project.model);
    task.modelKey = model ? model->modelKey : QString();
    task.lang = code;
    task.audioLen = subtitles.cues.empty() ? project.audioLen : qint64(subtitles.cues.back().endTime.timeInMillisecond);
    task.threads = project.threads;
    task.segmentMaxLen = project.segmentMaxLen;
    task.wrap = project.wrap;
    task.taskViewTextTemplate = SettingsStore::read(SettingsKey::latest_big_text_editor_template);
    // The task of a project made from a subtitle file (the one that gives the
    // project its length) opens as a transcribed one does: in the text mode
    // when that is the default. A snapshot beside a task keeps the editor's.
    if (updateProjectLength && SettingsStore::read(SettingsKey::task_default_text_mode))
        task.taskViewStyle = RTaskViewStyle::texteditor;
    if (project.wrap == RWrap::newSegment && project.segmentMaxLen == 1)
        task.wordLevel = true;
    task.dictTranslateEnable = project.dictTranslateEnable;
    task.dictTranslateGroup = project.dictTranslateGroup;
    task.snapshotName = name;
    task.sourceTextForm = sourceTextForm;
    task.createTime = QDateTime::currentDateTime();

    const QString projectName = QFileInfo(project.fileName).completeBaseName();
    ObjectStore::write([&](WriteTxn& t) {
        t.add(task);
        if (updateProjectLength)
            t.modify<RProject>(project.projectId, [&](RProject& stored) { stored.audioLen = task.audioLen; });
        qint64 nextId = t.nextKey<RSubtitle>();
        qint64 k = 1;
        // The rows go in a batch at a time through one statement: a long
        // file's rows are neither inserted one by one nor all held at once.
        constexpr qsizetype kBatch = 1024;
        QList<RSubtitle> batch;
        batch.reserve(std::min<qsizetype>(kBatch, qsizetype(subtitles.cues.size())));
        for (const Subtitles::Cue& cue : subtitles.cues) {
            RSubtitle& row = batch.emplaceBack(ProjectKit::cueRow(cue, project, projectName, task.taskId, k++));
            row.id = nextId++;
            if (batch.size() == kBatch) {
                t.addAll(batch);
                batch.clear();
            }
        }
        if (!batch.isEmpty())
            t.addAll(batch);
    });
    return ObjectStore::object<RTask>(task.taskId).value_or(task);
}
