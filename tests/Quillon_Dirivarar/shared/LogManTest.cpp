// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/LogMan.h"

#include "velkkit/VelkApp.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <latch>
#include <map>
#include <set>
#include <sys/stat.h>
#include <thread>

namespace {

// The level tags as bytes, so a wrong emoji or a missing variation selector shows.
const QString kWarnTag = QString::fromUtf8(" [Warn]\xE2\x9D\x97 ");
// The spaces at both ends belong to the tag, so a comparison built from thread tag, level tag and
// message also fixes the separators.
const QString kErrorTag = QString::fromUtf8(" [Error]\xE2\x9A\xA0\xEF\xB8\x8F ");
const QString kTraceAnnouncement =
    QString::fromUtf8("\xE2\x99\xBB\xEF\xB8\x8F force set log level to .trace, maybe you are in debug mode or using "
                      "the developer tester key");
// Anchored at both ends and limited to the app prefix, a date, a time and a lower-case UUID
// without braces, so app-notes.log or an archive of the download logger does not match.
const QRegularExpression kArchiveName(
    QStringLiteral("^app-\\d{8}-\\d{6}-[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\.log$"));

// Opened without text mode, so line endings arrive as they are on disk. A file that cannot be
// opened reads as empty.
QByteArray readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Lines of a log file, each of which must end with CR LF.
QStringList fileLines(const QString& path) {
    const QString text = QString::fromUtf8(readBytes(path));
    // Text ending in CR LF leaves one empty last element, dropped below: two ended lines split
    // into three parts and return as two. A bare line feed does not split, so it stays inside its
    // line. An empty file gives an empty list.
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Returns the nine permission bits alone. A failed stat gives 0, which cannot equal the expected
// 0640.
unsigned fileMode(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return unsigned(info.st_mode & 0777);
}

// Returns bare file names, without the folder, and skips the live log because app.log has no date
// part.
QStringList archivesIn(const QString& folder) {
    QStringList names;
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        if (kArchiveName.match(name).hasMatch())
            names << name;
    return names;
}

// Keeps the notices in order of arrival, so a removed path can be matched with the archive at the
// same index. It takes no lock, so a logger using it here must write from one thread.
class RecordingDelegate : public SampleFileRotationDelegate {
public:
    void didArchiveFile(const QString& oldFilePath, const QString& newFilePath) override {
        archived.emplace_back(oldFilePath, newFilePath);
    }
    void didRemoveArchivedFile(const QString& filePath) override { removed.push_back(filePath); }

    std::vector<std::pair<QString, QString>> archived;
    std::vector<QString> removed;
};

// Each test gets its own temporary directory, deleted with the fixture, so log files never carry
// over from one test to the next.
class LogManTest : public testing::Test {
protected:
    // The fixture does not create this folder. A logger has to make it, and a test can check that
    // it is absent.
    QString folder() const { return m_dir.filePath(QStringLiteral("Data/logs")); }

    // Sets the name, level and folder and turns the console off; limits, delegate and the enabled
    // switch keep their defaults unless a test changes them.
    LogMan::Options options(LogMan::Level level = LogMan::Level::info, const QString& name = QStringLiteral("app")) {
        LogMan::Options options;
        options.name = name;
        options.level = level;
        options.folder = folder();
        options.console = false;
        return options;
    }

    QTemporaryDir m_dir;
};

TEST_F(LogManTest, LineIsLocalTimeMainTagLevelTagAndMessageUnchanged) {
    LogMan log(options());
    EXPECT_EQ(log.logFileURL(), folder() + QStringLiteral("/app.log"));

    // The fields have fixed width and run from month down to second, so comparing the strings
    // compares the times. One reading is taken on each side of the call.
    const QString before = QDateTime::currentDateTime().toString(QStringLiteral("MM-dd HH:mm:ss"));
    log.info(QStringLiteral("first part\nsecond part"));
    const QString after = QDateTime::currentDateTime().toString(QStringLiteral("MM-dd HH:mm:ss"));

    // Reads the raw text rather than split lines: the pattern covers the whole file and requires
    // the line feed inside the message to stay bare, with CR LF only at the end.
    const QString text = QString::fromUtf8(readBytes(log.logFileURL()));
    const QRegularExpression line(
        QStringLiteral("^(\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}) <Main> \\[Info\\] first part\nsecond part\r\n$"));
    const auto match = line.match(text);
    ASSERT_TRUE(match.hasMatch()) << text.toStdString();
    // Local time, not UTC: the stamp lies between the two local readings.
    EXPECT_GE(match.captured(1), before);
    EXPECT_LE(match.captured(1), after);
}

TEST_F(LogManTest, LevelFiltersAndTagsEachOperation) {
    using Write = void (LogMan::*)(const QString&) const;
    // The operation is held as a member function pointer, so one loop can run every log call
    // against every level listed.
    struct Case {
        LogMan::Level level;
        Write write;
        const char* name;
        QString tag;
        bool written;
    };
    const QString trace = QStringLiteral(" [Trace] ");
    const QString debug = QStringLiteral(" [Debug] ");
    const QString info = QStringLiteral(" [Info] ");
    using L = LogMan::Level;
    // A message is written when its level is at or above the logger's: at warning, info is dropped
    // and warn is kept. The warn and warning operations share one tag.
    const std::vector<Case> cases = {
        {L::info, &LogMan::trace, "trace", trace, false},
        {L::info, &LogMan::debug, "debug", debug, false},
        {L::info, &LogMan::info, "info", info, true},
        {L::info, &LogMan::warn, "warn", kWarnTag, true},
        {L::info, &LogMan::warning, "warning", kWarnTag, true},
        {L::info, &LogMan::error, "error", kErrorTag, true},
        {L::trace, &LogMan::trace, "trace", trace, true},
        {L::trace, &LogMan::debug, "debug", debug, true},
        {L::trace, &LogMan::info, "info", info, true},
        {L::trace, &LogMan::warn, "warn", kWarnTag, true},
        {L::trace, &LogMan::warning, "warning", kWarnTag, true},
        {L::trace, &LogMan::error, "error", kErrorTag, true},
        {L::warning, &LogMan::info, "info", info, false},
        {L::warning, &LogMan::warn, "warn", kWarnTag, true},
        {L::error, &LogMan::warning, "warning", kWarnTag, false},
        {L::error, &LogMan::error, "error", kErrorTag, true},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("level ") + std::to_string(int(c.level)) + ", operation " + c.name);
        // Every case logs to its own file, case0, case1 and so on, so a line from an earlier case
        // cannot be counted.
        LogMan::Options opts = options(c.level, QStringLiteral("case%1").arg(run++));
        LogMan log(opts);
        const QString message = QStringLiteral("message of %1").arg(QLatin1String(c.name));
        (log.*c.write)(message);

        // Filtering by message leaves out the announcement that a trace logger writes first. For a
        // dropped message the list must be empty.
        const QStringList lines = fileLines(log.logFileURL()).filter(message);
        if (!c.written) {
            EXPECT_TRUE(lines.isEmpty());
            continue;
        }
        ASSERT_EQ(lines.size(), 1);
        EXPECT_TRUE(lines.first().endsWith(QStringLiteral("<Main>") + c.tag + message)) << lines.first().toStdString();
    }
}

TEST_F(LogManTest, TraceLevelAnnouncesItselfOnceBeforeAnyCallerLine) {
    {
        // The inner block ends this logger's life before the next one is made.
        LogMan log(options(LogMan::Level::trace));
        log.info(QStringLiteral("caller line"));
        const QStringList lines = fileLines(log.logFileURL());
        // Two lines exactly: the announcement, then the caller's. A second announcement would
        // raise the count.
        ASSERT_EQ(lines.size(), 2);
        EXPECT_TRUE(lines[0].endsWith(QStringLiteral("<Main> [Trace] ") + kTraceAnnouncement))
            << lines[0].toStdString();
        EXPECT_TRUE(lines[1].endsWith(QStringLiteral("caller line")));
    }
    // Uses another name because app.log still holds the two lines from the block above.
    LogMan quiet(options(LogMan::Level::info, QStringLiteral("quiet")));
    quiet.info(QStringLiteral("only line"));
    EXPECT_EQ(fileLines(quiet.logFileURL()).size(), 1);
}

TEST_F(LogManTest, BackgroundThreadsGetTheirOwnHexTagAndWholeLines) {
    LogMan log(options());
    constexpr int kThreads = 6;
    constexpr int kLines = 40;
    // The count must equal the number of threads: each arrival lowers it by one and waits for
    // zero, so with fewer threads than counts they would wait forever.
    std::latch allRunning(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&log, &allRunning, t] {
            // Every thread is alive while the others write, so no thread
            // identity is reused between them.
            allRunning.arrive_and_wait();
            for (int i = 0; i < kLines; ++i)
                log.info(QStringLiteral("thread %1 line %2").arg(t).arg(i));
        });
    }
    // Joined before the file is read, so all lines are written, and before the log and latch that
    // the threads hold by reference go away.
    for (auto& thread : threads)
        thread.join();

    // Anchored, so two lines mixed together fail to match. The tag must be upper-case hex digits,
    // which rules out a worker line marked Main.
    const QRegularExpression pattern(
        QStringLiteral("^\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2} <([0-9A-F]{2,8})> \\[Info\\] thread (\\d+) line (\\d+)$"));
    const QStringList lines = fileLines(log.logFileURL());
    // 6 threads times 40 lines makes 240; a lost or split line changes the count or fails the
    // pattern.
    ASSERT_EQ(lines.size(), kThreads * kLines);
    std::map<int, QString> tagOfThread;
    std::map<int, int> nextLine;
    for (const QString& line : lines) {
        const auto match = pattern.match(line);
        ASSERT_TRUE(match.hasMatch()) << line.toStdString();
        const int thread = match.captured(2).toInt();
        // Only the first line of a thread stores its tag, since emplace leaves an existing entry
        // alone; later lines are compared with that first tag.
        auto [it, inserted] = tagOfThread.emplace(thread, match.captured(1));
        EXPECT_EQ(it->second, match.captured(1)) << "one thread, one tag";
        // Lines of one thread keep the order of its calls.
        EXPECT_EQ(match.captured(3).toInt(), nextLine[thread]++);
    }
    // A set drops duplicates, so its size reaches 6 only when no two threads share a tag.
    std::set<QString> distinct;
    for (const auto& entry : tagOfThread)
        distinct.insert(entry.second);
    EXPECT_EQ(distinct.size(), size_t(kThreads));
}

