// SPDX-License-Identifier: GPL-3.0-or-later
// The write path on a disk with no room left (a tmpfs of a few KiB, mounted
// by the test, which runs as root in CI): sizes below the file buffer's, whose
// bytes reach the disk only at the last flush, and above it.
#include "velkkit/FileWrite.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
        EXPECT_EQ(failure->text(), QStringLiteral("Could not write \"%1\": No space left on device").arg(target));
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
