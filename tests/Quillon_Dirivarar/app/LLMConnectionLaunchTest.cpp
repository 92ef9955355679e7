// SPDX-License-Identifier: GPL-3.0-or-later
// Where role runs send the user's text, as the launch wires the LLM window,
// the chat window and the editors' "LLM" tab, against loopback stand-ins of
// an OpenAI-compatible service and an Ollama server that record every
// request: an edited host gets the next run (once the connection is tested
// again), a connection chosen in a chat window is the one the next run and
// the LLM window use, with a model of that connection, the quick panel
// follows the table and text switch, and a run the service does not answer
// says so once beside its rows' failure flags, which go with the next answer
// written into them.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppDesktop.h"
#include "app/AppEditorWin.h"
#include "app/AppLLM.h"
#include "app/AppModels.h"
#include "app/AppPipeline.h"
#include "docmodes/TaskTextResult.h"
#include "editor/ServiceAnswers.h"
#include "editor/TaskEditorViewModel.h"
#include "editor/views/SubtitleTableView.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/views/EditorTopToolbar.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "llm/core/LLMChatViewModel.h"
#include "llm/core/LLMGlobalVM.h"
#include "llm/views/LLMChatViews.h"
#include "llm/views/LLMViews.h"
#include "pipeline/GlobalViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "projectlist/ProjectMemoEditorViewModel.h"
#include "projectlist/views/ProjectArea.h"
#include "projectlist/views/ProjectMemoEditorView.h"
#include "projectlist/views/ProjectOptionsColumn.h"
#include "settings/SettingsKeys_LLM.h"
#include "shell/ShellState.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MWinKit.h"
#include "shell/views/MainWin.h"
#include "stubs/LLMStubs.h"
#include "support/WholeTexts.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "support/WindowWait.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>

namespace {

const QString kRoleKey = QStringLiteral("translate-rows");
const QString kTextRoleKey = QStringLiteral("summary-text");
const QString kMemoRoleKey = QStringLiteral("summary-table");
const QString kSrtRoleKey = QStringLiteral("lines-srt");
const QString kNewTaskRoleKey = QStringLiteral("reformat-srt");

class LLMConnectionLaunchTest : public AppSessionTest {
protected:
    void SetUp() override {
        SettingsStore::write(SettingsKey::llm_is_auto_retry, false);
        ASSERT_TRUE(hostA.listen());
        ASSERT_TRUE(hostB.listen());
        LLMStubs::install(hostA);
        LLMStubs::install(hostB);
        ObjectStore::write([](WriteTxn& t) {
            t.removeAll<RLLMConnect>();
            t.removeAll<RLLMChat>();
            t.removeAll<RLLMRole>();
            RLLMRole role;
            role.roleKey = kRoleKey;
            role.name = QStringLiteral("Translate Rows");
            role.rule = RLLMRoleProcessRule::selectedEach;
            role.resultRule = RLLMRoleResultRule::rowTranslate;
            role.messageTemplate = QStringLiteral("{{ st.text }}");
            role.instructions = QStringLiteral("Translate each line.");
            role.quickAccess = true;
            t.put(role);
            // Copies of the built-in roles that write the text mode's panel,
            // a project's memo, many rows at once and a new task.
            const auto copy = [&](const QString& key, const QString& name, RLLMRoleProcessRule rule,
                                  RLLMRoleResultRule result, const QString& tmpl) {
                RLLMRole other = role;
                other.roleKey = key;
                other.name = name;
                other.rule = rule;
                other.resultRule = result;
                other.messageTemplate = tmpl;
                t.put(other);
            };
            const QString allRows = QStringLiteral("{% for s in subtitles %}{{ s.text }}\n{% endfor %}");
            copy(kTextRoleKey, QStringLiteral("Summary (Text Mode)"), RLLMRoleProcessRule::textModeContent,
                 RLLMRoleResultRule::textModeRight, role.messageTemplate);
            copy(kMemoRoleKey, QStringLiteral("🔑 Summary (Table View)"), RLLMRoleProcessRule::projectAll,
                 RLLMRoleResultRule::projectMemo, allRows);
            copy(kSrtRoleKey, QStringLiteral("Translate Multiple Lines at Once (SRT)"),
                 RLLMRoleProcessRule::selectedSrt, RLLMRoleResultRule::srt1, allRows);
            copy(kNewTaskRoleKey, QStringLiteral("📕 Sentence Reformatting (SRT)"), RLLMRoleProcessRule::projectAllSrt,
                 RLLMRoleResultRule::srtc, allRows);
        });
        // Everything the LLM views and the common chat follow has arrived.
        QTest::qWait(50);
    }
    void TearDown() override {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* win = qobject_cast<LLMChatWin*>(widget); win && win->isVisible())
                win->close();
        QApplication::processEvents();
    }

    static void addConnection(const QString& key, const QString& name, RLLMAPIProtocol proto, const QString& host,
                              const QString& models) {
        RLLMConnect c;
        c.connectKey = key;
        c.name = name;
        c.proto = proto;
        if (proto == RLLMAPIProtocol::ollama)
            c.hostOllama = host;
        else
            c.host = host;
        c.models = models;
        c.validated = true;
        c.state = RLLMConnectState::inited;
        ObjectStore::write([&](WriteTxn& t) { t.put(c); });
    }
    // The common channel on that connection and model, as the LLM window's pickers leave it.
    static void activate(const QString& key, const QString& model) {
        LLMConfView* view = confView();
        ASSERT_TRUE(view);
        ASSERT_TRUE(QTest::qWaitFor([&] { return view->connectionPicker()->findData(key) >= 0; }, 15000));
        view->connectionPicker()->setCurrentIndex(view->connectionPicker()->findData(key));
        emit view->connectionPicker()->activated(view->connectionPicker()->currentIndex());
        const int modelIndex = view->modelPicker()->findData(model);
        ASSERT_GE(modelIndex, 0);
        view->modelPicker()->setCurrentIndex(modelIndex);
        emit view->modelPicker()->activated(modelIndex);
    }
    static LLMConfView* confView() {
        auto* win = qobject_cast<LLMConfWin*>(session().desktop().windows().showLLMConfWin());
        return win ? win->view() : nullptr;
    }
    // The chat requests a stand-in got, with the model each named.
    static QStringList chatModels(const LoopbackHttpServer& server, const QString& path) {
        QStringList models;
        for (const LoopbackHttpServer::Request& r : server.requests())
            if (r.path == path)
                models << QJsonDocument::fromJson(r.body).object().value(QStringLiteral("model")).toString();
        return models;
    }
    static QList<RSubtitle> rows(const QString& taskId) {
        return ObjectStore::objects<RSubtitle>(Query().where(QStringLiteral("taskId"), taskId).orderBy("oid"));
    }

