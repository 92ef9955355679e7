// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the benchmarks of the template and script pages share: times, the
// page's code focused and repainted as a person typing has it, and the main
// that runs them over an editor of an empty finished task in the program's
// database, in a home of its own.

#include "EditorStandIns.h"
#include "SideBySide.h"

#include "data/MDBHelper.h"
#include "scrivel/views/GutterView.h"
#include "scrivel/views/TextView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <vector>

inline double elapsedMs(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

inline double percentileOf(std::vector<double> values, double p) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::size_t(p * double(values.size() - 1))];
}

// Makes the page's window the active one with its code focused. False when
// the platform never confirms it.
inline bool focusCode(Scrivel::TextView& code) {
    code.window()->activateWindow();
    code.setFocus(Qt::OtherFocusReason);
    QElapsedTimer guard;
    guard.start();
    while (!(code.isActiveWindow() && code.hasFocus()) && guard.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
    return code.isActiveWindow() && code.hasFocus();
}

inline void repaintCode(Scrivel::TextView& code) {
    code.viewport()->repaint();
    if (auto* gutter = code.findChild<Scrivel::GutterView*>(QString(), Qt::FindDirectChildrenOnly))
        gutter->repaint();
}

// Runs work over the editor model of a finished task without rows, on the
// offscreen platform when there is no display; returns what work returns.
inline int runOverAnEditor(int argc, char** argv, const std::function<int(TaskEditorViewModel&)>& work) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    auto* home = new QTemporaryDir;
    useOwnHome(home->path().toUtf8());
    int rc = 0;
    {
        QApplication app(argc, argv);
        MDBHelper database(home->filePath(QStringLiteral("default.sqlite")));
        ObjectStore::open();
        {
            SilentEditorPort port;
            WallClock clock;
            EditorNeighbours neighbours;
            RProject project;
            project.projectId = QStringLiteral("bench-project");
            project.fileName = QStringLiteral("cues.mp4");
            RTask task;
            task.taskId = QStringLiteral("bench-task");
            task.project = Link<RProject>(project.projectId);
            task.state = TaskState::finished;
            project.latestTask = Link<RTask>(task.taskId);
            ObjectStore::write([&](WriteTxn& txn) {
                txn.put(project);
                txn.put(task);
            });
            TaskEditorViewModel editor(EditorServices{port, clock, neighbours}, project, task, QSizeF(1400, 900));
            rc = work(editor);
        }
        ObjectStore::closeThreadConnection();
    }
    delete home;
    return rc;
}
