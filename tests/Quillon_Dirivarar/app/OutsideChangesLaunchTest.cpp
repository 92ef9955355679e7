// SPDX-License-Identifier: GPL-3.0-or-later
// What the running program lives in, changed from outside while it runs, as
// a backup put back, a sync tool, a rename in a file manager or a cleaner of
// the runtime folder do it: the real program on a private X server under
// openbox, each in a home of its own.
//
// - The store's opened files (the database, its log and index, their folder;
//   the list is the store's own, ObjectStore::openedPaths) replaced, moved or
//   removed: the person is told at once, nothing is written into what is at
//   the path now (also by later work and the quit), and what the program had
//   is kept whole in a copy the alert names.
// - The single-instance socket removed: the program makes it again, so a
//   later launch's file reaches it and --quit ends it.
// - The log folder removed: made again at the next line.
#include "Quillon_Dirivarar/app/LaunchedProgram.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/objectstore/OpenedFiles.h"
#include "support/PrivateWindowManager.h"
#include "texts/Texts.h"

#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

// Three seconds of a tone, 16 kHz mono, as a small recording is.
void writeTone(const QString& path) {
    constexpr int rate = 16000;
    QByteArray samples;
    QDataStream out(&samples, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    for (int i = 0; i < rate * 3; ++i)
        out << qint16(8000 * qSin(2 * M_PI * 440 * i / rate));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QDataStream header(&file);
    header.setByteOrder(QDataStream::LittleEndian);
    file.write("RIFF");
    header << quint32(36 + samples.size());
    file.write("WAVEfmt ");
    header << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2)
           << quint16(16);
    file.write("data");
    header << quint32(samples.size());
    file.write(samples);
}

