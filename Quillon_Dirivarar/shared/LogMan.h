// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>

namespace spdlog {
class logger;
}

// Told by a logger's file output when it archives a full log file and when it
// removes an archive beyond the number kept. The stock one prints both events
// to the process's debug output (stderr), never to a log. Called on the writing
// thread while the file output is locked: an override must not write to a
// logger.
class SampleFileRotationDelegate {
public:
    virtual ~SampleFileRotationDelegate() = default;
    virtual void didArchiveFile(const QString& oldFilePath, const QString& newFilePath);
    virtual void didRemoveArchivedFile(const QString& filePath);
};

// The application's log. Each logger formats its lines itself (time, thread,
// level tag, message) and hands the finished line to its outputs: the console
// (stdout) and a rotating file in the log folder. Callable from any thread.
class LogMan {
public:
    enum class Level { trace, debug, info, warning, error };

    struct Options {
        QString name;        // the file is name + ".log"
        bool enabled = true; // when false: no outputs, no folder, no file
        Level level = Level::info;
        QString folder; // created with its parents when missing; empty means console only
        qint64 maxFileSize = 10485760;
        int maxArchivedFiles = 10;
        bool console = true;
        std::shared_ptr<SampleFileRotationDelegate> rotationDelegate; // the stock one when empty
    };

    // The general log ("app") and the log of online-media downloads ("download"),
    // both in VelkApp::logsURL(); made on first use and kept to the end of the process.
    static LogMan& app();
    static LogMan& download();

    // The options of a shared logger: the real folder, size limit and archive
    // count; enabled from the setting enable_local_logger as read once per
    // process; trace level in tester mode, else info.
    static Options sharedOptions(const QString& name);

    explicit LogMan(Options options);
    ~LogMan();
    LogMan(const LogMan&) = delete;
    LogMan& operator=(const LogMan&) = delete;

    void trace(const QString& message) const;
    void debug(const QString& message) const;
    void info(const QString& message) const;
    void warn(const QString& message) const;
    void warning(const QString& message) const;
    void error(const QString& message) const;

    // The current log file's absolute path; empty when logging is off or the
    // file could not be opened.
    QString logFileURL() const { return m_logFileURL; }

private:
    void write(Level level, const char* tag, const QString& message) const;

    bool m_enabled;
    std::shared_ptr<spdlog::logger> m_log;
    QString m_logFileURL;
};
