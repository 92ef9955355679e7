// SPDX-License-Identifier: GPL-3.0-or-later
// Watched folders as the launch wires them, the data folder a small disk of
// its own that is full when files arrive: what cannot be prepared for want of
// room is named and prepared by itself once there is room; the Enable box of
// a folder whose switch the store refuses shows what is stored and says why.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"
#include "Quillon_Dirivarar/media/MediaFixtures.h"

#include "app/AppPipeline.h"
#include "app/AppWatch.h"
#include "data/RMonitorFolder.h"
#include "data/RProject.h"
#include "pipeline/GlobalViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "shell/views/MainBottomStateView.h"
#include "shell/views/MainWin.h"
#include "texts/Texts.h"
#include "velkkit/UIDKit.h"
#include "velkkit/VelkAlert.h"
#include "velkkit/VelkApp.h"
#include "watch/MonitorFolderGlobalViewModel.h"
#include "watch/MonitorFolderViewModel.h"
#include "watch/views/PopupMonitorConfView.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace {

SmallDisk* s_disk = nullptr;

// Fills the disk but for about `left` bytes.
void fill(qint64 left) {
    QFile filler(s_disk->path(QStringLiteral("filler")));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered));
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
    while (filler.write("x", 1) == 1) {
    }
    ASSERT_TRUE(filler.resize(std::max<qint64>(0, filler.size() - left)));
}

void makeRoom() {
    QFile::remove(s_disk->path(QStringLiteral("filler")));
}

class WatchFullDataDiskLaunchTest : public AppSessionTest {
protected:
    static void SetUpTestSuite() {
        const QString data = VelkApp::containerDataPath();
        QDir().mkpath(data);
        s_disk = new SmallDisk(QStringLiteral("24m"), data, SmallDisk::Access::writable);
        if (s_disk->mounted())
            AppSessionTest::SetUpTestSuite();
    }
    static void TearDownTestSuite() {
        if (s_disk->mounted())
            AppSessionTest::TearDownTestSuite();
        delete std::exchange(s_disk, nullptr);
    }
    void SetUp() override {
        if (!s_disk->mounted())
            GTEST_SKIP() << "cannot mount a small tmpfs for the data folder: " << s_disk->failure().toStdString();
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (!widget->isVisible())
                    continue;
                if (auto* box = qobject_cast<QMessageBox*>(widget); box && !box->buttons().isEmpty()) {
                    alerts << (box->text() + u'\n' + box->informativeText()).trimmed();
                    box->buttons().first()->click();
                } else if (auto* alert = qobject_cast<VelkAlert*>(widget); alert && !alert->buttons().isEmpty()) {
                    alerts << (alert->messageText() + u'\n' + alert->informativeText()).trimmed();
                    alert->buttons().first()->click();
                }
            }
        });
        m_poll.start(20);
    }
    void TearDown() override {
        m_poll.stop();
        if (!m_folderId.isEmpty())
            control().setFolderEnabled(m_folderId, false);
        if (s_disk && s_disk->mounted())
            makeRoom();
    }
    static MonitorFolderGlobalViewModel& control() { return session().watch().control(); }

    QString startFolder() {
        const QString in = QDir(m_dir.path()).filePath(QStringLiteral("l'été inbox"));
        QDir().mkpath(in);
        RMonitorFolder folder;
        folder.folderId = UIDKit::dateId();
        folder.folderUrl = QUrl::fromLocalFile(in).toString();
        ObjectStore::write([&](WriteTxn& t) { t.add(folder); });
        control().reloadMonitorFolders();
        control().runnerOptions.checkInterval = std::chrono::milliseconds(250);
        control().runnerOptions.settleInterval = std::chrono::milliseconds(1000);
        const qsizetype started = session().watch().log().logs().size();
        control().setFolderEnabled(folder.folderId, true);
        m_folderId = folder.folderId;
        EXPECT_TRUE(QTest::qWaitFor(
            [started] {
                return session().watch().log().logs().mid(started).contains(QStringLiteral("init contain files 0"));
            },
            15000));
        return in;
    }

    QStringList alerts;
    QTimer m_poll;
    QTemporaryDir m_dir;
    QString m_folderId;
};

