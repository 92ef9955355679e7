// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/PulseAppAudio.h"

#include "recording/PulseSupport.h"
#include "recording/SessionClock.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <unistd.h>

using namespace PulseSupport;

namespace {

// How far the mix stays behind the clock, so that every stream's latest
// fragment has come; and how much one stream may hold before its oldest
// samples go (its output runs faster than ours).
constexpr double kMixDelaySeconds = 0.1;
constexpr double kMostHeldSeconds = 1.0;

// A missing list or key gives an empty QString, so callers cannot tell an absent property from an
// empty one.
QString property(const pa_proplist* list, const char* key) {
    const char* value = list ? pa_proplist_gets(list, key) : nullptr;
    return value ? QString::fromUtf8(value) : QString();
}

// An absent or non-numeric pid fails toInt, and zero or a negative number is refused too; all of
// these come out as "no pid known", not as process 0.
std::optional<qint32> pidOf(const pa_sink_input_info& info) {
    bool ok = false;
    const qint32 pid = property(info.proplist, PA_PROP_APPLICATION_PROCESS_ID).toInt(&ok);
    return ok && pid > 0 ? std::optional<qint32>(pid) : std::nullopt;
}

// Copies what is needed into values of its own, because libpulse's record lasts only for the
// callback that receives it.
PlaybackStreamFacts factsOf(const pa_sink_input_info& info) {
    PlaybackStreamFacts facts;
    facts.index = info.index;
    facts.pid = pidOf(info);
    facts.applicationName = property(info.proplist, PA_PROP_APPLICATION_NAME);
    facts.binary = property(info.proplist, PA_PROP_APPLICATION_PROCESS_BINARY);
    facts.applicationId = property(info.proplist, PA_PROP_APPLICATION_ID);
    facts.iconName = property(info.proplist, PA_PROP_APPLICATION_ICON_NAME);
    facts.corked = info.corked != 0;
    return facts;
}

// Whether the process is alive: a process that ended but whose parent has
// not heard of it yet counts as gone.
bool processRuns(qint32 pid) {
    // The line reads "pid (name) state ...", and the name may itself hold spaces and brackets, so
    // the last ')' is the one that counts: in "412 (a) b) S 1" the state is the S two places after
    // it. A line that cannot be read this way counts as running.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray line = stat.readAll();
        const qsizetype close = line.lastIndexOf(')');
        const char state = close >= 0 && close + 2 < line.size() ? line[close + 2] : 'R';
        return state != 'Z' && state != 'X';
    }
    // Without a readable stat file, signal 0 tests for existence and sends nothing; EPERM means
    // that the process exists but belongs to someone else.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

struct SinkFacts {
    QString name;
    QString monitorSource;
    int rate = 0;
};

} // namespace

// ---- The programs that play ----------------------------------------------------------------------

PulseAudioProcesses::PulseAudioProcesses() = default;
PulseAudioProcesses::~PulseAudioProcesses() = default;

// The connection is kept between calls and replaced once it is lost. The mutex is held for the
// whole question, so callers on several threads take turns on the one connection.
QList<AudioProcess> PulseAudioProcesses::listAudioProcesses() {
    std::lock_guard lock(m_mutex);
    if (!m_connection || m_connection->isLost()) {
        // Let go before the new one is made: if that throws, the member is empty and the next call
        // tries again.
        m_connection.reset();
        m_connection = std::make_unique<PulseConnection>("Quillon audio programs");
    }
    Answer<QList<PlaybackStreamFacts>> answer;
    QList<PlaybackStreamFacts> streams = ask(
        *m_connection, answer,
        [&] {
            return pa_context_get_sink_input_info_list(
                m_connection->context(),
                [](pa_context*, const pa_sink_input_info* info, int eol, void* data) {
                    auto* a = static_cast<Answer<QList<PlaybackStreamFacts>>*>(data);
                    guarded("playback streams", [&] {
                        if (info && eol == 0)
                            a->value.append(factsOf(*info));
                    });
                    // The list comes as one call per entry with eol 0, then a closing call without
                    // an entry, where eol is positive at the end and negative on an error. Both
                    // must finish the answer, or the caller would go on waiting.
                    if (eol != 0)
                        a->finish();
                },
                &answer);
        },
        "pa_context_get_sink_input_info_list");
    // A program that has ended plays no more, though the server lists its
    // streams until it hears of the closed connection, which on a busy
    // machine can be a while: offered or kept as the choice, it would only
    // be refused at the start as not running.
    streams.removeIf([](const PlaybackStreamFacts& stream) { return stream.pid && !processRuns(*stream.pid); });
    // Streams that named no pid are still in the list here, as there was nothing to check them
    // against.
    QList<AudioProcess> processes = AudioProcesses::fromStreams(streams, qint32(::getpid()));
    AudioProcesses::sort(processes);
    return processes;
}

