// SPDX-License-Identifier: GPL-3.0-or-later
// The launch as the user meets it: the real program, started in a home of its
// own whose database holds 1,000 projects, timed from the start of the
// process to the log line written once the main window is shown; then its
// resident memory after two idle seconds. Each iteration is a whole launch
// and quit ("--quit" to the running program).
// Targets: the window within 0.5 s, under 150 MB resident when idle.
// The second benchmark takes turns with a bare Qt program that shows an empty
// main window, and gives the launch's ratio to it.
//
// Measured on an 8-core machine at load 5 (RelWithDebInfo): 125 ms to the
// window against 36 ms for the bare window (ratio 3.4), 60 MB idle. Before
// libmpv and libav were opened on first use, the same runs gave 252 ms
// (ratio 7.2) and 90 MB.
//
// On a 15-core machine kept at load 26-38 by other builds and tests (not
// pinned): 64-90 ms to the window against 8-16 ms for the bare window,
// ratio 7.4-8.0 before the change below and 7.5-9.1 after it, the spread
// following the load more than the code. Where the time of a 64 ms launch
// went (marks written by a build made for the purpose, medians of six
// launches): about 13 ms before main, most of it the dynamic loader binding
// the executable's 25,786 symbol relocations against 93 libraries (the bare
// window loads 48); 3 ms the application object, the single-instance socket
// and the data folder's lock; 4 ms installing the language and the
// launch's watchers; 6 ms opening the database; 8 ms the run queue reading
// the 1,000 projects; 8 ms the views' services (recording, models, presets,
// search, QuickCut); 5 ms the project area; 4 ms showing the window.
// Looking for stored kinds this build cannot read made a record of every
// project (a never-set editor layout counted as a code to check) and took
// 6 ms; it now searches for codes outside the known ones only, 3.5 ms.
//
// The libraries the launch never calls were the largest part of the time
// before main: libpulse with libsndfile and its ten codec libraries, GIO with
// GObject, libmount, libblkid, libselinux and libffi, libpipewire, whisper.cpp's
// libwhisper, libparakeet, libggml and libggml-base, spdlog with fmt. They are
// now opened on first use behind forwarders (the log compiled in): the
// program loads 67 libraries instead of 93, and the loader binds 18,865
// symbols instead of 24,532. On the 13-core machine pinned to two cores, the
// program started and ended by --version takes a median 12 ms instead of 15
// (30 pairs, A/B 0.75-0.78). The launch with 1,000 projects, ten runs of six
// pairs taking turns with the earlier build: at load 10-16 a median 56.7 ms
// against 59.5 ms, ratio 6.94 against 7.57 (another ten: 6.97 against 7.54);
// at load 18-25, 7.84 against 8.89. Three runs of three on their own at load
// 11-16: medians 7.26, 7.09 and 7.04. Binding the program's own calls at start
// (-z now) instead of on first call changed nothing measurable (6.67 against
// 6.72), and neither did loading the image format plugins later.
// What is left before main is mostly the libraries' own bindings (Qt Widgets,
// Gui and the C++ runtime, which the window needs, and Qt Qml, whose 4,120
// symbols, for the processor scripts' engine alone, are a fifth of them all;
// loaded into the bare window it costs that window about 3 ms). Qml and the
// other C++ libraries (Qt WebSockets, OpenGL widgets, the keychain) cannot be
// forwarded function by function; taking them out needs the scripts' engine
// in a module of its own. After main, reading the 1,000 projects (about a
// tenth of the launch's processor time) and painting the first rows lead.
#include "BenchDatabase.h"
#include "data/MDBHelper.h"
#include "data/RProject.h"
#include "data/RProjectGroup.h"
#include "platform/objectstore/ObjectStore.h"
#include "vocab/BuildInfo.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace {

constexpr int kProjects = 1000;
const QByteArray kShownLine = "current running ";

