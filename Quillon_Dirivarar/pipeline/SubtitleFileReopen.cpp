// SPDX-License-Identifier: GPL-3.0-or-later
#include "pipeline/SubtitleFileReopen.h"

#include "pipeline/GlobalViewModel.h"
#include "pipeline/ProjectKit.h"
#include "pipeline/SnapshotTask.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"
#include "subtitles/SubtitlesCoder.h"
#include "texts/Texts.h"

#include <QFileInfo>
#include <QUrl>

namespace SubtitleFileReopen {

std::optional<Source> sourceOf(const RProject& project) {
    if (project.fileKind != ProjectFileKind::srt || project.state == ProjectState::deleted)
        return std::nullopt;
    // The imported task is looked up, not the latest one, since only its rows can be compared with
    // the file.
    auto task = ObjectStore::resolve(project.latestImportedSubTask);
    if (!task || task->state == TaskState::deleted)
        return std::nullopt;
    // The stored value may be a file URL or a plain path. "/a/b.srt" has no scheme, so it does not
    // count as a local file URL and is used as it stands.
    const QUrl url(project.fileUrl);
    const QString path = url.isLocalFile() ? url.toLocalFile() : project.fileUrl;
    if (path.isEmpty())
        return std::nullopt;
    return Source{path, *task};
}

bool rowsAsRead(const RProject& project, const Source& source, const QByteArray& bytes) {
    const TextFileDecoding::Form form = TextFileDecoding::Form::fromStored(source.task.sourceTextForm);
    const auto first = TextFileDecoding::decodeAs(bytes, form.charset);
    if (!first)
        return false;
    Subtitles subtitles;
    try {
        subtitles = Subtitles::Coder::SRT().decode(first->text);
    } catch (const DomainError&) {
        return false;
    }
    const QList<RSubtitle> rows = ProjectKit::activeSubtitles(source.task.taskId);
    // Equal counts also keep the index into the cues below in range.
    if (rows.size() != qsizetype(subtitles.cues.size()))
        return false;
    const QString projectName = QFileInfo(project.fileName).completeBaseName();
    // Counts from 1 as createSnapshotTask does, so cueRow gets the same arguments as when the rows
    // were stored and a difference means that the row or the file has changed.
    qint64 order = 1;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const RSubtitle expected =
            ProjectKit::cueRow(subtitles.cues[std::size_t(i)], project, projectName, source.task.taskId, order++);
        const RSubtitle& row = rows.at(i);
        // A speaker or a text1 counts as a change by itself, whatever the cue holds.
        if (row.text != expected.text || row.t0 != expected.t0 || row.t1 != expected.t1 || !row.speaker.isEmpty() ||
            !row.text1.isEmpty())
            return false;
    }
    return true;
}

// Runs as several separate writes, not one transaction: the new task, the optional version, the
// deletion, then the project's links. The decoder can throw only in the first, before anything is
// stored.
RTask reopen(const RProject& project, const Source& source, const TextFileDecoding::Decoded& reading,
             const std::optional<QString>& keepAs) {
    // The new rows first: a file the SRT reader refuses changes nothing.
    const RTask made =
        createSnapshotTask(importedSubtitleFileInfo(), project, reading.text, true, reading.form.storedText());
    // Has to come before deleteTask, while the old task and its rows are still there to be kept.
    if (keepAs)
        ProjectKit::createSnapshot(source.task, *keepAs, false);
    // The old task goes before the project names the new one, so that an
    // editor showing it follows the project to its new rows.
    GlobalViewModel::deleteTask(source.task);
    // Both links move to the new task, so the next sourceOf returns it and rowsAsRead decodes the
    // file by the form stored with it.
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(project.projectId, [&](RProject& stored) {
            stored.latestTask = Link<RTask>::to(made);
            stored.latestImportedSubTask = Link<RTask>::to(made);
            stored.stateMsg = Texts::textReadAs1AsChosen().arg(reading.form.displayName());
        });
    });
    LogMan::app().info(QStringLiteral("subtitle file read again as ") + QString::fromLatin1(reading.form.charset) +
                       QStringLiteral(": ") + QFileInfo(source.path).fileName());
    return made;
}

} // namespace SubtitleFileReopen
