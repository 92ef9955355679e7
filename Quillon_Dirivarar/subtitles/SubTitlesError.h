// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "velkkit/DomainError.h"

#include <QString>

// The errors of the subtitle coders and of the coder registry: DomainErrors of
// the domain kErrorDomain, one code per case. Line indexes count the lines of
// the whole input from 0 (invalidPosition counts from 1, as the index line's
// number); -1 means the input ended early. The description is a short sentence
// in the interface language for logs and alerts naming the case and where the
// input failed, so two errors are equal when case and place agree.
namespace SubTitlesError {

inline constexpr const char* kErrorDomain = "SubTitlesError";

enum Code : qint64 {
    unsupportedFileTypeCode = 1,
    invalidPositionCode,
    invalidTimeCode,
    startTimeAfterEndTimeCode,
    missingTextCode,
    unexpectedEndOfCueCode,
    invalidFileCode,
    unexpectedEOFCode,
    invalidEncodingCode,
    coderGeneratesBinaryContentCode,
    coderDoesntSupportEncodingCode,
};

// The extension is quoted exactly as it was given.
DomainError unsupportedFileType(const QString& fileExtension);
DomainError invalidPosition(qint64 lineNumber);
DomainError invalidTime(qint64 lineIndex);
DomainError startTimeAfterEndTime(qint64 lineIndex);
DomainError missingText(qint64 index);
DomainError unexpectedEndOfCue(qint64 lineIndex);
DomainError invalidFile();
// invalidFile, told apart for a .sub file of subtitle pictures (VobSub), which
// holds no text to read.
DomainError imageSubtitles();
DomainError unexpectedEOF();
DomainError invalidEncoding();
DomainError coderGeneratesBinaryContent();
DomainError coderDoesntSupportEncoding();

// Whether the error is one of these.
bool isSubtitlesError(const DomainError& error);

} // namespace SubTitlesError