// Twenty recordings copied in while the disk has room for the audio of a
// few: those left are named at once, wait, and get their audio by themselves
// once room is made; none stays without it. The preparation had waited for
// good on a write the store refused, and every file after it with it.
TEST_F(WatchFullDataDiskLaunchTest, FilesThatArriveOnAFullDiskAreNamedAndPreparedOnceThereIsRoom) {
    const QString in = startFolder();
    QStringList names;
    QStringList sources;
    for (int i = 0; i < 20; ++i) {
        names << QStringLiteral("arrivé %1.wav").arg(i, 2, 10, QLatin1Char('0'));
        sources << makeTone(names.last());
    }
    const auto made = [&] {
        QList<RProject> projects;
        for (const QString& name : std::as_const(names))
            if (const auto p = ObjectStore::first<RProject>(Query().where(QStringLiteral("fileName"), name)))
                projects << *p;
        return projects;
    };
    fill(600 * 1024);
    for (int i = 0; i < names.size(); ++i)
        ASSERT_TRUE(QFile::copy(sources.at(i), QDir(in).filePath(names.at(i))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return made().size() == names.size(); }, 30000)) << made().size();

    // Named at once, the last of them too, while the disk is still full.
    const auto waitingTold = [&] {
        for (const QString& alert : std::as_const(alerts))
            if (alert.startsWith(Texts::textWaitingNotPreparedYet12TheyArePreparedAsSoon()
                                     .arg(Texts::textTheDiskHoldingQuillonsDataIsFull(), QString())
                                     .section(u':', 0, 0)))
                return alert;
        return QString();
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return !waitingTold().isEmpty(); }, 30000)) << alerts.join(" | ").toStdString();
    EXPECT_TRUE(waitingTold().contains(names.last())) << waitingTold().toStdString();
    QStringList without;
    for (const RProject& p : made())
        if (!p.audioUrl)
            without << p.fileName;
    ASSERT_FALSE(without.isEmpty()) << "the disk had room for every file's audio";
    for (const QString& name : std::as_const(without))
        EXPECT_TRUE(waitingTold().contains(name)) << name.toStdString() << " waits unnamed";

    makeRoom();
    const auto prepared = [&] {
        QStringList lacking;
        for (const RProject& p : made())
            if (!p.audioUrl || !QFileInfo::exists(QUrl(*p.audioUrl).toLocalFile()) ||
                (p.state != ProjectState::waitExec && p.state != ProjectState::queued &&
                 p.state != ProjectState::running && p.state != ProjectState::finished))
                lacking << p.fileName + u' ' + QLatin1String(caseName(p.state));
        return lacking;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return prepared().isEmpty(); }, 60000)) << prepared().join(", ").toStdString();
}

// The store refuses the switch: the box shows what is stored again and the
// person is told why; with room again each click switches the folder.
TEST_F(WatchFullDataDiskLaunchTest, TheEnableBoxShowsWhatIsStoredWhenTheStoreRefusesIt) {
    const QString in = QDir(m_dir.path()).filePath(QStringLiteral("l'été switch"));
    ASSERT_TRUE(QDir().mkpath(in));
    RMonitorFolder folder;
    folder.folderId = UIDKit::dateId();
    folder.folderUrl = QUrl::fromLocalFile(in).toString();
    ObjectStore::write([&](WriteTxn& t) { t.add(folder); });
    control().reloadMonitorFolders();
    session().mainWindow().bottomBar()->folderButton()->click();
    auto* popup = session().mainWindow().findChild<PopupMonitorConfView*>();
    ASSERT_NE(popup, nullptr);
    const QString id = folder.folderId;
    const auto box = [popup, id]() -> QCheckBox* {
        const QList<RMonitorFolder> rows = MonitorFolderGlobalViewModel::fetchActiveMonitorFolders();
        for (int row = 0; row < rows.size(); ++row)
            if (rows.at(row).folderId == id)
                return qobject_cast<QCheckBox*>(popup->switchOf(row));
        return nullptr;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return box() && box()->isVisible(); }, 10000));
    const auto click = [&] {
        QCheckBox* shown = box();
        QTest::mouseClick(shown, Qt::LeftButton, {}, shown->rect().center());
    };
    const auto stored = [&] { return ObjectStore::object<RMonitorFolder>(id)->enable; };

    fill(0);
    click();
    const QString told = QStringLiteral("The change was not saved: the disk holding Quillon's data is full.");
    ASSERT_TRUE(QTest::qWaitFor([&] { return alerts.contains(told); }, 10000)) << alerts.join(" | ").toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return box() && !box()->isChecked(); }, 10000));
    EXPECT_FALSE(stored());
    EXPECT_FALSE(control().isRunning(id));

    makeRoom();
    for (const bool on : {true, false, true, false}) {
        click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return stored() == on && control().isRunning(id) == on; }, 10000)) << on;
        EXPECT_TRUE(QTest::qWaitFor([&] { return box() && box()->isChecked() == on; }, 10000)) << on;
    }
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RMonitorFolder>(id, [](RMonitorFolder& f) { f.state = MonitorFolderState::deleted; });
    });
    control().reloadMonitorFolders();
    popup->closeButton()->click();
}

} // namespace
