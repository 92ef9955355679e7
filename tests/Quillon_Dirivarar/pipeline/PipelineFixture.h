// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/MDBHelper.h"
#include "data/RModel.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "pipeline/GlobalViewModel.h"
#include "pipeline/PipelineNeighbours.h"
#include "pipeline/PipelinePort.h"
#include "pipeline/ProjectViewModel.h"
#include "pipeline/WhisperContextApi.h"
#include "shared/MFileBook.h"
#include "shared/MSysKit.h"
#include "support/TestWork.h"
#include "velkkit/DomainError.h"

#include <QDateTime>
#include <QFile>
#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <mutex>

// Everything the pipeline shows or sends, in order.
class RecordingPort : public PipelinePort {
public:
    QStringList alerts;   // title + "|" + message
    QStringList sheets;   // messages
    QStringList failures; // messages told under the error icon
    QStringList events;   // usage events
    QStringList notifications;
    QList<DomainError> errors;
    QStringList errorContexts;
    int prefsOpened = 0;
    int doneSounds = 0;
    int rateRequests = 0;
    QStringList editorMarks;
    bool confirmAnswer = true;
    QStringList confirmations;

    void showAlert(const QString& title, const QString& message) override { alerts << title + "|" + message; }
    void sheetAlert(const QString& message, std::function<void()> onDismiss) override {
        sheets << message;
        if (onDismiss)
            onDismiss();
    }
    void sheetFailure(const QString& message, std::function<void()> onDismiss) override {
        failures << message;
        if (onDismiss)
            onDismiss();
    }
    bool confirmWarning(const QString& message, const QString&) override {
        confirmations << message;
        return confirmAnswer;
    }
    void openModelPreferences() override { ++prefsOpened; }
    void postNotification(const QString& title, const QMap<QString, QString>&) override { notifications << title; }
    void reportError(const DomainError& error, const std::optional<QString>& context, bool) override {
        errors << error;
        errorContexts << context.value_or(QString());
    }
    void leaveBreadcrumb(const QString&) override {}
    void trackEvent(const QString& event, const QMap<QString, QString>&, bool) override { events << event; }
    void playDoneSound() override { ++doneSounds; }
    void scheduleRateRequest() override { ++rateRequests; }
    void notifyProjectFinished(const QString&) override {}
    void raiseEditorExportMarks(const QString& projectId) override { editorMarks << projectId; }
    QStringList savePanels; // path + "|" + name
    void saveCopyPanel(const QString& path, const QString& name, const RProject&) override {
        savePanels << path + "|" + name;
    }
};

// Time that moves only when the test says so.
class ManualClock : public PipelineClock {
public:
    QDateTime current = QDateTime(QDate(2026, 1, 2), QTime(10, 0));

    QDateTime now() const override { return current; }
    void after(int ms, QObject* context, std::function<void()> fn) override {
        m_pending.append({current.addMSecs(ms), QPointer<QObject>(context), context != nullptr, std::move(fn)});
    }
    // Moves time on and runs what has come due, in order.
    void advance(int ms);

private:
    struct Pending {
        QDateTime due;
        QPointer<QObject> context;
        bool hasContext;
        std::function<void()> fn;
    };
    QList<Pending> m_pending;
};

// The steps of other subsystems, each noted when called.
class RecordingNeighbours : public PipelineNeighbours {
public:
    QStringList calls;
    bool translateFails = false;
    QList<RSubtitle> mergeFinds;
    // The pipeline's own steps (snapshot, merge, re-transcription) run for real.
    bool realSteps = false;
    // The engines of other libraries' tests; unset, an engine refuses the run.
    std::function<void(ProjectViewModel&, const RTask&)> deepgram;
    std::function<void(ProjectViewModel&, const RTask&, const QString&)> appleSpeech;
    std::function<void(ProjectViewModel&, const RTask&, const QString&)> whisperKit;
    std::function<void(ProjectViewModel&, const RTask&, const QString&)> parakeet;

    [[noreturn]] static void refuse(const char* engine) {
        throw DomainError::text(QString::fromLatin1(engine) + QStringLiteral(" has no engine in this test"));
    }
    void runDeepgram(ProjectViewModel& vm, const RTask& task) override {
        deepgram ? deepgram(vm, task) : refuse("Deepgram");
    }
    void runAppleSpeech(ProjectViewModel& vm, const RTask& task, const QString& wavPath) override {
        appleSpeech ? appleSpeech(vm, task, wavPath) : refuse("system recognizer");
    }
    void runWhisperKit(ProjectViewModel& vm, const RTask& task, const QString& wavPath) override {
        whisperKit ? whisperKit(vm, task, wavPath) : refuse("Core ML Whisper");
    }
    void runParakeet(ProjectViewModel& vm, const RTask& task, const QString& wavPath) override {
        parakeet ? parakeet(vm, task, wavPath) : refuse("Parakeet");
    }

