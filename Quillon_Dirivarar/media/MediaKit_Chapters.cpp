// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/MediaChapters.h"
#include "media/MediaKit.h"
#include "texts/Texts.h"

#include "data/ChapterDBHelper.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"
#include "velkkit/DomainError.h"
#include "velkkit/FileWrite.h"
#include "velkkit/StringExt.h"
#include "velkkit/VelkApp.h"

#include <nlohmann/json.hpp>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <filesystem>

namespace MediaKit {
namespace {

// Reads a time that ffprobe writes as a JSON string, such as "12.900000", and drops the fraction
// towards zero, giving 12. A missing key, a JSON number or text that is not a number gives no
// value, so the caller decides what stands in for it.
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

// Takes the bare chapters array, not the object around it. Parsing runs with exceptions off:
// broken JSON yields a discarded value, which is not an array, and so gives an empty list like any
// other wrong type.
QList<RChapter> chaptersFromProbe(const QString& chaptersArrayJSON) {
    const auto array = nlohmann::json::parse(chaptersArrayJSON.toStdString(), nullptr, false);
    QList<RChapter> chapters;
    if (!array.is_array())
        return chapters;
    for (size_t i = 0; i < array.size(); ++i) {
        const auto& element = array[i];
        // Each level is checked before it is indexed, since a const JSON value must not be asked
        // for a key it lacks. A chapter without a text title is left out.
        if (!element.is_object() || !element.contains("tags") || !element["tags"].is_object() ||
            !element["tags"].contains("title") || !element["tags"]["title"].is_string())
            continue;
        RChapter chapter;
        // The order counts the chapters kept so far, not the place in the array, so it has no
        // gaps: if the second of three has no title, the third gets order 1.
        chapter.mOrder = chapters.size();
        chapter.title = String::unescapedJSONText(QString::fromStdString(element["tags"]["title"].get<std::string>()));
        // An unreadable start counts as 0, while an unreadable end stays absent.
        chapter.startTime = wholeSeconds(element, "start_time").value_or(0);
        chapter.endTime = wholeSeconds(element, "end_time");
        if (chapter.mOrder == qint64(array.size()) - 1)
            chapter.endTime.reset();
        chapters.append(chapter);
    }
    return chapters;
}

// Works inside the caller's write transaction and opens none of its own. The result counts the
// titled chapters stored, which can be fewer than the array holds.
int importChaptersFromProbe(WriteTxn& txn, const QString& projectId, const QString& chaptersArrayJSON) {
    const QList<RChapter> chapters = chaptersFromProbe(chaptersArrayJSON);
    ChapterDBHelper::replaceChapters(txn, projectId, chapters);
    LogMan::app().info(QStringLiteral("imported %1 chapter(s) from the media of ").arg(chapters.size()) + projectId);
    return int(chapters.size());
}

// Probes and checks the media before any write begins, so the transaction is not held open while
// ffprobe runs. A failed probe or media without chapters returns no value and leaves the project's
// chapters untouched; 0 means chapters were found but none had a title.
std::optional<int> importChapters(const QString& projectId, const QString& mediaPath) {
    const auto probed = probeChaptersJSON(mediaPath);
    if (!probed)
        return std::nullopt;
    const auto parsed = nlohmann::json::parse(probed->toStdString(), nullptr, false);
    if (!parsed.is_object() || !parsed.contains("chapters") || !parsed["chapters"].is_array() ||
        parsed["chapters"].empty())
        return std::nullopt;
    // The inner array is turned back into text because chaptersFromProbe expects it without the
    // surrounding "chapters" object.
    const QString array = QString::fromStdString(parsed["chapters"].dump());
    return ObjectStore::write([&](WriteTxn& txn) { return importChaptersFromProbe(txn, projectId, array); });
}

// Writes a chaptered copy into the sandbox folder, then renames it over the media file. All
// streams come from the media (input 0) and are copied without encoding; the global metadata comes
// from the chapters file (input 1), so it takes the place of the media's own.
void injectChaptersUseSandbox(const QString& mediaFile, const QString& chaptersFile, const QString& projectSandboxPath,
                              const CancelToken& cancel) {
    const QFileInfo media(mediaFile);
    // The copy keeps the media's extension because ffmpeg picks the container by it: "talk.mp4"
    // becomes "talk_chapters.mp4".
    const QString output =
        QDir(projectSandboxPath)
            .filePath(String::deletingPathExtension(media.fileName()) + QStringLiteral("_chapters.") + media.suffix());
    if (!VelkApp::makePath(projectSandboxPath))
        throw error(projectNotAccessible, Texts::textProjectNotAccessable() + u' ' + projectSandboxPath);
    // The chapters come from the chapters file too: by default ffmpeg would
    // keep those of the first input that has any, the media's own.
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
                                QStringLiteral("-map_chapters"),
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
        // The whole log goes to the program's log, while the error carries only the short reason.
        LogMan::app().error(QStringLiteral("inject chapters failed: ") + out);
        throw error(4026, Texts::textInjectChaptersFailed() + u' ' + runFailureReason(*session));
    }
    LogMan::app().info(QStringLiteral("inject chapters ") + out);
    // One rename replaces the media file, so no moment passes without either file.
    std::error_code failure;
    // A rename cannot cross file systems, so the sandbox folder has to be on the same one as the
    // media. The error_code form reports a failure instead of throwing, which lets it be raised
    // below as a DomainError naming the media file.
    std::filesystem::rename(output.toStdString(), mediaFile.toStdString(), failure);
    if (failure)
        throw error(4026, Texts::textInjectChaptersFailed() + u'\n' +
                              FileWrite::failureText(mediaFile, QString::fromStdString(failure.message())));
}

} // namespace MediaKit
