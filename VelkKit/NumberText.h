// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

#include <optional>
#include <tuple>

// Display texts of numbers: durations, percentages, fixed decimals, clock
// times and byte counts. Duration and byte-count words are English.

enum class UnitsStyle { positional = 0, abbreviated = 1, short_ = 2, full = 3, spellOut = 4, brief = 5 };
enum class ByteCountStyle { file = 0, memory = 1, decimal = 2, binary = 3 };

namespace Int {
QString hmsDurationText(qint64 seconds, UnitsStyle style);
QString hmsAbbreviatedText(qint64 seconds);
QString secondsDurationText(qint64 seconds, UnitsStyle style);
std::tuple<qint64, qint64, qint64> hms(qint64 seconds);
// "mm:ss" below an hour, "hh:mm:ss" from an hour on.
QString clockText(qint64 seconds);
int decimalDigitCount(qint64 value);
} // namespace Int

namespace Double {
QString hmsDurationText(double seconds, UnitsStyle style);
QString hmsAbbreviatedText(double seconds);
QString secondsDurationText(double seconds, UnitsStyle style);
// "0:01:05": every unit shown, zero-filled.
QString positionalTimeText(double seconds);
// "1h 5s": zero units left out.
QString abbreviatedTimeText(double seconds);

// en_US percent text: at most three integer digits, halves to even.
QString percentText(double value, int minFraction, int maxFraction);
QString percentText(double value);

// C-locale "%.0f", "%.1f", "%.2f" whatever the process locale.
QString text0f(double value);
QString text1f(double value);
QString text2f(double value);
// Up to sixteen decimals without trailing zeros, in the user's locale.
QString trimmedText(double value);

// A number as a field or a choice shows it, in the interface language's
// digits and decimal mark ("1,5" in German, "1.5" in English): no grouping,
// at most `maxDecimals` decimals, no trailing zeros.
QString fieldText(double value, int maxDecimals);
// The number a field's text gives: in the interface language's form ("1,5"
// in German), else in the plain form ("1.5"); none for anything else.
std::optional<double> fieldValue(const QString& text);
// The interface language's number form without group separators, for a
// field's validator.
QLocale fieldLocale();

double rounded(double value, int places);
std::optional<qint64> roundedInt(double value);
} // namespace Double

namespace Float {
QString hmsDurationText(float seconds, UnitsStyle style);
QString secondsDurationText(float seconds, UnitsStyle style);
QString percentText(float value, int maxFraction);
QString text1f(float value);
float rounded(float value, int places);
} // namespace Float

namespace Int64 {
// Empty for zero bytes.
QString byteCountText(qint64 bytes, ByteCountStyle style);
QString fileSizeText(qint64 bytes);
QString memorySizeText(qint64 bytes);
QString decimalSizeText(qint64 bytes);
QString binarySizeText(qint64 bytes);
// The byte-count text as such, "Zero KB" for zero.
QString byteCountFormatterText(qint64 bytes, ByteCountStyle style);
// Byte counts are written as the default locale writes them ("77,7 Mo" in
// French: its decimal sign, digit groups and unit names); in English and the
// C locale as "77.7 MB". A byte-count text kept in that English form ("1.53
// GB", a catalogue's size) as the default locale writes it; any other text
// as it is.
QString localizedSizeText(const QString& englishSizeText);
} // namespace Int64

namespace FileManager {
// Sum of the own sizes of everything below the folder, folders included; 0
// when the folder cannot be listed; stops at the first unreadable folder.
qint64 folderSize(const QString& folder);
QString folderSizeText(const QString& folder);
} // namespace FileManager