    // An editor on a new project of two rows, with its "LLM" tab shown.
    struct Opened {
        ProjectEditorWin* win = nullptr;
        TaskEditorViewModel* editor = nullptr;
        QuickLLMView* panel = nullptr;
        QString taskId;
    };
    static Opened openEditor(const QString& name) {
        Opened opened;
        const QString projectId = addTranscribedProject(name);
        const auto project = ObjectStore::object<RProject>(projectId);
        const auto task = ObjectStore::object<RTask>(projectId + QStringLiteral("-task"));
        if (!project || !task)
            return opened;
        opened.taskId = task->taskId;
        session().editors().open(*project, *task, false, std::nullopt);
        EditorTabHost* tabs = session().mainWindow().tabHost();
        if (!QTest::qWaitFor([&] { return tabs->page(projectId) != nullptr; }, 5000))
            return opened;
        opened.win = qobject_cast<ProjectEditorWin*>(tabs->page(projectId));
        opened.editor = opened.win ? opened.win->session().taskEditor() : nullptr;
        if (!opened.editor)
            return opened;
        opened.editor->inspectorView = InspectorViewObject::llmRole;
        emit opened.editor->changed();
        if (!QTest::qWaitFor([&] { return opened.win->findChild<QuickLLMView*>() != nullptr; }, 3000))
            return opened;
        opened.panel = opened.win->findChild<QuickLLMView*>();
        return opened;
    }
    // Both rows selected, then the role's run button in the "LLM" tab.
    static void runOnBothRows(const Opened& opened, const QString& roleKey = kRoleKey) {
        QSet<qint64> ids;
        for (const RSubtitle& row : rows(opened.taskId))
            ids.insert(row.id);
        opened.editor->setStSelection(ids);
        QPushButton* run = opened.panel->runButton(roleKey);
        ASSERT_TRUE(run);
        run->click();
    }
    // A reply that never comes: the request is held open until its client closes it.
    static LoopbackHttpServer::Reply heldOpen() {
        LoopbackHttpServer::Reply silent;
        silent.silent = true;
        return silent;
    }
    static bool batchEnded() { return !session().llm().global().isBatchRunning(); }
    // An editor as openEditor opens it, whose runs host A answers with the reply.
    Opened openAnsweredBy(const LoopbackHttpServer::Reply& reply, const QString& name) {
        hostA.setRoute(QStringLiteral("/v1/chat/completions"),
                       [&reply](const LoopbackHttpServer::Request&) { return reply; });
        addConnection(QStringLiteral("a"), QStringLiteral("A"), RLLMAPIProtocol::chatgpt, hostA.baseUrl().toString(),
                      QStringLiteral("gpt-test"));
        activate(QStringLiteral("a"), QStringLiteral("gpt-test"));
        return openEditor(name);
    }
    // The run is over and each of the two rows carries a failure's mark.
    static bool endedWithBothRowsFlagged(const QString& taskId) {
        const QList<RSubtitle> now = rows(taskId);
        return batchEnded() && now.size() == 2 && now.first().warn && now.last().warn;
    }

    LoopbackHttpServer hostA;
    LoopbackHttpServer hostB;
};

TEST_F(LLMConnectionLaunchTest, AnEditedHostGetsTheNextRoleRun) {
    addConnection(QStringLiteral("a"), QStringLiteral("A"), RLLMAPIProtocol::chatgpt, hostA.baseUrl().toString(),
                  QStringLiteral("gpt-test"));
    activate(QStringLiteral("a"), QStringLiteral("gpt-test"));
    Opened opened = openEditor(QStringLiteral("edited-host"));
    ASSERT_TRUE(opened.panel);

    runOnBothRows(opened);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return chatModels(hostA, QStringLiteral("/v1/chat/completions")).size() == 2 && batchEnded(); }, 30000));
    EXPECT_EQ(rows(opened.taskId).first().text1, QStringLiteral("Echo: hello there"));

    // The host cell now names B: the mark goes, as the connection is not tested there.
    LLMConfView* view = confView();
    auto* hostCell = view->connectionTable()->findChild<QLineEdit*>(QStringLiteral("cell:a:2"));
    ASSERT_TRUE(hostCell);
    hostCell->setText(hostB.baseUrl().toString());
    emit hostCell->editingFinished();
    EXPECT_FALSE(ObjectStore::object<RLLMConnect>(QStringLiteral("a"))->validated);
    auto* mark = view->connectionTable()->findChild<QLabel*>(QStringLiteral("validated:a"));
    ASSERT_TRUE(mark);
    EXPECT_FALSE(mark->isVisibleTo(view));

    // No tested connection left: the run is refused with the alert and nothing is sent anywhere.
    hostA.clearRequests();
    {
        ModalCloser closer(true);
        runOnBothRows(opened);
        const QString told = Texts::textPleaseCreateAnApiEndpointForConnectingToTheL();
        EXPECT_TRUE(QTest::qWaitFor([&] { return closer.alertTexts().contains(told); }, 15000))
            << closer.alertTexts().join(u'|').toStdString() << " / " << closer.seen().join(u'|').toStdString();
    }
    QTest::qWait(200);
    EXPECT_TRUE(hostA.requests().isEmpty());
    EXPECT_TRUE(hostB.requests().isEmpty());

    // Tested at B, the next run goes to B, the host the user named, and A gets nothing.
    {
        ModalCloser closer(true); // the test's answer
        view->testButton(QStringLiteral("a"))->click();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return ObjectStore::object<RLLMConnect>(QStringLiteral("a"))->validated; }, 30000));
    }
    EXPECT_TRUE(mark->isVisibleTo(view));
    hostB.clearRequests();
    ObjectStore::write([&](WriteTxn& t) {
        for (RSubtitle row : rows(opened.taskId)) {
            row.text1.clear();
            t.update(row);
        }
    });
    runOnBothRows(opened);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return chatModels(hostB, QStringLiteral("/v1/chat/completions")).size() == 2 && batchEnded(); }, 30000));
    EXPECT_TRUE(hostA.requests().isEmpty());
    EXPECT_EQ(rows(opened.taskId).last().text1, QStringLiteral("Echo: general kenobi"));
}

TEST_F(LLMConnectionLaunchTest, AConnectionChosenInTheChatWindowIsWhatTheRunAndTheLLMWindowUse) {
    addConnection(QStringLiteral("a"), QStringLiteral("A"), RLLMAPIProtocol::chatgpt, hostA.baseUrl().toString(),
                  QStringLiteral("stub-model;other-model"));
    addConnection(QStringLiteral("b"), QStringLiteral("B"), RLLMAPIProtocol::ollama, hostB.baseUrl().toString(),
                  QStringLiteral("stub-model:latest"));
    activate(QStringLiteral("a"), QStringLiteral("stub-model"));
    LLMChatViewModel& common = session().llm().commonChat();
    ASSERT_TRUE(QTest::qWaitFor([&] { return common.connectKey() == QStringLiteral("a"); }, 15000));
    Opened opened = openEditor(QStringLiteral("switched"));
    ASSERT_TRUE(opened.panel);

    // The chat window's own connection menu, switched to B.
    session().desktop().windows().showLLMChatWin();
    LLMChatWin* chatWin = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* win = qobject_cast<LLMChatWin*>(widget); win && win->isVisible())
            chatWin = win;
    ASSERT_TRUE(chatWin);
    auto* switcher = chatWin->findChild<LLMConnectSwitchView*>();
    ASSERT_TRUE(switcher);
    QMenu* connects = nullptr;
    for (QAction* action : switcher->menu()->actions())
        if (action->menu() && action->text() == MText::sysConnect())
            connects = action->menu();
    ASSERT_TRUE(connects);
    QAction* toB = nullptr;
    for (QAction* action : connects->actions())
        if (action->text() == QStringLiteral("B"))
            toB = action;
    ASSERT_TRUE(toB);
    toB->trigger();

    // The common chat and the LLM window follow: B with B's model.
    ASSERT_TRUE(QTest::qWaitFor([&] { return common.connectKey() == QStringLiteral("b"); }, 15000));
    EXPECT_EQ(common.channelModelKey(), QStringLiteral("stub-model:latest"));
    LLMConfView* view = confView();
    EXPECT_EQ(view->connectionPicker()->currentText(), QStringLiteral("B"));
    EXPECT_EQ(view->modelPicker()->currentText(), QStringLiteral("stub-model:latest"));
    EXPECT_TRUE(switcher->text().endsWith(QStringLiteral("stub-model:latest")));

    // The run goes to B's server with B's model; A gets nothing.
    runOnBothRows(opened);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return chatModels(hostB, QStringLiteral("/api/chat")).size() == 2 && batchEnded(); }, 30000));
    EXPECT_EQ(chatModels(hostB, QStringLiteral("/api/chat")),
              (QStringList{QStringLiteral("stub-model:latest"), QStringLiteral("stub-model:latest")}));
    EXPECT_TRUE(hostA.requests().isEmpty());

    // Back to A from the LLM window: the chat window shows it, the run sends A's first model.
    activate(QStringLiteral("a"), QStringLiteral("other-model"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return chatWin->viewModel().connectKey() == QStringLiteral("a"); }, 15000));
    EXPECT_EQ(chatWin->viewModel().channelModelKey(), QStringLiteral("other-model"));
    hostB.clearRequests();
    runOnBothRows(opened);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return chatModels(hostA, QStringLiteral("/v1/chat/completions")).size() == 2 && batchEnded(); }, 30000));
    EXPECT_EQ(chatModels(hostA, QStringLiteral("/v1/chat/completions")),
              (QStringList{QStringLiteral("other-model"), QStringLiteral("other-model")}));
    EXPECT_TRUE(hostB.requests().isEmpty());
}

