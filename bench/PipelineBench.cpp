// SPDX-License-Identifier: GPL-3.0-or-later
// The pipeline's own cost on a 10-minute file: a chunked run (20 chunks cut
// and decoded, 2,000 rows written, chunk and task states, the steps after the
// run) with a scripted engine that recognises nothing itself, against the WAV
// extraction of the same file. Target: under 5 % of the extraction.
// And the row writer alone: 10,000 segments as a background run posts them.
// Target: under 0.5 s.
//
// Measured (RelWithDebInfo, 8 cores shared with other work), each build run in
// turn with the one before, both with the untimed first round:
//   before: ratio 0.069-0.081, pipeline_ms 39-46 (bare 560-565 ms)
//   after:  ratio 0.047-0.061, pipeline_ms 27-36 (bare 566-580 ms)
//   row writer: 75-85 ms against 108-136 ms
// What changed: rows go in 32 to an INSERT, their columns bound straight from
// the records; the chunk files are cut several at a time; WAV samples are
// converted in a vectorised loop; engine reports that repeat for each chunk
// read one field of the task; the progress after a batch of rows is stored
// with their task. A quiet round now spends about 3 ms starting, 4 ms waiting
// for the chunk files, 20 ms storing rows and states and 4 ms after the run.
// Then, on a slower machine (bare 710-760 ms), 14 alternating runs each:
//   before: pipeline_ms median 41.2 (35-53), ratio median 0.053
//   after:  pipeline_ms median 37.7 (33-45), ratio median 0.050
// What changed: chunk states and the run's progress rewrite only their fields
// of the chunk and the task (a task has some 90 columns), chunk counts are one
// query, and the check for repeated rows after the run reads its fields as
// they come. Of a round's main-thread time, about 40 % is SQLite inserting the
// rows and their two index entries, and 12 % writing the log at each commit.
// Then, eight rounds a run (bare 600-860 ms), two series of 10 alternating
// runs each:
//   before: pipeline_ms median 31.7 / 34.8, main thread 21.0 / 21.6 ms,
//           ratio median 0.049 / 0.053, 11 of 20 runs under 0.05
//   after:  pipeline_ms median 28.9 / 30.4, main thread 18.6 / 18.4 ms,
//           ratio median 0.047 / 0.044, 18 of 20 runs under 0.05
// What changed: records bind their columns through typed calls (no SqlValue
// per column, texts as UTF-8 in one block), WAV samples are converted with
// vector instructions at -O2 (a chunk decodes in about 0.35 ms instead of
// 0.6), queries copy one blank record per thread, the repeated-row check
// compares rows as they come. The run's worker now keeps ahead of the main
// thread, which is busy for about two thirds of the round; most of the rest
// it waits while the chunk files are cut (3.5-4.5 ms).

#include "BenchDatabase.h"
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

#include <time.h>

namespace {

QTemporaryDir* g_dir = nullptr;
constexpr int kChunks = 20;
constexpr int kSegments = 2000;

QString path(const QString& name) {
    return g_dir->filePath(name);
}

double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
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
    const auto extraction = [&] {
        BenchWavTarget target(media, path(QStringLiteral("extracted")));
        MediaKit::extractWav(target);
    };
    // Runs a project and tells whether it finished with its rows.
    const auto run = [&](const QString& id) {
        const RProject p = addProject(id, wav, model);
        pipeline.global.startProject(p, true);
        while (pipeline.global.runningProjectMap.contains(id))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const auto task = ObjectStore::resolve(ObjectStore::object<RProject>(id)->latestTask);
        return task && task->state == TaskState::finished &&
               ObjectStore::count<RSubtitle>(Query().where(QStringLiteral("taskId"), task->taskId)) == kSegments;
    };
    // One round first, untimed: it makes the WAV the runs read, and pays what
    // a process pays once (opening the media libraries, preparing the store's
    // statements), which the application has paid before its first run, when
    // the file was added.
    extraction();
    if (!run(QStringLiteral("warm-up")))
        state.SkipWithError("the warm-up run did not finish with its rows");
    SideBySide sides;
    // The main thread's own processor time in the runs: steadier than the
    // wall-clock time on a shared machine, and where the rows are written.
    double mainThreadMs = 0;
    for (auto _ : state) {
        const QString id = QStringLiteral("bench-%1").arg(round++);
        bool finished = false;
        sides.round(extraction, [&] {
            const double before = threadCpuMs();
            finished = run(id);
            mainThreadMs += threadCpuMs() - before;
        });
        if (!finished)
            state.SkipWithError("the run did not finish with its rows");
    }
    sides.report(state, "pipeline");
    state.counters["pipeline_main_cpu_ms"] = mainThreadMs / double(state.iterations());
}
BENCHMARK(BM_PipelineAgainstExtraction)->Iterations(8)->Unit(benchmark::kMillisecond)->UseRealTime();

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
    runWithDatabase(argc, argv, path(QStringLiteral("default.sqlite")));
    delete g_dir;
    return 0;
}
