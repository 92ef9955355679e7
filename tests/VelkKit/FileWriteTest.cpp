// SPDX-License-Identifier: GPL-3.0-or-later
// The write path on a disk with no room left (a tmpfs of a few KiB, mounted
// by the test, which runs as root in CI): sizes below the file buffer's, whose
// bytes reach the disk only at the last flush, and above it.
#include "velkkit/FileWrite.h"
#include "velkkit/MText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

#include <unistd.h>

namespace {

class FullTmpfs {
public:
    FullTmpfs() {
        QProcess mount;
        mount.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                              QStringLiteral("size=32k"), QStringLiteral("tmpfs"), m_dir.path()});
        if (!mount.waitForFinished(10000) || mount.exitCode() != 0) {
            m_failure = QString::fromLocal8Bit(mount.readAllStandardError()).trimmed();
            if (m_failure.isEmpty())
                m_failure = mount.errorString();
            return;
        }
        m_mounted = true;
        QFile earlier(path(QStringLiteral("earlier.srt")));
        earlier.open(QIODevice::WriteOnly);
        earlier.write("1\n00:00:00,000 --> 00:00:01,000\nkept\n");
        earlier.close();
        QFile filler(path(QStringLiteral("filler")));
        filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        while (filler.write("x", 1) == 1) {
        }
    }
    ~FullTmpfs() {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_dir.path()});
    }
    bool mounted() const { return m_mounted; }
    const QString& failure() const { return m_failure; }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QStringList entries() const {
        return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_failure;
};

TEST(FileWriteTest, AFullDiskFailsEveryWriteNamingTheFileAndLeavesNothing) {
    FullTmpfs disk;
    if (!disk.mounted())
        GTEST_SKIP() << "cannot mount a small tmpfs (the test runs as root in CI): " << disk.failure().toStdString();
    const struct {
        const char* name;
        qsizetype bytes;
    } cases[] = {{"three-rows.csv", 120},
                 {"below-the-buffer.srt", 16383},
                 {"above-the-buffer.vtt", 40000},
                 {"earlier.srt", 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString target = disk.path(QString::fromLatin1(c.name));
        const auto failure = FileWrite::write(target, QByteArray(c.bytes, 'a'));
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->path, target);
        EXPECT_EQ(failure->reason, QStringLiteral("No space left on device"));
        // Said in the program's words; the system's stay in the reason.
        EXPECT_EQ(failure->text(), QStringLiteral("Could not write \"%1\": The disk is full").arg(target));
        EXPECT_EQ(failure->error().localizedDescription(), failure->text());
        EXPECT_EQ(disk.entries(), QStringList({QStringLiteral("earlier.srt"), QStringLiteral("filler")}));
    }
    QFile earlier(disk.path(QStringLiteral("earlier.srt")));
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "1\n00:00:00,000 --> 00:00:01,000\nkept\n");
}

TEST(FileWriteTest, AWriterReplacesTheTargetOnlyWhenCommittedAndKept) {
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("notes.md"));
    ASSERT_FALSE(FileWrite::write(target, "first"));
    {
        FileWrite::Writer writer(target);
        ASSERT_TRUE(writer.open());
        ASSERT_TRUE(writer.write("second"));
        // A writer dropped before its commit: the earlier file stays, nothing beside it.
    }
    ASSERT_FALSE(FileWrite::write(target, "third", [] { return false; }));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("notes.md")});
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "first");
    file.close();

    ASSERT_FALSE(FileWrite::copy(target, folder.filePath(QStringLiteral("copy.md"))));
    const auto unreadable = FileWrite::copy(folder.filePath(QStringLiteral("gone.md")), target);
    ASSERT_TRUE(unreadable);
    EXPECT_TRUE(unreadable->reason.startsWith(folder.filePath(QStringLiteral("gone.md"))))
        << unreadable->reason.toStdString();
    const auto noFolder = FileWrite::write(folder.filePath(QStringLiteral("missing/notes.md")), "x");
    ASSERT_TRUE(noFolder);
    EXPECT_FALSE(noFolder->reason.isEmpty());
    EXPECT_NE(noFolder->reason, QStringLiteral("Unknown error"));
}

} // namespace

