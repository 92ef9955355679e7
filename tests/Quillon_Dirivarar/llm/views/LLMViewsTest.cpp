// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration window's view over the real models and the loopback
// stubs: the connection table's test buttons and the activated section's
// writes to the common channel; the result window's append.
#include "../core/LLMFixture.h"
#include "Quillon_Dirivarar/shared/ui/LaidOutText.h"

#include "llm/core/LLMChatViewModel.h"
#include "llm/core/LLMConfViewModel.h"
#include "llm/views/LLMChatViews.h"
#include "llm/views/LLMGlobalLogView.h"
#include "llm/views/LLMTestView.h"
#include "llm/views/LLMViews.h"
#include "shared/ui/ShownText.h"
#include "velkkit/MText.h"
#include "velkkit/VelkAlert.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTcpServer>
#include <QTimer>

namespace {

class LLMViewsTest : public LLMTest {
protected:
    void SetUp() override {
        LLMTest::SetUp();
        SettingsStore::write(SettingsKey::llm_is_auto_retry, false);
        LLMConfDialogs dialogs;
        dialogs.confirmDelete = [] { return true; };
        conf =
            std::make_unique<LLMConfViewModel>(LLMConfViewModel::Services{*global, network, *ollama, *apple}, dialogs);
    }
    void TearDown() override {
        view.reset();
        conf.reset();
        LLMTest::TearDown();
    }
    LLMConfView& shown() {
        conf->loadConnections();
        view = std::make_unique<LLMConfView>(*conf, commonModel());
        view->show();
        return *view;
    }
    static void choose(QComboBox* picker, int index) {
        picker->setCurrentIndex(index);
        emit picker->activated(index);
    }

    std::unique_ptr<LLMConfViewModel> conf;
    std::unique_ptr<LLMConfView> view;
};

// While one test runs the other rows' buttons wait; the running row's button
// stops it.
TEST_F(LLMViewsTest, EveryTestButtonWaitsWhileOneTestRuns) {
    addConnect("a", RLLMAPIProtocol::chatgpt, "gpt-a", false);
    addConnect("b", RLLMAPIProtocol::chatgpt, "gpt-b", false);
    LLMConfView& v = shown();
    ASSERT_TRUE(v.testButton("a") && v.testButton("b"));
    EXPECT_FALSE(v.findChild<QLabel*>("validated:a")->isVisibleTo(&v));

    v.testButton("a")->click();
    EXPECT_TRUE(v.testButton("a")->isEnabled());
    EXPECT_EQ(v.testButton("a")->text(), MText::sysStop()); // the running row says so, and stops it
    EXPECT_FALSE(v.testButton("b")->isEnabled());

    ASSERT_TRUE(spinUntil([&] { return !conf->isTesting(); }));
    EXPECT_TRUE(v.testButton("a")->isEnabled());
    EXPECT_TRUE(v.testButton("b")->isEnabled());
    EXPECT_TRUE(v.findChild<QLabel*>("validated:a")->isVisibleTo(&v));
    EXPECT_FALSE(v.findChild<QLabel*>("validated:b")->isVisibleTo(&v));
    ASSERT_EQ(port.alerts.size(), 1);
    EXPECT_TRUE(port.alerts[0].contains("Connect success"));
}

// A server that never answers: the test is stopped by its own button at once,
// and its answer, whenever it would come, says nothing.
TEST_F(LLMViewsTest, ATestOfAServerThatNeverAnswersIsStopped) {
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    RLLMConnect c = addConnect("s", RLLMAPIProtocol::chatgpt, "gpt-s", false);
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RLLMConnect>(QStringLiteral("s"), [&](RLLMConnect& stored) {
            stored.host = QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort());
        });
    });
    LLMConfView& v = shown();
    v.testButton("s")->click();
    ASSERT_TRUE(conf->isTesting());
    ASSERT_TRUE(spinUntil([&] { return silent.hasPendingConnections(); }));
    v.testButton("s")->click();
    EXPECT_FALSE(conf->isTesting());
    EXPECT_EQ(v.testButton("s")->text(), MText::sysTest());
    EXPECT_TRUE(v.testButton("s")->isEnabled());
    EXPECT_TRUE(port.alerts.isEmpty());
}

TEST_F(LLMViewsTest, KeyFieldIsMaskedAndGoesToTheKeychain) {
    addConnect("a", RLLMAPIProtocol::chatgpt, "gpt-a", true);
    LLMConfView& v = shown();
    auto* field = v.findChild<QLineEdit*>("apiKey:a");
    ASSERT_TRUE(field);
    EXPECT_EQ(field->echoMode(), QLineEdit::Password);
    field->setText("sk-typed");
    emit field->editingFinished();
    RLLMConnect stored = *ObjectStore::object<RLLMConnect>(QStringLiteral("a"));
    EXPECT_EQ(stored.loadApiKey(), QStringLiteral("sk-typed"));
    EXPECT_FALSE(stored.validated); // a new key needs a new test
    EXPECT_EQ(ObjectStore::count<RLLMConnect>(Query().where(QStringLiteral("apiKey"), QStringLiteral("sk-typed"))), 0);
}

