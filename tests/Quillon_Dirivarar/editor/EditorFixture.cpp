// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorFixture.h"

#include "platform/settings/UserDefaults.h"

#include <QCoreApplication>

#include <algorithm>

// Runs the editor tests on a clock moved by hand and a fresh database for each test. Delayed calls
// wait in a list until advance() reaches their due time. The fixture stores one project with its
// task, and open() builds the model from what is stored at that moment. The writing helpers change
// the database directly, so a test with an open model calls settle() to let it catch up.
void EditorClock::after(int ms, QObject* context, std::function<void()> fn) {
    m_pending.append({current.addMSecs(ms), m_order++, QPointer<QObject>(context), std::move(fn)});
}

// Runs what falls due up to the new time, including calls added on the way. With advance(1000), a
// call due at 300 that asks for 500 more runs at 800 in the same pass. A call that keeps asking
// for a delay of 0 would never let the loop end.
void EditorClock::advance(int ms) {
    const QDateTime end = current.addMSecs(ms);
    for (;;) {
        auto next = std::min_element(m_pending.begin(), m_pending.end(), [](const Pending& a, const Pending& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        if (next == m_pending.end() || next->due > end)
            break;
        // Taken out of the list before it runs, because fn may call after() and so invalidate the
        // iterator.
        Pending due = *next;
        m_pending.erase(next);
        current = std::max(current, due.due);
        // The context is a QPointer, so a call whose object was deleted meanwhile is dropped.
        if (due.context)
            due.fn();
        QCoreApplication::processEvents();
    }
    current = end;
}

EditorTest::EditorTest() : m_database(m_dir.filePath(QStringLiteral("default.sqlite"))) {
    UserDefaults::standard().removePersistentDomain();
    ObjectStore::open();
    project.projectId = QStringLiteral("project-1");
    project.fileName = QStringLiteral("talk.mp4");
    task.taskId = QStringLiteral("task-1");
    task.project = Link<RProject>(project.projectId);
    task.state = TaskState::finished;
    task.createTime = clock.current.addDays(-1);
    project.latestTask = Link<RTask>(task.taskId);
    ObjectStore::write([&](WriteTxn& txn) {
        txn.add(project);
        txn.add(task);
    });
}

EditorTest::~EditorTest() {
    // The model goes first, while the database connection, the clock and the port still exist.
    vm.reset();
    QCoreApplication::processEvents();
    ObjectStore::closeThreadConnection();
    UserDefaults::standard().removePersistentDomain();
}

QList<RSubtitle> EditorTest::addRows(const QList<RowSpec>& specs, const QString& taskId) {
    QList<RSubtitle> rows;
    ObjectStore::write([&](WriteTxn& txn) {
        for (const RowSpec& spec : specs) {
            RSubtitle row;
            row.id = txn.nextKey<RSubtitle>();
            row.oid = spec.oid;
            row.projectId = project.projectId;
            row.taskId = taskId;
            row.t0 = spec.t0;
            row.t1 = spec.t1;
            row.tlen = spec.t1 - spec.t0;
            // Comes after t0 and t1 are set, as the text is made from the row itself.
            row.tft = row.timeRangeText();
            row.text = spec.text;
            row.text1 = spec.text1;
            row.speaker = spec.speaker;
            row.createTime = clock.current;
            txn.add(row);
            rows.append(row);
        }
    });
    settle();
    return rows;
}

RTask EditorTest::addTask(const QString& taskId, const QDateTime& created) {
    RTask t = task;
    t.taskId = taskId;
    t.createTime = created;
    ObjectStore::write([&](WriteTxn& txn) { txn.add(t); });
    return t;
}

TaskEditorViewModel& EditorTest::open(std::optional<QSizeF> window) {
    // Reads both again, so changes written straight to the database reach the new model.
    if (auto p = ObjectStore::object<RProject>(project.projectId))
        project = *p;
    if (auto t = ObjectStore::object<RTask>(task.taskId))
        task = *t;
    vm = std::make_unique<TaskEditorViewModel>(EditorServices{port, clock, neighbours}, project, task, window);
    settle();
    return *vm;
}

void EditorTest::reopen(std::optional<QSizeF> window) {
    // Without this, open() would build the new model while the old one was still alive.
    vm.reset();
    open(window);
}

void EditorTest::settle() {
    QCoreApplication::processEvents();
    // Runs calls with no delay left, which the events before may have added; later ones keep
    // waiting.
    clock.advance(0);
    QCoreApplication::processEvents();
}

RSubtitle EditorTest::stored(qint64 id) const {
    // The row must exist, since the result is not checked; an erased row is still stored.
    return *ObjectStore::object<RSubtitle>(id);
}

QList<qint64> EditorTest::ids(const QList<RSubtitle>& rows) const {
    QList<qint64> out;
    for (const auto& r : rows)
        out << r.id;
    return out;
}

void EditorTest::updateProject(const std::function<void(RProject&)>& change) {
    ObjectStore::write([&](WriteTxn& txn) {
        auto p = *ObjectStore::object<RProject>(project.projectId);
        change(p);
        txn.update(p);
        // Keeps the fixture's copy equal to the stored project.
        project = p;
    });
}

void EditorTest::updateTask(const std::function<void(RTask&)>& change) {
    ObjectStore::write([&](WriteTxn& txn) {
        auto t = *ObjectStore::object<RTask>(task.taskId);
        change(t);
        txn.update(t);
        task = t;
    });
}

// Lists returned by addRows() are copies and keep the row's old values.
void EditorTest::writeRow(qint64 id, const std::function<void(RSubtitle&)>& change) {
    ObjectStore::write([&](WriteTxn& txn) {
        auto r = *ObjectStore::object<RSubtitle>(id);
        change(r);
        txn.update(r);
    });
}
