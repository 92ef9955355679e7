#include "media/LibavProbe.h"
#include "media/MediaJoin.h"
#include "media/MediaKit.h"
#include "media/MediaKit_p.h"
#include "texts/Texts.h"

#include "shared/LogMan.h"
#include "velkkit/DomainError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace MediaKit {
namespace {

void onMainThread(std::function<void()> block) {
    if (!block)
        return;
    if (auto* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(block), Qt::QueuedConnection);
    else
        block();
}

bool hasAudio(const QString& path) {
    const auto result = LibavProbe::probe(path);
    if (!result.media)
        return false;
    for (const auto& s : result.media->streams)
        if (s.codecType == u"audio")
            return true;
    return false;
}

} // namespace

void concatenateAudioFiles(const QString& output, const QStringList& inputs, std::function<void()> completion) {
    QString command = QStringLiteral("-hide_banner -y");
    QString graph;
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        if (!hasAudio(inputs[i])) {
            onMainThread(std::move(completion));
            return;
        }
        command += QStringLiteral(" -i ") + quotePath(inputs[i]);
        graph += QStringLiteral("[%1:a:0]").arg(i);
    }
    if (inputs.isEmpty()) {
        onMainThread(std::move(completion));
        return;
    }
    graph += QStringLiteral("concat=n=%1:v=0:a=1[aout]").arg(inputs.size());
    command += QStringLiteral(" -filter_complex \"") + graph +
               QStringLiteral("\" -map \"[aout]\" -c:a aac -b:a 128k -f ipod ") + quotePath(output);
    LogMan::app().trace(QStringLiteral("ffmpeg ") + command);
    FFmpegSession::executeAsync(command, [completion = std::move(completion)](const std::shared_ptr<FFmpegSession>& s) {
        if (FFmpegSession::isSuccess(s->returnCode())) {
            LogMan::app().info(QStringLiteral("merge audio success"));
        } else {
            LogMan::app().error(QStringLiteral("audio merge -> failed ") +
                                s->allLogsAsString().value_or(s->failStackTrace().value_or(QString())));
        }
        onMainThread(completion);
    });
}

bool makeBlackVideoOfDuration(const QString& output, double seconds) {
    // "-y": an earlier file at the output path must not be mistaken for this run's result.
    const QString command =
        QStringLiteral("-y -v quiet -f lavfi -i color=c=black:s=1280x720:r=1 -t ") +
        QString::asprintf("%.2f", seconds) +
        QStringLiteral(" -c:v libx264 -preset ultrafast -crf 30 -tune stillimage -pix_fmt yuv420p ") +
        quotePath(output);
    LogMan::app().trace(QStringLiteral("ffmpeg ") + command);
    return FFmpegSession::isSuccess(FFmpegSession::execute(command)->returnCode());
}

bool makeBlackVideo(const QString& audioInput, const QString& output) {
    // "-shortest" alone lets the encoder's buffered frames run the picture far
    // past the audio; the source is limited to the audio's length as well.
    const double seconds = mediaDuration(audioInput);
    const QString limit = seconds > 0 ? QStringLiteral("-t ") + QString::asprintf("%.3f", seconds) + u' ' : QString();
    const QString command =
        QStringLiteral("-y -v quiet -f lavfi ") + limit + QStringLiteral("-i color=c=black:s=1280x720:r=1 -i ") +
        quotePath(audioInput) +
        QStringLiteral(" -preset ultrafast -crf 30 -tune stillimage -shortest -c:v libx264 -pix_fmt "
                       "yuv420p -c:a aac -b:a 128k -c:s mov_text ") +
        quotePath(output);
    LogMan::app().trace(QStringLiteral("ffmpeg ") + command);
    return FFmpegSession::isSuccess(FFmpegSession::execute(command)->returnCode());
}

std::optional<QString> concatListText(const QStringList& files) {
    QStringList lines;
    for (const QString& file : files) {
        // A line break would end the entry early and let the rest read as a directive.
        if (file.contains(u'\n') || file.contains(u'\r'))
            return std::nullopt;
        QString escaped = file;
        escaped.replace(u'\'', QStringLiteral("'\\''"));
        lines << QStringLiteral("file '") + escaped + u'\'';
    }
    return lines.join(u'\n');
}

void mergeFiles(const QString& mergeFileTxt, const QString& mergedOutFile) {
    const QFileInfo out(mergedOutFile);
    if (!QDir().mkpath(out.absolutePath()))
        throw error(joinFailed,
                    Texts::textCreateTmpMergeFileFail() + QStringLiteral(" cannot create ") + out.absolutePath());
    const QString codec = out.suffix() == u"mp4" ? QStringLiteral("-c:a aac -b:a 128k") : QStringLiteral("-c:a copy");
    // "-xerror": without it a listed file that cannot be opened ends the join
    // early with success, and a shortened file passes for the whole.
    const QString command = QStringLiteral("-hide_banner -y -xerror -f concat -safe 0 -i ") + quotePath(mergeFileTxt) +
                            u' ' + codec + QStringLiteral(" -c:v copy ") + quotePath(mergedOutFile);
    LogMan::app().trace(QStringLiteral("Quillon_Dirivarar/MediaKit->mergeFiles(mergeFileTxt:mergedOutFile:) ") +
                        command);
    const auto session = FFmpegSession::execute(command);
    const QString output = session->allLogsAsString().value_or(QString()).trimmed();
    if (!FFmpegSession::isSuccess(session->returnCode())) {
        QFile::remove(mergedOutFile);
        throw error(joinFailed, Texts::textCreateTmpMergeFileFail() + u' ' + output);
    }
    LogMan::app().trace(QStringLiteral("mergeFiles ") + output);
}

void writeConcatList(const QString& listPath, const QStringList& files) {
    const auto list = concatListText(files);
    if (!list)
        throw error(joinFailed,
                    Texts::textCreateTmpMergeFileFail() + QStringLiteral(" a file name holds a line break"));
    QSaveFile file(listPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(list->toUtf8()) < 0 || !file.commit())
        throw error(joinFailed, Texts::textCreateTmpMergeFileFail() + u' ' + file.errorString());
}

void mergeAudioFilesWithFFmpeg(const QStringList& inputs, const QString& output, const QString& folder,
                               std::function<void()> completion) {
    try {
        const QString list = QDir(folder).filePath(QStringLiteral("merge.txt"));
        writeConcatList(list, inputs);
        mergeFiles(list, output);
    } catch (const DomainError& e) {
        detail::showAlert(e.localizedDescription());
    }
    onMainThread(std::move(completion));
}

} // namespace MediaKit
