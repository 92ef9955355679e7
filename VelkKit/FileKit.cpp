// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/FileKit.h"

#include "platform/settings/SettingsStore.h"
#include "velkkit/BookmarkManager.h"
#include "velkkit/FileWrite.h"
#include "velkkit/KitSettingsKeys.h"
#include "velkkit/MText.h"
#include "velkkit/StringExt.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>

#include <cstdio>

namespace FileKit {
namespace {

// Lets the user pick files and folders in Qt dialogs, and reads, empties and removes files and
// folders. The removing functions share one internal remove, which hands its error text back so
// that each caller prints it and decides whether to go on. The panels share prepare, and a chosen
// folder is bookmarked before it is used. Most failures end as a printed line on stdout, flushed
// at once, while the caller sees at most an empty optional or false.
void print(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

QString noSuchFile(const QString& path) {
    return MText::sysTheFile1CouldnTBeOpenedBecauseThereIsNoSuchFi().arg(QFileInfo(path).fileName());
}

// Removes a file, link or folder; the error text on failure.
std::optional<QString> remove(const QString& path) {
    const QFileInfo info(path);
    // QFileInfo::exists follows links, so a link whose target is gone counts as missing; the
    // second test lets such a link still be removed.
    if (!info.exists() && !info.isSymLink())
        return noSuchFile(path);
    bool removed = false;
    // isDir also follows links. Without the link test, a link to a folder would have the target's
    // content deleted instead of the link itself.
    if (info.isDir() && !info.isSymLink())
        removed = QDir(path).removeRecursively();
    else
        removed = QFile::remove(path);
    if (!removed)
        return QStringLiteral("\"%1\" couldn't be removed.").arg(info.fileName());
    return std::nullopt;
}

// Removes the direct entries of the folder whose names `wanted` accepts, subfolders with all they
// hold. The first failure is printed and ends the run; entries removed before it stay removed.
void removeListed(const QString& folder, const std::function<bool(const QString&)>& wanted) {
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isReadable()) {
        print(QStringLiteral("The folder \"%1\" couldn't be opened.").arg(info.fileName()));
        return;
    }
    // Hidden files are left alone.
    const QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    // The names were listed in full beforehand, so removing entries does not disturb the loop.
    for (const QString& name : names) {
        if (!wanted(name))
            continue;
        if (auto error = remove(QDir(folder).filePath(name))) {
            print(*error);
            return;
        }
    }
}

// The part after the last dot, without the dot: "a.tar.gz" gives "gz". A dot at index 0 does not
// count, so ".profile" gives an empty text, as do "name" and "name.".
QString extensionOf(const QString& name) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? name.mid(dot + 1) : QString();
}

// An empty file gives an engaged optional holding no bytes, so callers that test has_value() count
// it as read.
std::optional<QByteArray> readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        print(file.exists() ? file.errorString() : noSuchFile(path));
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    print(QStringLiteral("%1 bytes").arg(bytes.size()));
    return bytes;
}

void writeSample(const QString& path) {
    if (const auto failure = FileWrite::write(path, QByteArrayLiteral("The string I want to save")))
        print(failure->text());
}

void prepare(QFileDialog& panel) {
    // Qt's own dialog, so it behaves the same on every desktop and under tests.
    panel.setOption(QFileDialog::DontUseNativeDialog, true);
    panel.setOption(QFileDialog::DontResolveSymlinks, false);
}

} // namespace

std::optional<QString> openFilesPanel(const QStringList& types, const std::optional<QString>& initialPath) {
    QFileDialog panel;
    prepare(panel);
    panel.setFileMode(QFileDialog::ExistingFiles);
    if (!types.isEmpty())
        panel.setMimeTypeFilters(types);
    // The path is split in two: "/music/a.mp3" opens the panel in "/music" with "a.mp3" selected.
    if (initialPath) {
        const QFileInfo info(*initialPath);
        panel.setDirectory(info.absolutePath());
        panel.selectFile(info.fileName());
    }
    if (panel.exec() == QDialog::Rejected)
        return std::nullopt;
    const QStringList chosen = panel.selectedFiles();
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen.first();
}

