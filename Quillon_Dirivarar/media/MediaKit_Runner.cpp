// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/LibavProbe.h"
#include "media/MediaInput.h"
#include "media/MediaKit.h"
#include "media/MediaKit_p.h"
#include "shared/OutputTarget.h"
#include "texts/Texts.h"

#include "shared/LogMan.h"
#include "velkkit/DomainError.h"
#include "velkkit/FileWrite.h"
#include "velkkit/MText.h"
#include "vocab/TimeTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace MediaKit {

DomainError error(qint64 code, const QString& description) {
    return DomainError(QString::fromLatin1(kErrorDomain), code, description);
}

// Writes the arguments the way a shell would accept them, for logs and reports. The sessions take
// the argument list itself, so this quoting does not touch what is run.
QString commandText(const QStringList& arguments) {
    // The plus sign asks for at least one character, so an empty argument fails the test and is
    // shown as a pair of quotes instead of vanishing from the line.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_@%+=:,./-]+$"));
    QStringList shown;
    shown.reserve(arguments.size());
    for (const QString& argument : arguments) {
        if (plain.match(argument).hasMatch()) {
            shown << argument;
            continue;
        }
        QString quoted = argument;
        // Single quotes cannot be escaped inside single quotes, so the text is closed, given an
        // escaped quote and opened again: it's becomes 'it'\''s'.
        quoted.replace(u'\'', QStringLiteral("'\\''"));
        shown << u'\'' + quoted + u'\'';
    }
    return shown.join(u' ');
}

// The partial file lies in the target's own folder, because rename(2) cannot cross file systems.
// The prefix goes in front so that the extension stays last, as ffmpeg picks the format by it:
// "a.mp4" becomes ".partial-a.mp4".
QString partialOutputPath(const QString& target) {
    const QFileInfo info(target);
    return info.dir().filePath(QStringLiteral(".partial-") + info.fileName());
}

// Undoes partialOutputPath. A path without the prefix, or with nothing after it, comes back
// unchanged.
QString targetOfPartial(const QString& path) {
    const QFileInfo info(path);
    static const QString prefix = QStringLiteral(".partial-");
    if (!info.fileName().startsWith(prefix) || info.fileName().size() == prefix.size())
        return path;
    return info.dir().filePath(info.fileName().mid(prefix.size()));
}

bool commitPartialOutput(const QString& partial, const QString& target) {
    // rename(2) replaces an earlier target in one step; QFile::rename refuses to.
    if (::rename(QFile::encodeName(partial).constData(), QFile::encodeName(target).constData()) == 0)
        return true;
    LogMan::app().error(QStringLiteral("cannot move the finished file to ") + target);
    // After a failed move the partial file is removed, so the caller has nothing to clear away; an
    // earlier target is still in place.
    QFile::remove(partial);
    return false;
}

namespace {

// How far the file's length may be off without being cut short: a frame of
// its picture, or of its sound the frames an audio encoder adds before and
// after it (two AAC or MP3 frames and their padding: 4096 samples), whichever
// is longer; a tenth of a second for sound of an unknown rate.
double lengthTolerance(const LibavProbe::Media& media) {
    // The largest allowance of any stream wins. Picture at 25 frames a second allows 0.04 s and
    // sound at 48000 Hz allows 4096 / 48000, about 0.085 s, so the file gets 0.085 s. A picture at
    // one frame a second allows a whole second.
    double tolerance = 0;
    for (const LibavProbe::Stream& stream : media.streams) {
        // An attached picture is a single cover image, so its rate says nothing of the file's
        // length. The test for positive numbers also keeps the division from meeting a zero.
        if (stream.codecType == QLatin1String("video") && !stream.attachedPic && stream.frameRateNum > 0 &&
            stream.frameRateDen > 0)
            tolerance = std::max(tolerance, double(stream.frameRateDen) / double(stream.frameRateNum));
        else if (stream.codecType == QLatin1String("audio"))
            tolerance = std::max(tolerance, stream.sampleRate > 0 ? 4096.0 / stream.sampleRate : 0.1);
    }
    return tolerance > 0 ? tolerance : 0.1;
}

} // namespace

