// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/FolderAccess.h"
#include "velkkit/FileWrite.h"

#include "texts/Texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace FolderAccess {

// Judges a folder by climbing from its path to the nearest place that exists and asking the system
// whether entries may be created there. No value comes back when nothing stands in the way, and
// also for an empty name. The text for a folder that could not be made reuses this check to add a
// reason.
std::optional<QString> whyNotWritable(const QString& folder) {
    if (folder.isEmpty())
        return std::nullopt;
    // Where it would be made, when it is not there yet.
    QString at = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // exists() follows links, so a dangling link looks absent; the isSymLink test stops the climb
    // there, and the link is then reported as not being a folder.
    while (!QFileInfo::exists(at) && !QFileInfo(at).isSymLink()) {
        const QString up = QFileInfo(at).absolutePath();
        // The root is its own parent, so without this test the climb would never end.
        if (up == at)
            return std::nullopt;
        at = up;
    }
    const QString shown = QDir::toNativeSeparators(at);
    if (!QFileInfo(at).isDir())
        return Texts::text1IsAFileNotAFolder().arg(shown);
    // By the effective rights, which is what a later write is judged by.
    if (::faccessat(AT_FDCWD, QFile::encodeName(at).constData(), W_OK | X_OK, AT_EACCESS) == 0)
        return std::nullopt;
    const int error = errno;
    switch (error) {
    case EROFS:
        return Texts::textTheFolder1IsReadOnlyNothingCanBeWrittenInIt().arg(shown);
    case EACCES:
    case EPERM:
        return Texts::textQuillonHasNoRightToWriteInTheFolder1().arg(shown);
    default:
        return Texts::textTheFolder1CannotBeWritten2().arg(shown, FileWrite::systemReasonInWords(error));
    }
}

QString notMadeText(const QString& folder) {
    const QString made = Texts::textTheFolder1CouldNotBeMade().arg(QDir::toNativeSeparators(folder));
    const auto why = whyNotWritable(folder);
    return why ? made + u' ' + *why : made;
}

} // namespace FolderAccess
