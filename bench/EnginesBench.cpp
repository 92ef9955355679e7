// SPDX-License-Identifier: GPL-3.0-or-later
// The on-device engines' runs (options, callbacks, segments and words handed
// to the pipeline's event channel, cancellation checks) against the bare
// whisper.cpp and Parakeet calls with the same parameters, on the same
// generated models, audio and thread count, side by side in one run.
// Target: ratio at most 1.05.

#include "engines/coreml/ParakeetEngine.h"
#include "engines/coreml/WhisperKitEngine.h"
#include "pipeline/RunEvents.h"
#include "platform/whisper/GgmlBackends.h"

#include "support/TinyWhisperModel.h"

#include "SideBySide.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <parakeet.h>
#include <whisper.h>

#include <cmath>
#include <thread>
#include <vector>

namespace {

QTemporaryDir* g_dir = nullptr;
constexpr int kThreads = 4;

std::vector<float> tone(double seconds) {
    std::vector<float> samples(size_t(seconds * 16000));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.3f * float(std::sin(2 * M_PI * 440 * double(i) / 16000));
    return samples;
}

// What the run hands the main thread, posted and never delivered here.
struct Channel {
    QObject receiver;
    std::shared_ptr<RunEvents> events = std::make_shared<RunEvents>(&receiver, [] {});
};

void BM_WhisperKitEngineAgainstBareCall(benchmark::State& state) {
    const QString model = g_dir->filePath(QStringLiteral("ggml-tiny-test.bin"));
    const std::vector<float> audio = tone(30);
    const CancelToken cancel;
    WhisperKitEngine engine(model);
    WKContext context;
    context.concurrentWorkerCount = kThreads;
    context.isVAD = false;

    whisper_context_params contextParams = whisper_context_default_params();
    contextParams.use_gpu = false;
    // As the engine opens its model: on the processor, without flash attention.
    contextParams.flash_attn = false;
    whisper_context* bare = whisper_init_from_file_with_params(model.toUtf8().constData(), contextParams);
    // The engine's decoding values for this context, without its callbacks.
    whisper_full_params params = whisper_full_default_params(WHISPER_SAMPLING_GREEDY);
    params.n_threads = kThreads;
    params.print_progress = false;
    params.print_realtime = false;
    params.print_timestamps = false;
    params.token_timestamps = true;
    params.language = "auto";
    params.suppress_blank = false;
    params.temperature = 0.0f;
    params.temperature_inc = 0.2f;
    params.entropy_thold = 2.4f;
    params.logprob_thold = -1.0f;
    params.no_speech_thold = 0.6f;
    params.greedy.best_of = 5;

    SideBySide sides;
    for (auto _ : state) {
        const auto bareRun = [&] {
            if (whisper_full(bare, params, audio.data(), int(audio.size())) != 0)
                state.SkipWithError("bare whisper_full failed");
        };
        const auto own = [&] {
            Channel channel;
            const auto rows = [&](const std::vector<EngineTranscription::Segment>& segments) {
                for (const auto& segment : segments) {
                    TranscribedSegment row;
                    row.text = segment.text;
                    channel.events->post(SegmentEvent{row, std::nullopt, std::nullopt, QString()});
                }
            };
            const auto progress = [&](float fraction) {
                channel.events->post(EngineEvent{EngineEvent::Kind::progress, {}, false, int(fraction * 100)});
            };
            if (!engine.transcribe(audio, context, rows, progress, cancel))
                state.SkipWithError("engine run gave no result");
        };
        sides.round(bareRun, own);
    }
    whisper_free(bare);
    sides.report(state, "engine");
}
BENCHMARK(BM_WhisperKitEngineAgainstBareCall)->Iterations(6)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef QUILLON_PARAKEET_TEST_MODEL
void BM_ParakeetEngineAgainstBareCall(benchmark::State& state) {
    const QString model = QStringLiteral(QUILLON_PARAKEET_TEST_MODEL);
    const std::vector<float> audio = tone(30);
    // The test model's steps are tiny: one thread measures the call, not the waiting between threads.
    const int threads = 1;
    const CancelToken cancel;
    ParakeetEngine engine(model);
    parakeet_context_params contextParams = parakeet_context_default_params();
    contextParams.use_gpu = false;
    parakeet_context* bare = parakeet_init_from_file_with_params(model.toUtf8().constData(), contextParams);
    parakeet_full_params params = parakeet_full_default_params(PARAKEET_SAMPLING_GREEDY);
    params.n_threads = threads;

    SideBySide sides;
    for (auto _ : state) {
        const auto bareRun = [&] {
            if (parakeet_full(bare, params, audio.data(), int(audio.size())) != 0)
                state.SkipWithError("bare parakeet_full failed");
        };
        const auto own = [&] {
            if (!engine.recognize(audio, threads, cancel))
                state.SkipWithError("engine run gave no result");
        };
        sides.round(bareRun, own);
    }
    parakeet_free(bare);
    sides.report(state, "engine");
}
BENCHMARK(BM_ParakeetEngineAgainstBareCall)->Iterations(6)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

} // namespace

int main(int argc, char** argv) {
    g_dir = new QTemporaryDir;
    useOwnHome(g_dir->path().toUtf8());
    QCoreApplication app(argc, argv);
    if (!GgmlBackends::load() || !TinyWhisperModel::write(g_dir->filePath(QStringLiteral("ggml-tiny-test.bin"))))
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete g_dir;
    return 0;
}
