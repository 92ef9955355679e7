// SPDX-License-Identifier: GPL-3.0-or-later
// Watched folders as the launch wires them, the data folder a small disk of
// its own that is full when files arrive: what cannot be prepared for want of
// room is named and prepared by itself once there is room; the Enable box of
// a folder whose switch the store refuses shows what is stored and says why.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"
#include "Quillon_Dirivarar/media/MediaFixtures.h"

#include "app/AppDesktop.h"
#include "app/AppLLM.h"
#include "app/AppPipeline.h"
#include "app/AppPrefs.h"
#include "app/AppWatch.h"
#include "data/LLMRTables.h"
#include "data/RMonitorFolder.h"
#include "data/RProject.h"
#include "data/RProjectGroup.h"
#include "data/RProjectPreset.h"
#include "data/RTask.h"
#include "llm/core/LLMConfViewModel.h"
#include "media/WavExtractManager.h"
#include "pipeline/GlobalViewModel.h"
#include "pipeline/ProjectAudioReextraction.h"
#include "pipeline/ProjectGroupViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "prefs/PrefPanes.h"
#include "presets/PresetStore.h"
#include "shell/ShellState.h"
#include "shell/views/MWinKit.h"
#include "shell/views/MainBottomStateView.h"
#include "shell/views/MainWin.h"
#include "texts/Texts.h"
#include "velkkit/UIDKit.h"
#include "velkkit/VelkAlert.h"
#include "velkkit/VelkApp.h"
#include "watch/MonitorFolderGlobalViewModel.h"
#include "watch/MonitorFolderViewModel.h"
#include "watch/views/PopupMonitorConfView.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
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
                    const QString text = (alert->messageText() + u'\n' + alert->informativeText()).trimmed();
                    // Left on screen where the test watches it, as a person who
                    // reads on leaves it; seen again as its text changes.
                    if (m_leaveWaitingOpen && text.startsWith(waitingPrefix())) {
                        if (!alerts.contains(text))
                            alerts << text;
                        continue;
                    }
                    alerts << text;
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

    // How the alert of the files that wait for room begins.
    static QString waitingPrefix() {
        return Texts::textWaitingNotPreparedYet12TheyArePreparedAsSoon()
            .arg(Texts::textTheDiskHoldingQuillonsDataIsFull(), QString())
            .section(u':', 0, 0);
    }
    // The alerts of waiting files on screen now.
    static QStringList waitingOnScreen() {
        QStringList shown;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* alert = qobject_cast<VelkAlert*>(widget); alert && alert->isVisible()) {
                const QString text = (alert->messageText() + u'\n' + alert->informativeText()).trimmed();
                if (text.startsWith(waitingPrefix()))
                    shown << text;
            }
        return shown;
    }

    QStringList alerts;
    bool m_leaveWaitingOpen = false;
    QTimer m_poll;
    QTemporaryDir m_dir;
    QString m_folderId;
};

// Thirty recordings copied in (more than one hand-over of 25) while the disk
// has room for the audio of a few: those left are named at once, every one
// of them in the one alert, wait, and get their audio by themselves once room
// is made; none stays without it, and the alert goes once none waits. The
// preparation had waited for good on a write the store refused, and every
// file after it with it; then the alert named the first hand-over's files
// only and stayed on screen after all were added.
TEST_F(WatchFullDataDiskLaunchTest, FilesThatArriveOnAFullDiskAreNamedAndPreparedOnceThereIsRoom) {
    m_leaveWaitingOpen = true;
    const QString in = startFolder();
    QStringList names;
    QStringList sources;
    for (int i = 0; i < 30; ++i) {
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return made().size() == names.size(); }, 90000)) << made().size();

    // Named at once, the last of them too, while the disk is still full.
    // What the alert on screen says now.
    const auto waitingTold = [&] {
        const QStringList shown = waitingOnScreen();
        return shown.isEmpty() ? QString() : shown.last();
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return !waitingTold().isEmpty(); }, 30000)) << alerts.join(" | ").toStdString();
    EXPECT_TRUE(waitingTold().contains(names.last())) << waitingTold().toStdString();
    QStringList without;
    for (const RProject& p : made())
        if (!p.audioUrl)
            without << p.fileName;
    ASSERT_FALSE(without.isEmpty()) << "the disk had room for every file's audio";
    for (const QString& name : std::as_const(without))
        EXPECT_TRUE(QTest::qWaitFor([&] { return waitingTold().contains(name); }, 10000))
            << name.toStdString() << " waits unnamed: " << waitingTold().toStdString();
    EXPECT_EQ(waitingOnScreen().size(), 1) << waitingOnScreen().join(" | ").toStdString();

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
    EXPECT_TRUE(QTest::qWaitFor([&] { return prepared().isEmpty(); }, 180000)) << prepared().join(", ").toStdString();
    // Nothing waits: the alert that said so is not left on screen.
    EXPECT_TRUE(QTest::qWaitFor([&] { return waitingOnScreen().isEmpty(); }, 10000))
        << waitingOnScreen().join(" | ").toStdString();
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

