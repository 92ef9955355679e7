// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/MediaInput.h"
#include "media/LibavLibraries.h"

#include "platform/dynlib/LazyLibrary.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "velkkit/FileWrite.h"

#include <QFile>

#include <atomic>

#include <sys/stat.h>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

namespace {

// Opens media files with libav under a guard that can stop it, and puts libav's and ffmpeg's
// failures into the program's words. tryOpenMediaInput loads the libraries, hooks a guard into a
// new format context, then opens the file and reads its stream information. On success guard and
// context move together into a MediaInput; on failure the code, text and stop reason come back in
// OpenedMedia, which openMediaInput turns into a DomainError. The time limit below is shared by
// the guards, and restart() reads it when a step begins, so a change reaches only steps begun
// later.
std::atomic<qint64> g_timeLimitMs{30000};

} // namespace

MediaReadGuard::MediaReadGuard(CancelToken cancel) : m_cancel(std::move(cancel)) {
    restart();
}

void MediaReadGuard::restart() {
    m_deadline = std::chrono::steady_clock::now() + timeLimit();
}

QString MediaReadGuard::stopText() const {
    switch (m_stop) {
    case ReadStop::cancelled:
        return Texts::textReadingWasCancelled();
    case ReadStop::timedOut:
        // Milliseconds become seconds for the text: 30000 is shown as 30, 1500 as 1.5.
        return Texts::textNoAnswerFromTheFileWithin1S().arg(double(timeLimit().count()) / 1000.0);
    case ReadStop::none:
        break;
    }
    return {};
}

// libav calls this with the guard's address; a nonzero result makes it give up. The first reason
// found is kept, and restart() does not clear it, so a stopped guard goes on answering 1.
// Cancelling is asked first and wins when the deadline has passed as well.
int MediaReadGuard::interrupt(void* opaque) {
    auto* guard = static_cast<MediaReadGuard*>(opaque);
    if (guard->m_stop != ReadStop::none)
        return 1;
    if (guard->m_cancel.isCancelled())
        guard->m_stop = ReadStop::cancelled;
    else if (std::chrono::steady_clock::now() >= guard->m_deadline)
        guard->m_stop = ReadStop::timedOut;
    return guard->m_stop != ReadStop::none ? 1 : 0;
}

std::chrono::milliseconds MediaReadGuard::timeLimit() {
    return std::chrono::milliseconds(g_timeLimitMs.load());
}

void MediaReadGuard::setTimeLimit(std::chrono::milliseconds limit) {
    g_timeLimitMs = limit.count();
}

// The context's interrupt callback holds the guard's plain address. Moving the unique_ptr leaves
// the guard where it is on the heap, so that address stays valid in the new owner.
MediaInput::MediaInput(MediaInput&& other) noexcept
    : m_guard(std::move(other.m_guard)), m_context(std::exchange(other.m_context, nullptr)) {}

MediaInput& MediaInput::operator=(MediaInput&& other) noexcept {
    if (this != &other) {
        // The old context is closed while its own guard still exists; replacing m_guard first
        // would leave the callback pointing at a freed guard.
        close();
        m_guard = std::move(other.m_guard);
        m_context = std::exchange(other.m_context, nullptr);
    }
    return *this;
}

MediaInput::~MediaInput() {
    close();
}

void MediaInput::close() {
    if (m_context)
        avformat_close_input(&m_context);
}