// ---- Recording programs --------------------------------------------------------------------------

// One record stream restricted to one playback stream, and what it has
// delivered that the mixer has not taken yet.
struct PulseProcessTapCapture::Monitor {
    PulseProcessTapCapture* owner = nullptr;
    quint32 input = 0;
    // One reference is owned here and given back in closeMonitor(). It is null from then on,
    // though the mixer may still hold the Monitor itself.
    pa_stream* stream = nullptr;
    // Guards the samples alone: streamRead() appends to them on the loop thread while mix() takes
    // them from the front on its own.
    std::mutex mutex;
    std::vector<float> held; // interleaved, in the capture's channel count
    // The loop thread's own: the stream ended and is being looked after.
    bool ended = false;
};

// A question to the server on the loop's thread whose answer names a
// playback stream; kept until the answer comes or the capture stops.
struct PulseProcessTapCapture::Pending {
    PulseProcessTapCapture* owner = nullptr;
    quint32 input = 0;
    // The server's answer to the playback stream's question.
    bool exists = false;
    // Whether wanted() accepted the stream; it means something only once exists is set.
    bool matches = false;
    quint32 sink = PA_INVALID_INDEX;
};

// Without a process, every program's streams are recorded except this process's own.
PulseProcessTapCapture::PulseProcessTapCapture(std::optional<AudioProcess> process, SessionClock& clock,
                                               AppAudioFormat format, int timeoutMs)
    : m_process(std::move(process)), m_clock(clock), m_format(format), m_timeoutMs(timeoutMs),
      m_ownPid(qint32(::getpid())) {
    // Held to mono or stereo whatever was asked: 0 becomes 1 and 6 becomes 2. Buffer sizes and the
    // record streams' format rest on this.
    m_format.channels = std::clamp(m_format.channels, 1, 2);
}

// The mixer thread and the loop's callbacks hold a plain pointer to this object, so both must have
// ended before its members go.
PulseProcessTapCapture::~PulseProcessTapCapture() {
    stop();
}

// The two cases treat an unknown pid differently: with a chosen program such a stream does not
// match and is left out, while for all programs it differs from our own pid and is recorded.
bool PulseProcessTapCapture::wanted(const pa_sink_input_info& info) const {
    const std::optional<qint32> pid = pidOf(info);
    if (m_process)
        return pid == m_process->id;
    return pid != m_ownPid;
}

// Counts the mixer's list, which has a mutex, and not m_monitors, which is touched only on the
// loop thread or under its lock. That lets mix() ask from its own thread.
int PulseProcessTapCapture::monitoredStreams() const {
    std::lock_guard lock(m_listMutex);
    return int(m_mixed.size());
}

