// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recording/AudioProcesses.h"
#include "recording/CaptureSource.h"

#include <QString>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class PulseConnection;
struct pa_context;
struct pa_sink_input_info;
struct pa_stream;

// The programs that play through the sound server, from its playback
// streams; this process's own streams, and those of programs that have
// ended (the server may list them a while longer), are left out. Connects on first use and
// again after the server went away.
class PulseAudioProcesses : public AudioProcessSource {
public:
    PulseAudioProcesses();
    ~PulseAudioProcesses() override;
    QList<AudioProcess> listAudioProcesses() override;

private:
    std::mutex m_mutex;
    std::unique_ptr<PulseConnection> m_connection;
};

// The format the programs' sound is handed on in: at most `mostRate` Hz (0:
// the output's own rate) with `channels` channels.
struct AppAudioFormat {
    int mostRate = 0;
    int channels = 2;
};

// Records what one program plays, or every program but this one: one record
// stream on the output's monitor per playback stream of theirs, restricted to
// that stream, so nothing is moved or rerouted. Streams that appear or go
// during the recording are followed. The server converts each into floats of
// the asked format at the rate of the output the recording starts on (or the
// asked rate when lower); they are summed and handed on in buffers of 50 ms on
// a thread of the capture's own, stamped by the frames handed on so far from
// the start. While nothing plays the buffers are silent. The recording ends,
// saying why, when the server goes, or the chosen program quits.
class PulseProcessTapCapture : public CaptureSource {
public:
    // No process records every program but this one.
    PulseProcessTapCapture(std::optional<AudioProcess> process, SessionClock& clock, AppAudioFormat format = {},
                           int timeoutMs = 3000);
    ~PulseProcessTapCapture() override;

    std::optional<QString> start(CaptureSink& sink) override;
    void stop() override;

    // The rate and channel count of the buffers, the rate known once started.
    int sampleRate() const { return m_rate; }
    int channels() const { return m_format.channels; }
    // The playback streams being recorded now.
    int monitoredStreams() const;

private:
    struct Monitor;
    struct Pending;

    bool wanted(const pa_sink_input_info& info) const;
    void openMonitor(quint32 input, const QString& monitorSource);
    void closeMonitor(quint32 input);
    void followInput(quint32 input);
    void inputGone(quint32 input);
    void ended(const QString& reason);
    void mix(std::stop_token stop);
    static void subscription(pa_context* context, int event, quint32 index, void* self);
    static void streamState(pa_stream* stream, void* monitor);
    static void streamRead(pa_stream* stream, size_t bytes, void* monitor);

    std::optional<AudioProcess> m_process;
    SessionClock& m_clock;
    AppAudioFormat m_format;
    int m_timeoutMs;
    qint32 m_ownPid;
    std::unique_ptr<PulseConnection> m_connection;
    CaptureSink* m_sink = nullptr;
    int m_rate = 0;
    std::atomic<bool> m_stopping{false};
    // The loop thread's own, and the mixer's copy of the list.
    std::map<quint32, std::shared_ptr<Monitor>> m_monitors;
    std::vector<std::unique_ptr<Pending>> m_pending;
    mutable std::mutex m_listMutex;
    std::vector<std::shared_ptr<Monitor>> m_mixed;
    // Why the recording ended; the mixer tells the sink.
    std::mutex m_endMutex;
    std::optional<QString> m_endReason;
    bool m_ended = false;
    double m_firstTime = 0;
    std::jthread m_mixer;
};
