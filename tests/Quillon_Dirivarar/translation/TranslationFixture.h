// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../editor/EditorFixture.h"
#include "translation/OnDeviceTranslation.h"
#include "translation/TranslateHUB.h"
#include "translation/TranslatePort.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QThread>
#include <QTimer>

#include <functional>

// What translation showed and asked.
class RecordingTranslatePort : public TranslatePort {
public:
    QStringList alerts;
    QStringList toasts;
    QStringList confirmations;
    int preferences = 0;
    // What the user is taken to reply to confirmWarning; false stands for cancelling.
    bool answer = true;
    void showErrorAlert(const QString& message) override { alerts << message; }
    void openTranslatePreferences() override { ++preferences; }
    void showToast(const QString& text) override { toasts << text; }
    bool confirmWarning(const QString& message, const QString&) override {
        confirmations << message;
        return answer;
    }
};

// An engine whose requests a test answers, or that answers by itself after
// delayMs; it counts the requests and the most in flight at once.
class FakeEngine {
public:
    int delayMs = -1; // negative: the test answers through pending
    int requests = 0;
    int inFlight = 0;
    int maxInFlight = 0;
    int cancelled = 0;
    // Read when a request finishes, not when it is made, so replacing it also changes the answers
    // of requests already waiting.
    std::function<TranslateOutcome(const QString&)> answerFor = [](const QString& text) {
        return TranslateOutcome(QStringLiteral("T:") + text);
    };
    // A cancelled request stays in this list; answering it later does nothing.
    QList<std::pair<QString, TranslateReply>> pending;

    // The closures keep a plain pointer to this engine, so it must outlive every run that uses
    // them.
    RowTranslator translator() {
        return [this](const QString& text, const RSubtitle&, TranslateReply reply) -> CancelRequest {
            ++requests;
            maxInFlight = std::max(maxInFlight, ++inFlight);
            // Shared by the answer and the cancel: whichever comes first clears it, and the other
            // then leaves the counters alone.
            auto live = std::make_shared<bool>(true);
            auto finish = [this, live, text, reply] {
                if (!*live)
                    return;
                *live = false;
                // Lowered before the reply, because the reply may start the next request at once;
                // the other order would count two in flight at a limit of 1.
                --inFlight;
                reply(answerFor(text));
            };
            // Even a delay of 0 answers from the event loop, never inside the call that made the
            // request.
            if (delayMs >= 0)
                QTimer::singleShot(delayMs, finish);
            else
                pending.append({text, [finish](TranslateOutcome) { finish(); }});
            return [this, live] {
                if (*live) {
                    *live = false;
                    --inFlight;
                    ++cancelled;
                }
            };
        };
    }
    // Answers the oldest request still waiting.
    void answerNext() {
        if (pending.isEmpty())
            return;
        // Taken off the list before replying, since the reply can append a new request to it.
        auto [text, reply] = pending.takeFirst();
        // The empty string is ignored; the stored reply asks answerFor for the real outcome.
        reply(QString());
    }
};

// A database with one project and task, the models' services with fakes,
// and the registry.
class TranslationTest : public EditorTest {
protected:
    // The services are built from the members declared above them, so that order of declaration
    // must stay. The two lookups read dictItems and otherEngine when called, so a test may set
    // them after construction.
    TranslationTest()
        : services{port,
                   network,
                   onDevice,
                   sessions,
                   [this](qint64 group) {
                       dictGroupsAsked << group;
                       return dictItems;
                   },
                   [this](const EngineRequest& request) -> std::optional<EngineSetup> {
                       if (!otherEngine || request.engine != otherEngineCase)
                           return std::nullopt;
                       return otherEngine;
                   },
                   {}},
          hub(services) {}

    // Runs the event loop until the condition holds or the time is up.
    static bool waitFor(const std::function<bool()>& condition, int timeoutMs = 30000) {
        // The condition is tested before any event is processed, so one that already holds returns
        // true at once.
        QElapsedTimer timer;
        timer.start();
        while (!condition()) {
            if (timer.elapsed() > timeoutMs)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::usleep(200);
        }
        return true;
    }

    RecordingTranslatePort port;
    QNetworkAccessManager network;
    NoOnDeviceTranslation onDevice;
    OnDeviceSessions sessions{onDevice};
    QList<VDictItem> dictItems;
    QList<qint64> dictGroupsAsked;
    std::optional<EngineSetup> otherEngine;
    TransEngine otherEngineCase = TransEngine::googleWeb;
    TranslateServices services;
    TranslateHUB hub;
};
