// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/MFileBook.h"

#include "platform/settings/SettingsStore.h"
#include "shared/CrashReporter.h"
#include "shared/LogMan.h"
#include "velkkit/Hashes.h"
#include "velkkit/StringExt.h"
#include "velkkit/VelkApp.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <sys/stat.h>

#include <cstdio>

namespace {

// Error codes of a failed bookmark creation, in the file-read range of the
// platform's error numbers: 256 stands for a read failure without a more
// specific cause and is not worth a crash report.
constexpr qint64 kReadUnknownError = 256;
constexpr qint64 kReadNoPermissionError = 257;
constexpr qint64 kReadNoSuchFileError = 260;
const QString kErrorDomain = QStringLiteral("NSCocoaErrorDomain");

void diagnostic(const QString& text) {
    CrashReporter::addBreadcrumb(text);
}

// Both numbers are needed, since inode numbers are unique only within one file system.
struct Identity {
    qulonglong device = 0;
    qulonglong inode = 0;
};

// stat follows symbolic links, so the identity is that of the target, and a dangling link has
// none.
std::optional<Identity> identityOf(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return Identity{static_cast<qulonglong>(info.st_dev), static_cast<qulonglong>(info.st_ino)};
}

// The empty check comes first because an empty path has no absolute form to give. A relative path
// is resolved against the working directory, and nothing has to exist there.
QString normalisedPath(const QUrl& url) {
    const QString path = url.isLocalFile() ? url.toLocalFile() : url.path();
    if (path.isEmpty())
        return {};
    // File names are byte strings here: the path is kept exactly as the file
    // system spells it, only made absolute and clean.
    return QFileInfo(path).absoluteFilePath();
}

// A folder also needs the execute right: with read alone its names can be listed but the files in
// it cannot be reached.
bool canRead(const QFileInfo& info) {
    return info.exists() && info.isReadable() && (!info.isDir() || info.isExecutable());
}

bool hasAccess(const QFileInfo& info, bool readWrite) {
    return canRead(info) && (!readWrite || info.isWritable());
}

bool hasNonAscii(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() > 0x7F)
            return true;
    return false;
}

} // namespace

// What a stored bookmark resolves to: the address and whether it is stale.
struct MFileBook::Resolution {
    QUrl url;
    bool stale = false;

    // Damaged or foreign data parses to an empty object, so it has no path and gives no result.
    // For a usable entry, stale means that the path still exists but should be saved again, either
    // because the recorded access is gone or because another file now stands there.
    static std::optional<Resolution> of(const QByteArray& data) {
        const QJsonObject entry = QJsonDocument::fromJson(data).object();
        const QString path = entry.value(QStringLiteral("path")).toString();
        if (path.isEmpty())
            return std::nullopt;
        const QFileInfo info(path);
        const bool readWrite = entry.value(QStringLiteral("access")).toString() == QStringLiteral("rw");
        // First with the recorded access (the security scope), then without any.
        bool stale = false;
        // Only a missing path ends the lookup. One that exists without the recorded rights, such
        // as a folder kept as "rw" that is now read-only, is still returned, but as stale.
        if (!hasAccess(info, readWrite)) {
            if (!info.exists())
                return std::nullopt;
            stale = true;
        }
        const auto identity = identityOf(path);
        // Catches a file replaced under the same name: the path and rights match, but the inode
        // differs. If stat fails there is nothing to compare, and the verdict above stands.
        if (identity && (QString::number(identity->device) != entry.value(QStringLiteral("dev")).toString() ||
                         QString::number(identity->inode) != entry.value(QStringLiteral("ino")).toString()))
            stale = true;
        return Resolution{QUrl::fromLocalFile(path), stale};
    }
};

MFileBook::MFileBook(Tracker track) : m_track(std::move(track)) {}

void MFileBook::track(const QString& event, const QUrl& url, const QString& callFrom) const {
    if (m_track)
        m_track(event, url, callFrom);
    else
        LogMan::app().debug(
            QStringLiteral("track: %1 MFailUrl=%2 MFailCallFrom=%3").arg(event, url.toString(), callFrom));
}

// Percent-encodes what lies outside ASCII, for example "é" to "%C3%A9". Normalisation leaves ASCII
// as it is, so the three key functions agree on such a text and differ only for raw stored text.
QString MFileBook::addressText(const QUrl& url) {
    return url.toString(QUrl::FullyEncoded);
}

