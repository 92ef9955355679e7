// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/LogMan.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "shared/FileRotationSink.h"
#include "velkkit/VelkApp.h"

#include <spdlog/logger.h>
#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <QCoreApplication>
#include <QDir>
#include <QThread>
#include <QUrl>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <thread>
#include <vector>

namespace {

// Builds each log line in full and sends it to up to two outputs, the console and a rotating file.
// The two shared loggers are made on first use from options that depend on the logging setting and
// tester mode, and the constructor turns those options into outputs. The level methods all pass
// through one write function, which drops unwanted lines before any text is built. File rotation
// events go to stderr, outside the loggers.
constexpr const char* kTraceTag = " [Trace] ";
constexpr const char* kDebugTag = " [Debug] ";
constexpr const char* kInfoTag = " [Info] ";
constexpr const char* kWarnTag = " [Warn]\u2757 ";
constexpr const char* kErrorTag = " [Error]\u26A0\uFE0F ";

spdlog::level::level_enum backEndLevel(LogMan::Level level) {
    switch (level) {
    case LogMan::Level::trace:
        return spdlog::level::trace;
    case LogMan::Level::debug:
        return spdlog::level::debug;
    case LogMan::Level::info:
        return spdlog::level::info;
    case LogMan::Level::warning:
        return spdlog::level::warn;
    case LogMan::Level::error:
        return spdlog::level::err;
    }
    // Reached only by a value outside the enumeration, which then counts as info.
    return spdlog::level::info;
}

// The line is complete when it reaches an output; the outputs only end it.
std::unique_ptr<spdlog::formatter> lineFormatter(const char* lineEnd) {
    // "%v" stands for the bare message, so time, thread and level are not added a second time. The
    // console passes "\n" as the line end, the file "\r\n".
    return std::make_unique<spdlog::pattern_formatter>("%v", spdlog::pattern_time_type::local, lineEnd);
}

// "MM-dd HH:mm:ss" in the local time zone. localtime_r is safe on any thread,
// unlike a formatter object shared between threads.
std::string timeText() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // The text takes 15 bytes with its terminator, for example "03-09 07:05:02", so strftime
    // always has room.
    char text[32];
    std::strftime(text, sizeof text, "%m-%d %H:%M:%S", &local);
    return text;
}

// Without an application object the answer is false, so early or late lines from the main thread
// carry a hash tag instead of "<Main>".
bool isMainThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

std::string threadTag() {
    if (isMainThread())
        return "<Main>";
    // Only the low 32 bits are printed. "%02X" sets a minimum of two digits, not a maximum: the
    // tag is at most eight digits, two brackets and the terminator, 11 bytes in all. Two threads
    // can in principle share a tag.
    const auto hash = std::hash<std::thread::id>{}(std::this_thread::get_id());
    char text[16];
    std::snprintf(text, sizeof text, "<%02X>", unsigned(hash & 0xFFFFFFFFu));
    return text;
}

// Read on the first use of any logger and kept: switching the setting takes
// effect at the next launch.
bool loggingEnabledForProcess() {
    // The language runs this initialisation once, even when several threads make their first
    // logger together.
    static const bool enabled = SettingsStore::read(SettingsKey::enable_local_logger);
    return enabled;
}

} // namespace

void SampleFileRotationDelegate::didArchiveFile(const QString& oldFilePath, const QString& newFilePath) {
    // stderr rather than qDebug: a message handler that logs would re-enter
    // the file output that is calling us.
    const QByteArray line = "didArchiveFileURL: " + QUrl::fromLocalFile(oldFilePath).toString().toUtf8() +
                            ", toFileURL: " + QUrl::fromLocalFile(newFilePath).toString().toUtf8() + "\n";
    std::fputs(line.constData(), stderr);
}

void SampleFileRotationDelegate::didRemoveArchivedFile(const QString& filePath) {
    const QByteArray line = "didRemoveArchivedFileURL: " + QUrl::fromLocalFile(filePath).toString().toUtf8() + "\n";
    std::fputs(line.constData(), stderr);
}

LogMan::Options LogMan::sharedOptions(const QString& name) {
    Options options;
    options.name = name;
    options.enabled = loggingEnabledForProcess();
    // Level and folder keep their defaults here; the constructor of a disabled logger looks at
    // neither.
    if (!options.enabled)
        return options;
    options.level = VelkApp::isTesterMode() ? Level::trace : Level::info;
    options.folder = VelkApp::logsURL();
    return options;
}

