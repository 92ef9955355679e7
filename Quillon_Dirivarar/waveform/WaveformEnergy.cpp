// SPDX-License-Identifier: GPL-3.0-or-later
#include "waveform/WaveformEnergy.h"

#include "waveform/WaveformTrace.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace WaveformEnergy {

namespace {

// Moves the start and end of a subtitle row onto the speech in the waveform values by comparing
// the means of short windows with percentile thresholds. The caller first runs statistics over the
// values and builds Neighbours from the rows, then passes both to alignRow. That turns times into
// indexes, limits the search by the neighbouring rows, and looks for the start, the last voice, a
// faint continuation and a corrected end, each step using earlier results. A step that finds
// nothing hands on the index it was given.
QString f3(double value) {
    return QString::asprintf("%.3f", value);
}

#define TRACE qCDebug(waveformTrace).noquote().nospace()

} // namespace

Stats statistics(const QList<float>& values) {
    Stats stats;
    const qsizetype n = values.size();
    // Without values the zeros stay; the mean below would otherwise divide by 0.
    if (n == 0)
        return stats;
    QList<float> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    // For 10 values p45 is the sorted element at trunc(4.5) = 4.
    const auto at = [&](double q) { return sorted.at(std::min(n - 1, qsizetype(double(n) * q))); };
    stats.p20 = at(0.2);
    stats.p30 = at(0.3);
    stats.p40 = at(0.4);
    stats.p45 = at(0.45);
    stats.p50 = at(0.5);
    stats.p60 = at(0.6);
    stats.p80 = at(0.8);
    // Summed as double, since a long run of floats added in float would lose precision.
    double sum = 0;
    for (const float v : values)
        sum += v;
    stats.mean = float(sum / double(n));
    return stats;
}

float averageEnergy(const QList<float>& values, qsizetype start, qsizetype count) {
    const qsizetype n = values.size();
    // The loop below reads through a raw pointer without bounds checks, so this test is what keeps
    // it inside the values.
    if (start < 0 || count <= 0 || start + count > n) {
        TRACE << "⚠️ calculateAverageEnergy 边界错误: start=" << start << ", count=" << count
              << ", waveformDatas.count=" << n;
        return 0;
    }
    TRACE << "🔍 calculateAverageEnergy: start=" << start << ", count=" << count << ", endIndex=" << start + count
          << ", waveformDatas.count=" << n;
    double sum = 0;
    const float* data = values.constData() + start;
    for (qsizetype i = 0; i < count; ++i)
        sum += data[i];
    return float(sum / double(count));
}

