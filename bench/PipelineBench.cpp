// SPDX-License-Identifier: GPL-3.0-or-later
// The pipeline's own cost on a 10-minute file: a chunked run (20 chunks cut
// and decoded, 2,000 rows written, chunk and task states, the steps after the
// run) with a scripted engine that recognises nothing itself, against the WAV
// extraction of the same file. Target: under 5 % of the extraction.
// And the row writer alone: 10,000 segments as a background run posts them.
// Target: under 0.5 s.
//
// Measured (RelWithDebInfo, 8 cores shared with other builds), runs taking
// turns with the build of the row writer before these changes, load 1.6-3.4:
//   before: ratio 0.135-0.164, pipeline_ms 91-101; row writer 131-154 ms
//   after:  ratio 0.077-0.105, pipeline_ms 54-65; row writer 96-129 ms
// A quiet round takes 38-40 ms: start 2, chunk files 7.5, rows and chunk
// states 25, the steps after the run 3. The log's checkpoint, which waited
// 10-25 ms for the disk on the main thread about once a run, now runs on a
// thread of its own: taking turns with the build before, at load 1.4, the
// ratio went from 0.085-0.090 to 0.074-0.087.

#include "data/MDBHelper.h"
#include "data/RModel.h"
#include "data/RTask.h"
#include "media/WavExtraction.h"
#include "pipeline/GlobalViewModel.h"
#include "pipeline/PipelineNeighbours.h"
#include "pipeline/PipelinePort.h"
#include "pipeline/ProjectViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/AppPaths.h"
#include "shared/MFileBook.h"
#include "shared/MSysKit.h"
#include "velkkit/DomainError.h"
#include "velkkit/WorkSynchronizer.h"

#include "BenchMedia.h"
#include "PipelineStandIns.h"
#include "SideBySide.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>

#include <thread>

