// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/whisper/WhisperRunPlan.h"

#include "data/RChunk.h"
#include "settings/TranscriptionSettings.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// The library's default for past text kept as prompt; no_context follows it.
constexpr int kLibraryMaxTextContext = 16384;

// The clamp works on 64-bit values and the cast follows it, so a number beyond the int range lands
// on a bound instead of wrapping. The bounds themselves must fit an int.
int clampedInt(qint64 value, qint64 low, qint64 high) {
    return int(std::clamp(value, low, high));
}

// With no chunk, taskT1 itself is the offset. With one, the offset counts from the chunk's start:
// a chunk from 60000 to 90000 and a taskT1 of 75000 give 15000.
int startOffset(const RChunk* chunk, qint64 taskT1) {
    if (!chunk)
        return clampedInt(taskT1, 0, INT_MAX);
    // The task stopped inside this chunk: resume there.
    if (chunk->start < taskT1 && taskT1 < chunk->end)
        return clampedInt(taskT1 - chunk->start, 0, INT_MAX);
    // Both tests are strict, so a taskT1 on either edge of the chunk, or outside it, runs the
    // chunk from its beginning.
    return 0;
}

// A positive step makes whisper.cpp retry at each temperature up to 1.0: a
// tiny step would mean thousands of retries.
float temperatureStep(double value, float fallback) {
    // NaN fails every comparison, so it would get through the range checks below unchanged.
    if (!std::isfinite(value))
        return fallback;
    // Zero and negative steps stay non-positive; lifting them to 0.01 would turn the retries on.
    if (value <= 0)
        return float(value < -1 ? -1 : value);
    return float(std::clamp(value, 0.01, 1.0));
}

} // namespace

// A stored thread count of 0 or less, or any count without useExtra, gives the automatic number,
// at least 1. The texts are kept as UTF-8 members because params() hands out raw pointers to them.
WhisperRunPlan::WhisperRunPlan(const WhisperOptions& options, const RChunk* chunk, const QString& language,
                               const QString& prompt, int processorCount, bool useExtra, const QString& vadModelPath)
    : m_options(options), m_useExtra(useExtra),
      m_threads(useExtra && options.whisperThreads > 0
                    ? clampedInt(options.whisperThreads, 1, 1024)
                    : std::max(1, TranscriptionSettings::automaticThreadCount(processorCount))),
      m_greedy(options.whisperBeamSize == -1.0f), m_offsetMs(startOffset(chunk, options.taskT1)),
      m_wrapping(options.whisperWrap != RWrap::noWrap && options.whisperSegmentMaxLen > 0),
      m_language(language.toUtf8()), m_prompt(prompt.toUtf8()),
      m_vadModelPath(options.whisperVAD ? vadModelPath.toUtf8() : QByteArray()) {}

whisper_full_params WhisperRunPlan::params() const {
    whisper_full_params p =
        whisper_full_default_params(m_greedy ? WHISPER_SAMPLING_GREEDY : WHISPER_SAMPLING_BEAM_SEARCH);
    // Read before n_max_text_ctx is overwritten: no_context below depends on the library's
    // default, not on the project's value.
    const int defaultMaxTextContext = p.n_max_text_ctx;
    p.n_threads = m_threads;
    p.offset_ms = m_offsetMs;
    p.translate = m_options.whisperEnglish;
    p.no_context = !m_useExtra || defaultMaxTextContext != kLibraryMaxTextContext || m_greedy;
    if (m_useExtra) {
        p.n_max_text_ctx = clampedInt(m_options.whisperNMaxTextContext, 0, kLibraryMaxTextContext);
        p.temperature_inc = temperatureStep(m_options.whisperTemperatureInc, p.temperature_inc);
        if (std::isfinite(m_options.whisperEntropyThold))
            p.entropy_thold = float(std::clamp(double(m_options.whisperEntropyThold), 0.0, 100.0));
        // The value is clamped, then cut to a whole number: 20 gives 8, 0 gives 1 and 5.6 gives 5.
        // A NaN still selects beam search but keeps the library's beam size.
        if (m_greedy)
            p.greedy.best_of = 5;
        else if (std::isfinite(m_options.whisperBeamSize))
            p.beam_search.beam_size = int(std::clamp(m_options.whisperBeamSize, 1.0f, float(kMaxDecoders)));
    }
    p.single_segment = false;
    p.print_special = false;
    p.print_progress = true;
    p.print_realtime = true;
    p.print_timestamps = true;
    // whisper.cpp splits segments at max_len only while it computes token timestamps, so the two
    // must be set together.
    if (m_wrapping) {
        p.token_timestamps = true;
        p.max_len = clampedInt(m_options.whisperSegmentMaxLen, 1, 100000);
        p.split_on_word = true;
    }
    if (!m_prompt.isEmpty())
        p.initial_prompt = m_prompt.constData();
    p.language = m_language.constData();
    p.suppress_nst = m_options.whisperSuppressNonSpeechTokens;
    // whisperSuppressSilentAhead has no field in this whisper.cpp: it only shows in the run's log line.
    if (!m_vadModelPath.isEmpty()) {
        p.vad = true;
        p.vad_model_path = m_vadModelPath.constData();
    }
    return p;
}