// False also when stat fails, as for a missing path.
bool isRegularFile(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

namespace {

// libav's own error kinds, each with the program's words for it.
struct LibavKind {
    int code;
    // A function rather than a text, so the words are fetched at each lookup and not when the
    // table is built.
    const QString& (*words)();
};
constexpr LibavKind kLibavKinds[] = {
    {AVERROR_INVALIDDATA, &Texts::textTheMediaSDataIsDamagedOrInAFormThatCannotBeR},
    {AVERROR_EOF, &Texts::textTheMediaEndsSoonerThanExpected},
    {AVERROR_STREAM_NOT_FOUND, &Texts::textTheMediaHasNoSuchTrack},
    {AVERROR_BSF_NOT_FOUND, &Texts::textTheInstalledFFmpegCannotHandleThisFormatOrCo},
    {AVERROR_DECODER_NOT_FOUND, &Texts::textTheInstalledFFmpegCannotHandleThisFormatOrCo},
    {AVERROR_DEMUXER_NOT_FOUND, &Texts::textTheInstalledFFmpegCannotHandleThisFormatOrCo},
    {AVERROR_ENCODER_NOT_FOUND, &Texts::textTheInstalledFFmpegCannotHandleThisFormatOrCo},
    {AVERROR_FILTER_NOT_FOUND, &Texts::textTheInstalledFFmpegCannotHandleThisFormatOrCo},
    {AVERROR_MUXER_NOT_FOUND, &Texts::textTheInstalledFFmpegCannotHandleThisFormatOrCo},
    {AVERROR_OPTION_NOT_FOUND, &Texts::textTheInstalledFFmpegCannotHandleThisFormatOrCo},
    {AVERROR_PROTOCOL_NOT_FOUND, &Texts::textTheInstalledFFmpegCannotHandleThisFormatOrCo},
    {AVERROR_PATCHWELCOME, &Texts::textTheInstalledFFmpegCannotHandleThisFormatOrCo},
    {AVERROR_EXPERIMENTAL, &Texts::textTheInstalledFFmpegCannotHandleThisFormatOrCo},
    {AVERROR_HTTP_BAD_REQUEST, &Texts::textTheServerRefusedTheMediaOrCouldNotSendIt},
    {AVERROR_HTTP_UNAUTHORIZED, &Texts::textTheServerRefusedTheMediaOrCouldNotSendIt},
    {AVERROR_HTTP_FORBIDDEN, &Texts::textTheServerRefusedTheMediaOrCouldNotSendIt},
    {AVERROR_HTTP_NOT_FOUND, &Texts::textTheServerRefusedTheMediaOrCouldNotSendIt},
    {AVERROR_HTTP_OTHER_4XX, &Texts::textTheServerRefusedTheMediaOrCouldNotSendIt},
    {AVERROR_HTTP_SERVER_ERROR, &Texts::textTheServerRefusedTheMediaOrCouldNotSendIt},
    {AVERROR_BUFFER_TOO_SMALL, &Texts::textFFmpegStoppedWithAnErrorTheProgramSLogHoldsI},
    {AVERROR_BUG, &Texts::textFFmpegStoppedWithAnErrorTheProgramSLogHoldsI},
    {AVERROR_BUG2, &Texts::textFFmpegStoppedWithAnErrorTheProgramSLogHoldsI},
    {AVERROR_EXIT, &Texts::textFFmpegStoppedWithAnErrorTheProgramSLogHoldsI},
    {AVERROR_EXTERNAL, &Texts::textFFmpegStoppedWithAnErrorTheProgramSLogHoldsI},
    {AVERROR_UNKNOWN, &Texts::textFFmpegStoppedWithAnErrorTheProgramSLogHoldsI},
    {AVERROR_INPUT_CHANGED, &Texts::textFFmpegStoppedWithAnErrorTheProgramSLogHoldsI},
    {AVERROR_OUTPUT_CHANGED, &Texts::textFFmpegStoppedWithAnErrorTheProgramSLogHoldsI},
};

} // namespace

QList<int> libavErrorKinds() {
    QList<int> codes;
    for (const LibavKind& kind : kLibavKinds)
        codes << kind.code;
    return codes;
}

// Empty when the libraries do not load or av_strerror has no description for the code.
QString libavEnglishErrorText(int code) {
    char buffer[AV_ERROR_MAX_STRING_SIZE] = {};
    if (!libavLibraries().load() || av_strerror(code, buffer, sizeof buffer) != 0)
        return {};
    return QString::fromUtf8(buffer);
}

// System errors are small numbers, AVERROR(ENOENT) being -2 on Linux, while libav's own kinds are
// large tags such as AVERROR_EOF, -541478725. The 4096 bound keeps the tags out of the errno
// lookup; a small code that knownErrnos lacks falls through to the table and then to the general
// text.
QString libavErrorText(int code) {
    // AVERROR(e) is -e for a system error.
    if (code < 0 && -code <= 4096 && FileWrite::knownErrnos().contains(-code))
        return FileWrite::errnoInWords(-code);
    for (const LibavKind& kind : kLibavKinds)
        if (kind.code == code)
            return kind.words();
    return Texts::textFFmpegStoppedWithAnErrorTheProgramSLogHoldsI();
}

QString mediaReasonInWords(const QString& line) {
    FileWrite::logSystemReason(line);
    if (const std::optional<int> error = FileWrite::errnoOf(line))
        return FileWrite::errnoInWords(*error);
    // ffmpeg writes libav's kinds in libav's own words.
    const LibavKind* found = nullptr;
    qsizetype foundLength = 0;
    for (const LibavKind& kind : kLibavKinds) {
        const QString english = libavEnglishErrorText(kind.code);
        // The longest wording found wins: a line holding both "Invalid data found when processing
        // input" (40 characters) and "End of file" (11) is told as damaged data. Starting from
        // length 0 also skips an empty wording, which every line would contain.
        if (english.size() > foundLength && line.contains(english, Qt::CaseInsensitive)) {
            found = &kind;
            foundLength = english.size();
        }
    }
    return found ? found->words() : Texts::textFFmpegStoppedWithAnErrorTheProgramSLogHoldsI();
}

OpenedMedia tryOpenMediaInput(const QString& path, const CancelToken& cancel) {
    // Must come before the first libav call below, the one setting the log level included.
    if (!libavLibraries().load()) {
        OpenedMedia missing;
        missing.code = AVERROR(ENOSYS);
        missing.error = Texts::textTheFFmpegLibrariesCouldNotBeLoaded1().arg(libavLibraries().errorString());
        return missing;
    }
    // Failures reach the caller with libav's message; its console lines would only be noise.
    static const bool quiet = [] {
        av_log_set_level(AV_LOG_QUIET);
        return true;
    }();
    (void)quiet;
    OpenedMedia opened;
    const QByteArray file = QFile::encodeName(path);
    struct stat info {};
    // Only a path that exists and is no regular file is refused here. When stat fails, libav still
    // tries the path and its error code gives the reason.
    if (::stat(file.constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
        opened.code = AVERROR(EINVAL);
        opened.error = Texts::textNotARegularFile();
        return opened;
    }
    // Made before the open, since its time limit starts in the constructor and so covers the open
    // and the stream information together.
    auto guard = std::make_unique<MediaReadGuard>(cancel);
    AVFormatContext* context = avformat_alloc_context();
    if (!context) {
        opened.code = AVERROR(ENOMEM);
        opened.error = libavErrorText(opened.code);
        return opened;
    }
    context->interrupt_callback = {&MediaReadGuard::interrupt, guard.get()};
    // avformat_open_input frees the context when it fails.
    int rc = avformat_open_input(&context, file.constData(), nullptr, nullptr);
    if (rc >= 0) {
        rc = avformat_find_stream_info(context, nullptr);
        // Here the file is already open, so it has to be closed by hand; rc keeps the error for
        // the report below.
        if (rc < 0)
            avformat_close_input(&context);
    }
    if (rc < 0) {
        opened.code = rc;
        opened.stop = guard->stop();
        // For a stopped read the guard's reason replaces the words for rc, which would not tell a
        // cancel from a timeout.
        opened.error = opened.stop != ReadStop::none ? guard->stopText() : libavErrorText(rc);
        return opened;
    }
    opened.input.m_guard = std::move(guard);
    opened.input.m_context = context;
    return opened;
}

MediaInput openMediaInput(const QString& path, const CancelToken& cancel) {
    OpenedMedia opened = tryOpenMediaInput(path, cancel);
    if (!opened.input)
        throw DomainError(QStringLiteral("libav"), opened.code, Texts::textCannotOpenTheMedia1().arg(opened.error));
    // MediaInput can only be moved, and a member of a local is not moved by a plain return.
    return std::move(opened.input);
}

void throwLibavError(int code, const QString& what) {
    throw DomainError(QStringLiteral("libav"), code, QStringLiteral("%1: %2").arg(what, libavErrorText(code)));
}

void throwReadError(const MediaReadGuard& guard, int code, const QString& what) {
    if (guard.stop() == ReadStop::none)
        throwLibavError(code, what);
    // A cancelled and a timed-out read both carry AVERROR_EXIT in place of the code passed in;
    // only the text tells them apart.
    throw DomainError(QStringLiteral("libav"), AVERROR_EXIT, QStringLiteral("%1: %2").arg(what, guard.stopText()));
}
