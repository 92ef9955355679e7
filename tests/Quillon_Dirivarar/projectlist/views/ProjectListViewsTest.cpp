// SPDX-License-Identifier: GPL-3.0-or-later
#include "Quillon_Dirivarar/shell/ShellFixture.h"

#include "pipeline/ProjectGroupViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "projectlist/ProjectDrops.h"
#include "projectlist/ProjectListModel.h"
#include "projectlist/views/ProjectArea.h"
#include "projectlist/views/ProjectGroupSidebar.h"
#include "projectlist/views/ProjectListView.h"
#include "projectlist/views/ProjectMemoEditorView.h"
#include "projectlist/views/ProjectOptionsColumn.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_General.h"
#include "texts/Texts.h"
#include "velkkit/NumberText.h"
#include "support/WindowWait.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <cmath>
#include <QToolButton>

namespace {

// Drives the project list's widgets on the shell fixture with clicks, keys, drops and menu
// actions. Records go into the object store and selections through the shell; results are read
// back from records, the model, the widgets or drawn pixels. The views share one
// ProjectGroupViewModel, so a stored group is followed by reloadGroups() before a view is checked.
// Some views answer through the event loop, and processEvents() then has to run before the check.
class ProjectListViewsTest : public ShellTest {
protected:
    ProjectListViewsTest() : groups(*global, port) {}

    RProjectGroup addGroup(const QString& id, const QString& name, qint64 order) {
        RProjectGroup g;
        g.groupId = id;
        g.groupName = name;
        // Higher values stand further up, so 1000 comes before 990.
        g.kOrder = order;
        // The store is written first and the view model reloaded after it, since views built on
        // groups show what the view model holds.
        ObjectStore::write([&](WriteTxn& t) { t.put(g); });
        groups.reloadGroups();
        return g;
    }
    // Reads the view model and not the store, so it gives the order the sidebar works with.
    QStringList groupOrder() const {
        QStringList ids;
        for (const RProjectGroup& g : groups.allGroups)
            ids << g.groupId;
        return ids;
    }

    ProjectGroupViewModel groups;
};

TEST_F(ProjectListViewsTest, TheContextMenuIsDrawnFromThePlan) {
    addReadyProject("p1");
    ProjectListView view(*shell, groups);
    EXPECT_EQ(view.makeContextMenu(), nullptr); // nothing selected, no menu
    shell->setSelection({"p1"});
    // Taken under the same selection as the menu, otherwise the two could not be compared entry by
    // entry.
    const auto plan = view.commands().plan();
    const auto menu = view.makeContextMenu();
    ASSERT_TRUE(menu);
    const QList<QAction*> shown = menu->actions();
    // Equal sizes are required first, because the loop uses one index for both lists.
    ASSERT_EQ(shown.size(), plan.size());
    for (qsizetype i = 0; i < plan.size(); ++i) {
        EXPECT_EQ(shown.at(i)->isSeparator(), plan.at(i).kind == ProjectMenuEntry::Kind::separator);
        if (!shown.at(i)->isSeparator()) {
            EXPECT_EQ(shown.at(i)->text(), plan.at(i).text);
        }
    }
    // The mark item marks the selected project.
    const auto markEntry = std::find_if(plan.begin(), plan.end(),
                                        [](const ProjectMenuEntry& e) { return e.action == ProjectMenuAction::mark; });
    ASSERT_NE(markEntry, plan.end());
    const auto mark =
        std::find_if(shown.begin(), shown.end(), [&](QAction* a) { return a->text() == markEntry->text; });
    ASSERT_NE(mark, shown.end());
    (*mark)->trigger();
    EXPECT_TRUE(project("p1").marked);
}

// The header's arrow says how the list is sorted: at the start by creation
// time, oldest first (it stood on the name, which the list is not sorted by);
// a click on a column sorts by it and the arrow follows, a second click turns it.
TEST_F(ProjectListViewsTest, TheHeadersArrowStandsWhereTheListIsSorted) {
    addReadyProject("p1");
    ProjectListView view(*shell, groups);
    view.resize(900, 400);
    view.show();
    auto* table = view.findChild<QTableView*>("ProjectTable");
    ASSERT_TRUE(table);
    QHeaderView* header = table->horizontalHeader();
    // Asks the header anew on each call, so every comparison sees the state after the latest
    // click.
    const auto arrow = [&] { return std::pair{header->sortIndicatorSection(), header->sortIndicatorOrder()}; };
    EXPECT_EQ(arrow(), std::pair(int(ProjectListModel::created), Qt::AscendingOrder));
    // Aims at the middle of the section, since a press near its edge would take hold of the resize
    // handle. The viewport position also allows for a scrolled header.
    const auto click = [&](int column) {
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2));
    };
    // The list is already sorted by this column, so the first click turns the direction at once.
    click(ProjectListModel::created);
    EXPECT_EQ(arrow(), std::pair(int(ProjectListModel::created), Qt::DescendingOrder));
    // The model's own answer is compared as well: an arrow that moved without the sort would pass
    // the line above.
    EXPECT_EQ(view.model()->sortIndicator(), arrow());
    // A column that was not the sort column starts ascending, whatever direction the last one had.
    click(ProjectListModel::duration);
    EXPECT_EQ(arrow(), std::pair(int(ProjectListModel::duration), Qt::AscendingOrder));
    EXPECT_EQ(view.model()->sortIndicator(), arrow());
}

