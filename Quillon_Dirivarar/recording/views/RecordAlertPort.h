// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recording/RecordPort.h"

class MTrack;

// The recording sessions' port: alerts as the application's alerts, usage
// events through the usage record.
class RecordAlertPort : public RecordPort {
public:
    explicit RecordAlertPort(MTrack& track) : m_track(track) {}

    void showAlert(const QString& message) override;
    void sheetAlert(const QString& message, std::function<void()> onDismiss) override;
    void showError(const QString& message) override;
    void trackEvent(const QString& name, const QVariantMap& properties) override;
    void openTranslationPreferences() override {
        if (openPreferencesOnTranslation)
            openPreferencesOnTranslation();
    }

    void openRealtimeSettings() override {
        if (openRealtimeTestWindow)
            openRealtimeTestWindow();
    }

    // Opens the preferences on the translation pane; the launch sets it.
    std::function<void()> openPreferencesOnTranslation;
    // Opens a realtime test window; the launch sets it.
    std::function<void()> openRealtimeTestWindow;

private:
    MTrack& m_track;
};
