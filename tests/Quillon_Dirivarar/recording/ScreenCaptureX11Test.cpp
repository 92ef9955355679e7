// SPDX-License-Identifier: GPL-3.0-or-later
// The screen capture on a real X server (the test runs under xvfb-run): a
// window painted in a known colour recorded with a tone as the programs'
// sound, the sound of a program that played before the start through a real
// sound server, and the window's faults that end or refuse a capture.
#include "../media/MediaFixtures.h"
#include "media/LibavProbe.h"
#include "recording/MediaRecordWriter.h"
#include "recording/PulseAudio.h"
#include "recording/ScreenCapture.h"
#include "recording/ScreenVideoSize.h"
#include "recording/SessionClock.h"
#include "recording/WavCaptureSource.h"
#include "recording/X11ShareableContent.h"
#include "support/PrivatePulseAudio.h"
#include "texts/Texts.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cmath>
#include <future>
#include <mutex>
#include <thread>

namespace {

using namespace std::chrono_literals;

// A plain X11 window filled with one colour by the server itself; a managed
// one is left to the window manager to frame.
class PaintedWindow {
public:
    PaintedWindow(QRect frame, quint32 rgb, bool managed = false) {
        // The server may refuse a connection for a moment just after a
        // grabbing client has left.
        m_connection = xcb_connect(nullptr, nullptr);
        for (int i = 0; i < 50 && xcb_connection_has_error(m_connection); ++i) {
            xcb_disconnect(m_connection);
            std::this_thread::sleep_for(20ms);
            m_connection = xcb_connect(nullptr, nullptr);
        }
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_window = xcb_generate_id(m_connection);
        const uint32_t values[] = {rgb, managed ? 0u : 1u};
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, int16_t(frame.x()),
                          int16_t(frame.y()), uint16_t(frame.width()), uint16_t(frame.height()), 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                          XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
        xcb_map_window(m_connection, m_window);
        xcb_aux_sync();
    }
    ~PaintedWindow() { xcb_disconnect(m_connection); }
    qint64 id() const { return m_window; }
    void resize(int width, int height) {
        const uint32_t values[] = {uint32_t(width), uint32_t(height)};
        xcb_configure_window(m_connection, m_window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
        xcb_aux_sync();
    }
    void close() {
        xcb_destroy_window(m_connection, m_window);
        xcb_aux_sync();
    }

private:
    void xcb_aux_sync() {
        std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_window = 0;
};

// The programs' sound is a WAV file; nothing else can be captured.
class ToneAudio : public CaptureSourceFactory {
public:
    QString wav;
    std::unique_ptr<CaptureSource> makeCapture(const CaptureRequest& request, SessionClock& clock) override {
        if (request.source != RecordSource::pureAudioApp || wav.isEmpty())
            return nullptr;
        return std::make_unique<WavCaptureSource>(wav, CaptureOrigin::application, clock, 0.02);
    }
};

// Hands everything to the writer and keeps why the capture ended.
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

bool waitFor(const std::function<bool()>& condition) {
    for (int i = 0; i < 300 && !condition(); ++i)
        std::this_thread::sleep_for(10ms);
    return condition();
}

// How late a program's sound may come in a recording that started while it
// played. A stream is opened on the server after the start and its first
// fragment (40 ms) comes after that, and the mix hands on silence until then:
// on busy cores a tenth of a second of it was seen. The faults looked for
// here lose far more: a second, or all of it.
constexpr double kFirstSoundAtMost = 0.25;

// The seconds of a file's audio before its first sound louder than a
// quiet tone, and its RMS over the whole file; -1 when it has no audio.
std::pair<double, double> soundStartAndLevel(const QString& path) {
    const QByteArray pcm = decoded(path, {"-map", "0:a:0", "-ac", "1", "-ar", "8000", "-f", "f32le"});
    const auto* samples = reinterpret_cast<const float*>(pcm.constData());
    const qsizetype count = pcm.size() / qsizetype(sizeof(float));
    if (count == 0)
        return {-1, 0};
    qsizetype first = 0;
    while (first < count && std::abs(samples[first]) < 0.05f)
        ++first;
    double energy = 0;
    for (qsizetype i = 0; i < count; ++i)
        energy += double(samples[i]) * samples[i];
    return {double(first) / 8000, std::sqrt(energy / double(count))};
}

CaptureRequest windowRequest(qint64 id, QSize size) {
    CaptureRequest request;
    request.source = RecordSource::app;
    request.video = true;
    request.window = CaptureWindow{id, QStringLiteral("Painted"), std::nullopt, QRectF()};
    request.videoWidth = size.width();
    request.videoHeight = size.height();
    return request;
}

} // namespace

class ScreenCaptureX11 : public testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "no X11 display: this test runs under xvfb-run (Recording.ScreenCaptureUnderXvfb)";
    }
    MediaFixtures media;
    SteadySessionClock clock;
    ToneAudio audio;
};

