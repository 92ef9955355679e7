// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsKeys_General.h"

#include "platform/settings/SettingsStore.h"

#include <QUuid>

#include <mutex>

namespace SettingsKey {

QString installationDeviceUuid() {
    // Two first reads at once must not make two identifiers.
    static std::mutex making;
    const std::lock_guard<std::mutex> lock(making);
    if (const auto stored = UserDefaults::standard().persistentObject(deviceUuid.name())) {
        const QString text = stored->toString();
        if (!text.isEmpty())
            return text;
    }
    const QString made = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    SettingsStore::write(deviceUuid, made);
    return made;
}

} // namespace SettingsKey
