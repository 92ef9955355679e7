// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/whisper/WhisperError.h"

#include "texts/Texts.h"

namespace WhisperError {

// Builds the engine's errors by pairing the shared domain and a fixed code with a message from
// Texts.
DomainError couldNotInitializeContext(const QString& path, const QString& reason) {
    // One arg() call fills both places in a single pass, so a "%2" inside the reason stays as it
    // is.
    return DomainError(kDomain, kCouldNotInitializeContext,
                       Texts::textCouldNotInitializeWhisperContext1Path2().arg(reason, path));
}

DomainError lowMemory() {
    return DomainError(kDomain, kLowMemory, Texts::textInsufficientMemoryForWhisperTranscription());
}

DomainError transcriptionFailed() {
    return DomainError(kDomain, kTranscriptionFailed, Texts::textWhisperTranscriptionFailed());
}

} // namespace WhisperError
