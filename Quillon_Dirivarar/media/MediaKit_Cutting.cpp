// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/LibavProbe.h"
#include "media/MediaCutting.h"
#include "media/MediaJoin.h"
#include "media/MediaKit_p.h"
#include "media/ProcessorSet.h"
#include "media/WavExtraction.h"
#include "texts/Texts.h"

#include "shared/LogMan.h"
#include "velkkit/DomainError.h"
#include "velkkit/StringExt.h"
#include "velkkit/UIDKit.h"
#include "velkkit/WorkRunner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace MediaKit {

std::optional<QString> extractSandboxCaf2Wav(const QString& cafPath, const CancelToken& cancel) {
    const QString wav = String::deletingPathExtension(cafPath) + QStringLiteral(".wav");
    const QStringList arguments{QStringLiteral("-hide_banner"),
                                QStringLiteral("-i"),
                                cafPath,
                                QStringLiteral("-y"),
                                QStringLiteral("-ar"),
                                QStringLiteral("16000"),
                                QStringLiteral("-ac"),
                                QStringLiteral("1"),
                                QStringLiteral("-c:a"),
                                QStringLiteral("pcm_s16le"),
                                wav};
    LogMan::app().trace(commandText(arguments));
    if (FFmpegSession::isSuccess(runFFmpeg(arguments, cancel)) && QFileInfo::exists(wav))
        return wav;
    return std::nullopt;
}

void cutStWav(qint64 t0, qint64 t1, const QString& wavPath, const QString& toPath, const CancelToken& cancel) {
    const QString start = timeText(t0);
    QString end = timeText(t1);
    if (start == end)
        end = timeText(t1 + 10);
    const QStringList arguments{QStringLiteral("-hide_banner"), QStringLiteral("-y"),
                                QStringLiteral("-i"),           wavPath,
                                QStringLiteral("-ss"),          start,
                                QStringLiteral("-to"),          end,
                                QStringLiteral("-c:v"),         QStringLiteral("copy"),
                                QStringLiteral("-c:a"),         QStringLiteral("copy"),
                                partialOutputPath(toPath)};
    LogMan::app().trace(commandText(arguments));
    // A clip on disk is reused as it is, so only a whole cut may carry its name.
    QString failure;
    const auto code = detail::runSession(arguments, cancel, {}, [&](const std::shared_ptr<FFmpegSession>& session) {
        const std::optional<int> result = resumeWithFFmpegResult(session);
        if (session && !FFmpegSession::isSuccess(result) && !session->isCancelled())
            failure = runFailureText(*session, toPath);
        return result;
    });
    if (!FFmpegSession::isSuccess(code) || cancel.isCancelled() ||
        !commitMediaOutput(partialOutputPath(toPath), toPath, std::nullopt, &failure)) {
        QFile::remove(partialOutputPath(toPath));
        throw error(cutFailed,
                    failure.isEmpty() ? Texts::textCutAudioFail() : Texts::textCutAudioFail() + u'\n' + failure);
    }
}

std::pair<QString, qint64> cutProjectAudio(const std::optional<QString>& audioWavPath, const QString& projectFolder,
                                           const QString& taskId, qint64 start, qint64 end, const CancelToken& cancel) {
    if (start >= end) {
        LogMan::app().warning(
            QStringLiteral("cutProjectAudio: invalid time range (start=%1, end=%2)").arg(start).arg(end));
        throw error(cutFailed, Texts::textInvalidTimeRangeEndTimeMustBeGreaterThanStartTime());
    }
    if (!audioWavPath)
        throw error(cannotReachMedia, Texts::textCantAccessMediaFile());
    if (!QFileInfo::exists(*audioWavPath)) {
        LogMan::app().error(QStringLiteral("cutProjectAudio: input file not found at ") + *audioWavPath);
        throw error(cannotReachMedia, Texts::textFileNotFound1().arg(*audioWavPath));
    }
    if (!QFileInfo(projectFolder).isDir()) {
        LogMan::app().error(QStringLiteral("cutProjectAudio: output directory not found at ") + projectFolder);
        throw error(projectNotAccessible, Texts::textOutputFolderNotFound1().arg(projectFolder));
    }
    const QString startText = timeText(start);
    const QString endText = timeText(end);
    LogMan::app().info(QStringLiteral("cutProjectAudio: cutting from %1 to %2 (start=%3ms, end=%4ms)")
                           .arg(startText, endText)
                           .arg(start)
                           .arg(end));
    const QString output = QDir(projectFolder).filePath(safeFileComponent(taskId + QStringLiteral(".wav")));
    const QStringList arguments{QStringLiteral("-y"),
                                QStringLiteral("-i"),
                                *audioWavPath,
                                QStringLiteral("-ss"),
                                startText,
                                QStringLiteral("-to"),
                                endText,
                                QStringLiteral("-c:a"),
                                QStringLiteral("copy"),
                                output};
    const QString command = commandText(arguments);
    LogMan::app().trace(command);
    QString errorText;
    qint64 lastMs = 0;
    if (!FFmpegSession::isSuccess(runFFmpegKeepingError(arguments, errorText, lastMs, cancel))) {
        QFile::remove(output);
        // The log keeps the run's account; the person is told the failure and its reason.
        LogMan::app().error(QStringLiteral("cutProjectAudio failed\ninput: ") + *audioWavPath +
                            QStringLiteral("\noutput: ") + output + QStringLiteral("\nrange: ") + startText +
                            QStringLiteral(" to ") + endText + QStringLiteral("\ncmd: ") + command +
                            QStringLiteral("\nlog: ") + errorText);
        throw error(4021, Texts::textCutProjectAudio() + u'\n' + errorText);
    }
    if (!QFileInfo(output).isFile()) {
        LogMan::app().error(QStringLiteral("cutProjectAudio: output file not created at ") + output);
        throw error(4021, Texts::textTheOutputFileCouldNotBeCreated1().arg(output));
    }
    return {output, lastMs};
}

