// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorwin/EditorSrtSave.h"

#include "editor/kits/ExportKit_Editor.h"
#include "subtitles/ExportKit.h"
#include "velkkit/DomainError.h"
#include "velkkit/MText.h"

#include <QFileInfo>
#include <QSaveFile>

namespace EditorSrtSave {

QString defaultName(const RProject& project) {
    const QString last = QFileInfo(project.fileName).fileName();
    const QString base = QFileInfo(last).completeBaseName();
    return base.isEmpty() ? last : base;
}

QString srtText(const RTask& task, const QList<RSubtitle>& rows, Mode mode) {
    QList<RSubtitle> sorted = rows;
    RSubtitleOrder::sortStandard(sorted);
    return ExportKit::saveSrtText(task, sorted, SubtitleExportTarget::file, mode == Mode::translation);
}

void writeTextFile(const QString& path, const QString& text) {
    QSaveFile file(path);
    const QByteArray bytes = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw DomainError::text(MText::sysFailed() + QStringLiteral(": ") + path + QStringLiteral(" (") +
                                file.errorString() + QStringLiteral(")"));
}

} // namespace EditorSrtSave