// How many projects a database file holds; -1 when it cannot be read.
qint64 projectsIn(const QString& database) {
    sqlite3* db = nullptr;
    qint64 count = -1;
    if (sqlite3_open_v2(database.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM \"RProject\"", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            count = sqlite3_column_int64(stmt, 0);
        sqlite3_finalize(stmt);
    }
    sqlite3_close_v2(db);
    return count;
}

// A whole copy of a live database, as a backup tool makes one.
bool backUp(const QString& database, const QString& copy) {
    sqlite3* db = nullptr;
    bool made = false;
    if (sqlite3_open_v2(database.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        const QByteArray sql = "VACUUM INTO '" + copy.toUtf8().replace("'", "''") + "'";
        made = sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    sqlite3_close_v2(db);
    return made;
}

// What is at a path: the bytes of a file, the names and bytes under a
// folder; none when nothing is there.
std::optional<QByteArray> whatIsAt(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    if (!info.isDir()) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
    }
    QByteArray all;
    QDirIterator it(path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    QStringList files;
    while (it.hasNext())
        files << it.next();
    files.sort();
    for (const QString& file : files)
        if (!file.contains(QLatin1String("/logs/")))
            all += file.toUtf8() + '\n' + whatIsAt(file).value_or(QByteArray());
    return all;
}

// The paths the store holds to what it opened, as the store itself names
// them for a file of that name: the folder first, then the file, its log
// and its index. A path the store comes to hold later is walked with them.
QStringList storesOpenedPathsFor(const QString& database) {
    QTemporaryDir scratch;
    const QString file = scratch.filePath(QFileInfo(database).fileName());
    StoreConfig config;
    config.path = file;
    ObjectStore::configure(config);
    ObjectStore::open();
    QStringList paths;
    for (const QString& held : ObjectStore::openedPaths()) {
        if (held == QFileInfo(file).absolutePath())
            paths << QFileInfo(database).absolutePath();
        else if (held.startsWith(file))
            paths << database + held.mid(file.size());
        else
            ADD_FAILURE() << "the store holds a path this walk cannot place: " << held.toStdString();
    }
    ObjectStore::configure(StoreConfig());
    return paths;
}

// The program listens and has its database with the first start's projects.
testing::AssertionResult startedWithItsDatabase(LaunchedProgram& program, QProcess* running) {
    if (!QTest::qWaitFor([&] { return program.listens() && projectsIn(program.database()) > 0; }, 60000))
        return testing::AssertionFailure() << "no database with projects: "
                                           << running->readAllStandardError().constData();
    return testing::AssertionSuccess();
}

int shownDialogs(qint64 pid) {
    return shownWindowsOf(pid, QStringLiteral("_NET_WM_WINDOW_TYPE_DIALOG"));
}

class OutsideChangesLaunchTest : public testing::Test {
protected:
    static void SetUpTestSuite() { s_windowManager = std::make_unique<PrivateWindowManager>(); }
    static void TearDownTestSuite() { s_windowManager.reset(); }
    void SetUp() override {
        ASSERT_TRUE(s_windowManager->error().isEmpty()) << s_windowManager->error().toStdString();
        ASSERT_TRUE(m_media.isValid());
    }

    // A recording of that name in a folder named as a person's are.
    QString tone(const QString& name) {
        const QString folder = m_media.filePath(QStringLiteral("Réunion d'équipe"));
        QDir().mkpath(folder);
        const QString path = QDir(folder).filePath(name + QStringLiteral(".wav"));
        writeTone(path);
        return path;
    }

    static inline std::unique_ptr<PrivateWindowManager> s_windowManager;
    QTemporaryDir m_media;
};

TEST_F(OutsideChangesLaunchTest, TheStoresFilesChangedWhileItRunsAreToldAndNeverWrittenOver) {
    enum class Change { replaced, moved, removed };
    const struct {
        const char* name;
        Change change;
    } changes[] = {
        {"replaced", Change::replaced},
        {"moved", Change::moved},
        {"removed", Change::removed},
    };
    QStringList walked;
    for (int member = 0;; ++member) {
        bool more = false;
        for (const auto& c : changes) {
            LaunchedProgram program(LaunchedProgram::Screen::x11);
            QProcess* running = program.launch();
            const qint64 pid = running->processId();
            ASSERT_TRUE(startedWithItsDatabase(program, running));
            const QString database = program.database();
            const QStringList opened = storesOpenedPathsFor(database);
            ASSERT_FALSE(opened.isEmpty());
            if (member >= opened.size())
                break;
            more = true;
            const QString path = opened.at(member);
            if (!walked.contains(path))
                walked << path;
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(path, QLatin1String(c.name)).toStdString());

            // What a backup holds: the projects of the first start, as far as
            // the launch had made them (it may go on adding its own).
            const QString backup = m_media.filePath(QStringLiteral("backup %1.sqlite").arg(member));
            QFile::remove(backup);
            ASSERT_TRUE(backUp(database, backup));
            const qint64 before = projectsIn(backup);
            ASSERT_GT(before, 0);
            ASSERT_EQ(program.run({tone(QStringLiteral("première prise")), tone(QStringLiteral("l'autre prise"))}), 0);
            ASSERT_TRUE(QTest::qWaitFor([&] { return projectsIn(database) >= before + 2; }, 60000));
            const qint64 had = projectsIn(database);
            ASSERT_EQ(shownDialogs(pid), 0) << "nothing was told before the change";

            const QString aside = path + QStringLiteral(" aside");
            const bool folder = QFileInfo(path).isDir();
            switch (c.change) {
            case Change::replaced:
                // Put in place in one rename, as a sync tool or a restore does.
                if (folder) {
                    const QString copy = path + QStringLiteral(" restored");
                    ASSERT_TRUE(QDir().mkpath(copy));
                    ASSERT_TRUE(QFile::copy(backup, QDir(copy).filePath(QFileInfo(database).fileName())));
                    ASSERT_TRUE(QDir().rename(path, aside));
                    ASSERT_TRUE(QDir().rename(copy, path));
                } else {
                    const QString copy = path + QStringLiteral(" restored");
                    ASSERT_TRUE(path == database ? QFile::copy(backup, copy) : QFile::copy(path, copy));
                    ASSERT_EQ(::rename(QFile::encodeName(copy).constData(), QFile::encodeName(path).constData()), 0);
                }
                break;
            case Change::moved:
                ASSERT_TRUE(QDir().rename(path, aside));
                break;
            case Change::removed:
                if (folder) {
                    // As rm -rf, once more should the program's log come back meanwhile.
                    for (int i = 0; i < 5 && QFileInfo::exists(path); ++i)
                        QDir(path).removeRecursively();
                    ASSERT_FALSE(QFileInfo::exists(path));
                } else {
                    ASSERT_TRUE(QFile::remove(path));
                }
                break;
            }
            const auto thereAfterTheChange = whatIsAt(path);

            // The person is told at once, in the program's words.
            ASSERT_TRUE(QTest::qWaitFor([&] { return shownDialogs(pid) >= 1; }, 30000))
                << "no word of the change";
            const QString native = QDir::toNativeSeparators(path);
            // The program's log lines, also those of a log removed with the data folder.
            QString lines;
            const auto logged = [&] {
                lines += QString::fromUtf8(running->readAllStandardOutput());
                return lines;
            };
            QStringList happened;
            if (c.change == Change::moved) {
                // Moved within its disk: where it went is said.
                happened << (folder ? Texts::textQuillonsDataFolder1WasMovedTo2WhileQuillonRa()
                                    : Texts::textQuillonsDatabase1WasMovedTo2WhileQuillonRan())
                                .arg(native, QDir::toNativeSeparators(aside));
            } else if (folder) {
                happened << (c.change == Change::replaced
                                 ? Texts::textQuillonsDataFolder1WasReplacedByAnotherFolde().arg(native)
                                 : Texts::textQuillonsDataFolder1WasMovedOrRemovedWhileQui().arg(native));
                // A folder is put in place in two renames: a look between them
                // truly finds it moved aside, and says where.
                if (c.change == Change::replaced)
                    happened << Texts::textQuillonsDataFolder1WasMovedTo2WhileQuillonRa().arg(
                        native, QDir::toNativeSeparators(aside));
                // A folder removed loses its files first: the database may be missed first.
                if (c.change == Change::removed)
                    happened << Texts::textQuillonsDatabase1WasMovedOrRemovedWhileQuill().arg(
                        QDir::toNativeSeparators(database));
            } else {
                happened << (c.change == Change::replaced
                                 ? Texts::textQuillonsDatabase1WasReplacedByAnotherFileWhi().arg(native)
                                 : Texts::textQuillonsDatabase1WasMovedOrRemovedWhileQuill().arg(native));
            }
            const auto toldWhatHappened = [&] {
                const QString all = logged();
                return std::any_of(happened.cbegin(), happened.cend(), [&](const QString& h) { return all.contains(h); });
            };
            ASSERT_TRUE(QTest::qWaitFor(toldWhatHappened, 30000))
                << lines.right(3000).toStdString();

            // What the program had is kept whole where the alert says.
            static const QRegularExpression keptIn(QStringLiteral("is kept in \"([^\"]+)\""));
            const auto found = keptIn.match(logged());
            ASSERT_TRUE(found.hasMatch()) << lines.right(3000).toStdString();
            const QString kept = found.captured(1);
            EXPECT_GE(projectsIn(kept), had) << kept.toStdString();

            // Later work of the program writes nothing into what is there now:
            // a later launch's file, then the quit.
            EXPECT_EQ(program.run({tone(QStringLiteral("après coup"))}), 0);
            EXPECT_EQ(program.run({QStringLiteral("--quit")}), 0);
            ASSERT_TRUE(running->waitForFinished(30000)) << "--quit did not end the program";
            EXPECT_EQ(running->exitStatus(), QProcess::NormalExit);
            EXPECT_TRUE(whatIsAt(path) == thereAfterTheChange) << "something was written at the path";
            if (c.change == Change::replaced && !folder && path == database) {
                EXPECT_EQ(projectsIn(database), before) << "the backup put back keeps its projects";
            }
            EXPECT_GE(projectsIn(kept), had);
        }
        if (!more)
            break;
    }
    // The folder, the file, its log and its index at least.
    EXPECT_GE(walked.size(), 4) << walked.join(u' ').toStdString();
}

// A cleaner of the runtime folder removes the socket, or everything in the
// folder: the program listens again, a later launch's file reaches it, and
// --quit ends it.
TEST_F(OutsideChangesLaunchTest, ASocketRemovedWhileTheProgramRunsIsMadeAgain) {
    enum class Clean { socket, folderEmptied, staleFileInItsPlace };
    const struct {
        const char* name;
        Clean clean;
    } cases[] = {
        {"the socket removed", Clean::socket},
        {"the runtime folder emptied", Clean::folderEmptied},
        {"a file that answers nothing put in its place", Clean::staleFileInItsPlace},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LaunchedProgram program(LaunchedProgram::Screen::x11);
        QProcess* running = program.launch();
        ASSERT_TRUE(startedWithItsDatabase(program, running));
        const QString database = program.database();
        const qint64 before = projectsIn(database);
        const QString socket = program.socketPath();
        switch (c.clean) {
        case Clean::socket:
            ASSERT_TRUE(QFile::remove(socket));
            break;
        case Clean::folderEmptied:
            for (const QFileInfo& entry :
                 QDir(QFileInfo(socket).absolutePath()).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden))
                ASSERT_TRUE(entry.isDir() ? QDir(entry.filePath()).removeRecursively() : QFile::remove(entry.filePath()));
            break;
        case Clean::staleFileInItsPlace: {
            const QString stale = socket + QStringLiteral(".new");
            QFile file(stale);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.close();
            ASSERT_EQ(::rename(QFile::encodeName(stale).constData(), QFile::encodeName(socket).constData()), 0);
            break;
        }
        }
        // The later launch hands its file over rather than wait or start a second program.
        EXPECT_EQ(program.run({tone(QStringLiteral("donnée à l'autre"))}, 45000), 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return projectsIn(database) >= before + 1; }, 30000))
            << "the handed file was not added";
        EXPECT_EQ(program.run({QStringLiteral("--quit")}, 45000), 0);
        ASSERT_TRUE(running->waitForFinished(30000)) << "--quit did not end the program";
        EXPECT_EQ(running->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(running->exitCode(), 0);
        EXPECT_TRUE(program.logs().contains(QStringLiteral("listening again"))) << program.logs().right(2000).toStdString();
    }
}

