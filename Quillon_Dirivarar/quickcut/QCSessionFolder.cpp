// SPDX-License-Identifier: GPL-3.0-or-later
#include "quickcut/QCSessionFolder.h"

#include "media/MediaKit.h"
#include "texts/Texts.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace QCSessionFolder {

// Checks the user's cache folder and gives each media file a folder of its own in it. ensure does
// the main work: it resolves the cache folder, takes the name from folderName, creates the folder
// and accepts it only if it really lies directly in the cache folder. checkCacheFolder and
// unreadableReason are tests made beforehand, which create nothing. The functions keep no state,
// so the same media path leads to the same folder again in a later session.
CacheFolderState checkCacheFolder(const std::optional<QString>& path) {
    if (!path || path->isEmpty())
        return CacheFolderState::notSet;
    const QFileInfo info(*path);
    // QFileInfo follows links, so a link to a folder passes, while a link whose target is gone
    // counts as missing.
    if (!info.exists() || !info.isDir())
        return CacheFolderState::missing;
    // By the effective rights, which is what a later write is judged by.
    if (::faccessat(AT_FDCWD, QFile::encodeName(*path).constData(), W_OK | X_OK, AT_EACCESS) != 0)
        return CacheFolderState::notWritable;
    return CacheFolderState::usable;
}

QString folderName(const QString& mediaPath) {
    const QFileInfo info(mediaPath);
    // Cuts at the last dot only: "talk.final.mp4" gives "talk.final", and ".mp4" gives an empty
    // name, which becomes "_" below.
    const QString base = info.completeBaseName();
    QString cleaned;
    cleaned.reserve(base.size());
    for (const QChar c : base) {
        const bool unsafe = c == u'/' || c == u'\\' || c.category() == QChar::Other_Control ||
                            c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph;
        cleaned += unsafe ? u'_' : c;
    }
    cleaned = cleaned.trimmed();
    while (cleaned.startsWith(u'.'))
        cleaned.remove(0, 1);
    if (cleaned.isEmpty())
        cleaned = QStringLiteral("_");
    // The path is made absolute and cleaned of "." and ".." first, so that different spellings of
    // one path give one digest. Links are not resolved, and a media file that is moved gets a new
    // folder.
    const QByteArray digest =
        QCryptographicHash::hash(QDir::cleanPath(info.absoluteFilePath()).toUtf8(), QCryptographicHash::Sha256);
    return cleaned + u'-' + QString::fromLatin1(digest.toHex().left(8));
}

std::optional<QString> ensure(const QString& cacheFolder, const QString& mediaPath, QString* error) {
    const auto fail = [error](const QString& reason) -> std::optional<QString> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    // Resolved first because the check at the end compares it with another resolved path; it is
    // empty when the folder does not exist.
    const QString cacheRoot = QFileInfo(cacheFolder).canonicalFilePath();
    if (cacheRoot.isEmpty())
        return fail(Texts::textTheCacheFolderDoesNotExist1().arg(QDir::toNativeSeparators(cacheFolder)));
    const QString folder = QDir(cacheRoot).filePath(folderName(mediaPath));
    std::error_code code;
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(folder).toStdString()), code);
    // Creating a folder that is already there is no error, so a later session passes here too.
    if (code || !QFileInfo(folder).isDir())
        return fail(code ? QString::fromStdString(code.message())
                         : Texts::textNotAFolder1().arg(QDir::toNativeSeparators(folder)));
    // A link planted under the folder's name must not lead elsewhere.
    const QString resolved = QFileInfo(folder).canonicalFilePath();
    // The parent must be the cache folder itself: with the cache in /c, a folder that resolves to
    // /d/talk-1a2b3c4d is refused.
    if (resolved.isEmpty() || QFileInfo(resolved).path() != cacheRoot)
        return fail(Texts::textTheSessionFolderLiesOutsideTheCacheFolder1().arg(QDir::toNativeSeparators(folder)));
    return resolved;
}

// Absent means readable; a value is the reason for a refusal, which callers put into their
// message.
std::optional<QString> unreadableReason(const QString& mediaPath) {
    return MediaKit::mediaReadObstacle(mediaPath);
}

} // namespace QCSessionFolder
