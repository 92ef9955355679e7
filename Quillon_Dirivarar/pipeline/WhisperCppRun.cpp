// SPDX-License-Identifier: GPL-3.0-or-later
#include "pipeline/WhisperCppRun.h"

#include "media/MediaKit.h"
#include "media/WavFile.h"
#include "pipeline/ProjectViewModel.h"
#include "pipeline/RunEvents.h"
#include "shared/LogMan.h"
#include "shared/MSysKit.h"
#include "texts/Texts.h"
#include "velkkit/VelkApp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <thread>
#include <vector>

namespace {

// Runs one whisper transcription task from model loading to its closing event, and cuts spans out
// of WAV files. Run loads the context, transcribes either the whole file or each chunk in order,
// and posts rows, states and the ending through RunEvents. Cancellation and failure both unwind by
// exception to Run's call operator, which turns failures into a clean event. Chunks without an
// audio file are first cut by several threads that share one checked PcmWavSource, and each cut
// goes through a partial file that is renamed at the end.
void log(const QString& line) {
    LogMan::app().info(line);
}

// Carries the context's calls to the main thread, each row with the chunk it
// belongs to.
class EventObserver : public WhisperRunObserver {
public:
    explicit EventObserver(RunEvents& events) : m_events(events) {}
    // Set before a chunk is transcribed and cleared after it, so that rows posted in between carry
    // that chunk. A whole-file run leaves it empty.
    void setChunk(const std::optional<RChunk>& chunk) { m_chunk = chunk; }

    void addTranscribedSegment(const TranscribedSegment& segment) override {
        m_events.post(SegmentEvent{segment, m_chunk, std::nullopt, QString()});
    }
    void onEngineStarted() override { m_events.post(EngineEvent{EngineEvent::Kind::started, {}, false, 0}); }
    void onEngineCancelled() override { m_events.post(EngineEvent{EngineEvent::Kind::cancelled, {}, false, 0}); }
    void onLanguageDetected(const QString& lang) override {
        m_events.post(EngineEvent{EngineEvent::Kind::languageDetected, lang, false, 0});
    }
    void onCoreMLUsage(bool used) override { m_events.post(EngineEvent{EngineEvent::Kind::coreMLUsage, {}, used, 0}); }
    void onEngineProgress(int percent) override {
        // A report outside the range is held to its edge: 104 is posted as 100, -1 as 0.
        m_events.post(EngineEvent{EngineEvent::Kind::progress, {}, false, std::clamp(percent, 0, 100)});
    }

private:
    RunEvents& m_events;
    std::optional<RChunk> m_chunk;
};

// Unwinds a cancelled run. stopIfCancelled() has posted the clean event and released the
// keep-awake activity before throwing it, so the catcher has nothing left to do.
struct Ended {};

// One use per object: m_texts only grows, so a second call would add to the first one's text.
// Inputs, events and token are held by reference and must outlive the call.
class Run {
public:
    Run(const WhisperCppRunInputs& in, WhisperContextFactory* contexts, MSysKit& sleep, RunEvents& events,
        const CancelToken& cancel)
        : m_in(in), m_contexts(contexts), m_sleep(sleep), m_events(events), m_cancel(cancel), m_observer(events) {}

    // Takes the keep-awake activity before anything can fail; commonEnding(), stopIfCancelled()
    // and failed() each give it back, one for each way a run ends. A DomainError is passed on with
    // its code, while another standard exception keeps only its text.
    void operator()() {
        log(QStringLiteral("new task ") + m_in.taskId + QStringLiteral(" start"));
        m_sleep.startUnsleepActivity();
        try {
            body();
        } catch (const Ended&) {
        } catch (const DomainError& error) {
            failed(error);
        } catch (const std::exception& error) {
            failed(DomainError::text(QString::fromUtf8(error.what())));
        }
    }

private:
    void body() {
        log(QStringLiteral("convert task start"));
        log(QStringLiteral("try load aiModel path: ") + m_in.modelPath);
        if (!m_contexts)
            throw DomainError::text(Texts::textCouldnTLoadModelNoWhisperCppEngineInThisBuil());
        // A factory may throw or return null when loading fails; both end in failed().
        m_context = m_contexts->createContext(m_in.modelPath, m_in.useGPU, m_in.flashAttn);
        if (!m_context)
            throw DomainError::text(Texts::textCouldnTLoadModel1().arg(m_in.modelPath));
        log(QStringLiteral("create whisper.cpp context ") + QFileInfo(m_in.modelPath).completeBaseName());
        // Loading takes no cancel token, so a cancellation made meanwhile is noticed only here.
        stopIfCancelled(QStringLiteral("task is cancelled after create context."));
        log(QStringLiteral("decode wav file ") + m_in.wavPath + QStringLiteral(" chunkMode = ") +
            (m_in.chunkMode ? QStringLiteral("true") : QStringLiteral("false")) + QLatin1Char(' '));
        if (m_in.chunkMode)
            runChunks();
        else
            runWhole();
        commonEnding();
    }