// No value means that the file passed; otherwise the text says what is wrong. It must be readable,
// have at least one stream and, where a length is expected, last that long.
std::optional<QString> mediaOutputFault(const QString& path, std::optional<double> expectedSeconds) {
    const LibavProbe::Result probe = LibavProbe::probe(path);
    if (!probe.media || probe.media->streams.isEmpty()) {
        const QString reason = probe.error.isEmpty() ? Texts::textNoStreams() : probe.error;
        return Texts::textTheFinishedFileCannotBeRead1().arg(reason);
    }
    // Written as "not above zero" so that not-a-number also skips the comparison of lengths.
    if (!expectedSeconds || !(*expectedSeconds > 0))
        return std::nullopt;
    const std::optional<double> seconds = probe.media->durationSeconds;
    // A rounding hair on either side of a frame is not a frame.
    const double tolerance = lengthTolerance(*probe.media) + 0.001;
    // Too long is as much a fault as too short. With an allowance of 0.086 s and 10 s expected,
    // 9.95 s passes and 9.90 s does not. A file that states no length fails as well and is shown
    // with a question mark.
    if (seconds && std::fabs(*seconds - *expectedSeconds) <= tolerance)
        return std::nullopt;
    return Texts::textTheFinishedFileLasts1InsteadOf2().arg(seconds ? timeText(qint64(std::llround(*seconds * 1000)))
                                                                    : QStringLiteral("?"),
                                                            timeText(qint64(std::llround(*expectedSeconds * 1000))));
}

// The partial file is checked before the rename, so a faulty result does not replace an earlier
// target. On every failure the partial file is removed, the text is logged and, if asked for,
// handed to the caller; on success the failure string is left alone.
bool commitMediaOutput(const QString& partial, const QString& target, std::optional<double> expectedSeconds,
                       QString* failure) {
    QString reason;
    if (const auto fault = mediaOutputFault(partial, expectedSeconds)) {
        reason = *fault;
        QFile::remove(partial);
    } else if (::rename(QFile::encodeName(partial).constData(), QFile::encodeName(target).constData()) != 0) {
        // The reason is taken before the removal, which may set errno anew.
        reason = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(partial);
    } else {
        return true;
    }
    const QString text = outputFailedText(target, reason);
    LogMan::app().error(text);
    if (failure)
        *failure = text;
    return false;
}

QString outputFailedText(const QString& target, const QString& reason) {
    // ffmpeg names the file before its reason ("<file>: Read-only file
    // system") or inside it; the text names the whole path once already.
    QString why = namingTarget(reason, target).trimmed();
    // The whole path is tried before the bare name, and only one of them is cut off. "/v/a.mp4:
    // Read-only file system" leaves "Read-only file system". The length test makes sure that some
    // reason remains.
    for (const QString& named : {target, QFileInfo(target).fileName()})
        if (!named.isEmpty() && why.startsWith(named + QStringLiteral(": ")) && why.size() > named.size() + 2) {
            why = why.mid(named.size() + 2).trimmed();
            break;
        }
    // Guarded because replacing an empty string would put the file name between all the characters
    // of the reason.
    if (!target.isEmpty())
        why.replace(target, QFileInfo(target).fileName());
    return FileWrite::failureText(target, why);
}

// Looks from the end backwards, since ffmpeg gives the cause of a failure late in its log. An
// empty result means that no line was left, and the caller must have another reason ready.
QString lastLogLine(const QString& logs) {
    const QStringList lines = logs.split(u'\n', Qt::SkipEmptyParts);
    // The index is signed: with no lines it starts at -1 and the loop does not run.
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        const QString line = lines[i].trimmed();
        // Progress lines and the closing statistics say nothing of the failure.
        if (line.isEmpty() || line.startsWith(QLatin1String("frame=")) || line.startsWith(QLatin1String("size=")) ||
            line.startsWith(QLatin1String("Conversion failed")))
            continue;
        return line;
    }
    return {};
}

QString runFailureReason(const FFmpegSession& session) {
    // A failed write says most; ffmpeg goes on to log the closing of the file.
    if (const auto failedWrite = session.writeFailure())
        return mediaReasonInWords(*failedWrite);
    // The sources are tried from the most to the least telling: the failed write, the last useful
    // log line, the session's own failure trace, and at last a general text. The reason is thus
    // still worded when ffmpeg has logged nothing.
    QString line = lastLogLine(session.allLogsAsString().value_or(QString()));
    if (line.isEmpty())
        line = session.failStackTrace().value_or(QString());
    // ffmpeg's lines are English whatever the language: the kind of error
    // they name is said, they go to the log.
    return line.isEmpty() ? MText::sysFailed() : mediaReasonInWords(line);
}

QString runFailureText(const FFmpegSession& session, const QString& target) {
    return outputFailedText(target, runFailureReason(session));
}

