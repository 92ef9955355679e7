// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/TranscriptionSettings.h"

#include "platform/settings/SettingsStore.h"
#include "platform/whisper/GgmlBackends.h"
#include "settings/SettingsKeys_Transcription.h"

#include <ggml-backend.h>

#include <algorithm>

namespace TranscriptionSettings {

// The marks are tried in order and the first one found anywhere in the name wins, with case
// respected: "whisper-small.en" is small. An empty or unknown name counts as large.
ModelSize modelSizeFromCoreMLName(const QString& name) {
    static const std::pair<const char*, ModelSize> marks[] = {{"-tiny", ModelSize::tiny},
                                                              {"-base", ModelSize::base},
                                                              {"-small", ModelSize::small},
                                                              {"-medium", ModelSize::medium}};
    for (const auto& [mark, size] : marks)
        if (name.contains(QLatin1String(mark)))
            return size;
    return ModelSize::large;
}

// Two processors are left free: 4 give 2 threads, 10 give 8, and 16 still give 8. Zero or a
// negative count falls under the first case and gives 1.
int automaticThreadCount(int processorCount) {
    return processorCount < 4 ? 1 : std::min(8, processorCount - 2);
}

int threadCountForRun(qint64 projectThreads, int processorCount) {
    if (!SettingsStore::read(SettingsKey::use_extra_whispercpp) || projectThreads <= 0)
        return automaticThreadCount(processorCount);
    // The cap is applied in 64 bits before the cast, so a huge stored count cannot wrap when
    // narrowed to int.
    return int(std::min<qint64>(projectThreads, 1024));
}

// Only the upper end is limited, which lets -1 through unchanged.
double effectiveBeamSize(double beamSize) {
    return beamSize > 6 ? 6 : beamSize;
}

// Names are not trimmed: "Ann;; Bob" gives "Ann" and " Bob" with its space.
QStringList speakerNames(const QString& stored) {
    return stored.split(u';', Qt::SkipEmptyParts);
}

bool backendHasGpu() {
    // Loading comes before the count, because devices of a backend that is not loaded yet would be
    // missed.
    GgmlBackends::load();
    for (size_t i = 0; i < ggml_backend_dev_count(); ++i)
        if (ggml_backend_dev_type(ggml_backend_dev_get(i)) == GGML_BACKEND_DEVICE_TYPE_GPU)
            return true;
    return false;
}

} // namespace TranscriptionSettings
