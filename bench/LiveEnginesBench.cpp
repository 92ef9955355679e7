// SPDX-License-Identifier: GPL-3.0-or-later
// The system recognizer live over a minute of espeak-ng speech captured as
// 48 kHz stereo: the session's path (per-source conversion in 0.1 s buffers,
// the streaming decoder, the result loop, the line choice and the row writer
// into the program's database) against the same samples, converted
// beforehand, fed to the bare streaming decoder, in one run. Target: the
// session's path costs at most 1.05 times the bare decoder ("ratio").
//
// Latency: twenty spoken sentences with pauses, captured in real time: from
// the end of each sentence to its words showing as a row (provisional or
// final), through the session's path with the hop to the main thread, and
// for the bare decoder fed in real time, side by side. Targets: median at
// most 1.0 s ("median_s") and none above 2.0 s ("worst_s"). A negative
// figure is a sentence whose words all showed before its sound ended (the
// growing hypothesis); "heard" counts the sentences whose words showed.

#include "data/MDBHelper.h"
#include "data/RProject.h"
#include "platform/objectstore/ObjectStore.h"
#include "recognizers/PocketsphinxStream.h"
#include "recording/CaptureSource.h"
#include "recording/LiveAudioConverter.h"
#include "recording/LiveLines.h"
#include "recording/LiveRowWriter.h"
#include "recording/SerialWorker.h"
#include "recording/SystemSpeechLive.h"
#include "recording/WavCaptureSource.h"

#include "SideBySide.h"
#include "SpokenMinute.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

namespace {

// Owned by main, which creates it before any benchmark runs and deletes it after the last one. The
// WAV files, both databases and the program's home all lie under this directory, so nothing here
// may be used once it is gone.
QTemporaryDir* g_dir = nullptr;

QString minuteOfSpeech() {
    return SpokenMinute::wav(g_dir->path());
}

using SpokenMinute::toPcm16;

// Each iteration hands two closures to one SideBySide round: the bare decoder over samples
// converted beforehand, and the session's whole chain over the raw capture. Both decoders are
// constructed before the round, so loading the model falls in neither closure. The skip for a
// missing model or missing speech comes before the database is opened.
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
        // The whole recording goes through as a single buffer here, while the session side
        // converts it piece by piece inside its own closure. Only the session side therefore
        // carries the cost of conversion.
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
        // The running count of saved rows keeps task ids apart between rounds: the first round
        // uses task-0, and if it saves 57 times the next uses task-57. A round that saves nothing
        // leaves the number as it was.
        target.taskId = QStringLiteral("task-%1").arg(rows);
        // The task id has to be set first, since the starting order is looked up for that id.
        target.startOid = LiveRows::nextOrder(target.taskId).startOid;
        target.startTime = 0.0;
        sides.round(
            [&] {
                // 1600 samples are 0.1 s at the decoder's 16 kHz, the same stretch of sound as one
                // buffer on the session side. The last piece is cut to what is left: 4000 samples
                // go in as 1600, 1600 and 800.
                constexpr size_t kStep = 1600;
                for (size_t at = 0; at < converted.size(); at += kStep)
                    bare.process(std::span(converted).subspan(at, std::min(kStep, converted.size() - at)),
                                 [&](const PocketsphinxStream::Result&) { ++bareResults; });
                // The session side ends with finish() as well, so both closures include the cost
                // of closing the last utterance.
                bare.finish([&](const PocketsphinxStream::Result&) { ++bareResults; });
            },
            [&] {
                // The converter, lines, buffers and language state are made afresh in each round
                // but kept across all its buffers. The results callback holds them by reference,
                // so they must be declared before it and outlive it.
                LiveAudioConverter converter;
                LiveLines::Lines lines;
                LiveLines::CjkBuffers cjk;
                std::optional<QString> language;
                std::optional<QString> latest;
                // t0 is where the current line begins and clock is the start of the buffer being
                // decoded, both in seconds. Together they give a saved row its start and end.
                double t0 = 0;
                double clock = 0;
                SystemSpeechResults results(SystemSpeechLanguages::of(QStringLiteral("en_US"), std::nullopt),
                                            [&](const QString& text, bool isFinal, bool isMic, const QString& lang, const AudioTimeRange&) {
                                                // One result may yield several pieces, and each is
                                                // saved as a row of its own. The line is updated
                                                // before saving because the row's index comes from
                                                // that same line's oid().
                                                for (const auto& piece : LiveLines::appleResultPieces(
                                                         cjk, latest, text, isFinal, isMic, lang)) {
                                                    const qsizetype at =
                                                        LiveLines::currentTranscriptLine(lines, language, isMic, lang);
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
                                                    // Only a final piece moves the start on; provisional
                                                    // ones keep it, so a growing line retains its
                                                    // beginning. If a final piece arrives while the
                                                    // buffer at frame 96000 of 48 kHz sound is decoded,
                                                    // its row ends at 2.0 s and the next line starts
                                                    // there.
                                                    if (piece.isFinal)
                                                        t0 = clock;
                                                }
                                            });
                const auto heard = [&](const PocketsphinxStream::Result& r) {
                    results.handle(SystemSpeechResults::Loop::primary, r.text, r.isFinal,
                                   AudioTimeRange::between(r.start, r.end));
                };
                // A tenth of a second in frames, 4800 at 48 kHz. A frame holds one sample per
                // channel.
                const size_t frames = size_t(wav->sampleRate / 10);
                CapturedAudio buffer;
                buffer.sampleRate = wav->sampleRate;
                buffer.channels = wav->channels;
                std::vector<float> out;
                const size_t total = wav->samples.size() / size_t(wav->channels);
                for (size_t f = 0; f < total; f += frames) {
                    const size_t n = std::min(frames, total - f);
                    // Samples are interleaved, so frame positions are multiplied by the channel
                    // count. With stereo, the second buffer (f = 4800, n = 4800) copies samples
                    // 9600 up to 19200 and never splits a left and right pair.
                    buffer.samples.assign(wav->samples.begin() + std::ptrdiff_t(f * size_t(wav->channels)),
                                          wav->samples.begin() + std::ptrdiff_t((f + n) * size_t(wav->channels)));
                    // Set before decoding because the results callback reads it for the row times.
                    // Results that come out of finish() see the start of the last buffer.
                    clock = double(f) / wav->sampleRate;
                    // The vector is reused for every buffer; clear() empties it but keeps its
                    // capacity, which spares an allocation each time.
                    out.clear();
                    converter.convert(LiveAudioInput::of(buffer), out);
                    own.process(toPcm16(out), heard);
                }
                own.finish(heard);
            });
    }
    sides.report(state, "session");
    // Counts saves, not distinct rows: a line saved twice as provisional and once as final adds
    // three. Dividing by the iterations gives the figure for one pass over the speech.
    state.counters["rows_written"] = double(rows) / double(state.iterations());
    state.counters["bare_results"] = double(bareResults) / double(state.iterations());
    ObjectStore::closeThreadConnection();
}

