// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RTask.h"
#include "data/RTemplate.h"

#include <QList>
#include <QString>

#include <optional>

// What the export control beside a project's task offers, as a value: the
// view draws it and runs the chosen action; tests read it without a window.
enum class TaskExportAction {
    divider,
    srtFile,            // the task's rows as an SRT file
    srtTranslationFile, // the translated rows as an SRT file
    srtClipboard,       // all rows as SRT on the clipboard, then a toast
    obsidian,           // notes into a chosen folder
    obsidianLatest,     // notes into the remembered folder
    audioMp4,           // audio-only video into a chosen folder
    audioMp4Latest,     // audio-only video into the remembered folder
    exportTemplate,     // the template named by templateId
    wordTimestamps,     // a copy of the word-timestamp file
    customTemplate,     // the template configuration window
};

struct TaskExportMenuEntry {
    TaskExportAction action = TaskExportAction::divider;
    QString label;
    QString toolTip;
    QString symbol; // a symbol name the view maps to an icon, or empty
    QString templateId;
    bool operator==(const TaskExportMenuEntry&) const = default;
};

struct TaskExportMenuPlan {
    // While an export of the project runs: its progress text, shown instead of the menu.
    std::optional<QString> progressText;
    QList<TaskExportMenuEntry> entries;
};

namespace TaskExportMenu {

// The templates with a menu name, in stored order.
QList<RTemplate> templateMenus();
// The plan for a project's task from the templates and the two remembered
// export folders (empty when none).
TaskExportMenuPlan plan(const RProject& project, const RTask& task, const QList<RTemplate>& templates,
                        const QString& latestObsidianFolder, const QString& latestAudioMp4Folder);
// The same with the templates and folders as stored now.
TaskExportMenuPlan plan(const RProject& project, const RTask& task);

} // namespace TaskExportMenu
