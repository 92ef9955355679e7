// SPDX-License-Identifier: GPL-3.0-or-later
// Views of outside text shown with an answer of one character repeated two
// million times (a model stuck on one token), on the offscreen platform: the
// project's memo pane, an LLM role's result window, the LLM window's memo
// box, a chat's row, the LLM logs, a row of the editor's table (its text and
// its translation) and text mode's document and answer panel. For each, the longest the main thread
// is held (the longest gap between turns of a zero-time timer, on the clock
// and in the thread's own time) while the view is made, shown, painted and
// resized three times. Target: under 100 ms each.
#include "EditorStandIns.h"
#include "SideBySide.h"
#include "SilentLLMPort.h"
#include "WidgetBenchMain.h"

#include "data/MDBHelper.h"
#include "data/RProject.h"
#include "docmodes/views/TaskEditorBigTextView.h"
#include "editor/views/TaskEditorView.h"
#include "llm/core/LLMChatApple.h"
#include "llm/core/LLMChatOllama.h"
#include "llm/core/LLMChatViewModel.h"
#include "llm/core/LLMConfViewModel.h"
#include "llm/core/LLMGlobalVM.h"
#include "llm/core/OnDeviceModel.h"
#include "llm/views/LLMChatViews.h"
#include "llm/views/LLMGlobalLogView.h"
#include "llm/views/LLMTestView.h"
#include "llm/views/LLMViews.h"
#include "platform/objectstore/ObjectStore.h"
#include "projectlist/views/ProjectMemoEditorView.h"
#include "velkkit/DateKit.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>

namespace {

const QString kProject = QStringLiteral("bench-outside-text");

QString stuckAnswer() {
    return QString(2'000'000, u'x');
}

// The main thread's time used so far: a stall's share of it is the view's
// work, whatever else the machine's cores are busy with.
qint64 threadCpuNs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// The longest the event loop was kept from a zero-time timer, on the clock
// and in the main thread's own time (on a busy machine the first includes
// the turns of other programs).
struct Stall {
    double wallMs = 0;
    double cpuMs = 0;
    Stall worse(const Stall& other) const { return {std::max(wallMs, other.wallMs), std::max(cpuMs, other.cpuMs)}; }
};

// The longest stalls while the view that make() returns is made, shown,
// painted and resized; the view is deleted after.
Stall longestStall(const std::function<QWidget*()>& make) {
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    qint64 lastCpu = threadCpuNs();
    qint64 longest = 0;
    qint64 longestCpu = 0;
    QTimer tick;
    tick.setInterval(0);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        const qint64 nowCpu = threadCpuNs();
        longest = std::max(longest, now - last);
        longestCpu = std::max(longestCpu, nowCpu - lastCpu);
        last = now;
        lastCpu = nowCpu;
    });
    tick.start();
    QCoreApplication::processEvents();
    std::unique_ptr<QWidget> view;
    QTimer::singleShot(0, [&] {
        view.reset(make());
        view->resize(500, 400);
        view->show();
    });
    const auto turn = [](int ms) {
        QElapsedTimer spent;
        spent.start();
        while (spent.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    };
    turn(300);
    for (const int width : {640, 420, 560}) {
        QTimer::singleShot(0, [&, width] { view->resize(width, 380); });
        turn(150);
    }
    tick.stop();
    view.reset();
    QCoreApplication::processEvents();
    return {double(longest) / 1e6, double(longestCpu) / 1e6};
}

void putProject(const QString& memo) {
    RProject p;
    p.projectId = kProject;
    p.fileName = QStringLiteral("Stuck model.mp4");
    p.memo = memo;
    ObjectStore::write([&](WriteTxn& txn) { txn.put(p); });
}

void report(benchmark::State& state, const char* view, const Stall& worst) {
    state.counters["worst_stall_ms"] = worst.wallMs;
    state.counters["worst_stall_cpu_ms"] = worst.cpuMs;
    std::printf("%s with 2,000,000 \"x\": longest main-thread stall %.1f ms, %.1f ms of it the thread's own"
                " (target < 100 ms)\n",
                view, worst.wallMs, worst.cpuMs);
}

