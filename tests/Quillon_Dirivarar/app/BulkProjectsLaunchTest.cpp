// SPDX-License-Identifier: GPL-3.0-or-later
// Work on many projects at once, as the launch wires it: deleting,
// resetting, moving to a group and the batch start of 600 selected projects,
// and files handed over in their thousands in every way the person can (and
// the duplicates of as many projects), go a slice at a time with their
// progress shown, the window turning meanwhile, and Cancel stops them where
// they are; each such work, over a few projects or many, ends whole where
// the store refuses its write.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"
#include "support/FileDialogAnswer.h"

#include "app/AppPipeline.h"
#include "data/RProject.h"
#include "data/RProjectGroup.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "media/WavExtractManager.h"
#include "pipeline/GlobalViewModel.h"
#include "pipeline/ProjectGroupViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "projectlist/ProjectListModel.h"
#include "projectlist/ProjectMenuCommands.h"
#include "projectlist/views/ProjectArea.h"
#include "projectlist/views/ProjectListView.h"
#include "shared/StoreFailure.h"
#include "shell/MediaImport.h"
#include "shell/ShellState.h"
#include "shell/views/MainWin.h"
#include "shell/views/MediaOpenDialog.h"
#include "texts/Texts.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <map>

namespace {

constexpr int kBulkProjects = 600;

QList<RProject> addBulkProjects(const QString& prefix, const std::optional<RProjectGroup>& group,
                                ProjectState state = ProjectState::finished, int count = kBulkProjects) {
    QList<RProject> added;
    qint64 rowId = ObjectStore::maxOf<RSubtitle, qint64>(QStringLiteral("id")).value_or(0) + 1;
    ObjectStore::write([&](WriteTxn& t) {
        for (int i = 0; i < count; ++i) {
            RProject p;
            p.projectId = prefix + QString::number(i);
            p.fileName = QStringLiteral("talk %1.m4a").arg(i);
            p.createTime = QDateTime::currentDateTime();
            p.state = state;
            // In the group the sidebar shows, as projects added now would be.
            if (group)
                p.group = Link<RProjectGroup>::to(*group);
            RTask task;
            task.taskId = p.projectId + QStringLiteral("-task");
            task.project = Link<RProject>(p.projectId);
            task.state = TaskState::finished;
            p.latestTask = Link<RTask>::to(task);
            t.put(task);
            t.put(p);
            for (int r = 0; r < 5; ++r) {
                RSubtitle row;
                row.id = rowId++;
                row.taskId = task.taskId;
                row.projectId = p.projectId;
                row.oid = r;
                row.t0 = r * 1000;
                row.t1 = r * 1000 + 900;
                row.text = QStringLiteral("a row");
                t.put(row);
            }
            added.append(p);
        }
    });
    return added;
}

qsizetype bulkDeletedAmong(const QList<RProject>& projects) {
    qsizetype deleted = 0;
    for (const RProject& p : projects)
        if (ObjectStore::object<RProject>(p.projectId).value_or(RProject()).state == ProjectState::deleted)
            ++deleted;
    return deleted;
}

RProject stored(const RProject& p) {
    return ObjectStore::object<RProject>(p.projectId).value_or(RProject());
}

QProgressDialog* shownWorkProgress() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QProgressDialog*>(widget); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

class BulkProjectsLaunchTest : public WindowManagerSessionTest {
protected:
    // A case's thousands of files are gone by now (its folder with them):
    // their preparations end at once, one write each marking the file gone,
    // each named in the alert closed here (about ten seconds for three
    // thousand on a loaded machine), rather than in the next case. The event
    // loop turns freely meanwhile: a wait that sleeps between its turns would
    // hold each of those writes back. The cap is for a slower machine only.
    void TearDown() override {
        QEventLoop loop;
        QTimer look;
        // None under way for half a second: a list takes up its next one
        // right after the last.
        QElapsedTimer idle;
        idle.start();
        QObject::connect(&look, &QTimer::timeout, &loop, [&loop, &idle] {
            for (QWidget* modal = QApplication::activeModalWidget(); modal; modal = QApplication::activeModalWidget()) {
                modal->close();
                QApplication::processEvents();
                if (QApplication::activeModalWidget() == modal)
                    break;
            }
            if (WavExtractManager::shared().count() > 0)
                idle.restart();
            else if (idle.elapsed() >= 500)
                loop.quit();
        });
        look.start(20);
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        loop.exec();
        WindowManagerSessionTest::TearDown();
    }

