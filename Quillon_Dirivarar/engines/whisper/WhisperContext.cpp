// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/whisper/WhisperContext.h"

#include "data/RChunk.h"
#include "engines/whisper/WhisperError.h"
#include "engines/whisper/WhisperModelFile.h"
#include "engines/whisper/WhisperRunPlan.h"
#include "platform/bundle/Bundle.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Transcription.h"
#include "shared/CrashReporter.h"
#include "shared/LogMan.h"

#include <QThread>

#include <whisper.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>

namespace {

// Loads whisper.cpp contexts and runs whole transcriptions or language detection on them.
// createContext opens a model with a CPU fallback; fullTranscribe builds a WhisperRunPlan,
// attaches four callbacks and blocks in whisper_full. During that call the callbacks pass rows,
// progress, language and cancellation to the observer, sharing one WhisperCallbackContext on the
// stack. Rows are also gathered in m_lastSegments, which lastSegments hands out after the run. The
// language detector uses a separate context of its own and none of this state.
constexpr quint64 kLowMemoryBytes = 104857600; // 100 MiB

QString contextBoolText(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// This whisper.cpp is built without a Core ML encoder.
bool usingCoreML() {
    return false;
}

// Handed to whisper.cpp as the user data of the run's callbacks; lives until
// whisper_full returns.
struct WhisperCallbackContext {
    // Borrowed, as are cancel and rows below; the caller of fullTranscribe keeps the observer and
    // token alive for the run.
    WhisperRunObserver* projectViewModel = nullptr;
    const CancelToken* cancel = nullptr;
    RWrap wrap = RWrap::noWrap;
    // Points at the WhisperContext's m_lastSegments, which fullTranscribe guards with its lock for
    // the whole run.
    std::vector<TranscribedSegment>* rows = nullptr;
    // Set once the observer has been told of the cancellation, so that fullTranscribe does not
    // tell it again.
    bool interrupted = false;
};

// Exceptions never leave a callback: whisper.cpp is a C library.
template <class F> void guarded(const char* where, F&& body) {
    // An exception ends only the rest of this callback's body: it is logged and the transcription
    // goes on.
    try {
        body();
    } catch (const std::exception& error) {
        LogMan::app().error(QString::fromLatin1(where) + QStringLiteral(": ") + QString::fromUtf8(error.what()));
    } catch (...) {
        LogMan::app().error(QString::fromLatin1(where) + QStringLiteral(": unknown exception"));
    }
}

// Turns the newest segments into rows, which depend on the wrap mode, and passes each to the
// observer.
void whisperNewSegmentCallback(whisper_context*, whisper_state* state, int newCount, void* userData) {
    auto* run = static_cast<WhisperCallbackContext*>(userData);
    if (!run)
        return;
    guarded("new segment", [&] {
        const int n = whisper_full_n_segments_from_state(state);
        std::vector<WhisperSegmentText> segments;
        // Only the last newCount segments are new: with 5 in all and 2 new, indices 3 and 4 are
        // read. The lower bound of 0 guards against a count larger than the total.
        for (int i = std::max(0, n - newCount); i < n; ++i)
            segments.push_back({QString::fromUtf8(whisper_full_get_segment_text_from_state(state, i)),
                                whisper_full_get_segment_t0_from_state(state, i),
                                whisper_full_get_segment_t1_from_state(state, i)});
        for (TranscribedSegment& row : WhisperRun::rowsForNewSegments(segments, run->wrap)) {
            // Stored before the observer is called, so a row stays in lastSegments even if the
            // observer throws on it.
            run->rows->push_back(row);
            run->projectViewModel->addTranscribedSegment(row);
        }
    });
}

// A percentage above 0 goes to the observer as progress. A report of 0 is used instead to announce
// the language and the Core ML state, as the language is settled by then.
void whisperProgressCallback(whisper_context* context, whisper_state*, int progress, void* userData) {
    auto* run = static_cast<WhisperCallbackContext*>(userData);
    if (!run)
        return;
    guarded("progress", [&] {
        // whisper.cpp can report more than 100 near the end of the audio.
        const int percent = std::clamp(progress, 0, 100);
        if (percent != 0) {
            run->projectViewModel->onEngineProgress(percent);
            return;
        }
        const char* code = whisper_lang_str(whisper_full_lang_id(context));
        // Without a language code neither the language nor the Core ML state is announced.
        if (!code)
            return;
        run->projectViewModel->onLanguageDetected(QString::fromUtf8(code));
        run->projectViewModel->onCoreMLUsage(usingCoreML());
    });
}

// whisper.cpp calls this before each encoder pass, so the observer can get onEngineStarted more
// than once in a long run. Returning false makes whisper_full stop with an error code, which
// fullTranscribe recognises by the interrupted flag.
bool whisperEncoderBeginCallback(whisper_context*, whisper_state*, void* userData) {
    auto* run = static_cast<WhisperCallbackContext*>(userData);
    // With no run attached there is nothing to cancel, so the encoder may proceed.
    if (!run)
        return true;
    bool goOn = true;
    guarded("encoder begin", [&] {
        if (run->cancel->isCancelled()) {
            run->interrupted = true;
            run->projectViewModel->onEngineCancelled();
            goOn = false;
        } else {
            run->projectViewModel->onEngineStarted();
        }
    });
    return goOn;
}

// Asked by ggml before each step of a graph: stops an encoder or decoder pass
// that is under way when the task is cancelled.
bool whisperAbortCallback(void* userData) {
    // Only answers the question and does not notify the observer; fullTranscribe does that once
    // whisper_full has returned.
    const auto* run = static_cast<WhisperCallbackContext*>(userData);
    return run && run->cancel->isCancelled();
}

} // namespace

void WhisperContext::ContextDeleter::operator()(whisper_context* context) const {
    whisper_free(context);
}

// Takes over the context, which ContextDeleter frees together with this object.
WhisperContext::WhisperContext(whisper_context* context) : m_context(context) {}

WhisperContext::~WhisperContext() = default;

QString WhisperContext::vadModelPath() {
    return Bundle::resourcePath(QStringLiteral("ggml-silero-v6.2.0"), QStringLiteral("bin"));
}

// Tries the requested mode, then the CPU if that was the GPU, and throws with a reason when no
// attempt works. It therefore never returns null.
std::unique_ptr<WhisperContext> WhisperContext::createContext(const QString& path, bool useGPU, bool flashAttention) {
    const LogMan& log = LogMan::app();
    const quint64 memory = WhisperRun::availableMemoryBytes();
    const QString mb = QString::number(memory >> 20);
    // Low memory is only told: whisper.cpp may still manage.
    if (memory < kLowMemoryBytes) {
        // The GPU warning comes in addition to the error below, which is logged in either mode.
        if (useGPU)
            log.warning(QStringLiteral("Low memory detected (") + mb + QStringLiteral(" MB)"));
        log.error(QStringLiteral("Critically low memory: ") + mb + QStringLiteral(" MB, transcription may fail"));
    }

    // Flash attention takes effect only with the GPU, whatever was requested.
    if (whisper_context* context = WhisperModelFile::open(path, useGPU, useGPU && flashAttention)) {
        log.info(QStringLiteral(u"🔮load model at GPU:") + contextBoolText(useGPU) + QStringLiteral(" FlastAttn:") +
                 contextBoolText(flashAttention) + QStringLiteral(" (requested GPU:") + contextBoolText(useGPU) +
                 QStringLiteral(") mem:") + mb + QStringLiteral("MB --> ") + path);
        return std::unique_ptr<WhisperContext>(new WhisperContext(context));
    }
    // Skipped for a CPU request, where the retry would repeat the same attempt.
    if (useGPU) {
        log.warning(QStringLiteral(
            "GPU context creation failed, retrying with CPU mode. Metal may be unavailable or incompatible."));
        if (whisper_context* context = WhisperModelFile::open(path, false, false)) {
            log.info(QStringLiteral(u"🔮 Successfully created context with CPU fallback (original GPU request "
                                    u"failed) mem:") +
                     mb + QStringLiteral("MB --> ") + path);
            return std::unique_ptr<WhisperContext>(new WhisperContext(context));
        }
    }

    // Asked for only after the last attempt, so the log, the crash report and the exception carry
    // the same reason.
    const QString reason = WhisperModelFile::loadFailureReason(path);
    const QString line = QStringLiteral("couldn't load model: ") + reason + QStringLiteral(", GPU:") +
                         contextBoolText(useGPU) + QStringLiteral(" FA:") + contextBoolText(flashAttention) +
                         QStringLiteral(" mem:") + mb + QStringLiteral("MB size:") +
                         QString::number(WhisperModelFile::fileSize(path) >> 20) + QStringLiteral("MB path:") + path;
    log.error(line);
    CrashReporter::captureError(WhisperError::kDomain, WhisperError::kCouldNotInitializeContext, line);
    throw WhisperError::couldNotInitializeContext(path, reason);
}

// Blocks until the run ends. It returns normally on success, cancellation or empty input and
// throws transcriptionFailed otherwise; rows reach the observer while it is still running.
void WhisperContext::fullTranscribe(const QList<float>& samples, WhisperRunObserver& projectViewModel,
                                    const std::optional<RChunk>& chunkRecord, const QString& language,
                                    const QString& prompt, const WhisperOptions& options, const CancelToken& cancel) {
    // Held for the whole run, so a second run on this context waits, and so does another thread
    // calling lastSegments.
    const std::lock_guard lock(m_mutex);
    const LogMan& log = LogMan::app();
    // Cleared before any early return, so an empty or failed run never shows the rows of the one
    // before.
    m_lastSegments.clear();

    // Points into the caller's optional, which outlives this call; null means the run is not for a
    // chunk.
    const RChunk* chunk = chunkRecord ? &*chunkRecord : nullptr;
    const int processors = QThread::idealThreadCount();
    // whisper_full_params carries strings such as the language and the prompt as bare pointers, so
    // plan must stay in scope until whisper_full has returned.
    const WhisperRunPlan plan(options, chunk, language, prompt, processors,
                              SettingsStore::read(SettingsKey::use_extra_whispercpp), vadModelPath());
    log.info(QStringLiteral("threads:%1 Lang: %2 Cpu: %3").arg(plan.threads()).arg(language).arg(processors));
    log.trace(plan.greedy() ? QStringLiteral("process strategy greedy")
                            : QStringLiteral("process strategy beam search"));
    if (plan.wrapping())
        log.info(QStringLiteral("wrap Mode ") + QString::fromLatin1(caseName(options.whisperWrap)) +
                 QStringLiteral(", max length: ") + QString::number(options.whisperSegmentMaxLen));
    if (chunk)
        log.info(QStringLiteral("process chunk ID:%1 MORDER:%2 %3 --> %4 D:%5")
                     .arg(chunk->id)
                     .arg(chunk->mOrder)
                     .arg(chunk->start)
                     .arg(chunk->end)
                     .arg(chunk->duration));
    if (plan.usesVAD())
        log.info(QStringLiteral("silero vad load ") + plan.vadModelPath());

    const bool coreML = usingCoreML();
    log.info(QStringLiteral("Task prompt:") + options.whisperPrompt + QStringLiteral(" offset:") +
             QString::number(options.taskT1) + QStringLiteral(" threads:") + QString::number(plan.threads()) +
             QStringLiteral(" isCML:") + contextBoolText(coreML) + QStringLiteral(" Lang:") + language +
             QStringLiteral(" T:") + QString::number(options.whisperTemperatureInc) + QStringLiteral(" B:") +
             QString::number(std::trunc(double(options.whisperBeamSize)), 'f', 0) + QStringLiteral(" E:") +
             QString::number(options.whisperEntropyThold) + QStringLiteral(" N:") +
             QString::number(options.whisperNMaxTextContext) + QStringLiteral(" SA:") +
             contextBoolText(options.whisperSuppressSilentAhead) + QStringLiteral(" ST:") +
             contextBoolText(options.whisperSuppressNonSpeechTokens));

    // Lives on this stack frame. That is enough because whisper_full is synchronous and the
    // callbacks come only while it runs.
    WhisperCallbackContext run{&projectViewModel, &cancel, options.whisperWrap, &m_lastSegments};
    whisper_full_params params = plan.params();
    params.new_segment_callback = whisperNewSegmentCallback;
    params.new_segment_callback_user_data = &run;
    params.progress_callback = whisperProgressCallback;
    params.progress_callback_user_data = &run;
    params.encoder_begin_callback = whisperEncoderBeginCallback;
    params.encoder_begin_callback_user_data = &run;
    // The encoder callback can stop a run only between passes; this one also reaches into a pass
    // that has already begun.
    params.abort_callback = whisperAbortCallback;
    params.abort_callback_user_data = &run;

    whisper_context* context = m_context.get();
    // Resets the counters so that the timings printed at the end cover this run alone.
    whisper_reset_timings(context);
    log.info(QStringLiteral("ready to run whisper_full, CoreML: ") + contextBoolText(coreML));
    // Empty input is logged but is not an error for the caller: no callback comes and lastSegments
    // stays empty.
    if (samples.isEmpty()) {
        log.error(QStringLiteral("samples array is empty, cannot run transcription"));
        return;
    }
    // whisper_full takes the sample count as an int, so a longer list would overflow in the
    // conversion below.
    if (samples.size() > qsizetype(INT_MAX)) {
        log.error(QStringLiteral("samples array too long for one run: %1").arg(qulonglong(samples.size())));
        throw WhisperError::transcriptionFailed();
    }

    int result = 0;
    try {
        result = whisper_full(context, params, samples.data(), int(samples.size()));
    } catch (const std::exception& error) {
        log.error(QStringLiteral("whisper_full threw: ") + QString::fromUtf8(error.what()));
        // Puts an exception on the same path as an error code, so the cancellation check below
        // applies to both.
        result = -1;
    }
    // A pass stopped by the abort callback makes whisper_full fail: that is the
    // cancellation, not a failure of the model.
    if (result != 0 && !run.interrupted && cancel.isCancelled()) {
        // Reached only if the encoder callback has not reported the cancellation already, so the
        // observer is notified here for a pass stopped midway.
        run.interrupted = true;
        projectViewModel.onEngineCancelled();
    }
    // Must be tested before the result, since a stopped run also returns an error code. Rows
    // gathered up to then remain in lastSegments.
    if (run.interrupted) {
        log.info(QStringLiteral("whisper run interrupted: task cancelled"));
        return;
    }
    if (result != 0) {
        log.error(QStringLiteral("failed to run the model"));
        throw WhisperError::transcriptionFailed();
    }
    whisper_print_timings(context);
}

// Returns a copy made under the lock, so the caller can keep it while a later run clears the
// original.
std::vector<TranscribedSegment> WhisperContext::lastSegments() const {
    const std::lock_guard lock(m_mutex);
    return m_lastSegments;
}

// Works on the copy from lastSegments and so does not take the lock itself; the texts keep the
// order of the rows.
QStringList WhisperContext::segmentTexts() const {
    QStringList texts;
    for (const TranscribedSegment& row : lastSegments())
        texts << row.text;
    return texts;
}

namespace {

// whisper.cpp's own language detection on a context made for it alone.
class WhisperCppLanguageDetector : public WhisperLanguageDetector {
public:
    // Takes ownership of the context and frees it in the destructor. Copying is disabled because
    // two detectors would free the same context.
    explicit WhisperCppLanguageDetector(whisper_context* context) : m_context(context) {}
    ~WhisperCppLanguageDetector() override { whisper_free(m_context); }
    WhisperCppLanguageDetector(const WhisperCppLanguageDetector&) = delete;
    WhisperCppLanguageDetector& operator=(const WhisperCppLanguageDetector&) = delete;

