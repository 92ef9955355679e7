#include "media/MediaChapters.h"
#include "media/MediaKit.h"
#include "texts/Texts.h"

#include "shared/LogMan.h"
#include "velkkit/DomainError.h"
#include "velkkit/StringExt.h"

#include <nlohmann/json.hpp>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <filesystem>

namespace MediaKit {
namespace {

std::optional<qint64> wholeSeconds(const nlohmann::json& element, const char* key) {
    if (!element.contains(key) || !element[key].is_string())
        return std::nullopt;
    bool ok = false;
    const double seconds = QString::fromStdString(element[key].get<std::string>()).toDouble(&ok);
    // Values beyond what milliseconds can hold are not times ffprobe writes.
    if (!ok || !std::isfinite(seconds) || std::fabs(seconds) > 9.0e12)
        return std::nullopt;
    return qint64(std::trunc(seconds));
}

} // namespace

QList<MediaChapter> chaptersFromProbe(const QString& chaptersArrayJSON) {
    const auto array = nlohmann::json::parse(chaptersArrayJSON.toStdString(), nullptr, false);
    QList<MediaChapter> chapters;
    if (!array.is_array())
        return chapters;
    for (size_t i = 0; i < array.size(); ++i) {
        const auto& element = array[i];
        if (!element.contains("tags") || !element["tags"].is_object() || !element["tags"].contains("title") ||
            !element["tags"]["title"].is_string())
            continue;
        MediaChapter chapter;
        chapter.mOrder = int(chapters.size());
        chapter.title = String::unescapedJSONText(QString::fromStdString(element["tags"]["title"].get<std::string>()));
        chapter.startTime = wholeSeconds(element, "start_time").value_or(0);
        chapter.endTime = wholeSeconds(element, "end_time");
        if (chapter.mOrder == int(array.size()) - 1)
            chapter.endTime.reset();
        chapters.append(chapter);
    }
    return chapters;
}

QString chaptersMetadataText(const QList<MediaChapter>& chapters, qint64 audioLenMs) {
    QString text = QStringLiteral(";FFMETADATA1\n\n");
    const qint64 defaultEnd = audioLenMs != 0 ? audioLenMs : 99999999;
    for (qsizetype i = 0; i < chapters.size(); ++i) {
        const auto& c = chapters[i];
        text += QStringLiteral("[CHAPTER]\nTIMEBASE=1/1000\nSTART=%1\nEND=%2\ntitle=")
                    .arg(c.startTime * 1000)
                    .arg(c.endTime ? *c.endTime * 1000 : defaultEnd) +
                escapeFFMetadata(c.title) + u'\n';
        if (i + 1 < chapters.size())
            text += u'\n';
    }
    return text;
}

void injectChaptersUseSandbox(const QString& mediaFile, const QString& chaptersFile, const QString& projectSandboxPath,
                              const CancelToken& cancel) {
    const QFileInfo media(mediaFile);
    const QString output =
        QDir(projectSandboxPath)
            .filePath(String::deletingPathExtension(media.fileName()) + QStringLiteral("_chapters.") + media.suffix());
    if (!QDir().mkpath(projectSandboxPath))
        throw error(projectNotAccessible, Texts::textProjectNotAccessable() + u' ' + projectSandboxPath);
    const QStringList arguments{QStringLiteral("-hide_banner"),
                                QStringLiteral("-y"),
                                QStringLiteral("-i"),
                                mediaFile,
                                QStringLiteral("-i"),
                                chaptersFile,
                                QStringLiteral("-map"),
                                QStringLiteral("0"),
                                QStringLiteral("-map_metadata"),
                                QStringLiteral("1"),
                                QStringLiteral("-codec"),
                                QStringLiteral("copy"),
                                output};
    LogMan::app().trace(
        QStringLiteral(
            "Quillon_Dirivarar/MediaKit->injectChaptersUseSandbox(mediaFile:chaptersFile:projectSandboxPath:) ") +
        commandText(arguments));
    const auto session = FFmpegSession::execute(arguments, cancel);
    const QString out = session->allLogsAsString().value_or(QString()).trimmed();
    if (!FFmpegSession::isSuccess(session->returnCode())) {
        // A partial copy must not be taken for the chaptered file later.
        QFile::remove(output);
        throw error(4026, Texts::textInjectChaptersFailed() + u' ' + out);
    }
    LogMan::app().info(QStringLiteral("inject chapters ") + out);
    // One rename replaces the media file, so no moment passes without either file.
    std::error_code failure;
    std::filesystem::rename(output.toStdString(), mediaFile.toStdString(), failure);
    if (failure)
        throw error(4026, Texts::textInjectChaptersFailed() + QStringLiteral(" cannot move ") + output +
                              QStringLiteral(": ") + QString::fromStdString(failure.message()));
}

} // namespace MediaKit
