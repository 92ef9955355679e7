// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/StringView.h"

#include <QStringEncoder>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace Scrivel {

void StringView::setString(const QString& text) {
    if (text == m_string)
        return;
    m_string = text;
    m_cached.reset();
}

void StringView::replaceCharacters(Utf16Range range, const QString& text) {
    m_string.replace(range.location, range.length, text);
    m_cached.reset();
}

const QString& StringView::cachedText() const {
    if (!m_cached)
        m_cached = m_string;
    return *m_cached;
}

Utf16Encoding hostUTF16Encoding() {
    QStringEncoder little(QStringConverter::Utf16LE);
    QStringEncoder withMark(QStringConverter::Utf16, QStringConverter::Flag::WriteBom);
    const QByteArray plain = little.encode(QStringLiteral("abc"));
    const QByteArray marked = QByteArray(withMark.encode(QStringLiteral("abc"))).mid(2);
    return plain == marked ? Utf16Encoding::littleEndian : Utf16Encoding::bigEndian;
}

bool consistsOnly(const QString& text, const std::function<bool(char32_t)>& inSet) {
    const QList<uint> scalars = text.toUcs4();
    return std::all_of(scalars.cbegin(), scalars.cend(), [&](uint c) { return inSet(char32_t(c)); });
}

namespace {

// The grapheme boundaries at or before and after the location.
Utf16Range clusterAround(const QString& text, qint64 location) {
    const qint64 size = text.size();
    if (size == 0)
        return {0, 0};
    location = std::clamp<qint64>(location, 0, size);
    if (location == size)
        return {size, 0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(int(location));
    qint64 start = location;
    if (!finder.isAtBoundary())
        start = finder.toPreviousBoundary();
    finder.setPosition(int(start));
    const qint64 end = finder.toNextBoundary();
    return {start, (end < 0 ? size : end) - start};
}

Utf16Range widenedOverCrLf(const QString& text, Utf16Range range) {
    const qint64 s = range.location;
    if (s - 1 >= 0 && text.size() >= s + 1 && text.at(s - 1) == u'\r' && text.at(s) == u'\n')
        return {s - 1, range.length + 1};
    return range;
}

} // namespace

Utf16Range composedCharacterRange(const QString& text, qint64 location) {
    return widenedOverCrLf(text, clusterAround(text, location));
}

Utf16Range composedCharacterRange(const QString& text, Utf16Range range) {
    const Utf16Range first = clusterAround(text, range.location);
    Utf16Range covered = first;
    if (range.length > 0) {
        const Utf16Range last = clusterAround(text, range.end() - 1);
        covered = {first.location, std::max(first.end(), last.end()) - first.location};
    }
    return widenedOverCrLf(text, covered);
}

} // namespace Scrivel
