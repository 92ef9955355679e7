// SPDX-License-Identifier: GPL-3.0-or-later
// Work on many projects at once, as the launch wires it: deleting 600
// selected projects goes a slice at a time with its progress shown, the
// window turning meanwhile, and its Cancel stops it where it is.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppPipeline.h"
#include "data/RProject.h"
#include "data/RProjectGroup.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "pipeline/GlobalViewModel.h"
#include "pipeline/ProjectGroupViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "texts/Texts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

constexpr int kBulkProjects = 600;

QList<RProject> addBulkProjects(const QString& prefix, const std::optional<RProjectGroup>& group) {
    QList<RProject> added;
    qint64 rowId = ObjectStore::maxOf<RSubtitle, qint64>(QStringLiteral("id")).value_or(0) + 1;
    ObjectStore::write([&](WriteTxn& t) {
        for (int i = 0; i < kBulkProjects; ++i) {
            RProject p;
            p.projectId = prefix + QString::number(i);
            p.fileName = QStringLiteral("talk %1.m4a").arg(i);
            p.createTime = QDateTime::currentDateTime();
            p.state = ProjectState::finished;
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

// The person's Delete over 600 projects: asked once; then the window keeps
// turning (a timer of its event loop keeps firing), the progress window
// shows how far it is, and its Cancel stops the deletion with part of the
// projects gone and the rest whole. A second Delete takes the rest.
TEST_F(BulkProjectsLaunchTest, DeletingSixHundredProjectsShowsProgressAndCancels) {
    ASSERT_TRUE(waitUntilTheRunQueueRests());
    GlobalViewModel& global = session().pipeline().global();
    const QList<RProject> projects =
        addBulkProjects(QStringLiteral("bulk-"), session().pipeline().groups().selectedGroup);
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
    EXPECT_EQ(progress->maximum(), kBulkProjects);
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
    EXPECT_LT(deleted, kBulkProjects);
    // The list shows what is left.
    qsizetype listed = 0;
    for (const RProject& p : global.projects)
        if (p.projectId.startsWith(QStringLiteral("bulk-")))
            ++listed;
    EXPECT_EQ(listed, kBulkProjects - deleted);

    QList<RProject> rest;
    for (const RProject& p : projects)
        if (ObjectStore::object<RProject>(p.projectId).value_or(RProject()).state != ProjectState::deleted)
            rest.append(p);
    {
        ModalCloser closer(true);
        global.deleteProjects(rest);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !global.isBulkWorkRunning(); }, 120000));
    EXPECT_EQ(bulkDeletedAmong(projects), kBulkProjects);
    EXPECT_EQ(ObjectStore::count<RSubtitle>(Query()
                                                .where(QStringLiteral("projectId"), QStringLiteral("bulk-1"))
                                                .where(QStringLiteral("state"), SubtitleState::normal)),
              0);
}

} // namespace