bool hasMovingPicture(const QString& mediaPath) {
    const LibavProbe::Result result = LibavProbe::probe(mediaPath);
    if (!result.media)
        return false;
    for (const LibavProbe::Stream& stream : result.media->streams)
        if (stream.codecType == u"video" && !stream.attachedPic)
            return true;
    return false;
}

std::optional<QStringList> exactVideoCutEncoding(const QString& mediaPath, const QString& outputPath) {
    if (!hasMovingPicture(mediaPath))
        return std::nullopt;
    // Ordinary video has a key frame only every few seconds (x264 makes one
    // every 250 frames) and B-frames. A stream-copied range begins at the key
    // frame before its start: either that pre-roll shows as content, or it
    // carries times below zero that a join refuses. Re-encoding only the head
    // up to the next key frame and copying the rest would join two encodings
    // whose parameter sets differ, which neither the join nor players take
    // reliably. So the whole range is encoded anew: ffmpeg decodes from the
    // earlier key frame and drops what lies before the start, exact to the
    // frame, and trims the decoded audio to the sample. Size, frame rate and
    // pixel format stay the source's (ffmpeg keeps what the encoder can write),
    // and so do the frames' times: at a constant rate out, the time from the
    // asked start to the first frame would be filled by that frame twice.
    // The picture is encoded in the source's time base, not in frames: the
    // cut counts from the source's first packet, which in MPEG-TS is its
    // sound's (led by the AAC encoder's priming, 21.3 ms), so the first
    // frame falls between two of the frame rate's ticks, and rounded onto one
    // it came 12 ms after the sound that goes with it.
    const QStringList pictureTimes{QStringLiteral("-fps_mode"), QStringLiteral("passthrough"),
                                   QStringLiteral("-enc_time_base:v"), QStringLiteral("-1")};
    if (QFileInfo(outputPath).suffix().compare(QStringLiteral("webm"), Qt::CaseInsensitive) == 0)
        return QStringList{QStringLiteral("-c:v"),     QStringLiteral("libvpx-vp9"), QStringLiteral("-deadline"),
                           QStringLiteral("realtime"), QStringLiteral("-cpu-used"),  QStringLiteral("8"),
                           QStringLiteral("-row-mt"),  QStringLiteral("1"),          QStringLiteral("-crf"),
                           QStringLiteral("30"),       QStringLiteral("-b:v"),       QStringLiteral("0"),
                           QStringLiteral("-c:a"),     QStringLiteral("libopus"),    QStringLiteral("-b:a"),
                           QStringLiteral("160k"),     QStringLiteral("-c:s"),       QStringLiteral("copy")} +
               pictureTimes;
    return QStringList{QStringLiteral("-c:v"),     QStringLiteral("libx264"), QStringLiteral("-preset"),
                       QStringLiteral("veryfast"), QStringLiteral("-crf"),    QStringLiteral("18"),
                       QStringLiteral("-c:a"),     QStringLiteral("aac"),     QStringLiteral("-b:a"),
                       QStringLiteral("192k"),     QStringLiteral("-c:s"),    QStringLiteral("copy")} +
           pictureTimes;
}

