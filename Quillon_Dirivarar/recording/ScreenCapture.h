// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recording/CaptureSource.h"
#include "recording/ScreenCastCapture.h"

#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// Where a display lies on the X11 screen, in pixels; none when no display of
// that id is connected. Main thread.
std::optional<QRect> captureDisplayGeometry(const CaptureDisplay& display);

// What the screen capture grabs: a window by its X11 id, or a region of the
// X11 screen (a display).
struct ScreenGrabTarget {
    std::optional<qint64> windowID;
    QRect region;
    bool drawMouse = true;
    int frameRate = 30;
};

// Grabs the frames of one window or screen region through libavdevice's X11
// grabber, in the process, on a thread of its own; frames go to the sink
// stamped with the session clock. A window under a window manager is grabbed
// with its frame (the rectangle the window list gives, so the picture keeps
// its proportions at the video size). A window that is closed or changes its size
// and a display that is no longer on the screen end the capture with a reason
// for the user; what was delivered stays delivered.
class X11ScreenGrab : public CaptureSource {
public:
    X11ScreenGrab(ScreenGrabTarget target, SessionClock& clock);
    ~X11ScreenGrab() override;
    std::optional<QString> start(CaptureSink& sink) override;
    void stop() override;

private:
    struct Grabber;
    std::unique_ptr<Grabber> m_grabber;
};

// The capture of the screen-capture source: the chosen window or display
// through X11, with the sound of every other program and the microphone from
// the audio captures it wraps (asked for as the program-audio and microphone
// sources). Requests of the other sources go to the audio captures as they
// are. X11 has no way to record a display with only chosen programs or
// without some: a display is always recorded whole.
//
// Where X11 cannot see the other programs (a Wayland session) the screen
// comes from the desktop's screen-sharing service in place of X11; which way
// a session takes is logged at its start.
class ScreenCaptureFactory : public CaptureSourceFactory {
public:
    using DisplayGeometry = std::function<std::optional<QRect>(const CaptureDisplay&)>;
    explicit ScreenCaptureFactory(CaptureSourceFactory& audio, DisplayGeometry geometry = captureDisplayGeometry);
    std::unique_ptr<CaptureSource> makeCapture(const CaptureRequest& request, SessionClock& clock) override;
    // How sessions decide between the screen-sharing service and X11, and
    // what the service's captures use.
    void setScreenSharing(std::function<bool()> throughPortal, ScreenCastCapture::Options options);
    // Why the last screen request could not make a capture.
    const std::optional<QString>& lastRefusal() const { return m_refusal; }

private:
    CaptureSourceFactory& m_audio;
    DisplayGeometry m_geometry;
    std::optional<QString> m_refusal;
    bool m_toldWholeDisplay = false;
    std::function<bool()> m_throughPortal = screenSharedThroughPortal;
    ScreenCastCapture::Options m_portalOptions;
};
