// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../pipeline/PipelineFixture.h"
#include "editor/EditorNeighbours.h"
#include "editor/EditorPort.h"
#include "recording/CaptureSource.h"
#include "recording/CaptureTargets.h"
#include "recording/InputDevices.h"
#include "recording/LiveEngine.h"
#include "recording/RecordMonitor.h"
#include "recording/RecordPort.h"
#include "recording/RecordSessionRegistry.h"
#include "recording/RecordViewModel.h"
#include "recording/RecordWriter.h"
#include "recording/SessionClock.h"
#include "recording/WavCaptureSource.h"
#include "velkkit/DomainError.h"

#include <QStringList>

#include <memory>
#include <thread>
#include <vector>

// The start's refusal of an engine without its model, or (the system
// recognizer) without its language, as the user reads it.
// A buffer of a 440 Hz tone at `at` seconds, as a capture delivers it.
CapturedAudio toneBuffer(CaptureOrigin origin, double at, int frames, int rate, int channels);

QString noModelRefusal(TranscribeEngine engine);
QString noLanguageRefusal(TranscribeEngine engine);

// Everything a session shows, in order.
class RecordingRecordPort : public RecordPort {
public:
    QStringList alerts;
    QStringList errors;
    QStringList events; // name + " " + properties as key=value, sorted
    int translationPreferences = 0;
    void showAlert(const QString& message) override { alerts << message; }
    void sheetAlert(const QString& message, std::function<void()> onDismiss) override {
        alerts << message;
        if (onDismiss)
            onDismiss();
    }
    void showError(const QString& message) override { errors << message; }
    void trackEvent(const QString& name, const QVariantMap& properties) override {
        QStringList parts;
        for (auto it = properties.begin(); it != properties.end(); ++it)
            parts << it.key() + "=" + it.value().toString();
        events << (parts.isEmpty() ? name : name + " " + parts.join(","));
    }
    void openTranslationPreferences() override { ++translationPreferences; }
};

// An editor that asks nothing and shows its notices to no one.
class QuietEditorPort : public EditorPort {
public:
    bool confirmAreYouSure(const QString&, const QString&) override { return true; }
    bool confirmDelete(const QString&) override { return true; }
    void showAlert(const QString&, const QString&) override {}
    std::optional<QString> promptText(const QString&, const QString&, const QString&) override { return {}; }
    void copyToClipboard(const QString&) override {}
    void trackEvent(const QString&, bool) override {}
    void stepFontSize(FontSizeTarget, int) override {}
    void resignTableFocus() override {}
    bool isEditorWindowFullScreen(TaskEditorViewModel&) override { return false; }
    void toggleEditorWindowFullScreen(TaskEditorViewModel&) override {}
    void openTuneWindow(TaskEditorViewModel&, const QList<RSubtitle>&) override {}
    void openSplitWindow(TaskEditorViewModel&, const RSubtitle&) override {}
};

// An editor that refuses every question and shows its notices to no one.
class RefusingEditorPort : public QuietEditorPort {
public:
    bool confirmAreYouSure(const QString&, const QString&) override { return false; }
    bool confirmDelete(const QString&) override { return false; }
};

class NoEditorNeighbours : public EditorNeighbours {};

// Every keyword alert, in order; a mail ends on the next turn of the event
// loop with the state a test sets.
class RecordingMonitorAlerts : public RecordMonitorAlerts {
public:
    struct Mail {
        QStringList to;
        QString subject, body;
    };
    QStringList notifications; // title + "|" + body
    QStringList slack;         // the message, then " (test)" for a test
    int sounds = 0;
    QList<Mail> mails;
    RSendMailState mailEnds = RSendMailState::finished;
    std::optional<QString> mailError;

    void postNotification(const QString& title, const QString& body) override { notifications << title + "|" + body; }
    void playDoneSound() override { ++sounds; }
    void sendSlackMessage(const QString& message, bool isTest) override {
        slack << (isTest ? message + " (test)" : message);
    }
    void sendMail(const QStringList& to, const QString& subject, const QString& body, MailDone done) override;
};

// Captures from a WAV file for every source, or refuses when told.
class FakeCaptureFactory : public CaptureSourceFactory {
public:
    QString wavPath;
    std::optional<QString> refusal;
    // The refusal is the user's or the system's withholding of the screen.
    bool refusalIsPermission = false;
    // The capture ends by itself after its first buffer, with this reason.
    std::optional<QString> endsWith;
    QList<CaptureRequest> requests;

    std::unique_ptr<CaptureSource> makeCapture(const CaptureRequest& request, SessionClock& clock) override;
};

// A live engine that is ready at once and counts the samples it is fed.
class FakeEngine : public LiveEngine {
public:
    std::optional<QString> unavailable;
    int starts = 0;
    int stops = 0;
    std::atomic<qint64> samples{0};
    std::optional<QString> unavailableReason() const override { return unavailable; }
    void start(RecordViewModel& session) override {
        ++starts;
        session.startRecording();
    }
    void feed(std::span<const float> s, bool) override { samples += qint64(s.size()); }
    void stop(RecordViewModel&) override { ++stops; }
};

// Input devices as a test says they are; counts the listings.
class FakeInputDevices : public InputDeviceSource {
public:
    QList<InputDevice> devices;
    std::optional<QString> defaultId;
    bool fails = false;
    int listings = 0;
    QList<InputDevice> listInputDevices() override {
        ++listings;
        if (fails)
            throw DomainError::text("the sound server is down");
        return devices;
    }
    std::optional<QString> defaultInputDevice() override { return defaultId; }
    bool registerDefaultInputDeviceListener(std::function<void(const QString&)>) override { return true; }
};

// Shareable content answered on another thread, or never, or refused as a
// session without an X server refuses it.
class FakeContent : public ShareableContentSource, public ShareableContentReporter {
public:
    ShareableContent content;
    bool answers = true;
    bool refuses = false;
    int listings = 0;
    ~FakeContent() override { m_threads.clear(); }
    void listContent(std::function<void(std::optional<ShareableContent>)> answer) override;
    void listContentResult(std::function<void(ShareableContentResult)> answer) override;

private:
    std::vector<std::jthread> m_threads;
};

class RecordSessionTest : public PipelineTest {
protected:
    RecordSessionTest();
    ~RecordSessionTest() override;

    // A live project with its live task; adjust before it is stored.
    RProject addLiveProject(const QString& id, const std::function<void(RProject&)>& adjust = {});
    std::shared_ptr<RecordViewModel> session(const RProject& p) { return registry->modelFor(p); }
    // Moves the session clock and lets the capture deliver.
    void play(double seconds);
    static QList<RFile> files(const QString& projectId);
    static bool waitState(RecordViewModel& vm, StreamState state) {
        return waitFor([&] { return vm.streamState() == state; });
    }

    RecordingRecordPort recordPort;
    RecordingMonitorAlerts monitorAlerts;
    FakeCaptureFactory captures;
    WavRecordWriterFactory writers;
    FakeContent content;
    ManualSessionClock sessionClock;
    FakeEngine engineDeepgram;
    FakeEngine engineParakeet;
    std::unique_ptr<RecordSessionRegistry> registry;
};
