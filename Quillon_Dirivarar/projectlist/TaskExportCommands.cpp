// SPDX-License-Identifier: GPL-3.0-or-later
#include "projectlist/TaskExportCommands.h"

#include "editor/kits/ExportKit_Editor.h"
#include "media/MediaExports.h"
#include "pipeline/GlobalViewModel.h"
#include "pipeline/PipelineServices.h"
#include "pipeline/ProjectKit.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"
#include "shared/OutputTarget.h"
#include "shell/ShellPort.h"
#include "shell/ShellState.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "velkkit/FileWrite.h"
#include "velkkit/MText.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>

namespace {

// In cue order; a live project's recordings laid end to end.
QList<RSubtitle> rowsOf(const RTask& task) {
    // These are the live rows of this one task, looked up by its id; every SRT export below starts
    // from here.
    QList<RSubtitle> rows = ProjectKit::activeSubtitles(task.taskId);
    RSubtitleOrder::sortStandard(rows);
    // A live project gets its times from onRecordingTimeline, which receives the rows already
    // sorted. When the task's project does not resolve, the sorted rows are returned with the
    // times they have.
    if (const auto project = ObjectStore::resolve(task.project))
        return ProjectKit::onRecordingTimeline(*project, std::move(rows));
    return rows;
}

// The one target check's refusal and question, through the shell's port.
OutputTarget::Asking askingThrough(ShellPort& port) {
    // Both lambdas hold the port by reference, so the returned value must not be kept longer than
    // the port lives.
    return {[&port](const QString& refusal) { port.showErrorAlert(refusal); },
            [&port](const QString& question) { return port.confirmReplace(question); }};
}

} // namespace

// The shell is kept by reference and must outlive this object. The panels are moved in, and a
// function left unset among them means that the feature was not lent.
TaskExportCommands::TaskExportCommands(ShellState& shell, TaskExportPanels panels)
    : m_shell(shell), m_panels(std::move(panels)) {}

// Asks the panels afresh each time, so a function set later through panels() counts at once.
// Entries that need savePath or folder still answer true without them; their own methods then
// return without exporting.
bool TaskExportCommands::isAvailable(TaskExportAction action) const {
    switch (action) {
    case TaskExportAction::obsidian:
    case TaskExportAction::obsidianLatest:
        return bool(m_panels.exportNote);
    case TaskExportAction::exportTemplate:
        return bool(m_panels.exportTemplate);
    case TaskExportAction::customTemplate:
        return bool(m_panels.openTemplateEditor);
    default:
        return true;
    }
}

// The names are written out by hand and need not match the enumerators: exportTemplate gives
// "template". There is no default case, so a compiler that checks enum switches can point out a
// new action that has no name yet.
QString TaskExportCommands::actionName(TaskExportAction action) {
    switch (action) {
    case TaskExportAction::divider:
        return QStringLiteral("divider");
    case TaskExportAction::srtFile:
        return QStringLiteral("srtFile");
    case TaskExportAction::srtTranslationFile:
        return QStringLiteral("srtTranslationFile");
    case TaskExportAction::srtClipboard:
        return QStringLiteral("srtClipboard");
    case TaskExportAction::obsidian:
        return QStringLiteral("obsidian");
    case TaskExportAction::obsidianLatest:
        return QStringLiteral("obsidianLatest");
    case TaskExportAction::audioMp4:
        return QStringLiteral("audioMp4");
    case TaskExportAction::audioMp4Latest:
        return QStringLiteral("audioMp4Latest");
    case TaskExportAction::exportTemplate:
        return QStringLiteral("template");
    case TaskExportAction::wordTimestamps:
        return QStringLiteral("wordTimestamps");
    case TaskExportAction::customTemplate:
        return QStringLiteral("customTemplate");
    }
    // Reached only by a value that matches no enumerator above; the name is then a null string.
    return {};
}

void TaskExportCommands::run(const RProject& project, const RTask& task, const TaskExportMenuEntry& entry) {
    // This guards the three panel calls below: calling an unset std::function would throw
    // std::bad_function_call.
    if (!isAvailable(entry.action))
        return;
    switch (entry.action) {
    case TaskExportAction::srtFile:
        saveSrt(project, task, false);
        break;
    case TaskExportAction::srtTranslationFile:
        saveSrt(project, task, true);
        break;
    case TaskExportAction::srtClipboard:
        copySrt(task);
        break;
    case TaskExportAction::audioMp4:
        exportAudioMp4(project, task, false);
        break;
    case TaskExportAction::audioMp4Latest:
        exportAudioMp4(project, task, true);
        break;
    case TaskExportAction::wordTimestamps:
        saveWordTimestamps(project);
        break;
    case TaskExportAction::exportTemplate:
        m_panels.exportTemplate(project, task, entry.templateId);
        break;
    // Both note entries share one call; the flag is true only for obsidianLatest.
    case TaskExportAction::obsidian:
    case TaskExportAction::obsidianLatest:
        m_panels.exportNote(project, task, entry.action == TaskExportAction::obsidianLatest);
        break;
    case TaskExportAction::customTemplate:
        m_panels.openTemplateEditor(project, task);
        break;
    // A divider lands here and does nothing.
    default:
        break;
    }
}

