#include "MediaFixtures.h"
#include "texts/Texts.h"

#include "media/AVFKit.h"
#include "media/MediaKit.h"
#include "media/WavExtraction.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "velkkit/DomainError.h"

#include <nlohmann/json.hpp>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cmath>
#include <future>
#include <mutex>

namespace {

// Records what extraction writes on the project.
class FakeTarget : public WavExtractTarget {
public:
    FakeTarget(QString media, QString folder) : media(std::move(media)), folder(std::move(folder)) {}

    std::optional<QString> mediaFilePath() const override { return media; }
    std::optional<QString> permissionPath() const override { return media; }
    QString projectId() const override { return "p1"; }
    QString projectName() const override { return QFileInfo(*media).fileName(); }
    int audioSelected() const override { return selected; }
    RDenoise audioDenoise() const override { return denoise; }
    RDenoise storedDenoise() const override { return stored; }
    bool hasLatestImportedSubTask() const override { return false; }
    QString projectFolderPath() override {
        QDir().mkpath(folder);
        return folder;
    }
    void writeMediaDescription(const MediaDescription& d) override { description = d; }
    void writeAudioAssetLen(qint64 ms) override { assetLen = ms; }
    void writeAudioLen(qint64 ms) override {
        std::lock_guard<std::mutex> lock(mutex);
        audioLen = ms;
    }
    void resetStoredDenoise() override { stored = RDenoise::none; }
    void markAudioExtracted(const QString& path) override { extracted = path; }
    void markAudioExtractFailed(const QString& message) override { failed = message; }
    void writeExtraState(const std::optional<QString>& text) override { extraStates << text.value_or("<none>"); }
    bool createSnapshotTask(const TMediaSubtitleInfo& stream, const QString& srt) override {
        subtitles << stream;
        srtTexts << srt;
        return true;
    }
    void writeEmbeddedSubtitlesImported(const QStringList& names) override { subFiles = names; }

    std::optional<QString> media;
    QString folder;
    int selected = -1;
    RDenoise denoise = RDenoise::none;
    RDenoise stored = RDenoise::none;

