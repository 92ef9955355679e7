// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <optional>

class PlayerControlPort;

// The timeline's seeks. The slider shows the player's percentage; only a
// user's drag seeks: every step while the pointer is down, and once more, to
// the position then shown, when it is released (a press and release without
// a move seeks once); the release seeks to where the person left the handle,
// whatever the player reported meanwhile. Playback moving the slider never seeks.
class PlayerTimeline {
public:
    explicit PlayerTimeline(PlayerControlPort& player) : m_player(player) {}

    bool isTracking() const { return m_isTracking; }
    // The drag began (true) or ended (false).
    void editingChanged(bool editing);
    // The percentage changed, by whoever: seeks only during a drag.
    void valueChanged(double percent);
    // The user moved the slider to this percentage: written to the player, then as above.
    void userMoved(double percent);

    // The centre of a bookmark for a row starting at t0 ms in audio of
    // audioLen ms on a timeline this wide; none without a length (no finite place).
    static std::optional<double> bookmarkX(qint64 t0, qint64 audioLen, double width);

private:
    void seek(double percent);

    PlayerControlPort& m_player;
    bool m_isTracking = false;
    // Where the person's drag last put the handle.
    std::optional<double> m_dropped;
};
