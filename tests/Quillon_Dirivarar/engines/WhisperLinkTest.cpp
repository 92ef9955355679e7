#include "support/TestEnvironment.h"
#include "support/TinyWhisperModel.h"

#include <whisper.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Callbacks {
    int segments = 0;
    int lastProgress = -1;
};

TEST(WhisperLink, DefaultParametersAreUsable) {
    const whisper_full_params params = whisper_full_default_params(WHISPER_SAMPLING_GREEDY);
    EXPECT_EQ(params.strategy, WHISPER_SAMPLING_GREEDY);
    EXPECT_GT(params.n_threads, 0);
    const whisper_context_params cparams = whisper_context_default_params();
    (void)cparams;
    EXPECT_STRNE(whisper_print_system_info(), "");
}

TEST(WhisperLink, MissingModelFileFailsCleanly) {
    whisper_context_params cparams = whisper_context_default_params();
    cparams.use_gpu = false;
    const QString missing = TestEnvironment::home() + "/no-such-model.bin";
    EXPECT_EQ(whisper_init_from_file_with_params(missing.toUtf8().constData(), cparams), nullptr);
}

TEST(WhisperLink, EmptyTestModelLoadsAndRunsToNoSegments) {
    const QString path = TestEnvironment::home() + "/ggml-tiny-test.bin";
    ASSERT_TRUE(TinyWhisperModel::write(path));

    whisper_context_params cparams = whisper_context_default_params();
    cparams.use_gpu = false;
    whisper_context* ctx = whisper_init_from_file_with_params(path.toUtf8().constData(), cparams);
    ASSERT_NE(ctx, nullptr);
    EXPECT_TRUE(whisper_is_multilingual(ctx));

    whisper_full_params params = whisper_full_default_params(WHISPER_SAMPLING_GREEDY);
    params.n_threads = 2;
    params.print_progress = false;
    params.print_realtime = false;
    params.language = "en";
    Callbacks seen;
    params.new_segment_callback = [](whisper_context*, whisper_state*, int n, void* user) {
        static_cast<Callbacks*>(user)->segments += n;
    };
    params.new_segment_callback_user_data = &seen;
    params.progress_callback = [](whisper_context*, whisper_state*, int progress, void* user) {
        static_cast<Callbacks*>(user)->lastProgress = progress;
    };
    params.progress_callback_user_data = &seen;

    // Two seconds of silence at 16 kHz.
    std::vector<float> samples(2 * WHISPER_SAMPLE_RATE, 0.0f);
    EXPECT_EQ(whisper_full(ctx, params, samples.data(), int(samples.size())), 0);
    EXPECT_EQ(whisper_full_n_segments(ctx), 0);
    EXPECT_EQ(seen.segments, 0);
    whisper_free(ctx);
}

} // namespace
