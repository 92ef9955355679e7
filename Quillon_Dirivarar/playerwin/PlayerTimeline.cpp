// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerwin/PlayerTimeline.h"

#include "playerwin/PlayerControlPort.h"

#include "shared/LogMan.h"

#include <cmath>
#include <utility>

// Turns slider drags into player seeks. During a drag, userMoved records the handle's place,
// writes it to the player and seeks through valueChanged. Ending the drag seeks once more to that
// place, or to the player's own percentage if the handle never moved. Starting a drag clears the
// record, so an earlier drag's place cannot come back.
void PlayerTimeline::editingChanged(bool editing) {
    m_isTracking = editing;
    if (editing) {
        m_dropped.reset();
        return;
    }
    // Where the person left the handle: the player's reports of the drag's
    // earlier seeks have written their own places meanwhile.
    const double percent = std::exchange(m_dropped, std::nullopt).value_or(m_player.percentage());
    LogMan::app().trace(QStringLiteral("Fire navi percent A(END dragging): ") + QString::number(percent, 'g', 17));
    m_player.setPercentage(percent);
    seek(percent);
}

void PlayerTimeline::valueChanged(double percent) {
    if (!m_isTracking)
        return;
    LogMan::app().trace(QStringLiteral("Fire navi percent B: ") + QString::number(percent, 'g', 17));
    seek(percent);
}

void PlayerTimeline::userMoved(double percent) {
    if (m_isTracking)
        m_dropped = percent;
    m_player.setPercentage(percent);
    valueChanged(percent);
}

void PlayerTimeline::seek(double percent) {
    // The manual seek flag is set even while a file is loading; only the seek itself is skipped
    // then.
    m_player.setManualSeek(true);
    if (!m_player.isFileLoading())
        m_player.seekToPercent(percent, true);
}

std::optional<double> PlayerTimeline::bookmarkX(qint64 t0, qint64 audioLen, double width) {
    if (audioLen <= 0)
        return std::nullopt;
    const double x = double(t0) / double(audioLen) * width;
    if (!std::isfinite(x))
        return std::nullopt;
    return x;
}
