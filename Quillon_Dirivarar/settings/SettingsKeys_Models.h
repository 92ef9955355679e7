// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settings/SettingsKey.h"

// Where the speech-model catalogue fetches from. Downloads go over https only;
// plain http is accepted for this computer alone.
namespace SettingsKey {
// Server 0 of a model download: the whisper.cpp model repository's main-branch files on the model hub.
SETTINGS_KEY(QString, model_hub_base_url, QStringLiteral("https://huggingface.co/ggerganov/whisper.cpp/resolve/main"))
// Any other server number: our own download server.
SETTINGS_KEY(QString, model_server_base_url, QStringLiteral("https://models.quillon.app/quillon"))
// The online catalogue of further models: a JSON list of entries.
SETTINGS_KEY(QString, model_cloud_catalogue_url, QStringLiteral("https://models.quillon.app/quillon/catalogue.json"))
} // namespace SettingsKey
