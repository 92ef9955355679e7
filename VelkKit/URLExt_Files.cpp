// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/URLExt.h"

#include "velkkit/DomainError.h"
#include "velkkit/FileWrite.h"
#include "velkkit/NumberText.h"
#include "velkkit/WorkRunner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QProcess>
#include <QStringDecoder>

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace URL {
namespace {

void printListingError(const QString& path) {
    std::printf("The folder \"%s\" couldn't be opened.\n", qUtf8Printable(QFileInfo(path).fileName()));
    // Flushed at once, because output sent to a file or pipe is otherwise held back in the buffer.
    std::fflush(stdout);
}

// None means the folder could not be read, which callers can tell from an empty list. Covers one
// level only, with hidden entries and subfolders included.
std::optional<QStringList> listing(const QString& path) {
    const QFileInfo info(path);
    if (!info.isDir() || !info.isReadable()) {
        printListingError(path);
        return std::nullopt;
    }
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Reads the media's length; none when ffprobe cannot.
std::optional<double> probeDuration(const QString& path) {
    // Blocks the calling thread, for up to 10 seconds until the start and 60 more until the end,
    // so long media belongs in loadMediaDuration.
    QProcess probe;
    // "file:" keeps ffprobe from reading the path as another protocol.
    probe.start(QStringLiteral("ffprobe"),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                 QStringLiteral("format=duration"), QStringLiteral("-of"),
                 QStringLiteral("default=noprint_wrappers=1:nokey=1"), QStringLiteral("-i"),
                 QStringLiteral("file:") + QFileInfo(path).absoluteFilePath()});
    if (!probe.waitForStarted(10000))
        return std::nullopt;
    // Closes the child's standard input, so it sees the end of input instead of waiting for some.
    probe.closeWriteChannel();
    if (!probe.waitForFinished(60000)) {
        probe.kill();
        // The kill only sends the signal; this wait lets the child end before the QProcess is
        // destroyed.
        probe.waitForFinished();
        return std::nullopt;
    }
    if (probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return std::nullopt;
    bool ok = false;
    // The output is one bare number with a line end, so "12.5" and a newline give 12.5. Text that
    // is no number fails through ok, while "inf" and "nan" do convert and are caught by the
    // isfinite test.
    const double seconds = QString::fromUtf8(probe.readAllStandardOutput()).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(seconds))
        return std::nullopt;
    return seconds;
}

// The sizes callers have noted for images, shared by all threads. Both tables are read and written
// only while holding the lock. Keys are the path texts as given, so two spellings of one path are
// two entries, and entries stay until the process ends.
struct ImageNumbers {
    QMutex lock;
    QHash<QString, double> widths;
    QHash<QString, double> heights;
};
// Created on first use; the language makes that first creation safe across threads.
ImageNumbers& imageNumbers() {
    static ImageNumbers numbers;
    return numbers;
}

} // namespace

// The size and kind come from lstat, which describes a link itself, so a link to a folder has
// isSymLink set and isDirectory unset. The dates come from QFileInfo, which follows the link to
// its target.
std::optional<FileAttributes> attributes(const QString& path) {
    struct stat status {};
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &status) != 0) {
        // An empty path never reaches lstat, so errno would hold an unrelated error; it gets a
        // fixed reason instead.
        const char* reason = path.isEmpty() ? "No such file or directory" : std::strerror(errno);
        std::printf("FileAttribute error: %s (%s)\n", reason, qUtf8Printable(path));
        std::fflush(stdout);
        return std::nullopt;
    }
    const QFileInfo info(path);
    FileAttributes result;
    result.size = qint64(status.st_size);
    result.isDirectory = S_ISDIR(status.st_mode);
    result.isSymLink = S_ISLNK(status.st_mode);
    // Not every file system records a creation time; the field then stays none.
    if (const QDateTime birth = info.birthTime(); birth.isValid())
        result.creationDate = birth;
    if (const QDateTime modified = info.lastModified(); modified.isValid())
        result.modificationDate = modified;
    return result;
}

// An item that cannot be read gives 0, the same as an empty file; use attributes to tell them
// apart.
qint64 fileSize(const QString& path) {
    const auto found = attributes(path);
    return found ? found->size : 0;
}

QString fileSizeText(const QString& path) {
    return Int64::byteCountFormatterText(fileSize(path), ByteCountStyle::file);
}