    // A group to move projects to, in the groups' list.
    static RProjectGroup addTargetGroup(const QString& id, const QString& name) {
        RProjectGroup target;
        target.groupId = id;
        target.groupName = name;
        ObjectStore::write([&](WriteTxn& t) { t.put(target); });
        session().pipeline().groups().reloadGroups();
        return target;
    }
};

// The person's Delete over 3,000 projects (600 can go by before the progress
// window's first 0.3 s): asked once; then the window keeps turning (a timer
// of its event loop keeps firing), the progress window shows how far it is,
// and its Cancel stops the deletion with part of the projects gone and the
// rest whole. A second Delete takes the rest.
TEST_F(BulkProjectsLaunchTest, DeletingThousandsOfProjectsShowsProgressAndCancels) {
    ASSERT_TRUE(waitUntilTheRunQueueRests());
    GlobalViewModel& global = session().pipeline().global();
    constexpr int kDeleted = 3000;
    const QList<RProject> projects = addBulkProjects(
        QStringLiteral("bulk-"), session().pipeline().groups().selectedGroup, ProjectState::finished, kDeleted);
    global.reloadProjects();
    qsizetype turns = 0;
    QTimer turning;
    QObject::connect(&turning, &QTimer::timeout, [&] { ++turns; });
    turning.start(10);
    {
        ModalCloser closer(true);
        global.deleteProjects(projects);
        EXPECT_EQ(closer.seen().size(), 1) << closer.seen().join(u", ").toStdString();
    }
    ASSERT_TRUE(global.isBulkWorkRunning());
    const qsizetype turnsBefore = turns;
    QProgressDialog* progress = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (progress = shownWorkProgress()) != nullptr; }, 30000))
        << "no progress window; " << bulkDeletedAmong(projects) << " deleted";
    EXPECT_EQ(progress->labelText(), Texts::textDeletingProjects());
    EXPECT_EQ(progress->maximum(), kDeleted);
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress->value() > 0; }, 30000));
    EXPECT_GT(turns, turnsBefore) << "the event loop did not turn while the projects were deleted";
    ASSERT_TRUE(global.isBulkWorkRunning()) << "all were deleted before Cancel could be pressed";
    QPushButton* cancel = progress->findChild<QPushButton*>();
    ASSERT_TRUE(cancel);
    cancel->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !global.isBulkWorkRunning(); }, 15000));
    EXPECT_TRUE(QTest::qWaitFor([] { return shownWorkProgress() == nullptr; }, 15000));
    const qsizetype deleted = bulkDeletedAmong(projects);
    EXPECT_GT(deleted, 0);
    EXPECT_LT(deleted, kDeleted);
    // The list shows what is left.
    qsizetype listed = 0;
    for (const RProject& p : global.projects)
        if (p.projectId.startsWith(QStringLiteral("bulk-")))
            ++listed;
    EXPECT_EQ(listed, kDeleted - deleted);

    QList<RProject> rest;
    for (const RProject& p : projects)
        if (ObjectStore::object<RProject>(p.projectId).value_or(RProject()).state != ProjectState::deleted)
            rest.append(p);
    {
        ModalCloser closer(true);
        global.deleteProjects(rest);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !global.isBulkWorkRunning(); }, 120000));
    EXPECT_EQ(bulkDeletedAmong(projects), kDeleted);
    EXPECT_EQ(ObjectStore::count<RSubtitle>(Query()
                                                .where(QStringLiteral("projectId"), QStringLiteral("bulk-1"))
                                                .where(QStringLiteral("state"), SubtitleState::normal)),
              0);
}

// Thousands of sound files dropped on the project list become projects a
// slice at a time: the progress window names the work and counts up while
// the event loop turns, and its Cancel stops between two files. Each file
// is then a whole project, listed, or none at all; the rest dropped again
// become the others.
TEST_F(BulkProjectsLaunchTest, FilesHandedOverInThousandsShowProgressAndCancel) {
    ASSERT_TRUE(waitUntilTheRunQueueRests());
    GlobalViewModel& global = session().pipeline().global();
    constexpr int kFiles = 3000;
    const QTemporaryDir media;
    const QDir folder(media.filePath(QStringLiteral("handed över d'été")));
    ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
    const QString tone = makeTone(QStringLiteral("handed over.wav"), 0.1);
    // Names of this run alone: a repeated run counts only its own projects.
    static int run = 0;
    const QString prefix = QStringLiteral("clip %1-").arg(++run);
    QList<QUrl> urls;
    for (int i = 0; i < kFiles; ++i) {
        const QString path = folder.filePath(prefix + QStringLiteral("%1.wav").arg(i, 4, 10, QLatin1Char('0')));
        ASSERT_TRUE(QFile::copy(tone, path));
        urls.append(QUrl::fromLocalFile(path));
    }
    const auto stored = [&] {
        return ObjectStore::count<RProject>(Query().where(QStringLiteral("fileName"), Query::Op::startsWith, prefix));
    };
    const auto listed = [&] {
        return std::count_if(global.projects.cbegin(), global.projects.cend(),
                             [&](const RProject& p) { return p.fileName.startsWith(prefix); });
    };
    qsizetype turns = 0;
    QTimer turning;
    QObject::connect(&turning, &QTimer::timeout, [&] { ++turns; });
    turning.start(10);
    // The alerts that follow the files are answered; the progress window is the person's.
    ModalCloser closer(true);
    closer.leaveProgressWindows();
    const auto drop = [&](const QList<QUrl>& files) {
        QMimeData data;
        data.setUrls(files);
        return session().projectArea()->listView()->model()->dropMimeData(&data, Qt::CopyAction, -1, -1, {});
    };
    ASSERT_TRUE(drop(urls));
    QProgressDialog* progress = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (progress = shownWorkProgress()) != nullptr; }, 30000))
        << "no progress window; " << stored() << " made";
    EXPECT_EQ(progress->labelText(), Texts::textAddingProjects());
    EXPECT_EQ(progress->maximum(), kFiles);
    const qsizetype turnsBefore = turns;
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress->value() > 0 && turns > turnsBefore; }, 30000))
        << "the event loop did not turn while the files were handed over";
    ASSERT_TRUE(global.isBulkWorkRunning()) << "all were made before Cancel could be pressed";
    QPushButton* cancel = progress->findChild<QPushButton*>();
    ASSERT_TRUE(cancel);
    cancel->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !global.isBulkWorkRunning(); }, 15000));
    EXPECT_TRUE(QTest::qWaitFor([] { return shownWorkProgress() == nullptr; }, 15000));
    const qsizetype made = stored();
    EXPECT_GT(made, 0);
    EXPECT_LT(made, kFiles);
    EXPECT_EQ(listed(), made);

    // The files not made, dropped again, make the rest: none twice.
    QSet<QString> madeNames;
    for (const RProject& p :
         ObjectStore::objects<RProject>(Query().where(QStringLiteral("fileName"), Query::Op::startsWith, prefix)))
        madeNames.insert(p.fileName);
    EXPECT_EQ(madeNames.size(), made);
    QList<QUrl> rest;
    for (const QUrl& url : urls)
        if (!madeNames.contains(url.fileName()))
            rest.append(url);
    EXPECT_EQ(rest.size(), kFiles - made);
    ASSERT_TRUE(drop(rest));
    ASSERT_TRUE(QTest::qWaitFor([&] { return stored() == kFiles && !global.isBulkWorkRunning(); }, 120000))
        << stored() << " made";
    EXPECT_TRUE(QTest::qWaitFor([&] { return listed() == kFiles; }, 15000));
}

