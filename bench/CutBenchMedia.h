// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BenchMedia.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

// The media the cutting benchmarks cut: what a camera and a phone make, made
// once with the ffmpeg program and kept in a cache folder (making ten minutes
// of 1080p at libx264's medium preset takes minutes on two processors), or
// the one file QUILLON_BENCH_MEDIA names. Ranges are placed by the media's
// length, each edge half-way between two key frames: neither on a key frame
// nor next to one.
struct CutBenchMedia {
    QString path;
    std::string label;  // the file's name, printed with the figures
    double seconds = 0; // the picture's length
    QList<double> keys; // the key frames' times

    // The time half-way between the key frames around the given share of the length.
    double between(double share) const {
        const double at = share * seconds;
        const auto next = std::upper_bound(keys.begin(), keys.end(), at);
        if (next == keys.begin() || next == keys.end())
            return at;
        return (*(next - 1) + *next) / 2;
    }
};

// Where the made media are kept: the user's cache folder, read before the
// benchmark moves into a home of its own.
inline QString cutBenchCacheFolder() {
    static const QString folder = [] {
        const QByteArray cache = qgetenv("XDG_CACHE_HOME");
        return (cache.isEmpty() ? QDir::homePath() + QStringLiteral("/.cache") : QString::fromLocal8Bit(cache)) +
               QStringLiteral("/quillon-bench");
    }();
    return folder;
}

inline QString shellQuoted(const QString& path) {
    return u'\'' + QString(path).replace(u'\'', QStringLiteral("'\\''")) + u'\'';
}

// The ffmpeg command that joins the pieces one after another into the output
// by stream copy (the concat demuxer, its list written to listPath), as a
// person joins pieces cut by hand; empty when the list cannot be written.
inline QString joinCommand(const QStringList& pieces, const QString& listPath, const QString& output) {
    QString list;
    for (const QString& piece : pieces)
        list += QStringLiteral("file ") + shellQuoted(piece) + u'\n';
    QFile listFile(listPath);
    if (!listFile.open(QIODevice::WriteOnly) || listFile.write(list.toUtf8()) < 0)
        return {};
    return QStringLiteral("ffmpeg -nostdin -v error -y -f concat -safe 0 -i %1 -c copy %2\n")
        .arg(shellQuoted(listPath), shellQuoted(output));
}

// Removes the files (a round's outputs, before the next round writes them anew).
inline void removeFiles(const QStringList& paths) {
    for (const QString& file : paths)
        QFile::remove(file);
}

// The files of the folder whose names match the pattern, with their paths.
inline QStringList filesIn(const QString& folder, const QString& pattern) {
    QStringList paths;
    for (const QString& name : QDir(folder).entryList({pattern}, QDir::Files))
        paths << QDir(folder).filePath(name);
    return paths;
}

// Runs a script of ffmpeg commands; false when one failed.
inline bool runScript(const QString& script) {
    QProcess shell;
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("set -e\n") + script});
    return shell.waitForFinished(-1) && shell.exitStatus() == QProcess::NormalExit && shell.exitCode() == 0;
}

inline std::optional<CutBenchMedia> describeCutMedia(const QString& path) {
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"), {"-v", "error", "-select_streams", "v:0", "-show_entries",
                                            "packet=pts_time,flags", "-of", "csv=p=0", path});
    if (!probe.waitForFinished(-1) || probe.exitCode() != 0)
        return std::nullopt;
    CutBenchMedia media{path, QFileInfo(path).fileName().toStdString()};
    for (const QString& line : QString::fromLatin1(probe.readAllStandardOutput()).split(u'\n')) {
        const QStringList fields = line.split(u',');
        if (fields.size() < 2)
            continue;
        const double pts = fields[0].toDouble();
        media.seconds = std::max(media.seconds, pts);
        if (fields[1].startsWith(u'K'))
            media.keys << pts;
    }
    std::sort(media.keys.begin(), media.keys.end());
    if (media.keys.size() < 2)
        return std::nullopt;
    return media;
}

// Makes the file in the cache folder unless it is there.
inline bool makeCachedMedia(const QString& path, const QStringList& arguments) {
    if (QFileInfo(path).size() > 0)
        return true;
    QDir().mkpath(QFileInfo(path).path());
    const QString partial = path + QStringLiteral(".part.mp4");
    if (!runFFmpeg(arguments + QStringList{partial}))
        return false;
    return QFile::rename(partial, path);
}

// The media to cut: QUILLON_BENCH_MEDIA alone when set, else a camera's (ten
// minutes of 1920x1080 at 30 fps, libx264 medium with its default key-frame
// interval and B-frames, AAC 48 kHz stereo) and a phone's (three minutes of
// 1280x720 at 29.97 fps, a key frame every 2 s).
inline QList<CutBenchMedia> cutBenchMedia() {
    QList<CutBenchMedia> all;
    const QString given = qEnvironmentVariable("QUILLON_BENCH_MEDIA");
    QStringList paths;
    if (!given.isEmpty()) {
        paths << given;
    } else {
        const QString camera = cutBenchCacheFolder() + QStringLiteral("/camera-1080p30-10min.mp4");
        const QString phone = cutBenchCacheFolder() + QStringLiteral("/phone-720p2997-3min.mp4");
        if (makeCachedMedia(camera, {"-f",       "lavfi",  "-i",       "testsrc2=s=1920x1080:r=30:d=600",
                                     "-f",       "lavfi",  "-i",       "sine=f=440:r=48000:d=600",
                                     "-ac",      "2",      "-c:v",     "libx264",
                                     "-preset",  "medium", "-pix_fmt", "yuv420p",
                                     "-c:a",     "aac",    "-b:a",     "192k",
                                     "-shortest"}))
            paths << camera;
        if (makeCachedMedia(phone, {"-f",       "lavfi",   "-i",       "testsrc2=s=1280x720:r=30000/1001:d=180",
                                    "-f",       "lavfi",   "-i",       "sine=f=330:r=48000:d=180",
                                    "-ac",      "2",       "-c:v",     "libx264",
                                    "-preset",  "medium",  "-g",       "60",
                                    "-pix_fmt", "yuv420p", "-c:a",     "aac",
                                    "-b:a",     "128k",    "-shortest"}))
            paths << phone;
    }
    for (const QString& path : paths)
        if (auto media = describeCutMedia(path))
            all << *media;
    return all;
}

// The benchmark's own folder; kept, with its name printed, when
// QUILLON_BENCH_KEEP is set (to play what was cut).
inline QTemporaryDir* cutBenchFolder() {
    auto* dir = new QTemporaryDir;
    if (qEnvironmentVariableIsSet("QUILLON_BENCH_KEEP")) {
        dir->setAutoRemove(false);
        std::fprintf(stderr, "the cut files are kept in %s\n", qPrintable(dir->path()));
    }
    return dir;
}

// Milliseconds of one run of the work, timed once per name for the whole
// program (an exact re-encode of minutes of video takes minutes). Not run at
// all, 0, with QUILLON_BENCH_NO_REENCODE set: while our side is being tuned.
template <class Work> double timedOnce(const std::string& name, Work&& work) {
    if (qEnvironmentVariableIsSet("QUILLON_BENCH_NO_REENCODE"))
        return 0;
    static std::map<std::string, double> times;
    if (const auto found = times.find(name); found != times.end())
        return found->second;
    QElapsedTimer timer;
    timer.start();
    work();
    return times[name] = double(timer.nsecsElapsed()) / 1e6;
}
