// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/ScreenVideoSize.h"

#include <cmath>

QSize screenVideoSize(const ScreenVideoSizeInput& input) {
    QSize size = input.previous;
    if (input.window)
        size = QSize(int(input.window->width()) * input.scale, int(input.window->height()) * input.scale);
    else if (!input.program && input.display)
        size = QSize(input.display->width() * input.scale, input.display->height() * input.scale);
    const int divisor = input.size == RFileVideoSize::two1 ? 2 : input.size == RFileVideoSize::four1 ? 4 : 1;
    size = QSize(size.width() / divisor, size.height() / divisor);
    // Rounding comes last because the division can make an even side odd: 1366 × 768 with divisor
    // 2 gives 683 × 384, and clearing the lowest bit makes it 682 × 384.
    return QSize(size.width() & ~1, size.height() & ~1);
}

qint64 screenVideoBitRate(RRecordVideoQuality quality, QSize size) {
    double factor = 0;
    switch (quality) {
    case RRecordVideoQuality::small:
        factor = 1.0;
        break;
    case RRecordVideoQuality::medium:
        factor = 2.0;
        break;
    case RRecordVideoQuality::low:
        factor = 0.6;
        break;
    case RRecordVideoQuality::best:
        return 0;
    }
    // The sides become doubles before they are multiplied, so a large picture cannot overflow int;
    // 1920 × 1080 at factor 0.6 gives 1244160.
    return std::llround(factor * double(size.width()) * double(size.height()));
}
