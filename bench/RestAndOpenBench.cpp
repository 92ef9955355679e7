// SPDX-License-Identifier: GPL-3.0-or-later
// Light at rest and quick to open: the application as the launch puts it
// together, in a fresh home each round, against the bare Qt window in the same
// run (the rounds alternate, and each figure is the median of the rounds).
//  - at rest: resident memory two seconds after the main window is shown, with
//    the list empty of the user's own projects;
//  - a subtitle file of 5,000 (and 50,000) cues named at launch: the time from
//    the start of the process to its editor showing the rows, the processor
//    time of the process and its children until then and two seconds later,
//    the resident memory two seconds after, and the time from the quit to the
//    end of the process.
// Each round is a process of its own: this program started again with
// "--own-round", which makes the session as the launch does (the real
// services, pipeline and windows) and tells the figures on its output.
// Under Xvfb with a window manager (DISPLAY set) it shows real windows, as a
// person meets them; without DISPLAY it runs on the offscreen platform.
//  - a subtitle file whose first cue is one line of ten million characters:
//    the same figures, and the time from the editor's opening (the list's
//    main action) to its rows on the screen (open_to_shown_s).
// Targets: at rest at most 90 MiB; 5,000 cues shown within 0.6 s using at most
// 2 s of processor time, at most 154 MiB; 50,000 cues within 1.4 s, at most
// 200 MiB; the quit within 0.1 s; the editor of the ten-million-character
// line shown within 1 s of its opening.
//
// Measured under Xvfb with openbox on a 15-core machine shared with other
// builds (load 5 to 12), Debug build, medians of 5 rounds; the bare window
// showed in 0.04 s at 28.2 MiB in every run. Before the import stopped making
// a black video and the first launch stopped extracting the demo projects'
// audio, and after:
//   at rest                 194.2 -> 173.0 MiB (6.90 -> 6.14 times the bare window)
//   5,000 cues    shown      1.01 -> 0.91 s
//                 processor  2.41 -> 0.98 s to the rows, 9.85 -> 1.26 s two seconds later
//                 memory    240.7 -> 238.0 MiB
//                 quit      0.285 -> 0.100 s
//   50,000 cues   shown      3.69 -> 3.04 s
//                 processor 10.65 -> 3.14 s to the rows, 18.1 -> 3.6 s two seconds later
//                 memory    363.4 -> 360.9 MiB
//                 quit      0.285 -> 0.138 s
// With the editor no longer reading the rows again on their insertion notice
// (and the time zone pinned as the launch pins it), at load 2 to 7:
//   at rest 172.8 MiB (6.14); 5,000 cues shown in 0.89 s, 0.96 s of processor
//   time (1.25 s two seconds later), 237.0 MiB, quit 0.110 s; 50,000 cues
//   shown in 2.92 s, 3.05 s of processor time, 351.6 MiB, quit 0.164 s.
// Still short of the targets: the main window composes through OpenGL from
// the start (Mesa's software rasteriser and LLVM under Xvfb), the editor of a
// subtitle file starts mpv, and the rows are stored, read and copied whole.
//
// The OpenGL context and mpv made when first needed. The profile at rest
// (/proc/PID/smaps by mapping, 177.7 MiB under Xvfb): libLLVM-15 56 MiB,
// swrast_dri 9.5 MiB, 23 MiB more heap and 15 llvmpipe threads, all from the
// shared OpenGL context Qt made with the application object and the OpenGL
// kind of the main window; nothing else of size that the first window does
// not show (the program's own pages 14 MiB, Qt 16 MiB, ICU 6 MiB for the
// list's collation and the pinned time zone). Now the first video view makes
// the shared context, and a pooled player core starts mpv on its first use,
// so a subtitle file's editor loads no libmpv, libass or FFmpeg libraries.
// Before -> after, the binaries of the two commits in turn on the same display
// (Xvfb with openbox), load 11 to 15, medians of 5 rounds, bare window 28.2 MiB:
//   at rest                 173.2 -> 71.5 MiB (6.13 -> 2.53 times the bare window)
//                 processor  0.29 -> 0.19 s to the window, 0.66 -> 0.32 s two seconds later
//   5,000 cues    shown      1.64 -> 0.82 s
//                 processor  1.12 -> 0.50 s to the rows, 1.51 -> 0.62 s two seconds later
//                 memory    237.9 -> 93.8 MiB
//                 quit      0.256 -> 0.156 s
//   50,000 cues   shown      2.95 -> 2.27 s
//                 processor  2.56 -> 2.29 s to the rows, 3.13 -> 2.71 s two seconds later
//                 memory    351.8 -> 210.9 MiB
//                 quit      0.167 -> 0.138 s
// A first video still loads the OpenGL driver (some 100 MiB under Xvfb).
// Memory per row, the long open and the quit. A round killed under heaptrack
// two seconds after 50,000 rows showed held 140 MiB of heap: each row was the
// editor's record (776 B) with about 390 B of texts, the table's own copy of
// the record (776 B) and the index entries; the open had also passed through
// a third copy (the chapters' link pass), the sort of the preview file's rows
// (a copy although already in order), the rows inserted one statement each,
// and left some 32 MiB of freed heap the allocator kept. perf on the same
// round put the time in storing the rows (SQLite), reading them (the editor,
// then again for the chapters), the preview file and mpv's start. The quit
// waited for the disk once per setting the closing windows wrote (four
// writes, each with its fdatasync) and freed the rows' texts one by one.
// Now the table holds ids and order keys and reads the editor's rows; rows
// already in order are not copied to be sorted; the chapters pass reads the
// times and links only (nothing at all without chapters); the file's rows go
// in 1,024 at a time through the store's many-row statement; a text equal to
// the row before's is shared (ids, file name, speaker); an editor gives the
// free heap back a second after it opened; and from Quit on the settings are
// held and written once when the main window goes. The round now quits
// through the File menu's Quit, as Ctrl+Q does. At load 10 to 25:
//   5,000 cues   237.0 -> 227.4 MiB; shown 0.89 -> 0.91 s; quit 0.110 -> 0.106-0.130 s
//   50,000 cues  351.6 -> 278.3 MiB; shown 2.92 -> 2.21-2.34 s; processor
//                3.05 -> 2.23 s to the rows; quit 0.164 -> 0.16-0.17 s
// (the cues of this sample all have the same text, which the sharing holds
// once: with a text of its own per cue the 50,000 rows take 5 MiB more). Left:
// the store's insert and read of every column of every row, mpv's start and
// the process's own teardown of the rows at the quit.
// Both together (the branch base fefb260 against this one), Xvfb with openbox,
// load 0.6 to 4, medians of 5 rounds, bare window 28.1 MiB:
//   at rest                 173.2 -> 73.3 MiB (2.61 times the bare window), shown 0.15 s
//   5,000 cues    shown      0.89 -> 0.32 s; processor 0.96 -> 0.29 s to the rows
//                 memory    237.0 -> 87.5 MiB (14 MiB over rest, 2.9 KB a row)
//                 quit      0.110 -> 0.073 s
//   50,000 cues   shown      2.92 -> 1.29 s; processor 3.05 -> 1.31 s to the rows
//                 memory    351.6 -> 145.3 MiB (72 MiB over rest, 1.4 KB a row)
//                 quit      0.164 -> 0.089 s
// The ten-million-character line, the binaries of main (23d6fa6) and of the
// branch that lays a row's text out only as far as the table shows it, on
// the offscreen platform at load 19 to 23, medians of 5 rounds:
//   shown     25.54 -> 0.70 s from the start (0.18 s from the editor's opening)
//   processor 24.75 -> 0.39 s to the rows, 26.93 -> 0.49 s two seconds later
//   memory   449.5 -> 116.5 MiB; quit 7.69 -> 0.08 s
// (under Xvfb main's editor painted the line for minutes).
#include "SrtSample.h"
#include "app/AppSession.h"
#include "app/Launch.h"
#include "data/RProject.h"
#include "editor/views/SubtitleTableModel.h"
#include "editor/views/SubtitleTableView.h"
#include "platform/objectstore/ObjectStore.h"
#include "shell/ShellState.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <unistd.h>

