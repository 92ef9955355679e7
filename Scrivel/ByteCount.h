// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHashFunctions>
#include <QString>
#include <QtGlobal>

#include <limits>
#include <type_traits>

// Byte measures of the document text as the parser sees it: UTF-16 in host
// order, so one code unit is always two bytes. A measure that leaves the
// signed 64-bit range is a broken invariant and stops the program.
namespace Scrivel {

namespace Checked {
inline qint64 add(qint64 a, qint64 b) {
    qint64 r = 0;
    if (__builtin_add_overflow(a, b, &r))
        qFatal("Byte count overflow.");
    return r;
}
inline qint64 subtract(qint64 a, qint64 b) {
    qint64 r = 0;
    if (__builtin_sub_overflow(a, b, &r))
        qFatal("Byte count overflow.");
    return r;
}
inline qint64 multiply(qint64 a, qint64 b) {
    qint64 r = 0;
    if (__builtin_mul_overflow(a, b, &r))
        qFatal("Byte count overflow.");
    return r;
}
} // namespace Checked

struct ByteCount {
    qint64 value = 0;

    constexpr ByteCount() = default;
    template <class I, std::enable_if_t<std::is_integral_v<I>, int> = 0> constexpr ByteCount(I v) {
        if constexpr (std::is_unsigned_v<I> && sizeof(I) >= sizeof(qint64)) {
            if (v > static_cast<I>(std::numeric_limits<qint64>::max()))
                qFatal("Byte count does not fit 64 bits.");
        }
        value = static_cast<qint64>(v);
    }
    // The bytes of a UTF-16 length or location: twice the code units.
    static ByteCount ofUtf16(qint64 units) { return ByteCount(Checked::multiply(units, 2)); }

    friend ByteCount operator+(ByteCount a, ByteCount b) { return Checked::add(a.value, b.value); }
    friend ByteCount operator-(ByteCount a, ByteCount b) { return Checked::subtract(a.value, b.value); }
    friend ByteCount operator*(ByteCount a, ByteCount b) { return Checked::multiply(a.value, b.value); }
    ByteCount& operator+=(ByteCount o) { return *this = *this + o; }
    ByteCount& operator-=(ByteCount o) { return *this = *this - o; }
    ByteCount& operator*=(ByteCount o) { return *this = *this * o; }
    friend auto operator<=>(ByteCount, ByteCount) = default;
    QString text() const { return QString::number(value); }
};

inline size_t qHash(ByteCount count, size_t seed = 0) {
    return ::qHash(count.value, seed);
}

struct ByteRange {
    ByteCount location;
    ByteCount length;

    // The bytes of a UTF-16 range.
    static ByteRange ofUtf16(qint64 location, qint64 length) {
        return {ByteCount::ofUtf16(location), ByteCount::ofUtf16(length)};
    }
    friend bool operator==(const ByteRange&, const ByteRange&) = default;
    // "{12, 4}"
    QString text() const { return QStringLiteral("{%1, %2}").arg(location.value).arg(length.value); }
};

inline size_t qHash(const ByteRange& range, size_t seed = 0) {
    return qHashMulti(seed, range.location.value, range.length.value);
}

} // namespace Scrivel
