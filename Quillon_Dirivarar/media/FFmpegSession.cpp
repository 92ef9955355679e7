// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/FFmpegSession.h"

#include <QEventLoop>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

#include <csignal>

#include <sys/prctl.h>
#include <unistd.h>

namespace {

std::mutex g_pathMutex;
QString g_ffmpegPath = QStringLiteral("ffmpeg");
QString g_ffprobePath = QStringLiteral("ffprobe");

QString programPath(FFmpegSession::Program program) {
    std::lock_guard<std::mutex> lock(g_pathMutex);
    return program == FFmpegSession::Program::ffmpeg ? g_ffmpegPath : g_ffprobePath;
}

// One "key=value" line of ffmpeg's progress report; the time of "out_time_us"
// (FFmpeg 5.1 also writes microseconds under "out_time_ms").
std::optional<double> progressTimeMs(const QByteArray& line) {
    static const QByteArray key("out_time_us=");
    if (!line.startsWith(key))
        return std::nullopt;
    bool ok = false;
    const qint64 us = line.mid(key.size()).trimmed().toLongLong(&ok);
    if (!ok || us < 0)
        return std::nullopt;
    return double(us) / 1000.0;
}

// What the program writes while it runs, read as it comes.
class OutputReader {
public:
    OutputReader(QProcess& process, bool isProbe, const FFmpegSession::Statistics& statistics,
                 const FFmpegSession::Log& log)
        : m_process(process), m_isProbe(isProbe), m_statistics(statistics), m_log(log) {}

    void readLogs() {
        m_logs += m_process.readAllStandardError();
        if (!m_log)
            return;
        qsizetype end;
        while ((end = m_logs.indexOf('\n', m_logLineStart)) >= 0) {
            m_log(QString::fromUtf8(m_logs.mid(m_logLineStart, end - m_logLineStart)));
            m_logLineStart = end + 1;
        }
    }

    void readOutput() {
        const QByteArray chunk = m_process.readAllStandardOutput();
        if (m_isProbe) {
            m_output += chunk;
            return;
        }
        m_pending += chunk;
        qsizetype end;
        while ((end = m_pending.indexOf('\n')) >= 0) {
            const QByteArray line = m_pending.left(end);
            m_pending.remove(0, end + 1);
            if (auto ms = progressTimeMs(line); ms && m_statistics)
                m_statistics(*ms);
        }
    }

    // Reads what is left once the program has ended, the last log line too.
    void readRest() {
        readLogs();
        readOutput();
        if (m_log && m_logLineStart < m_logs.size())
            m_log(QString::fromUtf8(m_logs.mid(m_logLineStart)));
    }

    QString logs() const { return QString::fromUtf8(m_logs); }
    QString output() const { return QString::fromUtf8(m_output); }

private:
    QProcess& m_process;
    const bool m_isProbe;
    const FFmpegSession::Statistics& m_statistics;
    const FFmpegSession::Log& m_log;
    QByteArray m_logs;
    qsizetype m_logLineStart = 0;
    QByteArray m_output;
    QByteArray m_pending; // progress text after the last complete line
};

// Runs in the child between fork and exec. The system sends the child SIGKILL
// when the thread that started it ends, and so when the whole program ends,
// also by a SIGKILL that leaves no code of ours to stop the child. A parent
// that died before the request took effect shows as another parent id; the
// child then ends at once. Only async-signal-safe calls here.
void dieWithParent(pid_t parent) {
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent)
        ::_exit(127);
}

// ffmpeg's own code for an interrupted run.
constexpr int kCancelledCode = 255;

} // namespace

FFmpegSession::FFmpegSession(Program program, QStringList arguments)
    : m_program(program), m_arguments(std::move(arguments)) {}

void FFmpegSession::setProgramPaths(const QString& ffmpeg, const QString& ffprobe) {
    std::lock_guard<std::mutex> lock(g_pathMutex);
    g_ffmpegPath = ffmpeg;
    g_ffprobePath = ffprobe;
}

std::shared_ptr<FFmpegSession> FFmpegSession::execute(const QStringList& arguments, const CancelToken& cancel) {
    auto session = std::make_shared<FFmpegSession>(Program::ffmpeg, arguments);
    session->run(cancel);
    return session;
}

std::shared_ptr<FFmpegSession> FFmpegSession::executeProbe(const QStringList& arguments, const CancelToken& cancel) {
    auto session = std::make_shared<FFmpegSession>(Program::ffprobe, arguments);
    session->run(cancel);
    return session;
}

