// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/RecordViewModel.h"

#include "platform/objectstore/ObjectStore.h"
#include "recording/InputDevices.h"
#include "shared/LogMan.h"
#include "shared/MErr.h"
#include "velkkit/DomainError.h"

namespace {

QString devicesText(const QList<InputDevice>& devices) {
    QStringList parts;
    for (const InputDevice& device : devices)
        parts << device.id + QStringLiteral(" ") + device.name;
    return QStringLiteral("[") + parts.join(QStringLiteral(", ")) + QStringLiteral("]");
}

} // namespace

void RecordViewModel::checkMicrophoneAuthorization() {
    InputDeviceSource* devices = m_services.inputDevices;
    if (!devices)
        return;
    QList<InputDevice> listed;
    try {
        listed = devices->listInputDevices();
    } catch (const DomainError& e) {
        MErr::report(e);
        // No sound server to list from: the start row asks for it.
        if (isHasAudioCapturePermission) {
            isHasAudioCapturePermission = false;
            emit changed();
        }
        return;
    }
    availableMics = listed;
    dropUnlistedMic();
    // The stored name, as the picker or another window last wrote it.
    reloadProject();
    for (const InputDevice& device : availableMics)
        if (device.name == project.recordMicDeviceName) {
            selectedMic = device;
            selectedMicIsStandIn = false;
        }
    // Nothing chosen yet: the sound server's default input, which is what the
    // desktop's own settings call the microphone; the first one without it.
    // It stands in for a stored microphone that is not plugged in.
    if (!selectedMic && !availableMics.isEmpty()) {
        std::optional<QString> defaultId;
        try {
            defaultId = devices->defaultInputDevice();
        } catch (const DomainError& e) {
            LogMan::app().warning(e.localizedDescription());
        }
        selectedMic = availableMics.first();
        for (const InputDevice& device : availableMics)
            if (defaultId && device.id == *defaultId)
                selectedMic = device;
        selectedMicIsStandIn = !project.recordMicDeviceName.isEmpty();
    }
    isHasAudioCapturePermission = true;
    emit changed();
}

void RecordViewModel::selectMic(bool refresh) {
    InputDeviceSource* devices = m_services.inputDevices;
    if (!devices)
        return;
    std::optional<QString> defaultId;
    try {
        defaultId = devices->defaultInputDevice();
        if (refresh || availableMics.isEmpty())
            availableMics = devices->listInputDevices();
    } catch (const DomainError& e) {
        LogMan::app().error(e.localizedDescription());
        return;
    }
    LogMan::app().trace(devicesText(availableMics));
    const bool dropped = dropUnlistedMic();
    if (defaultId) {
        for (const InputDevice& device : availableMics) {
            if (device.id == *defaultId) {
                selectedMic = device;
                LogMan::app().trace(QStringLiteral(u"🎙️ selectedMic change to ") + device.name);
                break;
            }
        }
    }
    // The chosen one went and the default is not listed: the first one.
    if (dropped && !selectedMic && !availableMics.isEmpty())
        selectedMic = availableMics.first();
    // A default that moved because the chosen microphone went away only
    // stands in for it; one the person moved on the desktop is the choice.
    const QString stored = storedMicName();
    if (dropped)
        selectedMicIsStandIn = !stored.isEmpty() && (!selectedMic || selectedMic->name != stored);
    else if (selectedMic && selectedMic->name != stored)
        selectedMicIsStandIn = false;
    emit changed();
}

void RecordViewModel::inputDevicesChanged(const QString& defaultId) {
    const std::optional<QString> heard = defaultId.isEmpty() ? std::nullopt : std::optional(defaultId);
    if (heard != m_seenDefaultMic) {
        m_seenDefaultMic = heard;
        selectMic(true);
        return;
    }
    // The same default: a device came or went.
    if (!listMicsAgain())
        return;
    const bool dropped = dropUnlistedMic();
    const QString stored = storedMicName();
    if (!takeMicNamed(stored) && dropped) {
        if (!availableMics.isEmpty()) {
            selectedMic = availableMics.first();
            for (const InputDevice& device : availableMics)
                if (heard && device.id == *heard)
                    selectedMic = device;
        }
        selectedMicIsStandIn = !stored.isEmpty();
    }
    emit changed();
}

QString RecordViewModel::storedMicName() const {
    if (const auto stored = ObjectStore::object<RProject>(project.projectId))
        return stored->recordMicDeviceName;
    return project.recordMicDeviceName;
}

bool RecordViewModel::listMicsAgain() {
    InputDeviceSource* devices = m_services.inputDevices;
    if (!devices)
        return false;
    try {
        availableMics = devices->listInputDevices();
    } catch (const DomainError& e) {
        LogMan::app().warning(e.localizedDescription());
        return false;
    }
    return true;
}

bool RecordViewModel::takeMicNamed(const QString& name) {
    if (name.isEmpty())
        return false;
    bool found = false;
    for (const InputDevice& device : availableMics)
        if (device.name == name) {
            selectedMic = device;
            found = true;
        }
    if (found && selectedMicIsStandIn)
        LogMan::app().trace(QStringLiteral(u"🎙️ selectedMic back: ") + name);
    if (found)
        selectedMicIsStandIn = false;
    return found;
}

void RecordViewModel::findChosenMicAgain() {
    if (listMicsAgain() && takeMicNamed(project.recordMicDeviceName))
        emit changed();
}

bool RecordViewModel::dropUnlistedMic() {
    // A device the server no longer lists is not shown as the choice.
    if (!selectedMic || availableMics.contains(*selectedMic))
        return false;
    LogMan::app().trace(QStringLiteral(u"🎙️ selectedMic went away: ") + selectedMic->name);
    selectedMic.reset();
    return true;
}