    void createAutoSnapshot(const RProject& p) override {
        calls << "snapshot";
        if (realSteps)
            PipelineNeighbours::createAutoSnapshot(p);
    }
    std::optional<QList<RSubtitle>> mergeAfterRun(const RProject& p, bool markOnly, PipelinePort& port) override {
        calls << (markOnly ? "mark" : "merge");
        if (realSteps)
            return PipelineNeighbours::mergeAfterRun(p, markOnly, port);
        return mergeFinds;
    }
    void runAutoRetrans(const RProject& p, ProjectViewModel& vm, Done done) override {
        calls << "retrans";
        if (realSteps)
            PipelineNeighbours::runAutoRetrans(p, vm, std::move(done));
        else
            done();
    }
    // With realFinishSteps the dictionary and translation steps after a run
    // are the pipeline's own rather than only noted.
    bool realFinishSteps = false;
    void applyAutoDictionary(const RProject& p, ProjectViewModel& vm, Done done) override {
        calls << "dict";
        if (realFinishSteps)
            PipelineNeighbours::applyAutoDictionary(p, vm, std::move(done));
        else
            done();
    }
    // While a translation is held, the step after the run waits for this.
    Done pendingTranslation;
    void translateOnFinish(const RProject& p, ProjectViewModel& vm, Done done) override {
        calls << "translate";
        if (realFinishSteps)
            PipelineNeighbours::translateOnFinish(p, vm, std::move(done));
        else if (holdsTranslation)
            pendingTranslation = std::move(done);
        else
            done();
    }
    bool onDeviceDiarization = true;
    bool hasOnDeviceDiarization() override { return onDeviceDiarization; }
    void diarizeProject(const RProject&, const RTask&, const QString&, Done done) override {
        calls << "diarize";
        done();
    }
    void runAutoJsProcessor(const RProject&, Done done) override {
        calls << "js";
        done();
    }
    // While an LLM role is held, the step after the run waits for this.
    bool holdsLLM = false;
    Done pendingLLM;
    void runAutoLLMProcessor(const RProject&, ProjectViewModel&, Done done) override {
        calls << "llm";
        if (holdsLLM)
            pendingLLM = std::move(done);
        else
            done();
    }
    bool interruptLLMProcessor(ProjectViewModel&) override {
        calls << "interrupt llm";
        if (!pendingLLM)
            return false;
        std::exchange(pendingLLM, {})();
        return true;
    }
    void autoExportResults(ProjectViewModel&, Done done) override {
        calls << "export";
        done();
    }
    void sendResultEmail(ProjectViewModel&) override { calls << "email"; }
    // What the dictionaries, translation, scripts and roles would do.
    DictReplacer replacer;
    QList<RSubtitle> translatedRows;
    bool translateCannotStart = false;
    QStringList jsProcessors;
    QStringList llmRoles;
    bool llmBatchRunning = false;

    DictReplacer dictionaryReplacer(qint64) override { return replacer; }
    // Each row's skipped entries as the step handed them over.
    QList<QStringList> skippedPerRow;
    QString dictionarySkipMessage(const QList<QStringList>& skipped) override {
        skippedPerRow = skipped;
        return QStringLiteral("skipped on %1 rows").arg(skipped.size());
    }
    void translateRows(const QList<RSubtitle>& rows, ProjectViewModel&, Done done) override {
        translatedRows = rows;
        if (translateCannotStart)
            throw DomainError::text("no engine");
        done();
    }
    bool runJsProcessor(const QString& key, const QList<RSubtitle>& rows, JsDone done) override {
        calls << "js " + key;
        if (!jsProcessors.contains(key))
            return false;
        done(QString::number(rows.size()) + " rows");
        return true;
    }
    bool isLLMBatchRunning() override { return llmBatchRunning; }
    bool runLLMRole(const QString& key, const RProject&, const RTask&, const QList<RSubtitle>&, Done done) override {
        calls << "role " + key;
        if (!llmRoles.contains(key))
            return false;
        done();
        return true;
    }
    // Mails handed to the sender ("to|subject|body|attachment") and the files the templates write.
    QStringList mails;
    RSendMailState mailOutcome = RSendMailState::finished;
    QMap<QString, QString> templateFiles;

