#include "media/MediaKit.h"
#include "media/MediaKit_p.h"
#include "texts/Texts.h"

#include "shared/LogMan.h"
#include "shared/MErr.h"
#include "velkkit/DomainError.h"
#include "vocab/TimeTexts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>

#include <cmath>
#include <future>

namespace MediaKit {

DomainError error(qint64 code, const QString& description) {
    return DomainError(QString::fromLatin1(kErrorDomain), code, description);
}

QString quotePath(const QString& path) {
    const QChar dq = u'"';
    const QChar ap = u'\'';
    if (!path.contains(dq))
        return dq + path + dq;
    if (!path.contains(ap))
        return ap + path + ap;
    QString escaped = path;
    escaped.replace(ap, QStringLiteral("'\"'\"'"));
    return ap + escaped + ap;
}

QString timeText(qint64 ms) {
    return TimeTexts::text(TimePosition::fromMilliseconds(ms).notNegative(), TimeForm::point);
}

QString percentText(double fraction) {
    // One fraction digit and at most three integer digits, as the number
    // formatter of the kit shows percentages; nothing clamps the value.
    double percent = fraction * 100.0;
    if (!std::isfinite(percent))
        return {};
    const bool negative = percent < 0;
    percent = std::fabs(percent);
    const qint64 tenths = qint64(std::llround(percent * 10.0));
    const qint64 whole = (tenths / 10) % 1000;
    return QStringLiteral("%1%2.%3%").arg(negative ? QStringLiteral("-") : QString()).arg(whole).arg(tenths % 10);
}

namespace detail {

void showAlert(const QString& message) {
    // Through the error reporter, which also logs it and shows it later on the main thread.
    MErr::report(message, std::nullopt, true);
}

void requireMediaFile(const QString& path, const char* caller) {
    const QFileInfo media(path);
    if (media.isFile())
        return;
    breadcrumb(QString::fromLatin1(caller) + QStringLiteral(": File does not exist - ") +
               mediaAccessDiagnostics(path, path));
    throw error(cannotReachMedia,
                Texts::textCantAccessMediaFile() + QStringLiteral(" [File not found: ") + media.fileName() + u']');
}

void crashMessage(const QString& message) {
    CrashReporter::captureError(QString::fromLatin1(kErrorDomain), 0, message);
}

std::optional<int>
waitForSession(const QString& commandLine, FFmpegSession::Statistics statistics,
               const std::function<std::optional<int>(const std::shared_ptr<FFmpegSession>&)>& completion,
               const std::function<void(const std::shared_ptr<FFmpegSession>&)>& started) {
    // Shared with the session's thread, which may still be leaving set_value
    // when this caller has already gone on.
    auto done = std::make_shared<std::promise<std::optional<int>>>();
    auto future = done->get_future();
    auto session = FFmpegSession::executeAsync(
        commandLine, [done, &completion](const std::shared_ptr<FFmpegSession>& s) { done->set_value(completion(s)); },
        std::move(statistics));
    if (started)
        started(session);
    return future.get();
}

} // namespace detail

std::optional<int> resumeWithFFmpegResult(const std::shared_ptr<FFmpegSession>& session, const QString& commandLine) {
    if (!session)
        return 1;
    const std::optional<int> code = session->returnCode();
    if (!code) {
        if (session->state() == FFmpegSession::State::failed) {
            if (const auto trace = session->failStackTrace())
                detail::crashMessage(QStringLiteral("FFmpeg session failed: ") + *trace +
                                     QStringLiteral("\nCommand: ") + commandLine);
        }
        return 1;
    }
    if (!FFmpegSession::isSuccess(code)) {
        const QString logs = session->allLogsAsString().value_or(QString());
        detail::crashMessage(QStringLiteral("FFmpeg returned error code %1: ").arg(*code) + logs +
                             QStringLiteral("\nCommand: ") + commandLine);
        LogMan::app().error(logs);
    }
    return code;
}

std::optional<int> resumeKeepingError(const std::shared_ptr<FFmpegSession>& session, QString& errorText) {
    if (!session) {
        errorText = QStringLiteral("FFmpeg session is nil");
        return 1;
    }
    const std::optional<int> code = session->returnCode();
    if (!code) {
        errorText = session->allLogsAsString().value_or(QStringLiteral("Unknown error (no return code)"));
        return 1;
    }
    if (!FFmpegSession::isSuccess(code)) {
        errorText = session->allLogsAsString().value_or(QStringLiteral("Unknown ffmpeg error"));
        LogMan::app().error(errorText);
    }
    return code;
}

std::optional<int> runFFmpeg(const QString& commandLine) {
    return detail::waitForSession(
        commandLine, [](double) {},
        [&commandLine](const std::shared_ptr<FFmpegSession>& s) { return resumeWithFFmpegResult(s, commandLine); });
}

std::optional<int> runFFmpegKeepingError(const QString& commandLine, QString& errorText, qint64& lastTimeMs) {
    return detail::waitForSession(
        commandLine, [&lastTimeMs](double ms) { lastTimeMs = qint64(ms); },
        [&errorText](const std::shared_ptr<FFmpegSession>& s) { return resumeKeepingError(s, errorText); });
}

std::optional<int> runFFmpegAsync(const QString& commandLine, double totalMs,
                                  const std::function<void(const QString& percentText)>& publishPercent) {
    return detail::waitForSession(
        commandLine,
        [totalMs, &publishPercent](double ms) {
            if (publishPercent)
                publishPercent(percentText(ms / totalMs));
        },
        [&commandLine](const std::shared_ptr<FFmpegSession>& s) { return resumeWithFFmpegResult(s, commandLine); });
}

std::optional<int> runClipFFmpeg(const QString& commandLine, qint64& runningTotalMs, ClipProgressSink& sink) {
    qint64 previousMs = 0; // of this session's previous report
    return detail::waitForSession(
        commandLine,
        [&runningTotalMs, &previousMs, &sink](double ms) {
            const qint64 now = qint64(ms);
            runningTotalMs += now - previousMs;
            previousMs = now;
            sink.reportProgress(runningTotalMs);
        },
        [&commandLine](const std::shared_ptr<FFmpegSession>& s) { return resumeWithFFmpegResult(s, commandLine); },
        [&sink](const std::shared_ptr<FFmpegSession>& s) { sink.setSession(s); });
}

} // namespace MediaKit
