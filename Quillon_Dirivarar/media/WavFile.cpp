// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/WavFile.h"

#include "media/MediaKit.h"
#include "velkkit/DomainError.h"
#include "velkkit/FileWrite.h"

#include <QtEndian>

#include <algorithm>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

namespace {

// Converts explicitly, since RIFF fields are little-endian whatever the byte order of the host.
void put16(QByteArray& out, quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}
void put32(QByteArray& out, quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}
quint16 get16(const char* p) {
    return qFromLittleEndian<quint16>(p);
}
quint32 get32(const char* p) {
    return qFromLittleEndian<quint32>(p);
}

// "Could not write "<file>": <reason>", the reason in the person's words.
QString failed(const QFile& file) {
    return FileWrite::failureText(file.fileName(), file.errorString());
}

} // namespace

// An existing file at the path is emptied. The header goes out at once with a data size of 0, so
// the samples that follow start at byte 44 and finish() has a header to overwrite.
WavWriter::WavWriter(const QString& path, int sampleRate, int channels)
    : m_file(path), m_sampleRate(sampleRate), m_channels(channels) {
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw MediaKit::error(MediaKit::wavConversionFailed, FileWrite::failureText(path, m_file.errorString()));
    writeHeader(0);
}

// Writes 44 bytes at the current position. The length must not vary with the size passed in:
// finish() writes this header over the first one, directly in front of the samples.
void WavWriter::writeHeader(quint32 dataBytes) {
    QByteArray h;
    h.append("RIFF", 4);
    // The RIFF size leaves out its own 8-byte chunk header: 44 - 8 = 36 header bytes, plus the
    // samples.
    put32(h, 36 + dataBytes);
    h.append("WAVEfmt ", 8);
    put32(h, 16);
    put16(h, 1);
    put16(h, quint16(m_channels));
    put32(h, quint32(m_sampleRate));
    // Bytes per second at two bytes a sample: 16000 Hz mono gives 32000.
    put32(h, quint32(m_sampleRate * m_channels * 2));
    put16(h, quint16(m_channels * 2));
    put16(h, 16);
    h.append("data", 4);
    put32(h, dataBytes);
    if (m_file.write(h) != h.size())
        throw MediaKit::error(MediaKit::wavConversionFailed, failed(m_file));
}

// The count is of single samples, not frames: one second of 16 kHz stereo is 32000.
void WavWriter::append(const int16_t* samples, size_t count) {
    QByteArray bytes(qsizetype(count * 2), Qt::Uninitialized);
    for (size_t i = 0; i < count; ++i)
        qToLittleEndian(samples[i], bytes.data() + i * 2);
    if (m_file.write(bytes) != bytes.size())
        throw MediaKit::error(MediaKit::wavConversionFailed, failed(m_file));
    m_dataBytes += bytes.size();
}

bool WavWriter::appendFrom(QFile& source, qint64 offset, qint64 bytes) {
    // The kernel copy below writes through the descriptor, past QFile's own buffer, so samples
    // still buffered must reach the file first.
    if (!m_file.flush())
        throw MediaKit::error(MediaKit::wavConversionFailed, failed(m_file));
    const qint64 start = m_file.pos();
    qint64 done = 0;
#ifdef Q_OS_LINUX
    // With offsets of their own, the kernel copies leave both files' positions where they were.
    loff_t in = offset;
    loff_t out = start;
    while (done < bytes) {
        const ssize_t n = ::copy_file_range(source.handle(), &in, m_file.handle(), &out, size_t(bytes - done), 0);
        if (n <= 0)
            break; // the source ended, or this pair of files is not for the kernel: the rest below
        done += n;
    }
#endif
    if (done < bytes) {
        // Resumes after whatever the kernel has already copied, or from the very start when it
        // copied nothing.
        if (!source.seek(offset + done) || !m_file.seek(start + done))
            return false;
        QByteArray block;
        while (done < bytes) {
            block = source.read(std::min<qint64>(qint64(1) << 18, bytes - done));
            if (block.isEmpty())
                return false;
            if (m_file.write(block) != block.size())
                throw MediaKit::error(MediaKit::wavConversionFailed, failed(m_file));
            done += block.size();
        }
    }
    // A copy made wholly by the kernel has not moved QFile's position; without this seek the next
    // append would overwrite the copied samples.
    if (!m_file.seek(start + bytes))
        throw MediaKit::error(MediaKit::wavConversionFailed, failed(m_file));
    m_dataBytes += quint64(bytes);
    return true;
}

void WavWriter::finish() {
    // The header's sizes have 32 bits and writeHeader() adds 36 to this one, so it is capped at
    // 4294967259 to keep that sum from wrapping round.
    const quint32 size = m_dataBytes > 0xFFFFFFFFull - 36 ? 0xFFFFFFFFu - 36 : quint32(m_dataBytes);
    if (!m_file.seek(0))
        throw MediaKit::error(MediaKit::wavConversionFailed, failed(m_file));
    writeHeader(size);
    m_file.close();
}

std::optional<WavLayout> readWavLayout(QIODevice& device) {
    const qint64 size = device.size();
    if (!device.seek(0))
        return std::nullopt;
    const QByteArray riff = device.read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return std::nullopt;
    WavLayout layout;
    bool haveFormat = false;
    qint64 pos = 12;
    // Seeking to each chunk's own start makes it irrelevant how much of the previous body was
    // read.
    while (pos + 8 <= size && device.seek(pos)) {
        const QByteArray header = device.read(8);
        if (header.size() < 8)
            return std::nullopt;
        const QByteArray id = header.left(4);
        const quint32 declared = get32(header.constData() + 4);
        const qint64 body = pos + 8;
        if (id == "fmt ") {
            const QByteArray f = device.read(16);
            // A longer "fmt " chunk is accepted: its first 16 bytes are used and the rest is
            // skipped by its declared size.
            if (declared < 16 || f.size() < 16)
                return std::nullopt;
            layout.formatTag = get16(f.constData());
            layout.channels = get16(f.constData() + 2);
            layout.sampleRate = int(get32(f.constData() + 4));
            layout.bitsPerSample = get16(f.constData() + 14);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                return std::nullopt;
            layout.dataOffset = body;
            // In a 1044-byte file whose samples start at 44, a declared size of 0xFFFFFFFF becomes
            // 1000.
            layout.dataBytes = std::min<qint64>(declared, size - body);
            return layout;
        }
        // Chunks are padded to an even size.
        pos = body + qint64(declared) + (declared & 1);
    }
    return std::nullopt;
}
