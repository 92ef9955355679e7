// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProjectGroup.h"
#include "velkkit/WorkRunner.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// The player of one recording's replay: audio only, paused until played.
class ReplayAudioPlayer {
public:
    virtual ~ReplayAudioPlayer() = default;
    virtual void setVolume(double volume) = 0; // 0 … 1
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual double currentTime() const = 0;
    virtual void setCurrentTime(double seconds) = 0;
    // Set by the handler: the end of the file was reached.
    std::function<void()> onFinished;
};

// What the recording file operations show, ask and open on the desktop; the
// application lends one to the sessions, tests one that records. Alerts go
// through the session's RecordPort. Main thread.
class RecordFilePort {
public:
    virtual ~RecordFilePort() = default;
    // A deletion question that defaults to Cancel; true when confirmed.
    virtual bool confirmDelete(const QString& message) = 0;
    // The save panel proposing the name; the copy is shown in the file manager.
    virtual void saveCopy(const QString& path, const QString& name) = 0;
    // Selects the file in the file manager.
    virtual void reveal(const QString& path) = 0;
    // Opens the file with the desktop's application for it.
    virtual void open(const QString& path) = 0;
    // The application's preview window on the file.
    virtual void preview(const QString& path) = 0;
    // Brings the main window to the front (after a project was added).
    virtual void raiseMainWindow() {}
    // A player for the file, its events delivered in the context's queue;
    // none when the file cannot be played.
    virtual std::unique_ptr<ReplayAudioPlayer> openPlayer(const QString& path, QObject* context) = 0;
    // Where merges and duration reads run.
    virtual WorkRunner runner() = 0;
};

// The replay player over the application's audio clip player (mpv, no video).
std::unique_ptr<ReplayAudioPlayer> openClipReplayPlayer(const QString& path, QObject* context);
