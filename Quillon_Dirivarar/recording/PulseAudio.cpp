// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/PulseAudio.h"

#include "recording/PulseAppAudio.h"
#include "recording/PulseSupport.h"

#include "recording/PulseLibrary.h"
#include "recording/SessionClock.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "velkkit/FileWrite.h"
#include "velkkit/MText.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>

namespace {

using namespace PulseSupport;

// Lists the sound server's input devices, watches which one is the default and records a
// microphone, all through libpulse. A PulseConnection owns a main loop with its own thread;
// libpulse's callbacks run there, change the state and call wake(), while the calling thread sits
// in waitFor(). State shared with those callbacks is either atomic or touched under the loop's
// lock. Recorded sound goes from streamRead() through readAvailable() into m_pending, and
// deliverPending() stamps it and hands it to the sink. A capture has to be started before stop()
// can flush anything, and whichever of a lost device and a lost server is noticed first ends it.
// Error codes become readable sentences on the way out.
PulseConnection::Source sourceOf(const pa_source_info& info) {
    PulseConnection::Source source;
    // The info and its strings belong to libpulse and last only as long as the callback, so they
    // are copied into QStrings here.
    source.name = QString::fromUtf8(info.name);
    source.description = info.description ? QString::fromUtf8(info.description) : source.name;
    // A monitor source carries what an output plays; the server marks an ordinary input by giving
    // it no sink, PA_INVALID_INDEX.
    source.monitor = info.monitor_of_sink != PA_INVALID_INDEX;
    source.rate = int(info.sample_spec.rate);
    source.channels = int(info.sample_spec.channels);
    return source;
}

} // namespace

namespace {

// One row of the error table. A null `words` means there is no sentence of its own for the code,
// and the reader gets the code's name instead.
struct PulseKind {
    int code;
    const char* name;
    const QString& (*words)();
};

// Several codes may share one sentence, as ACCESS and AUTHKEY do. The table is searched by code,
// so the order of the rows carries no meaning.
const PulseKind kPulseKinds[] = {
    {PA_ERR_ACCESS, "PA_ERR_ACCESS", &Texts::textTheSoundServerRefusedAccess},
    {PA_ERR_AUTHKEY, "PA_ERR_AUTHKEY", &Texts::textTheSoundServerRefusedAccess},
    {PA_ERR_CONNECTIONREFUSED, "PA_ERR_CONNECTIONREFUSED", &Texts::textTheConnectionWasRefused},
    {PA_ERR_INVALIDSERVER, "PA_ERR_INVALIDSERVER", &Texts::textTheConnectionWasRefused},
    {PA_ERR_NOENTITY, "PA_ERR_NOENTITY", &Texts::textTheSoundDeviceIsNotThere},
    {PA_ERR_TIMEOUT, "PA_ERR_TIMEOUT", &Texts::textNoAnswerInTime},
    {PA_ERR_CONNECTIONTERMINATED, "PA_ERR_CONNECTIONTERMINATED", &Texts::textTheSoundServerStoppedAnswering},
    {PA_ERR_KILLED, "PA_ERR_KILLED", &Texts::textTheSoundServerStoppedAnswering},
    {PA_ERR_BUSY, "PA_ERR_BUSY", &MText::sysReasonBusy},
    {PA_ERR_COMMAND, "PA_ERR_COMMAND", nullptr},
    {PA_ERR_INVALID, "PA_ERR_INVALID", nullptr},
    {PA_ERR_EXIST, "PA_ERR_EXIST", nullptr},
    {PA_ERR_PROTOCOL, "PA_ERR_PROTOCOL", nullptr},
    {PA_ERR_INTERNAL, "PA_ERR_INTERNAL", nullptr},
    {PA_ERR_MODINITFAILED, "PA_ERR_MODINITFAILED", nullptr},
    {PA_ERR_BADSTATE, "PA_ERR_BADSTATE", nullptr},
    {PA_ERR_NODATA, "PA_ERR_NODATA", nullptr},
    {PA_ERR_VERSION, "PA_ERR_VERSION", nullptr},
    {PA_ERR_TOOLARGE, "PA_ERR_TOOLARGE", nullptr},
    {PA_ERR_NOTSUPPORTED, "PA_ERR_NOTSUPPORTED", nullptr},
    {PA_ERR_UNKNOWN, "PA_ERR_UNKNOWN", nullptr},
    {PA_ERR_NOEXTENSION, "PA_ERR_NOEXTENSION", nullptr},
    {PA_ERR_OBSOLETE, "PA_ERR_OBSOLETE", nullptr},
    {PA_ERR_NOTIMPLEMENTED, "PA_ERR_NOTIMPLEMENTED", nullptr},
    {PA_ERR_FORKED, "PA_ERR_FORKED", nullptr},
    {PA_ERR_IO, "PA_ERR_IO", nullptr},
};

} // namespace