TEST_F(LogManTest, ConsoleGetsTheSameLinesEndedByLineFeed) {
    LogMan::Options opts = options();
    opts.console = true;
    LogMan log(opts);
    // Capture starts after the logger is built, so only the output of the two calls below is
    // examined.
    testing::internal::CaptureStdout();
    log.warn(QStringLiteral("to both outputs"));
    log.debug(QStringLiteral("below the level"));
    const QString out = QString::fromStdString(testing::internal::GetCapturedStdout());

    // The tag contains square brackets, so it is escaped before it goes into the pattern. The
    // anchors also show that the debug message left nothing on the console.
    const QRegularExpression line(QStringLiteral("^\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2} <Main>%1to both outputs\n$")
                                      .arg(QRegularExpression::escape(kWarnTag)));
    EXPECT_TRUE(line.match(out).hasMatch()) << out.toStdString();
    EXPECT_EQ(fileLines(log.logFileURL()).size(), 1);
}

TEST_F(LogManTest, LoggingOffWritesNothingAndCreatesNoFolder) {
    // Trace level with the console on would let everything through, so the silence can only come
    // from the enabled switch.
    LogMan::Options opts = options(LogMan::Level::trace);
    opts.enabled = false;
    opts.console = true;
    // Capture begins before construction, because a trace logger makes its announcement there.
    testing::internal::CaptureStdout();
    LogMan log(opts);
    log.trace(QStringLiteral("t"));
    log.info(QStringLiteral("i"));
    log.warning(QStringLiteral("w"));
    log.error(QStringLiteral("e"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(log.logFileURL().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder()));
}

TEST_F(LogManTest, WithoutItsFolderTheLoggerKeepsTheConsole) {
    // A plain file where the folder should be: the folder cannot be made.
    ASSERT_TRUE(QDir().mkpath(m_dir.filePath(QStringLiteral("Data"))));
    QFile blocker(folder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    LogMan::Options opts = options();
    opts.console = true;
    // Keeps whatever the constructor prints about the folder out of the test output; the text is
    // taken and dropped, not compared.
    testing::internal::CaptureStderr();
    LogMan log(opts);
    testing::internal::GetCapturedStderr();
    // An empty path is how the logger shows that it has no file, the same as when logging is off.
    EXPECT_TRUE(log.logFileURL().isEmpty());

    testing::internal::CaptureStdout();
    log.error(QStringLiteral("still heard"));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("still heard\n"), std::string::npos);
}

TEST_F(LogManTest, FileIsAppendedAcrossLaunchesWithMode0640) {
    ASSERT_TRUE(QDir().mkpath(folder()));
    const QString path = folder() + QStringLiteral("/app.log");
    {
        // This file exists before any logger opens it and is opened to every user below, so the
        // final mode check covers an existing file and not just a new one.
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("left by an older build\r\n");
        earlier.close();
        ::chmod(QFile::encodeName(path).constData(), 0666);
    }
    {
        // Lives in its own block so that it is gone before the second logger opens the same file,
        // as between two launches.
        LogMan first(options());
        first.info(QStringLiteral("first launch"));
    }
    LogMan second(options());
    second.info(QStringLiteral("second launch"));

    const QStringList lines = fileLines(path);
    // One older line and one from each logger: a logger that truncated the file on opening would
    // leave fewer.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("left by an older build"));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("first launch")));
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("second launch")));
    EXPECT_EQ(fileMode(path), 0640u);
}

