// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/MediaAudioReplace.h"

#include "media/MediaCutting.h"
#include "media/MediaKit.h"
#include "shared/FolderAccess.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "velkkit/TextHead.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <cerrno>
#include <unistd.h>

namespace MediaAudioReplace {

namespace {

// Makes a new media file with generated speech in place of the original sound by building ffmpeg
// argument lists and running them. replaceMediaAudio checks the request, picks free names beside
// the media and hands over to the full or the partial mode. Both modes go through runInto, which
// writes to a partial file, checks it and lets commitFresh give it its final name. The helpers
// report failure as an empty optional, and the modes turn that into a DomainError. A final path
// can differ from the one asked for, so callers go on with the returned one.
DomainError fail(qint64 code, const QString& description) {
    return DomainError(QString::fromLatin1(kDomain), code, description);
}

const LogMan& logger() {
    return LogMan::app();
}

// Gives the finished partial file the final name without replacing anything
// there; a taken name moves on to the next free one. The final path, or none.
std::optional<QString> commitFresh(const QString& partial, QString target) {
    const QFileInfo info(target);
    const QString folder = info.absolutePath();
    const QString extension = info.suffix();
    const QString stem = info.completeBaseName();
    for (int attempt = 0; attempt < 100; ++attempt) {
        // A hard link fails with EEXIST when the name is taken, where a rename would replace the
        // file. Check and claim are thus one step, even if another program creates the name
        // meanwhile. Both paths must be on the same file system.
        if (::link(QFile::encodeName(partial).constData(), QFile::encodeName(target).constData()) == 0) {
            QFile::remove(partial);
            return target;
        }
        // Another error, such as a file system without hard links, would not go away with a new
        // name.
        if (errno != EEXIST)
            break;
        // The stem stays that of the first target, so numbers do not pile up: talk_tts.mp4 is
        // followed by talk_tts-2.mp4, then talk_tts-3.mp4.
        target = freePath(folder, stem, extension);
    }
    QFile::remove(partial);
    return std::nullopt;
}

// Runs ffmpeg into the hidden partial name of target; the final path on success.
std::optional<QString> runInto(const QStringList& before, const QString& target, const QString& successText,
                               const QString& sessionFailedText, const QString& failedText) {
    const QString partial = MediaKit::partialOutputPath(target);
    QStringList arguments = before;
    // ffmpeg applies options to the file that follows them, so the output comes last and the
    // argument builders leave it out.
    arguments << partial;
    logger().debug(QStringLiteral("TTS: FFmpeg command: ") + MediaKit::commandText(arguments));
    QString errorText;
    qint64 lastTime = 0;
    const std::optional<int> code = MediaKit::runFFmpegKeepingError(arguments, errorText, lastTime);
    // No code means that the run gave no exit status at all, which is logged apart from a run that
    // ended with an error.
    if (!code) {
        logger().error(sessionFailedText);
        QFile::remove(partial);
        return std::nullopt;
    }
    if (*code != 0) {
        logger().error(failedText + errorText);
        QFile::remove(partial);
        return std::nullopt;
    }
    // An exit code of 0 is not taken as proof: the written file is examined before it gets its
    // final name. The message names the target, not the partial file.
    if (const auto fault = MediaKit::mediaOutputFault(partial)) {
        logger().error(failedText + MediaKit::outputFailedText(target, *fault));
        QFile::remove(partial);
        return std::nullopt;
    }
    const auto committed = commitFresh(partial, target);
    if (committed)
        logger().info(successText);
    return committed;
}

} // namespace

// MP4 does not carry SubRip text as such, so it gets its own timed text format. The comparison
// ignores case: talk.MP4 also gives mov_text.
QString subtitleCodec(const QString& outputPath) {
    return QFileInfo(outputPath).suffix().toLower() == QLatin1String("mp4") ? QStringLiteral("mov_text")
                                                                            : QStringLiteral("srt");
}

bool hasVideo(const QString& mediaPath) {
    return MediaKit::hasMovingPicture(mediaPath);
}

QStringList fullModeArguments(const Paths& paths, bool video) {
    // Without a picture the result is just the speech encoded as AAC; the media and the subtitles
    // are not read.
    if (!video)
        return {QStringLiteral("-y"),  QStringLiteral("-i"),   paths.audio,           QStringLiteral("-c:a"),
                QStringLiteral("aac"), QStringLiteral("-b:a"), QStringLiteral("192k")};
    // Inputs are numbered in order: 0 the media, 1 the speech, 2 the subtitles. Only mapped
    // streams reach the output, which is what drops the original sound. The picture is copied
    // without re-encoding, and the subtitle is marked as default so that players select it.
    return {QStringLiteral("-y"),
            QStringLiteral("-i"),
            paths.media,
            QStringLiteral("-i"),
            paths.audio,
            QStringLiteral("-i"),
            paths.srt,
            QStringLiteral("-map"),
            QStringLiteral("0:v:0"),
            QStringLiteral("-map"),
            QStringLiteral("1:a:0"),
            QStringLiteral("-map"),
            QStringLiteral("2:0"),
            QStringLiteral("-c:v"),
            QStringLiteral("copy"),
            QStringLiteral("-c:a"),
            QStringLiteral("aac"),
            QStringLiteral("-b:a"),
            QStringLiteral("192k"),
            QStringLiteral("-c:s"),
            subtitleCodec(paths.output),
            QStringLiteral("-disposition:s:0"),
            QStringLiteral("default")};
}

QStringList trimArguments(const Paths& paths, bool video, const QString& start, const QString& end) {
    if (!video)
        return {QStringLiteral("-y"),
                QStringLiteral("-i"),
                paths.media,
                QStringLiteral("-c:a"),
                QStringLiteral("copy"),
                QStringLiteral("-ss"),
                start,
                QStringLiteral("-to"),
                end};
    // Placed after the inputs, -ss and -to cut the output, so picture, sound and subtitles are cut
    // on the same timeline: 60 s to 90 s leaves 30 s. The picture is re-encoded because a stream
    // copy can only begin cleanly at a keyframe. The question mark in 0:a:0? lets media without
    // sound pass.
    return {QStringLiteral("-y"),
            QStringLiteral("-i"),
            paths.media,
            QStringLiteral("-i"),
            paths.srt,
            QStringLiteral("-map"),
            QStringLiteral("0:v:0"),
            QStringLiteral("-map"),
            QStringLiteral("0:a:0?"),
            QStringLiteral("-map"),
            QStringLiteral("1:0"),
            QStringLiteral("-c:v"),
            QStringLiteral("libx264"),
            QStringLiteral("-preset"),
            QStringLiteral("faster"),
            QStringLiteral("-c:a"),
            QStringLiteral("aac"),
            QStringLiteral("-c:s"),
            subtitleCodec(paths.output),
            QStringLiteral("-disposition:s:0"),
            QStringLiteral("default"),
            QStringLiteral("-ss"),
            start,
            QStringLiteral("-to"),
            end};
}

QStringList replaceTrimmedArguments(const Paths& paths, bool video) {
    // For sound alone nothing of the cut is needed, so the output is again the encoded speech.
    if (!video)
        return fullModeArguments(paths, false);
    // Input 0 is the cut, input 1 the speech. The subtitle can be copied because the cut already
    // holds it in the codec chosen for the output's extension.
    return {QStringLiteral("-y"),
            QStringLiteral("-i"),
            paths.trimmed,
            QStringLiteral("-i"),
            paths.audio,
            QStringLiteral("-map"),
            QStringLiteral("0:v:0"),
            QStringLiteral("-map"),
            QStringLiteral("1:a:0"),
            QStringLiteral("-map"),
            QStringLiteral("0:s:0?"),
            QStringLiteral("-c:v"),
            QStringLiteral("copy"),
            QStringLiteral("-c:a"),
            QStringLiteral("aac"),
            QStringLiteral("-b:a"),
            QStringLiteral("192k"),
            QStringLiteral("-c:s"),
            QStringLiteral("copy"),
            QStringLiteral("-disposition:s:0"),
            QStringLiteral("default")};
}

// Each separator or control character becomes one underscore, and then the ends are tidied: "../a"
// turns into ".._a" and, without its leading dots, "_a".
QString cleanFileComponent(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control || c == QChar::Null)
            out += u'_';
        else
            out += c;
    }
    out = out.trimmed();
    while (out.startsWith(u'.'))
        out.remove(0, 1);
    // Removing dots can uncover spaces, as in ". talk", so the text is trimmed a second time.
    out = out.trimmed();
    // Leave room for the suffixes and the hidden partial name.
    if (out.toUtf8().size() > 180)
        out = QString::fromUtf8(out.toUtf8().left(180)).trimmed();
    if (out.isEmpty() || out == QLatin1String(".."))
        return QStringLiteral("speech");
    return out;
}