TEST_F(ScreenCaptureX11, RecordsAPaintedWindowWithTheProgramsTone) {
    const QRect frame(40, 30, 321, 241);
    PaintedWindow window(frame, 0xff8000);
    std::this_thread::sleep_for(200ms);
    audio.wav = media.tone("programs.wav", 10, 48000, 2);
    ScreenVideoSizeInput input;
    input.window = QRectF(frame);
    const CaptureRequest request = windowRequest(window.id(), screenVideoSize(input));
    ASSERT_EQ(QSize(request.videoWidth, request.videoHeight), QSize(320, 240));

    ScreenCaptureFactory captures(audio);
    MediaRecordWriterFactory writers;
    EXPECT_EQ(writers.extension(request), ".mp4");
    const QString path = media.path("stream_1.mp4");
    const auto writer = writers.makeWriter(request);
    ASSERT_EQ(writer->startWriting(path), std::nullopt);
    WritingSink sink(*writer);
    const auto capture = captures.makeCapture(request, clock);
    ASSERT_TRUE(capture);
    ASSERT_EQ(capture->start(sink), std::nullopt);
    std::this_thread::sleep_for(3s);
    capture->stop();
    EXPECT_EQ(sink.stopped(), std::nullopt);
    EXPECT_GT(sink.frames.load(), 60);
    writer->markInputsFinished();
    std::promise<bool> done;
    writer->finishWriting([&](bool ok) { done.set_value(ok); });
    ASSERT_TRUE(done.get_future().get());

    const auto probed = LibavProbe::probe(path);
    ASSERT_TRUE(probed.media) << probed.error.toStdString();
    QStringList codecs;
    for (const auto& s : probed.media->streams) {
        codecs << s.codecName;
        if (s.codecType == u"video") {
            EXPECT_EQ(QSize(s.width, s.height), QSize(320, 240));
        }
    }
    EXPECT_EQ(codecs, (QStringList{"hevc", "aac"}));
    EXPECT_NEAR(probed.media->durationSeconds.value_or(0), 3.0, 0.4);

    const QByteArray centre = decoded(
        path, {"-ss", "1.5", "-frames:v", "1", "-vf", "crop=2:2:159:119", "-f", "rawvideo", "-pix_fmt", "rgb24"});
    ASSERT_GE(centre.size(), 3);
    EXPECT_NEAR(uchar(centre[0]), 0xff, 12);
    EXPECT_NEAR(uchar(centre[1]), 0x80, 12);
    EXPECT_NEAR(uchar(centre[2]), 0x00, 12);

    const auto [start, level] = soundStartAndLevel(path);
    ASSERT_GE(start, 0) << "the file has audio";
    EXPECT_LT(start, kFirstSoundAtMost) << "the sound starts with the picture";
    EXPECT_GT(level, 0.05) << "the tone (0.088 RMS) is in the file";
}

