// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The document text of one editor, shared by reference between the line
// manager, the line-ending detector, the edit helper and the view; nobody
// copies it. Locations and lengths are UTF-16 code units.
namespace Scrivel {

struct Utf16Range {
    qint64 location = 0;
    qint64 length = 0;
    qint64 end() const { return location + length; }
    friend bool operator==(const Utf16Range&, const Utf16Range&) = default;
};

class StringView {
public:
    explicit StringView(const QString& text = {}) : m_string(text) {}

    const QString& string() const { return m_string; }
    qint64 length() const { return m_string.size(); }
    QString substring(Utf16Range range) const { return m_string.mid(range.location, range.length); }
    // The one code unit at the location; none outside the text.
    std::optional<QChar> characterAt(qint64 location) const {
        if (location < 0 || location >= m_string.size())
            return std::nullopt;
        return m_string.at(location);
    }

    // Replacing the whole text by different contents drops the cached copy.
    void setString(const QString& text);
    // Replaces the units of the range; the cached copy is dropped.
    void replaceCharacters(Utf16Range range, const QString& text);
    // The whole text as one string, kept until the next change.
    const QString& cachedText() const;
    bool hasCachedText() const { return m_cached.has_value(); }

private:
    QString m_string;
    mutable std::optional<QString> m_cached;
};

using StringViewRef = std::shared_ptr<StringView>;

enum class Utf16Encoding { littleEndian, bigEndian };
// The UTF-16 encoding that matches the host's byte order.
Utf16Encoding hostUTF16Encoding();

// True when every Unicode scalar of the text passes the test (also for the empty text).
bool consistsOnly(const QString& text, const std::function<bool(char32_t)>& inSet);

// The range of the composed character sequences (grapheme clusters) at a
// location or covering a range, widened over a CR LF pair so that a boundary
// never falls between its two units.
Utf16Range composedCharacterRange(const QString& text, qint64 location);
Utf16Range composedCharacterRange(const QString& text, Utf16Range range);

} // namespace Scrivel
