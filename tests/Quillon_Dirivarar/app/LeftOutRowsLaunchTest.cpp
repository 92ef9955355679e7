// SPDX-License-Identifier: GPL-3.0-or-later
// A preset or a project whose stored engine this version does not know (a
// newer version's code, put in the file behind the program's back) is left
// out of what the program reads, and the person is told once, in the words
// of the alert the launch's wiring shows; the cell keeps its code. Another
// unknown value of a project is told in the same shape.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppPipeline.h"
#include "data/RProject.h"
#include "data/RProjectPreset.h"
#include "platform/objectstore/ObjectStore.h"
#include "presets/PresetStore.h"
#include "texts/Texts.h"

#include <QTest>

#include <sqlite3.h>

namespace {

// Runs one statement on the database file through a connection of its own,
// as another program (or an older copy of this one) would.
bool execBehindTheProgramsBack(const QString& path, const QString& sql) {
    sqlite3* db = nullptr;
    const bool opened = sqlite3_open(path.toUtf8().constData(), &db) == SQLITE_OK;
    const bool done = opened && sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return done;
}

class LeftOutRowsLaunchTest : public AppSessionTest {};

TEST_F(LeftOutRowsLaunchTest, APresetOrProjectOfAnUnknownKindIsLeftOutAndNamedOnce) {
    ModalCloser closer(true);
    RProjectPreset newer;
    newer.presetId = QStringLiteral("from-a-newer-version");
    newer.presetName = QStringLiteral("Meeting notes d'été");
    ObjectStore::write([&](WriteTxn& txn) { txn.add(newer); });
    const QString engineProject = addTranscribedProject(QStringLiteral("engine of a newer version"));
    const QString stateProject = addTranscribedProject(QStringLiteral("state of a newer version"));
    // The codes the two projects hold now, to put back at the end.
    const auto codes = ObjectStore::fieldValues<RProject>({QStringLiteral("engine"), QStringLiteral("state")},
                                                          Query().where(QStringLiteral("projectId"), engineProject));
    ASSERT_EQ(codes.size(), 1);
    const qint64 engineCode = std::get<qint64>(codes[0][0]);
    const qint64 stateCode = std::get<qint64>(codes[0][1]);

    const struct {
        const char* name;
        QString sql;
        std::function<void()> read;
        QString told;
        std::function<bool()> leftOut;
    } cases[] = {
        {"a preset's engine",
         QStringLiteral("UPDATE RProjectPreset SET engine = 99 WHERE presetId = 'from-a-newer-version'"),
         [] { session().pipeline().presets().reloadPresets(); },
         Texts::textThePreset1NamesAnEngineThisVersionDoesNotKno().arg(newer.presetName),
         [] { return !ObjectStore::object<RProjectPreset>(QStringLiteral("from-a-newer-version")); }},
        {"a project's engine",
         QStringLiteral("UPDATE RProject SET engine = 99 WHERE projectId = '%1'").arg(engineProject),
         [] { ObjectStore::objects<RProject>(); },
         Texts::textTheProject1NamesAnEngineThisVersionDoesNotKn().arg(engineProject),
         [&] { return !ObjectStore::object<RProject>(engineProject); }},
        {"a project's state",
         QStringLiteral("UPDATE RProject SET state = 9999 WHERE projectId = '%1'").arg(stateProject),
         [] { ObjectStore::objects<RProject>(); },
         Texts::textTheProject1HoldsAValueThisVersionDoesNotKnow().arg(stateProject),
         [&] { return !ObjectStore::object<RProject>(stateProject); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        closer.restart(true);
        ASSERT_TRUE(execBehindTheProgramsBack(database(), c.sql));
        // Read as the program reads: nothing throws, the row is not there.
        c.read();
        EXPECT_TRUE(c.leftOut());
        ASSERT_TRUE(QTest::qWaitFor([&] { return closer.alertTexts().contains(c.told); }, 30000))
            << "told: " << closer.alertTexts().join(u'|').toStdString();
        // Once: a later read tells it no more.
        c.read();
        QCoreApplication::processEvents();
        EXPECT_EQ(closer.alertTexts().count(c.told), 1);
    }
    bool found = false;
    for (const LeftOutRow& row : ObjectStore::leftOutRows())
        if (row.recordClass == QLatin1String("RProjectPreset") && row.key == newer.presetId && row.field == "engine")
            found = true;
    EXPECT_TRUE(found);
    // Set right again for the tests after this one.
    ASSERT_TRUE(execBehindTheProgramsBack(
        database(), QStringLiteral("DELETE FROM RProjectPreset WHERE presetId = 'from-a-newer-version'")));
    ASSERT_TRUE(execBehindTheProgramsBack(
        database(), QStringLiteral("UPDATE RProject SET engine = %1, state = %2 WHERE projectId IN ('%3', '%4')")
                        .arg(engineCode)
                        .arg(stateCode)
                        .arg(engineProject, stateProject)));
    EXPECT_TRUE(ObjectStore::object<RProject>(engineProject) && ObjectStore::object<RProject>(stateProject));
}

} // namespace
