// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;
class QSlider;
class QToolButton;
class RecordFileListVM;

// The replay bar under the recording file table: play/pause, the played
// time, the seek slider and the file's length, for the file being replayed;
// empty while there is none. Letting go of the slider moves the player and
// selects, in the session's editor, the file's row spoken at that time.
class SpeechRecordReplayView : public QWidget {
    Q_OBJECT
public:
    explicit SpeechRecordReplayView(RecordFileListVM& files, QWidget* parent = nullptr);

    QToolButton* playButton() const { return m_play; }
    QSlider* slider() const { return m_slider; }
    QLabel* playedLabel() const { return m_played; }
    QLabel* lengthLabel() const { return m_length; }

    // The slider's steps per percent.
    static constexpr int kStepsPerPercent = 10;

private:
    void sync();
    void sliderReleased();

    RecordFileListVM& m_files;
    QToolButton* m_play = nullptr;
    QLabel* m_played = nullptr;
    QSlider* m_slider = nullptr;
    QLabel* m_length = nullptr;
    bool m_isTracking = false;
};
