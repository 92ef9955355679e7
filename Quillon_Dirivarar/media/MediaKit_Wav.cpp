// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/AVFKit.h"
#include "media/LibavProbe.h"
#include "media/MediaInput.h"
#include "media/MediaKit.h"
#include "media/MediaKit_p.h"
#include "media/WavExtraction.h"
#include "media/WavFile.h"
#include "media/WrittenFileHold.h"
#include "texts/Texts.h"
#include "vocab/AudioTrack.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "shared/LogMan.h"
#include "shared/Utility.h"
#include "velkkit/DomainError.h"
#include "velkkit/FileWrite.h"
#include "velkkit/StringExt.h"
#include "velkkit/VelkApp.h"

#include <nlohmann/json.hpp>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QUrl>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include <unistd.h>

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

// Why ffmpeg could not convert the media, in the interface language: the
// kind of error its last line names. Its log and the command are in the
// program's log.
QString conversionReason(const QString& logs) {
    return logs.trimmed().isEmpty() ? Texts::textFfmpegFailed() : mediaReasonInWords(lastLogLine(logs));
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
    // A cancelled run (the program quits, a newer choice replaces it) is no
    // failure of the media: the project keeps its state for the run that
    // follows, or for the repair at the next launch, which starts it over.
    [[noreturn]] void cancelled() {
        throw error(wavConversionFailed, Texts::textExtractMediaToWavFail() + u' ' + Texts::textCancelled());
    }
};

// The reason is told in the interface language: the project's row keeps it,
// and the alert gives it after the general words.
[[noreturn]] void failAccess(Run& run, const QString& reason) {
    run.fail(cannotReachMedia, reason, Texts::textCantAccessMediaFile() + QStringLiteral(" [") + reason + u']');
}