// A folder of many sound files, named as a person's may be.
struct HandedFolder {
    QString name;
    QString path;
    // What each file's name starts with (each folder's its own).
    QString stem;
    // The name its group is to have, beside the groups there are.
    QString groupName;
    QList<QUrl> files;
    // The name of each file's project, as made.
    QSet<QString> names;
};

HandedFolder makeHandedFolder(const QTemporaryDir& media, const QString& name, const QString& stem, const QString& tone,
                              int count) {
    HandedFolder folder;
    folder.name = name;
    folder.path = media.filePath(name);
    // Apart from those of the folders made before in this run.
    static int folders = 0;
    folder.stem = QStringLiteral("%1 %2 ").arg(stem).arg(++folders);
    QStringList taken;
    for (const RProjectGroup& g : ObjectStore::objects<RProjectGroup>())
        taken.append(g.groupName);
    folder.groupName = folderGroupName(name, taken);
    QDir().mkpath(folder.path);
    for (int i = 0; i < count; ++i) {
        const QString file =
            QDir(folder.path).filePath(folder.stem + QStringLiteral("%1.wav").arg(i, 4, 10, QLatin1Char('0')));
        if (!QFile::copy(tone, file))
            return {};
        folder.files.append(QUrl::fromLocalFile(file));
        folder.names.insert(QFileInfo(file).fileName());
    }
    return folder;
}

// The live projects made of the folder's files, by their file's name.
QList<RProject> projectsOf(const HandedFolder& folder) {
    return ObjectStore::objects<RProject>(Query()
                                              .where(QStringLiteral("fileName"), Query::Op::startsWith, folder.stem)
                                              .where(QStringLiteral("state"), Query::Op::ne, ProjectState::deleted));
}

// Out of the way of the next case.
void forgetProjectsOf(GlobalViewModel& global, const HandedFolder& folder) {
    ObjectStore::write([&](WriteTxn& t) {
        for (const RProject& p : projectsOf(folder))
            t.modify<RProject>(p.projectId, [](RProject& r) { r.state = ProjectState::deleted; });
    });
    global.reloadProjects();
}

std::optional<RProjectGroup> groupOfFolder(const HandedFolder& folder) {
    for (const RProjectGroup& g : ObjectStore::objects<RProjectGroup>())
        if (g.groupName == folder.groupName)
            return g;
    return std::nullopt;
}

// Presses the Cancel of the adding's progress window once it has counted
// some of the files; false when it did not show, or the adding ended first.
::testing::AssertionResult cancelAddingPartWay(GlobalViewModel& global, int total) {
    QProgressDialog* progress = nullptr;
    if (!QTest::qWaitFor([&] { return (progress = shownWorkProgress()) != nullptr; }, 30000))
        return ::testing::AssertionFailure() << "no progress window";
    if (progress->labelText() != Texts::textAddingProjects() || progress->maximum() != total)
        return ::testing::AssertionFailure()
               << "the progress window says " << progress->labelText().toStdString() << " of " << progress->maximum();
    if (!QTest::qWaitFor([&] { return progress->value() > 0; }, 30000))
        return ::testing::AssertionFailure() << "the progress window did not count";
    if (!global.isBulkWorkRunning())
        return ::testing::AssertionFailure() << "all were made before Cancel could be pressed";
    QPushButton* cancel = progress->findChild<QPushButton*>();
    if (!cancel)
        return ::testing::AssertionFailure() << "no Cancel";
    cancel->click();
    if (!QTest::qWaitFor([&] { return !global.isBulkWorkRunning() && shownWorkProgress() == nullptr; }, 15000))
        return ::testing::AssertionFailure() << "the adding went on after its Cancel";
    return ::testing::AssertionSuccess();
}

// What is made of a folder is whole: each project has a file of the folder,
// none twice, all in the folder's group, which counts them, and the list
// showing that group lists them all.
void expectWholeInTheirGroup(GlobalViewModel& global, ProjectGroupViewModel& groups, const HandedFolder& folder,
                             const QList<RProject>& made) {
    const auto group = groupOfFolder(folder);
    ASSERT_TRUE(group) << "no group of the folder";
    QSet<QString> names;
    for (const RProject& p : made) {
        EXPECT_TRUE(folder.names.contains(p.fileName)) << p.fileName.toStdString();
        EXPECT_TRUE(QFileInfo::exists(QUrl(p.fileUrl).toLocalFile())) << p.fileUrl.toStdString();
        EXPECT_EQ(p.group.key(), group->groupId) << p.fileName.toStdString();
        names.insert(p.fileName);
    }
    EXPECT_EQ(names.size(), made.size()) << "a file made twice";
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return ObjectStore::object<RProjectGroup>(group->groupId).value_or(RProjectGroup()).kProjectCount ==
                   made.size();
        },
        15000))
        << "the group counts "
        << ObjectStore::object<RProjectGroup>(group->groupId).value_or(RProjectGroup()).kProjectCount << " of "
        << made.size();
    const auto shown = groups.selectedGroup;
    groups.selectGroup(*group);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            global.reloadProjects();
            return global.projects.size() == made.size();
        },
        15000))
        << global.projects.size() << " listed of " << made.size();
    groups.selectGroup(shown);
}

