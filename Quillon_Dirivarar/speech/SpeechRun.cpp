// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/SpeechRun.h"

#include "platform/speech/SpeechSynthesizer.h"
#include "shared/LogMan.h"
#include "shared/MErr.h"
#include "speech/MediaAudioReplace.h"
#include "speech/SpeechAudio.h"
#include "speech/SpeechVoices.h"
#include "speech/WavAssembly.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "velkkit/FileWrite.h"
#include "velkkit/UIDKit.h"
#include "velkkit/VelkApp.h"

#include <QDir>
#include <QFile>
#include <QUuid>

#include <algorithm>

namespace SpeechRun {

namespace {

// Speaks subtitle rows and leaves one WAV in a run folder, reporting each stage through the port.
// The entry point prepares the voice, then either speaks all texts joined as one or speaks row by
// row. Row by row, each speech is measured and kept with its row's times, the origin is chosen
// from the rows that were really spoken, and the layout turns both into silence and speech pieces
// that are merged and written. The finished file is then offered for saving or passed to the media
// replacement. Errors thrown on the way are turned into a log entry and a message in one place.
const LogMan& logger() {
    return LogMan::app();
}

// 24,000 / 1000 = 24 samples, a whole number, so times in milliseconds convert to sample positions
// without rounding: 250 ms are 6,000 samples.
constexpr qint64 kSamplesPerMs = WavAssembly::kSpeechRate / 1000;

// Two zero bytes make one silent 16-bit sample. The result is a full WAV like the speech pieces,
// since both kinds go into the same merge.
QByteArray silence(qint64 samples) {
    return WavAssembly::speechWav(QByteArray(samples * 2, '\0'));
}

void writeFile(const QString& path, const QByteArray& bytes) {
    FileWrite::writeOrThrow(path, bytes);
}

// Speech passes through the conversion here, so that its samples have the one rate the layout
// counts in.
QByteArray speak(SpeechSynthesizer& synthesizer, const QString& text, const QString& voice, float speed) {
    return SpeechAudio::toSpeechWav(synthesizer.synthesize(text, voice, speed));
}

// Only the plus sign has to be added, as the number brings its own minus; zero reads "+0.00" with
// two decimals.
QString signedText(double value, int decimals) {
    return (value >= 0 ? QStringLiteral("+") : QString()) + QString::number(value, 'f', decimals);
}

void logComparison(qint64 subtitleTotal, qint64 generatedTotal) {
    const double subtitleSeconds = double(subtitleTotal) / 1000.0;
    const double generatedSeconds = double(generatedTotal) / 1000.0;
    // Rows without any duration would divide by zero, so they count as 0 percent. Otherwise 4,000
    // ms of rows and 5,000 ms of speech give +25.0.
    const double percent =
        subtitleTotal < 1 ? 0.0 : double(generatedTotal - subtitleTotal) / double(subtitleTotal) * 100.0;
    logger().trace(
        QStringLiteral("TTS: Duration comparison - Original: %1s (%2ms), Generated: %3s (%4ms), Diff: %5s (%6%)")
            .arg(QString::number(subtitleSeconds, 'f', 2))
            .arg(subtitleTotal)
            .arg(QString::number(generatedSeconds, 'f', 2))
            .arg(generatedTotal)
            .arg(signedText(generatedSeconds - subtitleSeconds, 2), signedText(percent, 1)));
}

// Ignores the rows' times: the texts are joined with single spaces and spoken in one call. The
// folder is made only after the synthesis, so a run without text or with a failed synthesis
// creates none.
void runBase(const SpeechRunRequest& request, SpeechSynthesizer& synthesizer, SpeechRunPort& port,
             const QString& voice) {
    QStringList texts;
    for (const RSubtitle& row : request.frozenRows)
        if (const QString text = rowText(row, request.useTranslation); !text.isEmpty())
            texts << text;
    const QString joined = texts.join(u' ');
    if (joined.isEmpty()) {
        logger().warning(QStringLiteral("TTS: No valid text to synthesize"));
        port.showNothingToSpeak();
        return;
    }
    logger().trace(QStringLiteral("TTS: Synthesizing combined text (%1 characters)").arg(joined.size()));
    const QByteArray wav = speak(synthesizer, joined, voice, request.speed);
    const QString folder = makeRunFolder(request.runRoot);
    const QString path =
        QDir(folder).filePath(QStringLiteral("Quillon_TTS_Combined_") +
                              QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".wav"));
    writeFile(path, wav);
    logger().info(QStringLiteral("TTS: Combined audio saved to ") + path);
    port.offerSave(path, request.baseName);
    synthesizer.release();
    logger().info(QStringLiteral("TTS: Synthesis completed successfully"));
}

// An empty text or a speech whose length can't be read drops only its own row, while an exception
// from the synthesiser ends the whole run.
void runPerRow(const SpeechRunRequest& request, SpeechSynthesizer& synthesizer, SpeechRunPort& port,
               const QString& voice) {
    // Counts dropped rows too; the sum is used only for the comparison in the log.
    qint64 subtitleTotal = 0;
    for (const RSubtitle& row : request.frozenRows)
        subtitleTotal += row.tlen;
    // A folder handed in with the request already holds the subtitles for the replacement, so the
    // audio is put beside them.
    const QString folder = request.runFolder ? *request.runFolder : makeRunFolder(request.runRoot);
    const QString audioPath = QDir(folder).filePath(QStringLiteral("tts.wav"));
    logger().info(QStringLiteral("TTS: Saving files to ") + folder);

    // Both lists grow together, so the first and last spoken rows are also the first and last
    // pieces of speech on the timeline.
    QList<PlacedSpeech> placed;
    QList<RSubtitle> spoken;
    const qsizetype count = request.frozenRows.size();
    for (qsizetype i = 0; i < count; ++i) {
        const RSubtitle& row = request.frozenRows[i];
        const QString text = rowText(row, request.useTranslation);
        if (text.isEmpty()) {
            logger().warning(QStringLiteral("TTS: Skipping empty text at row %1").arg(i));
            continue;
        }
        const QByteArray wav = speak(synthesizer, text, voice, request.speed);
        const auto length = WavAssembly::getAudioDurationFromWAV(wav);
        if (!length) {
            logger().warning(QStringLiteral("TTS: getAudioDurationFromWAV failed"));
            continue;
        }
        // The logged offset is the room left in the row: a slot of 2,000 ms with 2,300 ms of
        // speech gives -300 ms.
        const qint64 slot = row.t1 - row.t0;
        logger().trace(QStringLiteral("TTS: offset %1ms, slot %2ms, generated %3ms: %4")
                           .arg(slot - *length)
                           .arg(slot)
                           .arg(*length)
                           .arg(text));
        placed.append({row.t0, row.t1, wav});
        spoken.append(row);
        port.setProgress(QStringLiteral("%1/%2").arg(i).arg(count));
    }

    qint64 generatedTotal = 0;
    qint64 latestMs = 0;
    if (!placed.isEmpty()) {
        const qint64 originMs = origin(request, spoken);
        const auto merged =
            WavAssembly::mergeAudioData(layOut(placed, originMs, request.leadingOffsetMs, &latestMs));
        if (!merged) {
            logger().trace(QStringLiteral("TTS: Failed to merge audio data"));
        } else {
            writeFile(audioPath, *merged);
            generatedTotal = WavAssembly::getAudioDurationFromWAV(*merged).value_or(0);
            logger().trace(QStringLiteral("TTS: Merged audio saved to ") + audioPath);
        }
    }
    logger().info(QStringLiteral("TTS: All %1 files saved to %2").arg(request.liveRowCount).arg(folder));
    logComparison(subtitleTotal, generatedTotal);
    // No file was written when no row could be placed or the merge failed. Ending here also means
    // that spoken holds at least one row below, which its first() and last() need.
    if (generatedTotal == 0 && !QFile::exists(audioPath)) {
        port.showNothingToSpeak();
        return;
    }
    if (latestMs >= kToldLatenessMs)
        port.showLateSpeech(latestMs);

    if (request.strategy == RSpeechGenStrategy::replace) {
        MediaAudioReplace::Request replace;
        replace.project = request.frozenProject;
        replace.srtPath = request.subtitlePath;
        // The range runs from the first to the last row that was spoken; dropped rows at either
        // end lie outside it.
        replace.startMs = spoken.first().t0;
        replace.endMs = spoken.last().t1;
        replace.hasRows = !spoken.isEmpty();
        replace.audioPath = audioPath;
        replace.isAllRows = request.isAllRows;
        replace.permissionPath = request.permissionPath;
        const QString output =
            MediaAudioReplace::replaceMediaAudio(replace, [&port](const QString& text) { port.setProgress(text); });
        port.revealFile(output);
    } else {
        port.offerSave(audioPath, request.baseName);
    }
    synthesizer.release();
    logger().info(QStringLiteral("TTS: Synthesis completed successfully"));
}

} // namespace