namespace {

// A small tmpfs mounted read-only at a folder whose name has a space, an
// apostrophe and letters beyond ASCII.
class ReadOnlyTmpfs {
public:
    ReadOnlyTmpfs() : m_path(m_dir.filePath(QStringLiteral("Nur lesen l'été"))) {
        QDir().mkpath(m_path);
        QProcess mount;
        mount.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                              QStringLiteral("size=64k,ro"), QStringLiteral("tmpfs"), m_path});
        m_mounted = mount.waitForFinished(10000) && mount.exitCode() == 0;
    }
    ~ReadOnlyTmpfs() {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_path});
    }
    bool mounted() const { return m_mounted; }
    QString path(const QString& name) const { return m_path + u'/' + name; }

private:
    QTemporaryDir m_dir;
    QString m_path;
    bool m_mounted = false;
};

} // namespace

TEST(FileWriteTest, TheCommonReasonsAreSaidInTheProgramsWordsAndTheSystemsGoToTheLog) {
    QStringList logged;
    FileWrite::setReasonLog([&](const QString& line) { logged << line; });
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("a folder")));
    QFile locked(dir.filePath(QStringLiteral("locked")));
    ASSERT_TRUE(locked.open(QIODevice::WriteOnly));
    locked.close();
    ReadOnlyTmpfs readOnly;
    const bool root = ::geteuid() == 0;
    const struct {
        const char* what;
        QString target;
        const QString& (*words)();
        bool runs;
    } cases[] = {
        {"a folder that is not there", dir.filePath(QStringLiteral("gone/row's file.srt")), &MText::sysReasonNotFound,
         true},
        {"a file where a folder should be", dir.filePath(QStringLiteral("locked/x.srt")), &MText::sysReasonNotFound,
         true},
        {"a name too long", dir.filePath(QString(300, u'n') + QStringLiteral(".srt")), &MText::sysReasonNameTooLong,
         true},
        {"a read-only disk", readOnly.path(QStringLiteral("Zoë's rows.srt")), &MText::sysReasonReadOnly,
         readOnly.mounted()},
        {"a folder without permission", dir.filePath(QStringLiteral("shut/x.srt")), &MText::sysReasonNoPermission,
         !root},
    };
    QDir(dir.path()).mkdir(QStringLiteral("shut"));
    QFile::setPermissions(dir.filePath(QStringLiteral("shut")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.runs)
            continue;
        logged.clear();
        const auto failure = FileWrite::write(c.target, QByteArrayLiteral("1\n"));
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->text(), QStringLiteral("Could not write \"%1\": %2").arg(c.target, c.words()));
        EXPECT_FALSE(failure->reason.isEmpty());
        EXPECT_NE(failure->reason, c.words()) << "the system's own words stay in the reason";
        ASSERT_EQ(logged.size(), 1);
        EXPECT_TRUE(logged.first().contains(failure->reason)) << logged.first().toStdString();
        // A failure told again (the log line, then the alert, then an error
        // made of it) leaves the system's text in the log once.
        EXPECT_EQ(failure->text(), failure->error().localizedDescription());
        EXPECT_EQ(failure->words, c.words());
        EXPECT_EQ(logged.size(), 1);
    }
    // A copy's failure too, and its words said again are not logged again.
    logged.clear();
    const auto copied =
        FileWrite::copy(dir.filePath(QStringLiteral("locked")), dir.filePath(QStringLiteral("gone/Zoë's copy.srt")));
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->text(),
              QStringLiteral("Could not write \"%1\": %2")
                  .arg(dir.filePath(QStringLiteral("gone/Zoë's copy.srt")), MText::sysReasonNotFound()));
    EXPECT_EQ(FileWrite::failureText(copied->path, copied->words), copied->text());
    EXPECT_EQ(logged.size(), 1);
    // A folder of the target's name, and the full disk's words.
    EXPECT_EQ(FileWrite::reasonInWords(FileWrite::reasonOfErrno(EISDIR)), MText::sysReasonIsFolder());
    EXPECT_EQ(FileWrite::reasonInWords(FileWrite::reasonOfErrno(ENOSPC)), MText::sysReasonDiskFull());
    EXPECT_EQ(FileWrite::reasonInWords(FileWrite::reasonOfErrno(EDQUOT)), MText::sysReasonDiskFull());
    // A text that holds no system reason stays as it is, and is not logged.
    logged.clear();
    EXPECT_EQ(FileWrite::reasonInWords(QStringLiteral("Zoë's rows")), QStringLiteral("Zoë's rows"));
    EXPECT_TRUE(logged.isEmpty());
    // A reason that names more than the system's words keeps the rest.
    EXPECT_EQ(FileWrite::reasonInWords(QStringLiteral("/a/b.wav: ") + FileWrite::reasonOfErrno(EROFS)),
              QStringLiteral("/a/b.wav: ") + MText::sysReasonReadOnly());
    FileWrite::setReasonLog({});
}