namespace {

struct Input {
    quint32 index;
    quint32 sink;
};

// The playback streams the capture wants, with their outputs.
template <class Wanted> QList<Input> wantedInputs(PulseConnection& c, const Wanted& wanted) {
    // libpulse passes one pointer to the callback, so the answer and the filter travel together.
    // The filter runs inside the callback, while the caller waits in ask().
    struct Listing {
        Answer<QList<Input>> answer;
        const Wanted* wanted;
    } listing;
    listing.wanted = &wanted;
    return ask(
        c, listing.answer,
        [&] {
            return pa_context_get_sink_input_info_list(
                c.context(),
                [](pa_context*, const pa_sink_input_info* info, int eol, void* data) {
                    auto* l = static_cast<Listing*>(data);
                    guarded("playback streams", [&] {
                        if (info && eol == 0 && (*l->wanted)(*info))
                            l->answer.value.append(Input{info->index, info->sink});
                    });
                    if (eol != 0)
                        l->answer.finish();
                },
                &listing);
        },
        "pa_context_get_sink_input_info_list");
}

// Keyed by the server's index, which is how a playback stream names the output it plays on.
std::map<quint32, SinkFacts> outputs(PulseConnection& c) {
    Answer<std::map<quint32, SinkFacts>> answer;
    return ask(
        c, answer,
        [&] {
            return pa_context_get_sink_info_list(
                c.context(),
                [](pa_context*, const pa_sink_info* info, int eol, void* data) {
                    auto* a = static_cast<Answer<std::map<quint32, SinkFacts>>*>(data);
                    guarded("outputs", [&] {
                        if (info && eol == 0)
                            a->value[info->index] =
                                SinkFacts{QString::fromUtf8(info->name), QString::fromUtf8(info->monitor_source_name),
                                          int(info->sample_spec.rate)};
                    });
                    if (eol != 0)
                        a->finish();
                },
                &answer);
        },
        "pa_context_get_sink_info_list");
}

// The server gives the default output by name, not by index, which is why start() compares names.
// No answer or no default gives nullopt.
std::optional<QString> defaultOutput(PulseConnection& c) {
    Answer<std::optional<QString>> answer;
    return ask(
        c, answer,
        [&] {
            return pa_context_get_server_info(
                c.context(),
                [](pa_context*, const pa_server_info* info, void* data) {
                    auto* a = static_cast<Answer<std::optional<QString>>*>(data);
                    if (info && info->default_sink_name)
                        a->value = QString::fromUtf8(info->default_sink_name);
                    // Server info comes in a single call without an eol, and with a null info on
                    // failure, so the answer is finished either way.
                    a->finish();
                },
                &answer);
        },
        "pa_context_get_server_info");
}

} // namespace

// Returns nullopt once the recording runs, else a text for the user. The order matters: rate and
// sink are settled first, then the subscription, then the listing that opens the record streams,
// and last the mixer, which reads all of it.
std::optional<QString> PulseProcessTapCapture::start(CaptureSink& sink) {
    if (m_process && !processRuns(m_process->id))
        return Texts::textTheProgram1IsNotRunning().arg(m_process->name);
    const auto wantedInput = [this](const pa_sink_input_info& info) { return wanted(info); };
    QList<Input> inputs;
    std::map<quint32, SinkFacts> sinks;
    try {
        m_connection = std::make_unique<PulseConnection>("Quillon application audio", m_timeoutMs);
        PulseConnection& c = *m_connection;
        // The rate of the output the first wanted stream plays on, else the
        // default output's.
        inputs = wantedInputs(c, wantedInput);
        sinks = outputs(c);
        const std::optional<QString> defaultSink = defaultOutput(c);
        int rate = 0;
        // The first stream whose output is known decides. Every record stream asks for this one
        // rate, and the server converts those from outputs that run at another.
        for (const Input& input : inputs)
            if (rate == 0 && sinks.count(input.sink))
                rate = sinks[input.sink].rate;
        for (const auto& [index, facts] : sinks)
            if (rate == 0 && defaultSink && facts.name == *defaultSink)
                rate = facts.rate;
        // Neither a wanted stream nor the default output gave a usable rate.
        if (rate <= 0)
            rate = 48000;
        // A limit of zero or less means no limit. With 48000 as the limit, an output at 96000 is
        // recorded at 48000 and one at 44100 stays as it is. The clamp below comes after, so a
        // limit of 4000 still gives 8000.
        if (m_format.mostRate > 0)
            rate = std::min(rate, m_format.mostRate);
        m_rate = std::clamp(rate, 8000, 192000);
        // Rate and sink are in place before the subscription, since from then on an event can open
        // a record stream on the loop thread while this method is still at work.
        m_sink = &sink;
        m_firstTime = m_clock.now();
        // Subscribed before the streams are listed again, so that none that
        // comes in between is missed; the events wait for the loop's lock.
        {
            LoopLock lock(c.loop());
            pa_context_set_subscribe_callback(
                c.context(),
                [](pa_context* context, pa_subscription_event_type_t event, uint32_t index, void* self) {
                    subscription(context, int(event), index, self);
                },
                this);
        }
        Answer<bool> subscribed;
        if (!ask(
                c, subscribed,
                [&] {
                    return pa_context_subscribe(
                        c.context(), pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SINK_INPUT),
                        [](pa_context*, int success, void* data) {
                            auto* a = static_cast<Answer<bool>*>(data);
                            a->value = success != 0;
                            a->finish();
                        },
                        &subscribed);
                },
                "pa_context_subscribe")) {
            const QString reason = c.lastError();
            LogMan::app().error(QStringLiteral("pa_context_subscribe failed: ") + reason);
            // Caught at the end of this same block, so a refused subscription is cleaned up and
            // reported like any other failure.
            throw DomainError(kDomain, 3, reason);
        }
        // A stream may now turn up both in this list and as an event. Whichever comes second finds
        // it in m_monitors and leaves it alone.
        inputs = wantedInputs(c, wantedInput);
        sinks = outputs(c);
    } catch (const DomainError& e) {
        // Closes what was set up so far; it copes with a connection that was never made.
        stop();
        return e.localizedDescription();
    }
    {
        LoopLock lock(m_connection->loop());
        for (const Input& input : inputs)
            if (sinks.count(input.sink))
                openMonitor(input.index, sinks[input.sink].monitorSource);
    }
    m_connection->setOnLost([this] { ended(Texts::textTheSoundServerStoppedAnswering()); });
    m_mixer = std::jthread([this](std::stop_token stop) { mix(stop); });
    LogMan::app().info(
        QStringLiteral("recording %1 at %2 Hz from %3 playback streams")
            .arg(m_process ? QStringLiteral("the program ") + m_process->name : QStringLiteral("every program"))
            .arg(m_rate)
            .arg(inputs.size()));
    return std::nullopt;
}

