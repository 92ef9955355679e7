// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/whisper/GgmlBackends.h"
#include "support/TestEnvironment.h"
#include "support/TinyWhisperModel.h"

#include <whisper.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <vector>

namespace {

// Exercises the linked whisper library together with the ggml backends, which are loaded as
// separate modules at run time. Tests that open a model file first call GgmlBackends::load(), then
// create a context with the GPU off. The last test goes the whole way: it writes a tiny model,
// opens it, runs silence through it and frees it. During that run, this struct is the user data
// through which the library's C callbacks report back.
struct Callbacks {
    int segments = 0;
    // Starts at -1, outside the range of percentages, so a report of 0 percent can be told from no
    // report.
    int lastProgress = -1;
};

TEST(WhisperLink, LoadsTheCpuVariantThatFitsThisProcessor) {
    ASSERT_TRUE(GgmlBackends::load());
    // One module per instruction-set level, or the one of this processor
    // where a test run built only that (scripts/setup --tests).
    const QStringList modules = QDir(GgmlBackends::folder()).entryList({QStringLiteral("libggml-cpu*.so")});
    EXPECT_FALSE(modules.isEmpty()) << GgmlBackends::folder().toStdString();

    QFile cpuinfo(QStringLiteral("/proc/cpuinfo"));
    ASSERT_TRUE(cpuinfo.open(QIODevice::ReadOnly));
    const QByteArray info = cpuinfo.readAll();
    // The flags are separated by spaces and the last one ends with a newline, so a match needs a
    // space before and one of those two after. A plain substring search would find "fma" inside
    // "fma4".
    const auto has = [&](const char* flag) {
        return info.contains(QByteArray(" ") + flag + " ") || info.contains(QByteArray(" ") + flag + "\n");
    };
    const QString variant = GgmlBackends::cpuVariant();
    EXPECT_TRUE(variant.startsWith(QStringLiteral("CPU"))) << variant.toStdString();
    // The best level the processor runs, not a fixed baseline.
    if (has("avx2") && has("fma") && has("bmi2") && has("f16c")) {
        EXPECT_TRUE(variant.contains(QStringLiteral("AVX2"))) << variant.toStdString();
    }
    // This check adds to the AVX2 one. On a processor that meets both conditions, the variant name
    // has to contain both words.
    if (has("avx512f") && has("avx512bw") && has("avx512vl") && has("avx512dq") && has("avx512cd")) {
        EXPECT_TRUE(variant.contains(QStringLiteral("AVX512"))) << variant.toStdString();
    }
}

TEST(WhisperLink, DefaultParametersAreUsable) {
    const whisper_full_params params = whisper_full_default_params(WHISPER_SAMPLING_GREEDY);
    EXPECT_EQ(params.strategy, WHISPER_SAMPLING_GREEDY);
    EXPECT_GT(params.n_threads, 0);
    const whisper_context_params cparams = whisper_context_default_params();
    (void)cparams;
    EXPECT_STRNE(whisper_print_system_info(), "");
}

TEST(WhisperLink, MissingModelFileFailsCleanly) {
    ASSERT_TRUE(GgmlBackends::load());
    whisper_context_params cparams = whisper_context_default_params();
    cparams.use_gpu = false;
    const QString missing = TestEnvironment::home() + "/no-such-model.bin";
    EXPECT_EQ(whisper_init_from_file_with_params(missing.toUtf8().constData(), cparams), nullptr);
}

TEST(WhisperLink, EmptyTestModelLoadsAndRunsToNoSegments) {
    const QString path = TestEnvironment::home() + "/ggml-tiny-test.bin";
    ASSERT_TRUE(TinyWhisperModel::write(path));
    ASSERT_TRUE(GgmlBackends::load());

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
    // The library takes plain function pointers, so the lambda captures nothing and reaches the
    // counter through the user pointer. n counts the segments added since the last call, hence the
    // sum.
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
    // The buffer holds 2 * 16000 = 32000 zeros. whisper_full returns 0 on success and blocks until
    // the run ends, so the callbacks can point at a local variable.
    EXPECT_EQ(whisper_full(ctx, params, samples.data(), int(samples.size())), 0);
    EXPECT_EQ(whisper_full_n_segments(ctx), 0);
    EXPECT_EQ(seen.segments, 0);
    whisper_free(ctx);
}

} // namespace
