#pragma once

#include <QString>

#include <exception>
#include <optional>
#include <string>

// The one error of the subtitle coders and of the coder registry. Line
// indexes count the lines of the whole input from 0 (invalidPosition counts
// from 1, as the index line's number); -1 means the input ended early.
class SubTitlesError : public std::exception {
public:
    enum class Kind {
        unsupportedFileType,
        invalidPosition,
        invalidTime,
        startTimeAfterEndTime,
        missingText,
        unexpectedEndOfCue,
        invalidFile,
        unexpectedEOF,
        invalidEncoding,
        coderGeneratesBinaryContent,
        coderDoesntSupportEncoding,
    };

    static SubTitlesError unsupportedFileType(const QString& fileExtension);
    static SubTitlesError invalidPosition(qint64 lineNumber) { return {Kind::invalidPosition, lineNumber}; }
    static SubTitlesError invalidTime(qint64 lineIndex) { return {Kind::invalidTime, lineIndex}; }
    static SubTitlesError startTimeAfterEndTime(qint64 lineIndex) { return {Kind::startTimeAfterEndTime, lineIndex}; }
    static SubTitlesError missingText(qint64 index) { return {Kind::missingText, index}; }
    static SubTitlesError unexpectedEndOfCue(qint64 lineIndex) { return {Kind::unexpectedEndOfCue, lineIndex}; }
    static SubTitlesError invalidFile() { return SubTitlesError(Kind::invalidFile); }
    static SubTitlesError unexpectedEOF() { return SubTitlesError(Kind::unexpectedEOF); }
    static SubTitlesError invalidEncoding() { return SubTitlesError(Kind::invalidEncoding); }
    static SubTitlesError coderGeneratesBinaryContent() { return SubTitlesError(Kind::coderGeneratesBinaryContent); }
    static SubTitlesError coderDoesntSupportEncoding() { return SubTitlesError(Kind::coderDoesntSupportEncoding); }

    Kind kind() const { return m_kind; }
    // The line number, line index or cue index the case carries, if any.
    std::optional<qint64> value() const { return m_value; }
    // The extension of unsupportedFileType, exactly as it was given.
    const QString& fileExtension() const { return m_fileExtension; }

    // A short English sentence for logs and alerts, naming the case and where
    // the input failed.
    QString description() const;
    const char* what() const noexcept override { return m_what.c_str(); }

    bool operator==(const SubTitlesError& other) const {
        return m_kind == other.m_kind && m_value == other.m_value && m_fileExtension == other.m_fileExtension;
    }

private:
    explicit SubTitlesError(Kind kind, std::optional<qint64> value = std::nullopt, QString extension = {});
    SubTitlesError(Kind kind, qint64 value) : SubTitlesError(kind, std::optional<qint64>(value)) {}

    Kind m_kind;
    std::optional<qint64> m_value;
    QString m_fileExtension;
    std::string m_what;
};
