// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/MDBHelper.h"
#include "data/RProject.h"
#include "data/RProjectGroup.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "platform/objectstore/ObjectStore.h"
#include "search/SearchPort.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

// Everything the search asks of the application, noted in order.
class RecordingSearchPort : public SearchPort {
public:
    std::optional<RProjectGroup> group;
    QStringList opened;     // "editor projectId rowId" or "live projectId rowId"
    QList<qsizetype> clips; // the number of rows of each clip request
    QStringList errors;
    QStringList events;
    // The clip playback: every request's row, and what the player does at
    // once with the clip model (nothing when unset, as for a row without a
    // clip path); the test plays the rest out through the clip model.
    QList<qint64> played;
    std::function<void(const RSubtitle&, PlayClipViewModel&)> playback;

    std::optional<RProjectGroup> selectedGroup() override { return group; }
    void openProjectEditor(const RProject& project, const RSubtitle& row) override {
        opened << QStringLiteral("editor %1 %2").arg(project.projectId).arg(row.id);
    }
    void openStreamProjectEditor(const RProject& project, const RSubtitle& row) override {
        opened << QStringLiteral("live %1 %2").arg(project.projectId).arg(row.id);
    }
    void saveAudioClips(const QList<RSubtitle>& rows) override { clips << rows.size(); }
    void playCueAudioClip(const RSubtitle& row, PlayClipViewModel& clip) override {
        played << row.id;
        if (playback)
            playback(row, clip);
    }
    void reportError(const QString& text) override { errors << text; }
    void track(const QString& event) override { events << event; }
};

inline void spinFor(int ms, const std::function<bool()>& done = {}) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms && !(done && done()))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// A database in a temporary folder with three projects: "alpha" in group
// "g1" with an older task beside its latest one, "beta" without a group,
// and "gamma", deleted, in group "g2"; plus the model tests' built-in project.
class SearchDatabaseTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        ObjectStore::configure(MDBHelper::configuration(m_dir.filePath(QStringLiteral("default.sqlite"))));
        ObjectStore::open();
        addGroup(QStringLiteral("g1"), QStringLiteral("Interviews"));
        addGroup(QStringLiteral("g2"), QStringLiteral("Old"));
        addProject(QStringLiteral("alpha"), QStringLiteral("alpha-2"), QStringLiteral("g1"));
        addTask(QStringLiteral("alpha"), QStringLiteral("alpha-1"));
        addProject(QStringLiteral("beta"), QStringLiteral("beta-1"));
        addProject(QStringLiteral("gamma"), QStringLiteral("gamma-1"), QStringLiteral("g2"), ProjectState::deleted);
        addProject(QStringLiteral("sys.compile"), QStringLiteral("sys.compile-1"));
    }
    void TearDown() override {
        QCoreApplication::processEvents();
        ObjectStore::closeThreadConnection();
    }

    static void addGroup(const QString& id, const QString& name) {
        RProjectGroup g;
        g.groupId = id;
        g.groupName = name;
        ObjectStore::write([&](WriteTxn& t) { t.add(g); });
    }
    static void addTask(const QString& projectId, const QString& taskId) {
        RTask task;
        task.taskId = taskId;
        task.project = Link<RProject>(projectId);
        ObjectStore::write([&](WriteTxn& t) { t.add(task); });
    }
    static void addProject(const QString& projectId, const QString& taskId, const QString& group = QString(),
                           ProjectState state = ProjectState::finished, ProjectFileKind kind = ProjectFileKind::file) {
        RTask task;
        task.taskId = taskId;
        task.project = Link<RProject>(projectId);
        RProject p;
        p.projectId = projectId;
        p.fileName = projectId + QStringLiteral(".m4a");
        p.state = state;
        p.fileKind = kind;
        p.latestTask = Link<RTask>(taskId);
        if (!group.isEmpty())
            p.group = Link<RProjectGroup>(group);
        ObjectStore::write([&](WriteTxn& t) {
            t.add(task);
            t.add(p);
        });
    }
    // A row of the task; later rows are newer.
    qint64 addRow(const QString& projectId, const QString& taskId, const QString& text,
                  const std::function<void(RSubtitle&)>& more = {}) {
        RSubtitle row;
        row.projectId = projectId;
        row.projectName = projectId + QStringLiteral(".m4a");
        row.taskId = taskId;
        row.text = text;
        row.oid = double(m_rows);
        row.createTime = QDateTime(QDate(2026, 3, 1), QTime(9, 0)).addSecs(m_rows++);
        if (more)
            more(row);
        return ObjectStore::write([&](WriteTxn& t) { return t.add(row); });
    }
    qint64 alphaRow(const QString& text, const std::function<void(RSubtitle&)>& more = {}) {
        return addRow(QStringLiteral("alpha"), QStringLiteral("alpha-2"), text, more);
    }
    qint64 betaRow(const QString& text, const std::function<void(RSubtitle&)>& more = {}) {
        return addRow(QStringLiteral("beta"), QStringLiteral("beta-1"), text, more);
    }

    QTemporaryDir m_dir;
    int m_rows = 0;
};
