// SPDX-License-Identifier: GPL-3.0-or-later
// The role table, the role edit window and its test pane over the real
// models, offscreen: Delete and double-click in the table, the add menu, the
// form's rule switch, the speaker menu, the snapshot bar and the request log.
#include "../core/LLMRoleEditFixture.h"

#include "llm/views/LLMGlobalLogView.h"
#include "llm/views/LLMRoleEditWin.h"
#include "llm/views/LLMRoleTable.h"
#include "llm/views/LLMSpeakerTable.h"
#include "llm/views/LLMTestView.h"
#include "platform/bundle/Bundle.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/TextHead.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

// Builds the role table or the role edit window on the fixture's models, one per test, and lets
// the tests drive the widgets and check both what is shown and what the store holds. The dialog
// answers and their counts (confirm, deleteQuestions) and the list of opened roles come from the
// base fixture, so no test waits for a real dialog.
class RoleViewsTest : public RoleEditTest {
protected:
    // The widgets work on models that the base fixture owns, so they go before its teardown runs.
    void TearDown() override {
        roleWindow.reset();
        section.reset();
        RoleEditTest::TearDown();
    }
    // The section must be shown and given a size before a test sends keys to its table. The
    // reference stays valid until teardown or the next call.
    LLMRoleSection& shownSection() {
        section = std::make_unique<LLMRoleSection>(*conf);
        section->resize(700, 400);
        section->show();
        return *section;
    }
    // Opens the window on a role that is already stored, so the role has to be added first. The
    // services are built before the window because its constructor is handed them.
    LLMRoleEditWin& shownWindow(const QString& roleKey) {
        services = std::make_unique<LLMRoleEditServices>(LLMRoleEditServices{
            *global, *conf, roleModel(), editorMaker(), [this](const RProject& p) { openedInEditor << p.projectId; }});
        roleWindow = std::make_unique<LLMRoleEditWin>(*services, storedRole(roleKey), std::nullopt);
        // The unique_ptr owns the window. If closing it deleted it as well, the reset in TearDown
        // would free it a second time.
        roleWindow->setAttribute(Qt::WA_DeleteOnClose, false);
        roleWindow->show();
        return *roleWindow;
    }
    // Searches depth first and returns the first entry whose text ends with the given one, so a
    // leading symbol does not matter. A submenu's own title is tested before its entries: "LLM"
    // yields the action that opens a submenu of that name. Without a match the result is null.
    static QAction* action(QMenu* menu, const QString& text) {
        for (QAction* a : menu->actions()) {
            if (a->text().endsWith(text))
                return a;
            if (a->menu())
                if (QAction* inner = action(a->menu(), text))
                    return inner;
        }
        return nullptr;
    }
    static QStringList segmentTexts(LLMRoleEditView* view) {
        QStringList out;
        for (QToolButton* b : view->resultSegments())
            out << b->text();
        return out;
    }

    std::unique_ptr<LLMRoleSection> section;
    // Declared before roleWindow, so that it is also destroyed after it.
    std::unique_ptr<LLMRoleEditServices> services;
    std::unique_ptr<LLMRoleEditWin> roleWindow;
    QStringList openedInEditor;
};

