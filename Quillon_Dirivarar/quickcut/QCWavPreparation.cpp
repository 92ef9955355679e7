// SPDX-License-Identifier: GPL-3.0-or-later
#include "quickcut/QCWavPreparation.h"

#include "media/FFmpegSession.h"
#include "media/LibavProbe.h"
#include "media/MediaAnalysis.h"
#include "media/MediaKit.h"
#include "quickcut/QCSessionFolder.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"

#include <QFile>
#include <QFileInfo>

namespace QCWavPreparation {

namespace {

// The media holds a picture but no sound (a screen recording, a silent
// clip): its chunks are cut by the picture alone.
bool pictureWithoutSound(const QString& mediaPath) {
    // Media that cannot be probed counts as not silent and goes through the normal conversion, so
    // that ffmpeg's own error gets reported.
    const LibavProbe::Result result = LibavProbe::probe(mediaPath);
    if (!result.media)
        return false;
    bool picture = false;
    for (const LibavProbe::Stream& stream : result.media->streams) {
        // One audio stream settles it, wherever it stands among the streams; a cover picture alone
        // does not count as a picture.
        if (stream.codecType == u"audio")
            return false;
        picture = picture || (stream.codecType == u"video" && !stream.attachedPic);
    }
    return picture;
}

} // namespace

// The options after "-i" apply to the output. At 16000 samples of 2 bytes on one channel, a second
// of media takes 32000 bytes.
QStringList arguments(const QString& mediaPath, const QString& outputPath) {
    return {QStringLiteral("-hide_banner"),
            QStringLiteral("-i"),
            mediaPath,
            QStringLiteral("-y"),
            QStringLiteral("-ar"),
            QStringLiteral("16000"),
            QStringLiteral("-ac"),
            QStringLiteral("1"),
            QStringLiteral("-c:a"),
            QStringLiteral("pcm_s16le"),
            outputPath};
}

// anullsrc never ends by itself, so "-t" is what gives the file its length.
QStringList silenceArguments(double seconds, const QString& outputPath) {
    return {QStringLiteral("-hide_banner"),
            QStringLiteral("-f"),
            QStringLiteral("lavfi"),
            QStringLiteral("-i"),
            QStringLiteral("anullsrc=r=16000:cl=mono"),
            QStringLiteral("-t"),
            MediaKit::shortestDecimalText(seconds),
            QStringLiteral("-y"),
            QStringLiteral("-c:a"),
            QStringLiteral("pcm_s16le"),
            outputPath};
}

// Checks the media, measures it, converts into the partial file and renames that at the end. The
// caller waits for ffmpeg, so this belongs on a worker.
double prepare(const QString& mediaPath, const QString& wavPath, const std::function<void(double ms)>& processedMs,
               const CancelToken& cancel) {
    // Must come before the measuring and probing, which open the file and could block on a FIFO.
    if (const auto reason = QCSessionFolder::unreadableReason(mediaPath))
        throw MediaKit::error(MediaKit::cannotReachMedia,
                              Texts::textCantAccessMediaFile() + QStringLiteral(" [") + *reason + u']');
    const double duration = MediaKit::mediaDuration(mediaPath);
    // A file under this name is taken as whole, because the conversion writes under the partial
    // name and renames only after success.
    if (QFileInfo(wavPath).isFile())
        return duration;

    const QString partial = MediaKit::partialOutputPath(wavPath);
    QFile::remove(partial); // left by a run that was killed
    // Without sound the waveform is a flat line as long as the picture.
    const QStringList args = pictureWithoutSound(mediaPath) && duration > 0
                                 ? silenceArguments(duration, partial)
                                 : arguments(mediaPath, partial);
    LogMan::app().trace(MediaKit::commandText(args));
    auto session = std::make_shared<FFmpegSession>(FFmpegSession::Program::ffmpeg, args);
    // The callback may be empty, and calling an empty std::function throws.
    session->run(cancel, [&processedMs](double ms) {
        if (processedMs)
            processedMs(ms);
    });
    const auto code = session->returnCode();
    // Filled by the commit alone, so a text in it means that ffmpeg succeeded but the file could
    // not take its final name.
    QString failure;
    // The commit stands last, so it runs only after the other tests have passed. A PCM WAV needs
    // 44 bytes before its first sample, so a file no larger holds no sound.
    if (FFmpegSession::isSuccess(code) && !cancel.isCancelled() && QFileInfo(partial).size() > 44 &&
        MediaKit::commitMediaOutput(partial, wavPath, std::nullopt, &failure))
        return duration;

    QFile::remove(partial);
    if (!failure.isEmpty())
        throw MediaKit::error(MediaKit::wavConversionFailed, Texts::textExtractMediaToWavFail() + u' ' + failure);
    // A cancelled run is sorted out before the error log is written, so stopping ffmpeg on purpose
    // is not logged as a failure.
    const QString logs = session->allLogsAsString().value_or(QString());
    if (cancel.isCancelled())
        throw MediaKit::error(MediaKit::wavConversionFailed,
                              Texts::textExtractMediaToWavFail() + u' ' + Texts::textCancelled());
    // ffmpeg's account and the command go to the log; the person is told
    // the kind of error it names, in the interface language.
    LogMan::app().error(MediaKit::commandText(args) + u'\n' + logs);
    const QString report = QStringLiteral(" [") + MediaKit::runFailureReason(*session) + u']';
    // ffmpeg says this of an MP4 or MOV file that lacks its index; the separate code lets a caller
    // tell a broken file from a failed conversion.
    if (logs.contains(QStringLiteral("moov atom not found")))
        throw MediaKit::error(MediaKit::brokenContainer, Texts::textExtractMediaToWavFail() + report);
    throw MediaKit::error(MediaKit::wavConversionFailed, Texts::textExtractMediaToWavFail() + report);
}

} // namespace QCWavPreparation