// The list serves three purposes: the text to be spoken, the alternatives of the grammar, and the
// table in which recognized text is looked up by exact match. Entries must stay distinct, lower
// case and without punctuation, and their order must match Spoken::ends, since an index found here
// is used there.
const QStringList& sentences() {
    static const QStringList list = {"the quick brown fox jumps over the lazy dog",
                                     "we will meet at the station after lunch",
                                     "please bring the red folder to my office",
                                     "the weather was cold and windy all week",
                                     "thank you for listening to this recording",
                                     "the train leaves at nine in the morning",
                                     "she bought three apples and a loaf of bread",
                                     "our meeting moved to the large room upstairs",
                                     "he forgot his umbrella again",
                                     "the children played in the garden until dark",
                                     "turn left at the next corner",
                                     "the coffee machine is broken again",
                                     "my sister lives in a small town by the sea",
                                     "can you send me the report by friday",
                                     "the library closes at six tonight",
                                     "we need more chairs for the party",
                                     "the dog barked at the mail carrier",
                                     "i left my keys on the kitchen table",
                                     "the movie starts in ten minutes",
                                     "please close the window when you leave"};
    return list;
}

// The sentences joined into one recording. ends runs parallel to sentences() and is measured from
// the start of samples, so it compares directly with a clock started when playing begins.
struct Spoken {
    std::vector<float> samples; // 48 kHz mono
    std::vector<double> ends;   // seconds where each sentence ends
};

