// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recording/CaptureSource.h"

#include <QString>

#include <thread>

// A capture that plays a WAV file (16-bit PCM or 32-bit float) as if it were
// captured live: buffers of `bufferSeconds` go out on the source's thread as
// soon as the session clock reaches their presentation time, which starts at
// the clock's time when the capture starts. After the last buffer it stays
// silent until stopped. A stop hands over the buffers whose time has already
// come before it returns, as a recorder keeps what it has captured.
class WavCaptureSource : public CaptureSource {
public:
    WavCaptureSource(QString path, CaptureOrigin origin, SessionClock& clock, double bufferSeconds = 0.1);
    ~WavCaptureSource() override;

    std::optional<QString> start(CaptureSink& sink) override;
    void stop() override;

private:
    void run(std::stop_token stop, CaptureSink& sink, double startTime);

    QString m_path;
    CaptureOrigin m_origin;
    SessionClock& m_clock;
    double m_bufferSeconds;
    std::vector<float> m_samples;
    int m_rate = 0;
    int m_channels = 0;
    std::jthread m_thread;
};

// The samples of a WAV file; none with the reason when it cannot be read.
struct WavSamples {
    std::vector<float> samples;
    int sampleRate = 0;
    int channels = 0;
};
std::optional<WavSamples> readWavSamples(const QString& path, QString* reason);
