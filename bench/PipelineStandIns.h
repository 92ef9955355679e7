// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Stand-ins for what a pipeline is lent, for benchmarks that run it without a
// window: a port that shows nothing, a clock without delays, no sleep
// prevention, and the set of services with the global state over them.

#include "pipeline/GlobalViewModel.h"
#include "pipeline/PipelineNeighbours.h"
#include "pipeline/PipelinePort.h"
#include "pipeline/PipelineServices.h"
#include "shared/MFileBook.h"
#include "shared/MSysKit.h"
#include "velkkit/DomainError.h"
#include "velkkit/WorkSynchronizer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QThreadPool>
#include <QTimer>

class SilentPort : public PipelinePort {
public:
    void showAlert(const QString&, const QString&) override {}
    void sheetAlert(const QString&, std::function<void()> onDismiss) override {
        if (onDismiss)
            onDismiss();
    }
    bool confirmWarning(const QString&, const QString&) override { return true; }
    void openModelPreferences() override {}
    void postNotification(const QString&, const QMap<QString, QString>&) override {}
    void reportError(const DomainError& error, const std::optional<QString>&, bool) override {
        qWarning("pipeline error: %s", qPrintable(error.localizedDescription()));
    }
    void leaveBreadcrumb(const QString&) override {}
    void trackEvent(const QString&, const QMap<QString, QString>&, bool) override {}
    void playDoneSound() override {}
    void scheduleRateRequest() override {}
    void notifyProjectFinished(const QString&) override {}
    void raiseEditorExportMarks(const QString&) override {}
};

// The wall clock without the delays: the steps after a run follow at once.
class ImmediateClock : public PipelineClock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    void after(int, QObject* context, std::function<void()> fn) override {
        QTimer::singleShot(0, context ? context : QCoreApplication::instance(), std::move(fn));
    }
};

// The other engines refuse: the benches time whisper.cpp runs and the steps after them.
class WhisperOnlyNeighbours : public PipelineNeighbours {
public:
    void runDeepgram(ProjectViewModel&, const RTask&) override { refuse(); }
    void runWhisperKit(ProjectViewModel&, const RTask&, const QString&) override { refuse(); }
    void runParakeet(ProjectViewModel&, const RTask&, const QString&) override { refuse(); }
    void runAppleSpeech(ProjectViewModel&, const RTask&, const QString&) override { refuse(); }

private:
    [[noreturn]] static void refuse() {
        throw DomainError::text(QStringLiteral("only whisper.cpp runs in the benches"));
    }
};

class NoSleep : public SleepInhibitBackend {
public:
    void beginActivity(const QString&, bool) override {}
    void endActivity() override {}
    std::optional<bool> preventDisplaySleep(const QString&) override { return true; }
    bool allowDisplaySleep() override { return true; }
};

// The services a run is lent, with the given engine (none: whisper.cpp is
// never asked), and the global state over them.
struct BenchPipeline {
    explicit BenchPipeline(WhisperContextFactory* engine = nullptr) : engine(engine) {}
    ~BenchPipeline() { synchronizer.shutDown(); }

    WhisperContextFactory* engine;
    QThreadPool pool;
    WorkSynchronizer synchronizer;
    SilentPort port;
    ImmediateClock clock;
    MSysKit sleep{std::make_unique<NoSleep>()};
    MFileBook fileBook;
    WhisperOnlyNeighbours neighbours;
    PipelineServices services{WorkRunner(pool, synchronizer), port, clock, sleep, fileBook, neighbours, engine, {}, {}};
    GlobalViewModel global{services};
};