Neighbours::Neighbours(const QList<RSubtitle>& rows) {
    for (const RSubtitle& row : rows)
        if (!row.erased)
            m_rows.append({row.oid, {row.t0, row.t1}});
    // boundaries searches by bisection and needs this order. Rows with equal oid keep their list
    // order, and the lookup lands on the first of them.
    std::stable_sort(m_rows.begin(), m_rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

std::pair<qint64, qint64> Neighbours::boundaries(const RSubtitle& row) const {
    constexpr qint64 none = std::numeric_limits<qint64>::max();
    const auto at = std::lower_bound(m_rows.begin(), m_rows.end(), row.oid,
                                     [](const auto& entry, double oid) { return entry.first < oid; });
    // The search gives the first oid not below the wanted one, which may belong to another row. An
    // erased row ends here and gets no limits from neighbours.
    if (at == m_rows.end() || at->first != row.oid)
        return {0, none};
    // Previous and next go by oid, not by time, and the times are those copied at construction;
    // later changes to the rows are not seen.
    const qint64 previousEnd = at == m_rows.begin() ? 0 : (at - 1)->second.second;
    const qint64 nextStart = at + 1 == m_rows.end() ? none : (at + 1)->second.first;
    return {previousEnd, nextStart};
}

namespace {

// The first index from which every value up to `from` reaches the low-speech
// threshold, walking back no further than `lowest`.
qsizetype walkBack(const QList<float>& v, qsizetype from, qsizetype lowest, float threshold) {
    qsizetype i = from;
    // A window mean can reach its threshold while the window's first value does not; the start
    // then stays where the window begins.
    if (v.at(from) < threshold)
        return from;
    while (i - 1 >= lowest && v.at(i - 1) >= threshold)
        --i;
    return i;
}

// Takes the first index where 5 values and the 10 after them both average at least p60, so a short
// click followed by quiet does not count as speech.
std::optional<qsizetype> clearOnset(const QList<float>& v, const Stats& st, qsizetype a, qsizetype b) {
    const qsizetype n = v.size();
    for (qsizetype k = a; k <= b; ++k) {
        // Both windows together need 15 values; averageEnergy would return 0 for one that runs
        // over the end.
        if (n < k + 15)
            continue;
        const float now = averageEnergy(v, k, 5);
        const float ahead = averageEnergy(v, k + 5, 10);
        if (now >= st.p60 && ahead >= st.p60) {
            // Moves the start back over the softer beginning of the speech, by at most 20 indexes
            // (200 ms).
            const qsizetype start = walkBack(v, k, std::max<qsizetype>(0, k - 20), st.p45);
            TRACE << "   找到明确语音开始: 索引" << start << ", 当前能量=" << f3(now) << ", 未来能量=" << f3(ahead);
            return start;
        }
    }
    return std::nullopt;
}

// The weaker test for a soft beginning: silence in the 5 values before, at least low speech now,
// and full speech soon after.
std::optional<qsizetype> verifiedOnset(const QList<float>& v, const Stats& st, qsizetype a, qsizetype b) {
    const qsizetype n = v.size();
    for (qsizetype j = a; j <= b; ++j) {
        // The window before j needs 5 earlier values.
        if (j < 5 || n < j + 20)
            continue;
        if (averageEnergy(v, j - 5, 5) > st.p30)
            continue;
        const float now = averageEnergy(v, j, 5);
        if (now < st.p45)
            continue;
        bool strongLater = false;
        // The later windows begin 5 to 20 indexes after j, so the last one ends at j + 25. Only j
        // + 20 is assured above, hence the length test for each window.
        for (qsizetype l = 5; l <= 20 && !strongLater; ++l)
            strongLater = n >= j + l + 5 && averageEnergy(v, j + l, 5) >= st.p60;
        if (!strongLater)
            continue;
        const qsizetype start = walkBack(v, j, std::max<qsizetype>(0, j - 10), st.p45);
        TRACE << "   找到验证后的开始位置: 索引" << start << ", 当前能量=" << f3(now) << ", 后续有强语音";
        return start;
    }
    return std::nullopt;
}

// The end of the last window from d down to c whose mean reaches the threshold.
std::optional<qsizetype> lastVoiceWindow(const QList<float>& v, float threshold, qsizetype c, qsizetype d,
                                         const char* label) {
    const qsizetype n = v.size();
    // Runs backwards, so the first window that passes is the latest one.
    for (qsizetype i = d; i >= c; --i) {
        if (n < i + 5)
            continue;
        const float mean = averageEnergy(v, i, 5);
        if (mean >= threshold) {
            TRACE << "   找到最后语音区域(" << label << "): 索引" << i + 5 << ", 能量=" << f3(mean);
            // One past the window: voice in 100 to 104 gives 105.
            return i + 5;
        }
    }
    return std::nullopt;
}

// Tries falling thresholds, p60, p45, then p40. A lower one can only find the same window or a
// later one.
qsizetype lastVoice(const QList<float>& v, const Stats& st, qsizetype c, qsizetype d, qsizetype e0) {
    const std::pair<float, const char*> passes[] = {{st.p60, "标准"}, {st.p45, "低阈值"}, {st.p40, "微弱阈值"}};
    std::optional<qsizetype> found;
    for (int pass = 0; pass < 3; ++pass) {
        const std::optional<qsizetype> r = lastVoiceWindow(v, passes[pass].first, c, d, passes[pass].second);
        if (r)
            found = r;
        // A result equal to the old end is not taken as settled, so the next lower threshold is
        // tried. With e0 = 300, a first result of 300 goes on and a second of 308 ends the search.
        if (r && (pass == 2 || *r != e0))
            break;
    }
    return found.value_or(e0);
}

// The end after the extension into faint speech, or the last voice index.
qsizetype extendedEnd(const QList<float>& v, const Stats& st, qsizetype newStart, qsizetype lastVoiceIndex,
                      qsizetype s0, qsizetype e0, qsizetype ni) {
    const qsizetype n = v.size();
    // Keeps 10 indexes free before the next row: ni = 400 and a last voice at 350 leave 40 steps.
    // The result is 0 or negative when the voice already reaches into that gap.
    const qsizetype limit = std::min<qsizetype>(ni - lastVoiceIndex - gapBeforeNext, maxExtensionSteps);
    if (limit <= 0)
        return lastVoiceIndex;
    const qsizetype maxExtension = qsizetype(double(e0 - s0) * extensionShare);
    int silent = 0;
    std::optional<qsizetype> extended;
    for (qsizetype i = 0; i < limit && lastVoiceIndex + i < n; ++i) {
        const qsizetype idx = lastVoiceIndex + i;
        const float value = v.at(idx);
        if (value <= st.p30) {
            // True at the 15th silent value in a row, 150 ms.
            if (silent == silentStop - 1) {
                TRACE << "   检测到长静音段，停止扩展: 索引" << i - silent;
                break;
            }
            ++silent;
        } else {
            // Any value above p30 breaks the run of silence, even one too weak to extend the end.
            silent = 0;
            if (n >= idx + 10 && value >= st.p40) {
                const float ahead = averageEnergy(v, idx, 10);
                if (ahead >= 0.8f * st.p40) {
                    // Later hits overwrite earlier ones, so the furthest continuation wins.
                    extended = lastVoiceIndex + 5 + i;
                    TRACE << "   检测到微弱语音延续: 索引" << *extended << ", 当前能量=" << f3(value)
                          << ", 未来能量=" << f3(ahead);
                }
            }
        }
        // Tested after the step's work: for a row of 200 indexes the maximum is 60, and steps 0 to
        // 60 are still examined.
        if (i + 1 > maxExtension) {
            TRACE << "   达到最大扩展长度限制(" << maxExtension << "个点)，停止扩展";
            break;
        }
    }
    if (!extended)
        return lastVoiceIndex;
    // New length over old: start 100, last voice 200 and extension 235 give 1.35, which is
    // refused, while 228 gives 1.28 and passes. A length of 0 below the line gives infinity, also
    // refused; NaN needs its own test because it compares false.
    const double ratio = double((*extended - newStart) * 10) / double((lastVoiceIndex - newStart) * 10);
    if (std::isnan(ratio) || ratio > maxExtensionRatio) {
        TRACE << "   拒绝过度扩展: 扩展比例" << QString::asprintf("%.1f", ratio * 100) << "%超过130%";
        return lastVoiceIndex;
    }
    TRACE << "   接受语音扩展: 新结束索引" << *extended << ", 扩展比例" << QString::asprintf("%.1f", ratio * 100)
          << "%";
    return *extended;
}

qsizetype refinedEnd(const QList<float>& v, const Stats& st, qsizetype newEnd, qsizetype lastVoiceIndex) {
    const qsizetype n = v.size();
    // After an extension, looks back from the new end to the last voice for a value of at least
    // p45 whose 5-value window, itself included, averages as silence.
    if (newEnd > lastVoiceIndex) {
        for (qsizetype idx = newEnd; idx >= lastVoiceIndex; --idx) {
            if (idx >= n || n < idx + 5 || v.at(idx) < st.p45)
                continue;
            const float after = averageEnergy(v, idx, 5);
            if (after <= st.p30) {
                TRACE << "   精确调整结束位置: 索引" << idx << ", 当前能量=" << f3(v.at(idx))
                      << ", 后续能量=" << f3(after);
                return idx;
            }
        }
        return newEnd;
    }
    for (qsizetype idx = newEnd; idx >= std::max<qsizetype>(0, newEnd - 50); --idx) {
        // The end may equal or exceed the number of values, as when the last window closes the
        // list or the row outlasts the audio.
        if (idx >= n)
            continue;
        // Near the end of the values fewer than 20 remain, and those are enough.
        const qsizetype checkRange = std::min<qsizetype>(n - idx, 20);
        bool silent = true;
        for (qsizetype k = idx; k < idx + checkRange && silent; ++k)
            silent = v.at(k) <= st.p30;
        if (silent && (idx == newEnd - 1 || v.at(idx) >= st.p40)) {
            TRACE << "   收缩到真正结束位置: 索引" << idx << ", 当前能量=" << f3(v.at(idx)) << ", 后续" << checkRange
                  << "点都是静音";
            return idx;
        }
    }
    return newEnd;
}

} // namespace

std::optional<AlignedTimes> alignRow(const QList<float>& v, const Stats& st, const RSubtitle& row,
                                     const Neighbours& neighbours) {
    const qsizetype n = v.size();
    if (n == 0) {
        TRACE << "❌ 波形数据为空，跳过对齐";
        return std::nullopt;
    }
    // Integer division drops the rest: 1234 ms becomes index 123.
    const qsizetype s0 = row.t0 / 10;
    const qsizetype e0 = row.t1 / 10;
    TRACE << "🎯 开始字幕对齐: " << row.text;
    TRACE << "   当前时间范围: " << row.t0 << "ms - " << row.t1 << "ms";
    TRACE << "   当前索引范围: " << s0 << " - " << e0;
    TRACE << "   波形数据总数: " << n;
    const auto [previousEnd, nextStart] = neighbours.boundaries(row);
    const qsizetype pi = previousEnd / 10;
    // For the last row nextStart is the largest integer, so the end of the values becomes the
    // limit.
    const qsizetype ni = std::min<qsizetype>(n - 1, nextStart / 10);
    TRACE << "   相邻边界: 前一字幕结束=" << previousEnd << "ms, 下一字幕开始=" << nextStart << "ms";
    TRACE << "   能量统计: P20=" << f3(st.p20) << ", P30=" << f3(st.p30) << ", P40=" << f3(st.p40)
          << ", P45=" << f3(st.p45) << ", P50=" << f3(st.p50) << ", P60=" << f3(st.p60) << ", P80=" << f3(st.p80);
    TRACE << "   使用阈值: 静音≤" << f3(st.p30) << ", 微弱语音≥" << f3(st.p40) << ", 低语音≥" << f3(st.p45) << ", 语音≥"
          << f3(st.p60);
    TRACE << "   上下文边界: 前一字幕结束=" << pi * 10 << "ms, 下一字幕开始=" << ni * 10 << "ms";

    // With s0 = 300 and pi = 200 the start is sought from max(0, 205, 180) = 205 to 360.
    const qsizetype a = std::max<qsizetype>({0, pi + gapAfterPrevious, s0 - startBefore});
    const qsizetype b = std::min<qsizetype>(s0 + startAfter, n - 1);
    const qsizetype c = std::max<qsizetype>(0, e0 - endBefore);
    // With e0 = 500 and ni = 560 the upper limit is 550, not 620, as long as the values reach that
    // far.
    const qsizetype d = std::min<qsizetype>({e0 + endAfter, ni - gapBeforeNext, n - 1});
    TRACE << "   搜索范围: 开始[" << a << "-" << b << "], 结束[" << c << "-" << d << "]";
    // Happens when neighbours leave no room: pi = 400 and s0 = 300 give a = 405 above b = 360.
    if (b < a || d < c) {
        TRACE << "❌ Search range invalid (start[" << a << "-" << b << "], end[" << c << "-" << d
              << "]), skip alignment";
        return std::nullopt;
    }

    std::optional<qsizetype> onset = clearOnset(v, st, a, b);
    if (!onset)
        onset = verifiedOnset(v, st, a, b);
    const qsizetype newStart = onset.value_or(s0);
    // The start must be known before the extension, which measures its growth from it.
    const qsizetype lastVoiceIndex = lastVoice(v, st, c, d, e0);
    qsizetype newEnd = extendedEnd(v, st, newStart, lastVoiceIndex, s0, e0, ni);
    newEnd = refinedEnd(v, st, newEnd, lastVoiceIndex);

    AlignedTimes times;
    times.t0 = qint64(newStart) * 10;
    // Also covers an end found before the start: indexes 305 and 303 give 3050 ms and max(3030,
    // 3150) = 3150 ms.
    times.t1 = std::max<qint64>(qint64(newEnd) * 10, times.t0 + minimumLengthMs);
    TRACE << "   检测结果: 新开始索引=" << newStart << ", 新结束索引=" << newEnd;
    TRACE << "   最终结果: " << times.t0 << "ms - " << times.t1 << "ms";
    TRACE << "   调整幅度: 开始" << times.t0 - row.t0 << "ms, 结束" << times.t1 - row.t1 << "ms";
    return times;
}

} // namespace WaveformEnergy
