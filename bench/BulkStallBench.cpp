// SPDX-License-Identifier: GPL-3.0-or-later
// Work over 1,000 projects at once, as the launch wires it (the real
// services, pipeline, list and windows, in a home of its own): how long the
// main thread is held at a stretch while each bulk action runs, from the
// person's choice to the list showing the outcome and the work resting.
//  - delete: the list's Delete of 1,000 selected projects (asked, answered);
//  - reset: Reset of the same number;
//  - move: Move to a group;
//  - hand-over: 1,000 sound files dropped on the project list;
//  - add folder: a folder of 1,000 sound files, as Add Folder, a later
//    launch or a paste hands it over (its group made, counted and shown);
//  - watched folder: 1,000 sound files copied into a watched folder;
//  - batch start: Batch Start of 1,000 waiting projects, then the run queue
//    stopped again (Exit from run queue), as the person can;
//  - batch export: Batch Export of 1,000 transcribed projects as SRT files.
// The probe is a timer of the main thread's event loop that fires every
// millisecond: the longest gap between two of its turns is the longest stall;
// the action's time is cut into 100 ms samples, and a sample counts as held
// when the event loop did not turn once inside it. One line per action.
// Target: no stall over 100 ms.
//
// Run it on two cores under Xvfb with a window manager, as a person's window
// meets it, e.g. `taskset -c 11,12 build/default/bench/bench_bulk_stall`
// with DISPLAY set (without DISPLAY it runs on the offscreen platform).
//
// Measured so, under Xvfb with openbox, on cores 11 and 12 of a 13-core
// machine shared with other builds, release build (-O2), a fresh home on the
// root disk, 1,000 projects of ten rows each (the files dropped: half a
// second of 16 kHz WAV each, in a folder with a space and non-ASCII letters).
// Longest stall, and the share of 100 ms samples held, before (load 21) ->
// after (four runs, load 7 to 28):
//   delete        1,029 ms 78 %   ->  145-298 ms  4-15 %
//   reset         1,300 ms 80 %   ->  246-367 ms 13-42 %
//   move        129,283 ms 99 %   ->   99-170 ms  0-8 %
//   hand-over       438 ms  0.3 % ->  509 ms  0.3 %  (unchanged)
//   batch start  11,110 ms 98 %   ->  142-218 ms  8-27 %
//   queue stopped               ->  161-282 ms  0-7 %
//   batch export  8,232 ms 80 %   ->   99-138 ms  0 %
// Later, on cores 4 and 5 beside builds and a suite run (load 7 to 12),
// the same build: before -> after the list compared its selection by ranges
// of rows (it asked selectedRows(), a question for each row of each range
// through every range, at each reload) and a reset wrote each project in one
// commit (it made five, each announced to every view):
//   delete        175 ms  6 %   -> 102-111 ms  0 %
//   reset         266 ms 37 %   -> 118-155 ms  0-17 %
//   move          103 ms  0 %   ->  81-127 ms  0 %
//   hand-over     182 ms  0.3 % -> 163-177 ms  0 %
//   batch start   162 ms 14 %   -> 122-224 ms  0-28 %
//   queue stopped 206 ms  7 %   -> 160-368 ms  0-12 %
//   batch export   96 ms  0 %   ->  94-152 ms  0 %
// (the spread is the machine's: two runs of the same build differ as much).
// Later still, on cores 11 and 12 under Xvfb with openbox, the same home and
// release build, beside builds and others' benchmarks: before (one run, load
// 3 to 13) -> after (two runs, load 8 to 11) the slice and its showing took
// turns of their own (posted calls chained into one turn), the project list
// read a commit's projects in one go, sorted once a turn by collation keys
// and read again on a new list only what differed, leaving the run queue
// read and wrote only the state, a group counted the projects of a turn in
// one write, Batch Export read its projects and tasks a few hundred to a
// query, and a drop made its projects a slice at a time:
//   delete        112 ms  0 %    ->  42-51 ms  0 %
//   reset         155 ms  9 %    ->  70-100 ms 0 %
//   move          (its line was not kept) -> 58-60 ms 0 %
//   hand-over     192 ms  0.1 %  ->  55-57 ms  0 %
//   batch start   101 ms  0 %    ->  85-89 ms  0 %
//   queue stopped 137 ms  0 %    ->  58-60 ms  0 %
//   batch export   91 ms  0 %    ->  98-104 ms 0 %
// (between, under load 16 to 25, a run gave delete 40-44, reset 61-72, move
// 60-62, batch start 64-74, queue stopped 51-60, export 85-87 ms, and the
// hand-over 132-143 ms before its slicing). The queue's stop is chosen as
// the person chooses it: the selection of the 1,000 is one event of the
// window and Exit from run queue the next; the bench ran both in one turn,
// the selection's reading of 1,000 projects counted into the stop (55 of its
// 137 ms). The export's longest turn left is not the export's: it is the
// first opening of the folder panel (the widget file dialog looking its
// icons up in the theme folders), some 70-100 ms; the export's own turn
// before its run is 48 ms.
// The move held the window for its whole time: each project's write made the
// engine selector of the batch panel rebuild, every rebuilt body's panels
// re-read their project on every later write. The batch start likewise; the
// batch export compared each target with each media file by resolved path
// (two million lookups) before its run began. Still over 100 ms: the turn
// that reads a list of 1,000 projects again after a slice (and, for delete
// and reset, the per-project writes' notices), and the drop's turn that
// makes 1,000 projects at once (both since cut, above).
// Later, on cores 8 and 9 under Xvfb with openbox, the same release build
// and home, beside others' builds and suites: before (three runs, load 5 to
// 22) -> after (three runs, load 5 to 22) every way of handing files over
// (Add Files and Add Folder, drops, a paste, a later launch's files,
// Duplicate) went the dropped files' road, a slice at a time, each slice's
// projects and their folder group's count in one write (the folder's 1,000
// projects were made in one turn, then linked to their group in another
// write and all groups recounted):
//   add folder   349-400 ms 0.2 %  ->  72-109 ms 0 %
//   hand-over     96-100 ms 0 %    ->  77-114 ms 0-0.1 %  (the same road, now
//                                      through the shell's collection of the drop)
// Later, on cores 7 and 8 under Xvfb with openbox, the same release build
// and home, beside a suite run and others' stress runs (load 20 to 25), one
// run: a watched folder's 1,000 arriving files (made 25 to a turn by the
// folder's own hand-over) 73.7 ms 0 %, beside the hand-over 69.1 ms 0 % and
// the add folder 77.4 ms 0 % of the same run.
// The whole set once more right after, the same cores and build (load 12 to
// 17): delete 48.3, reset 83.1, move 58.7, hand-over 56.5, add folder 75.4,
// watched folder 71.6, batch start 54.7, queue stopped 50.5, batch export
// 81.9 ms, each with no 100 ms sample held.

