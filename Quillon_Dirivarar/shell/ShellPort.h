// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "access/FixFileItem.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct RProject;
struct RTask;

// What the shell's operations show or open. The shell itself builds no
// window: the application lends it a port over its dialogs and windows, and
// tests lend one that records. Main thread.
class ShellPort {
public:
    virtual ~ShellPort() = default;

    // An informational alert; with an empty title a sheet on the key window.
    virtual void showAlert(const QString& title, const QString& message) = 0;
    // The same for a failure, under the error icon.
    virtual void showFailure(const QString& title, const QString& message) { showAlert(title, message); }
    // A critical alert, shown later on the main thread.
    virtual void showErrorAlert(const QString& message) = 0;
    // A warning with a confirm button and Cancel; true unless Cancel.
    virtual bool confirmWarning(const QString& message, const QString& confirmTitle) = 0;
    // The question before replacing existing files: true only for Replace,
    // which is not the default button.
    virtual bool confirmReplace(const QString& question) { return confirmWarning(question, QString()); }
    // The question before opening many projects at once: true only for
    // Open, which is not the default button.
    virtual bool confirmOpening(const QString& question) { return confirmReplace(question); }
    // A one-line prompt; none when cancelled.
    virtual std::optional<QString> promptText(const QString& title, const QString& message, const QString& text) = 0;
    // The project editor for the project and task, as a tab of the main
    // window unless separateWindow; an open tab of the same project is
    // brought forward unless forceNew.
    virtual void openProjectEditor(const RProject& project, const RTask& task, bool forceNew, bool separateWindow) = 0;
    // The live-project editor of the project, as a tab of the main window.
    virtual void openStreamProjectEditor(const RProject& project) = 0;
    // The file-permission repair window over the items.
    virtual void openFilePermissionFix(const QList<FixFileItem>& items) = 0;
    // The batch export window for the projects.
    virtual void openBatchExport(const QList<RProject>& projects) = 0;
    // Shows each path selected in the file manager (a reveal after an export,
    // told by its caller): untold runs once, at once or when the desktop's
    // opener ends in failure, with a folder nothing on the desktop opened.
    virtual void revealInFileManager(const QStringList& paths, std::function<void(const QString& folder)> untold) = 0;
    // A reveal the person asked for ("Show in file manager"): when nothing on
    // the desktop shows a path, the person is told so with its folder.
    virtual void revealAsked(const QStringList& paths) { revealInFileManager(paths, {}); }
    // Files an export has just written: the user is told where they went,
    // and they are shown in the file manager.
    virtual void revealSavedFiles(const QStringList& paths) { revealInFileManager(paths, {}); }
    virtual void copyToClipboard(const QString& text) = 0;
    // A usage event, sent only while analytics are on.
    virtual void trackEvent(const QString& event) = 0;
    // The rating prompt on the main window; true when it was shown.
    virtual bool promptForRating() = 0;
};
