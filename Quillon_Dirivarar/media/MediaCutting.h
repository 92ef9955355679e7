// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "media/MediaKit.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

#include <optional>
#include <utility>
#include <vector>

class WorkRunner;

// Cutting audio and video ranges out of media.
namespace MediaKit {

// A recording's CAF file as a 16 kHz mono 16-bit WAV beside it ("x.caf" gives
// "x.wav"); absent when the conversion failed.
std::optional<QString> extractSandboxCaf2Wav(const QString& cafPath, const CancelToken& cancel = {});

// The range of one subtitle row (t0 to t1, milliseconds) cut out of the WAV by
// stream copy; a zero-length row gets 10 ms. Throws 4009.
void cutStWav(qint64 t0, qint64 t1, const QString& wavPath, const QString& toPath, const CancelToken& cancel = {});

// A range of the project's audio cut into "<taskId>.wav" in the project
// folder. Returns the file's path and the last processed time ffmpeg reported.
// Throws 4009 (empty or reversed range), 4002 (no audio), 4010 (no folder)
// and 4021 (the cut failed; no file is left behind).
std::pair<QString, qint64> cutProjectAudio(const std::optional<QString>& audioWavPath, const QString& projectFolder,
                                           const QString& taskId, qint64 start, qint64 end,
                                           const CancelToken& cancel = {});

// The media holds a moving picture: a video stream that is not a cover
// picture (by the probe; false when the file cannot be read).
bool hasMovingPicture(const QString& mediaPath);

// The encoder arguments that cut a range of a video with a moving picture
// exactly (ffmpeg's "-ss" and "-to" before "-i"), for an output of that name:
// VP9 and Opus into WebM, H.264 and AAC into anything else, subtitles copied.
// Absent for media without a moving picture: every audio packet starts
// cleanly, so audio is copied to within one packet at each edge.
std::optional<QStringList> exactVideoCutEncoding(const QString& mediaPath, const QString& outputPath);
// The input arguments of that exact cut of the range (texts
// "%02d:%02d:%02d.%03d"): "-ss from -to to -i media", or, where ffmpeg's seek
// to the start lands past the key frame before it (a container without an
// index, as MPEG-TS, is sought to any packet: the frames up to the next key
// frame would be lost and the picture begin seconds after the sound), a seek
// to an earlier place from which that key frame is decoded, and "-ss" and
// "-to" after the input that trim picture and sound alike to the range.
QStringList exactCutInput(const QString& mediaPath, const QString& from, const QString& to,
                          const CancelToken& cancel = {});
// The longest time (seconds) between two key frames of the media's picture
// over its first key frames (the picture's packets read from the start, at
// most `keyFrames` key frames or `limitSeconds` of it); absent when the file
// cannot be read or no two key frames lie within that reach.
std::optional<double> keyFrameInterval(const QString& mediaPath, int keyFrames = 4, double limitSeconds = 30,
                                       const CancelToken& cancel = {});

// Cutting a range of an H.264 video to the frame at about the cost of a
// stream copy: the frames from the range's start to its first key frame and
// the few at its end that copied packets cannot hold (at most the last
// B-frame group's) are encoded in-process by libx264 at a speed and quality
// chosen for such short pieces, with parameter sets of their own, and checked
// to match the source's stream; everything between is copied as it is; the
// audio is copied over the whole range in the same run. The range holds the
// frames from the first at or after `from` to the last before `to`
// ("HH:MM:SS.mmm"), each exactly once, the picture placed where it lies after
// `from`.
enum class KeyFrameCutEnd {
    // The output was written.
    cut,
    // Not possible for this source and range (another codec or container, a
    // rotated or interlaced picture, an open GOP, no key frame within the
    // range, an encoder that cannot match the source): nothing was written
    // and the range is to be encoded whole.
    unsuitable,
    // A run failed or was cancelled; failure says why, naming the target of a
    // partial output. No output is left.
    failed,
};
struct KeyFrameCutOutcome {
    KeyFrameCutEnd end = KeyFrameCutEnd::unsuitable;
    QString failure;
    // The picture's length in the output.
    double seconds = 0;
    // The codec the picture was encoded in ("H.264"), when no encoder of the source's is installed.
    QString encodedAs;
    // A join into one file that failed as it wrote: the seconds of its
    // picture it had handed to the file, which tell the range it was at.
    std::optional<double> failedAtSeconds;
};
// Seconds of the range done so far.
using KeyFrameCutProgress = std::function<void(double seconds)>;
// One range to cut, into its output.
struct KeyFrameRange {
    QString mediaPath;
    QString from;
    QString to;
    QString output;
    // Run on the thread that wrote the output, as soon as it is written (while
    // other ranges are still being cut): puts it in its place; why that
    // failed (the range then fails), or nothing. Without it the output stays
    // where it was written.
    std::function<std::optional<QString>()> written;
};
// Cuts the ranges (one outcome each, in order): the edges of all of them are
// encoded side by side on the runner's pool (one after another on the calling
// thread without one), the edges that follow one key frame from one decoding,
// and the ranges are joined side by side; progress gets the seconds done of
// all the ranges' pictures together, from any of those threads. When a run
// fails, every range it held fails. Blocks its (background) calling thread.
// The parts live in a temporary folder of the call's own, removed when it
// returns; the token cancels the whole.
QList<KeyFrameCutOutcome> cutAtKeyFrames(const QList<KeyFrameRange>& ranges, const WorkRunner* runner,
                                         const CancelToken& cancel = {}, const KeyFrameCutProgress& progress = {});
// One range of a clip export: texts "%02d:%02d:%02d.%03d".
struct ClipRange {
    QString from;
    QString to;
};
// Several ranges of one media cut at key frames into one file, one after
// another, each range's picture right after the one before: the edges as
// cutAtKeyFrames encodes them, the picture joined in one run with the sound
// and subtitles copied packet by packet (detail::copySound: the source's own
// where two ranges meet in the source, within half a packet of the picture
// at every other seam). Unsuitable unless every range can be cut at key
// frames; a run that fails fails the whole. Blocks its (background) calling
// thread.
KeyFrameCutOutcome cutJoinedAtKeyFrames(const QString& mediaPath, const QList<ClipRange>& ranges, const QString& output,
                                        const WorkRunner* runner, const CancelToken& cancel = {},
                                        const KeyFrameCutProgress& progress = {});
// One range, on the calling thread.
KeyFrameCutOutcome cutAtKeyFrames(const QString& mediaPath, const QString& from, const QString& to,
                                  const QString& output, const CancelToken& cancel = {},
                                  const KeyFrameCutProgress& progress = {});

// Why a video's ranges cannot be cut at key frames and are encoded whole.
enum class WholeEncodingReason {
    // The source's container is not MP4, MOV or Matroska.
    container,
    // The output is of another file type than the source.
    outputType,
    // The picture is not H.264 (codec names it).
    codec,
    // The picture is not the source's first stream.
    notFirstStream,
    pictureFormat,
    profile,
    interlaced,
    rotated,
    // The first key frame of a range has leading pictures.
    openGop,
};
// A cut that encodes its ranges whole, told before it starts.
struct WholeEncodingAhead {
    WholeEncodingReason reason = WholeEncodingReason::codec;
    // The source picture's codec as people name it ("HEVC").
    QString codec;
    // The source's container as its file type names it ("TS").
    QString container;
    // The encoder that writes the picture ("libx265").
    QString encoder;
    // The seconds of picture encoded and about how long that takes here.
    double pictureSeconds = 0;
    double expectedSeconds = 0;
    // The seconds of sound encoded anew beside the picture, counted in the
    // time: the ffmpeg program's road re-encodes it, the in-process roads copy it.
    double soundSeconds = 0;
    // The wait was measured by running the encoding here (the ffmpeg
    // program's road), beside what else runs: it counts the load already.
    bool measuredHere = false;
};
// One range of a video, in seconds of the media.
struct SecondsRange {
    double from = 0;
    double to = 0;
};
// Whether cutting the ranges of the media into outputs of the file type of
// outputPath encodes them whole instead of at key frames (cutAtKeyFrames,
// cutJoinedAtKeyFrames, then exactVideoCutEncoding), why, and about how long
// the encoding takes on this machine: from the ranges' picture (cut to the
// media's length), its size and rate, and the speed of the encoder that
// writes it. Absent when the source's picture is cut at key frames, or the
// media has no moving picture or cannot be read. Reads the source's
// description and, for an H.264 source the cut takes, the packets around each
// range's start (no picture is decoded): whether the range's first key frame
// has leading pictures (an open GOP), as the cut's own plan finds. A range
// too short to hold a key frame is encoded whole in a moment and not told.
std::optional<WholeEncodingAhead> wholeEncodingAhead(const QString& mediaPath, const QList<SecondsRange>& ranges,
                                                     const QString& outputPath, const CancelToken& cancel = {});

// What a frame of the source costs this machine, as wholeEncodingAhead takes it.
struct WholeEncodingCost {
    // Processor seconds a frame takes to be read and decoded, and to be encoded.
    double decoding = 0;
    double encoding = 0;
    // Seconds on the wall a frame takes with the threads a range is given:
    // alone, and as many side by side as the cut encodes ranges whole at once.
    double wall = 0;
    double wallSideBySide = 0;
};
// The frames a cost is measured on: the first range's, shown from its key
// frame on (showing times in the source's time base), encoded by `encoder`
// with `threads` threads, `sideBySide` ranges at once.
struct WholeEncodingSample {
    QString mediaPath;
    QString encoder;
    QList<qint64> frames;
    int threads = 1;
    int sideBySide = 1;
};
// What the ffmpeg program's road takes here from the first range's start
// (`from`): each range's start (the program's start, its seek, the frames it
// decodes before the range) and each frame after.
struct WholeEncodingRun {
    double startSeconds = 0;
    double frameSeconds = 0;
};
// Where the estimate's costs come from. Each member left empty is measured on
// the source's own frames, as the export would encode them; one given answers
// in its place (absent: not measured). A test gives the costs, so that what it
// checks of the estimate does not hang on the machine's speed or load.
struct WholeEncodingMeter {
    std::function<std::optional<WholeEncodingCost>(const WholeEncodingSample& sample)> frame;
    std::function<std::optional<WholeEncodingRun>(const QString& mediaPath, double from)> program;
    // Seconds on the wall a frame of the sample takes now with its threads,
    // `sideBySide` samples encoded at once: asked again for every estimate
    // whose costs are measured (frame empty), in place of timing that
    // encoding, while a frame's processor seconds are measured once a file.
    std::function<std::optional<double>(const WholeEncodingSample& sample)> wall;
    // The share of the processors work started now would get (underCurrentLoad).
    std::function<double()> freeShare;
    // Seconds since any fixed point, for WholeEncodingClock's speed: the
    // steady clock when empty.
    std::function<double()> seconds;
};
// Makes `meter` the process's, and returns the one it replaces.
WholeEncodingMeter setWholeEncodingMeter(WholeEncodingMeter meter);
// The process's meter.
WholeEncodingMeter wholeEncodingMeter();
// The same as the machine is now: the time on idle processors divided by the
// share of them that the encoding, started now, would get beside the other
// programs running on them (ProcessorSet::freeShare, measured over a quarter
// of a second, or the meter's), so a busy machine is told the longer wait it takes. A wait
// measured by running the encoding here (`measuredHere`) is kept as it is.
WholeEncodingAhead underCurrentLoad(WholeEncodingAhead ahead, const CancelToken& cancel = {});
// What the person is told of it before the cut: "This video must be encoded
// whole (HEVC video): that takes about 3 min."
QString wholeEncodingNotice(const WholeEncodingAhead& ahead);
// "about 3 min" from 90 seconds on (to the nearest minute), else "about 40 s"
// (to 5 seconds from 10 seconds on, at least 1 s).
QString aboutDurationText(double seconds);
// The notice of a whole encoding kept true while the work goes on: from the
// first share of the work reported, the speed measured on this machine, busy
// or idle (once 5 % more and 4 s have passed since, over the later half of
// that time), gives the time left;
// and when the whole then takes more than 1.5 times as long as told before
// the start (or less than its 1/1.5), the notice says it goes slower
// (faster) than that. The clock (the meter's `seconds`) starts with the object.
class WholeEncodingClock {
public:
    explicit WholeEncodingClock(const WholeEncodingAhead& ahead);
    const WholeEncodingAhead& ahead() const { return m_ahead; }
    // The notice for the share of the encoding done (0 to 1), seconds after the start.
    QString noticeAt(double fraction, double seconds);
    // The same, now.
    QString noticeAt(double fraction);

private:
    WholeEncodingAhead m_ahead;
    double m_start = 0;
    // The shares reported, and when, in order.
    std::vector<std::pair<double, double>> m_reports;
};

enum class CutClipState { inited, exporting, cancelling, cancelled, finished, error };

// The clip window's job: what it asks for and the state it shows.
class ClipJob : public ClipProgressSink {
public:
    virtual QList<ClipRange> selectedRanges() const = 0;
    virtual CutClipState stateThread() const = 0;
    virtual void setStateThread(CutClipState state) = 0;
    virtual void setResult(const QString& file, const QString& folder) = 0;
    // percent 0 and state exporting, published on the main thread.
    virtual void markClipExporting() = 0;
    // The codec the clip's picture was encoded in ("H.264"), when no encoder of the source's is installed.
    virtual void noteEncodedAs(const QString& codec) = 0;
};

// Cuts every range out of the media (a video to the frame at key frames where
// the source allows, see cutAtKeyFrames, else re-encoded, see
// exactVideoCutEncoding; audio by stream copy) and, with several ranges,
// joins the pieces into the result file, each placed by its picture
// (writeVideoJoinList). Several ranges of a video that can all be cut at key
// frames go straight into the result (cutJoinedAtKeyFrames). The ranges cut at
// key frames are cut side by side on the runner's pool when one is given. A cancel, through the running session
// or the token, stops the remaining ranges. Throws 4002 when the media is
// missing, the text textCutAudioFail (code 4009) when a range was empty, failed
// or was cancelled, and the join's error (4011, the job's state then error)
// when the pieces could not be joined. The pieces are cut into a temporary
// folder of the call's own, removed when it returns or throws.
void cutVideoSequence(ClipJob& job, const QString& mediaPath, const QString& extractVideoFile,
                      const CancelToken& cancel = {}, const WorkRunner* runner = nullptr);

// The n-th numbered piece of a file, beside it: the name without its last
// extension, "_", n in decimal, "." and the extension ("movie.final.mov" and
// 12 give "movie.final_12.mov", "clip" and 3 give "clip_3." with the dot).
// Only names are put together: the file system is not consulted.
QString numberedFilePath(const QString& path, qint64 n);
// The same for a file address; another address keeps its scheme, host and
// query and has its path numbered.
QUrl numberedFileURL(const QUrl& url, qint64 number);

} // namespace MediaKit
