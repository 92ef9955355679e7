// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quickcut/QCPlayerPort.h"

#include <QString>

// The session's side of the window's player: the cut-point editor's port and
// what the session itself does to the player.
class QCSessionPlayer : public QCPlayerPort {
public:
    // Opens a media file paused, replacing the current one.
    virtual void open(const QString& path) = 0;
    virtual void togglePlayPause() = 0;
    // mpv's "speed" property.
    virtual void setSpeed(double speed) = 0;
};
