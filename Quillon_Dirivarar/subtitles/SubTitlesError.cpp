// SPDX-License-Identifier: GPL-3.0-or-later
#include "subtitles/SubTitlesError.h"

#include "texts/Texts.h"

namespace SubTitlesError {
namespace {

// Every error of this namespace is built here, directly or through at(), so all carry the one
// domain that isSubtitlesError compares; an error given another domain would not be recognised
// there.
DomainError make(Code code, const QString& description) {
    return DomainError(QString::fromLatin1(kErrorDomain), code, description);
}

// Where a line-indexed case failed: a line counted from 1, or the end of the input.
DomainError at(Code code, const QString& onLine, const QString& atEnd, qint64 lineIndex) {
    // Any negative index, not just -1, picks the sentence for the end of the input, which is used
    // as it stands.
    if (lineIndex < 0)
        return make(code, atEnd);
    return make(code, QString(onLine).arg(lineIndex + 1));
}

} // namespace

DomainError unsupportedFileType(const QString& fileExtension) {
    return make(unsupportedFileTypeCode, Texts::textNoSubtitleFormatForTheFileExtension1().arg(fileExtension));
}

// The number goes into the sentence unchanged: no 1 is added as in at(), and a negative one gets
// no sentence of its own.
DomainError invalidPosition(qint64 lineNumber) {
    return make(invalidPositionCode, Texts::textCueNumberIsNotAnIntegerOnLine1().arg(lineNumber));
}

DomainError invalidTime(qint64 lineIndex) {
    return at(invalidTimeCode, Texts::textUnreadableTimeLineOnLine1(), Texts::textUnreadableTimeLineAtTheEndOfTheInput(),
              lineIndex);
}

DomainError startTimeAfterEndTime(qint64 lineIndex) {
    return at(startTimeAfterEndTimeCode, Texts::textCueEndsBeforeItStartsOnLine1(),
              Texts::textCueEndsBeforeItStartsAtTheEndOfTheInput(), lineIndex);
}

DomainError missingText(qint64 index) {
    return make(missingTextCode, Texts::textCueWithoutTextAtIndex1().arg(index));
}

DomainError unexpectedEndOfCue(qint64 lineIndex) {
    return at(unexpectedEndOfCueCode, Texts::textCueWithoutTimingOrTextOnLine1(),
              Texts::textCueWithoutTimingOrTextAtTheEndOfTheInput(), lineIndex);
}

DomainError invalidFile() {
    return make(invalidFileCode, Texts::textNotASubtitleFileOfThisFormat());
}

// Shares its code with invalidFile, so a caller that compares codes alone treats both alike; only
// the description differs.
DomainError imageSubtitles() {
    return make(invalidFileCode, Texts::textThisSubFileHoldsSubtitlePicturesVobsubNotTex());
}

DomainError unexpectedEOF() {
    return make(unexpectedEOFCode, Texts::textTheSubtitleFileEndsInTheMiddleOfACue());
}

DomainError invalidEncoding() {
    return make(invalidEncodingCode, Texts::textTheTextIsNotValidInTheChosenTextEncoding());
}

DomainError coderGeneratesBinaryContent() {
    return make(coderGeneratesBinaryContentCode, Texts::textThisSubtitleFormatHasNoTextForm());
}

DomainError coderDoesntSupportEncoding() {
    return make(coderDoesntSupportEncodingCode, Texts::textThisSubtitleFormatCanOnlyBeRead());
}

// The code is not looked at, so a code added to the enum later is covered without a change here.
bool isSubtitlesError(const DomainError& error) {
    return error.domain() == QLatin1String(kErrorDomain);
}

} // namespace SubTitlesError