    std::mutex mutex;
    std::optional<MediaDescription> description;
    qint64 assetLen = 0;
    qint64 audioLen = 0;
    std::optional<QString> extracted;
    std::optional<QString> failed;
    QList<TMediaSubtitleInfo> subtitles;
    QStringList srtTexts;
    QStringList extraStates;
    QStringList subFiles;
};

struct WavFacts {
    int rate = 0, channels = 0, bits = 0;
    qint64 samples = 0;
};

WavFacts wavFacts(const QString& path) {
    const QString json = MediaFixtures::ffprobe(path, {"-v", "quiet", "-show_entries",
                                                       "stream=sample_rate,channels,bits_per_sample,duration_ts", "-of",
                                                       "default=noprint_wrappers=1"});
    WavFacts f;
    for (const QString& line : json.split('\n')) {
        const auto kv = line.split('=');
        if (kv.size() != 2)
            continue;
        if (kv[0] == "sample_rate")
            f.rate = kv[1].toInt();
        if (kv[0] == "channels")
            f.channels = kv[1].toInt();
        if (kv[0] == "bits_per_sample")
            f.bits = kv[1].toInt();
        if (kv[0] == "duration_ts")
            f.samples = kv[1].toLongLong();
    }
    return f;
}

double rms(const QList<float>& samples) {
    double sum = 0;
    for (float s : samples)
        sum += double(s) * s;
    return samples.isEmpty() ? 0 : std::sqrt(sum / double(samples.size()));
}

TEST(WavExtractTest, VideoWithTwoAudioStreamsBecomesA16kMonoWav) {
    MediaFixtures media;
    FakeTarget target(media.videoWithTwoAudioStreams(), media.path("project"));
    target.selected = 2;
    MediaKit::extractWav(target);

    const QString wav = media.path("project/audio.wav");
    EXPECT_EQ(target.extracted, wav);
    EXPECT_FALSE(target.failed);
    const WavFacts facts = wavFacts(wav);
    EXPECT_EQ(facts.rate, 16000);
    EXPECT_EQ(facts.channels, 1);
    EXPECT_EQ(facts.bits, 16);
    EXPECT_NEAR(double(facts.samples), 64000.0, 1600.0); // 4 s, give or take AAC priming
    EXPECT_NEAR(double(target.audioLen), 4000.0, 200.0);
    EXPECT_NEAR(double(target.assetLen), 4000.0, 100.0);
    ASSERT_TRUE(target.description);
    EXPECT_EQ(target.description->audioChannels, 2);
    EXPECT_FALSE(target.description->isNoVideoStream);
    EXPECT_EQ(target.description->ffSubCount, 1);
    ASSERT_TRUE(target.description->chaptersJSON);
    EXPECT_TRUE(target.description->chaptersJSON->contains("Main part"));
    EXPECT_EQ(MediaKit::decodeWaveFile(wav).size(), facts.samples);

    // The embedded subtitle stream comes out as an SRT file, cleaned of markup, and is imported.
    ASSERT_EQ(target.subtitles.size(), 1);
    EXPECT_EQ(target.subtitles[0].subFileName, "embed_sub_3.srt");
    EXPECT_TRUE(target.subtitles[0].isNeedCleanHTML);
    EXPECT_TRUE(target.srtTexts[0].contains("00:00:00,500 --> 00:00:01,500\nHello world"));
    EXPECT_EQ(target.subFiles, QStringList{"embed_sub_3.srt"});
    EXPECT_EQ(target.extraStates, QStringList{Texts::textExtractingEmbeddedSubtitles()});

    // A second extraction overwrites the files of the first.
    target.subtitles.clear();
    MediaKit::extractWav(target);
    EXPECT_EQ(target.subtitles.size(), 1);
}

TEST(WavExtractTest, EmbeddedSubtitleArguments) {
    TMediaSubtitleInfo stream{2, "ass", "eng", std::nullopt, false, std::nullopt};
    EXPECT_EQ(
        MediaKit::embeddedSubtitleArguments(stream, "/m/a b.mkv", "/p/embed_sub_2.srt"),
        QStringList({"-i", "/m/a b.mkv", "-hide_banner", "-y", "-map", "0:2", "-c:s", "srt", "/p/embed_sub_2.srt"}));
    stream.codec = "srt";
    EXPECT_EQ(MediaKit::embeddedSubtitleArguments(stream, "/m.mkv", "/o.srt")->mid(6, 2), QStringList({"-c", "copy"}));
    stream.codec = "hdmv_pgs_subtitle";
    EXPECT_FALSE(MediaKit::embeddedSubtitleArguments(stream, "/m.mkv", "/o.srt"));

    stream.subFileName = "embed_sub_2.srt";
    const nlohmann::json json = stream;
    EXPECT_EQ(json["subFileName"], "embed_sub_2.srt");
    EXPECT_FALSE(json.contains("title"));
    EXPECT_EQ(json.get<TMediaSubtitleInfo>(), stream);
}

TEST(WavExtractTest, ConversionArguments) {
    const QString stereo = "stream|index=0|codec_name=mp3|channels=2|channel_layout=stereo";
    const QString surround = "stream|index=0|codec_name=ac3|channels=6|channel_layout=5.1(side)";
    const QString quad = "stream|index=0|codec_name=ac3|channels=4|channel_layout=quad";
    const QString three = "stream|index=0|codec_name=aac|channels=2\nstream|index=1|codec_name=aac|channels=1\n"
                          "stream|index=2|codec_name=aac|channels=1";
    const struct {
        QString meta;
        int count;
        int selected;
        RDenoise denoise;
        QStringList expected;
    } cases[] = {
        {stereo, 1, -1, RDenoise::none, {"-y", "-ar", "16000", "-ac", "1", "-c:a", "pcm_s16le"}},
        {surround,
         1,
         -1,
         RDenoise::denoiseChannelCenter,
         {"-y", "-ar", "16000", "-filter:a", "pan=mono|c0=FC", "-c:a", "pcm_s16le"}},
        {surround,
         1,
         -1,
         RDenoise::none,
         {"-y", "-ar", "16000", "-filter:a", "pan=mono|c0=0.7*FC+0.15*FL+0.15*FR", "-c:a", "pcm_s16le"}},
        {surround, 1, 99, RDenoise::none, {"-y", "-ar", "16000", "-ac", "1", "-c:a", "pcm_s16le"}},
        // Channel choice and cleaning in one chain: a second audio filter option would replace the first.
        {surround,
         1,
         -1,
         RDenoise::dialoguenhance,
         {"-y", "-ar", "16000", "-filter:a",
          "pan=mono|c0=0.7*FC+0.15*FL+0.15*FR, highpass=f=200, lowpass=f=3000, afftdn", "-c:a", "pcm_s16le"}},
        {stereo,
         1,
         -1,
         RDenoise::dialoguenhance,
         {"-y", "-ar", "16000", "-ac", "1", "-af", "highpass=f=200, lowpass=f=3000, afftdn", "-c:a", "pcm_s16le"}},
        // No centre channel in the layout: a plain downmix instead of a guessed channel.
        {quad, 1, -1, RDenoise::denoiseChannelCenter, {"-y", "-ar", "16000", "-ac", "1", "-c:a", "pcm_s16le"}},
        {three, 3, 1, RDenoise::none, {"-y", "-map", "0:1", "-ar", "16000", "-ac", "1", "-c:a", "pcm_s16le"}},
        {three,
         3,
         -1,
         RDenoise::merge,
         {"-y", "-filter_complex", "[0:a:0][0:a:1][0:a:2]amix=inputs=3:normalize=0[aout]", "-map", "[aout]", "-ar",
          "16000", "-ac", "1", "-c:a", "pcm_s16le"}},
        {three, 3, 99, RDenoise::none, {"-y", "-ar", "16000", "-ac", "1", "-c:a", "pcm_s16le"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MediaKit::wavArguments(c.meta, c.count, c.selected, c.denoise), c.expected)
            << c.meta.toStdString() << " " << c.selected;
}

TEST(WavExtractTest, CentreChannelIsTakenByLayout) {
    MediaFixtures media;
    // 5.1 with a tone on the centre channel only: taken alone it keeps its full
    // level, where a plain downmix would weaken it to a third.
    const QString surround = media.make("centre.mka", {"-f", "lavfi", "-i", "sine=f=440:d=2", "-af", "pan=5.1|FC=c0"});
    FakeTarget target(surround, media.path("p"));
    target.denoise = RDenoise::denoiseChannelCenter;
    target.stored = RDenoise::denoiseChannelCenter;
    target.selected = -1;
    MediaKit::extractWav(target);
    const auto samples = MediaKit::decodeWaveFile(media.path("p/audio.wav"));
    EXPECT_NEAR(double(samples.size()), 32000.0, 400.0);
    EXPECT_GT(rms(samples), 0.07);
    EXPECT_EQ(target.stored, RDenoise::denoiseChannelCenter);

    // A stereo file forgets the centre choice.
    FakeTarget stereo(media.tone("stereo.wav", 1, 44100, 2), media.path("q"));
    stereo.denoise = RDenoise::dialoguenhance;
    stereo.stored = RDenoise::denoiseChannelCenter;
    MediaKit::extractWav(stereo);
    EXPECT_EQ(stereo.stored, RDenoise::none);
    EXPECT_EQ(wavFacts(media.path("q/audio.wav")).channels, 1);
    EXPECT_FALSE(stereo.description->video); // no video probe for an audio file
}

TEST(WavExtractTest, BrokenAndSilentMediaFailAndLeaveNothing) {
    MediaFixtures media;
    const QString video = media.videoWithTwoAudioStreams("whole.mp4");
    QFile whole(video);
    whole.open(QIODevice::ReadOnly);
    const QByteArray bytes = whole.readAll();
    const QString truncated = media.path("truncated.mp4");
    QFile cut(truncated);
    cut.open(QIODevice::WriteOnly);
    cut.write(bytes.left(bytes.size() / 2));
    cut.close();

    const struct {
        QString media;
        qint64 code;
        QString projectMessage;
    } cases[] = {
        {truncated, 4000, "Audio channel is 0"},
        {media.silentVideo(), 4000, "Audio channel is 0"},
        {media.path("nothing.mp4"), 4002, "File not found: nothing.mp4"},
    };
    for (const auto& c : cases) {
        FakeTarget target(c.media, media.path("fail"));
        EXPECT_EQ(mediaErrorCode([&] { MediaKit::extractWav(target); }), c.code) << c.media.toStdString();
        EXPECT_EQ(target.failed, c.projectMessage);
        EXPECT_FALSE(target.extracted);
        EXPECT_FALSE(QFileInfo::exists(media.path("fail/audio.wav")));
    }

    FakeTarget noAddress(media.path("x.mp4"), media.path("fail"));
    noAddress.media.reset();
    EXPECT_EQ(mediaErrorCode([&] { MediaKit::extractWav(noAddress); }), 4002);
    EXPECT_FALSE(noAddress.failed);
}

TEST(WavExtractTest, NoAudioMessageNamesTheExtension) {
    MediaFixtures media;
    const QString mov = media.make("clip.MOV", {"-f", "lavfi", "-i", "testsrc=s=64x64:r=5:d=1", "-c:v", "mpeg4"});
    FakeTarget target(mov, media.path("p"));
    try {
        MediaKit::extractWav(target);
        FAIL();
    } catch (const DomainError& e) {
        EXPECT_EQ(e.code(), 4000);
        EXPECT_TRUE(e.localizedDescription().endsWith("No audio track detected in .mov file"));
    }
}

TEST(WavExtractTest, DiarizationCopyWhenTheMonitorIsOn) {
    MediaFixtures media;
    QDir().mkpath(media.path("diar"));
    SettingsStore::write(SettingsKey::auto_wav_folder, std::optional<QUrl>(QUrl::fromLocalFile(media.path("diar"))));
    SettingsStore::write(SettingsKey::auto_wav_monitor_active, true);
    FakeTarget target(media.tone("talk.wav", 1), media.path("p"));
    MediaKit::extractWav(target);
    SettingsStore::write(SettingsKey::auto_wav_monitor_active, false);
    EXPECT_TRUE(QFileInfo(media.path("diar/p1.wav")).isFile());
    EXPECT_TRUE(QFileInfo(media.path("diar/p1-talk.md")).isFile());
    // A project name never reaches outside the folder.
    EXPECT_EQ(MediaKit::safeFileComponent("../a/b"), ".._a_b");
    EXPECT_EQ(MediaKit::safeFileComponent(".."), "_");
    EXPECT_EQ(MediaKit::safeFileComponent("x\ny"), "x_y");
}

// An ffmpeg stand-in that fails with the given log line, to reach the paths
// that only ffmpeg's own failures lead to.
QString failingFFmpeg(const MediaFixtures& media, const QString& logLine) {
    return media.script("fake-ffmpeg", ("echo '" + logLine + "' >&2\nexit 1").toUtf8());
}

TEST(WavExtractTest, FfmpegFailuresPickTheirCodeOrTheInProcessFallback) {
    MediaFixtures media;
    const QString tone = media.tone("tone.m4a", 2);
    const struct {
        QString log;
        QString media;
        qint64 code; // 0: the in-process decoder made the WAV
    } cases[] = {
        {"Invalid data found when processing input", tone, 0},
        {"Discarding corrupt packet", tone, 0},
        {"moov atom not found", tone, 4030},
        {"Conversion failed!", tone, 4007},
    };
    for (const auto& c : cases) {
        FFmpegSession::setProgramPaths(failingFFmpeg(media, c.log), "ffprobe");
        FakeTarget target(c.media, media.path("p"));
        const qint64 code = mediaErrorCode([&] { MediaKit::extractWav(target); });
        FFmpegSession::setProgramPaths("ffmpeg", "ffprobe");
        EXPECT_EQ(code, c.code) << c.log.toStdString();
        if (c.code == 0) {
            EXPECT_EQ(target.extracted, media.path("p/audio.wav"));
            EXPECT_NEAR(double(wavFacts(media.path("p/audio.wav")).samples), 32000.0, 1600.0);
        } else {
            EXPECT_EQ(target.failed.value_or("").trimmed(), c.log);
            EXPECT_FALSE(QFileInfo::exists(media.path("p/audio.wav")));
        }
        QFile::remove(media.path("p/audio.wav"));
    }
}

TEST(WavExtractTest, ACancelledConversionFailsWithoutTheFallback) {
    MediaFixtures media;
    // Fails the way that otherwise leads to the in-process decoder, and keeps running.
    FFmpegSession::setProgramPaths(
        media.script("slow-ffmpeg", "echo 'Invalid data found when processing input' >&2\nexec sleep 60"), "ffprobe");

    FakeTarget target(media.tone("tone.m4a", 2), media.path("p"));
    CancelToken cancel;
    auto extraction =
        std::async(std::launch::async, [&] { return mediaErrorCode([&] { MediaKit::extractWav(target, cancel); }); });
    const qint64 pid = waitForChildProcess("sleep");
    ASSERT_NE(pid, 0);
    cancel.cancel();
    const qint64 code = extraction.get();
    FFmpegSession::setProgramPaths("ffmpeg", "ffprobe");
    EXPECT_EQ(code, 4007);
    EXPECT_TRUE(target.failed);
    EXPECT_FALSE(target.extracted);
    EXPECT_FALSE(QFileInfo::exists(media.path("p/audio.wav")));
    EXPECT_FALSE(processExists(pid));
}

TEST(AVFKitTest, ExtractsTheFirstTrackAt16kMono) {
    MediaFixtures media;
    const QString mp3 = media.make("tone.mp3", {"-f", "lavfi", "-i", "sine=f=440:r=44100:d=3", "-ac", "2"});
    const QString out = media.path("out.wav");
    AVFKit::extractAudioTrack(mp3, out);
    const WavFacts facts = wavFacts(out);
    EXPECT_EQ(facts.rate, 16000);
    EXPECT_EQ(facts.channels, 1);
    EXPECT_NEAR(double(facts.samples), 48000.0, 1000.0);

    const QString two = media.videoWithTwoAudioStreams();
    EXPECT_EQ(mediaErrorCode([&] { AVFKit::extractAudioTrack(two, out, 2); }), AVFKit::kTrackIndexOutOfRange);
    AVFKit::extractAudioTrack(two, out, 1);
    EXPECT_NEAR(double(wavFacts(out).samples), 64000.0, 1600.0);
    EXPECT_EQ(mediaErrorCode([&] { AVFKit::extractAudioTrack(media.silentVideo(), out); }), AVFKit::kNoAudioTracks);
    EXPECT_EQ(AVFKit::codecDisplayName("aac"), "AAC");
    EXPECT_EQ(AVFKit::codecDisplayName("opus"), "OPUS");
    EXPECT_EQ(AVFKit::codecDisplayName("pcm_s24le"), "PCM");
}

} // namespace