// Every way files reach the adding (each hook the launch gives that hands
// files over, from the code: Add Files / Add Folder's panel, a drop holding
// a folder on the project list, a drop on a window, a paste, a later
// launch's files), each with a folder of many more files than are made at
// once: the progress window "Adding projects…" shows and counts, the window
// turning; its Cancel part-way leaves each file a whole project or none,
// those made in the folder's group, which counts them; the rest handed over
// again make the others, none twice.
TEST_F(BulkProjectsLaunchTest, FilesHandedOverInEveryWayGoASliceAtATimeAndCancelWhole) {
    ASSERT_TRUE(waitUntilTheRunQueueRests());
    GlobalViewModel& global = session().pipeline().global();
    // Enough that they do not all go by before the progress window's first
    // 0.3 s on idle cores (1,500 can).
    constexpr int kFiles = 3000;
    const QTemporaryDir media;
    const QString tone = makeTone(QStringLiteral("handed in every way.wav"), 0.1);
    const auto urlsData = [](const QList<QUrl>& urls) {
        auto* data = new QMimeData;
        data->setUrls(urls);
        return data;
    };
    const struct {
        const char* name;
        std::function<void(const QString& folder)> hand;
    } ways[] = {
        {"Add Files and Add Folder",
         [](const QString& folder) {
             QTimer::singleShot(0, &session().mainWindow(), [folder] {
                 if (auto* dialog = qobject_cast<MediaOpenDialog*>(QApplication::activeModalWidget())) {
                     typeIntoFileDialog(dialog, folder);
                     dialog->accept();
                 }
             });
             session().mainWindow().chooseAndAddMediaFiles();
         }},
        {"a drop on the project list",
         [&](const QString& folder) {
             std::unique_ptr<QMimeData> data(urlsData({QUrl::fromLocalFile(folder)}));
             session().projectArea()->listView()->model()->dropMimeData(data.get(), Qt::CopyAction, -1, -1, {});
         }},
        {"a drop on a window",
         [&](const QString& folder) {
             std::unique_ptr<QMimeData> data(urlsData({QUrl::fromLocalFile(folder)}));
             // As the window system hands a drag over the window's frame.
             const QPoint at(4, 4);
             QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(&session().mainWindow(), &enter);
             QDragMoveEvent move(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(&session().mainWindow(), &move);
             QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(&session().mainWindow(), &drop);
             EXPECT_TRUE(drop.isAccepted()) << "the window took no drop";
         }},
        {"a paste",
         [&](const QString& folder) {
             QApplication::clipboard()->setMimeData(urlsData({QUrl::fromLocalFile(folder)}));
             session().mainWindow().addClipboardLocations();
         }},
        {"a later launch", [](const QString& folder) { session().open({QUrl::fromLocalFile(folder)}); }},
    };
    int round = 0;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        ++round;
        const HandedFolder folder = makeHandedFolder(media, QStringLiteral("Ordner %1 d'été ü").arg(round),
                                                     QStringLiteral("talk d'été %1").arg(round), tone, kFiles);
        ASSERT_EQ(folder.files.size(), kFiles);
        qsizetype turns = 0;
        QTimer turning;
        QObject::connect(&turning, &QTimer::timeout, [&] { ++turns; });
        turning.start(10);
        way.hand(folder.path);
        // The alerts that follow the files are answered; the progress window is the person's.
        ModalCloser closer(true);
        closer.leaveProgressWindows();
        const qsizetype turnsBefore = turns;
        ASSERT_TRUE(cancelAddingPartWay(global, kFiles)) << projectsOf(folder).size() << " made";
        EXPECT_GT(turns, turnsBefore) << "the event loop did not turn while the files were made";
        const QList<RProject> made = projectsOf(folder);
        EXPECT_GT(made.size(), 0);
        EXPECT_LT(made.size(), kFiles);
        // The folder's group stands in the sidebar's list and is the one
        // chosen, as the person sees it.
        ProjectGroupViewModel& groups = session().pipeline().groups();
        const auto group = groupOfFolder(folder);
        ASSERT_TRUE(group);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return groups.selectedGroup && groups.selectedGroup->groupId == group->groupId; }, 15000))
            << "the folder's group is not the one chosen";
        EXPECT_TRUE(std::any_of(groups.allGroups.begin(), groups.allGroups.end(), [&](const RProjectGroup& g) {
            return g.groupId == group->groupId;
        })) << "the folder's group is not in the sidebar";
        expectWholeInTheirGroup(global, groups, folder, made);

        // The rest, handed over again, make the others.
        QSet<QString> madeNames;
        for (const RProject& p : made)
            madeNames.insert(p.fileName);
        QList<QUrl> rest;
        for (const QUrl& url : folder.files)
            if (!madeNames.contains(url.fileName()))
                rest.append(url);
        ASSERT_EQ(rest.size(), kFiles - made.size());
        session().shell().addLocations(rest);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !global.isBulkWorkRunning() && projectsOf(folder).size() == kFiles; }, 120000))
            << projectsOf(folder).size() << " made";
        QSet<QString> all;
        for (const RProject& p : projectsOf(folder))
            all.insert(p.fileName);
        EXPECT_EQ(all, folder.names);

        forgetProjectsOf(global, folder);
        ASSERT_TRUE(waitUntilTheRunQueueRests());
    }
}

