// SPDX-License-Identifier: GPL-3.0-or-later
// The role edit window as the launch wires it, against a loopback service:
// the LLM window's role table opens a role in a window of its own whose test
// runs on the newest transcribed project through the common chat and writes
// the answer into the test task's rows; the editor's quick LLM panel opens a
// role with the editor's project, appended to the recent ones when it is
// not among them.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppDesktop.h"
#include "app/AppLLM.h"
#include "editor/TaskEditorViewModel.h"
#include "llm/core/LLMChatViewModel.h"
#include "llm/core/LLMConfViewModel.h"
#include "llm/core/LLMGlobalVM.h"
#include "llm/views/LLMRoleEditWin.h"
#include "llm/views/LLMRoleTable.h"
#include "llm/views/LLMViews.h"
#include "platform/objectstore/ObjectStore.h"
#include "shell/views/MWinKit.h"
#include "stubs/LLMStubs.h"

#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

class LLMRoleEditLaunchTest : public AppSessionTest {
protected:
    static QList<LLMRoleEditWin*> roleWindows() {
        QList<LLMRoleEditWin*> found;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* win = qobject_cast<LLMRoleEditWin*>(widget); win && win->isVisible())
                found << win;
        return found;
    }
    static void closeRoleWindows() {
        for (LLMRoleEditWin* win : roleWindows())
            win->close();
        QApplication::processEvents();
    }
    // Until it is done, with the hang limit as the only clock: a count of
    // turns of the loop ends in a few milliseconds when no event is waiting.
    static bool spin(const std::function<bool()>& done) { return QTest::qWaitFor(done, 60000); }
    void connectStub() {
        ASSERT_TRUE(server.listen());
        LLMStubs::install(server);
        RLLMConnect c;
        c.connectKey = QStringLiteral("role-stub");
        c.name = QStringLiteral("Stub");
        c.proto = RLLMAPIProtocol::chatgpt;
        c.host = server.baseUrl().toString();
        c.models = QStringLiteral("gpt-test");
        c.validated = true;
        ObjectStore::write([&](WriteTxn& t) { t.put(c); });
        session().llm().commonChat().selectConnection(c.connectKey);
    }
    static RLLMRole addRole(const QString& key, RLLMRoleProcessRule rule, RLLMRoleResultRule result) {
        RLLMRole role;
        role.roleKey = key;
        role.name = key;
        role.rule = rule;
        role.resultRule = result;
        role.templateLock = false;
        role.messageTemplate = QStringLiteral("{{ st.text }}");
        ObjectStore::write([&](WriteTxn& t) { t.put(role); });
        session().llm().conf().loadRoles();
        return role;
    }

    LoopbackHttpServer server;
};

TEST_F(LLMRoleEditLaunchTest, TheRoleTableOpensAWindowWhoseTestWritesIntoTheTestRows) {
    closeRoleWindows();
    connectStub();
    const QString projectId = addTranscribedProject(QStringLiteral("role-test"));
    addRole(QStringLiteral("Each row"), RLLMRoleProcessRule::selectedEach, RLLMRoleResultRule::rowMemo);
    auto* conf = qobject_cast<LLMConfWin*>(session().desktop().windows().showLLMConfWin());
    ASSERT_TRUE(conf);
    QToolButton* edit = conf->view()->roleSection()->editButton(QStringLiteral("Each row"));
    ASSERT_TRUE(edit);
    edit->click();
    ASSERT_EQ(roleWindows().size(), 1);
    LLMRoleEditWin* win = roleWindows().first();
    EXPECT_EQ(win->windowTitle(), QStringLiteral("Each row"));
    LLMEditWinViewModel& model = win->model();
    ASSERT_TRUE(model.selectedProject());
    EXPECT_EQ(model.selectedProject()->projectId, projectId);
    TaskEditorViewModel* editor = model.taskEditorViewModel();
    ASSERT_TRUE(editor);
    ASSERT_EQ(editor->subtitles().size(), 2);
    editor->setStSelection({editor->subtitles().last().id});
    win->view()->testButton()->click();
    const qint64 rowId = editor->subtitles().last().id;
    ASSERT_TRUE(spin([&] {
        const auto row = ObjectStore::object<RSubtitle>(rowId);
        return row && row->memo.startsWith(QStringLiteral("Echo: ")) && !session().llm().global().isBatchRunning();
    }));
    EXPECT_FALSE(session().llm().global().logs().isEmpty());
    // A second request opens a second window; the close mark closes one.
    // The table's buttons are made again as its roles are read again (the
    // test run meanwhile): the one shown now is pressed.
    edit = conf->view()->roleSection()->editButton(QStringLiteral("Each row"));
    ASSERT_TRUE(edit);
    edit->click();
    ASSERT_EQ(roleWindows().size(), 2);
    roleWindows().first()->model().toggleWinCloseMark();
    QApplication::processEvents();
    EXPECT_EQ(roleWindows().size(), 1);
    closeRoleWindows();
    conf->close();
}

TEST_F(LLMRoleEditLaunchTest, TheOpenersProjectIsAppendedToTheRecentOnes) {
    closeRoleWindows();
    const QString old = addTranscribedProject(QStringLiteral("older-role-project"));
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(old, [](RProject& p) { p.createTime = QDateTime::currentDateTime().addYears(-5); });
    });
    for (int i = 0; i < 3; ++i)
        addTranscribedProject(QStringLiteral("newer-role-project-%1").arg(i));
    const RLLMRole role = addRole(QStringLiteral("Whole"), RLLMRoleProcessRule::projectAll, RLLMRoleResultRule::popup);
    session().llm().openRoleEditor(role, *ObjectStore::object<RProject>(old));
    ASSERT_EQ(roleWindows().size(), 1);
    LLMEditWinViewModel& model = roleWindows().first()->model();
    ASSERT_EQ(model.last3projects().size(), 4);
    EXPECT_EQ(model.last3projects().last().projectId, old);
    EXPECT_EQ(model.selectedProject()->projectId, old);
    ASSERT_TRUE(model.taskEditorViewModel());
    EXPECT_EQ(model.taskEditorViewModel()->task().taskId, old + QStringLiteral("-task"));
    closeRoleWindows();
}

} // namespace
