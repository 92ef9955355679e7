#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

// One run of the ffmpeg or ffprobe program as a child process. A command line
// is one text without the program name; it is split into arguments by the
// quoting rule of MediaKit::quotePath (blanks outside quotes separate, quote
// characters are removed) and never passed through a shell. ffmpeg always gets
// "-nostdin" and reports its progress on its standard output, from which the
// processed time is read.
class FFmpegSession : public std::enable_shared_from_this<FFmpegSession> {
public:
    enum class State { created = 0, running = 1, failed = 2, completed = 3 };
    enum class Program { ffmpeg, ffprobe };

    using Completion = std::function<void(const std::shared_ptr<FFmpegSession>&)>;
    // Milliseconds of output processed so far.
    using Statistics = std::function<void(double timeMs)>;

    // One line of the program's log, as it is written.
    using Log = std::function<void(const QString& line)>;

    // Starts the program on a worker thread and returns at once; the callbacks
    // run on that thread, the completion exactly once.
    static std::shared_ptr<FFmpegSession> executeAsync(const QString& commandLine, Completion completion,
                                                       Statistics statistics = {}, Log log = {});
    // Runs the program on the calling thread and returns when it has ended.
    static std::shared_ptr<FFmpegSession> execute(const QString& commandLine);
    static std::shared_ptr<FFmpegSession> executeProbe(const QString& commandLine);

    // Splits a command line at blanks outside quotes; a double-quoted part keeps
    // apostrophes and an apostrophe-quoted part keeps double quotes literally.
    static QStringList splitArguments(const QString& commandLine);

    // Absent when the program could not start, crashed or was never run.
    std::optional<int> returnCode() const;
    State state() const;
    std::optional<QString> failStackTrace() const;
    // What the program wrote to its error output: its log lines. For ffmpeg
    // this is also the session's output text.
    std::optional<QString> allLogsAsString() const;
    // ffprobe's printed result.
    std::optional<QString> output() const;
    QString commandLine() const { return m_commandLine; }

    // Ends the program; the session then completes with return code 255, which
    // fails the success test.
    void cancel();
    bool isCancelled() const { return m_cancelled.load(); }

    static bool isSuccess(const std::optional<int>& code) { return code && *code == 0; }

    // The program files; "ffmpeg" and "ffprobe" found on the search path unless
    // set (tests point them at a missing file to see a start failure).
    static void setProgramPaths(const QString& ffmpeg, const QString& ffprobe);

    FFmpegSession(Program program, QString commandLine);

private:
    void run(const Statistics& statistics, const Log& log = {});

    Program m_program;
    QString m_commandLine;
    mutable std::mutex m_mutex;
    std::optional<int> m_returnCode;
    State m_state = State::created;
    std::optional<QString> m_failStackTrace;
    QString m_logs;
    QString m_output;
    std::atomic<bool> m_cancelled{false};
};
