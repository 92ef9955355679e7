// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/SilenceSegments.h"

#include "media/WavFile.h"

#include <QFile>
#include <QLoggingCategory>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// Splits a WAV recording into alternating silent and voiced segments that together span its whole
// length. windowLevels reduces the first channel to one loudness value per window;
// detectSilenceSegments groups these into runs, places cuts inside the long silences, classes each
// piece by its share of silent windows and joins neighbours of the same kind. Both the runs and
// the pieces refer to windows by index, so sample rate and window size link them to seconds.
// Unreadable input gives an empty list.
Q_LOGGING_CATEGORY(silenceTrace, "quillon.silence", QtInfoMsg)

constexpr qint64 kWindow = 512;
// Exactly 128 windows, so no window straddles two reads and each block can be measured by itself.
constexpr qint64 kBlock = 65536;
// Ten blocks, so the running total meets this multiple exactly at a block's end.
constexpr qint64 kProgressEvery = 655360;
// Compared strictly: a piece with exactly this share still counts as voiced.
constexpr double kSilentShare = 0.85;
constexpr int kMaxChannels = 64;

// Window indices, both inclusive: the length is last - first + 1.
struct Run {
    qint64 first;
    qint64 last;
};

// Cuts off rather than rounds the milliseconds, and shows hours only from 3600 s on: 75.5 gives
// "01:15.500".
QString timeText(double seconds) {
    const qint64 s = qint64(seconds);
    const int ms = int((seconds - double(s)) * 1000);
    if (s < 3600)
        return QString::asprintf("%02lld:%02lld.%03d", s / 60, s % 60, ms);
    return QString::asprintf("%02lld:%02lld:%02lld.%03d", s / 3600, (s % 3600) / 60, s % 60, ms);
}

QString segmentLine(const char* label, const AudioSegment& s) {
    return QString::fromUtf8(label) + QString::number(s.index) + QStringLiteral(": ") + timeText(s.startTime) +
           QStringLiteral(" - ") + timeText(s.endTime) + QStringLiteral(" (时长: ") +
           QString::asprintf("%.2f", s.endTime - s.startTime) + QStringLiteral("秒, ") +
           (s.isSilence ? QStringLiteral("静音段") : QStringLiteral("语音段")) + u')';
}

// The window levels of the first channel, read a block at a time into one
// buffer. Empty when the file cannot be read.
std::vector<float> windowLevels(QFile& file, const WavLayout& layout, qint64 frames,
                                const std::function<void(double)>& progress) {
    const int sampleBytes = layout.bitsPerSample / 8;
    const qint64 frameBytes = qint64(layout.channels) * sampleBytes;
    const bool isFloat = layout.bitsPerSample == 32;
    std::vector<float> levels;
    levels.reserve(size_t(frames / kWindow + 1));
    // May stay uninitialized because only bytes that were really read are looked at. With the
    // channel limit and 4-byte samples it takes at most 16 MiB.
    QByteArray block(qsizetype(kBlock * frameBytes), Qt::Uninitialized);
    if (!file.seek(layout.dataOffset))
        return {};
    qint64 total = 0;
    while (total < frames) {
        const qint64 wanted = std::min(kBlock, frames - total);
        const qint64 got = file.read(block.data(), wanted * frameBytes);
        if (got <= 0)
            break; // the header promised more than the file holds
        // The division drops an incomplete frame at the end of the data.
        const qint64 read = got / frameBytes;
        const char* bytes = block.constData();
        for (qint64 start = 0; start < read; start += kWindow) {
            // The last window may be shorter; its sum is divided by its own count, so it is not
            // made to look quieter.
            const qint64 count = std::min(kWindow, read - start);
            double sum = 0;
            for (qint64 i = start; i < start + count; ++i) {
                // The first channel's sample opens each frame; the other channels are stepped
                // over.
                const char* at = bytes + i * frameBytes;
                double sample;
                if (isFloat) {
                    float value;
                    // Copied instead of cast, since the address need not be aligned for the type.
                    std::memcpy(&value, at, sizeof value);
                    sample = value;
                } else {
                    int16_t value;
                    std::memcpy(&value, at, sizeof value);
                    // Brings 16-bit samples into the range -1 to 1, so one threshold serves both
                    // formats.
                    sample = value / 32768.0;
                }
                sum += sample * sample;
            }
            // Root mean square: a window whose samples are all 0.5 or -0.5 has the level 0.5.
            levels.push_back(float(std::sqrt(sum / double(count))));
        }
        total += read;
        if (total % kProgressEvery == 0) {
            const double fraction = double(total) / double(frames);
            if (progress)
                progress(fraction);
            qCDebug(silenceTrace) << QString::asprintf("处理进度: %.1f%%", fraction * 100);
        }
        // A short read ends the loop, and the levels gathered so far are still used.
        if (read < wanted)
            break;
    }
    return levels;
}

} // namespace

