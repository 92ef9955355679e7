// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/DownloaderTest.h"

#include "prefs/DownloaderTool.h"
#include "shared/LogMan.h"
#include "velkkit/NumberText.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace {

// Keeps a missing, null or textual field apart from a real 0. The number passes through a double,
// so it is exact up to 2^53 and loses any fraction: 1500.7 becomes 1500.
std::optional<qint64> int64Field(const QJsonObject& object, const char* name) {
    const QJsonValue value = object.value(QLatin1String(name));
    return value.isDouble() ? std::optional<qint64>(qint64(value.toDouble())) : std::nullopt;
}

std::optional<double> doubleField(const QJsonObject& object, const char* name) {
    const QJsonValue value = object.value(QLatin1String(name));
    return value.isDouble() ? std::optional<double>(value.toDouble()) : std::nullopt;
}

// A field that is absent and one that is not text both come back as an empty string, so callers
// that must tell them apart check the type first.
QString textField(const QJsonObject& object, const char* name) {
    const QJsonValue value = object.value(QLatin1String(name));
    return value.isString() ? value.toString() : QString();
}

// Starts yt-dlp with the run's arguments, hands its output chunks (secrets
// hidden) to the two handlers, and calls `finished` once with the exit code
// (-1 when it could not start), all of standard output and of standard error.
QProcess* startYtDlp(const QString& program, const QStringList& arguments, const YtDlpLogHandler& onOutput,
                     const YtDlpLogHandler& onErrors, QObject* parent,
                     std::function<void(int, const QByteArray&, const QString&)> finished) {
    auto* process = new QProcess(parent);
    // The lambdas below copy what they capture. Shared pointers make those copies refer to the
    // same two buffers and the same flag, and keep them alive as long as the connections exist.
    auto out = std::make_shared<QByteArray>();
    auto err = std::make_shared<QString>();
    auto ended = std::make_shared<bool>(false);
    QObject::connect(process, &QProcess::readyReadStandardOutput, process, [=] {
        const QByteArray bytes = process->readAllStandardOutput();
        // The collected output stays as raw bytes, because a caller may parse it; the redacted
        // text goes to the handler.
        out->append(bytes);
        if (onOutput)
            onOutput(DownloaderTool::redactSecrets(QString::fromUtf8(bytes)));
    });
    QObject::connect(process, &QProcess::readyReadStandardError, process, [=] {
        const QString text = QString::fromUtf8(process->readAllStandardError());
        err->append(text);
        if (onErrors)
            onErrors(DownloaderTool::redactSecrets(text));
    });
    // Both ways for a run to end lead here, and the flag lets just the first through, so the
    // caller gets one result. The process is freed with deleteLater because this runs inside one
    // of its own signals.
    auto end = [=](int code) {
        if (*ended)
            return;
        *ended = true;
        finished(code, *out, DownloaderTool::redactSecrets(*err));
        process->deleteLater();
    };
    QObject::connect(process, &QProcess::finished, process, [=](int code, QProcess::ExitStatus status) {
        // What came with the end goes to the handlers like any chunk.
        const QByteArray lastOut = process->readAllStandardOutput();
        out->append(lastOut);
        if (onOutput && !lastOut.isEmpty())
            onOutput(DownloaderTool::redactSecrets(QString::fromUtf8(lastOut)));
        const QString lastErr = QString::fromUtf8(process->readAllStandardError());
        err->append(lastErr);
        if (onErrors && !lastErr.isEmpty())
            onErrors(DownloaderTool::redactSecrets(lastErr));
        // After a crash the exit code has no meaning, so -1 is reported and callers need to test
        // for 0 alone.
        end(status == QProcess::NormalExit ? code : -1);
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [=](QProcess::ProcessError error) {
        // A program that could not start emits no finished signal, so this is where its end is
        // reported, with the system's reason added to the error text. Other errors, such as a
        // crash, are followed by finished and must not end the run here.
        if (error == QProcess::FailedToStart) {
            err->append(process->errorString());
            end(-1);
        }
    });
    process->start(program, arguments);
    return process;
}

} // namespace

// The codecs decide first, with "none" and an empty name both meaning that the stream is absent. A
// format with both is videoWithAudio, one with neither is judged by its resolution.
YTVideoFormat::Kind YTVideoFormat::kind() const {
    const bool hasVideo = !vcodec.isEmpty() && vcodec != QLatin1String("none");
    const bool hasAudio = !acodec.isEmpty() && acodec != QLatin1String("none");
    if (hasVideo && hasAudio)
        return Kind::videoWithAudio;
    static const QRegularExpression size(QStringLiteral("\\d+x\\d+"));
    // Some formats come without codec names; a resolution such as 1280x720 still marks them as
    // video, whereas "audio only" does not match and falls through to audio.
    if (hasVideo || size.match(resolution).hasMatch())
        return Kind::video;
    return Kind::audio;
}