// Composing first gives "é" the same key whether it was written as one character or as "e" with a
// combining accent. New entries are written under this key only.
std::optional<QString> MFileBook::standardKey(const QString& text) {
    return String::hash(text.normalized(QString::NormalizationForm_C), HashType::md5, HashOutputType::hex);
}

std::optional<QString> MFileBook::unnormalisedKey(const QString& text) {
    return String::hash(text, HashType::md5, HashOutputType::hex);
}

// Finds entries whose key was made from the decomposed spelling, "e" followed by its accent. Like
// the unnormalised key, it is used for lookup and never for saving.
std::optional<QString> MFileBook::decomposedKey(const QString& text) {
    return String::hash(text.normalized(QString::NormalizationForm_D), HashType::md5, HashOutputType::hex);
}

// Describes the file as a small JSON object with path, access, device and inode, which
// Resolution::of reads back; the member names must match on both sides. The device numbers are
// written as text because a JSON number held as a double is exact only up to 2^53.
std::optional<QByteArray> MFileBook::bookmarkData(const QUrl& url) {
    const QString path = normalisedPath(url);
    if (path.isEmpty())
        return std::nullopt;
    const QFileInfo info(path);
    if (!canRead(info))
        return std::nullopt;
    const auto identity = identityOf(path);
    if (!identity)
        return std::nullopt;
    // Folders are kept for reading and writing, files for reading only.
    QJsonObject entry{{QStringLiteral("path"), path},
                      {QStringLiteral("access"), info.isDir() ? QStringLiteral("rw") : QStringLiteral("r")},
                      {QStringLiteral("dev"), QString::number(identity->device)},
                      {QStringLiteral("ino"), QString::number(identity->inode)}};
    return QJsonDocument(entry).toJson(QJsonDocument::Compact);
}

// Stores a fresh bookmark when the file can be read; failing that, an older bookmark that still
// resolves counts as success. Only then is the failure tracked and, for some causes, sent to crash
// reporting. Outside the sandbox it succeeds without storing.
bool MFileBook::saveURL(const QUrl& url, const QString& callFrom) const {
    if (VelkApp::isOutsideSandbox())
        return true;

    if (const auto data = bookmarkData(url)) {
        const auto key = standardKey(addressText(url));
        if (!key)
            return false;
        UserDefaults::standard().setObject(*key, *data);
        return true;
    }

    // Passing true for skipSave is essential: restore would otherwise save a stale entry by
    // calling back into this method, and the two could call each other without end.
    if (restoreURL(url, true)) {
        track(QStringLiteral("Bookmark Fail Nil Fallback"), url, callFrom);
        return true;
    }
    // Matches the tags that restore passes when it refreshes a stale entry. That caller records
    // the failure itself, so nothing more is reported here.
    if (callFrom.startsWith(QStringLiteral("isStale-")))
        return false;

    track(QStringLiteral("Bookmark Fail Nil"), url, callFrom);
    const QFileInfo info(normalisedPath(url));
    // Existence is tested first, because a missing file also fails the read test and would
    // otherwise be reported as a permission error.
    const qint64 code = !info.exists()   ? kReadNoSuchFileError
                        : !canRead(info) ? kReadNoPermissionError
                                         : kReadUnknownError;
    if (code == kReadUnknownError)
        return false;
    CrashReporter::captureError(
        kErrorDomain, code, QStringLiteral("The file \u201c%1\u201d couldn\u2019t be opened.").arg(info.fileName()));
    return false;
}

std::optional<QUrl> MFileBook::restoreURL(const QString& text) const {
    const auto url = String::storedUrl(text);
    if (!url)
        return std::nullopt;
    if (VelkApp::isOutsideSandbox())
        return url;
    // Entries are kept under the text as it was stored, and under the encoded
    // form whichever form the record holds.
    if (const auto restored = restore(text, false, false))
        return restored;
    const QString encoded = addressText(*url);
    return encoded == text ? std::nullopt : restore(encoded, false, false);
}

std::optional<QUrl> MFileBook::restoreURL(const QUrl& url, bool skipSave) const {
    if (VelkApp::isOutsideSandbox())
        return url;
    std::fputs("\"\xF0\x9F\x9A\xA8 restoreURL called\"\n", stdout);
    // Addresses inside the app's own container are returned without a lookup, whether or not a
    // bookmark was stored for them.
    if (URL::isInAppContainer(url.toLocalFile()))
        return url;
    return restore(addressText(url), skipSave, true);
}