namespace {

QTemporaryDir* g_dir = nullptr;
constexpr int kChunks = 20;
constexpr int kSegments = 2000;

QString path(const QString& name) {
    return g_dir->filePath(name);
}

// Reports what whisper.cpp reports for a chunk, with its share of the rows.
class ScriptedContext : public WhisperContextApi {
public:
    void fullTranscribe(const QList<float>& samples, WhisperRunObserver& observer, const std::optional<RChunk>&,
                        const QString&, const QString&, const WhisperOptions&, const CancelToken&) override {
        observer.onEngineStarted();
        observer.onLanguageDetected(QStringLiteral("en"));
        observer.onCoreMLUsage(false);
        const qint64 lengthMs = samples.size() / 16;
        const int count = kSegments / kChunks;
        m_texts.clear();
        for (int i = 0; i < count; ++i) {
            TranscribedSegment segment;
            segment.t0 = lengthMs * i / count;
            segment.t1 = lengthMs * (i + 1) / count;
            segment.text = QStringLiteral(" Words of segment %1,").arg(i);
            observer.addTranscribedSegment(segment);
            m_texts << segment.text;
            if (i % 10 == 9)
                observer.onEngineProgress(100 * (i + 1) / count);
        }
    }
    QStringList segmentTexts() const override { return m_texts; }

private:
    QStringList m_texts;
};

class ScriptedEngine : public WhisperContextFactory {
public:
    std::unique_ptr<WhisperContextApi> createContext(const QString&, bool, bool) override {
        return std::make_unique<ScriptedContext>();
    }
    std::unique_ptr<WhisperLanguageDetector> createLanguageDetector(const QString&, bool, bool) override {
        return nullptr;
    }
};

// The pipeline over the scripted engine, over a database of the benchmark's own.
struct Pipeline {
    ScriptedEngine engine;
    BenchPipeline set{&engine};
    PipelineServices& services = set.services;
    GlobalViewModel& global = set.global;
};

RModel addModel() {
    RModel model;
    model.modelKey = QStringLiteral("ggml-bench");
    model.fileName = QStringLiteral("ggml-bench.bin");
    model.state = QNModelState::downloaded;
    ObjectStore::write([&](WriteTxn& t) { t.put(model); });
    QDir().mkpath(AppPaths::modelsPath());
    QFile file(QDir(AppPaths::modelsPath()).filePath(model.fileName));
    file.open(QIODevice::WriteOnly);
    file.write("scripted");
    return model;
}

// A project of the extracted 10-minute WAV, cut into 20 voice chunks of 30 s.
RProject addProject(const QString& id, const QString& wav, const RModel& model) {
    QStringList cuts;
    for (int i = 1; i <= kChunks; ++i)
        cuts << QStringLiteral("%1=1").arg(i * 600 / kChunks);
    RProject p;
    p.projectId = id;
    p.fileName = id + QStringLiteral(".mp4");
    p.fileUrl = QUrl::fromLocalFile(path(QStringLiteral("ten.mp4"))).toString();
    p.channelsMeta = QStringLiteral("stream|index=0");
    p.audioUrl = QUrl::fromLocalFile(wav).toString();
    p.audioLen = 600000;
    p.state = ProjectState::waitExec;
    p.model = Link<RModel>::to(model);
    p.chunkMode = true;
    p.qcConf = cuts.join(QLatin1Char('&'));
    ObjectStore::write([&](WriteTxn& t) { t.put(p); });
    return p;
}

void BM_PipelineAgainstExtraction(benchmark::State& state) {
    const QString media = path(QStringLiteral("ten.mp4"));
    const QString wav = path(QStringLiteral("extracted/audio.wav"));
    Pipeline pipeline;
    const RModel model = addModel();
    pipeline.global.refreshModels();
    int round = 0;
    SideBySide sides;
    for (auto _ : state) {
        const QString id = QStringLiteral("bench-%1").arg(round++);
        const auto extraction = [&] {
            BenchWavTarget target(media, path(QStringLiteral("extracted")));
            MediaKit::extractWav(target);
        };
        const auto run = [&] {
            const RProject p = addProject(id, wav, model);
            pipeline.global.startProject(p, true);
            while (pipeline.global.runningProjectMap.contains(id))
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        };
        if (round == 1)
            extraction(); // the run needs the WAV
        sides.round(extraction, run);
        const auto task = ObjectStore::resolve(ObjectStore::object<RProject>(id)->latestTask);
        if (!task || task->state != TaskState::finished ||
            ObjectStore::count<RSubtitle>(Query().where(QStringLiteral("taskId"), task->taskId)) != kSegments)
            state.SkipWithError("the run did not finish with its rows");
    }
    sides.report(state, "pipeline");
}
BENCHMARK(BM_PipelineAgainstExtraction)->Iterations(4)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RowWriterTenThousandSegments(benchmark::State& state) {
    Pipeline pipeline;
    const RModel model = addModel();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const RProject p = addProject(QStringLiteral("rows-%1").arg(round++), path("none.wav"), model);
        const auto vm = ProjectViewModel::make(pipeline.services, p);
        vm->currentTask = vm->createTask(model, std::nullopt, std::nullopt, std::nullopt, QStringLiteral("en"), 0);
        vm->taskExecStartTime = QDateTime::currentDateTime();
        auto events = std::make_shared<RunEvents>(vm.get(), [] {});
        state.ResumeTiming();
        // A background run posts the rows as fast as it can; the main thread
        // writes whatever has arrived, together.
        std::thread engine([&] {
            for (int i = 0; i < 10000; ++i)
                events->post(SegmentEvent{
                    {qint64(i) * 50, qint64(i) * 50 + 40, QStringLiteral(" row %1").arg(i), false, std::nullopt},
                    std::nullopt,
                    std::nullopt,
                    QString()});
        });
        int written = 0;
        while (written < 10000) {
            QList<SegmentEvent> segments;
            for (RunEvent& event : events->take())
                segments.append(std::get<SegmentEvent>(std::move(event)));
            written += int(segments.size());
            vm->addTranscribedSegments(segments);
            if (segments.isEmpty())
                std::this_thread::yield();
        }
        engine.join();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_RowWriterTenThousandSegments)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    g_dir = new QTemporaryDir;
    useOwnHome(g_dir->path().toUtf8());
    QCoreApplication app(argc, argv);
    // Made once for the run.
    if (!makeTenMinuteVideo(path(QStringLiteral("ten.mp4"))))
        return 1;
    {
        MDBHelper database(path(QStringLiteral("default.sqlite")));
        ObjectStore::open();
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        ObjectStore::closeThreadConnection();
    }
    delete g_dir;
    return 0;
}