#include "app/AppPipeline.h"
#include "app/AppSession.h"
#include "app/AppShell.h"
#include "app/AppWatch.h"
#include "app/Launch.h"
#include "batch/views/BatchExportWin.h"
#include "data/RMonitorFolder.h"
#include "data/RProject.h"
#include "data/RProjectGroup.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "pipeline/GlobalViewModel.h"
#include "pipeline/ProjectGroupViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "projectlist/ProjectListModel.h"
#include "projectlist/views/ProjectArea.h"
#include "projectlist/views/ProjectListView.h"
#include "settings/SettingsKeys_Templates.h"
#include "shell/ShellState.h"
#include "shell/views/MainWin.h"
#include "velkkit/UIDKit.h"
#include "velkkit/VelkAlert.h"
#include "watch/MonitorFolderGlobalViewModel.h"
#include "watch/MonitorFolderViewModel.h"

#include "ManyProjects.h"
#include "SideBySide.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

namespace {

constexpr int kProjects = 1'000;
constexpr int kRows = 10;
// How long the probe goes on after the work rests: what the work left
// queued for the event loop (notices, list reads) is counted too.
constexpr int kAfterMs = 1'000;

AppSession* g_session = nullptr;
QString g_home;

// Turns of the main thread's event loop, noted while it runs. The bench's
// own checks of the outcome are left out: the gap they fill is not counted.
class StallProbe {
public:
    StallProbe() {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { turn(); });
    }
    void start() {
        m_clock.start();
        m_turns.clear();
        m_skipped.clear();
        m_turns.push_back(0);
        m_timer.start();
    }
    void stop() {
        turn();
        m_timer.stop();
    }
    void turn() { m_turns.push_back(m_clock.nsecsElapsed()); }
    // Runs the bench's own work between two noted turns, not counted.
    template <class F> auto unprobed(F&& f) {
        turn();
        auto result = f();
        m_skipped.push_back(m_turns.size());
        turn();
        return result;
    }
    double longestMs() const {
        qint64 longest = 0;
        for (size_t i = 1; i < m_turns.size(); ++i)
            if (!isSkipped(i))
                longest = std::max(longest, m_turns[i] - m_turns[i - 1]);
        return double(longest) / 1e6;
    }
    double wholeMs() const { return double(m_turns.back()) / 1e6; }
    // Of the 100 ms samples of the probed time, the share without a turn
    // (the bench's own checks count as turns).
    double heldShare() const {
        const qint64 sample = 100'000'000;
        const qint64 samples = m_turns.back() / sample;
        if (samples == 0)
            return 0;
        std::vector<std::pair<qint64, qint64>> free;
        for (size_t i = 1; i < m_turns.size(); ++i)
            if (isSkipped(i))
                free.emplace_back(m_turns[i - 1], m_turns[i]);
        qint64 held = 0;
        size_t next = 0;
        size_t nextFree = 0;
        for (qint64 k = 0; k < samples; ++k) {
            const qint64 from = k * sample;
            const qint64 to = from + sample;
            while (next < m_turns.size() && m_turns[next] < from)
                ++next;
            while (nextFree < free.size() && free[nextFree].second < from)
                ++nextFree;
            const bool turned = next < m_turns.size() && m_turns[next] < to;
            const bool checking = nextFree < free.size() && free[nextFree].first < to;
            if (!turned && !checking)
                ++held;
        }
        return double(held) / double(samples);
    }

private:
    bool isSkipped(size_t i) const { return std::binary_search(m_skipped.begin(), m_skipped.end(), i); }
    QTimer m_timer;
    QElapsedTimer m_clock;
    std::vector<qint64> m_turns;
    // Indexes of the turns whose gap before them was the bench's own check.
    std::vector<size_t> m_skipped;
};

