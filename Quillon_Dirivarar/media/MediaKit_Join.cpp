// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/LibavProbe.h"
#include "media/MediaInput.h"
#include "media/MediaJoin.h"
#include "media/MediaKit.h"
#include "media/MediaKit_p.h"
#include "texts/Texts.h"

#include "shared/LogMan.h"
#include "velkkit/DomainError.h"
#include "velkkit/FileWrite.h"
#include "velkkit/MText.h"
#include "velkkit/VelkApp.h"
#include "velkkit/WorkRunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

extern "C" {
#include <libavformat/avformat.h>
}

namespace MediaKit {
namespace {

void onMainThread(std::function<void()> block) {
    if (!block)
        return;
    if (auto* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(block), Qt::QueuedConnection);
    else
        block();
}

bool hasAudio(const QString& path) {
    const auto result = LibavProbe::probe(path);
    if (!result.media)
        return false;
    for (const auto& s : result.media->streams)
        if (s.codecType == u"audio")
            return true;
    return false;
}

} // namespace

void concatenateAudioFiles(const WorkRunner& runner, const QString& output, const QStringList& inputs,
                           std::function<void()> completion) {
    QStringList arguments{QStringLiteral("-hide_banner"), QStringLiteral("-y")};
    QString graph;
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        if (!hasAudio(inputs[i])) {
            onMainThread(std::move(completion));
            return;
        }
        arguments << QStringLiteral("-i") << inputs[i];
        graph += QStringLiteral("[%1:a:0]").arg(i);
    }
    if (inputs.isEmpty()) {
        onMainThread(std::move(completion));
        return;
    }
    graph += QStringLiteral("concat=n=%1:v=0:a=1[aout]").arg(inputs.size());
    arguments << QStringLiteral("-filter_complex") << graph << QStringLiteral("-map") << QStringLiteral("[aout]")
              << QStringLiteral("-c:a") << QStringLiteral("aac") << QStringLiteral("-b:a") << QStringLiteral("128k")
              << QStringLiteral("-f") << QStringLiteral("ipod") << output;
    LogMan::app().trace(QStringLiteral("ffmpeg ") + commandText(arguments));
    runner.run(
        nullptr,
        [arguments, output](const CancelToken& cancel) {
            const auto s = FFmpegSession::execute(arguments, cancel);
            if (FFmpegSession::isSuccess(s->returnCode())) {
                LogMan::app().info(QStringLiteral("merge audio success"));
                return;
            }
            LogMan::app().error(QStringLiteral("audio merge -> failed ") +
                                s->allLogsAsString().value_or(s->failStackTrace().value_or(QString())));
            // An interrupted join must not pass for a whole one.
            if (s->isCancelled())
                QFile::remove(output);
        },
        [completion = std::move(completion)](const WorkResult<void>&) {
            if (completion)
                completion();
        });
}

bool makeBlackVideoOfDuration(const QString& output, double seconds, const CancelToken& cancel) {
    // "-y": an earlier file at the output path must not be mistaken for this run's result.
    const QStringList arguments = QStringList{QStringLiteral("-y"), QStringLiteral("-v"), QStringLiteral("quiet")} +
                                  detail::blackPictureInput() +
                                  QStringList{QStringLiteral("-t"), QString::asprintf("%.2f", seconds)} +
                                  detail::stillPictureEncoder() + QStringList{output};
    LogMan::app().trace(QStringLiteral("ffmpeg ") + commandText(arguments));
    return FFmpegSession::isSuccess(FFmpegSession::execute(arguments, cancel)->returnCode());
}

