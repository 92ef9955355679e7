// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

// In-memory WAV files in the canonical layout: a 44-byte header and the PCM
// samples right after it. Pure byte work; only the channel count (offset 22),
// the sample rate (24) and the bits per sample (34) are read back, and a WAV
// must hold at least one byte of samples (45 bytes) to be read.
namespace WavAssembly {

inline constexpr qsizetype kHeaderSize = 44;
// The speech format of the application.
inline constexpr quint32 kSpeechRate = 24000;

// The 44 header bytes for sampleData (only its length counts).
QByteArray makeWAVHeader(const QByteArray& sampleData, quint32 sampleRate, quint16 channels, quint16 bitsPerSample);
// A whole WAV of 24,000 Hz mono 16-bit samples.
QByteArray speechWav(const QByteArray& sampleData);
// Whole milliseconds, cut toward zero; none for a short WAV or a format of no rate.
std::optional<qint64> getAudioDurationFromWAV(const QByteArray& wav);
// The WAV with that much silence after it; less than 1 ms gives it unchanged.
std::optional<QByteArray> appendSilence(const QByteArray& wav, qint64 milliseconds);
// The samples of every WAV in order (short ones skipped) under the first's format.
std::optional<QByteArray> mergeAudioData(const QList<QByteArray>& wavs);

} // namespace WavAssembly
