// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/NumberText.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Pins down the exact text that numbers, durations, byte counts and folder sizes are shown as,
// largely through tables of input and expected text. The helpers differ in how they round and in
// whether they follow the default locale, so a rule seen in one need not hold for another. The
// default locale belongs to the whole process: tests that change it put the old one back, and use
// EXPECT until then because a failed ASSERT would leave the test early.
TEST(NumberText, Percentages) {
    // The value is a fraction, so 0.5 is 50%. Decimals run from minFraction to maxFraction:
    // 0.12344 is 12.344%, shown as 12.3 or 12.34. Ties go to the even digit: 0.125 gives 0.12 and
    // 0.135 gives 0.14.
    struct Case {
        double value;
        int minFraction, maxFraction;
        const char* text;
    } cases[] = {
        {0.5, 1, 1, "50.0%"},   {1, 1, 2, "100.0%"},    {0.12344, 1, 1, "12.3%"}, {0.12344, 1, 2, "12.34%"},
        {-0.5, 1, 1, "-50.0%"}, {12.5, 1, 1, "250.0%"}, {0.00125, 1, 2, "0.12%"}, {0.00135, 1, 2, "0.14%"},
        {0.0, 0, 0, "0%"},      {0.999, 0, 0, "100%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Double::percentText(c.value, c.minFraction, c.maxFraction), QString::fromUtf8(c.text)) << c.value;
    EXPECT_EQ(Double::percentText(0.25), QStringLiteral("25.0%"));
    EXPECT_FALSE(Double::percentText(std::nan("")).isEmpty());
}

TEST(NumberText, FixedDecimalsIgnoreTheLocale) {
    // Rounding works on the binary value: 0.25 is an exact tie and goes to the even 0.2, while
    // 0.35 is stored slightly below 0.35 and gives 0.3.
    struct Case {
        QString (*format)(double);
        double value;
        const char* text;
    } cases[] = {
        {Double::text1f, 0.25, "0.2"},
        {Double::text1f, 0.35, "0.3"},
        {Double::text0f, 2.5, "2"},
        {Double::text1f, -1.25, "-1.2"},
        {Double::text2f, 1234.5, "1234.50"},
        {Double::text0f, std::nan(""), "nan"},
        {Double::text0f, -std::numeric_limits<double>::infinity(), "-inf"},
    };
    const QLocale before;
    // German writes a decimal comma, so a formatter that followed the locale would fail here.
    QLocale::setDefault(QLocale(QLocale::German));
    for (const auto& c : cases)
        EXPECT_EQ(c.format(c.value), QString::fromUtf8(c.text)) << c.value;
    QLocale::setDefault(before);
}

TEST(NumberText, TrimmedTextDropsTrailingZeros) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English));
    EXPECT_EQ(Double::trimmedText(0.1), QStringLiteral("0.1"));
    EXPECT_EQ(Double::trimmedText(2.0), QStringLiteral("2"));
    EXPECT_EQ(Double::trimmedText(-1234.5), QStringLiteral("-1234.5"));
    EXPECT_EQ(Double::trimmedText(1e-20), QStringLiteral("0"));
    QLocale::setDefault(QLocale(QLocale::German));
    // Unlike text1f and text2f, this one takes the decimal sign from the default locale.
    EXPECT_EQ(Double::trimmedText(0.25), QStringLiteral("0,25"));
    QLocale::setDefault(before);
}

TEST(NumberText, Rounding) {
    // 1.005 is stored just below 1.005, so it goes down to 1.0 and not up to 1.01.
    EXPECT_DOUBLE_EQ(Double::rounded(1.005, 2), 1.0);
    // Ties go away from zero here, while roundedInt takes the even neighbour: 2.5 gives 2 and 3.5
    // gives 4.
    EXPECT_DOUBLE_EQ(Double::rounded(-2.5, 0), -3.0);
    // Negative places round left of the point: 1234.5 is 12.345 hundreds, which gives 1200.
    EXPECT_DOUBLE_EQ(Double::rounded(1234.5, -2), 1200.0);
    EXPECT_TRUE(std::isnan(Double::rounded(std::nan(""), 2)));
    EXPECT_TRUE(std::isinf(Double::rounded(INFINITY, 2)));
    EXPECT_EQ(Double::roundedInt(2.5), 2);
    EXPECT_EQ(Double::roundedInt(3.5), 4);
    EXPECT_FALSE(Double::roundedInt(std::nan("")));
    // A qint64 ends near 9.22e18, so 1e19 has no result while -9.2e18 still fits.
    EXPECT_FALSE(Double::roundedInt(1e19));
    EXPECT_EQ(Double::roundedInt(-9.2e18), qint64(-9200000000000000000LL));
}

TEST(NumberText, ClockTextsAndDigits) {
    // Hours appear from 3600 seconds on and may pass two digits. For -65 the minutes and the
    // seconds each carry the sign.
    struct Case {
        qint64 seconds;
        const char* text;
    } cases[] = {{59, "00:59"},      {307, "05:07"},        {3599, "59:59"}, {3600, "01:00:00"},
                 {3661, "01:01:01"}, {360000, "100:00:00"}, {-65, "-1:-5"}};
    for (const auto& c : cases)
        EXPECT_EQ(Int::clockText(c.seconds), QString::fromUtf8(c.text)) << c.seconds;
    EXPECT_EQ(Int::decimalDigitCount(0), 1);
    EXPECT_EQ(Int::decimalDigitCount(10), 2);
    EXPECT_EQ(Int::decimalDigitCount(-500), 1);
    EXPECT_EQ(Int::decimalDigitCount(999999999999), 12);
}

