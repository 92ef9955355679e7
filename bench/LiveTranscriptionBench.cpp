// SPDX-License-Identifier: GPL-3.0-or-later
// Live transcription without whisper.cpp: 48 kHz stereo capture buffers
// through the per-source conversion, the window cycle of the whisper.cpp
// live engine (with a recogniser that answers at once) and the live row
// writer into the program's database, each run in a child process of its
// own. Targets: an hour runs at least 50 times faster than real time
// ("x_realtime"), and the peak ("peak_MB") of an hour is no higher than that
// of ten minutes.

#include "data/MDBHelper.h"
#include "data/RProject.h"
#include "platform/objectstore/ObjectStore.h"
#include "recording/CaptureSource.h"
#include "recording/LiveAudioConverter.h"
#include "recording/LiveRowWriter.h"
#include "recording/WhisperLiveChunker.h"

#include "PeakMemory.h"
#include "SideBySide.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cmath>
#include <vector>

namespace {

QTemporaryDir* g_dir = nullptr;

class InstantRecognizer : public LiveRecognizer {
public:
    WhisperHeard transcribe(std::span<const float> samples, const QString&, bool, bool) override {
        const QString text = QStringLiteral("a window of %1 samples").arg(samples.size());
        return {text, std::nullopt, {{text, 0.0, double(samples.size()) / 16000.0}}};
    }
};

// Returns the rows written.
qint64 recordMinutes(int minutes, const QString& database) {
    MDBHelper helper(database);
    ObjectStore::open();
    RProject project;
    project.projectId = QStringLiteral("live-bench");
    project.fileName = QStringLiteral("Weekly call");
    project.fileKind = ProjectFileKind::stream;
    ObjectStore::write([&](WriteTxn& t) { t.put(project); });

    LiveRows::Target target;
    target.project = project;
    target.taskId = QStringLiteral("live-bench-task");
    target.startOid = LiveRows::nextOrder(target.taskId).startOid;
    target.startTime = 0.0;
    qint64 rows = 0;
    WhisperLiveChunker chunker(
        std::make_shared<InstantRecognizer>(), LiveChunkerOptions{}, 0.0, [&](const LiveLineReport& r) {
            LiveRows::Line line;
            line.index = r.index;
            line.text = r.text;
            line.start = r.start;
            line.end = r.end;
            line.isFinal = r.isFinal;
            line.silent = r.silent;
            rows += LiveRows::save(target, line).inserted ? 1 : 0;
        });

    // A second of a 400 Hz tone, taken round in 1024-frame buffers.
    constexpr int kRate = 48000;
    constexpr int kFrames = 1024;
    std::vector<float> tone(size_t(kRate) * 2);
    for (int f = 0; f < kRate; ++f)
        tone[size_t(2 * f)] = tone[size_t(2 * f + 1)] = float(0.3 * std::sin(2 * M_PI * 400 * f / kRate));
    LiveAudioConverter converter;
    CapturedAudio buffer;
    buffer.sampleRate = kRate;
    buffer.channels = 2;
    buffer.samples.resize(size_t(kFrames) * 2);
    std::vector<float> converted;
    const qint64 total = qint64(minutes) * 60 * kRate;
    size_t at = 0;
    for (qint64 done = 0; done < total; done += kFrames) {
        for (float& s : buffer.samples) {
            s = tone[at];
            at = (at + 1) % tone.size();
        }
        converted.clear();
        converter.convert(LiveAudioInput::of(buffer), converted);
        chunker.feed(converted);
    }
    ObjectStore::closeThreadConnection();
    return rows;
}

void BM_LiveTranscription(benchmark::State& state) {
    const int minutes = int(state.range(0));
    PeakMemory::Measure m;
    for (auto _ : state) {
        const QString database = g_dir->filePath(QStringLiteral("live-%1.sqlite").arg(minutes));
        m = PeakMemory::inChild([&] { return recordMinutes(minutes, database); });
        state.SetIterationTime(double(m.nanoseconds) / 1e9);
    }
    const double seconds = double(m.nanoseconds) / 1e9;
    state.counters["x_realtime"] = seconds > 0 ? minutes * 60.0 / seconds : 0;
    state.counters["peak_MB"] = double(m.peakBytes) / 1e6;
    state.counters["lines"] = double(m.result);
}

} // namespace

BENCHMARK(BM_LiveTranscription)->Arg(10)->Arg(60)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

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