TEST_F(LogManTest, FullFileIsArchivedUnderDateTimeAndUuidAndOnlyTenArchivesStay) {
    auto delegate = std::make_shared<RecordingDelegate>();
    LogMan::Options opts = options();
    // Small enough that two lines, about 180 bytes, stay below it and a third goes past. The
    // number of archives to keep is left at its default.
    opts.maxFileSize = 200;
    opts.rotationDelegate = delegate;
    LogMan log(opts);
    const QString path = log.logFileURL();
    // Each line is a little over 90 bytes: the third one fills the file.
    auto writeLine = [&log](int n) {
        // The number is padded to three digits, so every line has the same length and each
        // rotation comes after exactly three lines.
        log.info(QStringLiteral("line %1 ").arg(n, 3, 10, QLatin1Char('0')) + QString(50, 'x'));
    };

    writeLine(0);
    writeLine(1);
    EXPECT_TRUE(delegate->archived.empty());
    writeLine(2);
    // The rotation happens inside the call that fills the file, so the notice is already there
    // when the call returns.
    ASSERT_EQ(delegate->archived.size(), 1u);
    const auto [from, to] = delegate->archived.front();
    EXPECT_EQ(from, path);
    const QFileInfo archive(to);
    EXPECT_EQ(archive.absolutePath(), folder());
    EXPECT_TRUE(kArchiveName.match(archive.fileName()).hasMatch()) << archive.fileName().toStdString();
    const QString stampNow = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd"));
    EXPECT_TRUE(archive.fileName().startsWith(QStringLiteral("app-") + stampNow));
    const QStringList archivedLines = fileLines(to);
    // The line that crossed the limit goes into the archive with the others; it is not carried
    // over to the new file.
    ASSERT_EQ(archivedLines.size(), 3);
    EXPECT_TRUE(archivedLines[2].contains(QStringLiteral("line 002")));
    EXPECT_EQ(fileMode(to), 0640u);
    // A new, empty file took its place.
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(QFileInfo(path).size(), 0);
    EXPECT_EQ(fileMode(path), 0640u);

    for (int n = 3; n < 36; ++n)
        writeLine(n);
    ASSERT_EQ(delegate->archived.size(), 12u);
    ASSERT_EQ(delegate->removed.size(), 2u);
    // Archives made within the same second differ only in their random UUID, yet removal must
    // still follow the order in which they were made.
    EXPECT_EQ(delegate->removed[0], delegate->archived[0].second);
    EXPECT_EQ(delegate->removed[1], delegate->archived[1].second);

    QStringList expected;
    // Starts at 2 because the first two archives are the removed ones.
    for (size_t i = 2; i < delegate->archived.size(); ++i)
        expected << QFileInfo(delegate->archived[i].second).fileName();
    QStringList onDisk = archivesIn(folder());
    // Both lists are sorted, because the UUID makes the order of names on disk differ from the
    // order of rotation.
    expected.sort();
    onDisk.sort();
    EXPECT_EQ(onDisk, expected);
    EXPECT_TRUE(fileLines(delegate->archived.back().second).last().contains(QStringLiteral("line 035")));
}