TEST_F(RoleViewsTest, DeleteKeyAsksOnceThenMarksTheSelectionDeleted) {
    for (const char* key : {"a", "b", "c", "d"})
        addRole(QString::fromLatin1(key), RLLMRoleProcessRule::selectedAll, RLLMRoleResultRule::popup);
    LLMRoleSection& view = shownSection();
    QTableView* table = view.table();
    ASSERT_EQ(table->model()->rowCount(), 4);
    EXPECT_FALSE(view.removeButton()->isEnabled());
    // Marks rows 0 to 2 over four columns. The model must then report 3, a count of roles and not
    // of cells.
    table->selectionModel()->select(QItemSelection(table->model()->index(0, 0), table->model()->index(2, 3)),
                                    QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(conf->selectionRole().size(), 3);
    EXPECT_TRUE(view.removeButton()->isEnabled());
    // A refused question still counts as asked, but it leaves the rows and the selection alone, so
    // the second key press below acts on the same three roles.
    confirm = false;
    QTest::keyClick(table, Qt::Key_Delete);
    EXPECT_EQ(deleteQuestions, 1);
    EXPECT_EQ(table->model()->rowCount(), 4);
    confirm = true;
    QTest::keyClick(table, Qt::Key_Delete);
    EXPECT_EQ(deleteQuestions, 2);
    // Four rows less the three marked ones: the table leaves out roles whose state is deleted,
    // while the store still holds all four.
    EXPECT_EQ(table->model()->rowCount(), 1);
    EXPECT_EQ(ObjectStore::count<RLLMRole>(), 4); // marked, not removed
    EXPECT_EQ(ObjectStore::count<RLLMRole>(Query().where(QStringLiteral("state"), RLLMRoleState::deleted)), 3);
    EXPECT_TRUE(conf->selectionRole().isEmpty());
}

TEST_F(RoleViewsTest, DoubleClickOpensOneRoleAndTheEditButtonToo) {
    addRole(QStringLiteral("a"), RLLMRoleProcessRule::selectedAll, RLLMRoleResultRule::popup);
    addRole(QStringLiteral("b"), RLLMRoleProcessRule::projectAllSrt, RLLMRoleResultRule::srt1);
    LLMRoleSection& view = shownSection();
    QTableView* table = view.table();
    EXPECT_EQ(table->model()->index(1, 2).data().toString(), QStringLiteral("▣ SRT-") + Texts::textTranslate());
    table->selectionModel()->select(QItemSelection(table->model()->index(0, 0), table->model()->index(1, 3)),
                                    QItemSelectionModel::ClearAndSelect);
    // The signal is emitted directly, which leaves the selection as it is; a real double-click
    // could first reduce it to one row.
    emit table->doubleClicked(table->model()->index(1, 0));
    EXPECT_TRUE(openedRoles.isEmpty()); // two rows selected
    table->selectRow(1);
    emit table->doubleClicked(table->model()->index(1, 0));
    EXPECT_EQ(openedRoles, QStringList{"b"});
    // The button opens the role it belongs to, whatever is selected: here row 1, "b", is selected
    // and "a" opens.
    view.editButton(QStringLiteral("a"))->click();
    EXPECT_EQ(openedRoles, (QStringList{"b", "a"}));
}

TEST_F(RoleViewsTest, AddMenuMakesAnEmptyRoleAndImportsBuiltInRolesAgain) {
    Bundle::setResourcesPath(QStringLiteral(QUILLON_TEST_ROLE_FILES));
    LLMRoleSection& view = shownSection();
    QMenu* menu = view.addMenu();
    // The empty entry stores a new role and opens it at once, so its key can be read from
    // openedRoles.
    action(menu, MText::sysEmpty())->trigger();
    ASSERT_EQ(openedRoles.size(), 1);
    EXPECT_EQ(storedRole(openedRoles.first()).name, MText::sysUntitled());
    QAction* easy = menu->findChild<QAction*>(QStringLiteral("llm_Easy_Read"));
    ASSERT_TRUE(easy);
    // Importing the same role twice is allowed and gives two stored roles of one name; nothing is
    // merged or skipped.
    easy->trigger();
    easy->trigger();
    const QString name = QStringLiteral("📋 ") + Texts::textEasyRead();
    EXPECT_EQ(ObjectStore::count<RLLMRole>(Query().where(QStringLiteral("name"), name)), 2);
    // Each import replaces the selection instead of adding to it, and the table's own selection
    // follows the model's.
    EXPECT_EQ(conf->selectionRole().size(), 1);
    EXPECT_EQ(view.table()->selectionModel()->selectedRows().size(), 1);
    // Counts the top level only: a submenu is one entry, whatever it holds, and separators are
    // left out.
    int entries = 0;
    for (QAction* a : menu->actions())
        entries += a->isSeparator() ? 0 : 1;
    EXPECT_EQ(entries, 12);
    Bundle::setResourcesPath(QString());
}

TEST_F(RoleViewsTest, SwitchingTheSourceChangesTheResultsAndTheLockedTemplate) {
    addProject(QStringLiteral("p"), 0, 3);
    ObjectStore::write([](WriteTxn& t) { makeNewLLMRole(t); });
    // The new role's key is not handed back by the call above, so it is read from the store, where
    // this is the only role.
    const QString key = ObjectStore::objects<RLLMRole>().first().roleKey;
    LLMRoleEditWin& win = shownWindow(key);
    EXPECT_EQ(win.windowTitle(), MText::sysUntitled());
    EXPECT_EQ(LLMRoleEditWin::frameName(win.windowTitle()), MText::sysUntitled() + QStringLiteral(" Window 8"));
    LLMRoleEditView* view = win.view();
    EXPECT_EQ(segmentTexts(view), QStringList{MText::sysPopup()});
    EXPECT_FALSE(view->templateEditor()->isEnabled());
    EXPECT_EQ(view->templateEditor()->toPlainText(), LLMEditWinViewModel::speakerTemplate());
    EXPECT_TRUE(view->sourcePicker()->isEnabled());

    QComboBox* source = view->sourcePicker();
    const int each = source->findData(int(storedCode(RLLMRoleProcessRule::selectedEach)));
    // Setting the index from code does not make a QComboBox emit activated, which it keeps for the
    // user's choice. The test therefore emits it itself, here and for the prompt source below.
    source->setCurrentIndex(each);
    emit source->activated(each);
    EXPECT_EQ(segmentTexts(view), (QStringList{Texts::textTranslate(), MText::sysOrigin(), MText::sysMemo()}));
    EXPECT_EQ(view->templateEditor()->toPlainText(), QStringLiteral("{{ st.text }}"));
    // Popup is not among the three results of the new source, so the role moves to rowTranslate.
    // The change is in the store without any separate save.
    EXPECT_EQ(storedRole(key).resultRule, RLLMRoleResultRule::rowTranslate);

    // The lock opens: the template is editable and the source is fixed.
    view->templateLockButton()->click();
    EXPECT_TRUE(view->templateEditor()->isEnabled());
    EXPECT_FALSE(view->sourcePicker()->isEnabled());
    // Closes the lock again, since the source can't be changed while it is open.
    view->templateLockButton()->click();

    const int prompt = source->findData(int(storedCode(RLLMRoleProcessRule::prompt)));
    source->setCurrentIndex(prompt);
    emit source->activated(prompt);
    EXPECT_EQ(segmentTexts(view), (QStringList{MText::sysPopup(), QStringLiteral("SRTC")}));
    // isHidden asks for the parent's own hidden flag, so the check does not depend on whether the
    // windows around it are visible.
    EXPECT_TRUE(view->templateEditor()->parentWidget()->isHidden());
    EXPECT_TRUE(view->testView()->findChild<QPlainTextEdit*>(QStringLiteral("testPrompt")));
}

TEST_F(RoleViewsTest, SpeakerMenuWritesOneSpeakerToTheSelectedRowsInOneWrite) {
    addProject(QStringLiteral("p"), 0, 5);
    addRole(QStringLiteral("r"), RLLMRoleProcessRule::selectedAll, RLLMRoleResultRule::popup);
    addRole(QStringLiteral("text"), RLLMRoleProcessRule::textModeContent, RLLMRoleResultRule::popup);
    LLMRoleEditWin& win = shownWindow(QStringLiteral("r"));
    LLMSpeakerTable* table = win.view()->testView()->speakerTable();
    ASSERT_TRUE(table);
    ASSERT_EQ(table->model()->rowCount(), 5);
    EXPECT_TRUE(table->isColumnHidden(LLMSpeakerTable::speakerColumn));
    win.view()->testView()->speakerSwitch()->setChecked(true);
    EXPECT_FALSE(table->isColumnHidden(LLMSpeakerTable::speakerColumn));
    table->selectionModel()->select(QItemSelection(table->model()->index(1, 0), table->model()->index(3, 2)),
                                    QItemSelectionModel::ClearAndSelect);
    TaskEditorViewModel& editor = *win.model().taskEditorViewModel();
    EXPECT_EQ(editor.stSelection().size(), 3);

    // Made without a parent, so the menu is owned here.
    std::unique_ptr<QMenu> menu(table->makeContextMenu(nullptr));
    QAction* roles = action(menu.get(), QStringLiteral("LLM"));
    ASSERT_TRUE(roles && roles->menu());
    QStringList offered;
    for (QAction* a : roles->menu()->actions())
        offered << a->text();
    EXPECT_EQ(offered, QStringList{"r"}); // no text-mode role
    int writes = 0;
    // Only changes that carry modifications are counted. One write per row would bring the count
    // to 3 instead of 1.
    ObjectStore::observe<RSubtitle>(table, [&](const RecordChange& change) {
        if (!change.modifications.isEmpty())
            ++writes;
    });
    action(menu.get(), QStringLiteral("SPEAKER_00"))->trigger();
    ASSERT_TRUE(spinUntil([&] { return writes > 0; }));
    // Gives further notifications already queued a chance to arrive before the count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(writes, 1);
    QStringList speakers;
    for (const RSubtitle& row : taskRows(QStringLiteral("p-task")))
        speakers << row.speaker;
    // Rows 1 to 3 were selected; the first and the last keep their empty speaker.
    EXPECT_EQ(speakers, (QStringList{"", "SPEAKER_00", "SPEAKER_00", "SPEAKER_00", ""}));
    ASSERT_TRUE(spinUntil([&] { return table->model()->index(1, 0).data().toString() == "SPEAKER_00"; }));
}

TEST_F(RoleViewsTest, SnapshotBarLabelsAndItsDeleteOfTheOnlyTask) {
    addProject(QStringLiteral("p"), 0, 2);
    addRole(QStringLiteral("r"), RLLMRoleProcessRule::selectedAll, RLLMRoleResultRule::popup);
    LLMRoleEditWin& win = shownWindow(QStringLiteral("r"));
    auto* bar = win.view()->testView()->findChild<LLMTestViewBottomView*>();
    ASSERT_TRUE(bar);
    ASSERT_EQ(bar->buttons().size(), 1);
    EXPECT_EQ(bar->buttons().first()->text(), QStringLiteral("S0"));
    // The menu of the first button has a single entry, and it is disabled while the project has no
    // other task.
    std::unique_ptr<QMenu> menu(bar->makeContextMenu(0, nullptr));
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_FALSE(menu->actions().first()->isEnabled());

    RTask range;
    range.taskId = QStringLiteral("p-range");
    range.project = Link<RProject>(QStringLiteral("p"));
    range.taskType = RTaskType::range;
    range.createTime = QDateTime::currentDateTime();
    ObjectStore::write([&](WriteTxn& t) { t.add(range); });
    // The range task went straight into the store, so the view model is told to read its snapshots
    // again.
    win.model().taskEditorViewModel()->refreshSnapshots();
    ASSERT_TRUE(spinUntil([&] { return bar->buttons().size() == 2; }));
    EXPECT_EQ(bar->buttons()[1]->text(), QStringLiteral("R1"));
    // Bold marks the task being edited. A new snapshot does not take over by itself; only the
    // click below switches to it.
    EXPECT_TRUE(bar->buttons()[0]->font().bold());
    bar->buttons()[1]->click();
    EXPECT_EQ(win.model().taskEditorViewModel()->task().taskId, QStringLiteral("p-range"));
}

TEST_F(RoleViewsTest, RequestLogShowsEntriesVerbatimAndClearingRemovesIt) {
    addProject(QStringLiteral("p"), 0, 1);
    addRole(QStringLiteral("r"), RLLMRoleProcessRule::selectedAll, RLLMRoleResultRule::popup);
    LLMRoleEditWin& win = shownWindow(QStringLiteral("r"));
    EXPECT_FALSE(win.view()->logView());
    global->appendLog(QStringLiteral("👤 model: echo\n\n[Prompt]\n100% <b>textOK</b>"));
    // The same text again must make a second entry. The percent sign and the tags show that
    // entries are neither formatted nor read as markup.
    global->appendLog(QStringLiteral("👤 model: echo\n\n[Prompt]\n100% <b>textOK</b>"));
    // Fetched only now because the window has no log view while the log is empty.
    LLMGlobalLogView* log = win.view()->logView();
    ASSERT_TRUE(log);
    EXPECT_EQ(log->shownEntries(), QStringList(2, QStringLiteral("👤 model: echo\n\n[Prompt]\n100% <b>textOK</b>")));
    // A reply of megabytes shows what a screen holds of it; the log keeps it whole.
    const QString huge = QStringLiteral("🤖 ") + QString(5'000'000, u'x');
    global->appendLog(huge);
    ASSERT_EQ(log->shownEntries().size(), 3);
    EXPECT_EQ(log->shownEntries().last(), TextHead::forMessage(huge));
    EXPECT_LT(log->shownEntries().last().size(), 5000);
    EXPECT_EQ(global->logs().last(), huge);
    // A bounded tail: the oldest entries go from the log and the view alike, the shown ones stay.
    for (int i = 0; i < int(LLMGlobalVM::kMaxLogEntries); ++i)
        global->appendLog(QStringLiteral("entry %1\nsecond line").arg(i));
    EXPECT_EQ(global->logs().size(), LLMGlobalVM::kMaxLogEntries);
    const QStringList shown = log->shownEntries();
    ASSERT_EQ(shown.size(), LLMGlobalVM::kMaxLogEntries);
    EXPECT_EQ(shown.first(), QStringLiteral("entry 0\nsecond line"));
    EXPECT_EQ(shown.last(), QStringLiteral("entry %1\nsecond line").arg(LLMGlobalVM::kMaxLogEntries - 1));
    log->clearButton()->click();
    EXPECT_TRUE(global->logs().isEmpty());
    // Asks the window again instead of using the log pointer, whose view is removed once the log
    // is empty.
    EXPECT_FALSE(win.view()->logView());
}

} // namespace
