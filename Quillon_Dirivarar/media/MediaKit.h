// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "media/FFmpegSession.h"
#include "media/MediaTypes.h"
#include "vocab/TimePosition.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class DomainError;

// The media toolbox: every FFmpeg and FFprobe operation of the application.
// Stateless; each operation that waits for a program blocks its (background)
// calling thread until the program has ended.
namespace MediaKit {

inline constexpr const char* kErrorDomain = "MediaKit";

// Error codes of media operations.
enum ErrorCode : qint64 {
    noAudio = 4000,
    cannotReachMedia = 4002,
    wavConversionFailed = 4007,
    cutFailed = 4009,
    projectNotAccessible = 4010,
    joinFailed = 4011,
    timeFormat = 4012,
    noSystemProject = 4020,
    unknownCodec = 4025,
    brokenContainer = 4030,
    noPermissionAddress = 4032,
    sceneDetectionFailed = 4035,
    thumbnailFailed = 4036,
    cloudFileNotDownloaded = 4040,
    modelTestFailed = 4050,
};

DomainError error(qint64 code, const QString& description);

// --- Command lines --------------------------------------------------------

// The arguments as one text for a person to read in a log or an error report:
// an argument a shell would split or expand is shown in apostrophes.
QString commandText(const QStringList& arguments);
// A time in milliseconds as TimeForm::point, "00:00:00.000" (negative counts as 0).
QString timeText(qint64 ms);

// --- Runners --------------------------------------------------------------
// Each runs one ffmpeg session with the arguments and blocks until it has
// ended; the result is the return code (absent or 1 when no code came back).
// Cancelling the token ends the session, which then fails.

std::optional<int> runFFmpeg(const QStringList& arguments, const CancelToken& cancel = {});
// Fills errorText with why the session failed, in the interface language
// (runFailureReason; its logs go to the program's log), and lastTimeMs with
// the last reported processed time.
std::optional<int> runFFmpegKeepingError(const QStringList& arguments, QString& errorText, qint64& lastTimeMs,
                                         const CancelToken& cancel = {});
// Publishes the percent text of the processed time over totalMs.
std::optional<int> runFFmpegAsync(const QStringList& arguments, double totalMs,
                                  const std::function<void(const QString& percentText)>& publishPercent,
                                  const CancelToken& cancel = {});

// The clip window's side of a clip-sequence export.
class ClipProgressSink {
public:
    virtual ~ClipProgressSink() = default;
    // The session about to run, kept so that the window can cancel it.
    virtual void setSession(std::shared_ptr<FFmpegSession> session) = 0;
    // Processed milliseconds of the whole sequence; called on a worker thread.
    virtual void reportProgress(qint64 ms) = 0;
};
// runningTotalMs is set to 0 by the caller once, before the first session.
// A run that fails, not cancelled, sets failure (when given) to its
// runFailureText for the target.
std::optional<int> runClipFFmpeg(const QStringList& arguments, qint64& runningTotalMs, ClipProgressSink& sink,
                                 const CancelToken& cancel = {}, QString* failure = nullptr,
                                 const QString& target = {});

// Completions: turn a finished session into a return code, logging and
// reporting failures.
std::optional<int> resumeWithFFmpegResult(const std::shared_ptr<FFmpegSession>& session);
std::optional<int> resumeKeepingError(const std::shared_ptr<FFmpegSession>& session, QString& errorText);
// 0.1234 gives "12.3%".
QString percentText(double fraction);

// --- Outputs written beside their target -----------------------------------
// A program writes its output under a hidden name beside the target (same
// folder, same extension, so ffmpeg still picks its format by the name) and
// the finished file is renamed over the target, so a failed, cancelled or
// killed run never leaves a half-written file under the target's name.

// "<folder>/.partial-<name>" for "<folder>/<name>".
QString partialOutputPath(const QString& target);
// The target a partial name stands for; any other path as it is.
QString targetOfPartial(const QString& path);
// Renames the finished partial file over the target, replacing an earlier
// file; false (the partial file removed) when the rename fails. For files
// that are not media (texts); media go through commitMediaOutput.
bool commitPartialOutput(const QString& partial, const QString& target);

// Why a finished media file cannot stand for the run's result: it does not
// open as media, or, when the length it should have is given, it lasts more
// than a frame longer or shorter (a frame of its picture, or for its sound
// the 4096 samples of the frames and padding an audio encoder adds, whichever
// is longer). None when it passes.
std::optional<QString> mediaOutputFault(const QString& path, std::optional<double> expectedSeconds = std::nullopt);
// The commit of every media output that ffmpeg or libav wrote under the
// partial name: the file is judged (mediaOutputFault) and only then renamed
// over the target. False when it does not pass or cannot be renamed; the
// partial file is then removed and failure (when given) says why, naming the
// target (outputFailedText). A failed write in ffmpeg's log already failed
// the run (FFmpegSession).
bool commitMediaOutput(const QString& partial, const QString& target,
                       std::optional<double> expectedSeconds = std::nullopt, QString* failure = nullptr);
// "Could not write "<target>": <reason>", with the partial name in the reason
// put back to the target's (namingTarget).
QString outputFailedText(const QString& target, const QString& reason);
// The text with the partial file's path, and its bare name, replaced by the
// target's: a message about the run names the file the user chose.
QString namingTarget(QString text, const QString& target);
// The last line of ffmpeg's log that tells why it stopped.
QString lastLogLine(const QString& logs);
// Why a failed ffmpeg run that was writing the target failed, in a line for
// the user naming the target: its failed write ("Could not write "<target>":
// No space left on device"), else its last log line, else why it could not
// start. The whole log is in the program's log (resumeWithFFmpegResult).
QString runFailureText(const FFmpegSession& session, const QString& target);
// The reason alone, in the interface language: the kind of error the failed
// write or the last log line names (mediaReasonInWords), else that the run
// failed.
QString runFailureReason(const FFmpegSession& session);

// Both paths lead to one file (links resolved, the same file under two names
// included); false when either does not exist.
bool isSameFile(const QString& a, const QString& b);
// Throws when the output is one of the sources: the finished file would be
// renamed over the media the export reads. The error's code is given.
void refuseOutputOverSource(const QString& output, const QStringList& sources, qint64 code);

// --- Probes ---------------------------------------------------------------
// None throws; each gives its failure result when the file cannot be read.

double mediaDuration(const QString& path);
std::optional<VideoStreamInfo> videoStreamInfo(const QString& path);
struct SubtitleStreams {
    QList<TMediaSubtitleInfo> streams;
    std::optional<QString> text;
};
SubtitleStreams subtitleStreams(const QString& path);
// Reads the subtitle stream lines of the probe (exposed for their parsing).
QList<TMediaSubtitleInfo> parseSubtitleStreams(const QString& text);
std::optional<VideoStreamInfo> parseVideoStreamLines(const QString& text);
// The chapters as the JSON text {"chapters": [...]}, absent on failure.
std::optional<QString> probeChaptersJSON(const QString& path);
// Format and streams as JSON text, absent on failure.
std::optional<QString> probeMediaJSON(const QString& path);
// One "stream|index=..|codec_name=..|channels=..|channel_layout=..|tag:language=..|tag:title=.." line per audio stream.
QString getMediaAudioChannelsMeta(const QString& path);
int getMediaAudioChannelsCountByFFprobe(const QString& path);
int getMediaAudioTracksCountByAVFoundation(const QString& path);
QString streamSummary(const QString& path);
QString mediaInfoText(const QString& path);
// "index,codec_type" per stream.
QString streamTypeList(const QString& path);
std::optional<QString> audioCodecName(const QString& path);
// Whether a file holds media that can be read to the end its own header
// declares: a file still being written or copied answers incomplete (a WAV
// whose header counts more bytes than the file holds, a container whose index
// points past the end of the file). A container that declares no length is
// taken as whole. Reads a few packets at most.
enum class MediaWholeness { whole, incomplete, unreadable };
MediaWholeness mediaWholeness(const QString& path);
QString mediaAccessDiagnostics(const QString& mediaPath, const std::optional<QString>& permissionPath);
// Why a media file cannot be read where it is named, told apart so that the
// person learns what is wrong rather than that the file is missing.
enum class MediaObstacle { none, missing, nameNotReadable, noPermission, notRegularFile, notReadable };
MediaObstacle mediaObstacleOf(const QString& path);
// The obstacle in words in the interface language, naming the file by `name`;
// empty for none.
QString mediaObstacleText(MediaObstacle obstacle, const QString& name);
// Why the file at the path cannot be read, in words naming it by its file
// name; none when it opens for reading.
std::optional<QString> mediaReadObstacle(const QString& path);

// --- Texts ----------------------------------------------------------------

// Removes "<...>" tags and "{...}" override blocks.
QString stripSubtitleMarkup(const QString& text);

// --- WAV files ------------------------------------------------------------

// The 16-bit samples of a WAV file as floats in -1...1 (divided by 32767),
// read from its "data" chunk. Throws 4002 when the file is missing, 4007 when
// it is not a 16-bit PCM WAV.
QList<float> decodeWaveFile(const QString& path);

using Timecode = TimePosition;
// "01:02:03,456", "01:02:03.5" or "00:00:07"; throws 4012.
Timecode parseTimecode(const QString& text);

} // namespace MediaKit