// Duplicating many projects makes the copies a slice at a time too, with
// the same progress and Cancel: each copy made is whole, and listed.
TEST_F(BulkProjectsLaunchTest, DuplicatingManyProjectsGoesASliceAtATimeAndCancelsWhole) {
    ASSERT_TRUE(waitUntilTheRunQueueRests());
    GlobalViewModel& global = session().pipeline().global();
    constexpr int kFiles = 3000;
    const QTemporaryDir media;
    const HandedFolder folder = makeHandedFolder(media, QStringLiteral("Kopien d'été ü"), QStringLiteral("copy d'été"),
                                                 makeTone(QStringLiteral("copied.wav"), 0.1), kFiles);
    ASSERT_EQ(folder.files.size(), kFiles);
    {
        ModalCloser closer(true);
        closer.leaveProgressWindows();
        session().shell().addLocations(folder.files);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !global.isBulkWorkRunning() && projectsOf(folder).size() == kFiles; },
                                    120000));
    }
    const QList<RProject> sources = projectsOf(folder);
    ModalCloser closer(true);
    closer.leaveProgressWindows();
    // Chosen from the list's menu over the selected projects, as a person does.
    QSet<QString> ids;
    for (const RProject& p : sources)
        ids.insert(p.projectId);
    global.reloadProjects();
    session().shell().setSelection(ids);
    ProjectMenuCommands& menu = session().projectArea()->listView()->commands();
    std::optional<ProjectMenuEntry> entry;
    std::function<void(const QList<ProjectMenuEntry>&)> find = [&](const QList<ProjectMenuEntry>& entries) {
        for (const ProjectMenuEntry& e : entries) {
            if (e.kind == ProjectMenuEntry::Kind::item && e.action == ProjectMenuAction::duplicate)
                entry = e;
            find(e.children);
        }
    };
    find(menu.plan());
    ASSERT_TRUE(entry) << "the menu has no Duplicate";
    menu.run(*entry);
    ASSERT_TRUE(cancelAddingPartWay(global, kFiles));
    const qsizetype copies = projectsOf(folder).size() - kFiles;
    EXPECT_GT(copies, 0);
    EXPECT_LT(copies, kFiles);
    global.reloadProjects();
    const auto listed = std::count_if(global.projects.cbegin(), global.projects.cend(),
                                      [&](const RProject& p) { return p.fileName.startsWith(folder.stem); });
    EXPECT_EQ(listed, projectsOf(folder).size());
    forgetProjectsOf(global, folder);
    ASSERT_TRUE(waitUntilTheRunQueueRests());
}

// A folder of many files whose adding meets a store that refuses its writes
// part-way (the disk filled): the person is told once, the adding ends, and
// what was made is whole, in the folder's group, which counts it; nothing
// half made is left of the slice whose write was refused.
TEST_F(BulkProjectsLaunchTest, AFolderAddedInSlicesEndsWholeAtARefusedWrite) {
    ASSERT_TRUE(waitUntilTheRunQueueRests());
    GlobalViewModel& global = session().pipeline().global();
    constexpr int kFiles = 3000;
    const QTemporaryDir media;
    const HandedFolder folder = makeHandedFolder(media, QStringLiteral("Voll d'été ü"), QStringLiteral("full d'été"),
                                                 makeTone(QStringLiteral("refused.wav"), 0.1), kFiles);
    ASSERT_EQ(folder.files.size(), kFiles);
    const QString refused = StoreFailure::sentence(
        ObjectStoreError(ObjectStoreError::Kind::sqlFailed, QString(), ObjectStoreError::Cause::diskFull));
    ModalCloser closer(false);
    closer.leaveProgressWindows();
    session().shell().addLocations({QUrl::fromLocalFile(folder.path)});
    ASSERT_TRUE(global.isBulkWorkRunning());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !projectsOf(folder).isEmpty(); }, 30000));
    ASSERT_TRUE(global.isBulkWorkRunning()) << "all were made before the disk could fill";
    ObjectStore::refuseCommits(ObjectStoreError::Cause::diskFull);
    const bool ended = QTest::qWaitFor([&] { return !global.isBulkWorkRunning(); }, 30000);
    const bool told = QTest::qWaitFor([&] { return closer.alertTexts().contains(refused); }, 15000);
    ObjectStore::refuseCommits(std::nullopt);
    ASSERT_TRUE(ended) << "the adding went on after its write was refused";
    EXPECT_TRUE(told) << closer.alertTexts().join(u'|').toStdString();
    // Told once for the adding; the alerts are answered at once here, so a
    // write refused in the same moment (a project's media being prepared)
    // may be told after it.
    EXPECT_LE(closer.alertTexts().count(refused), 2) << closer.alertTexts().join(u'|').toStdString();
    EXPECT_TRUE(QTest::qWaitFor([] { return shownWorkProgress() == nullptr; }, 15000));
    const QList<RProject> made = projectsOf(folder);
    EXPECT_LT(made.size(), kFiles);
    expectWholeInTheirGroup(global, session().pipeline().groups(), folder, made);
    forgetProjectsOf(global, folder);
    ASSERT_TRUE(waitUntilTheRunQueueRests());
}

