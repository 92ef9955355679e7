// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerwin/SubtitleDelayFollower.h"

#include "playerwin/PlayerControlPort.h"
#include "playerwin/PlayerOptionChoices.h"

#include "settings/SettingsKeys_Editor.h"

// Passes each change of the subtitle delay setting to the player while the editor's subtitle track
// is selected. The track is checked and the value read at the moment of change, and the destructor
// ends the observation.
SubtitleDelayFollower::SubtitleDelayFollower(PlayerControlPort& player, QObject* parent)
    : QObject(parent), m_player(player) {
    m_observation = SettingsViewBinding(SettingsKey::previewer_subtitle_delay).onChange(this, [this] {
        if (m_player.subtitleTrack() == PlayerOptionChoices::editorSubtitleTrack)
            m_player.setSubtitleDelay(SettingsStore::read(SettingsKey::previewer_subtitle_delay));
    });
}

SubtitleDelayFollower::~SubtitleDelayFollower() {
    m_observation.invalidate();
}
