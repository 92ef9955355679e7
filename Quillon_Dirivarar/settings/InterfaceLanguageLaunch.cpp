// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/InterfaceLanguageLaunch.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "texts/InterfaceLanguage.h"

namespace InterfaceLanguageLaunch {

// Reads the stored choice at the time of the call and passes it on with the system's languages;
// the installer's answer is returned unchanged.
QString install(const QStringList& systemLanguages) {
    return InterfaceLanguage::install(SettingsStore::read(SettingsKey::app_custom_language), systemLanguages);
}

} // namespace InterfaceLanguageLaunch