QString outputBaseName(const RProject& project) {
    if (project.fileKind == ProjectFileKind::url && project.urlTitle && !TextHead::isBlank(*project.urlTitle))
        return cleanFileComponent(*project.urlTitle);
    // Only the last extension goes: a.b.mp4 gives a.b. URL projects with a missing or blank title
    // come here too.
    return cleanFileComponent(QFileInfo(project.fileName).completeBaseName());
}

QString freePath(const QString& folder, const QString& stem, const QString& extension) {
    const QDir dir(folder);
    const QString dotExtension = extension.isEmpty() ? QString() : u'.' + extension;
    QString name = cleanFileComponent(stem) + dotExtension;
    // exists() follows links and is false for a dangling one, yet that name is taken, hence the
    // second test. The answer holds only for this moment; commitFresh deals with a name taken
    // later.
    for (int n = 2; QFileInfo::exists(dir.filePath(name)) || QFileInfo(dir.filePath(name)).isSymLink(); ++n)
        name = cleanFileComponent(stem) + u'-' + QString::number(n) + dotExtension;
    return dir.filePath(name);
}

QString replaceAudioInFullMedia(const Paths& paths, const Status& status) {
    logger().info(QStringLiteral("TTS: Replacing audio in full media mode"));
    const bool video = hasVideo(paths.media);
    if (status)
        status(Texts::textMerging());
    const auto output = runInto(fullModeArguments(paths, video), paths.output,
                                QStringLiteral("TTS: Audio replacement completed successfully"),
                                QStringLiteral("TTS: FFmpeg session failed"), QStringLiteral("TTS: FFmpeg failed: "));
    if (!output)
        throw fail(4037, Texts::textFailedToReplaceAudioInMediaFile());
    return *output;
}