TEST(NumberText, Durations) {
    // With hms the seconds are split into units and zero units drop out, so 3600 is 1h, yet 0
    // keeps 0s. Without it everything stays in seconds.
    struct Case {
        qint64 seconds;
        UnitsStyle style;
        bool hms;
        const char* text;
    } cases[] = {
        {3661, UnitsStyle::abbreviated, true, "1h 1m 1s"},
        {3600, UnitsStyle::abbreviated, true, "1h"},
        {0, UnitsStyle::abbreviated, true, "0s"},
        {65, UnitsStyle::positional, true, "1:05"},
        {3725, UnitsStyle::full, true, "1 hour, 2 minutes, 5 seconds"},
        {61, UnitsStyle::short_, true, "1 min, 1 sec"},
        {61, UnitsStyle::spellOut, true, "one minute, one second"},
        {3661, UnitsStyle::brief, true, "1hr 1min 1sec"},
        {3661, UnitsStyle::abbreviated, false, "3,661s"},
        {90, UnitsStyle::full, false, "90 seconds"},
    };
    for (const auto& c : cases) {
        const QString text =
            c.hms ? Int::hmsDurationText(c.seconds, c.style) : Int::secondsDurationText(c.seconds, c.style);
        EXPECT_EQ(text, QString::fromUtf8(c.text)) << c.seconds;
        // The same seconds give the same text whatever the number's kind.
        const QString asDouble = c.hms ? Double::hmsDurationText(double(c.seconds), c.style)
                                       : Double::secondsDurationText(double(c.seconds), c.style);
        // These values are far below 2^24, so a float holds them exactly.
        const QString asFloat = c.hms ? Float::hmsDurationText(float(c.seconds), c.style)
                                      : Float::secondsDurationText(float(c.seconds), c.style);
        EXPECT_EQ(asDouble, text);
        EXPECT_EQ(asFloat, text);
    }
    // The hours stay here even at zero, while the positional style above gives 1:05.
    EXPECT_EQ(Double::positionalTimeText(65), QStringLiteral("0:01:05"));
    EXPECT_EQ(Double::abbreviatedTimeText(3601), QStringLiteral("1h 1s"));
}

TEST(NumberText, ByteCounts) {
    // KB shows no decimals, MB up to one, GB up to two: 1500 is 2 KB. 999999 would round to 1000
    // KB and so moves up to 1 MB. The memory and binary styles count by 1024, so 1023 is still in
    // bytes.
    struct Case {
        qint64 bytes;
        ByteCountStyle style;
        const char* text;
    } cases[] = {
        {0, ByteCountStyle::file, ""},
        {1, ByteCountStyle::file, "1 byte"},
        {999, ByteCountStyle::file, "999 bytes"},
        {1500, ByteCountStyle::file, "2 KB"},
        {1234567, ByteCountStyle::file, "1.2 MB"},
        {2000000, ByteCountStyle::decimal, "2 MB"},
        {1234567890, ByteCountStyle::file, "1.23 GB"},
        {999999, ByteCountStyle::file, "1 MB"},
        {1023, ByteCountStyle::memory, "1,023 bytes"},
        {1048576, ByteCountStyle::binary, "1 MB"},
        {-1500, ByteCountStyle::file, "-2 KB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Int64::byteCountText(c.bytes, c.style), QString::fromUtf8(c.text)) << c.bytes;
    EXPECT_EQ(Int64::fileSizeText(0), QString());
    EXPECT_EQ(Int64::byteCountFormatterText(0, ByteCountStyle::file), QStringLiteral("Zero KB"));
}

// Shown byte counts, and sizes kept in the English form (a model catalogue's
// "77.7 MB"), are written as the default locale writes them.
TEST(NumberText, ByteCountsInTheDefaultLocale) {
    const QLocale saved;
    const struct {
        const char* locale;
        const char* counted;
        const char* kept;
    } cases[] = {
        {"fr_FR", "1,2 Mo", "77,7 Mo"},
        {"de_DE", "1,2 MB", "77,7 MB"},
        {"en_US", "1.2 MB", "77.7 MB"},
        {"ja_JP", "1.2 MB", "77.7 MB"},
    };
    for (const auto& c : cases) {
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(Int64::fileSizeText(1234567), QString::fromUtf8(c.counted)) << c.locale;
        EXPECT_EQ(Int64::localizedSizeText(QStringLiteral("77.7 MB")), QString::fromUtf8(c.kept)) << c.locale;
        // A text that is no size passes through unchanged.
        EXPECT_EQ(Int64::localizedSizeText(QStringLiteral("Loading")), QStringLiteral("Loading")) << c.locale;
    }
    QLocale::setDefault(saved);
}

TEST(NumberText, FolderSizeSumsEverythingBelow) {
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(QStringLiteral("sub")));
    for (const auto& [name, size] : {std::pair{"a.bin", 100}, std::pair{"sub/b.bin", 200}}) {
        // The file closes at the end of each round, so its bytes are written out before sizes are
        // read.
        QFile file(dir.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, 'x'));
    }
    // A folder entry has a size of its own that depends on the file system, so it is measured and
    // added to the files' 300 bytes.
    const qint64 subfolder = QFileInfo(dir.filePath(QStringLiteral("sub"))).size();
    EXPECT_EQ(FileManager::folderSize(dir.path()), 300 + subfolder);
    EXPECT_EQ(FileManager::folderSize(dir.filePath(QStringLiteral("missing"))), 0);
    EXPECT_EQ(FileManager::folderSizeText(dir.filePath(QStringLiteral("missing"))), QStringLiteral("Zero KB"));
}

} // namespace