// Searches the table from the top, which gives three outcomes: PA_ERR_TIMEOUT has words and
// returns them, PA_ERR_PROTOCOL has none and puts its name into the general sentence, and a code
// without a row falls through to the last line.
QString pulseErrorInWords(int code) {
    FileWrite::logSystemReason(QString::fromUtf8(pa_strerror(code)));
    for (const PulseKind& kind : kPulseKinds)
        if (kind.code == code)
            return kind.words ? kind.words() : MText::sysReasonSystem1().arg(QLatin1String(kind.name));
    // A code the table does not list is still reported, by its number.
    return MText::sysReasonSystem1().arg(code);
}

// Counts from the first error up to PA_ERR_MAX, which is the end mark and not an error itself.
// PA_OK lies below PA_ERR_ACCESS and is left out. Codes come from the header's range and not from
// kPulseKinds, so one missing from the table still appears here.
QList<int> pulseErrorCodes() {
    QList<int> codes;
    for (int code = PA_ERR_ACCESS; code < PA_ERR_MAX; ++code)
        codes << code;
    return codes;
}

// ---- The connection ------------------------------------------------------------------------------

PulseConnection::PulseConnection(const char* clientName, int timeoutMs) : m_timeoutMs(timeoutMs) {
    // libpulse is opened here the first time; without it no server can answer.
    if (const QString missing = pulseLibraryError(); !missing.isEmpty()) {
        LogMan::app().error(QStringLiteral("no sound server: ") + missing);
        throw DomainError(kDomain, 1, Texts::textNoSoundServerAnswered1().arg(missing));
    }
    m_loop = pa_threaded_mainloop_new();
    if (!m_loop)
        throw DomainError(kDomain, 1, Texts::textNoSoundServerAnswered1().arg(Texts::textNoMainLoop()));
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), clientName);
    // Set before connecting so that no change of state goes unseen, a quick refusal included.
    pa_context_set_state_callback(m_context, &PulseConnection::contextState, this);
    int status = pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
    // The loop's thread starts only now, so nothing above could run at the same time as a callback
    // and no lock was needed. From here on the context belongs to the loop's lock.
    if (status >= 0)
        status = pa_threaded_mainloop_start(m_loop);
    // An empty reason means success. Of the failures, a refusal sets m_lost and has an error code
    // to word, while a silent server leaves m_lost false and is reported as not answering in time.
    QString reason;
    if (status < 0)
        reason = lastError();
    else if (!waitFor([this] { return m_ready.load(); }))
        reason = m_lost ? lastError() : Texts::textNoAnswerInTime();
    if (!reason.isEmpty()) {
        LogMan::app().error(QStringLiteral("no sound server: ") + reason);
        // A constructor that throws never gets its destructor run, so the loop and context are
        // released by hand. The reason had to be worded before this, because lastError() reads the
        // context.
        close();
        throw DomainError(kDomain, 1, Texts::textNoSoundServerAnswered1().arg(reason));
    }
}

PulseConnection::~PulseConnection() {
    close();
}

// Takes things down in the reverse order of their making: the context under the loop's lock, then
// the loop. Both pointers are nulled, so a second call does nothing, and a context or loop that
// was never made is skipped.
void PulseConnection::close() {
    if (m_context) {
        {
            LoopLock lock(m_loop);
            // The callbacks go first, as disconnecting changes the context's state and would
            // otherwise look like a lost server and call m_onLost.
            pa_context_set_state_callback(m_context, nullptr, nullptr);
            pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
        }
        m_context = nullptr;
    }
    if (m_loop) {
        // Stopping waits for the loop's thread to finish, so the lock must be released by now and
        // the call must not come from that thread.
        pa_threaded_mainloop_stop(m_loop);
        pa_threaded_mainloop_free(m_loop);
        m_loop = nullptr;
    }
}