QString replaceAudioInPartialMedia(const Paths& paths, const QString& start, const QString& end, const Status& status) {
    // The times are compared as formatted text, so two that format alike count as an empty
    // stretch. This stops the work before any file is written.
    if (start == end) {
        logger().warning(QStringLiteral("TTS: invalid time range (startTime=%1, endTime=%2)").arg(start, end));
        throw DomainError(QStringLiteral("FluidAudioSpeech"), -1, Texts::textInvalidTimeRangeStartTimeEqualsEndTime());
    }
    logger().info(QStringLiteral("TTS: Replacing audio in partial media mode (from %1 to %2)").arg(start, end));
    const bool video = hasVideo(paths.media);
    logger().info(QStringLiteral("TTS: Step 1 - Trimming media file with subtitle"));
    if (status)
        status(Texts::textTrimming());
    const auto trimmed =
        runInto(trimArguments(paths, video, start, end), paths.trimmed,
                QStringLiteral("TTS: Media trimming with subtitle completed successfully"),
                QStringLiteral("TTS: FFmpeg trim session failed"), QStringLiteral("TTS: FFmpeg trim failed: "));
    if (!trimmed)
        throw fail(4038, Texts::textFailedToTrimMediaFile());
    // The cut may have landed under another name than planned, so the second run must read the
    // path that runInto returned.
    Paths second = paths;
    second.trimmed = *trimmed;
    logger().info(QStringLiteral("TTS: Trimmed media with subtitle saved to: ") + *trimmed);
    logger().info(QStringLiteral("TTS: Step 2 - Replacing audio track and keeping subtitle"));
    if (status)
        status(Texts::textMerging());
    const auto output =
        runInto(replaceTrimmedArguments(second, video), paths.output,
                QStringLiteral("TTS: Audio replacement with subtitle completed successfully"),
                QStringLiteral("TTS: FFmpeg replace session failed"), QStringLiteral("TTS: FFmpeg replace failed: "));
    // The cut from the first step stays on disk whether or not this run succeeds.
    if (!output)
        throw fail(4039, Texts::textFailedToReplaceAudioInTrimmedMediaFile());
    logger().info(QStringLiteral("TTS: Trimmed media file kept at: ") + *trimmed);
    return *output;
}

