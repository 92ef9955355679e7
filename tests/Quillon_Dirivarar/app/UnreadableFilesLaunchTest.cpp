// SPDX-License-Identifier: GPL-3.0-or-later
// The real program and the files it reads at its launch, on a private X
// server under openbox: a file it cannot understand (the settings file
// holding random bytes or a folder in its place, a stored list) is moved
// aside whole under a name beside it and named in one notice, never written
// over; settings found gone are told once, and neither brings the first
// start back (its welcome, the built-in roles again). The files are those
// whose readers set such a file aside, read from the sources, so a reader
// added later must be walked here. A settings file that takes no write, and
// the mark of a newer version kept in the settings, are told in words that
// name that file.
#include "Quillon_Dirivarar/app/LaunchedProgram.h"
#include "support/PrivateWindowManager.h"

#include "texts/Texts.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <functional>
#include <memory>

namespace {

constexpr int kWaitMs = 60000;
// What the log says of a first start.
const QString kFirstStart = QStringLiteral("🚗 first time init");

int shownDialogs(qint64 pid) {
    return shownWindowsOf(pid, QStringLiteral("_NET_WM_WINDOW_TYPE_DIALOG"));
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray randomBytes(qsizetype size, quint32 seed) {
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(seed);
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

// The roles in the database that are not deleted (state 4 is "deleted").
int liveRoles(const QString& database) {
    sqlite3* db = nullptr;
    int count = -1;
    if (sqlite3_open_v2(database.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM \"RLLMRole\" WHERE state IS NOT 4", -1, &st, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            count = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return count;
}

// The program's sources (paths from the checkout) that set a file aside.
QSet<QString> readersThatSetAside() {
    QSet<QString> found;
    const QDir checkout(QStringLiteral(QUILLON_SOURCE_DIR));
    for (const char* folder : {"Quillon_Dirivarar", "VelkKit", "Platform"}) {
        QDirIterator it(checkout.filePath(QLatin1String(folder)), {"*.cpp"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains("UnreadableFiles::moveAside("))
                found << checkout.relativeFilePath(file.fileName());
        }
    }
    return found;
}

class UnreadableFilesLaunchTest : public testing::Test {
protected:
    static void SetUpTestSuite() { s_windowManager = std::make_unique<PrivateWindowManager>(); }
    static void TearDownTestSuite() { s_windowManager.reset(); }
    void SetUp() override { ASSERT_TRUE(s_windowManager->error().isEmpty()) << s_windowManager->error().toStdString(); }

    static QString settingsFile(const LaunchedProgram& program) {
        return program.home() + QStringLiteral("/config/Quillon/Quillon.conf");
    }
    static QString dataFolder(const LaunchedProgram& program) {
        return program.home() + QStringLiteral("/data/Quillon");
    }

    // Launches and waits until the program shows its main window and as many
    // alerts as expected, then a while longer for one too many.
    static testing::AssertionResult launchShowing(LaunchedProgram& program, int dialogs, QProcess** launched) {
        *launched = program.launch();
        const qint64 pid = (*launched)->processId();
        if (!QTest::qWaitFor([&] { return shownWindowsOf(pid, QStringLiteral("_NET_WM_WINDOW_TYPE_NORMAL")) >= 1; },
                             kWaitMs))
            return testing::AssertionFailure()
                   << "no main window: " << (*launched)->readAllStandardError().constData();
        if (dialogs > 0 && !QTest::qWaitFor([&] { return shownDialogs(pid) >= dialogs; }, kWaitMs))
            return testing::AssertionFailure() << shownDialogs(pid) << " alerts shown, " << dialogs << " expected";
        // The alerts of the start come one after another: the next would be up
        // once the launch's own work is done, which --quit waits behind.
        if (shownDialogs(pid) != dialogs)
            return testing::AssertionFailure() << shownDialogs(pid) << " alerts shown, " << dialogs << " expected";
        return testing::AssertionSuccess();
    }

    static void quit(LaunchedProgram& program, QProcess* launched) {
        EXPECT_EQ(program.run({QStringLiteral("--quit")}), 0);
        EXPECT_TRUE(launched->waitForFinished(30000));
    }

    static inline std::unique_ptr<PrivateWindowManager> s_windowManager;
};

TEST_F(UnreadableFilesLaunchTest, EveryFileTheLaunchCannotReadIsMovedAsideWholeAndNamedOnce) {
    enum class Kind { settings, list };
    const struct Member {
        const char* name;
        const char* reader; // the source that sets it aside
        Kind kind;
        // Spoils the file (as a disk, a hand or another program leaves it);
        // gives its path.
        std::function<QString(const LaunchedProgram&)> spoil;
    } members[] = {
        {"the settings file holding 3,000 random bytes", "Platform/settings/UserDefaults.cpp", Kind::settings,
         [](const LaunchedProgram& program) {
             const QString path = settingsFile(program);
             EXPECT_TRUE(writeBytes(path, randomBytes(3000, 11)));
             return path;
         }},
        {"a folder in the settings file's place", "Platform/settings/UserDefaults.cpp", Kind::settings,
         [](const LaunchedProgram& program) {
             const QString path = settingsFile(program);
             EXPECT_TRUE(QFile::remove(path));
             EXPECT_TRUE(QDir().mkpath(path));
             EXPECT_TRUE(writeBytes(path + QStringLiteral("/Zoë's note.txt"), "kept"));
             return path;
         }},
        {"a batch's journal entry", "Quillon_Dirivarar/pipeline/BatchJournal.cpp", Kind::list,
         [](const LaunchedProgram& program) {
             const QString path = dataFolder(program) + QStringLiteral("/batches/d0e1f2.json");
             EXPECT_TRUE(writeBytes(path, randomBytes(700, 12)));
             return path;
         }},
        {"the record of the open editors", "Quillon_Dirivarar/app/CrashRecovery.cpp", Kind::list,
         [](const LaunchedProgram& program) {
             const QString path = dataFolder(program) + QStringLiteral("/editors.open");
             EXPECT_TRUE(writeBytes(path, "[{\"project\": \"cut off in the mid"));
             return path;
         }},
    };

    // Every reader that sets a file aside is walked.
    QSet<QString> walked;
    for (const Member& member : members)
        walked << QString::fromLatin1(member.reader);
    EXPECT_EQ(readersThatSetAside(), walked);

    for (const Member& member : members) {
        SCOPED_TRACE(member.name);
        LaunchedProgram program(LaunchedProgram::Screen::x11);
        program.launchAndQuit();
        const QString database = program.database();
        ASSERT_FALSE(database.isEmpty());
        const int roles = liveRoles(database);
        EXPECT_GT(roles, 0) << "the first start seeds the built-in roles";
        QSettings(settingsFile(program), QSettings::IniFormat).setValue(QStringLiteral("latest_speakers"), "Zoë;Ann");

        const QString path = member.spoil(program);
        const QFileInfo spoiled(path);
        const QByteArray before = spoiled.isFile() ? bytesOf(path) : bytesOf(path + QStringLiteral("/Zoë's note.txt"));
        ASSERT_FALSE(before.isEmpty());

        QProcess* launched = nullptr;
        ASSERT_TRUE(launchShowing(program, 1, &launched));
        // Named in the one notice, where it went beside it, whole.
        const QString aside = path + QStringLiteral(".unreadable");
        const QString logs = program.logs();
        EXPECT_TRUE(logs.contains(Texts::textQuillonCouldNotReadTheseFilesAndKeptEachOfTh())) << logs.toStdString();
        EXPECT_TRUE(logs.contains(QStringLiteral("%1 → %2").arg(path, aside))) << logs.toStdString();
        EXPECT_EQ(logs.contains(Texts::textQuillonStartsWithItsStandardSettingsYourProj()), member.kind == Kind::settings);
        EXPECT_EQ(QFileInfo(aside).isDir(), spoiled.isDir());
        EXPECT_EQ(spoiled.isFile() ? bytesOf(aside) : bytesOf(aside + QStringLiteral("/Zoë's note.txt")), before);
        // No first start again (its welcome, its demo projects) and no
        // second set of built-in roles.
        EXPECT_EQ(program.logs().count(kFirstStart), 1);
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
        quit(program, launched);
        EXPECT_EQ(liveRoles(database), roles);

        // Told once: the next launch finds what it reads and says nothing.
        ASSERT_TRUE(launchShowing(program, 0, &launched));
        quit(program, launched);
        EXPECT_EQ(bytesOf(aside).isEmpty() && spoiled.isFile(), false) << "the file set aside stays";
        EXPECT_EQ(liveRoles(database), roles);
        if (member.kind == Kind::list) {
            EXPECT_EQ(QSettings(settingsFile(program), QSettings::IniFormat).value("latest_speakers").toString(),
                      QStringLiteral("Zoë;Ann"))
                << "the settings are untouched";
        }
    }
}

// The settings file removed while the data stays: the start says so once and
// is no first start; the built-in roles an earlier version copied on each
// such start are merged into one of each.
TEST_F(UnreadableFilesLaunchTest, SettingsFoundGoneAreToldOnceAndSeedNothingAgain) {
    LaunchedProgram program(LaunchedProgram::Screen::x11);
    program.launchAndQuit();
    const QString database = program.database();
    const int roles = liveRoles(database);
    ASSERT_GT(roles, 0);
    // What an earlier version left after a start with its settings gone:
    // two copies of every built-in role, each under a key of its own.
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(database.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        char* error = nullptr;
        const int copied = sqlite3_exec(db,
                                        "CREATE TEMP TABLE copies AS SELECT * FROM \"RLLMRole\";"
                                        "UPDATE copies SET roleKey = '20250101' || rowid;"
                                        "UPDATE \"RLLMRole\" SET roleKey = '20240101' || rowid;"
                                        "INSERT INTO \"RLLMRole\" SELECT * FROM copies;",
                                        nullptr, nullptr, &error);
        EXPECT_EQ(copied, SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
    }
    ASSERT_EQ(liveRoles(database), 2 * roles);
    ASSERT_TRUE(QFile::remove(settingsFile(program)));

    QProcess* launched = nullptr;
    ASSERT_TRUE(launchShowing(program, 1, &launched));
    const QString logs = program.logs();
    EXPECT_TRUE(logs.contains(Texts::textQuillonsSettingsFileWasNotFoundSoQuillonStar().arg(settingsFile(program))))
        << logs.toStdString();
    EXPECT_EQ(program.logs().count(kFirstStart), 1) << "no first start again";
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
    quit(program, launched);
    EXPECT_EQ(liveRoles(database), roles) << "one of each built-in role";

    ASSERT_TRUE(launchShowing(program, 0, &launched));
    quit(program, launched);
    EXPECT_EQ(liveRoles(database), roles);
}

// The mark of the newest build that used the data lives in the settings
// file: the alert names that file, and moving it aside, as it says, lets
// the program start.
TEST_F(UnreadableFilesLaunchTest, TheNewerVersionAlertNamesTheFileHoldingTheMarkAndDoingWhatItSaysWorks) {
    LaunchedProgram program(LaunchedProgram::Screen::x11);
    program.launchAndQuit();
    {
        QSettings settings(settingsFile(program), QSettings::IniFormat);
        settings.setValue(QStringLiteral("app_data_build_version"), qint64(999999999));
    }
    QProcess* launched = program.launch();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownDialogs(launched->processId()) == 1; }, kWaitMs));
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
    ASSERT_TRUE(launched->waitForFinished(30000));
    const QString told = QString::fromLocal8Bit(launched->readAllStandardError());
    EXPECT_TRUE(told.contains(settingsFile(program))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("999999999"))) << told.toStdString();
    EXPECT_FALSE(told.contains(program.database())) << "the database holds no such mark";

    // As the alert says: the settings file moved aside.
    ASSERT_TRUE(QFile::rename(settingsFile(program), settingsFile(program) + QStringLiteral(" (newer)")));
    ASSERT_TRUE(launchShowing(program, 1, &launched)) << "the start says the settings were not found";
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
    quit(program, launched);
}

// A settings file on a disk that takes no write: a change is said, once.
TEST_F(UnreadableFilesLaunchTest, ASettingsFileThatTakesNoWriteIsSaid) {
    LaunchedProgram program(LaunchedProgram::Screen::x11);
    program.launchAndQuit();
    const QString folder = QFileInfo(settingsFile(program)).absolutePath();
    const QByteArray settings = bytesOf(settingsFile(program));
    // A small disk at the settings folder holding the file, then made read-only.
    ASSERT_EQ(QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                                           QStringLiteral("-o"), QStringLiteral("size=256k"),
                                                           QStringLiteral("tmpfs"), folder}),
              0);
    const auto unmount = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), folder}); });
    ASSERT_TRUE(writeBytes(settingsFile(program), settings));
    ASSERT_EQ(QProcess::execute(QStringLiteral("mount"),
                                {QStringLiteral("-o"), QStringLiteral("remount,ro"), folder}),
              0);

    // The launch itself writes settings (its count of launches): told once.
    QProcess* launched = nullptr;
    ASSERT_TRUE(launchShowing(program, 1, &launched));
    const QString logs = program.logs();
    EXPECT_TRUE(logs.contains(Texts::textQuillonsSettingsCannotBeSavedTo1SoTheChanges().arg(settingsFile(program))))
        << logs.toStdString();
    EXPECT_EQ(logs.count(Texts::textQuillonsSettingsCannotBeSavedTo1SoTheChanges().arg(settingsFile(program))), 1);
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
    quit(program, launched);
    EXPECT_EQ(bytesOf(settingsFile(program)), settings);
}

} // namespace
