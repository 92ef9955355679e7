// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "playerwin/PlayerControlPort.h"

#include <QPointer>

class MPlayerViewModel;

// The controls' port over a real player view model and its core. A model
// that has gone answers a paused, empty player and ignores every request.
class MPlayerControlPort final : public PlayerControlPort {
public:
    explicit MPlayerControlPort(MPlayerViewModel& player);

    double percentage() const override;
    void setPercentage(double percent) override;
    void setManualSeek(bool manual) override;
    bool isFileLoading() const override;
    void seekToPercent(double percent, bool forced) override;
    qint64 subtitleTrack() const override;
    void setSubtitleDelay(double seconds) override;

private:
    QPointer<MPlayerViewModel> m_player;
};
