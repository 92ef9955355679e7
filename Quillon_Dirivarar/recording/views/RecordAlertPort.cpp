// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/views/RecordAlertPort.h"

#include "shared/MErr.h"
#include "shell/MTrack.h"

void RecordAlertPort::showAlert(const QString& message) {
    MErr::showAlert(message);
}

void RecordAlertPort::sheetAlert(const QString& message, std::function<void()> onDismiss) {
    MErr::showAlert(message);
    if (onDismiss)
        onDismiss();
}

void RecordAlertPort::showError(const QString& message) {
    MErr::showAlert(message);
}

void RecordAlertPort::trackEvent(const QString& name, const QVariantMap& properties) {
    m_track.track(name, properties);
}
