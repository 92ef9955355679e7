// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The live benchmarks' speech: a minute of espeak-ng sentences, as a
// microphone or a program would deliver it (48 kHz stereo, 16-bit), and the
// 16-bit samples the system recognizer's decoder takes.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace SpokenMinute {

// Made once in `folder`; its path.
inline QString wav(const QString& folder) {
    const QString speech = QDir(folder).filePath(QStringLiteral("speech.wav"));
    const QString out = QDir(folder).filePath(QStringLiteral("minute.wav"));
    if (QFile::exists(out))
        return out;
    QProcess::execute(QStringLiteral("espeak-ng"),
                      {QStringLiteral("-g"), QStringLiteral("20"), QStringLiteral("-w"), speech,
                       QStringLiteral("The quick brown fox jumps over the lazy dog. We will meet at the station after "
                                      "lunch. Please bring the red folder to my office. The weather was cold and "
                                      "windy all week. Thank you for listening to this recording. The train leaves "
                                      "at nine in the morning. She bought three apples and a loaf of bread. Our "
                                      "meeting moved to the large room upstairs. He forgot his umbrella again. The "
                                      "children played in the garden until dark.")});
    QProcess::execute(QStringLiteral("ffmpeg"), {"-nostdin", "-v", "error", "-y", "-stream_loop", "-1", "-i", speech,
                                                 "-t", "60", "-ar", "48000", "-ac", "2", "-c:a", "pcm_s16le", out});
    return out;
}

inline std::vector<int16_t> toPcm16(const std::vector<float>& samples) {
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = int16_t(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    return pcm;
}

} // namespace SpokenMinute
