// SPDX-License-Identifier: GPL-3.0-or-later
// The shared screen's PipeWire stream end to end: a private PipeWire daemon
// with its session manager, the fake screen-sharing service handing out a
// remote to it, and a producer in the test that publishes frames of one
// colour. The recording's picture must be that colour, with the programs'
// tone; a producer that goes away or never sends a frame ends the capture.
#include "../media/MediaFixtures.h"
#include "FakeScreenCastPortal.h"
#include "media/LibavProbe.h"
#include "recording/MediaRecordWriter.h"
#include "recording/ScreenCapture.h"
#include "recording/SessionClock.h"
#include "recording/WavCaptureSource.h"
#include "texts/Texts.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <pipewire/pipewire.h>
#include <spa/param/video/format-utils.h>
#include <spa/pod/builder.h>

#include <sys/socket.h>
#include <sys/un.h>

#include <chrono>
#include <cstring>
#include <future>
#include <mutex>
#include <thread>

namespace {

using namespace std::chrono_literals;

// A PipeWire daemon and its session manager of the test's own, in a runtime
// folder of their own, on the test's private bus; ended by their process ids.
class PrivatePipeWire {
public:
    explicit PrivatePipeWire(const QString& busAddress) {
        if (QStandardPaths::findExecutable("pipewire").isEmpty() ||
            QStandardPaths::findExecutable("wireplumber").isEmpty()) {
            error = "pipewire or wireplumber is not installed (scripts/setup installs both)";
            return;
        }
        QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", m_dir.path());
        env.insert("PIPEWIRE_RUNTIME_DIR", m_dir.path());
        env.insert("DBUS_SESSION_BUS_ADDRESS", busAddress);
        env.insert("HOME", m_dir.path());
        env.insert("XDG_CONFIG_HOME", m_dir.filePath("config"));
        env.insert("XDG_STATE_HOME", m_dir.filePath("state"));
        env.remove("PIPEWIRE_REMOTE");
        for (QProcess* process : {&m_daemon, &m_manager}) {
            process->setProcessEnvironment(env);
            process->setProcessChannelMode(QProcess::MergedChannels);
        }
        m_daemon.start("pipewire", {});
        for (int i = 0; i < 200 && !QFileInfo::exists(socketPath()); ++i)
            std::this_thread::sleep_for(20ms);
        if (!QFileInfo::exists(socketPath())) {
            error = "the private pipewire daemon did not start: " + m_daemon.readAll();
            return;
        }
        m_manager.start("wireplumber", {});
        if (!m_manager.waitForStarted(5000)) {
            error = "wireplumber did not start";
            return;
        }
        qputenv("PIPEWIRE_RUNTIME_DIR", m_dir.path().toUtf8());
        qunsetenv("PIPEWIRE_REMOTE");
        // The session manager has set up its policy once it lists itself.
        std::this_thread::sleep_for(1500ms);
    }
    ~PrivatePipeWire() {
        for (QProcess* process : {&m_manager, &m_daemon}) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(5000);
            }
        }
    }
    QString socketPath() const { return m_dir.filePath("pipewire-0"); }
    // A new connection to the daemon, as the screen-sharing service hands out.
    int connect() const {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = socketPath().toUtf8();
        std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    }

    QString error;

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QProcess m_manager;
};

