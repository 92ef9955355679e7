// SPDX-License-Identifier: GPL-3.0-or-later
// The shared screen's PipeWire stream end to end: a private PipeWire daemon
// with its session manager, the fake screen-sharing service handing out a
// remote to it, and a producer in the test that publishes frames of one
// colour. The recording's picture must be that colour, with the programs'
// tone; a producer that goes away or never sends a frame ends the capture.
#include "../media/MediaFixtures.h"
#include "media/LibavProbe.h"
#include "recording/MediaRecordWriter.h"
#include "recording/ScreenCapture.h"
#include "recording/ScreenRecordWriter.h"
#include "recording/SessionClock.h"
#include "recording/WavCaptureSource.h"
#include "support/FakeScreenCastPortal.h"
#include "support/PipeWireFakes.h"
#include "texts/Texts.h"

#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <mutex>

namespace {

// The programs' sound is a WAV file.
class ToneAudio : public CaptureSourceFactory {
public:
    // While this is empty the factory returns no source, and the recording then has no programs'
    // sound.
    QString wav;
    std::unique_ptr<CaptureSource> makeCapture(const CaptureRequest& request, SessionClock& clock) override {
        if (request.source != RecordSource::pureAudioApp || wav.isEmpty())
            return nullptr;
        return std::make_unique<WavCaptureSource>(wav, CaptureOrigin::application, clock, 0.02);
    }
};

// Passes what the capture delivers straight to the writer and remembers why the capture stopped.
// The count is atomic and the reason is locked, so the test may read both while the capture is
// still delivering from another thread.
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
    // Returns a copy made under the lock; no value means that the capture has not reported an end.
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

// Runs ffmpeg with its output on stdout and returns the raw bytes. If it fails the result is empty
// or short, so callers check the size before they index it.
QByteArray decoded(const QString& path, const QStringList& output) {
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", QStringList{"-v", "error", "-i", path} + output + QStringList{"-"});
    ffmpeg.waitForFinished(60000);
    return ffmpeg.readAllStandardOutput();
}

} // namespace

