// SPDX-License-Identifier: GPL-3.0-or-later
// A transcription with the system recognizer as a person starts one, against
// the bare decoder on the same sound: the application as the launch puts it
// together (its services, main window, the first run's "Use the system
// recognizer"), a 10-minute noisy interview (espeak-ng sentences with pauses,
// a pink-noise bed that swells and fades and a humming tone, AAC 48 kHz
// stereo in an .m4a under a folder with a space, an apostrophe and non-ASCII
// letters) added as a file handed to the program, its project started, the
// rows written into the store at the end. Printed:
//  - "run_s": from Start to the finished task; "bare_s": the decoder's
//    recognize() alone on the project's extracted 16 kHz WAV, in this
//    process after the run; "ratio" the first over the second.
//  - "main_cpu_s": the main thread's processor time during the run, and
//    "main_wakeups_per_s": how often it woke (its voluntary context
//    switches), less the probe's own four a second.
//  - "longest_stall_ms": the longest the main thread kept a probe timer of
//    250 ms waiting past its time, the window's slowest answer.
// SYSTEM_RUN_MINUTES sets the interview's length (10). Under Xvfb with a
// window manager (DISPLAY set) the windows are real; without it offscreen.
//
// Measured under Xvfb with openbox on the shared 15-core build machine
// (RelWithDebInfo; other helpers' builds and tests on the other cores, load
// 15 to 20), the 10-minute file, the build before and the build after run at
// the same time, each pinned to a core of its own:
//  - before (every activity indicator ticking, shown or hidden; a progress
//    step for every decoded stretch): run_s 316.9, bare_s 342.9, ratio
//    0.92; main_cpu_s 1.30 (0.41 %), main_wakeups_per_s 26.5,
//    longest_stall_ms 3; 129 rows.
//  - after: run_s 376.6, bare_s 351.9, ratio 1.07; main_cpu_s 1.15
//    (0.31 %), main_wakeups_per_s 3.4, longest_stall_ms 12; 130 rows (the
//    noise had no fixed seed yet: each run's file differed a little).
//    Ratio of the wake-ups, after to before: 0.13.
// An earlier round of the build after, with the whole test suite on three
// other cores: run_s 371.2, bare_s 391.4, ratio 0.95, main_cpu_s 1.15,
// main_wakeups_per_s 3.2. The run and the bare decoder differ by the load of
// the moment (about 8 % either way), not by the application: the decoder's
// thread is the run's time, and the main thread sleeps between the steps.
#include "EventWait.h"
#include "SideBySide.h"
#include "app/AppPipeline.h"
#include "app/AppSession.h"
#include "app/Launch.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "models/views/WelcomeWin.h"
#include "pipeline/GlobalViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/objectstore/Query.h"
#include "recognizers/PocketsphinxDecoder.h"
#include "recognizers/PocketsphinxModels.h"
#include "velkkit/CancelToken.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <functional>

#include <time.h>
#include <unistd.h>

namespace {

double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The main thread's voluntary context switches so far: each is a wait the
// event loop ended, a wake-up.
long long mainWakeups() {
    QFile status(QStringLiteral("/proc/self/task/%1/status").arg(gettid()));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("voluntary_ctxt_switches:"))
            return line.mid(24).trimmed().toLongLong();
    return -1;
}