TEST_F(LogManTest, ArchivesOfEarlierLaunchesCountAndTheOldestGoesFirst) {
    // The test places files here before any logger exists, so it has to make the folder itself.
    ASSERT_TRUE(QDir().mkpath(folder()));
    auto touch = [this](const QString& name) {
        QFile file(folder() + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    // Made newest first, so creation order and name order disagree.
    for (int day = 10; day >= 1; --day)
        touch(QStringLiteral("app-202001%1-120000-%2.log")
                  .arg(day, 2, 10, QLatin1Char('0'))
                  .arg(QUuid::createUuid().toString(QUuid::WithoutBraces)));
    // Neither this file nor the next is an archive of this logger: one has no date and UUID, the
    // other has another prefix. The second carries a 2019 date, so it would be the first to go if
    // it were counted.
    touch(QStringLiteral("app-notes.log"));
    touch(QStringLiteral("download-20190101-120000-%1.log").arg(QUuid::createUuid().toString(QUuid::WithoutBraces)));

    auto delegate = std::make_shared<RecordingDelegate>();
    LogMan::Options opts = options();
    // A single line is longer than 10 bytes, so one call rotates. Ten old archives and the new one
    // make eleven, and one has to go.
    opts.maxFileSize = 10;
    opts.rotationDelegate = delegate;
    LogMan log(opts);
    log.info(QStringLiteral("enough to rotate"));

    ASSERT_EQ(delegate->removed.size(), 1u);
    // Day 01 was created last but has the earliest date in its name, so the date in the name
    // decides and not the file's own time.
    EXPECT_TRUE(QFileInfo(delegate->removed[0]).fileName().startsWith(QStringLiteral("app-20200101-")));
    EXPECT_EQ(archivesIn(folder()).size(), 10);
    EXPECT_TRUE(QFileInfo::exists(folder() + QStringLiteral("/app-notes.log")));
    EXPECT_EQ(QDir(folder()).entryList({QStringLiteral("download-*")}, QDir::Files).size(), 1);
}

TEST_F(LogManTest, StockDelegatePrintsRotationNoticesToStderrNotToTheLog) {
    LogMan::Options opts = options();
    // Each line passes 10 bytes, so each of the two calls makes an archive; with room for one, the
    // second rotation removes the first archive. No delegate is set, which leaves the stock one in
    // place.
    opts.maxFileSize = 10;
    opts.maxArchivedFiles = 1;
    LogMan log(opts);
    testing::internal::CaptureStderr();
    log.info(QStringLiteral("one"));
    log.info(QStringLiteral("two"));
    const QString err = QString::fromStdString(testing::internal::GetCapturedStderr());

    const QString folderUrl = QStringLiteral("file://") + folder();
    // Multiline mode lets the anchors match at every line of the captured text. The folder is put
    // in at both places and escaped, and the group takes the archive's name.
    const QRegularExpression archived(
        QStringLiteral("^didArchiveFileURL: %1/app\\.log, toFileURL: %1/(app-[^\\n]+\\.log)$")
            .arg(QRegularExpression::escape(folderUrl)),
        QRegularExpression::MultilineOption);
    auto notices = archived.globalMatch(err);
    QStringList archives;
    while (notices.hasNext())
        archives << notices.next().captured(1);
    ASSERT_EQ(archives.size(), 2) << err.toStdString();
    // The first archive printed is the older one, so it must be the one reported as removed.
    EXPECT_TRUE(err.contains(QStringLiteral("didRemoveArchivedFileURL: %1/%2\n").arg(folderUrl, archives[0])))
        << err.toStdString();
    EXPECT_FALSE(QString::fromUtf8(readBytes(log.logFileURL())).contains(QStringLiteral("didArchive")));
}

TEST_F(LogManTest, EachLoggerWritesOnlyItsOwnFile) {
    LogMan app(options(LogMan::Level::info, QStringLiteral("app")));
    LogMan download(options(LogMan::Level::info, QStringLiteral("download")));
    EXPECT_EQ(download.logFileURL(), folder() + QStringLiteral("/download.log"));
    app.info(QStringLiteral("general line"));
    download.info(QStringLiteral("download line"));

    // Both messages contain this word, so a count of one shows that the other logger's message did
    // not land here.
    EXPECT_EQ(fileLines(app.logFileURL()).filter(QStringLiteral("line")).size(), 1);
    EXPECT_TRUE(fileLines(app.logFileURL()).last().endsWith(QStringLiteral("general line")));
    EXPECT_EQ(fileLines(download.logFileURL()).filter(QStringLiteral("line")).size(), 1);
    EXPECT_TRUE(fileLines(download.logFileURL()).last().endsWith(QStringLiteral("download line")));
}

// Uses no fixture, because the shared loggers write to the application's own logs folder and not
// to a temporary one.
TEST(LogManSharedTest, SharedLoggersWriteIntoTheApplicationLogsFolder) {
    const QString logs = VelkApp::logsURL();
    EXPECT_EQ(LogMan::app().logFileURL(), QDir(logs).filePath(QStringLiteral("app.log")));
    EXPECT_EQ(LogMan::download().logFileURL(), QDir(logs).filePath(QStringLiteral("download.log")));
    // Compares addresses: repeated calls must return the same logger object.
    EXPECT_EQ(&LogMan::app(), &LogMan::app());

    // A fresh UUID, since log files are appended to and may already hold text from other tests.
    const QString marker = QUuid::createUuid().toString();
    LogMan::download().info(marker);
    EXPECT_TRUE(QString::fromUtf8(readBytes(LogMan::download().logFileURL())).contains(marker));
    EXPECT_FALSE(QString::fromUtf8(readBytes(LogMan::app().logFileURL())).contains(marker));
}

} // namespace