std::optional<QString> openFolderPanel(const std::optional<QString>& initialPath) {
    QFileDialog panel;
    prepare(panel);
    panel.setFileMode(QFileDialog::Directory);
    panel.setOption(QFileDialog::ShowDirsOnly, true);
    if (initialPath)
        panel.setDirectory(*initialPath);
    if (panel.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = panel.selectedFiles();
    if (chosen.isEmpty())
        return std::nullopt;
    BookmarkManager::saveBookmark(chosen.first());
    return chosen.first();
}

void chooseDebugTestFolder() {
    QFileDialog panel;
    prepare(panel);
    panel.setFileMode(QFileDialog::AnyFile);
    panel.exec();
    const QStringList chosen = panel.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return;
    BookmarkManager::saveBookmark(chosen.first());
    // The setting holds a file URL, whereas the bookmark above is made from the plain path.
    SettingsStore::write(SettingsKey::debug_test_dir, std::optional<QUrl>(QUrl::fromLocalFile(chosen.first())));
}

// Truncate empties a file that already exists, so calling this on one drops its content. The file
// is closed when `file` goes out of scope.
bool createEmptyFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

std::optional<QString> readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // A byte order mark at the start picks the encoding; without one the bytes are taken as UTF-8.
    QStringDecoder decoder(QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8));
    const QString text = decoder.decode(bytes);
    // Bytes that do not fit the encoding give no text at all, rather than text with replacement
    // characters. An empty file gives an empty text, which is not the same as nullopt.
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

bool isDirectory(const std::optional<QString>& path) {
    return path && !path->isEmpty() && QFileInfo(*path).isDir();
}

void removeItem(const std::optional<QString>& path) {
    if (!path)
        return;
    if (auto error = remove(*path))
        print(*error);
}

// Works in list order and stops at the first failure, so the paths after it are left untouched.
void removeItems(const std::optional<QStringList>& paths) {
    if (!paths)
        return;
    for (const QString& path : *paths)
        if (auto error = remove(path)) {
            print(*error);
            return;
        }
}

void removeContents(const std::optional<QString>& folder) {
    if (folder)
        removeListed(*folder, [](const QString&) { return true; });
}

// The comparison is exact and takes the extension without its dot: "mp3" matches "a.mp3" but not
// "a.MP3". Only the name is tested, so a folder called "x.mp3" matches too.
void removeFiles(const std::optional<QString>& folder, const QString& extension) {
    if (folder)
        removeListed(*folder, [&extension](const QString& name) { return extensionOf(name) == extension; });
}

// True only when something was removed; a missing folder gives false without a printed line. For a
// link to a folder, isDir holds but remove takes away just the link.
bool removeFolder(const std::optional<QString>& folder) {
    if (!folder)
        return false;
    const QFileInfo info(*folder);
    if (!info.exists())
        return false;
    if (!info.isDir()) {
        print(QStringLiteral("not a directory ") + QUrl::fromLocalFile(*folder).toString(QUrl::FullyEncoded));
        return false;
    }
    if (auto error = remove(*folder)) {
        print(*error);
        return false;
    }
    return true;
}

std::optional<QString> downloadsFolder() {
    const QString path = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (path.isEmpty()) {
        print(QStringLiteral("The Downloads folder couldn't be found."));
        return std::nullopt;
    }
    return path;
}

void writeSampleFile() {
    const auto folder = downloadsFolder();
    if (!folder)
        return;
    const QString path = QDir(*folder).filePath(QStringLiteral("test.txt"));
    print(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded));
    writeSample(path);
}

void writeSampleFile(const QString& folder) {
    writeSample(QDir(folder).filePath(QStringLiteral("test.txt")));
}

bool readData(const QString& path) {
    return readBytes(path).has_value();
}

bool canRead(const QString& text) {
    if (!text.startsWith(QLatin1String("file://")) && text.startsWith(QLatin1Char('/')))
        print(QStringLiteral("file path not start with file:// will be false"));
    // A path or an address, spaces and all, never parsed strictly.
    const auto url = String::storedUrl(text);
    // Only a local file is read; a web address gives false without a request being made.
    if (!url || !url->isLocalFile())
        return false;
    return readBytes(url->toLocalFile()).has_value();
}

} // namespace FileKit