class Home {
public:
    Home() {
        QDir().mkpath(m_dir.filePath("runtime"));
        QFile::setPermissions(m_dir.filePath("runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.remove("DISPLAY");
        m_env.remove("WAYLAND_DISPLAY");
        m_env.insert("QT_QPA_PLATFORM", "offscreen");
        m_env.insert("HOME", m_dir.path());
        for (const char* name : {"CONFIG", "DATA", "CACHE", "STATE"})
            m_env.insert(QStringLiteral("XDG_%1_HOME").arg(QLatin1String(name)),
                         m_dir.filePath(QString::fromLatin1(name).toLower()));
        m_env.insert("XDG_RUNTIME_DIR", m_dir.filePath("runtime"));
    }
    QString file(const QString& pattern) const {
        QDirIterator it(m_dir.path(), {pattern}, QDir::Files, QDirIterator::Subdirectories);
        return it.hasNext() ? it.next() : QString();
    }
    qsizetype shownLines() const {
        QFile log(file("app.log"));
        return log.open(QIODevice::ReadOnly) ? log.readAll().count(kShownLine) : 0;
    }
    QProcess* start(const QStringList& arguments, const QString& program = {}) {
        auto* process = new QProcess;
        process->setProcessEnvironment(m_env);
        // Another build of the program (an earlier one, to compare) may be named.
        process->start(program.isEmpty()
                           ? qEnvironmentVariable("QUILLON_LAUNCH_PROGRAM", QStringLiteral(QUILLON_PROGRAM))
                           : program,
                       arguments);
        process->waitForStarted();
        return process;
    }
    void quit() {
        std::unique_ptr<QProcess> asking(start({"--quit"}));
        asking->waitForFinished(30000);
    }

private:
    QTemporaryDir m_dir;
    QProcessEnvironment m_env;
};

qint64 residentKb(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// One launch: seconds to the shown window, and the idle resident size in kB
// (none unless asked: it takes two seconds of waiting).
std::pair<double, qint64> launchOnce(Home& home, bool idleMemory = true) {
    const qsizetype before = home.shownLines();
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QProcess> program(home.start({}));
    while (home.shownLines() == before && clock.elapsed() < 60000)
        QThread::usleep(2000);
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    qint64 rss = 0;
    if (idleMemory) {
        QThread::sleep(2);
        rss = residentKb(program->processId());
    }
    home.quit();
    program->waitForFinished(30000);
    return {seconds, rss};
}

// The yardstick: a bare Qt program showing an empty main window, timed to the
// line it prints once the window is shown, in the same environment.
double bareWindowOnce(Home& home) {
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QProcess> bare(home.start({}, QStringLiteral(QUILLON_BARE_WINDOW)));
    while (!bare->canReadLine() && bare->state() == QProcess::Running && clock.elapsed() < 60000)
        bare->waitForReadyRead(5);
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    bare->closeWriteChannel();
    bare->waitForFinished(30000);
    return seconds;
}

// Fills a home with its database (a first launch) and then kProjects projects.
void fill(Home& home) {
    launchOnce(home, false);
    const MDBHelper database(home.file("default.sqlite"));
    ObjectStore::open();
    ObjectStore::write([](WriteTxn& t) {
        for (int i = 0; i < kProjects; ++i) {
            RProject p = benchProject(i);
            // In the group the list shows at launch, so that the window
            // really lists them.
            p.group = Link<RProjectGroup>(QStringLiteral("default"));
            t.put(p);
        }
    });
    ObjectStore::closeThreadConnection();
}

void BM_LaunchToShownWindow(benchmark::State& state) {
    Home home;
    fill(home);
    qint64 rss = 0;
    for (auto _ : state) {
        const auto [seconds, kb] = launchOnce(home);
        state.SetIterationTime(seconds);
        rss = std::max(rss, kb);
    }
    state.counters["idle_RSS_MB"] = double(rss) / 1024.0;
    state.counters["projects"] = kProjects;
}
BENCHMARK(BM_LaunchToShownWindow)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The same launch against the bare window, in turns (the order alternates),
// so that the ratio holds on a busy or a slow machine.
void BM_LaunchAgainstBareWindow(benchmark::State& state) {
    Home home;
    fill(home);
    double ownSeconds = 0;
    double bareSeconds = 0;
    bool bareFirst = true;
    for (auto _ : state) {
        if (bareFirst)
            bareSeconds += bareWindowOnce(home);
        const double own = launchOnce(home, false).first;
        ownSeconds += own;
        if (!bareFirst)
            bareSeconds += bareWindowOnce(home);
        bareFirst = !bareFirst;
        state.SetIterationTime(own);
    }
    state.counters["bare_ms"] = 1000 * bareSeconds / double(state.iterations());
    state.counters["launch_ms"] = 1000 * ownSeconds / double(state.iterations());
    state.counters["ratio"] = ownSeconds / bareSeconds;
}
BENCHMARK(BM_LaunchAgainstBareWindow)->UseManualTime()->Iterations(6)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