    std::optional<LanguageGuess> detect(const QList<float>& samples, int threads) override {
        if (samples.isEmpty() || samples.size() > qsizetype(INT_MAX))
            return std::nullopt;
        // whisper.cpp writes one probability per language id, and ids start at 0, so the array
        // needs one more entry than the largest id: a largest id of 99 needs 100.
        std::vector<float> probabilities(size_t(whisper_lang_max_id()) + 1, 0.0f);
        // Has to come before the detection, which reads the spectrogram that this call leaves in
        // the context.
        if (whisper_pcm_to_mel(m_context, samples.data(), int(samples.size()), threads) != 0)
            return std::nullopt;
        // Detection starts at offset 0 ms, and a negative id signals an error. The upper bound is
        // checked as well, because the id indexes the array below.
        const int id = whisper_lang_auto_detect(m_context, 0, threads, probabilities.data());
        if (id < 0 || size_t(id) >= probabilities.size())
            return std::nullopt;
        const char* code = whisper_lang_str(id);
        // An id without a code gives an empty string rather than none, so callers must check for
        // an empty code.
        return LanguageGuess{QString::fromUtf8(code ? code : ""), probabilities[size_t(id)]};
    }

private:
    whisper_context* m_context;
};

} // namespace

// Makes a single attempt and returns null on failure, without the CPU retry and the exception of
// createContext.
std::unique_ptr<WhisperLanguageDetector> WhisperContexts::createLanguageDetector(const QString& path, bool useGPU,
                                                                                 bool flashAttn) {
    whisper_context* context = WhisperModelFile::open(path, useGPU, useGPU && flashAttn);
    if (!context)
        return nullptr;
    // From here the detector owns the context and frees it.
    return std::make_unique<WhisperCppLanguageDetector>(context);
}

// Passes on the exception from WhisperContext::createContext, so a failed load never shows up as a
// null pointer here.
std::unique_ptr<WhisperContextApi> WhisperContexts::createContext(const QString& path, bool useGPU, bool flashAttn) {
    return WhisperContext::createContext(path, useGPU, flashAttn);
}
