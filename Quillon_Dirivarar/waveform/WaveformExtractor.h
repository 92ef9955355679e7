// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "velkkit/CancelToken.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// A project's waveform values, one float from 0 to 1 per 10 ms of its
// "audio.wav": made once with ffmpeg and kept in the project folder as a level
// file of one byte per value, no header ("waveform.bin", or
// "waveform_denoise.bin" for the denoised variant, so the two live side by
// side). A level file older than the audio is made again.
namespace WaveformExtractor {

// The project's status line while the values are made ("(12.3%)"), absent at
// the end; called on the loading thread.
using StatusWriter = std::function<void(const std::optional<QString>& text)>;

// The level file of the project for the denoise variant.
QString levelFilePath(const RProject& project, bool denoise);

// The byte of a value: clamped to 0...1, times 255, truncated.
quint8 levelByte(float value);

// The values of a level file (byte / 255). Throws a DomainError when it cannot
// be read (a folder, no permission).
QList<float> readLevelFile(const QString& path);

// Writes the values as a level file, replacing any old one only once the new
// one is complete. Throws a DomainError when it cannot be written.
void writeLevelFile(const QList<float>& values, const QString& path);

// The values of an ffmpeg astats metadata log: 10^(L/20) for every
// "lavfi.astats.Overall.RMS_level=L" line, 0 for "-inf" or a level that does
// not read as a number, so later values keep their place in time. An
// unreadable log gives no values.
QList<float> readLevelLog(const QString& path);

// Writes the timing lines of one run of ffmpeg.
void logLoadDuration(double seconds);

// The values of the project: from its level file when one is there and not
// older than the audio, else made from "audio.wav" with ffmpeg and stored.
// Whether the project's media file reads and holds no audio stream at all (a
// video without sound): its waveform cannot be made, and that is no failure.
// Probes the file; runs on a background thread.
bool mediaHasNoSound(const RProject& project, const CancelToken& cancel);

// The level values of the project's decoded sound. Throws a DomainError when
// the level file cannot be read, the sound is not decoded yet (no decoded
// sound named, or its file gone: the error says so in the person's words),
// the decoded sound is unreadable or truncated, or ffmpeg fails or is
// cancelled. Runs on a background thread.
std::optional<QList<float>> loadWaveform(const RProject& project, bool denoise, const StatusWriter& status,
                                         const CancelToken& cancel);

} // namespace WaveformExtractor
