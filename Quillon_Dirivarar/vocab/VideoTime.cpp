// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocab/VideoTime.h"

#include "vocab/TimeTexts.h"

#include <cmath>

const VideoTime VideoTime::zero{0};
const VideoTime VideoTime::end{TimePosition::endMark().inSeconds()};

// Counts colons in the finished text, so a rounding carry is included: 3599.96 s at one decimal
// reads 1:00:00.0 and has hours.
bool VideoTime::hasHours(int precision) const {
    return std::isfinite(m_second) && !(*this == end) && text(precision).count(u':') == 2;
}

QString VideoTime::text(int precision, bool withHours) const {
    if (!std::isfinite(m_second))
        return QStringLiteral("--:--");
    if (*this == end)
        return QStringLiteral("End");
    const int decimals = precision >= 1 && precision <= 3 ? precision : 0;
    qint64 scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    // Units of the last shown digit: whole seconds are truncated, a fraction is
    // rounded to the nearest.
    const double magnitude = std::fabs(m_second) * double(scale);
    const double units = decimals == 0 ? std::trunc(magnitude) : std::round(magnitude);
    // The magnitude was rounded without its sign, which copysign puts back here. At one decimal,
    // 59.96 s becomes 599.6 units, then 600, then 60.0 s.
    const TimePosition rounded = TimePosition::roundedFromSeconds(std::copysign(units / double(scale), m_second));
    return TimeTexts::playerClockText(rounded, decimals, withHours);
}
