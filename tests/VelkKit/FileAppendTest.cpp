// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/FileAppend.h"
#include "velkkit/DomainError.h"

#include "support/TestWork.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>

namespace {

// Checks the helpers that append to and write files by reading the bytes back from temporary
// folders, together with the small list helpers and startTask. The file helpers report a failure
// by throwing DomainError, while startTask passes an exception thrown by its work to a handler.
// Each test makes its own folder or runner, so none depends on another.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(FileAppendTest, AppendsCreateMissingFilesAndKeepEarlierContent) {
    QTemporaryDir folder;
    const QString lines = folder.filePath("lines.txt");
    String::appendLine(QStringLiteral("one"), lines);
    String::appendLine(QStringLiteral("two"), lines);
    EXPECT_EQ(readFile(lines), QByteArray("one\ntwo\n"));

    const QString after = folder.filePath("after.txt");
    // The newline goes before the text, even in a file that is only now created, whereas
    // appendLine puts it after.
    String::appendAfterNewline(QStringLiteral("first"), after);
    EXPECT_EQ(readFile(after), QByteArray("\nfirst"));

    // The explicit length keeps the zero byte, which would otherwise end the string. The file then
    // holds 1 + 5 + 2 = 8 bytes.
    Data::append(QByteArray("\x00\x01", 2), after);
    EXPECT_EQ(readFile(after), QByteArray("\nfirst\x00\x01", 8));

    const QString replaced = folder.filePath("replaced.txt");
    String::write(QStringLiteral("a much longer earlier content"), replaced);
    // A shorter text over a longer one shows that the old content is cut off and leaves no tail.
    String::write(QStringLiteral("short"), replaced);
    EXPECT_EQ(readFile(replaced), QByteArray("short"));

    // A missing file is created, but missing folders are not.
    EXPECT_THROW(String::append(QStringLiteral("x"), folder.filePath("no/such/folder/f.txt")), DomainError);
}

TEST(FileAppendTest, AFileThatCannotBeOpenedForAppendingIsNeverReplaced) {
    // A program that is running cannot be opened for writing, whoever asks.
    QTemporaryDir folder;
    const QString busy = folder.filePath("busy");
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), busy));
    // The owner may write to the copy, so a refusal comes from the running program and not from
    // the file's mode.
    QFile::setPermissions(busy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray before = readFile(busy);
    QProcess running;
    running.start(busy, {QStringLiteral("10")});
    ASSERT_TRUE(running.waitForStarted());

    EXPECT_THROW(String::append(QStringLiteral(" more"), busy), DomainError);
    EXPECT_EQ(readFile(busy), before);

    // Ends the ten-second sleep early and waits for the process to go before the folder is
    // removed.
    running.kill();
    running.waitForFinished();
}

TEST(FileAppendTest, ListsAndSequences) {
    QTemporaryDir folder;
    const QString file = folder.filePath("a.txt");
    String::write(QStringLiteral("x"), file);
    EXPECT_EQ(URLList::fileNames({file, "/x/y/b.mp4"}), QStringList({"a.txt", "b.mp4"}));
    // A path that does not exist counts as no folder and raises no error.
    EXPECT_FALSE(URLList::containsFolder({file, folder.filePath("missing")}));
    EXPECT_FALSE(URLList::containsFolder({}));
    EXPECT_TRUE(URLList::containsFolder({file, folder.path()}));
    // The first of equal values stays in its place: 3, 1, 3, 2, 1 becomes 3, 1, 2.
    EXPECT_EQ(Sequence::uniquedKeepingOrder(std::vector<int>{3, 1, 3, 2, 1}), std::vector<int>({3, 1, 2}));
}

TEST(FileAppendTest, StartedTasksHandTheirFailureToTheHandlerOnce) {
    TestWork work;
    // The counters are atomic because work and handler may run on another thread. The wait on each
    // returned future ensures that they are read only afterwards.
    std::atomic<int> failures = 0;
    std::atomic<int> successes = 0;
    startTask(
        work.runner(), std::nullopt, [] { throw std::runtime_error("broken"); },
        [&](std::exception_ptr) { ++failures; })
        .waitForFinished();
    startTask(
        work.runner(), QThread::HighPriority, [&] { ++successes; }, [&](std::exception_ptr) { ++failures; })
        .waitForFinished();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 1);
}

} // namespace
