// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/StringView.h"
#include "scrivel/ByteCount.h"

#include <QChar>

#include <gtest/gtest.h>

namespace {

using namespace Scrivel;

// Checks the text helpers beneath the line handling: byte ranges over UTF-16, the view's cached
// string, and ranges widened to whole composed characters. Locations and lengths are in code units
// unless a byte type is used, where one unit is two bytes.
TEST(StringViewTest, ByteMeasuresAreTwiceTheCodeUnits) {
    EXPECT_EQ(ByteRange{}.text(), "{0, 0}");
    EXPECT_EQ((ByteRange{12, 4}).text(), "{12, 4}");
    EXPECT_NE((ByteRange{1, 2}), (ByteRange{1, 3}));
    EXPECT_EQ(ByteRange::ofUtf16(3, 2), (ByteRange{6, 4}));
    const QString emoji = QString::fromUtf8("😀");
    EXPECT_EQ(emoji.size(), 2);
    EXPECT_EQ(ByteCount::ofUtf16(emoji.size()), ByteCount(4));
    EXPECT_EQ(hostUTF16Encoding(),
              QSysInfo::ByteOrder == QSysInfo::LittleEndian ? Utf16Encoding::littleEndian : Utf16Encoding::bigEndian);
}

TEST(StringViewTest, TheCacheGoesWithEveryChange) {
    StringView view(QStringLiteral("abc"));
    EXPECT_EQ(view.cachedText(), "abc");
    // Setting an equal text is no change, so the cache survives it; a different text drops it
    // below.
    view.setString(QStringLiteral("abc"));
    EXPECT_TRUE(view.hasCachedText());
    view.replaceCharacters({1, 1}, QStringLiteral("XY"));
    EXPECT_FALSE(view.hasCachedText());
    EXPECT_EQ(view.cachedText(), "aXYc");
    view.setString(QStringLiteral("other"));
    EXPECT_FALSE(view.hasCachedText());
}

TEST(StringViewTest, ComposedRangesNeverSplitACrLf) {
    const auto space = [](char32_t c) { return QChar::isSpace(c); };
    // An empty string has no character to fail the test, so the answer is true.
    EXPECT_TRUE(consistsOnly(QString(), space));
    EXPECT_FALSE(consistsOnly(QStringLiteral("a b"), space));
    EXPECT_TRUE(consistsOnly(QStringLiteral(" \t"), space));

    const QString text = QStringLiteral("a\r\nb");
    EXPECT_EQ(composedCharacterRange(text, 2), (Utf16Range{1, 2}));
    EXPECT_EQ(composedCharacterRange(text, 1).location, 1);
    EXPECT_EQ(composedCharacterRange(text, 0), (Utf16Range{0, 1}));
    const QString ending = QStringLiteral("ab\r\n");
    EXPECT_EQ(composedCharacterRange(ending, 3), (Utf16Range{2, 2}));
    // The end of the text is a valid location and gives an empty range there.
    EXPECT_EQ(composedCharacterRange(ending, 4), (Utf16Range{4, 0}));
    const QString accent = QString::fromUtf8("e\u0301x");
    // The range holds only the combining accent and grows back to take in its base letter.
    EXPECT_EQ(composedCharacterRange(accent, Utf16Range{1, 1}), (Utf16Range{0, 2}));
    EXPECT_EQ(composedCharacterRange(QString::fromUtf8("😀"), 1), (Utf16Range{0, 2}));
}

} // namespace
