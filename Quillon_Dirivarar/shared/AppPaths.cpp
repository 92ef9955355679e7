// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/AppPaths.h"

#include "velkkit/VelkApp.h"
#include "vocab/BuildInfo.h"

namespace AppPaths {
namespace {
// The engines standing in for the Core ML Whisper engine and the on-device
// speech toolkit, and the public model repository of the first.
const QString kWhisperEngineFolder = QStringLiteral("whisper.cpp");
// The slash makes this two folder levels when it is used as part of a path.
const QString kWhisperHubRepository = QStringLiteral("ggerganov/whisper.cpp");
const QString kSpeechToolkitName = QStringLiteral("Parakeet");

// Joins with one slash and cleans nothing up, so the parent must not end in a slash; the component
// may hold several levels.
QString joined(const QString& parent, const QString& component) {
    return parent + QLatin1Char('/') + component;
}
} // namespace

// The static is set on the first call, safely across threads, and the reference stays valid until
// exit. A data folder that changes later is not noticed before the next start.
const QString& dataRootPath() {
    static const QString path = VelkApp::containerDataPath();
    return path;
}

// Takes the same source as dataRootPath(), so both roots are one folder. Callers should still pick
// the root by purpose, as the paths below do.
const QString& appSupportRootPath() {
    static const QString path = VelkApp::containerDataPath();
    return path;
}

const QString& projectsPath() {
    static const QString path = joined(dataRootPath(), QStringLiteral("projects"));
    return path;
}

const QString& streamPath() {
    static const QString path = joined(dataRootPath(), QStringLiteral("stream"));
    return path;
}

const QString& favIconsPath() {
    static const QString path = joined(dataRootPath(), QStringLiteral("favIcons"));
    return path;
}

const QString& modelsPath() {
    static const QString path = joined(appSupportRootPath(), QStringLiteral("models"));
    return path;
}

const QString& coreMLWhisperPath() {
    static const QString path = joined(modelsPath(), kWhisperEngineFolder);
    return path;
}

// The repository sits below the engine's own "models" folder, which gives
// models/whisper.cpp/models/ggerganov/whisper.cpp under the root.
const QString& coreMLWhisperHubPath() {
    static const QString path = joined(coreMLWhisperPath(), QStringLiteral("models/") + kWhisperHubRepository);
    return path;
}

const QString& coreMLWhisperOwnRepoPath() {
    static const QString path = joined(coreMLWhisperPath(), QStringLiteral("models/Pelloran/") + kWhisperEngineFolder);
    return path;
}

const QString& speechToolkitModelsPath() {
    static const QString path = joined(appSupportRootPath(), kSpeechToolkitName + QStringLiteral("/Models"));
    return path;
}

// Has no static, unlike the paths above, so the sandbox state is asked each time. The result lies
// beside modelsPath(), under a folder named after the bundle id.
std::optional<QString> coreMLWhisperDownloadBase() {
    if (!VelkApp::isOutsideSandbox())
        return std::nullopt;
    return joined(appSupportRootPath(), QString::fromLatin1(BuildInfo::bundleId) + QStringLiteral("/Documents"));
}

} // namespace AppPaths