    void sendMail(const QString& to, const QString& subject, const QString& body,
                  const std::optional<QString>& attachment, std::function<void(RSendMailState)> done) override {
        mails << to + "|" + subject + "|" + body + "|" + attachment.value_or(QString());
        done(mailOutcome);
    }
    void exportTemplateToFolder(const RProject&, const QString& id, const QString& folder,
                                std::function<void(const TemplateExported&)> done) override {
        if (!templateFiles.contains(id))
            return done({});
        QFile file(folder + "/" + templateFiles.value(id));
        file.open(QIODevice::WriteOnly);
        done({file.fileName(), std::nullopt, false});
    }
    QString renderTemplate(const QString& id, const RProject&) override { return "rendered " + id; }

    bool holdsTranslation = false;
    bool interruptTranslation(ProjectViewModel&) override {
        calls << "interrupt translation";
        return holdsTranslation;
    }
    void translateRowsSilently(const QList<RSubtitle>& rows, ProjectViewModel&) override {
        calls << "instant " + rows.value(0).text;
        if (translateFails)
            throw DomainError::text("no engine");
    }
};

// One scripted call of fullTranscribe: the rows it gives, then whether it
// waits for the cancel, or fails.
struct ScriptedCall {
    QList<TranscribedSegment> segments;
    bool waitForCancel = false;
    std::optional<DomainError> failure;
};

// A whisper.cpp context that plays a script, one entry per call (the last
// entry repeats), and notes what it was given.
class ScriptedWhisper : public WhisperContextFactory {
public:
    struct Seen {
        qsizetype samples = 0;
        std::optional<qint64> chunkId;
        QString lang;
        QString prompt;
        WhisperOptions options;
    };

    QList<ScriptedCall> script{ScriptedCall{}};
    std::optional<DomainError> loadFailure;
    // The language detector's answers, one per segment asked; none fails a segment.
    QList<std::optional<LanguageGuess>> guesses;
    bool detectorLoads = true;
    // The sample counts the detector was asked about.
    QList<qsizetype> detectedSamples() const;

    std::unique_ptr<WhisperContextApi> createContext(const QString& path, bool useGPU, bool flashAttn) override;
    std::unique_ptr<WhisperLanguageDetector> createLanguageDetector(const QString& path, bool useGPU,
                                                                    bool flashAttn) override;
    QList<Seen> seen() const;
    // Blocks until a call waits for its cancel.
    void waitUntilWaiting();

private:
    friend class ScriptedContext;
    friend class ScriptedDetector;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    QList<Seen> m_seen;
    QList<qsizetype> m_detected;
    int m_waiting = 0;
};

class NullSleepBackend : public SleepInhibitBackend {
public:
    void beginActivity(const QString&, bool) override {}
    void endActivity() override {}
    std::optional<bool> preventDisplaySleep(const QString&) override { return true; }
    bool allowDisplaySleep() override { return true; }
};

// A database of its own, empty settings, a recording port, a hand-moved clock,
// the scripted engine and the run queue.
class PipelineTest : public testing::Test {
protected:
    PipelineTest();
    ~PipelineTest() override;

    // A 16 kHz mono 16-bit WAV of the given length (a quiet tone).
    QString makeWav(const QString& name, double seconds);
    // A downloaded model with its file in the models folder.
    RModel addModel(const QString& key = QStringLiteral("ggml-tiny"), ModelSize size = ModelSize::tiny,
                    bool withFile = true);
    // A project whose audio has been extracted, ready to start.
    RProject addReadyProject(const QString& name, const std::function<void(RProject&)>& adjust = {});
    static RProject project(const QString& projectId);
    static RTask task(const QString& taskId);
    static QList<RSubtitle> rows(const QString& taskId);
    static void update(const QString& projectId, const std::function<void(RProject&)>& change);

    // Handles queued deliveries until the condition holds; false on time-out.
    static bool waitFor(const std::function<bool()>& condition, int ms = 30000);
    // Starts the project through the queue and waits until its run has ended.
    void runToEnd(const RProject& p);
    bool isRunning(const QString& projectId) const { return global->runningProjectMap.contains(projectId); }

    QTemporaryDir m_dir;
    MDBHelper m_database;
    RecordingPort port;
    ManualClock clock;
    RecordingNeighbours neighbours;
    ScriptedWhisper whisper;
    MSysKit sleep{std::make_unique<NullSleepBackend>()};
    MFileBook fileBook;
    TestWork work;
    PipelineServices services;
    std::unique_ptr<GlobalViewModel> global;
};

inline TranscribedSegment seg(qint64 t0, qint64 t1, const QString& text) {
    TranscribedSegment s;
    s.t0 = t0;
    s.t1 = t1;
    s.text = text;
    return s;
}
