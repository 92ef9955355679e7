#include "DBServiceFixture.h"

#include "data/AppSafeKit.h"
#include "data/DBStartup.h"
#include "data/LangDBHelper.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "vocab/PersistedEnums.h"

#include <QFileInfo>

#include <sqlite3.h>

namespace {

// Every row of every table of the file, as text, to tell whether anything changed.
QString contentsOf(const QString& path) {
    sqlite3* db = nullptr;
    QString out;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return out;
    }
    QStringList tables;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        tables.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))));
    sqlite3_finalize(st);
    for (const QString& table : tables) {
        const QByteArray sql = "SELECT * FROM \"" + table.toUtf8() + "\"";
        sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
        out += table + QLatin1Char('\n');
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                const auto* text = sqlite3_column_text(st, i);
                out += (text ? QString::fromUtf8(reinterpret_cast<const char*>(text)) : QStringLiteral("NULL")) +
                       QLatin1Char('|');
            }
            out += QLatin1Char('\n');
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

} // namespace

TEST_F(DBServiceTest, BuildVersionGuardPairs) {
    struct Case {
        qint64 stored, running;
        bool accepted;
        qint64 storedAfter;
    };
    const Case cases[] = {
        {0, 812, true, 812}, {812, 812, true, 812}, {800, 812, true, 812}, {812, 800, false, 812}, {812, 0, false, 812},
    };
    for (const auto& c : cases) {
        SettingsStore::write(SettingsKey::app_data_build_version, c.stored);
        EXPECT_EQ(AppSafeKit::checkDatabaseBuildVersion(c.running), c.accepted) << c.stored << "/" << c.running;
        EXPECT_EQ(SettingsStore::read(SettingsKey::app_data_build_version), c.storedAfter)
            << c.stored << "/" << c.running;
    }
}

TEST_F(DBServiceTest, NewerBuildsDataIsRefusedBeforeTheDatabaseOpens) {
    ObjectStore::closeThreadConnection();
    const QString untouched = m_dir.filePath(QStringLiteral("newer.sqlite"));
    ObjectStore::configure(MDBHelper::configuration(untouched));
    SettingsStore::write(SettingsKey::app_data_build_version, qint64(812));
    EXPECT_FALSE(DBStartup::prepareDatabase(800));
    EXPECT_FALSE(QFileInfo::exists(untouched));
    EXPECT_TRUE(SettingsStore::read(SettingsKey::firstTimeStart));
}

TEST_F(DBServiceTest, SecondLaunchChangesNothing) {
    int registeredRuns = 0;
    DBStartup::registerStep(QStringLiteral("insertDemoDicts"), [&] { ++registeredRuns; });
    ASSERT_TRUE(DBStartup::prepareDatabase(812));
    DBStartup::clearRegisteredSteps();
    EXPECT_EQ(registeredRuns, 1);

    EXPECT_EQ(ObjectStore::object<RProject>(QStringLiteral("sys.compile"))->type, ProjectType::system);
    EXPECT_EQ(ObjectStore::object<RProject>(QStringLiteral("sys.preset"))->type, ProjectType::system);
    EXPECT_TRUE(
        ObjectStore::object<RProject>(QStringLiteral("sys.preset"))->fileUrl.endsWith(QLatin1String("/jfk.wav")));
    EXPECT_EQ(ObjectStore::count<RLang>(), 94);
    EXPECT_EQ(ObjectStore::count<RSubtitle>(), MDBHelper::virtualSubtitleCount);
    EXPECT_TRUE(ObjectStore::object<RProject>(QStringLiteral("demo-1"))->fileName.startsWith(QStringLiteral("✨")));
    EXPECT_EQ(ProjectDBHelper::allProjects().size(), 3);
    EXPECT_FALSE(SettingsStore::read(SettingsKey::firstTimeStart));

    ObjectStore::closeThreadConnection();
    const QString before = contentsOf(path());
    ASSERT_FALSE(before.isEmpty());
    ASSERT_TRUE(DBStartup::prepareDatabase(812));
    ObjectStore::closeThreadConnection();
    EXPECT_EQ(contentsOf(path()), before);
}

TEST_F(DBServiceTest, StepListInItsFixedOrder) {
    EXPECT_EQ(DBStartup::stepNames(),
              (QStringList{"seedSpeechModelCatalogue", "seedSpeechModelCatalogueV66", "initSystemCompileProject",
                           "initPresetProject", "initLangs", "initLangsV53", "initLangsV601", "initLangsV605",
                           "initBuiltInTemplates", "initBuiltInProcessors", "resetModelFlags", "fixProjectStates",
                           "fixTaskStates", "insertDemoDicts", "initVirtualSubtitles", "deleteUnfinishedFiles",
                           "fixPlayingFiles", "purgeDeletedRecords"}));
}

TEST_F(DBServiceTest, LanguageCatalogue) {
    LangDBHelper::initLangs(QStringLiteral("fr"));
    LangDBHelper::initLangsV53();
    LangDBHelper::initLangsV601();
    LangDBHelper::initLangsV605();
    const auto rows = ObjectStore::objects<RLang>(Query().orderBy(QStringLiteral("mOrder")));
    ASSERT_EQ(rows.size(), 94);
    struct Expect {
        qint64 order;
        const char* code;
        const char* iso;
        bool whisper, translate;
    };
    const Expect expected[] = {
        {0, "auto", nullptr, true, false}, {1, "en", "eng", true, true},     {2, "ar", "ara", false, false},
        {9, "fr", "fra", true, true},      {31, "vi", "vie", false, false},  {32, "af", "afr", false, false},
        {60, "cy", "cym", false, false},   {64, "yue", "zho", false, false}, {93, "yi", "yid", false, false},
    };
    for (const auto& e : expected) {
        const RLang& r = rows[e.order];
        EXPECT_EQ(r.mOrder, e.order);
        EXPECT_EQ(r.code, QString::fromLatin1(e.code)) << e.order;
        EXPECT_EQ(r.iso6392, e.iso ? std::optional<QString>(QString::fromLatin1(e.iso)) : std::nullopt) << e.code;
        EXPECT_EQ(r.whisper, e.whisper) << e.code;
        EXPECT_EQ(r.translate, e.translate) << e.code;
    }
    EXPECT_EQ(ObjectStore::count<RLang>(Query().where(QStringLiteral("iso6392"), QStringLiteral("zho"))), 2);
}

TEST_F(DBServiceTest, LanguageBlocksContinueAboveTheHighestOrder) {
    LangDBHelper::initLangs(QStringLiteral("nb"));
    ObjectStore::write([](WriteTxn& t) { t.modify<RLang>(QStringLiteral("vi"), [](RLang& r) { r.mOrder = 100; }); });
    LangDBHelper::initLangsV53();
    LangDBHelper::initLangsV601();
    EXPECT_EQ(LangDBHelper::lang(QStringLiteral("af"))->mOrder, 101);
    EXPECT_EQ(LangDBHelper::lang(QStringLiteral("am"))->mOrder, 130);
    EXPECT_EQ(ObjectStore::count<RLang>(Query().where(QStringLiteral("translate"), true)), 1);
    EXPECT_FALSE(LangDBHelper::lang(QStringLiteral("xx")));

    // An English row with its code already set: no row changes.
    ObjectStore::write([](WriteTxn& t) {
        t.modify<RLang>(QStringLiteral("en"), [](RLang& r) { r.iso6392 = QStringLiteral("eng"); });
    });
    LangDBHelper::initLangsV605();
    EXPECT_EQ(LangDBHelper::lang(QStringLiteral("fr"))->iso6392, std::nullopt);
}