TEST_F(LLMConnectionLaunchTest, TheQuickPanelFollowsTheTextButton) {
    Opened opened = openEditor(QStringLiteral("text-switch"));
    ASSERT_TRUE(opened.panel);
    EXPECT_TRUE(opened.panel->runButton(kRoleKey));
    EXPECT_FALSE(opened.panel->runButton(kTextRoleKey));

    EditorTopToolbar* toolbar = opened.win->findChild<EditorTopToolbar*>();
    ASSERT_TRUE(toolbar);
    QToolButton* textButton = nullptr;
    for (QToolButton* button : toolbar->findChildren<QToolButton*>())
        if (button->text() == MText::sysText())
            textButton = button;
    ASSERT_TRUE(textButton);
    textButton->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened.panel->runButton(kTextRoleKey) != nullptr; }, 15000));
    QTest::qWait(50);
    EXPECT_FALSE(opened.panel->runButton(kRoleKey));

    textButton->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened.panel->runButton(kRoleKey) != nullptr; }, 15000));
    QTest::qWait(50);
    EXPECT_FALSE(opened.panel->runButton(kTextRoleKey));
}

// A role's run with the chat's own retry on, as a first launch has it, against
// a service in each of the ways it fails: the requests it got are counted, and
// the time between two of one row is at least what the reply asked to wait
// (Retry-After), or the retry's delay when it asked nothing.
TEST_F(LLMConnectionLaunchTest, ARoleRunAsksAgainOnlyAsTheRequestPolicyAllows) {
    SettingsStore::write(SettingsKey::llm_is_auto_retry, true);
    SettingsStore::write(SettingsKey::llm_auto_retry_max, qint64(2));
    SettingsStore::write(SettingsKey::llm_auto_retry_delay, 1.0);
    quint16 stopped = 0;
    {
        LoopbackHttpServer gone;
        ASSERT_TRUE(gone.listen());
        stopped = gone.port();
    }
    using Reply = LoopbackHttpServer::Reply;
    const auto refusal = [](int status, const QByteArray& wait) {
        return LLMStubs::openAIRefusal(status, QStringLiteral("not now"), wait);
    };
    Reply moved;
    moved.status = 307;
    moved.headers = {{"Location", hostB.baseUrl().toEncoded() + "/v1/chat/completions"}};
    struct Mode {
        const char* name;
        std::optional<Reply> reply; // none: nobody listens at the address
        int requestsPerRow;
        qint64 leastGapMs; // between two requests of one row
    };
    const QList<Mode> modes{
        {"429 with Retry-After 2", refusal(429, "2"), 3, 2000},
        {"503", refusal(503, {}), 3, 1000},
        {"400", refusal(400, {}), 1, 0},
        {"redirect refused", moved, 1, 0},
        {"connection refused", std::nullopt, 0, 0},
        {"2 MB answer", LLMStubs::openAIAnswer(QString(2'000'000, u'y'), QStringLiteral("gpt-test")), 1, 0},
    };
    addConnection(QStringLiteral("a"), QStringLiteral("A"), RLLMAPIProtocol::chatgpt, hostA.baseUrl().toString(),
                  QStringLiteral("gpt-test"));
    activate(QStringLiteral("a"), QStringLiteral("gpt-test"));
    Opened opened = openEditor(QStringLiteral("retry-policy"));
    ASSERT_TRUE(opened.panel);
    QElapsedTimer clock;
    clock.start();
    QList<qint64> arrivals;
    ModalCloser closer(true);
    for (const Mode& mode : modes) {
        SCOPED_TRACE(mode.name);
        if (mode.reply)
            hostA.setRoute(QStringLiteral("/v1/chat/completions"), [&](const LoopbackHttpServer::Request&) {
                arrivals << clock.elapsed();
                return *mode.reply;
            });
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RLLMConnect>(QStringLiteral("a"), [&](RLLMConnect& c) {
                c.host = mode.reply ? hostA.baseUrl().toString() : QStringLiteral("http://127.0.0.1:%1").arg(stopped);
            });
        });
        hostA.clearRequests();
        hostB.clearRequests();
        arrivals.clear();
        const qint64 chatsBefore = ObjectStore::maxOf<RLLMChat, qint64>(QStringLiteral("id")).value_or(0);
        runOnBothRows(opened);
        ASSERT_TRUE(QTest::qWaitFor([&] { return endedWithBothRowsFlagged(opened.taskId); }, 60000));
        EXPECT_EQ(arrivals.size(), 2 * mode.requestsPerRow);
        EXPECT_TRUE(hostB.requests().isEmpty()) << "the text went to an address nobody typed";
        // One row after the other: each row's requests come together.
        for (qsizetype i = 1; i < arrivals.size(); ++i) {
            if (i % mode.requestsPerRow != 0) {
                EXPECT_GE(arrivals[i] - arrivals[i - 1], mode.leastGapMs) << "gap before request " << i + 1;
            }
        }
        for (const RLLMChat& chat : ObjectStore::objects<RLLMChat>(Query().orderBy(QStringLiteral("id")))) {
            if (chat.id <= chatsBefore)
                continue;
            EXPECT_EQ(chat.aiRetry, std::max(0, mode.requestsPerRow - 1));
            if (!mode.reply) {
                EXPECT_TRUE(chat.aiError.value_or(QString()).contains(QStringLiteral("127.0.0.1:%1").arg(stopped)))
                    << "the server that is not there is named";
            }
        }
        ObjectStore::write([&](WriteTxn& t) {
            for (RSubtitle row : rows(opened.taskId)) {
                row.warn = false;
                row.warnMsg.clear();
                t.update(row);
            }
        });
        closer.restart(true);
    }
}

TEST_F(LLMConnectionLaunchTest, ARunWithoutAnswersSaysWhyAndAnAnswerWrittenClearsTheFailureFlag) {
    // A service that is not running: the rows are flagged and keep their texts.
    quint16 stopped = 0;
    {
        LoopbackHttpServer gone;
        ASSERT_TRUE(gone.listen());
        stopped = gone.port();
    }
    addConnection(QStringLiteral("a"), QStringLiteral("A"), RLLMAPIProtocol::chatgpt,
                  QStringLiteral("http://127.0.0.1:%1").arg(stopped), QStringLiteral("gpt-test"));
    activate(QStringLiteral("a"), QStringLiteral("gpt-test"));
    Opened opened = openEditor(QStringLiteral("failure-flag"));
    ASSERT_TRUE(opened.panel);
    ModalCloser closer(true);
    runOnBothRows(opened);
    ASSERT_TRUE(QTest::qWaitFor([&] { return endedWithBothRowsFlagged(opened.taskId); }, 30000));
    const QString mark = rows(opened.taskId).first().warnMsg;
    const QString lead = Texts::textNoAnswerWritten1().arg(QString());
    ASSERT_TRUE(mark.startsWith(lead)) << mark.toStdString();
    const QString reason = mark.mid(lead.size());
    EXPECT_TRUE(reason.contains(QStringLiteral("refused"), Qt::CaseInsensitive)) << reason.toStdString();
    EXPECT_EQ(rows(opened.taskId).first().text, QStringLiteral("hello there"));
    // Besides the marks, the run tells once why it got nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.alertTexts().isEmpty(); }, 15000));
    QTest::qWait(200);
    EXPECT_EQ(closer.alertTexts(), QStringList{QStringLiteral("The role “Translate Rows” got no answer for 2 of 2 "
                                                              "requests: ") +
                                               reason});
    closer.restart(true);

    // The service is back (at its new address): the answers go in and the flags go.
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RLLMConnect>(QStringLiteral("a"), [&](RLLMConnect& c) { c.host = hostA.baseUrl().toString(); });
    });
    runOnBothRows(opened);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return chatModels(hostA, QStringLiteral("/v1/chat/completions")).size() == 2 && batchEnded(); }, 30000));
    for (const RSubtitle& row : rows(opened.taskId)) {
        EXPECT_FALSE(row.warn) << row.text.toStdString();
        EXPECT_TRUE(row.warnMsg.isEmpty()) << row.warnMsg.toStdString();
        EXPECT_EQ(row.text1, QStringLiteral("Echo: ") + row.text);
    }
    QTest::qWait(200);
    EXPECT_TRUE(closer.alertTexts().isEmpty()) << closer.alertTexts().join('|').toStdString();
}

} // namespace

