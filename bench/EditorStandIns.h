// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the editor benchmarks share: a port that asks nothing, the wall clock,
// and a task of 20,000 rows in the benchmark's database (written once).

#include "editor/EditorNeighbours.h"
#include "editor/EditorPort.h"
#include "editor/TaskEditorViewModel.h"
#include "pipeline/PipelinePort.h"
#include "platform/objectstore/ObjectStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>

#include <functional>
#include <memory>

constexpr int kRows = 20000;

class SilentEditorPort : public EditorPort {
public:
    bool confirmAreYouSure(const QString&, const QString&) override { return true; }
    bool confirmDelete(const QString&) override { return true; }
    void showAlert(const QString&, const QString&) override {}
    std::optional<QString> promptText(const QString&, const QString&, const QString&) override { return {}; }
    void copyToClipboard(const QString&) override {}
    void trackEvent(const QString&, bool) override {}
    void stepFontSize(FontSizeTarget, int) override {}
    void resignTableFocus() override {}
    bool isEditorWindowFullScreen(TaskEditorViewModel&) override { return false; }
    void toggleEditorWindowFullScreen(TaskEditorViewModel&) override {}
    void openTuneWindow(TaskEditorViewModel&, const QList<RSubtitle>&) override {}
    void openSplitWindow(TaskEditorViewModel&, const RSubtitle&) override {}
};

class WallClock : public PipelineClock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    void after(int ms, QObject* context, std::function<void()> fn) override {
        QTimer::singleShot(ms, context ? context : QCoreApplication::instance(), std::move(fn));
    }
};

// Inside a write: `count` rows of the task, two seconds apart, each dressed
// by `dress` with what a benchmark needs beyond time and text.
inline void addLongTaskRows(WriteTxn& txn, const RProject& project, const RTask& task, int count,
                            const std::function<void(RSubtitle&, int)>& dress = {}) {
    for (int i = 0; i < count; ++i) {
        RSubtitle row;
        row.id = txn.nextKey<RSubtitle>();
        row.oid = i + 1;
        row.projectId = project.projectId;
        row.taskId = task.taskId;
        row.t0 = qint64(i) * 2000;
        row.t1 = row.t0 + 1800;
        row.tlen = 1800;
        row.tft = row.timeRangeText();
        row.text = QStringLiteral("Row %1 of the long transcript, with a few words in it").arg(i + 1);
        if (dress)
            dress(row, i);
        txn.add(row);
    }
}

// The project, its finished task and its rows; `dress` adds to each row what
// a benchmark needs beyond time and text.
struct LongTask {
    RProject project;
    RTask task;
    SilentEditorPort port;
    WallClock clock;
    EditorNeighbours neighbours;

    explicit LongTask(bool showText1 = false, const std::function<void(RSubtitle&, int)>& dress = {}) {
        project.projectId = QStringLiteral("bench-project");
        project.fileName = QStringLiteral("long.mp4");
        task.taskId = QStringLiteral("bench-task");
        task.project = Link<RProject>(project.projectId);
        task.state = TaskState::finished;
        task.showText1 = showText1;
        project.latestTask = Link<RTask>(task.taskId);
        ObjectStore::write([&](WriteTxn& txn) {
            txn.put(project);
            txn.put(task);
            if (ObjectStore::count<RSubtitle>() > 0)
                return;
            addLongTaskRows(txn, project, task, kRows, dress);
        });
        QCoreApplication::processEvents();
    }

    std::unique_ptr<TaskEditorViewModel> open() {
        return std::make_unique<TaskEditorViewModel>(EditorServices{port, clock, neighbours}, project, task,
                                                     QSizeF(1400, 900));
    }
};
