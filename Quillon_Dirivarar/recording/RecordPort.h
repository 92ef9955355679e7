// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariantMap>

#include <functional>

// What a recording session shows and reports; the views fill it, tests
// record it. Main thread.
class RecordPort {
public:
    virtual ~RecordPort() = default;
    // An alert with an empty title and the message.
    virtual void showAlert(const QString& message) = 0;
    // An alert over the key window; onDismiss runs when it is closed.
    virtual void sheetAlert(const QString& message, std::function<void()> onDismiss) = 0;
    // An error alert whose message is the text unchanged.
    virtual void showError(const QString& message) = 0;
    // A usage event; dropped while analytics are off.
    virtual void trackEvent(const QString& name, const QVariantMap& properties) = 0;
    // Asks the system for microphone access; the answer is not awaited.
    virtual void requestMicrophoneAccess() {}
    // The translation preferences, where a live translation's engine gets
    // the key or host it lacks.
    virtual void openTranslationPreferences() {}
    // The realtime service's test window, where a connection switches the
    // realtime engine on.
    virtual void openRealtimeSettings() {}
};
