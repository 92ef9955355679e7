// SPDX-License-Identifier: GPL-3.0-or-later
#include "FieldRoundTrip.h"
#include "MainRecordsFixture.h"

#include <QSignalSpy>

#include <sqlite3.h>

namespace {

// Checks the main records against a real database file: which tables it holds, how many fields the
// classes declare, what new records contain, and what happens to links and placeholder rows. The
// tests write through ObjectStore and read back through it, while storedTables opens the same file
// directly with SQLite, so the table check does not depend on the store's own account of its
// schema. The typed suite repeats one round-trip test for six record classes. The remaining tests
// share the fixture, which gives them a fresh file, so expected ids and counts start from nothing.
QStringList storedTables(const QString& path) {
    QStringList names;
    sqlite3* db = nullptr;
    // Read-only mode keeps the check from creating or changing the file it inspects.
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    // SQLite keeps internal tables under names starting with sqlite_; leaving them out lets the
    // caller compare an exact table count.
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'", -1,
                       &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        names.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))));
    // The statement is finalized before the close, because sqlite3_close refuses a connection that
    // still has open statements.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    names.sort();
    return names;
}

// A template because typed tests need one; inheriting the fixture gives the test for each listed
// class its own database file.
template <class R> class MainRecordRoundTrip : public MainRecordsTest {};
using MainRecordClasses = testing::Types<RProject, RTask, RSubtitle, RChunk, RFile, RChapter>;
TYPED_TEST_SUITE(MainRecordRoundTrip, MainRecordClasses);

TYPED_TEST(MainRecordRoundTrip, EveryFieldKeepsANonDefaultValue) {
    using R = TypeParam;
    // Stores the records that links can point to before the round trip begins, in one transaction,
    // whichever class is being tested.
    ObjectStore::write([](WriteTxn& t) {
        t.put(Perturb::target<RProjectPreset>());
        t.put(Perturb::target<RModel>());
        t.put(Perturb::target<RProjectGroup>());
        t.put(Perturb::target<RProject>());
        t.put(Perturb::target<RTask>());
        t.put(Perturb::target<RChapter>());
        // The copy differs from the first file in its id alone, raised by one, so the two stand as
        // separate records.
        RFile a = Perturb::target<RFile>(), b = a;
        b.id += 1;
        t.put(a);
        t.put(b);
    });
    expectEveryFieldRoundTrips<R>();
}

} // namespace

TEST_F(MainRecordsTest, FreshFileHasTheSchemaVersionAndEveryRecordClass) {
    EXPECT_EQ(ObjectStore::storedSchemaVersion(), 468);
    const QStringList tables = storedTables(path());
    // The names are 22 record classes plus RProject.streams, the table for a project's list of
    // files. That is why the file has 23 tables while recordClasses has 22 entries.
    for (const char* name :
         {"RJs",       "RDict",          "RFile",          "RProject",      "RLang",           "RTask",
          "RChunk",    "RModel",         "RMediaFormat",   "RLLMChat",      "RLLMRole",        "RSubtitle",
          "RTemplate", "RLLMChannel",    "RLLMConnect",    "RSearchKey",    "REditorHistory",  "RChapter",
          "RKit",      "RProjectPreset", "RMonitorFolder", "RProjectGroup", "RProject.streams"})
        EXPECT_TRUE(tables.contains(QLatin1String(name))) << name;
    // With all 23 names already found, the exact count rules out an extra table; on failure the
    // message prints the tables found.
    EXPECT_EQ(tables.size(), 23) << tables.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(MDBHelper::recordClasses().size(), 22);
}

TEST_F(MainRecordsTest, FieldTablesHaveTheirStoredNamesAndCounts) {
    EXPECT_EQ(RProject::fieldCount, 206);
    EXPECT_EQ(RTask::fieldCount, 90);
    EXPECT_EQ(RSubtitle::fieldCount, 61);
    EXPECT_EQ(RChunk::fieldCount, 15);
    EXPECT_EQ(RFile::fieldCount, 15);
    EXPECT_EQ(RChapter::fieldCount, 7);
    // Fields are looked up by stored name. A C++ member cannot be called virtual, a keyword, so
    // the schema has to carry that name separately, and the form with the underscore must not be
    // found.
    const ClassSchema rows = schemaOf<RSubtitle>();
    EXPECT_TRUE(rows.field(QStringLiteral("virtual")));
    EXPECT_FALSE(rows.field(QStringLiteral("virtual_")));
    EXPECT_TRUE(schemaOf<RTask>().field(QStringLiteral("taskViewTextAssiatant")));
}