// A video source in the test: 321 x 241 RGBx frames of one colour at 30 a
// second, driven by a timer of its own; `silent` publishes the node but
// sends no frame.
class ColourProducer {
public:
    ColourProducer(QRgb colour, bool silent) : m_colour(colour), m_silent(silent) {
        pw_init(nullptr, nullptr);
        m_loop = pw_thread_loop_new("colour-producer", nullptr);
        m_context = pw_context_new(pw_thread_loop_get_loop(m_loop), nullptr, 0);
        pw_thread_loop_start(m_loop);
        pw_thread_loop_lock(m_loop);
        m_core = pw_context_connect(m_context, nullptr, 0);
        if (m_core) {
            m_events.version = PW_VERSION_STREAM_EVENTS;
            m_events.param_changed = [](void* data, uint32_t id, const spa_pod* param) {
                static_cast<ColourProducer*>(data)->paramChanged(id, param);
            };
            m_events.process = [](void* data) { static_cast<ColourProducer*>(data)->process(); };
            m_stream = pw_stream_new(m_core, "colour source",
                                     pw_properties_new(PW_KEY_MEDIA_CLASS, "Video/Source", PW_KEY_MEDIA_TYPE, "Video",
                                                       PW_KEY_MEDIA_CATEGORY, "Source", nullptr));
            pw_stream_add_listener(m_stream, &m_listener, &m_events, this);
            uint8_t buffer[1024];
            spa_pod_builder builder = SPA_POD_BUILDER_INIT(buffer, sizeof buffer);
            spa_rectangle size{kWidth, kHeight};
            spa_fraction rate{30, 1};
            const spa_pod* params[1];
            params[0] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
                &builder, SPA_TYPE_OBJECT_Format, SPA_PARAM_EnumFormat, SPA_FORMAT_mediaType,
                SPA_POD_Id(SPA_MEDIA_TYPE_video), SPA_FORMAT_mediaSubtype, SPA_POD_Id(SPA_MEDIA_SUBTYPE_raw),
                SPA_FORMAT_VIDEO_format, SPA_POD_Id(SPA_VIDEO_FORMAT_RGBx), SPA_FORMAT_VIDEO_size,
                SPA_POD_Rectangle(&size), SPA_FORMAT_VIDEO_framerate, SPA_POD_Fraction(&rate)));
            pw_stream_connect(m_stream, PW_DIRECTION_OUTPUT, PW_ID_ANY,
                              pw_stream_flags(PW_STREAM_FLAG_DRIVER | PW_STREAM_FLAG_MAP_BUFFERS), params, 1);
            m_timer = pw_loop_add_timer(
                pw_thread_loop_get_loop(m_loop),
                [](void* data, uint64_t) {
                    auto* self = static_cast<ColourProducer*>(data);
                    if (!self->m_silent && pw_stream_get_state(self->m_stream, nullptr) == PW_STREAM_STATE_STREAMING)
                        pw_stream_trigger_process(self->m_stream);
                },
                this);
            timespec value{0, 33333333};
            timespec interval{0, 33333333};
            pw_loop_update_timer(pw_thread_loop_get_loop(m_loop), m_timer, &value, &interval, false);
        }
        pw_thread_loop_unlock(m_loop);
    }
    ~ColourProducer() { vanish(); }

    // The node's id once the daemon has made it; 0 when it did not.
    quint32 node() {
        for (int i = 0; i < 250; ++i) {
            pw_thread_loop_lock(m_loop);
            const quint32 id = m_stream ? pw_stream_get_node_id(m_stream) : SPA_ID_INVALID;
            pw_thread_loop_unlock(m_loop);
            if (id != SPA_ID_INVALID)
                return id;
            std::this_thread::sleep_for(20ms);
        }
        return 0;
    }
    // The source goes away, as when the user stops sharing.
    void vanish() {
        if (!m_loop)
            return;
        pw_thread_loop_lock(m_loop);
        if (m_timer)
            pw_loop_destroy_source(pw_thread_loop_get_loop(m_loop), m_timer);
        if (m_stream)
            pw_stream_destroy(m_stream);
        if (m_core)
            pw_core_disconnect(m_core);
        pw_thread_loop_unlock(m_loop);
        pw_thread_loop_stop(m_loop);
        pw_context_destroy(m_context);
        pw_thread_loop_destroy(m_loop);
        m_loop = nullptr;
    }

    static constexpr int kWidth = 321;
    static constexpr int kHeight = 241;