void FFmpegSession::run(const CancelToken& cancel, const Statistics& statistics, const Log& log) {
    // Cancelling the caller's work cancels the session.
    const CancelCallback forward = cancel.onCancel([session = m_cancel] { session.cancel(); });
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_state = State::running;
    }
    if (m_cancel.isCancelled()) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_returnCode = kCancelledCode;
        m_state = State::completed;
        return;
    }

    QStringList arguments;
    if (m_program == Program::ffmpeg)
        arguments << QStringLiteral("-nostdin") << QStringLiteral("-nostats") << QStringLiteral("-progress")
                  << QStringLiteral("pipe:1");
    arguments << m_arguments;

    QProcess process;
    process.setProgram(programPath(m_program));
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    // run() holds this thread until the program has ended, so the program
    // never outlives the thread that waits for it but by dying with it.
    process.setChildProcessModifier([parent = ::getpid()] { dieWithParent(parent); });
    OutputReader reader(process, m_program == Program::ffprobe, statistics, log);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::readyReadStandardError, [&reader] { reader.readLogs(); });
    QObject::connect(&process, &QProcess::readyReadStandardOutput, [&reader] { reader.readOutput(); });
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    process.start();
    if (!process.waitForStarted(-1)) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_state = State::failed;
        m_failStackTrace = QStringLiteral("%1 could not be started: %2").arg(process.program(), process.errorString());
        return;
    }

    // A cancel arrives on another thread; the process is told on this one.
    QTimer grace;
    grace.setSingleShot(true);
    grace.setInterval(kTerminateGrace);
    QObject::connect(&grace, &QTimer::timeout, &process, &QProcess::kill);
    const CancelCallback stop = m_cancel.onCancel([&process, &grace] {
        QMetaObject::invokeMethod(
            &process,
            [&process, &grace] {
                process.terminate();
                grace.start();
            },
            Qt::QueuedConnection);
    });
    // The end of the program is only noticed inside the loop, so a program
    // still running here cannot have ended unseen.
    if (process.state() != QProcess::NotRunning)
        loop.exec();
    reader.readRest();

    std::lock_guard<std::mutex> lock(m_mutex);
    m_logs = reader.logs();
    m_output = reader.output();
    if (m_cancel.isCancelled()) {
        m_returnCode = kCancelledCode;
        m_state = State::completed;
    } else if (process.exitStatus() == QProcess::CrashExit) {
        m_state = State::failed;
        m_failStackTrace = QStringLiteral("%1 ended abnormally: %2").arg(process.program(), process.errorString());
    } else {
        m_returnCode = process.exitCode();
        m_state = State::completed;
        if (m_program == Program::ffmpeg) {
            m_writeFailure = writeFailureLine(m_logs);
            if (m_writeFailure && *m_returnCode == 0)
                m_returnCode = 1;
        }
    }
}

std::optional<QString> FFmpegSession::writeFailureLine(const QString& logs) {
    // Lines of ffmpeg's own, not indented (metadata and stream lines are), so
    // that a title or a file name holding these words is not taken for them.
    static const QRegularExpression failure(
        QStringLiteral("^(\\[[^\\]\n]*\\] )?(Error writing|Error closing file|av_interleaved_write_frame\\(\\):)"
                       "|: (No space left on device|Disk quota exceeded|File too large)$"));
    // The muxer's function name tells the user nothing.
    static const QRegularExpression call(QStringLiteral("^(\\[[^\\]\n]*\\] )?av_interleaved_write_frame\\(\\): "));
    // What ffmpeg says around the system's words is its guess at a cause
    // ("incorrect codec parameters ?" for a header the disk would not take).
    static const QRegularExpression systemCause(
        QStringLiteral(": (No space left on device|Disk quota exceeded|File too large|Input/output error)$"));
    for (const QString& line : logs.split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (line.startsWith(u' ') || line.startsWith(u'\t') || !failure.match(trimmed).hasMatch())
            continue;
        if (const QRegularExpressionMatch cause = systemCause.match(trimmed); cause.hasMatch())
            return cause.captured(1);
        return QString(trimmed).remove(call);
    }
    return std::nullopt;
}

std::optional<QString> FFmpegSession::writeFailure() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_writeFailure;
}

std::optional<int> FFmpegSession::returnCode() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_returnCode;
}

FFmpegSession::State FFmpegSession::state() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_state;
}

std::optional<QString> FFmpegSession::failStackTrace() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_failStackTrace;
}

std::optional<QString> FFmpegSession::allLogsAsString() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_logs.isEmpty())
        return std::nullopt;
    return m_logs;
}

std::optional<QString> FFmpegSession::output() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_state != State::completed)
        return std::nullopt;
    return m_output;
}
