// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "velkkit/CancelToken.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// Measurements over a project's media: loudness for the waveform and scene changes.
namespace MediaKit {

// Writes a project's short state text of extra work (absent clears it); the
// caller moves the write to the main thread. Called on worker threads.
using ExtraStateWriter = std::function<void(const std::optional<QString>& text)>;

// A text as one option value inside a filter graph: escaped for the option
// parser and again for the graph parser, so quotes, colons, commas, brackets
// and semicolons stay part of the value.
QString filterGraphValue(const QString& value);

// The RMS level of every 10 ms of the WAV (100 values per second) as the data
// file of ffmpeg's ametadata filter ("lavfi.astats.Overall.RMS_level=V" lines,
// V in dBFS or -inf). Shows "(12.3%)" progress through extraState and clears it
// at the end. Throws 4009 when ffmpeg fails or is cancelled.
void waveformData(const QString& wavPath, const QString& dataFile, bool denoise, const ExtraStateWriter& extraState,
                  const CancelToken& cancel = {});

// The loudness amplitudes (10^(dB/20), silent and unreadable values 0) of a
// waveform data file, in order.
QList<float> waveformAmplitudes(const QString& dataText);

// The moments, in seconds and in log order, at which the video's picture
// changes by more than the threshold (a number from 0 to 1), with a 320 px
// wide thumbnail of each ("0.png", "1.png", ...) in the folder's "scene"
// folder. The count found so far is shown through extraState. Throws 4035 for
// a threshold that is not such a number or when ffmpeg fails or is cancelled,
// 4002 when the media is missing.
QList<double> sceneCutDetection(const QString& mediaPath, const QString& projectFolder, const QString& threshold,
                                const ExtraStateWriter& extraState, const CancelToken& cancel = {});

// The file name of a row's thumbnail: its start time as
// "%02d_%02d_%02d_%03d.png" (hours, minutes, seconds, milliseconds), counted in
// whole milliseconds so that every start time names its own file.
QString thumbnailFileName(qint64 t0);

// Renders one frame of the video at each row's start time (t0, milliseconds)
// into the folder, named by thumbnailFileName, width pixels wide (0 keeps the
// source size), all in one ffmpeg run. Throws 4002 when the media is missing
// and 4036 with the kind of error ffmpeg names (its log goes to the
// program's) when the run fails or is cancelled.
void generateSubtitleThumbnails(const QString& mediaPath, const QString& thumbnailsFolder, const QList<qint64>& t0s,
                                int width, const CancelToken& cancel = {});

// The shortest decimal text that reads back as the same number, always with a
// fraction ("5.0", "0.30000000000000004"); below 0.0001 with an exponent ("1e-05").
QString shortestDecimalText(double value);

} // namespace MediaKit
