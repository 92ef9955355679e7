// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/WavCaptureSource.h"

#include "media/WavFile.h"
#include "recording/SessionClock.h"
#include "texts/Texts.h"
#include "velkkit/FileWrite.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cstring>

// Plays a WAV file to a sink at the pace of the session clock. start() loads the whole file as
// floats on the calling thread, so a bad file is reported before a thread exists, and then
// launches run(), which hands out one buffer at a time until the samples end or stop() joins it.
// The samples, rate and channel count are set before the thread begins and run() only reads them.
// The thread holds the sink by reference, so the sink has to live until stop() returns.
std::optional<WavSamples> readWavSamples(const QString& path, QString* reason) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = FileWrite::reasonInWords(file.errorString());
        return std::nullopt;
    }
    const auto layout = readWavLayout(file);
    // Format tag 3 marks floating-point data in a WAV header.
    const bool pcm16 = layout && layout->bitsPerSample == 16 && layout->formatTag != 3;
    const bool float32 = layout && layout->bitsPerSample == 32 && layout->formatTag == 3;
    // run() divides by the channel count and the rate, so zero or negative values are refused
    // here.
    if (!layout || layout->channels <= 0 || layout->sampleRate <= 0 || (!pcm16 && !float32)) {
        *reason = Texts::textNotA16BitOrFloatWAVFile();
        return std::nullopt;
    }
    file.seek(layout->dataOffset);
    // One second of 48000 Hz stereo at 16 bits asks for 192000 bytes. A file cut short yields
    // fewer, so the sample counts below come from the bytes read.
    const QByteArray bytes = file.read(layout->frames() * layout->channels * (layout->bitsPerSample / 8));
    WavSamples out;
    out.sampleRate = layout->sampleRate;
    out.channels = layout->channels;
    if (pcm16) {
        out.samples.resize(size_t(bytes.size() / 2));
        // Dividing by 32768 maps -32768 to -1.0 and 32767 to just under 1.0.
        for (size_t i = 0; i < out.samples.size(); ++i)
            out.samples[i] = float(qFromLittleEndian<qint16>(bytes.constData() + 2 * i)) / 32768.0f;
    } else {
        out.samples.resize(size_t(bytes.size() / 4));
        // Float samples are taken unscaled, so values beyond 1 pass through.
        std::memcpy(out.samples.data(), bytes.constData(), out.samples.size() * 4);
    }
    return out;
}

WavCaptureSource::WavCaptureSource(QString path, CaptureOrigin origin, SessionClock& clock, double bufferSeconds)
    : m_path(std::move(path)), m_origin(origin), m_clock(clock), m_bufferSeconds(bufferSeconds) {}

WavCaptureSource::~WavCaptureSource() {
    stop();
}

std::optional<QString> WavCaptureSource::start(CaptureSink& sink) {
    QString reason;
    auto wav = readWavSamples(m_path, &reason);
    if (!wav)
        return reason;
    m_samples = std::move(wav->samples);
    m_rate = wav->sampleRate;
    m_channels = wav->channels;
    // Read after the file is loaded, so loading time does not make the first buffers late.
    const double startTime = m_clock.now();
    m_thread = std::jthread([this, &sink, startTime](std::stop_token stop) { run(stop, sink, startTime); });
    return std::nullopt;
}

void WavCaptureSource::stop() {
    // Makes a second stop, or one without a start, do nothing.
    if (m_thread.joinable()) {
        m_thread.request_stop();
        m_thread.join();
    }
}

void WavCaptureSource::run(std::stop_token stop, CaptureSink& sink, double startTime) {
    // At least one frame, since a step of zero would never end the loop. 0.1 s at 48000 Hz is 4800
    // frames, or 9600 stereo samples.
    const size_t frames = std::max<size_t>(1, size_t(m_bufferSeconds * m_rate));
    const size_t step = frames * size_t(m_channels);
    for (size_t at = 0; at < m_samples.size(); at += step) {
        // Computed from the position rather than summed up, so rounding errors do not build up.
        const double pts = startTime + double(at / size_t(m_channels)) / m_rate;
        // A buffer is due when its last moment has passed, as a real capture could not deliver it
        // sooner.
        const double due = pts + m_bufferSeconds;
        // After a stop request the loop no longer waits; it sends what is overdue and leaves at
        // the first buffer still ahead of the clock.
        if (!stop.stop_requested())
            m_clock.waitUntil(due, stop);
        // A stop keeps what was captured before it: a buffer whose time has
        // come still goes out, however late this thread is.
        if (m_clock.now() < due)
            return;
        CapturedAudio buffer;
        buffer.samples.assign(m_samples.begin() + qsizetype(at),
                              m_samples.begin() + qsizetype(std::min(at + step, m_samples.size())));
        buffer.sampleRate = m_rate;
        buffer.channels = m_channels;
        buffer.presentationTime = pts;
        buffer.origin = m_origin;
        sink.capturedAudio(buffer);
    }
}