// There is no fall-back from one text to the other: a row without a translation counts as empty
// when translations are spoken. Trimming makes a row of blanks empty as well.
QString rowText(const RSubtitle& row, bool useTranslation) {
    return (useTranslation ? row.text1 : row.text).trimmed();
}

// The leading-offset case measures from the first requested row, even if that row was dropped.
// With rows at 3,000 and 8,000 ms, an offset of 3,000 and the first row dropped, the origin is 0
// and 8,000 ms of silence come first; without an offset it is 8,000 and speech starts at once.
qint64 origin(const SpeechRunRequest& request, const QList<RSubtitle>& spoken) {
    if (spoken.isEmpty())
        return 0;
    if (request.strategy == RSpeechGenStrategy::replace)
        return request.isAllRows ? 0 : spoken.first().t0;
    if (request.leadingOffsetMs >= 1 && !request.frozenRows.isEmpty())
        return std::max<qint64>(0, request.frozenRows.first().t0 - request.leadingOffsetMs);
    return spoken.first().t0;
}

// Tracks the real end of the audio in cursor and compares it with each row's wanted start. Say
// rows start at 0, 1,200 and 3,000 ms with origin 0, and the first two speeches last 1,500 and 800
// ms. The second row starts 300 ms late and ends at 2,300 ms, so only 700 ms of silence follow and
// the third row is on time again.
QList<QByteArray> layOut(const QList<PlacedSpeech>& rows, qint64 originMs, qint64 leadingOffsetMs,
                         qint64* latestMs) {
    if (latestMs)
        *latestMs = 0;
    QList<QByteArray> pieces;
    qint64 cursor = 0; // samples written so far
    qint64 overflow = 0;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const PlacedSpeech& row = rows[i];
        const qint64 target = std::max<qint64>(0, row.t0 - originMs) * kSamplesPerMs;
        if (target > cursor) {
            const qint64 gap = target - cursor;
            if (i == 0 && leadingOffsetMs >= 1)
                logger().info(QStringLiteral("TTS: Adding %1ms leading silence").arg(gap / kSamplesPerMs));
            else if (overflow > 0)
                logger().trace(
                    QStringLiteral("TTS: Offset balance: previous overflow %1ms used, remaining overflow: 0ms")
                        .arg(overflow / kSamplesPerMs));
            pieces.append(silence(gap));
            cursor = target;
            // Affects the log lines only: the gap was measured from cursor, so earlier lateness is
            // already taken out of it.
            overflow = 0;
        } else if (target < cursor) {
            overflow = cursor - target;
            if (latestMs)
                *latestMs = std::max(*latestMs, overflow / kSamplesPerMs);
            logger().trace(QStringLiteral("TTS: Generated audio is longer than subtitle duration, total overflow "
                                          "accumulated: %1ms")
                               .arg(overflow / kSamplesPerMs));
        }
        pieces.append(row.wav);
        // The position advances by sample data alone, two bytes each. Counting the header too
        // would push every later row off its time.
        cursor += std::max<qint64>(0, row.wav.size() - WavAssembly::kHeaderSize) / 2;
    }
    if (!rows.isEmpty()) {
        // Pads up to the last row's end; speech that already runs past it gets no padding and
        // isn't shortened.
        const qint64 end = std::max<qint64>(0, rows.last().t1 - originMs) * kSamplesPerMs;
        if (end > cursor)
            pieces.append(silence(end - cursor));
    }
    return pieces;
}