TEST_F(LLMViewsTest, ActivatedSectionWritesTheCommonChannel) {
    addConnect("a", RLLMAPIProtocol::chatgpt, "m1;m2", true);
    addConnect("u", RLLMAPIProtocol::chatgpt, "x", false); // not validated: not offered
    LLMConfView& v = shown();
    ASSERT_EQ(v.connectionPicker()->count(), 1);
    choose(v.connectionPicker(), 0);
    auto channel = [] { return *ObjectStore::object<RLLMChannel>(LLMGlobalVM::kCommonChannelKey); };
    EXPECT_EQ(channel().connect.key(), QStringLiteral("a"));
    EXPECT_EQ(channel().model, QStringLiteral("m1")); // the first model of the connection
    ASSERT_EQ(v.modelPicker()->count(), 3);           // the empty entry, then m1 and m2
    choose(v.modelPicker(), 2);
    EXPECT_EQ(channel().model, QStringLiteral("m2"));
    choose(v.modelPicker(), 0);
    EXPECT_EQ(channel().model, std::nullopt);
    choose(v.temperaturePicker(), 3);
    EXPECT_NEAR(channel().temper, 0.3f, 1e-6);
    EXPECT_EQ(v.temperaturePicker()->count(), 11);
}

TEST_F(LLMViewsTest, ResultWindowAppendsToTheMemoAndCloses) {
    RProject project;
    project.projectId = "p";
    project.memo = "old";
    ObjectStore::write([&](WriteTxn& t) { t.add(project); });
    QPointer<TextWindow> window = new TextWindow("first", QStringLiteral("p"));
    window->show();
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    window->setText("edited");
    window->appendToMemo();
    QCoreApplication::processEvents();
    EXPECT_EQ(ObjectStore::object<RProject>(QStringLiteral("p"))->memo, QStringLiteral("old\nedited"));
    ASSERT_TRUE(spinUntil([&] { return window.isNull(); }));

    // Without a project the append is not offered at all.
    auto* alone = new TextWindow("x", std::nullopt);
    EXPECT_FALSE(alone->findChild<QAction*>("appendAction"));
    delete alone;
}

// An answer of one character two million times (a model stuck on one token)
// in every LLM view that shows outside text: the memo box, a role's result
// window, a chat's row and the logs lay out a bounded part of it, the event
// loop answers, and the stored texts stay whole: the memo is not written back
// cut, the result window copies, appends and saves the whole answer.
TEST_F(LLMViewsTest, AnAnswerOfOneRepeatedTokenIsLaidOutInPartAndKeptWhole) {
    const QString stuck(2'000'000, u'x');
    RProject project;
    project.projectId = "stuck";
    project.memo = stuck;
    ObjectStore::write([&](WriteTxn& t) { t.add(project); });
    RLLMChat chat;
    chat.id = 1;
    chat.channel = Link<RLLMChannel>::to(global->commonChannel());
    chat.createTime = QDateTime::currentDateTime();
    chat.userContent = stuck;
    chat.aiContent = stuck;
    chat.aiError = stuck;
    chat.systemPrompt = stuck;
    chat.loadingState = RLLMChatLoadingState::finish;
    ObjectStore::write([&](WriteTxn& t) { t.put(chat); });
    global->appendLog(stuck);

    shown();
    LLMChatViewModel chatModel(global->commonChannel(), services());
    struct Shown {
        const char* what;
        std::unique_ptr<QWidget> view;
    };
    Shown views[] = {
        {"memo box", std::make_unique<LLMProjectMemoView>(QStringLiteral("stuck"))},
        {"result window", std::make_unique<TextWindow>(stuck, QStringLiteral("stuck"))},
        {"chat", std::make_unique<LLMChatContainerView>(chatModel, *conf, [] {})},
        {"logs", std::make_unique<LLMGlobalLogView>(*global, false)},
    };
    for (Shown& shownView : views) {
        shownView.view->resize(500, 400);
        shownView.view->show();
        bool answered = false;
        QTimer::singleShot(0, [&] { answered = true; });
        EXPECT_TRUE(spinUntil([&] { return answered; })) << shownView.what;
        EXPECT_TRUE(LaidOutText::allBounded(shownView.view.get())) << shownView.what;
    }
    // The chat's row shows the answer, cut, with its ellipsis.
    const auto rows = static_cast<LLMChatContainerView*>(views[2].view.get())->list()->rowViews();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows.first()->answerLabel()->text().endsWith(ShownText::kEllipsis));

    auto* result = static_cast<TextWindow*>(views[1].view.get());
    EXPECT_EQ(result->text(), stuck);
    const QString path = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                             .filePath(QStringLiteral("stuck answer.txt"));
    ASSERT_TRUE(result->saveTo(path));
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.size(), stuck.size());
    saved.close();
    saved.remove();
    EXPECT_EQ(ObjectStore::object<RProject>(QStringLiteral("stuck"))->memo, stuck);
    views[1].view.release()->setAttribute(Qt::WA_DeleteOnClose, false);
    // The memo already holds more than a memo takes: the append is refused
    // with one alert, and the answer stays whole in its window.
    QStringList told;
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* shown = qobject_cast<VelkAlert*>(window);
            if (!shown || !shown->isVisible())
                continue;
            told << shown->messageText() + shown->informativeText();
            shown->reject();
        }
    });
    answer.start();
    result->appendToMemo();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !told.isEmpty(); }, 10000));
    answer.stop();
    EXPECT_EQ(told.size(), 1) << told.join(u'|').toStdString();
    EXPECT_EQ(ObjectStore::object<RProject>(QStringLiteral("stuck"))->memo, stuck);
    EXPECT_EQ(result->text(), stuck);
    delete result;
}

} // namespace
