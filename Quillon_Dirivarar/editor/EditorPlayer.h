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

    virtual MPlayState playState() const = 0;
    virtual CoverType cover() const = 0;
    // True while the core opens a file: seeks are not sent then.
    virtual bool isFileLoading() const = 0;
    virtual qint64 subtitleTrackId() const = 0; // 100: the project's own subtitles
    virtual double viewWidth() const = 0;
    virtual double viewHeight() const = 0;

    virtual void setManualSeek(bool manual) = 0;
    virtual void seekToSeconds(double seconds) = 0;
    // The core's pause toggle.
    virtual void togglePause() = 0;
    // The view model's play/pause: clears the waveform's pick and toggles.
    virtual void togglePlayPause() = 0;
    // Starts playback from a paused state (from the start when the file had ended).
    virtual void resumePlayback() = 0;
    virtual void stop() = 0;
    virtual void setSpeed(double speed) = 0;
    virtual void loadProjectSubtitles() = 0;
};

// The editor's hold on a real player view model.
class MPlayerEditorPlayer final : public EditorPlayer {
public:
    explicit MPlayerEditorPlayer(MPlayerViewModel& player) : m_player(player) {}

    MPlayState playState() const override;
    CoverType cover() const override;
    bool isFileLoading() const override;
    qint64 subtitleTrackId() const override;
    double viewWidth() const override;
    double viewHeight() const override;
    void setManualSeek(bool manual) override;
    void seekToSeconds(double seconds) override;
    void togglePause() override;
    void togglePlayPause() override;
    void resumePlayback() override;
    void stop() override;
    void setSpeed(double speed) override;
    void loadProjectSubtitles() override;

private:
    MPlayerViewModel& m_player;
};
