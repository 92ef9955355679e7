// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SubtitleSizes.h"

#include <cmath>

namespace SubtitleSizes {

// Moves a subtitle size one rung along a fixed ladder. Whole sizes must sit exactly on a rung,
// while a scale is first snapped to its nearest one; neither wraps round at the ends.
std::optional<qint64> step(const QList<qint64>& ladder, qint64 value, bool up) {
    const qsizetype at = ladder.indexOf(value);
    if (at < 0)
        return std::nullopt;
    const qsizetype next = up ? at + 1 : at - 1;
    if (next < 0 || next >= ladder.size())
        return std::nullopt;
    return ladder[next];
}

std::optional<double> stepScale(double value, bool up) {
    const QList<double>& ladder = fontScalePreviewer;
    qsizetype nearest = 0;
    // The strict comparison keeps the earlier rung on a tie. A value of 3.0 snaps to 2.0, so down
    // gives 1.9 and up gives none.
    for (qsizetype i = 1; i < ladder.size(); ++i)
        if (std::abs(ladder[i] - value) < std::abs(ladder[nearest] - value))
            nearest = i;
    const qsizetype next = up ? nearest + 1 : nearest - 1;
    if (next < 0 || next >= ladder.size())
        return std::nullopt;
    return ladder[next];
}

} // namespace SubtitleSizes