namespace {

TEST_F(LLMConnectionLaunchTest, AStopInTheLLMTabEndsARunWhoseServiceStoppedAnswering) {
    // The first row is answered; the service then keeps the next request open for good.
    int asked = 0;
    const LoopbackHttpServer::Handler echo = LLMStubs::openAIChat();
    hostA.setRoute(QStringLiteral("/v1/chat/completions"), [&](const LoopbackHttpServer::Request& request) {
        return ++asked == 1 ? echo(request) : heldOpen();
    });
    addConnection(QStringLiteral("a"), QStringLiteral("A"), RLLMAPIProtocol::chatgpt, hostA.baseUrl().toString(),
                  QStringLiteral("gpt-test"));
    activate(QStringLiteral("a"), QStringLiteral("gpt-test"));
    Opened opened = openEditor(QStringLiteral("stopped-run"));
    ASSERT_TRUE(opened.panel);
    QPushButton* stop = opened.panel->stopButton();
    ASSERT_TRUE(stop);
    EXPECT_FALSE(stop->isVisibleTo(opened.panel));

    runOnBothRows(opened);
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked == 2; }, 30000));
    EXPECT_TRUE(opened.panel->progressLabel()->isVisibleTo(opened.panel));
    EXPECT_TRUE(opened.panel->progressLabel()->text().contains(QStringLiteral("2/2")))
        << opened.panel->progressLabel()->text().toStdString();
    ASSERT_TRUE(stop->isVisibleTo(opened.panel));
    EXPECT_EQ(stop->text(), Texts::textStop());
    // The model's name, the run's progress and the roles' names read whole beside the Stop button.
    QApplication::processEvents();
    EXPECT_TRUE(cutTexts(opened.panel).isEmpty()) << cutTexts(opened.panel).join(u'\n').toStdString();

    stop->click();
    EXPECT_TRUE(batchEnded());
    // The request still out ends with its connection, not at its time-out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return hostA.closedUnanswered() == 1; }, 5000))
        << "waited for the server to see the held request's connection closed";
    EXPECT_FALSE(stop->isVisibleTo(opened.panel));
    EXPECT_FALSE(opened.panel->progressLabel()->isVisibleTo(opened.panel));
    const QList<RSubtitle> after = rows(opened.taskId);
    ASSERT_EQ(after.size(), 2);
    EXPECT_EQ(after[0].text1, QStringLiteral("Echo: hello there"));
    EXPECT_TRUE(after[1].text1.isEmpty());
    EXPECT_FALSE(after[1].warn);

    // The next run is not refused as if the stopped one still ran.
    hostA.setRoute(QStringLiteral("/v1/chat/completions"), echo);
    runOnBothRows(opened);
    ASSERT_TRUE(QTest::qWaitFor([&] { return batchEnded() && rows(opened.taskId).last().text1.size() > 0; }, 30000));
    EXPECT_EQ(rows(opened.taskId).last().text1, QStringLiteral("Echo: general kenobi"));
}

// The LLM role a project's run starts after the recognizer is stopped by the
// run's Stop in its options column: the request still out ends with its
// connection, the task is finished with its rows, and nothing after the role
// runs (the automatic export, set up without a template, would say so).
TEST_F(LLMConnectionLaunchTest, TheStopOfARunEndsTheLLMRoleAfterItAndWhatWouldFollow) {
    ASSERT_TRUE(
        QTest::qWaitFor([] { return session().models().locales.localModels.contains(QStringLiteral("en_US")); }, 30000))
        << "the distribution's English recognizer model is needed";
    int asked = 0;
    hostA.setRoute(QStringLiteral("/v1/chat/completions"), [&](const LoopbackHttpServer::Request&) {
        ++asked;
        return heldOpen();
    });
    addConnection(QStringLiteral("a"), QStringLiteral("A"), RLLMAPIProtocol::chatgpt, hostA.baseUrl().toString(),
                  QStringLiteral("gpt-test"));
    activate(QStringLiteral("a"), QStringLiteral("gpt-test"));
    const QString id = addSpokenProject(QStringLiteral("role stop l'été ö"),
                                        QStringLiteral("The role after this run is stopped before it answers."));
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(id, [](RProject& p) {
            p.autoAIProcessor = true;
            p.autoAIName = kRoleKey;
            p.autoExport = true;
            p.autoExportTemplate.clear();
        });
    });
    ModalCloser closer(true);
    session().shell().setProjectOptionsSidebarShow(true);
    session().shell().setSelection({id});
    const auto shown = [](const char* name) -> QPushButton* {
        ProjectOptionsColumn* options = session().projectArea()->optionsColumn();
        auto* button = options->findChild<QPushButton*>(QLatin1String(name));
        return button && button->isVisibleTo(options) ? button : nullptr;
    };
    const auto task = [&] { return ObjectStore::resolve(ObjectStore::object<RProject>(id)->latestTask); };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return session().projectArea()->optionsColumn()->shownProjectId() == id && shown("projectStart"); },
        15000));
    shown("projectStart")->click();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return asked > 0 && task() && task()->state == TaskState::autoLLMing && shown("projectStop"); }, 60000))
        << "asked " << asked << ", task " << (task() ? caseName(task()->state) : "none");

    shown("projectStop")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return hostA.closedUnanswered() == 1; }, 5000))
        << "waited for the server to see the held request's connection closed";
    GlobalViewModel& global = session().pipeline().global();
    ASSERT_TRUE(QTest::qWaitFor([&] { return global.runningProjectMap.isEmpty() && batchEnded(); }, 15000));
    EXPECT_EQ(task()->state, TaskState::finished) << caseName(task()->state);
    EXPECT_EQ(ObjectStore::object<RProject>(id)->state, ProjectState::finished);
    EXPECT_FALSE(rows(task()->taskId).isEmpty());
    QTest::qWait(300);
    EXPECT_TRUE(closer.alertTexts().isEmpty()) << closer.alertTexts().join(u'|').toStdString();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown("projectStop"); }, 15000));
}

} // namespace

