#include "media/MediaExports.h"
#include "media/MediaKit.h"
#include "media/MediaKit_p.h"
#include "texts/Texts.h"

#include "shared/LogMan.h"
#include "velkkit/DomainError.h"

#include <QFile>

namespace MediaKit {
namespace {

struct ExportKind {
    const char* options; // with a blank on both sides
    const char* prefix;
    bool skipNegative;
};

void convert(const QString& wavPath, const QString& output, const ExportKind& kind,
             const ExtraStateWriter& extraState) {
    const double totalMs = mediaDuration(wavPath) * 1000.0;
    const QString command = QStringLiteral("-hide_banner -y -i ") + quotePath(wavPath) +
                            QString::fromLatin1(kind.options) + quotePath(output);
    LogMan::app().trace(command);
    const auto code = detail::waitForSession(
        command,
        [&](double ms) {
            const double fraction = ms / totalMs;
            if (!extraState || (kind.skipNegative && fraction < 0))
                return;
            extraState(QString::fromLatin1(kind.prefix) + percentText(fraction));
        },
        [&](const std::shared_ptr<FFmpegSession>& session) {
            const auto result = resumeWithFFmpegResult(session, command);
            if (extraState)
                extraState(std::nullopt);
            return result;
        });
    if (!FFmpegSession::isSuccess(code)) {
        QFile::remove(output);
        throw error(cutFailed, Texts::textCutAudioFail());
    }
}

} // namespace

void wav2flac(const QString& wavPath, const QString& flacFile, const ExtraStateWriter& extraState) {
    convert(wavPath, flacFile, {" -af aformat=s16:44100 ", "flac ", false}, extraState);
}

void wav2m4a(const QString& wavPath, const QString& m4aFile, const ExtraStateWriter& extraState) {
    convert(wavPath, m4aFile, {" -c:a aac -b:a 192k ", "m4a ", true}, extraState);
}

void wav2mp3(const QString& wavPath, const QString& mp3File, const ExtraStateWriter& extraState) {
    convert(wavPath, mp3File, {" -vn -ar 44100 -ac 2 -b:a 192k ", "mp3 ", false}, extraState);
}

} // namespace MediaKit
