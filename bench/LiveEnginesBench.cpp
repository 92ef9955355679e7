// SPDX-License-Identifier: GPL-3.0-or-later
// The system recognizer live over a minute of espeak-ng speech captured as
// 48 kHz stereo: the session's path (per-source conversion in 0.1 s buffers,
// the streaming decoder, the result loop, the line choice and the row writer
// into the program's database) against the same samples, converted
// beforehand, fed to the bare streaming decoder, in one run. Target: the
// session's path costs at most 1.05 times the bare decoder ("ratio").

#include "data/MDBHelper.h"
#include "data/RProject.h"
#include "platform/objectstore/ObjectStore.h"
#include "recognizers/PocketsphinxStream.h"
#include "recording/CaptureSource.h"
#include "recording/LiveAudioConverter.h"
#include "recording/LiveLines.h"
#include "recording/LiveRowWriter.h"
#include "recording/SystemSpeechLive.h"
#include "recording/WavCaptureSource.h"

#include "SideBySide.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

QTemporaryDir* g_dir = nullptr;

QString minuteOfSpeech() {
    const QString speech = g_dir->filePath(QStringLiteral("speech.wav"));
    const QString out = g_dir->filePath(QStringLiteral("minute.wav"));
    if (QFile::exists(out))
        return out;
    QProcess::execute(QStringLiteral("espeak-ng"),
                      {QStringLiteral("-g"), QStringLiteral("20"), QStringLiteral("-w"), speech,
                       QStringLiteral("The quick brown fox jumps over the lazy dog. We will meet at the station after "
                                      "lunch. Please bring the red folder to my office. The weather was cold and "
                                      "windy all week. Thank you for listening to this recording. The train leaves "
                                      "at nine in the morning. She bought three apples and a loaf of bread. Our "
                                      "meeting moved to the large room upstairs. He forgot his umbrella again. The "
                                      "children played in the garden until dark.")});
    QProcess::execute(QStringLiteral("ffmpeg"), {"-nostdin", "-v", "error", "-y", "-stream_loop", "-1", "-i", speech,
                                                 "-t", "60", "-ar", "48000", "-ac", "2", "-c:a", "pcm_s16le", out});
    return out;
}

std::vector<int16_t> toPcm16(const std::vector<float>& samples) {
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = int16_t(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    return pcm;
}

void BM_SystemRecognizerLive(benchmark::State& state) {
    const std::optional<PocketsphinxModel> model = PocketsphinxModels().model(QStringLiteral("en_US"));
    QString reason;
    const std::optional<WavSamples> wav = readWavSamples(minuteOfSpeech(), &reason);
    if (!model || !wav) {
        state.SkipWithError("no English recognizer model, or no speech");
        return;
    }
    // The bare side's samples, converted once beforehand.
    std::vector<int16_t> converted;
    {
        LiveAudioConverter converter;
        CapturedAudio all;
        all.sampleRate = wav->sampleRate;
        all.channels = wav->channels;
        all.samples = wav->samples;
        std::vector<float> out;
        converter.convert(LiveAudioInput::of(all), out);
        converted = toPcm16(out);
    }
    MDBHelper helper(g_dir->filePath(QStringLiteral("live.sqlite")));
    ObjectStore::open();
    RProject project;
    project.projectId = QStringLiteral("live-bench");
    project.fileKind = ProjectFileKind::stream;
    ObjectStore::write([&](WriteTxn& t) { t.put(project); });

    SideBySide sides;
    qint64 rows = 0;
    qint64 bareResults = 0;
    for (auto _ : state) {
        PocketsphinxStream bare(*model);
        PocketsphinxStream own(*model);
        LiveRows::Target target;
        target.project = project;
        target.taskId = QStringLiteral("task-%1").arg(rows);
        target.startOid = LiveRows::nextOrder(target.taskId).startOid;
        target.startTime = 0.0;
        sides.round(
            [&] {
                constexpr size_t kStep = 1600;
                for (size_t at = 0; at < converted.size(); at += kStep)
                    bare.process(std::span(converted).subspan(at, std::min(kStep, converted.size() - at)),
                                 [&](const PocketsphinxStream::Result&) { ++bareResults; });
                bare.finish([&](const PocketsphinxStream::Result&) { ++bareResults; });
            },
            [&] {
                LiveAudioConverter converter;
                LiveLines::Lines lines;
                LiveLines::CjkBuffers cjk;
                std::optional<QString> language;
                std::optional<QString> latest;
                double t0 = 0;
                double clock = 0;
                SystemSpeechResults results(
                    SystemSpeechLanguages::of(QStringLiteral("en_US"), std::nullopt),
                    [&](const QString& text, bool isFinal, bool isMic, const QString& lang) {
                        for (const auto& piece : LiveLines::appleResultPieces(cjk, latest, text, isFinal, isMic, lang)) {
                            const qsizetype at = LiveLines::currentTranscriptLine(lines, language, isMic, lang);
                            lines[at].text = piece.text;
                            lines[at].isFinal = piece.isFinal;
                            LiveRows::Line line;
                            line.index = lines[at].oid();
                            line.text = piece.text;
                            line.start = t0;
                            line.end = clock;
                            line.isFinal = piece.isFinal;
                            line.detectedLang = lang;
                            LiveRows::save(target, line);
                            ++rows;
                            if (piece.isFinal)
                                t0 = clock;
                        }
                    });
                const auto heard = [&](const PocketsphinxStream::Result& r) {
                    results.handle(SystemSpeechResults::Loop::primary, r.text, r.isFinal,
                                   AudioTimeRange::between(r.start, r.end));
                };
                const size_t frames = size_t(wav->sampleRate / 10);
                CapturedAudio buffer;
                buffer.sampleRate = wav->sampleRate;
                buffer.channels = wav->channels;
                std::vector<float> out;
                const size_t total = wav->samples.size() / size_t(wav->channels);
                for (size_t f = 0; f < total; f += frames) {
                    const size_t n = std::min(frames, total - f);
                    buffer.samples.assign(wav->samples.begin() + std::ptrdiff_t(f * size_t(wav->channels)),
                                          wav->samples.begin() + std::ptrdiff_t((f + n) * size_t(wav->channels)));
                    clock = double(f) / wav->sampleRate;
                    out.clear();
                    converter.convert(LiveAudioInput::of(buffer), out);
                    own.process(toPcm16(out), heard);
                }
                own.finish(heard);
            });
    }
    sides.report(state, "session");
    state.counters["rows_written"] = double(rows) / double(state.iterations());
    state.counters["bare_results"] = double(bareResults) / double(state.iterations());
    ObjectStore::closeThreadConnection();
}

} // namespace

BENCHMARK(BM_SystemRecognizerLive)->Iterations(4)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    g_dir = new QTemporaryDir;
    useOwnHome(g_dir->path().toUtf8());
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete g_dir;
    return 0;
}
