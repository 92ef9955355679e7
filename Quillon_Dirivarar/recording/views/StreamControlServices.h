// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "editor/TaskEditorViewModel.h"
#include "editorwin/ProjectEditorViewModel.h"

#include <QRect>

#include <functional>
#include <memory>
#include <optional>

class GlobalViewModel;
class RecordSessionRegistry;
class RecordViewModel;
class QWidget;

// What the live control views ask of the live editor: open it (or bring it
// forward) for the project, as the tiny caption window or the full editor,
// and start the recording there.
struct StreamEditorOpening {
    RProject project;
    bool tiny = false;
    bool asTab = true;
    bool start = false;
    std::shared_ptr<RecordViewModel> recordViewModel;
    // Where the tiny window grows out of, in screen coordinates; none: no animation.
    std::optional<QRect> buttonRect;
};

// What the live control views borrow from the application: the session
// registry, the services of the editor models a panel makes for itself, and
// the windows the row opens. The launch makes one and hands it over through
// setStreamControlServices(); the views find it there, since their factories
// are given no more than a project's identifier. Main thread.
struct StreamControlServices {
    RecordSessionRegistry& registry;
    GlobalViewModel& global;
    ProjectEditorServices projectEditor;
    EditorServices editor;
    std::function<void(const StreamEditorOpening& opening)> openStreamProjectEditor;
    // Whether the sound server answers now; the answer comes on the main
    // thread. None: nothing can ask, which counts as no answer.
    std::function<void(std::function<void(bool reachable)> answer)> askSoundServer;
    // Sends the application's main window behind the others, when there is one.
    std::function<void()> sendMainWindowBack;
    // The recording source's picker of the toolbar row; none shows the
    // source's name there.
    std::function<QWidget*(RecordViewModel& recordViewModel, QWidget* parent)> sourcePicker;
    // The live options above the start row; none shows the row alone.
    std::function<QWidget*(RecordViewModel& recordViewModel, TaskEditorViewModel* editor, bool isInMainSidebar,
                           bool isInBatchSet, QWidget* parent)>
        options;
};

// Not owned; null again before the services go.
void setStreamControlServices(StreamControlServices* services);
StreamControlServices* streamControlServices();
