// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recording/CaptureSource.h"
#include "recording/InputDevices.h"

#include <QList>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

// One connection to the sound server (PulseAudio, or PipeWire through its
// PulseAudio server) with a main loop on a thread of its own. libpulse's
// callbacks run on that thread holding the loop's lock; the calls here wait
// for their answers without it, each within the time limit, so a server that
// hangs or dies never blocks the caller. Errors are DomainErrors whose
// descriptions the user can read.
// One of the sound server's error codes (pa_error_code) in the interface
// language: the common kinds (refused, no access, no such device, no answer,
// stopped answering, busy) worded, any other as the system reporting the
// code's name ("PA_ERR_PROTOCOL"). The sound server's own English text goes
// to the program's log.
QString pulseErrorInWords(int code);
// Every error code the sound server names.
QList<int> pulseErrorCodes();

class PulseConnection {
public:
    struct Source {
        QString name;
        QString description;
        bool monitor = false;
        int rate = 0;
        int channels = 0;
    };

    // Connects, never starting a server; throws when none answers in time.
    explicit PulseConnection(const char* clientName, int timeoutMs = 3000);
    ~PulseConnection();
    PulseConnection(const PulseConnection&) = delete;
    PulseConnection& operator=(const PulseConnection&) = delete;

    // Sources in the server's order.
    QList<Source> sources();
    std::optional<Source> source(const QString& name);
    // The default source's name; none when the server has none.
    std::optional<QString> defaultSourceName();
    // Subscribes to the server's changes: `changed` gets each new default
    // source's name on the loop's thread, and the current one again when a
    // source comes or goes. False when the server refused.
    bool watchDefaultSource(std::function<void(const QString&)> changed);
    // Called once on the loop's thread when the connection breaks.
    void setOnLost(std::function<void()> lost);
    bool isLost() const { return m_lost.load(); }

    pa_threaded_mainloop* loop() const { return m_loop; }
    pa_context* context() const { return m_context; }
    // Waits, without the loop's lock, until `ready` holds, the connection
    // breaks or the time limit passes; whether `ready` holds.
    bool waitFor(const std::function<bool()>& ready);
    // Wakes waitFor(); from the loop's callbacks.
    void wake();
    int timeoutMs() const { return m_timeoutMs; }
    // The context's last error in the interface language (pulseErrorInWords).
    QString lastError() const;

private:
    void close();
    static void contextState(pa_context* context, void* self);
    static void subscription(pa_context* context, int event, uint32_t index, void* self);

    int m_timeoutMs;
    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    std::atomic<bool> m_ready{false};
    std::atomic<bool> m_lost{false};
    std::mutex m_signalMutex;
    std::condition_variable m_signal;
    // The loop thread's own.
    std::function<void()> m_onLost;
    std::function<void(const QString&)> m_defaultChanged;
    std::optional<QString> m_lastDefault;
};

// The input devices of the sound server: its sources, without the monitors
// of its outputs. The listing connects on first use and again after the
// server went away.
class PulseInputDevices : public InputDeviceSource {
public:
    PulseInputDevices();
    ~PulseInputDevices() override;
    QList<InputDevice> listInputDevices() override;
    std::optional<QString> defaultInputDevice() override;
    bool registerDefaultInputDeviceListener(std::function<void(const QString& id)> changed) override;

private:
    PulseConnection& connection();

    std::mutex m_mutex;
    std::unique_ptr<PulseConnection> m_queries;
    std::unique_ptr<PulseConnection> m_watch;
};

// Records one input device of the sound server as 16-bit samples handed on
// as interleaved floats, at the device's own rate (mono or stereo), in buffers of at least 50 ms,
// stamped on the session clock by the samples counted since the first one.
// The stream never follows the server to another device: when its device
// goes away, or the server does, the capture ends and says why.
class PulseMicCapture : public CaptureSource {
public:
    PulseMicCapture(InputDevice device, SessionClock& clock, int timeoutMs = 3000);
    ~PulseMicCapture() override;

    std::optional<QString> start(CaptureSink& sink) override;
    void stop() override;

private:
    static void streamState(pa_stream* stream, void* self);
    static void streamRead(pa_stream* stream, size_t bytes, void* self);
    void readAvailable();
    void deliverPending();
    void ended(const QString& reason);

    InputDevice m_device;
    SessionClock& m_clock;
    int m_timeoutMs;
    std::unique_ptr<PulseConnection> m_connection;
    pa_stream* m_stream = nullptr;
    CaptureSink* m_sink = nullptr;
    int m_rate = 0;
    int m_channels = 0;
    std::atomic<int> m_state{0};
    std::atomic<bool> m_stopping{false};
    std::atomic<bool> m_running{false};
    // The loop thread's own.
    bool m_ended = false;
    bool m_started = false;
    double m_firstTime = 0;
    // Samples read but not yet delivered, and the place of their first frame.
    std::vector<float> m_pending;
    qint64 m_pendingStart = 0;
};

// The captures of the sound server: the microphone source records its chosen
// device, the application audio source the chosen program, or every program
// but this one (PulseAppAudio.h); the screen has none here.
class PulseCaptureFactory : public CaptureSourceFactory {
public:
    std::unique_ptr<CaptureSource> makeCapture(const CaptureRequest& request, SessionClock& clock) override;
};
