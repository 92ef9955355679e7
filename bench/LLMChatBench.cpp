// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the chat of a channel with 20,000 stored exchanges, on the offscreen
// platform: the chat model made (its newest page of ten read), the chat's
// container made and shown, and its first picture painted. Target: under
// 100 ms. "model_worst_ms" is the chat model's share; "page_worst_ms" is one
// further older page, which must cost as little as the first (the page query
// reads its ten and counts the rest, whatever the channel's length).
#include "SideBySide.h"
#include "BenchLLM.h"
#include "WidgetBenchMain.h"

#include "data/MDBHelper.h"
#include "llm/core/LLMChatApple.h"
#include "llm/core/LLMChatOllama.h"
#include "llm/core/LLMChatViewModel.h"
#include "llm/core/LLMConfViewModel.h"
#include "llm/core/LLMGlobalVM.h"
#include "llm/core/OnDeviceModel.h"
#include "llm/views/LLMChatViews.h"
#include "platform/objectstore/ObjectStore.h"
#include "velkkit/DateKit.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

constexpr int kChats = 20'000;

// Exchanges as a long chat leaves them: questions and answers of a few lines,
// every twentieth failed, a few with a system prompt.
void fillChannel(const RLLMChannel& channel) {
    if (ObjectStore::count<RLLMChat>() >= kChats)
        return;
    QList<RLLMChat> chats;
    chats.reserve(kChats);
    const QDateTime start = QDateTime::currentDateTime().addDays(-60);
    for (int i = 0; i < kChats; ++i) {
        RLLMChat chat;
        chat.id = i + 1;
        chat.channel = Link<RLLMChannel>::to(channel);
        chat.createTime = start.addSecs(i * 60);
        chat.userContent = QStringLiteral("Question %1: what does line %2 of the transcript say?").arg(i).arg(i % 300);
        if (i % 20 == 0)
            chat.aiError = QStringLiteral("The service answered 500.");
        else
            chat.aiContent = QStringLiteral("Answer %1.\nIt says what the speaker meant, in two short lines.").arg(i);
        if (i % 50 == 0)
            chat.systemPrompt = QStringLiteral("You are a careful editor of subtitles.");
        chat.promptTokens = 15;
        chat.completionTokens = 20;
        chats << chat;
    }
    ObjectStore::write([&](WriteTxn& txn) { txn.addAll(chats); });
}

double msSince(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

void BM_OpenChatToFirstPaint(benchmark::State& state) {
    BenchLLM llm;
    LLMGlobalVM& global = llm.global;
    LLMConfViewModel& conf = llm.conf;
    const RLLMChannel channel = global.commonChannel();
    fillChannel(channel);
    const LLMChatServices services = llm.services();
    double worst = 0;
    double worstModel = 0;
    double worstPage = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        auto vm = std::make_unique<LLMChatViewModel>(global.commonChannel(), services);
        const double modelMs = msSince(timer);
        auto chat = std::make_unique<LLMChatContainerView>(*vm, conf, [] {});
        chat->resize(500, 350);
        chat->show();
        QImage picture = chat->grab().toImage();
        benchmark::DoNotOptimize(picture.constBits());
        const double ms = msSince(timer);
        state.PauseTiming();
        QElapsedTimer page;
        page.start();
        vm->loadRows();
        worstPage = std::max(worstPage, msSince(page));
        if (vm->rows().size() != 2 * LLMChatViewModel::kPageSize || vm->prevRowsCount() != kChats - 20 ||
            vm->rows().last().id != kChats)
            state.SkipWithError("the newest pages are not the ones shown");
        worst = std::max(worst, ms);
        worstModel = std::max(worstModel, modelMs);
        chat.reset();
        vm.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["worst_ms"] = worst;
    state.counters["model_worst_ms"] = worstModel;
    state.counters["page_worst_ms"] = worstPage;
    std::printf("chat over %d stored exchanges, open to first paint: worst %.1f ms, of which the chat model "
                "%.1f ms; one older page %.1f ms (target < 100 ms)\n",
                kChats, worst, worstModel, worstPage);
}
BENCHMARK(BM_OpenChatToFirstPaint)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return runWindowsInOwnHomeWithDatabase(argc, argv);
}
