// SPDX-License-Identifier: GPL-3.0-or-later
// The whole WAV extraction of a 10-minute file (probes, conversion, record
// writes) against a bare ffmpeg command line doing the same conversion,
// measured side by side in one run. Target: ratio at most 1.1.

#include "media/MediaKit.h"
#include "media/WavExtraction.h"

#include "SideBySide.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QTemporaryDir* g_dir = nullptr;

QString path(const QString& name) {
    return g_dir->filePath(name);
}

bool runFFmpeg(const QStringList& arguments) {
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), QStringList{"-nostdin", "-v", "error", "-y"} + arguments);
    return ffmpeg.waitForFinished(-1) && ffmpeg.exitCode() == 0;
}

class Target : public WavExtractTarget {
public:
    explicit Target(QString media) : m_media(std::move(media)) {}
    std::optional<QString> mediaFilePath() const override { return m_media; }
    std::optional<QString> permissionPath() const override { return m_media; }
    QString projectId() const override { return QStringLiteral("bench"); }
    QString projectName() const override { return QStringLiteral("ten.mp4"); }
    int audioSelected() const override { return -1; }
    RDenoise audioDenoise() const override { return RDenoise::none; }
    RDenoise storedDenoise() const override { return RDenoise::none; }
    bool hasLatestImportedSubTask() const override { return true; }
    QString projectFolderPath() override {
        QDir().mkpath(path(QStringLiteral("project")));
        return path(QStringLiteral("project"));
    }
    void writeMediaDescription(const MediaDescription&) override {}
    void writeAudioAssetLen(qint64) override {}
    void writeAudioLen(qint64 ms) override { benchmark::DoNotOptimize(ms); }
    void resetStoredDenoise() override {}
    void markAudioExtracted(const QString&) override {}
    void markAudioExtractFailed(const QString&) override {}
    void writeExtraState(const std::optional<QString>&) override {}
    bool createSnapshotTask(const TMediaSubtitleInfo&, const QString&) override { return false; }
    void writeEmbeddedSubtitlesImported(const QStringList&) override {}

private:
    QString m_media;
};

void BM_ExtractWavTenMinutes(benchmark::State& state) {
    const QString media = path(QStringLiteral("ten.mp4"));
    SideBySide sides;
    for (auto _ : state) {
        const auto bare = [&] {
            if (!runFFmpeg({"-i", media, "-ar", "16000", "-ac", "1", "-c:a", "pcm_s16le", path("bare.wav")}))
                state.SkipWithError("bare ffmpeg failed");
        };
        const auto own = [&] {
            Target target(media);
            MediaKit::extractWav(target);
        };
        sides.round(bare, own);
    }
    sides.report(state, "extract");
}
BENCHMARK(BM_ExtractWavTenMinutes)->Iterations(6)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    g_dir = new QTemporaryDir;
    useOwnHome(g_dir->path().toUtf8());
    QCoreApplication app(argc, argv);
    // A 10-minute video with a stereo AAC track, made once for the run.
    if (!runFFmpeg({"-f", "lavfi", "-i", "testsrc=s=320x240:r=5:d=600", "-f", "lavfi", "-i", "sine=f=440:r=44100:d=600",
                    "-ac", "2", "-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac", "-shortest",
                    path(QStringLiteral("ten.mp4"))}))
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete g_dir;
    return 0;
}
