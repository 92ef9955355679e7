// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BenchMedia.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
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
    std::string label;    // the file's name, printed with the figures
    double seconds = 0;   // the picture's length
    QList<double> keys;   // the key frames' times
    QList<double> frames; // every frame's time, in showing order
    QString codec;        // the picture's codec, as ffprobe names it ("h264", "hevc")
    QString profile;      // and its profile ("High", "Main")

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

// The ffmpeg commands that cut the range [from, to] of the media to the
// frame, as a person does it by hand (the floor an exact cut can reach with
// the ffmpeg program): the picture from `from` to the first key frame in the
// range decoded from the key frame before it and encoded, everything from
// that key frame to `to` stream-copied (no tail encoded: a copy ends by its
// count of frames), the sound of the range copied, and the pieces joined
// into `output` by the concat demuxer. The edges are encoded as our cut
// encodes them (libx264 ultrafast at quantizer 16, libx265 superfast at rate
// factor 20), so both sides pay the same price a frame. Only for sources
// whose key frames start closed groups of pictures (open ones are encoded
// whole). Its pieces are named after `stem`; a range with no key frame in it
// is encoded whole. `pieces` makes the pieces side by side, each in the
// background (its process id kept in $pids), `join` joins them once they are
// there: the pieces of every range of a call go first, then one wait for them
// all (exactCutSteps), as parallel as the processors allow.
struct ExactCut {
    QString pieces;
    QString join;
};
inline ExactCut exactCutScript(const CutBenchMedia& media, double from, double to, const QString& stem,
                               const QString& output) {
    const auto time = [](double seconds) { return QString::number(std::max(0.0, seconds), 'f', 6); };
    const QString source = shellQuoted(media.path);
    // The H.264 edges also as ours: the source's High profile kept, their
    // parameter sets numbered apart from the source's and repeated.
    const bool high = media.profile == u"High";
    const QString encoder =
        media.codec == u"hevc"
            ? QStringLiteral("-c:v libx265 -preset superfast -crf 20 -x265-params log-level=error")
            : QStringLiteral("-c:v libx264 -preset ultrafast -qp 16 %1-x264-params sps-id=1:repeat-headers=1%2")
                  .arg(high ? QStringLiteral("-profile:v high ") : QString(),
                       high ? QStringLiteral(":8x8dct=1") : QString());
    // Half a millisecond: well under a frame, over the rounding of a printed time.
    constexpr double slack = 0.0005;
    const bool toEnd = to >= media.seconds - slack;
    const auto firstKey = std::lower_bound(media.keys.begin(), media.keys.end(), from - slack);
    QStringList pieces;
    ExactCut cut;
    const auto piece = [&](const QString& name) {
        pieces << stem + name;
        return shellQuoted(pieces.last());
    };
    const auto background = [&cut](const QString& command) {
        cut.pieces += command + QStringLiteral(" &\npids=\"$pids $!\"\n");
    };
    if (firstKey == media.keys.end() || (!toEnd && *firstKey >= to - slack)) {
        background(QStringLiteral("ffmpeg -nostdin -v error -y -ss %1 -i %2 -t %3 -map 0:v:0 %4 -f mpegts %5")
                       .arg(time(from), source, time(to - from), encoder, piece(QStringLiteral("_whole.ts"))));
    } else {
        const double first = *firstKey;
        if (first > from + slack)
            background(QStringLiteral("ffmpeg -nostdin -v error -y -ss %1 -i %2 -t %3 -map 0:v:0 %4 -f mpegts %5")
                           .arg(time(from), source, time(first - from), encoder, piece(QStringLiteral("_head.ts"))));
        // A seek that lands on the key frame and keeps it: a copy starts at
        // the key frame before the time asked. It ends by its count of
        // frames up to `to`.
        const auto frameAt = [&](double at) {
            return std::lower_bound(media.frames.begin(), media.frames.end(), at - slack);
        };
        const QString length = toEnd ? QString() : QStringLiteral("-frames:v %1").arg(frameAt(to) - frameAt(first));
        background(QStringLiteral("ffmpeg -nostdin -v error -y -ss %1 -i %2 -map 0:v:0 -c:v copy %3 -f mpegts %4")
                       .arg(time(first + slack), source, length, piece(QStringLiteral("_copied.ts"))));
    }
    const QString sound = stem + QStringLiteral("_sound.m4a");
    background(
        QStringLiteral("ffmpeg -nostdin -v error -y -ss %1 -i %2 %3 -map '0:a:0?' -c:a copy %4")
            .arg(time(from), source, toEnd ? QString() : QStringLiteral("-t ") + time(to - from), shellQuoted(sound)));
    QString list;
    for (const QString& name : std::as_const(pieces))
        list += QStringLiteral("file ") + shellQuoted(name) + u'\n';
    QFile listFile(stem + QStringLiteral(".txt"));
    if (!listFile.open(QIODevice::WriteOnly) || listFile.write(list.toUtf8()) < 0)
        return {QStringLiteral("false\n"), {}};
    cut.join = QStringLiteral("ffmpeg -nostdin -v error -y -f concat -safe 0 -i %1 -i %2 -map 0:v -map '1:a?' -c "
                              "copy %3\n")
                   .arg(shellQuoted(stem + QStringLiteral(".txt")), shellQuoted(sound), shellQuoted(output));
    return cut;
}

