// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/AudioClipPlayHandler.h"

#include "player/ClipAudioPlayer.h"
#include "player/MpvNames.h"

#include "shared/LogMan.h"

#include <QFileInfo>

#include <mpv/client.h>

#include <functional>

// Plays one audio clip and mirrors its progress into the row's view model. The first play() opens
// the player, and further calls toggle between playing and pause. While it plays, a 100 ms timer
// reads the position and gives up on a clip that does not move. The player's callbacks end the
// clip through finish(), followed by fail() on an error; an unchanged state emits nothing, so the
// two together signal the error once.
void PlayClipViewModel::setState(PlayClipState state) {
    if (m_state == state)
        return;
    // Stored before the signal, so that slots asking state() see the new value.
    m_state = state;
    emit stateChanged(state);
}

bool PlayClipViewModel::canStart() const {
    return m_state == PlayClipState::inited || m_state == PlayClipState::finished || m_state == PlayClipState::error;
}

AudioClipPlayHandler::AudioClipPlayHandler(QString file, PlayClipViewModel& playClipViewModel, QString audioOutput)
    : m_file(std::move(file)), m_audioOutput(std::move(audioOutput)), m_playClipViewModel(playClipViewModel) {
    m_timer.setInterval(100);
    connect(&m_timer, &QTimer::timeout, this, &AudioClipPlayHandler::updateProgress);
}

AudioClipPlayHandler::~AudioClipPlayHandler() {
    LogMan::app().debug(QStringLiteral("🎶🎶🎶🎉 AudioClipPlayHandler released"));
}

void AudioClipPlayHandler::play() {
    if (!m_audioPlayer) {
        m_audioPlayer = ClipAudioPlayer::open(m_file, m_audioOutput, this);
        if (!m_audioPlayer) {
            // Left "playing", the row could never be clicked again.
            LogMan::app().debug(QStringLiteral("audio file can't be read: ") + m_file);
            fail(Failure::unreadable);
            return;
        }
        m_audioPlayer->setVolume(1.0);
        m_audioPlayer->onFinished = [this] { finish(PlayClipState::finished, "audio file play finish"); };
        // finish() first halts the timer and the player, then fail() tells the owner, who thus
        // hears of a clip already at rest.
        m_audioPlayer->onDecodeError = [this] {
            finish(PlayClipState::error, "audio file play error");
            fail(Failure::unreadable);
        };
        m_audioPlayer->onNoOutput = [this] {
            finish(PlayClipState::error, "audio clip: no sound output");
            fail(Failure::noOutput);
        };
    }
    m_isPlaying = !m_isPlaying;
    if (m_isPlaying)
        startPlaying();
    else
        pausePlaying();
}

void AudioClipPlayHandler::startPlaying() {
    m_zeroCount = 0;
    m_isPlaying = true;
    m_audioPlayer->play();
    m_playClipViewModel.setState(PlayClipState::playing);
    m_timer.start();
}

void AudioClipPlayHandler::pausePlaying() {
    m_isPlaying = false;
    m_audioPlayer->pause();
    m_playClipViewModel.setState(PlayClipState::pause);
    m_timer.stop();
}

void AudioClipPlayHandler::updateProgress() {
    if (!m_audioPlayer)
        return;
    m_playedSeconds = m_audioPlayer->currentTime();
    if (m_playedSeconds == 0)
        ++m_zeroCount;
    // Counts the ticks at 0 since the last start, not only those in a row. With 51 allowed at 100
    // ms each, a silent clip is given up after about 5 seconds.
    if (m_zeroCount < kZeroTicksAllowed)
        return;
    m_timer.stop();
    m_audioPlayer->setCurrentTime(0);
    m_isPlaying = false;
    m_audioPlayer->stop();
    LogMan::app().debug(QStringLiteral("audio clip did not move: ") + m_file);
    fail(Failure::noOutput);
}

void AudioClipPlayHandler::fail(Failure failure) {
    m_playClipViewModel.setState(PlayClipState::error);
    if (onFailed)
        onFailed(failure);
}

void AudioClipPlayHandler::finish(PlayClipState state, const char* logLine) {
    LogMan::app().debug(QString::fromLatin1(logLine));
    m_timer.stop();
    if (m_audioPlayer)
        m_audioPlayer->setCurrentTime(0);
    m_isPlaying = false;
    if (m_audioPlayer)
        m_audioPlayer->stop();
    m_playClipViewModel.setState(state);
}

void AudioClipPlayHandler::stop() {
    m_timer.stop();
    m_playClipViewModel.setState(PlayClipState::finished);
    if (m_audioPlayer)
        m_audioPlayer->stop();
    // Event readings the player still had queued find it gone and do nothing. A later play() opens
    // a new one.
    m_audioPlayer.reset();
}