TEST_F(ProjectListViewsTest, MenuEntriesWithoutTheirHookAreLeftOutUntilItIsSet) {
    addReadyProject("p1", [](RProject& p) { p.fileKind = ProjectFileKind::url; });
    addReadyProject("p2");
    ProjectListView view(*shell, groups);
    shell->setSelection({"p1", "p2"});
    const auto menu = view.makeContextMenu();
    ASSERT_TRUE(menu);
    const QStringList unhooked{Texts::textQuickCut(), Texts::textBatchSelectStream(), Texts::textBatchExport()};
    // A std::function because a plain lambda cannot name itself to go down into submenus. Texts at
    // every depth are collected, so an entry tucked into a submenu is found too.
    std::function<void(QMenu*, QStringList&)> walk = [&](QMenu* m, QStringList& texts) {
        for (QAction* a : m->actions()) {
            if (a->menu())
                walk(a->menu(), texts);
            if (!a->isSeparator())
                texts << a->text();
        }
    };
    QStringList shown;
    walk(menu.get(), shown);
    for (const QString& text : unhooked)
        EXPECT_FALSE(shown.contains(text)) << text.toStdString();

    // Once the area is there, its entry is listed and runs it.
    int opened = 0;
    view.commands().hooks().batchExportSelected = [&] { ++opened; };
    // A second menu is needed, as the first was made before the hook was set. The view itself
    // stays the same.
    const auto again = view.makeContextMenu();
    for (QAction* a : again->actions())
        if (a->text() == Texts::textBatchExport()) {
            EXPECT_TRUE(a->isEnabled());
            a->trigger();
        }
    // The loop would pass in silence if the entry were missing; the count of one shows that it was
    // there and ran its hook once.
    EXPECT_EQ(opened, 1);
}

TEST_F(ProjectListViewsTest, RowsDraggedOntoAGroupJoinItAndGroupRowsReorder) {
    addReadyProject("p1");
    addReadyProject("p2");
    addGroup("a", "A", 1000);
    addGroup("b", "B", 990);
    addGroup("c", "C", 980);
    addGroup("d", "D", 970);
    ProjectArea area(*shell, groups, {});
    shell->setSelection({"p1", "p2"});
    ProjectListModel* model = area.listView()->model();
    // Only row 0 is handed over, yet both projects join the group: a dragged row that belongs to
    // the selection brings the whole selection along. mimeData() leaves the object to the caller,
    // hence the unique_ptr.
    std::unique_ptr<QMimeData> dragged(model->mimeData({model->index(0, 0)}));
    ProjectGroupList* list = area.groupSidebar()->list();
    ASSERT_TRUE(list->applyDrop(*dragged, "b"));
    EXPECT_EQ(project("p1").group.key<RProjectGroup>(), "b");
    EXPECT_EQ(project("p2").group.key<RProjectGroup>(), "b");
    // The count held by the view model has to be up to date right after the drop, without a reload
    // by the test.
    EXPECT_EQ(groups.group("b")->kProjectCount, 2);
    EXPECT_TRUE(global->selection.isEmpty());

    std::unique_ptr<QMimeData> groupDrag(makeGroupDrag("a"));
    // A group dropped on itself changes nothing, and the false result says so.
    EXPECT_FALSE(list->applyDrop(*groupDrag, "a"));
    ASSERT_TRUE(list->applyDrop(*groupDrag, "c"));
    // Dragged downwards, a group lands behind its target: a, dropped on c, turns a b c d into b c
    // a d.
    EXPECT_EQ(groupOrder(), (QStringList{"b", "c", "a", "d"}));
    // Plain text holding a group's id is taken as a group drag too.
    QMimeData plain;
    plain.setText("d");
    ASSERT_TRUE(list->applyDrop(plain, "b"));
    // Dragged upwards, a group lands before its target: d, dropped on b, turns b c a d into d b c
    // a.
    EXPECT_EQ(groupOrder(), (QStringList{"d", "b", "c", "a"}));
}

