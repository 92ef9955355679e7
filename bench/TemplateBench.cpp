// SPDX-License-Identifier: GPL-3.0-or-later
// Rendering an SRT template over 10,000 rows side by side with Debian's
// python3-jinja2 rendering the same template over the same rows in a python3
// process of its own. Each round times a new environment, the template parsed
// and the text rendered, on both sides; the jinja2 side times itself, so
// neither the pipe nor python's start counts. The two outputs are compared
// once before the rounds.
// - BM_SrtTemplateAgainstJinja: the engine alone (one for loop, two time
//   filters this benchmark registers). Target: ratio at most 1.
// - BM_ProjectTemplateAgainstJinja: the program's own render of a stored
//   10,000-row project, all of it timed and in the ratio: the rows read from
//   the database, the context built (row records, and the project's own
//   record, whose rows are read again only if a template asks for them) and
//   the text rendered, against jinja2 rendering rows python already holds
//   with the same fields. Target: ratio at most 1.5.
#include "BenchDatabase.h"
#include "SideBySide.h"

#include "pipeline/ProjectKit.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/template/TemplateEngine.h"
#include "tools/TemplateKit.h"
#include "vocab/TimeTexts.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

namespace {

// Both sides render this many rows. With the spacing in makeRows() the last one starts at
// 27,497,289 ms, or 07:38:17,289, so the hours stay within two digits.
constexpr int kRows = 10000;

// Both engines get this same text, so the python side needs filters named hms and millis that give
// the same strings as timeFilters(), or the comparison before the rounds fails. No line break
// follows either block tag, so the output does not depend on whether an engine trims one there.
const QString kTemplate = QStringLiteral("{% for st in subtitles %}{{ st.idx1 }}\n"
                                         "{{ st.t0|hms }},{{ st.t0|millis }} --> {{ st.t1|hms }},{{ st.t1|millis }}\n"
                                         "{{ st.text }}\n"
                                         "\n"
                                         "{% endfor %}");

struct Row {
    qint64 t0;
    qint64 t1;
    QString text;
};

std::vector<Row> makeRows() {
    std::vector<Row> rows;
    rows.reserve(kRows);
    for (int i = 0; i < kRows; ++i) {
        // The remainders vary the times while keeping the rows in order and apart. For i = 8 the
        // start is 22000 + 13 = 22013 and the end 22013 + 2100 + 333 = 24446, before the next
        // start at 24776. The longest row lasts 2544 ms and the closest starts are 2672 ms apart.
        const qint64 t0 = qint64(i) * 2750 + (i % 7) * 13;
        rows.push_back({t0, t0 + 2100 + (i % 5) * 111,
                        QStringLiteral("Row %1: the quick brown fox jumps over the lazy dog, ünïcödé").arg(i + 1)});
    }
    return rows;
}

// The keys must match both the names in kTemplate and those in the JSON the benchmark writes for
// python. The value is built before the rounds, so its cost is in no timing.
Template::Value makeSubtitles(const std::vector<Row>& rows) {
    Template::Array subtitles;
    subtitles.reserve(qsizetype(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Template::Dict row;
        row.emplace(QStringLiteral("idx1"), qint64(i + 1));
        row.emplace(QStringLiteral("t0"), rows[i].t0);
        row.emplace(QStringLiteral("t1"), rows[i].t1);
        row.emplace(QStringLiteral("text"), rows[i].text);
        subtitles.append(std::move(row));
    }
    return subtitles;
}

std::shared_ptr<Template::Extension> timeFilters() {
    auto extension = std::make_shared<Template::Extension>();
    extension->registerFilter(QStringLiteral("hms"),
                              Template::Filter([](const Template::Value& v, const Template::Array&) {
                                  // A value that is not an integer passes through unchanged
                                  // instead of being formatted.
                                  if (!v.isInt())
                                      return v;
                                  const qint64 ms = v.toInt();
                                  // Integer division drops the milliseconds, which the millis
                                  // filter prints: 3725042 gives 01:02:05. Minutes and seconds
                                  // wrap at 60 but hours do not, and since 2 is a minimum width,
                                  // 100 hours would print three digits.
                                  return Template::Value(QStringLiteral("%1:%2:%3")
                                                             .arg(ms / 3600000, 2, 10, QLatin1Char('0'))
                                                             .arg(ms / 60000 % 60, 2, 10, QLatin1Char('0'))
                                                             .arg(ms / 1000 % 60, 2, 10, QLatin1Char('0')));
                              }));
    extension->registerFilter(
        QStringLiteral("millis"), Template::Filter([](const Template::Value& v, const Template::Array&) {
            if (!v.isInt())
                return v;
            // Padded to three digits, as SRT needs: 3725042 leaves 42 and prints 042.
            return Template::Value(QStringLiteral("%1").arg(v.toInt() % 1000, 3, 10, QLatin1Char('0')));
        }));
    return extension;
}

// Each call registers the filters, builds the environment and parses the template again, so a
// caller that times it measures all of that and not just the rendering.
QString renderOurs(const Template::Value& subtitles) {
    const Template::Environment environment({timeFilters()});
    Template::Dict context;
    context.emplace(QStringLiteral("subtitles"), subtitles);
    return environment.render(kTemplate, std::move(context));
}

// The python3 process that renders with jinja2 on request.
class Jinja {
public:
    // Must succeed before render() or output() is called. On failure it returns false with the
    // reason in `problem`, which must not be null.
    bool start(const QString& folder, const QString& text, const QJsonArray& array, QString* problem) {
        QFile rowsFile(folder + "/rows.json");
        QFile templateFile(folder + "/template.txt");
        if (!rowsFile.open(QIODevice::WriteOnly) || !templateFile.open(QIODevice::WriteOnly)) {
            *problem = QStringLiteral("can't write the rows");
            return false;
        }
        rowsFile.write(QJsonDocument(array).toJson(QJsonDocument::Compact));
        templateFile.write(text.toUtf8());
        // Closing flushes both files, so python finds them complete when it starts.
        rowsFile.close();
        templateFile.close();
        // Python's error messages go straight to this process's stderr, so they show on the
        // console and cannot mix with the answers read from its stdout.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral("python3"),
                        {QStringLiteral(QUILLON_JINJA_SCRIPT), templateFile.fileName(), rowsFile.fileName()});
        // A python3 that cannot be started also ends up here, since readLine() then returns an
        // empty array.
        if (readLine() != "ready") {
            *problem = QStringLiteral("python3 with jinja2 did not start (install python3-jinja2)");
            return false;
        }
        return true;
    }

    // Milliseconds of one render.
    double render() {
        // One request line gets one answer line. The write is only buffered here; the wait inside
        // readLine() sends it.
        m_process.write("render\n");
        const QList<QByteArray> answer = readLine().split(' ');
        // The first field is in nanoseconds: 25000000 becomes 25.0 ms. first() is valid even for
        // an empty answer, because split() returns at least one element.
        return answer.first().toDouble() / 1e6;
    }

    // Has python write its render to `path` and reads the file back. Any failure gives an empty
    // string, which cannot equal a render of the rows, so the caller stops with an error.
    QString output(const QString& path) {
        m_process.write(("write " + path + "\n").toUtf8());
        if (readLine() != "written")
            return {};
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Closing the channel gives the script the end of its input; if it has not exited within five
    // seconds it is killed.
    ~Jinja() {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }

private:
    // Data may arrive in pieces, so this loops until a whole line is there. The 60 seconds apply
    // to each wait, not to the line as a whole. An empty result means that a wait failed.
    QByteArray readLine() {
        while (!m_process.canReadLine())
            if (!m_process.waitForReadyRead(60000))
                return {};
        return m_process.readLine().trimmed();
    }

    QProcess m_process;
};

void BM_SrtTemplateAgainstJinja(benchmark::State& state) {
    const std::vector<Row> rows = makeRows();
    const Template::Value subtitles = makeSubtitles(rows);
    QJsonArray array;
    for (std::size_t i = 0; i < rows.size(); ++i)
        array.append(QJsonObject{{QStringLiteral("idx1"), qint64(i + 1)},
                                 {QStringLiteral("t0"), rows[i].t0},
                                 {QStringLiteral("t1"), rows[i].t1},
                                 {QStringLiteral("text"), rows[i].text}});
    // Declared before `jinja`, so it is destroyed after it: the python process has ended before
    // its files are removed.
    QTemporaryDir folder;
    Jinja jinja;
    QString problem;
    if (!jinja.start(folder.path(), kTemplate, array, &problem)) {
        state.SkipWithError(problem.toStdString().c_str());
        return;
    }
    const QString ours = renderOurs(subtitles);
    if (ours != jinja.output(folder.path() + "/jinja.srt")) {
        state.SkipWithError("the two renders differ");
        return;
    }
    double oursMs = 0;
    double jinjaMs = 0;
    // The sides take turns at going first, so that neither gains from what the other leaves in the
    // caches or from a drift in machine speed.
    bool jinjaFirst = true;
    for (auto _ : state) {
        const auto timeOurs = [&] {
            QElapsedTimer timer;
            timer.start();
            benchmark::DoNotOptimize(renderOurs(subtitles).size());
            oursMs += double(timer.nsecsElapsed()) / 1e6;
        };
        if (jinjaFirst)
            jinjaMs += jinja.render();
        timeOurs();
        if (!jinjaFirst)
            jinjaMs += jinja.render();
        jinjaFirst = !jinjaFirst;
    }
    state.counters["jinja2_ms"] = jinjaMs / double(state.iterations());
    state.counters["ours_ms"] = oursMs / double(state.iterations());
    // A ratio of the totals over the same rounds, so a single slow round weighs only by its time.
    state.counters["ratio"] = oursMs / jinjaMs;
    state.counters["bytes"] = double(ours.toUtf8().size());
}
// An even count lets each side go first 15 times. The benchmark's own time column covers both
// sides together; the counters tell them apart.
BENCHMARK(BM_SrtTemplateAgainstJinja)->Unit(benchmark::kMillisecond)->Iterations(30);

// Our side alone, parse and render.
void BM_SrtTemplate(benchmark::State& state) {
    const Template::Value subtitles = makeSubtitles(makeRows());
    for (auto _ : state)
        benchmark::DoNotOptimize(renderOurs(subtitles).size());
}
BENCHMARK(BM_SrtTemplate)->Unit(benchmark::kMillisecond);

// Uses no filters: the times reach both engines as finished text, so the JSON for python must hold
// the same strings that TemplateKit::makeContext() supplies as t0f1 and t1f1.
const QString kProjectTemplate = QStringLiteral("{% for st in subtitles %}{{ st.idx1 }}\n"
                                                "{{ st.t0f1 }} --> {{ st.t1f1 }}\n"
                                                "{{ st.text }}\n"
                                                "\n"
                                                "{% endfor %}");

// A project whose latest task holds the rows.
RProject storeProject(const std::vector<Row>& rows) {
    RProject project;
    project.projectId = QStringLiteral("bench");
    project.fileName = QStringLiteral("bench.mp4");
    // Project and task point at each other by these ids, and each row repeats both, so the three
    // must agree.
    project.latestTask = Link<RTask>(QStringLiteral("bench-task"));
    RTask task;
    task.taskId = QStringLiteral("bench-task");
    task.project = Link<RProject>(project.projectId);
    // All the records go into one write transaction.
    ObjectStore::write([&](WriteTxn& t) {
        t.put(project);
        t.put(task);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            RSubtitle row;
            row.id = qint64(i + 1);
            row.oid = double(i + 1);
            row.projectId = project.projectId;
            row.taskId = task.taskId;
            row.t0 = rows[i].t0;
            row.t1 = rows[i].t1;
            row.tlen = rows[i].t1 - rows[i].t0;
            row.text = rows[i].text;
            t.add(row);
        }
    });
    return project;
}

QString renderProject(const RProject& project, const QList<RSubtitle>& rows) {
    return TemplateKit::render(kProjectTemplate, TemplateKit::makeContext(project, rows));
}

void BM_ProjectTemplateAgainstJinja(benchmark::State& state) {
    const std::vector<Row> rows = makeRows();
    const RProject project = storeProject(rows);
    QJsonArray array;
    for (std::size_t i = 0; i < rows.size(); ++i)
        array.append(QJsonObject{
            {QStringLiteral("idx1"), qint64(i + 1)},
            {QStringLiteral("t0f1"), TimeTexts::text(TimePosition::fromMilliseconds(rows[i].t0), TimeForm::srt)},
            {QStringLiteral("t1f1"), TimeTexts::text(TimePosition::fromMilliseconds(rows[i].t1), TimeForm::srt)},
            {QStringLiteral("text"), rows[i].text}});
    QTemporaryDir folder;
    Jinja jinja;
    QString problem;
    if (!jinja.start(folder.path(), kProjectTemplate, array, &problem)) {
        state.SkipWithError(problem.toStdString().c_str());
        return;
    }
    // This read and render only serve the comparison; the rounds read the rows again.
    const QList<RSubtitle> stored = ProjectKit::sortedSubtitles(project);
    const QString ours = renderProject(project, stored);
    if (ours != jinja.output(folder.path() + "/jinja.srt")) {
        state.SkipWithError("the two renders differ");
        return;
    }
    double oursMs = 0;
    double readMs = 0;
    double jinjaMs = 0;
    bool jinjaFirst = true;
    for (auto _ : state) {
        if (jinjaFirst)
            jinjaMs += jinja.render();
        QElapsedTimer timer;
        timer.start();
        const QList<RSubtitle> rows = ProjectKit::sortedSubtitles(project);
        readMs += double(timer.nsecsElapsed()) / 1e6;
        // Restarting splits the round: readMs has the database read, and oursMs here only the
        // context and the text, which is why the two are added below.
        timer.restart();
        benchmark::DoNotOptimize(renderProject(project, rows).size());
        oursMs += double(timer.nsecsElapsed()) / 1e6;
        if (!jinjaFirst)
            jinjaMs += jinja.render();
        jinjaFirst = !jinjaFirst;
    }
    // Our side is what the program does for an export: the rows read, the
    // context built and the text rendered (ours_ms, of it read_ms reading and
    // render_ms the rest), against jinja2 rendering rows python already holds.
    state.counters["jinja2_ms"] = jinjaMs / double(state.iterations());
    state.counters["ours_ms"] = (readMs + oursMs) / double(state.iterations());
    state.counters["read_ms"] = readMs / double(state.iterations());
    state.counters["render_ms"] = oursMs / double(state.iterations());
    state.counters["ratio"] = (readMs + oursMs) / jinjaMs;
}
BENCHMARK(BM_ProjectTemplateAgainstJinja)->Unit(benchmark::kMillisecond)->Iterations(20);

QTemporaryDir* g_dir = nullptr;

} // namespace

int main(int argc, char** argv) {
    // The project benchmark uses the ObjectStore without opening it itself, so the run goes
    // through this helper and not BENCHMARK_MAIN().
    return runInOwnHomeWithDatabase(argc, argv, g_dir);
}
