// SPDX-License-Identifier: GPL-3.0-or-later
// The real program ends within moments whatever alerts it has open, asked by
// SIGTERM, SIGHUP or a later launch's --quit: here the alerts of files that
// cannot be read, the first opened inside the launch itself and the later
// ones handed in by later launches, on a private X server under a window
// manager (openbox) as a desktop shows them. A later launch that finds the
// program quitting says so and opens nothing.
#include "Quillon_Dirivarar/app/LaunchedProgram.h"
#include "support/PrivateWindowManager.h"

#include "Quillon_Dirivarar/media/MediaFixtures.h"
#include "texts/Texts.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

namespace {

// The windows of the process that the window manager shows as dialogs (the
// program's alerts are).
int shownDialogs(qint64 pid) {
    return shownWindowsOf(pid, QStringLiteral("_NET_WM_WINDOW_TYPE_DIALOG"));
}

class QuitLaunchTest : public testing::Test {
protected:
    static void SetUpTestSuite() { s_windowManager = std::make_unique<PrivateWindowManager>(); }
    static void TearDownTestSuite() { s_windowManager.reset(); }
    void SetUp() override { ASSERT_TRUE(s_windowManager->error().isEmpty()) << s_windowManager->error().toStdString(); }

    // Paths of media files that are not there.
    QStringList missingFiles(const QString& stem, int count) const {
        QStringList files;
        for (int i = 1; i <= count; ++i)
            files << m_folder.filePath(QStringLiteral("%1 %2.mp4").arg(stem).arg(i));
        return files;
    }

    static inline std::unique_ptr<PrivateWindowManager> s_windowManager;
    QTemporaryDir m_folder;
};

TEST_F(QuitLaunchTest, AQuitEndsTheProgramWhateverAlertsAreOpen) {
    enum class Ask { terminationSignal, hangUpSignal, laterLaunch };
    const struct {
        const char* name;
        Ask ask;
    } cases[] = {
        {"SIGTERM", Ask::terminationSignal},
        {"SIGHUP", Ask::hangUpSignal},
        {"--quit", Ask::laterLaunch},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LaunchedProgram program(LaunchedProgram::Screen::x11);
        // Eleven files that cannot be read: the launch's alert, raised inside
        // the launch before its event loop runs.
        QProcess* first = program.launch(missingFiles(QStringLiteral("unreadable"), 11));
        const qint64 pid = first->processId();
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownDialogs(pid) >= 1; }, 60000))
            << first->readAllStandardError().constData();
        // Two later launches' unreadable files: one alert more each.
        for (const QString& file : missingFiles(QStringLiteral("handed over"), 2))
            EXPECT_EQ(program.run({file}), 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownDialogs(pid) >= 3; }, 30000));

        switch (c.ask) {
        case Ask::terminationSignal:
            ::kill(pid_t(pid), SIGTERM);
            break;
        case Ask::hangUpSignal:
            ::kill(pid_t(pid), SIGHUP);
            break;
        case Ask::laterLaunch:
            EXPECT_EQ(program.run({QStringLiteral("--quit")}), 0);
            break;
        }
        ASSERT_TRUE(first->waitForFinished(30000)) << "the program still runs with its alerts";
        EXPECT_EQ(first->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(first->exitCode(), 0) << first->readAllStandardError().constData();
        EXPECT_FALSE(program.filesUnder(QStringLiteral("data")).contains(QStringLiteral("session.running")))
            << "a clean end";
        if (c.ask != Ask::laterLaunch) {
            EXPECT_TRUE(program.logs().contains(QStringLiteral("termination requested: quitting")));
        }
    }
}

