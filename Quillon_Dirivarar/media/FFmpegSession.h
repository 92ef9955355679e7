// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "velkkit/CancelToken.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

// One run of the ffmpeg or ffprobe program as a child process, with its
// arguments as a list (without the program name), never through a shell.
// ffmpeg always gets "-nostdin" and reports its progress on its standard
// output, from which the processed time is read.
//
// A run blocks its (background) calling thread until the program has ended.
// Cancelling the run's token, or the session, ends the program: it is asked to
// stop, and killed when it has not stopped after a short grace.
//
// ffmpeg (5.1) may exit with 0 when it could not write the end of its output
// ("Error writing trailer of ...: No space left on device"): the file is then
// cut short. An ffmpeg run whose log tells of a failed write ends with return
// code 1 whatever the program's exit code, and keeps that log line.
class FFmpegSession {
public:
    enum class State { created = 0, running = 1, failed = 2, completed = 3 };
    enum class Program { ffmpeg, ffprobe };

    // Milliseconds of output processed so far.
    using Statistics = std::function<void(double timeMs)>;
    // One line of the program's log, as it is written.
    using Log = std::function<void(const QString& line)>;

    // How long an asked-to-stop program may take before it is killed.
    static constexpr std::chrono::milliseconds kTerminateGrace{2000};

    FFmpegSession(Program program, QStringList arguments);
    FFmpegSession(const FFmpegSession&) = delete;
    FFmpegSession& operator=(const FFmpegSession&) = delete;

    // Runs the program once on the calling thread and returns when it has
    // ended; the callbacks run on this thread.
    void run(const CancelToken& cancel = {}, const Statistics& statistics = {}, const Log& log = {});

    static std::shared_ptr<FFmpegSession> execute(const QStringList& arguments, const CancelToken& cancel = {});
    static std::shared_ptr<FFmpegSession> executeProbe(const QStringList& arguments, const CancelToken& cancel = {});

    // Absent when the program could not start, crashed or was never run.
    std::optional<int> returnCode() const;
    State state() const;
    std::optional<QString> failStackTrace() const;
    // What the program wrote to its error output: its log lines. For ffmpeg
    // this is also the session's output text.
    std::optional<QString> allLogsAsString() const;
    // ffprobe's printed result.
    std::optional<QString> output() const;
    // Why an ffmpeg run failed to write its output (a full disk, a lost
    // device), from the first log line that tells of it: the system's words
    // alone where the line ends in them ("No space left on device", not
    // "Could not write header … (incorrect codec parameters ?): No space left
    // on device"), else the line without the muxer's function name; absent
    // when there is none.
    std::optional<QString> writeFailure() const;
    // The first such line of a log.
    static std::optional<QString> writeFailureLine(const QString& logs);
    const QStringList& arguments() const { return m_arguments; }

    // Ends the program; the session then completes with return code 255, which
    // fails the success test. Cancelled before the run, the program never starts.
    void cancel() { m_cancel.cancel(); }
    bool isCancelled() const { return m_cancel.isCancelled(); }

    static bool isSuccess(const std::optional<int>& code) { return code && *code == 0; }

    // The program files; "ffmpeg" and "ffprobe" found on the search path unless
    // set (tests point them at a missing file to see a start failure).
    static void setProgramPaths(const QString& ffmpeg, const QString& ffprobe);

private:
    Program m_program;
    QStringList m_arguments;
    CancelToken m_cancel;
    mutable std::mutex m_mutex;
    std::optional<int> m_returnCode;
    State m_state = State::created;
    std::optional<QString> m_failStackTrace;
    std::optional<QString> m_writeFailure;
    QString m_logs;
    QString m_output;
};