// The log folder removed (by hand, or with the data around it): the next
// line makes it again and is in it.
TEST_F(OutsideChangesLaunchTest, ALogFolderRemovedIsMadeAgainAtTheNextLine) {
    LaunchedProgram program(LaunchedProgram::Screen::x11);
    QProcess* running = program.launch();
    ASSERT_TRUE(startedWithItsDatabase(program, running));
    QString logFolder;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QDirIterator it(program.home(), {QStringLiteral("*.log")}, QDir::Files, QDirIterator::Subdirectories);
            if (it.hasNext())
                logFolder = QFileInfo(it.next()).absolutePath();
            return !logFolder.isEmpty();
        },
        30000))
        << "the program writes a log";
    ASSERT_TRUE(QDir(logFolder).removeRecursively());
    const QString file = tone(QStringLiteral("après le ménage"));
    EXPECT_EQ(program.run({file}), 0);
    // The launch's hand-over names the file in the log.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return program.logs().contains(QFileInfo(file).fileName()); }, 30000))
        << "no line reached a log file";
    EXPECT_TRUE(QFileInfo(logFolder).isDir());
    EXPECT_EQ(program.run({QStringLiteral("--quit")}), 0);
    ASSERT_TRUE(running->waitForFinished(30000));
}

} // namespace
