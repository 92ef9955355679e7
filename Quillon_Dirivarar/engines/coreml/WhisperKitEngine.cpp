// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/coreml/WhisperKitEngine.h"

#include "engines/whisper/WhisperContext.h"
#include "engines/whisper/WhisperError.h"
#include "engines/whisper/WhisperModelFile.h"
#include "platform/whisper/GgmlBackends.h"
#include "shared/LogMan.h"

#include <whisper.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <thread>

// Turns a run's settings into values whisper_full accepts, so transcribe can copy them without
// checking again. Nothing is rejected: a value out of range moves to the nearest bound, and a
// missing one gets a default.
WhisperKitDecoding WhisperKitDecoding::from(const WKContext& context, int processors) {
    WhisperKitDecoding d;
    const qint64 workers = context.concurrentWorkerCount > 0 ? context.concurrentWorkerCount : 4;
    // The inner max keeps the upper bound at 1 or more, as std::clamp needs bounds in order. 8
    // workers on 6 processors give 6 threads; 0 workers on 2 processors become 4, then 2.
    d.threads = int(std::clamp<qint64>(workers, 1, std::max(1, processors)));
    // NaN would pass through std::clamp unchanged, so a value that is not finite becomes 0 first.
    d.temperature = std::isfinite(context.temperatureStart) ? std::clamp(context.temperatureStart, 0.0f, 1.0f) : 0.0f;
    // The count acts only as a switch: 1 and 5 both give a step of 0.2.
    d.temperatureInc = context.fallbackCount > 0 ? 0.2f : 0.0f;
    d.sampleLength = int(std::clamp<qint64>(context.sampleLength, 1, 224));
    d.promptPrefill = context.enablePromptPrefill;
    d.cachePrefill = context.enableCachePrefill;
    d.vad = context.isVAD;
    // A missing code and an empty one both end as "auto".
    d.language = context.languageCode.value_or(QStringLiteral("auto"));
    if (d.language.isEmpty())
        d.language = QStringLiteral("auto");
    return d;
}

void WhisperKitEngine::ContextDeleter::operator()(whisper_context* context) const {
    whisper_free(context);
}

WhisperKitEngine::WhisperKitEngine(const QString& modelFile) {
    GgmlBackends::load();
    // The backends are loaded first because creating the context needs one to run on. A failed
    // open throws below, so no engine exists with a null m_context and the other methods use it
    // unchecked.
    m_context.reset(WhisperModelFile::open(modelFile, false, false));
    if (!m_context)
        throw WhisperError::couldNotInitializeContext(modelFile, WhisperModelFile::loadFailureReason(modelFile));
}

WhisperKitEngine::~WhisperKitEngine() = default;

std::vector<int> WhisperKitEngine::promptTokens(const QString& prompt) const {
    const QByteArray text = prompt.toUtf8();
    // A token stands for at least one byte of UTF-8, so the byte count bounds the tokens and the 8
    // are spare: a 7-byte prompt gets 15 slots. With too small a buffer whisper_tokenize returns a
    // negative count, which ends below as no tokens.
    std::vector<whisper_token> tokens(size_t(text.size()) + 8);
    const int count = whisper_tokenize(m_context.get(), text.constData(), tokens.data(), int(tokens.size()));
    if (count <= 0)
        return {};
    // Ids from end-of-text upwards are control tokens (languages, tasks, timestamps), so comparing
    // with it keeps plain text only.
    const whisper_token firstSpecial = whisper_token_eot(m_context.get());
    std::vector<int> kept;
    for (int i = 0; i < count; ++i)
        if (tokens[size_t(i)] < firstSpecial)
            kept.push_back(tokens[size_t(i)]);
    return kept;
}

