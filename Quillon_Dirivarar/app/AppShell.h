// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/ShellPort.h"

#include <QPointer>

#include <functional>

struct AppServices;
class QWidget;

// What the shell shows, through the kit's dialogs and the application's
// windows.
class AppShellPort : public ShellPort {
public:
    explicit AppShellPort(AppServices& services) : m_services(services) {}

    // The window that sheets and the rating prompt attach to.
    void setMainWindow(QWidget* window) { m_mainWindow = window; }
    // Opens a project's editor (in a window of its own when asked).
    using EditorOpener = std::function<void(const RProject& project, const RTask& task, bool ownWindow)>;
    void setEditorOpener(EditorOpener opener) { m_openEditor = std::move(opener); }
    // Opens a live project's editor; without one its opening is logged only.
    using LiveEditorOpener = std::function<void(const RProject& project)>;
    void setLiveEditorOpener(LiveEditorOpener opener) { m_openLiveEditor = std::move(opener); }
    // Opens a batch export window over the projects.
    using BatchExportOpener = std::function<void(const QList<RProject>& projects)>;
    void setBatchExportOpener(BatchExportOpener opener) { m_openBatchExport = std::move(opener); }

    void showAlert(const QString& title, const QString& message) override;
    void showFailure(const QString& title, const QString& message) override;
    void showErrorAlert(const QString& message) override;
    bool confirmWarning(const QString& message, const QString& confirmTitle) override;
    bool confirmReplace(const QString& question) override;
    bool confirmOpening(const QString& question) override;
    std::optional<QString> promptText(const QString& title, const QString& message, const QString& text) override;
    void openProjectEditor(const RProject& project, const RTask& task, bool forceNew, bool separateWindow) override;
    void openStreamProjectEditor(const RProject& project) override;
    void openFilePermissionFix(const QList<FixFileItem>& items) override;
    void openBatchExport(const QList<RProject>& projects) override;
    void revealInFileManager(const QStringList& paths, std::function<void(const QString& folder)> untold) override;
    void revealAsked(const QStringList& paths) override;
    void revealSavedFiles(const QStringList& paths) override;
    void copyToClipboard(const QString& text) override;
    void trackEvent(const QString& event) override;
    bool promptForRating() override;

private:
    AppServices& m_services;
    QPointer<QWidget> m_mainWindow;
    EditorOpener m_openEditor;
    BatchExportOpener m_openBatchExport;
    LiveEditorOpener m_openLiveEditor;
};