// Answers what the actions ask: confirmations are confirmed, alerts closed
// with their first button, folder panels given the export folder. The
// progress windows stay: they are what the person watches.
class Answers {
public:
    explicit Answers(QString folder) : m_folder(std::move(folder)) {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start(20);
    }
    int alerts = 0;

private:
    void answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || qobject_cast<QProgressDialog*>(modal) || modal->property("answered").toBool())
            return;
        modal->setProperty("answered", true);
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            dialog->selectFile(m_folder);
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(m_folder);
            QMetaObject::invokeMethod(
                dialog, [dialog] { static_cast<QDialog*>(dialog)->accept(); }, Qt::QueuedConnection);
            return;
        }
        if (auto* alert = qobject_cast<VelkAlert*>(modal); alert && !alert->buttons().isEmpty()) {
            ++alerts;
            QAbstractButton* first = alert->buttons().first();
            QMetaObject::invokeMethod(
                first, [first] { first->click(); }, Qt::QueuedConnection);
            return;
        }
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            QMetaObject::invokeMethod(
                dialog, [dialog] { dialog->accept(); }, Qt::QueuedConnection);
    }
    QString m_folder;
    QTimer m_timer;
};

GlobalViewModel& global() {
    return g_session->pipeline().global();
}

bool waitFor(const std::function<bool()>& condition, int limitMs) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void settle(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

bool runQueueRests() {
    if (!global().runningProjectMap.isEmpty())
        return false;
    for (const RProject& p : ObjectStore::objects<RProject>())
        if (p.state == ProjectState::queued)
            return false;
    return true;
}

// 1,000 transcribed projects of ten rows each in the shown group, selected.
QList<RProject> addSelectedProjects(const QString& prefix, ProjectState state) {
    ManyProjects many;
    many.prefix = prefix;
    many.count = kProjects;
    many.rows = kRows;
    many.fileName = QStringLiteral("talk d'été %1.m4a");
    many.state = state;
    many.group = g_session->pipeline().groups().selectedGroup;
    const QList<RProject> added = many.add();
    global().reloadProjects();
    QSet<QString> ids;
    for (const RProject& p : added)
        ids.insert(p.projectId);
    g_session->shell().setSelection(ids);
    settle(300);
    return added;
}

// Out of the way of the next action.
void dropProjects(const QList<RProject>& projects) {
    ObjectStore::write([&](WriteTxn& t) {
        for (const RProject& p : projects)
            t.modify<RProject>(p.projectId, [](RProject& r) { r.state = ProjectState::deleted; });
    });
    global().reloadProjects();
    settle(300);
}

// Of the projects whose key starts with prefix, how many are stored so.
qsizetype storedWith(const QString& prefix, const Query& query) {
    return ObjectStore::count<RProject>(Query(query).where(QStringLiteral("projectId"), Query::Op::startsWith, prefix));
}

qsizetype listedWith(const QString& prefix, const std::function<bool(const RProject&)>& test) {
    qsizetype n = 0;
    for (const RProject& p : global().projects)
        if (p.projectId.startsWith(prefix) && test(p))
            ++n;
    return n;
}

struct Outcome {
    double longestMs = 0;
    double wholeMs = 0;
    double heldShare = 0;
    bool complete = false;
};

// Probes the action from its start until done() holds and the bulk work
// rests, and kAfterMs more. done() is asked every 250 ms, unprobed.
Outcome probe(const std::function<void()>& act, const std::function<bool()>& done, int limitMs = 300'000) {
    StallProbe stalls;
    stalls.start();
    act();
    stalls.turn();
    Outcome out;
    QElapsedTimer clock;
    clock.start();
    QElapsedTimer sinceCheck;
    sinceCheck.start();
    while (clock.elapsed() < limitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (sinceCheck.elapsed() < 250)
            continue;
        if (stalls.unprobed([&] { return !global().isBulkWorkRunning() && done(); })) {
            out.complete = true;
            break;
        }
        sinceCheck.start();
    }
    settle(kAfterMs);
    stalls.stop();
    out.longestMs = stalls.longestMs();
    out.wholeMs = stalls.wholeMs();
    out.heldShare = stalls.heldShare();
    return out;
}

void tell(benchmark::State& state, const char* action, const Outcome& o) {
    state.counters["longest_stall_ms"] = o.longestMs;
    state.counters["held_share"] = o.heldShare;
    state.counters["whole_ms"] = o.wholeMs;
    std::printf("%-13s %d projects: longest main-thread stall %7.1f ms (target < 100 ms), "
                "%5.1f %% of 100 ms samples held, the whole %6.0f ms%s\n",
                action, kProjects, o.longestMs, o.heldShare * 100, o.wholeMs, o.complete ? "" : "  (NOT COMPLETE)");
    std::fflush(stdout);
    if (!o.complete)
        state.SkipWithError("the action did not finish its work");
}

void BM_Delete(benchmark::State& state) {
    for (auto _ : state) {
        const QList<RProject> projects = addSelectedProjects(QStringLiteral("stall-delete-"), ProjectState::finished);
        Answers answers(g_home);
        const QString prefix = QStringLiteral("stall-delete-");
        const Outcome o = probe(
            [&] { global().deleteProjects(global().selectedProjects()); },
            [&] {
                return storedWith(prefix, Query().where(QStringLiteral("state"), ProjectState::deleted)) == kProjects &&
                       listedWith(prefix, [](const RProject&) { return true; }) == 0;
            });
        tell(state, "delete", o);
    }
}

void BM_Reset(benchmark::State& state) {
    for (auto _ : state) {
        const QList<RProject> projects = addSelectedProjects(QStringLiteral("stall-reset-"), ProjectState::finished);
        Answers answers(g_home);
        const QString prefix = QStringLiteral("stall-reset-");
        const auto reset = [](const RProject& p) { return !p.latestTask.key(); };
        const Outcome o = probe([] { g_session->shell().resetSelectedProjects(); },
                                [&] {
                                    return storedWith(prefix, Query().where(QStringLiteral("latestTask"),
                                                                            Query::Op::isNull)) == kProjects &&
                                           listedWith(prefix, reset) == kProjects;
                                });
        tell(state, "reset", o);
        dropProjects(projects);
    }
}

void BM_Move(benchmark::State& state) {
    RProjectGroup target;
    target.groupId = QStringLiteral("stall-target-group");
    target.groupName = QStringLiteral("Moved here");
    ObjectStore::write([&](WriteTxn& t) { t.put(target); });
    g_session->pipeline().groups().reloadGroups();
    for (auto _ : state) {
        const QList<RProject> projects = addSelectedProjects(QStringLiteral("stall-move-"), ProjectState::finished);
        Answers answers(g_home);
        const Outcome o =
            probe([&] { g_session->pipeline().groups().moveSelectedProjects(target); },
                  [&] {
                      return storedWith(QStringLiteral("stall-move-"),
                                        Query().where(QStringLiteral("group"), target.groupId)) == kProjects;
                  });
        tell(state, "move", o);
        dropProjects(projects);
    }
}

// Half a second of 16 kHz mono silence, as a WAV file.
void writeWav(const QString& path) {
    const quint32 samples = 8000;
    const quint32 data = samples * 2;
    QByteArray wav;
    const auto u32 = [&](quint32 v) { wav.append(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](quint16 v) { wav.append(reinterpret_cast<const char*>(&v), 2); };
    wav.append("RIFF");
    u32(36 + data);
    wav.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(16000);
    u32(32000);
    u16(2);
    u16(16);
    wav.append("data");
    u32(data);
    wav.append(QByteArray(int(data), '\0'));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(wav);
}

void BM_HandOver(benchmark::State& state) {
    for (auto _ : state) {
        const QTemporaryDir media;
        const QDir folder(media.filePath(QStringLiteral("handed över")));
        folder.mkpath(QStringLiteral("."));
        QList<QUrl> urls;
        static int round = 0;
        ++round;
        const QString prefix = QStringLiteral("clip d'été %1-").arg(round);
        for (int i = 0; i < kProjects; ++i) {
            const QString name = prefix + QStringLiteral("%1.wav").arg(i, 4, 10, QLatin1Char('0'));
            writeWav(folder.filePath(name));
            urls.append(QUrl::fromLocalFile(folder.filePath(name)));
        }
        Answers answers(g_home);
        QMimeData drop;
        drop.setUrls(urls);
        // Made, listed and past their audio's extraction.
        const auto arrived = [&] {
            const Query made = Query().where(QStringLiteral("fileName"), Query::Op::startsWith, prefix);
            if (ObjectStore::count<RProject>(
                    Query(made).where(QStringLiteral("state"), Query::Op::ne, ProjectState::inited)) != kProjects)
                return false;
            qsizetype listed = 0;
            for (const RProject& p : global().projects)
                if (p.fileName.startsWith(prefix))
                    ++listed;
            return listed == kProjects;
        };
        const Outcome o = probe(
            [&] { g_session->projectArea()->listView()->model()->dropMimeData(&drop, Qt::CopyAction, -1, -1, {}); },
            arrived);
        tell(state, "hand-over", o);
        const QList<RProject> made =
            ObjectStore::objects<RProject>(Query().where(QStringLiteral("fileName"), Query::Op::startsWith, prefix));
        g_session->shell().leaveRunQueue(made);
        dropProjects(made);
        waitFor(runQueueRests, 60'000);
    }
}

// 1,000 sound files in a folder handed over as Add Folder hands them (and a
// drop of the folder, a paste, a later launch's files): a group of the
// folder's name holds the projects and counts them, shown in the sidebar.
void BM_AddFolder(benchmark::State& state) {
    for (auto _ : state) {
        const QTemporaryDir media;
        static int round = 0;
        ++round;
        const QString name = QStringLiteral("Ordner d'été %1").arg(round);
        const QDir folder(media.filePath(name));
        folder.mkpath(QStringLiteral("."));
        const QString prefix = QStringLiteral("talk d'été %1-").arg(round);
        for (int i = 0; i < kProjects; ++i)
            writeWav(folder.filePath(prefix + QStringLiteral("%1.wav").arg(i, 4, 10, QLatin1Char('0'))));
        Answers answers(g_home);
        const Query made = Query().where(QStringLiteral("fileName"), Query::Op::startsWith, prefix);
        // Made, past their audio's extraction, and counted by their group.
        const auto arrived = [&] {
            if (ObjectStore::count<RProject>(
                    Query(made).where(QStringLiteral("state"), Query::Op::ne, ProjectState::inited)) != kProjects)
                return false;
            const auto groupId = ObjectStore::objects<RProject>(made).value(0).group.key();
            const auto group = groupId ? ObjectStore::object<RProjectGroup>(*groupId) : std::nullopt;
            return group && group->kProjectCount == kProjects;
        };
        const Outcome o =
            probe([&] { g_session->shell().addLocations({QUrl::fromLocalFile(folder.absolutePath())}); }, arrived);
        tell(state, "add folder", o);
        const QList<RProject> projects = ObjectStore::objects<RProject>(made);
        g_session->shell().leaveRunQueue(projects);
        dropProjects(projects);
        waitFor(runQueueRests, 60'000);
    }
}

// 1,000 sound files arriving in a watched folder (another program copying
// them in, on a thread of its own): each is looked at until it is whole and
// becomes a project of the folder.
void BM_WatchedFolder(benchmark::State& state) {
    for (auto _ : state) {
        const QTemporaryDir media;
        static int round = 0;
        ++round;
        const QDir folder(media.filePath(QStringLiteral("Eingang d'été %1").arg(round)));
        folder.mkpath(QStringLiteral("."));
        MonitorFolderGlobalViewModel& control = g_session->watch().control();
        RMonitorFolder watched;
        watched.folderId = UIDKit::dateId();
        watched.folderUrl = QUrl::fromLocalFile(folder.absolutePath()).toString();
        ObjectStore::write([&](WriteTxn& t) { t.add(watched); });
        control.reloadMonitorFolders();
        control.runnerOptions.checkInterval = std::chrono::milliseconds(250);
        control.runnerOptions.settleInterval = std::chrono::milliseconds(1000);
        const qsizetype logged = g_session->watch().log().logs().size();
        control.setFolderEnabled(watched.folderId, true);
        waitFor(
            [&] {
                return g_session->watch().log().logs().mid(logged).contains(QStringLiteral("init contain files 0"));
            },
            30'000);
        const QString prefix = QStringLiteral("watched d'été %1-").arg(round);
        const Query made = Query().where(QStringLiteral("fileName"), Query::Op::startsWith, prefix);
        Answers answers(g_home);
        std::thread copying;
        const auto arrived = [&] {
            return ObjectStore::count<RProject>(
                       Query(made).where(QStringLiteral("state"), Query::Op::ne, ProjectState::inited)) == kProjects;
        };
        const Outcome o = probe(
            [&] {
                copying = std::thread([&] {
                    for (int i = 0; i < kProjects; ++i)
                        writeWav(folder.filePath(prefix + QStringLiteral("%1.wav").arg(i, 4, 10, QLatin1Char('0'))));
                });
            },
            arrived);
        copying.join();
        tell(state, "watched folder", o);
        control.setFolderEnabled(watched.folderId, false);
        const QList<RProject> projects = ObjectStore::objects<RProject>(made);
        g_session->shell().leaveRunQueue(projects);
        dropProjects(projects);
        waitFor(runQueueRests, 60'000);
    }
}

void BM_BatchStart(benchmark::State& state) {
    for (auto _ : state) {
        const QList<RProject> projects = addSelectedProjects(QStringLiteral("stall-start-"), ProjectState::waitExec);
        Answers answers(g_home);
        // Queued, then the queue stopped again: both are the person's.
        const QString prefix = QStringLiteral("stall-start-");
        const Query waiting = Query().where(QStringLiteral("state"), ProjectState::waitExec);
        // Done when the queuing has ended: the first project then starts,
        // and in this home without a model or media it fails and waits again.
        const Outcome queued = probe([] { g_session->shell().batchStart(); },
                                     [&] { return !global().isBulkWorkRunning() && storedWith(prefix, waiting) <= 1; });
        tell(state, "batch start", queued);
        const Query inQueue = Query().where(QStringLiteral("state"), ProjectState::queued);
        const Outcome stopped = probe(
            [&] {
                // The run queue selects the project it starts: the person
                // chooses the 1,000 again, and then Exit from run queue, two
                // events of the window, each a turn of its own.
                QSet<QString> ids;
                for (const RProject& p : projects)
                    ids.insert(p.projectId);
                g_session->shell().setSelection(ids);
                QMetaObject::invokeMethod(
                    &g_session->shell(), [] { g_session->shell().leaveRunQueue(global().selectedProjects()); },
                    Qt::QueuedConnection);
            },
            [&] { return storedWith(prefix, inQueue) == 0 && runQueueRests(); });
        tell(state, "queue stopped", stopped);
        dropProjects(projects);
    }
}

void BM_BatchExport(benchmark::State& state) {
    for (auto _ : state) {
        const QList<RProject> projects = addSelectedProjects(QStringLiteral("stall-export-"), ProjectState::finished);
        const QString out = QDir(g_home).filePath(QStringLiteral("export d'été"));
        QDir(out).removeRecursively();
        QDir().mkpath(out);
        SettingsStore::write(SettingsKey::batch_export_to, BatchExportTo::srt);
        SettingsStore::write(SettingsKey::batch_export_strategy, BatchExportStrategy::eachFile);
        Answers answers(out);
        BatchExportWin* win = nullptr;
        const Outcome o = probe(
            [&] {
                g_session->shellPort().openBatchExport(global().selectedProjects());
                for (QWidget* widget : QApplication::topLevelWidgets())
                    if (auto* w = qobject_cast<BatchExportWin*>(widget); w && w->isVisible())
                        win = w;
                if (win)
                    win->findChild<QPushButton*>(QStringLiteral("batchExportExport"))->click();
            },
            [&] {
                return win && win->summaryLabel()->isVisible() && QDir(out).entryList(QDir::Files).size() == kProjects;
            });
        tell(state, "batch export", o);
        if (win)
            win->close();
        dropProjects(projects);
    }
}

BENCHMARK(BM_Delete)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Reset)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Move)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HandOver)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AddFolder)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WatchedFolder)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BatchStart)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BatchExport)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    g_home = home.path();
    useOwnHome(home.path().toUtf8());
    QDir().mkpath(home.filePath(QStringLiteral("runtime")));
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setenv("XDG_STATE_HOME", (home.path() + QStringLiteral("/.local/state")).toUtf8().constData(), 1);
    setenv("XDG_RUNTIME_DIR", home.filePath(QStringLiteral("runtime")).toUtf8().constData(), 1);
    if (!qEnvironmentVariableIsSet("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    prepareApplicationAttributes();
    QApplication app(argc, argv);
    int code = 0;
    {
        AppSession session;
        if (!session.prepare()) {
            std::fprintf(stderr, "prepare: %s\n", qPrintable(session.stopReason()));
            return 1;
        }
        session.build();
        g_session = &session;
        {
            // The first launch's welcome and demo projects go their way first.
            Answers answers(g_home);
            waitFor([] { return g_session->mainWindow().isVisible(); }, 60'000);
            settle(1'000);
            waitFor(runQueueRests, 120'000);
            settle(500);
        }
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        g_session = nullptr;
        session.closeWindowsAndShutDown();
    }
    return code;
}
