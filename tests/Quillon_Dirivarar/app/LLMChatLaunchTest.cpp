// SPDX-License-Identifier: GPL-3.0-or-later
// The LLM chat as the launch wires it, against a loopback service: the LLM
// window's chat-test button says a connection is needed while there is none,
// then opens a new chat window over the common channel on each click; the
// editor's "Chat" tab shows the common chat, so what is sent there shows in
// every embedded chat and in a chat window opened afterwards, and clearing
// empties it.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppDesktop.h"
#include "app/AppEditorWin.h"
#include "app/AppLLM.h"
#include "editor/TaskEditorViewModel.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/bars/InspectorTabs.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "llm/core/LLMChatViewModel.h"
#include "llm/core/LLMGlobalVM.h"
#include "llm/views/LLMChatViews.h"
#include "llm/views/LLMViews.h"
#include "platform/objectstore/ObjectStore.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MWinKit.h"
#include "shell/views/MainWin.h"
#include "stubs/LLMStubs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

class LLMChatLaunchTest : public AppSessionTest {
protected:
    static QList<LLMChatWin*> chatWindows() {
        QList<LLMChatWin*> found;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* win = qobject_cast<LLMChatWin*>(widget); win && win->isVisible())
                found << win;
        return found;
    }
    static void closeChatWindows() {
        for (LLMChatWin* win : chatWindows())
            win->close();
        QApplication::processEvents();
    }
    static LLMConfView* confView() {
        auto* win = qobject_cast<LLMConfWin*>(session().desktop().windows().showLLMConfWin());
        return win ? win->view() : nullptr;
    }
    void addStubConnection() {
        ASSERT_TRUE(server.listen());
        LLMStubs::install(server);
        RLLMConnect c;
        c.connectKey = QStringLiteral("stub");
        c.name = QStringLiteral("Stub");
        c.proto = RLLMAPIProtocol::chatgpt;
        c.host = server.baseUrl().toString();
        c.models = QStringLiteral("gpt-test");
        c.validated = true;
        ObjectStore::write([&](WriteTxn& t) { t.put(c); });
    }
    static void sendFrom(LLMChatContainerView* chat, const QString& text) {
        chat->box()->editor()->setPlainText(text);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier, QStringLiteral("\r"));
        QApplication::sendEvent(chat->box()->editor(), &press);
    }

    LoopbackHttpServer server;
};

TEST_F(LLMChatLaunchTest, ChatTestOpensANewWindowOnTheCommonChannelEachTime) {
    closeChatWindows();
    LLMConfView* view = confView();
    ASSERT_TRUE(view);
    QPushButton* chatTest = view->chatTestButton();
    ASSERT_TRUE(chatTest->isEnabled());

    // No connection yet: the user is told, nothing opens.
    {
        ModalCloser closer(true);
        chatTest->click();
        // A sheet over the LLM window, or a modal alert without one.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !closer.seen().isEmpty(); }, 15000));
    }
    EXPECT_TRUE(chatWindows().isEmpty());

    addStubConnection();
    chatTest->click();
    ASSERT_TRUE(QTest::qWaitFor([] { return chatWindows().size() == 1; }, 15000));
    LLMChatWin* first = chatWindows().first();
    EXPECT_EQ(first->viewModel().channel().convKey, LLMGlobalVM::kCommonChannelKey);
    ASSERT_TRUE(first->viewModel().connect());
    EXPECT_EQ(first->viewModel().connect()->connectKey, QStringLiteral("stub"));
    EXPECT_NE(&first->viewModel(), &session().llm().commonChat());

    // Sent in the window: the answer shows in its row.
    sendFrom(first->container(), QStringLiteral("from the window"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto rows = first->container()->list()->rowViews();
            return !rows.isEmpty() && rows.last()->answerLabel()->text() == QStringLiteral("Echo: from the window");
        },
        30000));

    chatTest->click();
    ASSERT_TRUE(QTest::qWaitFor([] { return chatWindows().size() == 2; }, 15000));
    // The second starts with the newest stored exchanges, the first's among them.
    LLMChatWin* second = chatWindows().first() == first ? chatWindows().last() : chatWindows().first();
    EXPECT_EQ(second->viewModel().rows().last().userContent, QStringLiteral("from the window"));
    closeChatWindows();
}

TEST_F(LLMChatLaunchTest, EditorChatTabShowsTheCommonChatAndClearingEmptiesIt) {
    closeChatWindows();
    addStubConnection(); // this test's own service
    const QString projectId = addTranscribedProject(QStringLiteral("llmchat"));
    const auto project = ObjectStore::object<RProject>(projectId);
    const auto task = ObjectStore::object<RTask>(projectId + QStringLiteral("-task"));
    ASSERT_TRUE(project && task);
    session().editors().open(*project, *task, false, std::nullopt);
    EditorTabHost* tabs = session().mainWindow().tabHost();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tabs->page(projectId) != nullptr; }, 30000));
    auto* editorWin = qobject_cast<ProjectEditorWin*>(tabs->page(projectId));
    ASSERT_TRUE(editorWin);
    TaskEditorViewModel* editor = editorWin->session().taskEditor();
    ASSERT_TRUE(editor);
    editor->inspectorView = InspectorViewObject::llmchat;
    emit editor->changed();
    ASSERT_TRUE(QTest::qWaitFor([&] { return editorWin->findChild<LLMChatEmbedView*>() != nullptr; }, 15000));
    LLMChatEmbedView* embed = editorWin->findChild<LLMChatEmbedView*>();
    LLMChatContainerView* chat = embed->container();
    LLMChatViewModel& common = session().llm().commonChat();
    EXPECT_EQ(&chat->viewModel(), &common);

    // What is sent here is the common chat's: the answer arrives in the tab.
    sendFrom(chat, QStringLiteral("from the editor"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto rows = chat->list()->rowViews();
            return !rows.isEmpty() && rows.last()->answerLabel()->text() == QStringLiteral("Echo: from the editor");
        },
        30000));
    // A chat window opened afterwards has it among its newest exchanges.
    session().desktop().windows().showLLMChatWin();
    ASSERT_EQ(chatWindows().size(), 1);
    EXPECT_EQ(chatWindows().first()->viewModel().rows().last().userContent, QStringLiteral("from the editor"));
    closeChatWindows();

    // Clearing from the tab's options empties it; the records stay, marked deleted.
    const qint64 stored = ObjectStore::count<RLLMChat>();
    chat->options()->fillMenu();
    QAction* clear = chat->options()->optionsMenu()->findChild<QAction*>(QStringLiteral("clearChat"));
    ASSERT_TRUE(clear);
    clear->trigger();
    EXPECT_TRUE(chat->list()->rowViews().isEmpty());
    EXPECT_EQ(ObjectStore::count<RLLMChat>(), stored);
    EXPECT_EQ(
        ObjectStore::count<RLLMChat>(Query().where(QStringLiteral("state"), Query::Op::ne, RLLMChatState::deleted)), 0);
    editor->inspectorView = InspectorViewObject::base;
    emit editor->changed();
}

} // namespace
