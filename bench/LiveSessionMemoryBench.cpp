// SPDX-License-Identifier: GPL-3.0-or-later
// The memory of live sessions over time: the system recognizer's session path
// as a recording runs it (the decoder loaded on its analyzer's thread, 48 kHz
// stereo capture buffers of 0.1 s converted per source, decoded on the
// analyzer's worker, results through the result loop to the row writer on the
// main thread, the run dropped at Stop), over an hour of espeak-ng speech fed
// as fast as the decoder takes it, then Stop, ten times in one process.
// Printed for each session: the resident memory before its Start, after two
// minutes (its warm-up), after ten minutes and after the hour, and after its
// Stop; and the figures the targets are about:
//  - "kept_after_stop_MiB": resident after the last Stop less before the
//    first Start. Target: a few MiB.
//  - "growth_after_warmup_MiB": the largest rise of a session from two
//    minutes to the hour. Target: flat (a few MiB).
// Side by side, the same sessions without handing the freed pages back after
// each Stop ("without_release_*"), the way the program ran before.
// LIVE_BENCH_MINUTES and LIVE_BENCH_SESSIONS shorten a run (60 and 10).
//
// Measured on the shared build machine (Debug build), each variant in a
// process of its own (--benchmark_filter), the two side by side, beside other
// builds and test runs (load 4 to 42):
//  - LIVE_BENCH_MINUTES=60, LIVE_BENCH_SESSIONS=3 (three hours of speech per
//    variant, 55 minutes each at about 3.3 times real time):
//      with release     before the first Start 55.4 MiB; after each Stop
//                       77.4, 77.7, 82.8 MiB: kept 27.4 MiB (anonymous
//                       11.7 MiB); from 2 to 60 minutes at most +1.2 MiB
//      without release  after each Stop 154.9, 181.9, 184.2 MiB: kept
//                       128.8 MiB (anonymous 113.1 MiB); from 2 to 60 minutes
//                       at most +1.2 MiB
//    Ratio of the memory kept, with to without: 0.21 (anonymous 0.10).
//  - LIVE_BENCH_MINUTES=12, LIVE_BENCH_SESSIONS=4, at load 38 to 50: kept
//    26.6 against 128.2 MiB (0.21), from 2 to 12 minutes at most +0.6 MiB.

#include "data/MDBHelper.h"
#include "data/RProject.h"
#include "platform/objectstore/ObjectStore.h"
#include "recognizers/PocketsphinxModels.h"
#include "recognizers/PocketsphinxStream.h"
#include "recording/CaptureSource.h"
#include "recording/LiveAudioConverter.h"
#include "recording/LiveLines.h"
#include "recording/LiveRowWriter.h"
#include "recording/SerialWorker.h"
#include "recording/SessionMemory.h"
#include "recording/SystemSpeechLive.h"
#include "recording/WavCaptureSource.h"

#include "SideBySide.h"
#include "SpokenMinute.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

QTemporaryDir* g_dir = nullptr;

