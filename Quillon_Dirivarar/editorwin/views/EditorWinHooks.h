// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "velkkit/WorkRunner.h"

#include <QString>

#include <functional>
#include <optional>

class MFileBook;
class MPlayerViewModel;
class ProjectEditorViewModel;
class QWidget;
class TaskEditorViewModel;

// The panels of the editor window that other areas build, and the actions of
// its menus that belong to them. The launch sets them all; an editor built
// without one (a test's) shows a plain stand-in panel and leaves out the entry.
struct EditorWinHooks {
    // The table column under the top toolbar (rows, bars and waveform).
    std::function<QWidget*(ProjectEditorViewModel&, TaskEditorViewModel&, QWidget* parent)> makeEditorColumn;
    // The inspector's tabs and panels, shown under the player in the side-by-side layouts.
    std::function<QWidget*(ProjectEditorViewModel&, TaskEditorViewModel&, MPlayerViewModel*, QWidget* parent)>
        makeInspector;
    // The video area in the player's place (video, overlays, context menu
    // and, in the layouts that want it, the control box under the video),
    // and the control box alone for the large preview. Unset: the bare video
    // and the quick player's control bar.
    std::function<QWidget*(ProjectEditorViewModel&, TaskEditorViewModel&, MPlayerViewModel&, QWidget* parent)>
        makeVideoArea;
    std::function<QWidget*(ProjectEditorViewModel&, TaskEditorViewModel&, MPlayerViewModel&, QWidget* parent)>
        makeControlBox;
    // The bars between the top toolbar and the rows (speaker, thumbnails) and
    // under them (bottom bar, waveform): none when unset.
    std::function<QWidget*(ProjectEditorViewModel&, TaskEditorViewModel&, QWidget* parent)> makeBars;
    // The tools menu's entries, filled into the given menu when it opens.
    std::function<void(TaskEditorViewModel&, class QMenu&)> fillToolsMenu;
    // The search menu's window of the frequent search keys, a new one for
    // each use; the entry is left out while unset.
    std::function<void(TaskEditorViewModel&)> openSearchConfig;
    // A menu or toolbar action of another area, by its id ("obsidian",
    // "customTemplates", "searchConfig", "replace", "reformat", ...).
    std::function<void(const QString& id, TaskEditorViewModel&, const QString& argument)> runAction;
    // What the export menu's audio-only MP4 runs on, and the store that
    // reaches the folder of the previous export; without a runner those
    // entries are left out.
    std::optional<WorkRunner> exportRunner;
    const MFileBook* fileBook = nullptr;
    // Asks for the folder an export goes into; none when cancelled. Unset:
    // the file dialog.
    std::function<std::optional<QString>()> chooseExportFolder;
    // The task's state shown in the window toolbar.
    std::function<QWidget*(const QString& projectId, QWidget* parent)> makeStateView;
};
