// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

// Runs a block and swallows any exception raised inside it: for calls that may
// throw while their owner is being torn down.
namespace ExceptionGuard {
// True when the block finished, false when it threw (nothing is logged).
bool silenced(const std::function<void()>& block);
} // namespace ExceptionGuard

// A colour setting as the player's colour text "r/g/b/a" (each component as a
// decimal number with at least one fraction digit, e.g. 1.0/0.5/0.0/1.0); none
// when the key is missing or holds no colour.
std::optional<QString> mpvColorText(const QString& key);

namespace Data {
// The MD5 digest of the bytes as 32 lower-case hex digits.
QString md5Hex(const QByteArray& bytes);
} // namespace Data

// The characters that stay as they are when the player percent-encodes a media
// address: those allowed in a URL's host, user, password, path, query or
// fragment, and "%".
const QByteArray& urlAllowedCharacters();
QString percentEncodedWithURLAllowedCharacters(const QString& text);

// A file address from a path; a relative path is taken from the current folder.
std::optional<QUrl> fileURL(const QString& path);

// The kinds of media track by which the extension lists are kept.
enum class MediaTrackKind { audio, video, sub };

namespace Utility {
// The extensions of a kind, lower case, in their fixed order.
const QStringList& fileExtensions(MediaTrackKind kind);
// Video then audio extensions.
const QStringList& playableFileExtensions();
bool isVideoFile(const QUrl& url);
} // namespace Utility

// Numbers with at most two decimals: 1.50 → "1.5", 2.00 → "2".
class FloatingPointFormatter {
public:
    // Only 64-bit floating-point values have a text.
    std::optional<QString> string(const QVariant& value) const;
    // Keeps the digits and "." of the text and reads them as a number.
    std::optional<double> value(const QString& text) const;
};

// The data source of a preview panel: always one item, the file.
class QuickLookPreviewController {
public:
    explicit QuickLookPreviewController(QUrl fileURL) : m_fileURL(std::move(fileURL)) {}
    int numberOfPreviewItems() const { return 1; }
    QUrl previewItem(int) const { return m_fileURL; }
    const QUrl& fileURL() const { return m_fileURL; }

private:
    QUrl m_fileURL;
};

// One sort key of a sortable table: the column's name, its direction and how
// two rows compare by it (negative, zero or positive).
template <class Row> struct SortComparator {
    QString keyPath;
    bool ascending = true;
    std::function<int(const Row&, const Row&)> compare;
};

// The sort state of a sortable table of rows; the owner decides how its list
// is reordered from it.
template <class Row> class MSort {
public:
    std::vector<SortComparator<Row>> sortOrderListUIFirst;
    std::optional<SortComparator<Row>> currentSortKeyPath;
    bool isPressingCommandKey = false;
    bool isPressingShiftKey = false;
};
