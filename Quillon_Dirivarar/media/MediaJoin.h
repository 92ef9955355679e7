// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "velkkit/CancelToken.h"
#include "velkkit/DomainError.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class WorkRunner;

// Joining media files and making placeholder videos.
namespace MediaKit {

// Starts joining the audio of the inputs, one after another, into one M4A file
// on the runner and returns at once; the completion runs later on the main
// thread, whatever the outcome (an input without audio ends the join with no
// file written, and so does a cancelled join).
void concatenateAudioFiles(const WorkRunner& runner, const QString& output, const QStringList& inputs,
                           std::function<void()> completion);

// A black 1280x720 video of the given length; true on success. Blocks.
bool makeBlackVideoOfDuration(const QString& output, double seconds, const CancelToken& cancel = {});
// A black video as long as the audio file, with that audio as AAC. Blocks.
bool makeBlackVideo(const QString& audioInput, const QString& output, const CancelToken& cancel = {},
                    QString* failure = nullptr);

// An FFmpeg concat list ("file '<path>'" per line, apostrophes written '\''),
// or absent when a path holds a line break.
std::optional<QString> concatListText(const QStringList& files);
// Writes the concat list file in one step; throws 4011.
void writeConcatList(const QString& listPath, const QStringList& files);
// The same for parts with a picture: each part is placed by its picture, from
// its first frame for the picture's own length, so the first frame of a part
// follows the last of the one before without a gap or an overlap whatever
// its sound lasts (a part whose picture cannot be measured is listed plainly).
// A part without an index (MPEG-TS) cannot be sought to its first frame: it
// is taken from its own start, and the part before it lasts to its picture's
// end less the time by which that start comes before its first frame.
void writeVideoJoinList(const QString& listPath, const QStringList& files);
// What a join does with the parts' audio.
enum class JoinAudio {
    // Encoded into AAC for an "mp4" output, copied into any other.
    byContainer,
    // Encoded for any output (Opus into WebM, AAC otherwise): the parts are
    // pieces whose audio was encoded (exactVideoCutEncoding), each ending in a
    // whole codec packet a little past its end, so copied packets would run
    // back in time at every seam, which the join refuses.
    encoded,
};
// Joins the files of a concat list, video by stream copy. Encoded audio
// follows the parts' times: what overlaps at a seam is dropped, so the sound
// neither drifts from the picture nor grows with the number of parts. Throws
// 4011 with the failed title on its first line (the merged audio files' by
// default; a join that makes something else names that) and the reason on
// the next; a failed or cancelled join leaves no output file.
void mergeFiles(const QString& mergeFileTxt, const QString& mergedOutFile, const CancelToken& cancel = {},
                JoinAudio audio = JoinAudio::byContainer, const std::optional<QString>& failedTitle = std::nullopt);
// Writes "merge.txt" for the inputs into the folder and joins them. The
// completion then runs on the main thread with the error when that failed
// (4011), for the caller to show.
using MergeCompletion = std::function<void(const std::optional<DomainError>& failure)>;
void mergeAudioFilesWithFFmpeg(const QStringList& inputs, const QString& output, const QString& folder,
                               MergeCompletion completion = {}, const CancelToken& cancel = {});

} // namespace MediaKit