namespace {

// Answers no row should take, as misbehaving services give them to the role
// "Translate Rows" (under the 8 MB cap of a reply): each row keeps the
// translation it held and is marked with the reason, the run's one alert
// counts them, and the next run that is answered takes the marks away.
TEST_F(LLMConnectionLaunchTest, AnswersNoRowShouldTakeLeaveItsTranslationAndAreCountedInOneAlert) {
    QString content;
    hostA.setRoute(QStringLiteral("/v1/chat/completions"),
                   [&](const LoopbackHttpServer::Request&) { return LLMStubs::openAIAnswer(content); });
    addConnection(QStringLiteral("a"), QStringLiteral("A"), RLLMAPIProtocol::chatgpt, hostA.baseUrl().toString(),
                  QStringLiteral("gpt-test"));
    activate(QStringLiteral("a"), QStringLiteral("gpt-test"));
    Opened opened = openEditor(QStringLiteral("refused-answers"));
    ASSERT_TRUE(opened.panel);
    ObjectStore::write([&](WriteTxn& t) {
        for (RSubtitle row : rows(opened.taskId)) {
            row.text1 = QStringLiteral("earlier ") + row.text;
            t.update(row);
        }
    });
    const auto tooLong = [](qsizetype answer, const RSubtitle& row) {
        return Texts::textTheServiceSAnswerIs1CharactersLongForATextOf().arg(QLocale().toString(answer),
                                                                             QLocale().toString(row.text.size()));
    };
    const QString empty = Texts::textTheServiceAnsweredWithAnEmptyText();
    const struct {
        const char* name;
        QString content;
        std::function<QString(const RSubtitle&)> reason;
    } cases[] = {
        {"blank", QStringLiteral(" \n "), [&](const RSubtitle&) { return empty; }},
        {"empty", QString(), [&](const RSubtitle&) { return empty; }},
        {"absurd", QString(25999, u'x'), [&](const RSubtitle& row) { return tooLong(25999, row); }},
        {"2 MB", QString(2'000'000, u'y'), [&](const RSubtitle& row) { return tooLong(2'000'000, row); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        content = c.content;
        hostA.clearRequests();
        ModalCloser closer(true);
        runOnBothRows(opened);
        ASSERT_TRUE(QTest::qWaitFor([&] { return batchEnded() && !closer.alertTexts().isEmpty(); }, 30000))
            << "waited for the run's end and its alert; saw " << closer.seen().join(u'|').toStdString();
        EXPECT_EQ(chatModels(hostA, QStringLiteral("/v1/chat/completions")).size(), 2);
        const QList<RSubtitle> after = rows(opened.taskId);
        ASSERT_EQ(after.size(), 2);
        for (const RSubtitle& row : after) {
            EXPECT_EQ(row.text1, QStringLiteral("earlier ") + row.text);
            EXPECT_TRUE(row.warn);
            EXPECT_EQ(row.warnMsg, Texts::textNoAnswerWritten1().arg(c.reason(row)));
        }
        QTest::qWait(200);
        EXPECT_EQ(closer.alertTexts(),
                  QStringList{QStringLiteral("The role “Translate Rows” got no answer for 2 of 2 requests: ") +
                              c.reason(after.first())});
    }

    // Answered again: the translations go in and the marks go.
    hostA.setRoute(QStringLiteral("/v1/chat/completions"), LLMStubs::openAIChat());
    ModalCloser closer(true);
    runOnBothRows(opened);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return batchEnded() && rows(opened.taskId).last().text1.startsWith("Echo"); }, 30000));
    for (const RSubtitle& row : rows(opened.taskId)) {
        EXPECT_EQ(row.text1, QStringLiteral("Echo: ") + row.text);
        EXPECT_FALSE(row.warn);
        EXPECT_TRUE(row.warnMsg.isEmpty()) << row.warnMsg.toStdString();
    }
    QTest::qWait(200);
    EXPECT_TRUE(closer.alertTexts().isEmpty()) << closer.alertTexts().join('|').toStdString();
}

// The second row's answer is held while the person types that row's
// translation: the answer is dropped and the edit kept; undo takes the edit
// back first, then the run's answers as one step.
TEST_F(LLMConnectionLaunchTest, ALateAnswerKeepsThePersonsEditAndUndoTakesTheEditThenTheRun) {
    int asked = 0;
    const LoopbackHttpServer::Handler echo = LLMStubs::openAIChat();
    hostA.setRoute(QStringLiteral("/v1/chat/completions"), [&](const LoopbackHttpServer::Request& request) {
        LoopbackHttpServer::Reply reply = echo(request);
        if (++asked == 2) {
            // The head at once, the body long after: the request is out while the person types.
            reply.pieces = {reply.body.left(10), reply.body.mid(10)};
            reply.pauseMs = 3000;
        }
        return reply;
    });
    addConnection(QStringLiteral("a"), QStringLiteral("A"), RLLMAPIProtocol::chatgpt, hostA.baseUrl().toString(),
                  QStringLiteral("gpt-test"));
    activate(QStringLiteral("a"), QStringLiteral("gpt-test"));
    Opened opened = openEditor(QStringLiteral("late-answer"));
    ASSERT_TRUE(opened.panel);
    const QList<RSubtitle> before = rows(opened.taskId);
    ASSERT_EQ(before.size(), 2);
    ModalCloser closer(true);
    runOnBothRows(opened);
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked == 2; }, 30000)) << "waited for the second row's request";
    ASSERT_FALSE(batchEnded());
    // Typed into the translation cell, as its editor writes it: a step of its own.
    const qint64 second = before.last().id;
    const QString typed = QStringLiteral("SECOND EDIT while the role waits");
    opened.editor->recordRowStep({second}, [&] {
        ObjectStore::write([&](WriteTxn& t) { t.modify<RSubtitle>(second, [&](RSubtitle& r) { r.text1 = typed; }); });
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return batchEnded(); }, 30000)) << "waited for the run's end";
    QTest::qWait(100);
    QList<RSubtitle> after = rows(opened.taskId);
    EXPECT_EQ(after.first().text1, QStringLiteral("Echo: hello there"));
    EXPECT_EQ(after.last().text1, typed);
    EXPECT_FALSE(after.last().warn);
    EXPECT_TRUE(closer.alertTexts().isEmpty()) << closer.alertTexts().join('|').toStdString();

    // The edit is undone first, alone; then the run's answers.
    opened.editor->undo();
    after = rows(opened.taskId);
    EXPECT_EQ(after.first().text1, QStringLiteral("Echo: hello there"));
    EXPECT_EQ(after.last().text1, before.last().text1);
    opened.editor->undo();
    after = rows(opened.taskId);
    EXPECT_EQ(after.first().text1, before.first().text1);
    EXPECT_EQ(after.last().text1, before.last().text1);
    // Redone in the same order.
    opened.editor->redo();
    EXPECT_EQ(rows(opened.taskId).first().text1, QStringLiteral("Echo: hello there"));
    EXPECT_EQ(rows(opened.taskId).last().text1, before.last().text1);
    opened.editor->redo();
    EXPECT_EQ(rows(opened.taskId).last().text1, typed);
}

} // namespace

// A connection's Test against a server that never answers: its Stop (the
// same button) ends the request itself, so the server sees the connection
// closed at once, not at the connection's time-out; nothing is told and the
// button reads Test again. For an OpenAI-compatible and an Ollama connection.
TEST_F(LLMConnectionLaunchTest, TheStopOfAConnectionsTestClosesItsRequest) {
    struct Case {
        const char* name;
        RLLMAPIProtocol proto;
        QString path;
        QString key;
        std::shared_ptr<LoopbackHttpServer> host = std::make_shared<LoopbackHttpServer>();
    };
    const QList<Case> cases{
        {"OpenAI-compatible", RLLMAPIProtocol::chatgpt, QStringLiteral("/v1/chat/completions"),
         QStringLiteral("never-a")},
        {"Ollama", RLLMAPIProtocol::ollama, QStringLiteral("/api/chat"), QStringLiteral("never-o")}};
    LoopbackHttpServer::Reply never;
    never.silent = true;
    for (const Case& c : cases) {
        ASSERT_TRUE(c.host->listen());
        c.host->setRoute(c.path, never);
        addConnection(c.key, QString::fromLatin1(c.name), c.proto, c.host->baseUrl().toString(), QStringLiteral("m"));
    }
    LLMConfView* view = confView();
    ASSERT_TRUE(view);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QTest::qWaitFor([&] { return view->testButton(c.key) != nullptr; }, 15000));
        ModalCloser closer(true);
        view->testButton(c.key)->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !c.host->requests().isEmpty(); }, 30000))
            << "waited for the test's request; told: " << closer.alertTexts().join(u'|').toStdString();
        EXPECT_EQ(view->testButton(c.key)->text(), MText::sysStop());
        view->testButton(c.key)->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return c.host->closedUnanswered() == 1; }, 5000))
            << "waited for the server to see the request's connection closed";
        EXPECT_EQ(view->testButton(c.key)->text(), MText::sysTest());
        QTest::qWait(100);
        EXPECT_TRUE(closer.alertTexts().isEmpty()) << closer.alertTexts().join(u'|').toStdString();
    }
}

