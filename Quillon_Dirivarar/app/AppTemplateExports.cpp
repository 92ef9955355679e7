// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's exports through templates and its note export, over the
// application's dialogs, alerts, clipboard and file manager.
#include "app/AppTemplateExports.h"
#include "app/AppEditorNeighbours.h"

#include "editor/EditorPort.h"
#include "editor/TaskEditorViewModel.h"
#include "pipeline/ProjectKit.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "projectlist/TaskExportCommands.h"
#include "settings/SettingsKeys_General.h"
#include "shared/LogMan.h"
#include "shared/ui/SavedFileToast.h"
#include "shell/ShellState.h"
#include "subtitles/ExportKit.h"
#include "texts/Texts.h"
#include "tools/NoteExport.h"
#include "tools/TemplateExport.h"
#include "velkkit/MText.h"
#include "velkkit/MacOSKit.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QPointer>
#include <QProgressDialog>

namespace {

// While a template renders on the work runner: a small dialog over the window
// that asked, whose Cancel cancels the render. A render that ends within a
// moment never shows it.
class RenderingDialog {
public:
    RenderingDialog() = default;
    RenderingDialog(const RenderingDialog&) = delete;
    RenderingDialog& operator=(const RenderingDialog&) = delete;
    ~RenderingDialog() { close(); }

    void show(std::function<void()> cancel) {
        close();
        m_dialog =
            new QProgressDialog(Texts::textRenderingTheTemplate(), MText::sysCancel(), 0, 0, MacOSKit::workingWindow());
        m_dialog->setObjectName(QStringLiteral("templateRenderProgress"));
        m_dialog->setWindowModality(Qt::WindowModal);
        m_dialog->setAutoReset(false);
        m_dialog->setAutoClose(false);
        m_dialog->setMinimumDuration(300);
        // Cancelled work ends at its next stop; the window is free at once.
        QObject::connect(m_dialog, &QProgressDialog::canceled, m_dialog,
                         [dialog = m_dialog.data(), cancel = std::move(cancel)] {
                             dialog->hide();
                             cancel();
                         });
        // Starts the dialog's wait before it shows itself.
        m_dialog->setValue(0);
    }
    void close() {
        // Hidden now: a deferred delete waits for the event loop, and a dialog
        // or alert opened meanwhile would stand under a modal box.
        if (m_dialog) {
            m_dialog->hide();
            m_dialog->deleteLater();
        }
        m_dialog = nullptr;
    }

private:
    QPointer<QProgressDialog> m_dialog;
};

// One editor's view of the export port: its notices go to that editor, while it lives.
class EditorTemplatePort : public TemplateExportPort {
public:
    EditorTemplatePort(TaskEditorViewModel& editor, AppEditorNeighbours::FolderChooser chooseFolder)
        : m_editor(&editor), m_port(editor.services().port), m_chooseFolder(std::move(chooseFolder)) {}

    std::optional<QString> chooseSavePath(const QString& name, const QString& suffix, const QString& folder) override {
        return m_port.chooseSavePath(name, suffix, folder);
    }
    std::optional<QString> chooseFolder(const std::optional<QString>& start) override { return m_chooseFolder(start); }
    void copyToClipboard(const QString& text) override { m_port.copyToClipboard(text); }
    void showToast(const QString& text) override {
        if (m_editor)
            m_editor->raiseToast(text);
    }
    void showError(const QString& message) override { MacOSKit::showError(message); }
    void showAlert(const QString& message) override { MacOSKit::showAlert(QString(), message); }
    bool confirm(const QString& message) override { return MacOSKit::confirm(message); }
    // Asked as the editor's other writers ask.
    bool confirmReplace(const QString& question) override { return m_port.confirmReplace(question); }
    void reveal(const QString& path) override { m_port.revealFile(path); }
    // Written without a question: the toast says where it went.
    void openFolderSelecting(const QString& folder, const QString& file) override {
        SavedFileToast::announceInFolder(folder, {file});
    }
    void track(const QString& event, const QMap<QString, QString>&, bool once) override {
        m_port.trackEvent(event, once);
    }
    void showRendering(const QString&, std::function<void()> cancel) override { m_rendering.show(std::move(cancel)); }
    void endRendering() override { m_rendering.close(); }

private:
    QPointer<TaskEditorViewModel> m_editor;
    EditorPort& m_port;
    AppEditorNeighbours::FolderChooser m_chooseFolder;
    RenderingDialog m_rendering;
};

// The port of a task's export menu, which has no editor: notices go to the
// main window's toast, dialogs stand over the active window.
class ShellTemplatePort : public TemplateExportPort {
public:
    explicit ShellTemplatePort(ShellState& shell) : m_shell(shell) {}

