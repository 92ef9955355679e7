// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "media/MediaInput.h"

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// Reads what a media file holds with libavformat inside the process, the way
// ffprobe reads it, so that the probe texts come out as ffprobe prints them
// without starting a program for each. The last few results are kept by path,
// size and modification time, since one extraction asks several questions of
// the same file.
namespace LibavProbe {

struct Stream {
    int index = 0;
    QString codecType;     // "video", "audio", "subtitle", "data", ...
    QString codecName;     // "unknown" when libavcodec has no name for it
    int channels = 0;      // audio only
    QString channelLayout; // audio only; "unknown" when unspecified
    int width = 0, height = 0;
    int frameRateNum = 0, frameRateDen = 0;
    // The stream's own length, as the container declares it (absent when it
    // does not), and the samples an audio codec adds before and after the sound.
    std::optional<double> durationSeconds;
    int sampleRate = 0;
    int initialPadding = 0, trailingPadding = 0;
    bool attachedPic = false;
    QList<QPair<QString, QString>> tags; // in the file's order
};

struct Chapter {
    qint64 id = 0;
    int timeBaseNum = 0, timeBaseDen = 1;
    qint64 start = 0, end = 0;
    QList<QPair<QString, QString>> tags;
};

struct Media {
    std::optional<double> durationSeconds;
    // The lengths were guessed from the bit rate and the file's size (a file
    // without an index), so they may be far off.
    bool durationsEstimated = false;
    QList<Stream> streams;
    QList<Chapter> chapters;
};

struct Result {
    std::optional<Media> media;
    QString error;                  // libav's message when the file could not be read
    ReadStop stop = ReadStop::none; // the read was cut short, not answered
};

// Anything but a regular file is refused. Opening and reading are bounded by
// a MediaReadGuard of the token; a result cut short is not kept.
Result probe(const QString& path, const CancelToken& cancel = {});

} // namespace LibavProbe
