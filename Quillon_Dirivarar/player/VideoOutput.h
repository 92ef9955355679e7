// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// What a player core asks of the view that shows its video. The widget that
// implements it lives in the views library; a core without one (vo "null")
// plays without a picture.
class VideoOutput {
public:
    virtual ~VideoOutput() = default;

    // Makes sure mpv's render context exists for this view, then runs the
    // function: at once when it does, else when the view's OpenGL context is
    // first initialised. mpv must have a render context before a file is
    // loaded, or it plays without video.
    virtual void linkThen(std::function<void()> whenLinked) = 0;

    // The frame pacing: swaps are reported to mpv while the link runs; it
    // stops 3 s after a pause so an idle player does no work.
    virtual void startDisplayLink() = 0;
    virtual void stopDisplayLink() = 0;
    virtual bool isDisplayLinkRunning() const = 0;
    virtual void scheduleDisplayLinkStop() = 0;
    virtual void invalidateDisplayIdleTimer() = 0;

    // Redraws now, even without a new frame from mpv (playback restart).
    virtual void drawForced() = 0;
    // Re-decides the colour handling for the file that is open.
    virtual void refreshEdrMode() = 0;
    // Frees the render context for good; nothing draws afterwards. Idempotent.
    virtual void uninit() = 0;
    // The core is going away: a view that no window holds deletes itself.
    virtual void releaseWhenUnowned() = 0;
};
