// SPDX-License-Identifier: GPL-3.0-or-later
#include "waveform/BackgroundMusic.h"

#include "waveform/WaveformEnergy.h"
#include "waveform/WaveformTrace.h"

#include <QHash>

#include <algorithm>

namespace BackgroundMusic {

namespace {

// Estimates one low level that runs through the whole list of values and takes it off each of them
// in place. remove() collects quiet windows, weighs them against low percentiles and a
// most-frequent-bucket estimate, and keeps the smallest positive candidate. That candidate is then
// capped by the mean and the peak, so loud material cannot lose much of its height. The values are
// untouched until the cap and the minimum check have passed, which is why a false result means an
// unchanged list.
#define TRACE qCDebug(waveformTrace).noquote().nospace()

QString f4(double value) {
    return QString::asprintf("%.4f", value);
}

// The most common bucket of 0.001 among the values up to p25, as a value; 0
// when there is none. Ties go to the lowest bucket, so the result does not
// depend on the order of a hash.
float modeEstimate(const QList<float>& values, float p25) {
    // Values are counted by whole steps of the bucket width, so 0.0125 falls in bucket 12 and
    // stands for 0.012, the lower edge of its bucket.
    QHash<qint64, qint64> counts;
    for (const float v : values)
        if (v <= p25)
            ++counts[qint64(v / bucketWidth)];
    // The -1 survives only when no value was counted, since p25 lay below them all or the list was
    // empty; it then becomes 0, which remove() passes over as a candidate.
    qint64 best = -1;
    qint64 bestCount = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > bestCount || (it.value() == bestCount && it.key() < best)) {
            best = it.key();
            bestCount = it.value();
        }
    return best < 0 ? 0.0f : float(best) * bucketWidth;
}

} // namespace

float rescaleFactor(float maximum, float newMaximum) {
    // A new maximum of 0 leaves here, before the division below. Otherwise only peaks under half
    // the old one go on: 0.8 falling to 0.3 gives 2.13, held to 2.0.
    if (newMaximum <= 0 || newMaximum >= 0.5f * maximum)
        return 1.0f;
    return std::min(maximum / newMaximum * 0.8f, maxScale);
}

bool remove(QList<float>& values) {
    const qsizetype n = values.size();
    if (n == 0) {
        TRACE << "❌ removeWaveformBackgroundMusic: waveformDatas为空";
        return false;
    }
    TRACE << "🎵 开始移除波形背景音乐基线，数据点数量: " << n;
    // The percentiles need sorted values, but the windows below need neighbours in time, so the
    // sorting happens on a copy.
    QList<float> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    // The index is cut down to a whole number and held to the last element: 10 values at 0.25 give
    // index 2.
    const auto percentile = [&](double q) { return sorted.at(std::min(n - 1, qsizetype(double(n) * q))); };

    QList<float> candidates;
    // Shorter lists have no window and go straight to the P15 fallback. With 101 values the starts
    // are 0, 25 and 50, each window sharing half its values with the next.
    if (n >= window + 1) {
        const float q30 = percentile(0.3), q40 = percentile(0.4);
        for (qsizetype start = 0; start < n - window; start += windowStep) {
            const auto from = values.cbegin() + start;
            const float least = *std::min_element(from, from + window);
            double sum = 0;
            for (auto it = from; it != from + window; ++it)
                sum += *it;
            const float mean = float(sum / window);
            // A window counts as quiet only when both its lowest value and its mean are low, so a
            // single dip inside speech does not qualify. Both numbers become candidates.
            if (least < q30 && mean < q40)
                candidates << least << mean;
        }
    }

    float baseline;
    if (candidates.isEmpty()) {
        baseline = percentile(0.15);
        TRACE << "🔍 未检测到明显低能量段，使用P15百分位数作为基线: " << f4(baseline);
    } else {
        std::sort(candidates.begin(), candidates.end());
        // Each quiet window added two numbers, so the count is even and this takes the upper of
        // the two middle ones: index 2 of 4.
        const float median = candidates.at(candidates.size() / 2);
        const float p15 = percentile(0.15), p20 = percentile(0.2), p25 = percentile(0.25);
        const float mode = modeEstimate(values, p25);
        baseline = 0;
        // Zeros are passed over, since a silent stretch would otherwise force the baseline to 0.
        // With 0.03, 0.02, 0.025 and 0 the choice is 0.02.
        for (const float c : {median, p15, p20, mode})
            if (c > 0 && (baseline == 0 || c < baseline))
                baseline = c;
        if (baseline == 0)
            baseline = p15;
        TRACE << "🔍 基线分析结果:";
        TRACE << "   低能量段中位数: " << f4(median);
        TRACE << "   P15百分位数: " << f4(p15);
        TRACE << "   P20百分位数: " << f4(p20);
        TRACE << "   P25百分位数: " << f4(p25);
        TRACE << "   众数估算值: " << f4(mode);
        TRACE << "   选定基线值: " << f4(baseline);
    }

    const float maximum = sorted.last();
    double sum = 0;
    for (const float v : values)
        sum += v;
    const float mean = float(sum / double(n));
    // With a mean of 0.2 and a maximum of 0.8 the limits are 0.06 and 0.08, so a baseline of 0.1
    // is cut to 0.06.
    const float allowed = std::min(0.3f * mean, 0.1f * maximum);
    const float floor = std::min(baseline, allowed);
    TRACE << "📊 验证结果:";
    TRACE << "   原始数据: 最大值=" << f4(maximum) << ", 平均值=" << f4(mean);
    TRACE << "   最大允许基线=" << f4(allowed);
    TRACE << "   最终基线值=" << f4(floor);
    // This is the last exit before the values change. A list of zeros ends here too, because its
    // cap is 0.
    if (floor <= smallestBaseline) {
        TRACE << "⚠️ 基线值过小(" << f4(floor) << ")，跳过处理";
        return false;
    }

    qsizetype zeroed = 0, processed = 0;
    float newMaximum = 0;
    for (float& v : values) {
        if (v <= floor) {
            v = 0;
            ++zeroed;
        } else {
            v -= floor;
            ++processed;
            newMaximum = std::max(newMaximum, v);
        }
    }
    if (const float scale = processed > 0 ? rescaleFactor(maximum, newMaximum) : 1.0f; scale != 1.0f) {
        TRACE << "🔧 应用缩放因子: " << QString::asprintf("%.2f", scale);
        for (float& v : values)
            v *= scale;
    }

    if (!waveformTrace().isDebugEnabled())
        return true;
    // The report sorts the values once more: only when it is read.
    const WaveformEnergy::Stats after = WaveformEnergy::statistics(values);
    TRACE << "✅ 背景音乐移除完成:";
    TRACE << "   处理点数: " << processed << "/" << QString::asprintf("%.1f", double(n));
    TRACE << "   归零点数: " << zeroed;
    TRACE << "   处理后统计: P30=" << f4(after.p30) << ", P50=" << f4(after.p50) << ", P80=" << f4(after.p80);
    return true;
}

} // namespace BackgroundMusic
