#include "media/MediaExports.h"
#include "media/MediaKit.h"
#include "media/MediaKit_p.h"
#include "texts/Texts.h"

#include "data/LangDBHelper.h"
#include "data/ProjectDBHelper.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "shared/LogMan.h"
#include "shared/MFileBook.h"
#include "subtitles/ExportKit.h"
#include "velkkit/MText.h"
#include "velkkit/StringExt.h"
#include "velkkit/URLExt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>
#include <QUrl>

namespace MediaKit {
namespace {

// Queued behind every earlier hand-over, so progress texts, the reveal and the
// final clearing arrive in the order they were sent.
void onMainThread(std::function<void()> fn) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(fn), Qt::QueuedConnection);
}

void writeExportState(const QString& projectId, const std::optional<QString>& text) {
    ObjectStore::write(
        [&](WriteTxn& txn) { txn.modify<RProject>(projectId, [&](RProject& p) { p.exportState = text; }); });
}

struct AudioMp4Job {
    QString projectId;
    double totalMs = 0;
    QString commandLine;
    QString outputPath;
    QString folder;
    AudioMp4Finished finished;
};

void runAudioMP4Export(const AudioMp4Job& job) {
    const auto code = detail::waitForSession(
        job.commandLine,
        [&job](double ms) {
            if (job.totalMs == 0)
                return;
            const QString text = percentText(ms / job.totalMs);
            onMainThread([id = job.projectId, text] { writeExportState(id, text); });
        },
        [&job](const std::shared_ptr<FFmpegSession>& session) {
            return resumeWithFFmpegResult(session, job.commandLine);
        });
    const bool success = FFmpegSession::isSuccess(code);
    if (success) {
        detail::analyticsEvent(QStringLiteral("export audio mp4"));
        onMainThread([folder = job.folder, output = job.outputPath] { URL::open(folder, {output}); });
    } else {
        detail::analyticsEvent(QStringLiteral("export audio mp4 fail"));
        // A file left by this run or an earlier one must not pass for the result.
        QFile::remove(job.outputPath);
    }
    onMainThread([id = job.projectId, finished = job.finished, success] {
        writeExportState(id, std::nullopt);
        if (finished)
            finished(success);
    });
}

} // namespace

QString appleLocaleIso6392(const std::optional<QString>& locale) {
    if (!locale)
        return QStringLiteral("eng");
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

QString audioMp4CommandLine(const QString& wavPath, const QString& srtPath, const QString& languageCode,
                            const QString& outputPath, double audioSeconds) {
    // "-shortest" counts the subtitle track too (the audio stops with the last
    // row) and runs the one-frame-per-second picture on for the encoder's
    // delay; the audio's own length bounds every track instead.
    const QString length =
        audioSeconds > 0 ? QStringLiteral("-t %1").arg(audioSeconds, 0, 'f', 3) : QStringLiteral("-shortest");
    return QStringLiteral("-y -f lavfi -i color=c=black:s=1280x720:r=1 -i ") + quotePath(wavPath) +
           QStringLiteral(" -i ") + quotePath(srtPath) +
           QStringLiteral(" -c:v libx264 -preset ultrafast -crf 30 -tune stillimage -pix_fmt yuv420p -c:a aac "
                          "-b:a 128k -c:s mov_text ") +
           length + QStringLiteral(" -threads 0 -metadata:s:s:0 language=") + languageCode + u' ' +
           quotePath(outputPath);
}

bool exportAudioMP4(const RProject& project, const RTask& task, const QString& folder,
                    const AudioMp4Finished& finished) {
    // The stored record, not the caller's copy, says whether an export runs.
    const RProject frozen = ObjectStore::object<RProject>(project.projectId).value_or(project);
    if (frozen.exportState) {
        detail::showAlert(Texts::textThereIsAnOngoingExportTaskThatHasNotBeenComp());
        return false;
    }

    QString srtPath;
    try {
        const ExportContent content = task.showText1 ? ExportContent::both : ExportContent::source;
        srtPath = ExportKit::exportSrtFile(frozen, false, content, frozen.defaultExportSrtPath(), {},
                                           SettingsStore::read(SettingsKey::preview_srt_translate_first),
                                           SubtitleExportTarget::embed);
    } catch (const std::exception& e) {
        LogMan::app().error(QString::fromUtf8(e.what()));
        detail::showAlert(Texts::textFailedToGenerateTheSrtFile());
        return false;
    }

    const std::optional<QString> wavPath = frozen.audioWavPath();
    if (!wavPath) {
        detail::showAlert(MText::sysCantAccessFile());
        return false;
    }
    LogMan::app().trace(QStringLiteral("srtpath ") + srtPath);
    LogMan::app().trace(QStringLiteral("toFolder ") + folder);

    AudioMp4Job job;
    job.projectId = frozen.projectId;
    job.totalMs = double(frozen.audioLen);
    job.outputPath = audioMp4OutputPath(folder, frozen.fileName);
    job.commandLine =
        audioMp4CommandLine(*wavPath, srtPath, audioMp4LanguageCode(frozen), job.outputPath, mediaDuration(*wavPath));
    job.folder = folder;
    job.finished = finished;
    LogMan::app().trace(job.commandLine);

    writeExportState(frozen.projectId, Texts::textExporting());
    QThreadPool::globalInstance()->start([job] { runAudioMP4Export(job); });
    SettingsStore::write(SettingsKey::latest_export_audiomp4_folder,
                         MFileBook::addressText(QUrl::fromLocalFile(QDir(folder).absolutePath())));
    return true;
}

bool exportAudioMP4ToLatestFolder(const RProject& project, const RTask& task, const AudioMp4Finished& finished) {
    const QString latest = SettingsStore::read(SettingsKey::latest_export_audiomp4_folder);
    if (latest.isEmpty())
        return false;
    const std::optional<QUrl> folder = MFileBook::shared().restoreURL(latest);
    if (!folder || !folder->isLocalFile() || !QFileInfo(folder->toLocalFile()).isDir()) {
        detail::showAlert(MText::sysCantAccessFile());
        return false;
    }
    // Access outside the sandbox needs no scope to be opened here.
    return exportAudioMP4(project, task, folder->toLocalFile(), finished);
}

} // namespace MediaKit
