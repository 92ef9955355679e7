// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/MediaAnalysis.h"
#include "media/MediaKit.h"
#include "media/MediaKit_p.h"
#include "texts/Texts.h"

#include "shared/LogMan.h"
#include "velkkit/DomainError.h"
#include "velkkit/VelkApp.h"
#include "vocab/TimeTexts.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <charconv>
#include <cmath>

namespace MediaKit {

QString filterGraphValue(const QString& value) {
    const auto escaped = [](const QString& text, const QString& special) {
        QString out;
        out.reserve(text.size() * 2);
        for (const QChar c : text) {
            // Each pass looks only at characters of its input, so a backslash it has just added is
            // not escaped again within the same pass.
            if (special.contains(c))
                out += u'\\';
            out += c;
        }
        return out;
    };
    return escaped(escaped(value, QStringLiteral("\\':")), QStringLiteral("\\'[],;"));
}

// Measures loudness with one ffmpeg run that produces no media: the null output discards the
// sound, and the ametadata filter writes the levels to dataFile, in the lines that
// waveformAmplitudes reads. At 16000 samples a second, blocks of 160 give one level per 10 ms, so
// a minute of sound gives about 6000. reset=1 restarts the statistics at each block; without it a
// level would cover everything heard so far.
void waveformData(const QString& wavPath, const QString& dataFile, bool denoise, const ExtraStateWriter& extraState,
                  const CancelToken& cancel) {
    // The band-pass and the gate come before the measuring filters, so they change the levels that
    // are written; the WAV file itself stays as it is.
    const QString prefix =
        denoise ? QStringLiteral("bandpass=f=1000:width_type=h:w=1800,agate=threshold=-50dB:ratio=10,") : QString();
    // mediaDuration counts in seconds while the progress callback gets milliseconds, so the total
    // is scaled to make their quotient a share from 0 to 1.
    const double durationMs = mediaDuration(wavPath) * 1000.0;
    const QString filter = prefix +
                           QStringLiteral("aresample=16000,asetnsamples=160,astats=reset=1:metadata=1,ametadata=print:"
                                          "key='lavfi.astats.Overall.RMS_level':file=") +
                           filterGraphValue(dataFile);
    const QStringList arguments{QStringLiteral("-hide_banner"),
                                QStringLiteral("-y"),
                                QStringLiteral("-i"),
                                wavPath,
                                QStringLiteral("-af"),
                                filter,
                                QStringLiteral("-f"),
                                QStringLiteral("null"),
                                QStringLiteral("-")};
    LogMan::app().trace(commandText(arguments));
    const auto code = detail::runSession(
        arguments, cancel,
        [durationMs, &extraState](double ms) {
            if (extraState)
                extraState(u'(' + percentText(ms / durationMs) + u')');
        },
        [&extraState](const std::shared_ptr<FFmpegSession>& session) {
            // The percent text is cleared before the result is judged, so a failed run does not
            // leave it standing either.
            if (extraState)
                extraState(std::nullopt);
            return resumeWithFFmpegResult(session);
        });
    if (!FFmpegSession::isSuccess(code))
        throw error(cutFailed, Texts::textCutAudioFail());
}

// Turns each level line into a linear amplitude by 10^(dB/20): -20 dB gives 0.1 and 0 dB gives 1.
// Other lines, such as the frame headers ametadata prints, are skipped.
QList<float> waveformAmplitudes(const QString& dataText) {
    QList<float> amplitudes;
    for (const QString& line : dataText.split(u'\n')) {
        if (!line.contains(QStringLiteral("lavfi.astats.Overall.RMS_level=")))
            continue;
        bool ok = false;
        const double db = line.mid(line.lastIndexOf(u'=') + 1).trimmed().toDouble(&ok);
        // Digital silence is written as "-inf", which has no finite value. It becomes 0 instead of
        // being dropped, because an amplitude's position in the list is its time: leaving one out
        // would move all later ones 10 ms forward.
        amplitudes << (ok && std::isfinite(db) ? float(std::pow(10.0, db / 20.0)) : 0.0f);
    }
    return amplitudes;
}

QString shortestDecimalText(double value) {
    char buffer[64];
    const bool tiny = value != 0 && std::fabs(value) < 0.0001;
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      tiny ? std::chars_format::scientific : std::chars_format::fixed);
    QString text = QString::fromLatin1(buffer, int(result.ptr - buffer));
    if (!tiny && !text.contains(u'.'))
        text += QStringLiteral(".0");
    return text;
}

