// SPDX-License-Identifier: GPL-3.0-or-later
#include "pipeline/ProjectSettingsCopy.h"

#include "data/PresetSettings.h"

void copyProjectSettings(const RProject& from, RProject& to) {
    // The one list of preset settings and project-only fields.
    copySettings(from, to);
}
