// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary editor's other views over a temporary database: the
// context menu as a plan and its commands on the real editor model, the
// options popup's one write per switched flag, the group picker's binding,
// the dictionary window's toolbar and frame, the preferences page's Return
// key and the tips page with its picture.
#include "Quillon_Dirivarar/dict/views/DictViewsFixture.h"

#include "dict/views/DictConfWin.h"
#include "dict/views/DictContextMenu.h"
#include "dict/views/DictOptionsPopupView.h"
#include "dict/views/DictTableModel.h"
#include "dict/views/DictTableView.h"
#include "dict/views/DictTipsView.h"
#include "dict/views/DictToolbarDictPickerView.h"
#include "dict/views/PrefDictView.h"
#include "platform/settings/UserDefaults.h"
#include "support/WindowWait.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolBar>

namespace {

// ---- Context menu -------------------------------------------------------------------

QStringList entryIds(const QList<DictMenuEntry>& entries) {
    QStringList ids;
    // A divider turns into "-", so one comparison of the list checks the items, their order and
    // the places of the separators.
    for (const DictMenuEntry& entry : entries)
        ids << (entry.kind == DictMenuEntry::Kind::divider ? QStringLiteral("-") : entry.id);
    return ids;
}

// Finds an entry at any depth: the tests pass the whole plan and get "priority+10", which sits
// among the children of "priority". The result refers into the plan, so the plan must live as long
// as the entry is used.
const DictMenuEntry& menuEntry(const QList<DictMenuEntry>& plan, const char* id) {
    const DictMenuEntry* found = DictContextMenu::find(plan, QString::fromLatin1(id));
    if (!found) {
        ADD_FAILURE() << "no menu entry " << id;
        // ADD_FAILURE marks the test as failed but does not leave it. The caller goes on with this
        // blank entry, which is static because a reference to a local one would dangle.
        static const DictMenuEntry none;
        return none;
    }
    return *found;
}

// Chooses a menu item as a person would: a fresh plan from the model's present state, then the
// entry's command. The plan is a local variable, so the entry stays valid while its command
// changes the model.
void choose(DictConfViewModel& vm, const char* id) {
    const QList<DictMenuEntry> plan = DictContextMenu::plan(vm);
    const DictMenuEntry& entry = menuEntry(plan, id);
    // The assertion leaves only this helper, not the test that called it. It keeps an entry
    // without a command, such as the blank one from menuEntry, from being run.
    ASSERT_TRUE(entry.run) << id;
    entry.run();
}

// No entry is stored and none is selected here, yet the nine items are expected to be enabled. A
// command therefore has to cope with an empty selection itself, as delete does in a later test.
TEST_F(DictViewsTest, ContextMenuPlanListsTheItemsInOrder) {
    const QList<DictMenuEntry> plan = DictContextMenu::plan(model());
    EXPECT_EQ(entryIds(plan), (QStringList{"delete", "duplicate", "exportSelected", "-", "priority", "group", "-",
                                           "word", "-", "bookmark", "disable", "asTranslate"}));
    const struct {
        const char* id;
        const char* symbol;
        QString title;
    } items[] = {
        {"delete", "trash", MText::sysDelete()},
        {"duplicate", "doc.on.doc", MText::sysDuplicate()},
        {"exportSelected", "square.and.arrow.up", Texts::textExportSelected()},
        {"priority", "flowchart", MText::sysPriority()},
        {"group", "rectangle.3.group", MText::sysGroup()},
        {"word", "character.textbox", Texts::textEntireWordOnly()},
        {"bookmark", "star", MText::sysBookmark()},
        {"disable", "eye.slash", MText::sysDisable()},
        {"asTranslate", "character.book.closed", Texts::textAsTranslate()},
    };
    for (const auto& item : items) {
        const DictMenuEntry& entry = menuEntry(plan, item.id);
        EXPECT_EQ(entry.symbol, item.symbol) << item.id;
        EXPECT_EQ(entry.title, item.title) << item.id;
        EXPECT_TRUE(entry.enabled) << item.id;
    }
    const DictMenuEntry& priority = menuEntry(plan, "priority");
    // The ids carry the sign and the step, and the titles checked below show the same text without
    // the word "priority". Dividers set the reset, the raising steps and the lowering steps apart.
    EXPECT_EQ(entryIds(priority.children),
              (QStringList{"priorityReset", "-", "priority+1", "priority+2", "priority+10", "priority+100", "-",
                           "priority-1", "priority-2", "priority-10", "priority-100"}));
    EXPECT_EQ(menuEntry(plan, "priority+10").title, "+10");
    EXPECT_EQ(menuEntry(plan, "priority-100").title, "-100");
    EXPECT_EQ(menuEntry(plan, "priorityReset").title, MText::sysReset());
    for (const DictMenuEntry& child : priority.children)
        EXPECT_TRUE(child.symbol.isEmpty());
}

TEST_F(DictViewsTest, ContextMenuGroupSubmenuOffersRenameOnlyForANamedGroup) {
    // The fixture names the groups "1" to "6". A different name for group 4 shows that the titles
    // come from the settings and not from the group's number.
    ServiceSettings::renameDictionaryGroup(4, QStringLiteral("Names"));
    const QStringList plain{"groupHeading", "group0", "-", "group1", "group2", "group3", "group4", "group5", "group6"};
    const struct {
        qint64 group;
        bool rename;
    } cases[] = {{0, false}, {3, true}, {DictConfViewModel::kAllGroups, false}, {6, true}};
    // Groups 3 and 6 can be renamed, so their submenu ends with a divider and "renameGroup". Group
    // 0 and the choice of all groups get the plain list. The last row matters further down,
    // because it leaves group 6 active.
    for (const auto& c : cases) {
        // The group must be active before the plan is made, since the plan decides from it whether
        // to offer the renaming.
        model().setActiveGroup(c.group);
        const QList<DictMenuEntry> plan = DictContextMenu::plan(model());
        const DictMenuEntry& group = menuEntry(plan, "group");
        const QStringList wanted = c.rename ? plain + QStringList{"-", "renameGroup"} : plain;
        EXPECT_EQ(entryIds(group.children), wanted) << c.group;
        EXPECT_EQ(menuEntry(plan, "groupHeading").kind, DictMenuEntry::Kind::heading);
        EXPECT_EQ(menuEntry(plan, "groupHeading").title, Texts::textMoveSelectedRowsTo());
        EXPECT_EQ(menuEntry(plan, "group0").title, MText::sysDefault());
        EXPECT_EQ(menuEntry(plan, "group4").title, "Names");
        EXPECT_EQ(menuEntry(plan, "group5").title, "5");
    }
    // The plan is made at each opening: a renamed group shows its new name.
    ServiceSettings::renameDictionaryGroup(4, QStringLiteral("Places"));
    EXPECT_EQ(menuEntry(DictContextMenu::plan(model()), "group4").title, "Places");

    // The port hands this text back as the answer to the name prompt. Group 6 is still active from
    // the last case above, so that is the group the command renames.
    m_port.promptAnswer = QStringLiteral("Sixth");
    choose(model(), "renameGroup");
    EXPECT_EQ(DictConfViewModel::groupName(6), "Sixth");
}

// Checks the arithmetic of the priority items and that they leave the selection alone. Each
// command changes both the number and its text, so both are read back from the store.
TEST_F(DictViewsTest, ContextMenuPriorityCommandsActOnTheSelectionWhenChosen) {
    store({entry("five", "five", 0, 5), entry("zero", "zero"), entry("three", "three", 0, 3),
           entry("seven", "seven", 0, 7)});
    model();
    // The plan is made before the selection: the items read it when chosen.
    const QList<DictMenuEntry> plan = DictContextMenu::plan(model());
    select({"five"});
    menuEntry(plan, "priority-10").run();
    // 5 - 10 would be -5, but the priority stops at 0. Its text is then "0", while the reset
    // further down leaves the text empty.
    EXPECT_EQ(stored("five").priority, 0);
    EXPECT_EQ(stored("five").priority_str, "0");

    select({"zero"});
    choose(model(), "priority+100");
    EXPECT_EQ(stored("zero").priority, 100);
    EXPECT_EQ(stored("zero").priority_str, "100");
    choose(model(), "priorityReset");
    EXPECT_EQ(stored("zero").priority, 0);
    // The reset takes 100 back to 0 and clears the text. This is the same pair that entry() makes
    // for an entry without a priority.
    EXPECT_EQ(stored("zero").priority_str, "");

    select({"three", "seven"});
    choose(model(), "priority+1");
    // Each selected entry steps from its own value: 3 becomes 4 and 7 becomes 8. The selection
    // stays as it was, so the same command can be chosen again.
    EXPECT_EQ(stored("three").priority, 4);
    EXPECT_EQ(stored("seven").priority, 8);
    EXPECT_EQ(model().selection(), (QSet<QString>{"three", "seven"}));
}

TEST_F(DictViewsTest, ContextMenuEntryCommandsRunOnTheRealModel) {
    // entry() has no parameter for the bookmark, so it is set by hand. One entry with it and one
    // without are needed to see that the command flips each on its own.
    RDict fav = entry("fav", "fav", 1);
    fav.is_fav = true;
    store({fav, entry("plain", "plain", 1), entry("third", "third", 1)});
    model().setActiveGroup(1);

    select({"fav", "plain"});
    choose(model(), "bookmark");
    EXPECT_FALSE(stored("fav").is_fav);
    EXPECT_TRUE(stored("plain").is_fav);
    // Bookmarking empties the selection, unlike the priority commands. That is why the entries are
    // selected anew before the next command.
    EXPECT_TRUE(model().selection().isEmpty());

    select({"fav", "plain", "third"});
    choose(model(), "duplicate");
    // Three entries and their three copies make six. The selection moves to the copies, so a
    // following command would act on them and not on the originals.
    EXPECT_EQ(model().dicts().size(), 6);
    EXPECT_EQ(model().selection().size(), 3);
    for (const QString& id : model().selection())
        EXPECT_FALSE(QStringList({"fav", "plain", "third"}).contains(id));

    // Moving the shown group's entries away takes them out of the table; all groups show them under their new group.
    DictTableModel rows(model());
    // The copies are still selected from the step before. Selecting again replaces them, so only
    // these two originals move to group 2.
    select({"fav", "plain"});
    choose(model(), "group2");
    EXPECT_EQ(stored("fav").group, 2);
    // rowOf gives -1 for an entry that the table does not show. Group 1 is still active, so the
    // moved entry is gone while "third", which stayed in group 1, keeps a row.
    EXPECT_EQ(rows.rowOf("fav"), -1);
    EXPECT_GE(rows.rowOf("third"), 0);
    model().setActiveGroup(DictConfViewModel::kAllGroups);
    // The column is looked up by its meaning and the row by the entry's id, so the check does not
    // depend on the order of either.
    const QModelIndex group = rows.index(rows.rowOf("fav"), rows.sectionOf(DictTableModel::Column::group));
    EXPECT_EQ(group.data().toString(), "2");

    select({"third"});
    m_port.answerDelete = true;
    choose(model(), "delete");
    EXPECT_EQ(m_port.deleteQuestions, 1);
    // Deleting only marks the entry: the record can still be read from the store with its flag
    // set.
    EXPECT_TRUE(stored("third").deleted);
    // With nothing selected, delete does not even ask.
    choose(model(), "delete");
    // The count stays at 1, so the second choice ended before the question. The deletion before it
    // must have left the selection empty for this to hold.
    EXPECT_EQ(m_port.deleteQuestions, 1);
}

TEST_F(DictViewsTest, TheTablesContextMenuIsBuiltFromThePlanAtEachOpening) {
    store({entry("a", "a")});
    DictTableView view(model());
    view.resize(600, 300);
    view.show();
    select({"a"});
    // The call returns while the menu is still open, so its actions can be read and triggered from
    // here. The test has to close the menu itself.
    QMenu* menu = view.openContextMenu(QPoint(10, 10));
    ASSERT_NE(menu, nullptr);
    QStringList names;
    for (QAction* action : menu->actions())
        names << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    // The two empty names stand where the priority and group submenus hang. Their name is on the
    // QMenu and not on the action that opens it, which is why the group menu is looked up as a
    // QMenu below.
    EXPECT_EQ(names, (QStringList{"delete", "duplicate", "exportSelected", "-", "", "", "-", "word", "-", "bookmark",
                                  "disable", "asTranslate"}));
    auto* groups = menu->findChild<QMenu*>(QStringLiteral("group"));
    ASSERT_NE(groups, nullptr);
    EXPECT_FALSE(groups->actions().first()->isEnabled()) << "the heading is not a choice";
    menu->findChild<QAction*>(QStringLiteral("disable"))->trigger();
    EXPECT_TRUE(stored("a").is_disabled);
    // The menu is closed and the event loop run while the view still exists, so whatever the
    // closing has queued meets living objects.
    menu->close();
    dictViewsSpin();
}

// ---- Options popup -------------------------------------------------------------------

TEST_F(DictViewsTest, OptionsPopupWritesEachFlagOnceAndFollowsTheRecord) {
    RDict dict = entry("e", "e", 0, 3);
    store({dict});
    // The popup gets only the entry's id, so the entry is stored first. What the popup shows and
    // changes is the stored record, not the local copy above.
    DictOptionsPopupView popup(model(), QStringLiteral("e"));
    using Flag = DictOptionsPopupView::Flag;
    // The pointer to the member ties each check box to the field it should write. The loop can
    // then build the expected record without a branch for each flag.
    const struct {
        Flag flag;
        QString label;
        bool RDict::*field;
    } flags[] = {
        {Flag::fav, MText::sysBookmark(), &RDict::is_fav},
        {Flag::disabled, MText::sysDisable(), &RDict::is_disabled},
        {Flag::asTranslate, Texts::textAsTranslate(), &RDict::is_as_translate},
        {Flag::regex, Texts::textRegexExpression(), &RDict::is_regex},
        {Flag::caseSensitive, Texts::textCaseSensitive(), &RDict::is_case_sensitive},
        {Flag::word, Texts::textEntireWordOnly(), &RDict::is_word},
    };
    // Drops the commit made by storing the entry, so that the counts below start from zero.
    newCommits();
    for (const auto& f : flags) {
        QCheckBox* toggle = popup.toggle(f.flag);
        ASSERT_NE(toggle, nullptr);
        EXPECT_EQ(toggle->text(), f.label);
        EXPECT_FALSE(toggle->isChecked());
        // The record is read again in each round and so includes the flags set in earlier rounds.
        // Comparing the whole record also catches a click that changes some other field.
        RDict expected = stored("e");
        expected.*f.field = true;
        toggle->click();
        EXPECT_EQ(newCommits(), 1) << f.label.toStdString();
        EXPECT_TRUE(stored("e") == expected) << "only " << f.label.toStdString() << " changed";
        EXPECT_TRUE(toggle->isChecked());
    }
    // Every flag is on at once; no combination is refused.
    const RDict all = stored("e");
    EXPECT_TRUE(all.is_fav && all.is_disabled && all.is_as_translate && all.is_regex && all.is_case_sensitive &&
                all.is_word);
    // The popup changes its entry by id. Had it gone through the selection, the table would now
    // show a selected row.
    EXPECT_EQ(model().selection(), QSet<QString>());

    // Twice back to where it was: two writes.
    popup.toggle(Flag::regex)->click();
    popup.toggle(Flag::regex)->click();
    EXPECT_EQ(newCommits(), 2);
    EXPECT_TRUE(stored("e").is_regex);

    // A change made elsewhere shows, and the popup writes nothing for it.
    select({"e"});
    // The command works on the selection, so the entry was selected first. The bookmark is on
    // after the loop above and goes off here. The count would be 2 if the popup answered the
    // change with a write of its own.
    model().toggleFavOfSelected();
    EXPECT_EQ(newCommits(), 1);
    EXPECT_FALSE(popup.toggle(Flag::fav)->isChecked());

    // A click that sets what is stored already writes nothing.
    ObjectStore::write(
        [](WriteTxn& t) { t.setFields<RDict>(QStringLiteral("e"), {WriteTxn::assign(&RDict::is_fav, true)}); });
    // The event loop has not run since the write above, so the check box still shows the bookmark
    // as off. The click asks for on, which the store already holds, and no second commit follows.
    popup.toggle(Flag::fav)->click();
    EXPECT_EQ(newCommits(), 1) << "only the write made elsewhere";
    EXPECT_TRUE(popup.toggle(Flag::fav)->isChecked());
}

// ---- Group picker -------------------------------------------------------------------

TEST_F(DictViewsTest, GroupPickerChoosesTheActiveGroupBothWays) {
    ServiceSettings::renameDictionaryGroup(2, QStringLiteral("Names"));
    DictToolbarDictPickerView picker(model());
    QStringList texts;
    // An item without a group is a separator and gives nullopt. There are two of them, after the
    // default group and before the choice of all groups, whose value is -1.
    QList<std::optional<qint64>> groups;
    for (int i = 0; i < picker.count(); ++i) {
        texts << picker.itemText(i);
        groups << picker.groupAt(i);
    }
    EXPECT_EQ(texts, (QStringList{MText::sysDefault(), "", "1", "Names", "3", "4", "5", "6", "", MText::sysAll()}));
    EXPECT_EQ(groups, (QList<std::optional<qint64>>{0, std::nullopt, 1, 2, 3, 4, 5, 6, std::nullopt, -1}));
    EXPECT_EQ(picker.currentIndex(), 0);

    // QComboBox emits activated only for a choice made by a person, not for setCurrentIndex. The
    // test does both steps to stand in for a real choice.
    picker.setCurrentIndex(picker.count() - 1);
    emit picker.activated(picker.count() - 1);
    EXPECT_EQ(model().activeGroup(), DictConfViewModel::kAllGroups);
    // The index is not the group's number, because the separator takes place 1. Group 4 is at
    // index 5 here.
    picker.setCurrentIndex(picker.indexOfGroup(4));
    emit picker.activated(picker.indexOfGroup(4));
    EXPECT_EQ(model().activeGroup(), 4);

    // The other direction: a group set on the model moves the picker, with no signal from the
    // picker itself.
    model().setActiveGroup(6);
    EXPECT_EQ(picker.currentIndex(), picker.indexOfGroup(6));

    ServiceSettings::renameDictionaryGroup(2, QStringLiteral("People"));
    // The new name reaches the picker through a notice that needs the event loop, so the text is
    // read only after it has run.
    dictViewsSpin();
    EXPECT_EQ(picker.itemText(picker.indexOfGroup(2)), "People");
}

// ---- Window -------------------------------------------------------------------

TEST_F(DictViewsTest, WindowToolbarCarriesTheItemsAndTheirActions) {
    store({entry("apple", "apple"), entry("pear", "pear")});
    DictConfWin win(model());
    win.show();
    dictViewsSpin();
    EXPECT_EQ(win.windowTitle(), MText::sysDictionary());
    EXPECT_EQ(win.toolBar()->objectName(), "DictConfWin");
    EXPECT_EQ(win.toolBar()->toolButtonStyle(), Qt::ToolButtonIconOnly);
    QStringList ids;
    for (QAction* action : win.toolBar()->actions())
        ids << action->objectName();
    // Compares the names in the order the toolbar holds them, so an item that is moved, missing or
    // extra fails here.
    EXPECT_EQ(ids, DictConfWin::toolbarItemIdentifiers());
    const struct {
        const char* id;
        QString label;
        QString tooltip;
    } items[] = {
        {"dict_toolbar_dict_picker", MText::sysGroup(), Texts::textDictionaryGroup()},
        {"dict_toolbar_search", MText::sysSearch(), Texts::textSearchDictionary()},
        {"dict_toolbar_add", MText::sysAdd(), Texts::textAddRow()},
        {"dict_toolbar_import", MText::sysImport(), Texts::textImportDictionaryFromTsvFileToCurrentDictiona()},
        {"dict_toolbar_export", MText::sysExport(), Texts::textExportCurrentFilterDictionaryToTsvFileIfYouW()},
        {"dict_toolbar_tips", MText::sysTips(), MText::sysTips()},
    };
    for (const auto& item : items) {
        QAction* action = win.toolbarItem(QString::fromLatin1(item.id));
        ASSERT_NE(action, nullptr) << item.id;
        EXPECT_EQ(action->text(), item.label) << item.id;
        EXPECT_EQ(action->toolTip(), item.tooltip) << item.id;
    }
    EXPECT_EQ(win.searchField()->maximumWidth(), 200);
    EXPECT_EQ(win.searchField()->minimumWidth(), 30);

    // The search field filters the table after the model's pause.
    QTest::keyClicks(win.searchField(), "APP");
    EXPECT_EQ(model().searchKeyword(), "APP");
    // The model has the keyword at once, but the table still shows both rows. Filtering with each
    // key would fail here, before the wait that allows for the pause.
    EXPECT_EQ(win.tableView()->tableModel()->rowCount(), 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return win.tableView()->tableModel()->rowCount() == 1; }, kWindowWaitMs));

    win.toolbarItem(QStringLiteral("dict_toolbar_add"))->trigger();
    // The count comes from the store, because the table is still filtered by "APP". The new entry
    // has no keyword and becomes the only selected one.
    EXPECT_EQ(ObjectStore::count<RDict>(), 3);
    ASSERT_EQ(model().selection().size(), 1);
    EXPECT_EQ(stored(*model().selection().cbegin()).keyword, "");

    // Export writes the shown entries to the chosen file.
    m_port.path = m_dir.filePath(QStringLiteral("out.tsv"));
    win.toolbarItem(QStringLiteral("dict_toolbar_export"))->trigger();
    EXPECT_TRUE(QFile::exists(*m_port.path));

    auto* pages = win.centralWidget()->findChild<QStackedWidget*>();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->currentWidget(), win.tableView());
    EXPECT_EQ(win.tipsView(), nullptr) << "the tips page is made when first shown";
    win.toolbarItem(QStringLiteral("dict_toolbar_tips"))->trigger();
    EXPECT_TRUE(model().isShowTips());
    ASSERT_NE(win.tipsView(), nullptr);
    EXPECT_EQ(pages->currentWidget(), win.tipsView());
    // The same button leads back: a second press turns the tips off in the model.
    win.toolbarItem(QStringLiteral("dict_toolbar_tips"))->trigger();
    EXPECT_FALSE(model().isShowTips());

    auto* picker = win.groupPicker();
    // Only the signal is sent, so the choice must be taken from the index it carries and not from
    // the picker's current item.
    emit picker->activated(picker->indexOfGroup(DictConfViewModel::kAllGroups));
    EXPECT_EQ(win.tableView()->tableModel()->columnCount(), 5);

    // The signal asks for closing by being sent and carries no value. The window has to hide in
    // answer to it.
    emit model().winCloseMarkChanged();
    EXPECT_FALSE(win.isVisible());
}

