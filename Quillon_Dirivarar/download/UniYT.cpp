// SPDX-License-Identifier: GPL-3.0-or-later
// The runner's runs: the information fetch, the download with its progress,
// spacing and cancel, and the extension probe.
#include "download/UniYT.h"

#include "download/UniTexts.h"

#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/NumberText.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QStringDecoder>
#include <QTimer>

#include <csignal>
#include <memory>
#include <sys/types.h>
#include <unistd.h>

namespace OnlineMedia {

namespace {

// Every run is a process group of its own, so that ending the group also
// ends what yt-dlp started (ffmpeg).
void startInOwnGroup(QProcess& process) {
    // Runs in the child before yt-dlp is loaded. The child becomes leader of a new group whose id
    // equals its pid, which is why signalGroup can work from processId() alone.
    process.setChildProcessModifier([] { ::setsid(); });
}

// A negative pid addresses the whole group. A process that is not running has pid 0, and kill with
// 0 would reach this application's own group, hence the check.
void signalGroup(qint64 pid, int signal) {
    if (pid > 0)
        ::kill(-pid_t(pid), signal);
}

// Gives nothing for invalid bytes, where QString::fromUtf8 would put replacement characters. The
// decoder's call is lazy: the conversion to QString does the decoding, so hasError() means
// something only after it.
std::optional<QString> strictUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// How long a cancelled yt-dlp gets to end by itself.
constexpr int killGraceMs = 5000;

// One state for the whole process, its fields guarded by lock. lastStart is empty before the first
// start and after a reset, and then nobody waits. An empty clock means the system's UTC time, an
// empty sleeper a QTimer.
struct RateLimit {
    QMutex lock;
    std::optional<QDateTime> lastStart;
    UniYT::Clock clock;
    UniYT::Sleeper sleeper;
};

RateLimit& rateLimit() {
    static RateLimit state;
    return state;
}

QDateTime now() {
    // The clock is called with the lock held, and QMutex is not recursive: a clock set from
    // outside must not call the rate limit functions, and no caller of now() may hold the lock.
    RateLimit& r = rateLimit();
    QMutexLocker locker(&r.lock);
    return r.clock ? r.clock() : QDateTime::currentDateTimeUtc();
}

// What a probe printed: the extension, or "mp4" when it said nothing.
QString probeAnswer(const QByteArray& out, const QByteArray& err) {
    // Standard output decides; the error text is only logged, and only when the output is blank.
    // "webm\nmp4\n" answers webm.
    const QString text = QString::fromUtf8(out).trimmed();
    if (!text.isEmpty()) {
        // A playlist prints one line per entry: the first one counts.
        const QString ext = text.section(QLatin1Char('\n'), 0, 0).trimmed();
        LogMan::download().info(QStringLiteral("got extension: ") + ext);
        return ext;
    }
    if (const auto message = strictUtf8(err); message && !message->trimmed().isEmpty())
        LogMan::download().error(QStringLiteral("failed to get extension, error: ") +
                                 UniYT::redactSecrets(message->trimmed()));
    return QStringLiteral("mp4");
}

} // namespace

// ---- The task.

YTDownloadTask::YTDownloadTask(QObject* parent) : QObject(parent) {}

// Signals are cut first, so that the end of the process no longer reaches a task under
// destruction. The whole group is killed, and the wait blocks this thread for up to two seconds
// while the process is collected.
YTDownloadTask::~YTDownloadTask() {
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->disconnect();
        signalGroup(m_process->processId(), SIGKILL);
        m_process->waitForFinished(2000);
    }
}

qint64 YTDownloadTask::processId() const {
    return m_process && m_process->state() != QProcess::NotRunning ? m_process->processId() : 0;
}

// An empty status leaves the progress as it was and sends only stateChanged. Otherwise
// progressChanged goes out first, with m_state already new, so slots of either signal read the new
// state.
void YTDownloadTask::setState(const YTDownloadState& state, const QString& status) {
    m_state = state;
    if (!status.isEmpty()) {
        m_progress.status = status;
        emit progressChanged();
    }
    emit stateChanged();
}