// Every errno value the system names is said in the program's words, in
// the C library's wording (a program without a locale, ffmpeg) and in the
// system locale's alike: neither wording is left in the reason.
TEST(FileWriteTest, EveryErrnoIsSaidInTheProgramsWordsWhicheverLanguageTheSystemWroteItIn) {
    const QList<int> errnos = FileWrite::knownErrnos();
    ASSERT_GT(errnos.size(), 100);
    ASSERT_TRUE(errnos.contains(EROFS));
    const QSet<int> own{ENOSPC,       EDQUOT, EROFS,     EACCES, EPERM,   ENOENT, ENOTDIR, EISDIR,
                        ENAMETOOLONG, EEXIST, ENOTEMPTY, EBUSY,  ETXTBSY, EIO,    EFBIG,   ENOMEM};
    for (int error : errnos) {
        SCOPED_TRACE(error);
        const QString words = FileWrite::errnoInWords(error);
        ASSERT_FALSE(words.isEmpty());
        if (!own.contains(error)) {
            EXPECT_EQ(words, MText::sysReasonSystem1().arg(QString::fromLatin1(::strerrorname_np(error))));
        }
        for (const QString& system : {FileWrite::reasonOfErrnoUntranslated(error), FileWrite::reasonOfErrno(error)}) {
            const QString told = QStringLiteral("Error opening output /tmp/Zoë's l'été.m4a: ") + system;
            EXPECT_EQ(FileWrite::errnoOf(told), error) << system.toStdString();
            const QString said = FileWrite::reasonInWords(told);
            EXPECT_FALSE(said.contains(system)) << said.toStdString();
            EXPECT_TRUE(said.contains(words)) << said.toStdString();
        }
    }
    // The longer text wins where one holds another.
    EXPECT_EQ(FileWrite::errnoOf(FileWrite::reasonOfErrnoUntranslated(ENOTDIR)), ENOTDIR);
    EXPECT_EQ(FileWrite::errnoOf(QStringLiteral("a title with no reason")), std::nullopt);
}

// A sentence that names the file already keeps the reasons of its failures
// and drops their naming of that file; another file's failure stays whole.
TEST(FileWriteText, ASentenceNamingTheFileKeepsOnlyTheReason) {
    const QString path = QStringLiteral("/home/zoë/O'Brien talks/talk-merge.mp4");
    const QString other = QStringLiteral("/home/zoë/O'Brien talks/talk-00.mp4");
    const QString full = MText::sysReasonDiskFull();
    const struct {
        QString text;
        QString kept;
    } cases[] = {
        {FileWrite::failureText(path, full), full},
        {QStringLiteral("Chunk 4, 00:01:00.000 to 00:02:00.000:\n") + FileWrite::failureText(path, full),
         QStringLiteral("Chunk 4, 00:01:00.000 to 00:02:00.000:\n") + full},
        {FileWrite::failureText(path, full) + u'\n' + FileWrite::failureText(other, full),
         full + u'\n' + FileWrite::failureText(other, full)},
        {FileWrite::failureText(other, full), FileWrite::failureText(other, full)},
        {full, full},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileWrite::leavingOutThePath(c.text, path), c.kept) << c.text.toStdString();
}