// Recordings whose folder's preset starts them on the system recognizer,
// copied in while the disk is full: each is prepared and transcribed once
// there is room, none left waiting half-way (the first had stood at its
// pre-processing for good, the others without audio).
TEST_F(WatchFullDataDiskLaunchTest, FilesThatArriveOnAFullDiskRunOnceThereIsRoom) {
    const QString source = addSpokenProject(
        QStringLiteral("parlé source"),
        QStringLiteral("The disk is full while files arrive. Every file waits and runs once there is room."));
    const auto preset = session().pipeline().presets().createPreset(source, QStringLiteral("Parlé"), false);
    ASSERT_TRUE(preset);
    const QString in = startFolder();
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RMonitorFolder>(m_folderId, [&](RMonitorFolder& f) { f.preset = Link<RProjectPreset>::to(*preset); });
    });
    const QString wav = QUrl(ObjectStore::object<RProject>(source)->fileUrl).toLocalFile();
    const QStringList names{QStringLiteral("parlé 0.wav"), QStringLiteral("parlé 1.wav"),
                            QStringLiteral("parlé 2.wav")};
    fill(600 * 1024);
    for (const QString& name : names)
        ASSERT_TRUE(QFile::copy(wav, QDir(in).filePath(name)));
    const QString waiting = Texts::textWaitingNotPreparedYet12TheyArePreparedAsSoon()
                                .arg(Texts::textTheDiskHoldingQuillonsDataIsFull(), QString())
                                .section(u':', 0, 0);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return std::any_of(alerts.cbegin(), alerts.cend(), [&](const QString& a) { return a.startsWith(waiting); });
        },
        30000))
        << alerts.join(" | ").toStdString();
    makeRoom();
    const auto unfinished = [&] {
        QStringList left;
        for (const QString& name : names) {
            const auto p = ObjectStore::first<RProject>(Query().where(QStringLiteral("fileName"), name));
            const auto task = p ? ObjectStore::resolve(p->latestTask) : std::nullopt;
            if (!p || p->state != ProjectState::finished || !task || task->state != TaskState::finished)
                left << name + u' ' + (p ? QLatin1String(caseName(p->state)) : QLatin1String("none")) + u' ' +
                            (task ? QLatin1String(caseName(task->state)) : QLatin1String("no task"));
        }
        return left;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return unfinished().isEmpty(); }, 60000))
        << unfinished().join(", ").toStdString();
}

// A check box an item view shows, found by walking the open windows: a cell
// widget's box or a checkable cell, its row named by its first column's text
// where it has one (a table that sorts itself moves its rows).
struct ItemViewBox {
    QPointer<QAbstractItemView> view;
    QString rowText;
    int row = -1;
    int column = -1;
    QString label() const {
        return (view ? view->objectName() + u'/' + view->metaObject()->className() : QStringLiteral("gone")) + u' ' +
               rowText + QStringLiteral(" %1:%2").arg(row).arg(column);
    }
    QModelIndex index() const {
        if (!view || !view->model())
            return {};
        QAbstractItemModel* model = view->model();
        for (int r = 0; !rowText.isEmpty() && r < model->rowCount(); ++r)
            if (model->index(r, 0).data().toString() == rowText)
                return model->index(r, column);
        return model->index(row, column);
    }
    QCheckBox* cellBox() const {
        const QModelIndex at = index();
        QWidget* cell = at.isValid() ? view->indexWidget(at) : nullptr;
        if (auto* box = qobject_cast<QCheckBox*>(cell))
            return box;
        return cell ? cell->findChild<QCheckBox*>() : nullptr;
    }
    std::optional<bool> checked() const {
        if (QCheckBox* box = cellBox())
            return box->isChecked();
        const QModelIndex at = index();
        if (!at.isValid() || !(at.flags() & Qt::ItemIsUserCheckable))
            return std::nullopt;
        return at.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    }
    void click() const {
        if (QCheckBox* box = cellBox()) {
            // On the box as drawn: a box that fills its cell draws it at one side.
            QStyleOptionButton option;
            option.initFrom(box);
            const QRect drawn = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
            QTest::mouseClick(box, Qt::LeftButton, {}, drawn.center());
            return;
        }
        const QModelIndex at = index();
        view->scrollTo(at);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(at).center());
    }
};

