// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quickcut/QCChunk.h"
#include "velkkit/CancelToken.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class WorkRunner;

// Turning a QuickCut session's chunks into files with ffmpeg: one file per
// chunk (a video cut to the frame, encoded only between the range's edges and
// its key frames, see MediaKit::cutAtKeyFrames, or encoded anew where the
// source does not allow that; audio alone stream-copied; a CAF
// source converted into WAV), the join of the cut files through a "merge.txt"
// concat list, and one chunk's audio cut out of the session's "audio.wav".
// Everything blocks its (background) calling thread; nothing here touches the
// session.
//
// Every output is written under a hidden name beside its target and renamed
// over it when whole, so a failed, cancelled or killed run never leaves a file
// that looks complete.
namespace QCChunkExport {

// The part of a chunk the worker needs, copied off the session's objects.
struct Span {
    int idx = 0;
    double t0 = 0;
    double t1 = 0;
    double duration = 0;
};
Span spanOf(const QCChunk& chunk);

// A file that was cut, with the chunk it holds.
struct CutFile {
    QString path;
    Span span;
};

// "HH:MM:SS.mmm" of a time in seconds, truncated to the millisecond (hours
// take more digits from 100 hours on); a negative or non-finite time is 0.
QString timeText(double seconds);
// The time text with every ":" as "." for file names.
QString nameForm(const QString& timeText);

// The media's name without its extension.
QString baseName(const QString& mediaPath);
// The media's extension as written, "wav" for any "caf".
QString outputExtension(const QString& mediaPath);

// "<base>-<t0>-<t1>-seg<idx+1>.<ext>" (times in name form).
QString chunkFileName(const QString& mediaPath, const Span& span);
// "<base>-merge-<timestamp>.<ext>".
QString mergedFileName(const QString& mediaPath, const QString& timestamp);
// The chunk audio's start and end texts: a chunk shorter than a millisecond
// (equal texts) ends 100 ms later.
std::pair<QString, QString> audioTimes(const Span& span);
// "<base>-<t0>-<t1>-seg<idx+1>.wav" with the audio times.
QString chunkAudioFileName(const QString& mediaPath, const Span& span);

// ffmpeg's arguments for one range: -y -ss T0 -to T1 -i SRC CODEC OUT. CODEC
// is videoEncoding when given (a source with a moving picture), nothing for a
// CAF source and "-c copy" otherwise. Absent (with a warning in the log) when
// the duration is not positive or the two texts are equal.
std::optional<QStringList> cutArguments(const QString& source, const QString& t0, const QString& t1, double duration,
                                        const QString& output,
                                        const std::optional<QStringList>& videoEncoding = std::nullopt);

struct CutOutcome {
    // Absent when the range was skipped or the program gave no code.
    std::optional<int> code;
    bool skipped = false;
    // ffmpeg's log when the run failed.
    QString error;
    bool succeeded() const { return code && *code == 0; }
};
// Cuts one range into output through a hidden file, a video encoded anew
// (cutChunks first tries the cut at key frames); percentText gets the run's
// percent of duration, and an encoded cut must last duration to take the
// output's name.
CutOutcome cutRange(const QString& source, const QString& t0, const QString& t1, double duration, const QString& output,
                    const std::function<void(const QString&)>& percentText, const CancelToken& cancel = {});

struct CutProgress {
    // Before chunk k (0-based) of n.
    std::function<void(int done, int total)> step;
    std::function<void(const QString& percent)> percent;
};
struct CutResult {
    QList<CutFile> files;
    // ffmpeg's error of each failed cut, in order.
    QStringList errors;
    bool cancelled = false;
    // The codec a chunk's picture was encoded in, when no encoder of the source's is installed.
    QString encodedAs;
};
// Cuts the chunks into the folder: those of a video together at key frames
// where the source allows (side by side on the runner's pool when one is
// given), the others one after another. A skipped or failed chunk
// adds no file and the next one is cut; a chunk that starts at or beyond the
// media's duration (when known, > 0) fails without a run, since ffmpeg would
// write an empty file for it. A cancel stops before the next chunk and removes
// the files already cut by this call.
CutResult cutChunks(const QString& mediaPath, const QString& folder, const QList<Span>& spans,
                    const CutProgress& progress = {}, const CancelToken& cancel = {}, double mediaDuration = 0,
                    const WorkRunner* runner = nullptr);

// Cuts the chunks of a video straight into the one merged file (through a
// hidden file), every chunk at key frames (MediaKit::cutJoinedAtKeyFrames:
// the picture joined in one run, the sound copied), so no chunk file is
// written and read again. False when the source or a chunk does not allow it
// or a run failed (logged): the chunks are then cut and merged.
// encodedAs gets the codec the picture was encoded in when it is not the source's.
bool cutMerged(const QString& mediaPath, const QList<Span>& spans, const QString& merged,
               const CutProgress& progress = {}, const CancelToken& cancel = {}, double mediaDuration = 0,
               const WorkRunner* runner = nullptr, QString* encodedAs = nullptr);

// What the person is told before the chunks of a video are cut when they
// must be encoded whole (MediaKit::wholeEncodingNotice: why, about how long),
// each chunk as cutChunks cuts it (to the media's duration when known, > 0);
// absent when they are cut at key frames or the media holds no moving picture.
std::optional<QString> wholeEncodingNotice(const QString& mediaPath, const QList<Span>& spans, double mediaDuration,
                                           const CancelToken& cancel = {});

// Writes "merge.txt" into the folder and joins the parts into merged (through
// a hidden file). On success the parts are deleted; on failure they stay and
// a DomainError (4011) is thrown with ffmpeg's text.
void mergeChunkFiles(const QStringList& parts, const QString& merged, const QString& folder,
                     const CancelToken& cancel = {});

// Writes a text file through a hidden file renamed when whole.
bool writeTextAtomically(const QString& path, const QString& text);

} // namespace QCChunkExport
