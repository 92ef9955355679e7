// SPDX-License-Identifier: GPL-3.0-or-later
#include "subtitles/ChapterKit.h"

#include "texts/Texts.h"

#include "data/ChapterDBHelper.h"
#include "subtitles/ExportKit.h"
#include "velkkit/DomainError.h"
#include "velkkit/VelkApp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ChapterKit {

// Turns a project's chapters into FFmpeg metadata, writes it to the project folder, and removes
// files or folders. exportChapters loads the chapters and lets chaptersMetadataText build the
// text, which passes each title through escapeFFMetadata; standard exceptions on the way become an
// empty result. removeFileIfExists works apart from this and throws on failure.
QString escapeFFMetadata(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'=' || c == u';' || c == u'#' || c == u'\\' || c == u'\n' || c == u'\r')
            out += u'\\';
        out += c;
    }
    return out;
}

QString chaptersMetadataText(const QList<RChapter>& chapters, qint64 audioLength) {
    QString text = QStringLiteral(";FFMETADATA1\n\n");
    const qint64 openEnd = audioLength != 0 ? audioLength : 99999999;
    for (qsizetype i = 0; i < chapters.size(); ++i) {
        const RChapter& chapter = chapters[i];
        if (i > 0)
            text += u'\n';
        // Chapter times are in seconds and the open end is already in milliseconds: a chapter from
        // 90 to 125 gives START=90000 and END=125000.
        text += QStringLiteral("[CHAPTER]\nTIMEBASE=1/1000\nSTART=") + QString::number(chapter.startTime * 1000) +
                QStringLiteral("\nEND=") + QString::number(chapter.endTime ? *chapter.endTime * 1000 : openEnd) +
                QStringLiteral("\ntitle=") + escapeFFMetadata(chapter.title) + u'\n';
    }
    return text;
}

std::optional<QString> exportChapters(const RProject& project) {
    try {
        const QList<RChapter> chapters = ChapterDBHelper::chapters(project.projectId);
        // Returns before the folder is touched, so an earlier chapters.txt stays there.
        if (chapters.isEmpty())
            return std::nullopt;
        const QString text = chaptersMetadataText(chapters, project.audioLen);
        const QString folder = project.projectFolder();
        VelkApp::makePath(folder);
        const QString path = QDir(folder).filePath(QStringLiteral("chapters.txt"));
        // Written beside the old file and renamed over it: a failed write
        // leaves the earlier file in place and never reports it as the result.
        ExportKit::writeTextAtomically(path, text);
        if (QFileInfo(path).isFile())
            return path;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

void removeFileIfExists(const QString& path) {
    const QFileInfo info(path);
    // exists() follows links and is false for a dangling one, so the link is tested separately.
    if (!info.exists() && !info.isSymLink())
        return;
    // A link to a folder is removed as a file; removeRecursively would delete the contents of the
    // folder it points to.
    const bool removed = info.isDir() && !info.isSymLink() ? QDir(path).removeRecursively() : QFile::remove(path);
    if (!removed)
        throw DomainError(QStringLiteral("QFileDevice"), 1, Texts::textCouldNotRemove1().arg(path));
}

} // namespace ChapterKit