QList<AudioSegment> detectSilenceSegments(const QString& wavPath, const std::function<void(double)>& progress,
                                          float threshold, double minimumSilence) {
    qCDebug(silenceTrace) << QStringLiteral("分析WAV文件: ") + wavPath;
    qCDebug(silenceTrace) << QStringLiteral("静音阈值: ") + QString::number(threshold);
    qCDebug(silenceTrace) << QStringLiteral("静音时长: ") + QString::number(minimumSilence) + QStringLiteral("秒");

    QFile file(wavPath);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(silenceTrace) << QStringLiteral("处理音频文件时出错: ") + file.errorString();
        return {};
    }
    const std::optional<WavLayout> layout = readWavLayout(file);
    // Sample size and format tag have to agree; windowLevels later tells the two formats apart by
    // the sample size alone.
    const bool pcm16 = layout && layout->bitsPerSample == 16 && (layout->formatTag == 1 || layout->formatTag == 0xFFFE);
    const bool float32 = layout && layout->bitsPerSample == 32 && (layout->formatTag == 3 || layout->formatTag == 0xFFFE);
    // A block of a layout with thousands of channels would not fit in memory:
    // no recording has them, so such a header is refused as unreadable.
    const bool sane = layout && layout->channels >= 1 && layout->channels <= kMaxChannels && layout->sampleRate >= 1;
    // Has to come before the calculations below, which dereference the layout and divide by the
    // frame size and the rate.
    if (!sane || !(pcm16 || float32)) {
        qCDebug(silenceTrace) << QStringLiteral("处理音频文件时出错: ") + QStringLiteral("not a 16-bit or float PCM WAV file");
        return {};
    }
    // A header that claims more than the file holds is read to the file's end.
    const qint64 frameBytes = qint64(layout->channels) * (layout->bitsPerSample / 8);
    const qint64 frames = std::min(layout->frames(), std::max<qint64>(0, file.size() - layout->dataOffset) / frameBytes);
    const double rate = layout->sampleRate;
    const double windowsPerSecond = rate / double(kWindow);
    const double minimumWindowsExact = windowsPerSecond * minimumSilence;
    // The range is tested while the value is still a double, because converting one that does not
    // fit to qint64 is undefined.
    if (frames <= 0 || !std::isfinite(minimumSilence) || !std::isfinite(minimumWindowsExact) ||
        std::fabs(minimumWindowsExact) > double(std::numeric_limits<qint64>::max() / 2))
        return {};

    const std::vector<float> levels = windowLevels(file, *layout, frames, progress);
    if (levels.empty())
        return {};
    const double duration = double(frames) / rate;
    // A level equal to the threshold is silent.
    const auto silent = [&](size_t k) { return levels[k] <= threshold; };

    // Silent and voiced runs of windows.
    QList<Run> voiced;
    QList<Run> quiet;
    // Starting in silence needs the k > 0 test below: if the very first window is voiced, no quiet
    // run precedes it and none may be stored.
    bool inSilence = true;
    qint64 runStart = 0;
    const qint64 windows = qint64(levels.size());
    for (qint64 k = 0; k < windows; ++k) {
        const bool isSilent = silent(size_t(k));
        if (!isSilent && inSilence) {
            if (k > 0)
                quiet.append({runStart, k - 1});
            runStart = k;
            inSilence = false;
        } else if (isSilent && !inSilence) {
            voiced.append({runStart, k - 1});
            runStart = k;
            inSilence = true;
        }
    }
    (inSilence ? quiet : voiced).append({runStart, windows - 1});
    qCDebug(silenceTrace) << QStringLiteral("识别到") + QString::number(voiced.size()) + QStringLiteral("个语音段和") +
                                 QString::number(quiet.size()) + QStringLiteral("个静音段");

    // Truncated: at 16000 Hz there are 31.25 windows a second, so a minimum of 0.5 s, 15.625
    // windows, asks for 15.
    const qint64 minimumWindows = qint64(minimumWindowsExact);
    QList<Run> longSilences;
    for (const Run& run : quiet)
        if (run.last - run.first + 1 >= minimumWindows)
            longSilences.append(run);
    qCDebug(silenceTrace) << QStringLiteral("其中") + QString::number(longSilences.size()) +
                                 QStringLiteral("个静音段长度超过阈值");

    // Cuts on whole seconds inside the long silences, a second apart at least.
    QList<double> cuts{0.0};
    for (const Run& run : longSilences) {
        const double start = double(kWindow * run.first) / rate;
        // This is where the run's last window begins, not where it ends, so a cut at or before it
        // lies within the silence.
        const double end = double(kWindow * run.last) / rate;
        const double ceiling = std::ceil(start);
        const double floor = std::floor(end);
        // At 16000 Hz the windows 100 to 200 span 3.2 to 6.4 s, which gives the cuts 4 and 6. A
        // silence containing no whole second gives none, nor does one whose first whole second is
        // less than a second after the previous cut.
        if (floor >= ceiling && ceiling - cuts.last() >= 1.0) {
            cuts.append(ceiling);
            // A long silence gets a second cut near its end, so that its middle becomes a piece of
            // its own.
            if (end - start >= 2.0 && floor - ceiling >= 1.0)
                cuts.append(floor);
        }
    }
    cuts.append(duration);
    std::sort(cuts.begin(), cuts.end());
    // A cut that coincides with the end of the recording would otherwise produce a piece of zero
    // length.
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    qCDebug(silenceTrace) << QStringLiteral("生成了") + QString::number(cuts.size() - 1) + QStringLiteral("个初始切割段");

    // Each piece by its share of silent windows.
    QList<AudioSegment> pieces;
    for (qsizetype i = 0; i + 1 < cuts.size(); ++i) {
        const double a = cuts[i];
        const double b = cuts[i + 1];
        // Continuing the example, the piece from 4 to 6 s covers windows 125 to 187. The last
        // index is inclusive, so a window at a cut can count for both of its pieces.
        const qint64 first = qint64(rate * a / double(kWindow));
        // The end of the recording can map to one index past the last window, for instance when
        // the frames fill whole windows exactly; the limit keeps the access in range.
        const qint64 last = std::min(windows - 1, qint64(rate * b / double(kWindow)));
        qint64 all = 0;
        qint64 quietCount = 0;
        for (qint64 k = std::max<qint64>(first, 0); k <= last; ++k) {
            ++all;
            if (silent(size_t(k)))
                ++quietCount;
        }
        // The lower bound of 1 avoids 0 / 0 when a piece covers no window; such a piece counts as
        // voiced.
        const double share = double(quietCount) / double(std::max<qint64>(all, 1));
        pieces.append({a, b, int(i + 1), share > kSilentShare});
        qCDebug(silenceTrace) << segmentLine("原始分段 #", pieces.last());
    }

    // Neighbours of one kind joined.
    QList<AudioSegment> merged;
    // Extending the previous end is enough, because each piece starts where the one before it
    // stops. Afterwards the two kinds strictly alternate.
    for (const AudioSegment& piece : pieces) {
        if (!merged.isEmpty() && merged.last().isSilence == piece.isSilence) {
            merged.last().endTime = piece.endTime;
            continue;
        }
        // Numbered anew from 1, as the pieces' own numbers would have holes after joining.
        merged.append({piece.startTime, piece.endTime, int(merged.size() + 1), piece.isSilence});
    }
    qCDebug(silenceTrace) << QStringLiteral("\n合并后共找到") + QString::number(merged.size()) + QStringLiteral("个分段:");
    double sum = 0;
    for (const AudioSegment& segment : merged) {
        qCDebug(silenceTrace) << segmentLine("最终分段 #", segment);
        // The segments adjoin from 0 to the duration, so this sum should match it except for
        // rounding; the lines below trace the comparison.
        sum += segment.endTime - segment.startTime;
    }
    qCDebug(silenceTrace) << QStringLiteral("\n时长验证:");
    qCDebug(silenceTrace) << QStringLiteral("原始文件时长: ") + QString::asprintf("%.2f", duration) + QStringLiteral("秒");
    qCDebug(silenceTrace) << QStringLiteral("分段总时长: ") + QString::asprintf("%.2f", sum) + QStringLiteral("秒");
    qCDebug(silenceTrace) << QStringLiteral("时长差异: ") + QString::asprintf("%.2f", duration - sum) + QStringLiteral("秒");
    qCDebug(silenceTrace) << QStringLiteral("时长比例: ") + QString::asprintf("%.2f", sum / duration * 100) + u'%';
    return merged;
}
