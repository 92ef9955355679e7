// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// The application's folders under its two roots. Paths are built once, on first
// use, and never created here: whoever writes into a folder creates it.
//
// On Linux both roots are the XDG data root (~/.local/share/Quillon), whether
// the process counts as sandboxed or not. The Whisper engine's folder holds the
// whisper.cpp ggml models, and the speech toolkit's folder the Parakeet and
// voice-activity models.
namespace AppPaths {

const QString& dataRootPath();
const QString& appSupportRootPath();

const QString& projectsPath();
const QString& streamPath();
const QString& favIconsPath();

const QString& modelsPath();
const QString& coreMLWhisperPath();
const QString& coreMLWhisperHubPath();
const QString& coreMLWhisperOwnRepoPath();
const QString& speechToolkitModelsPath();

// Where the Whisper engine downloads models when the process runs outside the
// sandbox; none inside it, where the engine keeps its default. Decided at each call.
std::optional<QString> coreMLWhisperDownloadBase();

} // namespace AppPaths