// Reset, Move to a group and Batch Start over many selected projects (enough
// that they do not all go by before the progress window's first 0.3 s: a
// move or a queuing writes a slice of projects in one go), each as
// the person chooses it: the progress window names the work and counts up
// while the event loop turns, and its Cancel stops the work between two
// projects. Each project is then wholly done or wholly as it was, and the
// list shows them as stored.
TEST_F(BulkProjectsLaunchTest, ResetMoveAndBatchStartOfManyShowProgressAndCancel) {
    ASSERT_TRUE(waitUntilTheRunQueueRests());
    GlobalViewModel& global = session().pipeline().global();
    const RProjectGroup target = addTargetGroup(QStringLiteral("bulk-target-group"), QStringLiteral("Moved here"));
    const struct {
        const char* name;
        ProjectState made;
        int count;
        QString label;
        std::function<void()> choose;
        // Wholly done; otherwise the project must be wholly as it was.
        std::function<bool(const RProject&)> done;
        std::function<bool(const RProject&)> untouched;
    } cases[] = {
        {"reset", ProjectState::finished, 4000, Texts::textResettingProjects(),
         [] { session().shell().resetSelectedProjects(); },
         [&](const RProject& p) {
             const RProject now = stored(p);
             return now.state == ProjectState::inited && !now.latestTask.key() &&
                    ObjectStore::object<RTask>(p.projectId + QStringLiteral("-task"))->state == TaskState::deleted;
         },
         [&](const RProject& p) {
             const RProject now = stored(p);
             return now.state == ProjectState::finished && now.latestTask.key() &&
                    ObjectStore::object<RTask>(p.projectId + QStringLiteral("-task"))->state == TaskState::finished;
         }},
        {"move to a group", ProjectState::finished, 4000, Texts::textMovingProjects(),
         [&] { session().pipeline().groups().moveSelectedProjects(target); },
         [&](const RProject& p) { return stored(p).group.key() == target.groupId; },
         [&](const RProject& p) { return stored(p).group.key() == p.group.key(); }},
        {"batch start", ProjectState::waitExec, 4000, Texts::textQueuingProjects(),
         [] { session().shell().batchStart(); },
         [&](const RProject& p) { return stored(p).state == ProjectState::queued; },
         [&](const RProject& p) { return stored(p).state == ProjectState::waitExec; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString prefix = QStringLiteral("bulk-%1-").arg(QString::fromLatin1(c.name).replace(u' ', u'-'));
        const QList<RProject> projects =
            addBulkProjects(prefix, session().pipeline().groups().selectedGroup, c.made, c.count);
        global.reloadProjects();
        global.selection.clear();
        for (const RProject& p : projects)
            global.selection.insert(p.projectId);
        emit global.changed();
        qsizetype turns = 0;
        QTimer turning;
        QObject::connect(&turning, &QTimer::timeout, [&] { ++turns; });
        turning.start(10);
        {
            // The question before a reset is answered; the progress window stays.
            ModalCloser closer(true);
            c.choose();
        }
        ASSERT_TRUE(global.isBulkWorkRunning());
        const qsizetype turnsBefore = turns;
        QProgressDialog* progress = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (progress = shownWorkProgress()) != nullptr; }, 30000))
            << "no progress window; the work " << (global.isBulkWorkRunning() ? "runs" : "ended") << ", "
            << std::count_if(projects.begin(), projects.end(), c.done) << " done";
        EXPECT_EQ(progress->labelText(), c.label);
        EXPECT_EQ(progress->maximum(), c.count);
        ASSERT_TRUE(QTest::qWaitFor([&] { return progress->value() > 0; }, 30000));
        EXPECT_GT(turns, turnsBefore) << "the event loop did not turn while the work ran";
        ASSERT_TRUE(global.isBulkWorkRunning()) << "all was done before Cancel could be pressed";
        QPushButton* cancel = progress->findChild<QPushButton*>();
        ASSERT_TRUE(cancel);
        cancel->click();
        // What the batch's first project asks as it starts (which model, its
        // media made up) is answered.
        ModalCloser closer(false);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !global.isBulkWorkRunning(); }, 15000));
        EXPECT_TRUE(QTest::qWaitFor([] { return shownWorkProgress() == nullptr; }, 15000));

        // The batch start sets off its first project once the queuing ends:
        // that one may be under way.
        qsizetype done = 0;
        qsizetype neither = 0;
        for (const RProject& p : projects) {
            if (c.done(p))
                ++done;
            else if (!c.untouched(p))
                ++neither;
        }
        EXPECT_LE(neither, c.made == ProjectState::waitExec ? 1 : 0) << "projects half done";
        EXPECT_GT(done, 0);
        EXPECT_LT(done, c.count);
        // The list shows the projects as stored.
        for (const RProject& p : global.projects)
            if (p.projectId.startsWith(prefix)) {
                EXPECT_EQ(p.state, stored(p).state) << p.projectId.toStdString();
            }

        // Gone again, so that nothing of them runs or waits for the next case.
        ObjectStore::write([&](WriteTxn& t) {
            for (const RProject& p : projects)
                t.modify<RProject>(p.projectId, [](RProject& r) { r.state = ProjectState::deleted; });
        });
        global.reloadProjects();
        ASSERT_TRUE(waitUntilTheRunQueueRests());
    }
}

