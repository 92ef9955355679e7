#pragma once

#include "media/FFmpegSession.h"

#include "shared/CrashReporter.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

// Shared by the media toolbox's own files.
namespace MediaKit::detail {

// A message to crash reporting (sent only while the setting allows it).
void crashMessage(const QString& message);
inline void breadcrumb(const QString& message) {
    CrashReporter::addBreadcrumb(message);
}
// Throws 4002 ("[File not found: name]") when no file is at the path, with a
// breadcrumb "<caller>: File does not exist - " and the access report.
void requireMediaFile(const QString& path, const char* caller);
// A usage event, sent only while the setting allows it.
void analyticsEvent(const QString& name);

// Starts one ffmpeg session and blocks until its completion has produced a
// return code; started sees the session as soon as it runs.
std::optional<int>
waitForSession(const QString& commandLine, FFmpegSession::Statistics statistics,
               const std::function<std::optional<int>(const std::shared_ptr<FFmpegSession>&)>& completion,
               const std::function<void(const std::shared_ptr<FFmpegSession>&)>& started = {});

} // namespace MediaKit::detail
