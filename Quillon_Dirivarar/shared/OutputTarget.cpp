// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/OutputTarget.h"

#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "velkkit/FileWrite.h"
#include "velkkit/MacOSKit.h"

#include <QFile>
#include <QFileInfo>
#include <QPair>
#include <QSet>

#include <cerrno>
#include <optional>

#include <sys/stat.h>

namespace OutputTarget {
namespace {

// A question names this many files at most; a batch may replace hundreds.
constexpr qsizetype kNamedFiles = 10;

bool existsAt(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The file a path names (its device and inode, links followed); none when
// nothing is there.
std::optional<QPair<quint64, quint64>> fileIdentity(const QString& path) {
    struct stat info {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return QPair<quint64, quint64>(quint64(info.st_dev), quint64(info.st_ino));
}

std::function<QList<KnownMedia>()>& knownMediaList() {
    static std::function<QList<KnownMedia>()> list;
    return list;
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

void setKnownMedia(std::function<QList<KnownMedia>()> list) {
    knownMediaList() = std::move(list);
}

namespace {

// The project whose media (or, with readFrom, whose subtitle file) stands at
// path, out of the list read once for a whole check (a batch names hundreds
// of targets): read only when a file is at one of them.
std::optional<KnownMedia> knownMediaAt(const QString& path, std::optional<QList<KnownMedia>>& known,
                                       bool readFrom = false) {
    // Only a file that is there can be written over.
    struct stat target {};
    if (!knownMediaList() || path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &target) != 0)
        return std::nullopt;
    if (!known)
        known = knownMediaList()();
    for (const KnownMedia& media : std::as_const(*known)) {
        if (media.readFrom != readFrom)
            continue;
        struct stat other {};
        if (::stat(QFile::encodeName(media.path).constData(), &other) == 0 && other.st_dev == target.st_dev &&
            other.st_ino == target.st_ino)
            return media;
    }
    return std::nullopt;
}

} // namespace

std::optional<KnownMedia> knownMediaAt(const QString& path) {
    std::optional<QList<KnownMedia>> known;
    return knownMediaAt(path, known);
}

QString avoidingKnownMedia(const QString& path) {
    std::optional<QList<KnownMedia>> known;
    if (!knownMediaAt(path, known))
        return path;
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    const QString base = suffix.isEmpty() ? info.fileName() : info.completeBaseName();
    for (int n = 2;; ++n) {
        const QString name = base + u' ' + QString::number(n) + (suffix.isEmpty() ? QString() : u'.' + suffix);
        const QString candidate = info.dir().filePath(name);
        if (!knownMediaAt(candidate, known))
            return candidate;
    }
}

Standing examine(const QStringList& targets, const QStringList& media, bool otherMedia) {
    Standing standing;
    std::optional<QList<KnownMedia>> known;
    // Each file is looked at once: a batch names hundreds of targets over as
    // many media files. Two names are the same file when they lead to one
    // device and inode, as isSameFile() holds.
    QSet<QPair<quint64, quint64>> mediaFiles;
    for (const QString& source : media)
        if (const auto identity = fileIdentity(source))
            mediaFiles.insert(*identity);
    for (const QString& target : targets) {
        if (!mediaFiles.isEmpty())
            if (const auto identity = fileIdentity(target); identity && mediaFiles.contains(*identity))
                if (!standing.overMedia)
                    standing.overMedia = target;
        if (!standing.overMedia && otherMedia)
            if (const auto other = knownMediaAt(target, known)) {
                standing.overMedia = target;
                standing.mediaOfProject = other->project;
            }
        if (!standing.overMedia || *standing.overMedia != target)
            if (existsAt(target) && !standing.existing.contains(target)) {
                standing.existing << target;
                if (const auto source = knownMediaAt(target, known, true))
                    standing.readFrom.append({target, source->project, true});
            }
    }
    return standing;
}

QString refusalText(const QString& target) {
    return Texts::textTheExportCannotBeSavedOverTheMediaItIsMadeFr().arg(target);
}

QString refusalText(const QString& target, const QString& project) {
    return Texts::textTheFileCannotBeSavedOverTheMediaOfTheProject().arg(target, project);
}

std::optional<QString> folderAmong(const QStringList& existing) {
    for (const QString& target : existing) {
        const QFileInfo info(target);
        // A link is replaced itself, wherever it points.
        if (info.isDir() && !info.isSymLink())
            return target;
    }
    return std::nullopt;
}

QString folderRefusalText(const QString& target) {
    return FileWrite::failureText(target, FileWrite::reasonOfErrno(EISDIR));
}

QString replaceQuestion(const QStringList& existing, const QList<KnownMedia>& readFrom) {
    // A file a project was read from is named as that, whatever else is asked.
    const auto whose = [&readFrom](const QString& target) -> std::optional<QString> {
        for (const KnownMedia& source : readFrom)
            if (source.path == target)
                return Texts::textThisIsTheFileTheProject1WasMadeFrom().arg(source.project);
        return std::nullopt;
    };
    if (existing.size() == 1) {
        const QString question = Texts::text1AlreadyExistsDoYouWantToReplaceIt().arg(existing.first());
        const auto source = whose(existing.first());
        return source ? question + u'\n' + *source : question;
    }
    // The files read from come first, so that no cut of the list hides them.
    QStringList ordered;
    for (const QString& target : existing)
        if (whose(target))
            ordered << target;
    for (const QString& target : existing)
        if (!whose(target))
            ordered << target;
    QStringList named;
    for (const QString& target : ordered.mid(0, kNamedFiles)) {
        const auto source = whose(target);
        named << (source ? target + QStringLiteral(" — ") + *source : target);
    }
    if (existing.size() > kNamedFiles)
        named << QStringLiteral("…");
    return Texts::textTheseFilesAlreadyExist1DoYouWantToReplaceThe().arg(named.join(u'\n'));
}

Asking desktopAsking() {
    return {[](const QString& refusal) { MacOSKit::showFailure(QString(), refusal); },
            [](const QString& question) { return MacOSKit::confirmReplace(question, Texts::textReplace()); }};
}

bool approve(const QStringList& targets, const QStringList& media, const Asking& asking) {
    const Standing standing = examine(targets, media, !asking.remakesProjectsMedia);
    if (standing.overMedia) {
        // The next save dialog does not open where the refused file was chosen.
        MacOSKit::forgetSaveFolder(*standing.overMedia);
        if (asking.refuse)
            asking.refuse(standing.mediaOfProject ? refusalText(*standing.overMedia, *standing.mediaOfProject)
                                                  : refusalText(*standing.overMedia));
        return false;
    }
    if (standing.existing.isEmpty())
        return true;
    // A folder is no file to replace: a write there fails whatever the
    // answer, so it is named as the folder it is and nothing is asked.
    if (const auto folder = folderAmong(standing.existing)) {
        if (asking.refuse)
            asking.refuse(folderRefusalText(*folder));
        return false;
    }
    // Without a way to ask, nothing is replaced.
    return asking.confirmReplace && asking.confirmReplace(replaceQuestion(standing.existing, standing.readFrom));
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
    if (const auto other = knownMediaAt(target))
        throw DomainError(domain, code, refusalText(target, other->project));
}

} // namespace OutputTarget