TEST_F(ProjectListViewsTest, AGroupNameIsStoredWhenEditingEnds) {
    addGroup("a", "Work", 1000);
    ProjectGroupSidebar sidebar(groups, {});
    sidebar.show();
    sidebar.beginRename("a");
    auto* field = sidebar.list()->findChild<QLineEdit*>();
    ASSERT_TRUE(field);
    // Moves the cursor to the end and clears any selection, so the typing adds to "Work" and does
    // not replace it.
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClicks(field, " notes");
    // Lets queued work run first; without it a store on each keystroke that was merely delayed
    // would go unnoticed.
    QApplication::processEvents();
    EXPECT_EQ(ObjectStore::object<RProjectGroup>("a")->groupName, "Work"); // not per keystroke
    // Escape ends renaming and keeps what was typed.
    QTest::keyClick(field, Qt::Key_Escape);
    QApplication::processEvents();
    const auto stored = ObjectStore::object<RProjectGroup>("a");
    EXPECT_EQ(stored->groupName, "Work notes");
    // The edit mode is part of the stored record, so it must be switched off there and not only in
    // the widget.
    EXPECT_FALSE(stored->editMode);
}

// A folder's group takes the folder's name, often longer than the sidebar
// is wide: the name goes on over lines, whole, and the count beside it stays
// in sight; nothing lies past the side to scroll to. A short name keeps one line.
TEST_F(ProjectListViewsTest, ALongGroupNameIsShownWholeWithItsCountInTheSidebarsWidth) {
    addGroup("short", QStringLiteral("🎬 Film"), 1000);
    RProjectGroup folder =
        addGroup("folder", QStringLiteral("🗂️ Zweiter Ordner für Zoë's Treffen mit dem Team, Januar"), 990);
    // Four digits make the count wide enough to take room from the name. The group is stored again
    // whole, as addGroup only returned a copy.
    folder.kProjectCount = 1200;
    ObjectStore::write([&](WriteTxn& t) { t.put(folder); });
    groups.reloadGroups();
    ProjectGroupSidebar sidebar(groups, {});
    sidebar.resize(200, 400);
    sidebar.show();
    // Row rectangles and the viewport's width are final only after the window is laid out, so
    // measuring waits for that.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sidebar, kWindowWaitMs));
    QApplication::processEvents();
    ProjectGroupList* list = sidebar.list();
    const int width = list->viewport()->width();
    // A maximum of 0 means the horizontal scroll bar has nowhere to go.
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
    const QFontMetrics metrics(list->font());
    QList<int> heights;
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        SCOPED_TRACE(item->text().toStdString());
        const QRect shown = list->visualItemRect(item);
        EXPECT_LE(shown.right(), width) << "past the side";
        // The name's lines in the width the count leaves fit the row.
        const QString count = item->data(ProjectGroupList::groupIdRole).toString() == u"folder" ? "1200" : "";
        // With a viewport of 200 and a count 30 wide, 200 - 16 - (30 + 8) leaves 146 for the name;
        // a row without a count keeps 184.
        const int room = width - 16 - (count.isEmpty() ? 0 : metrics.horizontalAdvance(count) + 8);
        // The height of 10000 never limits the text, so the result tells how tall the name becomes
        // when wrapped to the room. A single word wider than the room would still stick out, which
        // the width check catches.
        const QRect needs = metrics.boundingRect(QRect(0, 0, room, 10000), Qt::TextWordWrap, item->text());
        EXPECT_LE(needs.width(), room);
        EXPECT_GE(shown.height(), needs.height());
        heights << shown.height();
    }
    // The long name took more lines than the short ones.
    ASSERT_GE(heights.size(), 3);
    // The folder has the lower order, 990, and so stands last, below the short names.
    EXPECT_GT(heights.last(), heights.first());
}

