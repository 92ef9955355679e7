// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;
class RecordViewModel;
class TaskEditorViewModel;
struct RFile;

// The rows of the live options that other parts of the recording views
// build: the options panel places each one that is set and leaves the place
// empty otherwise. The application sets them once at launch; main thread.
struct StreamOptionsRows {
    // One recorded file of the project, in the recorded files section.
    static inline std::function<QWidget*(const RFile& file, RecordViewModel& session, QWidget* parent)>
        recordFileRow;
    // The running audio programs to record for the "Audio only" source; in
    // the live editor's toolbar beside the start button, or in the panel.
    static inline std::function<QWidget*(RecordViewModel& session, bool isInStreamTopToolbar, QWidget* parent)>
        processPicker;
    // The program to record for the program source.
    static inline std::function<QWidget*(RecordViewModel& session, QWidget* parent)> appPicker;
    // The window of the chosen program, or the display when all is recorded;
    // in the toolbar or in the panel, as for the process picker.
    static inline std::function<QWidget*(RecordViewModel& session, bool isInStreamTopToolbar, QWidget* parent)>
        windowPicker;
    // The keyword monitor section.
    static inline std::function<QWidget*(RecordViewModel& session, TaskEditorViewModel* editor,
                                         bool isInMainSidebar, QWidget* parent)>
        monitorSection;
    // Lists the capturable programs, windows and displays again and restores
    // the project's choices in the session; the options call it each time
    // they are shown.
    static inline std::function<void(RecordViewModel& session)> refreshContent;
    // The button beside the realtime engine that opens its settings and test window.
    static inline std::function<QWidget*(RecordViewModel& session, QWidget* parent)> realtimeSettingsButton;
};
