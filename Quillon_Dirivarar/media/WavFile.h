// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>

#include <cstdint>
#include <optional>

// Writes a 16-bit PCM WAV file: a placeholder header first, samples as they
// come, and the chunk sizes filled in by finish(). Throws DomainError
// ("MediaKit", 4007) when the file cannot be written.
class WavWriter {
public:
    WavWriter(const QString& path, int sampleRate, int channels);
    void append(const int16_t* samples, size_t count);
    // Appends bytes of 16-bit little-endian samples straight from another
    // file, from the given offset: inside the kernel where the system can,
    // else through a buffer. False when the source ends before them.
    bool appendFrom(QFile& source, qint64 offset, qint64 bytes);
    void finish();

private:
    void writeHeader(quint32 dataBytes);

    QFile m_file;
    int m_sampleRate;
    int m_channels;
    quint64 m_dataBytes = 0;
};

// Where the samples of a RIFF WAVE file lie, found by walking its chunk
// headers: the "fmt " fields and the place and length of the "data" chunk.
struct WavLayout {
    int formatTag = 0; // 1 is integer PCM, 0xFFFE the extensible form
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    qint64 dataOffset = 0; // of the first sample byte from the file's start
    qint64 dataBytes = 0;

    // Whole frames of the data chunk; 0 for a format without a frame size.
    qint64 frames() const {
        const qint64 frameBytes = qint64(channels) * (bitsPerSample / 8);
        return frameBytes > 0 ? dataBytes / frameBytes : 0;
    }
};

// Absent when the device does not hold a RIFF WAVE file with "fmt " and
// "data" chunks. Only the headers are read (the device must be seekable). A
// data chunk whose size runs past the end of the file (as written by a program
// that could not seek back) is taken to the end.
std::optional<WavLayout> readWavLayout(QIODevice& device);