namespace {

// ---- The round inside the application ---------------------------------------------------

int ownRound(int argc, char** argv, const QString& srt, int cues) {
    prepareApplicationAttributes();
    QApplication app(argc, argv);
    AppSession session;
    if (!session.prepare()) {
        std::fprintf(stderr, "prepare: %s\n", qPrintable(session.stopReason()));
        return 1;
    }
    if (!srt.isEmpty())
        session.open({QUrl::fromLocalFile(srt)});
    session.build();
    const auto tell = [](const char* line) {
        std::fputs(line, stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    };
    bool opened = false;
    bool shown = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (shown)
            return;
        if (srt.isEmpty()) {
            shown = true;
            tell("shown");
            return;
        }
        if (!opened) {
            const QString name = QFileInfo(srt).fileName();
            for (const RProject& p : ObjectStore::objects<RProject>(Query().where(QStringLiteral("fileName"), name)))
                if (p.state == ProjectState::finished && p.latestTask.key()) {
                    opened = true;
                    tell("opening");
                    session.shell().doMainActionToProject(p);
                }
            return;
        }
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* table = qobject_cast<SubtitleTableView*>(widget); table && table->isVisible()) {
                // The model hands the view its rows a page at a time.
                const auto* model = qobject_cast<const SubtitleTableModel*>(table->model());
                if (!model || model->totalRows() < cues || model->rowCount() == 0)
                    continue;
                shown = true;
                // The rows are on the screen once this paint is done.
                table->viewport()->repaint();
                tell("shown");
                return;
            }
    });
    poll.start(2);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&app] {
        char buffer[64];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) > 0 && buffer[0] != 'q')
            return;
        // The quit as the person asks for it: the File menu's Quit (Ctrl+Q).
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* quit = window->findChild<QAction*>(QStringLiteral("quit")); quit && quit->isEnabled()) {
                quit->trigger();
                return;
            }
        app.quit();
    });
    const int code = app.exec();
    session.shutDown();
    return code;
}

