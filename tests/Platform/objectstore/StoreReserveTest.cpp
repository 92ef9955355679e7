// SPDX-License-Identifier: GPL-3.0-or-later
// The room kept for the writes that end work, on a store whose disk fills (a
// small tmpfs, mounted by the test, which runs as root in CI): an ordinary
// write is refused as the disk is full, the ending's write lands in the room
// given up for it, and a disk without room keeps no partial reserve.
#include "StoreFixture.h"

#include "platform/objectstore/StoreReserve.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

constexpr qint64 kRoom = 256 * 1024;

class StoreReserveTest : public StoreTest {
protected:
    void SetUp() override {
        QProcess mount;
        mount.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                              QStringLiteral("size=2m"), QStringLiteral("tmpfs"), m_dir.path()});
        if (!mount.waitForFinished(10000) || mount.exitCode() != 0)
            GTEST_SKIP() << "cannot mount a small tmpfs (the test runs as root in CI): "
                         << mount.readAllStandardError().trimmed().toStdString();
        m_mounted = true;
        StoreTest::SetUp();
    }
    void TearDown() override {
        if (!m_mounted)
            return;
        StoreTest::TearDown();
        QProcess::execute(QStringLiteral("umount"), {m_dir.path()});
    }

    // Fills what the disk has left, to the last byte.
    void fill() {
        QFile filler(m_dir.filePath(QStringLiteral("filler")));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        while (filler.write("x", 1) == 1) {
        }
    }
    static void addNote(qint64 id) {
        ObjectStore::write([&](WriteTxn& t) {
            StoreNote note;
            note.id = id;
            note.text = QString(2000, u'n');
            t.put(note);
        });
    }
    QString reserve() const { return path() + QStringLiteral("-reserve"); }

    bool m_mounted = false;
};

TEST_F(StoreReserveTest, TheEndingsWriteLandsOnTheDiskThatFilled) {
    ObjectStore::keepReserve(kRoom);
    ASSERT_TRUE(ObjectStore::hasReserve());
    EXPECT_EQ(QFileInfo(reserve()).size(), kRoom);
    addNote(1);
    fill();
    // Enough rows to need pages the disk no longer has.
    try {
        for (qint64 id = 2; id < 200; ++id)
            addNote(id);
        FAIL() << "the full disk took every write";
    } catch (const ObjectStoreError& error) {
        EXPECT_EQ(error.cause(), ObjectStoreError::Cause::diskFull) << error.message().toStdString();
    }
    ASSERT_TRUE(ObjectStore::hasReserve()) << "an ordinary write keeps out of the reserve";
    ObjectStore::writeEnding(
        [](WriteTxn& t) { t.modify<StoreNote>(1, [](StoreNote& note) { note.text = QStringLiteral("ended"); }); });
    EXPECT_FALSE(ObjectStore::hasReserve());
    EXPECT_EQ(ObjectStore::object<StoreNote>(1)->text, QStringLiteral("ended"));
}

TEST_F(StoreReserveTest, ADiskWithoutRoomKeepsNoPartOfTheReserve) {
    fill();
    ObjectStore::keepReserve(kRoom);
    EXPECT_FALSE(ObjectStore::hasReserve());
    EXPECT_FALSE(QFileInfo::exists(reserve()));
    // Nothing to give up: the ending's write fails as any other, with its cause.
    try {
        for (qint64 id = 1; id < 200; ++id)
            ObjectStore::writeEnding([id](WriteTxn& t) {
                StoreNote note;
                note.id = id;
                note.text = QString(2000, u'n');
                t.put(note);
            });
        FAIL() << "the full disk took every write";
    } catch (const ObjectStoreError& error) {
        EXPECT_EQ(error.cause(), ObjectStoreError::Cause::diskFull) << error.message().toStdString();
    }
}

} // namespace
