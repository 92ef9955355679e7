// SPDX-License-Identifier: GPL-3.0-or-later
// The global search over 1,000 projects of 1,000 rows each (one million rows
// in a database file; rows mostly ASCII, one in eight with accented or other
// non-ASCII words, a third with a translation, a few with a memo):
// - a search of two alternatives, one of them non-ASCII, that ignores letter
//   case in every script, as the search bar runs it (the searchable tasks
//   read, the rows found, the hits sorted for the table, the key saved),
//   side by side with the bare sqlite3 shell running the same selection on
//   the same file with instr(lower(...)), which folds ASCII letters only.
//   Target: a ratio of at most 2. "query_ms" is the share of finding the rows.
// - the result panel over those hits on the offscreen platform: from the end
//   of the search to the first picture of the table with its first rows
//   (rows read a page at a time as they show). Target: under 0.1 s.
#include "SideBySide.h"

#include "data/MDBHelper.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "platform/objectstore/ObjectStore.h"
#include "search/SearchHitList.h"
#include "search/SearchPort.h"
#include "search/SearchQuery.h"
#include "search/SearchViewModel.h"
#include "search/views/SearchBarResultView.h"
#include "velkkit/DateKit.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeView>

#include <cstdio>

namespace {

constexpr int kProjects = 1'000;
constexpr int kRowsPerProject = 1'000;

QString g_databasePath;

// Nothing is opened, saved or reported while the benchmarks run.
class SilentSearchPort : public SearchPort {
public:
    std::optional<RProjectGroup> selectedGroup() override { return std::nullopt; }
    void openProjectEditor(const RProject&, const RSubtitle&) override {}
    void openStreamProjectEditor(const RProject&, const RSubtitle&) override {}
    void saveAudioClips(const QList<RSubtitle>&) override {}
    void playCueAudioClip(const RSubtitle&, PlayClipViewModel&) override {}
    void reportError(const QString& text) override { std::fprintf(stderr, "search error: %s\n", qPrintable(text)); }
    void track(const QString&) override {}
};

// A deterministic stream of word choices.
class Words {
public:
    QString sentence(int words) {
        QString out;
        for (int i = 0; i < words; ++i) {
            if (i > 0)
                out += u' ';
            out += pick();
        }
        return out;
    }

private:
    const QString& pick() {
        static const QStringList ascii = [] {
            QStringList list;
            static const char* stems[] = {"river",   "mountain", "table",   "signal",   "garden",  "window", "market",
                                          "winter",  "silver",   "engine",  "letter",   "harbour", "forest", "doctor",
                                          "picture", "number",   "station", "question", "morning", "bridge"};
            for (const char* stem : stems)
                for (const char* tail :
                     {"",     "s",    "ed",   "ing", "er",  "ly",  "ness", "ful",  "ish",  "al",  "ous",  "ment", "ity",
                      "ward", "less", "like", "ism", "ist", "ize", "dom",  "hood", "ship", "ery", "ette", "ling"})
                    list << QString::fromLatin1(stem) + QString::fromLatin1(tail);
            return list;
        }();
        static const QStringList other{QStringLiteral("école"),  QStringLiteral("Ärger"),  QStringLiteral("straße"),
                                       QStringLiteral("ÉTÉ"),    QStringLiteral("déjà"),   QStringLiteral("Ñandú"),
                                       QStringLiteral("Москва"), QStringLiteral("Ελλάδα"), QStringLiteral("café")};
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        const quint64 r = m_state >> 33;
        // One word in eighty is non-ASCII: about one row in eight holds one.
        if (r % 80 == 0)
            return other.at(int((r / 80) % quint64(other.size())));
        return ascii.at(int(r % quint64(ascii.size())));
    }

