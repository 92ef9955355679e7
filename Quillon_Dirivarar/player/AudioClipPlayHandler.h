// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class ClipAudioPlayer;

enum class PlayClipState { inited, preprocessing, playing, pause, finished, error };
enum class PlayClipPlace { searchResult, taskEditor };

// Where one row's audio clip is in its life; a search result row owns one.
class PlayClipViewModel : public QObject {
    Q_OBJECT
public:
    explicit PlayClipViewModel(PlayClipPlace place, QObject* parent = nullptr) : QObject(parent), m_place(place) {}

    PlayClipState state() const { return m_state; }
    void setState(PlayClipState state);
    PlayClipPlace place() const { return m_place; }
    // A click may start a clip only from these states.
    bool canStart() const;

signals:
    void stateChanged(PlayClipState state);

private:
    PlayClipState m_state = PlayClipState::inited;
    PlayClipPlace m_place;
};

// Plays one clip file and reports progress, its end and errors into the row's
// clip view model. The application keeps one at a time: starting a clip stops
// the previous handler first. Main thread only.
class AudioClipPlayHandler : public QObject {
    Q_OBJECT
public:
    AudioClipPlayHandler(QString file, PlayClipViewModel& playClipViewModel, QString audioOutput = QString());
    ~AudioClipPlayHandler() override;

    // Creates the player on first use, then starts or pauses (a toggle). A
    // clip that cannot be read marks the row's clip as failed, so that the row
    // offers to try again.
    void play();
    // Stops for good: the clip counts as finished.
    void stop();

    const QString& file() const { return m_file; }
    bool isPlaying() const { return m_isPlaying; }
    double playedSeconds() const { return m_playedSeconds; }

    // Progress ticks that found the position still at 0 before it is given up.
    static constexpr int kZeroTicksAllowed = 51;

    // Why a clip ended in error: its file could not be read or decoded, or
    // it never moved, no sound output taking it.
    enum class Failure { unreadable, noOutput };
    // Called once when the clip ends in error, after the row's clip is marked
    // failed; the owner tells the person.
    std::function<void(Failure)> onFailed;

private:
    void startPlaying();
    void pausePlaying();
    void updateProgress();
    void finish(PlayClipState state, const char* logLine);
    void fail(Failure failure);

    QString m_file;
    QString m_audioOutput;
    std::unique_ptr<ClipAudioPlayer> m_audioPlayer;
    bool m_isPlaying = false;
    PlayClipViewModel& m_playClipViewModel;
    double m_playedSeconds = 0;
    QTimer m_timer;
    int m_zeroCount = 0;
};
