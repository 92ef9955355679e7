// SPDX-License-Identifier: GPL-3.0-or-later
// Importing a dictionary file of 50,000 entries side by side with python3
// doing the same with its csv and sqlite3 modules.
// - Ours: the file read, decoded and parsed, an entry made from every row and
//   all of them added in one write transaction to a fresh database (made and
//   opened before the clock starts, as the program's database is open when
//   the user imports).
// - python3: one whole process run: start-up, the file read with the csv
//   module (tab delimiter), the same entry fields made (random id, priority
//   read as an integer, six flags from the option letters) and the rows
//   inserted in one transaction into a fresh table of the same fourteen
//   columns. "python_inner_ms" is the share the script times itself, without
//   the interpreter's start.
// Both sides first read the file once and compare what they read.
// Target: ratio at most 2.
#include "BenchDatabase.h"
#include "SideBySide.h"

#include "data/MDBHelper.h"
#include "data/RDict.h"
#include "dict/DictFile.h"
#include "platform/objectstore/ObjectStore.h"
#include "velkkit/DateKit.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <variant>

namespace {

constexpr int kEntries = 50000;

// The reference: argv tsv path, database path, and "check" to print the
// digest of the keywords read instead of timing.
const char* const kPythonImport = R"PY(
import csv, hashlib, random, sqlite3, string, sys, time
start = time.perf_counter()
tsv, db = sys.argv[1], sys.argv[2]
letters = string.ascii_lowercase + "1234567890"
def priority(text):
    t = text.lstrip()
    body = t[1:] if t[:1] in "+-" else t
    if not body or not all("0" <= c <= "9" for c in body):
        return 0
    v = int(t)
    return v if -2**63 <= v < 2**63 else 0
now = time.time()
rows = []
keywords = []
with open(tsv, newline="", encoding="utf-8-sig") as f:
    for r in csv.DictReader(f, delimiter="\t"):
        o = (r.get("options") or "")[:6].ljust(6, "N")
        p = r.get("priority") or ""
        k = r.get("keyword") or ""
        keywords.append(k)
        rows.append(("".join(random.choices(letters, k=10)), k, r.get("replace") or "", now, priority(p), p,
                     o[2] == "Y", o[3] == "Y", o[1] == "Y", o[0] == "Y", o[4] == "Y", o[5] == "Y", False, 0))
if len(sys.argv) > 3:
    print(len(rows), hashlib.sha1("\x1f".join(keywords).encode()).hexdigest())
    sys.exit(0)
con = sqlite3.connect(db)
con.execute('CREATE TABLE RDict (id TEXT PRIMARY KEY, keyword TEXT, replace TEXT, create_time REAL, '
            'priority INTEGER, priority_str TEXT, is_disabled INTEGER, is_as_translate INTEGER, is_regex INTEGER, '
            'is_fav INTEGER, is_case_sensitive INTEGER, is_word INTEGER, deleted INTEGER, "group" INTEGER)')
with con:
    con.executemany("INSERT INTO RDict VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)", rows)
con.close()
print((time.perf_counter() - start) * 1000)
)PY";

// Mixed entries as a user's dictionary holds them: plain corrections, whole
// words, patterns, whole-row translations, a few with quoted fields.
QList<RDict> benchEntries() {
    QList<RDict> entries;
    entries.reserve(kEntries);
    for (int i = 0; i < kEntries; ++i) {
        RDict d;
        switch (i % 10) {
        case 0:
            d.keyword = QStringLiteral("(Kepler)-(\\d+)%1").arg(i);
            d.replace = QStringLiteral("$1 $2");
            d.is_regex = true;
            break;
        case 1:
            d.keyword = QStringLiteral("Hope to improve your productivity %1.").arg(i);
            d.replace = QStringLiteral("생산성을 향상시키시길 바랍니다 %1.").arg(i);
            d.is_as_translate = true;
            break;
        case 2:
            d.keyword = QStringLiteral("say \"term%1\"").arg(i);
            d.replace = QStringLiteral(" quoted, with a leading space");
            break;
        case 3:
            d.keyword = QStringLiteral("word%1").arg(i);
            d.replace = QStringLiteral("Word%1").arg(i);
            d.is_word = true;
            d.is_case_sensitive = true;
            break;
        default:
            d.keyword = QStringLiteral("misheard name %1").arg(i);
            d.replace = QStringLiteral("Correct Name %1, café").arg(i);
            break;
        }
        if (i % 7 == 0)
            d.priority_str = QString::number(i % 100);
        d.is_fav = i % 13 == 0;
        d.is_disabled = i % 17 == 0;
        entries << d;
    }
    return entries;
}

