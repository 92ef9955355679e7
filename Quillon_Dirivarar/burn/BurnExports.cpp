// SPDX-License-Identifier: GPL-3.0-or-later
#include "burn/BurnExports.h"

#include "burn/BurnViewModel.h"
#include "data/RTask.h"
#include "editor/kits/ExportKit_Editor.h"
#include "media/LibavProbe.h"
#include "media/MaskVideo.h"
#include "media/MediaChapters.h"
#include "media/MediaKit.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Export.h"
#include "settings/SettingsKeys_General.h"
#include "shared/CrashReporter.h"
#include "shared/LogMan.h"
#include "subtitles/ChapterKit.h"
#include "subtitles/ExportKit.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "velkkit/StringExt.h"
#include "velkkit/VelkApp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <limits>

namespace MediaKit {

using SubtitleStyleArguments::ExportSpan;

namespace {

// QFileInfo takes the text after the last dot, so "Clip.final.MP4" gives "mp4" and callers can
// compare without caring about case.
QString lowerSuffix(const QString& path) {
    return QFileInfo(path).suffix().toLower();
}

// The shown fields change on the main thread only.
template <class F> void onMain(BurnViewModel& viewModel, F&& change) {
    // The change is queued and runs when the model's thread handles its events, after this call
    // has returned. Whatever it captures must still be valid by then, so callers capture strings
    // by value.
    QMetaObject::invokeMethod(&viewModel, std::forward<F>(change), Qt::QueuedConnection);
}

// The event goes no further than a debug line in the application log, and with the setting off not
// even that is written.
void analyticsEvent(const QString& name) {
    if (SettingsStore::read(SettingsKey::enable_analytics))
        LogMan::app().debug(QStringLiteral("analytics event: ") + name);
}

// Marks the job as exporting once the checks have passed.
void startJob(BurnViewModel& viewModel, const QString& output, ExportTargetRange target) {
    // A test run starts at zero whatever rows are selected (see exportTimeArguments), so its
    // progress is not measured against the selection.
    viewModel.setRangeProgress(target == ExportTargetRange::selectedSubtitle && !viewModel.isTestExport());
    // stateThread is set at once because endJob reads it on the worker thread, while the shown
    // state follows through the queue. The shown result is the final output path, not the partial
    // file ffmpeg writes.
    viewModel.setStateThread(HardExportState::exporting);
    onMain(viewModel, [&viewModel, output] {
        viewModel.resultFile = output;
        viewModel.resultFolder = QFileInfo(output).absolutePath();
        viewModel.setPercent(0);
        viewModel.setState(HardExportState::exporting);
    });
}

// The outcome of a run: finished, or cancelled when the user asked, else error.
void endJob(BurnViewModel& viewModel, bool success) {
    // Success is tested first, so a run that completes while a cancel is pending still counts as
    // finished. On failure, a stateThread of cancelling is what tells a stopped run from a broken
    // one.
    if (success)
        viewModel.setStateThread(HardExportState::finished);
    else
        viewModel.setStateThread(viewModel.stateThread() == HardExportState::cancelling ? HardExportState::cancelled
                                                                                        : HardExportState::error);
}

// A relative path would resolve against the process's working directory, so it is refused along
// with an empty one. Both exports call this before they create a folder or change the job's state.
void requireAbsoluteOutput(const QString& output) {
    if (output.isEmpty() || !QFileInfo(output).isAbsolute())
        throw error(cannotReachMedia, Texts::textCantAccessMediaFile() + QStringLiteral(" ") + output);
}

void makeOutputFolder(const QString& output) {
    const QString folder = QFileInfo(output).absolutePath();
    if (!VelkApp::makePath(folder))
        throw DomainError::text(Texts::textCannotCreateTheFolder1().arg(folder));
}

std::optional<qint64> testSecondsOf(const BurnViewModel& viewModel) {
    if (!viewModel.isTestExport())
        return std::nullopt;
    // The value is in seconds: it becomes ffmpeg's "-t" and the upper limit in expectedSeconds.
    // None means the run is a full or selection export.
    return viewModel.testLen();
}

// Removes the hidden output of a run that did not end well.
void dropPartial(const QString& partial) {
    if (QFileInfo::exists(partial))
        QFile::remove(partial);
}

// The length the output of a run should have: that of the streams it takes
// from the source (the first picture, and the sound unless picture only),
// or of the subtitles when they run on longer, within the run's time window.
// None when the source's length cannot be read or the window is empty.
std::optional<double> expectedSeconds(const QString& source, bool pictureOnly, qint64 subtitlesEndMs,
                                      const std::optional<ExportSpan>& span, std::optional<qint64> testSeconds) {
    // The result is what commitOutput hands on for judging the finished file, so it has to follow
    // the same stream choice and time window as the ffmpeg arguments.
    const LibavProbe::Result probe = LibavProbe::probe(source);
    if (!probe.media)
        return std::nullopt;
    std::optional<double> length;
    bool pictureSeen = false;
    for (const LibavProbe::Stream& stream : probe.media->streams) {
        // An attached cover picture is a video stream too, but its duration says nothing about the
        // film, so it is passed over. After the first real picture, further video streams are
        // ignored.
        const bool picture = stream.codecType == QLatin1String("video") && !stream.attachedPic && !pictureSeen;
        const bool sound = stream.codecType == QLatin1String("audio") && !pictureOnly;
        pictureSeen = pictureSeen || picture;
        // The longest stream taken wins: a picture of 60.0 s with sound of 61.5 s gives 61.5. With
        // pictureOnly set the sound is skipped and the answer is 60.0.
        if ((picture || sound) && stream.durationSeconds)
            length = std::max(length.value_or(0), *stream.durationSeconds);
    }
    // When no chosen stream states its duration, the length of the whole container stands in.
    if (!length)
        length = probe.media->durationSeconds;
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // lengths.
    if (!length || !(*length > 0))
        return std::nullopt;
    // Subtitle ends are in milliseconds: a last cue ending at 62,000 over a 60 s source gives 62
    // s. The burned-in export passes 0, which leaves the source's length unchanged.
    double seconds = std::max(*length, double(subtitlesEndMs) / 1000.0);
    // The test length takes precedence over the span, in the same order as exportTimeArguments.
    // For a span from 5,000 to 20,000 ms in a 12 s source, the end is cut to 12 and the start
    // taken off, giving 7 s.
    if (testSeconds)
        seconds = std::min(seconds, double(*testSeconds));
    else if (span)
        seconds = std::min(seconds, double(span->endMs) / 1000.0) - double(span->startMs) / 1000.0;
    // A span that starts at or after the end of the media leaves zero or less, and then no length
    // is expected at all.
    if (!(seconds > 0))
        return std::nullopt;
    return seconds;
}

// Judges and commits the finished partial file, leaving why it failed as the
// model's failure text.
bool commitOutput(BurnViewModel& viewModel, const QString& partial, const QString& output,
                  std::optional<double> seconds) {
    QString failure;
    // Here the partial file takes the target's name, so callers reach this point only after ffmpeg
    // has succeeded. On false they still have to remove the partial file themselves.
    if (commitMediaOutput(partial, output, seconds, &failure))
        return true;
    viewModel.setFailureText(failure);
    return false;
}

// A project made from a subtitle file has no picture until one is asked for:
// the export that needs one makes its black video first (as long as the
// task, in "srt.mp4" of the project folder), under the export's own cancel,
// and stores it on the project as the editor's button does.
RProject withSubtitlePicture(const RProject& project, const CancelToken& cancel) {
    const bool subtitleProject =
        project.fileKind == ProjectFileKind::srt || project.fileKind == ProjectFileKind::fcpxml;
    // Media projects, and subtitle projects that already have a video, pass through unchanged, so
    // the black video is not made again on the next export.
    if (!subtitleProject || (project.videoUrl && !project.videoUrl->isEmpty()))
        return project;
    const std::optional<QString> taskId = project.latestTask.key();
    const std::optional<RTask> task = taskId ? ObjectStore::object<RTask>(*taskId) : std::nullopt;
    // Without a task there is no length to make the video from. The project goes back without a
    // picture, and exportSourcePath then throws because its video address is empty.
    if (!task)
        return project;
    const QString target = QDir(project.makeProjectFolder()).filePath(QStringLiteral("srt.mp4"));
    // audioLen is in milliseconds: 4,500 gives 4.5 s. A zero or negative length becomes one
    // second, so the video is not empty.
    const double seconds = task->audioLen <= 0 ? 1.0 : double(task->audioLen) / 1000.0;
    LogMan::app().info(QStringLiteral("the export makes the black video of ") + project.fileName);
    // This runs before startJob, so a failure or a cancel here leaves by exception, with
    // stateThread not yet set to exporting.
    if (QString failure; !MediaKit::makeMaskVideo(target, seconds, cancel, &failure))
        throw error(cannotReachMedia, Texts::textMakingVideoMask() + u'\n' + failure);
    // The given project is a frozen copy, so the new address goes into a second copy for this
    // export as well as into the store. Both must agree, or the next export would not find the
    // video made here.
    RProject pictured = project;
    pictured.videoUrl = String::storedAddress(QUrl::fromLocalFile(target));
    pictured.isPreviewMaskAudio = true;
    ObjectStore::write([&](WriteTxn& t) {
        // Two fields are set on the stored project instead of writing the frozen copy back, so
        // edits made since the export started are kept.
        t.modify<RProject>(project.projectId, [&](RProject& stored) {
            stored.videoUrl = pictured.videoUrl;
            stored.isPreviewMaskAudio = true;
        });
    });
    return pictured;
}

} // namespace

// ---- Shared pieces

QString exportSourcePath(const RProject& project) {
    const bool subtitleProject =
        project.fileKind == ProjectFileKind::srt || project.fileKind == ProjectFileKind::fcpxml;
    QString text;
    // A subtitle project does not fall back to fileUrl as other projects do. An empty address ends
    // in the throw below.
    if (subtitleProject)
        text = project.videoUrl.value_or(QString());
    else
        text = project.videoUrl && !project.videoUrl->isEmpty() ? *project.videoUrl : project.fileUrl;
    QString path;
    // Text starting with a slash is taken as a plain path, so a "%" or "#" in a file name is not
    // read as URL syntax. Anything else must parse as a local file URL; a web address leaves the
    // path empty.
    if (text.startsWith(u'/'))
        path = text;
    else if (const QUrl url(text); url.isValid() && url.isLocalFile())
        path = url.toLocalFile();
    if (path.isEmpty() || !QFileInfo(path).isAbsolute())
        throw error(cannotReachMedia, Texts::textCantAccessMediaFile());
    // Cleaning folds "." and ".." parts, so "/a/../b.mp4" becomes "/b.mp4".
    return QDir::cleanPath(path);
}

void requireReadableSource(const QString& path, const char* caller) {
    const std::optional<QString> obstacle = mediaReadObstacle(path);
    if (!obstacle)
        return;
    // The breadcrumb is left before the throw, because the error itself carries the short obstacle
    // but neither the caller's name nor the access diagnostics.
    CrashReporter::addBreadcrumb(QString::fromLatin1(caller) + QStringLiteral(": cannot read the source - ") +
                                 mediaAccessDiagnostics(path, path));
    throw error(cannotReachMedia, Texts::textCantAccessMediaFile() + QStringLiteral(" [") + *obstacle + u']');
}

bool isExportLanguageTag(const QString& tag) {
    // The pattern ends in \z and not $, since $ would also accept a trailing line break. "en" and
    // "eng" match; "EN" and "zh-Hans" do not.
    static const QRegularExpression tagPattern(QStringLiteral("\\A[a-z]{2,3}\\z"));
    return tagPattern.match(tag).hasMatch();
}

std::optional<qint64> exportScaleWidth(const RProject& project) {
    if (!project.exportVideoIsResize)
        return std::nullopt;
    // At most five digits are let through, so the conversion below cannot overflow. " 1280 " is
    // trimmed and gives 1280, "1280px" gives none, and 12 and 9000 fail the range check.
    static const QRegularExpression digits(QStringLiteral("\\A[0-9]{1,5}\\z"));
    const QString text = project.exportVideoWidth.trimmed();
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    const qint64 width = text.toLongLong();
    if (width < 16 || width > 8192)
        return std::nullopt;
    return width;
}

QStringList exportTimeArguments(const std::optional<ExportSpan>& span, std::optional<qint64> testSeconds) {
    // A test ignores the span and plays from the very start, even when rows are selected.
    if (testSeconds)
        return {QStringLiteral("-ss"), QStringLiteral("0"), QStringLiteral("-t"), QString::number(*testSeconds)};
    return SubtitleStyleArguments::spanArguments(span);
}

std::optional<ExportSpan> exportRowsSpan(ExportTargetRange target, const QList<RSubtitle>& rows) {
    if (target != ExportTargetRange::selectedSubtitle || rows.isEmpty())
        return std::nullopt;
    // Relies on the rows being in cue order: the start comes from the first row and the end from
    // the last, with no search for the extremes.
    ExportSpan span{rows.first().t0, rows.last().t1};
    // ffmpeg is given the times as text, so the texts are compared, not the numbers. Two equal
    // ones would ask for an empty cut; a span from 5,000 to 5,000 therefore ends at 5,100.
    if (SubtitleStyleArguments::spanTimeText(span.startMs) == SubtitleStyleArguments::spanTimeText(span.endMs))
        span.endMs += 100;
    return span;
}

// ---- Runner

std::optional<int> runExportSession(const QStringList& arguments, BurnViewModel& viewModel, const QString& target,
                                    const CancelToken& cancel) {
    auto session = std::make_shared<FFmpegSession>(FFmpegSession::Program::ffmpeg, arguments);
    // The model shares ownership of the session, so a cancel from the window can reach it while
    // run blocks this thread. The failure text of an earlier run is cleared before the new one
    // starts.
    viewModel.setSession(session);
    viewModel.setFailureText(std::nullopt);
    session->run(cancel, [&viewModel](double ms) {
        // Converting NaN, an infinity or a value beyond the range of qint64 is undefined in C++,
        // so such reports, and negative ones, are dropped.
        if (std::isfinite(ms) && ms >= 0 && ms < double(std::numeric_limits<qint64>::max()))
            viewModel.reportProgress(qint64(ms));
    });
    const std::optional<int> code = resumeWithFFmpegResult(session);
    // A cancelled session also ends without success, but that is no fault to explain, so no
    // failure text is set for it.
    if (!FFmpegSession::isSuccess(code) && !session->isCancelled())
        viewModel.setFailureText(runFailureText(*session, target));
    return code;
}

// ---- Soft tracks

QStringList softTrackArguments(const SoftTrackPlan& plan) {
    QStringList a{QStringLiteral("-y"), QStringLiteral("-i"), plan.source};
    // ffmpeg numbers its inputs in the order given: the source is 0 and the subtitle files are 1
    // and 2. The "-map" options below depend on that order.
    for (const QString& file : plan.subtitleFiles)
        a << QStringLiteral("-i") << file;
    // The question mark makes the sound optional, so a silent source still exports; the picture
    // has no such mark and must exist.
    a << QStringLiteral("-map") << QStringLiteral("0:v:0") << QStringLiteral("-map") << QStringLiteral("0:a?");
    for (qsizetype i = 0; i < plan.subtitleFiles.size(); ++i)
        a << QStringLiteral("-map") << QStringLiteral("%1:0").arg(i + 1);
    // Picture and sound are encoded anew on every run, whether or not the width changes.
    a << QStringLiteral("-c:v") << QStringLiteral("libx264") << QStringLiteral("-preset") << QStringLiteral("faster")
      << QStringLiteral("-c:a") << QStringLiteral("aac");
    // MP4 stores text subtitles as mov_text, so the SRT or ASS files are converted for it;
    // otherwise the track keeps the format of its file.
    a << QStringLiteral("-c:s") << (plan.mp4 ? QStringLiteral("mov_text") : plan.formatWord);
    // The index counts subtitle streams in the output, not inputs, so it starts at 0 for input 1.
    // The loop stops at the shorter list, and a track with a refused tag simply has no language.
    for (qsizetype i = 0; i < plan.subtitleFiles.size() && i < plan.languages.size(); ++i)
        if (isExportLanguageTag(plan.languages[i]))
            a << QStringLiteral("-metadata:s:s:%1").arg(i) << QStringLiteral("language=") + plan.languages[i];
    // Players turn on the track marked default, so the first gets the mark and any other has it
    // cleared.
    a << QStringLiteral("-disposition:s:0") << QStringLiteral("default");
    for (qsizetype i = 1; i < plan.subtitleFiles.size(); ++i)
        a << QStringLiteral("-disposition:s:%1").arg(i) << QStringLiteral("0");
    // Placed after all inputs, the times act on the output, so picture, sound and subtitle tracks
    // are cut by the same window.
    a << exportTimeArguments(plan.span, plan.testSeconds);
    if (plan.dropSourceChapters)
        a << QStringLiteral("-map_chapters") << QStringLiteral("-1");
    // The -2 keeps the aspect ratio and rounds the height to an even number, as H.264 with the
    // usual 4:2:0 colour needs. A 1920x1080 source at width 1000 would be 562.5 high and becomes
    // 562.
    if (plan.scaleWidth)
        a << QStringLiteral("-vf") << QStringLiteral("scale=%1:-2:flags=lanczos").arg(*plan.scaleWidth);
    a << plan.output;
    return a;
}

void exportVideoSoftcode(BurnViewModel& viewModel, const RProject& given, ExportTargetRange target,
                         const QString& output, const QList<RSubtitle>& selectedRows, const CancelToken& cancel) {
    // Must come before exportSourcePath, which reads the video address this step may fill in.
    const RProject project = withSubtitlePicture(given, cancel);
    const bool mp4 = lowerSuffix(output) == QLatin1String("mp4");
    const QString source = exportSourcePath(project);
    requireReadableSource(source, "exportVideoSoftcode");
    requireAbsoluteOutput(output);
    // The source is added to the project's media files, so the output is checked against the file
    // really read as well. This and the other checks run before startJob, so a refused export does
    // not appear as running.
    refuseOutputOverSource(output, project.mediaFiles() << source, cutFailed);
    makeOutputFolder(output);
    startJob(viewModel, output, target);

    using namespace SettingsKey;
    const ExportEmbedTrack embed = SettingsStore::read(eburn_embed_track);
    const bool twoTracks = embed == ExportEmbedTrack::originalAndTranslation;
    const bool firstIsTranslation = embed == ExportEmbedTrack::translation;
    const QString lang0 = SettingsStore::read(mkv_lang0text);
    const QString lang1 = SettingsStore::read(mkv_lang1text);
    const bool ass = SettingsStore::read(previewer_subtitle_style) == PreviewerSubtitleStyle::ass;
    const bool translateFirst = SettingsStore::read(preview_srt_translate_first);
    const bool useRows = target == ExportTargetRange::selectedSubtitle;

    project.makeProjectFolder();
    // Writes one language into one subtitle file and returns what goes into the plan as that
    // track's file. With useRows set the selected rows are exported, otherwise the project's own.
    const auto write = [&](bool translation, const QString& path) {
        const ExportContent content = translation ? ExportContent::translation : ExportContent::source;
        return ass ? ExportKit::exportAssFile(project, useRows, content, path, selectedRows, translateFirst,
                                              SubtitleExportTarget::embed)
                   : ExportKit::exportSrtFile(project, useRows, content, path, selectedRows, translateFirst,
                                              SubtitleExportTarget::embed);
    };
    SoftTrackPlan plan;
    plan.source = source;
    // Files and languages are appended in step, since softTrackArguments pairs them by index. With
    // two tracks the first is the original and the second the translation; with one, the setting
    // picks which.
    plan.subtitleFiles << write(firstIsTranslation,
                                ass ? project.defaultExportAssPath() : project.defaultExportSrtPath());
    plan.languages << (firstIsTranslation ? lang1 : lang0);
    if (twoTracks) {
        plan.subtitleFiles << write(true, ass ? project.default1ExportAssPath() : project.default1ExportSrtPath());
        plan.languages << lang1;
    }
    plan.formatWord = ass ? QStringLiteral("ass") : QStringLiteral("srt");
    plan.mp4 = mp4;
    plan.span = exportRowsSpan(target, selectedRows);
    plan.testSeconds = testSecondsOf(viewModel);
    std::optional<QString> chapters;
    if (SettingsStore::read(export_with_chapters))
        chapters = ChapterKit::exportChapters(project);
    // The source's chapters are dropped only when new ones are ready to replace them.
    plan.dropSourceChapters = chapters && project.srcContainChapter;
    plan.scaleWidth = exportScaleWidth(project);
    const QString partial = partialOutputPath(output);
    plan.output = partial;

    const QStringList arguments = softTrackArguments(plan);
    LogMan::app().trace(commandText(arguments));
    bool success = FFmpegSession::isSuccess(runExportSession(arguments, viewModel, output, cancel));
    if (success && chapters) {
        try {
            // The chapters go into the partial file before it is committed, so the target name
            // does not appear without them.
            injectChaptersUseSandbox(partial, *chapters, project.makeProjectFolder(), cancel);
        } catch (...) {
            // The exception skips the cleanup at the end, so the file is removed and the state
            // settled here before it travels on to the caller.
            dropPartial(partial);
            endJob(viewModel, false);
            throw;
        }
    }
    if (success) {
        qint64 subtitlesEnd = 0;
        // Every row is looked at because rows sorted by start need not end in that order: a long
        // early cue can outlast the last one.
        for (const RSubtitle& row : useRows ? selectedRows : project.frozenSortedSubtitles())
            subtitlesEnd = std::max(subtitlesEnd, row.t1);
        success = commitOutput(viewModel, partial, output,
                               expectedSeconds(source, false, subtitlesEnd, plan.span, plan.testSeconds));
    }
    if (!success)
        dropPartial(partial);
    // Called after the commit, so stateThread says finished only once the file is in place under
    // its target name.
    endJob(viewModel, success);
    if (success)
        analyticsEvent(QStringLiteral("Burn MKV Video"));
}

// ---- Burned in

QStringList burnAudioCodecArguments(const QString& extension, const std::optional<QString>& codec) {
    static const QStringList mp4Audio{"aac",  "mp3", "ac3", "eac3",   "alac",  "flac",
                                      "opus", "mp2", "mp1", "amr_nb", "amr_wb"};
    // Sound is copied unless an MP4 is written and the codec is known but not listed: "vorbis"
    // becomes AAC, "mp3" is copied. An unreadable codec is copied too.
    if (extension.toLower() == QLatin1String("mp4") && codec && !mp4Audio.contains(codec->toLower())) {
        LogMan::app().info(QStringLiteral("Audio codec '") + *codec +
                           QStringLiteral("' not compatible with MP4, using AAC encoding"));
        return {QStringLiteral("-c:a"), QStringLiteral("aac")};
    }
    return {QStringLiteral("-c:a"), QStringLiteral("copy")};
}

QStringList burnArguments(const BurnPlan& plan) {
    // The suffix decides the whole shape of the command. For a GIF the chapters, the sound and the
    // scale width in the plan are ignored.
    const QString extension = lowerSuffix(plan.output);
    const bool gif = extension == QLatin1String("gif");
    QStringList a{QStringLiteral("-y"), QStringLiteral("-i"), plan.source};
    std::optional<SubtitleStyleArguments::ChapterArguments> chapters;
    if (!gif && plan.chaptersFile)
        chapters = SubtitleStyleArguments::hardChapterArguments(extension, *plan.chaptersFile);
    // The chapter file is a further input, so it has to stand before the first output option. Its
    // matching output options are added near the end.
    if (chapters)
        a << chapters->input;
    a << QStringLiteral("-map") << QStringLiteral("0:v:0");
    if (!gif)
        a << QStringLiteral("-map") << QStringLiteral("0:a?");
    // As output options the times are applied after filtering, so the subtitles filter still sees
    // the source's own timestamps and the cues stay in step with the picture.
    a << exportTimeArguments(plan.span, plan.testSeconds);
    QStringList others;
    if (!gif && plan.scaleWidth)
        others << QStringLiteral("scale=%1:-2:flags=lanczos").arg(*plan.scaleWidth);
    a << SubtitleStyleArguments::videoFilterArguments(
        SubtitleStyleArguments::subtitlesFilter(plan.subtitleFile, plan.forceStyle), gif, others);
    if (gif) {
        a << SubtitleStyleArguments::gifOutputArguments();
    } else {
        a << SubtitleStyleArguments::audioArguments(burnAudioCodecArguments(extension, plan.audioCodec));
        a << SubtitleStyleArguments::mp4EncoderArguments(extension);
        if (chapters)
            a << chapters->output;
    }
    a << plan.output;
    return a;
}

void burnHardCodeVideo(BurnViewModel& viewModel, const RProject& given, ExportTargetRange target, const QString& output,
                       const QList<RSubtitle>& selectedRows, const CancelToken& cancel) {
    const RProject project = withSubtitlePicture(given, cancel);
    const QString source = exportSourcePath(project);
    requireReadableSource(source, "burnHardCodeVideo");
    requireAbsoluteOutput(output);
    refuseOutputOverSource(output, project.mediaFiles() << source, cutFailed);
    const std::optional<QString> taskId = project.latestTask.key();
    const std::optional<RTask> task = taskId ? ObjectStore::object<RTask>(*taskId) : std::nullopt;
    // The task is needed to write the subtitle file further down. It is checked here so that a
    // missing one throws before a folder is made or the job is marked as exporting.
    if (!task)
        throw error(cannotReachMedia, Texts::textCantAccessMediaFile());
    makeOutputFolder(output);
    startJob(viewModel, output, target);

    BurnPlan plan;
    plan.source = source;
    plan.span = exportRowsSpan(target, selectedRows);
    plan.testSeconds = testSecondsOf(viewModel);
    project.makeProjectFolder();
    const QList<RSubtitle> rows =
        target == ExportTargetRange::selectedSubtitle ? selectedRows : project.frozenSortedSubtitles();
    plan.subtitleFile =
        ExportKit::exportPreviewSubtitleFiles(*task, project, rows, SubtitleExportTarget::burn, std::nullopt);
    // With the SRT style this is the text that makeForceStyle in BurnJobs.cpp stored in the model
    // before the export was started.
    plan.forceStyle = SettingsStore::read(SettingsKey::previewer_subtitle_style) == PreviewerSubtitleStyle::ass
                          ? QStringLiteral("WrapStyle=1")
                          : viewModel.customFormat();
    plan.scaleWidth = exportScaleWidth(project);
    plan.audioCodec = audioCodecName(source);
    if (SettingsStore::read(SettingsKey::export_with_chapters))
        plan.chaptersFile = ChapterKit::exportChapters(project);
    const QString partial = partialOutputPath(output);
    plan.output = partial;

    const QStringList arguments = burnArguments(plan);
    LogMan::app().trace(commandText(arguments));
    // The && keeps the commit from running after a failed or cancelled ffmpeg. The subtitle end is
    // given as 0 because burned-in cues do not lengthen the file, and a GIF is measured by its
    // picture alone.
    const bool success = FFmpegSession::isSuccess(runExportSession(arguments, viewModel, output, cancel)) &&
                         commitOutput(viewModel, partial, output,
                                      expectedSeconds(source, lowerSuffix(output) == QLatin1String("gif"), 0, plan.span,
                                                      plan.testSeconds));
    if (!success)
        dropPartial(partial);
    endJob(viewModel, success);
    if (success)
        analyticsEvent(QStringLiteral("Burn Hard Video"));
}

} // namespace MediaKit
