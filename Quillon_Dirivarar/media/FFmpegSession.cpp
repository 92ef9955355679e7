#include "media/FFmpegSession.h"

#include <QProcess>

#include <thread>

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

} // namespace

FFmpegSession::FFmpegSession(Program program, QString commandLine)
    : m_program(program), m_commandLine(std::move(commandLine)) {}

void FFmpegSession::setProgramPaths(const QString& ffmpeg, const QString& ffprobe) {
    std::lock_guard<std::mutex> lock(g_pathMutex);
    g_ffmpegPath = ffmpeg;
    g_ffprobePath = ffprobe;
}

QStringList FFmpegSession::splitArguments(const QString& commandLine) {
    QStringList arguments;
    QString current;
    bool inToken = false;
    QChar quote; // the open quote character, or null outside quotes
    for (const QChar c : commandLine) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                current += c;
            continue;
        }
        if (c == u'"' || c == u'\'') {
            quote = c;
            inToken = true;
        } else if (c == u' ') {
            if (inToken)
                arguments << current;
            current.clear();
            inToken = false;
        } else {
            current += c;
            inToken = true;
        }
    }
    if (inToken)
        arguments << current;
    return arguments;
}

std::shared_ptr<FFmpegSession> FFmpegSession::executeAsync(const QString& commandLine, Completion completion,
                                                           Statistics statistics, Log log) {
    auto session = std::make_shared<FFmpegSession>(Program::ffmpeg, commandLine);
    {
        std::lock_guard<std::mutex> lock(session->m_mutex);
        session->m_state = State::running;
    }
    std::thread([session, completion = std::move(completion), statistics = std::move(statistics),
                 log = std::move(log)] {
        session->run(statistics, log);
        if (completion)
            completion(session);
    }).detach();
    return session;
}

std::shared_ptr<FFmpegSession> FFmpegSession::execute(const QString& commandLine) {
    auto session = std::make_shared<FFmpegSession>(Program::ffmpeg, commandLine);
    session->run({});
    return session;
}

std::shared_ptr<FFmpegSession> FFmpegSession::executeProbe(const QString& commandLine) {
    auto session = std::make_shared<FFmpegSession>(Program::ffprobe, commandLine);
    session->run({});
    return session;
}

void FFmpegSession::run(const Statistics& statistics, const Log& log) {
    QStringList arguments;
    if (m_program == Program::ffmpeg)
        arguments << QStringLiteral("-nostdin") << QStringLiteral("-nostats") << QStringLiteral("-progress")
                  << QStringLiteral("pipe:1");
    arguments << splitArguments(m_commandLine);

    QProcess process;
    process.setProgram(programPath(m_program));
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_state = State::running;
    }
    process.start();
    if (!process.waitForStarted(-1)) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_state = State::failed;
        m_failStackTrace = QStringLiteral("%1 could not be started: %2").arg(process.program(), process.errorString());
        return;
    }

    QByteArray pending; // progress text after the last complete line
    QByteArray output;
    QByteArray logs;
    qsizetype logLineStart = 0;
    bool killed = false;
    auto drain = [&] {
        logs += process.readAllStandardError();
        if (log) {
            qsizetype end;
            while ((end = logs.indexOf('\n', logLineStart)) >= 0) {
                log(QString::fromUtf8(logs.mid(logLineStart, end - logLineStart)));
                logLineStart = end + 1;
            }
        }
        const QByteArray chunk = process.readAllStandardOutput();
        if (m_program == Program::ffprobe) {
            output += chunk;
            return;
        }
        pending += chunk;
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(end);
            pending.remove(0, end + 1);
            if (auto ms = progressTimeMs(line); ms && statistics)
                statistics(*ms);
        }
    };
    while (!process.waitForFinished(50)) {
        drain();
        if (process.state() == QProcess::NotRunning)
            break;
        if (m_cancelled.load() && !killed) {
            process.kill();
            killed = true;
        }
    }
    drain();
    if (log && logLineStart < logs.size())
        log(QString::fromUtf8(logs.mid(logLineStart)));

    std::lock_guard<std::mutex> lock(m_mutex);
    m_logs = QString::fromUtf8(logs);
    m_output = QString::fromUtf8(output);
    if (killed || m_cancelled.load()) {
        // ffmpeg's own code for an interrupted run
        m_returnCode = 255;
        m_state = State::completed;
    } else if (process.exitStatus() == QProcess::CrashExit) {
        m_state = State::failed;
        m_failStackTrace = QStringLiteral("%1 ended abnormally: %2").arg(process.program(), process.errorString());
    } else {
        m_returnCode = process.exitCode();
        m_state = State::completed;
    }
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

void FFmpegSession::cancel() {
    m_cancelled.store(true);
}
