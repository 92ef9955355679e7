// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "velkkit/CancelToken.h"

#include <QString>
#include <QStringList>

#include <functional>

// The 16 kHz mono 16-bit WAV ("audio.wav") of a QuickCut session's media.
namespace QCWavPreparation {

// The conversion's arguments from the media into the output file.
QStringList arguments(const QString& mediaPath, const QString& outputPath);
// The arguments of silence of that length into the output file: the WAV of a
// picture without sound, whose waveform is a flat line and whose chunks are
// cut by the picture alone.
QStringList silenceArguments(double seconds, const QString& outputPath);

// Makes wavPath from the media (silence as long as a picture without sound) and returns the media's duration in seconds;
// an existing file at wavPath only has the duration measured. ffmpeg writes
// under a hidden name beside wavPath and the file is renamed when whole, so a
// failed or cancelled run leaves nothing under wavPath. processedMs reports
// the converted time on the worker's thread. Throws DomainError ("MediaKit"):
// 4002 when the media cannot be read, 4030 for a container without its moov
// atom, 4007 for any other failure.
double prepare(const QString& mediaPath, const QString& wavPath, const std::function<void(double ms)>& processedMs,
               const CancelToken& cancel = {});

} // namespace QCWavPreparation
