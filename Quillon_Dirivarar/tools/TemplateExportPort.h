// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>
#include <QString>

#include <functional>
#include <optional>

// What an export through a template shows and asks. The application
// implements it over its dialogs, the clipboard, the editor's notices and the
// file manager; tests record it.
class TemplateExportPort {
public:
    virtual ~TemplateExportPort() = default;
    // A save dialog proposing "name.suffix" in folder (the project's media
    // folder; see MacOSKit::saveDialogPath): the chosen path, none when cancelled.
    virtual std::optional<QString> chooseSavePath(const QString& name, const QString& suffix,
                                                  const QString& folder) = 0;
    // A folder dialog starting in start when given: the chosen folder, none when cancelled.
    virtual std::optional<QString> chooseFolder(const std::optional<QString>& start) = 0;
    virtual void copyToClipboard(const QString& text) = 0;
    // A short notice in the editor's window.
    virtual void showToast(const QString& text) = 0;
    // A modal alert of critical style with an OK button.
    virtual void showError(const QString& message) = 0;
    // An informational alert with an OK button.
    virtual void showAlert(const QString& message) = 0;
    // A modal question with OK and Cancel; true for OK.
    virtual bool confirm(const QString& message) = 0;
    // The target check's question before a file is replaced; true for Replace.
    virtual bool confirmReplace(const QString& question) { return confirm(question); }
    // Shows the file selected in the file manager.
    virtual void reveal(const QString& path) = 0;
    // Opens the folder and selects the file in it.
    virtual void openFolderSelecting(const QString& folder, const QString& file) = 0;
    // A usage event; with once, only its first occurrence in this run is sent.
    virtual void track(const QString& event, const QMap<QString, QString>& properties, bool once) = 0;
    // While an export renders off the main thread: a "Rendering the template"
    // state where the user waits, whose Cancel calls cancel; endRendering()
    // ends it. Ports that show nothing keep these.
    virtual void showRendering(const QString& /*templateName*/, std::function<void()> /*cancel*/) {}
    virtual void endRendering() {}
};