// Runs on the loop thread or under its lock. It does nothing for a stream that is already
// recorded, so a caller who wants it reopened must close it first. On failure it logs and leaves
// the other streams going.
void PulseProcessTapCapture::openMonitor(quint32 input, const QString& monitorSource) {
    if (m_stopping || m_monitors.count(input))
        return;
    pa_sample_spec spec{};
    spec.format = PA_SAMPLE_FLOAT32LE;
    spec.rate = uint32_t(m_rate);
    spec.channels = uint8_t(m_format.channels);
    // Shared, because the mixer works on a copy of the list and may still be reading a Monitor
    // that the loop thread has just closed.
    auto monitor = std::make_shared<Monitor>();
    monitor->owner = this;
    monitor->input = input;
    monitor->stream = pa_stream_new(m_connection->context(), "Application audio", &spec, nullptr);
    if (!monitor->stream) {
        LogMan::app().error(QStringLiteral("pa_stream_new failed: ") + m_connection->lastError());
        return;
    }
    // Narrows the output's monitor to this one playback stream. It has to be set before
    // connecting, as libpulse refuses it afterwards.
    pa_stream_set_monitor_stream(monitor->stream, input);
    // The callbacks get a plain pointer and do not keep the Monitor alive, so they must be taken
    // off before the last owner lets go.
    pa_stream_set_state_callback(monitor->stream, &PulseProcessTapCapture::streamState, monitor.get());
    pa_stream_set_read_callback(monitor->stream, &PulseProcessTapCapture::streamRead, monitor.get());
    pa_buffer_attr attributes{};
    attributes.maxlength = uint32_t(-1);
    attributes.tlength = attributes.prebuf = attributes.minreq = uint32_t(-1);
    // A fragment of 1/25 second, in bytes: at 48000 Hz stereo that is 1920 frames * 2 channels * 4
    // bytes = 15360. This 40 ms is well inside the 100 ms the mixer stays behind. The fields set
    // to -1 leave the choice to the server.
    attributes.fragsize = uint32_t(m_rate / 25 * m_format.channels * int(sizeof(float)));
    const QByteArray device = monitorSource.toUtf8();
    // With DONT_MOVE the record stream is not carried along when its playback stream changes
    // output. It ends instead, and streamState() has it reopened on the right monitor.
    if (pa_stream_connect_record(monitor->stream, device.constData(), &attributes,
                                 pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_MOVE)) < 0) {
        LogMan::app().error(QStringLiteral("pa_stream_connect_record failed for playback stream %1: %2")
                                .arg(input)
                                .arg(m_connection->lastError()));
        // The Monitor dies on return, so no callback may be left pointing at it.
        pa_stream_set_state_callback(monitor->stream, nullptr, nullptr);
        pa_stream_set_read_callback(monitor->stream, nullptr, nullptr);
        pa_stream_unref(monitor->stream);
        return;
    }
    // Listed only after the connect was accepted: here for the loop thread, and in m_mixed, under
    // its mutex, for the mixer.
    m_monitors[input] = monitor;
    std::lock_guard lock(m_listMutex);
    m_mixed.push_back(monitor);
}