namespace {

// What the callbacks need, passed through whisper.cpp's void pointer because C callbacks cannot
// capture. It owns nothing: the pointers refer to transcribe's arguments and hold only during that
// call.
struct RunState {
    whisper_context* context = nullptr;
    const WhisperKitEngine::Segments* onSegments = nullptr;
    const WhisperKitEngine::Progress* onProgress = nullptr;
    const CancelToken* cancel = nullptr;
};

// One segment with its words, read from the run's state inside a callback or
// from the context after the run (state null).
EngineTranscription::Segment readSegment(whisper_context* ctx, whisper_state* state, int index) {
    // The index counts from 0 over the whole run, so a segment has the same id in a callback as in
    // the merged result.
    EngineTranscription::Segment segment;
    segment.id = index;
    const auto t0 =
        state ? whisper_full_get_segment_t0_from_state(state, index) : whisper_full_get_segment_t0(ctx, index);
    const auto t1 =
        state ? whisper_full_get_segment_t1_from_state(state, index) : whisper_full_get_segment_t1(ctx, index);
    // whisper.cpp counts time in units of 10 ms: a t0 of 250 is 2.5 seconds.
    segment.start = float(t0) / 100.0f;
    segment.end = float(t1) / 100.0f;
    segment.text = QString::fromUtf8(state ? whisper_full_get_segment_text_from_state(state, index)
                                           : whisper_full_get_segment_text(ctx, index));
    std::vector<EngineTranscription::Word> words;
    const whisper_token firstSpecial = whisper_token_eot(ctx);
    const int tokens = state ? whisper_full_n_tokens_from_state(state, index) : whisper_full_n_tokens(ctx, index);
    for (int t = 0; t < tokens; ++t) {
        const whisper_token_data data = state ? whisper_full_get_token_data_from_state(state, index, t)
                                              : whisper_full_get_token_data(ctx, index, t);
        if (data.id >= firstSpecial)
            continue;
        // One entry is one token, so a long word can be spread over several entries.
        EngineTranscription::Word word;
        word.word = QString::fromUtf8(state ? whisper_full_get_token_text_from_state(ctx, state, index, t)
                                            : whisper_full_get_token_text(ctx, index, t));
        word.start = float(data.t0) / 100.0f;
        word.end = float(data.t1) / 100.0f;
        word.probability = data.p;
        words.push_back(std::move(word));
    }
    segment.words = std::move(words);
    return segment;
}

} // namespace