    void runWhole() {
        const QList<float> samples = MediaKit::decodeWaveFile(m_in.wavPath);
        // A copy, because the inputs are const and the prompt may be replaced for this run.
        WhisperOptions options = m_in.options;
        // The range prompt steps in only for a subtask whose own prompt is empty, and only while
        // it is active. Its lines are joined by spaces: "one\ntwo" becomes "one two".
        if (options.whisperPrompt.isEmpty() && m_in.isSubTask && !m_in.promptRange.isEmpty() && m_in.promptRangeActive)
            options.whisperPrompt = m_in.promptRange.split(QLatin1Char('\n')).join(QLatin1Char(' '));
        m_context->fullTranscribe(samples, m_observer, std::nullopt, m_in.lang, options.whisperPrompt, options,
                                  m_cancel);
        m_texts = m_context->segmentTexts();
    }

    // Works in two passes. The first makes sure that every chunk file exists, so a missing one
    // fails the run before any chunk is marked as processing; the second decodes and transcribes
    // them one after another.
    void runChunks() {
        const QString prompt = m_in.options.whisperPrompt;
        if (!m_in.chunks.isEmpty())
            log(QStringLiteral("QuickCut preflight: preparing %1 chunk wav files").arg(m_in.chunks.size()));
        const std::vector<std::exception_ptr> failures = cutMissingChunkFiles();
        for (qsizetype i = 0; i < m_in.chunks.size(); ++i) {
            // Asked before the file checks: a cancelled cut leaves files unwritten, and they would
            // otherwise be reported as missing.
            stopIfCancelled(QStringLiteral("task is cancelled during QuickCut preflight."));
            if (failures[size_t(i)])
                std::rethrow_exception(failures[size_t(i)]);
            const QString path = chunkAudioPath(m_in.projectFolder, m_in.chunks.at(i));
            if (!QFileInfo(path).isFile()) {
                LogMan::app().error(QStringLiteral("QuickCut preflight failed: output file is missing: ") + path);
                throw ProjectViewModel::error(4009, Texts::textQuickCutPreflightFailedOutputFileMissing1().arg(path));
            }
        }
        for (const RChunk& chunk : m_in.chunks) {
            const QString path = chunkAudioPath(m_in.projectFolder, chunk);
            // Checked again because transcribing the earlier chunks takes time, in which the file
            // may have gone.
            if (!QFileInfo(path).isFile()) {
                LogMan::app().error(QStringLiteral("QuickCut chunk file is missing before decode: ") + path);
                throw ProjectViewModel::error(4009, Texts::textQuickCutChunkFileIsMissing1().arg(path));
            }
            m_events.post(ChunkStateEvent{chunk, RChunkState::processing});
            if (m_cancel.isCancelled()) {
                log(QStringLiteral("task is cancelled in chunk."));
                m_events.post(ChunkStateEvent{chunk, RChunkState::pause});
                log(QStringLiteral("full transcribe finished"));
                // Leaves the loop by throwing Ended, so the chunk is not decoded.
                stopIfCancelled(QStringLiteral("task is cancelled after full transcribe."));
            }
            const QList<float> samples = MediaKit::decodeWaveFile(path);
            m_observer.setChunk(chunk);
            m_context->fullTranscribe(samples, m_observer, chunk, m_in.lang, prompt, m_in.options, m_cancel);
            m_observer.setChunk(std::nullopt);
            // A cancelled transcription returns normally, so only the token tells a chunk cut
            // short from a finished one. The texts are collected after this check, which keeps
            // partial ones out.
            if (m_cancel.isCancelled()) {
                // The chunk was cut short: it is run again, whole, on resume.
                m_events.post(ChunkStateEvent{chunk, RChunkState::pause});
                log(QStringLiteral("full transcribe finished"));
                stopIfCancelled(QStringLiteral("task is cancelled after full transcribe."));
            }
            // Collected after each chunk, since the context gives only the texts of its last run.
            m_texts.append(m_context->segmentTexts());
            m_events.post(ChunkStateEvent{chunk, RChunkState::finished});
        }
    }

