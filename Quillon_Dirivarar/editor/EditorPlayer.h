// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocab/PersistedEnums.h"

#include <QtGlobal>

class MPlayerViewModel;

// The player as the transcript editor drives it: the editor attaches the
// player view model of its window through MPlayerEditorPlayer; tests attach a
// recording player.
class EditorPlayer {
public:
    virtual ~EditorPlayer() = default;

    virtual MPlayState playbackState() const = 0;
    virtual CoverType mediaCover() const = 0;
    // True while the core opens a file: seeks are not sent then.
    virtual bool isOpeningFile() const = 0;
    virtual qint64 shownSubtitleTrack() const = 0; // 100: the project's own subtitles
    virtual double videoViewWidth() const = 0;
    virtual double videoViewHeight() const = 0;

    virtual void markSeekAsManual(bool manual) = 0;
    virtual void seekPlayerTo(double seconds) = 0;
    // Seeks to a row's start so that its subtitle shows over its picture.
    virtual void seekPlayerToRow(double start, double /*end*/) { seekPlayerTo(start); }
    // The core's pause toggle.
    virtual void toggleCorePause() = 0;
    // The view model's play/pause: clears the waveform's pick and toggles.
    virtual void togglePlayPauseFromEditor() = 0;
    // Starts playback from a paused state (from the start when the file had ended).
    virtual void resumeFromPause() = 0;
    virtual void applyPlaybackSpeed(double speed) = 0;
    virtual void reloadProjectSubtitleTrack() = 0;
    // Applies the subtitle style settings again.
    virtual void refreshSubtitleStyle() {}
};

// The editor's hold on a real player view model.
class MPlayerEditorPlayer final : public EditorPlayer {
public:
    explicit MPlayerEditorPlayer(MPlayerViewModel& player) : m_player(player) {}

    MPlayState playbackState() const override;
    CoverType mediaCover() const override;
    bool isOpeningFile() const override;
    qint64 shownSubtitleTrack() const override;
    double videoViewWidth() const override;
    double videoViewHeight() const override;
    void markSeekAsManual(bool manual) override;
    void seekPlayerTo(double seconds) override;
    void seekPlayerToRow(double start, double end) override;
    void toggleCorePause() override;
    void togglePlayPauseFromEditor() override;
    void resumeFromPause() override;
    void applyPlaybackSpeed(double speed) override;
    void reloadProjectSubtitleTrack() override;
    void refreshSubtitleStyle() override;

private:
    MPlayerViewModel& m_player;
};