void PulseConnection::contextState(pa_context* context, void* self) {
    auto* connection = static_cast<PulseConnection*>(self);
    guarded("context state", [&] {
        switch (pa_context_get_state(context)) {
        case PA_CONTEXT_READY:
            connection->m_ready = true;
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            // exchange() lets only the first of FAILED and TERMINATED through, so m_onLost runs at
            // most once. A failure before READY does not reach it; the constructor reports that
            // one by throwing.
            if (!connection->m_lost.exchange(true) && connection->m_ready && connection->m_onLost)
                connection->m_onLost();
            break;
        default:
            break;
        }
    });
    // Comes after the flags are set, so that a waiter that wakes sees the new state.
    connection->wake();
}

void PulseConnection::setOnLost(std::function<void()> lost) {
    // m_onLost is read on the loop's thread, so replacing it needs the lock. Once this returns
    // with an empty function, the former one is no longer running and will not be called again.
    LoopLock lock(m_loop);
    m_onLost = std::move(lost);
}

// Must be called without the loop's lock, since the callbacks that make `ready` true need it.
// `ready` is tested with m_signalMutex held and so should only read state quickly.
bool PulseConnection::waitFor(const std::function<bool()>& ready) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_timeoutMs);
    std::unique_lock lock(m_signalMutex);
    m_signal.wait_until(lock, deadline, [&] { return ready() || m_lost.load(); });
    // Asked once more because the wait also ends on a lost connection or at the deadline; an
    // answer that arrived just in time still counts.
    return ready();
}

void PulseConnection::wake() {
    { std::lock_guard lock(m_signalMutex); }
    // Taking and releasing the mutex above closes a gap: without it, a change made after a waiter
    // tested its condition but before it slept would notify nobody, and the waiter would sleep on
    // until the deadline.
    m_signal.notify_all();
}

QString PulseConnection::lastError() const {
    return pulseErrorInWords(pa_context_errno(m_context));
}

QList<PulseConnection::Source> PulseConnection::sources() {
    Answer<QList<Source>> answer;
    return ask(*this, answer, [&] {
        return pa_context_get_source_info_list(
            m_context,
            [](pa_context*, const pa_source_info* info, int eol, void* data) {
                auto* a = static_cast<Answer<QList<Source>>*>(data);
                guarded("source list", [&] {
                    if (info && eol == 0)
                        a->value.append(sourceOf(*info));
                });
                // libpulse calls back once per source with eol 0, then a last time with eol
                // positive for the end or negative for an error. Either way the answer is
                // finished, or the caller would wait out its time limit.
                if (eol != 0)
                    a->finish();
            },
            &answer);
    });
}

std::optional<PulseConnection::Source> PulseConnection::source(const QString& name) {
    // Held in a variable because constData() points into it and the bytes must still be there when
    // the request is made.
    const QByteArray utf8 = name.toUtf8();
    Answer<std::optional<Source>> answer;
    return ask(*this, answer, [&] {
        return pa_context_get_source_info_by_name(
            m_context, utf8.constData(),
            [](pa_context*, const pa_source_info* info, int eol, void* data) {
                auto* a = static_cast<Answer<std::optional<Source>>*>(data);
                guarded("source", [&] {
                    if (info && eol == 0)
                        a->value = sourceOf(*info);
                });
                // A missing source answers with an error and the end at once.
                if (eol != 0)
                    a->finish();
            },
            &answer);
    });
}

std::optional<QString> PulseConnection::defaultSourceName() {
    Answer<std::optional<QString>> answer;
    return ask(*this, answer, [&] {
        return pa_context_get_server_info(
            m_context,
            [](pa_context*, const pa_server_info* info, void* data) {
                auto* a = static_cast<Answer<std::optional<QString>>*>(data);
                guarded("server info", [&] {
                    // A missing name and an empty one are both taken as no default, so callers
                    // have a single case to handle.
                    if (info && info->default_source_name && *info->default_source_name)
                        a->value = QString::fromUtf8(info->default_source_name);
                });
                a->finish();
            },
            &answer);
    });
}

