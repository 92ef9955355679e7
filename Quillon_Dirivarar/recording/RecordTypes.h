// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocab/RecordWinMode.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

// The state of a recording session; never stored. A new session starts from
// modelNotInited or finished.
enum class StreamState { modelNotInited, modelLoading, capturing, stopping, finished, realtimeAPIConnecting };
const char* streamStateName(StreamState state);

// Sample-rate quality of the application-audio file.
enum class AudioQuality { low, medium, high };
QString audioQualityCode(AudioQuality quality);
int audioQualitySampleRate(AudioQuality quality);

// A known problem the record views show, such as the recorded application not running.
enum class RecordKnowIssue { none, appNotStart };

// One partial or final live result and whether it came from the microphone.
class TranscriptAppMic {
public:
    TranscriptAppMic(qint64 oid, bool isMic) : m_oid(oid), m_isMic(isMic) {}
    qint64 oid() const { return m_oid; }
    bool isMic() const { return m_isMic; }
    QString text;
    bool isFinal = false;

private:
    qint64 m_oid;
    bool m_isMic;
};

// An audio input device.
struct InputDevice {
    QString id;
    QString name;
    bool operator==(const InputDevice&) const = default;
};

// What a capture search offers: displays, applications and their windows.
// Titles are display text: they come from other programs and are never used
// as paths as they are.
struct CaptureDisplay {
    qint64 displayID = 0;
    QString name;
    // Where the display lies on the desktop and its size, in logical pixels
    // (points); scaleFactor is the device pixel ratio, so the native size is
    // frame.size() * scaleFactor (see nativeDisplayRect()).
    QRect frame;
    double scaleFactor = 1;
    bool operator==(const CaptureDisplay&) const = default;
};
struct CaptureApp {
    QString bundleIdentifier;
    QString name;
    bool operator==(const CaptureApp&) const = default;
};
struct CaptureWindow {
    qint64 windowID = 0;
    std::optional<QString> title;
    // The owning application; none when the window has none.
    std::optional<CaptureApp> owner;
    // Where the window lies and its size as the desktop shows it, the window
    // manager's decorations included; what is shown and captured.
    QRectF frame;
    // The size the program gave its window, without decorations; none when
    // the listing knows only the frame. The same with or without a window
    // manager, so the rules on which windows are worth recording use it.
    std::optional<QSizeF> contentSize;
    bool operator==(const CaptureWindow&) const = default;
};
// The window's own size: contentSize when known, else the frame's.
QSizeF windowContentSize(const CaptureWindow& window);
struct ShareableContent {
    QList<CaptureDisplay> displays;
    QList<CaptureApp> applications;
    QList<CaptureWindow> windows;
};

// The window's title when it has one (even an empty one); else the owning application's name,
// ": " and the window identifier; empty when neither exists.
QString windowDisplayName(const CaptureWindow& window);
// The display name with every number in parentheses removed ("(2)"); blanks
// around it stay.
QString windowNameWithoutNumbers(const CaptureWindow& window);