TEST_F(DictViewsTest, WindowReopensWithTheFrameItHad) {
    EXPECT_EQ(DictConfWin::frameName(), MText::sysDictionary() + " Window 5");
    // A frame kept from an earlier run would replace the default size, and the check for 800 by
    // 550 would fail.
    UserDefaults::standard().removeObject("NSWindow Frame " + DictConfWin::frameName());
    {
        // The first window lives in its own block, so it is closed and destroyed before the second
        // one is made and reads the frame.
        DictConfWin first(model());
        EXPECT_EQ(first.size(), QSize(800, 550));
        first.show();
        first.setGeometry(QRect(QPoint(40, 60), QSize(640, 420)));
        dictViewsSpin();
        first.close();
    }
    DictConfWin second(model());
    // 640 by 420 can only come from the kept frame, since a window without one opens at 800 by
    // 550.
    EXPECT_EQ(second.size(), QSize(640, 420));
}

// ---- Preferences page -------------------------------------------------------------------

TEST_F(DictViewsTest, PreferencesPageReturnOpensTheTipsOnlyOnTheFirstVisit) {
    PrefDictView pane(model());
    pane.resize(800, 500);
    pane.show();
    dictViewsSpin();
    EXPECT_EQ(pane.objectName(), "prefDict");
    // The fixture sets is_firsttime_dict to true, which makes the tips button the default one.
    // That is what lets Return open the tips below.
    EXPECT_TRUE(pane.tipsButton()->isDefault());
    EXPECT_TRUE(pane.searchField()->isVisible());
    EXPECT_FALSE(pane.closeButton()->isVisible());
    EXPECT_EQ(pane.searchField()->placeholderText(), MText::sysKeywords());

    QTest::keyClick(&pane, Qt::Key_Return);
    EXPECT_TRUE(model().isShowTips());
    // Opening the tips ends the first visit in the stored settings, so the button loses its role
    // for later pages too.
    EXPECT_FALSE(SettingsStore::read(SettingsKey::is_firsttime_dict));
    EXPECT_FALSE(pane.tipsButton()->isDefault());
    // Only the title and the close button are left in the first row.
    EXPECT_TRUE(pane.closeButton()->isVisible());
    // The close button takes over as the default one, so the next Return closes the tips instead
    // of opening them again.
    EXPECT_TRUE(pane.closeButton()->isDefault());
    // The list's type is written out because the widgets are of different classes, from which a
    // plain braced list could not deduce a common pointer type.
    for (QWidget* hidden : std::initializer_list<QWidget*>{pane.searchField(), pane.groupPicker(), pane.addButton(),
                                                           pane.importButton(), pane.exportButton(), pane.tipsButton()})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    ASSERT_NE(pane.tipsView(), nullptr);
    EXPECT_TRUE(pane.tipsView()->isVisible());

    QTest::keyClick(&pane, Qt::Key_Return);
    EXPECT_FALSE(model().isShowTips());
    EXPECT_TRUE(pane.tableView()->isVisible());
    // From the table, Return reaches the page and opens nothing any more.
    QTest::keyClick(pane.tableView()->table(), Qt::Key_Return);
    EXPECT_FALSE(model().isShowTips());
    // Only Return has lost its effect after the first visit. A click on the button still opens the
    // tips.
    pane.tipsButton()->click();
    EXPECT_TRUE(model().isShowTips());
}