// Music that has played for seconds when the recording starts, through the
// sound server itself: its sound is in the file from the first frame on.
// PipeWire's server, as desktops run it, with a player keeping the two
// seconds of buffer music players ask for. PulseAudio's null sink renders as
// far ahead as its players allow and does not take that back for a new
// recording stream: what it rendered before the start never reaches one,
// whoever records it (a second with that buffer), so there the player keeps
// 30 ms.
TEST_F(ScreenCaptureX11, AProgramPlayingBeforeTheStartIsHeardFromTheFirstFrame) {
    struct Case {
        PrivatePulseAudio::Server server;
        int playerLatencyMs;
        const char* name;
    };
    for (const Case& c : {Case{PrivatePulseAudio::Server::pipeWire, 0, "PipeWire, a player's default buffer"},
                          Case{PrivatePulseAudio::Server::pulseAudio, 30, "PulseAudio, a player keeping 30 ms"}}) {
        SCOPED_TRACE(c.name);
        PrivatePulseAudio pulse(c.server);
        if (!pulse.error().isEmpty()) {
            ADD_FAILURE() << "no private sound server: " << pulse.error().toStdString();
            continue;
        }
        ASSERT_NE(pulse.playTone("Music", "music", 440, 48000, 2, {}, {}, 30, c.playerLatencyMs), 0);
        std::this_thread::sleep_for(3s);
        const QRect frame(60, 40, 160, 120);
        PaintedWindow window(frame, 0x2060c0);
        std::this_thread::sleep_for(200ms);
        PulseCaptureFactory sound;
        ScreenCaptureFactory captures(sound);
        MediaRecordWriterFactory writers;
        const CaptureRequest request = windowRequest(window.id(), frame.size());
        const QString path = media.path(QString("music_%1.mp4").arg(int(c.server)));
        const auto writer = writers.makeWriter(request);
        ASSERT_EQ(writer->startWriting(path), std::nullopt);
        WritingSink sink(*writer);
        const auto capture = captures.makeCapture(request, clock);
        ASSERT_TRUE(capture);
        ASSERT_EQ(capture->start(sink), std::nullopt);
        std::this_thread::sleep_for(2s);
        capture->stop();
        EXPECT_EQ(sink.stopped(), std::nullopt);
        writer->markInputsFinished();
        std::promise<bool> done;
        writer->finishWriting([&](bool ok) { done.set_value(ok); });
        ASSERT_TRUE(done.get_future().get());
        const auto [start, level] = soundStartAndLevel(path);
        ASSERT_GE(start, 0) << "the file has audio";
        EXPECT_LT(start, kFirstSoundAtMost) << "the music is heard from the first frame";
        EXPECT_GT(level, 0.05) << "the tone (0.088 RMS) is in the file";
    }
}

TEST_F(ScreenCaptureX11, AWindowResizedClosedOrOutOfSightEndsOrRefusesTheCapture) {
    ScreenCaptureFactory captures(audio);
    struct NullWriter : RecordWriter {
        std::optional<QString> startWriting(const QString&) override { return std::nullopt; }
        void append(const CapturedAudio&) override {}
        void markInputsFinished() override {}
        void finishWriting(std::function<void(bool)> done) override { done(true); }
    } writer;

    for (const bool resize : {true, false}) {
        PaintedWindow window({10, 10, 200, 100}, 0x2040ff);
        std::this_thread::sleep_for(100ms);
        WritingSink sink(writer);
        const auto capture = captures.makeCapture(windowRequest(window.id(), {200, 100}), clock);
        ASSERT_EQ(capture->start(sink), std::nullopt);
        ASSERT_TRUE(waitFor([&] { return sink.frames.load() > 3; }));
        if (resize)
            window.resize(300, 150);
        else
            window.close();
        ASSERT_TRUE(waitFor([&] { return sink.stopped().has_value(); })) << "resize " << resize;
        EXPECT_EQ(*sink.stopped(),
                  resize ? Texts::textTheRecordedWindowChangedItsSize() : Texts::textTheRecordedWindowWasClosed());
        capture->stop();
    }

    PaintedWindow away({5000, 4000, 200, 100}, 0x2040ff);
    PaintedWindow line({20, 20, 1, 100}, 0x2040ff);
    WritingSink sink(writer);
    EXPECT_EQ(captures.makeCapture(windowRequest(line.id(), {200, 100}), clock)->start(sink),
              Texts::textTheWindowToRecordHasNoSize());
    EXPECT_EQ(captures.makeCapture(windowRequest(away.id(), {200, 100}), clock)->start(sink),
              Texts::textTheWindowToRecordLiesOutsideTheScreen());
    EXPECT_EQ(captures.makeCapture(windowRequest(0x7fffff0, {200, 100}), clock)->start(sink),
              Texts::textTheRecordedWindowWasClosed());
}

