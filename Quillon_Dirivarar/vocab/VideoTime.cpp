#include "vocab/VideoTime.h"

#include <cmath>
#include <limits>

const VideoTime VideoTime::zero{0};
const VideoTime VideoTime::end{3596400};

qint64 VideoTime::milliseconds() const {
    if (!std::isfinite(m_second))
        return std::isnan(m_second)
                   ? 0
                   : (m_second > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min());
    const double product = m_second * 1000;
    const double nearest = std::nearbyint(product);
    if (std::fabs(product - nearest) < 1e-6)
        return static_cast<qint64>(nearest);
    return static_cast<qint64>(product);
}

QString VideoTime::text(int precision) const {
    if (!std::isfinite(m_second))
        return QStringLiteral("--:--");
    if (*this == end)
        return QStringLiteral("End");
    const int decimals = precision >= 1 && precision <= 3 ? precision : 0;
    const bool negative = m_second < 0;
    const double magnitude = std::fabs(m_second);

    // Work in units of the last shown digit: whole seconds are truncated, a
    // fraction is rounded to the nearest.
    qint64 scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    const qint64 units = decimals == 0 ? static_cast<qint64>(magnitude) : std::llround(magnitude * scale);
    const qint64 whole = units / scale;
    const qint64 fraction = units % scale;

    QString text;
    if (negative && units != 0)
        text += QLatin1Char('-');
    if (whole >= 3600)
        text += QString::number(whole / 3600) + QLatin1Char(':');
    text += QStringLiteral("%1:%2")
                .arg(whole % 3600 / 60, 2, 10, QLatin1Char('0'))
                .arg(whole % 60, 2, 10, QLatin1Char('0'));
    if (decimals > 0)
        text += QLatin1Char('.') + QStringLiteral("%1").arg(fraction, decimals, 10, QLatin1Char('0'));
    return text;
}