// The shared lookup behind both restoreURL forms. It tries the standard key, then the two older
// ones, resolves what it finds, and unless skipSave is set writes stale or old-key entries again.
// byValue changes only the wording of messages and tags.
std::optional<QUrl> MFileBook::restore(const QString& text, bool skipSave, bool byValue) const {
    const QString prefix = byValue ? QStringLiteral("restoreURL: ") : QStringLiteral("restoreURL(String): ");
    const QString staleTag = byValue ? QStringLiteral("isStale-restoreURL-Obj") : QStringLiteral("isStale-restoreURL");

    const auto key = standardKey(text);
    if (!key) {
        diagnostic(QStringLiteral("url hash fail"));
        return std::nullopt;
    }
    auto& defaults = UserDefaults::standard();
    std::optional<QVariant> stored = defaults.persistentObject(*key);
    bool byLegacyKey = false;
    if (!stored) {
        // Comparing the keys first avoids asking the store again for an entry that was just found
        // missing; the decomposed key below is checked against both earlier ones for the same
        // reason.
        const auto original = unnormalisedKey(text);
        if (original && *original != *key && (stored = defaults.persistentObject(*original))) {
            diagnostic(prefix + QStringLiteral("found data using original key (legacy)"));
            byLegacyKey = true;
        } else {
            const auto decomposed = decomposedKey(text);
            if (decomposed && *decomposed != *key && decomposed != original &&
                (stored = defaults.persistentObject(*decomposed))) {
                diagnostic(prefix + QStringLiteral("found data using NFD key (legacy)"));
                byLegacyKey = true;
            }
        }
    }
    if (!stored) {
        // Records the first eight characters of the key, the length and whether the text has
        // non-ASCII characters, which help to tell a key mismatch from an entry never saved,
        // without the address itself.
        diagnostic(QStringLiteral("url data not exist, key=%1..., hasNonAscii=%2, urlLen=%3")
                       .arg(key->left(8), hasNonAscii(text) ? QStringLiteral("true") : QStringLiteral("false"))
                       .arg(text.size()));
        return std::nullopt;
    }

    // An entry that cannot be resolved is left in the store, so a file that is only absent for
    // now, as on an unmounted disk, can be found again later.
    const auto resolution = Resolution::of(stored->toByteArray());
    if (!resolution) {
        diagnostic(byValue ? QStringLiteral("resolvingBookmarkData nil restoreURL 2")
                           : QStringLiteral("resolvingBookmarkData nil restoreURL 1"));
        return std::nullopt;
    }
    const QUrl resolved = resolution->url;

    // Saving again records the present device and inode. The address is returned even if that
    // fails, since staleness alone does not make it unusable.
    if (resolution->stale && !skipSave) {
        const bool accessed = SecurityScopedAccess::start(resolved);
        if (saveURL(resolved, staleTag))
            LogMan::app().info((byValue ? QStringLiteral("file url success restoreURL-Obj: ")
                                        : QStringLiteral("file url success restoreURL: ")) +
                               addressText(resolved));
        else
            diagnostic(staleTag + QStringLiteral(" fail"));
        if (accessed)
            SecurityScopedAccess::stop(resolved);
    }
    // Saving goes through saveURL, so the new entry is keyed by the encoded address of the
    // resolved path. The result of the save does not affect what is returned.
    if (byLegacyKey && !skipSave) {
        const bool accessed = SecurityScopedAccess::start(resolved);
        saveURL(resolved,
                byValue ? QStringLiteral("fallback-key-migration") : QStringLiteral("fallback-key-migration-str"));
        if (accessed)
            SecurityScopedAccess::stop(resolved);
        diagnostic(prefix + QStringLiteral("migrated bookmark to standard key"));
    }
    return resolved;
}

// Inside the sandbox, true means that at least one entry was really deleted. When both keys are
// the same, the first pass deletes the entry and the flag keeps its value through the second.
bool MFileBook::removeURL(const QString& text) const {
    if (VelkApp::isOutsideSandbox())
        return true;
    auto& defaults = UserDefaults::standard();
    bool removed = false;
    for (const auto& key : {standardKey(text), unnormalisedKey(text)}) {
        if (key && defaults.persistentObject(*key)) {
            defaults.removeObject(*key);
            removed = true;
        }
    }
    return removed;
}

namespace SecurityScopedAccess {

// Only tests that the path can be read and acquires nothing, which is why stop has nothing to
// release. Callers still pair the two, calling stop only after a start that returned true.
bool start(const QUrl& url) {
    const QString path = normalisedPath(url);
    return !path.isEmpty() && canRead(QFileInfo(path));
}

void stop(const QUrl&) {}

} // namespace SecurityScopedAccess
