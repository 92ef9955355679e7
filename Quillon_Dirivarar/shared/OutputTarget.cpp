// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/OutputTarget.h"

#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "velkkit/MacOSKit.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace OutputTarget {
namespace {

// A question names this many files at most; a batch may replace hundreds.
constexpr qsizetype kNamedFiles = 10;

bool existsAt(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

bool isSameFile(const QString& a, const QString& b) {
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QString first = QFileInfo(a).canonicalFilePath();
    const QString second = QFileInfo(b).canonicalFilePath();
    if (first.isEmpty() || second.isEmpty())
        return false;
    if (first == second)
        return true;
    // Another name of the same file: a hard link, a bind mount.
    struct stat one {
    }, other{};
    return ::stat(QFile::encodeName(a).constData(), &one) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &other) == 0 && one.st_dev == other.st_dev &&
           one.st_ino == other.st_ino;
}

Standing examine(const QStringList& targets, const QStringList& media) {
    Standing standing;
    for (const QString& target : targets) {
        for (const QString& source : media)
            if (isSameFile(target, source)) {
                if (!standing.overMedia)
                    standing.overMedia = target;
                break;
            }
        if (!standing.overMedia || *standing.overMedia != target)
            if (existsAt(target) && !standing.existing.contains(target))
                standing.existing << target;
    }
    return standing;
}

QString refusalText(const QString& target) {
    return Texts::textTheExportCannotBeSavedOverTheMediaItIsMadeFr().arg(target);
}

QString replaceQuestion(const QStringList& existing) {
    if (existing.size() == 1)
        return Texts::text1AlreadyExistsDoYouWantToReplaceIt().arg(existing.first());
    QStringList named = existing.mid(0, kNamedFiles);
    if (existing.size() > kNamedFiles)
        named << QStringLiteral("…");
    return Texts::textTheseFilesAlreadyExist1DoYouWantToReplaceThe().arg(named.join(u'\n'));
}

Asking desktopAsking() {
    return {[](const QString& refusal) { MacOSKit::showAlert(QString(), refusal); },
            [](const QString& question) { return MacOSKit::confirmWarning(question, Texts::textReplace()); }};
}

bool approve(const QStringList& targets, const QStringList& media, const Asking& asking) {
    const Standing standing = examine(targets, media);
    if (standing.overMedia) {
        if (asking.refuse)
            asking.refuse(refusalText(*standing.overMedia));
        return false;
    }
    if (standing.existing.isEmpty())
        return true;
    // Without a way to ask, nothing is replaced.
    return asking.confirmReplace && asking.confirmReplace(replaceQuestion(standing.existing));
}

bool approve(const QString& target, const QStringList& media, const Asking& asking) {
    return approve(QStringList{target}, media, asking);
}

std::optional<QString> approved(const std::optional<QString>& chosen, const QStringList& media, const Asking& asking) {
    if (!chosen || chosen->isEmpty() || !approve(*chosen, media, asking))
        return std::nullopt;
    return chosen;
}

void refuseOverMedia(const QString& target, const QStringList& media, const QString& domain, qint64 code) {
    for (const QString& source : media)
        if (isSameFile(target, source))
            throw DomainError(domain, code, refusalText(target));
}

} // namespace OutputTarget
