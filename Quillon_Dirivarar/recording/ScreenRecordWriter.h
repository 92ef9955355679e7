// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recording/RecordWriter.h"
#include "velkkit/DomainError.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

// What the file of a screen capture holds.
struct ScreenWriterSettings {
    struct AudioTrack {
        CaptureOrigin origin = CaptureOrigin::application;
        int sampleRate = 44100;
        int channels = 2;
        qint64 bitRate = 128000;
        QString codec = QStringLiteral("aac");
    };
    // The libavformat muxer: "mp4" or "ipod" (".m4a").
    QString container = QStringLiteral("mp4");
    bool video = false;
    int width = 0;
    int height = 0;
    // 0 leaves the rate to the encoder.
    qint64 videoBitRate = 0;
    QString videoCodec = QStringLiteral("libx265");
    QString videoPreset = QStringLiteral("ultrafast");
    int frameRate = 30;
    std::vector<AudioTrack> tracks;

    // The file of a screen-capture request: with video an MPEG-4 file of HEVC
    // at the request's size and rate, the application's sound as AAC 5.1
    // and the microphone as AAC mono; without video an MPEG-4 audio file of
    // the application's sound (AAC stereo) and the microphone (AAC mono).
    static ScreenWriterSettings forRequest(const CaptureRequest& request);
};

// Where a frame of one size goes in the file's picture of another: the whole
// picture when their shapes agree (within two pixels), else the largest
// centred rectangle of the frame's shape, at even places and sizes. A share
// the desktop chose at the start may have another shape than the size the
// file was opened with; it is not stretched.
QRect screenFramePlacement(QSize frame, QSize picture);

// Writes a screen capture's frames and sound into one file with one track
// per source, in the process through libavformat and libavcodec.
//
// Every frame and buffer is placed by its presentation time on the session
// clock. With video the file's time begins at the first frame: sound that
// comes before it is left out. Without video it begins at the first buffer of
// either source. A gap of more than 50 ms in a source's sound (samples the
// capture lost) is filled with silence. When the encoder falls behind, frames
// are dropped, never sound. What is written reaches the disk once a second,
// so that the file's size follows the recording.
//
// A set-up that fails gives its error (domain "RecordViewModel"): 4013 when a
// sound track cannot be made, 4033 when the video track cannot, 4014 when the
// file's header cannot be written; a file that cannot be opened gives the
// system's reason.
class ScreenRecordWriter : public RecordWriter {
public:
    static inline const QString kErrorDomain = QStringLiteral("RecordViewModel");
    enum ErrorCode { cantAddAudioWriter = 4013, couldntStartWriting = 4014, cantAddVideoWriter = 4033 };
    // Status numbers: 0 unknown, 1 writing, 2 completed, 3 failed, 4 cancelled.
    enum Status { unknown = 0, writing = 1, completed = 2, failed = 3, cancelled = 4 };
    // Frames waiting for the encoder beyond which a new frame is dropped.
    static constexpr int kMaxQueuedFrames = 12;

    explicit ScreenRecordWriter(ScreenWriterSettings settings);
    ~ScreenRecordWriter() override;

    std::optional<QString> startWriting(const QString& path) override;
    void append(const CapturedAudio& buffer) override;
    void appendVideo(const CapturedVideo& frame) override;
    void markInputsFinished() override;
    void finishWriting(std::function<void(bool ok)> done) override;
    std::optional<QString> failure() const override { return m_error; }

    // The error of a failed startWriting().
    const std::optional<DomainError>& setupError() const { return m_setupError; }
    int status() const { return m_status.load(); }
    // Frames left out because the encoder was behind, and sound buffers left
    // out because they came before the first frame.
    qint64 droppedFrames() const { return m_droppedFrames.load(); }
    qint64 droppedEarlyAudio() const { return m_droppedEarlyAudio.load(); }

private:
    struct File;
    void writeVideo(const CapturedVideo& frame);
    void writeAudio(const CapturedAudio& buffer);
    bool encodeVideo(bool flush);
    bool encodeAudio(size_t track, bool flush);
    bool writePackets(void* codec, void* stream);
    // Sends the buffered bytes to the disk once a second of capture time.
    void flushEverySecond(double at);
    std::optional<QString> fail(int code, const QString& reason);

    ScreenWriterSettings m_settings;
    QString m_path;
    std::unique_ptr<File> m_file;
    std::optional<QString> m_error;
    std::optional<DomainError> m_setupError;
    bool m_inputsFinished = false;
    std::atomic<int> m_status{unknown};
    std::atomic<int> m_queuedFrames{0};
    std::atomic<qint64> m_droppedFrames{0};
    std::atomic<qint64> m_droppedEarlyAudio{0};
    // Last, so that it has run what is queued before the rest goes.
    SerialWorker m_worker;
};
