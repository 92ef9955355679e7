// SPDX-License-Identifier: GPL-3.0-or-later
#include "Quillon_Dirivarar/app/LaunchedProgram.h"
#include "Quillon_Dirivarar/media/MediaFixtures.h"

#include "subtitles/DocxWriter.h"
#include "support/DatabaseContents.h"
#include "velkkit/TextCatalogue.h"

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sqlite3.h>

namespace {

// The real program in a home of its own, on the offscreen platform.
using Program = LaunchedProgram;

TEST(Launch, ASecondLaunchChangesNothingInTheDatabase) {
    Program program;
    program.launchAndQuit();
    const QString database = program.database();
    ASSERT_FALSE(database.isEmpty());
    const QString first = databaseContents(database);
    EXPECT_TRUE(first.contains("demo-1")) << "the first launch adds the demo projects";
    program.launchAndQuit();
    EXPECT_EQ(databaseContents(database), first);
}

// The libraries of features a session may never use (Word documents, mail,
// the system recognizer) are opened on first use, not loaded with the program:
// each would cost every launch its own dependencies and symbol bindings.
TEST(Launch, TheLibrariesOfRareFeaturesAreNotLoadedAtStart) {
    Program program;
    QProcess* process = program.launch();
    ASSERT_TRUE(QTest::qWaitFor([&] { return program.logs().contains("current running "); }, 30000));
    QFile maps(QStringLiteral("/proc/%1/maps").arg(process->processId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    for (const char* library : {"/libzip.so", "/libcurl.so", "/libpocketsphinx.so"})
        EXPECT_FALSE(mapped.contains(library)) << library;
    EXPECT_EQ(program.run({"--quit"}), 0);
    EXPECT_TRUE(process->waitForFinished(20000));
}

// Like the program, this one does not link libzip: the first Word document
// opens it, and the document is a whole ZIP archive.
TEST(Launch, AWordDocumentOpensLibzipOnFirstUse) {
    const QByteArray document = DocxWriter::document(QStringLiteral("First line\nSecond line"));
    EXPECT_TRUE(document.startsWith("PK\x03\x04"));
    EXPECT_TRUE(document.contains("word/document.xml"));
    void* loaded = dlopen("libzip.so.4", RTLD_NOW | RTLD_NOLOAD);
    EXPECT_NE(loaded, nullptr);
    if (loaded)
        dlclose(loaded);
}

// One statement on the file, and the first column of its first row.
QString sql(const QString& path, const QString& statement) {
    sqlite3* db = nullptr;
    QString out;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, statement.toUtf8().constData(), -1, &st, nullptr);
        if (sqlite3_step(st) == SQLITE_ROW)
            out = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

// The interface language of the program's later launches, as the General
// preferences store it.
void chooseInterfaceLanguage(const Program& program, const char* language) {
    QSettings settings(program.home() + QStringLiteral("/config/Quillon/Quillon.conf"), QSettings::IniFormat);
    settings.setValue(QStringLiteral("app_custom_language"), QString::fromLatin1(language));
    settings.sync();
    ASSERT_EQ(settings.status(), QSettings::NoError);
}

// A text of the application's or the kit's table in a language.
QString wordingIn(const char* table, const char* language, const char* id) {
    TextCatalogue catalogue(QString::fromLatin1(table));
    catalogue.useLanguage(QString::fromLatin1(language));
    return catalogue.text(QString::fromLatin1(id));
}

// The texts a first launch writes for the person (the system kits, the
// dictionary's translation sample, the project groups) read, at each later
// launch, in the interface language then in force, whatever language wrote
// them; what the person changed in them stays as they wrote it.
TEST(Launch, TheFirstLaunchsTextsFollowTheInterfaceLanguageAndKeepThePersonsEdits) {
    Program program;
    program.launchAndQuit();
    const QString database = program.database();
    ASSERT_FALSE(database.isEmpty());
    const auto kit = [&](const char* field, const char* key) {
        return sql(database, QStringLiteral("SELECT %1 FROM RKit WHERE kitKey = '%2'").arg(field, key));
    };
    const auto sample = [&](const char* field) {
        return sql(database, QStringLiteral("SELECT %1 FROM RDict WHERE is_as_translate = 1").arg(field));
    };
    const QString defaultGroup = QStringLiteral("SELECT groupName FROM RProjectGroup WHERE groupName LIKE '🎶 %'");
    EXPECT_EQ(kit("name", "sys-reformatByPunctuation"), QString::fromUtf8("⛳ Reformat Based on Punctuation"));
    EXPECT_EQ(sample("keyword"), QStringLiteral("Hope to improve your productivity."));
    EXPECT_EQ(sql(database, defaultGroup), QString::fromUtf8("🎶 Default"));
    // The person renames one kit and one group.
    sql(database,
        QStringLiteral("UPDATE RKit SET name = 'Mein Zeilenumbruch' WHERE kitKey = 'sys-reformatByMaxLineChars'"));
    sql(database,
        QString::fromUtf8("UPDATE RProjectGroup SET groupName = '🎬 Filme von Zoë' WHERE groupName = '🎬 Movie'"));

    for (const char* language : {"de", "ja"}) {
        SCOPED_TRACE(language);
        chooseInterfaceLanguage(program, language);
        program.launchAndQuit();
        EXPECT_EQ(kit("name", "sys-reformatByPunctuation"),
                  QString::fromUtf8("⛳ ") + wordingIn("quillon", language, "textReformatBasedOnPunctuation"));
        EXPECT_EQ(kit("desc", "sys-reformatByPunctuation"),
                  wordingIn("quillon", language, "textBasedOnCommonSentenceEndingPunctuationMarksS"));
        EXPECT_EQ(kit("name", "sys-pasteOtherAppFormatA"), QString::fromUtf8("📋 ") +
                                                               wordingIn("quillon", language, "textPasteFormatedText") +
                                                               QStringLiteral(" - A"));
        EXPECT_EQ(kit("inputParamName", "sys-reformatByMaxLineChars"),
                  wordingIn("quillon", language, "textMaxCharacters"));
        EXPECT_EQ(kit("name", "sys-reformatByMaxLineChars"), QStringLiteral("Mein Zeilenumbruch"));
        EXPECT_EQ(kit("inputParam", "sys-reformatByMaxLineChars"), QStringLiteral("37"));
        EXPECT_EQ(sample("keyword"), wordingIn("quillon", language, "textHopeToImproveYourProductivity"));
        EXPECT_EQ(sample("replace"), QString::fromUtf8("생산성을 향상시키시길 바랍니다."));
        EXPECT_EQ(sql(database, defaultGroup), QString::fromUtf8("🎶 ") + wordingIn("velkkit", language, "sysDefault"));
        EXPECT_EQ(
            sql(database, QString::fromUtf8("SELECT count(*) FROM RProjectGroup WHERE groupName = '🎬 Filme von Zoë'")),
            QStringLiteral("1"));
    }
    // A Korean interface translates the sample into English.
    chooseInterfaceLanguage(program, "ko");
    program.launchAndQuit();
    EXPECT_EQ(sample("keyword"), wordingIn("quillon", "ko", "textHopeToImproveYourProductivity"));
    EXPECT_EQ(sample("replace"), QStringLiteral("Hope to improve your productivity."));
}

TEST(Launch, AProjectLeftRunningByAKilledProgramWaitsAfterTheNextLaunch) {
    Program program;
    program.launchAndQuit();
    const QString database = program.database();
    ASSERT_FALSE(database.isEmpty());
    sql(database, "UPDATE RProject SET state = 3 WHERE projectId = 'demo-1'");
    sql(database, "UPDATE RProject SET state = 2 WHERE projectId = 'demo-2'");
    program.launchAndQuit();
    EXPECT_EQ(sql(database, "SELECT count(*) FROM RProject WHERE state IN (2, 3)"), "0");
    EXPECT_EQ(sql(database, "SELECT state FROM RProject WHERE projectId = 'demo-1'"), "1");
    EXPECT_EQ(sql(database, "SELECT state FROM RProject WHERE projectId = 'demo-2'"), "1");
}

TEST(Launch, FilesOfALaterLaunchBecomeProjectsOfTheFirst) {
    MediaFixtures media;
    const QString wav = media.tone("handed over.wav", 1.0, 16000);
    Program program;
    QProcess* first = program.launch();
    ASSERT_TRUE(QTest::qWaitFor([&] { return program.listens(); }, 30000));
    EXPECT_EQ(program.run({wav}), 0) << "the later launch hands over and ends";
    EXPECT_EQ(first->state(), QProcess::Running);
    QTest::qWait(500);
    EXPECT_EQ(program.run({"--quit"}), 0);
    ASSERT_TRUE(first->waitForFinished(20000));
    EXPECT_TRUE(databaseContents(program.database()).contains(QUrl::fromLocalFile(wav).toString(QUrl::FullyEncoded)));
}

// Two launches a moment apart (a launcher that starts one program per file)
// become one program: the later one waits for the first to listen, hands its
// file over and ends, whenever it came. No crash is noted.
TEST(Launch, TwoLaunchesAMomentApartBecomeOneProgram) {
    MediaFixtures media;
    const QString first = media.tone("first one.wav", 1.0, 16000);
    const QString second = media.tone("second one.wav", 1.0, 16000);
    for (const int apartMs : {0, 50, 100, 200}) {
        SCOPED_TRACE(apartMs);
        Program program;
        QProcess* a = program.launch({first});
        QTest::qWait(apartMs);
        QProcess* b = program.launch({second});
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return a->state() == QProcess::NotRunning || b->state() == QProcess::NotRunning; }, 60000));
        QProcess* later = a->state() == QProcess::NotRunning ? a : b;
        QProcess* running = later == a ? b : a;
        EXPECT_EQ(later->exitCode(), 0) << later->readAllStandardError().constData();
        EXPECT_EQ(running->state(), QProcess::Running);
        ASSERT_TRUE(QTest::qWaitFor([&] { return program.listens(); }, 30000));
        // Both files reach the one program.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const QString contents = databaseContents(program.database());
                return contents.contains(QStringLiteral("first one.wav")) &&
                       contents.contains(QStringLiteral("second one.wav"));
            },
            30000));
        EXPECT_EQ(program.run({"--quit"}), 0);
        ASSERT_TRUE(running->waitForFinished(20000));
        EXPECT_FALSE(program.filesUnder(QStringLiteral("config")).contains(QStringLiteral("Crash on")));
        EXPECT_EQ(program.logs().count(QStringLiteral("another program listens")), 0);
    }
}