TEST_F(ProjectListViewsTest, TheOptionsColumnRenamesOnSaveAndDropsTheEditOnEscape) {
    addReadyProject("talk");
    shell->setProjectOptionsSidebarShow(true);
    ProjectOptionsColumn column(*shell);
    column.show();
    shell->setSelection({"talk"});
    ASSERT_EQ(column.shownProjectId(), "talk");
    auto* header = column.findChild<QLabel*>("ProjectNameHeader");
    ASSERT_TRUE(header);
    // The ending is left off in the header, while the stored name is "talk.mp4".
    EXPECT_EQ(header->text(), "talk");
    auto* field = column.findChild<QPlainTextEdit*>();
    ASSERT_TRUE(field);

    QTest::mouseClick(header, Qt::LeftButton);
    field->setPlainText("draft");
    // Here Escape drops the draft, unlike in the group sidebar, where it stores what was typed.
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(project("talk").fileName, "talk.mp4");

    QTest::mouseClick(header, Qt::LeftButton);
    // The spaces around the name are trimmed and the old ending is added, so "interview.mp4" is
    // stored.
    field->setPlainText(" interview ");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(project("talk").fileName, "interview.mp4");

    // The memo of the shown project is there too; a memo written elsewhere shows in it.
    auto* memo = column.findChild<ProjectMemoEditorView*>();
    ASSERT_TRUE(memo);
    // Written past the editor while its project is on show, so the text can only arrive through
    // the column's own refresh.
    update("talk", [](RProject& p) { p.memo = "from a role"; });
    QApplication::processEvents();
    EXPECT_EQ(memo->editor()->toPlainText(), "from a role");

    // With nothing selected, a click on the pointer closes the column.
    shell->setSelection({});
    auto* pointer = column.findChild<QLabel*>("ProjectOptionsPlaceholder");
    ASSERT_TRUE(pointer);
    QTest::mouseClick(pointer, Qt::LeftButton);
    EXPECT_FALSE(shell->isProjectOptionsSidebarShow());
}

// Play shows only for media whose size is known, once the launch lends the
// quick player, and then plays that project.
TEST_F(ProjectListViewsTest, ThePlayButtonPlaysTheProjectInTheQuickPreview) {
    // A size of 0 counts as not known, so this project gets no button, while 4096 is enough for
    // the other.
    addReadyProject("silent", [](RProject& p) { p.fileSize = 0; });
    addReadyProject("talk", [](RProject& p) { p.fileSize = 4096; });
    shell->setProjectOptionsSidebarShow(true);
    ProjectOptionsColumn column(*shell);
    column.show();
    QToolButton* play = column.playButton();
    ASSERT_TRUE(play);
    shell->setSelection({"silent"});
    EXPECT_FALSE(play->isVisible());
    shell->setSelection({"talk"});
    // The size is known here, so only the missing player can be what hides the button.
    EXPECT_FALSE(play->isVisible()) << "no quick player lent yet";

    // Notes its calls in a list owned by the test, because the player itself is handed over as a
    // unique_ptr and cannot be asked later.
    class Noted : public QuickPlayer {
    public:
        explicit Noted(QStringList& calls) : m_calls(calls) {}
        void showQuickPreviewWindow() override { m_calls << "show"; }

    private:
        QStringList& m_calls;
    };
    QStringList calls;
    // Set while "talk" is already selected: the button has to appear without a new selection.
    shell->setQuickPlayerMaker([&calls](const RProject& p) -> std::unique_ptr<QuickPlayer> {
        calls << "make " + p.projectId;
        return std::make_unique<Noted>(calls);
    });
    EXPECT_TRUE(play->isVisible()) << "the shown project's button follows";
    ASSERT_TRUE(play->isEnabled());
    QTest::mouseClick(play, Qt::LeftButton);
    EXPECT_EQ(calls, (QStringList{"make talk", "show"}));
    // The players refer to calls, a local of this test, while the shell belongs to the fixture and
    // lives longer. Dropping them here keeps that reference from outliving the list.
    shell->dropQuickPlayers();
}

