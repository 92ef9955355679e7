// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

struct mpv_handle;

// Plays one audio file, nothing else: a bare mpv without video, config or
// scripts. Its events are drained on the GUI thread, in the context object's
// queue (the handler, which owns the player, so queued drains die with it).
class ClipAudioPlayer {
public:
    // None when the file cannot be read. `audioOutput` empty: mpv's own choice.
    static std::unique_ptr<ClipAudioPlayer> open(const QString& path, const QString& audioOutput, QObject* context);
    ~ClipAudioPlayer();
    ClipAudioPlayer(const ClipAudioPlayer&) = delete;
    ClipAudioPlayer& operator=(const ClipAudioPlayer&) = delete;

    void setVolume(double volume); // 0 … 1
    void play();
    void pause();
    void stop();
    double currentTime() const;
    void setCurrentTime(double seconds);

    std::function<void()> onFinished;
    std::function<void()> onDecodeError;
    // The clip could not be played because no sound output opened.
    std::function<void()> onNoOutput;

private:
    ClipAudioPlayer(mpv_handle* mpv, QString path, QObject* context);
    void readEvents();

    mpv_handle* m_mpv;
    QString m_path;
    QObject* m_context;
    bool m_loaded = false;
    // Alive as long as the player: a wake-up queued to the context's thread
    // before the player went finds it expired and reads nothing.
    std::shared_ptr<char> m_alive = std::make_shared<char>(0);
};