namespace {

const QRegularExpression& ptsTime() {
    // A moment on a whole second is written without a fraction ("pts_time:2").
    static const QRegularExpression pattern(QStringLiteral("pts_time:(\\d+(?:\\.\\d+)?)"));
    return pattern;
}

// Only a plain number from 0 to 1 goes into the filter expression.
bool isThreshold(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^(\\d+(\\.\\d*)?|\\.\\d+)$"));
    if (!number.match(text).hasMatch())
        return false;
    const double value = text.toDouble();
    return value >= 0.0 && value <= 1.0;
}

// One ffmpeg run that takes the first frame at or after each moment.
QStringList frameGrabArguments(const QString& mediaPath, const QList<double>& moments, const QStringList& outputs,
                               int width) {
    // Each moment gets its own chain from the same input, so the media is opened once however many
    // pictures are asked for. Moment 2 with width 320 becomes
    // "[0:v]trim=start=2.0:end=2.1,select=eq(n\,0),scale=320:-1[s0]". The backslash keeps the
    // comma inside eq() from ending the filter, and -1 lets the height follow the width; a width
    // of 0 or less leaves the size alone.
    QStringList pieces;
    QStringList maps;
    for (qsizetype i = 0; i < moments.size(); ++i) {
        pieces << QStringLiteral("[0:v]trim=start=") + shortestDecimalText(moments[i]) + QStringLiteral(":end=") +
                      shortestDecimalText(moments[i] + 0.1) + QStringLiteral(",select=eq(n\\,0)") +
                      (width > 0 ? QStringLiteral(",scale=%1:-1").arg(width) : QString()) +
                      QStringLiteral("[s%1]").arg(i);
        // The label [sN] ties chain N to outputs[N], so outputs must hold at least as many paths
        // as there are moments.
        maps << QStringLiteral("-map") << QStringLiteral("[s%1]").arg(i) << QStringLiteral("-frames:v")
             << QStringLiteral("1") << outputs[i];
    }
    return QStringList{QStringLiteral("-hide_banner"),    QStringLiteral("-y"), QStringLiteral("-i"), mediaPath,
                       QStringLiteral("-filter_complex"), pieces.join(u';')} +
           maps;
}

// Writes 0.png, 1.png and so on, where the number is the moment's index in the list. A failure is
// only logged, so the cuts already found are still returned without their pictures.
void renderSceneThumbnails(const QString& mediaPath, const QString& sceneFolder, const QList<double>& moments,
                           const CancelToken& cancel) {
    QStringList outputs;
    for (qsizetype i = 0; i < moments.size(); ++i)
        outputs << QDir(sceneFolder).filePath(QStringLiteral("%1.png").arg(i));
    const QStringList arguments = frameGrabArguments(mediaPath, moments, outputs, 320);
    LogMan::app().trace(QStringLiteral("Single command for all screenshots: ") + commandText(arguments));
    const auto session = FFmpegSession::execute(arguments, cancel);
    if (FFmpegSession::isSuccess(session->returnCode()))
        LogMan::app().info(
            QStringLiteral("scene detection screenshots completed, generated %1 thumbnails").arg(moments.size()));
    else
        LogMan::app().error(QStringLiteral("scene detection screenshot failed: ") +
                            session->allLogsAsString().value_or(QString()));
}

} // namespace