// Move to a group and Batch Start of 4,000 projects write a slice of
// projects at a time in one go. Where the store refuses a write part-way (the disk filled),
// the person is told once, the work ends with each project wholly done or
// wholly as it was and the list as stored, the window turning meanwhile; the
// same action over what is left, once there is room, does the whole job.
TEST_F(BulkProjectsLaunchTest, MoveAndBatchStartOfManyEndAtARefusedWriteAndFinishLater) {
    ASSERT_TRUE(waitUntilTheRunQueueRests());
    GlobalViewModel& global = session().pipeline().global();
    const RProjectGroup target = addTargetGroup(QStringLiteral("refused-target-group"), QStringLiteral("Moved d'été"));
    const QString refused = StoreFailure::sentence(
        ObjectStoreError(ObjectStoreError::Kind::sqlFailed, QString(), ObjectStoreError::Cause::diskFull));
    const struct {
        const char* name;
        ProjectState made;
        std::function<void()> choose;
        std::function<bool(const RProject&)> done;
        std::function<bool(const RProject&)> untouched;
        // Done, as a query of the store.
        Query doneQuery;
    } cases[] = {
        {"move to a group", ProjectState::finished, [&] { session().pipeline().groups().moveSelectedProjects(target); },
         [&](const RProject& p) { return stored(p).group.key() == target.groupId; },
         [&](const RProject& p) { return stored(p).group.key() == p.group.key(); },
         Query().where(QStringLiteral("group"), target.groupId)},
        {"batch start", ProjectState::waitExec, [] { session().shell().batchStart(); },
         [&](const RProject& p) { return stored(p).state == ProjectState::queued; },
         [&](const RProject& p) { return stored(p).state == ProjectState::waitExec; },
         Query().where(QStringLiteral("state"), ProjectState::queued)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString prefix = QStringLiteral("refused-%1-").arg(QString::fromLatin1(c.name).replace(u' ', u'-'));
        const QList<RProject> projects =
            addBulkProjects(prefix, session().pipeline().groups().selectedGroup, c.made, 4000);
        const auto select = [&](const QList<RProject>& chosen) {
            global.reloadProjects();
            global.selection.clear();
            for (const RProject& p : chosen)
                global.selection.insert(p.projectId);
            emit global.changed();
        };
        select(projects);
        qsizetype turns = 0;
        QTimer turning;
        QObject::connect(&turning, &QTimer::timeout, [&] { ++turns; });
        turning.start(10);
        ModalCloser closer(false);
        c.choose();
        ASSERT_TRUE(global.isBulkWorkRunning());
        // A first slice is stored.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return ObjectStore::count<RProject>(
                           Query(c.doneQuery).where(QStringLiteral("projectId"), Query::Op::startsWith, prefix)) > 0;
            },
            30000));
        ASSERT_TRUE(global.isBulkWorkRunning()) << "all was done before the disk could fill";
        const qsizetype turnsBefore = turns;
        ObjectStore::refuseCommits(ObjectStoreError::Cause::diskFull);
        const bool ended = QTest::qWaitFor([&] { return !global.isBulkWorkRunning(); }, 30000);
        // The alert comes a turn after the refusal.
        const bool told = QTest::qWaitFor([&] { return closer.alertTexts().contains(refused); }, 15000);
        ObjectStore::refuseCommits(std::nullopt);
        ASSERT_TRUE(ended) << "the work went on after its write was refused";
        EXPECT_TRUE(told) << closer.alertTexts().join(u'|').toStdString();
        // Told once for the whole work, not once for each slice. The alerts
        // are answered at once here, so another write refused in the same
        // moment (a project's media being prepared) may be told after it.
        EXPECT_LE(closer.alertTexts().count(refused), 2) << closer.alertTexts().join(u'|').toStdString();
        EXPECT_GT(turns, turnsBefore) << "the event loop did not turn while the work ran";
        EXPECT_TRUE(QTest::qWaitFor([] { return shownWorkProgress() == nullptr; }, 15000));

        // The batch start sets off its first project once the queuing ends:
        // that one may be under way.
        QList<RProject> rest;
        qsizetype neither = 0;
        for (const RProject& p : projects) {
            if (c.done(p))
                continue;
            if (c.untouched(p))
                rest.append(p);
            else
                ++neither;
        }
        EXPECT_LE(neither, c.made == ProjectState::waitExec ? 1 : 0) << "projects half done";
        EXPECT_FALSE(rest.isEmpty()) << "nothing was left when the write was refused";
        EXPECT_LT(rest.size(), projects.size());
        global.reloadProjects();
        for (const RProject& p : global.projects)
            if (p.projectId.startsWith(prefix)) {
                EXPECT_EQ(p.state, stored(p).state) << p.projectId.toStdString();
            }

        // With room again: the same action over the rest does all of it.
        select(rest);
        c.choose();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !global.isBulkWorkRunning(); }, 120000));
        qsizetype notDone = 0;
        for (const RProject& p : rest)
            if (!c.done(p))
                ++notDone;
        EXPECT_LE(notDone, c.made == ProjectState::waitExec ? 1 : 0);

        ObjectStore::write([&](WriteTxn& t) {
            for (const RProject& p : projects)
                t.modify<RProject>(p.projectId, [](RProject& r) { r.state = ProjectState::deleted; });
        });
        global.reloadProjects();
        ASSERT_TRUE(waitUntilTheRunQueueRests());
    }
}

