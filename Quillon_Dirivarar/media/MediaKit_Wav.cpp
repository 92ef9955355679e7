#include "media/AVFKit.h"
#include "media/MediaKit.h"
#include "media/MediaKit_p.h"
#include "media/WavExtraction.h"
#include "media/WavFile.h"
#include "texts/Texts.h"
#include "vocab/AudioTrack.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "shared/LogMan.h"
#include "shared/Utility.h"
#include "velkkit/DomainError.h"
#include "velkkit/StringExt.h"
#include "velkkit/VelkApp.h"

#include <nlohmann/json.hpp>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

extern "C" {
#include <libavutil/channel_layout.h>
}

namespace MediaKit {

namespace detail {
void analyticsEvent(const QString& name) {
    if (SettingsStore::read(SettingsKey::enable_analytics))
        LogMan::app().debug(QStringLiteral("analytics event: ") + name);
}
} // namespace detail

namespace {

bool isVideoFile(const QString& path) {
    return Utility::isVideoFile(QUrl::fromLocalFile(path));
}

// True when the named layout has a front centre channel.
bool layoutHasCentre(const std::optional<QString>& layoutName) {
    if (!layoutName)
        return false;
    AVChannelLayout layout{};
    const QByteArray name = layoutName->toUtf8();
    if (av_channel_layout_from_string(&layout, name.constData()) < 0)
        return false;
    const bool has = av_channel_layout_index_from_channel(&layout, AV_CHAN_FRONT_CENTER) >= 0;
    av_channel_layout_uninit(&layout);
    return has;
}

const QString kCleaningChain = QStringLiteral("highpass=f=200, lowpass=f=3000, afftdn");

// The channel handling of the chosen stream, with the cleaning chain in the
// same filter chain: a later "-af" would replace an earlier "-filter:a".
QStringList channelArguments(const AudioTrack& chosen, RDenoise denoise) {
    const bool cleaning = denoise == RDenoise::dialoguenhance;
    if (chosen.channels >= 3 && layoutHasCentre(chosen.channel_layout)) {
        QString chain = denoise == RDenoise::denoiseChannelCenter
                            ? QStringLiteral("pan=mono|c0=FC")
                            : QStringLiteral("pan=mono|c0=0.7*FC+0.15*FL+0.15*FR");
        if (cleaning)
            chain += QStringLiteral(", ") + kCleaningChain;
        return {QStringLiteral("-filter:a"), chain};
    }
    QStringList arguments{QStringLiteral("-ac"), QStringLiteral("1")};
    if (cleaning)
        arguments << QStringLiteral("-af") << kCleaningChain;
    return arguments;
}

AudioTrack chosenTrack(const QString& audioChannelsMeta, int audioSelected) {
    for (const AudioTrack& track : AudioTrack::parseList(audioChannelsMeta, audioSelected))
        if (track.idx == audioSelected)
            return track;
    return AudioTrack{};
}

struct Run {
    WavExtractTarget& target;
    QString mediaPath;
    std::optional<QString> permissionPath;
    QString name;
    bool avFoundationOnly = false;
    QStringList arguments;

