// SPDX-License-Identifier: GPL-3.0-or-later
#include "Quillon_Dirivarar/app/LaunchedProgram.h"
#include "Quillon_Dirivarar/media/MediaFixtures.h"

#include "engines/coreml/ParakeetEngine.h"
#include "engines/coreml/ParakeetRun.h"
#include "subtitles/DocxWriter.h"
#include "support/DatabaseContents.h"
#include "velkkit/TextCatalogue.h"
#include "vocab/PersistedEnums.h"

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QVariant>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sqlite3.h>

#include <functional>
#include <map>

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
// the system recognizer, recording through the sound server or the desktop's
// screen sharing, the installed programs' entries, transcribing with
// whisper.cpp or Parakeet) are opened on first use, not loaded with the
// program: each would cost every launch its own dependencies and symbol
// bindings. The log's formatting is compiled in. Watched at a later launch:
// the first reads its demo projects' media, which opens libav and with it
// GIO.
TEST(Launch, TheLibrariesOfRareFeaturesAreNotLoadedAtStart) {
    Program program;
    program.launchAndQuit();
    const qsizetype shown = program.logs().count(QStringLiteral("current running "));
    QProcess* process = program.launch();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return program.logs().count(QStringLiteral("current running ")) > shown; }, 30000));
    QFile maps(QStringLiteral("/proc/%1/maps").arg(process->processId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    for (const char* library : {"/libzip.so", "/libcurl.so", "/libpocketsphinx.so", "/libpulse.so", "/libsndfile.so",
                                "/libpipewire-0.3.so", "/libwhisper.so", "/libparakeet.so", "/libggml",
                                "/libgio-2.0.so", "/libgobject-2.0.so", "/libmount.so", "/libspdlog.so", "/libfmt.so"})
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

// About a minute and a half of speech, in sentences with pauses between
// them, spoken so many times over, as a person's recording: AAC at 48 kHz in
// stereo, in a file whose name has a blank, an apostrophe and a letter beyond
// ASCII.
QString spokenRecording(const MediaFixtures& media, int times = 1) {
    const QString spoken = media.path(QStringLiteral("spoken.wav"));
    QProcess espeak;
    espeak.start(
        QStringLiteral("espeak-ng"),
        {QStringLiteral("-v"), QStringLiteral("en-us"), QStringLiteral("-w"), spoken,
         QStringLiteral("Good morning and welcome to the weekly meeting of the garden club. Today we talk about the "
                        "spring planting and the water supply. The first point is the order of seeds for the new "
                        "beds near the fence. We need carrots, beans, peas and three kinds of lettuce. The second "
                        "point is the water tank behind the shed, which has a leak at the bottom. Peter looked at it "
                        "last week and thinks a new valve will be enough. The third point is the summer party in "
                        "July. Everybody is asked to bring one dish and one chair. The music will be played by the "
                        "school band from the village. After the break we look at the pictures of the last harvest. "
                        "The tomatoes were very good this year, but the potatoes were small. Next year we will try a "
                        "different field for them. Thank you all for coming, and see you again next week. The "
                        "meeting is closed, and the coffee is ready in the kitchen.")});
    if (!espeak.waitForFinished(60000) || espeak.exitCode() != 0)
        return {};
    const QString name = QStringLiteral("Lena's Treffen über Gärten.m4a");
    const QString once =
        media.make(times == 1 ? name : QStringLiteral("spoken once.m4a"),
                   {QStringLiteral("-i"), spoken, QStringLiteral("-ar"), QStringLiteral("48000"), QStringLiteral("-ac"),
                    QStringLiteral("2"), QStringLiteral("-c:a"), QStringLiteral("aac")});
    if (times == 1 || once.isEmpty())
        return once;
    // The encoded speech over and over, copied: encoding half an hour anew takes minutes on a busy machine.
    return media.make(name, {QStringLiteral("-stream_loop"), QString::number(times - 1), QStringLiteral("-i"), once,
                             QStringLiteral("-c"), QStringLiteral("copy")});
}

// The project made of the recording, its latest task and that task's rows
// (their keys and texts in order) in the program's database.
struct RunRecord {
    QString projectId;
    QString taskId;
    QString taskState;
    QString rows;
    int rowCount = 0;
};
RunRecord runRecord(const QString& database) {
    RunRecord r;
    r.projectId = sql(database, "SELECT projectId FROM RProject WHERE fileName LIKE '%Treffen%'");
    if (r.projectId.isEmpty())
        return r;
    r.taskId = sql(database, QStringLiteral("SELECT latestTask FROM RProject WHERE projectId = '%1'").arg(r.projectId));
    if (r.taskId.isEmpty())
        return r;
    const QString live = QStringLiteral("FROM RSubtitle WHERE taskId = '%1' AND state != 4").arg(r.taskId);
    r.taskState = sql(database, QStringLiteral("SELECT state FROM RTask WHERE taskId = '%1'").arg(r.taskId));
    r.rowCount = sql(database, QStringLiteral("SELECT count(*) ") + live).toInt();
    r.rows = sql(database, QStringLiteral("SELECT group_concat(id || ' ' || text, '|') FROM (SELECT id, text ") + live +
                               QStringLiteral(" ORDER BY oid)"));
    return r;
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

// A transcription that the program's end cuts off half-way (killed outright
// while the engine works through a spoken recording) has stored the rows it
// made so far: they are in the database when the program dies, the next
// launch keeps every one of them, pauses the task, and says once, on the
// project's row, that they are kept and that starting it goes on from where
// it stopped. One test for each engine of the code's list: those that cannot
// run a file here say why.
class KilledRunLaunch : public testing::TestWithParam<StoredEnumEntry<TranscribeEngine, qint64>> {};

TEST_P(KilledRunLaunch, ARunKilledHalfWayKeepsItsRowsAndTheNextLaunchSaysSo) {
    struct Runs {
        // The settings that send new files to it (started at once).
        QList<QPair<QString, QVariant>> settings;
        // Puts its model into the home; false when the build could not make one.
        std::function<bool(const Program&)> prepare;
        // The recording spoken so many times over: long enough that the run
        // is still at work once it has stored rows.
        int times;
    };
    const QString parakeetModel = QStringLiteral("parakeet-tdt-0.6b-v3-coreml");
    const std::map<TranscribeEngine, Runs> runs = {
        // The system recognizer, on Debian's English model.
        {TranscribeEngine::apple,
         {{{QStringLiteral("latest_engine"), 6}, {QStringLiteral("latest_use_model_apple"), QStringLiteral("en_US")}},
          [](const Program&) { return true; },
          1}},
        // Parakeet on the generated model that hears a letter every 80 ms: a
        // row for each piece of at most a minute, a piece in well under a
        // second on one thread (more threads wait on each other over the
        // model's tiny steps), so half an hour of speech.
        {TranscribeEngine::parakeet,
         {{{QStringLiteral("latest_engine"), 8},
           {QStringLiteral("latest_use_model_parakeet"), parakeetModel},
           {QStringLiteral("latest_threads"), 1}},
          [&](const Program& program) {
#ifdef QUILLON_PARAKEET_SPEAKING_MODEL
              // The program's own models folder, under its home's data folder.
              const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
              const QString folder =
                  QDir(program.home() + QStringLiteral("/data"))
                      .filePath(QDir(dataHome).relativeFilePath(*ParakeetRun::modelFolderPath(parakeetModel)));
              return QDir().mkpath(folder) && QFile::copy(QStringLiteral(QUILLON_PARAKEET_SPEAKING_MODEL),
                                                          QDir(folder).filePath(ParakeetEngine::kModelFileName));
#else
              Q_UNUSED(program);
              return false;
#endif
          },
          20}},
    };
    const std::map<TranscribeEngine, const char*> cannot = {
        {TranscribeEngine::localWhisper, "no weights can be had here, and whisper.cpp's weightless test model hears "
                                         "nothing: a run of it has no rows to keep"},
        {TranscribeEngine::whisperkit, "it runs whisper.cpp's weightless test model here, which hears nothing"},
        {TranscribeEngine::deepgram, "a service reached over HTTPS alone, whose one reply holds all the rows"},
        {TranscribeEngine::openAIRealtimeAPI, "a live engine: it transcribes what is recorded, not a file"},
        {TranscribeEngine::importFromMedia, "it takes the subtitle streams a file holds: no recognition runs"},
    };
    const auto& entry = GetParam();
    if (const auto reason = cannot.find(entry.value); reason != cannot.end())
        GTEST_SKIP() << entry.name << " cannot run here: " << reason->second;
    const auto found = runs.find(entry.value);
    ASSERT_NE(found, runs.end()) << "the engine " << entry.name
                                 << " has no case: run it, or say why it cannot run here";
    const Runs& c = found->second;
    MediaFixtures media;
    Program program;
    program.launchAndQuit();
    const QString database = program.database();
    ASSERT_FALSE(database.isEmpty());
    if (!c.prepare(program))
        GTEST_SKIP() << "no test model of " << entry.name << " could be made here: install python3-numpy and rebuild";
    const QString recording = spokenRecording(media, c.times);
    ASSERT_FALSE(recording.isEmpty()) << "espeak-ng and ffmpeg make the recording";
    {
        QSettings settings(program.home() + QStringLiteral("/config/Quillon/Quillon.conf"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("auto_start_transcribe"), true);
        for (const auto& [key, value] : c.settings)
            settings.setValue(key, value);
        settings.sync();
        ASSERT_EQ(settings.status(), QSettings::NoError);
    }

    QProcess* killed = program.launch({recording});
    // Killed once the run has stored some rows and is still at work.
    RunRecord atKill;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            atKill = runRecord(database);
            return atKill.rowCount >= 2;
        },
        240000))
        << "no rows were stored while the run went on; the task's state is " << atKill.taskState.toStdString() << "\n"
        << program.logs().right(3000).toStdString();
    killed->kill();
    ASSERT_TRUE(killed->waitForFinished(10000));
    atKill = runRecord(database);
    ASSERT_NE(atKill.taskState, QStringLiteral("3")) << "the run had ended before the kill";
    EXPECT_EQ(sql(database, QStringLiteral("SELECT state FROM RProject WHERE projectId = '%1'").arg(atKill.projectId)),
              QStringLiteral("3"))
        << "the project was running";

    QFile::remove(program.socketPath());
    program.launchAndQuit();
    const RunRecord after = runRecord(database);
    EXPECT_EQ(after.taskId, atKill.taskId);
    EXPECT_EQ(after.rows, atKill.rows) << "every stored row stays, none twice";
    EXPECT_EQ(after.taskState, QStringLiteral("2")) << "the task waits, paused";
    EXPECT_EQ(sql(database, QStringLiteral("SELECT state FROM RProject WHERE projectId = '%1'").arg(after.projectId)),
              QStringLiteral("1"));
    EXPECT_EQ(
        sql(database, QStringLiteral("SELECT stateMsg FROM RProject WHERE projectId = '%1'").arg(after.projectId)),
        wordingIn("quillon", "en", "textTheLastRunWasCutOffWhenTheProgramEndedTheRow"));
    EXPECT_EQ(wordingIn("quillon", "en", "textTheLastRunWasCutOffWhenTheProgramEndedTheRow"),
              QStringLiteral("The last run was cut off when the program ended; the rows it had stored are kept. "
                             "Start it to go on from where it stopped."));
}

void PrintTo(const StoredEnumEntry<TranscribeEngine, qint64>& entry, std::ostream* out) {
    *out << entry.name;
}

INSTANTIATE_TEST_SUITE_P(EveryEngine, KilledRunLaunch, testing::ValuesIn(StoredEnumTables::TranscribeEngine::entries),
                         [](const auto& info) { return std::string(info.param.name); });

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
