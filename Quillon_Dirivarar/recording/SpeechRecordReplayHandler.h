// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RFile.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class ReplayAudioPlayer;

// Plays back one recording file of a live project: a play/pause toggle, the
// progress for the replay bar's slider, a jump to where the slider was let
// go, and the file's replay state kept in its stored `state` (inited,
// playing, pause). One belongs to each session's file list. Main thread.
class SpeechRecordReplayHandler : public QObject {
    Q_OBJECT
public:
    // Opens the player of a file; none when it cannot be played.
    using PlayerOpener = std::function<std::unique_ptr<ReplayAudioPlayer>(const QString& path, QObject* context)>;
    explicit SpeechRecordReplayHandler(PlayerOpener openPlayer, QObject* parent = nullptr);
    ~SpeechRecordReplayHandler() override;

    const std::optional<RFile>& record() const { return m_record; }
    double replayProgress = 0; // percent, 0 to 100
    double manProgress = 0;    // percent chosen on the slider
    double playedSeconds = 0;
    bool isPlaying() const { return m_isPlaying; }
    bool hasPlayer() const { return bool(m_player); }
    bool timerRuns() const { return m_timer.isActive(); }

    // Switches to the file (the one playing goes back to inited) and plays it.
    void replay(const RFile& file);
    // Opens the player when needed, then plays or pauses. A file that cannot
    // be opened leaves no player: nothing plays and `isPlaying` stays false.
    void togglePlay();
    void play();
    void pause();
    // Moves the player to `manProgress`: the position in seconds, none without a file.
    std::optional<double> jumpToManualProgress();
    // While the slider is dragged: `playedSeconds` follows `manProgress`.
    void syncPlayedSeconds();
    // The timer's tick, every 0.1 s while playing.
    void updateProgress();
    // The end of the file: back to the start, paused, the player kept.
    void playerFinished();
    // The session's release: the file goes back to inited, the player stops.
    void stop();

    // The file's length in whole seconds (the remainder of its milliseconds dropped).
    double lengthSeconds() const;

signals:
    void changed();

private:
    // The stored state of the file being replayed; false without one.
    bool setRecordState(RFileState state);
    void dropPlayer();

    PlayerOpener m_openPlayer;
    std::optional<RFile> m_record;
    std::unique_ptr<ReplayAudioPlayer> m_player;
    QTimer m_timer;
    bool m_isPlaying = false;
};
