// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "velkkit/CancelToken.h"

#include <QList>
#include <QString>

#include <chrono>
#include <cstdint>
#include <memory>

struct AVFormatContext;

// Why libav was told to stop reading a media file.
enum class ReadStop { none, cancelled, timedOut };

// Bounds the in-process reading of one media file through libav's interrupt
// callback: libav stops once the token is cancelled or once the step begun by
// the last restart() has run past the time limit (the open with reading the
// stream information is one step, each read of a packet another). libav asks
// between its reads; a read that hangs inside the system call (a stalled
// network mount) ends only when the system returns.
class MediaReadGuard {
public:
    explicit MediaReadGuard(CancelToken cancel);
    MediaReadGuard(const MediaReadGuard&) = delete;
    MediaReadGuard& operator=(const MediaReadGuard&) = delete;

    // A new step: its time limit counts from now.
    void restart();
    ReadStop stop() const { return m_stop; }
    // The text of an error for a stopped read ("cancelled", "no answer ...").
    QString stopText() const;

    // Installed in the format context before it opens the file.
    static int interrupt(void* opaque);

    // How long one step may take; 30 s unless a test sets it.
    static std::chrono::milliseconds timeLimit();
    static void setTimeLimit(std::chrono::milliseconds limit);

private:
    CancelToken m_cancel;
    std::chrono::steady_clock::time_point m_deadline;
    ReadStop m_stop = ReadStop::none;
};

struct OpenedMedia;
// Opens the file and reads its stream information under a guard of the token.
// The name reaches the system as the bytes QFile::encodeName gives.
OpenedMedia tryOpenMediaInput(const QString& path, const CancelToken& cancel = {});

// An opened media file with its guard; the file is closed with the value.
class MediaInput {
public:
    MediaInput() = default;
    MediaInput(MediaInput&& other) noexcept;
    MediaInput& operator=(MediaInput&& other) noexcept;
    ~MediaInput();

    AVFormatContext* get() const { return m_context; }
    AVFormatContext* operator->() const { return m_context; }
    explicit operator bool() const { return m_context != nullptr; }
    MediaReadGuard& guard() const { return *m_guard; }

private:
    friend OpenedMedia tryOpenMediaInput(const QString& path, const CancelToken& cancel);
    void close();

    // Declared first so that it outlives the context, whose closing may still ask it.
    std::unique_ptr<MediaReadGuard> m_guard;
    AVFormatContext* m_context = nullptr;
};

struct OpenedMedia {
    MediaInput input; // empty when the file could not be opened
    int code = 0;     // libav's error code of the failure
    QString error;    // what went wrong, libav's message or our own
    ReadStop stop = ReadStop::none;
};

// True for a path that names a regular file (through symbolic links). Anything
// else (a named pipe, a device, a socket, a folder) is refused before libav or
// ffmpeg opens it: opening a pipe or reading a device may never end.
bool isRegularFile(const QString& path);

// One of libav's error codes in the interface language: a system error as
// the system's kinds are worded (`FileWrite::errnoInWords`), libav's own
// kinds (damaged data, a codec or format this FFmpeg lacks, a missing track,
// a server's refusal) in the program's words, any other as FFmpeg having
// stopped with an error. libav's English wording never reaches a window.
QString libavErrorText(int code);

// A failure ffmpeg or libav wrote in English (a line of ffmpeg's log, "Error
// opening output /x.m4a: Read-only file system") as the kind of error it
// names, in the interface language: the system's or libav's kind it holds,
// else FFmpeg having stopped with an error. The line itself goes to the
// program's log.
QString mediaReasonInWords(const QString& line);
// libav's own error kinds (`libavErrorText` words each), and the English
// wording libav gives one (none when the libraries cannot be loaded).
QList<int> libavErrorKinds();
QString libavEnglishErrorText(int code);

// As tryOpenMediaInput; throws DomainError (domain "libav") when the file cannot be opened.
MediaInput openMediaInput(const QString& path, const CancelToken& cancel = {});

[[noreturn]] void throwLibavError(int code, const QString& what);
// Throws for a read that the guard stopped, or for libav's error code.
[[noreturn]] void throwReadError(const MediaReadGuard& guard, int code, const QString& what);