void YTDownloadTask::setProgress(const YTDownloadProgress& progress) {
    m_progress = progress;
    emit progressChanged();
}

// A set m_continuation means the caller still waits for its result; cancel, finish and the steps
// of download test it. It is cleared before the call, so the caller is answered at most once, even
// when the continuation calls back into the task.
void YTDownloadTask::answer(const YTResult<QString>& result) {
    auto continuation = std::move(m_continuation);
    m_continuation = nullptr;
    if (continuation)
        continuation(result);
}

void YTDownloadTask::cancel() {
    // Nothing for a task never started; a started one may still be waiting
    // for its turn, without a process.
    if ((!m_process && !m_continuation) || m_state.is(YTDownloadState::Case::cancelled))
        return;
    if (m_process && m_process->state() != QProcess::NotRunning) {
        const qint64 pid = m_process->processId();
        // A stopped process leaves SIGTERM pending until it is continued, so a paused run is woken
        // first.
        if (m_state.is(YTDownloadState::Case::paused))
            signalGroup(pid, SIGCONT);
        signalGroup(pid, SIGTERM);
        // A yt-dlp that does not stop when asked is ended outright.
        QTimer::singleShot(killGraceMs, m_process.data(), [process = m_process.data(), pid] {
            // The timer belongs to the process and is dropped with it. The state is tested again
            // because the pid of a process that has ended may already belong to another one.
            if (process->state() != QProcess::NotRunning)
                signalGroup(pid, SIGKILL);
        });
    }
    // A run that already ended keeps its outcome.
    if (!m_continuation)
        return;
    // The state is set before the answer: when the process ends later, ended and finish find it
    // cancelled and report nothing more.
    setState({YTDownloadState::Case::cancelled, QString()}, QStringLiteral("cancelled"));
    LogMan::download().info(QStringLiteral("download cancelled"));
    answer(YTResult<QString>::failure(UniTexts::textDownloadCancelled()));
}

// ---- One download's output and end.

class DownloadRun : public QObject {
public:
    // Made as a child of the process, so the two are deleted together. The task may go earlier,
    // which is why it is held by a QPointer and tested before use. It must be constructed before
    // the process starts, or early signals would be missed.
    DownloadRun(YTDownloadTask* task, QProcess* process, int totalFiles, bool forward, LogHandler log)
        : QObject(process), m_task(task), m_process(process), m_totalFiles(totalFiles), m_forward(forward),
          m_log(std::move(log)) {
        connect(process, &QProcess::readyReadStandardOutput, this, [this] { read(QProcess::StandardOutput); });
        connect(process, &QProcess::readyReadStandardError, this, [this] { read(QProcess::StandardError); });
        connect(process, &QProcess::finished, this, &DownloadRun::ended);
        connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            // Only a failed start is handled here, because QProcess sends no finished signal for
            // it. A crash or a kill sends finished as well and is reported from there; handling it
            // here too would report it twice.
            if (error != QProcess::FailedToStart || !m_task)
                return;
            // Qt's English reason goes to the log; the person reads ours.
            LogMan::download().error(QStringLiteral("failed to run yt-dlp: ") + m_process->errorString());
            m_task->setState(YTDownloadState::failed(UniTexts::textYtDlpFileNotFound()));
            m_task->answer(YTResult<QString>::failure(UniTexts::textYtDlpFileNotFound()));
            m_process->deleteLater();
        });
    }

