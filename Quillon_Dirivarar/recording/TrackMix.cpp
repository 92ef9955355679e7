// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/TrackMix.h"
#include "velkkit/FileWrite.h"

#include "media/FFmpegSession.h"
#include "media/LibavProbe.h"
#include "media/MediaKit.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace TrackMix {

namespace {

// Folds a recording's sound tracks into one by running ffmpeg into a side file and renaming that
// file over the recording. mixAfterRecording drives it: it probes the recording, builds a filter
// graph and an argument list from what it found, runs ffmpeg, then probes the result and lets it
// replace the recording only if its track counts and length fit. The graph's output labels [vfix]
// and [aoutfix] are the names the argument lists map, so both sides must change together. Up to
// the rename the recording is only read, which is why a failure needs no more than removing the
// side file.
QString volumeText(float volume) {
    // The decimal mark has to be a point, because a comma separates filters in an ffmpeg graph;
    // QString::asprintf writes a point in every locale.
    return QString::asprintf("%.3f", double(volume));
}

// All zeros stands for a file that could not be probed as well as for one without streams, so the
// count checks in mixAfterRecording catch both.
struct Tracks {
    int audio = 0;
    int video = 0;
    // Taken from the first picture stream; it stays 0 when that stream states no rate, which
    // frameRate() turns into 30.
    double fps = 0;
    double duration = 0;
};

Tracks countTracks(const QString& path) {
    Tracks tracks;
    const LibavProbe::Result result = LibavProbe::probe(path);
    if (!result.media)
        return tracks;
    for (const LibavProbe::Stream& s : result.media->streams) {
        if (s.codecType == u"audio")
            ++tracks.audio;
        // Cover art is stored as a video stream too. Counting it would let a sound file with a
        // cover pass for a screen recording.
        if (s.codecType == u"video" && !s.attachedPic) {
            // The increment inside the test lets only the first picture stream set the rate:
            // 30000/1001 gives about 29.97. The denominator check keeps an unknown rate from
            // dividing by zero.
            if (tracks.video++ == 0 && s.frameRateDen > 0)
                tracks.fps = double(s.frameRateNum) / s.frameRateDen;
        }
    }
    // An unknown length becomes 0, which switches off both the progress reports and the length
    // comparison after the mix.
    tracks.duration = result.media->durationSeconds.value_or(0);
    return tracks;
}

} // namespace

// For two tracks at 0.8 and 1 without video the parts are [0:a:0]volume=0.800[a0],
// [0:a:1]volume=1.000[a1], [a0][a1]amix=inputs=2:duration=longest:dropout_transition=2[aout] and
// the final asetpts, joined by semicolons. The track count must match the file, since ffmpeg
// refuses a graph that names a stream the input lacks.
QString filterGraph(int tracks, float systemVolume, float microphoneVolume, bool video) {
    QStringList parts;
    if (video)
        parts << QStringLiteral("[0:v:0]setpts=PTS-STARTPTS[vfix]");
    QString labels;
    for (int i = 0; i < tracks; ++i) {
        const float volume = i == 0 ? systemVolume : i == 1 ? microphoneVolume : 1.0f;
        // The first arg() fills both places marked %1, so a track's number and its label stay the
        // same.
        parts << QStringLiteral("[0:a:%1]volume=%2[a%1]").arg(i).arg(volumeText(volume));
        labels += QStringLiteral("[a%1]").arg(i);
    }
    // The longest track sets the length: the shortest would cut the whole
    // recording to a source that stopped early.
    parts << labels + QStringLiteral("amix=inputs=%1:duration=longest:dropout_transition=2[aout]").arg(tracks);
    // Moves the mixed sound to time zero, as setpts does for the picture, so that the two start
    // together.
    parts << QStringLiteral("[aout]asetpts=PTS-STARTPTS[aoutfix]");
    return parts.join(QLatin1Char(';'));
}

int frameRate(double nominal) {
    if (!std::isfinite(nominal) || nominal <= 0)
        return 30;
    // 29.97 becomes 30, while 0.4 rounds to 0 and falls back to 30; a rate of 0 would be useless
    // as a key frame interval.
    const int rounded = int(std::lround(nominal));
    return rounded > 0 ? rounded : 30;
}