// The running program is quitting (here a stand-in on its socket that answers
// so): the later launch tells the person nothing was opened, and ends.
TEST_F(QuitLaunchTest, ALaterLaunchWhileTheProgramQuitsSaysSoAndOpensNothing) {
    LaunchedProgram program(LaunchedProgram::Screen::x11);
    QLocalServer quitting;
    ASSERT_TRUE(quitting.listen(program.socketPath()));
    QByteArray request;
    QObject::connect(&quitting, &QLocalServer::newConnection, [&] {
        QLocalSocket* socket = quitting.nextPendingConnection();
        QObject::connect(socket, &QLocalSocket::readyRead, [socket, &request] {
            request += socket->readAll();
            if (request.endsWith('\n')) {
                socket->write("quitting\n");
                socket->flush();
            }
        });
    });
    const QString file = missingFiles(QStringLiteral("later"), 1).first();
    QProcess* later = program.launch({file});
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownDialogs(later->processId()) == 1; }, 60000))
        << later->readAllStandardError().constData();
    EXPECT_TRUE(request.contains(QUrl::fromLocalFile(file).toLocalFile().toUtf8()));
    // The person answers the alert.
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
    ASSERT_TRUE(later->waitForFinished(30000));
    EXPECT_EQ(later->exitCode(), 1);
    EXPECT_TRUE(QString::fromLocal8Bit(later->readAllStandardError())
                    .contains(Texts::textQuillonIsQuittingSoNothingWasOpenedStartItAg()));
    EXPECT_TRUE(program.database().isEmpty()) << "the later launch made no program of its own";
}

// The bytes of every file under the folder, by path, to see that nothing changed.
QMap<QString, QByteArray> contentsUnder(const QString& folder) {
    QMap<QString, QByteArray> files;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        if (path.endsWith(QLatin1String(".log")) || path.contains(QLatin1String("/logs/")))
            continue;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            files.insert(path, file.readAll());
    }
    return files;
}

// A start that cannot go on (its database damaged, written by a newer
// version, its settings marked by a newer build, its data folder full at the
// first start) says why in a window of its own within moments, and ends when
// the person answers it. Nothing of the data is changed.
TEST_F(QuitLaunchTest, AStartThatCannotGoOnSaysWhyInAWindowAndEndsAfterIt) {
    enum class Spoil { truncated, randomBytes, newerSchema, newerSettings, fullAtFirstStart };
    const struct {
        const char* name;
        Spoil spoil;
    } cases[] = {
        {"database cut short", Spoil::truncated},
        {"80 KB of random bytes inside the database", Spoil::randomBytes},
        {"database of a newer version", Spoil::newerSchema},
        {"settings of a newer build", Spoil::newerSettings},
        {"data folder full at the first start", Spoil::fullAtFirstStart},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LaunchedProgram program(LaunchedProgram::Screen::x11);
        std::unique_ptr<SmallDisk> full;
        QString database;
        QString expected;
        if (c.spoil == Spoil::fullAtFirstStart) {
            const QString data = program.home() + QStringLiteral("/data/Quillon");
            QDir().mkpath(data);
            full = std::make_unique<SmallDisk>(QStringLiteral("48k"), data, SmallDisk::Access::writable);
            if (!full->mounted())
                GTEST_SKIP() << "cannot mount a small tmpfs: " << full->failure().toStdString();
            QFile filler(full->path(QStringLiteral("filler")));
            ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
            while (filler.write(QByteArray(4096, 'x')) > 0 && filler.flush()) {
            }
            expected = Texts::textTheDiskHoldingQuillonsDataIsFull();
        } else {
            program.launchAndQuit();
            database = program.database();
            ASSERT_FALSE(database.isEmpty());
            QFile::remove(database + "-wal");
            QFile::remove(database + "-shm");
            QFile file(database);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            switch (c.spoil) {
            case Spoil::truncated:
                ASSERT_TRUE(file.resize(file.size() / 2));
                expected =
                    Texts::textTheDatabaseFileIsDamagedAndWasLeftAsItIs1Res().arg(QDir::toNativeSeparators(database));
                break;
            case Spoil::randomBytes: {
                QByteArray noise(80 * 1024, Qt::Uninitialized);
                QRandomGenerator generator(7);
                for (char& byte : noise)
                    byte = char(generator.bounded(256));
                file.seek(4096);
                file.write(noise);
                expected =
                    Texts::textTheDatabaseFileIsDamagedAndWasLeftAsItIs1Res().arg(QDir::toNativeSeparators(database));
                break;
            }
            case Spoil::newerSchema: {
                // The header's user version (big-endian, at byte 60).
                file.seek(60);
                file.write(QByteArray::fromHex("0000270f")); // 9999
                expected = Texts::textThisDataWasLastUsedByANewer().arg(QDir::toNativeSeparators(database));
                break;
            }
            case Spoil::newerSettings: {
                QSettings settings(program.home() + QStringLiteral("/config/Quillon/Quillon.conf"),
                                   QSettings::IniFormat);
                settings.setValue(QStringLiteral("app_data_build_version"), qint64(999999999));
                settings.sync();
                // The mark is in the settings file: the alert names it.
                expected = QDir::toNativeSeparators(settings.fileName());
                break;
            }
            case Spoil::fullAtFirstStart:
                break;
            }
            file.close();
            if (expected.isEmpty())
                expected = QDir::toNativeSeparators(database);
        }
        const auto before = contentsUnder(program.home() + QStringLiteral("/data"));

        QProcess* launched = program.launch();
        const qint64 pid = launched->processId();
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownDialogs(pid) == 1; }, 30000))
            << launched->readAllStandardError().constData();
        // It listens (a later --quit reaches it) but takes nothing to open.
        EXPECT_TRUE(program.listens());
        EXPECT_EQ(launched->state(), QProcess::Running) << "it waits for the person";
        // The person answers the alert.
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
        ASSERT_TRUE(launched->waitForFinished(15000)) << "the program stays after its alert";
        EXPECT_EQ(launched->exitCode(), 1);
        const QString told = QString::fromLocal8Bit(launched->readAllStandardError());
        EXPECT_TRUE(told.contains(expected)) << told.toStdString();
        EXPECT_FALSE(told.contains(QLatin1String("SELECT")) || told.contains(QLatin1String("INSERT")) ||
                     told.contains(QLatin1String("COMMIT")))
            << told.toStdString();
        const auto after = contentsUnder(program.home() + QStringLiteral("/data"));
        if (c.spoil != Spoil::fullAtFirstStart) {
            EXPECT_EQ(after.value(database), before.value(database)) << "the database is left as it was";
        }
        for (auto it = before.begin(); it != before.end(); ++it) {
            EXPECT_EQ(after.value(it.key()), it.value()) << it.key().toStdString();
        }
    }
}