// Hides the partial file from the person: messages should name the file that was asked for. The
// whole path is replaced first, then the name standing alone, so ".partial-a.mp4: Permission
// denied" becomes "a.mp4: Permission denied".
QString namingTarget(QString text, const QString& target) {
    const QString partial = partialOutputPath(target);
    text.replace(partial, target);
    return text.replace(QFileInfo(partial).fileName(), QFileInfo(target).fileName());
}

bool isSameFile(const QString& a, const QString& b) {
    return OutputTarget::isSameFile(a, b);
}

void refuseOutputOverSource(const QString& output, const QStringList& sources, qint64 code) {
    OutputTarget::refuseOverMedia(output, sources, QString::fromLatin1(kErrorDomain), code);
}

QString timeText(qint64 ms) {
    return TimeTexts::text(TimePosition::fromMilliseconds(ms).notNegative(), TimeForm::point);
}

QString percentText(double fraction) {
    // One fraction digit and at most three integer digits, as the number
    // formatter of the kit shows percentages; nothing clamps the value.
    double percent = fraction * 100.0;
    // A total of zero in the caller's division gives infinity or not-a-number, which cannot be
    // rounded to an integer; it is shown as an empty text.
    if (!std::isfinite(percent))
        return {};
    // The sign is set aside first, so that the remainders below are taken from a positive number.
    const bool negative = percent < 0;
    percent = std::fabs(percent);
    // Rounding once to whole tenths keeps the two parts in agreement: a fraction of 0.12345 is 123
    // tenths and gives "12.3%", and 0.9996 is 1000 tenths and gives "100.0%". A fraction of 12.5
    // has 1250 as its whole part and keeps the last three digits, "250.0%".
    const qint64 tenths = qint64(std::llround(percent * 10.0));
    const qint64 whole = (tenths / 10) % 1000;
    return QStringLiteral("%1%2.%3%").arg(negative ? QStringLiteral("-") : QString()).arg(whole).arg(tenths % 10);
}

namespace detail {

// Returns quietly when the file can be opened and throws otherwise. The breadcrumb is left before
// the throw, because it holds details that the error's text does not carry.
void requireMediaFile(const QString& path, const char* caller) {
    const std::optional<QString> obstacle = mediaReadObstacle(path);
    if (!obstacle)
        return;
    breadcrumb(QString::fromLatin1(caller) + QStringLiteral(": cannot read the media - ") +
               mediaAccessDiagnostics(path, path));
    throw error(cannotReachMedia, Texts::textCantAccessMediaFile() + QStringLiteral(" [") + *obstacle + u']');
}

void crashMessage(const QString& message) {
    CrashReporter::captureError(QString::fromLatin1(kErrorDomain), 0, message);
}

// The colour source has no length of its own, so the command using it must set an end, by a
// duration or by its shortest stream.
QStringList blackPictureInput() {
    return {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("color=c=black:s=1280x720:r=1")};
}

// Output options: in the argument list they belong after the inputs and before the output file
// they apply to.
QStringList stillPictureEncoder() {
    return {QStringLiteral("-c:v"),      QStringLiteral("libx264"),    QStringLiteral("-preset"),
            QStringLiteral("ultrafast"), QStringLiteral("-crf"),       QStringLiteral("30"),
            QStringLiteral("-tune"),     QStringLiteral("stillimage"), QStringLiteral("-pix_fmt"),
            QStringLiteral("yuv420p")};
}

// The one course that the ffmpeg runs below share: make the session, show it to whoever needs to
// hold it, run it, then let the completion turn it into a code. The started callback comes before
// the run so that its receiver has the session while ffmpeg is at work.
std::optional<int>
runSession(const QStringList& arguments, const CancelToken& cancel, const FFmpegSession::Statistics& statistics,
           const std::function<std::optional<int>(const std::shared_ptr<FFmpegSession>&)>& completion,
           const std::function<void(const std::shared_ptr<FFmpegSession>&)>& started) {
    auto session = std::make_shared<FFmpegSession>(FFmpegSession::Program::ffmpeg, arguments);
    if (started)
        started(session);
    session->run(cancel, statistics);
    return completion(session);
}

} // namespace detail

