// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <QtGlobal>

#include <functional>

class QObject;

namespace Realtime {

// What the realtime manager needs of the recording session it serves. The
// session implements it; main thread only.
class RealtimeRecorder {
public:
    virtual ~RealtimeRecorder() = default;
    // The live state becomes realtimeAPIConnecting.
    virtual void setRealtimeConnecting() = 0;
    // Starts capture (the session's startRecording).
    virtual void startCapture() = 0;
    // Whether capture runs, so a text has a row to fill.
    virtual bool isCapturing() const = 0;
    // Stops capture (the session's stopRecording); the state passes through
    // stopping to finished.
    virtual void stopCapture() = 0;
    // then runs once, on the main thread, when the state is or becomes
    // finished; never once context is gone.
    virtual void whenFinished(QObject* context, std::function<void()> then) = 0;
    // Starts the live session again (the session's startStream).
    virtual void restartStream() = 0;
    // How many stops were asked of the session so far, by the person or by
    // this manager: one asked after the manager's own stop ends a restart.
    virtual quint64 stopsAsked() const { return 0; }
    // Seconds on the recording's clock.
    virtual double now() const = 0;
    // Stores row index of this recording with its text and times (absolute
    // seconds); false when nothing was stored.
    virtual bool storeRow(qint64 index, const QString& text, double start, double end) = 0;
    // Texts the manager refused before any row took them, told with the
    // refused results at the stop.
    virtual void noteRefused(qint64 count, const QString& reason) = 0;
    // Tells the user.
    virtual void showAlert(const QString& message) = 0;
};

} // namespace Realtime