// Gives for example "1920x1080 | mp4 | " and the size. An audio format shows "audio" in place of
// its resolution, and an empty resolution is left out along with its separator.
QString YTVideoFormat::displayText() const {
    QStringList parts;
    if (!resolution.isEmpty())
        parts << (kind() == Kind::audio ? QStringLiteral("audio") : resolution);
    parts << ext;
    parts << (size() ? Int64::byteCountFormatterText(*size(), ByteCountStyle::file) : QStringLiteral("Unknown"));
    return parts.join(QStringLiteral(" | "));
}

// Returns the information, or a text saying why the JSON could not be used. Beyond the outer
// object nothing is required: absent fields become empty or unset values and do not fail the whole
// answer.
std::variant<YTVideoInfo, QString> YTVideoInfo::fromJson(const QByteArray& json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return QStringLiteral("Failed to parse video info: ") + error.errorString();
    if (!document.isObject())
        return QStringLiteral("Failed to parse video info: not an object");
    const QJsonObject object = document.object();
    YTVideoInfo info;
    info.title = textField(object, "title");
    if (object.value(QLatin1String("description")).isString())
        info.description = textField(object, "description");
    info.duration = doubleField(object, "duration");
    if (object.value(QLatin1String("thumbnail")).isString())
        info.thumbnail = textField(object, "thumbnail");
    // The languages are the keys of these objects. A missing or null entry turns into an empty
    // object and so into an empty list.
    info.subtitleLanguages = object.value(QLatin1String("subtitles")).toObject().keys();
    info.automaticCaptionLanguages = object.value(QLatin1String("automatic_captions")).toObject().keys();
    for (const QJsonValue& value : object.value(QLatin1String("formats")).toArray()) {
        const QJsonObject f = value.toObject();
        YTVideoFormat format;
        format.formatId = textField(f, "format_id");
        format.ext = textField(f, "ext");
        format.resolution = textField(f, "resolution");
        format.filesize = int64Field(f, "filesize");
        format.filesizeApprox = int64Field(f, "filesize_approx");
        format.tbr = doubleField(f, "tbr");
        format.vbr = doubleField(f, "vbr");
        format.abr = doubleField(f, "abr");
        format.fps = doubleField(f, "fps");
        format.vcodec = textField(f, "vcodec");
        format.acodec = textField(f, "acodec");
        format.formatNote = textField(f, "format_note");
        format.quality = doubleField(f, "quality");
        if (auto w = int64Field(f, "width"))
            format.width = int(*w);
        if (auto h = int64Field(f, "height"))
            format.height = int(*h);
        // The identifier is what a download later passes to yt-dlp to choose the format, so an
        // entry without one could not be requested and is dropped.
        if (!format.formatId.isEmpty())
            info.formats << format;
    }
    return info;
}

// Offers the formats of known size, those with a picture first and the audio ones after them.
// Leaving out the others here is also what allows both sorts to read the size without checking it.
QList<YTVideoFormat> YTVideoInfo::formatChoices() const {
    QList<YTVideoFormat> video;
    QList<YTVideoFormat> audio;
    for (const YTVideoFormat& format : formats) {
        if (!format.size())
            continue;
        (format.kind() == YTVideoFormat::Kind::audio ? audio : video) << format;
    }
    // Tallest first, then largest; a missing height counts as 0 and goes last. Heights and sizes
    // 720/80, 1080/50 and 1080/90 come out as 1080/90, 1080/50, 720/80. Equal entries keep the
    // order yt-dlp gave them.
    std::stable_sort(video.begin(), video.end(), [](const YTVideoFormat& a, const YTVideoFormat& b) {
        const int ha = a.height.value_or(0);
        const int hb = b.height.value_or(0);
        return ha != hb ? ha > hb : *a.size() > *b.size();
    });
    std::stable_sort(audio.begin(), audio.end(),
                     [](const YTVideoFormat& a, const YTVideoFormat& b) { return *a.size() > *b.size(); });
    return video + audio;
}

// A language with both written and automatic subtitles is listed once: en, fr and de, en give de,
// en, fr.
QStringList YTVideoInfo::allSubtitleLanguages() const {
    QStringList codes = subtitleLanguages + automaticCaptionLanguages;
    codes.sort();
    codes.removeDuplicates();
    return codes;
}