// The parts build on each other: the bus, the PipeWire daemon on it, then the fake service that
// hands out connections to that daemon. A test publishes a producer's node through the fake, calls
// record, and reads the outcome from started, stopped and frames.
class SharedScreenStream : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start";
        pipewire = std::make_unique<PrivatePipeWire>(bus.address);
        // When the daemon could not be set up, the test is skipped with the reason instead of
        // failing.
        if (!pipewire->error.isEmpty())
            GTEST_SKIP() << pipewire->error.toStdString();
        registerScreenCastTypes();
        portal = std::make_unique<FakeScreenCastPortal>(bus.connect(QStringLiteral("portal")));
        ASSERT_TRUE(portal->registerOn());
        // Called for each remote the fake hands out, so every capture gets a connection to the
        // private daemon and not to the user's own.
        portal->remote = [this] { return pipewire->connect(); };
        useTheService();
    }
    // The capture asks the service on the test's bus, for a display.
    void useTheService() {
        // Registered here too, because the derived fixture below replaces SetUp and calls only
        // this method.
        registerScreenCastTypes();
        // The first argument answers whether the portal is to be used; answering yes keeps the
        // test independent of the session type of the machine it runs on.
        captures.setScreenSharing([] { return true; }, {bus.connect(QStringLiteral("client")), {5000, 5000}, 3000});
        request.source = RecordSource::app;
        request.video = true;
        request.display = CaptureDisplay{};
        request.videoWidth = 320;
        request.videoHeight = 240;
        // The grant is remembered under this key, and the tests read it back with the same key.
        request.projectKey = QStringLiteral("20261228-screen");
    }
    // Records until the capture stops by itself or `seconds` pass.
    QString record(double seconds, const std::function<void()>& midway = {}) {
        // The name is the same on each call, so a second recording within a test replaces the
        // first; check a file before recording again.
        const QString path = media.path("stream_1.mp4");
        const auto writer = writers.makeWriter(request);
        EXPECT_EQ(writer->startWriting(path), std::nullopt);
        WritingSink sink(*writer);
        const auto capture = captures.makeCapture(request, clock);
        // ASSERT needs a function that returns void, so a missing capture is reported with EXPECT
        // and then left by hand.
        EXPECT_TRUE(capture);
        if (!capture)
            return path;
        // No value means that the capture started; otherwise this is the reason it did not, and
        // the loop is skipped.
        started = capture->start(sink);
        if (!started) {
            const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
            bool ran = false;
            while (std::chrono::steady_clock::now() < until && !sink.stopped()) {
                // Waits in the event loop rather than sleeping, so that the fake service on this
                // thread can go on answering.
                QTest::qWait(50);
                // Runs the callback once, after half of the time: with 4 seconds it runs when less
                // than 2 remain.
                if (midway && !ran &&
                    std::chrono::steady_clock::now() > until - std::chrono::duration<double>(seconds / 2)) {
                    ran = true;
                    midway();
                }
            }
            // Stopped before the results are read and before the writer is told that its inputs
            // are finished, so the counts are final and nothing more is due for the file.
            capture->stop();
        }
        stopped = sink.stopped();
        frames = sink.frames.load();
        writer->markInputsFinished();
        std::promise<bool> done;
        writer->finishWriting([&](bool ok) { done.set_value(ok); });
        // This blocks the thread without running its event loop, so the writer must report
        // completion without needing that loop. The promise lives until the answer is in.
        EXPECT_TRUE(done.get_future().get());
        return path;
    }

    PrivateSessionBus bus;
    std::unique_ptr<PrivatePipeWire> pipewire;
    std::unique_ptr<FakeScreenCastPortal> portal;
    MediaFixtures media;
    SteadySessionClock clock;
    // Declared before captures, which is built with a reference to it; a test may set the WAV path
    // later, as long as it does so before recording.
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
    // Ten seconds of tone outlast the three recorded, so the sound does not run out first.
    audio.wav = media.tone("programs.wav", 10, 48000, 2);
    const QString path = record(3);
    ASSERT_EQ(started, std::nullopt) << started->toStdString();
    EXPECT_EQ(stopped, std::nullopt) << stopped.value_or(QString()).toStdString();
    // More than 15 frames a second over the 3 seconds.
    EXPECT_GT(frames, 45);

    const auto probed = LibavProbe::probe(path);
    ASSERT_TRUE(probed.media) << probed.error.toStdString();
    QStringList codecs;
    for (const auto& s : probed.media->streams)
        codecs << s.codecName;
    EXPECT_EQ(codecs, (QStringList{"hevc", "aac"}));
    EXPECT_NEAR(probed.media->durationSeconds.value_or(0), 3.0, 0.6);
    // Takes the 2 x 2 pixels at the middle of the 320 x 240 picture, half way through the
    // recording, as three bytes per pixel.
    const QByteArray centre = decoded(
        path, {"-ss", "1.5", "-frames:v", "1", "-vf", "crop=2:2:159:119", "-f", "rawvideo", "-pix_fmt", "rgb24"});
    ASSERT_GE(centre.size(), 3);
    // The tolerance leaves room for the conversion to YUV and back and for lossy encoding.
    EXPECT_NEAR(uchar(centre[0]), 0xff, 12);
    EXPECT_NEAR(uchar(centre[1]), 0x80, 12);
    EXPECT_NEAR(uchar(centre[2]), 0x00, 12);

    // The grant is kept for the project: the next start asks with its token.
    const auto memory = ScreenShareMemories::read(request.projectKey);
    ASSERT_TRUE(memory);
    EXPECT_EQ(memory->restoreToken, "token-1");
    // The remembered size is the one the service reported with the stream, not the 320 x 240 of
    // the file.
    EXPECT_EQ(memory->size, QSize(1280, 720));
    portal->calls.clear();
    // Only the request matters now, so a short recording is enough; it replaces the file probed
    // above.
    record(0.5);
    ASSERT_GE(portal->calls.size(), 2);
    EXPECT_EQ(portal->calls[1].options.value("restore_token").toString(), "token-1");
}

