// SPDX-License-Identifier: GPL-3.0-or-later
// Work on many projects at once, as the launch wires it: deleting,
// resetting, moving to a group and the batch start of 600 selected projects
// go a slice at a time with their progress shown, the window turning
// meanwhile, and Cancel stops them where they are.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppPipeline.h"
#include "data/RProject.h"
#include "data/RProjectGroup.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "pipeline/GlobalViewModel.h"
#include "pipeline/ProjectGroupViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "projectlist/ProjectListModel.h"
#include "projectlist/views/ProjectArea.h"
#include "projectlist/views/ProjectListView.h"
#include "shared/StoreFailure.h"
#include "shell/ShellState.h"
#include "texts/Texts.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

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

QProgressDialog* shownWorkProgress() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QProgressDialog*>(widget); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

using BulkProjectsLaunchTest = WindowManagerSessionTest;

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
    QList<QUrl> urls;
    for (int i = 0; i < kFiles; ++i) {
        const QString path = folder.filePath(QStringLiteral("clip %1.wav").arg(i, 4, 10, QLatin1Char('0')));
        ASSERT_TRUE(QFile::copy(tone, path));
        urls.append(QUrl::fromLocalFile(path));
    }
    const QString prefix = QStringLiteral("clip ");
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
    RProjectGroup target;
    target.groupId = QStringLiteral("bulk-target-group");
    target.groupName = QStringLiteral("Moved here");
    ObjectStore::write([&](WriteTxn& t) { t.put(target); });
    session().pipeline().groups().reloadGroups();
    const auto stored = [](const RProject& p) {
        return ObjectStore::object<RProject>(p.projectId).value_or(RProject());
    };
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
    RProjectGroup target;
    target.groupId = QStringLiteral("refused-target-group");
    target.groupName = QStringLiteral("Moved d'été");
    ObjectStore::write([&](WriteTxn& t) { t.put(target); });
    session().pipeline().groups().reloadGroups();
    const auto stored = [](const RProject& p) {
        return ObjectStore::object<RProject>(p.projectId).value_or(RProject());
    };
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

} // namespace