// Runs on the loop thread or under its lock; an input that is not recorded is ignored.
void PulseProcessTapCapture::closeMonitor(quint32 input) {
    const auto found = m_monitors.find(input);
    if (found == m_monitors.end())
        return;
    // Keeps the Monitor alive through the rest of this method, after both lists have dropped it.
    const std::shared_ptr<Monitor> monitor = found->second;
    m_monitors.erase(found);
    {
        std::lock_guard lock(m_listMutex);
        m_mixed.erase(std::remove(m_mixed.begin(), m_mixed.end(), monitor), m_mixed.end());
    }
    // Taken off before the disconnect, which would otherwise report a terminated stream to
    // streamState() and be taken for one that ended by itself.
    pa_stream_set_state_callback(monitor->stream, nullptr, nullptr);
    pa_stream_set_read_callback(monitor->stream, nullptr, nullptr);
    // A stream that has already failed or terminated has nothing to disconnect and just gives up
    // its reference.
    if (pa_stream_get_state(monitor->stream) == PA_STREAM_READY ||
        pa_stream_get_state(monitor->stream) == PA_STREAM_CREATING)
        pa_stream_disconnect(monitor->stream);
    pa_stream_unref(monitor->stream);
    monitor->stream = nullptr;
}

// Asks the server about a playback stream that came, or whose record stream
// ended; the answer opens, reopens or closes its record stream. Loop thread.
void PulseProcessTapCapture::followInput(quint32 input) {
    auto pending = std::make_unique<Pending>();
    pending->owner = this;
    pending->input = input;
    pa_operation* operation = pa_context_get_sink_input_info(
        m_connection->context(), input,
        [](pa_context* context, const pa_sink_input_info* info, int eol, void* data) {
            auto* p = static_cast<Pending*>(data);
            guarded("playback stream", [&] {
                // The first call carries the facts and merely notes them; the decision falls in
                // the closing call. If that comes without any entry before it, the playback stream
                // no longer exists.
                if (info && eol == 0) {
                    p->exists = true;
                    p->matches = p->owner->wanted(*info);
                    p->sink = info->sink;
                    return;
                }
                PulseProcessTapCapture& self = *p->owner;
                if (!p->exists || !p->matches) {
                    if (!p->exists)
                        self.inputGone(p->input);
                    else
                        self.closeMonitor(p->input);
                } else {
                    // The stream is there still (moved to another output, say):
                    // record it on the monitor of the output it plays on now.
                    self.closeMonitor(p->input);
                    // The same Pending serves the second question. The record stream was closed
                    // just above because openMonitor() passes over an input that is still listed.
                    pa_operation* sinkQuery = pa_context_get_sink_info_by_index(
                        context, p->sink,
                        [](pa_context*, const pa_sink_info* sink, int eol, void* data) {
                            auto* q = static_cast<Pending*>(data);
                            guarded("output", [&] {
                                if (sink && eol == 0)
                                    q->owner->openMonitor(q->input, QString::fromUtf8(sink->monitor_source_name));
                            });
                            // The second answer is complete, so the Pending goes. The list is
                            // reached through q first, as q is gone once it is erased.
                            if (eol != 0) {
                                auto& list = q->owner->m_pending;
                                list.erase(std::remove_if(list.begin(), list.end(),
                                                          [q](const auto& e) { return e.get() == q; }),
                                           list.end());
                            }
                        },
                        p);
                    // The question is on its way and its callback still uses p, so the erase below
                    // must be skipped. If it could not be sent, p has no more use and is removed
                    // there.
                    if (sinkQuery) {
                        pa_operation_unref(sinkQuery);
                        return;
                    }
                }
                auto& list = self.m_pending;
                list.erase(std::remove_if(list.begin(), list.end(), [p](const auto& e) { return e.get() == p; }),
                           list.end());
            });
        },
        pending.get());
    if (!operation) {
        LogMan::app().warning(QStringLiteral("pa_context_get_sink_input_info failed: ") + m_connection->lastError());
        return;
    }
    // Gives up our reference only; the question itself goes on.
    pa_operation_unref(operation);
    // Storing it after asking is in time: the answer is delivered by the loop thread, which is the
    // one running this method.
    m_pending.push_back(std::move(pending));
}