// Several selected projects show the panel the factory makes for them: one
// panel per selection, gone again when a single project is selected.
TEST_F(ProjectListViewsTest, SeveralSelectedProjectsShowTheBatchPanelOfTheirSelection) {
    for (const char* id : {"a", "b", "c"})
        addReadyProject(id);
    shell->setProjectOptionsSidebarShow(true);
    ProjectOptionsColumn column(*shell);
    column.show();
    // Keeps the ids of each factory call, so its size tells how many panels were made.
    QList<QStringList> made;
    column.setBatchFactory([&](const QList<RProject>& projects, QWidget* parent) {
        QStringList ids;
        for (const RProject& p : projects)
            ids << p.projectId;
        made << ids;
        return new QLabel(ids.join(','), parent);
    });
    shell->setSelection({"a", "b"});
    QApplication::processEvents();
    ASSERT_NE(column.batchPanel(), nullptr);
    EXPECT_TRUE(column.batchPanel()->isVisible());
    ASSERT_EQ(made.size(), 1);
    // Compared as sets, because the order in which the selected projects are passed does not
    // matter here.
    EXPECT_EQ(QSet<QString>(made[0].begin(), made[0].end()), QSet<QString>({"a", "b"}));
    // The same selection keeps its panel; another one gets a new panel.
    emit global->changed();
    EXPECT_EQ(made.size(), 1);
    shell->setSelection({"a", "b", "c"});
    QApplication::processEvents();
    ASSERT_EQ(made.size(), 2);
    EXPECT_EQ(made[1].size(), 3);
    shell->setSelection({"c"});
    QApplication::processEvents();
    EXPECT_EQ(column.batchPanel(), nullptr);
    EXPECT_EQ(column.shownProjectId(), "c");
}