    [[noreturn]] void fail(qint64 code, const QString& projectMessage, const QString& description) {
        target.markAudioExtractFailed(projectMessage);
        throw error(code, description);
    }
};

void checkAccess(Run& run) {
    const QString diagnostics = mediaAccessDiagnostics(run.mediaPath, run.permissionPath);
    if (URL::isInAppContainer(*run.permissionPath))
        return;
    const QFileInfo media(run.mediaPath);
    if (!media.exists()) {
        detail::breadcrumb(QStringLiteral("extractWav: File does not exist - ") + diagnostics);
        run.fail(cannotReachMedia, QStringLiteral("File not found: ") + run.name,
                 Texts::textCantAccessMediaFile() + QStringLiteral(" [File not found: ") + run.name + u']');
    }
    // Access to a local file is granted when the process may read it.
    if (!media.isReadable()) {
        detail::breadcrumb(QStringLiteral("extractWav: startAccessingSecurityScopedResource fail - ") + diagnostics);
        run.fail(cannotReachMedia, QStringLiteral("Cannot access file: ") + run.name,
                 Texts::textCantAccessMediaFile() + u' ' + run.name);
    }
}

int audioCount(Run& run, const QString& audioMeta) {
    int count = int(audioMeta.split(u'\n', Qt::SkipEmptyParts).size());
    if (count == 0)
        count = getMediaAudioChannelsCountByFFprobe(run.mediaPath);
    if (count == 0) {
        count = getMediaAudioTracksCountByAVFoundation(run.mediaPath);
        if (count > 0) {
            LogMan::app().info(
                QStringLiteral("AVFoundation detected %1 audio track(s) that FFprobe missed").arg(count));
            run.avFoundationOnly = true;
        }
    }
    if (count > 0)
        return count;
    run.target.markAudioExtractFailed(QStringLiteral("Audio channel is 0"));
    detail::breadcrumb(QStringLiteral("getMediaAudioChannelsMetaInfoDebug result: ") + streamSummary(run.mediaPath));
    detail::breadcrumb(QStringLiteral("mediaAudioMeta -> ") + audioMeta);
    detail::breadcrumb(QStringLiteral("media meta is ") + mediaInfoText(run.mediaPath) + u' ' + run.name + u' ' +
                       QString::number(QFileInfo(run.mediaPath).size()));
    const QString extension = QFileInfo(run.mediaPath).suffix().toLower();
    const QString message = QStringLiteral("No audio track detected in ") +
                            (extension.isEmpty() ? QStringLiteral("media") : u'.' + extension) +
                            QStringLiteral(" file");
    detail::breadcrumb(QStringLiteral("extractWav failed: ") + message);
    throw error(noAudio, Texts::textExtractMediaToWavFail() + QStringLiteral(" \n") + message);
}

std::optional<QString> chaptersArray(const std::optional<QString>& json) {
    if (!json)
        return std::nullopt;
    const auto parsed = nlohmann::json::parse(json->toStdString(), nullptr, false);
    if (parsed.is_discarded() || !parsed.contains("chapters") || !parsed["chapters"].is_array() ||
        parsed["chapters"].empty())
        return std::nullopt;
    return QString::fromStdString(parsed["chapters"].dump());
}

// Runs the conversion; the session's logs land in logs when it fails.
std::optional<int> convert(Run& run, const QString& wavPath, QString& logs, const CancelToken& cancel) {
    return detail::runSession(
        run.arguments, cancel, [&run](double ms) { run.target.writeAudioLen(qint64(ms)); },
        [&run, &logs, &wavPath](const std::shared_ptr<FFmpegSession>& session) -> std::optional<int> {
            if (!session)
                return 1;
            const auto code = session->returnCode();
            if (!code) {
                if (session->state() == FFmpegSession::State::failed)
                    if (const auto trace = session->failStackTrace())
                        detail::crashMessage(QStringLiteral("FFmpeg session failed: ") + *trace +
                                             QStringLiteral("\nCommand: ") + commandText(run.arguments));
                return 1;
            }
            if (FFmpegSession::isSuccess(code)) {
                logs.clear();
                run.target.markAudioExtracted(wavPath);
                return code;
            }
            logs = session->allLogsAsString().value_or(QString());
            LogMan::app().error(logs);
            return code;
        });
}

void afterSuccess(Run& run, const QString& wavPath, const QList<TMediaSubtitleInfo>& subtitles,
                  const CancelToken& cancel) {
    if (SettingsStore::read(SettingsKey::auto_wav_monitor_active) &&
        SettingsStore::read(SettingsKey::wav_export_strategy) == RWavExportStrategy::auto_)
        exportPyannoteWav(wavPath, run.target.projectId(), String::deletingPathExtension(run.target.projectName()));
    if (!subtitles.isEmpty() && !run.target.hasLatestImportedSubTask())
        extractEmbeddedSubtitles(subtitles, run.mediaPath, QFileInfo(wavPath).path(), run.target, cancel);
}

void fallback(Run& run, const QString& wavPath, const QString& logs, const QList<TMediaSubtitleInfo>& subtitles,
              const CancelToken& cancel) {
    LogMan::app().info(QStringLiteral("FFmpeg extraction failed, trying AVFoundation fallback..."));
    detail::breadcrumb(QStringLiteral("Attempting AVFoundation extraction fallback"));
    try {
        AVFKit::extractAudioTrack(run.mediaPath, wavPath);
    } catch (const DomainError& e) {
        QFile::remove(wavPath);
        LogMan::app().error(QStringLiteral("AVFoundation extraction also failed: ") + e.localizedDescription());
        detail::breadcrumb(QStringLiteral("AVFoundation fallback failed: ") + e.localizedDescription());
        const QString command = commandText(run.arguments);
        detail::crashMessage(QStringLiteral("FFmpeg returned error code: ") + logs + QStringLiteral("\nCommand: ") +
                             command);
        const QString report = u' ' + command + QStringLiteral(" failStack: ") + logs;
        if (logs.contains(QStringLiteral("unknown codec")))
            run.fail(unknownCodec, logs, Texts::textUnknownCodec() + report);
        run.fail(wavConversionFailed, logs, Texts::textExtractMediaToWavFail() + report);
    }
    run.target.markAudioExtracted(wavPath);
    if (run.avFoundationOnly)
        detail::analyticsEvent(QStringLiteral("✅AVFoundation Fallback Success"));
    else if (logs.contains(QStringLiteral("apac")))
        detail::analyticsEvent(QStringLiteral("✅APAC Success"));
    LogMan::app().info(QStringLiteral("AVFoundation extraction succeeded"));
    afterSuccess(run, wavPath, subtitles, cancel);
}

} // namespace

QStringList wavArguments(const QString& audioChannelsMeta, int audioCount, int audioSelected, RDenoise denoise) {
    const QStringList channels = channelArguments(chosenTrack(audioChannelsMeta, audioSelected), denoise);
    const QStringList pcm{QStringLiteral("-c:a"), QStringLiteral("pcm_s16le")};
    const QStringList plain =
        QStringList{QStringLiteral("-y"), QStringLiteral("-ar"), QStringLiteral("16000")} + channels + pcm;
    if (audioCount < 2)
        return plain;
    if (audioSelected >= 0 && audioSelected != AudioTrack::kPlaceholderIndex && denoise != RDenoise::merge)
        return QStringList{QStringLiteral("-y"), QStringLiteral("-map"), QStringLiteral("0:%1").arg(audioSelected),
                           QStringLiteral("-ar"), QStringLiteral("16000")} +
               channels + pcm;
    if (denoise == RDenoise::merge) {
        QString inputs;
        for (int i = 0; i < audioCount; ++i)
            inputs += QStringLiteral("[0:a:%1]").arg(i);
        return QStringList{QStringLiteral("-y"),
                           QStringLiteral("-filter_complex"),
                           inputs + QStringLiteral("amix=inputs=%1:normalize=0[aout]").arg(audioCount),
                           QStringLiteral("-map"),
                           QStringLiteral("[aout]"),
                           QStringLiteral("-ar"),
                           QStringLiteral("16000"),
                           QStringLiteral("-ac"),
                           QStringLiteral("1")} +
               pcm;
    }
    return plain;
}

void extractWav(WavExtractTarget& target, const CancelToken& cancel) {
    const auto mediaPath = target.mediaFilePath();
    if (!mediaPath) {
        detail::breadcrumb(QStringLiteral("mediaFileURL access fail: mediaFile is nil"));
        throw error(cannotReachMedia, Texts::textCantAccessMediaFile());
    }
    Run run{target, *mediaPath, target.permissionPath(), QFileInfo(*mediaPath).fileName()};
    if (!run.permissionPath) {
        detail::breadcrumb(QStringLiteral("permissionURL access fail: permissionURL is nil ") + run.mediaPath);
        throw error(noPermissionAddress, Texts::textItSeemThatYouEncounterTheFi());
    }
    checkAccess(run);

    double duration = mediaDuration(run.mediaPath);
    std::optional<VideoStreamInfo> video;
    SubtitleStreams subtitles;
    std::optional<QString> chapters;
    if (isVideoFile(run.mediaPath)) {
        video = videoStreamInfo(run.mediaPath);
        subtitles = subtitleStreams(run.mediaPath);
        chapters = probeChaptersJSON(run.mediaPath);
    }
    const QString audioMeta = getMediaAudioChannelsMeta(run.mediaPath);
    const int count = audioCount(run, audioMeta);

    MediaDescription description;
    description.audioChannelsMeta = audioMeta;
    description.audioChannels = count;
    description.channelsMeta = streamTypeList(run.mediaPath);
    description.isNoVideoStream = !description.channelsMeta.toLower().contains(QStringLiteral("video"));
    description.video = video;
    if (!subtitles.streams.isEmpty()) {
        description.ffSubCount = int(subtitles.streams.size());
        description.ffSubInfos = subtitles.text;
    }
    description.chaptersJSON = chaptersArray(chapters);
    target.writeMediaDescription(description);
    if (duration > 0)
        target.writeAudioAssetLen(qint64(duration * 1000));

    const QString wavPath = QDir(target.projectFolderPath()).filePath(QStringLiteral("audio.wav"));

    const AudioTrack chosen = chosenTrack(audioMeta, target.audioSelected());
    if (chosen.channels < 3 && target.storedDenoise() == RDenoise::denoiseChannelCenter)
        target.resetStoredDenoise();
    run.arguments = QStringList{QStringLiteral("-hide_banner"), QStringLiteral("-i"), run.mediaPath} +
                    wavArguments(audioMeta, count, target.audioSelected(), target.audioDenoise()) +
                    QStringList{wavPath};
    const QString command = commandText(run.arguments);
    LogMan::app().trace(command);

    QString logs;
    const auto code = convert(run, wavPath, logs, cancel);
    if (FFmpegSession::isSuccess(code)) {
        afterSuccess(run, wavPath, subtitles.streams, cancel);
        return;
    }
    // A failed run leaves no partial file to be taken for the project's audio.
    QFile::remove(wavPath);
    const QString report = u' ' + command + QStringLiteral(" failStack: ") + logs;
    if (logs.contains(QStringLiteral("moov atom not found")))
        run.fail(brokenContainer, logs, Texts::textExtractMediaToWavFail() + report);
    // A cancelled run stops here: the fallback would decode the whole media again.
    if (!cancel.isCancelled() &&
        (run.avFoundationOnly || logs.contains(QStringLiteral("unknown codec")) ||
         logs.contains(QStringLiteral("Invalid data found")) || logs.contains(QStringLiteral("Discarding corrupt")))) {
        fallback(run, wavPath, logs, subtitles.streams, cancel);
        return;
    }
    run.fail(wavConversionFailed, logs.isEmpty() ? QStringLiteral("ffmpeg failed") : logs,
             Texts::textExtractMediaToWavFail() + report);
}

QList<float> decodeWaveFile(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        detail::breadcrumb(QStringLiteral("decodeWaveFile: file not found at ") + path);
        throw error(cannotReachMedia, Texts::textCantAccessMediaFile() + QStringLiteral(" - audio.wav not found: ") +
                                          QFileInfo(path).fileName());
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw error(cannotReachMedia, Texts::textCantAccessMediaFile() + u' ' + file.errorString());
    const auto wav = parseWav(file.readAll());
    // The samples start where the "data" chunk starts, whatever the header's
    // length; anything but 16-bit integer PCM would read as noise.
    if (!wav || (wav->formatTag != 1 && wav->formatTag != 0xFFFE) || wav->bitsPerSample != 16)
        throw error(wavConversionFailed, Texts::textExtractMediaToWavFail() +
                                             QStringLiteral(" - not a 16-bit PCM WAV: ") + QFileInfo(path).fileName());
    QList<float> samples;
    const qsizetype count = wav->data.size() / 2;
    samples.reserve(count);
    const char* bytes = wav->data.constData();
    for (qsizetype i = 0; i < count; ++i) {
        const qint16 value = qint16(quint16(quint8(bytes[2 * i])) | quint16(quint8(bytes[2 * i + 1])) << 8);
        samples.append(std::clamp(float(value) / 32767.0f, -1.0f, 1.0f));
    }
    return samples;
}

QString safeFileComponent(const QString& name) {
    QString cleaned;
    cleaned.reserve(name.size());
    for (const QChar c : name)
        cleaned += (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control) ? u'_' : c;
    cleaned = cleaned.trimmed();
    if (cleaned.isEmpty() || cleaned.count(u'.') == cleaned.size())
        return QStringLiteral("_");
    return cleaned;
}

std::optional<QString> exportPyannoteWav(const QString& wavPath, const QString& projectId, const QString& baseName) {
    const auto folder = SettingsStore::read(SettingsKey::auto_wav_folder);
    if (!folder || !folder->isLocalFile())
        return std::nullopt;
    if (!QFileInfo(wavPath).isFile()) {
        LogMan::app().warn(QStringLiteral("exportPyannoteWav: source wav file not found at ") + wavPath);
        return std::nullopt;
    }
    const QDir dir(folder->toLocalFile());
    const QString exportPath = dir.filePath(safeFileComponent(projectId + QStringLiteral(".wav")));
    if (QFileInfo(exportPath).isFile() && !QFile::remove(exportPath)) {
        LogMan::app().error(QStringLiteral("cannot remove ") + exportPath);
        return std::nullopt;
    }
    if (!QFile::copy(wavPath, exportPath)) {
        LogMan::app().error(QStringLiteral("cannot copy ") + wavPath + QStringLiteral(" to ") + exportPath);
        return std::nullopt;
    }
    const QString marker = dir.filePath(safeFileComponent(projectId + u'-' + baseName + QStringLiteral(".md")));
    QFile markerFile(marker);
    if (!markerFile.open(QIODevice::Append) ||
        !markerFile.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime)) {
        LogMan::app().error(QStringLiteral("cannot touch ") + marker + QStringLiteral(": ") + markerFile.errorString());
        return std::nullopt;
    }
    LogMan::app().info(QStringLiteral("project ") + baseName + QStringLiteral(" pyannote wav auto created -> ") +
                       exportPath + u' ');
    return exportPath;
}

} // namespace MediaKit