TEST_F(MainRecordsTest, NewRecordsHoldTheirDefaults) {
    // The two clock readings enclose the construction of the records, so a createTime filled in by
    // default must fall between them, bounds included. Constructing a record outside the pair
    // would break the later checks.
    const QDateTime before = QDateTime::currentDateTime();
    const RTask t;
    const RSubtitle r;
    const RChunk c;
    const RFile f;
    const RChapter ch;
    const RProject p;
    const QDateTime after = QDateTime::currentDateTime();

    EXPECT_EQ(t.state, TaskState::inited);
    EXPECT_TRUE(t.showText);
    EXPECT_EQ(t.dgWhisperSize, DeepGramWhisperSize::medium);
    EXPECT_EQ(t.subNMaxTextCtx, 64);
    EXPECT_EQ(t.subBeamSize, 5.0f);
    // The f suffix matters: 0.1 as a double is not equal to 0.1f, so comparing against a double
    // literal would fail for a correct float default.
    EXPECT_EQ(t.subTemperatureInc, 0.1f);
    EXPECT_EQ(t.subEntropyThold, 2.8f);
    EXPECT_FALSE(t.finishTime || t.currentSpeed || t.currentRemainTime);
    EXPECT_TRUE(t.createTime >= before && t.createTime <= after);

    EXPECT_EQ(r.state, SubtitleState::normal);
    EXPECT_EQ(r.streamState, RealTimeStreamState::streaming);
    EXPECT_EQ(r.memoState, MemoState::hidden);
    // One assertion covers seven fields, so a single one that starts out with a value makes it
    // fail.
    EXPECT_FALSE(r.t0src || r.t1src || r.sid || r.chunkId || r.projectName || r.projectFileKind || r.detectedLang);
    EXPECT_TRUE(r.chapter.isNull());
    EXPECT_TRUE(r.needMergeSts.empty());

    EXPECT_EQ(c.activity, RChunkActivity::voice);
    EXPECT_EQ(c.state, RChunkState::normal);
    EXPECT_TRUE(c.task.isNull());
    EXPECT_TRUE(c.chunkTexts.isEmpty());
    EXPECT_FALSE(c.whisperCurrentChunkFirst);

    EXPECT_EQ(f.state, RFileState::inited);
    EXPECT_EQ(f.source, StreamSource::app);
    EXPECT_FALSE(f.appId);
    EXPECT_TRUE(f.createTime >= before && f.createTime <= after);

    EXPECT_FALSE(ch.endTime);
    EXPECT_FALSE(ch.duration);

    EXPECT_EQ(p.lang, QStringLiteral("auto"));
    EXPECT_EQ(p.audioSelected, -1);
    EXPECT_EQ(p.audioChannelsMeta, QStringLiteral("0"));
    EXPECT_EQ(p.recordVideoQuality, RRecordVideoQuality::low);
    EXPECT_EQ(p.recordLiveOutputTemplate, QStringLiteral("OBS"));
    EXPECT_EQ(p.wkAudioEncoder, RMLComputeUnits::cpuAndNeuralEngine);
    EXPECT_EQ(p.autoTransEngine, TransEngine::googleWeb);
    EXPECT_FALSE(p.editorLayout);
    EXPECT_EQ(p.temperatureInc, 0.4f);
}

