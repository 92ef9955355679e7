// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/kits/TaskExportMenuPlan.h"

#include <functional>
#include <optional>

class ShellState;

// Where the task export asks the user: a file to save under (the name and
// extension proposed, in the project's media folder; see
// MacOSKit::saveDialogPath) and a folder to export into; none when cancelled.
struct TaskExportPanels {
    std::function<std::optional<QString>(const QString& suggestedName, const QString& extension,
                                         const QString& folder)>
        savePath;
    // A folder chooser opened in the folder given (the media's).
    std::function<std::optional<QString>(const QString& folder)> folder;
    // Exports through a stored template and the note export, which the
    // application lends; unset, their entries are drawn disabled.
    std::function<void(const RProject&, const RTask&, const QString& templateId)> exportTemplate;
    std::function<void(const RProject&, const RTask&, bool toLastFolder)> exportNote;
    // Opens the template editor over the task; unset, "Custom Template" is drawn disabled.
    std::function<void(const RProject&, const RTask&)> openTemplateEditor;
};

// Runs the entries of the export control beside a project's task, without an
// editor: the task's rows as SRT (sources, or source and translation as the
// task shows them) or as an SRT of their translations, SRT on the clipboard,
// the audio-only MP4 into a chosen or the remembered folder, and a copy of the
// word-timestamp file. Failures are shown through the shell's port. Main thread.
class TaskExportCommands {
public:
    TaskExportCommands(ShellState& shell, TaskExportPanels panels);

    // False for the entries whose panel was not lent: the template editor
    // and the template and note exports (the launch lends them all).
    bool isAvailable(TaskExportAction action) const;
    // The entry's name for the menu's action ("srtFile", "audioMp4", ...).
    static QString actionName(TaskExportAction action);
    void run(const RProject& project, const RTask& task, const TaskExportMenuEntry& entry);

    TaskExportPanels& panels() { return m_panels; }

private:
    void revealSaved(const QString& path);
    void saveSrt(const RProject& project, const RTask& task, bool translations);
    void copySrt(const RTask& task);
    void exportAudioMp4(const RProject& project, const RTask& task, bool toLatestFolder);
    void saveWordTimestamps(const RProject& project);
    // Writes the bytes whole or not at all; false (and the reason shown) when it failed.
    bool write(const QString& path, const QByteArray& bytes);

    ShellState& m_shell;
    TaskExportPanels m_panels;
};
