#pragma once

#include <QByteArray>
#include <QFile>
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
    void finish();

private:
    void writeHeader(quint32 dataBytes);

    QFile m_file;
    int m_sampleRate;
    int m_channels;
    quint64 m_dataBytes = 0;
};

// The parts of a RIFF WAVE file that matter for reading its samples, found by
// walking its chunks: the "fmt " fields and the bytes of the "data" chunk.
struct WavContent {
    int formatTag = 0; // 1 is integer PCM, 0xFFFE the extensible form
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    QByteArray data;
};

// Absent when the bytes are not a RIFF WAVE file with "fmt " and "data" chunks.
// A data chunk whose size runs past the end of the file (as written by a
// program that could not seek back) is read to the end.
std::optional<WavContent> parseWav(const QByteArray& bytes);
