// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recording/RecordWriter.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

// Writes the buffers of one origin as AAC in an MPEG-4 audio file (".m4a"),
// at the rate and channel count of the first buffer, on the writer's thread.
// Buffers are placed by their presentation times on the session clock: the
// first one starts the file, and a gap of more than 50 ms before a later one
// (samples the capture lost) is filled with silence, so the file's time stays
// the session's. What is written reaches the disk once a second.
class AacRecordWriter : public RecordWriter {
public:
    explicit AacRecordWriter(CaptureOrigin origin);
    ~AacRecordWriter() override;

    std::optional<QString> startWriting(const QString& path) override;
    void append(const CapturedAudio& buffer) override;
    void markInputsFinished() override;
    void finishWriting(std::function<void(bool ok)> done) override;
    std::optional<QString> failure() const override { return m_error; }

private:
    struct Encoder;
    void write(const CapturedAudio& buffer);
    void encodeFrames(bool flush);

    CaptureOrigin m_origin;
    QString m_path;
    // The writer thread's own (the error is read once finishWriting() is done).
    std::unique_ptr<Encoder> m_encoder;
    std::optional<QString> m_error;
    bool m_inputsFinished = false;
    // Last, so that it has run what is queued before the rest goes.
    SerialWorker m_worker;
};

// Writes the application audio as one channel of linear PCM in a CAF file
// (".caf"): at the source's rate capped by the quality's (22050, 44100 or
// 48000 Hz) and in its sample format (16-bit, 24-bit or 32-bit float).
// The first buffer starts the file and the rest follow one after the other:
// a sample's time is the frames written before it over the rate. A buffer of
// another rate or channel count than the one before is converted all the same.
// What is written reaches the disk once a second.
class CafPcmRecordWriter : public RecordWriter {
public:
    explicit CafPcmRecordWriter(AudioQuality quality, CaptureOrigin origin = CaptureOrigin::application);
    ~CafPcmRecordWriter() override;

    std::optional<QString> startWriting(const QString& path) override;
    void append(const CapturedAudio& buffer) override;
    void markInputsFinished() override;
    void finishWriting(std::function<void(bool ok)> done) override;
    std::optional<QString> failure() const override { return m_error; }

    // The file's rate for a source's: the quality's cap, or the source's when lower.
    static int fileRate(AudioQuality quality, int sourceRate);

private:
    struct Output;
    void write(const CapturedAudio& buffer);
    bool writeConverted(const uint8_t** input, int frames);

    AudioQuality m_quality;
    CaptureOrigin m_origin;
    QString m_path;
    // The writer thread's own (the error is read once finishWriting() is done).
    std::unique_ptr<Output> m_output;
    std::optional<QString> m_error;
    bool m_inputsFinished = false;
    // Last, so that it has run what is queued before the rest goes.
    SerialWorker m_worker;
};

// The microphone source is recorded as AAC in ".m4a", the application audio
// as PCM in ".caf", the screen-capture source by the screen writer (".mp4",
// or ".m4a" without video).
class MediaRecordWriterFactory : public RecordWriterFactory {
public:
    std::unique_ptr<RecordWriter> makeWriter(const CaptureRequest& request) override;
    QString extension(const CaptureRequest& request) const override;

private:
    WavRecordWriterFactory m_wav;
};