// Under a window manager the window list gives a window's frame with its
// decorations and the video takes that size: the recording holds the frame,
// the painted window at its own height below the title bar, not stretched.
TEST_F(ScreenCaptureX11, AManagedWindowIsRecordedWithItsFrameAndKeepsItsProportions) {
    if (QStandardPaths::findExecutable("openbox").isEmpty())
        GTEST_SKIP() << "needs openbox (the setup installs it)";
    QProcess wm;
    wm.start("openbox", {"--sm-disable"});
    ASSERT_TRUE(wm.waitForStarted(5000));
    {
        PaintedWindow window({60, 60, 320, 240}, 0x20a040, true);
        std::optional<QRect> frame;
        ASSERT_TRUE(waitFor([&] {
            for (const X11ClientWindow& w :
                 listX11Windows(qgetenv("DISPLAY"), QCoreApplication::applicationPid()).windows)
                if (qint64(w.id) == window.id() && w.frame.height() > 240)
                    frame = w.frame;
            return frame.has_value();
        })) << "openbox did not frame the window";
        std::this_thread::sleep_for(300ms);
        ScreenVideoSizeInput input;
        input.window = QRectF(*frame);
        const QSize size = screenVideoSize(input);

        audio.wav = media.tone("programs.wav", 10, 48000, 2);
        ScreenCaptureFactory captures(audio);
        MediaRecordWriterFactory writers;
        const QString path = media.path("framed.mp4");
        const CaptureRequest request = windowRequest(window.id(), size);
        const auto writer = writers.makeWriter(request);
        ASSERT_EQ(writer->startWriting(path), std::nullopt);
        WritingSink sink(*writer);
        const auto capture = captures.makeCapture(request, clock);
        ASSERT_EQ(capture->start(sink), std::nullopt);
        std::this_thread::sleep_for(2s);
        capture->stop();
        EXPECT_EQ(sink.stopped(), std::nullopt);
        writer->markInputsFinished();
        std::promise<bool> done;
        writer->finishWriting([&](bool ok) { done.set_value(ok); });
        ASSERT_TRUE(done.get_future().get());

        // Two middle columns of a picture: the rows in the painted colour.
        const QByteArray middle = decoded(path, {"-ss", "1", "-frames:v", "1", "-vf",
                                                 QString("crop=2:%1:%2:0").arg(size.height()).arg(size.width() / 2),
                                                 "-f", "rawvideo", "-pix_fmt", "rgb24"});
        ASSERT_EQ(middle.size(), size.height() * 6) << "frame " << frame->width() << "x" << frame->height();
        int painted = 0;
        for (int row = 0; row < size.height(); ++row) {
            const auto* rgb = reinterpret_cast<const uchar*>(middle.constData()) + row * 6;
            if (std::abs(rgb[0] - 0x20) < 24 && std::abs(rgb[1] - 0xa0) < 24 && std::abs(rgb[2] - 0x40) < 24)
                ++painted;
        }
        EXPECT_NEAR(painted, 240, 3) << "of " << size.height() << " rows for a frame of " << frame->height();
    }
    wm.terminate();
    wm.waitForFinished(3000);
}