QString YTDownloadProgress::displayText() const {
    // One decimal, so 42.53 shows as "42.5% ", followed by "- " and the speed if one is known.
    QString text = QString::asprintf("%.1f", percent) + QStringLiteral("% ");
    if (!speed.isEmpty())
        text += QStringLiteral("- ") + speed;
    return text;
}

std::optional<YTDownloadProgress> YTDownloadProgress::parse(const QString& line) {
    // Size, speed, ETA and a closing bracket are each optional. In "[download]  42.5% of ~10.00MiB
    // at 1.20MiB/s ETA 00:05 (frag 3/20)" the groups give 42.5, 10.00MiB, 1.20MiB/s and 00:05. The
    // speed may contain spaces, as "Unknown B/s" does, so it runs up to the ETA and not just to
    // the next blank.
    static const QRegularExpression pattern(QStringLiteral(
        R"(\[download\]\s+([0-9.]+)%(?:\s+of\s+~?\s*(\S+))?(?:\s+at\s+(.+?))?(?:\s+ETA\s+(\S+))?(?:\s+\(.*\))?\s*$)"));
    const QRegularExpressionMatch match = pattern.match(line.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    YTDownloadProgress progress;
    progress.percent = match.captured(1).toDouble();
    progress.totalSize = match.captured(2);
    progress.speed = match.captured(3).trimmed();
    // An unknown speed is stored as empty, which displayText then leaves out.
    if (progress.speed.startsWith(QLatin1String("Unknown")))
        progress.speed.clear();
    progress.eta = match.captured(4);
    // This speaks of the file named by the progress line. A download of separate video and audio
    // reaches 100 once for each of them.
    progress.status = progress.percent >= 100 ? QStringLiteral("finished") : QStringLiteral("downloading");
    return progress;
}

// Asks yt-dlp for the description of one video without downloading it. The answer, whether
// information or an error text, arrives through the event loop of the context object's thread.
void getVideoInfo(const QString& url, bool isDebug, bool isShowTraffic, const YtDlpLogHandler& logHandler,
                  QObject* context, std::function<void(std::variant<YTVideoInfo, QString>)> done) {
    // Every result takes this route, so done runs after getVideoInfo has returned even when the
    // address is refused at once. If the context is destroyed in the meantime, the answer is
    // dropped.
    auto reply = [context = QPointer<QObject>(context), done](std::variant<YTVideoInfo, QString> result) {
        QMetaObject::invokeMethod(
            context.data(),
            [context, done, result] {
                if (context)
                    done(result);
            },
            Qt::QueuedConnection);
    };
    if (const auto refusal = DownloaderTool::addressRefusal(url))
        return reply(*refusal);
    const DownloaderTool::Executable ytDlp = DownloaderTool::ytDlpExecutable();
    if (ytDlp.path.isEmpty())
        return reply(QStringLiteral("yt-dlp file not found: ") + ytDlp.problem);
    QStringList arguments;
    if (isDebug)
        arguments << QStringLiteral("-v");
    // Traffic is printed just when debugging is on as well; the traffic flag alone merely passes
    // standard output to the log handler.
    if (isDebug && isShowTraffic)
        arguments << QStringLiteral("--print-traffic");
    arguments << QStringLiteral("-j") << QStringLiteral("--skip-download") << QStringLiteral("--no-playlist");
    arguments << DownloaderTool::toolLocationOptions() << DownloaderTool::cookieOptions();
    // The double dash ends the options, so an address that begins with a dash is still read as an
    // address.
    arguments << QStringLiteral("--") << url.trimmed();
    LogMan::download().info(QStringLiteral("yt-dlp get info: ") + url.trimmed());
    // Standard output goes to the log if traffic is wanted, standard error if debugging is on. An
    // empty handler means the chunks are collected but not reported.
    startYtDlp(ytDlp.path, arguments, isShowTraffic ? logHandler : YtDlpLogHandler(),
               isDebug ? logHandler : YtDlpLogHandler(), context,
               [reply](int code, const QByteArray& out, const QString& err) {
                   // Through the queue, after the output chunks handed on before.
                   if (code != 0) {
                       // This also covers a program that failed to start, whose code is -1 and
                       // whose error text holds the reason.
                       reply(QStringLiteral("yt-dlp failed: ") +
                             (err.trimmed().isEmpty() ? QStringLiteral("Unknown error") : err.trimmed()));
                       return;
                   }
                   // With the traffic printed, the JSON is the last line that is an object.
                   QByteArray json;
                   for (const QByteArray& line : out.split('\n'))
                       if (line.trimmed().startsWith('{'))
                           json = line.trimmed();
                   // When no line begins with a brace, the text is still empty, and fromJson turns
                   // that into a parse error for the caller.
                   reply(YTVideoInfo::fromJson(json));
               });
}

YTDownloadTask::YTDownloadTask(QObject* parent) : QObject(parent) {}

YTDownloadTask::~YTDownloadTask() {
    if (m_process) {
        // The process's handlers capture this object. They are cut off before the kill, so the end
        // of the process cannot call into a task that is being destroyed, and done is not called.
        m_process->disconnect();
        m_process->kill();
        // Gives the killed process up to two seconds to end, so that it has let go of the
        // temporary folder before the next step removes it.
        m_process->waitForFinished(2000);
    }
    delete m_work;
}

// Builds the command line for one run. Both readOutput and the end handler in start rely on
// options set here, namely the line-by-line progress and the file that receives the final path.
QStringList YTDownloadTask::arguments(bool isDebug, const QString& printFile) const {
    QStringList arguments;
    if (isDebug)
        arguments << QStringLiteral("-v");
    QString format = QStringLiteral("bestvideo*+bestaudio/best");
    // A picture without sound is paired with the best audio, with itself as the fallback: 137
    // becomes "137+bestaudio/137". Audio and combined formats are requested as they are.
    if (downFormat)
        format = downFormat->kind() == YTVideoFormat::Kind::video
                     ? downFormat->formatId + QStringLiteral("+bestaudio/") + downFormat->formatId
                     : downFormat->formatId;
    // Without --newline yt-dlp redraws its progress on one line with carriage returns, and
    // readOutput, which splits at line feeds, would get no progress until the end.
    arguments << QStringLiteral("--newline") << QStringLiteral("--no-playlist") << QStringLiteral("-f") << format;
    // Two cases need covering: separate streams are merged into mp4, and a single file that
    // arrives in another container is remuxed.
    if (forceExtMp4)
        arguments << QStringLiteral("--merge-output-format") << QStringLiteral("mp4") << QStringLiteral("--remux-video")
                  << QStringLiteral("mp4");
    if (!downSubLang.trimmed().isEmpty())
        arguments << QStringLiteral("--write-subs") << QStringLiteral("--write-auto-subs")
                  << QStringLiteral("--sub-langs") << downSubLang.trimmed();
    // The title is cut to 150 bytes to keep the file name within the limits of file systems, and
    // the identifier keeps videos with equal titles apart.
    arguments << QStringLiteral("-P") << outputDir << QStringLiteral("-o")
              << QStringLiteral("%(title).150B [%(id)s].%(ext)s");
    // The path is written after the final move, so it names the finished file and not a part that
    // has since been merged or renamed.
    arguments << QStringLiteral("--print-to-file") << QStringLiteral("after_move:filepath") << printFile;
    arguments << DownloaderTool::toolLocationOptions() << DownloaderTool::cookieOptions();
    arguments << QStringLiteral("--") << url.trimmed();
    return arguments;
}

void YTDownloadTask::start(bool isDebug, const YtDlpLogHandler& logHandler,
                           std::function<void(std::variant<QString, QString>)> done) {
    m_done = std::move(done);
    m_log = logHandler;
    if (m_state != YTDownloadState::idle) {
        auto callback = std::move(m_done);
        QMetaObject::invokeMethod(
            this,
            [callback] {
                callback(std::variant<QString, QString>(std::in_place_index<1>,
                                                        QStringLiteral("Download task already started")));
            },
            Qt::QueuedConnection);
        return;
    }
    // Set before the checks, so a refused address or a missing program also ends as failed. No
    // method here returns to idle, so a task serves for one run.
    m_state = YTDownloadState::downloading;
    // Queued, so that done is not called while start is still running; if the task is destroyed
    // first, the call is dropped.
    auto fail = [this](const QString& text) {
        QMetaObject::invokeMethod(
            this, [this, text] { finish(std::variant<QString, QString>(std::in_place_index<1>, text)); },
            Qt::QueuedConnection);
    };
    if (const auto refusal = DownloaderTool::addressRefusal(url))
        return fail(*refusal);
    const DownloaderTool::Executable ytDlp = DownloaderTool::ytDlpExecutable();
    if (ytDlp.path.isEmpty())
        return fail(QStringLiteral("yt-dlp file not found: ") + ytDlp.problem);
    // The folder holds the file with the final path and stays until the destructor, well after the
    // process has read its options.
    m_work = new QTemporaryDir;
    const QString printFile = m_work->filePath(QStringLiteral("downloaded.txt"));
    LogMan::download().info(QStringLiteral("yt-dlp test download: ") + url.trimmed());
    m_process = startYtDlp(
        ytDlp.path, arguments(isDebug, printFile), [this](const QString& chunk) { readOutput(chunk); },
        [this](const QString& chunk) {
            if (m_log)
                m_log(chunk);
        },
        this,
        [this, printFile](int code, const QByteArray&, const QString& err) {
            // The process deletes itself after this handler, so the pointer is cleared before
            // cancel or the destructor could use it.
            m_process = nullptr;
            // cancel has already reported the result, and the killed process must not report a
            // second one.
            if (m_state == YTDownloadState::cancelled)
                return;
            QFile file(printFile);
            QString path;
            if (file.open(QIODevice::ReadOnly)) {
                const QStringList lines =
                    QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
                // If several paths were written, the last one is taken.
                if (!lines.isEmpty())
                    path = lines.last().trimmed();
            }
            // Success needs a zero exit code, a path and a file really present there. A run that
            // exits with 0 but leaves no file is thus reported as failed.
            if (code == 0 && !path.isEmpty() && QFile::exists(path))
                finish(std::variant<QString, QString>(std::in_place_index<0>, path));
            else
                finish(std::variant<QString, QString>(
                    std::in_place_index<1>,
                    QStringLiteral("yt-dlp failed: ") +
                        (err.trimmed().isEmpty() ? QStringLiteral("Unknown error") : err.trimmed())));
        });
}

void YTDownloadTask::readOutput(const QString& text) {
    if (m_log)
        m_log(text);
    // Chunks end anywhere, so the unfinished tail waits for the next one. After "[download] 4" and
    // then "2.0%\n[dow", the line "[download] 42.0%" is handled and "[dow" is kept.
    m_pending += text;
    const qsizetype end = m_pending.lastIndexOf(QLatin1Char('\n'));
    if (end < 0)
        return;
    const QStringList lines = m_pending.left(end).split(QLatin1Char('\n'));
    m_pending = m_pending.mid(end + 1);
    static const QRegularExpression formats(QStringLiteral(R"(Downloading \d+ format\(s\):\s*(\S+))"));
    for (const QString& line : lines) {
        // yt-dlp joins the chosen formats with plus signs, one fewer than there are files:
        // "137+140" gives two parts and "22" gives one.
        if (const QRegularExpressionMatch match = formats.match(line); match.hasMatch())
            m_parts = int(match.captured(1).count(QLatin1Char('+'))) + 1;
        // Each destination line announces a new file, so the number has to rise before the
        // progress lines that follow it are reported.
        if (line.contains(QLatin1String("[download] Destination:")))
            ++m_part;
        // Progress seen before any destination line counts for the first part, so the part passed
        // on is at least 1.
        if (const auto progress = YTDownloadProgress::parse(line); progress && onProgress)
            onProgress(*progress, std::max(m_part, 1), m_parts);
    }
}

// Does nothing before a process exists or after the run has ended. Otherwise done is called
// directly, before this method returns.
void YTDownloadTask::cancel() {
    if (!m_process || m_state != YTDownloadState::downloading)
        return;
    // The state changes before the kill because the end handler looks at it to stay silent, and
    // finish leaves a cancelled state as it finds it.
    m_state = YTDownloadState::cancelled;
    m_process->kill();
    LogMan::download().info(QStringLiteral("download cancelled"));
    finish(std::variant<QString, QString>(std::in_place_index<1>, QStringLiteral("Download cancelled")));
}

// The single place where a run's result is settled: it fixes the final state, keeps the text of a
// failure and hands the result to the caller.
void YTDownloadTask::finish(std::variant<QString, QString> result) {
    if (m_state == YTDownloadState::downloading)
        m_state = result.index() == 0 ? YTDownloadState::completed : YTDownloadState::failed;
    // A cancelled run also carries an error text, but it is not recorded as a failure.
    if (result.index() == 1 && m_state == YTDownloadState::failed)
        m_failure = std::get<1>(result);
    // The callback is taken out of the member before it is called, so it runs once at most. A
    // moved-from function has no guaranteed state, hence the explicit clearing.
    if (auto done = std::move(m_done)) {
        m_done = nullptr;
        done(result);
    }
}
