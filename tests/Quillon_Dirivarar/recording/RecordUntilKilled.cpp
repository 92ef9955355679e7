// SPDX-License-Identifier: GPL-3.0-or-later
// Records one sound-server source into an ".m4a" file through the recording's
// own AAC writer until it is killed, as a run that dies while recording:
//
//     record_until_killed <file> <source>
//
// Prints "seconds N" each time another whole second was handed to the writer.
#include "recording/MediaRecordWriter.h"
#include "recording/PulseAudio.h"
#include "recording/SessionClock.h"

#include <QCoreApplication>

#include <cstdio>
#include <mutex>

namespace {

class WritingSink : public CaptureSink {
public:
    explicit WritingSink(RecordWriter& writer) : m_writer(writer) {}
    void capturedAudio(const CapturedAudio& buffer) override {
        m_writer.append(buffer);
        std::lock_guard lock(m_mutex);
        m_frames += double(buffer.samples.size()) / std::max(1, buffer.channels);
        const int seconds = int(m_frames / std::max(1, buffer.sampleRate));
        if (seconds > m_told) {
            m_told = seconds;
            std::printf("seconds %d\n", seconds);
            std::fflush(stdout);
        }
    }
    void captureStopped(const QString& reason) override {
        std::fprintf(stderr, "the capture stopped: %s\n", qPrintable(reason));
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(3); }, Qt::QueuedConnection);
    }

private:
    RecordWriter& m_writer;
    std::mutex m_mutex;
    double m_frames = 0;
    int m_told = 0;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: record_until_killed <file> <source>\n");
        return 1;
    }
    SteadySessionClock clock;
    AacRecordWriter writer(CaptureOrigin::microphone);
    if (const auto error = writer.startWriting(arguments[1])) {
        std::fprintf(stderr, "the file cannot be written: %s\n", qPrintable(*error));
        return 2;
    }
    WritingSink sink(writer);
    PulseMicCapture capture(InputDevice{arguments[2], arguments[2]}, clock);
    if (const auto error = capture.start(sink)) {
        std::fprintf(stderr, "the capture did not start: %s\n", qPrintable(*error));
        return 2;
    }
    return app.exec();
}