    // Cuts the chunk files not on disk yet, several at a time: each is a copy
    // of its span of the source's samples, and the copies wait on the disk
    // more than on the processor. A chunk's failure is kept for its turn in
    // the preflight, so that the first failing chunk in order is reported.
    std::vector<std::exception_ptr> cutMissingChunkFiles() {
        // One slot per chunk, null while nothing failed. The vector is not resized once the
        // threads run, and each thread writes only the slots of chunks it took, so no lock is
        // needed.
        std::vector<std::exception_ptr> failures(size_t(m_in.chunks.size()));
        QList<qsizetype> missing;
        // Holds indexes into the chunk list: of four chunks with files for 0 and 2, missing is 1
        // and 3. Files cut by an earlier run are used again.
        for (qsizetype i = 0; i < m_in.chunks.size(); ++i)
            if (!QFileInfo(chunkAudioPath(m_in.projectFolder, m_in.chunks.at(i))).isFile())
                missing.append(i);
        if (missing.isEmpty())
            return failures;
        std::optional<PcmWavSource> source;
        try {
            source = readPcmWav(m_in.wavPath);
        } catch (...) {
            // An unreadable source fails every missing chunk alike. One slot is enough, as the
            // preflight stops at the first failure it meets.
            failures[size_t(missing.first())] = std::current_exception();
            return failures;
        }
        // The next position in missing to be taken. The atomic increment gives each position to
        // one thread only, and a thread ends once it draws a position past the end.
        std::atomic<qsizetype> next{0};
        const auto cut = [&] {
            for (qsizetype at = next++; at < missing.size() && !m_cancel.isCancelled(); at = next++) {
                const RChunk& chunk = m_in.chunks.at(missing.at(at));
                try {
                    exportAudioSegment(*source, chunkAudioPath(m_in.projectFolder, chunk), chunk.startf, chunk.endf);
                } catch (...) {
                    // An exception leaving a thread's function would end the program, so it is
                    // stored for the preflight and the thread goes on to the next chunk.
                    failures[size_t(missing.at(at))] = std::current_exception();
                }
            }
        };
        const int threadCount = std::clamp(QThread::idealThreadCount(), 1, 8);
        // The calling thread cuts too, hence one less: 3 missing chunks on an 8-thread machine
        // give 2 helpers, 20 chunks on 16 threads give 7.
        const int helpers = int(std::min<qsizetype>(missing.size(), threadCount)) - 1;
        // Declared after everything the helpers use, so that they are joined before any of it
        // goes, even when starting a thread throws. The join below also has to come before
        // failures is returned.
        std::vector<std::jthread> threads;
        for (int i = 0; i < helpers; ++i)
            threads.emplace_back(cut);
        cut();
        threads.clear(); // joins
        return failures;
    }

    // Both modes end here. For a whole-file run this is the only cancel check after transcription,
    // and it keeps a cancelled run from posting a finish event.
    void commonEnding() {
        log(QStringLiteral("full transcribe finished"));
        stopIfCancelled(QStringLiteral("task is cancelled after full transcribe."));
        // Joined without a separator, so any spacing must already be in the texts: " Hello" and "
        // world" give " Hello world".
        m_events.post(FinishEvent{m_in.task, m_texts.join(QString())});
        log(QStringLiteral("whisper transcribe task completed."));
        m_sleep.stopUnsleepActivity();
    }

    // Does nothing unless cancelled. Otherwise it does the whole clean-up itself and does not
    // return, so callers need no check of their own.
    void stopIfCancelled(const QString& line) {
        if (!m_cancel.isCancelled())
            return;
        m_events.post(CleanEvent{});
        log(line);
        m_sleep.stopUnsleepActivity();
        throw Ended{};
    }

    // The model path goes along with every failure, also one that came from a chunk file.
    void failed(const DomainError& error) {
        m_sleep.stopUnsleepActivity();
        m_events.post(CleanEvent{error, QStringLiteral(" path:") + m_in.modelPath});
    }

    const WhisperCppRunInputs& m_in;
    WhisperContextFactory* m_contexts;
    MSysKit& m_sleep;
    RunEvents& m_events;
    const CancelToken& m_cancel;
    EventObserver m_observer;
    // Declared after the observer it calls back, so it is destroyed first.
    std::unique_ptr<WhisperContextApi> m_context;
    QStringList m_texts;
};

} // namespace

// The order alone makes the name, which is how a resumed run finds its files: order 3 gives
// "chunk_3.wav".
QString chunkAudioPath(const QString& projectFolder, const RChunk& chunk) {
    return QDir(projectFolder).filePath(QStringLiteral("chunk_%1.wav").arg(chunk.mOrder));
}

void runWhisperCpp(const WhisperCppRunInputs& inputs, WhisperContextFactory* contexts, MSysKit& sleepPrevention,
                   RunEvents& events, const CancelToken& cancel) {
    Run(inputs, contexts, sleepPrevention, events, cancel)();
}

