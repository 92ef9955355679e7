// SPDX-License-Identifier: GPL-3.0-or-later
#include "waveform/WaveformPeaks.h"

#include <algorithm>

namespace Waveform {

// Folds the values into shares of nearly equal length, takes the peak of each and scales it by the
// loudest value of the whole input, so a quiet recording fills the drawing too.
QList<float> peakSamples(const QList<float>& values, int buckets) {
    QList<float> samples;
    if (values.isEmpty() || buckets <= 0)
        return samples;
    // The floor of 1e-6 keeps an all-zero input from dividing 0 by 0; its samples all come out as
    // 1.
    const float loudest = std::max(*std::max_element(values.begin(), values.end()), 1e-6f);
    samples.reserve(buckets);
    const double share = double(values.size()) / double(buckets);
    for (int b = 0; b < buckets; ++b) {
        const qsizetype from = qsizetype(b * share);
        // A bucket covers at least one value: 3 values in 6 buckets give a share of 0.5, and
        // buckets 0 and 1 both read value 0.
        const qsizetype to = std::max(from + 1, qsizetype((b + 1) * share));
        float peak = 0;
        for (qsizetype i = from; i < std::min(to, values.size()); ++i)
            peak = std::max(peak, values.at(i));
        samples.append(1.0f - std::clamp(peak / loudest, 0.0f, 1.0f));
    }
    return samples;
}

} // namespace Waveform