    std::optional<QString> chooseSavePath(const QString& name, const QString& suffix, const QString& folder) override {
        return MacOSKit::chooseSaveFile(QApplication::activeWindow(), QString(), name + u'.' + suffix,
                                        QStringLiteral("*.") + suffix, folder);
    }
    std::optional<QString> chooseFolder(const std::optional<QString>& start) override {
        return AppEditorNeighbours::chooseFolderWithDialog(start);
    }
    void copyToClipboard(const QString& text) override { QApplication::clipboard()->setText(text); }
    void showToast(const QString& text) override { m_shell.showToast(text); }
    void showError(const QString& message) override { MacOSKit::showError(message); }
    void showAlert(const QString& message) override { MacOSKit::showAlert(QString(), message); }
    bool confirm(const QString& message) override { return MacOSKit::confirm(message); }
    bool confirmReplace(const QString& question) override {
        return MacOSKit::confirmReplace(question, Texts::textReplace());
    }
    void reveal(const QString& path) override { SavedFileToast::announce(path); }
    // Written without a question: the toast says where it went.
    void openFolderSelecting(const QString& folder, const QString& file) override {
        SavedFileToast::announceInFolder(folder, {file});
    }
    void track(const QString& event, const QMap<QString, QString>&, bool) override {
        if (SettingsStore::read(SettingsKey::enable_analytics))
            LogMan::app().debug(QStringLiteral("usage event ") + event);
    }
    void showRendering(const QString&, std::function<void()> cancel) override { m_rendering.show(std::move(cancel)); }
    void endRendering() override { m_rendering.close(); }

private:
    ShellState& m_shell;
    RenderingDialog m_rendering;
};

// In cue order; a live project's recordings laid end to end.
QList<RSubtitle> taskRows(const RTask& task) {
    QList<RSubtitle> rows = ProjectKit::activeSubtitles(task.taskId);
    RSubtitleOrder::sortStandard(rows);
    if (const auto project = ObjectStore::resolve(task.project))
        return ProjectKit::onRecordingTimeline(*project, std::move(rows));
    return rows;
}

TemplateExport::Rows rowsOf(const TaskEditorViewModel& editor) {
    QList<RSubtitle> all = editor.subtitles();
    RSubtitleOrder::sortStandard(all);
    const RProject& project = editor.project();
    return {ProjectKit::onRecordingTimeline(project, std::move(all)),
            ProjectKit::onRecordingTimeline(project, editor.selectedOrAllRows())};
}

} // namespace

std::optional<QString> AppEditorNeighbours::chooseFolderWithDialog(const std::optional<QString>& start) {
    // Without a folder of its own the chooser opens where the save dialogs would.
    const QString chosen =
        QFileDialog::getExistingDirectory(nullptr, QString(), start ? *start : MacOSKit::saveDialogPath(QString()));
    return chosen.isEmpty() ? std::nullopt : std::optional<QString>(chosen);
}

void AppEditorNeighbours::exportWithTemplate(TaskEditorViewModel& editor, const RTemplate& tmpl,
                                             std::optional<RTemplateOutputType> outputType) {
    // The render goes to the runner, so a template that takes long holds no
    // window; the result comes back while the editor lives.
    auto port = std::make_shared<EditorTemplatePort>(editor, chooseFolder);
    const QPointer<TaskEditorViewModel> alive(&editor);
    TemplateExport::exportInBackground(tmpl, outputType, editor.project(), rowsOf(editor), std::move(port), m_runner,
                                       &editor, [alive](const TemplateExport::TestResult& result) {
                                           if (alive)
                                               alive->showTemplateTestResult(result.text, result.suffix,
                                                                             result.fromTab);
                                       });
}

void AppEditorNeighbours::exportThumbnailHTML(TaskEditorViewModel& editor) {
    EditorTemplatePort port(editor, chooseFolder);
    try {
        TemplateExport::exportThumbnailHTML(editor.project(), rowsOf(editor).all, port);
    } catch (const DomainError& error) {
        port.showError(error.localizedDescription());
    }
}

void AppEditorNeighbours::exportNote(TaskEditorViewModel& editor, bool toLastFolder) {
    auto port = std::make_shared<EditorTemplatePort>(editor, chooseFolder);
    NoteExport::Request request{editor.project(), editor.selectedOrAllRows(), QString()};
    if (toLastFolder) {
        NoteExport::exportNoteToLastFolder(request, port, m_fileBook, m_runner, &editor);
        return;
    }
    const auto folder = chooseFolder(MacOSKit::saveDialogPath(QString(), editor.project().mediaFolderPath()));
    if (!folder)
        return;
    request.folder = *folder;
    NoteExport::exportNote(request, port, m_fileBook, m_runner, &editor);
}

void lendTaskTemplateExports(TaskExportPanels& panels, ShellState& shell, const MFileBook& fileBook,
                             WorkRunner runner) {
    panels.exportTemplate = [&shell, runner](const RProject& project, const RTask& task, const QString& templateId) {
        const auto tmpl = ObjectStore::object<RTemplate>(templateId);
        if (!tmpl)
            return;
        const QList<RSubtitle> rows = taskRows(task);
        // Without the template editor a test result has nowhere to show: it is saved as a file.
        const auto output = tmpl->outputType == RTemplateOutputType::testResult
                                ? std::optional<RTemplateOutputType>(RTemplateOutputType::file)
                                : std::nullopt;
        TemplateExport::exportInBackground(*tmpl, output, project, {rows, rows},
                                           std::make_shared<ShellTemplatePort>(shell), runner, &shell, {});
    };
    panels.exportNote = [&shell, &fileBook, runner](const RProject& project, const RTask& task, bool toLastFolder) {
        auto port = std::make_shared<ShellTemplatePort>(shell);
        NoteExport::Request request{project, taskRows(task), QString()};
        if (toLastFolder) {
            NoteExport::exportNoteToLastFolder(request, port, fileBook, runner, nullptr);
            return;
        }
        const auto folder = port->chooseFolder(MacOSKit::saveDialogPath(QString(), project.mediaFolderPath()));
        if (!folder)
            return;
        request.folder = *folder;
        NoteExport::exportNote(request, port, fileBook, runner, nullptr);
    };
}