// Every work over selected projects (from the code's own list of them), over
// a few projects, done at once, and over more than that, done in slices, each
// chosen from the project list's menu on a store that refuses every write
// (the disk full): the person reads why, once; the work ends, its finish done
// (no progress window left, nothing of the selection starting, no question
// asked), and each project is wholly as it was, the list showing it as
// stored. With room again the same entry does it all.
TEST_F(BulkProjectsLaunchTest, EveryBulkWorkOfAFewOrManyEndsWholeAtARefusedWriteAndFinishesLater) {
    ASSERT_TRUE(waitUntilTheRunQueueRests());
    GlobalViewModel& global = session().pipeline().global();
    ProjectMenuCommands& menu = session().projectArea()->listView()->commands();
    const RProjectGroup target = addTargetGroup(QStringLiteral("few-refused-target"), QStringLiteral("Gärten d'été"));
    const auto storedTask = [](const RProject& p) {
        return ObjectStore::object<RTask>(p.projectId + QStringLiteral("-task")).value_or(RTask());
    };
    const QString refused = StoreFailure::sentence(
        ObjectStoreError(ObjectStoreError::Kind::sqlFailed, QString(), ObjectStoreError::Cause::diskFull));
    using A = ProjectMenuAction;
    using Work = GlobalViewModel::BulkWork;
    struct Case {
        ProjectState made;
        // The menu's entry that does the work, and the start of the question
        // it asks first (none: it asks nothing).
        ProjectMenuAction action;
        QString groupId;
        QString asks;
        // Its finish lets go of the selection (its projects are gone).
        bool dropsSelection;
        std::function<bool(const RProject&)> done;
        std::function<bool(const RProject&)> untouched;
    };
    const std::map<Work, Case> cases = {
        {Work::deleting,
         {ProjectState::finished, A::remove, QString(), Texts::textConfirmToDeleteTheTrans(), true,
          [&](const RProject& p) { return stored(p).state == ProjectState::deleted; },
          [&](const RProject& p) {
              return stored(p).state == ProjectState::finished && storedTask(p).state == TaskState::finished &&
                     ObjectStore::count<RSubtitle>(Query()
                                                       .where(QStringLiteral("projectId"), p.projectId)
                                                       .where(QStringLiteral("state"), SubtitleState::normal)) == 5;
          }}},
        {Work::resetting,
         {ProjectState::finished, A::reset, QString(), Texts::textResetTheMediaToInitStat(), false,
          [&](const RProject& p) {
              return stored(p).state != ProjectState::finished && !stored(p).latestTask.key() &&
                     storedTask(p).state == TaskState::deleted;
          },
          [&](const RProject& p) {
              return stored(p).state == ProjectState::finished && stored(p).latestTask.key() &&
                     storedTask(p).state == TaskState::finished;
          }}},
        {Work::moving,
         {ProjectState::finished, A::moveToGroup, target.groupId, QString(), false,
          [&](const RProject& p) { return stored(p).group.key() == target.groupId; },
          [&](const RProject& p) { return stored(p).group.key() == p.group.key(); }}},
        {Work::queuing,
         {ProjectState::waitExec, A::batchStart, QString(), QString(), false,
          [&](const RProject& p) {
              return stored(p).state == ProjectState::queued || global.runningProjectMap.contains(p.projectId) ||
                     stored(p).state == ProjectState::finished;
          },
          [&](const RProject& p) {
              return stored(p).state == ProjectState::waitExec && !global.runningProjectMap.contains(p.projectId);
          }}},
    };
    const auto entry = [&](const Case& c) -> std::optional<ProjectMenuEntry> {
        std::function<std::optional<ProjectMenuEntry>(const QList<ProjectMenuEntry>&)> find =
            [&](const QList<ProjectMenuEntry>& entries) -> std::optional<ProjectMenuEntry> {
            for (const ProjectMenuEntry& e : entries) {
                if (e.kind == ProjectMenuEntry::Kind::item && e.action == c.action && e.groupId == c.groupId)
                    return e;
                if (const auto inner = find(e.children))
                    return inner;
            }
            return std::nullopt;
        };
        return find(menu.plan());
    };
    const QMetaEnum works = QMetaEnum::fromType<Work>();
    ASSERT_GT(works.keyCount(), 0);
    for (int k = 0; k < works.keyCount(); ++k) {
        const auto work = Work(works.value(k));
        const auto found = cases.find(work);
        if (found == cases.end()) {
            ADD_FAILURE() << "no case for the bulk work " << works.key(k) << ": add one";
            continue;
        }
        const Case& c = found->second;
        for (const qsizetype count : {qsizetype(3), GlobalViewModel::kProjectsAtOnce + 3}) {
            SCOPED_TRACE(std::string(works.key(k)) + " of " + std::to_string(count));
            const QString prefix = QStringLiteral("few-%1-%2-").arg(QLatin1String(works.key(k))).arg(count);
            const QList<RProject> projects =
                addBulkProjects(prefix, session().pipeline().groups().selectedGroup, c.made, int(count));
            const auto select = [&](const QList<RProject>& chosen) {
                global.reloadProjects();
                QSet<QString> ids;
                for (const RProject& p : chosen)
                    ids.insert(p.projectId);
                session().shell().setSelection(ids);
            };
            select(projects);
            const auto chosen = entry(c);
            ASSERT_TRUE(chosen) << "the menu has no entry for it";

            {
                // The question before a deletion or a reset is answered; the
                // work's progress window is left to the work (a close of it
                // is its Cancel).
                ModalCloser closer(true);
                closer.leaveProgressWindows();
                ObjectStore::refuseCommits(ObjectStoreError::Cause::diskFull);
                // Chosen from the event loop, as a click on the menu is.
                bool ran = false;
                QTimer::singleShot(0, &global, [&, entry = *chosen] {
                    menu.run(entry);
                    ran = true;
                });
                const bool ended = QTest::qWaitFor([&] { return ran && !global.isBulkWorkRunning(); }, 30000);
                // The alert comes a turn after the refusal.
                const bool told = QTest::qWaitFor([&] { return closer.alertTexts().contains(refused); }, 15000);
                ObjectStore::refuseCommits(std::nullopt);
                ASSERT_TRUE(ended) << "the work did not end at its refused write, or its command broke off";
                EXPECT_TRUE(told) << closer.alertTexts().join(u'|').toStdString();
                EXPECT_LE(closer.alertTexts().count(refused), 2) << closer.alertTexts().join(u'|').toStdString();
                // Nothing else: no start of a project whose queuing was
                // refused asked about its model, say (a question is asked
                // in the finish's own turn).
                for (qsizetype i = 0; i < closer.alertTexts().size(); ++i) {
                    const QString details = closer.alertDetails().value(i);
                    // A question heads with itself; what it names is below.
                    EXPECT_TRUE(closer.alertTexts().at(i) == refused ||
                                (!c.asks.isEmpty() &&
                                 (closer.alertTexts().at(i).startsWith(c.asks) || details.startsWith(c.asks))))
                        << closer.alertTexts().at(i).toStdString() << ": " << details.toStdString();
                }
                EXPECT_TRUE(QTest::qWaitFor([] { return shownWorkProgress() == nullptr; }, 15000));
                if (c.dropsSelection) {
                    EXPECT_TRUE(QTest::qWaitFor([&] { return global.selection.isEmpty(); }, 15000))
                        << "the work's finish did not run";
                }
                qsizetype untouched = 0;
                for (const RProject& p : projects)
                    if (c.untouched(p))
                        ++untouched;
                EXPECT_EQ(untouched, count) << "projects changed by a work whose write was refused";
                global.reloadProjects();
                for (const RProject& p : global.projects)
                    if (p.projectId.startsWith(prefix)) {
                        EXPECT_EQ(p.state, stored(p).state) << p.projectId.toStdString();
                    }
            }

            // With room again the same entry does the whole work (what the
            // finish left for the next turn, a deletion's clearing of the
            // selection, done first).
            bool turned = false;
            QTimer::singleShot(0, [&] { turned = true; });
            ASSERT_TRUE(QTest::qWaitFor([&] { return turned; }, 15000));
            ModalCloser closer(true);
            closer.leaveProgressWindows();
            select(projects);
            const auto again = entry(c);
            ASSERT_TRUE(again);
            menu.run(*again);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !global.isBulkWorkRunning(); }, 60000));
            qsizetype done = 0;
            for (const RProject& p : projects)
                if (c.done(p))
                    ++done;
            // The batch start sets off its first project: that one may have failed at once.
            EXPECT_GE(done, count - (c.made == ProjectState::waitExec ? 1 : 0));

            ObjectStore::write([&](WriteTxn& t) {
                for (const RProject& p : projects)
                    t.modify<RProject>(p.projectId, [](RProject& r) { r.state = ProjectState::deleted; });
            });
            global.reloadProjects();
            ASSERT_TRUE(waitUntilTheRunQueueRests());
        }
    }
}

} // namespace