TEST_F(DictViewsTest, PreferencesPageControlsCallTheModel) {
    store({entry("apple", "apple"), entry("pear", "pear")});
    PrefDictView pane(model());
    pane.show();
    QTest::keyClicks(pane.searchField(), "pe");
    EXPECT_TRUE(QTest::qWaitFor([&] { return pane.tableView()->tableModel()->rowCount() == 1; }, kWindowWaitMs));
    pane.addButton()->click();
    // Adding selects the new entry, and that is how it is found here. It gets group 0 because the
    // default group is the active one.
    EXPECT_EQ(stored(*model().selection().cbegin()).group, 0);
    EXPECT_EQ(pane.importButton()->toolTip(), Texts::textImportDictionaryFromTsvFileToCurrentDictiona());
    EXPECT_EQ(pane.exportButton()->toolTip(), Texts::textExportCurrentFilterDictionaryToTsvFileIfYouW());
    m_port.path = m_dir.filePath(QStringLiteral("pane.tsv"));
    pane.exportButton()->click();
    EXPECT_TRUE(QFile::exists(*m_port.path));
    emit pane.groupPicker()->activated(pane.groupPicker()->indexOfGroup(3));
    EXPECT_EQ(model().activeGroup(), 3);
    // The buttons that show only an icon say what they do, to a screen reader too.
    for (QAbstractButton* button : pane.findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (button->isVisibleTo(&pane) && button->text().isEmpty()) {
            // Only direct children of the page are looked at, which leaves out buttons inside the
            // table. Those with a text of their own are skipped, since the text already names
            // them.
            EXPECT_FALSE(button->accessibleName().isEmpty()) << button->objectName().toStdString();
            EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
        }
    EXPECT_EQ(pane.importButton()->accessibleName(), MText::sysImport());
}

// ---- Tips page -------------------------------------------------------------------

TEST_F(DictViewsTest, TipsPageShowsTheFiveSectionsAndOpensACopyOfItsPicture) {
    DictTipsView tips(model(), 8);
    tips.resize(600, 800);
    tips.show();
    const QList<QLabel*> labels = tips.widget()->findChildren<QLabel*>();
    QStringList headings, lines;
    for (QLabel* label : labels) {
        if (label->objectName().startsWith(QLatin1String("dictTipsHeading")))
            headings << label->text();
        else if (label->objectName() == QLatin1String("dictTipsLine"))
            lines << label->text();
    }
    EXPECT_EQ(headings,
              (QStringList{"📙 " + Texts::textUseAsATranslationDictionary(),
                           "🔬 " + Texts::textTranscriptionTextCorrection(), "🎯 " + Texts::textInvocationMethod(),
                           "⬇️ " + Texts::textImportExport(), "✨ " + MText::sysOther()}));
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines.first(), "- " + Texts::textForFrequentlyUsedTranslationsYouCanAddThemTo());
    EXPECT_EQ(lines.at(9), "- " + Texts::textWhenEditingInASpreadsheetYouOnlyNeedToFillIn());
    EXPECT_EQ(lines.at(10), "- " + Texts::textAfterEachSuccessfulReplacementABookMarkerWil());
    EXPECT_EQ(lines.last(), "- " + Texts::textTheRightClickMenuInTheDictionaryEditorProvid());

    ASSERT_NE(tips.picture(), nullptr);
    ASSERT_FALSE(tips.picture()->pixmap().isNull()) << "the picture is among the resources";
    // The width is measured in device-independent units. On a screen with a ratio of 2 the pixmap
    // may have twice as many pixels and still match.
    EXPECT_EQ(qRound(tips.picture()->pixmap().deviceIndependentSize().width()), DictTipsView::kPictureWidth);

    QList<QUrl> opened;
    // Takes the place of opening the file in another program: the address is only recorded, and
    // true reports success.
    tips.setOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    // The page scrolls, and the picture may lie below the visible part. It is brought into view
    // before the click.
    tips.ensureWidgetVisible(tips.picture());
    QTest::mouseClick(tips.picture(), Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1);
    // Other programs cannot read a path inside the application's resources, so the picture must
    // arrive as a real file. Its bytes are compared with the resource below.
    ASSERT_TRUE(opened.first().isLocalFile());
    QFile copy(opened.first().toLocalFile());
    QFile resource(DictTipsView::pictureResource());
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), resource.readAll());

    tips.setPictureSource(QStringLiteral(":/dict/missing.webp"));
    // The failure is reported by the return value, and the opener is not called, so the list keeps
    // its one address from the click.
    EXPECT_FALSE(tips.openPicture());
    EXPECT_EQ(opened.size(), 1) << "a missing picture opens nothing";
}

} // namespace
