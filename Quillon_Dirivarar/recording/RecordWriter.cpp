// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/RecordWriter.h"

#include "recording/LiveRowWriter.h"

#include "media/MediaInput.h"
#include "media/WavFile.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "velkkit/FileWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

extern "C" {
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <cmath>

// Writes a recording to disk and keeps its file readable when the disk fails or the file is
// changed from outside. The shared part paces the flushes, watches how far the file has grown and
// keeps a copy of the header to restore after a cut. The WAV writer runs its appends, end mark and
// finish as jobs on one worker, so they take effect in the order they were posted. A failed append
// stops further writing and reaches the caller as false from finishWriting.
std::optional<QString> FlushPace::flushIfDue(AVFormatContext* format, double at) {
    if (!due(at))
        return std::nullopt;
    avio_flush(format->pb);
    if (format->pb->error < 0)
        return libavErrorText(format->pb->error);
    return std::nullopt;
}

// The position is observed before the flush, so it covers only bytes already handed to the system,
// not those still in the buffer.
std::optional<QString> RecordWriter::flushIfDue(FlushPace& pace, AVFormatContext* format, double at) {
    // Bytes the system refused (a full disk) are no cut.
    if (format->pb && format->pb->error == 0)
        m_hold.observe(format->pb->pos);
    return pace.flushIfDue(format, at);
}

// Any failure leaves m_header empty, which putHeaderBack takes as nothing to restore.
void RecordWriter::keepHeader(AVFormatContext* format, const QString& path) {
    m_header.clear();
    AVIOContext* pb = format ? format->pb : nullptr;
    if (!pb || pb->error != 0)
        return;
    // Taken without flushing: the header goes to the disk with the first
    // second's media at the flush pace, so that the size shown while
    // recording grows with the first second too. What the muxer handed to
    // the system already is read back from the file; the rest is still in
    // its buffer.
    QByteArray header;
    if (pb->pos > 0) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        header = file.read(pb->pos);
        if (header.size() != pb->pos)
            return;
    }
    // A muxer may seek back inside the buffer to fill in a size, leaving buf_ptr below the
    // furthest byte written. After 100 bytes and a step back to 40, buf_ptr_max still marks 100.
    const unsigned char* end = std::max(pb->buf_ptr, pb->buf_ptr_max);
    header.append(reinterpret_cast<const char*>(pb->buffer), qsizetype(end - pb->buffer));
    m_header = header;
}

void RecordWriter::putHeaderBack(const QString& path) {
    if (m_header.isEmpty() || !m_fileChange || m_fileChange->kind != WrittenFileChange::Kind::cut)
        return;
    QFile file(path);
    // A file that still begins with the kept header is left untouched. The read moves the
    // position, hence the seek to 0 before writing.
    if (!file.open(QIODevice::ReadWrite) || file.read(m_header.size()) == m_header)
        return;
    if (!file.seek(0) || file.write(m_header) != m_header.size() || !file.flush())
        LogMan::app().error(QStringLiteral("the header of a recording cut from outside could not be put back: ") +
                            path);
}

// Compares texts, so it recognises only a reason worded by libavErrorText. A used-up quota counts
// as a full disk.
bool isDiskFullFailure(const QString& reason) {
    return reason == libavErrorText(AVERROR(ENOSPC)) || reason == libavErrorText(AVERROR(EDQUOT));
}

// Blames the folder when access is refused, the volume is read-only or the folder is missing; any
// other reason is told of the file itself.
QString recordFileStartFailure(const QString& path, const QString& reason) {
    const QFileInfo folder(QFileInfo(path).absolutePath());
    const bool refused = reason == libavErrorText(AVERROR(EACCES)) || reason == libavErrorText(AVERROR(EROFS)) ||
                         reason == libavErrorText(AVERROR(EPERM));
    if (refused || !folder.isDir())
        return Texts::textTheFolder1CannotBeWritten2().arg(QDir::toNativeSeparators(folder.absoluteFilePath()),
                                                           FileWrite::reasonInWords(reason));
    return FileWrite::failureText(path, reason);
}

WavRecordWriter::WavRecordWriter(CaptureOrigin origin) : m_origin(origin) {}

WavRecordWriter::~WavRecordWriter() = default;

std::optional<QString> WavRecordWriter::startWriting(const QString& path) {
    m_path = path;
    return std::nullopt;
}

void WavRecordWriter::append(const CapturedAudio& buffer) {
    if (buffer.origin != m_origin)
        return;
    m_worker.post([this, buffer] {
        if (m_inputsFinished || m_failed)
            return;
        try {
            // The file is created with the first buffer, which brings the sample rate and channel
            // count. A recording without one creates no file here.
            if (!m_writer) {
                m_writer = std::make_unique<WavWriter>(m_path, buffer.sampleRate, buffer.channels);
                holdFile(m_path);
            }
            std::vector<int16_t> pcm(buffer.samples.size());
            // Samples are clamped before scaling, so loud ones can't overflow 16 bits: 1.5 becomes
            // 32767, 0.5 becomes 16384 and -1.0 becomes -32767.
            std::transform(buffer.samples.begin(), buffer.samples.end(), pcm.begin(),
                           [](float s) { return int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)); });
            m_writer->append(pcm.data(), pcm.size());
        } catch (const DomainError&) {
            m_failed = true;
        }
    });
}

void WavRecordWriter::markInputsFinished() {
    // Posted rather than set at once, so buffers queued before it are still written and later ones
    // are dropped.
    m_worker.post([this] { m_inputsFinished = true; });
}

void WavRecordWriter::finishWriting(std::function<void(bool ok)> done) {
    m_worker.post([this, done = std::move(done)] {
        bool ok = !m_failed && m_writer;
        // Taken before the writer is reset, as settleFile needs to know whether a file was begun.
        const bool written = bool(m_writer);
        try {
            if (m_writer)
                m_writer->finish();
        } catch (const DomainError&) {
            ok = false;
        }
        m_writer.reset();
        m_path = settleFile(m_path, written);
        // Runs on the worker, so a caller must pass the result on to its own thread.
        done(ok);
    });
}

std::unique_ptr<RecordWriter> WavRecordWriterFactory::makeWriter(const CaptureRequest& request) {
    return std::make_unique<WavRecordWriter>(request.source == RecordSource::mic ? CaptureOrigin::microphone
                                                                                 : CaptureOrigin::application);
}

QString RecordWriterFactory::extension(const CaptureRequest& request) const {
    return LiveRows::recordFileExtension(request.video, request.microphone);
}