QString aboutDurationText(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0)
        seconds = 0;
    if (seconds >= 90)
        return Texts::counted("textAboutNMin", std::llround(seconds / 60));
    const qint64 shown = seconds >= 10 ? 5 * std::llround(seconds / 5) : std::max<qint64>(1, std::llround(seconds));
    return Texts::counted("textAboutNS", shown);
}

namespace {

QString wholeEncodingReason(const WholeEncodingAhead& ahead) {
    QString reason;
    switch (ahead.reason) {
    case WholeEncodingReason::container:
        reason = Texts::text1Container().arg(ahead.container);
        break;
    case WholeEncodingReason::outputType:
        reason = Texts::textOutputInAnotherFileType();
        break;
    case WholeEncodingReason::codec:
        reason = Texts::text1Video().arg(ahead.codec);
        break;
    case WholeEncodingReason::notFirstStream:
        reason = Texts::textThePictureIsNotTheFirstStream();
        break;
    case WholeEncodingReason::pictureFormat:
        reason = Texts::textAnUncommonPictureFormat();
        break;
    case WholeEncodingReason::profile:
        reason = Texts::textAnUncommonProfile();
        break;
    case WholeEncodingReason::interlaced:
        reason = Texts::textAnInterlacedPicture();
        break;
    case WholeEncodingReason::rotated:
        reason = Texts::textARotatedPicture();
        break;
    case WholeEncodingReason::openGop:
        reason = Texts::textOpenGroupsOfPictures();
        break;
    }
    return reason;
}

// The share and the time from the first report before the speed is told.
// The speed is that of the later half of that time: an encoder takes its
// first frames faster than it encodes them (x265 fills its look-ahead and
// frame threads, tens of frames of a 1080p picture, in the first second),
// and measured from the first report on, that burst had the early notices
// tell 1.8 times too short a wait.
constexpr double kMeasuredShare = 0.05;
constexpr double kMeasuredSeconds = 4;
// How far the whole may be from what was told before it is said.
constexpr double kFarOff = 1.5;

// The meter's seconds, else the steady clock's.
double nowSeconds() {
    if (const auto given = wholeEncodingMeter().seconds)
        return given();
    return double(std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now().time_since_epoch())
                      .count()) /
           1000.0;
}

} // namespace

WholeEncodingAhead underCurrentLoad(WholeEncodingAhead ahead, const CancelToken& cancel) {
    if (ahead.measuredHere)
        return ahead;
    const auto meter = wholeEncodingMeter().freeShare;
    const double share =
        meter ? meter() : ProcessorSet::freeShare(250, [&cancel] { return cancel.isCancelled(); });
    if (share > 0)
        ahead.expectedSeconds /= share;
    LogMan::app().info(QStringLiteral("the processors are free for %1 % of the encoding: about %2 s")
                           .arg(share * 100, 0, 'f', 0)
                           .arg(ahead.expectedSeconds, 0, 'f', 1));
    return ahead;
}

QString wholeEncodingNotice(const WholeEncodingAhead& ahead) {
    return Texts::textThisVideoMustBeEncodedWhole1Expect2().arg(wholeEncodingReason(ahead),
                                                                aboutDurationText(ahead.expectedSeconds));
}

WholeEncodingClock::WholeEncodingClock(const WholeEncodingAhead& ahead) : m_ahead(ahead), m_start(nowSeconds()) {}

QString WholeEncodingClock::noticeAt(double fraction) {
    return noticeAt(fraction, nowSeconds() - m_start);
}

