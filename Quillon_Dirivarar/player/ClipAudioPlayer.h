// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <memory>

struct mpv_handle;

// Plays one audio file, nothing else: a bare mpv without video, config or
// scripts. Its events are drained on the GUI thread like the player's.
class ClipAudioPlayer : public QObject {
    Q_OBJECT
public:
    // None when the file cannot be read. `audioOutput` empty: mpv's own choice.
    static std::unique_ptr<ClipAudioPlayer> open(const QString& path, const QString& audioOutput = QString());
    ~ClipAudioPlayer() override;

    void setVolume(double volume); // 0 … 1
    void play();
    void pause();
    void stop();
    double currentTime() const;
    void setCurrentTime(double seconds);

signals:
    void finished();
    void decodeError();

private:
    ClipAudioPlayer(mpv_handle* mpv, QString path);
    void readEvents();

    mpv_handle* m_mpv;
    QString m_path;
    bool m_loaded = false;
};
