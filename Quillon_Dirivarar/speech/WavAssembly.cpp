// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/WavAssembly.h"

#include <QtEndian>

#include <cmath>
#include <limits>

namespace WavAssembly {

namespace {

// Builds WAV files in memory, measures them, lengthens them and joins them. Headers come from
// makeWAVHeader, which appends the fields in file order through put32 and put16, little-endian on
// any host. Reading goes through formatOf, which takes the format from fixed offsets of the
// header. Whenever samples are added, a fresh header is built over the new data, so its two size
// fields match what follows.
void put32(QByteArray& out, quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}
void put16(QByteArray& out, quint16 value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

struct Format {
    quint32 rate;
    quint16 channels;
    quint16 bits;
    // Whole bytes per sample: 24,000 Hz mono at 16 bits gives 48,000, and fewer than 8 bits give
    // 0, which the duration turns into none.
    double bytesPerSecond() const { return double(rate) * channels * (bits / 8); }
};

std::optional<Format> formatOf(const QByteArray& wav) {
    if (wav.size() <= kHeaderSize)
        return std::nullopt;
    const auto* data = reinterpret_cast<const uchar*>(wav.constData());
    return Format{qFromLittleEndian<quint32>(data + 24), qFromLittleEndian<quint16>(data + 22),
                  qFromLittleEndian<quint16>(data + 34)};
}

} // namespace

QByteArray makeWAVHeader(const QByteArray& sampleData, quint32 sampleRate, quint16 channels, quint16 bitsPerSample) {
    const auto size = static_cast<quint32>(sampleData.size());
    QByteArray header;
    header.reserve(kHeaderSize);
    header.append("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36 header bytes plus the samples.
    put32(header, size + 36);
    header.append("WAVE", 4);
    header.append("fmt ", 4);
    put32(header, 16);
    put16(header, 1);
    put16(header, channels);
    put32(header, sampleRate);
    put32(header, sampleRate * channels * bitsPerSample / 8);
    put16(header, static_cast<quint16>(channels * bitsPerSample / 8));
    put16(header, bitsPerSample);
    header.append("data", 4);
    put32(header, size);
    return header;
}

QByteArray speechWav(const QByteArray& sampleData) {
    return makeWAVHeader(sampleData, kSpeechRate, 1, 16) + sampleData;
}

std::optional<qint64> getAudioDurationFromWAV(const QByteArray& wav) {
    const auto format = formatOf(wav);
    if (!format || format->bytesPerSecond() <= 0)
        return std::nullopt;
    // 12,000 sample bytes at 48,000 bytes per second give 250.
    return static_cast<qint64>(double(wav.size() - kHeaderSize) / format->bytesPerSecond() * 1000.0);
}

std::optional<QByteArray> appendSilence(const QByteArray& wav, qint64 milliseconds) {
    const auto format = formatOf(wav);
    if (!format)
        return std::nullopt;
    if (milliseconds < 1)
        return wav;
    const auto samples = static_cast<qint64>(double(format->rate) * (double(milliseconds) / 1000.0));
    // The length was cut to whole samples per channel first, so the channels stay aligned: 10 ms
    // at 24,000 Hz is 240 samples, or 480 bytes in 16-bit mono.
    const qint64 silence = samples * format->channels * (format->bits / 8);
    if (silence < 0 || wav.size() - kHeaderSize + silence >= qint64(std::numeric_limits<quint32>::max()) - 36)
        return std::nullopt;
    QByteArray data = wav.mid(kHeaderSize);
    data.append(QByteArray(silence, '\0'));
    return makeWAVHeader(data, format->rate, format->channels, format->bits) + data;
}

std::optional<QByteArray> mergeAudioData(const QList<QByteArray>& wavs) {
    if (wavs.isEmpty())
        return std::nullopt;
    // The first WAV must be readable, though later short ones are skipped. Samples are joined as
    // raw bytes without conversion, so the others need the same format to play correctly.
    const auto format = formatOf(wavs.first());
    if (!format)
        return std::nullopt;
    qint64 total = 0;
    for (const QByteArray& wav : wavs)
        if (wav.size() > kHeaderSize)
            total += wav.size() - kHeaderSize;
    // Checked before any copying, since the header must hold total + 36 in 32 bits.
    if (total >= qint64(std::numeric_limits<quint32>::max()) - 36)
        return std::nullopt;
    QByteArray data;
    data.reserve(total);
    for (const QByteArray& wav : wavs)
        if (wav.size() > kHeaderSize)
            data.append(wav.constData() + kHeaderSize, wav.size() - kHeaderSize);
    return makeWAVHeader(data, format->rate, format->channels, format->bits) + data;
}

} // namespace WavAssembly