int setting(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

double mib(long long bytes) {
    return double(bytes) / 1048576.0;
}

// Anonymous memory (the heap and other private pages), in bytes: what the
// program holds, without the pages of the libraries it mapped.
long long anonymousBytes() {
    QFile rollup(QStringLiteral("/proc/self/smaps_rollup"));
    if (!rollup.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : rollup.readAll().split('\n'))
        if (line.startsWith("Anonymous:"))
            return line.mid(10).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

QString minuteOfSpeech() {
    return SpokenMinute::wav(g_dir->path());
}

using SpokenMinute::toPcm16;

struct SessionFigures {
    long long beforeStart = 0;
    long long anonymousBeforeStart = 0;
    long long warmedUp = 0;
    long long tenMinutes = 0;
    long long hour = 0;
    long long afterStop = 0;
    long long anonymousAfterStop = 0;
    qint64 rows = 0;
};

// One session, as the engine's run holds it: decoder and result loop made on
// the analyzer's thread, dropped at Stop once the analyzer ran out of work.
class Session {
public:
    Session(const PocketsphinxModel& model, LiveRows::Target target) : m_target(std::move(target)) {
        m_worker->post([this, model] {
            m_decoder = std::make_unique<PocketsphinxStream>(model);
            m_results = std::make_unique<SystemSpeechResults>(
                SystemSpeechLanguages::of(QStringLiteral("en_US"), std::nullopt),
                [this](const QString& text, bool isFinal, bool, const QString& language, const AudioTimeRange&) {
                    // Rows are written on the main thread, as the live line writer does.
                    QMetaObject::invokeMethod(
                        qApp, [this, text, isFinal, language] { write(text, isFinal, language); },
                        Qt::QueuedConnection);
                });
        });
        m_worker->drain();
    }

    // The captured buffer of the moment `at` (seconds into the session).
    void feed(const CapturedAudio& buffer, double at) {
        m_clock = at;
        std::vector<float> out;
        m_converter.convert(LiveAudioInput::of(buffer), out);
        ++m_pending;
        m_worker->post([this, pcm = toPcm16(out)] {
            m_decoder->process(pcm, [this](const PocketsphinxStream::Result& r) {
                m_results->handle(SystemSpeechResults::Loop::primary, r.text, r.isFinal,
                                  AudioTimeRange::between(r.start, r.end));
            });
            --m_pending;
        });
        // As fast as the decoder takes it, never an hour queued ahead of it.
        while (m_pending > 8) {
            QCoreApplication::processEvents();
            QThread::usleep(200);
        }
    }
    // Everything fed is decoded and written.
    void settle() {
        m_worker->drain();
        QCoreApplication::processEvents();
    }
    qint64 rows() const { return m_rows; }

private:
    void write(const QString& text, bool isFinal, const QString& language) {
        for (const auto& piece : LiveLines::appleResultPieces(m_cjk, m_latest, text, isFinal, false, language)) {
            const qsizetype at = LiveLines::currentTranscriptLine(m_lines, m_language, false, language);
            m_lines[at].text = piece.text;
            m_lines[at].isFinal = piece.isFinal;
            LiveRows::Line line;
            line.index = m_lines[at].oid();
            line.text = piece.text;
            line.start = m_t0;
            line.end = m_clock;
            line.isFinal = piece.isFinal;
            line.detectedLang = language;
            LiveRows::save(m_target, line);
            ++m_rows;
            if (piece.isFinal)
                m_t0 = m_clock;
        }
    }

    LiveRows::Target m_target;
    LiveAudioConverter m_converter;
    LiveLines::Lines m_lines;
    LiveLines::CjkBuffers m_cjk;
    std::optional<QString> m_language;
    std::optional<QString> m_latest;
    double m_t0 = 0;
    std::atomic<double> m_clock{0};
    qint64 m_rows = 0;
    std::atomic<int> m_pending{0};
    std::unique_ptr<PocketsphinxStream> m_decoder;
    std::unique_ptr<SystemSpeechResults> m_results;
    // Last, so that its queued work ends before the decoder goes.
    std::unique_ptr<SerialWorker> m_worker = std::make_unique<SerialWorker>();
};

void runSessions(benchmark::State& state, bool releaseAfterStop, const char* prefix) {
    const std::optional<PocketsphinxModel> model = PocketsphinxModels().model(QStringLiteral("en_US"));
    QString reason;
    const std::optional<WavSamples> wav = readWavSamples(minuteOfSpeech(), &reason);
    if (!model || !wav) {
        state.SkipWithError("no English recognizer model, or no speech");
        return;
    }
    const int minutes = setting("LIVE_BENCH_MINUTES", 60);
    const int sessions = setting("LIVE_BENCH_SESSIONS", 10);
    const QString database = g_dir->filePath(QStringLiteral("%1.sqlite").arg(QLatin1String(prefix)));
    MDBHelper helper(database);
    ObjectStore::open();
    RProject project;
    project.projectId = QStringLiteral("live-memory");
    project.fileName = QStringLiteral("Weekly call");
    project.fileKind = ProjectFileKind::stream;
    ObjectStore::write([&](WriteTxn& t) { t.put(project); });

    std::vector<SessionFigures> figures;
    for (auto _ : state) {
        for (int s = 0; s < sessions; ++s) {
            SessionFigures f;
            f.beforeStart = SessionMemory::residentBytes();
            f.anonymousBeforeStart = anonymousBytes();
            LiveRows::Target target;
            target.project = project;
            target.taskId = QStringLiteral("task-%1").arg(s);
            target.startOid = LiveRows::nextOrder(target.taskId).startOid;
            target.startTime = 0.0;
            {
                auto session = std::make_unique<Session>(*model, target);
                const size_t frames = size_t(wav->sampleRate / 10);
                const size_t total = wav->samples.size() / size_t(wav->channels);
                CapturedAudio buffer;
                buffer.sampleRate = wav->sampleRate;
                buffer.channels = wav->channels;
                for (int minute = 0; minute < minutes; ++minute) {
                    for (size_t at = 0; at < total; at += frames) {
                        const size_t n = std::min(frames, total - at);
                        buffer.samples.assign(wav->samples.begin() + std::ptrdiff_t(at * size_t(wav->channels)),
                                              wav->samples.begin() + std::ptrdiff_t((at + n) * size_t(wav->channels)));
                        session->feed(buffer, minute * 60.0 + double(at) / wav->sampleRate);
                    }
                    if (minute + 1 == 2 || minute + 1 == 10 || minute + 1 == minutes) {
                        session->settle();
                        const long long now = SessionMemory::residentBytes();
                        if (minute + 1 == 2)
                            f.warmedUp = now;
                        if (minute + 1 == 10)
                            f.tenMinutes = now;
                        if (minute + 1 == minutes)
                            f.hour = now;
                    }
                }
                session->settle();
                f.rows = session->rows();
            }
            // Stop: the run is gone; the program hands back what it freed.
            QCoreApplication::processEvents();
            if (releaseAfterStop)
                SessionMemory::returnFreedMemory();
            f.afterStop = SessionMemory::residentBytes();
            f.anonymousAfterStop = anonymousBytes();
            figures.push_back(f);
            std::printf("%s session %2d: before start %6.1f MiB (anonymous %6.1f), at 2 min %6.1f, at 10 min %6.1f, "
                        "at %d min %6.1f, after stop %6.1f (anonymous %6.1f), %lld rows\n",
                        prefix, s + 1, mib(f.beforeStart), mib(f.anonymousBeforeStart), mib(f.warmedUp),
                        mib(f.tenMinutes), minutes, mib(f.hour), mib(f.afterStop), mib(f.anonymousAfterStop),
                        static_cast<long long>(f.rows));
            std::fflush(stdout);
        }
    }
    if (figures.empty())
        return;
    double growth = 0;
    for (const SessionFigures& f : figures)
        growth = std::max(growth, mib(f.hour - (f.warmedUp ? f.warmedUp : f.hour)));
    state.counters["kept_after_stop_MiB"] = mib(figures.back().afterStop - figures.front().beforeStart);
    state.counters["growth_after_warmup_MiB"] = growth;
    state.counters["first_stop_MiB"] = mib(figures.front().afterStop - figures.front().beforeStart);
    state.counters["kept_anonymous_MiB"] = mib(figures.back().anonymousAfterStop - figures.front().anonymousBeforeStart);
    state.counters["resident_last_stop_MiB"] = mib(figures.back().afterStop);
    state.counters["audio_minutes"] = double(minutes) * double(figures.size());
    ObjectStore::closeThreadConnection();
}

void BM_LiveSessionsMemory(benchmark::State& state) {
    runSessions(state, true, "with release   ");
}

void BM_LiveSessionsMemoryWithoutRelease(benchmark::State& state) {
    runSessions(state, false, "without release");
}

} // namespace

BENCHMARK(BM_LiveSessionsMemory)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_LiveSessionsMemoryWithoutRelease)->Iterations(1)->Unit(benchmark::kSecond);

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
