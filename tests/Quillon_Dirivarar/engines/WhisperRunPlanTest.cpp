// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/whisper/WhisperRunPlan.h"
#include "data/RChunk.h"
#include "engines/whisper/WhisperRun.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Transcription.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// Checks the conversions around a whisper run without loading a model: options into library
// parameters, and new segments into transcript rows. The first two tests are tables whose loops
// name the current case in a failure, so a new rule usually means a new entry. This helper makes
// the chunk used by the resume cases, with times in milliseconds and a duration that agrees with
// them.
RChunk chunkOf(qint64 start, qint64 end) {
    RChunk chunk;
    chunk.start = start;
    chunk.end = end;
    chunk.duration = end - start;
    return chunk;
}

TEST(WhisperRunPlan, ParametersFollowTheOptions) {
    // Parameters that the options should leave alone are compared with the library's own defaults,
    // so the expectations follow the linked library instead of repeating its numbers.
    const whisper_full_params greedyDefaults = whisper_full_default_params(WHISPER_SAMPLING_GREEDY);
    const whisper_full_params beamDefaults = whisper_full_default_params(WHISPER_SAMPLING_BEAM_SEARCH);
    // The chunk turns a resume point on the recording's time line into an offset within the chunk:
    // 75000 - 60000 = 15000. A resume point of 95000 lies past the end at 90000, so the offset is
    // 0. Without a chunk, 42000 is passed on unchanged.
    const RChunk chunk = chunkOf(60000, 90000);
    struct Case {
        const char* name;
        std::function<void(WhisperOptions&)> set;
        // Stands for the extra setting. With it off, the thread count and beam size in the options
        // are ignored; wrapping, translation and VAD work either way.
        bool extra = false;
        // The thread count follows from this number: 3 processors give 1 thread, 4 give 2 and 12
        // give 8. An own count of 6 replaces the 8 when the extra setting is on.
        int processors = 12;
        const RChunk* chunk = nullptr;
        // Takes the plan as well as the parameters, because some expectations read the plan's own
        // accessors, such as threads() and vadModelPath().
        std::function<void(const WhisperRunPlan&, const whisper_full_params&)> check;
    };
    // Several entries pin down how values out of range are handled. A beam size of 1e9 is cut to
    // kMaxDecoders and 0 is raised to 1. A resume point of 2^40 is held at the largest int, since
    // offset_ms is an int. A temperature step that is not a number keeps the default, while 1e-9
    // becomes 0.01. A text context of -5 becomes 0.
    const Case cases[] = {
        {"3 processors", {}, false, 3, nullptr, [](auto& plan, auto&) { EXPECT_EQ(plan.threads(), 1); }},
        {"4 processors", {}, false, 4, nullptr, [](auto& plan, auto&) { EXPECT_EQ(plan.threads(), 2); }},
        {"12 processors", {}, false, 12, nullptr, [](auto&, auto& p) { EXPECT_EQ(p.n_threads, 8); }},
        {"own thread count", [](auto& o) { o.whisperThreads = 6; }, true, 12, nullptr,
         [](auto&, auto& p) { EXPECT_EQ(p.n_threads, 6); }},
        {"own thread count without the extra setting", [](auto& o) { o.whisperThreads = 6; }, false, 12, nullptr,
         [](auto&, auto& p) { EXPECT_EQ(p.n_threads, 8); }},
        {"greedy",
         {},
         false,
         12,
         nullptr,
         [&](auto&, auto& p) {
             EXPECT_EQ(p.strategy, WHISPER_SAMPLING_GREEDY);
             EXPECT_EQ(p.greedy.best_of, greedyDefaults.greedy.best_of);
             // Earlier text is kept out of the decoder here; the beam search case with the extra
             // setting expects the opposite.
             EXPECT_TRUE(p.no_context);
         }},
        {"greedy, extra",
         {},
         true,
         12,
         nullptr,
         [](auto&, auto& p) {
             EXPECT_EQ(p.greedy.best_of, 5);
             EXPECT_TRUE(p.no_context);
         }},
        {"beam 3, extra", [](auto& o) { o.whisperBeamSize = 3.7f; }, true, 12, nullptr,
         [](auto&, auto& p) {
             EXPECT_EQ(p.strategy, WHISPER_SAMPLING_BEAM_SEARCH);
             // The option is a fraction but the library wants a whole number: 3.7 is cut to 3, not
             // rounded to 4.
             EXPECT_EQ(p.beam_search.beam_size, 3);
             EXPECT_FALSE(p.no_context);
         }},
        {"beam 3 without the extra setting", [](auto& o) { o.whisperBeamSize = 3; }, false, 12, nullptr,
         [&](auto&, auto& p) {
             EXPECT_EQ(p.beam_search.beam_size, beamDefaults.beam_search.beam_size);
             EXPECT_TRUE(p.no_context);
         }},
        {"beam beyond the decoders", [](auto& o) { o.whisperBeamSize = 1e9f; }, true, 12, nullptr,
         [](auto&, auto& p) { EXPECT_EQ(p.beam_search.beam_size, WhisperRunPlan::kMaxDecoders); }},
        {"beam 0", [](auto& o) { o.whisperBeamSize = 0; }, true, 12, nullptr,
         [](auto&, auto& p) { EXPECT_EQ(p.beam_search.beam_size, 1); }},
        {"resume inside the chunk", [](auto& o) { o.taskT1 = 75000; }, false, 12, &chunk,
         [](auto&, auto& p) { EXPECT_EQ(p.offset_ms, 15000); }},
        {"resume after the chunk", [](auto& o) { o.taskT1 = 95000; }, false, 12, &chunk,
         [](auto&, auto& p) { EXPECT_EQ(p.offset_ms, 0); }},
        {"resume without chunks", [](auto& o) { o.taskT1 = 42000; }, false, 12, nullptr,
         [](auto&, auto& p) { EXPECT_EQ(p.offset_ms, 42000); }},
        {"resume point out of range", [](auto& o) { o.taskT1 = qint64(1) << 40; }, false, 12, nullptr,
         [](auto&, auto& p) { EXPECT_EQ(p.offset_ms, std::numeric_limits<int>::max()); }},
        {"wrapping",
         [](auto& o) {
             o.whisperWrap = RWrap::markChar;
             o.whisperSegmentMaxLen = 42;
         },
         false, 12, nullptr,
         [](auto&, auto& p) {
             // The library splits segments by length only when token timestamps are on, so the
             // three parameters belong together. A length without a wrap mode leaves max_len at
             // its default, as the next case shows.
             EXPECT_TRUE(p.token_timestamps);
             EXPECT_EQ(p.max_len, 42);
             EXPECT_TRUE(p.split_on_word);
         }},
        {"no wrapping with a length", [](auto& o) { o.whisperSegmentMaxLen = 42; }, false, 12, nullptr,
         [&](auto&, auto& p) { EXPECT_EQ(p.max_len, greedyDefaults.max_len); }},
        {"temperature step not a number", [](auto& o) { o.whisperTemperatureInc = std::nan(""); }, true, 12, nullptr,
         [&](auto&, auto& p) { EXPECT_EQ(p.temperature_inc, greedyDefaults.temperature_inc); }},
        {"temperature step tiny", [](auto& o) { o.whisperTemperatureInc = 1e-9; }, true, 12, nullptr,
         [](auto&, auto& p) { EXPECT_FLOAT_EQ(p.temperature_inc, 0.01f); }},
        {"temperature step, entropy",
         [](auto& o) {
             o.whisperTemperatureInc = 0.4;
             o.whisperEntropyThold = 2.8;
         },
         true, 12, nullptr,
         [](auto&, auto& p) {
             // The library keeps these values as float, so the comparison allows for rounding.
             EXPECT_FLOAT_EQ(p.temperature_inc, 0.4f);
             EXPECT_FLOAT_EQ(p.entropy_thold, 2.8f);
         }},
        {"text context", [](auto& o) { o.whisperNMaxTextContext = -5; }, true, 12, nullptr,
         [](auto&, auto& p) { EXPECT_EQ(p.n_max_text_ctx, 0); }},
        {"translate, non-speech tokens", [](auto& o) { o.whisperEnglish = o.whisperSuppressNonSpeechTokens = true; },
         false, 12, nullptr,
         [](auto&, auto& p) {
             EXPECT_TRUE(p.translate);
             EXPECT_TRUE(p.suppress_nst);
         }},
        {"VAD", [](auto& o) { o.whisperVAD = true; }, false, 12, nullptr,
         [](auto& plan, auto& p) {
             EXPECT_TRUE(p.vad);
             EXPECT_STREQ(p.vad_model_path, "/res/silero.bin");
             EXPECT_EQ(plan.vadModelPath(), QStringLiteral("/res/silero.bin"));
         }},
        {"no VAD", {}, false, 12, nullptr, [](auto&, auto& p) { EXPECT_FALSE(p.vad); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WhisperOptions options;
        // Entries with {} hold an empty std::function, and calling one would throw.
        if (c.set)
            c.set(options);
        const WhisperRunPlan plan(options, c.chunk, QStringLiteral("de"), QStringLiteral("Über"), c.processors, c.extra,
                                  QStringLiteral("/res/silero.bin"));
        // The plan stays in a named variable while p is read, because language, initial_prompt and
        // vad_model_path are bare pointers that own no memory.
        const whisper_full_params p = plan.params();
        EXPECT_STREQ(p.language, "de");
        // The umlaut shows that the prompt arrives as UTF-8 and not in a one-byte encoding.
        EXPECT_STREQ(p.initial_prompt, "Über");
        c.check(plan, p);
    }
}

TEST(WhisperSegmentRows, NewSegmentsBecomeRowsByTheWrapMode) {
    using S = std::vector<WhisperSegmentText>;
    using R = std::vector<TranscribedSegment>;
    // Takes times in milliseconds, whereas the segments count in steps of 10 ms: a segment from
    // 100 to 150 becomes a row from 1000 to 1500.
    const auto row = [](qint64 t0, qint64 t1, const char* text, bool wrapped) {
        TranscribedSegment segment;
        segment.t0 = t0;
        segment.t1 = t1;
        segment.text = QString::fromUtf8(text);
        segment.wrapped = wrapped;
        return segment;
    };
    // The mark and inline modes trim the texts, skip empty ones and join the rest into one row
    // that runs from the first start to the last end. That row counts as wrapped only if more than
    // one text went into it. The new segment mode keeps a row for each segment and flags the first
    // of several. These rows and those without wrapping keep their leading space.
    const struct {
        const char* name;
        RWrap wrap;
        S segments;
        R rows;
    } cases[] = {
        {"mark", RWrap::markChar, S{{" Hello ", 100, 150}, {" world ", 150, 230}},
         R{row(1000, 2300, "Hello [M] world", true)}},
        {"inline", RWrap::inlineBreak, S{{" Hello ", 100, 150}, {"world", 150, 230}},
         R{row(1000, 2300, "Hello\nworld", true)}},
        {"mark, one segment", RWrap::markChar, S{{" Hello ", 100, 150}}, R{row(1000, 1500, "Hello", false)}},
        {"mark, an empty segment among them", RWrap::markChar, S{{" a", 0, 10}, {" ", 10, 20}, {"b", 20, 30}},
         R{row(0, 300, "a [M] b", true)}},
        {"mark, all empty", RWrap::markChar, S{{" ", 0, 10}, {"", 10, 20}}, R{}},
        {"new segment, three", RWrap::newSegment, S{{" a", 0, 10}, {" b", 10, 20}, {" c", 20, 30}},
         R{row(0, 100, " a", true), row(100, 200, " b", false), row(200, 300, " c", false)}},
        {"no wrap, one", RWrap::noWrap, S{{" a", 7, 9}}, R{row(70, 90, " a", false)}},
        {"no wrap, empty dropped", RWrap::noWrap, S{{"", 0, 10}, {" b", 10, 20}}, R{row(100, 200, " b", false)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The order of the rows counts too, as vectors are compared element by element. When every
        // text is blank, the expected result is no row at all, not an empty one.
        EXPECT_EQ(WhisperRun::rowsForNewSegments(c.segments, c.wrap), c.rows);
    }
}

TEST(WhisperRunMemory, AvailableMemoryIsReadFromTheSystem) {
    // The low-memory warning before a model loads reads this; 0 would warn on every run.
    EXPECT_GT(WhisperRun::availableMemoryBytes(), quint64(1) << 20);
}

} // namespace