// Never destroyed: code running during static destruction may still log.
LogMan& LogMan::app() {
    static LogMan* const instance = new LogMan(sharedOptions(QStringLiteral("app")));
    return *instance;
}

LogMan& LogMan::download() {
    static LogMan* const instance = new LogMan(sharedOptions(QStringLiteral("download")));
    return *instance;
}

// A disabled logger leaves at once, so m_log stays null. Everything that uses m_log must therefore
// check m_enabled first, as write does.
LogMan::LogMan(Options options) : m_enabled(options.enabled) {
    if (!m_enabled)
        return;
    const auto level = backEndLevel(options.level);
    std::vector<spdlog::sink_ptr> outputs;
    if (options.console) {
        auto console = std::make_shared<spdlog::sinks::stdout_sink_mt>();
        console->set_formatter(lineFormatter("\n"));
        console->set_level(level);
        outputs.push_back(console);
    }
    // Without its folder or file the logger keeps the console: callers never
    // see a logging failure.
    if (!options.folder.isEmpty() && VelkApp::makePath(options.folder)) {
        const QString filePath = QDir(options.folder).absoluteFilePath(options.name + QStringLiteral(".log"));
        // The values are matched by position, so their order must follow the members of Config:
        // path, size limit, archive count, delegate.
        FileRotationSink::Config config{filePath, options.maxFileSize, options.maxArchivedFiles,
                                        options.rotationDelegate};
        if (!config.delegate)
            config.delegate = std::make_shared<SampleFileRotationDelegate>();
        auto file = std::make_shared<FileRotationSink>(std::move(config));
        // A file output that failed to open is dropped here. m_logFileURL then stays empty, which
        // the check further down takes as the sign of failure.
        if (file->isOpen()) {
            file->set_formatter(lineFormatter("\r\n"));
            file->set_level(level);
            outputs.push_back(file);
            m_logFileURL = filePath;
        }
    }
    if (m_logFileURL.isEmpty() && !options.folder.isEmpty())
        std::fprintf(stderr, "log \"%s\": cannot open a log file in %s\n", qPrintable(options.name),
                     qPrintable(options.folder));
    // The list of outputs may be empty, with the console off and no file; the logger then accepts
    // lines and they go nowhere.
    m_log = std::make_shared<spdlog::logger>(options.name.toStdString(), outputs.begin(), outputs.end());
    // The logger has a level of its own, info by default, besides those of its outputs. Without
    // this line trace and debug messages would be stopped before they reach an output.
    m_log->set_level(level);
    // This has to come after m_log is set, because trace goes through write, which uses it.
    if (options.level == Level::trace)
        trace(QStringLiteral("\u267B\uFE0F force set log level to .trace, maybe you are in debug mode or using the "
                             "developer tester key"));
}

LogMan::~LogMan() = default;

// Joins time, thread tag, level tag and message into one string; the tags bring their own spaces.
// An info line on the main thread reads "03-09 07:05:02 <Main> [Info] text".
void LogMan::write(Level level, const char* tag, const QString& message) const {
    if (!m_enabled)
        return;
    const auto backEnd = backEndLevel(level);
    // Asked before the line is put together, so a message below the level costs no time lookup or
    // text conversion.
    if (!m_log->should_log(backEnd))
        return;
    const std::string line = timeText() + ' ' + threadTag() + tag + message.toStdString();
    // Passed as a string view, the line is taken as finished text; braces in a message are not
    // read as format placeholders.
    m_log->log(backEnd, spdlog::string_view_t(line));
}

void LogMan::trace(const QString& message) const {
    write(Level::trace, kTraceTag, message);
}
void LogMan::debug(const QString& message) const {
    write(Level::debug, kDebugTag, message);
}
void LogMan::info(const QString& message) const {
    write(Level::info, kInfoTag, message);
}
void LogMan::warn(const QString& message) const {
    write(Level::warning, kWarnTag, message);
}
void LogMan::warning(const QString& message) const {
    write(Level::warning, kWarnTag, message);
}
void LogMan::error(const QString& message) const {
    write(Level::error, kErrorTag, message);
}