QString makeRunFolder(const QString& root) {
    const QString base = QDir(root).filePath(QStringLiteral("Quillon_TTS"));
    const QString folder = QDir(base).filePath(UIDKit::randomId());
    if (!VelkApp::makePath(folder))
        throw DomainError::text(Texts::textCannotCreateTheFolder1().arg(folder));
    // The execute right is what lets the owner enter a folder, so read and write alone would not
    // do.
    const auto privateOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    QFile::setPermissions(base, privateOnly);
    QFile::setPermissions(folder, privateOnly);
    return folder;
}

void run(const SpeechRunRequest& request, SpeechSynthesizer& synthesizer, SpeechRunPort& port) {
    // Declared before the try block, so its destructor runs after any handler below: the end step
    // follows the error message and is also reached on an early return.
    struct EndStep {
        SpeechRunPort& port;
        ~EndStep() { port.finish(); }
    } endStep{port};
    port.setProgress(Texts::textInitializingModel());
    logger().info(QStringLiteral("TTS: Starting synthesis for %1 rows").arg(request.liveRowCount));
    const QString voice = request.voice.value_or(SpeechVoices::defaultVoice());
    try {
        // Stands inside the try block, so a voice that can't be prepared is reported like a failed
        // synthesis.
        synthesizer.prepare(voice);
        logger().info(QStringLiteral("TTS: Manager initialized with voice '%1'").arg(voice));
        if (request.strategy == RSpeechGenStrategy::base)
            runBase(request, synthesizer, port, voice);
        else
            runPerRow(request, synthesizer, port, voice);
    } catch (const DomainError& error) {
        // The three handlers differ only in where the text comes from; each logs it, reports it
        // and shows it through the port.
        logger().error(QStringLiteral("TTS error: ") + error.localizedDescription());
        MErr::report(error);
        port.showError(error.localizedDescription());
    } catch (const SpeechSynthesisError& error) {
        logger().error(QStringLiteral("TTS error: ") + error.message());
        MErr::report(error.message());
        port.showError(error.message());
    } catch (const std::exception& error) {
        const QString text = QString::fromUtf8(error.what());
        logger().error(QStringLiteral("TTS error: ") + text);
        MErr::report(text);
        port.showError(text);
    }
}

} // namespace SpeechRun