QString WholeEncodingClock::noticeAt(double fraction, double seconds) {
    if (!std::isfinite(fraction))
        return wholeEncodingNotice(m_ahead);
    fraction = std::clamp(fraction, 0.0, 1.0);
    // The work's speed from its first report on: what came before (the
    // program's start, the decoding up to the range) is not the encoding's.
    if (m_reports.empty() || seconds > m_reports.back().second)
        m_reports.emplace_back(fraction, seconds);
    const auto [firstShare, firstSeconds] = m_reports.front();
    if (fraction - firstShare < kMeasuredShare || seconds - firstSeconds < kMeasuredSeconds)
        return wholeEncodingNotice(m_ahead);
    // Over the later half of the time since: the last report at or before its middle on.
    const double middle = firstSeconds + (seconds - firstSeconds) / 2;
    auto from = std::upper_bound(m_reports.begin(), m_reports.end(), middle,
                                 [](double at, const std::pair<double, double>& report) { return at < report.second; });
    const auto [fromShare, fromSeconds] = *std::prev(from);
    if (!(fraction > fromShare) || !(seconds > fromSeconds))
        return wholeEncodingNotice(m_ahead);
    const double speed = (fraction - fromShare) / (seconds - fromSeconds);
    const double leftSeconds = (1 - fraction) / speed;
    const double whole = seconds + leftSeconds;
    const QString reason = wholeEncodingReason(m_ahead);
    const QString left = aboutDurationText(leftSeconds);
    const double told = m_ahead.expectedSeconds;
    if (told > 0 && whole > told * kFarOff)
        return Texts::textThisVideoMustBeEncodedWhole12LeftItGoesSlowe().arg(reason, left, aboutDurationText(told));
    if (told > 0 && whole * kFarOff < told)
        return Texts::textThisVideoMustBeEncodedWhole12LeftItGoesFaste().arg(reason, left, aboutDurationText(told));
    return Texts::textThisVideoMustBeEncodedWhole12Left().arg(reason, left);
}

QString numberedFilePath(const QString& path, qint64 n) {
    // The last component of the path, trailing slashes aside, as a folder's address has them.
    qsizetype end = path.size();
    while (end > 1 && path.at(end - 1) == u'/')
        --end;
    const qsizetype slash = path.lastIndexOf(u'/', end - 1);
    const QString component = path.mid(slash + 1, end - slash - 1);
    return path.left(slash + 1) + String::fileBaseName(component) + u'_' + QString::number(n) + u'.' +
           String::fileExtension(component);
}

QUrl numberedFileURL(const QUrl& url, qint64 number) {
    if (url.isLocalFile())
        return QUrl::fromLocalFile(numberedFilePath(url.toLocalFile(), number));
    QUrl numbered(url);
    numbered.setPath(numberedFilePath(url.path(), number));
    return numbered;
}

