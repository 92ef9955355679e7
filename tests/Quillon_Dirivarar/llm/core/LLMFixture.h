// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/LLMRTables.h"
#include "data/MDBHelper.h"
#include "llm/core/LLMChatApple.h"
#include "llm/core/LLMChatOllama.h"
#include "llm/core/LLMChatViewModel.h"
#include "llm/core/LLMGlobalVM.h"
#include "llm/core/LLMPort.h"
#include "llm/core/OnDeviceModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_LLM.h"
#include "stubs/LLMStubs.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Everything the LLM core shows, noted in order.
class RecordingLLMPort : public LLMPort {
public:
    QStringList alerts; // "title|message"
    QStringList errors;
    // A plain count, since the call carries nothing to note.
    int confWindows = 0;
    QStringList events;
    QStringList textWindows; // "text" (projectId when given after a "|")

    // An absent project id and an empty one are noted differently: "hi" alone against "hi|". With
    // project "p" the entry is "hi|p".
    void showTextWindow(const QString& text, const std::optional<QString>& projectId) override {
        textWindows << (projectId ? text + u'|' + *projectId : text);
    }
    void showAlert(const QString& title, const QString& message) override { alerts << title + u'|' + message; }
    void showError(const QString& text) override { errors << text; }
    void showLLMConfWin() override { ++confWindows; }
    // Drops the event's parameters, so tests can check which events came and in what order but not
    // their details.
    void track(const QString& event, const QVariantMap&) override { events << event; }
};

// Time that moves only when the test says so.
class VirtualClock : public LLMClock {
public:
    struct Timer {
        // An absolute time on this clock, not the delay that was asked for.
        double due;
        // Turns null when the object is destroyed, which lets advance drop work that may refer to
        // it.
        QPointer<QObject> context;
        std::function<void()> work;
    };
    double now = 0;
    QList<double> requested; // the delays asked for, in order

    // Only queues the work. Even a delay of 0 waits for the next advance, so a test can look at
    // the state in between.
    void after(double seconds, QObject* context, std::function<void()> work) override {
        requested << seconds;
        m_timers.append({now + seconds, context, std::move(work)});
    }
    // Still counts timers whose context has been destroyed, until their time is reached.
    qsizetype pending() const { return m_timers.size(); }
    // Moves the clock on, running every timer that falls due, in order.
    void advance(double seconds) {
        const double until = now + seconds;
        // Searches afresh each round because the work may add timers. With now at 0, advance(3)
        // runs a timer due at 1; if that asks for another second, the new one is due at 2 and runs
        // in the same call.
        for (;;) {
            qsizetype next = -1;
            // The strict comparison between due times lets timers due at the same moment run in
            // the order they were asked for.
            for (qsizetype i = 0; i < m_timers.size(); ++i)
                if (m_timers[i].due <= until && (next < 0 || m_timers[i].due < m_timers[next].due))
                    next = i;
            if (next < 0)
                break;
            // Taken out of the list before it runs, as the work may call after and so move the
            // list's storage.
            Timer timer = m_timers.takeAt(next);
            // Set to the timer's own time and not yet to the end, so delays asked for by its work
            // count from the moment it fell due.
            now = timer.due;
            if (timer.context)
                timer.work();
        }
        now = until;
    }

private:
    QList<Timer> m_timers;
};

// An on-device model that answers what it is told to.
class FakeOnDeviceModel : public OnDeviceLanguageModel {
public:
    Availability state = Availability::available;
    // Independent of state: a test that changes the availability has to set a matching text
    // itself.
    QString reason = QStringLiteral("available");
    // The index picks the variant's first alternative, the answer text. When the optional is
    // emptied, respond notes the request and never calls back.
    std::optional<Answer> answer = Answer(std::in_place_index<0>, QStringLiteral("fake answer"));
    QStringList prompts;
    QList<std::optional<double>> temperatures;

    QString description() const override { return QStringLiteral("FakeModel"); }
    Availability availability() const override { return state; }
    QString reasonText() const override { return reason; }
    void respond(const QString& prompt, std::optional<double> temperature, QObject* context,
                 std::function<void(const Answer&)> done) override {
        prompts << prompt;
        temperatures << temperature;
        if (!answer)
            return;
        // Posts the callback so that it does not run inside respond, with a copy of the answer, so
        // a later change to the field does not reach a request already made.
        LLMMain::post(context, [done, a = *answer] { done(a); });
    }
};

// Tests the condition before handling events, so one that already holds returns at once. The limit
// is real time and has nothing to do with VirtualClock.
inline bool spinUntil(const std::function<bool()>& done, int ms = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        if (done())
            return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // A last look, for a condition that came true during the final round of events.
    return done();
}

