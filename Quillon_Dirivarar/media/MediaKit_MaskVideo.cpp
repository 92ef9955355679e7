// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/FFmpegSession.h"
#include "media/MaskVideo.h"
#include "media/MediaKit.h"
#include "shared/LogMan.h"

#include <QFile>
#include <QFileInfo>

namespace MediaKit {

// Encodes a black H.264 picture of the given length with ffmpeg's lavfi colour source, writing to
// a partial path and handing it to commitMediaOutput for the target only once the run has
// succeeded. A duration of 12.5 becomes d=12.500, which at two frames a second is 25 frames.
bool makeMaskVideo(const QString& target, double duration, const CancelToken& cancel, QString* failure) {
    const QString partial = partialOutputPath(target);
    // A leftover from an earlier run would otherwise satisfy the isFile check below, even if this
    // run wrote nothing.
    QFile::remove(partial);
    // Two frames a second of black are enough for a player to show the subtitles.
    const QStringList arguments{QStringLiteral("-y"),
                                QStringLiteral("-f"),
                                QStringLiteral("lavfi"),
                                QStringLiteral("-i"),
                                QStringLiteral("color=c=black:s=1280x720:r=2:d=%1").arg(duration, 0, 'f', 3),
                                QStringLiteral("-c:v"),
                                QStringLiteral("libx264"),
                                QStringLiteral("-tune"),
                                QStringLiteral("stillimage"),
                                QStringLiteral("-pix_fmt"),
                                QStringLiteral("yuv420p"),
                                partial};
    const auto session = FFmpegSession::execute(arguments, cancel);
    // Both are required: a success code without a file on disk still counts as failure.
    if (!FFmpegSession::isSuccess(session->returnCode()) || !QFileInfo(partial).isFile()) {
        LogMan::app().error(QStringLiteral("mask video failed: ") + session->allLogsAsString().value_or(QString()));
        QFile::remove(partial);
        // The caller may pass null when it needs only the false result; the log has the full
        // output either way.
        if (failure)
            *failure = runFailureText(*session, target);
        return false;
    }
    // A zero or negative duration is passed on as absent, not as an expected length.
    return commitMediaOutput(partial, target, duration > 0 ? std::optional(duration) : std::nullopt, failure);
}

} // namespace MediaKit