private:
    void paramChanged(uint32_t id, const spa_pod* param) {
        if (!param || id != SPA_PARAM_Format)
            return;
        uint8_t buffer[1024];
        spa_pod_builder builder = SPA_POD_BUILDER_INIT(buffer, sizeof buffer);
        const spa_pod* params[2];
        params[0] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
            &builder, SPA_TYPE_OBJECT_ParamBuffers, SPA_PARAM_Buffers, SPA_PARAM_BUFFERS_buffers,
            SPA_POD_CHOICE_RANGE_Int(4, 2, 8), SPA_PARAM_BUFFERS_blocks, SPA_POD_Int(1), SPA_PARAM_BUFFERS_size,
            SPA_POD_Int(kStride * kHeight), SPA_PARAM_BUFFERS_stride, SPA_POD_Int(kStride), SPA_PARAM_BUFFERS_dataType,
            SPA_POD_CHOICE_FLAGS_Int((1 << SPA_DATA_MemFd) | (1 << SPA_DATA_MemPtr))));
        params[1] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
            &builder, SPA_TYPE_OBJECT_ParamMeta, SPA_PARAM_Meta, SPA_PARAM_META_type, SPA_POD_Id(SPA_META_Header),
            SPA_PARAM_META_size, SPA_POD_Int(int(sizeof(spa_meta_header)))));
        pw_stream_update_params(m_stream, params, 2);
    }
    void process() {
        pw_buffer* buffer = pw_stream_dequeue_buffer(m_stream);
        if (!buffer)
            return;
        spa_data& data = buffer->buffer->datas[0];
        if (data.data) {
            auto* pixels = static_cast<uint8_t*>(data.data);
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x) {
                    uint8_t* p = pixels + y * kStride + x * 4;
                    p[0] = uint8_t(qRed(m_colour));
                    p[1] = uint8_t(qGreen(m_colour));
                    p[2] = uint8_t(qBlue(m_colour));
                    p[3] = 255;
                }
            data.chunk->offset = 0;
            data.chunk->stride = kStride;
            data.chunk->size = kStride * kHeight;
        }
        if (auto* header = static_cast<spa_meta_header*>(
                spa_buffer_find_meta_data(buffer->buffer, SPA_META_Header, sizeof(spa_meta_header)))) {
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            header->pts = SPA_TIMESPEC_TO_NSEC(&now);
            header->flags = 0;
            header->seq = m_sequence++;
        }
        pw_stream_queue_buffer(m_stream, buffer);
    }

    static constexpr int kStride = kWidth * 4;
    QRgb m_colour;
    bool m_silent;
    uint64_t m_sequence = 0;
    pw_thread_loop* m_loop = nullptr;
    pw_context* m_context = nullptr;
    pw_core* m_core = nullptr;
    pw_stream* m_stream = nullptr;
    spa_hook m_listener{};
    pw_stream_events m_events{};
    spa_source* m_timer = nullptr;
};

// The programs' sound is a WAV file.
class ToneAudio : public CaptureSourceFactory {
public:
    QString wav;
    std::unique_ptr<CaptureSource> makeCapture(const CaptureRequest& request, SessionClock& clock) override {
        if (request.source != RecordSource::pureAudioApp || wav.isEmpty())
            return nullptr;
        return std::make_unique<WavCaptureSource>(wav, CaptureOrigin::application, clock, 0.02);
    }
};

class WritingSink : public CaptureSink {
public:
    explicit WritingSink(RecordWriter& writer) : m_writer(writer) {}
    void capturedAudio(const CapturedAudio& buffer) override { m_writer.append(buffer); }
    void capturedVideo(const CapturedVideo& frame) override {
        ++frames;
        m_writer.appendVideo(frame);
    }
    void captureStopped(const QString& reason) override {
        std::lock_guard lock(m_mutex);
        m_stopped = reason;
    }
    std::optional<QString> stopped() {
        std::lock_guard lock(m_mutex);
        return m_stopped;
    }
    std::atomic<int> frames{0};

private:
    RecordWriter& m_writer;
    std::mutex m_mutex;
    std::optional<QString> m_stopped;
};

QByteArray decoded(const QString& path, const QStringList& output) {
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", QStringList{"-v", "error", "-i", path} + output + QStringList{"-"});
    ffmpeg.waitForFinished(60000);
    return ffmpeg.readAllStandardOutput();
}

} // namespace

class SharedScreenStream : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start";
        pipewire = std::make_unique<PrivatePipeWire>(bus.address);
        if (!pipewire->error.isEmpty())
            GTEST_SKIP() << pipewire->error.toStdString();
        registerScreenCastTypes();
        portal = std::make_unique<FakeScreenCastPortal>(bus.connect(QStringLiteral("portal")));
        ASSERT_TRUE(portal->registerOn());
        portal->remote = [this] { return pipewire->connect(); };
        captures.setScreenSharing([] { return true; }, {bus.connect(QStringLiteral("client")), {5000, 5000}, 3000});
        request.source = RecordSource::app;
        request.video = true;
        request.display = CaptureDisplay{};
        request.videoWidth = 320;
        request.videoHeight = 240;
        request.projectKey = QStringLiteral("20261228-screen");
    }
    // Records until the capture stops by itself or `seconds` pass.
    QString record(double seconds, const std::function<void()>& midway = {}) {
        const QString path = media.path("stream_1.mp4");
        const auto writer = writers.makeWriter(request);
        EXPECT_EQ(writer->startWriting(path), std::nullopt);
        WritingSink sink(*writer);
        const auto capture = captures.makeCapture(request, clock);
        EXPECT_TRUE(capture);
        if (!capture)
            return path;
        started = capture->start(sink);
        if (!started) {
            const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
            bool ran = false;
            while (std::chrono::steady_clock::now() < until && !sink.stopped()) {
                QTest::qWait(50);
                if (midway && !ran &&
                    std::chrono::steady_clock::now() > until - std::chrono::duration<double>(seconds / 2)) {
                    ran = true;
                    midway();
                }
            }
            capture->stop();
        }
        stopped = sink.stopped();
        frames = sink.frames.load();
        writer->markInputsFinished();
        std::promise<bool> done;
        writer->finishWriting([&](bool ok) { done.set_value(ok); });
        EXPECT_TRUE(done.get_future().get());
        return path;
    }

    PrivateSessionBus bus;
    std::unique_ptr<PrivatePipeWire> pipewire;
    std::unique_ptr<FakeScreenCastPortal> portal;
    MediaFixtures media;
    SteadySessionClock clock;
    ToneAudio audio;
    ScreenCaptureFactory captures{audio};
    MediaRecordWriterFactory writers;
    CaptureRequest request;
    std::optional<QString> started;
    std::optional<QString> stopped;
    int frames = 0;
};

