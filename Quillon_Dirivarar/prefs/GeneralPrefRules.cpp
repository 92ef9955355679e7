// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/GeneralPrefRules.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"

namespace GeneralPrefRules {

// Keeps settings that depend on each other in step once a switch has been turned, working on the
// settings store alone. The bool results tell the caller whether it has something left to do in
// the window.
bool statusIconSwitched(bool on, bool trayAvailable) {
    if (on || !trayAvailable || !SettingsStore::read(SettingsKey::keeprunning_on_mainwin_close))
        return false;
    SettingsStore::write(SettingsKey::show_statusbar_icon, true);
    return true;
}

void stayOnSwitched(bool on) {
    // Writes only when the icon is off, so a setting that already fits is not written again.
    if (on && !SettingsStore::read(SettingsKey::show_statusbar_icon))
        SettingsStore::write(SettingsKey::show_statusbar_icon, true);
}

bool projectSidebarSwitched(bool on) {
    if (!on)
        return false;
    if (!SettingsStore::read(SettingsKey::project_sidebar_show))
        SettingsStore::write(SettingsKey::project_sidebar_show, true);
    return true;
}

QString textModeEvent(bool on) {
    // The setting is read at each call, so turning analytics off counts at once.
    if (!SettingsStore::read(SettingsKey::enable_analytics))
        return {};
    return on ? QStringLiteral("Default Text Mode") : QStringLiteral("Default Table Mode");
}

} // namespace GeneralPrefRules