// Turns a finished session into a code and reports failures. A missing session or a missing return
// code becomes 1, so those cases also read as failure. Without a return code, a report is made
// only if the session's state is failed and it has a trace.
std::optional<int> resumeWithFFmpegResult(const std::shared_ptr<FFmpegSession>& session) {
    if (!session)
        return 1;
    const QString commandLine = commandText(session->arguments());
    const std::optional<int> code = session->returnCode();
    if (!code) {
        if (session->state() == FFmpegSession::State::failed) {
            if (const auto trace = session->failStackTrace())
                detail::crashMessage(QStringLiteral("FFmpeg session failed: ") + *trace +
                                     QStringLiteral("\nCommand: ") + commandLine);
        }
        return 1;
    }
    if (!FFmpegSession::isSuccess(code)) {
        const QString logs = session->allLogsAsString().value_or(QString());
        detail::crashMessage(QStringLiteral("FFmpeg returned error code %1: ").arg(*code) + logs +
                             QStringLiteral("\nCommand: ") + commandLine);
        LogMan::app().error(logs);
    }
    return code;
}

// Gives the same codes as resumeWithFFmpegResult, but puts the reason into errorText and sends no
// crash report. On success errorText is not touched, so the caller must judge by the code and not
// by the text.
std::optional<int> resumeKeepingError(const std::shared_ptr<FFmpegSession>& session, QString& errorText) {
    if (!session) {
        errorText = Texts::textFfmpegWasNotStarted();
        return 1;
    }
    // ffmpeg's own account goes to the log; the caller gets its reason in the
    // person's words.
    const std::optional<int> code = session->returnCode();
    const std::optional<QString> logs = session->allLogsAsString();
    if (!code) {
        if (logs)
            LogMan::app().error(*logs);
        errorText = logs ? runFailureReason(*session) : Texts::textUnknownErrorNoReturnCode();
        return 1;
    }
    if (!FFmpegSession::isSuccess(code)) {
        if (logs)
            LogMan::app().error(*logs);
        errorText = logs ? runFailureReason(*session) : Texts::textUnknownFfmpegError();
    }
    return code;
}

std::optional<int> runFFmpeg(const QStringList& arguments, const CancelToken& cancel) {
    return detail::runSession(arguments, cancel, {}, &resumeWithFFmpegResult);
}

std::optional<int> runFFmpegKeepingError(const QStringList& arguments, QString& errorText, qint64& lastTimeMs,
                                         const CancelToken& cancel) {
    // lastTimeMs keeps the latest progress time in whole milliseconds and stays as it was if
    // ffmpeg reports none. The callbacks refer to the caller's own variables, which must live
    // until the run is over.
    return detail::runSession(
        arguments, cancel, [&lastTimeMs](double ms) { lastTimeMs = qint64(ms); },
        [&errorText](const std::shared_ptr<FFmpegSession>& s) { return resumeKeepingError(s, errorText); });
}

std::optional<int> runFFmpegAsync(const QStringList& arguments, double totalMs,
                                  const std::function<void(const QString& percentText)>& publishPercent,
                                  const CancelToken& cancel) {
    // Returns only once the session has run and been evaluated. Progress is the reported time over
    // the total: 1500 ms of 6000 ms is published as "25.0%". The callback may be empty.
    return detail::runSession(
        arguments, cancel,
        [totalMs, &publishPercent](double ms) {
            if (publishPercent)
                publishPercent(percentText(ms / totalMs));
        },
        &resumeWithFFmpegResult);
}

// Runs one of several sessions that share a progress total. The caller keeps runningTotalMs from
// one session to the next, and the sink receives the session before it runs.
std::optional<int> runClipFFmpeg(const QStringList& arguments, qint64& runningTotalMs, ClipProgressSink& sink,
                                 const CancelToken& cancel, QString* failure, const QString& target) {
    qint64 previousMs = 0; // of this session's previous report
    return detail::runSession(
        arguments, cancel,
        [&runningTotalMs, &previousMs, &sink](double ms) {
            const qint64 now = qint64(ms);
            // Each session reports its time from its own start, so only the growth since its last
            // report is added. If the total stands at 10000 and this session reports 400 and then
            // 1000, the sink sees 10400 and 11000. Adding the times themselves would count the
            // first 400 ms twice.
            runningTotalMs += now - previousMs;
            previousMs = now;
            sink.reportProgress(runningTotalMs);
        },
        [failure, &target](const std::shared_ptr<FFmpegSession>& session) {
            const std::optional<int> code = resumeWithFFmpegResult(session);
            // A cancelled run has an unsuccessful code too, but it is no failure to explain, so no
            // text is written for it.
            if (failure && session && !FFmpegSession::isSuccess(code) && !session->isCancelled())
                *failure = runFailureText(*session, target);
            return code;
        },
        [&sink](const std::shared_ptr<FFmpegSession>& s) { sink.setSession(s); });
}

} // namespace MediaKit
