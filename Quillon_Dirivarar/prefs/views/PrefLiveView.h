// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

// The live pane of the preferences: what live transcription of other
// applications may record on this desktop, and three switches for live
// recording (the microphone along with an application, a snapshot at each
// recording start, only marked live projects in the tray menu). The switches
// write their settings at once and show changes made elsewhere at once (the
// tray's "Marked only" entry flips the same setting); the readers of the
// settings take the new value on their next read.
//
// Screen capture needs no permission in an X11 session; in a Wayland
// session the desktop asks each time a recording starts. Neither has
// anything to set up. Detecting whether application sound reaches the
// program needs the recording of application sound, which is not in this
// build: its Detect button is disabled and says so.
class PrefLiveView : public QWidget {
    Q_OBJECT
public:
    enum class DisplaySession { x11, wayland };
    // The kind of graphical session the program runs in, from its environment.
    static DisplaySession currentSession();

    explicit PrefLiveView(QWidget* parent = nullptr);
    PrefLiveView(DisplaySession session, QWidget* parent = nullptr);

    // The switch of a setting by the setting's name ("live_mode_mic").
    QCheckBox* switchFor(const QString& name) const;
    // The green mark that screen capture is granted; null when not granted.
    QLabel* screenCaptureGranted() const { return m_granted; }
    QPushButton* detectButton() const { return m_detect; }

private:
    QLabel* m_granted = nullptr;
    QPushButton* m_detect = nullptr;
};
