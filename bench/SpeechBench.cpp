// SPDX-License-Identifier: GPL-3.0-or-later
// Speech generation, side by side with the bare tools in one run:
// - 50 rows through the synthesis run (espeak-ng in the process, resampled,
//   laid out and merged into one WAV) against the espeak-ng program writing
//   the same 50 texts to WAV files. Target: ratio at most 1.2.
// - the media replacement's ffmpeg run (the whole media, speech and
//   subtitles) against the same ffmpeg command run bare. Target: at most 1.05.

#include "SideBySide.h"

#include "platform/speech/EspeakSynthesizer.h"
#include "speech/MediaAudioReplace.h"
#include "speech/SpeechRun.h"
#include "speech/WavAssembly.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Compares the program's own speech code with the command-line tools it is measured against. Each
// benchmark prepares its inputs in the shared temporary folder outside the timed part, then hands
// a bare and an own closure to SideBySide, which clocks them separately and reports the ratio. A
// failure either side notices marks the benchmark as skipped with an error. The folder pointer is
// set in main before any benchmark runs and must stay valid until the last one ends.
QTemporaryDir* g_dir = nullptr;
constexpr int kRows = 50;

QString rowText(int i) {
    return QStringLiteral("This is subtitle row number %1, spoken for the benchmark.").arg(i);
}

// Stands in for the user interface and reduces a run's outcome to one flag. Having nothing to
// speak counts as a failure too, since a run without work would otherwise pass as a very fast one.
class QuietPort : public SpeechRunPort {
public:
    bool failed = false;
    void setProgress(const std::optional<QString>&) override {}
    void offerSave(const QString&, const QString&) override {}
    void revealFile(const QString&) override {}
    void showError(const QString&) override { failed = true; }
    void showNothingToSpeak() override { failed = true; }
    void finish() override {}
};

// True only if the program started, ended within two minutes, did not crash and returned 0. The
// exit status is tested before the code because a crashed process has no meaningful exit code.
bool runProgram(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void BM_RunAgainstEspeakProgram(benchmark::State& state) {
    SpeechRunRequest request;
    request.strategy = RSpeechGenStrategy::padding;
    request.runRoot = g_dir->filePath(QStringLiteral("runs"));
    for (int i = 0; i < kRows; ++i) {
        RSubtitle row;
        row.id = i + 1;
        // Rows lie end to end in four-second slots: row 2 spans 8000 to 12000 ms, and the last,
        // row 49, ends at 200000 ms.
        row.t0 = i * 4000;
        row.t1 = row.t0 + 4000;
        row.tlen = 4000;
        row.text = rowText(i);
        request.frozenRows << row;
    }
    request.liveRowCount = kRows;
    EspeakSynthesizer synth;
    const QString bareFolder = g_dir->filePath(QStringLiteral("bare"));
    QDir().mkpath(bareFolder);
    SideBySide sides;
    for (auto _ : state) {
        const auto bare = [&] {
            // One process per text, one after another, so a round includes 50 program starts. The
            // file names repeat, so later rounds overwrite the same 50 files.
            for (int i = 0; i < kRows; ++i)
                if (!runProgram(QStringLiteral("espeak-ng"),
                                {QStringLiteral("-v"), QStringLiteral("en-us+f4"), QStringLiteral("-w"),
                                 QDir(bareFolder).filePath(QStringLiteral("%1.wav").arg(i)), rowText(i)}))
                    state.SkipWithError("espeak-ng failed");
        };
        const auto own = [&] {
            // A new port each round, so an earlier failure cannot carry over.
            QuietPort port;
            SpeechRun::run(request, synth, port);
            if (port.failed)
                state.SkipWithError("the run failed");
        };
        sides.round(bare, own);
    }
    sides.report(state, "run");
}
// With an even number of rounds each side goes first equally often, here twice. Real time is used
// because the bare side's work happens in child processes.
BENCHMARK(BM_RunAgainstEspeakProgram)->Iterations(4)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReplacementAgainstBareFfmpeg(benchmark::State& state) {
    const QString media = g_dir->filePath(QStringLiteral("talk.mp4"));
    const QString speech = g_dir->filePath(QStringLiteral("speech.wav"));
    const QString srt = g_dir->filePath(QStringLiteral("talk.srt"));
    if (!runProgram(QStringLiteral("ffmpeg"),
                    {"-nostdin", "-v",      "error",     "-y",
                     "-f",       "lavfi",   "-i",        "testsrc=size=640x360:rate=25:duration=60",
                     "-f",       "lavfi",   "-i",        "sine=duration=60",
                     "-c:v",     "libx264", "-preset",   "ultrafast",
                     "-c:a",     "aac",     "-shortest", media})) {
        state.SkipWithError("the media could not be made");
        return;
    }
    QFile wav(speech);
    wav.open(QIODevice::WriteOnly);
    // The payload is 60 * 48000 = 2,880,000 zero bytes, so this input needs no synthesis and is
    // identical in every run.
    wav.write(WavAssembly::speechWav(QByteArray(60 * 48000, '\0')));
    // Closing flushes the buffered data to disk before ffmpeg, a separate process, reads the file.
    wav.close();
    QFile text(srt);
    text.open(QIODevice::WriteOnly);
    text.write("1\n00:00:00,000 --> 00:00:05,000\nhello\n");
    text.close();
    MediaAudioReplace::Paths paths{media, speech, srt, g_dir->filePath(QStringLiteral("out.mp4")), QString()};
    // The arguments come from the program's own builder, so a change there reaches the bare
    // command as well. Only the output name is added here, which keeps the two sides from writing
    // to the same file.
    const QStringList bareArguments = QStringList{"-nostdin"} + MediaAudioReplace::fullModeArguments(paths, true) +
                                      QStringList{g_dir->filePath(QStringLiteral("bare.mp4"))};
    SideBySide sides;
    for (auto _ : state) {
        const auto bare = [&] {
            if (!runProgram(QStringLiteral("ffmpeg"), bareArguments))
                state.SkipWithError("ffmpeg failed");
        };
        const auto own = [&] {
            // Each round starts without the previous output; the removal counts towards our time.
            QFile::remove(paths.output);
            MediaAudioReplace::replaceAudioInFullMedia(paths, {});
        };
        sides.round(bare, own);
    }
    sides.report(state, "replace");
}
BENCHMARK(BM_ReplacementAgainstBareFfmpeg)->Iterations(6)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    g_dir = new QTemporaryDir;
    useOwnHome(g_dir->path().toUtf8());
    QCoreApplication app(argc, argv);
    // The library is opened once, so no run counts its loading.
    EspeakSynthesizer().isInstalled();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Deleting the object also removes the folder with the media and WAV files made in it.
    delete g_dir;
    return 0;
}
