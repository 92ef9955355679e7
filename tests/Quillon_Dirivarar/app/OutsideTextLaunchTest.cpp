// SPDX-License-Identifier: GPL-3.0-or-later
// Outside text of two million characters without a place to break (a model
// stuck on one token wrote the memo, a web page's title named the project)
// as the launch shows it: with the project selected, the project list, its
// options column's header and the memo pane lay out a bounded part of it in
// every window the application has, the window answers a zero-time timer,
// and the stored texts stay whole, also after an edit in the memo pane.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"
#include "Quillon_Dirivarar/shared/ui/LaidOutText.h"

#include "app/AppDesktop.h"
#include "app/AppLLM.h"
#include "app/AppPipeline.h"
#include "data/LLMRTables.h"
#include "data/RProject.h"
#include "llm/core/LLMConfViewModel.h"
#include "llm/views/LLMRoleEditWin.h"
#include "pipeline/GlobalViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "projectlist/views/ProjectArea.h"
#include "projectlist/views/ProjectListView.h"
#include "projectlist/views/ProjectMemoEditorView.h"
#include "projectlist/views/ProjectOptionsColumn.h"
#include "shell/ShellState.h"
#include "shell/views/MWinKit.h"
#include "shell/views/MainWin.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

bool answersATimer() {
    bool answered = false;
    QTimer::singleShot(0, [&] { answered = true; });
    return QTest::qWaitFor([&] { return answered; }, 30000);
}

class OutsideTextLaunchTest : public AppSessionTest {
protected:
    // The memo pane's box, once the options column shows it.
    static QPlainTextEdit* shownMemoBox() {
        auto* pane = session().projectArea()->optionsColumn()->findChild<ProjectMemoEditorView*>(
            QStringLiteral("ProjectMemoEditor"));
        return pane && pane->isVisible() ? pane->findChild<QPlainTextEdit*>() : nullptr;
    }
};

} // namespace

TEST_F(OutsideTextLaunchTest, AProjectWithAnEndlessMemoAndNameIsShownInPartAndKeptWhole) {
    const QString stuck(2'000'000, u'x');
    const QString projectId = addTranscribedProject(QStringLiteral("stuck model's memo"));
    const QString name = stuck + QStringLiteral(".m4a");
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(projectId, [&](RProject& p) {
            p.memo = stuck;
            p.fileName = name;
        });
    });
    session().pipeline().global().reloadProjects();
    bringTheMainWindowForward();
    session().shell().setProjectOptionsSidebarShow(true);
    session().shell().setSelection({projectId});
    ASSERT_TRUE(QTest::qWaitFor([] { return shownMemoBox() && !shownMemoBox()->toPlainText().isEmpty(); }, 30000));
    QTableView* list = session().projectArea()->listView()->table();
    list->resizeColumnsToContents();
    ASSERT_TRUE(answersATimer());

    EXPECT_TRUE(LaidOutText::allBounded());

    // The person types at the memo's start: the memo is stored with the rest
    // after it (the box holding what it held and what was typed), and the
    // name as it was.
    QPlainTextEdit* memo = shownMemoBox();
    memo->setFocus();
    memo->moveCursor(QTextCursor::Start);
    QTest::keyClicks(memo, QStringLiteral("! "));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return ObjectStore::object<RProject>(projectId)->memo == QStringLiteral("! ") + stuck; }, 30000));
    EXPECT_TRUE(answersATimer());
    EXPECT_EQ(ObjectStore::object<RProject>(projectId)->fileName, name);
}

// A role read from a role file whose name, memo, instructions and template
// are each two million characters: the LLM window's role table and a role
// edit window opened on it lay out a bounded part of them, the window
// answers, and the stored role stays whole.
TEST_F(OutsideTextLaunchTest, ARoleOfEndlessTextsIsShownInPartAndKeptWhole) {
    const QString stuck(2'000'000, u'x');
    const QString projectId = addTranscribedProject(QStringLiteral("stuck role's project"));
    RLLMRole role;
    role.roleKey = QStringLiteral("stuck role");
    role.name = stuck;
    role.memo = stuck;
    role.instructions = stuck;
    role.messageTemplate = stuck;
    role.templateLock = false;
    ObjectStore::write([&](WriteTxn& t) { t.put(role); });
    session().llm().conf().loadRoles();
    QWidget* conf = session().desktop().windows().showLLMConfWin();
    ASSERT_TRUE(conf);
    session().llm().openRoleEditor(role, *ObjectStore::object<RProject>(projectId));
    LLMRoleEditWin* window = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* win = qobject_cast<LLMRoleEditWin*>(widget); win && win->isVisible())
                    window = win;
            return window != nullptr;
        },
        30000));
    ASSERT_TRUE(answersATimer());

    EXPECT_TRUE(LaidOutText::allBounded());
    const auto stored = ObjectStore::object<RLLMRole>(role.roleKey);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->name, stuck);
    EXPECT_EQ(stored->memo, stuck);
    EXPECT_EQ(stored->instructions, stuck);
    EXPECT_EQ(stored->messageTemplate, stuck);
    window->close();
    conf->close();
    QApplication::processEvents();
}
