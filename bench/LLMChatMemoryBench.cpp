// SPDX-License-Identifier: GPL-3.0-or-later
// A long conversation in the chat box, on the offscreen platform: 500
// exchanges typed and answered by an OpenAI-compatible stand-in on
// 127.0.0.1 (each answer some 2,000 characters), the chat's container shown
// throughout. The resident memory is read (after the allocator has given back
// what it can) once 100 exchanges warmed everything up, again after 500 and
// after Clean. Target: flat, "growth_kb_per_exchange" under 20 kB from the
// 100th exchange to the 500th (the chat keeps its latest 120 exchanges), and
// Clean giving back what the rows held.
#include "BenchLLM.h"
#include "PeakMemory.h"
#include "WidgetBenchMain.h"

#include "support/LoopbackHttpServer.h"

#include "data/LLMRTables.h"
#include "llm/core/LLMChatViewModel.h"
#include "llm/core/LLMDBHelper.h"
#include "llm/views/LLMChatViews.h"
#include "platform/objectstore/ObjectStore.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <malloc.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kExchanges = 500;
// Must stay below kExchanges: otherwise the warm reading is never taken and keeps its -1, and the
// divisor kExchanges - kWarm is no longer positive.
constexpr int kWarm = 100;

// What the process holds once the allocator gave back what it could.
qint64 residentKb() {
    // Pages that free() left in the heap still count as resident, so without the trim a reading
    // would mix live data with the allocator's reserve.
    malloc_trim(0);
    return PeakMemory::statusKb("VmRSS");
}

// The body of one non-streamed chat completion. The repeated sentence has 51 characters, so 38 of
// them make 1,938, and "Answer 1. " brings the first answer to 1,948. The number makes each text
// and id differ from the others.
QByteArray answerOf(int n) {
    const QString text = QStringLiteral("Answer %1. ").arg(n) +
                         QStringLiteral("The speaker says the next line should start later. ").repeated(38);
    const QJsonObject message{{"role", "assistant"}, {"content", text}};
    const QJsonObject choice{{"index", 0}, {"message", message}, {"finish_reason", "stop"}};
    const QJsonObject usage{{"prompt_tokens", 40}, {"completion_tokens", 400}, {"total_tokens", 440}};
    return QJsonDocument(QJsonObject{{"id", QStringLiteral("c%1").arg(n)},
                                     {"object", "chat.completion"},
                                     {"model", "m"},
                                     {"choices", QJsonArray{choice}},
                                     {"usage", usage}})
        .toJson(QJsonDocument::Compact);
}

// done() is asked before the deadline, so a condition met during the last turn still counts as
// success. Events are processed here because the exchange advances through this thread's event
// loop; a plain sleep would stall it.
bool spinUntil(const std::function<bool()>& done) {
    QDeadlineTimer hang(120000);
    while (!done()) {
        if (hang.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

void BM_ChatMemoryOverALongConversation(benchmark::State& state) {
    LoopbackHttpServer server;
    if (!server.listen()) {
        state.SkipWithError("no loopback server");
        return;
    }
    int served = 0;
    server.setRoute(QStringLiteral("/v1/chat/completions"), [&](const LoopbackHttpServer::Request&) {
        return LoopbackHttpServer::json(answerOf(++served));
    });
    BenchLLM llm;
    LLMGlobalVM& global = llm.global;
    RLLMConnect connect;
    connect.connectKey = QStringLiteral("stand-in");
    connect.name = connect.connectKey;
    connect.proto = RLLMAPIProtocol::chatgpt;
    // The base URL is read only after listen() has succeeded.
    connect.host = server.baseUrl().toString();
    connect.models = QStringLiteral("m");
    connect.validated = true;
    // Chats and connections left in the database are removed first, so the conversation starts
    // with no stored exchanges and with this connection alone.
    ObjectStore::write([&](WriteTxn& t) {
        t.removeAll<RLLMChat>();
        t.removeAll<RLLMConnect>();
        t.add(connect);
    });
    global.commonChannel();
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RLLMChannel>(LLMGlobalVM::kCommonChannelKey, [&](RLLMChannel& c) {
            c.connect = Link<RLLMConnect>::to(connect);
            c.model = QStringLiteral("m");
        });
    });
    const LLMChatServices services = llm.services();
    for (auto _ : state) {
        // The channel is fetched again here, after the write that gave it its connection and
        // model.
        auto vm = std::make_unique<LLMChatViewModel>(global.commonChannel(), services);
        auto chat = std::make_unique<LLMChatContainerView>(*vm, llm.conf, [] {});
        chat->resize(500, 350);
        chat->show();
        qint64 warm = -1;
        for (int i = 0; i < kExchanges; ++i) {
            vm->setUserText(QStringLiteral("Question %1: what does line %2 of the transcript say?").arg(i).arg(i));
            vm->send();
            // Exchanges run strictly one after another: the next question is set only once no chat
            // is being sent.
            if (!spinUntil([&] { return !vm->sendingRChat(); })) {
                state.SkipWithError("an answer never came");
                return;
            }
            // The server lives in the measured process, so the requests it records would otherwise
            // show up as growth of the chat.
            server.clearRequests();
            // What the program's own event loop deletes between two exchanges.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // True at i = 99, after the hundredth answer and its cleanup.
            if (i + 1 == kWarm)
                warm = residentKb();
        }
        QCoreApplication::processEvents();
        const qint64 after = residentKb();
        vm->clearChat();
        // Several turns, since handling one event may post others that run only in a later turn.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        // processEvents() alone, with no event loop running, leaves deleteLater() objects alive,
        // and they would still count in the cleaned reading.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const qint64 cleaned = residentKb();
        // For example, 100,000 kB warm and 104,000 kB after give 4,000 / 400 = 10 kB an exchange;
        // a process that shrank gives a negative figure.
        const double perExchange = double(after - warm) / double(kExchanges - kWarm);
        state.counters["warm_mb"] = double(warm) / 1024.0;
        state.counters["after_mb"] = double(after) / 1024.0;
        state.counters["cleaned_mb"] = double(cleaned) / 1024.0;
        state.counters["growth_kb_per_exchange"] = perExchange;
        // The row count is read after clearChat(), so it tells what Clean left.
        std::printf("chat of %d exchanges (answers of about 2,000 characters): resident %.1f MB after %d, "
                    "%.1f MB after %d (%.1f kB an exchange), %.1f MB after Clean; rows kept %lld "
                    "(target < 20 kB an exchange)\n",
                    kExchanges, double(warm) / 1024.0, kWarm, double(after) / 1024.0, kExchanges, perExchange,
                    double(cleaned) / 1024.0, static_cast<long long>(vm->rows().size()));
        // The view goes first because it was built on a reference to the view model.
        chat.reset();
        vm.reset();
    }
}
// One iteration is a whole conversation; a second would start in an already warmed process and
// overwrite the counters.
BENCHMARK(BM_ChatMemoryOverALongConversation)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return runWindowsInOwnHomeWithDatabase(argc, argv);
}
