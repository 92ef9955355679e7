// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RSubtitle.h"

#include <QList>
#include <QPointer>
#include <QRect>

#include <memory>
#include <optional>

class AppEditorWin;
class RecordSessionRegistry;
class RecordViewModel;
class StreamProjectEditorWin;

// The live project editors of the application: opens the window of a live
// project or brings its open one forward (tiny or not, as a tab of the main
// window or not, started or not), and what the global shortcuts, the tray and
// the shell reach of the open ones. The launch makes one after the editors
// and the session registry; open windows close with it.
class AppLiveEditor {
public:
    AppLiveEditor(AppEditorWin& editors, RecordSessionRegistry& registry);
    ~AppLiveEditor();
    AppLiveEditor(const AppLiveEditor&) = delete;
    AppLiveEditor& operator=(const AppLiveEditor&) = delete;

    struct OpenRequest {
        bool tiny = false;
        std::optional<RSubtitle> jumpTo;
        bool asTab = true;
        bool startRecording = false;
        // A session made elsewhere (the live panel) to attach.
        std::shared_ptr<RecordViewModel> record;
        // Where a tiny panel grows out of, in screen coordinates.
        std::optional<QRect> near;
    };
    // The window found or made; none for a project without a latest task
    // (logged), and none when a record-only session was only started.
    StreamProjectEditorWin* open(const RProject& project, const OpenRequest& request);
    StreamProjectEditorWin* open(const RProject& project) { return open(project, OpenRequest{}); }

    // The open windows, oldest first.
    QList<StreamProjectEditorWin*> windows() const;
    // The global shortcuts: the first open window is raised and switches its
    // mode, or starts or stops its recording. False when none is open.
    bool switchFirstWindowMode();
    bool toggleFirstWindowRecording();
    // The tray's live project: its panel, started.
    void openFromTray(const RProject& project);

private:
    StreamProjectEditorWin* reuse(StreamProjectEditorWin* win, const OpenRequest& request);

    AppEditorWin& m_editors;
    RecordSessionRegistry& m_registry;
    QList<QPointer<StreamProjectEditorWin>> m_windows;
};