void cutVideoSequence(ClipJob& job, const QString& mediaPath, const QString& extractVideoFile,
                      const CancelToken& cancel, const WorkRunner* runner) {
    detail::requireMediaFile(mediaPath, "cutVideoSequence");
    job.setResult(extractVideoFile, QFileInfo(extractVideoFile).path());
    job.setStateThread(CutClipState::exporting);
    job.markClipExporting();

    const QList<ClipRange> ranges = job.selectedRanges();
    const bool multi = ranges.size() >= 2;
    // The pieces and their list live in a folder of this job's own, gone with
    // it whatever the outcome: no leftovers, and no other job's pieces taken.
    QTemporaryDir pieces(QDir(QDir::tempPath()).filePath(QStringLiteral("clip-XXXXXX")));
    if (multi && !pieces.isValid())
        throw error(joinFailed, Texts::textCreateTmpMergeFileFail() + u' ' + pieces.errorString());
    qint64 total = 0;
    int successes = 0;
    QStringList produced;
    QString failure;
    // A video is encoded anew so that each piece holds its range exactly;
    // audio alone is copied.
    const bool caf = QFileInfo(extractVideoFile).suffix().toLower() == u"caf";
    const std::optional<QStringList> encoding = caf ? std::nullopt : exactVideoCutEncoding(mediaPath, extractVideoFile);
    const QStringList codec = caf ? QStringList()
                                  : encoding.value_or(QStringList{QStringLiteral("-c:v"), QStringLiteral("copy"),
                                                                  QStringLiteral("-c:a"), QStringLiteral("copy")});
    // A stream-copied audio piece may start up to a packet before its range,
    // with a negative time; pieces joined that way would go back in time at
    // every seam, which the join refuses. Each piece to be joined starts at 0.
    const QStringList joinable =
        multi ? QStringList{QStringLiteral("-avoid_negative_ts"), QStringLiteral("make_zero")} : QStringList();
    const auto cancelled = [&] { return job.stateThread() == CutClipState::cancelling || cancel.isCancelled(); };
    const auto reportSeconds = [&](double seconds) { job.reportProgress(qint64(seconds * 1000)); };
    bool valid = true;
    for (const ClipRange& range : ranges)
        valid = valid && range.from != range.to;
    // A video's ranges go straight into the one file where the source allows
    // it: their edges encoded, the rest and the sound copied.
    if (encoding && multi && valid) {
        const auto joined = cutJoinedAtKeyFrames(mediaPath, ranges, extractVideoFile, runner, cancel, reportSeconds);
        if (joined.end == KeyFrameCutEnd::cut && !cancelled()) {
            if (!joined.encodedAs.isEmpty())
                job.noteEncodedAs(joined.encodedAs);
            job.setStateThread(CutClipState::finished);
            return;
        }
        QFile::remove(extractVideoFile);
        if (cancelled()) {
            job.setStateThread(CutClipState::cancelled);
            throw error(cutFailed, Texts::textCutAudioFail());
        }
        if (joined.end == KeyFrameCutEnd::failed)
            LogMan::app().warning(QStringLiteral("key-frame cut into one file failed, cutting the ranges: ") +
                                  joined.failure);
    }
    QList<QString> outputs;
    for (qsizetype i = 0; i < ranges.size(); ++i)
        outputs << (multi ? pieces.filePath(QFileInfo(numberedFilePath(extractVideoFile, i)).fileName())
                          : extractVideoFile);
    // Else each range is cut at key frames where the source allows, all side by side.
    QList<bool> cut(ranges.size(), false);
    if (encoding) {
        QList<KeyFrameRange> asked;
        QList<qsizetype> rangeOf;
        for (qsizetype i = 0; i < ranges.size(); ++i)
            if (ranges[i].from != ranges[i].to) {
                asked.append({mediaPath, ranges[i].from, ranges[i].to, outputs[i]});
                rangeOf << i;
            }
        const auto outcomes = cutAtKeyFrames(asked, runner, cancel, reportSeconds);
        for (qsizetype k = 0; k < outcomes.size(); ++k) {
            if (outcomes[k].end == KeyFrameCutEnd::cut && !cancelled()) {
                cut[rangeOf[k]] = true;
                if (!outcomes[k].encodedAs.isEmpty())
                    job.noteEncodedAs(outcomes[k].encodedAs);
                total += qint64(outcomes[k].seconds * 1000);
                continue;
            }
            QFile::remove(asked[k].output);
            if (outcomes[k].end == KeyFrameCutEnd::failed && !cancelled())
                LogMan::app().warning(QStringLiteral("key-frame cut failed, encoding the whole range: ") +
                                      outcomes[k].failure);
        }
        if (cancelled()) {
            job.setStateThread(CutClipState::cancelled);
            throw error(cutFailed, Texts::textCutAudioFail());
        }
    }
    for (qsizetype i = 0; i < ranges.size(); ++i) {
        const ClipRange& range = ranges[i];
        if (range.from == range.to) {
            LogMan::app().warning(QStringLiteral("cutVideoSequence: skipped sequence with invalid time range (from=") +
                                  range.from + QStringLiteral(", to=") + range.to + u')');
            continue;
        }
        const QString output = outputs[i];
        produced << output;
        if (cut[i]) {
            ++successes;
            continue;
        }
        const QStringList input = encoding
                                      ? exactCutInput(mediaPath, range.from, range.to, cancel)
                                      : QStringList{QStringLiteral("-ss"), range.from, QStringLiteral("-to"), range.to,
                                                    QStringLiteral("-i"),  mediaPath};
        const QStringList arguments =
            QStringList{QStringLiteral("-y")} + input + codec + joinable + QStringList{output};
        LogMan::app().trace(QStringLiteral("cutVideo ") + commandText(arguments));
        if (FFmpegSession::isSuccess(
                runClipFFmpeg(arguments, total, job, cancel, &failure, targetOfPartial(extractVideoFile)))) {
            ++successes;
            continue;
        }
        // A failed or cancelled range leaves no piece to be taken for a result.
        QFile::remove(output);
        // Cancelling stops the job: the ranges after it are not cut.
        job.setStateThread(cancelled() ? CutClipState::cancelled : CutClipState::error);
        break;
    }
    // Named as what the person asked for: a clip, of video or of sound.
    if (successes != ranges.size())
        throw error(cutFailed, failure.isEmpty() ? Texts::textTheClipCouldNotBeMade()
                                                 : Texts::textTheClipCouldNotBeMade() + u'\n' + failure);
    if (!multi) {
        job.setStateThread(CutClipState::finished);
        return;
    }
    try {
        const QString list = pieces.filePath(UIDKit::dateId() + QStringLiteral(".txt"));
        if (encoding)
            writeVideoJoinList(list, produced);
        else
            writeConcatList(list, produced);
        mergeFiles(list, extractVideoFile, cancel, encoding ? JoinAudio::encoded : JoinAudio::byContainer,
                   Texts::textTheClipCouldNotBeMade());
        job.setStateThread(CutClipState::finished);
    } catch (const DomainError&) {
        job.setStateThread(CutClipState::error);
        throw;
    }
}

} // namespace MediaKit
