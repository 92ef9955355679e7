// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorwin/EditorSrtSave.h"

#include "editor/kits/ExportKit_Editor.h"
#include "subtitles/ExportKit.h"
#include "velkkit/FileWrite.h"

#include <QFileInfo>

namespace EditorSrtSave {

// Builds SRT text from a sorted copy of the task's rows, offers a file name taken from the
// project's, and hands the text to a writer that throws on failure.
QString defaultName(const RProject& project) {
    const QString last = QFileInfo(project.fileName).fileName();
    const QString base = QFileInfo(last).completeBaseName();
    // A name such as ".mp4" has an empty base, so the whole name is offered instead.
    return base.isEmpty() ? last : base;
}

QString srtText(const RTask& task, const QList<RSubtitle>& rows, Mode mode) {
    QList<RSubtitle> sorted = rows;
    RSubtitleOrder::sortStandard(sorted);
    return ExportKit::saveSrtText(task, sorted, SubtitleExportTarget::file, mode == Mode::translation);
}

void writeTextFile(const QString& path, const QString& text) {
    FileWrite::writeTextOrThrow(path, text);
}

} // namespace EditorSrtSave
