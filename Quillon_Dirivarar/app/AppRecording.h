// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "projectlist/views/ProjectOptionsColumn.h"
#include "velkkit/WorkRunner.h"

#include <functional>
#include <memory>

class AppEditorWin;
class AppRecordMonitor;
struct StreamEditorOpening;
class GlobalViewModel;
class MTrack;
class ProjectTranslation;
class QWidget;
class RecordSessionRegistry;
class RecordViewModel;
class ShellPort;
struct StreamOptionsHooks;

// The recording sessions of the run: the one session registry over the
// sessions' port, the writer, the session clock and the captures and live
// engines this build has, lent to whoever opens a live session. A project
// being deleted stops and releases its session. Once the editors exist, the
// live control views get their services here: the options column and the
// batch panel show a live project's control panel. The listing of other
// programs' windows runs as the application's work, on `runner`.
class AppRecording {
public:
    AppRecording(GlobalViewModel& global, MTrack& track, WorkRunner runner);
    ~AppRecording();
    AppRecording(const AppRecording&) = delete;
    AppRecording& operator=(const AppRecording&) = delete;

    RecordSessionRegistry& registry();
    // Where the sessions' keyword alerts go; the launch attaches the exchanges.
    AppRecordMonitor& monitor();

    // The live control views' services, over the editors' services, the
    // opening of the live editor and the main window.
    void attachViews(AppEditorWin& editors, std::function<void(const StreamEditorOpening&)> openEditor,
                     QWidget* mainWindow);
    // A live project's options: its control panel; others go to `others`.
    ProjectOptionsColumn::OptionsFactory optionsFactory(ProjectOptionsColumn::OptionsFactory others);
    // What the live options borrow of the model, preset and translation
    // views; the launch sets it once those exist.
    void setOptionsHooks(const StreamOptionsHooks& hooks);
    // The live options over a preset's editing project, with a session of
    // its own that no live project shares; none before attachViews().
    QWidget* makePresetEditorOptions(const QString& projectId, QWidget* parent);
    // Where the preferences open on the translation pane; the launch sets it.
    void setTranslationPreferencesOpener(std::function<void()> open);
    // Live rows are translated through the projects' translation; the launch
    // lends it once it exists and takes it back (none) before it goes.
    void setLiveTranslation(ProjectTranslation* translation);
    // Where the realtime test window opens after a refused start; the launch sets it.
    void setRealtimeTestWindowOpener(std::function<void()> open);

private:
    void attachOptions();
    std::shared_ptr<RecordViewModel> sharedSession(RecordViewModel& vm) const;

    struct Parts;
    GlobalViewModel& m_global;
    std::unique_ptr<Parts> m_parts;
};