// Only the last suffix is dropped: "a.b.mov" with video gives "a.b.ffmix.mp4". The side file
// shares the recording's folder because a rename cannot cross file systems.
QString outputPath(const QString& recording, bool video) {
    const QFileInfo info(recording);
    const QString base = info.path() + QLatin1Char('/') + info.completeBaseName();
    return base + (video ? QStringLiteral(".ffmix.mp4") : QStringLiteral(".ffmix.m4a"));
}

// ffmpeg applies options to the next file named, so +genpts must stand before -i and the encoder
// settings between the input and the output. Mapping only [aoutfix] keeps the source tracks out of
// the result.
QStringList audioArguments(const QString& input, const QString& output, const QString& graph) {
    return {QStringLiteral("-y"),
            QStringLiteral("-fflags"),
            QStringLiteral("+genpts"),
            QStringLiteral("-i"),
            input,
            QStringLiteral("-filter_complex"),
            graph,
            QStringLiteral("-map"),
            QStringLiteral("[aoutfix]"),
            QStringLiteral("-c:a"),
            QStringLiteral("aac"),
            QStringLiteral("-b:a"),
            QStringLiteral("192k"),
            QStringLiteral("-ar"),
            QStringLiteral("48000"),
            QStringLiteral("-shortest"),
            QStringLiteral("-avoid_negative_ts"),
            QStringLiteral("make_zero"),
            output};
}

// The picture passes through a filter and so has to be encoded again rather than copied. Using fps
// for the constant rate, -g and both keyint values, with scene cuts off, puts a key frame at each
// full second: every 30 frames at 30 fps. Expects fps of at least 1, as frameRate() returns.
QStringList videoArguments(const QString& input, const QString& output, const QString& graph, int fps) {
    const QString rate = QString::number(fps);
    return {QStringLiteral("-y"),
            QStringLiteral("-fflags"),
            QStringLiteral("+genpts"),
            QStringLiteral("-start_at_zero"),
            QStringLiteral("-i"),
            input,
            QStringLiteral("-filter_complex"),
            graph,
            QStringLiteral("-map"),
            QStringLiteral("[vfix]"),
            QStringLiteral("-map"),
            QStringLiteral("[aoutfix]"),
            QStringLiteral("-c:v"),
            QStringLiteral("libx264"),
            QStringLiteral("-preset"),
            QStringLiteral("veryfast"),
            QStringLiteral("-crf"),
            QStringLiteral("20"),
            QStringLiteral("-pix_fmt"),
            QStringLiteral("yuv420p"),
            QStringLiteral("-vsync"),
            QStringLiteral("cfr"),
            QStringLiteral("-r"),
            rate,
            QStringLiteral("-g"),
            rate,
            QStringLiteral("-x264-params"),
            QStringLiteral("keyint=%1:min-keyint=%1:scenecut=0:bframes=0").arg(fps),
            QStringLiteral("-enc_time_base"),
            QStringLiteral("-1"),
            QStringLiteral("-c:a"),
            QStringLiteral("aac"),
            QStringLiteral("-b:a"),
            QStringLiteral("192k"),
            QStringLiteral("-ar"),
            QStringLiteral("48000"),
            QStringLiteral("-movflags"),
            QStringLiteral("+faststart"),
            QStringLiteral("-shortest"),
            QStringLiteral("-avoid_negative_ts"),
            QStringLiteral("make_zero"),
            QStringLiteral("-video_track_timescale"),
            QStringLiteral("600"),
            QStringLiteral("-map_metadata"),
            QStringLiteral("-1"),
            QStringLiteral("-max_interleave_delta"),
            QStringLiteral("0"),
            QStringLiteral("-use_editlist"),
            QStringLiteral("0"),
            output};
}

