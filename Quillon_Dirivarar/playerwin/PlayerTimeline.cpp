// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerwin/PlayerTimeline.h"

#include "playerwin/PlayerControlPort.h"

#include "shared/LogMan.h"

#include <cmath>

void PlayerTimeline::editingChanged(bool editing) {
    m_isTracking = editing;
    if (editing)
        return;
    LogMan::app().trace(QStringLiteral("Fire navi percent A(END dragging): ") +
                        QString::number(m_player.percentage(), 'g', 17));
    seek(m_player.percentage());
}

void PlayerTimeline::valueChanged(double percent) {
    if (!m_isTracking)
        return;
    LogMan::app().trace(QStringLiteral("Fire navi percent B: ") + QString::number(percent, 'g', 17));
    seek(percent);
}

void PlayerTimeline::userMoved(double percent) {
    m_player.setPercentage(percent);
    valueChanged(percent);
}

void PlayerTimeline::seek(double percent) {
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