// An empty result from FileWrite means success. On failure the same text goes to the log and to
// the alert, so callers only have to stop on false and show nothing more themselves.
bool TaskExportCommands::write(const QString& path, const QByteArray& bytes) {
    const auto failure = FileWrite::write(path, bytes);
    if (!failure)
        return true;
    LogMan::app().error(QStringLiteral("task export failed: ") + failure->text());
    m_shell.port().showErrorAlert(failure->text());
    return false;
}

void TaskExportCommands::saveSrt(const RProject& project, const RTask& task, bool translations) {
    if (!m_panels.savePath)
        return;
    // The text is built before the dialog opens, so edits made to the rows while it is open do not
    // change what this string holds.
    const QString text = ExportKit::saveSrtText(task, rowsOf(task), SubtitleExportTarget::file, translations);
    const std::optional<QString> path = m_panels.savePath(ExportKit::saveSrtName(project, task, translations),
                                                          QStringLiteral("srt"), project.mediaFolderPath());
    // A cancelled dialog gives no path, and the order of the test keeps the target check from
    // reading an empty optional. The media files go to the check with the path; a false answer
    // ends the export with nothing written.
    if (!path || !OutputTarget::approve(*path, project.mediaFiles(), askingThrough(m_shell.port())))
        return;
    // Filled by savedSrtBytes through the pointer while the bytes are made, so it can be read only
    // after that call.
    QString note;
    if (!write(*path, ExportKit::savedSrtBytes(task, text, translations, &note)))
        return;
    // Shown only once the file is written, in the form "name.srt: note", and before the file is
    // revealed.
    if (!note.isEmpty())
        m_shell.port().showAlert(QString(), QFileInfo(*path).fileName() + QStringLiteral(": ") + note);
    revealSaved(*path);
}

void TaskExportCommands::revealSaved(const QString& path) {
    m_shell.port().revealSavedFiles({path});
}

void TaskExportCommands::copySrt(const RTask& task) {
    // The same list serves as both row arguments, so the copy is not narrowed to a part of the
    // task.
    const QList<RSubtitle> rows = rowsOf(task);
    const QString text = ExportKit::copyRowsSrtText(task, rows, rows);
    // With no text, the clipboard keeps what it had and no toast claims a copy.
    if (text.isEmpty())
        return;
    m_shell.port().copyToClipboard(text);
    m_shell.showToast(QStringLiteral("🎉 ") + Texts::textCopyDone());
}

void TaskExportCommands::exportAudioMp4(const RProject& project, const RTask& task, bool toLatestFolder) {
    const PipelineServices& services = m_shell.global().services();
    ShellPort& port = m_shell.port();
    // The project's progress is cleared either way; a failure is said.
    const MediaKit::AudioMp4Finished finished = [&port](const std::optional<QString>& failure, const QString& made) {
        // There are three outcomes: a failure shows an alert with its reason on the second line, a
        // made file is revealed, and with neither nothing is shown. The lambda captures only the
        // port, so it does not depend on this object or on the method's arguments when it runs.
        if (failure)
            port.showErrorAlert(Texts::textExportToAudioMp4() + QStringLiteral(": ") + MText::sysFailed() + u'\n' +
                                *failure);
        else if (!made.isEmpty())
            port.revealSavedFiles({made});
    };
    // Errors come back in two ways: a DomainError thrown during the call is caught below, while a
    // failure handed to finished is shown there.
    try {
        if (toLatestFolder) {
            MediaKit::exportAudioMP4ToLatestFolder(services.runner, services.fileBook, project, task,
                                                   askingThrough(port), finished);
            return;
        }
        // An unset chooser counts the same as a cancelled one: there is no folder and nothing is
        // exported.
        const std::optional<QString> folder =
            m_panels.folder ? m_panels.folder(project.mediaFolderPath()) : std::nullopt;
        if (folder)
            MediaKit::exportAudioMP4(services.runner, project, task, *folder, askingThrough(port), finished);
    } catch (const DomainError& refusal) {
        port.showErrorAlert(refusal.localizedDescription());
    }
}

void TaskExportCommands::saveWordTimestamps(const RProject& project) {
    const std::optional<QString> source = project.wordTimestampsPath();
    // Ends quietly when the project has no word-timestamp file or no save panel was lent.
    if (!source || !m_panels.savePath)
        return;
    // The proposed extension is the source's own, because the file is copied and not converted.
    const std::optional<QString> path =
        m_panels.savePath(QStringLiteral("word-timestamps"), QFileInfo(*source).suffix(), project.mediaFolderPath());
    // The source joins the files given to the check, since writing over it would replace the very
    // file being copied.
    if (!path || !OutputTarget::approve(*path, project.mediaFiles() << *source, askingThrough(m_shell.port())))
        return;
    QFile in(*source);
    // The source is opened only after the target is approved. If it can't be opened, the alert
    // gives its name and the system's reason, and nothing is written.
    if (!in.open(QIODevice::ReadOnly)) {
        m_shell.port().showErrorAlert(QFileInfo(*source).fileName() + QStringLiteral(": ") + in.errorString());
        return;
    }
    if (write(*path, in.readAll()))
        revealSaved(*path);
}
