// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recording/RecordTypes.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The system's audio input devices and its default one. An InputDevice's id
// is the device's name with the sound server, its name what the server shows
// the user.
class InputDeviceSource {
public:
    virtual ~InputDeviceSource() = default;
    // The input devices in the server's order; throws DomainError when the
    // server cannot be asked.
    virtual QList<InputDevice> listInputDevices() = 0;
    // The id of the default input device; none when there is none. Throws
    // DomainError when the server cannot be asked.
    virtual std::optional<QString> defaultInputDevice() = 0;
    // Watches the default input device: `changed` gets each new default's id,
    // and the current one again when a device comes or goes, on any thread.
    // False when the watch could not be set up.
    virtual bool registerDefaultInputDeviceListener(std::function<void(const QString& id)> changed) = 0;
};
