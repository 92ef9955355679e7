// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordSessionFixture.h"

#include "velkkit/MText.h"

#include "texts/Texts.h"

#include "data/EnumDisplayTexts.h"

#include "pipeline/ProjectViewModel.h"
#include "platform/objectstore/ObjectStore.h"

#include <QThread>
#include <QTimer>

#include <cmath>
#include <thread>

// Builds the surroundings a recording session is tested in. The factory hands out capture sources
// that refuse, end by themselves or play a WAV file, the content fake answers from its own
// threads, and the mail fake answers on a later turn of the event loop. The fixture's constructor
// passes these fakes to the registry, so a test steers a session through their fields and reads
// back what they noted. Since play() moves a manual clock in small steps, session time does not
// depend on real time.
CapturedAudio toneBuffer(CaptureOrigin origin, double at, int frames, int rate, int channels) {
    CapturedAudio buffer;
    buffer.origin = origin;
    buffer.sampleRate = rate;
    buffer.channels = channels;
    buffer.presentationTime = at;
    buffer.samples.resize(size_t(frames * channels));
    // The phase comes from the absolute time, so a buffer at 0.1 s continues the wave of one that
    // ended there. Samples are interleaved: with two channels, frame 3 fills indexes 6 and 7.
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            buffer.samples[size_t(i * channels + c)] = 0.3f * std::sin(2 * M_PI * 440 * (at + double(i) / rate));
    return buffer;
}

namespace {

class RefusingCapture : public CaptureSource {
public:
    RefusingCapture(QString reason, bool permission) : m_reason(std::move(reason)), m_permission(permission) {}
    // A returned text means the start failed; EndingCapture returns nullopt for success.
    std::optional<QString> start(CaptureSink&) override { return m_reason; }
    void stop() override {}
    bool permissionRefused() const override { return m_permission; }

private:
    QString m_reason;
    bool m_permission;
};

// Delivers one buffer, then ends on its own thread.
class EndingCapture : public CaptureSource {
public:
    explicit EndingCapture(QString reason) : m_reason(std::move(reason)) {}
    ~EndingCapture() override { stop(); }
    std::optional<QString> start(CaptureSink& sink) override {
        m_thread = std::jthread([this, &sink] {
            CapturedAudio buffer;
            buffer.samples.assign(1600, 0.1f);
            buffer.presentationTime = 1;
            sink.capturedAudio(buffer);
            sink.captureStopped(m_reason);
        });
        return std::nullopt;
    }
    void stop() override {
        // The check lets the destructor call stop() again after a session has. Calling it from
        // within captureStopped() would make the thread join itself, which throws.
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    QString m_reason;
    std::jthread m_thread;
};

} // namespace

std::unique_ptr<CaptureSource> FakeCaptureFactory::makeCapture(const CaptureRequest& request, SessionClock& clock) {
    // Noted before the refusal is looked at, so refused attempts are listed too. A refusal also
    // wins over endsWith.
    requests << request;
    if (refusal)
        return std::make_unique<RefusingCapture>(*refusal, refusalIsPermission);
    if (endsWith)
        return std::make_unique<EndingCapture>(*endsWith);
    return std::make_unique<WavCaptureSource>(
        wavPath, request.source == RecordSource::mic ? CaptureOrigin::microphone : CaptureOrigin::application, clock);
}

void RecordingMonitorAlerts::sendMail(const QStringList& to, const QString& subject, const QString& body,
                                      MailDone done) {
    mails << Mail{to, subject, body};
    // mailEnds and mailError are read when the timer fires, so a test may still set them after the
    // call; this object has to live until then.
    QTimer::singleShot(0, [this, done = std::move(done)] { done(mailEnds, mailError); });
}

void FakeContent::listContent(std::function<void(std::optional<ShareableContent>)> answer) {
    if (!answers)
        return;
    m_threads.emplace_back([answer, c = content] { answer(c); });
}

void FakeContent::listContentResult(std::function<void(ShareableContentResult)> answer) {
    ++listings;
    if (!answers)
        return;
    // The result is built on the calling thread and copied into the job, so later changes to
    // content do not reach an answer under way.
    const ShareableContentResult result{refuses ? std::nullopt : std::optional<ShareableContent>(content), refuses, {}};
    m_threads.emplace_back([answer, result] { answer(result); });
}

QString noModelRefusal(TranscribeEngine engine) {
    return Texts::textLiveTranscriptionWith1HasNoModelYetChooseOne().arg(label(engine), MText::sysModel(),
                                                                         Texts::textTranscription());
}

QString noLanguageRefusal(TranscribeEngine engine) {
    return Texts::textLiveTranscriptionWith1HasNoLanguageYetChoose().arg(label(engine), Texts::textLanguage(),
                                                                         Texts::textTranscription());
}

RecordSessionTest::RecordSessionTest() {
    captures.wavPath = makeWav(QStringLiteral("speech.wav"), 3.0);
    RecordServices s{*global, recordPort, captures, writers, content, sessionClock, {}, 300};
    s.monitorAlerts = &monitorAlerts;
    s.engines[TranscribeEngine::deepgram] = &engineDeepgram;
    s.engines[TranscribeEngine::parakeet] = &engineParakeet;
    registry = std::make_unique<RecordSessionRegistry>(s);
}

RecordSessionTest::~RecordSessionTest() {
    // The sessions use the fakes by reference and have to end while those still exist.
    registry.reset();
}

RProject RecordSessionTest::addLiveProject(const QString& id, const std::function<void(RProject&)>& adjust) {
    RProject p;
    p.projectId = id;
    p.fileName = id;
    p.fileKind = ProjectFileKind::stream;
    p.recordSource = RecordSource::mic;
    p.recordTranscribe = false;
    p.engine = TranscribeEngine::importFromMedia;
    // Runs after the defaults, so a test can override them, but projectId must stay equal to id
    // for the read at the end.
    if (adjust)
        adjust(p);
    ObjectStore::write([&](WriteTxn& t) { t.put(p); });
    ProjectViewModel::make(global->services(), p)->createStreamTask(0);
    return project(id);
}

void RecordSessionTest::play(double seconds) {
    // Whole tenths are played: 2.0 gives 20 steps, 0.25 gives 2.
    for (int i = 0; i < int(seconds * 10); ++i) {
        sessionClock.advance(0.1);
        QThread::msleep(2);
    }
}

QList<RFile> RecordSessionTest::files(const QString& projectId) {
    return ObjectStore::objects<RFile>(Query().where(QStringLiteral("projectId"), projectId));
}
