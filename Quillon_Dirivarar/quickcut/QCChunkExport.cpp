// SPDX-License-Identifier: GPL-3.0-or-later
#include "quickcut/QCChunkExport.h"
#include "media/MediaInput.h"

#include "media/FFmpegSession.h"
#include "media/MediaAnalysis.h"
#include "media/MediaCutting.h"
#include "media/MediaJoin.h"
#include "media/MediaKit.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "velkkit/FileWrite.h"
#include "velkkit/MText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <vector>

namespace QCChunkExport {

namespace {

// Cuts spans of a media file into one file per chunk or into one merged file. cutChunks tries the
// chunks of a moving picture together at key frames and gives what is left to cutRange, which runs
// ffmpeg for one chunk. cutMerged cuts and joins in one go, while mergeChunkFiles joins parts that
// were cut before. Media is written under a partial path and takes its final name only through
// commitMediaOutput. File names and ffmpeg's times come from the same text, truncated to whole
// milliseconds, so spans closer than that can read as empty.
qint64 truncatedMs(double seconds) {
    const double ms = seconds * 1000.0;
    if (!std::isfinite(ms) || ms <= 0)
        return 0;
    // As a double the maximum rounds up to 2^63, which no longer fits a qint64, so the test must
    // include equality: casting that value would be undefined.
    if (ms >= double(std::numeric_limits<qint64>::max()))
        return std::numeric_limits<qint64>::max();
    return qint64(ms);
}

QString msText(qint64 ms) {
    // 3723045 ms gives 1, 2, 3 and 45, written "01:02:03.045". Hours do not wrap at 24 and take
    // more digits from 100 on.
    const qint64 h = ms / 3600000;
    const qint64 m = ms / 60000 % 60;
    const qint64 s = ms / 1000 % 60;
    const qint64 f = ms % 1000;
    return QString::asprintf("%02lld:%02lld:%02lld.%03lld", h, m, s, f);
}

bool isCaf(const QString& path) {
    return QFileInfo(path).suffix().compare(QStringLiteral("caf"), Qt::CaseInsensitive) == 0;
}

QString segName(const QString& mediaPath, const QString& t0, const QString& t1, int idx, const QString& ext) {
    return baseName(mediaPath) + u'-' + nameForm(t0) + u'-' + nameForm(t1) + QStringLiteral("-seg") +
           QString::number(idx + 1) + u'.' + ext;
}

} // namespace

// The export works on these plain values and needs neither the chunk nor its cut point afterwards.
Span spanOf(const QCChunk& chunk) {
    return Span{chunk.idx, chunk.t0, chunk.t1, chunk.duration};
}

QString timeText(double seconds) {
    return msText(truncatedMs(seconds));
}

// A colon is not allowed in Windows file names. The copy is needed because replace changes the
// string it is called on.
QString nameForm(const QString& timeText) {
    QString text = timeText;
    return text.replace(u':', u'.');
}

// Only the last suffix goes: "a.b.mp4" gives "a.b".
QString baseName(const QString& mediaPath) {
    return QFileInfo(mediaPath).completeBaseName();
}

// Has to agree with cutArguments, which leaves out the stream copy for a caf source so that ffmpeg
// can encode the sound for wav.
QString outputExtension(const QString& mediaPath) {
    return isCaf(mediaPath) ? QStringLiteral("wav") : QFileInfo(mediaPath).suffix();
}

// cutChunks calls this again to find files it wrote earlier, so the name must depend on nothing
// but the arguments.
QString chunkFileName(const QString& mediaPath, const Span& span) {
    return segName(mediaPath, timeText(span.t0), timeText(span.t1), span.idx, outputExtension(mediaPath));
}

QString mergedFileName(const QString& mediaPath, const QString& timestamp) {
    return baseName(mediaPath) + QStringLiteral("-merge-") + timestamp + u'.' + outputExtension(mediaPath);
}

std::pair<QString, QString> audioTimes(const Span& span) {
    const QString t0 = timeText(span.t0);
    QString t1 = timeText(span.t1);
    // Times that truncate to the same millisecond would name an empty range, so the end moves 100
    // ms on: 1.0002 s to 1.0007 s becomes "00:00:01.000" and "00:00:01.100".
    if (t0 == t1)
        t1 = msText(truncatedMs(span.t1) + 100);
    return {t0, t1};
}

QString chunkAudioFileName(const QString& mediaPath, const Span& span) {
    const auto [t0, t1] = audioTimes(span);
    return segName(mediaPath, t0, t1, span.idx, QStringLiteral("wav"));
}

std::optional<QStringList> cutArguments(const QString& source, const QString& t0, const QString& t1, double duration,
                                        const QString& output, const std::optional<QStringList>& videoEncoding) {
    // The negated comparison refuses a NaN duration as well as zero and negative ones. Equal texts
    // are refused even with a positive duration, since ffmpeg sees only the texts.
    if (!(duration > 0) || t0 == t1) {
        LogMan::app().warn(QStringLiteral("cutVideo skipped: invalid time range (t0=") + t0 + QStringLiteral(", t1=") +
                           t1 + QStringLiteral(", duration=") + MediaKit::shortestDecimalText(duration) + u')');
        return std::nullopt;
    }
    QStringList args{QStringLiteral("-y")};
    // Without an encoding, -ss and -to stand before -i, which makes them input options: both are
    // positions in the source, not in the output.
    if (videoEncoding)
        args << MediaKit::exactCutInput(source, t0, t1) << *videoEncoding;
    else
        args << QStringLiteral("-ss") << t0 << QStringLiteral("-to") << t1 << QStringLiteral("-i") << source;
    // Copying keeps the streams as they are. An exact video cut takes its options from
    // videoEncoding instead, and a caf source is left to the encoder ffmpeg picks for the output.
    if (!videoEncoding && !isCaf(source))
        args << QStringLiteral("-c") << QStringLiteral("copy");
    args << output;
    return args;
}

// Blocks until ffmpeg has ended. The outcome is skipped when the range is empty, succeeded when
// the file is in its place, or failed with an error text and the partial file removed.
CutOutcome cutRange(const QString& source, const QString& t0, const QString& t1, double duration, const QString& output,
                    const std::function<void(double)>& done, const CancelToken& cancel) {
    CutOutcome outcome;
    const QString partial = MediaKit::partialOutputPath(output);
    const auto encoding = MediaKit::exactVideoCutEncoding(source, output);
    const auto args = cutArguments(source, t0, t1, duration, partial, encoding);
    if (!args) {
        outcome.skipped = true;
        return outcome;
    }
    QFile::remove(partial); // left by a run that was killed
    // cutArguments has refused any duration not above zero, so dividing by totalMs is defined. For
    // 2.5 s, a report of 1000 ms gives the share 0.4.
    const double totalMs = duration * 1000.0;
    LogMan::app().trace(MediaKit::commandText(*args));
    FFmpegSession session(FFmpegSession::Program::ffmpeg, *args);
    session.run(cancel, [&done, totalMs](double ms) {
        if (done)
            done(std::clamp(ms / totalMs, 0.0, 1.0));
    });
    outcome.code = session.returnCode();
    QString failure;
    // The order matters: a cancel is tested before the commit, so a cut cancelled by then does not
    // take the final name. The expected length goes along only for an encoded cut, because a
    // stream copy can only cut between packets and may differ from the range.
    if (outcome.succeeded() && !cancel.isCancelled() &&
        MediaKit::commitMediaOutput(partial, output, encoding ? std::optional(duration) : std::nullopt, &failure))
        return outcome;
    QFile::remove(partial);
    if (outcome.succeeded())
        outcome.code = 1; // cancelled at the end, or the file did not pass or could not be renamed
    // ffmpeg's lines are English whatever the language: the kind of error
    // they name is said, they go to the log.
    const QString lastLine = MediaKit::lastLogLine(session.allLogsAsString().value_or(QString()));
    // The first reason that applies wins: the refused commit, then a failed write, then ffmpeg's
    // last line. That line is not used after a cancel, when it need not tell why the cut ended.
    outcome.error = !failure.isEmpty() ? failure
                    : session.writeFailure()
                        ? MediaKit::outputFailedText(output, mediaReasonInWords(*session.writeFailure()))
                    : !lastLine.isEmpty() && !cancel.isCancelled() ? mediaReasonInWords(lastLine)
                                                                   : QString();
    if (outcome.error.isEmpty())
        outcome.error = cancel.isCancelled() ? Texts::textCancelled() : Texts::textCutAudioFail();
    LogMan::app().error(MediaKit::commandText(*args) + u'\n' + outcome.error);
    return outcome;
}

QString chunkFailureText(const ChunkFailure& failure) {
    return Texts::textChunk12To3().arg(failure.span.idx + 1).arg(timeText(failure.span.t0), timeText(failure.span.t1)) +
           u'\n' + failure.reason;
}

QStringList CutResult::errors() const {
    QStringList texts;
    for (const ChunkFailure& failure : failures)
        texts << chunkFailureText(failure);
    return texts;
}

// Works in two passes. The first marks in done the chunks that reached their place; the second
// goes through the spans in order, lists those and cuts the rest, so the files keep the order of
// the spans. A mediaDuration of 0 or less means the length is unknown and no span is shortened.
// Under wholeOrNone the first failure removes what was cut and ends the call; otherwise failures
// are collected and the loop goes on.
CutResult cutChunks(const QString& mediaPath, const QString& folder, const QList<Span>& spans,
                    const CutProgress& progress, const CancelToken& cancel, double mediaDuration,
                    const WorkRunner* runner, OnFailure onFailure) {
    CutResult result;
    const int total = int(spans.size());
    // A chunk of a video is first cut at key frames, all of them together;
    // what that could not cut is cut one by one below.
    QList<bool> done(total, false);
    // Why a chunk's cut at key frames failed (not: was unsuitable).
    QStringList keyFrameFailure(total);
    int stepped = -1; // the last step told
    if (total > 0 && MediaKit::hasMovingPicture(mediaPath)) {
        QList<MediaKit::KeyFrameRange> ranges;
        // Spans left out below make ranges shorter than spans, so this leads from a range back to
        // its chunk: with chunk 1 of three left out it holds 0 and 2.
        QList<int> chunkOf;
        // Which ranges' chunks are in their place (each set by the thread that wrote it).
        std::vector<char> committed(spans.size(), false);
        double seconds = 0;
        for (int k = 0; k < total; ++k) {
            const Span& span = spans[k];
            // Left to the second pass, which reports a start at or past the media's end as a
            // failure.
            if (mediaDuration > 0 && span.t0 >= mediaDuration)
                continue;
            // In a medium of 10 s, a span from 8 to 12 counts as 2 s. Only the length is
            // shortened; the end time given to the cut stays 12 s.
            const double length = mediaDuration > 0 ? std::min(span.duration, mediaDuration - span.t0) : span.duration;
            if (!(length > 0) || timeText(span.t0) == timeText(span.t1))
                continue; // skipped below
            const QString output = QDir(folder).filePath(chunkFileName(mediaPath, span));
            const QString partial = MediaKit::partialOutputPath(output);
            QFile::remove(partial);
            // Each chunk is checked and put in its place as soon as it is
            // written, beside the chunks still being cut.
            const auto written = [partial, output, length, &committed, at = ranges.size()]() -> std::optional<QString> {
                QString failure;
                if (!MediaKit::commitMediaOutput(partial, output, length, &failure))
                    return failure;
                // The index was taken before the append below, so it is this range's own. The
                // flags are chars because neighbouring elements of a vector<bool> share a byte,
                // and writes from several threads would collide.
                committed[at] = true;
                return std::nullopt;
            };
            ranges.append({mediaPath, timeText(span.t0), timeText(span.t1), partial, written});
            chunkOf.append(k);
            seconds += length;
        }
        if (progress.step && !ranges.isEmpty()) {
            progress.step(0, total);
            stepped = 0;
        }
        const auto outcomes = MediaKit::cutAtKeyFrames(ranges, runner, cancel, [&](double s) {
            if (progress.percent && seconds > 0)
                progress.percent(MediaKit::percentText(s / seconds));
            // A picture encoded whole here is all of the work: its notice follows this speed.
            if (progress.encodedWhole && seconds > 0)
                progress.encodedWhole(std::min(1.0, s / seconds));
        });
        // Entry i of outcomes is read together with ranges[i] and chunkOf[i], so the three must
        // stay in the same order. A range whose file was committed counts as done whatever end its
        // outcome gives.
        for (qsizetype i = 0; i < outcomes.size(); ++i) {
            // In its place already (removed again below when the export was cancelled).
            if (outcomes[i].end == MediaKit::KeyFrameCutEnd::cut || committed[i]) {
                done[chunkOf[i]] = true;
                // One codec name stands for the whole result: the first that is not empty.
                if (result.encodedAs.isEmpty())
                    result.encodedAs = outcomes[i].encodedAs;
                continue;
            }
            QFile::remove(ranges[i].output);
            // A range that ends neither cut nor failed leaves no failure text, so the second pass
            // may encode it under either policy.
            if (outcomes[i].end == MediaKit::KeyFrameCutEnd::failed) {
                keyFrameFailure[chunkOf[i]] = outcomes[i].failure;
                // An empty text would read as "did not fail" in the second pass, so a failure
                // without words gets a general one.
                if (keyFrameFailure[chunkOf[i]].isEmpty())
                    keyFrameFailure[chunkOf[i]] = Texts::textCutAudioFail();
                LogMan::app().warn(QStringLiteral("key-frame cut failed: ") + keyFrameFailure[chunkOf[i]]);
            }
        }
    }
    // The chunks left for ffmpeg to encode whole, in seconds.
    double wholeSeconds = 0;
    for (int k = 0; k < total; ++k)
        if (!done[k] && !(mediaDuration > 0 && spans[k].t0 >= mediaDuration))
            wholeSeconds +=
                mediaDuration > 0 ? std::min(spans[k].duration, mediaDuration - spans[k].t0) : spans[k].duration;
    // Together with wholeSeconds this gives the share of all whole encoding: with chunks of 10 s
    // and 30 s, half of the second makes (10 + 15) / 40 = 0.625.
    double wholeDone = 0;
    // Goes through done as well as result.files, because the first pass may have placed chunks the
    // loop has not reached and listed yet.
    const auto removeCut = [&] {
        for (int k = 0; k < total; ++k)
            if (done[k])
                QFile::remove(QDir(folder).filePath(chunkFileName(mediaPath, spans[k])));
        for (const CutFile& file : std::as_const(result.files))
            QFile::remove(file.path);
        result.files.clear();
    };
    for (int k = 0; k < total; ++k) {
        if (cancel.isCancelled())
            break;
        const Span& span = spans[k];
        const QString output = QDir(folder).filePath(chunkFileName(mediaPath, span));
        // Step 0 was already told if the key-frame pass had ranges to cut, and is not told twice.
        if (progress.step && k > stepped)
            progress.step(k, total);
        stepped = k;
        if (done[k]) {
            result.files.append(CutFile{output, span});
            continue;
        }
        std::optional<QString> failed;
        if (mediaDuration > 0 && span.t0 >= mediaDuration) {
            failed =
                Texts::textCutAudioFail() + u' ' + timeText(span.t0) + QStringLiteral(" > ") + timeText(mediaDuration);
        } else if (!keyFrameFailure[k].isEmpty() && onFailure == OnFailure::wholeOrNone) {
            // A part encoded whole would join a merge at a quality of its own.
            failed = keyFrameFailure[k];
        } else {
            // A range past the end of the media holds only what the media has.
            const double length = mediaDuration > 0 ? std::min(span.duration, mediaDuration - span.t0) : span.duration;
            const CutOutcome outcome = cutRange(
                mediaPath, timeText(span.t0), timeText(span.t1), length, output,
                [&](double share) {
                    // This percentage covers the current chunk and starts again with the next,
                    // while the one in the key-frame pass covers all ranges together.
                    if (progress.percent)
                        progress.percent(MediaKit::percentText(share));
                    if (progress.encodedWhole && wholeSeconds > 0)
                        progress.encodedWhole(std::min(1.0, (wholeDone + share * length) / wholeSeconds));
                },
                cancel);
            // Added for a failed or skipped chunk too, as its length is part of wholeSeconds and
            // the share would otherwise fall behind.
            wholeDone += std::max(0.0, length);
            if (outcome.succeeded()) {
                // A chunk that failed at key frames but was then encoded counts as cut; it is also
                // listed in encodedWhole with the reason of the first failure.
                result.files.append(CutFile{output, span});
                if (!keyFrameFailure[k].isEmpty())
                    result.encodedWhole.append({span, keyFrameFailure[k]});
            } else if (!outcome.skipped && !cancel.isCancelled()) {
                failed = outcome.error;
            }
        }
        // Written, skipped and cancelled chunks all pass here: none of them is recorded as a
        // failure.
        if (!failed)
            continue;
        result.failures.append({span, *failed});
        if (onFailure == OnFailure::wholeOrNone) {
            removeCut();
            return result;
        }
    }
    if (cancel.isCancelled()) {
        // The chunks written whole before the stop stay under their names;
        // the one being written goes (it is under its hidden name).
        QList<CutFile> kept;
        // The list is built anew because the loop may have stopped before chunks the first pass
        // had finished. Each path is taken once, and only if the file exists.
        for (int k = 0; k < total; ++k) {
            const QString output = QDir(folder).filePath(chunkFileName(mediaPath, spans[k]));
            const bool cut = done[k] || std::any_of(result.files.cbegin(), result.files.cend(),
                                                    [&](const CutFile& file) { return file.path == output; });
            if (cut && QFileInfo(output).isFile() &&
                std::none_of(kept.cbegin(), kept.cend(), [&](const CutFile& file) { return file.path == output; }))
                kept.append(CutFile{output, spans[k]});
        }
        result.files = kept;
        result.cancelled = true;
    }
    return result;
}

// Returns the result as constructed when this way does not suit the media or the spans, cut when
// the merged file is in its place, and failed with the chunk to name otherwise. A single span that
// is empty or starts past the media's end rules out the whole attempt.
MergedCut cutMerged(const QString& mediaPath, const QList<Span>& spans, const QString& merged,
                    const CutProgress& progress, const CancelToken& cancel, double mediaDuration,
                    const WorkRunner* runner) {
    MergedCut result;
    // One chunk too: "merged" alone, its sound copied like every merge's.
    if (spans.isEmpty() || !MediaKit::hasMovingPicture(mediaPath))
        return result;
    QList<MediaKit::ClipRange> ranges;
    // Where each chunk ends in the merged file's picture.
    QList<double> ends;
    double seconds = 0;
    for (const Span& span : spans) {
        const double length = mediaDuration > 0 ? std::min(span.duration, mediaDuration - span.t0) : span.duration;
        if ((mediaDuration > 0 && span.t0 >= mediaDuration) || !(length > 0) || timeText(span.t0) == timeText(span.t1))
            return result;
        ranges.append({timeText(span.t0), timeText(span.t1)});
        seconds += length;
        // Lengths of 4, 3 and 5 s give the ends 4, 7 and 12, which the search for the failed chunk
        // uses below.
        ends.append(seconds);
    }
    const QString partial = MediaKit::partialOutputPath(merged);
    QFile::remove(partial);
    if (progress.step)
        progress.step(0, int(spans.size()));
    std::atomic<double> reached = 0;
    const auto outcome = MediaKit::cutJoinedAtKeyFrames(mediaPath, ranges, partial, runner, cancel, [&](double s) {
        reached = std::max(reached.load(), s);
        if (progress.percent && seconds > 0)
            progress.percent(MediaKit::percentText(s / seconds));
        if (progress.encodedWhole && seconds > 0)
            progress.encodedWhole(std::min(1.0, s / seconds));
    });
    QString failure;
    // The length passed on is the one the cut reports, not the sum asked for. The failure text can
    // only be filled once the commit is reached, and the code below relies on this to tell a
    // refused file from a failed cut.
    if (outcome.end == MediaKit::KeyFrameCutEnd::cut && !cancel.isCancelled() &&
        MediaKit::commitMediaOutput(partial, merged, outcome.seconds, &failure)) {
        result.end = MergedCut::End::cut;
        result.encodedAs = outcome.encodedAs;
        return result;
    }
    QFile::remove(partial);
    // A cancel does not return here: it is reported as failed, even when the cut had ended as
    // unsuitable.
    if (outcome.end == MediaKit::KeyFrameCutEnd::unsuitable && failure.isEmpty() && !cancel.isCancelled())
        return result;
    result.end = MergedCut::End::failed;
    // The chunk the join was writing when it failed (a full disk), else the
    // one the run had reached; the last when the file failed at its end. The
    // run's progress counts the ranges encoded beside the join: an HEVC
    // merge, encoded whole, had it name chunk 3 when chunk 2 filled the disk.
    const double failedAt = outcome.failedAtSeconds ? *outcome.failedAtSeconds : reached.load();
    qsizetype at = 0;
    // With ends 4, 7 and 12 and a failure at 5 s, the first end is passed and the second is not,
    // so index 1 is named. A failure exactly at 4 s belongs to index 1 too. The bound keeps the
    // index at the last chunk for later times.
    while (at + 1 < ends.size() && ends[at] <= failedAt && failure.isEmpty())
        ++at;
    if (!failure.isEmpty())
        at = spans.size() - 1;
    QString reason = failure.isEmpty() ? MediaKit::namingTarget(outcome.failure, merged) : failure;
    if (reason.isEmpty())
        reason = cancel.isCancelled() ? MText::sysCancel() : Texts::textCutAudioFail();
    LogMan::app().error(QStringLiteral("key-frame cut into one file failed: ") + reason);
    result.failure = ChunkFailure{spans[at], reason};
    return result;
}

std::optional<MediaKit::WholeEncodingAhead> wholeEncodingAhead(const QString& mediaPath, const QList<Span>& spans,
                                                               double mediaDuration, const CancelToken& cancel) {
    QList<MediaKit::SecondsRange> ranges;
    for (const Span& span : spans) {
        const double length = mediaDuration > 0 ? std::min(span.duration, mediaDuration - span.t0) : span.duration;
        // In a medium of 10 s, a span from 8 to 12 gives the range 8 to 10; one from 11 to 12 gets
        // the length -1 and is dropped.
        if (length > 0)
            ranges.append({span.t0, span.t0 + length});
    }
    if (ranges.isEmpty())
        return std::nullopt;
    // All chunks of one medium share an extension, so the first chunk's name can stand for every
    // output.
    return MediaKit::wholeEncodingAhead(mediaPath, ranges, chunkFileName(mediaPath, spans.first()), cancel);
}

// Throws on failure and on cancel, and leaves the parts on disk in both cases. A failedTitle, when
// given, heads the error text in place of the general wording.
void mergeChunkFiles(const QStringList& parts, const QString& merged, const QString& folder, const CancelToken& cancel,
                     const std::optional<QString>& failedTitle) {
    const QString list = QDir(folder).filePath(QStringLiteral("merge.txt"));
    // Parts of a video were cut exactly (see cutRange), their audio to within a packet.
    const bool encoded = !parts.isEmpty() && MediaKit::hasMovingPicture(parts.first());
    try {
        if (encoded)
            MediaKit::writeVideoJoinList(list, parts);
        else
            MediaKit::writeConcatList(list, parts);
    } catch (const DomainError& failure) {
        // Without a title the error passes on unchanged. With one, the general lead is cut from
        // its text so that the message does not carry two headings.
        if (!failedTitle)
            throw;
        QString why = failure.localizedDescription();
        if (const QString lead = Texts::textCreateTmpMergeFileFail() + u' '; why.startsWith(lead))
            why = why.mid(lead.size());
        throw MediaKit::error(MediaKit::joinFailed, *failedTitle + u'\n' + why);
    }
    const QString partial = MediaKit::partialOutputPath(merged);
    QFile::remove(partial);
    MediaKit::mergeFiles(list, partial, cancel,
                         encoded ? MediaKit::JoinAudio::encoded : MediaKit::JoinAudio::byContainer,
                         failedTitle); // removes its output when it fails
    // mergeFiles can return normally although a cancel has come; its output is then dropped before
    // it can replace an existing merged file.
    if (cancel.isCancelled()) {
        QFile::remove(partial);
        throw MediaKit::error(MediaKit::joinFailed,
                              Texts::textCreateTmpMergeFileFail() + u' ' + Texts::textCancelled());
    }
    QString failure;
    if (!MediaKit::commitMediaOutput(partial, merged, std::nullopt, &failure))
        throw MediaKit::error(MediaKit::joinFailed,
                              failedTitle ? *failedTitle + u'\n' + FileWrite::leavingOutThePath(failure, merged)
                                          : Texts::textCreateTmpMergeFileFail() + u' ' + failure);
    // Must stay last: until the merged file has its final name, the parts are the only finished
    // copies of the cut.
    for (const QString& part : parts)
        QFile::remove(part);
}

// The source tells video from audio here, since the merged file need not exist when its failure is
// reported.
QString mergeFailedTitle(const QString& mediaPath, const QString& merged) {
    const QString name = QDir::toNativeSeparators(merged);
    return MediaKit::hasMovingPicture(mediaPath) ? Texts::textTheMergedVideo1CouldNotBeMade().arg(name)
                                                 : Texts::textTheMergedAudio1CouldNotBeMade().arg(name);
}

// The reason for a failure goes to the log only; the caller learns no more than that the write
// failed.
bool writeTextAtomically(const QString& path, const QString& text) {
    const auto failure = FileWrite::writeText(path, text);
    if (failure)
        LogMan::app().error(failure->text());
    return !failure;
}

} // namespace QCChunkExport
