// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "media/QCProbeInfo.h"

#include <QList>
#include <QString>

#include <optional>

// The media information of a QuickCut session, made from one ffprobe run
// ("-show_format -show_streams" as JSON): the short list of lines the top
// bar's information shows, and the text of the session's "README.md".
namespace QCMediaInfo {

// The lines in their order: duration, size, tracks, then per stream its video
// (codec and resolution, cover pictures left out) or, for the first audio
// stream only, codec, sample rate and channels. Absent when the text is not a
// JSON object or holds no stream, so that the caller keeps its earlier lines.
std::optional<QList<QCProbeInfo>> probeLines(const QString& probeJSON);

// "README.md": the media's location, an empty line, then the probe result as
// indented JSON (left out when the text is not JSON). No final line end.
QString readMeText(const QString& mediaLocation, const QString& probeJSON);

// "1920 * 1080 16:9 30" from the stream's members; the frame rate is empty
// unless r_frame_rate is exactly two numbers around "/".
QString resolutionText(qint64 width, qint64 height, const QString& aspect, const QString& frameRate);

} // namespace QCMediaInfo