std::optional<QDateTime> creationDate(const QString& path) {
    const auto found = attributes(path);
    return found ? found->creationDate : std::nullopt;
}

// Counts hidden entries and subfolders as well, and gives 0 for a folder that cannot be read.
int folderItemCount(const QString& path) {
    const auto names = listing(path);
    return names ? int(names->size()) : 0;
}

int fileCount(const QString& folder, const QString& extension) {
    const auto names = listing(folder);
    if (!names)
        return 0;
    int count = 0;
    for (const QString& name : *names) {
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        // The extension is given without its dot and must match in case. Only the part after the
        // last dot counts, so "a.tar.gz" matches "gz" but not "tar.gz", and a file named just
        // ".gz" is not counted. Folders with a matching name are.
        if (dot > 0 && name.mid(dot + 1) == extension)
            ++count;
    }
    return count;
}

std::optional<QString> textContents(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // A byte-order mark names the encoding; otherwise the text must be UTF-8.
    auto encoding = QStringConverter::encodingForData(bytes);
    QStringDecoder decoder(encoding.value_or(QStringConverter::Utf8));
    const QString text = decoder.decode(bytes);
    // Bytes invalid in the chosen encoding give none rather than a text with replacement
    // characters. An empty file gives an empty text.
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::pair<int, int> imagePixelSize(const QString& path) {
    QImageReader reader(path);
    // Asks the reader for the size without loading the picture. A missing file, or a format that
    // does not report its size, gives 0 by 0.
    const QSize size = reader.size();
    if (!size.isValid())
        return {0, 0};
    return {size.width(), size.height()};
}

// Goes by the name alone and never opens the file. Case does not matter, so "A.JPG" gives jpeg; a
// name without an extension, or with one not listed here, gives png.
BitmapFileType bitmapFileType(const QString& path) {
    const QString name = fileName(path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot > 0 ? name.mid(dot + 1).toLower() : QString();
    if (extension == QLatin1String("jpeg") || extension == QLatin1String("jpg"))
        return BitmapFileType::jpeg;
    if (extension == QLatin1String("bmp"))
        return BitmapFileType::bmp;
    if (extension == QLatin1String("tiff"))
        return BitmapFileType::tiff;
    if (extension == QLatin1String("gif"))
        return BitmapFileType::gif;
    return BitmapFileType::png;
}

bool isAVIF(const QString& path) {
    return QFileInfo(path).suffix().toLower() == QLatin1String("avif");
}

double mediaDuration(const QString& path) {
    return probeDuration(path).value_or(0);
}

// The path is copied into the job because the job may outlive the caller's text. An unreadable
// file becomes -1 on the pool, and the completion's own fallback gives -1 when the job delivered
// no value at all.
void loadMediaDuration(const WorkRunner& runner, const QString& path, std::function<void(double)> completion) {
    runner.run(
        nullptr, [path] { return probeDuration(path).value_or(-1); },
        [completion = std::move(completion)](const WorkResult<double>& result) {
            if (completion)
                completion(result.value.value_or(-1));
        });
}

bool createEmptyFile(const QString& path) {
    QFile file(path);
    // An existing file is emptied, not kept. The file is closed as the local object goes out of
    // scope.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

void write(const QString& path, const QString& text) {
    // writeText returns a value only on failure, and its text becomes the message of the error
    // thrown.
    if (const auto failure = FileWrite::writeText(path, text))
        throw DomainError(QStringLiteral("NSCocoaErrorDomain"), 513, failure->text());
}

double imageWidth(const QString& path) {
    auto& numbers = imageNumbers();
    QMutexLocker locker(&numbers.lock);
    // A path without an entry gives 0 and adds none. The lock is held until the number has been
    // copied out.
    return numbers.widths.value(path, 0);
}

double imageHeight(const QString& path) {
    auto& numbers = imageNumbers();
    QMutexLocker locker(&numbers.lock);
    return numbers.heights.value(path, 0);
}

// Replaces an earlier width for the same path. Width and height are stored in separate calls, each
// taking the lock for itself.
void setImageWidth(const QString& path, double width) {
    auto& numbers = imageNumbers();
    QMutexLocker locker(&numbers.lock);
    numbers.widths.insert(path, width);
}

void setImageHeight(const QString& path, double height) {
    auto& numbers = imageNumbers();
    QMutexLocker locker(&numbers.lock);
    numbers.heights.insert(path, height);
}

} // namespace URL
