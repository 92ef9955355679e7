// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/MediaExports.h"
#include "media/MediaInput.h"
#include "media/MediaKit.h"
#include "media/MediaKit_p.h"
#include "texts/Texts.h"

#include "shared/LogMan.h"
#include "velkkit/DomainError.h"

#include <QFile>

namespace MediaKit {
namespace {

// Turns a WAV into FLAC, M4A or MP3 with one ffmpeg run. Each public function only picks the
// encoder options, a progress label and how negative times are treated; convert does the rest. It
// writes to a partial path, then commits that to the requested name, and any failure, a cancel
// included, ends in a thrown cutFailed error.
struct ExportKind {
    QStringList options;
    // Ends in a space, since the percentage is appended to it directly.
    const char* prefix;
    bool skipNegative;
};

void convert(const QString& wavPath, const QString& output, const ExportKind& kind, const ExtraStateWriter& extraState,
             const CancelToken& cancel) {
    // Must come before the run: the failure path below deletes whatever lies at output, which
    // would be the source if both were one file.
    refuseOutputOverSource(output, {wavPath}, cutFailed);
    const double totalMs = mediaDuration(wavPath) * 1000.0;
    const QString partial = partialOutputPath(output);
    // The kind's options stand after "-i" and before the output path, so ffmpeg applies them to
    // the output, not to the WAV.
    const QStringList arguments =
        QStringList{QStringLiteral("-hide_banner"), QStringLiteral("-y"), QStringLiteral("-i"), wavPath} +
        kind.options + QStringList{partial};
    LogMan::app().trace(commandText(arguments));
    std::optional<QString> writeFailure;
    const auto code = detail::runSession(
        arguments, cancel,
        [&](double ms) {
            // Both are milliseconds: 30 s into a 120 s file gives 30000 / 120000 = 0.25.
            const double fraction = ms / totalMs;
            if (!extraState || (kind.skipNegative && fraction < 0))
                return;
            extraState(QString::fromLatin1(kind.prefix) + percentText(fraction));
        },
        [&](const std::shared_ptr<FFmpegSession>& session) {
            const auto result = resumeWithFFmpegResult(session);
            writeFailure = session->writeFailure();
            // An output ffmpeg could not open says so in its last line.
            if (!writeFailure && session && !FFmpegSession::isSuccess(session->returnCode()))
                if (QString line = lastLogLine(session->allLogsAsString().value_or(QString())); !line.isEmpty())
                    writeFailure = line;
            // Clears the progress text however the run ended, before the commit below is tried.
            if (extraState)
                extraState(std::nullopt);
            return result;
        });
    QString failure;
    if (!FFmpegSession::isSuccess(code) || cancel.isCancelled() ||
        !commitMediaOutput(partial, output, totalMs > 0 ? std::optional(totalMs / 1000.0) : std::nullopt, &failure)) {
        // Nor may a file left at the target by an older run pass for this export.
        QFile::remove(partial);
        QFile::remove(output);
        // After a cancel ffmpeg's last log line is not reported as the reason.
        if (writeFailure && !cancel.isCancelled())
            failure = outputFailedText(output, mediaReasonInWords(*writeFailure));
        throw error(cutFailed,
                    failure.isEmpty() ? Texts::textCutAudioFail() : Texts::textCutAudioFail() + u'\n' + failure);
    }
}

} // namespace

void wav2flac(const QString& wavPath, const QString& flacFile, const ExtraStateWriter& extraState,
              const CancelToken& cancel) {
    convert(wavPath, flacFile, {{QStringLiteral("-af"), QStringLiteral("aformat=s16:44100")}, "flac ", false},
            extraState, cancel);
}

void wav2m4a(const QString& wavPath, const QString& m4aFile, const ExtraStateWriter& extraState,
             const CancelToken& cancel) {
    // No rate or channel count is set, so both follow the WAV. The first times may lie before zero
    // because of AAC priming; true leaves those reports out.
    convert(
        wavPath, m4aFile,
        {{QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-b:a"), QStringLiteral("192k")}, "m4a ", true},
        extraState, cancel);
}

void wav2mp3(const QString& wavPath, const QString& mp3File, const ExtraStateWriter& extraState,
             const CancelToken& cancel) {
    convert(wavPath, mp3File,
            {{QStringLiteral("-vn"), QStringLiteral("-ar"), QStringLiteral("44100"), QStringLiteral("-ac"),
              QStringLiteral("2"), QStringLiteral("-b:a"), QStringLiteral("192k")},
             "mp3 ",
             false},
            extraState, cancel);
}

} // namespace MediaKit