// Works in three steps: read the present default, store it with the callback, then subscribe. The
// stored name is what later events are compared with, so the default already in use is not
// announced as new.
bool PulseConnection::watchDefaultSource(std::function<void(const QString&)> changed) {
    std::optional<QString> current;
    try {
        current = defaultSourceName();
    } catch (const DomainError&) {
        return false;
    }
    Answer<bool> answer;
    {
        // subscription() reads these members on the loop's thread, so they and the callback are
        // put in place together under its lock.
        LoopLock lock(m_loop);
        m_lastDefault = current;
        m_defaultChanged = std::move(changed);
        pa_context_set_subscribe_callback(
            m_context,
            [](pa_context* context, pa_subscription_event_type_t event, uint32_t index, void* self) {
                subscription(context, int(event), index, self);
            },
            this);
    }
    try {
        return ask(*this, answer, [&] {
            return pa_context_subscribe(
                m_context, pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SERVER | PA_SUBSCRIPTION_MASK_SOURCE),
                [](pa_context*, int success, void* data) {
                    auto* a = static_cast<Answer<bool>*>(data);
                    a->value = success != 0;
                    a->finish();
                },
                &answer);
        });
    } catch (const DomainError&) {
        return false;
    }
}

void PulseConnection::subscription(pa_context* context, int event, uint32_t, void* self) {
    // An event packs two things into one number: the facility says what kind of object it
    // concerns, the type whether that was added, changed or removed. Each has to be masked out
    // before it is compared.
    const int facility = event & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
    if (facility == PA_SUBSCRIPTION_EVENT_SOURCE) {
        // A device came or went: the pickers list again, even when the
        // default stayed (a removed microphone that was not the default).
        const int type = event & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
        auto* connection = static_cast<PulseConnection*>(self);
        // With no default known (the only microphone went) an empty id.
        if ((type == PA_SUBSCRIPTION_EVENT_NEW || type == PA_SUBSCRIPTION_EVENT_REMOVE) && connection->m_defaultChanged)
            guarded("input devices",
                    [&] { connection->m_defaultChanged(connection->m_lastDefault.value_or(QString())); });
        // Changes to an existing source, such as its volume, end here without a call.
        return;
    }
    if (facility != PA_SUBSCRIPTION_EVENT_SERVER)
        return;
    guarded("server change", [&] {
        // The server's facts, the default source among them, changed: read
        // them on this thread and tell only a new default.
        pa_operation* operation = pa_context_get_server_info(
            context,
            [](pa_context*, const pa_server_info* info, void* data) {
                auto* connection = static_cast<PulseConnection*>(data);
                guarded("default source", [&] {
                    if (!info) {
                        LogMan::app().error(QStringLiteral(u"⚠️ Error getting default input device: ") +
                                            connection->lastError());
                        return;
                    }
                    const std::optional<QString> name =
                        info->default_source_name && *info->default_source_name
                            ? std::optional<QString>(QString::fromUtf8(info->default_source_name))
                            : std::nullopt;
                    // Server events also come for other facts, such as a new default output, so an
                    // equal name is dropped here. Having no name leaves m_lastDefault as it was.
                    if (!name || name == connection->m_lastDefault)
                        return;
                    LogMan::app().trace(QStringLiteral(u"✨ Default input device changed"));
                    LogMan::app().trace(QStringLiteral(u"🎙️ New default input device: ") + *name);
                    connection->m_lastDefault = name;
                    if (connection->m_defaultChanged)
                        connection->m_defaultChanged(*name);
                });
            },
            self);
        // This only gives up our reference; the request goes on and its callback still runs.
        // Waiting for it here would block the very thread that has to deliver the answer.
        if (operation)
            pa_operation_unref(operation);
    });
}

// ---- Input devices -------------------------------------------------------------------------------

PulseInputDevices::PulseInputDevices() = default;
PulseInputDevices::~PulseInputDevices() = default;

// Call with m_mutex held. The old connection is closed before a new one is tried; if that throws,
// m_queries stays empty and the next call tries again.
PulseConnection& PulseInputDevices::connection() {
    if (!m_queries || m_queries->isLost()) {
        m_queries.reset();
        m_queries = std::make_unique<PulseConnection>("Quillon devices");
    }
    return *m_queries;
}