// Every item-view check box of the visible windows, the first rows of each view.
QList<ItemViewBox> itemViewBoxes() {
    constexpr int kRows = 2;
    QList<ItemViewBox> boxes;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
            // A header shares its table's model: the table is the one walked.
            QAbstractItemModel* model =
                view->isVisible() && !qobject_cast<QHeaderView*>(view) ? view->model() : nullptr;
            for (int row = 0; model && row < std::min(kRows, model->rowCount()); ++row)
                for (int column = 0; column < model->columnCount(); ++column) {
                    const QModelIndex at = model->index(row, column);
                    QWidget* cell = view->indexWidget(at);
                    const bool box = qobject_cast<QCheckBox*>(cell) || (cell && cell->findChild<QCheckBox*>());
                    // A table item may be checkable without showing a box: it shows one with a state.
                    if (box || ((at.flags() & Qt::ItemIsUserCheckable) && at.data(Qt::CheckStateRole).isValid()))
                        boxes << ItemViewBox{view, model->index(row, 0).data().toString(), row, column};
                }
        }
    }
    return boxes;
}

// The check boxes of the item views (the watched folders' Enable, a
// connection's option, a language's offers; found in the open windows) show
// what is stored when the store refuses a click, and say why; with room
// again each click turns them.
TEST_F(WatchFullDataDiskLaunchTest, EveryItemViewCheckBoxShowsWhatIsStoredAndFollowsEveryClick) {
    const QString in = QDir(m_dir.path()).filePath(QStringLiteral("l'été walk"));
    ASSERT_TRUE(QDir().mkpath(in));
    RMonitorFolder folder;
    folder.folderId = UIDKit::dateId() + QStringLiteral("-walk");
    folder.folderUrl = QUrl::fromLocalFile(in).toString();
    RLLMConnect connection;
    connection.connectKey = QStringLiteral("walk-connection");
    connection.name = QStringLiteral("Connexion d'été");
    connection.proto = RLLMAPIProtocol::ollama;
    ObjectStore::write([&](WriteTxn& t) {
        t.add(folder);
        t.add(connection);
    });
    control().reloadMonitorFolders();
    session().llm().conf().loadConnections();
    // What the walk found, for a failed wait's message.
    const auto labels = [](const QList<ItemViewBox>& boxes) {
        QStringList shown;
        for (const ItemViewBox& box : boxes)
            shown << box.label();
        return shown.join(" | ").toStdString();
    };
    const auto boxesOf = [&](const QStringList& viewNames) {
        QList<ItemViewBox> boxes;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                boxes = itemViewBoxes();
                QSet<QString> views;
                for (const ItemViewBox& box : std::as_const(boxes))
                    views.insert(box.view->objectName());
                return std::all_of(viewNames.cbegin(), viewNames.cend(),
                                   [&](const QString& name) { return views.contains(name); });
            },
            15000))
            << labels(boxes);
        return boxes;
    };
    const auto walk = [&](const QList<ItemViewBox>& boxes) {
        for (const ItemViewBox& box : boxes) {
            const auto before = box.checked();
            ASSERT_TRUE(before) << box.label().toStdString();
            fill(0);
            const qsizetype told = alerts.size();
            box.click();
            EXPECT_TRUE(QTest::qWaitFor([&] { return alerts.size() > told; }, 10000))
                << box.label().toStdString() << ": a refused click was not told";
            EXPECT_TRUE(QTest::qWaitFor([&] { return box.checked() == before; }, 10000))
                << box.label().toStdString() << ": shows what the store refused";
            makeRoom();
            for (const bool on : {!*before, *before}) {
                box.click();
                EXPECT_TRUE(QTest::qWaitFor([&] { return box.checked() == on; }, 10000))
                    << box.label().toStdString() << " did not follow a click to " << on;
            }
        }
    };

    // The panel below the project list, by its button as a person opens it.
    bringTheMainWindowForward();
    if (!control().isShowFolderMonitorPopupConf())
        session().mainWindow().bottomBar()->folderButton()->click();
    walk(boxesOf({QStringLiteral("monitorFolderTable")}));
    control().setShowFolderMonitorPopupConf(false);

    QWidget* llm = session().desktop().windows().showLLMConfWin();
    ASSERT_NE(llm, nullptr);
    session().desktop().prefs().open(PrefPaneId::languages);
    walk(boxesOf({QStringLiteral("connectionTable"), QStringLiteral("langTable")}));
    llm->close();
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RMonitorFolder>(folder.folderId, [](RMonitorFolder& f) { f.state = MonitorFolderState::deleted; });
    });
    control().stopMonitor(folder.folderId, true);
    control().reloadMonitorFolders();
}

