// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Quillon_Dirivarar/pipeline/PipelineFixture.h"

#include "data/RTask.h"
#include "shell/ShellPort.h"
#include "shell/ShellState.h"

#include <QStringList>

// Everything the shell shows or opens, in order.
class RecordingShellPort : public ShellPort {
public:
    QStringList alerts; // title + "|" + message
    QStringList errorAlerts;
    QStringList confirmations;
    // What confirmWarning returns; a test sets it to false to play a user who declines.
    bool confirmAnswer = true;
    // While this is empty, promptText hands back no text at all, which differs from an empty
    // string.
    std::optional<QString> promptAnswer;
    QStringList editors; // projectId + "/" + taskId
    QStringList streamEditors;
    // Each call adds one inner list, so the outer size counts the windows opened.
    QList<QList<FixFileItem>> fixWindows;
    QList<QStringList> revealed;
    QStringList clipboard;
    QStringList events;
    bool ratingShown = true;
    int ratingPrompts = 0;

    void showAlert(const QString& title, const QString& message) override { alerts << title + "|" + message; }
    void showErrorAlert(const QString& message) override { errorAlerts << message; }
    bool confirmWarning(const QString& message, const QString&) override {
        confirmations << message;
        return confirmAnswer;
    }
    std::optional<QString> promptText(const QString&, const QString&, const QString&) override { return promptAnswer; }
    void openProjectEditor(const RProject& project, const RTask& task, bool, bool) override {
        editors << project.projectId + "/" + task.taskId;
    }
    void openStreamProjectEditor(const RProject& project) override { streamEditors << project.projectId; }
    void openFilePermissionFix(const QList<FixFileItem>& items) override { fixWindows << items; }
    // Nothing is noted here: a test can't tell from the port that a batch export was opened.
    void openBatchExport(const QList<RProject>&) override {}
    // The callback is dropped without being called, so whatever a caller does in it does not run
    // under this port.
    void revealInFileManager(const QStringList& paths, std::function<void(const QString&)>) override {
        revealed << paths;
    }
    void copyToClipboard(const QString& text) override { clipboard << text; }
    void trackEvent(const QString& event) override { events << event; }
    bool promptForRating() override {
        // Counted before the answer is given, so this is the number of requests, including those
        // where ratingShown is false.
        ++ratingPrompts;
        return ratingShown;
    }
};

// The pipeline's fixture with the shell's state over its global state.
class ShellTest : public PipelineTest {
protected:
    ShellTest() { makeShell(); }
    void makeShell(ShellHooks hooks = {}) {
        // The old shell must be gone before the new one is built over the same global state and
        // port; assignment alone would build the new one first. Pointers taken from the old shell
        // end here.
        shell.reset();
        shell = std::make_unique<ShellState>(*global, shellPort, std::move(hooks));
    }
    // A finished task of the project, made its latest.
    RTask addTask(const QString& projectId, TaskState state = TaskState::finished);
    QStringList listedIds() const;

    // Declared ahead of shell, so it is destroyed after it and the shell never outlives its port.
    RecordingShellPort shellPort;
    std::unique_ptr<ShellState> shell;
};