// Keeps only path and layout, not the open file. Each export opens its own handle, so threads can
// share one result. Format tag 1 is plain PCM.
PcmWavSource readPcmWav(const QString& sourcePath) {
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        throw MediaKit::error(MediaKit::cannotReachMedia, Texts::textCanTRead1().arg(sourcePath));
    const auto layout = readWavLayout(source);
    if (!layout || layout->formatTag != 1 || layout->bitsPerSample != 16 || layout->channels < 1 ||
        layout->sampleRate < 1)
        throw MediaKit::error(MediaKit::wavConversionFailed, Texts::textNotA16BitPCMWAVFile1().arg(sourcePath));
    return {sourcePath, *layout};
}

namespace {

DomainError segmentExportError(qint64 code, const QString& message) {
    return DomainError(QString::fromLatin1(kExportAudioSegmentDomain), code, message);
}

// The copy ended without a file: logged, then error 2 with the reason.
[[noreturn]] void segmentExportFailed(const QString& description) {
    LogMan::app().error(QStringLiteral("Audio segment export failed: ") + description);
    // 4: the status of an export that failed.
    throw segmentExportError(2, Texts::textAudioSegmentExportFailedStatus4Message1().arg(description));
}

} // namespace

void exportAudioSegment(const QString& sourcePath, const QString& targetPath, double startSec, double endSec) {
    std::optional<PcmWavSource> source;
    try {
        source = readPcmWav(sourcePath);
    } catch (const DomainError&) {
        // No copy of this source can be made.
        throw segmentExportError(1, Texts::textFailedToCreateAVAssetExportSession());
    }
    exportAudioSegment(*source, targetPath, startSec, endSec);
}

// Writes to a ".part" file and renames it last, so an interrupted copy does not leave a file under
// the final name. That matters because a chunk file that exists is taken as already cut.
void exportAudioSegment(const PcmWavSource& source, const QString& targetPath, double startSec, double endSec) {
    const WavLayout& wav = source.layout;
    // A frame is one 16-bit sample for each channel: 2 bytes for mono, 4 for stereo.
    const qint64 frameBytes = qint64(wav.channels) * 2;
    const qint64 frames = wav.frames();
    // The span is held to the nearest millisecond first, then to a frame.
    const auto frameAt = [&](double seconds) {
        // At 16000 Hz, 1.23456 s becomes 1235 ms and then frame 19760. The upper limit keeps the
        // rounding within 64 bits; NaN and infinity count as 0.
        const double ms = std::isfinite(seconds) ? double(std::llround(std::clamp(seconds, 0.0, 1e12) * 1000)) : 0.0;
        return std::clamp<qint64>(qint64(std::llround(ms * wav.sampleRate / 1000.0)), 0, frames);
    };
    const qint64 first = frameAt(startSec);
    // An end before the start gives an empty span instead of a negative length.
    const qint64 last = std::max(first, frameAt(endSec));
    const QString folder = QFileInfo(targetPath).absolutePath();
    if (!VelkApp::makePath(folder))
        throw MediaKit::error(MediaKit::cutFailed, Texts::textCanTCreateTheFolder1().arg(folder));
    QFile in(source.path);
    if (!in.open(QIODevice::ReadOnly) || !in.seek(wav.dataOffset + first * frameBytes))
        segmentExportFailed(Texts::textCanTRead1().arg(source.path));
    const QString partial = targetPath + QStringLiteral(".part");
    try {
        WavWriter writer(partial, wav.sampleRate, wav.channels);
        // Source and chunk hold the same little-endian samples: the span's
        // bytes are copied as they are.
        if (!writer.appendFrom(in, wav.dataOffset + first * frameBytes, (last - first) * frameBytes)) {
            QFile::remove(partial);
            segmentExportFailed(Texts::textCanTRead1().arg(source.path));
        }
        writer.finish();
    } catch (const DomainError& error) {
        // The failure raised inside the try block lands here as well; it is already logged and has
        // its code, so it passes unchanged. Errors from the writer are turned into code 2 below.
        if (error.domain() == QLatin1String(kExportAudioSegmentDomain))
            throw;
        QFile::remove(partial);
        segmentExportFailed(error.localizedDescription());
    }
    // A file at the target is replaced; a failed removal shows in the rename.
    QFile::remove(targetPath);
    // QFile::rename does not overwrite, which is why the old file has to be removed first.
    if (!QFile::rename(partial, targetPath)) {
        QFile::remove(partial);
        segmentExportFailed(Texts::textCanTWrite1().arg(targetPath));
    }
    if (!QFileInfo::exists(targetPath))
        throw segmentExportError(3, Texts::textAudioSegmentExportCompletedButOutputFileIsMi().arg(targetPath));
}