// An empty Outcome means there was nothing to mix, one with a reason that a mix was tried and
// dropped. Progress is not called in the first case, returns to 0 in the second and reaches 1
// after the rename.
Outcome mixAfterRecording(const QString& recording, bool video, float systemVolume, float microphoneVolume,
                          const std::function<void(double)>& progress) {
    const QString tag =
        video ? QStringLiteral(u"🎵 [Video Audio Mix/FFmpeg] ") : QStringLiteral(u"🎵 [Audio Mix/FFmpeg] ");
    LogMan::app().info(tag + QStringLiteral("Starting ffmpeg mixing for file: ") + QFileInfo(recording).fileName());
    const Tracks before = countTracks(recording);
    if (video && before.video == 0) {
        LogMan::app().warning(tag + QStringLiteral("No video track found, returning original file"));
        return {};
    }
    // A sound file that could not be probed counts 0 tracks and leaves here too, without a failure
    // reason.
    if (before.audio < 2) {
        LogMan::app().warning(tag + QStringLiteral("Expected at least 2 audio tracks but found ") +
                              QString::number(before.audio) + QStringLiteral(", returning original file"));
        return {};
    }
    progress(0);
    const QString output = outputPath(recording, video);
    QFile::remove(output);
    const QString graph = filterGraph(before.audio, systemVolume, microphoneVolume, video);
    const QStringList arguments = video ? videoArguments(recording, output, graph, frameRate(before.fps))
                                        : audioArguments(recording, output, graph);
    LogMan::app().debug(tag + QStringLiteral("Command: ") + MediaKit::commandText(arguments));

    // Whole milliseconds, to match the times ffmpeg reports: 12.3456 s becomes 12345. A length
    // that is not finite counts as unknown.
    const double durationMs = std::isfinite(before.duration) ? std::floor(before.duration * 1000) : 0;
    FFmpegSession session(FFmpegSession::Program::ffmpeg, arguments);
    session.run(
        {},
        [&](double timeMs) {
            // Without a known length there is nothing to divide by, so no steps are reported. The
            // clamp covers times past the probed length; 6000 of 12000 ms gives 0.5.
            if (durationMs >= 1)
                progress(std::clamp(timeMs / durationMs, 0.0, 1.0));
        },
        [](const QString& line) { LogMan::app().trace(QStringLiteral("[ffmpeg] ") + line); });
    // The shared way out once ffmpeg has run: the side file goes, the progress is taken back and
    // the reason is handed to the caller.
    const auto keepOriginal = [&](const QString& reason) {
        QFile::remove(output);
        progress(0);
        return Outcome{false, reason};
    };
    if (!FFmpegSession::isSuccess(session.returnCode())) {
        LogMan::app().error(tag + QStringLiteral("FFmpeg mixing failed, returnCode=") +
                            QString::number(session.returnCode().value_or(-1)));
        const QString logs = session.allLogsAsString().value_or(QString());
        if (!logs.isEmpty())
            LogMan::app().error(QStringLiteral("FFmpeg logs: ") + logs);
        // ffmpeg's English goes to the log; the person reads its kind in words.
        return keepOriginal(logs.trimmed().isEmpty() && !session.writeFailure() ? Texts::textFfmpegFailed()
                                                                                : MediaKit::runFailureReason(session));
    }
    LogMan::app().info(tag + QStringLiteral("FFmpeg mixing completed successfully"));
    // A successful return code does not prove the content, so the result is probed like the
    // source. An unreadable result counts 0 sound tracks and fails the next check.
    const Tracks after = countTracks(output);
    LogMan::app().info(QStringLiteral(u"✅ ") + tag + QStringLiteral("Final file track count -> audio: ") +
                       QString::number(after.audio) + QStringLiteral(", video: ") + QString::number(after.video));
    if (after.audio != 1) {
        LogMan::app().warning(tag + QStringLiteral("Output still contains ") + QString::number(after.audio) +
                              QStringLiteral(" audio tracks, keeping original"));
        return keepOriginal(Texts::textTheMixedFileHolds1SoundTracks().arg(after.audio));
    }
    if (video && after.video != 1)
        return keepOriginal(Texts::textTheMixedFileHasNoPicture());
    // The mix must last as long as the recording; a cut one is not kept.
    if (before.duration > 0 && std::abs(after.duration - before.duration) > 1.0)
        return keepOriginal(
            Texts::textTheMixedFileLasts1SInsteadOf2S().arg(after.duration, 0, 'f', 1).arg(before.duration, 0, 'f', 1));
    // One rename over the recording: it is there under its name throughout.
    if (std::rename(QFile::encodeName(output).constData(), QFile::encodeName(recording).constData()) != 0) {
        // errno is read straight away, before the logging below can overwrite it.
        const QString reason = FileWrite::systemReasonInWords(errno);
        LogMan::app().error(tag + QStringLiteral("Replace original file failed: ") + reason);
        return keepOriginal(reason);
    }
    progress(1.0);
    LogMan::app().debug(tag + QStringLiteral("Replaced original file with single-audio-track version"));
    return Outcome{true, std::nullopt};
}

} // namespace TrackMix
