#include "subtitles/ChapterKit.h"

#include "data/ChapterDBHelper.h"
#include "subtitles/ExportKit.h"
#include "velkkit/DomainError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// FFmpeg's metadata syntax gives '=', ';', '#', '\' and line breaks a meaning;
// a backslash before them makes them plain text.
QString escapedTitle(const QString& title) {
    QString out;
    for (QChar c : title) {
        if (c == u'=' || c == u';' || c == u'#' || c == u'\\' || c == u'\n')
            out += u'\\';
        out += c;
    }
    return out;
}

} // namespace

namespace ChapterKit {

QString chaptersMetadata(const QList<RChapter>& chapters, qint64 audioLength) {
    QStringList blocks{QStringLiteral(";FFMETADATA1\n")};
    for (const RChapter& chapter : chapters) {
        const qint64 end = chapter.endTime ? *chapter.endTime * 1000 : (audioLength == 0 ? 99999999 : audioLength);
        blocks << QStringLiteral("[CHAPTER]\nTIMEBASE=1/1000\nSTART=%1\nEND=%2\ntitle=%3\n")
                      .arg(chapter.startTime * 1000)
                      .arg(end)
                      .arg(escapedTitle(chapter.title));
    }
    return blocks.join(u'\n');
}

std::optional<QString> exportChapters(const RProject& project) {
    try {
        const QList<RChapter> chapters = ChapterDBHelper::chapters(project.projectId);
        if (chapters.isEmpty())
            return std::nullopt;
        const QString text = chaptersMetadata(chapters, project.audioLen);
        const QString folder = project.projectFolder();
        QDir().mkpath(folder);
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
    if (!info.exists() && !info.isSymLink())
        return;
    const bool removed = info.isDir() && !info.isSymLink() ? QDir(path).removeRecursively() : QFile::remove(path);
    if (!removed)
        throw DomainError(QStringLiteral("QFileDevice"), 1, QStringLiteral("Could not remove %1").arg(path));
}

} // namespace ChapterKit
