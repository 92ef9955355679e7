// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "velkkit/DomainError.h"

#include <QString>

// The errors of the whisper.cpp engines, domain "WhisperError".
namespace WhisperError {

inline const QString kDomain = QStringLiteral("WhisperError");

enum Code : qint64 {
    kCouldNotInitializeContext = 1,
    kLowMemory = 2,
    kTranscriptionFailed = 3,
};

// "Could not initialize Whisper context: <reason>, path: <path>"
DomainError couldNotInitializeContext(const QString& path, const QString& reason);
// "Insufficient memory for Whisper transcription"
DomainError lowMemory();
// "Whisper transcription failed": whisper_full returned an error.
DomainError transcriptionFailed();

} // namespace WhisperError