// The interview: sentences with pauses of 0.4 to 1.2 s as a speaker makes
// them, over pink noise swelling and fading about once a second and a tone
// beating twice a second, looped to `minutes`.
QString noisyInterview(const QString& folder, int minutes) {
    QDir(folder).mkpath(QStringLiteral("Street talk ü it's"));
    const QString dir = QDir(folder).filePath(QStringLiteral("Street talk ü it's"));
    const QString ssml = QDir(dir).filePath(QStringLiteral("talk.ssml"));
    const QString talk = QDir(dir).filePath(QStringLiteral("talk.wav"));
    const QString out = QDir(dir).filePath(QStringLiteral("Interview in the street ü it's.m4a"));
    QFile file(ssml);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("<speak>The quick brown fox jumps over the lazy dog.<break time=\"700ms\"/>"
               "We will meet at the station after lunch.<break time=\"400ms\"/>"
               "Please bring the red folder to my office.<break time=\"900ms\"/>"
               "The weather was cold and windy all week.<break time=\"500ms\"/>"
               "Thank you for listening to this recording.<break time=\"1200ms\"/>"
               "The train leaves at nine in the morning.<break time=\"600ms\"/>"
               "She bought three apples and a loaf of bread.<break time=\"800ms\"/>"
               "Our meeting moved to the large room upstairs.<break time=\"400ms\"/>"
               "He forgot his umbrella again.<break time=\"1000ms\"/>"
               "The children played in the garden until dark.<break time=\"700ms\"/></speak>");
    file.close();
    if (QProcess::execute(QStringLiteral("espeak-ng"), {"-g", "20", "-m", "-f", ssml, "-w", talk}) != 0)
        return {};
    const QString seconds = QString::number(minutes * 60);
    const QString noise =
        QStringLiteral("anoisesrc=color=pink:amplitude=0.08:seed=7:sample_rate=48000:duration=%1,tremolo=f=0.9:d=0.95")
            .arg(seconds);
    const QString tone =
        QStringLiteral("sine=frequency=196:sample_rate=48000:duration=%1,tremolo=f=2:d=1").arg(seconds);
    if (QProcess::execute(
            QStringLiteral("ffmpeg"),
            {"-nostdin",
             "-v",
             "error",
             "-y",
             "-stream_loop",
             "-1",
             "-i",
             talk,
             "-f",
             "lavfi",
             "-i",
             noise,
             "-f",
             "lavfi",
             "-i",
             tone,
             "-filter_complex",
             "[0:a]aresample=48000[s];[2:a]volume=0.03[t];[s][1:a][t]amix=inputs=3:duration=longest:normalize=0,"
             "pan=stereo|c0=c0|c1=c0[a]",
             "-map",
             "[a]",
             "-t",
             seconds,
             "-ar",
             "48000",
             "-ac",
             "2",
             "-c:a",
             "aac",
             "-b:a",
             "192k",
             out}) != 0)
        return {};
    return out;
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/system run ü it's-XXXXXX"));
    useOwnHome(home.path().toUtf8());
    const int minutes = qEnvironmentVariableIntValue("SYSTEM_RUN_MINUTES") > 0
                            ? qEnvironmentVariableIntValue("SYSTEM_RUN_MINUTES")
                            : 10;
    prepareApplicationAttributes();
    QApplication app(argc, argv);
    const auto model = PocketsphinxModels().model(QStringLiteral("en_US"));
    if (!model) {
        std::fprintf(stderr, "the distribution's English recognizer model is not installed\n");
        return 1;
    }
    const QString media = noisyInterview(home.path(), minutes);
    if (media.isEmpty()) {
        std::fprintf(stderr, "espeak-ng or ffmpeg could not make the interview\n");
        return 1;
    }
    AppSession session;
    if (!session.prepare()) {
        std::fprintf(stderr, "prepare: %s\n", qPrintable(session.stopReason()));
        return 1;
    }
    session.build();

    // The first run's window: "Use the system recognizer".
    WelcomeWin* welcome = nullptr;
    waitFor(
        [&] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* win = qobject_cast<WelcomeWin*>(widget); win && win->isVisible())
                    welcome = win;
            return welcome != nullptr;
        },
        10000);
    if (!welcome || !welcome->systemRecognizerButton()) {
        std::fprintf(stderr, "the first run offers no system recognizer\n");
        return 1;
    }
    welcome->systemRecognizerButton()->click();

    const QString address = QUrl::fromLocalFile(media).toString(QUrl::FullyEncoded);
    const auto project = [&] {
        return ObjectStore::objects<RProject>(Query().where(QStringLiteral("fileUrl"), address)).value(0);
    };
    session.open({QUrl::fromLocalFile(media)});
    // Extracted: the WAV in place and its address stored with the project
    // (the Transcribe button's condition), which comes a moment after the file.
    if (!waitFor(
            [&] {
                const RProject p = project();
                const auto wav = p.audioWavPath();
                return p.audioUrl && !p.channelsMeta.isEmpty() && wav && QFileInfo(*wav).size() > 0;
            },
            300000)) {
        std::fprintf(stderr, "the interview's sound was not extracted\n");
        return 1;
    }
    const RProject added = project();
    const QString wav = *added.audioWavPath();
    if (added.engine != TranscribeEngine::apple) {
        std::fprintf(stderr, "the new project is not on the system recognizer\n");
        return 1;
    }

    GlobalViewModel& global = session.pipeline().global();
    const auto finished = [&] {
        const RProject p = project();
        const auto taskId = p.latestTask.key<RTask>();
        const auto task = taskId ? ObjectStore::object<RTask>(*taskId) : std::nullopt;
        return task && task->wkState == RWKState::finished && global.runningProjectMap.isEmpty();
    };
    QEventLoop loop;
    QElapsedTimer sinceTick;
    qint64 longestStall = 0;
    QTimer probe;
    probe.setInterval(250);
    QObject::connect(&probe, &QTimer::timeout, &loop, [&] {
        longestStall = std::max(longestStall, sinceTick.restart() - 250);
        if (finished())
            loop.quit();
    });
    const double cpuBefore = threadCpuSeconds();
    const long long wakeupsBefore = mainWakeups();
    QElapsedTimer run;
    run.start();
    sinceTick.start();
    probe.start();
    global.startProject(added, true);
    loop.exec();
    const double runSeconds = double(run.elapsed()) / 1000.0;
    const double mainCpu = threadCpuSeconds() - cpuBefore;
    const long long wakeups = mainWakeups() - wakeupsBefore;
    probe.stop();
    const qsizetype rows =
        ObjectStore::objects<RSubtitle>(Query().where(QStringLiteral("taskId"), *project().latestTask.key<RTask>()))
            .size();

    // The bare decoder on the same samples, on this thread.
    QElapsedTimer bare;
    bare.start();
    qsizetype words = 0;
    {
        const std::vector<int16_t> samples = readRecognizerWav(wav);
        PocketsphinxDecoder decoder(*model);
        words = decoder.recognize(samples, CancelToken()).size();
    }
    const double bareSeconds = double(bare.elapsed()) / 1000.0;

    std::printf("interview %d min, %lld rows, %lld words from the bare decoder\n", minutes,
                static_cast<long long>(rows), static_cast<long long>(words));
    std::printf("run_s %.1f\nbare_s %.1f\nratio %.3f\n", runSeconds, bareSeconds, runSeconds / bareSeconds);
    std::printf("main_cpu_s %.2f (%.2f %% of the run)\n", mainCpu, 100.0 * mainCpu / runSeconds);
    std::printf("main_wakeups_per_s %.1f\n", double(wakeups) / runSeconds - 4.0);
    std::printf("longest_stall_ms %lld\n", static_cast<long long>(longestStall));
    session.shutDown();
    return 0;
}