// Finds cuts in one pass: select lets through the frames whose scene score exceeds the threshold,
// and showinfo logs each of them with its pts_time in seconds. The times are then read from that
// log. The apostrophes in the filter keep the comma of gt() from separating filters.
QList<double> sceneCutDetection(const QString& mediaPath, const QString& projectFolder, const QString& threshold,
                                const ExtraStateWriter& extraState, const CancelToken& cancel) {
    if (!isThreshold(threshold))
        throw error(sceneDetectionFailed, Texts::textSceneThresholdIsNotANumberFrom0To11().arg(threshold));
    detail::requireMediaFile(mediaPath, "sceneCutDetection");
    const QString sceneFolder = QDir(projectFolder).filePath(QStringLiteral("scene"));
    // The folder is tried before the long detection run, so an unreachable project fails at once.
    if (!VelkApp::makePath(sceneFolder))
        throw error(projectNotAccessible, Texts::textProjectNotAccessable() + u' ' + sceneFolder);

    const QStringList arguments{QStringLiteral("-hide_banner"),
                                QStringLiteral("-y"),
                                QStringLiteral("-i"),
                                mediaPath,
                                QStringLiteral("-vf"),
                                QStringLiteral("select='gt(scene,") + threshold + QStringLiteral(")',showinfo"),
                                QStringLiteral("-fps_mode"),
                                QStringLiteral("vfr"),
                                QStringLiteral("-f"),
                                QStringLiteral("null"),
                                QStringLiteral("-")};
    LogMan::app().trace(commandText(arguments));
    if (extraState)
        extraState(std::nullopt);

    // A running count for display only; the returned moments are read from the complete log after
    // the run.
    int found = 0;
    const auto session = std::make_shared<FFmpegSession>(FFmpegSession::Program::ffmpeg, arguments);
    session->run(cancel, {}, [&](const QString& line) {
        int matches = 0;
        for (auto it = ptsTime().globalMatch(line); it.hasNext(); it.next())
            ++matches;
        if (matches > 0 && extraState)
            extraState(QString::number(found += matches));
    });
    const QString parseText = session->allLogsAsString().value_or(QString());
    const auto code = session->returnCode();
    // ffmpeg's account goes to the log (resumeWithFFmpegResult); the person
    // is told the kind of error it names.
    const QString failureText = code && !FFmpegSession::isSuccess(code) ? runFailureReason(*session) : QString();
    if (!FFmpegSession::isSuccess(resumeWithFFmpegResult(session)))
        throw error(sceneDetectionFailed, failureText);
    // An empty log ends here, before the folder is cleared, so earlier thumbnails stay.
    if (parseText.isEmpty())
        return {};

    QList<double> moments;
    for (auto it = ptsTime().globalMatch(parseText); it.hasNext();)
        moments << it.next().captured(1).toDouble();
    // Only this run's thumbnails stay in the folder.
    QDir(sceneFolder).removeRecursively();
    // The folder itself went with its contents, so it is made again before ffmpeg writes into it.
    if (!VelkApp::makePath(sceneFolder))
        throw error(projectNotAccessible, Texts::textProjectNotAccessable() + u' ' + sceneFolder);
    if (!moments.isEmpty())
        renderSceneThumbnails(mediaPath, sceneFolder, moments, cancel);
    return moments;
}

// Names a picture by its time in milliseconds. Negative times count as 0, so they all share the
// name of time 0.
QString thumbnailFileName(qint64 t0) {
    return TimeTexts::text(TimePosition::fromMilliseconds(t0).notNegative(), TimeForm::fileName) +
           QLatin1String(".png");
}

// Grabs one picture per subtitle start in a single run. Unlike the scene thumbnails, the pictures
// are the whole result here, so a failed run throws.
void generateSubtitleThumbnails(const QString& mediaPath, const QString& thumbnailsFolder, const QList<qint64>& t0s,
                                int width, const CancelToken& cancel) {
    detail::requireMediaFile(mediaPath, "generateSubtitleThumbnails");
    VelkApp::makePath(thumbnailsFolder);
    QList<double> moments;
    QStringList outputs;
    // Both lists grow together, which keeps each moment paired with its file: 1500 ms becomes
    // moment 1.5, while the name is made from the milliseconds.
    for (const qint64 t0 : t0s) {
        moments << double(t0) / 1000.0;
        outputs << QDir(thumbnailsFolder).filePath(thumbnailFileName(t0));
    }
    const QStringList arguments = frameGrabArguments(mediaPath, moments, outputs, width);
    LogMan::app().trace(QStringLiteral("Single command for all screenshots: ") + commandText(arguments));
    QString failure;
    const auto code = detail::runSession(arguments, cancel, {}, [&](const std::shared_ptr<FFmpegSession>& session) {
        // The reason is taken only when a failing return code came back; a run that ended without
        // one leaves the error's description empty.
        if (session && session->returnCode() && !FFmpegSession::isSuccess(session->returnCode()))
            failure = runFailureReason(*session);
        return resumeWithFFmpegResult(session);
    });
    if (!FFmpegSession::isSuccess(code))
        throw error(thumbnailFailed, failure);
}

} // namespace MediaKit