namespace {

// The replies no text a role writes whole should take, as misbehaving
// services give them: the person's text stays and the run's one alert says why.
struct BadWholeAnswer {
    const char* name;
    LoopbackHttpServer::Reply reply;
    QString told;
};
QList<BadWholeAnswer> badWholeAnswers() {
    LoopbackHttpServer::Reply cut = LLMStubs::openAIAnswer(QStringLiteral("whole"));
    cut.declaredLength = cut.body.size() + 400;
    const QString empty = Texts::textTheServiceAnsweredWithAnEmptyText();
    return {
        {"blank", LLMStubs::openAIAnswer(QStringLiteral(" \n ")), empty},
        {"empty", LLMStubs::openAIAnswer(QString()), empty},
        {"26,000", LLMStubs::openAIAnswer(QString(26'000, u'x')), QLocale().toString(26'000)},
        {"200,000", LLMStubs::openAIAnswer(QString(200'000, u'x')), QLocale().toString(200'000)},
        {"2,000,000", LLMStubs::openAIAnswer(QString(2'000'000, u'y')), QLocale().toString(2'000'000)},
        {"cut", cut, QStringLiteral("cut off")},
        {"500", LoopbackHttpServer::json(R"({"error":{"message":"the model is overloaded"}})", 500),
         QStringLiteral("the model is overloaded")},
    };
}

QList<TextWindow*> shownTextWindows() {
    QList<TextWindow*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<TextWindow*>(widget); window && window->isVisible())
            shown << window;
    return shown;
}

// A whole text the person edits while a role's answer for it is out keeps
// the edit, however the edit stands when the answer comes: typed into the
// editor's memo box and not saved yet, or typed and saved. The answer shows
// in a window of its own (whose button can still add it to the memo) and
// the run's one alert says why.
TEST_F(LLMConnectionLaunchTest, AWholeTextEditedWhileItsAnswerIsOutKeepsTheEdit) {
    int asked = 0;
    const LoopbackHttpServer::Handler echo = LLMStubs::openAIChat();
    hostA.setRoute(QStringLiteral("/v1/chat/completions"), [&](const LoopbackHttpServer::Request& request) {
        LoopbackHttpServer::Reply reply = echo(request);
        ++asked;
        // The head at once, the body a while later: the person types meanwhile.
        reply.pieces = {reply.body.left(10), reply.body.mid(10)};
        reply.pauseMs = 2500;
        return reply;
    });
    addConnection(QStringLiteral("a"), QStringLiteral("A"), RLLMAPIProtocol::chatgpt, hostA.baseUrl().toString(),
                  QStringLiteral("gpt-test"));
    activate(QStringLiteral("a"), QStringLiteral("gpt-test"));
    Opened opened = openEditor(QStringLiteral("edited-while-out"));
    ASSERT_TRUE(opened.editor);
    TaskEditorViewModel* editor = opened.editor;
    const QString projectId = editor->project().projectId;
    const QString memo = QStringLiteral("Notes the person wrote.");
    const QString panel = QStringLiteral("The person's notes beside the text.");
    const auto stored = [&] {
        return std::pair{ObjectStore::object<RProject>(projectId)->memo,
                         ObjectStore::object<RTask>(opened.taskId)->taskViewTextAssiatant};
    };
    // The editor's memo box, shown in its inspector.
    const auto memoBox = [&]() -> ProjectMemoEditorView* {
        editor->inspectorView = InspectorViewObject::memo;
        emit editor->changed();
        ProjectMemoEditorView* box = nullptr;
        const bool shown = QTest::qWaitFor(
            [&] {
                box = opened.win->findChild<ProjectMemoEditorView*>();
                return box && box->isVisible();
            },
            5000);
        return shown ? box : nullptr;
    };

    struct Case {
        const char* name;
        QString roleKey;
        // What the person does while the answer is out.
        std::function<void()> edit;
        std::pair<QString, QString> kept;
    };
    const QString typed = QStringLiteral(" Call Anna back.");
    const QList<Case> cases{
        {"the memo box, not saved yet",
         kMemoRoleKey,
         [&] {
             ProjectMemoEditorView* box = memoBox();
             ASSERT_TRUE(box);
             box->editor()->setFocus();
             box->editor()->moveCursor(QTextCursor::End);
             QTest::keyClicks(box->editor(), typed);
             ASSERT_EQ(stored().first, memo) << "the box saves after its interval, not at once";
         },
         {memo + typed, panel}},
        {"the memo box, saved",
         kMemoRoleKey,
         [&] {
             ProjectMemoEditorView* box = memoBox();
             ASSERT_TRUE(box);
             box->editor()->setFocus();
             box->editor()->moveCursor(QTextCursor::End);
             QTest::keyClicks(box->editor(), typed);
             box->viewModel().saveMemo();
         },
         {memo + typed, panel}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RProject>(projectId, [&](RProject& p) { p.memo = memo; });
            t.modify<RTask>(opened.taskId, [&](RTask& task) {
                task.taskViewTextResult = QStringLiteral("hello there. general kenobi.");
                task.taskViewTextAssiatant = panel;
            });
        });
        editor->reloadRecords();
        if (ProjectMemoEditorView* box = opened.win->findChild<ProjectMemoEditorView*>()) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return box->editor()->toPlainText() == memo; }, 5000));
        }
        const int before = asked;
        ModalCloser closer(true);
        editor->runLLMRole(*ObjectStore::object<RLLMRole>(c.roleKey));
        ASSERT_TRUE(QTest::qWaitFor([&] { return asked > before; }, 30000))
            << "waited for the request; told " << closer.alertTexts().join(u'|').toStdString();
        ASSERT_FALSE(batchEnded());
        ASSERT_NO_FATAL_FAILURE(c.edit());
        ASSERT_TRUE(QTest::qWaitFor([&] { return batchEnded() && !closer.alertTexts().isEmpty(); }, 30000))
            << "waited for the run's end and its alert";
        // The box saves what was typed at the end of its interval.
        EXPECT_TRUE(QTest::qWaitFor([&] { return stored() == c.kept; }, 10000))
            << "kept: " << stored().first.toStdString() << " / " << stored().second.toStdString();
        if (ProjectMemoEditorView* box = opened.win->findChild<ProjectMemoEditorView*>(); box && box->isVisible()) {
            EXPECT_EQ(box->editor()->toPlainText(), c.kept.first);
        }
        ASSERT_EQ(closer.alertTexts().size(), 1);
        EXPECT_TRUE(closer.alertTexts().first().contains(Texts::textTheTextWasChangedWhileTheAnswerWasOnItsWaySo()))
            << closer.alertTexts().first().toStdString();
        const QList<TextWindow*> windows = shownTextWindows();
        ASSERT_EQ(windows.size(), 1) << "the answer shows in a window of its own";
        EXPECT_TRUE(windows.first()->text().startsWith(QStringLiteral("Echo: ")))
            << windows.first()->text().toStdString();
        for (TextWindow* window : windows)
            window->close();
        QTest::qWait(100);
    }
}