// A temporary database, the LLM core's services over a recording port, a
// virtual clock and a loopback server with both stubs.
class LLMTest : public testing::Test {
protected:
    // The order matters: the database is opened before the settings and services, and the server
    // listens before any connection takes its address.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        ObjectStore::configure(MDBHelper::configuration(m_dir.filePath(QStringLiteral("default.sqlite"))));
        ObjectStore::open();
        // Fixes the retry settings, so that tests can count on at most 2 retries and a delay of 1
        // second on the virtual clock.
        SettingsStore::write(SettingsKey::llm_is_auto_retry, true);
        SettingsStore::write(SettingsKey::llm_auto_retry_max, qint64(2));
        SettingsStore::write(SettingsKey::llm_auto_retry_delay, 1.0);
        ASSERT_TRUE(server.listen());
        LLMStubs::install(server);
        global = std::make_unique<LLMGlobalVM>(port, QStringLiteral(QUILLON_TEST_RANKS));
        ollama = std::make_unique<LLMChatOllama>(network, *global);
        apple = std::make_unique<LLMChatApple>(onDevice, *global);
    }
    // The chat model goes while the database is still open, then events already queued are
    // handled, and only after that is this thread's connection closed.
    void TearDown() override {
        common.reset();
        QCoreApplication::processEvents();
        ObjectStore::closeThreadConnection();
    }

    // Refers to the fixture's own members and dereferences three pointers, so it is valid only
    // after SetUp and while the fixture lives.
    LLMChatServices services() { return {*global, clock, network, *ollama, *apple, {}}; }
    // Built on first use and then shared until TearDown, so repeated calls in a test reach the
    // same model and its state.
    LLMChatViewModel& commonModel() {
        if (!common)
            common = std::make_unique<LLMChatViewModel>(global->commonChannel(), services());
        return *common;
    }

    RLLMConnect addConnect(const QString& key, RLLMAPIProtocol proto, const QString& models, bool validated = true,
                           const QString& apiKey = {}) {
        RLLMConnect c;
        c.connectKey = key;
        c.name = key;
        c.proto = proto;
        // Both host fields point at the loopback server, so whichever one a protocol reads, the
        // request stays local.
        c.host = server.baseUrl().toString();
        c.hostOllama = server.baseUrl().toString();
        c.models = models;
        c.validated = validated;
        ObjectStore::write([&](WriteTxn& t) { t.add(c); });
        // The key is saved by a separate call once the record is stored. With the default empty
        // text nothing is saved.
        if (!apiKey.isEmpty())
            c.saveApiKey(apiKey);
        return c;
    }
    // A chat of the channel, stored as a role run or the chat box stores it.
    RLLMChat addChat(const RLLMChannel& channel, const QString& text, const std::optional<QString>& system = {},
                     const std::function<void(RLLMChat&)>& more = {}) {
        RLLMChat chat;
        // One above the highest id; an empty table gives 0 + 1 = 1.
        chat.id = ObjectStore::maxOf<RLLMChat, qint64>(QStringLiteral("id")).value_or(0) + 1;
        chat.channel = Link<RLLMChannel>::to(channel);
        chat.userContent = text;
        chat.systemPrompt = system;
        chat.loadingState = RLLMChatLoadingState::loading;
        chat.promptTokens = 12;
        // Runs after the defaults and before the write, so a test can override any field, the id
        // included.
        if (more)
            more(chat);
        ObjectStore::write([&](WriteTxn& t) { t.add(chat); });
        return chat;
    }
    // Dereferences without a check, so the chat must exist.
    static RLLMChat stored(qint64 id) { return *ObjectStore::object<RLLMChat>(id); }
    void setChannel(const std::function<void(RLLMChannel&)>& change) {
        // Called for its effect alone: the channel's record has to be in place before modify looks
        // it up by key.
        global->commonChannel();
        ObjectStore::write([&](WriteTxn& t) { t.modify<RLLMChannel>(LLMGlobalVM::kCommonChannelKey, change); });
    }
    // The JSON bodies the server got on a path, in order.
    QList<QJsonObject> bodies(const QString& path) const {
        QList<QJsonObject> out;
        for (const auto& request : server.requests())
            if (request.path == path)
                out << QJsonDocument::fromJson(request.body).object();
        return out;
    }

    // Members are destroyed in reverse order, so the models and services below go before the port,
    // clock, network and server they use, and the temporary folder goes last.
    QTemporaryDir m_dir;
    RecordingLLMPort port;
    VirtualClock clock;
    QNetworkAccessManager network;
    LoopbackHttpServer server;
    FakeOnDeviceModel onDevice;
    std::unique_ptr<LLMGlobalVM> global;
    std::unique_ptr<LLMChatOllama> ollama;
    std::unique_ptr<LLMChatApple> apple;
    std::unique_ptr<LLMChatViewModel> common;
};
