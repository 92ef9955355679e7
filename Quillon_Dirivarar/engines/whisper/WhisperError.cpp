// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/whisper/WhisperError.h"

namespace WhisperError {

DomainError couldNotInitializeContext(const QString& path, const QString& reason) {
    return DomainError(kDomain, kCouldNotInitializeContext,
                       QStringLiteral("Could not initialize Whisper context: ") + reason + QStringLiteral(", path: ") +
                           path);
}

DomainError lowMemory() {
    return DomainError(kDomain, kLowMemory, QStringLiteral("Insufficient memory for Whisper transcription"));
}

DomainError transcriptionFailed() {
    return DomainError(kDomain, kTranscriptionFailed, QStringLiteral("Whisper transcription failed"));
}

} // namespace WhisperError
