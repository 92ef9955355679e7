// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "media/WavExtraction.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>

// Media the benchmarks make with the ffmpeg program, and a WAV extraction
// that writes nothing to a project.

inline bool runFFmpeg(const QStringList& arguments) {
    QProcess ffmpeg;
    // With -nostdin ffmpeg leaves the benchmark's own input alone, and -y replaces a file already
    // at the output path instead of asking.
    ffmpeg.start(QStringLiteral("ffmpeg"), QStringList{"-nostdin", "-v", "error", "-y"} + arguments);
    // The -1 waits without a time limit, as an encode may outlast the default 30 seconds. A
    // program that cannot be started makes the wait return false, so a missing ffmpeg is reported
    // like a failed encode.
    return ffmpeg.waitForFinished(-1) && ffmpeg.exitCode() == 0;
}

// A 10-minute video with a stereo AAC track.
inline bool makeTenMinuteVideo(const QString& path) {
    // The sine source is mono; -ac 2 turns it into the stereo track. At 5 frames a second the 600
    // seconds need only 3,000 pictures.
    return runFFmpeg({"-f", "lavfi", "-i", "testsrc=s=320x240:r=5:d=600", "-f", "lavfi", "-i",
                      "sine=f=440:r=44100:d=600", "-ac", "2", "-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac",
                      "-shortest", path});
}

// An hour of a small picture with a stereo AAC track.
inline bool makeHourVideo(const QString& path) {
    // 3,600 seconds at 5 frames a second make 18,000 pictures.
    return runFFmpeg({"-f", "lavfi", "-i", "testsrc=s=320x240:r=5:d=3600", "-f", "lavfi", "-i",
                      "sine=f=440:r=44100:d=3600", "-ac", "2", "-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac",
                      "-shortest", path});
}

// Extracts the media into "audio.wav" of the folder.
class BenchWavTarget : public WavExtractTarget {
public:
    BenchWavTarget(QString media, QString folder) : m_media(std::move(media)), m_folder(std::move(folder)) {}
    // This and permissionPath() give the same path and never an empty optional.
    std::optional<QString> mediaFilePath() const override { return m_media; }
    std::optional<QString> permissionPath() const override { return m_media; }
    QString projectId() const override { return QStringLiteral("bench"); }
    QString projectName() const override { return QStringLiteral("ten.mp4"); }
    int audioSelected() const override { return -1; }
    RDenoise audioDenoise() const override { return RDenoise::none; }
    RDenoise storedDenoise() const override { return RDenoise::none; }
    bool hasLatestImportedSubTask() const override { return true; }
    QString projectFolderPath() override {
        // mkpath makes missing parents too and succeeds when the folder is already there, so
        // repeated calls are fine.
        QDir().mkpath(m_folder);
        return m_folder;
    }
    void writeMediaDescription(const MediaDescription&) override {}
    void writeAudioAssetLen(qint64) override {}
    // The length is kept nowhere; DoNotOptimize only makes the compiler treat it as used.
    void writeAudioLen(qint64 ms) override { benchmark::DoNotOptimize(ms); }
    void resetStoredDenoise() override {}
    void markAudioExtracted(const QString&) override {}
    void markAudioExtractFailed(const QString&) override {}
    void writeExtraState(const std::optional<QString>&) override {}
    bool createSnapshotTask(const TMediaSubtitleInfo&, const QString&) override { return false; }
    void writeEmbeddedSubtitlesImported(const QStringList&) override {}

private:
    QString m_media;
    QString m_folder;
};
