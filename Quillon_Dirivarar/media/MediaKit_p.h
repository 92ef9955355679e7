// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "media/FFmpegSession.h"

#include "shared/CrashReporter.h"

#include <QString>
#include <QStringList>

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

// A black 1280x720 picture at one frame per second, as ffmpeg's input.
QStringList blackPictureInput();
// H.264 options for a still picture.
QStringList stillPictureEncoder();

// Runs one ffmpeg session on the calling thread and returns the return code
// its completion makes of it; started sees the session before it runs.
std::optional<int>
runSession(const QStringList& arguments, const CancelToken& cancel, const FFmpegSession::Statistics& statistics,
           const std::function<std::optional<int>(const std::shared_ptr<FFmpegSession>&)>& completion,
           const std::function<void(const std::shared_ptr<FFmpegSession>&)>& started = {});

} // namespace MediaKit::detail
