#include "subtitles/SubTitlesError.h"

SubTitlesError::SubTitlesError(Kind kind, std::optional<qint64> value, QString extension)
    : m_kind(kind), m_value(value), m_fileExtension(std::move(extension)) {
    m_what = description().toStdString();
}

SubTitlesError SubTitlesError::unsupportedFileType(const QString& fileExtension) {
    return SubTitlesError(Kind::unsupportedFileType, std::nullopt, fileExtension);
}

QString SubTitlesError::description() const {
    const auto at = [this](const char* text) {
        const qint64 v = m_value.value_or(-1);
        if (v < 0)
            return QStringLiteral("%1 at the end of the input").arg(QLatin1String(text));
        return QStringLiteral("%1 on line %2").arg(QLatin1String(text)).arg(v + 1);
    };
    switch (m_kind) {
    case Kind::unsupportedFileType:
        return QStringLiteral("No subtitle format for the file extension \"%1\"").arg(m_fileExtension);
    case Kind::invalidPosition:
        return QStringLiteral("Cue number is not an integer on line %1").arg(m_value.value_or(0));
    case Kind::invalidTime:
        return at("Unreadable time line");
    case Kind::startTimeAfterEndTime:
        return at("Cue ends before it starts");
    case Kind::missingText:
        return QStringLiteral("Cue without text at index %1").arg(m_value.value_or(0));
    case Kind::unexpectedEndOfCue:
        return at("Cue without timing or text");
    case Kind::invalidFile:
        return QStringLiteral("Not a subtitle file of this format");
    case Kind::unexpectedEOF:
        return QStringLiteral("The subtitle file ends in the middle of a cue");
    case Kind::invalidEncoding:
        return QStringLiteral("The text is not valid in the chosen text encoding");
    case Kind::coderGeneratesBinaryContent:
        return QStringLiteral("This subtitle format has no text form");
    case Kind::coderDoesntSupportEncoding:
        return QStringLiteral("This subtitle format can only be read");
    }
    return {};
}