bool makeBlackVideo(const QString& audioInput, const QString& output, const CancelToken& cancel, QString* failure) {
    // "-shortest" alone lets the encoder's buffered frames run the picture far
    // past the audio; the source is limited to the audio's length as well.
    const double seconds = mediaDuration(audioInput);
    // Errors only: a failed write must reach the log to be told.
    QStringList arguments{QStringLiteral("-y"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"),
                          QStringLiteral("lavfi")};
    if (seconds > 0)
        arguments << QStringLiteral("-t") << QString::asprintf("%.3f", seconds);
    arguments << QStringLiteral("-i") << QStringLiteral("color=c=black:s=1280x720:r=1") << QStringLiteral("-i")
              << audioInput << QStringLiteral("-preset") << QStringLiteral("ultrafast") << QStringLiteral("-crf")
              << QStringLiteral("30") << QStringLiteral("-tune") << QStringLiteral("stillimage")
              << QStringLiteral("-shortest") << QStringLiteral("-c:v") << QStringLiteral("libx264")
              << QStringLiteral("-pix_fmt") << QStringLiteral("yuv420p") << QStringLiteral("-c:a")
              << QStringLiteral("aac") << QStringLiteral("-b:a") << QStringLiteral("128k") << QStringLiteral("-c:s")
              << QStringLiteral("mov_text") << partialOutputPath(output);
    LogMan::app().trace(QStringLiteral("ffmpeg ") + commandText(arguments));
    const auto session = FFmpegSession::execute(arguments, cancel);
    const bool made = FFmpegSession::isSuccess(session->returnCode()) && !cancel.isCancelled();
    if (!made) {
        QFile::remove(partialOutputPath(output));
        if (!cancel.isCancelled()) {
            LogMan::app().error(QStringLiteral("black video failed: ") +
                                session->allLogsAsString().value_or(QString()));
            if (failure)
                *failure = runFailureText(*session, output);
        }
        return false;
    }
    return commitMediaOutput(partialOutputPath(output), output, seconds > 0 ? std::optional(seconds) : std::nullopt,
                             failure);
}

std::optional<QString> concatListText(const QStringList& files) {
    QStringList lines;
    for (const QString& file : files) {
        // A line break would end the entry early and let the rest read as a directive.
        if (file.contains(u'\n') || file.contains(u'\r'))
            return std::nullopt;
        QString escaped = file;
        escaped.replace(u'\'', QStringLiteral("'\\''"));
        lines << QStringLiteral("file '") + escaped + u'\'';
    }
    return lines.join(u'\n');
}

void mergeFiles(const QString& mergeFileTxt, const QString& mergedOutFile, const CancelToken& cancel, JoinAudio audio,
                const std::optional<QString>& failedTitle) {
    const QFileInfo out(mergedOutFile);
    if (!VelkApp::makePath(out.absolutePath()))
        throw error(joinFailed, Texts::textCreateTmpMergeFileFail() + u'\n' +
                                    Texts::textCannotCreateTheFolder1().arg(out.absolutePath()));
    const bool encode = audio == JoinAudio::encoded || out.suffix() == u"mp4";
    // "-xerror": without it a listed file that cannot be opened ends the join
    // early with success, and a shortened file passes for the whole.
    QStringList arguments{QStringLiteral("-hide_banner"), QStringLiteral("-y"), QStringLiteral("-xerror")};
    QStringList codec{QStringLiteral("-c:a"), QStringLiteral("copy")};
    if (encode) {
        // The times as the list gives them: ffmpeg would otherwise shift all
        // by the earliest packet's (an audio encoder's priming, before zero),
        // and the picture would start that much late.
        arguments << QStringLiteral("-copyts");
        const bool webm = out.suffix().compare(QStringLiteral("webm"), Qt::CaseInsensitive) == 0;
        // A part's last audio packet decodes whole, past the part's end, and
        // would push every later part's sound late: audio follows the times.
        codec = {QStringLiteral("-c:a"), webm ? QStringLiteral("libopus") : QStringLiteral("aac"),
                 QStringLiteral("-b:a"), QStringLiteral("128k"),
                 QStringLiteral("-af"),  QStringLiteral("aresample=async=1:min_hard_comp=0.01")};
    }
    arguments << QStringLiteral("-f") << QStringLiteral("concat") << QStringLiteral("-safe") << QStringLiteral("0")
              << QStringLiteral("-i") << mergeFileTxt << codec << QStringLiteral("-c:v") << QStringLiteral("copy")
              << mergedOutFile;
    LogMan::app().trace(QStringLiteral("Quillon_Dirivarar/MediaKit->mergeFiles(mergeFileTxt:mergedOutFile:) ") +
                        commandText(arguments));
    const auto session = FFmpegSession::execute(arguments, cancel);
    const QString output = session->allLogsAsString().value_or(QString()).trimmed();
    if (!FFmpegSession::isSuccess(session->returnCode())) {
        QFile::remove(mergedOutFile);
        LogMan::app().error(QStringLiteral("join failed: ") + output);
        // The user is told which file and why in a line; the log above keeps ffmpeg's whole account.
        const QString why =
            session->isCancelled() ? MText::sysCancel() : runFailureText(*session, targetOfPartial(mergedOutFile));
        // A title that names the merged file already (a merge's, not a
        // clip's) is followed by the reason alone.
        const QString target = targetOfPartial(mergedOutFile);
        const bool named = failedTitle && failedTitle->contains(QDir::toNativeSeparators(target));
        throw error(joinFailed, failedTitle
                                    ? *failedTitle + u'\n' + (named ? FileWrite::leavingOutThePath(why, target) : why)
                                    : Texts::textMergeAudioFilesFail() + u'\n' + why);
    }
    LogMan::app().trace(QStringLiteral("mergeFiles ") + output);
}

namespace {

// Where the picture of a part lies (seconds, as the file's times give them):
// the file's own start (its earliest packet's, which the join counts a
// listed part's times from), its picture's first frame and the end of its
// last; and whether its container has times that may jump and no index
// (MPEG-TS), so that a seek to an in-point would land on any packet, past the
// key frame, and the part's picture would be lost. Absent when the picture
// cannot be measured.
struct PictureSpan {
    double fileStart = 0;
    double first = 0;
    double end = 0;
    bool unindexed = false;
};

std::optional<PictureSpan> pictureSpan(const QString& path) {
    OpenedMedia opened = tryOpenMediaInput(path);
    if (!opened.input)
        return std::nullopt;
    const AVFormatContext* context = opened.input.get();
    for (unsigned i = 0; i < context->nb_streams; ++i) {
        const AVStream* st = context->streams[i];
        if (st->codecpar->codec_type != AVMEDIA_TYPE_VIDEO || (st->disposition & AV_DISPOSITION_ATTACHED_PIC))
            continue;
        if (st->start_time == AV_NOPTS_VALUE || st->duration == AV_NOPTS_VALUE || st->duration <= 0)
            return std::nullopt;
        PictureSpan span;
        span.first = double(st->start_time) * st->time_base.num / st->time_base.den;
        span.end = span.first + double(st->duration) * st->time_base.num / st->time_base.den;
        span.fileStart =
            context->start_time != AV_NOPTS_VALUE ? double(context->start_time) / AV_TIME_BASE : span.first;
        span.unindexed = (context->iformat->flags & AVFMT_TS_DISCONT) != 0;
        return span;
    }
    return std::nullopt;
}

} // namespace

void writeVideoJoinList(const QString& listPath, const QStringList& files) {
    const auto list = concatListText(files);
    if (!list)
        throw error(joinFailed, Texts::textCreateTmpMergeFileFail() + u'\n' + Texts::textAFileNameHoldsALineBreak());
    QList<std::optional<PictureSpan>> spans;
    for (const QString& file : files)
        spans << pictureSpan(file);
    QStringList lines = list->split(u'\n');
    const auto seconds = [](double value) { return QString::number(value, 'f', 6); };
    for (qsizetype i = files.size() - 1; i >= 0; --i) {
        const auto& span = spans[i];
        if (!span)
            continue;
        if (!span->unindexed) {
            lines.insert(i + 1, QStringLiteral("inpoint ") + seconds(span->first) + QStringLiteral("\nduration ") +
                                    seconds(span->end - span->first));
            continue;
        }
        // Without an in-point the join places a part by its own start, which
        // its sound may begin before its picture: the part before it lasts
        // to its picture's end less that lead, so the picture runs on
        // without a gap (the sound that overlaps is resampled to its times).
        const auto& next = i + 1 < spans.size() ? spans[i + 1] : std::nullopt;
        if (!next || !next->unindexed)
            continue;
        if (const double duration = span->end - span->fileStart - (next->first - next->fileStart); duration > 0)
            lines.insert(i + 1, QStringLiteral("duration ") + seconds(duration));
    }
    if (const auto failure = FileWrite::writeText(listPath, lines.join(u'\n')))
        throw error(joinFailed, Texts::textCreateTmpMergeFileFail() + u' ' + failure->text());
}

void writeConcatList(const QString& listPath, const QStringList& files) {
    const auto list = concatListText(files);
    if (!list)
        throw error(joinFailed, Texts::textCreateTmpMergeFileFail() + u'\n' + Texts::textAFileNameHoldsALineBreak());
    if (const auto failure = FileWrite::writeText(listPath, *list))
        throw error(joinFailed, Texts::textCreateTmpMergeFileFail() + u' ' + failure->text());
}

void mergeAudioFilesWithFFmpeg(const QStringList& inputs, const QString& output, const QString& folder,
                               MergeCompletion completion, const CancelToken& cancel) {
    std::optional<DomainError> failure;
    try {
        const QString list = QDir(folder).filePath(QStringLiteral("merge.txt"));
        writeConcatList(list, inputs);
        mergeFiles(list, output, cancel);
    } catch (const DomainError& e) {
        failure = e;
    }
    if (completion)
        onMainThread([completion = std::move(completion), failure] { completion(failure); });
}

} // namespace MediaKit