// "🔑 Summary (Table View)" run from the "LLM" tab: no answer a memo should
// not take replaces the memo the person wrote, each told once; the answer it
// takes is one step of the editor's history, which Control-Z takes back in
// the memo box that opened to show it (it has no Undo of its own yet) and in
// the table, and Control-Shift-Z brings again.
TEST_F(LLMConnectionLaunchTest, ASummaryNoMemoShouldTakeLeavesTheMemoAndTheOneItTakesIsUndone) {
    LoopbackHttpServer::Reply reply;
    Opened opened = openAnsweredBy(reply, QStringLiteral("memo-summary"));
    ASSERT_TRUE(opened.panel);
    const QString projectId = opened.editor->project().projectId;
    const QString kept = QStringLiteral("Notes the person wrote: call Anna back.");
    ObjectStore::write([&](WriteTxn& t) { t.modify<RProject>(projectId, [&](RProject& p) { p.memo = kept; }); });
    const auto memo = [&] { return ObjectStore::object<RProject>(projectId)->memo; };

    for (const BadWholeAnswer& bad : badWholeAnswers()) {
        SCOPED_TRACE(bad.name);
        reply = bad.reply;
        hostA.clearRequests();
        ModalCloser closer(true);
        runOnBothRows(opened, kMemoRoleKey);
        ASSERT_TRUE(QTest::qWaitFor([&] { return batchEnded() && !closer.alertTexts().isEmpty(); }, 30000))
            << "waited for the run's end and its alert; saw " << closer.seen().join(u'|').toStdString();
        QTest::qWait(200);
        EXPECT_EQ(hostA.requests().size(), 1);
        EXPECT_EQ(memo(), kept);
        ASSERT_EQ(closer.alertTexts().size(), 1) << closer.alertTexts().join(u'|').left(300).toStdString();
        EXPECT_TRUE(closer.alertTexts().first().startsWith(
            QStringLiteral("The role “🔑 Summary (Table View)” got no answer for 1 of 1 request")))
            << closer.alertTexts().first().toStdString();
        EXPECT_TRUE(closer.alertTexts().first().contains(bad.told)) << closer.alertTexts().first().toStdString();
        EXPECT_TRUE(shownTextWindows().isEmpty());
    }

    // A summary: it becomes the memo, which the inspector opens to show.
    const QString summary = QStringLiteral("Two greetings.");
    reply = LLMStubs::openAIAnswer(summary);
    ModalCloser closer(true);
    runOnBothRows(opened, kMemoRoleKey);
    ASSERT_TRUE(QTest::qWaitFor([&] { return batchEnded() && memo() == summary; }, 30000));
    ProjectMemoEditorView* box = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            box = opened.win->findChild<ProjectMemoEditorView*>();
            return box && box->isVisible() && box->editor()->toPlainText() == summary;
        },
        5000))
        << "waited for the memo box to show the summary";
    EXPECT_TRUE(closer.alertTexts().isEmpty()) << closer.alertTexts().join('|').toStdString();

    // Control-Z in the memo box, then Control-Shift-Z there.
    box->editor()->setFocus();
    QTest::keyClick(box->editor(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(memo(), kept);
    EXPECT_TRUE(QTest::qWaitFor([&] { return box->editor()->toPlainText() == kept; }, 5000));
    QTest::keyClick(box->editor(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(memo(), summary);
    EXPECT_TRUE(QTest::qWaitFor([&] { return box->editor()->toPlainText() == summary; }, 5000));

    // Control-Z in the table, as the editor's window takes the keys.
    auto* table = opened.win->findChild<SubtitleTableView*>();
    ASSERT_TRUE(table);
    opened.win->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(opened.win->window(), kWindowWaitMs));
    table->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == table; }, 5000));
    QTest::keyClick(table, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(memo(), kept);
    EXPECT_TRUE(QTest::qWaitFor([&] { return box->editor()->toPlainText() == kept; }, 5000));
    QTest::keyClick(table, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(memo(), summary);
    // The rows were not touched.
    for (const RSubtitle& row : rows(opened.taskId))
        EXPECT_TRUE(row.text1.isEmpty());
}

// Every place a role's answer can go, from the result rules' own list, run
// from the editor through the launch's runner against a loopback service
// answering as a model would: what the answer changed in the project (rows,
// memo, the text mode's answer, the task shown) is one step of the editor's
// history, which undo takes back whole and redo brings again. A rule added
// later is walked here too, and fails until its role below says how it runs.
TEST_F(LLMConnectionLaunchTest, EveryResultTargetOfARoleIsOneUndoStepOfTheEditor) {
    const QString srt = QStringLiteral("```srt\n1\n00:00:00,000 --> 00:00:00,800\nHallo dort\n\n"
                                       "2\n00:00:01,000 --> 00:00:01,900\nGeneral Kenobi!\n```");
    QString answer;
    const LoopbackHttpServer::Handler echo = LLMStubs::openAIChat();
    hostA.setRoute(QStringLiteral("/v1/chat/completions"), [&](const LoopbackHttpServer::Request& request) {
        return answer.isEmpty() ? echo(request) : LLMStubs::openAIAnswer(answer);
    });
    addConnection(QStringLiteral("a"), QStringLiteral("A"), RLLMAPIProtocol::chatgpt, hostA.baseUrl().toString(),
                  QStringLiteral("gpt-test"));
    activate(QStringLiteral("a"), QStringLiteral("gpt-test"));
    const QString allRows = QStringLiteral("{% for s in subtitles %}{{ s.text }}\n{% endfor %}");
    const QString srtRows = QStringLiteral("{% for s in subtitles %}{{ s.idx1 }}\n{{ s.t0f1 }} --> {{ s.t1f1 }}\n"
                                           "{{ s.text }}\n\n{% endfor %}");
    // How each rule is run: the process rule it goes with, its template and
    // what the service answers (empty: the echo of what was sent).
    struct Run {
        RLLMRoleProcessRule rule;
        QString messageTemplate;
        QString answer;
        bool changesTheProject = true;
    };
    const auto runOf = [&](RLLMRoleResultRule result) -> std::optional<Run> {
        switch (result) {
        case RLLMRoleResultRule::popup:
            return Run{RLLMRoleProcessRule::projectAll, allRows, {}, false};
        case RLLMRoleResultRule::projectMemo:
            return Run{RLLMRoleProcessRule::projectAll, allRows, QStringLiteral("Two greetings.")};
        case RLLMRoleResultRule::textModeRight:
        case RLLMRoleResultRule::textModeRightAssiant:
            return Run{RLLMRoleProcessRule::textModeContent, QStringLiteral("{{ text }}"),
                       QStringLiteral("A greeting, answered.")};
        case RLLMRoleResultRule::rowTranslate:
        case RLLMRoleResultRule::rowMemo:
        case RLLMRoleResultRule::rowOrigin:
            return Run{RLLMRoleProcessRule::selectedEach, QStringLiteral("{{ st.text }}"), {}};
        case RLLMRoleResultRule::srt:
        case RLLMRoleResultRule::srt1:
            return Run{RLLMRoleProcessRule::selectedSrt, srtRows, srt};
        case RLLMRoleResultRule::srtc:
            return Run{RLLMRoleProcessRule::projectAllSrt, srtRows, srt};
        }
        return std::nullopt;
    };

    // What an answer can change in the project, as the store holds it.
    struct Seen {
        QString shownTask;
        QString latestTask;
        QList<RSubtitle> rows;
        QString memo;
        QString textAnswer;
        qsizetype liveTasks = 0;
        bool operator==(const Seen&) const = default;
    };
    for (const RLLMRoleResultRule result : StoredEnum<RLLMRoleResultRule>::cases) {
        const std::string name(StoredEnum<RLLMRoleResultRule>::name(result));
        SCOPED_TRACE(name);
        const std::optional<Run> run = runOf(result);
        ASSERT_TRUE(run) << "no run for the result rule " << name;
        answer = run->answer;
        RLLMRole role;
        role.roleKey = QStringLiteral("every-target-") + QString::fromStdString(name);
        role.name = QStringLiteral("Every target ") + QString::fromStdString(name);
        role.rule = run->rule;
        role.resultRule = result;
        role.messageTemplate = run->messageTemplate;
        role.instructions = QStringLiteral("Answer.");
        ObjectStore::write([&](WriteTxn& t) { t.put(role); });

        Opened opened = openEditor(QStringLiteral("every-target-") + QString::fromStdString(name));
        ASSERT_TRUE(opened.editor);
        const QString projectId = opened.editor->project().projectId;
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RProject>(projectId, [](RProject& p) { p.memo = QStringLiteral("The person's memo."); });
            t.modify<RTask>(opened.taskId, [](RTask& task) {
                task.taskViewTextResult = QStringLiteral("hello there. general kenobi.");
                task.taskViewTextAssiatant = QStringLiteral("The person's notes beside the text.");
            });
        });
        opened.editor->reloadRecords();
        TaskEditorViewModel* editor = opened.editor;
        const auto seen = [&] {
            Seen now;
            now.shownTask = editor->task().taskId;
            const auto project = ObjectStore::object<RProject>(projectId);
            now.latestTask = project->latestTask.key().value_or(QString());
            now.memo = project->memo;
            for (const RSubtitle& row : rows(now.shownTask))
                now.rows << EditorHistory::settled(row);
            now.textAnswer = ObjectStore::object<RTask>(now.shownTask)->taskViewTextAssiatant;
            now.liveTasks =
                ObjectStore::count<RTask>(Query()
                                              .where(QStringLiteral("project"), projectId)
                                              .where(QStringLiteral("state"), Query::Op::ne, TaskState::deleted));
            return now;
        };
        const Seen before = seen();
        QSet<qint64> ids;
        for (const RSubtitle& row : rows(opened.taskId))
            ids.insert(row.id);
        editor->setStSelection(ids);
        const qsizetype asked = hostA.requests().size();
        ModalCloser closer(true);
        editor->runLLMRole(role);
        ASSERT_TRUE(QTest::qWaitFor([&] { return hostA.requests().size() > asked && batchEnded(); }, 30000))
            << "waited for the run's end; told " << closer.alertTexts().join(u'|').toStdString();
        if (!run->changesTheProject) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !shownTextWindows().isEmpty(); }, 5000));
            for (TextWindow* window : shownTextWindows())
                window->close();
            QTest::qWait(100);
            EXPECT_TRUE(seen() == before);
            EXPECT_FALSE(editor->canUndo());
            continue;
        }
        // The run's step closes a turn after its end; the task switch is queued.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !(seen() == before) && editor->canUndo(); }, 10000))
            << "the answer changed nothing, or is no step";
        const Seen after = seen();
        EXPECT_TRUE(closer.alertTexts().isEmpty()) << closer.alertTexts().join(u'|').toStdString();

        editor->undo();
        EXPECT_TRUE(seen() == before) << "undo left " << seen().shownTask.toStdString() << " / "
                                      << seen().memo.toStdString() << " / " << seen().textAnswer.toStdString();
        EXPECT_FALSE(editor->canUndo());
        editor->redo();
        EXPECT_TRUE(seen() == after) << "redo left " << seen().shownTask.toStdString();
        editor->undo();
        EXPECT_TRUE(seen() == before);
        EXPECT_TRUE(closer.alertTexts().isEmpty()) << closer.alertTexts().join(u'|').toStdString();
        session().mainWindow().tabHost()->closePage(projectId);
    }
}

