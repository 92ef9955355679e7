// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/MediaExports.h"
#include "media/MediaKit.h"
#include "media/MediaKit_p.h"
#include "texts/LanguageNames.h"
#include "texts/Texts.h"

#include "data/LangDBHelper.h"
#include "data/ProjectDBHelper.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/objectstore/ObjectStoreError.h"
#include "platform/objectstore/StoreReserve.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "shared/LogMan.h"
#include "shared/MFileBook.h"
#include "shared/StoreFailure.h"
#include "subtitles/ExportKit.h"
#include "velkkit/DomainError.h"
#include "velkkit/MText.h"
#include "velkkit/StringExt.h"
#include "velkkit/WorkRunner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace MediaKit {
namespace {

// Whether the SRT written for the export times any row ("00:00:01,000 --> …").
bool holdsCues(const QString& srtPath) {
    QFile file(srtPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.read(1 << 16).contains("-->");
}

// The export's state on its project row. A progress the store refuses (a
// full disk) is left out; the clearing at the end is written in the room
// kept for endings and, refused even so, told: the export's end still comes,
// and its failure is said.
void writeExportState(const QString& projectId, const std::optional<QString>& text) {
    const auto change = [&](WriteTxn& txn) {
        txn.modify<RProject>(projectId, [&](RProject& p) { p.exportState = text; });
    };
    try {
        if (text)
            ObjectStore::write(change);
        else
            ObjectStore::writeEnding(change);
    } catch (const ObjectStoreError& error) {
        LogMan::app().error(QStringLiteral("the export's state was not stored: ") + error.message());
        if (!text)
            StoreFailure::tell(error);
    }
}

// The export's ffmpeg run into the partial file beside the output, reporting
// the share of the audio done when its length is known, and the commit of
// the finished file. What the user is told of a failure, naming the output;
// none when the file is in place, or after a cancel. Nothing is left at the
// output's name when it fails.
std::optional<QString> runAudioMP4Export(const QStringList& arguments, const QString& outputPath, double totalMs,
                                         const CancelToken& cancel, const Progress& progress) {
    QString failure;
    const QString partial = partialOutputPath(outputPath);
    const auto code = detail::runSession(
        arguments, cancel,
        [totalMs, &progress](double ms) {
            if (totalMs != 0 && progress)
                progress(ms / totalMs);
        },
        [&failure, &outputPath](const std::shared_ptr<FFmpegSession>& session) {
            const std::optional<int> result = resumeWithFFmpegResult(session);
            if (session && !FFmpegSession::isSuccess(result) && !session->isCancelled())
                failure = runFailureText(*session, outputPath);
            return result;
        });
    if (FFmpegSession::isSuccess(code) && !cancel.isCancelled() &&
        commitMediaOutput(partial, outputPath, totalMs > 0 ? std::optional(totalMs / 1000.0) : std::nullopt,
                          &failure)) {
        detail::analyticsEvent(QStringLiteral("export audio mp4"));
        return std::nullopt;
    }
    QFile::remove(partial);
    // Nor may a file left at the target by an older run pass for this export.
    QFile::remove(outputPath);
    if (cancel.isCancelled())
        return std::nullopt;
    detail::analyticsEvent(QStringLiteral("export audio mp4 fail"));
    return failure.isEmpty() ? outputFailedText(outputPath, MText::sysFailed()) : failure;
}

} // namespace

QString appleLocaleIso6392(const std::optional<QString>& localeId) {
    if (!localeId)
        return QStringLiteral("eng");
    const std::optional<QString> locale = canonicalLocaleId(*localeId);
    static const std::pair<const char*, const char*> prefixes[] = {
        {"en_", "eng"}, {"de_", "deu"}, {"it_", "ita"}, {"zh_", "zho"}, {"pt_", "por"}};
    for (const auto& [prefix, code] : prefixes) {
        if (locale->startsWith(QLatin1String(prefix)))
            return QString::fromLatin1(code);
    }
    static const std::pair<const char*, const char*> exact[] = {
        {"ja_JP", "jpn"}, {"fr_FR", "fra"}, {"ko_KR", "kor"}, {"yue_CN", "zho"}, {"ar_SA", "ara"}};
    for (const auto& [name, code] : exact) {
        if (*locale == QLatin1String(name))
            return QString::fromLatin1(code);
    }
    return QStringLiteral("eng");
}

QString audioMp4LanguageCode(const RProject& project) {
    if (project.engine == TranscribeEngine::apple)
        return appleLocaleIso6392(project.modelApple);
    std::optional<RLang> lang = ObjectStore::object<RLang>(QStringLiteral("en"));
    const QString& code = project.lang;
    if (!code.isEmpty() && code != QLatin1String("en") && code != QLatin1String("auto")) {
        // The catalogue logs the missing row itself.
        if (auto found = LangDBHelper::lang(code))
            lang = std::move(found);
    }
    return lang && lang->iso6392 ? *lang->iso6392 : QStringLiteral("eng");
}

QString audioMp4OutputPath(const QString& folder, const QString& fileName) {
    const QString name = projectNameFileComponent(String::deletingPathExtension(fileName));
    return QDir(folder).filePath(name + QStringLiteral(".mp4"));
}

QStringList audioMp4Arguments(const QString& wavPath, const QString& srtPath, const QString& languageCode,
                              const QString& outputPath, double audioSeconds) {
    // "-shortest" counts the subtitle track too (the audio stops with the last
    // row) and runs the one-frame-per-second picture on for the encoder's
    // delay; the audio's own length bounds every track instead.
    const QStringList length = audioSeconds > 0
                                   ? QStringList{QStringLiteral("-t"), QString::number(audioSeconds, 'f', 3)}
                                   : QStringList{QStringLiteral("-shortest")};
    const bool subtitles = !srtPath.isEmpty();
    return QStringList{QStringLiteral("-y")} + detail::blackPictureInput() +
           QStringList{QStringLiteral("-i"), wavPath} +
           (subtitles ? QStringList{QStringLiteral("-i"), srtPath} : QStringList()) + detail::stillPictureEncoder() +
           QStringList{QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-b:a"), QStringLiteral("128k")} +
           (subtitles ? QStringList{QStringLiteral("-c:s"), QStringLiteral("mov_text")} : QStringList()) + length +
           QStringList{QStringLiteral("-threads"), QStringLiteral("0")} +
           (subtitles ? QStringList{QStringLiteral("-metadata:s:s:0"), QStringLiteral("language=") + languageCode}
                      : QStringList()) +
           QStringList{outputPath};
}

void exportAudioMP4(const WorkRunner& runner, const RProject& project, const RTask& task, const QString& folder,
                    const OutputTarget::Asking& asking, const AudioMp4Finished& finished) {
    // The stored record, not the caller's copy, says whether an export runs.
    const RProject frozen = ObjectStore::object<RProject>(project.projectId).value_or(project);
    if (frozen.exportState)
        throw DomainError::text(Texts::textThereIsAnOngoingExportTaskThatHasNotBeenComp());
    // The name is the media's own with ".mp4": a folder chosen beside an MP4
    // names the media itself, which is refused. Where another project's media
    // has that name (a "talk.wav" beside a "talk.mp4"), the next free name is
    // taken. Asked before anything is written.
    const QStringList inputs = frozen.mediaFiles() << frozen.defaultExportSrtPath();
    QString outputPath = audioMp4OutputPath(folder, frozen.fileName);
    if (OutputTarget::examine({outputPath}, inputs).mediaOfProject)
        outputPath = OutputTarget::avoidingKnownMedia(outputPath);
    if (!OutputTarget::approve(outputPath, inputs, asking))
        return;

    QString srtPath;
    try {
        const ExportContent content = task.showText1 ? ExportContent::both : ExportContent::source;
        srtPath = ExportKit::exportSrtFile(frozen, false, content, frozen.defaultExportSrtPath(), {},
                                           SettingsStore::read(SettingsKey::preview_srt_translate_first),
                                           SubtitleExportTarget::embed);
    } catch (const std::exception& e) {
        LogMan::app().error(QString::fromUtf8(e.what()));
        throw DomainError::text(Texts::textFailedToGenerateTheSrtFile());
    }

    const std::optional<QString> wavPath = frozen.audioWavPath();
    if (!wavPath)
        throw DomainError::text(MText::sysCantAccessFile());
    LogMan::app().trace(QStringLiteral("srtpath ") + srtPath);
    LogMan::app().trace(QStringLiteral("toFolder ") + folder);

    const QString projectId = frozen.projectId;
    const double totalMs = double(frozen.audioLen);
    // The media may have been put at the name since the question.
    refuseOutputOverSource(outputPath, inputs + QStringList{*wavPath, srtPath}, cutFailed);
    // An SRT of no rows is no subtitle track: ffmpeg refuses it as damaged data.
    const QStringList arguments =
        audioMp4Arguments(*wavPath, holdsCues(srtPath) ? srtPath : QString(), audioMp4LanguageCode(frozen),
                          partialOutputPath(outputPath), mediaDuration(*wavPath));
    LogMan::app().trace(commandText(arguments));

    writeExportState(projectId, Texts::textExporting());
    // Progress, the reveal and the final clearing reach the main thread in
    // the order they were made; the clearing comes even after a cancel.
    runner.run(
        nullptr,
        [arguments, outputPath, totalMs](const CancelToken& cancel, const Progress& progress) {
            return runAudioMP4Export(arguments, outputPath, totalMs, cancel, progress);
        },
        [projectId, folder, outputPath, finished](const WorkResult<std::optional<QString>>& result) {
            const bool made = result.succeeded() && !*result.value;
            // Only a folder an export was made into is offered again.
            if (made)
                SettingsStore::write(SettingsKey::latest_export_audiomp4_folder,
                                     MFileBook::addressText(QUrl::fromLocalFile(QDir(folder).absolutePath())));
            writeExportState(projectId, std::nullopt);
            std::optional<QString> failure;
            if (result.error)
                failure = result.error->localizedDescription();
            else if (result.value)
                failure = *result.value;
            if (finished)
                finished(failure, made ? outputPath : QString());
        },
        [projectId](double fraction) { writeExportState(projectId, percentText(fraction)); });
}

std::optional<QString> latestAudioMp4Folder(const MFileBook& book) {
    const QString latest = SettingsStore::read(SettingsKey::latest_export_audiomp4_folder);
    if (latest.isEmpty())
        return std::nullopt;
    const std::optional<QUrl> folder = book.restoreURL(latest);
    if (!folder || !folder->isLocalFile() || !QFileInfo(folder->toLocalFile()).isDir())
        throw DomainError::text(MText::sysCantAccessFile());
    // Access outside the sandbox needs no scope to be opened here.
    return folder->toLocalFile();
}

bool exportAudioMP4ToLatestFolder(const WorkRunner& runner, const MFileBook& book, const RProject& project,
                                  const RTask& task, const OutputTarget::Asking& asking,
                                  const AudioMp4Finished& finished) {
    const std::optional<QString> folder = latestAudioMp4Folder(book);
    if (!folder)
        return false;
    exportAudioMP4(runner, project, task, *folder, asking, finished);
    return true;
}

} // namespace MediaKit
