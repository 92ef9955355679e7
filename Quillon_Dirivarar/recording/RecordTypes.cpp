// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/RecordTypes.h"

#include <QRegularExpression>

// Gives the recording types their names, codes and sample rates, and works out a capture window's
// size and display name. The functions only read their arguments, and a value outside an enum
// falls through its switch to a default result.
const char* streamStateName(StreamState state) {
    switch (state) {
    case StreamState::modelNotInited:
        return "modelNotInited";
    case StreamState::modelLoading:
        return "modelLoading";
    case StreamState::capturing:
        return "capturing";
    case StreamState::stopping:
        return "stopping";
    case StreamState::finished:
        return "finished";
    case StreamState::realtimeAPIConnecting:
        return "realtimeAPIConnecting";
    }
    return "";
}

QString audioQualityCode(AudioQuality quality) {
    switch (quality) {
    case AudioQuality::low:
        return QStringLiteral("low");
    case AudioQuality::medium:
        return QStringLiteral("medium");
    case AudioQuality::high:
        return QStringLiteral("high");
    }
    return {};
}

int audioQualitySampleRate(AudioQuality quality) {
    switch (quality) {
    case AudioQuality::low:
        return 22050;
    case AudioQuality::medium:
        return 44100;
    case AudioQuality::high:
        return 48000;
    }
    return 44100;
}

QSizeF windowContentSize(const CaptureWindow& window) {
    return window.contentSize.value_or(window.frame.size());
}

QString windowDisplayName(const CaptureWindow& window) {
    if (window.title)
        return *window.title;
    // An untitled window 42 owned by "Editor" becomes "Editor: 42"; the identifier tells apart
    // several untitled windows of one application.
    if (window.owner && !window.owner->name.isEmpty())
        return window.owner->name + QStringLiteral(": ") + QString::number(window.windowID);
    return {};
}

QString windowNameWithoutNumbers(const CaptureWindow& window) {
    // Built once and reused between calls. Only digits alone in parentheses match: "Notes (2)"
    // becomes "Notes " while "Notes (v2)" and the fallback "Editor: 42" stay whole.
    static const QRegularExpression numbers(QStringLiteral("\\(\\d+\\)"));
    return windowDisplayName(window).remove(numbers);
}
