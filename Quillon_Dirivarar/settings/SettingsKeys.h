// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every named setting of the application: one line per key (name, kind,
// default) in a header per part of the application that reads it
// (settings/SettingsKeys_<Part>.h). Code includes only the parts it reads, so
// that a new key rebuilds only the readers of its part. This header gathers
// them all for the key table's test: compiled together, a name declared in
// two parts, or in a part and the kit, fails to build instead of two keys
// sharing one stored value. Credentials are declared with SETTINGS_CREDENTIAL
// and live in the keychain only.
#include "settings/SettingsKeys_Automation.h"
#include "settings/SettingsKeys_Download.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Export.h"
#include "settings/SettingsKeys_General.h"
#include "settings/SettingsKeys_LanguageList.h"
#include "settings/SettingsKeys_LLM.h"
#include "settings/SettingsKeys_Live.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "settings/SettingsKeys_Models.h"
#include "settings/SettingsKeys_Templates.h"
#include "settings/SettingsKeys_Transcription.h"
#include "settings/SettingsKeys_Translation.h"
#include "velkkit/KitSettingsKeys.h"