private:
    struct Stream {
        QString text;    // everything read
        QString partial; // the unfinished last line
    };

    // readAll reads just the selected channel, so the channel is set on each call. The output and
    // error streams keep separate buffers, and a half line of one is not glued to the other.
    void read(QProcess::ProcessChannel channel) {
        m_process->setReadChannel(channel);
        const QByteArray bytes = m_process->readAll();
        take(channel == QProcess::StandardOutput ? m_out : m_err, bytes);
    }

    void take(Stream& stream, const QByteArray& bytes) {
        if (bytes.isEmpty())
            return;
        const auto text = strictUtf8(bytes);
        if (!text)
            return; // not UTF-8: skipped
        // The full text is kept besides the lines: finish takes the file path from the output and
        // the failure message from the errors.
        stream.text += *text;
        if (m_forward && m_log)
            m_log(UniYT::redactSecrets(*text));
        // Lines are joined across reads: a line split between two reads is one line.
        stream.partial += *text;
        qsizetype start = 0;
        // A carriage return ends a line too, as progress may be redrawn in place. With "ab\rcd" in
        // partial, line gets "ab" and "cd" stays for the next read. The empty line between "\r"
        // and "\n" is dropped by line.
        for (qsizetype i = 0; i < stream.partial.size(); ++i) {
            const QChar c = stream.partial.at(i);
            if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
                line(stream.partial.mid(start, i - start));
                start = i + 1;
            }
        }
        stream.partial = stream.partial.mid(start);
    }

    void line(const QString& text) {
        if (text.isEmpty() || !m_task)
            return;
        const auto progress = YTDownloadProgress::parse(text);
        if (!progress)
            return;
        // Counted before the callback, so the finished line of the first file already reports
        // index 2.
        if (progress->status == QLatin1String("finished"))
            ++m_fileIndex;
        m_task->setProgress(*progress);
        if (m_task->onProgress)
            m_task->onProgress(*progress, m_fileIndex, m_totalFiles);
    }

    void ended(int code, QProcess::ExitStatus status) {
        // The pipes are read to their ends before the end is decided: the
        // final path line may come with the exit.
        read(QProcess::StandardOutput);
        read(QProcess::StandardError);
        // A last line without a line end is still in partial; no further read will complete it, so
        // it is handled as it stands.
        for (Stream* s : {&m_out, &m_err})
            if (!s->partial.isEmpty()) {
                line(s->partial);
                s->partial.clear();
            }
        if (m_task && m_task->m_state.is(YTDownloadState::Case::cancelled))
            signalGroup(m_process->processId(), SIGKILL); // what the group left behind
        // The outcome is decided 100 ms later from the event loop. A cancel within that time still
        // wins, since finish looks at the state and the continuation again.
        QTimer::singleShot(100, this, [this, code, status] { finish(code, status); });
    }

    void finish(int code, QProcess::ExitStatus status) {
        YTDownloadTask* task = m_task;
        // Placed ahead of the returns so that no path leaks the process. Deletion waits for the
        // event loop, so this object, a child of the process, stays usable to the end of the
        // method.
        m_process->deleteLater();
        if (!task || task->m_state.is(YTDownloadState::Case::cancelled) || !task->m_continuation)
            return;
        // A run ended by a signal has failed whatever its code says. Secrets are removed before
        // the text goes anywhere: the log gets the full redacted text, the caller what failureText
        // makes of it.
        if (status != QProcess::NormalExit || code != 0) {
            QString text = UniYT::redactSecrets(m_err.text).trimmed();
            if (status != QProcess::NormalExit && text.isEmpty())
                LogMan::download().error(QStringLiteral("yt-dlp was ended by a signal"));
            LogMan::download().error(text);
            text = UniYT::failureText(text);
            task->setState(YTDownloadState::failed(text));
            task->answer(YTResult<QString>::failure(text));
            return;
        }
        const QString path = UniYT::extractFilePath(m_out.text);
        LogMan::download().info(QStringLiteral("extracted file path: ") + path);
        const QFileInfo file(path);
        // Exit code 0 alone is not enough: the output must name a path, and a regular file must
        // exist there. A folder or a missing file fails the task, with the path in the message.
        if (path.isEmpty() || !file.isFile()) {
            LogMan::download().error(QStringLiteral("downloaded file not found at: ") + path);
            const QString message = Texts::textTheDownloaderEndedWithoutTheFileItNamed1().arg(path);
            task->setState(YTDownloadState::failed(message));
            task->answer(YTResult<QString>::failure(message));
            return;
        }
        LogMan::download().info(QStringLiteral("download completed: ") + file.fileName() + QStringLiteral(", size: ") +
                                Int64::byteCountFormatterText(file.size(), ByteCountStyle::file));
        // The file and the final progress are stored before the state changes, so a slot of
        // stateChanged can already read them. The answer comes last, when the task is complete in
        // all respects.
        task->m_downloadedFile = file.absoluteFilePath();
        task->setProgress(YTDownloadProgress::finished());
        task->setState({YTDownloadState::Case::completed, QString()});
        task->answer(YTResult<QString>::success(file.absoluteFilePath()));
    }

    QPointer<YTDownloadTask> m_task;
    QProcess* m_process;
    int m_totalFiles;
    int m_fileIndex = 1;
    bool m_forward;
    LogHandler m_log;
    Stream m_out;
    Stream m_err;
};