std::optional<EngineTranscription> WhisperKitEngine::transcribe(std::span<const float> samples,
                                                                const WKContext& context, const Segments& onSegments,
                                                                const Progress& onProgress, const CancelToken& cancel) {
    // whisper_full takes the sample count as an int, so a longer input gives none, just as an
    // empty one does.
    if (samples.empty() || samples.size() > size_t(INT_MAX))
        return std::nullopt;
    // hardware_concurrency may return 0 when the count is unknown.
    const int processors = int(std::max(1u, std::thread::hardware_concurrency()));
    const WhisperKitDecoding d = WhisperKitDecoding::from(context, processors);
    const LogMan& log = LogMan::app();
    log.info(QStringLiteral("whisperkit decoding threads:%1 T:%2 fallback:%3 sample length:%4 lang:%5 vad:%6")
                 .arg(d.threads)
                 .arg(d.temperature)
                 .arg(context.fallbackCount)
                 .arg(d.sampleLength)
                 .arg(d.language)
                 .arg(d.vad));

    // params keeps raw pointers into the language, the model path and the prompt, so these locals
    // must live until whisper_full returns.
    const QByteArray language = d.language.toUtf8();
    const QString vadPath = WhisperContext::vadModelPath();
    const QByteArray vadModel = vadPath.toUtf8();
    const std::vector<int> prompt =
        d.promptPrefill && !context.initPrompt.isEmpty() ? promptTokens(context.initPrompt) : std::vector<int>();

    whisper_full_params params = whisper_full_default_params(WHISPER_SAMPLING_GREEDY);
    params.n_threads = d.threads;
    params.translate = false;
    // The sense is inverted: cache prefill on lets the decoder use past text as context.
    params.no_context = !d.cachePrefill;
    params.print_progress = false;
    params.print_realtime = false;
    params.print_timestamps = false;
    params.print_special = false;
    // Without this the tokens carry no times, and readSegment would have none for its words.
    params.token_timestamps = true;
    params.language = language.constData();
    // True would end the run once the language is detected; "auto" detects it and goes on to
    // transcribe.
    params.detect_language = false;
    params.suppress_blank = false;
    params.temperature = d.temperature;
    params.temperature_inc = d.temperatureInc;
    // A decode that fails the entropy or log-probability limit is tried again at a higher
    // temperature, as long as temperature_inc is above 0.
    params.entropy_thold = 2.4f;
    params.logprob_thold = -1.0f;
    params.no_speech_thold = 0.6f;
    params.greedy.best_of = d.bestOf;
    if (!prompt.empty()) {
        params.prompt_tokens = prompt.data();
        params.prompt_n_tokens = int(prompt.size());
    }
    if (d.vad && !vadPath.isEmpty()) {
        params.vad = true;
        params.vad_model_path = vadModel.constData();
    } else if (d.vad) {
        log.info(QStringLiteral("no voice-activity model: the whole audio is transcribed"));
    }

    // Lives on this stack frame, which is enough because whisper_full calls back only before it
    // returns.
    RunState run{m_context.get(), &onSegments, &onProgress, &cancel};
    params.new_segment_callback = [](whisper_context* ctx, whisper_state* state, int newCount, void* user) {
        auto* r = static_cast<RunState*>(user);
        const int n = whisper_full_n_segments_from_state(state);
        std::vector<EngineTranscription::Segment> segments;
        // The new segments are the last ones of the state: with 7 in all and 2 new, indexes 5 and
        // 6 are read.
        for (int i = std::max(0, n - newCount); i < n; ++i)
            segments.push_back(readSegment(ctx, state, i));
        // Calling an empty std::function throws, so a caller may pass none.
        if (*r->onSegments)
            (*r->onSegments)(segments);
    };
    params.new_segment_callback_user_data = &run;
    params.progress_callback = [](whisper_context*, whisper_state*, int percent, void* user) {
        auto* r = static_cast<RunState*>(user);
        if (*r->onProgress)
            (*r->onProgress)(float(std::clamp(percent, 0, 100)) / 100.0f);
    };
    params.progress_callback_user_data = &run;
    // This callback returns true to go on, while abort_callback below returns true to stop, hence
    // the negation here only. The first is asked before an encoder pass, the second during the
    // computation.
    params.encoder_begin_callback = [](whisper_context*, whisper_state*, void* user) {
        return !static_cast<RunState*>(user)->cancel->isCancelled();
    };
    params.encoder_begin_callback_user_data = &run;
    params.abort_callback = [](void* user) { return static_cast<RunState*>(user)->cancel->isCancelled(); };
    params.abort_callback_user_data = &run;

    // Starts as a failure, so an exception caught below is logged and then ends as
    // transcriptionFailed.
    int result = -1;
    try {
        result = whisper_full(m_context.get(), params, samples.data(), int(samples.size()));
    } catch (const std::exception& error) {
        log.error(QStringLiteral("whisper_full threw: ") + QString::fromUtf8(error.what()));
    }
    // Tested before the result, because an aborted whisper_full also returns non-zero and a stop
    // must give none, not an error. A stop that comes just as the run succeeds drops the result
    // too.
    if (cancel.isCancelled())
        return std::nullopt;
    if (result != 0) {
        log.error(QStringLiteral("failed to run the model"));
        throw WhisperError::transcriptionFailed();
    }
    // Read afresh from the context rather than gathered in the callback, so the result does not
    // depend on onSegments being set.
    EngineTranscription merged;
    const int count = whisper_full_n_segments(m_context.get());
    for (int i = 0; i < count; ++i)
        merged.segments.push_back(readSegment(m_context.get(), nullptr, i));
    return merged;
}