// The pieces of every cut side by side, a wait for each (a piece that failed
// fails the script), then their joins side by side, waited for alike.
inline QString exactCutSteps(const QList<ExactCut>& cuts) {
    const QString waitAll = QStringLiteral("for pid in $pids; do wait $pid; done\npids=\n");
    QString script = QStringLiteral("pids=\n");
    for (const ExactCut& cut : cuts)
        script += cut.pieces;
    script += waitAll;
    for (const ExactCut& cut : cuts)
        script += cut.join.isEmpty() ? QStringLiteral("false\n")
                                     : cut.join.trimmed() + QStringLiteral(" &\npids=\"$pids $!\"\n");
    return script + waitAll;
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
        media.frames << pts;
        if (fields[1].startsWith(u'K'))
            media.keys << pts;
    }
    std::sort(media.keys.begin(), media.keys.end());
    std::sort(media.frames.begin(), media.frames.end());
    if (media.keys.size() < 2)
        return std::nullopt;
    QProcess codec;
    codec.start(QStringLiteral("ffprobe"), {"-v", "error", "-select_streams", "v:0", "-show_entries",
                                            "stream=codec_name,profile", "-of", "csv=p=0", path});
    if (codec.waitForFinished(-1) && codec.exitCode() == 0) {
        const QStringList fields = QString::fromLatin1(codec.readAllStandardOutput()).trimmed().split(u',');
        media.codec = fields.value(0);
        media.profile = fields.value(1);
    }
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

// Makes a test picture (testsrc2 of the size and rate given) with a tone
// (AAC 48 kHz stereo at the bit rate given), the picture encoded with the
// arguments given, into the cache folder unless it is there.
inline bool makeTestMedia(const QString& path, const QString& picture, int seconds, int tone, const QStringList& video,
                          const QString& soundRate) {
    return makeCachedMedia(
        path, QStringList{"-f", "lavfi", "-i", QStringLiteral("testsrc2=%1:d=%2").arg(picture).arg(seconds), "-f",
                          "lavfi", "-i", QStringLiteral("sine=f=%1:r=48000:d=%2").arg(tone).arg(seconds), "-ac", "2"} +
                  video + QStringList{"-pix_fmt", "yuv420p", "-c:a", "aac", "-b:a", soundRate, "-shortest"});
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
        if (makeTestMedia(camera, QStringLiteral("s=1920x1080:r=30"), 600, 440,
                          {"-c:v", "libx264", "-preset", "medium"}, QStringLiteral("192k")))
            paths << camera;
        if (makeTestMedia(phone, QStringLiteral("s=1280x720:r=30000/1001"), 180, 330,
                          {"-c:v", "libx264", "-preset", "medium", "-g", "60"}, QStringLiteral("128k")))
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
