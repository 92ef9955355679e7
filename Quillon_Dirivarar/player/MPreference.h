// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settings/SettingsKey.h"

#include <QString>

#include <optional>

// The player's own preferences. They live in the same store as the settings
// keys but are a table of their own: their defaults are registered once at
// launch (MPlayerKit::initMPV), and the ones bound to mpv options are watched
// while a player runs. Names are the stored keys.
namespace MPreference {

SETTINGS_KEY(qint64, softVolume, 100)
SETTINGS_KEY(bool, pauseWhenOpen, true)
SETTINGS_KEY(bool, pauseWhenGoesToSleep, true)
SETTINGS_KEY(bool, playlistAutoAdd, false)
SETTINGS_KEY(bool, playlistAutoPlayNext, false)
SETTINGS_KEY(bool, usePhysicalResolution, true)
SETTINGS_KEY(qint64, timeDisplayPrecision, 0)
SETTINGS_KEY(qint64, videoThreads, 0)
SETTINGS_KEY(qint64, hardwareDecoder, 1)
SETTINGS_KEY(bool, forceDedicatedGPU, false)
SETTINGS_KEY(bool, loadIccProfile, true)
SETTINGS_KEY(bool, enableHdrSupport, true)
SETTINGS_KEY(qint64, toneMappingTargetPeak, 0)
SETTINGS_KEY(QString, toneMappingAlgorithm, QStringLiteral("auto"))
SETTINGS_KEY(qint64, audioThreads, 0)
SETTINGS_KEY(QString, audioLanguage, QString())
SETTINGS_KEY(qint64, maxVolume, 100)
SETTINGS_KEY(bool, spdifAC3, false)
SETTINGS_KEY(bool, spdifDTS, false)
SETTINGS_KEY(bool, spdifDTSHD, false)
SETTINGS_KEY(QString, audioDevice, QStringLiteral("auto"))
SETTINGS_KEY(QString, audioDeviceDesc, QStringLiteral("Autoselect device"))
SETTINGS_KEY(QString, defaultEncoding, QStringLiteral("auto"))
SETTINGS_KEY(bool, useMpvOsd, false)
SETTINGS_KEY(bool, keepOpenOnFileEnd, true)
SETTINGS_KEY(bool, suppressCannotPreventDisplaySleep, false)
// Not registered: reads false until the user stores a value.
inline const ::Setting<std::optional<bool>> useExactSeek{"useExactSeek", std::nullopt};

} // namespace MPreference

namespace MPlayerKit {

// Once, when the application has finished launching: registers the defaults
// of every player preference, so that a key the user never set reads as its
// default, and logs "MPV inited".
void initMPV();

// libmpv parses numbers with the C library, so numeric formatting must be
// the C locale's. Call after the application object exists (Qt sets the
// locale from the environment when it starts) and before the first mpv_create.
void useCNumericLocale();

} // namespace MPlayerKit