// A playback stream went: the program closed it, or quit. Loop thread.
void PulseProcessTapCapture::inputGone(quint32 input) {
    closeMonitor(input);
}

// Other changes to a playback stream, such as its volume, are passed over. A move to another
// output is noticed through the record stream that ends with it.
void PulseProcessTapCapture::subscription(pa_context*, int event, quint32 index, void* self) {
    auto* capture = static_cast<PulseProcessTapCapture*>(self);
    if ((event & PA_SUBSCRIPTION_EVENT_FACILITY_MASK) != PA_SUBSCRIPTION_EVENT_SINK_INPUT || capture->m_stopping)
        return;
    guarded("playback stream change", [&] {
        switch (event & PA_SUBSCRIPTION_EVENT_TYPE_MASK) {
        case PA_SUBSCRIPTION_EVENT_NEW:
            // start() may already have opened it from its own listing.
            if (!capture->m_monitors.count(index))
                capture->followInput(index);
            break;
        case PA_SUBSCRIPTION_EVENT_REMOVE:
            capture->inputGone(index);
            break;
        default:
            break;
        }
    });
}

void PulseProcessTapCapture::streamState(pa_stream* stream, void* data) {
    auto* monitor = static_cast<Monitor*>(data);
    const pa_stream_state_t state = pa_stream_get_state(stream);
    if (state != PA_STREAM_FAILED && state != PA_STREAM_TERMINATED)
        return;
    PulseProcessTapCapture& capture = *monitor->owner;
    guarded("application audio stream state", [&] {
        // The flag lets each Monitor ask the server once; a reopened stream gets a new Monitor and
        // a new flag.
        if (capture.m_stopping || monitor->ended)
            return;
        monitor->ended = true;
        // If the connection itself is down, the stream's end says nothing about the playback
        // stream, and there is no one left to ask.
        if (pa_context_get_state(pa_stream_get_context(stream)) != PA_CONTEXT_READY) {
            capture.ended(Texts::textTheSoundServerStoppedAnswering());
            return;
        }
        // Ended with its playback stream, or moved with it: the server tells which.
        capture.followInput(monitor->input);
    });
}

void PulseProcessTapCapture::streamRead(pa_stream* stream, size_t, void* data) {
    auto* monitor = static_cast<Monitor*>(data);
    // Only copied here: the mixer's thread hands the sound on.
    while (pa_stream_readable_size(stream) > 0) {
        const void* bytes = nullptr;
        size_t size = 0;
        // Size 0 means that nothing is there and nothing is to be dropped. A null pointer with a
        // size is a hole in the recording, filled with silence of the same length below so that
        // later samples keep their place.
        if (pa_stream_peek(stream, &bytes, &size) < 0 || size == 0)
            return;
        const size_t count = size / sizeof(float);
        {
            std::lock_guard lock(monitor->mutex);
            const size_t at = monitor->held.size();
            monitor->held.resize(at + count);
            if (bytes)
                std::copy_n(static_cast<const float*>(bytes), count, monitor->held.data() + at);
            else
                std::fill_n(monitor->held.data() + at, count, 0.0f);
        }
        // Needed after each fragment, holes included: without it the next peek would give the same
        // one again and the loop would not end.
        pa_stream_drop(stream);
    }
}

// Called from the loop thread and from the mixer. It only notes the first reason, and later ones
// are ignored; mix() tells the sink, so that word comes from the same thread as the sound.
void PulseProcessTapCapture::ended(const QString& reason) {
    std::lock_guard lock(m_endMutex);
    if (m_stopping || m_endReason)
        return;
    LogMan::app().error(QStringLiteral("the application audio recording ended: ") + reason);
    m_endReason = reason;
}