TEST_F(SharedScreenStream, AStreamThatEndsStopsTheCaptureAndKeepsWhatWasWritten) {
    // Held by pointer so that the callback can destroy it in the middle of the recording.
    auto producer = std::make_unique<ColourProducer>(qRgb(0, 0, 255), false);
    portal->node = producer->node();
    ASSERT_NE(portal->node, 0u);
    const QString path = record(4, [&] { producer.reset(); });
    ASSERT_EQ(started, std::nullopt) << started->toStdString();
    ASSERT_TRUE(stopped) << "the capture went on without its stream";
    // The text carries a placeholder for its reason, so only the part before the percent sign is
    // compared.
    EXPECT_TRUE(stopped->startsWith(Texts::textTheScreenSharingEnded1().section(QLatin1Char('%'), 0, 0)))
        << stopped->toStdString();
    const auto probed = LibavProbe::probe(path);
    ASSERT_TRUE(probed.media) << probed.error.toStdString();
    // The producer goes after 2 of the 4 seconds, and the file must still be finished and hold
    // about that much.
    EXPECT_NEAR(probed.media->durationSeconds.value_or(0), 2.0, 0.7);
}

TEST_F(SharedScreenStream, ANodeThatSendsNoFrameEndsTheCaptureAfterTheLimit) {
    // The last argument makes a producer that has a node but sends no frame, so the capture starts
    // normally and fails only afterwards.
    ColourProducer producer(qRgb(0, 255, 0), true);
    portal->node = producer.node();
    ASSERT_NE(portal->node, 0u);
    record(6);
    ASSERT_EQ(started, std::nullopt) << started->toStdString();
    EXPECT_EQ(stopped.value_or(QString()), Texts::textTheSharedScreenSendsNoPicture());
    EXPECT_EQ(frames, 0);
}

TEST_F(SharedScreenStream, AShareOfAnotherShapeThanTheFileIsRecordedUnstretched) {
    // The file was opened at the display's shape before the desktop's
    // dialog chose a wider screen: the screen keeps its shape, with black
    // above and below.
    ColourProducer producer(qRgb(255, 128, 0), false, 320, 180);
    portal->node = producer.node();
    ASSERT_NE(portal->node, 0u);
    // A 320 x 180 screen in a 320 x 200 file leaves 20 rows, 10 above and 10 below.
    request.videoWidth = 320;
    request.videoHeight = 200;
    const QString path = record(2);
    ASSERT_EQ(started, std::nullopt) << started->toStdString();
    const auto pixel = [&](int x, int y) {
        const QByteArray rgb =
            decoded(path, {"-ss", "1", "-frames:v", "1", "-vf", QStringLiteral("crop=2:2:%1:%2").arg(x).arg(y), "-f",
                           "rawvideo", "-pix_fmt", "rgb24"});
        // A failed decode yields the colour 173, 190, 239, which is near neither orange nor black,
        // so it cannot pass for a result.
        return rgb.size() >= 3 ? qRgb(uchar(rgb[0]), uchar(rgb[1]), uchar(rgb[2])) : QRgb(0xdeadbeef);
    };
    const auto near = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) < 16 && std::abs(qGreen(a) - qGreen(b)) < 16 &&
               std::abs(qBlue(a) - qBlue(b)) < 16;
    };
    // Row 99 lies in the picture, while rows 2 and 196 lie in the bars, which cover rows 0 to 9
    // and 190 to 199.
    EXPECT_TRUE(near(pixel(159, 99), qRgb(255, 128, 0)));
    EXPECT_TRUE(near(pixel(1, 99), qRgb(255, 128, 0))) << "the screen's left edge is cut off";
    EXPECT_TRUE(near(pixel(159, 2), qRgb(0, 0, 0))) << "the screen is stretched to the file's shape";
    EXPECT_TRUE(near(pixel(159, 196), qRgb(0, 0, 0))) << "the screen is stretched to the file's shape";
}