// ---- The parent: rounds, in turns with the bare window -----------------------------------

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

QProcessEnvironment freshHome(const QTemporaryDir& dir) {
    QDir().mkpath(dir.filePath(QStringLiteral("runtime")));
    QFile::setPermissions(dir.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"),
               env.contains(QStringLiteral("DISPLAY")) ? QStringLiteral("xcb") : QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), dir.path());
    for (const char* name : {"CONFIG", "DATA", "CACHE", "STATE"})
        env.insert(QStringLiteral("XDG_%1_HOME").arg(QLatin1String(name)),
                   dir.filePath(QString::fromLatin1(name).toLower()));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("runtime")));
    return env;
}

// Processor seconds of a process and its live descendants, and of the
// children it has already waited for.
double treeSeconds(qint64 pid) {
    const double tick = double(sysconf(_SC_CLK_TCK));
    double total = 0;
    const QDir proc(QStringLiteral("/proc"));
    for (const QString& entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isPid = false;
        const qint64 candidate = entry.toLongLong(&isPid);
        if (!isPid)
            continue;
        QFile stat(proc.filePath(entry + QStringLiteral("/stat")));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 15)
            continue;
        // After the name: state(0) ppid(1) ... utime(11) stime(12) cutime(13) cstime(14).
        qint64 parent = fields[1].toLongLong();
        bool inTree = candidate == pid;
        // The descendants: walk up the parents.
        for (int depth = 0; !inTree && parent > 1 && depth < 8; ++depth) {
            if (parent == pid) {
                inTree = true;
                break;
            }
            QFile up(QStringLiteral("/proc/%1/stat").arg(parent));
            if (!up.open(QIODevice::ReadOnly))
                break;
            const QByteArray upText = up.readAll();
            parent = upText.mid(upText.lastIndexOf(')') + 2).split(' ').value(1).toLongLong();
        }
        if (!inTree)
            continue;
        total += double(fields[11].toLongLong() + fields[12].toLongLong() + fields[13].toLongLong() +
                        fields[14].toLongLong()) /
                 tick;
    }
    return total;
}

double residentMiB(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return double(line.mid(6).trimmed().split(' ').value(0).toLongLong()) / 1024.0;
    return -1;
}

struct Round {
    double shownSeconds = 0;
    double openToShownSeconds = 0; // from the editor's opening, where there is one
    double cpuToShown = 0;
    double cpuAfter = 0;
    double restMiB = 0;
    double quitSeconds = 0;
};

// Until the line comes; the time of an "opening" line before it is noted.
bool waitForLine(QProcess& process, const QByteArray& line, const QElapsedTimer& clock, qint64 limitMs,
                 qint64* openingNs = nullptr) {
    while (clock.elapsed() < limitMs && process.state() == QProcess::Running) {
        if (process.canReadLine()) {
            const QByteArray read = process.readLine().trimmed();
            if (read == line)
                return true;
            if (read == "opening" && openingNs)
                *openingNs = clock.nsecsElapsed();
            continue;
        }
        process.waitForReadyRead(1);
    }
    return false;
}