QString replaceMediaAudio(const Request& request, const Status& status) {
    // The stored address: an absolute path or a file URL text.
    const QString& address = request.project.fileUrl;
    // A plain path is not parsed as a URL, since characters such as # or % in a file name would be
    // read as URL syntax.
    const QUrl url = address.startsWith(u'/') ? QUrl::fromLocalFile(address) : QUrl(address);
    const QString mediaPath = url.isValid() && url.isLocalFile() ? url.toLocalFile() : QString();
    if (mediaPath.isEmpty())
        throw fail(4002, Texts::textCantAccessMediaFile());
    // The stored address only has to name a local file; what is opened from here on is the
    // permission path.
    if (!request.permissionPath)
        throw fail(4032, Texts::textItSeemThatYouEncounterTheFi());
    const QFileInfo media(*request.permissionPath);
    if (!media.isFile() || !media.isReadable())
        throw fail(4002, Texts::textCantAccessMediaFile() + u' ' + mediaPath);
    // hasRows counts only for a part; a request for all rows passes without it.
    if (!request.isAllRows && !request.hasRows)
        throw fail(4017, Texts::textNoRowsToTranslate());

    Paths paths;
    // Absolute paths do not depend on the working folder, and ffmpeg cannot mistake one for an
    // option, as it does not begin with a dash.
    paths.media = media.absoluteFilePath();
    paths.audio = QFileInfo(request.audioPath).absoluteFilePath();
    paths.srt = QFileInfo(request.srtPath).absoluteFilePath();
    const QString folder = media.absolutePath();
    // The new media goes beside the old: said before ffmpeg runs, with why.
    if (const auto why = FolderAccess::whyNotWritable(folder))
        throw fail(4037, Texts::textFailedToReplaceAudioInMediaFile() + u'\n' + *why);
    // freePath cleans the stem but appends the extension as it is, so it is reduced to letters and
    // digits here. Media without a suffix gives a name without a dot.
    QString extension;
    for (const QChar c : media.suffix())
        if (c.isLetterOrNumber())
            extension += c;
    const QString stem = outputBaseName(request.project) + QStringLiteral("_tts");
    paths.output = freePath(folder, stem, extension);
    // The cut is named after the output name found free, which keeps the pair together:
    // talk_tts-2.mp4 goes with talk_tts-2_trimmed.mp4.
    paths.trimmed =
        freePath(folder, QFileInfo(paths.output).completeBaseName() + QStringLiteral("_trimmed"), extension);

    const QString output = request.isAllRows ? replaceAudioInFullMedia(paths, status)
                                             : replaceAudioInPartialMedia(paths, MediaKit::timeText(request.startMs),
                                                                          MediaKit::timeText(request.endMs), status);
    logger().info(QStringLiteral("TTS: Audio replacement completed, output file: ") + output);
    return output;
}

} // namespace MediaAudioReplace