TEST_F(SharedScreenStream, RecordsTheSharedScreenInItsColourWithTheProgramsTone) {
    ColourProducer producer(qRgb(255, 128, 0), false);
    portal->node = producer.node();
    ASSERT_NE(portal->node, 0u);
    audio.wav = media.tone("programs.wav", 10, 48000, 2);
    const QString path = record(3);
    ASSERT_EQ(started, std::nullopt) << started->toStdString();
    EXPECT_EQ(stopped, std::nullopt) << stopped.value_or(QString()).toStdString();
    EXPECT_GT(frames, 45);

    const auto probed = LibavProbe::probe(path);
    ASSERT_TRUE(probed.media) << probed.error.toStdString();
    QStringList codecs;
    for (const auto& s : probed.media->streams)
        codecs << s.codecName;
    EXPECT_EQ(codecs, (QStringList{"hevc", "aac"}));
    EXPECT_NEAR(probed.media->durationSeconds.value_or(0), 3.0, 0.6);
    const QByteArray centre = decoded(
        path, {"-ss", "1.5", "-frames:v", "1", "-vf", "crop=2:2:159:119", "-f", "rawvideo", "-pix_fmt", "rgb24"});
    ASSERT_GE(centre.size(), 3);
    EXPECT_NEAR(uchar(centre[0]), 0xff, 12);
    EXPECT_NEAR(uchar(centre[1]), 0x80, 12);
    EXPECT_NEAR(uchar(centre[2]), 0x00, 12);

    // The grant is kept for the project: the next start asks with its token.
    const auto memory = ScreenShareMemories::read(request.projectKey);
    ASSERT_TRUE(memory);
    EXPECT_EQ(memory->restoreToken, "token-1");
    EXPECT_EQ(memory->size, QSize(1280, 720));
    portal->calls.clear();
    record(0.5);
    ASSERT_GE(portal->calls.size(), 2);
    EXPECT_EQ(portal->calls[1].options.value("restore_token").toString(), "token-1");
}

TEST_F(SharedScreenStream, AStreamThatEndsStopsTheCaptureAndKeepsWhatWasWritten) {
    auto producer = std::make_unique<ColourProducer>(qRgb(0, 0, 255), false);
    portal->node = producer->node();
    ASSERT_NE(portal->node, 0u);
    const QString path = record(4, [&] { producer.reset(); });
    ASSERT_EQ(started, std::nullopt) << started->toStdString();
    ASSERT_TRUE(stopped) << "the capture went on without its stream";
    EXPECT_TRUE(stopped->startsWith(Texts::textTheScreenSharingEnded1().section(QLatin1Char('%'), 0, 0)))
        << stopped->toStdString();
    const auto probed = LibavProbe::probe(path);
    ASSERT_TRUE(probed.media) << probed.error.toStdString();
    EXPECT_NEAR(probed.media->durationSeconds.value_or(0), 2.0, 0.7);
}

TEST_F(SharedScreenStream, ANodeThatSendsNoFrameEndsTheCaptureAfterTheLimit) {
    ColourProducer producer(qRgb(0, 255, 0), true);
    portal->node = producer.node();
    ASSERT_NE(portal->node, 0u);
    record(6);
    ASSERT_EQ(started, std::nullopt) << started->toStdString();
    EXPECT_EQ(stopped.value_or(QString()), Texts::textTheSharedScreenSendsNoPicture());
    EXPECT_EQ(frames, 0);
}
