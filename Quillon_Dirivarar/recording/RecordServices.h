// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocab/PersistedEnums.h"

#include <QList>
#include <QString>

#include <functional>
#include <map>
#include <memory>

class AudioProcessSource;
class CaptureSourceFactory;
class GlobalViewModel;
class InputDeviceSource;
class LiveEngine;
class LiveRecognizer;
class RecordFilePort;
class RecordMonitorAlerts;
class RecordPort;
class RecordWriterFactory;
class SessionClock;
class ShareableContentSource;
class TaskEditorViewModel;
struct RProject;
struct RSubtitle;

// What every recording session of a run uses; the launch makes them and the
// session registry lends them to its sessions.
struct RecordServices {
    // Live projects and tasks, keep-awake and the system preset save.
    GlobalViewModel& global;
    RecordPort& port;
    CaptureSourceFactory& capture;
    RecordWriterFactory& writers;
    ShareableContentSource& content;
    SessionClock& clock;
    // The starters of the live engines other than whisper.cpp, which the
    // session runs itself; an engine without one cannot start.
    std::map<TranscribeEngine, LiveEngine*> engines;
    // How long the capture-target search may take before the start gives up.
    int captureSearchTimeoutMs = 3000;
    // Loads the whisper.cpp live recogniser from a model file (throws when it
    // cannot); none loads the whisper.cpp stream context itself.
    std::function<std::shared_ptr<LiveRecognizer>(const QString& modelPath)> loadRecognizer;
    // The audio input devices; none where the system has no sound server client.
    InputDeviceSource* inputDevices = nullptr;
    // The programs that play through the sound server; none where there is
    // no sound server client.
    AudioProcessSource* audioProcesses = nullptr;
    // What the recording file list opens and asks on the desktop; none: the
    // session has no file list.
    RecordFilePort* files = nullptr;
    // Where keyword alerts go; none: the monitor matches and marks rows but
    // alerts nobody.
    RecordMonitorAlerts* monitorAlerts = nullptr;
    // Translates live rows in the background with the project's automatic
    // translation, through the translation model of the editor that shows
    // them, as the pipeline translates a file's new rows; done runs once on
    // the main thread whatever the outcome. None: live rows stay untranslated.
    std::function<void(TaskEditorViewModel& editor, const QList<RSubtitle>& rows, const RProject& project,
                       std::function<void()> done)>
        translateRows;
};