QList<InputDevice> PulseInputDevices::listInputDevices() {
    std::lock_guard lock(m_mutex);
    QList<InputDevice> devices;
    for (const PulseConnection::Source& source : connection().sources()) {
        // Monitors would offer the computer's own output as a microphone, and a source without
        // channels has nothing to record.
        if (source.monitor || source.channels <= 0)
            continue;
        LogMan::app().info(
            QStringLiteral(u"🎤found input device '%1' with %2 channels").arg(source.description).arg(source.channels));
        devices.append(InputDevice{source.name, source.description});
    }
    return devices;
}

std::optional<QString> PulseInputDevices::defaultInputDevice() {
    std::lock_guard lock(m_mutex);
    return connection().defaultSourceName();
}

bool PulseInputDevices::registerDefaultInputDeviceListener(std::function<void(const QString& id)> changed) {
    std::lock_guard lock(m_mutex);
    try {
        auto watch = std::make_unique<PulseConnection>("Quillon default input");
        if (!watch->watchDefaultSource(std::move(changed))) {
            std::puts("Failed to register listener: the sound server refused the subscription");
            return false;
        }
        // The new watch takes over only once it is subscribed, so a failed attempt leaves an
        // earlier listener working. It has a connection of its own, apart from the one for
        // queries, which may be dropped and rebuilt at any listing.
        m_watch = std::move(watch);
    } catch (const DomainError& e) {
        std::printf("Failed to register listener: %s\n", e.localizedDescription().toUtf8().constData());
        return false;
    }
    std::puts("Listener registered for default input device changes");
    return true;
}

// ---- Recording a device --------------------------------------------------------------------------

PulseMicCapture::PulseMicCapture(InputDevice device, SessionClock& clock, int timeoutMs)
    : m_device(std::move(device)), m_clock(clock), m_timeoutMs(timeoutMs) {}

PulseMicCapture::~PulseMicCapture() {
    stop();
}

// Looks the device up first, then opens a record stream on it and waits until that is ready or has
// failed. An empty result means it is recording; otherwise the returned text says why not.
std::optional<QString> PulseMicCapture::start(CaptureSink& sink) {
    std::optional<PulseConnection::Source> source;
    try {
        m_connection = std::make_unique<PulseConnection>("Quillon microphone", m_timeoutMs);
        source = m_connection->source(m_device.id);
    } catch (const DomainError& e) {
        m_connection.reset();
        return e.localizedDescription();
    }
    if (!source || source->channels <= 0) {
        m_connection.reset();
        return Texts::textTheInputDevice1IsNotConnected().arg(m_device.name);
    }
    // Set before the stream exists, because the read callback may hand over a buffer before
    // start() has returned.
    m_sink = &sink;
    // The server converts whatever the device delivers into this, so a device
    // that changes its own format leaves the recording as it was. 16-bit
    // samples, as a microphone's converter delivers them: float ones would
    // carry the server's dither far below hearing, which the AAC encoder
    // spends a fifth more time on.
    m_rate = std::clamp(source->rate, 8000, 192000);
    m_channels = std::clamp(source->channels, 1, 2);
    pa_sample_spec spec{};
    spec.format = PA_SAMPLE_S16LE;
    spec.rate = uint32_t(m_rate);
    spec.channels = uint8_t(m_channels);
    const QByteArray name = m_device.id.toUtf8();
    {
        LoopLock lock(m_connection->loop());
        m_stream = pa_stream_new(m_connection->context(), "Microphone", &spec, nullptr);
        if (!m_stream) {
            const QString reason = m_connection->lastError();
            m_connection.reset();
            return reason;
        }
        pa_stream_set_state_callback(m_stream, &PulseMicCapture::streamState, this);
        pa_stream_set_read_callback(m_stream, &PulseMicCapture::streamRead, this);
        pa_buffer_attr attributes{};
        // The value -1 leaves a field to the server. Of these, tlength, prebuf and minreq matter
        // only for playback.
        attributes.maxlength = uint32_t(-1);
        attributes.tlength = attributes.prebuf = attributes.minreq = uint32_t(-1);
        // Asks for pieces of 100 ms, counted in bytes: at 48000 Hz in stereo that is 4800 frames ×
        // 2 channels × 2 bytes = 19200.
        attributes.fragsize = uint32_t(m_rate / 10 * m_channels * 2);
        if (pa_stream_connect_record(m_stream, name.constData(), &attributes,
                                     pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_MOVE)) < 0) {
            LogMan::app().error(QStringLiteral("the microphone stream could not connect: ") +
                                m_connection->lastError());
            // A connect call that fails outright may bring no state callback, so the failure is
            // noted here and the wait below ends at once.
            m_state = PA_STREAM_FAILED;
        }
    }
    // The loop's lock has been released by the end of the block above; while it was held, the
    // stream's state could not change.
    m_connection->waitFor([this] {
        const int state = m_state.load();
        return state == PA_STREAM_READY || state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED;
    });
    if (m_state.load() != PA_STREAM_READY) {
        const QString reason = m_connection->isLost() ? Texts::textTheSoundServerStoppedAnswering()
                                                      : Texts::textTheInputDevice1IsNotConnected().arg(m_device.name);
        // m_running is still false, so stop() only closes the stream and the sink is told nothing;
        // the caller learns of the failure from the returned reason.
        stop();
        return reason;
    }
    // From here on ended() reports to the sink. Until then a failure belongs to start()'s return
    // value.
    m_running = true;
    m_connection->setOnLost([this] { ended(Texts::textTheSoundServerStoppedAnswering()); });
    LogMan::app().info(QStringLiteral("recording the input device ") + m_device.id +
                       QStringLiteral(" at %1 Hz, %2 channels").arg(m_rate).arg(m_channels));
    return std::nullopt;
}

