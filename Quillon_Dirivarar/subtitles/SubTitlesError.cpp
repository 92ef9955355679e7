// SPDX-License-Identifier: GPL-3.0-or-later
#include "subtitles/SubTitlesError.h"

namespace SubTitlesError {
namespace {

DomainError make(Code code, const QString& description) {
    return DomainError(QString::fromLatin1(kErrorDomain), code, description);
}

// Where a line-indexed case failed: a line counted from 1, or the end of the input.
DomainError at(Code code, const char* text, qint64 lineIndex) {
    if (lineIndex < 0)
        return make(code, QStringLiteral("%1 at the end of the input").arg(QLatin1String(text)));
    return make(code, QStringLiteral("%1 on line %2").arg(QLatin1String(text)).arg(lineIndex + 1));
}

} // namespace

DomainError unsupportedFileType(const QString& fileExtension) {
    return make(unsupportedFileTypeCode,
                QStringLiteral("No subtitle format for the file extension \"%1\"").arg(fileExtension));
}

DomainError invalidPosition(qint64 lineNumber) {
    return make(invalidPositionCode, QStringLiteral("Cue number is not an integer on line %1").arg(lineNumber));
}

DomainError invalidTime(qint64 lineIndex) {
    return at(invalidTimeCode, "Unreadable time line", lineIndex);
}

DomainError startTimeAfterEndTime(qint64 lineIndex) {
    return at(startTimeAfterEndTimeCode, "Cue ends before it starts", lineIndex);
}

DomainError missingText(qint64 index) {
    return make(missingTextCode, QStringLiteral("Cue without text at index %1").arg(index));
}

DomainError unexpectedEndOfCue(qint64 lineIndex) {
    return at(unexpectedEndOfCueCode, "Cue without timing or text", lineIndex);
}

DomainError invalidFile() {
    return make(invalidFileCode, QStringLiteral("Not a subtitle file of this format"));
}

DomainError imageSubtitles() {
    return make(invalidFileCode, QStringLiteral("This .sub file holds subtitle pictures (VobSub), not text; only "
                                                "text subtitles can be read"));
}

DomainError unexpectedEOF() {
    return make(unexpectedEOFCode, QStringLiteral("The subtitle file ends in the middle of a cue"));
}

DomainError invalidEncoding() {
    return make(invalidEncodingCode, QStringLiteral("The text is not valid in the chosen text encoding"));
}

DomainError coderGeneratesBinaryContent() {
    return make(coderGeneratesBinaryContentCode, QStringLiteral("This subtitle format has no text form"));
}

DomainError coderDoesntSupportEncoding() {
    return make(coderDoesntSupportEncodingCode, QStringLiteral("This subtitle format can only be read"));
}

bool isSubtitlesError(const DomainError& error) {
    return error.domain() == QLatin1String(kErrorDomain);
}

} // namespace SubTitlesError
