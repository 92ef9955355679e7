// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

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
// anything to set up. Detect asks the sound server for the sound of the other
// applications and tells the user whether it hands it over.
class PrefLiveView : public QWidget {
    Q_OBJECT
public:
    enum class DisplaySession { x11, wayland };
    // The kind of graphical session the program runs in, from its environment.
    static DisplaySession currentSession();
    // Starts and stops a recording of the other applications' sound: the
    // reason when it cannot start, none when the sound server hands it over.
    using SoundDetector = std::function<std::optional<QString>()>;

    // A pane lent no detector (a test's) has no Detect button.
    explicit PrefLiveView(SoundDetector detect = {}, QWidget* parent = nullptr);
    PrefLiveView(DisplaySession session, SoundDetector detect = {}, QWidget* parent = nullptr);

    // The switch of a setting by the setting's name ("live_mode_mic").
    QCheckBox* switchFor(const QString& name) const;
    // The green mark that screen capture is granted; null when not granted.
    QLabel* screenCaptureGranted() const { return m_granted; }
    QPushButton* detectButton() const { return m_detect; }

private:
    QLabel* m_granted = nullptr;
    QPushButton* m_detect = nullptr;
};