void checkAccess(Run& run) {
    const QString diagnostics = mediaAccessDiagnostics(run.mediaPath, run.permissionPath);
    if (URL::isInAppContainer(*run.permissionPath))
        return;
    const MediaObstacle obstacle = mediaObstacleOf(run.mediaPath);
    switch (obstacle) {
    case MediaObstacle::none:
        return;
    case MediaObstacle::missing:
        detail::breadcrumb(QStringLiteral("extractWav: File does not exist - ") + diagnostics);
        break;
    case MediaObstacle::nameNotReadable:
        detail::breadcrumb(QStringLiteral("extractWav: File name is not valid UTF-8 - ") + diagnostics);
        break;
    case MediaObstacle::noPermission:
        detail::breadcrumb(QStringLiteral("extractWav: A folder on the path cannot be entered - ") + diagnostics);
        break;
    case MediaObstacle::notRegularFile:
        // A named pipe or a device would block the probe or never end.
        detail::breadcrumb(QStringLiteral("extractWav: Not a regular file - ") + diagnostics);
        break;
    case MediaObstacle::notReadable:
        // Access to a local file is granted when the process may read it.
        detail::breadcrumb(QStringLiteral("extractWav: startAccessingSecurityScopedResource fail - ") + diagnostics);
        break;
    }
    failAccess(run, mediaObstacleText(obstacle, run.name));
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
    // A file that libav cannot read at all is empty or no media (or damaged
    // beyond its header), which says more than that it has no audio.
    const qint64 size = QFileInfo(run.mediaPath).size();
    const auto probe = LibavProbe::probe(run.mediaPath);
    if (size == 0 || !probe.media) {
        const QString cause = size == 0 ? Texts::textTheFileIsEmpty1().arg(run.name)
                                        : Texts::textNotAMediaFileOrTheFileIsDamaged1().arg(run.name);
        detail::breadcrumb(QStringLiteral("extractWav failed: ") + cause + QStringLiteral(" - ") + probe.error);
        run.fail(noAudio, cause, Texts::textExtractMediaToWavFail() + QStringLiteral(" \n") + cause);
    }
    run.target.markAudioExtractFailed(Texts::textAudioChannelIs0());
    detail::breadcrumb(QStringLiteral("getMediaAudioChannelsMetaInfoDebug result: ") + streamSummary(run.mediaPath));
    detail::breadcrumb(QStringLiteral("mediaAudioMeta -> ") + audioMeta);
    detail::breadcrumb(QStringLiteral("media meta is ") + mediaInfoText(run.mediaPath) + u' ' + run.name + u' ' +
                       QString::number(QFileInfo(run.mediaPath).size()));
    const QString message = Texts::textNoAudioTrackDetectedInTheFile1().arg(run.name);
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

// The length of the audio the conversion takes, as the container declares it:
// the chosen stream, or the shortest audio stream when ffmpeg picks one or all
// are mixed. The allowance covers the samples the codec adds (its priming and
// padding), the last frame and the resampler.
struct DeclaredLength {
    double seconds = 0;
    double allowance = 0;
};

std::optional<DeclaredLength> declaredAudioLength(const LibavProbe::Media& media, int selected, RDenoise denoise) {
    const bool oneStream = selected >= 0 && selected != AudioTrack::kPlaceholderIndex && denoise != RDenoise::merge;
    std::optional<DeclaredLength> shortest;
    for (const auto& stream : media.streams) {
        if (stream.codecType != u"audio" || !stream.durationSeconds || (oneStream && stream.index != selected))
            continue;
        const double padding =
            stream.sampleRate > 0 ? double(stream.initialPadding + stream.trailingPadding) / stream.sampleRate : 0.0;
        if (!shortest || *stream.durationSeconds < shortest->seconds)
            shortest = DeclaredLength{*stream.durationSeconds, 0.5 + padding};
    }
    return shortest;
}

std::optional<double> wavSeconds(const QString& wavPath) {
    QFile file(wavPath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const auto layout = readWavLayout(file);
    if (!layout || layout->sampleRate <= 0)
        return std::nullopt;
    return double(layout->frames()) / layout->sampleRate;
}

// ffmpeg ends with success on a file whose data stops early (a copy cut short,
// a download that broke off), having converted what there was. A WAV that
// falls short of the declared length fails the extraction and is removed; when
// the lengths are only guessed from the bit rate, a warning is logged instead.
void requireWholeLength(Run& run, const QString& wavPath) {
    const auto probe = LibavProbe::probe(run.mediaPath);
    if (!probe.media)
        return;
    const auto declared = declaredAudioLength(*probe.media, run.target.audioSelected(), run.target.audioDenoise());
    const auto produced = wavSeconds(wavPath);
    if (!declared || !produced || *produced + declared->allowance >= declared->seconds)
        return;
    const QLocale locale;
    const QString message = Texts::textTheMediaEndsEarlyOnly1SOf2SCouldBeReadTheFil().arg(
        locale.toString(*produced, 'f', 1), locale.toString(declared->seconds, 'f', 1), run.name);
    if (probe.media->durationsEstimated) {
        LogMan::app().warn(message + QStringLiteral(" (its length is estimated from the bit rate)"));
        return;
    }
    QFile::remove(wavPath);
    detail::breadcrumb(QStringLiteral("extractWav failed: ") + message);
    run.fail(wavConversionFailed, message, Texts::textExtractMediaToWavFail() + QStringLiteral(" [") + message + u']');
}

// Runs the conversion; the session's logs land in logs when it fails. The
// partial file it writes is held once it is there.
std::optional<int> convert(Run& run, QString& logs, const CancelToken& cancel, WrittenFileHold& hold,
                           const QString& partialPath) {
    return detail::runSession(
        run.arguments, cancel,
        [&run, &hold, partialPath](double ms) {
            if (!hold.holds() && QFileInfo::exists(partialPath))
                hold.hold(partialPath);
            hold.observe();
            run.target.writeAudioLen(qint64(ms));
        },
        [&run, &logs](const std::shared_ptr<FFmpegSession>& session) -> std::optional<int> {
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
                return code;
            }
            logs = session->allLogsAsString().value_or(QString());
            LogMan::app().error(logs);
            return code;
        });
}

// The conversion writes beside the project's audio under a name of its own and
// the result replaces the audio in one rename, so the audio in use is never
// a half-written file, and a run that is cancelled or fails leaves it as it was.
QString partialWavPath(const QString& wavPath) {
    static std::atomic<quint64> counter{0};
    return QFileInfo(wavPath).path() +
           QStringLiteral("/audio-%1-%2.part.wav").arg(QCoreApplication::applicationPid()).arg(++counter);
}

// Where the conversion's bytes are once it has ended: a partial file removed
// from outside meanwhile is put back from the hold, a renamed one is taken
// from its new name; one emptied or cut short fails the extraction, which
// says so.
QString settlePartial(Run& run, WrittenFileHold& hold, const QString& partialPath) {
    const std::optional<WrittenFileChange> change = hold.settle(true);
    if (!change)
        return partialPath;
    LogMan::app().warning(QStringLiteral("the audio being extracted was changed from outside, now at ") + change->path);
    if (change->kind != WrittenFileChange::Kind::cut && !change->failure)
        return change->path;
    // What is left is the program's own only where it wrote it.
    if (change->kind == WrittenFileChange::Kind::removed || change->path == partialPath)
        QFile::remove(change->path);
    const QString message = change->failure.value_or(
        Texts::textTheAudioBeingExtractedInto1WasEmptiedOrCutOu().arg(QDir::toNativeSeparators(partialPath)));
    run.fail(wavConversionFailed, message, Texts::textExtractMediaToWavFail() + QStringLiteral(" [") + message + u']');
}

void installWav(Run& run, const QString& partialPath, const QString& wavPath, const CancelToken& cancel) {
    // A run cancelled meanwhile (a newer choice of track or cleaning) never
    // replaces the audio of a later one.
    if (cancel.isCancelled()) {
        QFile::remove(partialPath);
        run.cancelled();
    }
    if (::rename(QFile::encodeName(partialPath).constData(), QFile::encodeName(wavPath).constData()) == 0)
        return;
    const QString reason = QString::fromLocal8Bit(std::strerror(errno));
    const QString message = FileWrite::failureText(wavPath, reason);
    QFile::remove(partialPath);
    run.fail(wavConversionFailed, message,
             Texts::textExtractMediaToWavFail() + QStringLiteral(" [") + FileWrite::failureText(wavPath, reason) +
                 u']');
}

void afterSuccess(Run& run, const QString& wavPath, const QList<TMediaSubtitleInfo>& subtitles,
                  const CancelToken& cancel) {
    if (SettingsStore::read(SettingsKey::auto_wav_monitor_active) &&
        SettingsStore::read(SettingsKey::wav_export_strategy) == RWavExportStrategy::auto_)
        exportPyannoteWav(wavPath, run.target.projectId(), String::deletingPathExtension(run.target.projectName()));
    if (!subtitles.isEmpty() && !run.target.hasLatestImportedSubTask())
        extractEmbeddedSubtitles(subtitles, run.mediaPath, QFileInfo(wavPath).path(), run.target, cancel);
}

void fallback(Run& run, const QString& partialPath, const QString& wavPath, const QString& logs,
              const QList<TMediaSubtitleInfo>& subtitles, const CancelToken& cancel) {
    LogMan::app().info(QStringLiteral("FFmpeg extraction failed, trying AVFoundation fallback..."));
    detail::breadcrumb(QStringLiteral("Attempting AVFoundation extraction fallback"));
    try {
        AVFKit::extractAudioTrack(run.mediaPath, partialPath, std::nullopt, cancel);
    } catch (const DomainError& e) {
        QFile::remove(partialPath);
        LogMan::app().error(QStringLiteral("AVFoundation extraction also failed: ") + e.localizedDescription());
        detail::breadcrumb(QStringLiteral("AVFoundation fallback failed: ") + e.localizedDescription());
        const QString command = commandText(run.arguments);
        detail::crashMessage(QStringLiteral("FFmpeg returned error code: ") + logs + QStringLiteral("\nCommand: ") +
                             command);
        const QString reason = conversionReason(logs);
        if (logs.contains(QStringLiteral("unknown codec")))
            run.fail(unknownCodec, reason, Texts::textUnknownCodec() + u' ' + reason);
        run.fail(wavConversionFailed, reason,
                 Texts::textExtractMediaToWavFail() + QStringLiteral(" [") + reason + u']');
    }
    requireWholeLength(run, partialPath);
    installWav(run, partialPath, wavPath, cancel);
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

    // The first read of the media, which the probes below answer from, stops
    // when the work is cancelled or the file stops answering.
    const auto opened = LibavProbe::probe(run.mediaPath, cancel);
    if (opened.stop == ReadStop::cancelled || cancel.isCancelled())
        run.cancelled();
    if (opened.stop == ReadStop::timedOut) {
        const QString message = Texts::textTheFileDidNotAnswerInTime1().arg(run.name);
        detail::breadcrumb(QStringLiteral("extractWav: ") + opened.error + QStringLiteral(" - ") + run.mediaPath);
        run.fail(cannotReachMedia, message, Texts::textCantAccessMediaFile() + QStringLiteral(" [") + message + u']');
    }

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
    const QString partialPath = partialWavPath(wavPath);

    const AudioTrack chosen = chosenTrack(audioMeta, target.audioSelected());
    if (chosen.channels < 3 && target.storedDenoise() == RDenoise::denoiseChannelCenter)
        target.resetStoredDenoise();
    run.arguments = QStringList{QStringLiteral("-hide_banner"), QStringLiteral("-i"), run.mediaPath} +
                    wavArguments(audioMeta, count, target.audioSelected(), target.audioDenoise()) +
                    QStringList{partialPath};
    const QString command = commandText(run.arguments);
    LogMan::app().trace(command);

    QString logs;
    WrittenFileHold hold;
    const auto code = convert(run, logs, cancel, hold, partialPath);
    if (FFmpegSession::isSuccess(code)) {
        const QString written = settlePartial(run, hold, partialPath);
        requireWholeLength(run, written);
        installWav(run, written, wavPath, cancel);
        run.target.markAudioExtracted(wavPath);
        afterSuccess(run, wavPath, subtitles.streams, cancel);
        return;
    }
    // A failed run leaves no partial file behind.
    QFile::remove(partialPath);
    LogMan::app().error(QStringLiteral("the audio extraction failed: ") + command);
    const QString reason = conversionReason(logs);
    const QString report = QStringLiteral(" [") + reason + u']';
    if (logs.contains(QStringLiteral("moov atom not found")))
        run.fail(brokenContainer, reason, Texts::textExtractMediaToWavFail() + report);
    // A cancelled run stops here: the fallback would decode the whole media again.
    if (!cancel.isCancelled() &&
        (run.avFoundationOnly || logs.contains(QStringLiteral("unknown codec")) ||
         logs.contains(QStringLiteral("Invalid data found")) || logs.contains(QStringLiteral("Discarding corrupt")))) {
        fallback(run, partialPath, wavPath, logs, subtitles.streams, cancel);
        return;
    }
    run.fail(wavConversionFailed, reason, Texts::textExtractMediaToWavFail() + report);
}

QList<float> decodeWaveFile(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        detail::breadcrumb(QStringLiteral("decodeWaveFile: file not found at ") + path);
        throw error(cannotReachMedia, Texts::textCantAccessMediaFile() + QStringLiteral(" [") +
                                          Texts::textFileNotFound1().arg(QFileInfo(path).fileName()) + u']');
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw error(cannotReachMedia,
                    Texts::textCantAccessMediaFile() + u' ' + FileWrite::reasonInWords(file.errorString()));
    const auto wav = readWavLayout(file);
    // The samples start where the "data" chunk starts, whatever the header's
    // length; anything but 16-bit integer PCM would read as noise.
    if (!wav || (wav->formatTag != 1 && wav->formatTag != 0xFFFE) || wav->bitsPerSample != 16 ||
        !file.seek(wav->dataOffset))
        throw error(wavConversionFailed, Texts::textExtractMediaToWavFail() + QStringLiteral(" [") +
                                             Texts::textNotA16BitPCMWAV1().arg(QFileInfo(path).fileName()) + u']');
    // One list of the final size, filled block by block: the file's bytes are
    // never all in memory beside it.
    const qsizetype count = qsizetype(wav->dataBytes / 2);
    QList<float> samples(count);
    float* out = samples.data();
    std::vector<qint16> block(32 * 1024);
    qsizetype done = 0;
    while (done < count) {
        const qint64 want = std::min<qint64>(qint64(block.size()) * 2, qint64(count - done) * 2);
        const qint64 got = file.read(reinterpret_cast<char*>(block.data()), want);
        if (got <= 0)
            throw error(cannotReachMedia,
                        Texts::textCantAccessMediaFile() + u' ' + FileWrite::reasonInWords(file.errorString()));
        const qsizetype pairs = qsizetype(got / 2);
        // Only -32768 falls below -1, and 32767 gives exactly 1. The inner
        // loop has a fixed count, so that the compiler makes it vector
        // instructions at any optimisation level.
        const qint16* in = block.data();
        float* to = out + done;
        const auto sample = [](qint16 v) { return std::max(float(qFromLittleEndian(v)) / 32767.0f, -1.0f); };
        constexpr qsizetype lanes = 16;
        qsizetype i = 0;
        for (; i + lanes <= pairs; i += lanes)
            for (qsizetype j = 0; j < lanes; ++j)
                to[i + j] = sample(in[i + j]);
        for (; i < pairs; ++i)
            to[i] = sample(in[i]);
        done += pairs;
        // An odd byte count read keeps its last byte for the next block.
        if (got % 2 != 0 && !file.seek(file.pos() - 1))
            throw error(cannotReachMedia,
                        Texts::textCantAccessMediaFile() + u' ' + FileWrite::reasonInWords(file.errorString()));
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
    if (const auto failure = FileWrite::copy(wavPath, exportPath)) {
        LogMan::app().error(failure->text());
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
