// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The mix of a finished screen recording's sound tracks into one: the file
// is rewritten with the ffmpeg program beside it ("<name>.ffmix.m4a" or
// ".ffmix.mp4") and the result renamed over the recording in one step, so the
// recording is never missing. Nothing here touches the session.
namespace TrackMix {

// The filter graph for `tracks` sound tracks: each at its volume (the first
// at the system sound's, the second at the microphone's, the rest at 1),
// mixed for as long as the longest lasts; with video the picture's times
// start at zero as well.
QString filterGraph(int tracks, float systemVolume, float microphoneVolume, bool video);
// The frame rate the mixed video is written at: the nominal rate rounded, or
// 30 when it is not a positive number.
int frameRate(double nominal);
// "<folder>/<name>.ffmix.m4a" (sound only) or ".ffmix.mp4" for the recording.
QString outputPath(const QString& recording, bool video);
// The ffmpeg arguments, one list entry each, nothing quoted.
QStringList audioArguments(const QString& input, const QString& output, const QString& graph);
QStringList videoArguments(const QString& input, const QString& output, const QString& graph, int fps);

struct Outcome {
    // The recording now holds one mixed track.
    bool replaced = false;
    // Why a mix that was tried did not replace the recording; none when it
    // did, or when there was nothing to mix (one track, no video).
    std::optional<QString> failure;
};

// Mixes the recording's tracks when it has two or more (and, with video, a
// picture), reporting progress from 0 to 1 on the calling thread; blocks.
// Every failure keeps the recording as it was.
Outcome mixAfterRecording(const QString& recording, bool video, float systemVolume, float microphoneVolume,
                          const std::function<void(double)>& progress);

} // namespace TrackMix