// Speaks each sentence into its own file, brings it to 48 kHz mono and appends it. If a tool fails
// to leave a readable file the result is empty, which the caller detects by comparing the number
// of ends with the number of sentences.
Spoken twentySentences() {
    Spoken spoken;
    for (int i = 0; i < sentences().size(); ++i) {
        const QString raw = g_dir->filePath(QStringLiteral("s%1.wav").arg(i));
        const QString wav = g_dir->filePath(QStringLiteral("s%1-48k.wav").arg(i));
        QProcess::execute(QStringLiteral("espeak-ng"), {QStringLiteral("-w"), raw, sentences()[i]});
        QProcess::execute(QStringLiteral("ffmpeg"),
                          {"-nostdin", "-v", "error", "-y", "-i", raw, "-ar", "48000", "-ac", "1", wav});
        QString reason;
        const std::optional<WavSamples> one = readWavSamples(wav, &reason);
        if (!one)
            return {};
        // espeak-ng ends with a little quiet: the sentence ends where the sound does.
        size_t last = one->samples.size();
        // Walks back from the end over samples quieter than 0.01 of full scale. A recording with
        // no louder sample leaves last at 0, which places the sentence's end at its own start.
        while (last > 0 && std::abs(one->samples[last - 1]) < 0.01f)
            --last;
        spoken.samples.insert(spoken.samples.end(), one->samples.begin(), one->samples.end());
        // Worked out after the sentence is appended but before its pause. If samples then holds
        // 96000 values and the last 4800 are quiet, the end is (96000 - 4800) / 48000 = 1.9 s.
        spoken.ends.push_back(double(spoken.samples.size() - (one->samples.size() - last)) / 48000.0);
        // 72000 zero samples follow each sentence, the last one included, so the decoder gets
        // silence in which to settle on its result.
        spoken.samples.insert(spoken.samples.end(), size_t(48000 * 1.5), 0.0f);
    }
    return spoken;
}

// Joins the sentences as alternatives of a single public rule, so that a and b become "public <s>
// = a | b;". With the decoder held to these wordings, a complete result can equal a list entry
// exactly, which the lookup of shown sentences depends on.
QString grammarOf(const QStringList& list) {
    return QStringLiteral("#JSGF V1.0;\ngrammar live;\npublic <s> = ") + list.join(QStringLiteral(" | ")) +
           QStringLiteral(";\n");
}

// Plays the samples in real time in 0.1 s buffers, paced by the started clock.
void playInRealTime(const Spoken& spoken, const std::function<void(const CapturedAudio&)>& deliver,
                    QElapsedTimer& clock) {
    constexpr size_t kFrames = 4800;
    CapturedAudio buffer;
    buffer.sampleRate = 48000;
    buffer.channels = 1;
    for (size_t at = 0; at < spoken.samples.size(); at += kFrames) {
        const size_t n = std::min(kFrames, spoken.samples.size() - at);
        // Due time in milliseconds, 48 samples to each. It is the buffer's end, not its start,
        // because a microphone can hand over sound only once it has been recorded: the first
        // buffer is delivered at 100 ms.
        const qint64 due = qint64(double(at + n) / 48.0);
        // Waiting for a time on the clock, rather than sleeping 0.1 s per buffer, keeps delays
        // from adding up. After a slow delivery the next buffers go out at once until the schedule
        // is met again.
        while (clock.elapsed() < due)
            QThread::msleep(1);
        buffer.samples.assign(spoken.samples.begin() + std::ptrdiff_t(at),
                              spoken.samples.begin() + std::ptrdiff_t(at + n));
        buffer.presentationTime = double(at) / 48000.0;
        deliver(buffer);
    }
}

// All zeros when no sentence was heard, so the delays mean something only together with heard.
struct Latencies {
    double median = 0;
    double worst = 0;
    int heard = 0;
};

// shown holds, per sentence, the second at which its words appeared, or a negative value if they
// never did. Missing sentences are left out of the median and the worst and show only as a lower
// heard count.
Latencies summarise(const Spoken& spoken, const std::vector<double>& shown) {
    std::vector<double> delays;
    Latencies l;
    for (size_t i = 0; i < shown.size(); ++i)
        if (shown[i] >= 0) {
            delays.push_back(shown[i] - spoken.ends[i]);
            ++l.heard;
        }
    // Without this, back() and the median's indexing would read from an empty vector.
    if (delays.empty())
        return l;
    std::sort(delays.begin(), delays.end());
    // An even count averages the two middle values: 0.2, 0.4, 0.6 and 0.8 give (0.4 + 0.6) / 2 =
    // 0.5. With 19 delays it is the one at index 9.
    l.median =
        delays.size() % 2 ? delays[delays.size() / 2] : (delays[delays.size() / 2 - 1] + delays[delays.size() / 2]) / 2;
    l.worst = delays.back();
    return l;
}

