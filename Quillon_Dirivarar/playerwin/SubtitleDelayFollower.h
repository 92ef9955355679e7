// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settings/SettingsStore.h"

#include <QObject>

class PlayerControlPort;

// Carries every change of the previewer's subtitle delay to the player at
// once while it shows the project's own subtitles (track 100); another
// track keeps its own timing, and the next load of the project's subtitles
// reads the setting anyway.
class SubtitleDelayFollower : public QObject {
    Q_OBJECT
public:
    SubtitleDelayFollower(PlayerControlPort& player, QObject* parent = nullptr);
    ~SubtitleDelayFollower() override;

private:
    PlayerControlPort& m_player;
    SettingsObservation m_observation;
};