namespace UniYT {

// Searches from the end, because the path is printed after the messages. For "[download]
// 100%\n/tmp/a.mp4\n" the empty last piece is skipped and /tmp/a.mp4 returned. An empty result
// means no line qualified, and finish treats that as a missing file.
QString extractFilePath(const QString& standardOutput) {
    const QStringList lines = standardOutput.split(QLatin1Char('\n'));
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        const QString line = it->trimmed();
        if (line.isEmpty() || line.contains(QLatin1String("[download]")) || line.contains(QLatin1String("[info]")))
            continue;
        return line;
    }
    return QString();
}

// Only the last suffix counts, in lower case: "a.mp4.part" is a partial file, "a.part.tmp" is not.
// Subfolders are not searched, and a missing folder has none.
bool hasPartialFiles(const QString& folder) {
    const QDir dir(folder);
    if (!dir.exists())
        return false;
    for (const QFileInfo& entry :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        if (entry.suffix() == QLatin1String("part"))
            return true;
    return false;
}

// The blocking form: it holds the calling thread until yt-dlp ends, for two minutes and more at
// worst. Failure to start answers mp4, so the caller gets a usable extension in any case. The "--"
// ends the options, so an address that begins with a hyphen is not read as one.
QString probeOutputExtension(const QString& executable, const QString& url, const QStringList& arguments) {
    QProcess process;
    startInOwnGroup(process);
    process.start(executable, arguments + QStringList{QStringLiteral("--simulate"), QStringLiteral("--print"),
                                                      QStringLiteral("ext"), QStringLiteral("--"), url.trimmed()});
    if (!process.waitForStarted()) {
        LogMan::download().error(QStringLiteral("failed to run process: ") + process.errorString());
        return QStringLiteral("mp4");
    }
    // After a timeout the group is killed and whatever was printed so far is still used.
    // waitForFinished also returns false for a process that has already ended; its pid is then 0
    // and signalGroup does nothing.
    if (!process.waitForFinished(120000)) {
        signalGroup(process.processId(), SIGKILL);
        process.waitForFinished(2000);
    }
    return probeAnswer(process.readAllStandardOutput(), process.readAllStandardError());
}

void setRateLimitClock(Clock clock, Sleeper sleeper) {
    RateLimit& r = rateLimit();
    QMutexLocker locker(&r.lock);
    r.clock = std::move(clock);
    r.sleeper = std::move(sleeper);
}

void resetRateLimit() {
    RateLimit& r = rateLimit();
    QMutexLocker locker(&r.lock);
    r.lastStart.reset();
}

void markDownloadStart() {
    // Read before the lock is taken, since now() takes the same lock and would otherwise wait for
    // itself forever.
    const QDateTime start = now();
    RateLimit& r = rateLimit();
    QMutexLocker locker(&r.lock);
    r.lastStart = start;
}

// Calls done with the seconds waited: directly, before returning, when no wait is needed, else
// later from the sleeper or timer. Callers must cope with both. The state is copied under the
// lock, which is released before now() and done run.
void waitForRateLimit(std::function<void(double)> done) {
    RateLimit& r = rateLimit();
    std::optional<QDateTime> last;
    Sleeper sleeper;
    {
        QMutexLocker locker(&r.lock);
        last = r.lastStart;
        sleeper = r.sleeper;
    }
    if (!last) {
        done(0);
        return;
    }
    // Starts are kept six seconds apart. A last start 2 s ago gives 6.0 - 2.0 = 4.0 s to wait; one
    // 7 s ago gives -1.0, so done runs at once.
    const double wait = 6.0 - double(last->msecsTo(now())) / 1000.0;
    if (wait <= 0) {
        done(0);
        return;
    }
    LogMan::download().info(QStringLiteral("rate limiting: waiting ") + QString::asprintf("%.1f", wait) +
                            QStringLiteral("s before starting download"));
    // The sleeper takes seconds, the timer milliseconds. Adding 0.5 rounds to the nearest one,
    // where plain truncation could turn 3999.9999 into 3999.
    if (sleeper)
        sleeper(wait, [done, wait] { done(wait); });
    else
        QTimer::singleShot(int(wait * 1000.0 + 0.5), [done, wait] { done(wait); });
}

void getVideoInfo(const QString& url, bool isDebug, bool isShowTraffic, const LogHandler& logHandler, QObject* context,
                  std::function<void(const YTResult<YTVideoInfo>&)> done) {
    QPointer<QObject> guard(context);
    // Results are posted to the context's event loop, so done never runs inside getVideoInfo, not
    // even for a refused address. If the context is deleted first, done is not called.
    auto reply = [guard, done](const YTResult<YTVideoInfo>& result) {
        QMetaObject::invokeMethod(
            guard.data(),
            [guard, done, result] {
                if (guard)
                    done(result);
            },
            Qt::QueuedConnection);
    };
    LogMan::download().info(QStringLiteral("getting video info: ") + url);
    if (const auto refusal = addressRefusal(url))
        return reply(YTResult<YTVideoInfo>::failure(*refusal));
    const auto executable = ytdlpExecutableURL();
    if (!executable) {
        LogMan::download().error(QStringLiteral("yt-dlp exec file not found"));
        return reply(YTResult<YTVideoInfo>::failure(UniTexts::textYtDlpFileNotFound()));
    }
    const QStringList arguments = infoArguments(url, isDebug, isShowTraffic);
    LogMan::download().info(QStringLiteral("yt-dlp arguments: ") + arguments.join(QLatin1Char(' ')));

    auto* process = new QProcess(context);
    startInOwnGroup(*process);
    // Shared by the handlers below and freed with them. The bytes are collected raw and decoded
    // only at the end, since one read may stop in the middle of a character or of the JSON.
    auto out = std::make_shared<QByteArray>();
    auto err = std::make_shared<QByteArray>();
    auto forward = [logHandler](const QByteArray& bytes) {
        if (const auto text = strictUtf8(bytes); text && logHandler)
            logHandler(redactSecrets(*text));
    };
    QObject::connect(process, &QProcess::readyReadStandardOutput, process, [=] {
        const QByteArray bytes = process->readAllStandardOutput();
        out->append(bytes);
        if (isShowTraffic)
            forward(bytes);
    });
    QObject::connect(process, &QProcess::readyReadStandardError, process, [=] {
        const QByteArray bytes = process->readAllStandardError();
        err->append(bytes);
        if (isDebug)
            forward(bytes);
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [=](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        LogMan::download().error(QStringLiteral("failed to run yt-dlp: ") + process->errorString());
        reply(YTResult<YTVideoInfo>::failure(UniTexts::textYtDlpFileNotFound()));
        process->deleteLater();
    });
    QObject::connect(process, &QProcess::finished, process, [=](int code, QProcess::ExitStatus status) {
        // Takes what no earlier read signal delivered; without it the end of the JSON or of the
        // error text could be lost.
        const QByteArray lastOut = process->readAllStandardOutput();
        const QByteArray lastErr = process->readAllStandardError();
        out->append(lastOut);
        err->append(lastErr);
        if (isShowTraffic && !lastOut.isEmpty())
            forward(lastOut);
        if (isDebug && !lastErr.isEmpty())
            forward(lastErr);
        process->deleteLater();
        if (status != QProcess::NormalExit || code != 0) {
            const auto decoded = strictUtf8(*err);
            const QString text = decoded ? redactSecrets(*decoded) : QString();
            LogMan::download().error(QStringLiteral("yt-dlp failed with exit code: %1, error: ").arg(code) + text);
            return reply(YTResult<YTVideoInfo>::failure(failureText(text)));
        }
        // With traffic shown, the output was passed to the log handler and is not decoded as video
        // information. The caller gets a failure with an empty message even though yt-dlp
        // succeeded.
        if (isShowTraffic)
            return reply(YTResult<YTVideoInfo>::failure(QString()));
        // The result holds either the information (index 0) or the text of the fault (index 1).
        auto decoded = decodeVideoInfo(*out);
        if (decoded.index() == 1) {
            const QString& fault = std::get<1>(decoded);
            LogMan::download().error(QStringLiteral("failed to parse video info JSON: ") + fault);
            if (const auto text = strictUtf8(*out))
                LogMan::download().debug(QStringLiteral("raw output (first 500 chars): ") + text->left(500));
            return reply(YTResult<YTVideoInfo>::failure(UniTexts::textFailedToParseVideoInfo1().arg(fault)));
        }
        const YTVideoInfo& info = std::get<0>(decoded);
        LogMan::download().info(
            QStringLiteral("got video info: %1, %2 formats available").arg(info.title).arg(info.formats.size()));
        reply(YTResult<YTVideoInfo>::success(info));
    });
    process->start(*executable, arguments);
}

// Takes the task through a wait, an optional extension probe and the real run. A cancel or the
// task's deletion can come between these steps, so each later step tests the guard and the
// continuation before it goes on.
void download(YTDownloadTask* task, bool isDebug, bool isShowTraffic, const LogHandler& logHandler,
              std::function<void(const YTResult<QString>&)> done) {
    QPointer<YTDownloadTask> guard(task);
    // For refusals before the task is taken: the state stays untouched, so a refused address
    // leaves the task idle, and a second start does not disturb the run under way. Later failures
    // go through setState and answer instead.
    auto fail = [guard, done](const QString& message) {
        QMetaObject::invokeMethod(
            guard.data(),
            [guard, done, message] {
                if (guard)
                    done(YTResult<QString>::failure(message));
            },
            Qt::QueuedConnection);
    };
    LogMan::download().info(QStringLiteral("ready to download with task: ") + task->url + QStringLiteral(", format: ") +
                            (task->downFormat ? task->downFormat->formatId : QStringLiteral("nil")));
    if (!task->state().is(YTDownloadState::Case::idle))
        return fail(Texts::textDownloadTaskAlreadyStarted());
    if (const auto refusal = addressRefusal(task->url))
        return fail(*refusal);
    // The task is taken now, so that a cancel during the wait ends it too.
    task->setState({YTDownloadState::Case::downloading, QString()}, QStringLiteral("downloading"));
    task->m_continuation = done;
    waitForRateLimit([guard, isDebug, isShowTraffic, logHandler](double waited) {
        if (!guard)
            return;
        YTDownloadTask* task = guard.data();
        if (waited > 0)
            LogMan::download().info(QStringLiteral("rate limit wait completed, starting download"));
        // Recorded before the test for a cancel, so a download cancelled during its wait also
        // starts the six seconds anew for the next one.
        markDownloadStart();
        if (!task->m_continuation)
            return; // cancelled while waiting
        const auto executable = ytdlpExecutableURL();
        if (!executable) {
            LogMan::download().error(QStringLiteral("yt-dlp exec file not found"));
            task->setState(YTDownloadState::failed(UniTexts::textYtDlpFileNotFound()));
            task->answer(YTResult<QString>::failure(UniTexts::textYtDlpFileNotFound()));
            return;
        }
        const bool ff = isFFmpegAvailable();
        // Only a download with neither a format nor mp4 fixed asks yt-dlp
        // for the extension first; the flags that depend on it go where the
        // probe was asked.
        std::optional<QStringList> probeArguments;
        // The callback does not probe. It notes the arguments collected up to that point and
        // answers with an empty extension, so that the plan is built without blocking; the real
        // probe follows below. If it is not called, probeArguments stays empty and the download
        // starts directly.
        DownloadPlan plan = downloadArguments(*task, ff, isDebug, isShowTraffic, [&](const QStringList& a) {
            probeArguments = a;
            return QString();
        });
        const QString exe = *executable;
        auto launch = [guard, exe, logHandler, isDebug](DownloadPlan plan) {
            YTDownloadTask* task = guard.data();
            if (!task || !task->m_continuation)
                return; // cancelled meanwhile
            if (hasPartialFiles(task->outputDir))
                LogMan::download().info(QStringLiteral("found existing .part files, will attempt to resume download"));
            LogMan::download().info(QStringLiteral("yt-dlp arguments: ") + plan.arguments.join(QLatin1Char(' ')));
            auto* process = new QProcess(task);
            startInOwnGroup(*process);
            // Owned by the process, its parent, so the pointer need not be kept. It connects its
            // signals before start is called.
            new DownloadRun(task, process, plan.totalFiles, isDebug, logHandler);
            // Replaces the probe's process, if there was one, so that cancel and processId() now
            // act on the download.
            task->m_process = process;
            process->start(exe, plan.arguments);
        };
        if (!probeArguments)
            return launch(plan);
        // The number of arguments present when the probe was asked, and so the place for the extra
        // flags. With at = 5 and nine arguments, the first five stay in front, the two flags
        // follow, then the remaining four.
        const qsizetype at = probeArguments->size();
        probeOutputExtension(exe, task->url, *probeArguments, task, [launch, plan, at, ff](const QString& ext) mutable {
            if (ff && embeddableExtensions.contains(ext))
                plan.arguments = plan.arguments.mid(0, at) +
                                 QStringList{QStringLiteral("--embed-thumbnail"), QStringLiteral("--embed-chapters")} +
                                 plan.arguments.mid(at);
            launch(plan);
        });
    });
}

// The form that does not block, used by download. It has no time limit of its own; a cancel ends
// the process, the answer still arrives, and launch then stops because the continuation is gone.
void probeOutputExtension(const QString& executable, const QString& url, const QStringList& arguments,
                          YTDownloadTask* task, std::function<void(const QString&)> done) {
    auto* process = new QProcess(task);
    startInOwnGroup(*process);
    // A cancel while the probe runs ends it.
    task->m_process = process;
    // Shared by the copies of answer held in both handlers, so done runs once at most, whichever
    // signal comes first.
    auto answered = std::make_shared<bool>(false);
    auto answer = [process, done, answered](const QString& ext) {
        if (*answered)
            return;
        *answered = true;
        process->deleteLater();
        done(ext);
    };
    QObject::connect(process, &QProcess::errorOccurred, process, [process, answer](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        LogMan::download().error(QStringLiteral("failed to run process: ") + process->errorString());
        // A probe that cannot start does not fail the download; it goes on as if the extension
        // were mp4.
        answer(QStringLiteral("mp4"));
    });
    QObject::connect(process, &QProcess::finished, process, [process, answer] {
        answer(probeAnswer(process->readAllStandardOutput(), process->readAllStandardError()));
    });
    process->start(executable, arguments + QStringList{QStringLiteral("--simulate"), QStringLiteral("--print"),
                                                       QStringLiteral("ext"), QStringLiteral("--"), url.trimmed()});
}

} // namespace UniYT

} // namespace OnlineMedia