    quint64 m_state = 42;
};

void fillDatabase() {
    if (ObjectStore::count<RProject>() >= kProjects)
        return;
    QElapsedTimer clock;
    clock.start();
    Words words;
    const QDateTime start = QDateTime::currentDateTime().addDays(-400);
    for (int p = 0; p < kProjects; ++p) {
        const QString projectId = QStringLiteral("bench-%1").arg(p, 4, 10, QChar(u'0'));
        RTask task;
        task.taskId = projectId + QStringLiteral("-task");
        task.project = Link<RProject>(projectId);
        RProject project;
        project.projectId = projectId;
        project.fileName = projectId + QStringLiteral(".m4a");
        project.state = ProjectState::finished;
        project.latestTask = Link<RTask>(task.taskId);
        QList<RSubtitle> rows;
        rows.reserve(kRowsPerProject);
        for (int i = 0; i < kRowsPerProject; ++i) {
            RSubtitle row;
            row.projectId = projectId;
            row.projectName = project.fileName;
            row.taskId = task.taskId;
            row.oid = i;
            row.t0 = qint64(i) * 3000;
            row.t1 = row.t0 + 2500;
            row.text = words.sentence(6 + i % 7);
            if (i % 3 == 0)
                row.text1 = words.sentence(5 + i % 5);
            if (i % 50 == 0)
                row.memo = words.sentence(3);
            row.speaker = QStringLiteral("Speaker %1").arg(i % 4);
            row.createTime = start.addSecs(qint64(p) * kRowsPerProject + i);
            rows << row;
        }
        ObjectStore::write([&](WriteTxn& t) {
            t.add(task);
            t.add(project);
            t.addAll(rows);
        });
    }
    std::fprintf(stderr, "filled %d rows in %.1f s\n", kProjects * kRowsPerProject, double(clock.elapsed()) / 1000.0);
    // The filling's change notices, delivered before any search model exists.
    QCoreApplication::processEvents();
}

const QString kKeyword = QStringLiteral("RIVERS|École");

// The same selection for the bare shell: the hit tables' fields, the rows of
// every live project's latest task, either alternative in the text, the
// translation or the memo, newest first. The alternatives are literals here,
// as a person would type them into the shell.
QString bareQuery() {
    QStringList any;
    for (const QString& alternative : SearchQuery::alternatives(kKeyword))
        for (const char* field : {"text", "text1", "memo"})
            any << QStringLiteral("instr(lower(\"%1\"), lower('%2')) > 0").arg(QString::fromLatin1(field), alternative);
    return QStringLiteral(
               "SELECT id, createTime, projectId, speaker, text, oid, editable, marked, merge, dupli, split, "
               "replaced, warn, needFix, changed, wrapped, erased, highlight, match, memoState, mergeMark, dicted, mic "
               "FROM RSubtitle WHERE state IS 0 AND (projectId IS NULL OR projectId NOT IN ('sys.compile', "
               "'sys.preset')) AND taskId IN (SELECT latestTask FROM RProject WHERE state IS NOT 4 AND latestTask "
               "IS NOT NULL) AND (%1) ORDER BY createTime DESC;")
        .arg(any.join(QStringLiteral(" OR ")));
}

bool runBare(const QString& sqlite3, const QString& query) {
    QProcess shell;
    shell.setStandardOutputFile(QProcess::nullDevice());
    shell.start(sqlite3, {QStringLiteral("-batch"), QStringLiteral("-readonly"), g_databasePath, query});
    return shell.waitForFinished(120000) && shell.exitStatus() == QProcess::NormalExit && shell.exitCode() == 0;
}

void BM_TwoAlternativeSearch(benchmark::State& state) {
    fillDatabase();
    const QString sqlite3 = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (sqlite3.isEmpty()) {
        state.SkipWithError("the sqlite3 shell is not installed");
        return;
    }
    const QString query = bareQuery();
    SilentSearchPort port;
    SearchViewModel search(port);
    search.setTextKeyword(kKeyword);
    SideBySide sides;
    double queryMs = 0;
    bool ok = true;
    for (auto _ : state) {
        sides.round([&] { ok = ok && runBare(sqlite3, query); }, [&] { search.search(true); });
        // The share of finding the rows, on its own.
        QElapsedTimer clock;
        clock.start();
        SearchQuery::Filter filter;
        filter.alternatives = SearchQuery::alternatives(kKeyword);
        benchmark::DoNotOptimize(SearchHitList::evaluate(filter));
        queryMs += double(clock.nsecsElapsed()) / 1e6;
    }
    if (!ok) {
        state.SkipWithError("the sqlite3 shell failed on the query");
        return;
    }
    sides.report(state, "search");
    state.counters["query_ms"] = queryMs / double(state.iterations());
    state.counters["hits"] = double(search.hitCount());
}
BENCHMARK(BM_TwoAlternativeSearch)->Unit(benchmark::kMillisecond)->Iterations(5);

// Notes when the table's viewport has painted.
class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

void BM_PanelFirstRowsAfterTheSearch(benchmark::State& state) {
    fillDatabase();
    SilentSearchPort port;
    SearchViewModel search(port);
    QWidget host;
    host.resize(1200, 800);
    auto* panel = new SearchBarResultView(search, &host);
    host.show();
    PaintWatch watch;
    panel->table()->viewport()->installEventFilter(&watch);
    // Two keys in turn, so each search brings other hits to list.
    const QStringList keys{kKeyword, QStringLiteral("mountains|straße")};
    int turn = 0;
    double worstMs = 0;
    for (auto _ : state) {
        search.setTextKeyword(keys.at(turn++ % keys.size()));
        search.search(true);
        QElapsedTimer clock;
        clock.start();
        watch.painted = false;
        while (!watch.painted && clock.elapsed() < 10000)
            QApplication::processEvents();
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        worstMs = std::max(worstMs, ms);
        state.SetIterationTime(ms / 1000.0);
    }
    state.counters["worst_ms"] = worstMs;
    state.counters["hits"] = double(search.hitCount());
}
BENCHMARK(BM_PanelFirstRowsAfterTheSearch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);

} // namespace

int main(int argc, char** argv) {
    auto* dir = new QTemporaryDir;
    DateKit::pinLocalTimeZone();
    useOwnHome(dir->path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    {
        g_databasePath = dir->filePath(QStringLiteral("default.sqlite"));
        MDBHelper database(g_databasePath);
        ObjectStore::open();
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        ObjectStore::closeThreadConnection();
    }
    delete dir;
    return 0;
}