// Call it from a thread other than the loop's, so not from inside a sink call, because dropping
// the connection waits for that thread to end. A repeated call finds no connection and returns.
void PulseMicCapture::stop() {
    if (!m_connection) {
        m_stopping = true;
        return;
    }
    {
        LoopLock lock(m_connection->loop());
        // What the server has already handed over belongs to the recording:
        // it reaches the sink, the last short buffer too, before the stream
        // closes.
        if (m_stream && m_running && m_state.load() == PA_STREAM_READY)
            guarded("stop", [&] {
                readAvailable();
                deliverPending();
            });
        // Set only after the last delivery, since deliverPending() throws samples away once this
        // is true.
        m_stopping = true;
        if (m_stream) {
            // Callbacks are removed before the disconnect, so that closing the stream ourselves is
            // not taken for a device that went away.
            pa_stream_set_state_callback(m_stream, nullptr, nullptr);
            pa_stream_set_read_callback(m_stream, nullptr, nullptr);
            pa_stream_disconnect(m_stream);
            pa_stream_unref(m_stream);
            m_stream = nullptr;
        }
    }
    // Both lines stay outside the lock: destroying the connection stops its loop, which cannot
    // finish while this thread holds the lock.
    m_connection->setOnLost({});
    m_connection.reset();
}

void PulseMicCapture::streamState(pa_stream* stream, void* self) {
    auto* capture = static_cast<PulseMicCapture*>(self);
    const pa_stream_state_t state = pa_stream_get_state(stream);
    // Stored before the wake below, since start() waits on this value.
    capture->m_state = int(state);
    if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED) {
        guarded("stream state", [&] {
            // Killed with its device (the stream is never moved to another
            // one), or with the server.
            if (pa_context_get_state(pa_stream_get_context(stream)) != PA_CONTEXT_READY)
                capture->ended(Texts::textTheSoundServerStoppedAnswering());
            else
                capture->ended(Texts::textTheInputDevice1WentAway().arg(capture->m_device.name));
        });
    }
    if (capture->m_connection)
        capture->m_connection->wake();
}

void PulseMicCapture::streamRead(pa_stream*, size_t, void* self) {
    auto* capture = static_cast<PulseMicCapture*>(self);
    guarded("stream read", [&] { capture->readAvailable(); });
}