TEST(ScreenFramePlacement, KeepsTheFramesShapeWithinThePicture) {
    struct Case {
        QSize frame;
        QSize picture;
        QRect placed;
    };
    // The frame is scaled by the smaller ratio and centred: 1280 x 720 grows by 1.25 to 1600 x
    // 900, leaving (1000 - 900) / 2 = 50 above. The nearly equal 321 x 241 fills the picture, and
    // an empty frame, which has no shape to keep, gets the whole picture.
    for (const Case& c :
         {Case{{1280, 720}, {1600, 1000}, {0, 50, 1600, 900}}, Case{{1000, 1000}, {1600, 1000}, {300, 0, 1000, 1000}},
          Case{{321, 241}, {320, 240}, {0, 0, 320, 240}}, Case{{1600, 1000}, {1152, 720}, {0, 0, 1152, 720}},
          Case{{1920, 1080}, {1280, 720}, {0, 0, 1280, 720}}, Case{{0, 0}, {1280, 720}, {0, 0, 1280, 720}}})
        EXPECT_EQ(screenFramePlacement(c.frame, c.picture), c.placed) << c.frame.width() << "x" << c.frame.height();
}

// The stand-in for the desktop's service that a person starts by hand
// (scripts/run-wayland-screen): on the bus it is given it shares a source of
// its colour and size from a PipeWire daemon of its own.
class StandInScreenSharing : public SharedScreenStream {
protected:
    // Replaces the base SetUp without calling it: the started program brings its own service and
    // PipeWire daemon, so the pipewire and portal members stay null.
    void SetUp() override {
        ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start";
        // Both output channels are read as one, so the messages searched for below are found
        // whichever channel they come on.
        stub.setProcessChannelMode(QProcess::MergedChannels);
        stub.start(QUILLON_SCREENCAST_STUB,
                   {"--bus", bus.address, "--colour", "#00c0ff", "--size", "320x240", "--seconds", "120"});
        ASSERT_TRUE(stub.waitForStarted(5000));
        // Reads until the program announces its node. The loop also ends when nothing arrives for
        // 15 seconds or the program exits, and the checks after it tell these cases apart.
        while (!said.contains("sharing node") && stub.waitForReadyRead(15000))
            said += QString::fromUtf8(stub.readAll());
        if (said.contains("not installed"))
            GTEST_SKIP() << said.toStdString();
        ASSERT_TRUE(said.contains("sharing node")) << said.toStdString();
        useTheService();
    }
    void TearDown() override {
        // Ended as a person ends it, so that its daemons end with it.
        stub.terminate();
        EXPECT_TRUE(stub.waitForFinished(10000));
        said += QString::fromUtf8(stub.readAll());
    }
    QProcess stub;
    QString said;
};

TEST_F(StandInScreenSharing, SharesItsColourOnTheBusItIsGiven) {
    const QString path = record(2);
    ASSERT_EQ(started, std::nullopt) << started->toStdString() << said.toStdString();
    EXPECT_EQ(stopped, std::nullopt) << stopped.value_or(QString()).toStdString();
    const QByteArray centre =
        decoded(path, {"-ss", "1", "-frames:v", "1", "-vf", "crop=2:2:159:119", "-f", "rawvideo", "-pix_fmt", "rgb24"});
    ASSERT_GE(centre.size(), 3);
    EXPECT_NEAR(uchar(centre[0]), 0x00, 12);
    EXPECT_NEAR(uchar(centre[1]), 0xc0, 12);
    EXPECT_NEAR(uchar(centre[2]), 0xff, 12);
    // The remembered size is the one given on the command line, which shows that the grant came
    // from the started program.
    const auto memory = ScreenShareMemories::read(request.projectKey);
    ASSERT_TRUE(memory);
    EXPECT_EQ(memory->size, QSize(320, 240));
}
