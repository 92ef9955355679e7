// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recording/AudioProcesses.h"
#include "recording/RecordTypes.h"
#include "vocab/SettingsEnums.h"

#include <QImage>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class SessionClock;

// Where a captured buffer came from.
enum class CaptureOrigin { microphone, application };

// One captured buffer: interleaved float samples at their own rate, stamped
// with the session clock.
struct CapturedAudio {
    std::vector<float> samples;
    int sampleRate = 16000;
    int channels = 1;
    double presentationTime = 0;
    CaptureOrigin origin = CaptureOrigin::application;
};

// One captured screen frame at the capture's own size, 32-bit pixels
// (QImage::Format_RGB32), stamped with the session clock.
struct CapturedVideo {
    std::shared_ptr<const QImage> image;
    double presentationTime = 0;
};

// What receives a capture's buffers, on the capture's own thread.
class CaptureSink {
public:
    virtual ~CaptureSink() = default;
    virtual void capturedAudio(const CapturedAudio& buffer) = 0;
    // Screen frames, from a capture with video only.
    virtual void capturedVideo(const CapturedVideo&) {}
    // The capture ended by itself (a device went away, the system stopped
    // it); nothing more is delivered. On the capture's thread.
    virtual void captureStopped(const QString& reason) = 0;
};

// What a session asks of its capture.
struct CaptureRequest {
    RecordSource source = RecordSource::app;
    bool video = false;
    bool microphone = false;
    std::optional<InputDevice> mic;
    std::optional<CaptureApp> app;
    std::optional<CaptureWindow> window;
    std::optional<CaptureDisplay> display;
    // The program whose audio the application audio source records; none
    // records every program but this one.
    std::optional<AudioProcess> process;
    // The quality of the application audio file.
    AudioQuality audioQuality = AudioQuality::medium;
    // The application audio's buffers as a file keeps them: at most this
    // rate (0: the output's own) and this many channels. The sound server
    // converts, so that the recording only sums the programs.
    int audioMostRate = 0;
    int audioChannels = 2;
    // The screen capture's file: the size its frames are written at, the
    // average bit rate (0 leaves it to the encoder) and the pointer drawn.
    int videoWidth = 0;
    int videoHeight = 0;
    qint64 videoBitRate = 0;
    bool drawMouse = true;
    // The project's id: what the capture keeps per project (the screen
    // sharing grant) is filed under it.
    QString projectKey;
};

// The capture of one record source. Buffers go to the sink on the source's
// own thread between start and stop.
class CaptureSource {
public:
    virtual ~CaptureSource() = default;
    // The reason when the capture cannot start; then nothing is delivered.
    virtual std::optional<QString> start(CaptureSink& sink) = 0;
    // Returns once no buffer is being delivered any more.
    virtual void stop() = 0;
    // After a failed start: the user or the system withheld the screen.
    virtual bool permissionRefused() const { return false; }
};

// Makes the capture of a record source; the platform's captures implement it.
class CaptureSourceFactory {
public:
    virtual ~CaptureSourceFactory() = default;
    virtual std::unique_ptr<CaptureSource> makeCapture(const CaptureRequest& request, SessionClock& clock) = 0;
};