// A role's answer shown in its result window, whose "Append to Project Memo"
// adds it to the memo: a short one is added, one that would take the memo
// past its cap leaves the memo as it was, says so once, and stays in the
// window for the person to save. The append is one step of the editor's undo.
TEST_F(LLMConnectionLaunchTest, AnAnswerAppendedToTheMemoKeepsTheMemosCap) {
    LoopbackHttpServer::Reply reply;
    Opened opened = openAnsweredBy(reply, QStringLiteral("append-memo"));
    ASSERT_TRUE(opened.editor);
    RLLMRole role;
    role.roleKey = QStringLiteral("append-memo-popup");
    role.name = QStringLiteral("Answer in a window");
    role.rule = RLLMRoleProcessRule::projectAll;
    role.resultRule = RLLMRoleResultRule::popup;
    role.messageTemplate = QStringLiteral("{% for s in subtitles %}{{ s.text }}\n{% endfor %}");
    ObjectStore::write([&](WriteTxn& t) { t.put(role); });
    const QString projectId = opened.editor->project().projectId;
    const QString kept = QStringLiteral("Notes the person wrote.");
    ObjectStore::write([&](WriteTxn& t) { t.modify<RProject>(projectId, [&](RProject& p) { p.memo = kept; }); });
    const auto memo = [&] { return ObjectStore::object<RProject>(projectId)->memo; };
    struct Case {
        const char* name;
        QString answer;
        QString memoAfter;
        bool refused;
    };
    const QString summary = QStringLiteral("Two greetings.");
    const QString endless(150'000, u'x');
    const QList<Case> cases{{"short", summary, kept + u'\n' + summary, false},
                            {"over the memo's cap", endless, kept + u'\n' + summary, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reply = LLMStubs::openAIAnswer(c.answer);
        ModalCloser closer(true);
        opened.editor->runLLMRole(role);
        TextWindow* window = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const QList<TextWindow*> shown = shownTextWindows();
                window = shown.isEmpty() ? nullptr : shown.first();
                return window && batchEnded();
            },
            30000));
        QAction* append = nullptr;
        for (QAction* action : window->findChildren<QAction*>())
            if (action->text() == Texts::textAppendToProjectMemo())
                append = action;
        ASSERT_TRUE(append);
        append->trigger();
        EXPECT_EQ(memo(), c.memoAfter);
        if (c.refused) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.alertTexts().isEmpty(); }, 5000));
            ASSERT_EQ(closer.alertTexts().size(), 1) << closer.alertTexts().join(u'|').toStdString();
            EXPECT_EQ(closer.alertTexts().first(), Texts::textTheMemoWouldBe1CharactersLongMoreThanThe2AMe().arg(
                                                       QLocale().toString(c.memoAfter.size() + 1 + c.answer.size()),
                                                       QLocale().toString(ServiceAnswers::kMaxMemoChars)));
            EXPECT_TRUE(window->isVisible());
            window->close();
        } else {
            EXPECT_TRUE(closer.alertTexts().isEmpty()) << closer.alertTexts().join(u'|').toStdString();
            EXPECT_TRUE(QTest::qWaitFor([&] { return shownTextWindows().isEmpty(); }, 5000));
            // The append is a step of the project's editor: undo takes it
            // back, redo adds it again.
            ASSERT_TRUE(opened.editor->canUndo());
            opened.editor->undo();
            EXPECT_EQ(memo(), kept);
            opened.editor->redo();
            EXPECT_EQ(memo(), c.memoAfter);
        }
    }
}

// "Translate Multiple Lines at Once (SRT)" (into the rows' translations) and
// "📕 Sentence Reformatting (SRT)" (into a new task) run from the "LLM" tab:
// an answer no rows should take changes no row and makes no task, and is
// told once, not in a log line alone.
TEST_F(LLMConnectionLaunchTest, AnSrtAnswerNoRowsShouldTakeIsToldAndChangesNothing) {
    LoopbackHttpServer::Reply reply;
    Opened opened = openAnsweredBy(reply, QStringLiteral("srt-answers"));
    ASSERT_TRUE(opened.panel);
    const QString projectId = opened.editor->project().projectId;
    const auto settledRows = [&] {
        QList<RSubtitle> settled;
        for (const RSubtitle& row : rows(opened.taskId))
            settled << EditorHistory::settled(row);
        return settled;
    };
    const QList<RSubtitle> before = settledRows();
    const auto tasks = [&] { return ObjectStore::count<RTask>(Query().where(QStringLiteral("project"), projectId)); };
    const qsizetype tasksBefore = tasks();
    for (const QString& roleKey : {kSrtRoleKey, kNewTaskRoleKey}) {
        for (const BadWholeAnswer& bad : badWholeAnswers()) {
            SCOPED_TRACE(roleKey.toStdString() + ", " + bad.name);
            reply = bad.reply;
            ModalCloser closer(true);
            runOnBothRows(opened, roleKey);
            ASSERT_TRUE(QTest::qWaitFor([&] { return batchEnded() && !closer.alertTexts().isEmpty(); }, 30000))
                << "waited for the run's end and its alert; saw " << closer.seen().join(u'|').toStdString();
            QTest::qWait(200);
            ASSERT_EQ(closer.alertTexts().size(), 1) << closer.alertTexts().join(u'|').left(300).toStdString();
            EXPECT_TRUE(closer.alertTexts().first().contains(bad.told)) << closer.alertTexts().first().toStdString();
            EXPECT_TRUE(shownTextWindows().isEmpty());
            EXPECT_TRUE(settledRows() == before) << "a row was changed";
            EXPECT_EQ(tasks(), tasksBefore);
            EXPECT_EQ(opened.editor->task().taskId, opened.taskId);
        }
    }
}

} // namespace