// Runs with the loop's lock held, either in the read callback or from stop(). It empties the
// stream piece by piece: peek shows a piece, drop releases it and moves on.
void PulseMicCapture::readAvailable() {
    const size_t frameBytes = size_t(m_channels) * sizeof(int16_t);
    // The server hands over what it has, a few milliseconds at a time; the
    // sink gets buffers of at least 50 ms.
    const size_t bufferFrames = size_t(m_rate / 20);
    while (pa_stream_readable_size(m_stream) > 0) {
        const void* data = nullptr;
        size_t bytes = 0;
        // Zero bytes means there is nothing to read, and then nothing may be dropped either.
        if (pa_stream_peek(m_stream, &data, &bytes) < 0 || bytes == 0)
            return;
        const qint64 frames = qint64(bytes / frameBytes);
        if (!m_started) {
            m_started = true;
            // The first piece was recorded before it arrived, so its length is taken off: 4800
            // frames at 48000 Hz put the start 0.1 s before now. Later times are counted in frames
            // from here, so uneven arrival does not shift them.
            m_firstTime = m_clock.now() - double(frames) / m_rate;
        }
        if (data) {
            const auto* samples = static_cast<const int16_t*>(data);
            const size_t count = size_t(frames * m_channels);
            const size_t at = m_pending.size();
            m_pending.resize(at + count);
            // Dividing by 32768 maps the 16-bit range to floats from -1 up to just under 1: -32768
            // gives -1.0 and 16384 gives 0.5.
            for (size_t i = 0; i < count; ++i)
                m_pending[at + i] = float(samples[i]) / 32768.0f;
        } else {
            // A hole: what follows keeps its place in time.
            deliverPending();
            // Samples before the hole go out first, as one buffer has one start time and cannot
            // contain a gap. With 1000 frames pending from place 4800, delivery moves the place to
            // 5800, and a hole of 480 frames moves it to 6280.
            m_pendingStart += frames;
        }
        pa_stream_drop(m_stream);
        // m_pending counts single samples, not frames, hence the factor: at 48000 Hz in stereo a
        // buffer goes out from 2400 × 2 = 4800 samples on.
        if (m_pending.size() >= bufferFrames * size_t(m_channels))
            deliverPending();
    }
}

void PulseMicCapture::deliverPending() {
    if (m_pending.empty())
        return;
    // Counted before the samples are moved out, because m_pending no longer tells its size
    // afterwards.
    const qint64 frames = qint64(m_pending.size()) / m_channels;
    if (!m_stopping && !m_ended) {
        CapturedAudio buffer;
        buffer.samples = std::move(m_pending);
        buffer.sampleRate = m_rate;
        buffer.channels = m_channels;
        // Place divided by rate gives seconds: a buffer starting at frame 2400 at 48000 Hz is
        // stamped 0.05 s after the first sample.
        buffer.presentationTime = m_firstTime + double(m_pendingStart) / m_rate;
        buffer.origin = CaptureOrigin::microphone;
        m_sink->capturedAudio(buffer);
    }
    // A moved-from vector has no promised content, so it is cleared before reuse. The place
    // advances even when the samples were not handed on, which keeps the count of frames true.
    m_pending.clear();
    m_pendingStart += frames;
}

void PulseMicCapture::ended(const QString& reason) {
    // A dying server can reach this twice, through the stream's state and through the connection's
    // loss; the first reason wins and the sink is told once.
    if (m_ended || m_stopping || !m_running)
        return;
    m_ended = true;
    LogMan::app().error(QStringLiteral("the microphone recording ended: ") + reason);
    m_sink->captureStopped(reason);
}

std::unique_ptr<CaptureSource> PulseCaptureFactory::makeCapture(const CaptureRequest& request, SessionClock& clock) {
    switch (request.source) {
    case RecordSource::mic:
        // A microphone request without a chosen device yields no capture, so callers must expect
        // null.
        if (!request.mic)
            return nullptr;
        return std::make_unique<PulseMicCapture>(*request.mic, clock);
    case RecordSource::pureAudioApp:
        // The process is passed on as it is: when it is empty, the capture records every program
        // but this one.
        return std::make_unique<PulseProcessTapCapture>(request.process, clock,
                                                        AppAudioFormat{request.audioMostRate, request.audioChannels});
    case RecordSource::app:
        return nullptr;
    }
    return nullptr;
}
