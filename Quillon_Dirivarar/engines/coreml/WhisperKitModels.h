// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocab/PersistedEnums.h"

#include <QString>
#include <QStringList>

#include <optional>

// Where the Whisper variant engine's models lie and how their names read. A
// model is a folder named after it, holding the ggml file whisper.cpp loads;
// the folder sits in the public repository's folder, or in our own
// repository's folder for the models of the built-in list.
namespace WhisperKitModels {

// The ggml file inside a model's folder.
inline const QString kModelFileName = QStringLiteral("ggml-model.bin");

// The folder names of the models converted for us, in their order.
const QStringList& builtInModels();

// The model's folder; none when the name is not a safe folder name.
std::optional<QString> modelFolderPath(const QString& name);
// The ggml file of a model folder.
QString modelFilePath(const QString& folder);

// "whisper-", "whisper_" and "openai_" removed, the text before the first
// space, formatted as model names are.
QString modelDisplayName(const QString& name);
ModelSize modelSize(const QString& name);
QString modelLanguageName(const QString& name);

} // namespace WhisperKitModels
