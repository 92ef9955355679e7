// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "media/WrittenFileHold.h"
#include "recording/CaptureSource.h"
#include "recording/SerialWorker.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class WavWriter;
struct AVFormatContext;

// When a file's buffered bytes are due for the disk: once a second of recorded
// time, so that the file's size on disk follows the recording without a write
// for every packet.
class FlushPace {
public:
    static constexpr double kIntervalSeconds = 1.0;
    // Whether to flush after writing what was captured at `at` (seconds on the
    // session clock); the first call starts the count.
    bool due(double at) {
        if (!m_last) {
            m_last = at;
            return false;
        }
        if (at - *m_last < kIntervalSeconds)
            return false;
        m_last = at;
        return true;
    }
    // Flushes the file's buffered bytes when due; the reason when the disk
    // refuses them.
    std::optional<QString> flushIfDue(AVFormatContext* format, double at);

private:
    std::optional<double> m_last;
};

// The writer of a recording file. Appends are queued from the capture
// threads and written in order on the writer's own thread; marking the inputs
// finished is queued behind the appends already there.
class RecordWriter {
public:
    virtual ~RecordWriter() = default;
    // The reason when the file cannot be written.
    virtual std::optional<QString> startWriting(const QString& path) = 0;
    virtual void append(const CapturedAudio& buffer) = 0;
    // A screen frame; writers without video leave it out.
    virtual void appendVideo(const CapturedVideo&) {}
    // Appends after this are dropped.
    virtual void markInputsFinished() = 0;
    // Completes the file after everything queued; done gets whether the file
    // is whole, on the writer's thread.
    virtual void finishWriting(std::function<void(bool ok)> done) = 0;
    // Why the file is not whole (a full disk, say), once finishWriting() has
    // called done; none when it is, or when nothing came to be written.
    virtual std::optional<QString> failure() const { return std::nullopt; }
    // What was done to the file from outside while it was written (removed,
    // renamed, emptied or cut), once finishWriting() has called done.
    const std::optional<WrittenFileChange>& fileChange() const { return m_fileChange; }

    // The session goes without keeping the file (its project is deleted):
    // a file removed meanwhile is not put back. Any thread.
    void abandonFile() { m_abandoned = true; }

    // Told once, on the writer's thread, when a write fails while recording
    // (a full disk, say), so that the recording stops then and not at the
    // user's stop; set before startWriting().
    void setFailureHandler(std::function<void(const QString& reason)> failed) { m_failureHandler = std::move(failed); }

protected:
    // Tells the handler of a first failure; called on the writer's thread.
    void reportFailure(const std::optional<QString>& error) {
        if (!error || m_failureReported || !m_failureHandler)
            return;
        m_failureReported = true;
        m_failureHandler(*error);
    }
    // Holds the file the writer has just made at the path (see WrittenFileHold).
    void holdFile(const QString& path) { m_hold.hold(path); }
    // Flushes the file's buffered bytes when due (see FlushPace), noting first
    // a file cut shorter than the bytes already handed to the system.
    std::optional<QString> flushIfDue(FlushPace& pace, AVFormatContext* format, double at);
    // Right after a writer wrote its file's header: keeps a copy of it (what
    // reached the disk and what is still buffered, flushing nothing), which
    // puts it back should the file be emptied or cut from outside
    // (`keptHeader()`, for FragmentedRecording::makeWhole; putHeaderBack()).
    void keepHeader(AVFormatContext* format, const QString& path);
    const QByteArray& keptHeader() const { return m_header; }
    // After settleFile(), for a file whose header is read before its samples
    // at their place (PCM): a file emptied or cut from outside gets its
    // header back where it was taken away, so what was written after plays
    // at its time (the stretch taken away as silence).
    void putHeaderBack(const QString& path);
    // Once the writer has closed the file, before anything reads it again:
    // where its bytes are now (its new name, or where they were put back);
    // `written` tells whether any bytes went into it. Writer's thread.
    QString settleFile(const QString& path, bool written) {
        m_fileChange = m_hold.settle(written && !m_abandoned);
        return m_fileChange ? m_fileChange->path : path;
    }

private:
    std::function<void(const QString&)> m_failureHandler;
    bool m_failureReported = false;
    WrittenFileHold m_hold;
    QByteArray m_header;
    std::optional<WrittenFileChange> m_fileChange;
    std::atomic<bool> m_abandoned{false};
};

// Whether a writer's failure is the disk refusing more bytes.
bool isDiskFullFailure(const QString& reason);
// Why a recording file could not be made at the path, for the person: a
// folder that refuses files (no permission, read-only) or that is missing is
// named as the folder; any other failure names the file.
QString recordFileStartFailure(const QString& path, const QString& reason);

class RecordWriterFactory {
public:
    virtual ~RecordWriterFactory() = default;
    virtual std::unique_ptr<RecordWriter> makeWriter(const CaptureRequest& request) = 0;
    // The file name's extension for the request, with its dot: by default
    // ".mp4" with video, ".m4a" for the AAC audio of a recording with the
    // microphone, ".caf" for the PCM audio of applications.
    virtual QString extension(const CaptureRequest& request) const;
};

// Writes the buffers of one origin as a 16-bit WAV file at their own rate;
// buffers of the other origin are left out (the track mix is not here yet).
class WavRecordWriter : public RecordWriter {
public:
    explicit WavRecordWriter(CaptureOrigin origin);
    ~WavRecordWriter() override;

    std::optional<QString> startWriting(const QString& path) override;
    void append(const CapturedAudio& buffer) override;
    void markInputsFinished() override;
    void finishWriting(std::function<void(bool ok)> done) override;

private:
    CaptureOrigin m_origin;
    QString m_path;
    // The writer thread's own.
    std::unique_ptr<WavWriter> m_writer;
    bool m_failed = false;
    bool m_inputsFinished = false;
    // Last, so that it has run what is queued before the rest goes.
    SerialWorker m_worker;
};

class WavRecordWriterFactory : public RecordWriterFactory {
public:
    std::unique_ptr<RecordWriter> makeWriter(const CaptureRequest& request) override;
    QString extension(const CaptureRequest&) const override { return QStringLiteral(".wav"); }
};