TEST_F(ProjectListViewsTest, TheListShowsStatesInGroupsWhileOneProjectTranscribes) {
    SettingsStore::write(SettingsKey::project_sidebar_show, true);
    addModel();
    whisper.script = {ScriptedCall{{TranscribedSegment{0, 1000, "hello"}}, true, std::nullopt}};
    const RProjectGroup meetings = addGroup("meetings", "📅 Meetings", 1000);
    addGroup("vlog", "📸 VLog", 990);
    const QStringList names{"weekly-sync", "interview", "lecture-03", "podcast-12", "demo-day"};
    for (const QString& name : names)
        addReadyProject(name, [&](RProject& p) {
            p.group = Link<RProjectGroup>::to(meetings);
            // Gives each project its own length: 1'800'000 ms for the first, and 73'000 more for
            // each place in the list, so lecture-03 at index 2 gets 1'946'000.
            p.audioLen = 30 * 60 * 1000 + names.indexOf(name) * 73'000;
            // Only lecture-03 has this off, and its length is over 1'200'000, so it is the one row
            // that meets both of these conditions of needsVadWarning.
            p.vad = name != "lecture-03";
        });
    const RTask interview = addTask("interview", TaskState::finished);
    ObjectStore::write([&](WriteTxn& t) { t.modify<RTask>(interview.taskId, [](RTask& x) { x.totalUseTime = 83; }); });
    update("podcast-12", [](RProject& p) { p.marked = true; });
    ObjectStore::write([](WriteTxn& t) { t.modify<RProject>("demo-day", [](RProject& p) { p.priority = 2; }); });
    // Counts are worked out from the stored projects, so this comes after all of them are added;
    // the two reloads then bring counts, mark and priority into memory.
    ObjectStore::write([&](WriteTxn& t) { groups.recountProjects(t); });
    groups.reloadGroups();
    global->reloadProjects();

    shell->setProjectOptionsSidebarShow(true);
    ProjectArea area(*shell, groups, {});
    area.resize(1280, 520);
    area.show();
    global->startProject(project("weekly-sync"), true);
    global->startProject(project("podcast-12"), true); // queued behind the running one
    // A started project need not have a task yet, so the optional key is tested before the task is
    // looked up.
    ASSERT_TRUE(waitFor([&] {
        const auto p = project("weekly-sync");
        const auto t = p.latestTask.key<RTask>();
        return t && task(*t).state == TaskState::processing;
    }));
    // Progress is written straight into the store, so the cell's "42.0%" does not depend on how
    // far the scripted run has come.
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RTask>(*project("weekly-sync").latestTask.key<RTask>(), [](RTask& x) {
            x.currentPrecent = 0.42f;
            x.currentRemainTime = 95.0;
        });
    });
    shell->setSelection({"weekly-sync"});
    QApplication::processEvents();

    ProjectListModel* model = area.listView()->model();
    // Rows are looked up by id, because the mark and the priority move podcast-12 and demo-day
    // away from the order they were added in.
    const int running = model->rowOf("weekly-sync");
    ASSERT_GE(running, 0);
    EXPECT_TRUE(model->index(running, ProjectListModel::state).data().toString().contains("42.0%"));
    EXPECT_FALSE(model->index(model->rowOf("podcast-12"), ProjectListModel::state).data().toString().isEmpty());
    // A finished task shows its run time beside the check mark from the
    // start; a click on the mark hides the time in every row.
    QTableView* table = area.listView()->table();
    // The index is kept, but data() is called again for each check, so it reads the cell as it is
    // before and after the click.
    const QModelIndex finished = model->index(model->rowOf("interview"), ProjectListModel::state);
    const QString runTime = Int::hmsDurationText(83, UnitsStyle::abbreviated);
    EXPECT_TRUE(model->stateContext().showTimeInColumn);
    EXPECT_TRUE(finished.data().toString().contains(runTime)) << finished.data().toString().toStdString();
    const QRect cell = table->visualRect(finished);
    // The check is the first piece of a finished row, so a point 8 pixels in from the left edge
    // lands on it.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 8, cell.center().y()));
    EXPECT_FALSE(SettingsStore::read(SettingsKey::show_time_in_column));
    // The model's context has to follow the setting, otherwise the cells would go on showing the
    // time.
    EXPECT_FALSE(model->stateContext().showTimeInColumn);
    EXPECT_FALSE(finished.data().toString().contains(runTime)) << finished.data().toString().toStdString();
    // On a selected row the finished check stands out from the highlight as
    // much as the row's text does (3 to 1 at least), not green on blue.
    shell->setSelection({"interview"});
    QApplication::processEvents();
    const QImage drawn = table->viewport()->grab(table->visualRect(finished)).toImage();
    // Relative luminance: each sRGB channel is made linear, then weighted. Black gives 0 and white
    // gives 1.
    const auto luminance = [](QColor c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double highlight = luminance(table->palette().color(QPalette::Highlight));
    // 1 is the lowest contrast there is, that of two equal colours.
    double strongest = 1;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < std::min(drawn.width(), 24); ++x) {
            const double l = luminance(drawn.pixelColor(x, y));
            // The lighter value goes on top, so the ratio is never below 1. On a highlight of 0.2,
            // white gives 1.05 / 0.25 = 4.2 and passes, while a green of 0.35 gives 0.40 / 0.25 =
            // 1.6 and fails.
            strongest = std::max(strongest, (std::max(l, highlight) + 0.05) / (std::min(l, highlight) + 0.05));
        }
    EXPECT_GE(strongest, 3.0) << "the check on the highlight";
    // Saves a picture of the area when the variable names a file; unset or empty, it does nothing
    // and the test's result is the same.
    if (const QByteArray out = qgetenv("QUILLON_PROJECTLIST_SHOT"); !out.isEmpty())
        area.grab().save(QString::fromLocal8Bit(out));
    // The run is still going at this point, so it is stopped and waited for before the area and
    // the fixture are taken down.
    global->interruptSubTask(project("weekly-sync"));
    waitFor([&] { return !isRunning("weekly-sync"); });
}

} // namespace