// A later launch's --quit needs no display, and reaches the running program
// whatever it shows: its window, the alerts of files it cannot read, or the
// alert of a start that cannot go on (a newer version's database). With no
// program running it says so and ends with 1, at once.
TEST_F(QuitLaunchTest, AQuitWithoutADisplayReachesTheProgramAlertOrNot) {
    QString told;
    {
        LaunchedProgram nothing(LaunchedProgram::Screen::x11);
        EXPECT_EQ(nothing.runWithoutDisplay({QStringLiteral("--quit")}, &told), 1) << told.toStdString();
        EXPECT_TRUE(told.contains(QStringLiteral("no running program"))) << told.toStdString();
        EXPECT_FALSE(told.contains(QStringLiteral("could not connect to display"))) << told.toStdString();
    }
    enum class Shows { window, unreadableFiles, startAlert };
    const struct {
        const char* name;
        Shows shows;
    } cases[] = {
        {"its window", Shows::window},
        {"the alert of files it cannot read", Shows::unreadableFiles},
        {"the alert of a database of a newer version", Shows::startAlert},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LaunchedProgram program(LaunchedProgram::Screen::x11);
        QStringList arguments;
        if (c.shows == Shows::unreadableFiles)
            arguments = missingFiles(QStringLiteral("unreadable"), 2);
        if (c.shows == Shows::startAlert) {
            program.launchAndQuit();
            const QString database = program.database();
            ASSERT_FALSE(database.isEmpty());
            QFile::remove(database + "-wal");
            QFile::remove(database + "-shm");
            QFile file(database);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            file.seek(60); // the header's user version, big-endian
            file.write(QByteArray::fromHex("0000270f"));
        }
        QProcess* first = program.launch(arguments);
        const qint64 pid = first->processId();
        if (c.shows == Shows::window)
            ASSERT_TRUE(QTest::qWaitFor([&] { return program.listens(); }, 60000))
                << first->readAllStandardError().constData();
        else
            ASSERT_TRUE(QTest::qWaitFor([&] { return shownDialogs(pid) >= 1; }, 60000))
                << first->readAllStandardError().constData();
        EXPECT_EQ(program.runWithoutDisplay({QStringLiteral("--quit")}, &told), 0) << told.toStdString();
        ASSERT_TRUE(first->waitForFinished(30000)) << "the program stays up after --quit";
        EXPECT_EQ(first->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(first->exitCode(), c.shows == Shows::startAlert ? 1 : 0) << first->readAllStandardError().constData();
    }
}

} // namespace
