// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>
#include <utility>

class WorkRunner;

// Operations on file locations. Locations are absolute paths; operations on the
// text of an address take a QUrl. Nothing here keeps state except the two
// image numbers attached to a location.
namespace URL {

// Existence, kind and place
bool fileExists(const QString& path);
bool isDirectory(const QString& path);
// None when the item's kind cannot be told; false when the item cannot be read.
std::optional<bool> isDirectoryResource(const QString& path);
bool isEmptyFolder(const QString& path);
bool isInApplicationsFolder(const QString& path);
// Links resolved on both sides; a location is not inside itself.
bool isInside(const QString& path, const QString& folder);
bool isInFolder(const QString& path, const QString& folder);
bool isParentFolder(const QString& folder, const QString& other);
bool hasSameParent(const QString& path, const QString& other);

// Names and texts
QString fileName(const QString& path);
QString baseName(const QString& path);
QString decodedFileName(const QUrl& url);
// A path under a user's home folder ("/home/<user>/..." or "/Users/<user>/...")
// shortened to "~/...", whichever user it is.
QString displayPath(const QString& path);
QString tildePath(const QString& path);
QString pathWithoutFileScheme(const QUrl& url);
QString resolvedFileURL(const QString& path);
std::optional<QUrl> originURL(const QUrl& url);
// The locations in copied text, one per line, as a file manager or a browser
// copies them: an absolute path as a file, else an address with a scheme.
// otherLines, when given, counts the non-empty lines that are neither.
QList<QUrl> locationsInText(const QString& text, qsizetype* otherLines = nullptr);
QUrl appendingSuffix(const QUrl& url, const QString& suffix);
// The address with one more path component after a "/".
QUrl appendingPathComponent(QUrl base, const QString& component);
// The address text of a location: "file://" and the percent-escaped path.
QString absoluteString(const QString& path);

// Sizes, dates and contents
struct FileAttributes {
    qint64 size = 0; // the item's own size (a link's, a folder entry's)
    bool isDirectory = false;
    bool isSymLink = false;
    std::optional<QDateTime> creationDate;
    std::optional<QDateTime> modificationDate;
};
std::optional<FileAttributes> attributes(const QString& path);
qint64 fileSize(const QString& path);
QString fileSizeText(const QString& path);
std::optional<QDateTime> creationDate(const QString& path);
int folderItemCount(const QString& path);
int fileCount(const QString& folder, const QString& extension);
std::optional<QString> textContents(const QString& path);
std::pair<int, int> imagePixelSize(const QString& path);

enum class BitmapFileType { tiff, bmp, gif, jpeg, png };
BitmapFileType bitmapFileType(const QString& path);
bool isAVIF(const QString& path);

// Seconds of media, read by ffprobe on the calling thread; 0 when unreadable.
double mediaDuration(const QString& path);
// The same on the runner's pool; the completion runs on the main thread with
// -1 when the media cannot be read (or the reading was cancelled).
void loadMediaDuration(const WorkRunner& runner, const QString& path, std::function<void(double)> completion);

// Writing
bool createEmptyFile(const QString& path);
// Throws DomainError when the text cannot be written.
void write(const QString& path, const QString& text);

// File manager and desktop. Everything here opens through DesktopGate::open,
// whose opener runs as a child and is read as it ends: a location nothing
// opens, or an opener that is there but fails, is told to the person.
// Files shown without being asked for (a reveal after an export or a save):
// selected in the file manager, else their folders opened. When nothing shows
// them, untold runs once with a folder nothing opened, at once or when the
// opener ends, unless context has gone.
void revealInFinder(const QStringList& paths, const QObject* context,
                    std::function<void(const QString& folder)> untold);
// The same for one file, told in an alert with its folder's path.
void revealInFinder(const QString& path);
// The folder in the file manager; when nothing on the desktop opens it, the
// person is told so with the folder's path.
void selectInFinder(const QString& path);
// A reveal the person asked for ("Show in file manager"): when nothing on the
// desktop shows the file or opens its folder, the person is told so.
void revealAsked(const QString& path);
// The same for several items, one word for each folder nothing opened.
void revealAsked(const QStringList& paths);
// A folder the person asked to open, opened itself (not shown in its parent);
// when nothing on the desktop opens it, the person is told so.
void openFolderAsked(const QString& folder);
// What the person is told when no file manager opened the folder.
QString folderNotOpenedText(const QString& folder);
void tellFolderNotOpened(const QString& folder);
// What the person is told when nothing opened a file or an address.
QString notOpenedText(const QString& location);
// A path opens with its default application (a folder in the file manager);
// the selected items are then shown in the file manager. A text with a scheme
// is an address and opens only when MacOSKit::openURL accepts it. When
// nothing opens it the person is told so.
void open(const QString& path, const QStringList& selecting);
void open(const QString& path);

// Bookmarked access
std::optional<QString> securityScopedURL(const QString& path);
bool saveBookmark(const QString& path);

// Pixel size of the image last loaded from the location; 0 when none was set.
double imageWidth(const QString& path);
double imageHeight(const QString& path);
void setImageWidth(const QString& path, double width);
void setImageHeight(const QString& path, double height);

} // namespace URL