// What the person does to a project whose preparation waits for room on the
// full disk.
enum class Removal {
    projectDeleted, // Delete in the project list
    mediaRemoved,   // its file removed from outside (a watched file deleted too)
};

// Every road that queues a preparation, one project each, while the disk has
// no room for their audio; then each project deleted, or its file removed.
// A preparation whose project is deleted is dropped at once, nothing told of
// it; one whose file is gone ends with its failure, shown in its row and told
// once, not waiting for room it no longer needs. They had waited for room,
// polling, for as long as the disk stayed full.
class PreparationsThatLoseTheirProject : public WatchFullDataDiskLaunchTest,
                                         public testing::WithParamInterface<Removal> {};

TEST_P(PreparationsThatLoseTheirProject, EndAtOnceOnAFullDisk) {
    const Removal removal = GetParam();
    const QString stem = removal == Removal::projectDeleted ? QStringLiteral("gone") : QStringLiteral("fileless");
    GlobalViewModel& global = session().pipeline().global();
    ShellState& shell = session().shell();
    const QString in = startFolder();
    const auto group = session().pipeline().groups().selectedGroup;
    const auto stored = [&](const QString& name, ProjectFileKind kind, ProjectState state, const QString& media) {
        RProject p;
        p.projectId = UIDKit::dateId();
        p.fileName = name;
        p.fileKind = kind;
        p.state = state;
        p.fileUrl = QUrl::fromLocalFile(media).toString();
        p.createTime = QDateTime::currentDateTime();
        if (kind == ProjectFileKind::url) {
            p.url = QStringLiteral("https://example.com/") + stem;
            p.urlState = URLProjectState::downloaded;
        }
        if (group)
            p.group = Link<RProjectGroup>::to(*group);
        ObjectStore::write([&](WriteTxn& t) { t.add(p); });
        global.reloadProjects();
        return p;
    };
    // The roads, each queuing the preparation of the project it makes or is
    // given; what each returns is the project's file.
    struct Road {
        const char* name;
        std::function<QString(const QString& media)> queue;
    };
    // A road that queues the preparation of a stored project of its own.
    const auto onRecord = [&](ProjectFileKind kind, ProjectState state, std::function<void(const RProject&)> queue) {
        return [&stored, kind, state, queue](const QString& media) {
            const RProject p = stored(QFileInfo(media).fileName(), kind, state, media);
            queue(p);
            return p.fileName;
        };
    };
    QMap<QString, QString> mediaOf; // file name -> media path
    const QList<Road> roads{
        {"added",
         [&](const QString& media) {
             shell.addLocations({QUrl::fromLocalFile(media)});
             return QFileInfo(media).fileName();
         }},
        {"watched folder",
         [&](const QString& media) {
             const QString copy = QDir(in).filePath(QFileInfo(media).fileName());
             EXPECT_TRUE(QFile::copy(media, copy));
             QFile::remove(media);
             return QFileInfo(copy).fileName();
         }},
        {"main action", onRecord(ProjectFileKind::file, ProjectState::inited,
                                 [&](const RProject& p) { shell.doMainActionToProject(p); })},
        {"reset", onRecord(ProjectFileKind::file, ProjectState::finished,
                           [&](const RProject& p) {
                               m_poll.stop();
                               ModalCloser yes(true);
                               shell.setSelection({p.projectId});
                               shell.resetSelectedProjects();
                               EXPECT_TRUE(QTest::qWaitFor([&] { return !global.isBulkWorkRunning(); }, 10000));
                               m_poll.start(20);
                           })},
        {"download ended", onRecord(ProjectFileKind::url, ProjectState::inited,
                                    [&](const RProject& p) { global.onURLProjectDownloaded(p); })},
        {"audio chosen again",
         onRecord(ProjectFileKind::file, ProjectState::waitExec,
                  [&](const RProject& p) { ProjectAudioReextraction::start(global.services(), p.projectId); })},
    };
    // Room for the store's writes, not for the audio of any (about 2.9 MB each).
    fill(1536 * 1024);
    QStringList names;
    for (const Road& road : roads) {
        const QString media =
            makeTone(QStringLiteral("%1 %2 l'été ü.wav").arg(stem, QString::fromLatin1(road.name)), 90.0);
        const QString name = road.queue(media);
        names << name;
        const QString kept = road.name == std::string_view("watched folder") ? QDir(in).filePath(name) : media;
        mediaOf.insert(name, kept);
    }
    const auto projectOf = [](const QString& name) {
        return ObjectStore::first<RProject>(Query().where(QStringLiteral("fileName"), name));
    };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return std::all_of(names.cbegin(), names.cend(),
                               [&](const QString& n) { return projectOf(n).has_value(); });
        },
        30000))
        << [&] {
               QStringList missing;
               for (const QString& n : std::as_const(names))
                   if (!projectOf(n))
                       missing << n;
               return (missing.join(", ") + " | " + alerts.join(" | ")).toStdString();
           }();
    // Each waits for room: none has its audio, some preparation is under way.
    ASSERT_TRUE(QTest::qWaitFor([] { return WavExtractManager::shared().count() > 0; }, 30000));
    QTest::qWait(1500);
    for (const QString& name : std::as_const(names))
        ASSERT_FALSE(projectOf(name)->audioUrl) << name.toStdString() << " was prepared on the full disk";
    const qsizetype toldBefore = alerts.size();

    if (removal == Removal::projectDeleted) {
        QList<RProject> projects;
        for (const QString& name : std::as_const(names))
            projects << *projectOf(name);
        m_poll.stop();
        {
            // The question answered; the progress window left open (closing
            // it would cancel the deletion halfway on a busy machine).
            ModalCloser yes(true);
            yes.leaveProgressWindows();
            global.deleteProjects(projects);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !global.isBulkWorkRunning(); }, 15000));
        }
        m_poll.start(20);
    } else {
        for (const QString& path : std::as_const(mediaOf))
            ASSERT_TRUE(QFile::remove(path)) << path.toStdString();
    }
    // Over within a few polls, the disk still full.
    EXPECT_TRUE(QTest::qWaitFor([] { return WavExtractManager::shared().count() == 0; }, 10000))
        << WavExtractManager::shared().count() << " preparations go on";
    QTest::qWait(500);
    const QStringList told = alerts.mid(toldBefore);
    for (const QString& name : std::as_const(names)) {
        const RProject p = *projectOf(name);
        const qsizetype mentions =
            std::count_if(told.cbegin(), told.cend(), [&](const QString& alert) { return alert.contains(name); });
        if (removal == Removal::projectDeleted) {
            EXPECT_EQ(p.state, ProjectState::deleted) << name.toStdString();
            EXPECT_FALSE(p.audioUrl) << name.toStdString();
            EXPECT_FALSE(QFileInfo::exists(*p.audioWavPath())) << name.toStdString();
            EXPECT_EQ(mentions, 0) << name.toStdString()
                                   << " told after its deletion: " << told.join(" | ").toStdString();
        } else {
            EXPECT_EQ(p.state, ProjectState::audioExtractFail) << name.toStdString() << " " << caseName(p.state);
            EXPECT_FALSE(p.errMsg.value_or(QString()).isEmpty()) << name.toStdString() << " shows no reason";
            EXPECT_EQ(mentions, 1) << name.toStdString() << ": " << told.join(" | ").toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRemoval, PreparationsThatLoseTheirProject,
                         testing::Values(Removal::projectDeleted, Removal::mediaRemoved), [](const auto& info) {
                             return std::string(info.param == Removal::projectDeleted ? "projectDeleted"
                                                                                      : "mediaRemoved");
                         });

} // namespace