void PulseProcessTapCapture::mix(std::stop_token stop) {
    const int channels = m_format.channels;
    // A buffer is at least 1/20 second, 2400 frames at 48000 Hz; with less due, the loop sleeps
    // again.
    const qint64 bufferFrames = m_rate / 20;
    // Counted in samples over all channels, not in frames: 96000 at 48000 Hz stereo.
    const qint64 mostHeld = qint64(kMostHeldSeconds * m_rate) * channels;
    qint64 handedOn = 0;
    std::vector<std::shared_ptr<Monitor>> monitors;
    auto nextLook = std::chrono::steady_clock::now();
    while (!stop.stop_requested()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
        // The chosen program without a stream may have quit; its last
        // stream's end says nothing of that.
        if (m_process && std::chrono::steady_clock::now() >= nextLook) {
            nextLook = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
            if (monitoredStreams() == 0 && !processRuns(m_process->id))
                ended(Texts::textTheProgram1Quit().arg(m_process->name));
        }
        {
            // The sink is told once, on this thread and with m_endMutex held. After that the loop
            // hands on no more sound and just waits for stop().
            std::lock_guard lock(m_endMutex);
            if (m_endReason && !m_ended) {
                m_ended = true;
                m_sink->captureStopped(*m_endReason);
            }
            if (m_ended)
                continue;
        }
        // Counted on the session clock from the start, as the buffers are
        // stamped: the time the streams took to open is sound too.
        const double elapsed = m_clock.now() - m_firstTime;
        // Frames owed up to 0.1 seconds ago. At 48000 Hz, 1.0 seconds in and with 40000 handed on,
        // that is 43200 - 40000 = 3200. During the first 0.1 seconds it is negative and nothing is
        // sent. After a late wake-up the next buffer is simply longer.
        const qint64 due = qint64((elapsed - kMixDelaySeconds) * m_rate) - handedOn;
        if (due < bufferFrames)
            continue;
        {
            // Copied so that the list's mutex is not held while mixing, and the loop thread can
            // open and close streams meanwhile.
            std::lock_guard lock(m_listMutex);
            monitors = m_mixed;
        }
        CapturedAudio buffer;
        // Starts as silence, so the timeline goes on when no program plays, and a stream with
        // fewer samples than are due leaves the rest of its share silent.
        buffer.samples.assign(size_t(due * channels), 0.0f);
        for (const std::shared_ptr<Monitor>& monitor : monitors) {
            std::lock_guard lock(monitor->mutex);
            std::vector<float>& held = monitor->held;
            const size_t taken = std::min(held.size(), buffer.samples.size());
            for (size_t i = 0; i < taken; ++i)
                buffer.samples[i] += held[i];
            // If 100000 samples are left at 48000 Hz stereo, more than the 96000 allowed, only the
            // newest 48000 stay. Cutting to half the limit keeps this from happening again on the
            // next round.
            size_t dropped = taken;
            // A stream whose output runs ahead of this clock loses its oldest samples.
            if (qint64(held.size() - taken) > mostHeld)
                dropped = held.size() - size_t(mostHeld / 2);
            held.erase(held.begin(), held.begin() + qsizetype(dropped));
        }
        buffer.sampleRate = m_rate;
        buffer.channels = channels;
        // Reckoned from the frames handed on, not from the clock, so each buffer starts exactly
        // where the last one ended: after 48000 frames at 48000 Hz it is the start plus 1.0.
        buffer.presentationTime = m_firstTime + double(handedOn) / m_rate;
        buffer.origin = CaptureOrigin::application;
        handedOn += due;
        if (!m_stopping)
            m_sink->capturedAudio(buffer);
    }
}

// May be called more than once: start() calls it on failure and the destructor calls it again.
void PulseProcessTapCapture::stop() {
    // Set first, so that callbacks still running open no new streams and the teardown is not noted
    // as an ending.
    m_stopping = true;
    if (m_mixer.joinable()) {
        m_mixer.request_stop();
        // Once joined, the sink gets no more calls from this capture, and nobody else reads the
        // monitors.
        m_mixer.join();
    }
    if (!m_connection)
        return;
    {
        // The loop is still running here, so the callbacks and streams are taken down under its
        // lock, while the context they belong to still exists.
        LoopLock lock(m_connection->loop());
        pa_context_set_subscribe_callback(m_connection->context(), nullptr, nullptr);
        while (!m_monitors.empty())
            closeMonitor(m_monitors.begin()->first);
    }
    // The handler points at this object, so it goes before the connection is closed.
    m_connection->setOnLost({});
    m_connection.reset();
    // The context is gone: no answer can come for what was still asked.
    m_pending.clear();
}
