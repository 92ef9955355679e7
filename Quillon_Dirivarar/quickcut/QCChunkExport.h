// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "media/MediaCutting.h"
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
// (cutChunks first tries the cut at key frames); done gets the run's share
// of duration (0 to 1), and an encoded cut must last duration to take the
// output's name.
CutOutcome cutRange(const QString& source, const QString& t0, const QString& t1, double duration, const QString& output,
                    const std::function<void(double done)>& done, const CancelToken& cancel = {});

struct CutProgress {
    // Before chunk k (0-based) of n.
    std::function<void(int done, int total)> step;
    std::function<void(const QString& percent)> percent;
    // The share done (0 to 1) of the chunks encoded whole, all of them together.
    std::function<void(double done)> encodedWhole;
};
// A chunk that could not be cut, and why.
struct ChunkFailure {
    Span span;
    QString reason;
};
// "Chunk 2, 00:00:05.000 to 00:01:00.000:" and the reason on the next line.
QString chunkFailureText(const ChunkFailure& failure);
struct CutResult {
    QList<CutFile> files;
    // Each failed cut with ffmpeg's error, in order.
    QList<ChunkFailure> failures;
    // The failures as the person reads them (chunkFailureText), in order.
    QStringList errors() const;
    // The chunks whose cut at key frames failed and that were encoded whole
    // instead, at a lower quality than a copy: the person is told.
    QList<ChunkFailure> encodedWhole;
    bool cancelled = false;
    // The codec a chunk's picture was encoded in, when no encoder of the source's is installed.
    QString encodedAs;
};
// What a cut does when one chunk fails.
enum class OnFailure {
    // The next chunk is cut; a chunk whose cut at key frames failed is
    // encoded whole (and listed in encodedWhole).
    goOn,
    // Nothing more is cut and the files already cut by the call are removed:
    // the chunks are parts of one file that would miss a range.
    wholeOrNone,
};
// Cuts the chunks into the folder: those of a video together at key frames
// where the source allows (side by side on the runner's pool when one is
// given), the others one after another. A skipped or failed chunk
// adds no file and the next one is cut (see OnFailure); a chunk that starts at
// or beyond the media's duration (when known, > 0) fails without a run, since
// ffmpeg would write an empty file for it. A cancel stops the chunk being
// cut (nothing of it is left) and cuts no other; the chunks already written
// whole stay and are the result's files.
CutResult cutChunks(const QString& mediaPath, const QString& folder, const QList<Span>& spans,
                    const CutProgress& progress = {}, const CancelToken& cancel = {}, double mediaDuration = 0,
                    const WorkRunner* runner = nullptr, OnFailure onFailure = OnFailure::goOn);

// How cutting the chunks straight into the merged file ended.
struct MergedCut {
    enum class End {
        // The merged file was written.
        cut,
        // The source or a chunk does not allow it (nothing was written): the
        // chunks are to be cut and joined.
        unsuitable,
        // A run failed or was cancelled; nothing was written.
        failed,
    };
    End end = End::unsuitable;
    // When failed: the chunk being written when it failed, and why.
    std::optional<ChunkFailure> failure;
    // The codec the picture was encoded in when it is not the source's.
    QString encodedAs;
};
// Cuts the chunks of a video straight into the one merged file (through a
// hidden file), every chunk at key frames (MediaKit::cutJoinedAtKeyFrames:
// the picture joined in one run, the sound copied), so no chunk file is
// written and read again.
MergedCut cutMerged(const QString& mediaPath, const QList<Span>& spans, const QString& merged,
                    const CutProgress& progress = {}, const CancelToken& cancel = {}, double mediaDuration = 0,
                    const WorkRunner* runner = nullptr);

// Why and about how long the chunks of a video are encoded whole, told
// before they are cut (MediaKit::wholeEncodingNotice), each chunk as
// cutChunks cuts it (to the media's duration when known, > 0); absent when
// they are cut at key frames or the media holds no moving picture.
std::optional<MediaKit::WholeEncodingAhead> wholeEncodingAhead(const QString& mediaPath, const QList<Span>& spans,
                                                               double mediaDuration, const CancelToken& cancel = {});

// Writes "merge.txt" into the folder and joins the parts into merged (through
// a hidden file). On success the parts are deleted; on failure they stay, no
// merged or partial file is left, and a DomainError (4011) is thrown whose
// first line is failedTitle (the merged audio files' when none) and whose
// second says why.
void mergeChunkFiles(const QStringList& parts, const QString& merged, const QString& folder,
                     const CancelToken& cancel = {}, const std::optional<QString>& failedTitle = std::nullopt);

// "The merged video “<path>” could not be made." (audio for media without a
// moving picture): the failure's one naming of the file, so the reasons that
// follow it leave the path out (FileWrite::leavingOutThePath).
QString mergeFailedTitle(const QString& mediaPath, const QString& merged);

// Writes a text file through a hidden file renamed when whole.
bool writeTextAtomically(const QString& path, const QString& text);

} // namespace QCChunkExport