TEST(Launch, ADamagedDatabaseIsKeptAndTheUserToldWhereItIs) {
    Program program;
    program.launchAndQuit();
    const QString database = program.database();
    ASSERT_FALSE(database.isEmpty());
    QFile::remove(database + "-wal");
    QFile::remove(database + "-shm");
    QFile file(database);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // Keep the header, scramble the pages behind it.
    for (qsizetype i = 100; i < bytes.size(); i += 7)
        bytes[i] = char(bytes[i] ^ 0x5a);
    file.seek(0);
    file.write(bytes);
    file.close();

    QProcess* damaged = program.launch();
    // It does not end silently: it waits with its alert.
    EXPECT_FALSE(damaged->waitForFinished(4000));
    // It listens (a later --quit reaches it) but takes nothing to open.
    EXPECT_TRUE(program.listens());
    QFile after(database);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), bytes);
    EXPECT_TRUE(program.logs().contains(database)) << program.logs().right(2000).toStdString();
}

} // namespace

TEST(Launch, AKilledRunIsRecordedAsACrashAndTheDesktopEntryIsWrittenOnce) {
    Program program;
    program.launchAndQuit();
    EXPECT_TRUE(program.filesUnder(QStringLiteral("data/applications")).contains(QStringLiteral("Exec=")));
    EXPECT_FALSE(program.filesUnder(QStringLiteral("config")).contains(QStringLiteral("Crash on")))
        << "a clean quit is no crash";

    QProcess* killed = program.launch();
    // Killed once its session has begun (the window is up).
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return program.filesUnder(QStringLiteral("data")).contains(QStringLiteral("session.running")); }, 30000));
    killed->kill();
    ASSERT_TRUE(killed->waitForFinished(10000));
    // The killed program's socket file stays; the test waits for the new one.
    QFile::remove(program.socketPath());
    program.launchAndQuit();
    EXPECT_TRUE(program.filesUnder(QStringLiteral("config")).contains(QStringLiteral("Crash on")));
    EXPECT_EQ(program.logs().count(QStringLiteral("desktop entry installed")), 1)
        << "later launches found the entry current";
}

TEST(Launch, ATerminationRequestQuitsCleanlyAndIsNoCrash) {
    Program program;
    QProcess* terminated = program.launch();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return program.filesUnder(QStringLiteral("data")).contains(QStringLiteral("session.running")); }, 30000));
    terminated->terminate(); // SIGTERM, as the desktop session sends when it ends
    ASSERT_TRUE(terminated->waitForFinished(20000));
    EXPECT_EQ(terminated->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(terminated->exitCode(), 0);
    EXPECT_FALSE(program.filesUnder(QStringLiteral("data")).contains(QStringLiteral("session.running")));
    EXPECT_TRUE(program.logs().contains(QStringLiteral("termination requested: quitting")));

    program.launchAndQuit();
    EXPECT_FALSE(program.filesUnder(QStringLiteral("config")).contains(QStringLiteral("Crash on")));
}