// Builds links of both shapes, single ones (latestTask, chapter) and a list (streams), then
// removes their targets and expects the holders to remain with empty links.
TEST_F(MainRecordsTest, RemovingATargetClearsTheLinksToIt) {
    ObjectStore::write([](WriteTxn& t) {
        t.add(project(QStringLiteral("p1")));
        t.add(task(QStringLiteral("t1"), QStringLiteral("p1")));
        RFile f;
        f.id = 5;
        t.add(f);
        RChapter ch;
        ch.id = 3;
        t.add(ch);
        // The project and its task refer to each other. The project is added first without
        // latestTask, and the link is filled in once the task exists.
        t.modify<RProject>(QStringLiteral("p1"), [&](RProject& p) {
            p.latestTask = Link<RTask>(QStringLiteral("t1"));
            p.streams.append(f);
        });
        RSubtitle r = row(QStringLiteral("t1"), 0);
        r.chapter = Link<RChapter>::to(ch);
        t.add(r);
    });
    // A second transaction, so the removals act on links that are already committed.
    ObjectStore::write([](WriteTxn& t) {
        t.remove<RTask>(QStringLiteral("t1"));
        t.remove<RFile>(5);
        t.remove<RChapter>(3);
    });
    const auto p = ObjectStore::object<RProject>(QStringLiteral("p1"));
    EXPECT_TRUE(p->latestTask.isNull());
    EXPECT_TRUE(p->streams.isEmpty());
    EXPECT_TRUE(ObjectStore::objects<RSubtitle>().first().chapter.isNull());
}

TEST_F(MainRecordsTest, VirtualPlaceholderRowsAreCompletedOnce) {
    // Starting from an empty file, the call creates the full set of 44 rows.
    MDBHelper::initVirtualSubtitles();
    const Query virtualRows = Query().where(QStringLiteral("virtual"), true).orderBy(QStringLiteral("oid"));
    auto rows = ObjectStore::objects<RSubtitle>(virtualRows);
    ASSERT_EQ(rows.size(), 44);
    EXPECT_EQ(rows.first().id, 1);
    EXPECT_EQ(rows.last().id, 44);
    // On a fresh file oid is 10000 plus the id: id 1 has 10001 and id 44 has 10044.
    EXPECT_EQ(rows.first().oid, 10001.0);
    EXPECT_EQ(rows.last().oid, 10044.0);
    EXPECT_EQ(rows.first().tft, QStringLiteral("00:00:00,000 - 00:00:00,000"));
    EXPECT_EQ(rows.first().projectName, QStringLiteral("Virtual Placeholder"));
    EXPECT_EQ(rows.first().projectFileKind, ProjectFileKind::file);
    for (const auto& r : rows) {
        // One call marks just its first new row as chunkFirst and gives the whole batch the same
        // createTime.
        EXPECT_EQ(r.chunkFirst, r.id == 1);
        EXPECT_EQ(r.createTime, rows.first().createTime);
    }

    // Four removed: exactly four come back, continuing the order; ids stay above every id used.
    ObjectStore::write([](WriteTxn& t) {
        for (qint64 id : {41, 42, 43, 44})
            t.remove<RSubtitle>(id);
    });
    MDBHelper::initVirtualSubtitles();
    rows = ObjectStore::objects<RSubtitle>(virtualRows);
    ASSERT_EQ(rows.size(), 44);
    // The 40 remaining rows end at oid 10040, so index 40 is the first refilled row. Its oid
    // continues at 10041, but its id is 45, since 41 to 44 were used before and are not handed out
    // again.
    EXPECT_EQ(rows[40].oid, 10041.0);
    EXPECT_EQ(rows[40].id, 45);
    // The refill is a batch of its own, so its first row is marked chunkFirst although row 1
    // already carries the mark.
    EXPECT_TRUE(rows[40].chunkFirst);
    EXPECT_FALSE(rows[41].chunkFirst);

    // With 44 rows present a further call adds nothing. The count has no filter, so it would also
    // notice rows that are not virtual.
    MDBHelper::initVirtualSubtitles();
    EXPECT_EQ(ObjectStore::count<RSubtitle>(), 44);
}

// An ordinary row with id 500 does not count towards the 44, but it does move the ids: the new
// rows must start after it.
TEST_F(MainRecordsTest, VirtualRowsFollowTheRowsAlreadyStored) {
    RSubtitle r = row(QStringLiteral("t"), 1);
    r.id = 500;
    add(r);
    MDBHelper::initVirtualSubtitles();
    EXPECT_EQ(ObjectStore::maxOf<RSubtitle>(QStringLiteral("id")), 544.0);
    // 44 ids above 500 with a maximum of 544 leave no gap: they are exactly 501 to 544.
    EXPECT_EQ(ObjectStore::count<RSubtitle>(Query().where(QStringLiteral("id"), Query::Op::gt, qint64(500))), 44);
}