void BM_MemoPane(benchmark::State& state) {
    putProject(stuckAnswer());
    Stall worst;
    for (auto _ : state)
        worst = worst.worse(longestStall([] { return new ProjectMemoEditorView(kProject); }));
    report(state, "memo pane", worst);
}
BENCHMARK(BM_MemoPane)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RoleResultWindow(benchmark::State& state) {
    putProject(QString());
    Stall worst;
    for (auto _ : state)
        worst = worst.worse(longestStall([] { return new TextWindow(stuckAnswer(), kProject); }));
    report(state, "role result window", worst);
}
BENCHMARK(BM_RoleResultWindow)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LLMMemoBox(benchmark::State& state) {
    putProject(stuckAnswer());
    Stall worst;
    for (auto _ : state)
        worst = worst.worse(longestStall([] { return new LLMProjectMemoView(kProject); }));
    report(state, "LLM window's memo box", worst);
}
BENCHMARK(BM_LLMMemoBox)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ChatRow(benchmark::State& state) {
    SilentLLMPort port;
    LLMTimerClock clock;
    QNetworkAccessManager network;
    NoOnDeviceModel onDevice;
    LLMGlobalVM global(port);
    LLMChatOllama ollama(network, global);
    LLMChatApple apple(onDevice, global);
    LLMConfViewModel conf(LLMConfViewModel::Services{global, network, ollama, apple}, LLMConfDialogs{});
    const RLLMChannel channel = global.commonChannel();
    RLLMChat chat;
    chat.id = 1;
    chat.channel = Link<RLLMChannel>::to(channel);
    chat.createTime = QDateTime::currentDateTime();
    chat.userContent = stuckAnswer();
    chat.aiContent = stuckAnswer();
    chat.aiError = stuckAnswer();
    chat.systemPrompt = stuckAnswer();
    ObjectStore::write([&](WriteTxn& txn) { txn.put(chat); });
    const LLMChatServices services{global, clock, network, ollama, apple, {}};
    Stall worst;
    for (auto _ : state) {
        auto vm = std::make_unique<LLMChatViewModel>(global.commonChannel(), services);
        worst = worst.worse(longestStall([&] { return new LLMChatContainerView(*vm, conf, [] {}); }));
    }
    report(state, "chat row", worst);
}
BENCHMARK(BM_ChatRow)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LLMLogs(benchmark::State& state) {
    SilentLLMPort port;
    LLMGlobalVM global(port);
    global.appendLog(stuckAnswer());
    Stall worst;
    for (auto _ : state)
        worst = worst.worse(longestStall([&] { return new LLMGlobalLogView(global, false); }));
    report(state, "LLM logs", worst);
}
BENCHMARK(BM_LLMLogs)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// The editor's long task, its third row holding the answer as its text and
// its translation; in text mode its document and answer panel hold it too.
struct StuckTask : LongTask {
    explicit StuckTask(RTaskViewStyle style)
        : LongTask(true, [](RSubtitle& row, int i) {
              if (i == 2)
                  row.text = row.text1 = stuckAnswer();
          }) {
        task.taskViewStyle = style;
        task.taskViewTextResult = stuckAnswer();
        task.taskViewTextAssiatant = stuckAnswer();
        task.taskViewTextResult1Show = true;
        ObjectStore::write([&](WriteTxn& txn) { txn.put(task); });
        QCoreApplication::processEvents();
    }
};

void BM_EditorTableRow(benchmark::State& state) {
    StuckTask fixture(RTaskViewStyle::table);
    auto vm = fixture.open();
    Stall worst;
    for (auto _ : state)
        worst = worst.worse(longestStall([&] { return new TaskEditorView(*vm); }));
    report(state, "editor table row (text and translation)", worst);
}
BENCHMARK(BM_EditorTableRow)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TextModeAnswer(benchmark::State& state) {
    StuckTask fixture(RTaskViewStyle::texteditor);
    auto vm = fixture.open();
    Stall worst;
    for (auto _ : state)
        worst = worst.worse(longestStall([&] { return new TaskEditorBigTextView(*vm); }));
    report(state, "text mode's document and answer panel", worst);
}
BENCHMARK(BM_TextModeAnswer)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return runWindowsInOwnHomeWithDatabase(argc, argv);
}