// Plays the same speech twice, one half after the other, each with its own decoder and a clock
// started at zero. Neither half calls finish(), so a sentence counts only if its words come out
// while sound, or the silence after it, is being fed.
void BM_SystemRecognizerLatency(benchmark::State& state) {
    const std::optional<PocketsphinxModel> model = PocketsphinxModels().model(QStringLiteral("en_US"));
    const Spoken spoken = twentySentences();
    if (!model || spoken.ends.size() != size_t(sentences().size())) {
        state.SkipWithError("no English recognizer model, or no speech");
        return;
    }
    const QString grammar = grammarOf(sentences());
    MDBHelper helper(g_dir->filePath(QStringLiteral("latency.sqlite")));
    ObjectStore::open();
    RProject project;
    project.projectId = QStringLiteral("latency-bench");
    project.fileKind = ProjectFileKind::stream;
    ObjectStore::write([&](WriteTxn& t) { t.put(project); });

    Latencies own;
    Latencies bare;
    for (auto _ : state) {
        // The session's path: conversion on the capture thread, the decoder on
        // the analyzer's worker, the rows on the main thread.
        {
            std::vector<double> shown(spoken.ends.size(), -1);
            QElapsedTimer clock;
            PocketsphinxStream decoder(*model, grammar);
            LiveAudioConverter converter;
            LiveLines::Lines lines;
            LiveLines::CjkBuffers cjk;
            std::optional<QString> language;
            std::optional<QString> latest;
            LiveRows::Target target;
            target.project = project;
            target.taskId = QStringLiteral("latency-task");
            target.startOid = LiveRows::nextOrder(target.taskId).startOid;
            target.startTime = 0.0;
            // Receiver for the queued calls. It belongs to the thread running the benchmark, so
            // they execute there whenever that thread processes events. Being declared after the
            // lines and shown, it is destroyed before them, and Qt drops calls still pending for
            // it.
            QObject main;
            SystemSpeechResults results(
                SystemSpeechLanguages::of(QStringLiteral("en_US"), std::nullopt),
                [&](const QString& text, bool isFinal, bool isMic, const QString& lang, const AudioTimeRange&) {
                    // Results arrive on the analyzer's worker. The text, flags and language are
                    // copied into the call because the parameters are gone by the time it runs.
                    // The lines, buffers and shown are captured by reference and touched only on
                    // the main thread, so they need no lock.
                    QMetaObject::invokeMethod(
                        &main,
                        [&, text, isFinal, isMic, lang] {
                            for (const auto& piece :
                                 LiveLines::appleResultPieces(cjk, latest, text, isFinal, isMic, lang)) {
                                const qsizetype at = LiveLines::currentTranscriptLine(lines, language, isMic, lang);
                                lines[at].text = piece.text;
                                lines[at].isFinal = piece.isFinal;
                                LiveRows::Line line;
                                line.index = lines[at].oid();
                                line.text = piece.text;
                                line.isFinal = piece.isFinal;
                                LiveRows::save(target, line);
                                // Only a whole sentence matches; a partial hypothesis gives -1 and
                                // is passed over. The first match is kept, so a later final result
                                // with the same words does not push the time back. The clock is
                                // read after the save, which makes writing the row part of the
                                // delay.
                                const qsizetype which = sentences().indexOf(piece.text);
                                if (which >= 0 && shown[size_t(which)] < 0)
                                    shown[size_t(which)] = double(clock.nsecsElapsed()) / 1e9;
                            }
                        },
                        Qt::QueuedConnection);
                });
            {
                // The inner scope ends the worker before the decoder, the results and the main
                // object that its jobs refer to.
                SerialWorker analyzer;
                std::atomic<bool> played{false};
                // Started before the capture thread exists, since that thread paces itself by it
                // and the shown times are read from it too.
                clock.start();
                std::thread capture([&] {
                    playInRealTime(
                        spoken,
                        [&](const CapturedAudio& buffer) {
                            std::vector<float> out;
                            converter.convert(LiveAudioInput::of(buffer), out);
                            // The converted samples are moved into the job as its own copy,
                            // because out is gone when this delivery returns. Decoding on the
                            // worker leaves the capture thread free to keep its schedule.
                            analyzer.post([&, pcm = toPcm16(out)] {
                                decoder.process(pcm, [&](const PocketsphinxStream::Result& r) {
                                    results.handle(SystemSpeechResults::Loop::primary, r.text, r.isFinal,
                                                   AudioTimeRange::between(r.start, r.end));
                                });
                            });
                        },
                        clock);
                    played = true;
                });
                // The main thread has to keep processing events while the speech plays; if it
                // simply joined the capture thread, every row would wait until the end and the
                // delays would be meaningless.
                while (!played)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
                // Joining first means no further buffer can be posted once the drain begins. The
                // 1.5 s of event processing that follows lets the rows queued by the last jobs
                // still be saved and timed.
                capture.join();
                analyzer.drain();
                const qint64 until = clock.elapsed() + 1500;
                while (clock.elapsed() < until)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            }
            QCoreApplication::processEvents();
            own = summarise(spoken, shown);
        }
        // The bare decoder fed in real time on the capture thread.
        {
            std::vector<double> shown(spoken.ends.size(), -1);
            QElapsedTimer clock;
            PocketsphinxStream decoder(*model, grammar);
            std::vector<int16_t> pcm16;
            {
                // Converted in one go before the clock starts, so this half measures the decoder
                // without the cost of conversion.
                LiveAudioConverter converter;
                CapturedAudio all;
                all.sampleRate = 48000;
                all.channels = 1;
                all.samples = spoken.samples;
                std::vector<float> out;
                converter.convert(LiveAudioInput::of(all), out);
                pcm16 = toPcm16(out);
            }
            Spoken at16k;
            at16k.ends = spoken.ends;
            // Three 48 kHz frames stand for each 16 kHz sample: 160000 samples become 480000
            // frames, which play for 10 s.
            at16k.samples.assign(pcm16.size() * 3, 0.0f); // only its length paces the playing
            size_t fed = 0;
            clock.start();
            playInRealTime(
                at16k,
                [&](const CapturedAudio& buffer) {
                    // A full buffer of 4800 frames releases 1600 samples. The minimum keeps the
                    // subspan within pcm16, and as the played length is exactly three times its
                    // size, every sample is fed by the end.
                    const size_t n = std::min(buffer.samples.size() / 3, pcm16.size() - fed);
                    decoder.process(std::span(pcm16).subspan(fed, n), [&](const PocketsphinxStream::Result& r) {
                        // Matched right in the decoder's callback, with no line choice, row or
                        // change of thread in between. That is what the session's figures are set
                        // against.
                        const qsizetype which = sentences().indexOf(r.text);
                        if (which >= 0 && shown[size_t(which)] < 0)
                            shown[size_t(which)] = double(clock.nsecsElapsed()) / 1e9;
                    });
                    fed += n;
                },
                clock);
            bare = summarise(spoken, shown);
        }
    }
    // own and bare are overwritten in each iteration, so the counters describe the last one; the
    // benchmark is registered with just one.
    state.counters["median_s"] = own.median;
    state.counters["worst_s"] = own.worst;
    state.counters["heard"] = own.heard;
    state.counters["bare_median_s"] = bare.median;
    state.counters["bare_worst_s"] = bare.worst;
    state.counters["bare_heard"] = bare.heard;
    ObjectStore::closeThreadConnection();
}

} // namespace

// Fixed at one iteration because playing is in real time: the pauses alone take 20 times 1.5 s, or
// 30 s, in each half.
BENCHMARK(BM_SystemRecognizerLatency)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_SystemRecognizerLive)->Iterations(4)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The directory comes first because the home is placed in it, and the home is set before the
    // application object and any benchmark can look for it.
    g_dir = new QTemporaryDir;
    useOwnHome(g_dir->path().toUtf8());
    // Queued calls to the main thread are delivered through this object's event processing, so it
    // must exist before the benchmarks run.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Deleting the object removes the directory with its recordings and databases, so it waits
    // until the benchmarks are done.
    delete g_dir;
    return 0;
}