// One round of the application or of the bare window (empty program).
std::optional<Round> runRound(const QString& program, const QStringList& arguments) {
    const QTemporaryDir home;
    QProcess process;
    process.setProcessEnvironment(freshHome(home));
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    qint64 opening = -1;
    if (!process.waitForStarted() || !waitForLine(process, "shown", clock, 120000, &opening)) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    Round round;
    round.shownSeconds = double(clock.nsecsElapsed()) / 1e9;
    if (opening >= 0)
        round.openToShownSeconds = double(clock.nsecsElapsed() - opening) / 1e9;
    round.cpuToShown = treeSeconds(process.processId());
    QThread::sleep(2);
    round.cpuAfter = treeSeconds(process.processId());
    round.restMiB = residentMiB(process.processId());
    QElapsedTimer quit;
    quit.start();
    process.write("q\n");
    process.closeWriteChannel();
    process.waitForFinished(60000);
    round.quitSeconds = double(quit.nsecsElapsed()) / 1e9;
    return round;
}

QString cueFile(const QTemporaryDir& dir, int cues) {
    const QString path = dir.filePath(QStringLiteral("cues-%1.srt").arg(cues));
    if (!QFileInfo::exists(path)) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(largeSrtText(cues).toUtf8());
    }
    return path;
}

// Three cues, the first one line of ten million characters.
QString longLineFile(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("ten-million.srt"));
    if (!QFileInfo::exists(path)) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("1\n00:00:01,000 --> 00:00:04,000\n" +
                       QByteArray("lorem ipsum dolor sit amet ").repeated(370371).left(10000000) +
                       "\n\n2\n00:00:05,000 --> 00:00:06,000\nSecond cue\n\n"
                       "3\n00:00:07,000 --> 00:00:08,000\nThird cue\n");
    }
    return path;
}

// cues < 0: the file of the long line.
void sideBySide(benchmark::State& state, int cues) {
    static const QTemporaryDir files;
    const QString self = QCoreApplication::applicationFilePath();
    QStringList own{QStringLiteral("--own-round")};
    if (cues > 0)
        own << cueFile(files, cues) << QString::number(cues);
    else if (cues < 0)
        own << longLineFile(files) << QStringLiteral("3");
    // Another build of the program (an earlier one, to compare) may be named.
    const QString program = qEnvironmentVariable("QUILLON_REST_BENCH_PROGRAM", self);
    std::vector<Round> owns;
    std::vector<Round> bares;
    bool bareFirst = true;
    for (auto _ : state) {
        const auto bare = [&] {
            if (auto r = runRound(QStringLiteral(QUILLON_BARE_WINDOW), {}))
                bares.push_back(*r);
        };
        if (bareFirst)
            bare();
        const auto r = runRound(program, own);
        if (!bareFirst)
            bare();
        bareFirst = !bareFirst;
        if (!r) {
            state.SkipWithError("the round did not show its window or rows");
            return;
        }
        owns.push_back(*r);
        state.SetIterationTime(r->shownSeconds);
    }
    const auto of = [](const std::vector<Round>& rounds, double Round::*field) {
        std::vector<double> values;
        for (const Round& r : rounds)
            values.push_back(r.*field);
        return median(values);
    };
    state.counters["shown_s"] = of(owns, &Round::shownSeconds);
    if (cues != 0)
        state.counters["open_to_shown_s"] = of(owns, &Round::openToShownSeconds);
    state.counters["bare_shown_s"] = of(bares, &Round::shownSeconds);
    state.counters["cpu_to_shown_s"] = of(owns, &Round::cpuToShown);
    state.counters["cpu_2s_after_s"] = of(owns, &Round::cpuAfter);
    state.counters["RSS_MiB"] = of(owns, &Round::restMiB);
    state.counters["bare_RSS_MiB"] = of(bares, &Round::restMiB);
    state.counters["RSS_ratio"] = of(owns, &Round::restMiB) / of(bares, &Round::restMiB);
    state.counters["quit_s"] = of(owns, &Round::quitSeconds);
    state.counters["bare_quit_s"] = of(bares, &Round::quitSeconds);
}

void BM_AtRest(benchmark::State& state) {
    sideBySide(state, 0);
}
BENCHMARK(BM_AtRest)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_Open5000Cues(benchmark::State& state) {
    sideBySide(state, 5000);
}
BENCHMARK(BM_Open5000Cues)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_Open50000Cues(benchmark::State& state) {
    sideBySide(state, 50000);
}
BENCHMARK(BM_Open50000Cues)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_OpenTenMillionCharacterLine(benchmark::State& state) {
    sideBySide(state, -1);
}
BENCHMARK(BM_OpenTenMillionCharacterLine)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && qstrcmp(argv[1], "--own-round") == 0) {
        const QString srt = argc >= 4 ? QString::fromLocal8Bit(argv[2]) : QString();
        const int cues = argc >= 4 ? atoi(argv[3]) : 0;
        int appArgc = 1;
        return ownRound(appArgc, argv, srt, cues);
    }
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
