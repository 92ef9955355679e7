// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/views/RecordAlertPort.h"

#include "shell/MTrack.h"
#include "velkkit/MacOSKit.h"

// Forwards each call as it comes, without queueing or storing it.
void RecordAlertPort::showAlert(const QString& message) {
    MacOSKit::showAlert(QString(), message);
}

void RecordAlertPort::sheetAlert(const QString& message, std::function<void()> onDismiss) {
    // Moving the callback into the handler lets it outlive this call; the integer passed to the
    // handler is dropped, and an empty callback is accepted.
    MacOSKit::sheetAlert(message, [onDismiss = std::move(onDismiss)](int) {
        if (onDismiss)
            onDismiss();
    });
}

void RecordAlertPort::showError(const QString& message) {
    MacOSKit::showError(message);
}

void RecordAlertPort::trackEvent(const QString& name, const QVariantMap& properties) {
    m_track.track(name, properties);
}