// Milliseconds of each step of our import, summed over the rounds.
struct Steps {
    double read = 0;
    double parse = 0;
    double entries = 0;
    double store = 0;
};

// Reads, decodes and parses the file, makes the entries and stores them.
qsizetype importFile(const QString& path, Steps& steps) {
    QElapsedTimer timer;
    timer.start();
    auto lap = [&](double& step) {
        step += double(timer.nsecsElapsed()) / 1e6;
        timer.restart();
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const std::optional<QString> text = DictFile::decode(file.readAll());
    if (!text)
        return -1;
    lap(steps.read);
    auto parsed = DictFile::parse(*text);
    if (std::holds_alternative<DictFile::ParseError>(parsed))
        return -1;
    const QList<DictFile::Row>& rows = std::get<QList<DictFile::Row>>(parsed);
    lap(steps.parse);
    QList<RDict> entries;
    entries.reserve(rows.size());
    for (const DictFile::Row& row : rows)
        entries.append(DictFile::entryFromRow(row, 0));
    lap(steps.entries);
    ObjectStore::write([&](WriteTxn& t) { t.addAll(entries); });
    lap(steps.store);
    return entries.size();
}

QByteArray ourDigest(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    auto parsed = DictFile::parse(DictFile::decode(file.readAll()).value_or(QString()));
    if (std::holds_alternative<DictFile::ParseError>(parsed))
        return {};
    QStringList keywords;
    for (const DictFile::Row& row : std::get<QList<DictFile::Row>>(parsed))
        keywords << row.value(QStringLiteral("keyword"));
    return QByteArray::number(keywords.size()) + ' ' +
           QCryptographicHash::hash(keywords.join(QChar(0x1f)).toUtf8(), QCryptographicHash::Sha1).toHex();
}

QByteArray runPython(const QStringList& arguments, bool* ok) {
    QProcess python;
    python.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    python.start(QStringLiteral("python3"),
                 QStringList{QStringLiteral("-c"), QString::fromUtf8(kPythonImport)} + arguments);
    *ok = python.waitForFinished(120000) && python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
    return python.readAllStandardOutput().trimmed();
}

void BM_DictImportAgainstPython(benchmark::State& state) {
    QTemporaryDir folder;
    const QString tsv = folder.filePath(QStringLiteral("quillon.tsv"));
    {
        QFile file(tsv);
        if (!file.open(QIODevice::WriteOnly) || file.write(DictFile::exportText(benchEntries())) < 0) {
            state.SkipWithError("can't write the dictionary file");
            return;
        }
    }
    bool ok = false;
    const QByteArray theirs =
        runPython({tsv, folder.filePath(QStringLiteral("check.sqlite")), QStringLiteral("check")}, &ok);
    if (!ok) {
        state.SkipWithError("python3 with its csv and sqlite3 modules did not run");
        return;
    }
    if (theirs != ourDigest(tsv)) {
        state.SkipWithError("the two readers read different keywords");
        return;
    }

    SideBySide sides;
    double innerMs = 0;
    Steps steps;
    int round = 0;
    bool failed = false;
    for (auto _ : state) {
        ++round;
        const QString ourDatabase = folder.filePath(QStringLiteral("ours-%1.sqlite").arg(round));
        const QString theirDatabase = folder.filePath(QStringLiteral("python-%1.sqlite").arg(round));
        ObjectStore::closeThreadConnection();
        ObjectStore::configure(MDBHelper::configuration(ourDatabase));
        ObjectStore::open();
        qsizetype imported = 0;
        sides.round(
            [&] {
                bool ran = false;
                innerMs += runPython({tsv, theirDatabase}, &ran).toDouble();
                failed = failed || !ran;
            },
            [&] { imported = importFile(tsv, steps); });
        failed = failed || imported != kEntries || ObjectStore::count<RDict>() != kEntries;
        ObjectStore::closeThreadConnection();
        for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(ourDatabase + suffix);
        QFile::remove(theirDatabase);
    }
    if (failed) {
        state.SkipWithError("an import did not store every entry");
        return;
    }
    sides.report(state, "ours");
    const double rounds = double(state.iterations());
    state.counters["python_inner_ms"] = innerMs / rounds;
    state.counters["read_ms"] = steps.read / rounds;
    state.counters["parse_ms"] = steps.parse / rounds;
    state.counters["entries_ms"] = steps.entries / rounds;
    state.counters["store_ms"] = steps.store / rounds;
    state.counters["entries"] = kEntries;
}
BENCHMARK(BM_DictImportAgainstPython)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);

} // namespace

int main(int argc, char** argv) {
    // The time zone pinned as the application pins it at its start.
    DateKit::pinLocalTimeZone();
    QTemporaryDir* home = nullptr;
    return runInOwnHomeWithDatabase(argc, argv, home);
}
