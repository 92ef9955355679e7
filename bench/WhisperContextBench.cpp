// SPDX-License-Identifier: GPL-3.0-or-later
// A run of the file context (options, callbacks, rows, cancellation checks)
// against the bare whisper.cpp call with the same parameters, on the same
// generated model, audio and thread count, side by side in one run. Target:
// ratio at most 1.05.

#include "engines/whisper/WhisperContext.h"
#include "engines/whisper/WhisperRunPlan.h"
#include "platform/settings/SettingsStore.h"
#include "platform/whisper/GgmlBackends.h"
#include "settings/SettingsKeys_Transcription.h"

#include "support/TinyWhisperModel.h"

#include "SideBySide.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>

#include <whisper.h>

#include <cmath>
#include <vector>

namespace {

QTemporaryDir* g_dir = nullptr;

// Does what the pipeline's side does with each call, which is nothing here.
class Target : public WhisperRunObserver {
public:
    void addTranscribedSegment(const TranscribedSegment&) override {}
    void onEngineStarted() override {}
    void onEngineCancelled() override {}
    void onLanguageDetected(const QString&) override {}
    void onCoreMLUsage(bool) override {}
    void onEngineProgress(int) override {}
};

std::vector<float> tone(double seconds) {
    std::vector<float> samples(size_t(seconds * 16000));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.3f * float(std::sin(2 * M_PI * 440 * double(i) / 16000));
    return samples;
}

void BM_WhisperContextAgainstBareCall(benchmark::State& state) {
    const QString model = g_dir->filePath(QStringLiteral("ggml-tiny-test.bin"));
    const std::vector<float> audio = tone(30);
    const QList<float> audioList(audio.begin(), audio.end());
    const CancelToken cancel;
    auto context = WhisperContext::createContext(model, false, false);

    whisper_context_params contextParams = whisper_context_default_params();
    // As the context opens it: no GPU, flash attention as asked (off here).
    contextParams.use_gpu = false;
    contextParams.flash_attn = false;
    whisper_context* bareContext = whisper_init_from_file_with_params(model.toUtf8().constData(), contextParams);
    // The parameters the context derives for default options, without its callbacks.
    const WhisperRunPlan plan(WhisperOptions{}, nullptr, QStringLiteral("en"), QString(), QThread::idealThreadCount(),
                              SettingsStore::read(SettingsKey::use_extra_whispercpp), WhisperContext::vadModelPath());
    const whisper_full_params bareParams = plan.params();

    SideBySide sides;
    for (auto _ : state) {
        const auto bare = [&] {
            if (whisper_full(bareContext, bareParams, audio.data(), int(audio.size())) != 0)
                state.SkipWithError("bare whisper_full failed");
        };
        const auto own = [&] {
            Target target;
            context->fullTranscribe(audioList, target, std::nullopt, QStringLiteral("en"), QString(), WhisperOptions{},
                                    cancel);
        };
        sides.round(bare, own);
    }
    whisper_free(bareContext);
    sides.report(state, "context");
}
BENCHMARK(BM_WhisperContextAgainstBareCall)->Iterations(6)->Unit(benchmark::kMillisecond)->UseRealTime();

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
