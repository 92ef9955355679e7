// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "media/SubtitleStyleArguments.h"
#include "velkkit/CancelToken.h"
#include "vocab/SettingsEnums.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class BurnViewModel;

// The video exports with subtitles: soft tracks (MKV with SRT or ASS streams,
// MP4 with mov_text) and subtitles burned into the picture (H.264 MP4 or a
// looping GIF). Each routine runs on a worker thread and blocks until ffmpeg
// has ended. ffmpeg writes under a hidden name beside the target, which is
// renamed over the target only when the run succeeded and the finished file
// opens and lasts as long as it should: a failed, cancelled or cut-short
// export leaves no file. Neither export may be saved over its own source. Checks that fail before ffmpeg starts throw a
// DomainError of the domain "MediaKit"; the outcome of the run itself is left
// in the job model's stateThread (finished, cancelled or error). A project made
// from a subtitle file that has no picture yet gets its black video ("srt.mp4",
// stored on the project) before the export starts.
namespace MediaKit {

// ---- Pieces shared by both exports

// The media a project's export reads: the attached video of a subtitle-file
// project, else the video address when set, else the media file. Throws 4002
// when there is none or it is not an absolute local path.
QString exportSourcePath(const RProject& project);
// Throws 4002 ("[File not found: name]") unless a readable file is at the path.
void requireReadableSource(const QString& path, const char* caller);
// A language tag ffmpeg gets: two or three lower-case letters; anything else
// gives no tag.
bool isExportLanguageTag(const QString& tag);
// The width to scale to when the project asks for a resized export: a whole
// number from 16 to 8192; none (no scaling) otherwise.
std::optional<qint64> exportScaleWidth(const RProject& project);
// The time options of a run: "-ss 0 -t N" for a test, else the span's
// "-ss A -to B", else none.
QStringList exportTimeArguments(const std::optional<SubtitleStyleArguments::ExportSpan>& span,
                                std::optional<qint64> testSeconds);
// The span of the rows (in cue order) when the target is the selection.
std::optional<SubtitleStyleArguments::ExportSpan> exportRowsSpan(ExportTargetRange target,
                                                                 const QList<RSubtitle>& rows);

// ---- Soft tracks

struct SoftTrackPlan {
    QString source;
    QStringList subtitleFiles; // one or two
    QString formatWord;        // "srt" or "ass"
    bool mp4 = false;
    QStringList languages; // per subtitle file; an invalid tag is left out
    std::optional<SubtitleStyleArguments::ExportSpan> span;
    std::optional<qint64> testSeconds;
    bool dropSourceChapters = false;
    std::optional<qint64> scaleWidth;
    QString output;
};
// The ffmpeg arguments: the source's first video stream and its audio (when
// any) with one stream per subtitle file, never the source's own subtitle
// streams or cover pictures.
QStringList softTrackArguments(const SoftTrackPlan& plan);

// The whole soft-track export of the project into the output file.
void exportVideoSoftcode(BurnViewModel& viewModel, const RProject& projectFreeze, ExportTargetRange hardExportTarget,
                         const QString& extractVideoFile, const QList<RSubtitle>& selectedRowsFreeze,
                         const CancelToken& cancel = {});

// ---- Burned in

struct BurnPlan {
    QString source;
    QString output;
    QString subtitleFile;
    QString forceStyle;
    std::optional<SubtitleStyleArguments::ExportSpan> span;
    std::optional<qint64> testSeconds;
    std::optional<qint64> scaleWidth;    // MP4 only
    std::optional<QString> audioCodec;   // the source's, when it could be read
    std::optional<QString> chaptersFile; // MP4 only
};
// "-c:a copy", or "-c:a aac" when an MP4 cannot hold the source's audio codec.
QStringList burnAudioCodecArguments(const QString& extension, const std::optional<QString>& codec);
// The ffmpeg arguments, with the quality, GIF, volume, chapter and
// without-subtitles settings read now.
QStringList burnArguments(const BurnPlan& plan);

// The whole burned-in export of the project into the output file.
void burnHardCodeVideo(BurnViewModel& viewModel, const RProject& projectFreeze, ExportTargetRange hardExportTarget,
                       const QString& extractVideoFile, const QList<RSubtitle>& selectedRowsFreeze,
                       const CancelToken& cancel = {});

// ---- Runner

// Runs ffmpeg with the arguments on the calling thread, keeping the session in
// the job model for cancelling and feeding its processed time into the
// model's progress. The return code, 1 when ffmpeg could not start; a failure
// is logged with ffmpeg's log text, and one that was not a cancel leaves
// ffmpeg's failed write, else its last log line (or why it could not start),
// as the model's failure text, naming the target where it named the partial file.
std::optional<int> runExportSession(const QStringList& arguments, BurnViewModel& viewModel, const QString& target,
                                    const CancelToken& cancel = {});

} // namespace MediaKit
