// SPDX-License-Identifier: GPL-3.0-or-later
#include "PipelineFixture.h"

#include "pipeline/ProjectGroupViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "support/WindowWait.h"

#include <QTest>

namespace {

// Checks how project groups are created, ordered, chosen, filled and deleted. Groups and projects
// are written to the store, a ProjectGroupViewModel acts on them, and the tests compare its list
// with the stored records, the settings and the port's notes. The view model is built on the base
// fixture's global view model, and as a member of the derived class it is destroyed before that
// one. Settings and signals that may arrive late are polled while events are processed.
class ProjectGroupsTest : public PipelineTest {
protected:
    ProjectGroupsTest() {
        // Fixes the random choice at index 0, so the emoji of a new group's name is predictable.
        groups.randomBelow = [](int) { return 0; };
    }

    // Writes the record directly, so a test can pick the id and kOrder that addGroup would choose
    // itself. The reload brings the view model's list in line with the store.
    RProjectGroup addStoredGroup(const QString& id, qint64 order) {
        RProjectGroup g;
        g.groupId = id;
        g.groupName = id;
        g.kOrder = order;
        ObjectStore::write([&](WriteTxn& t) { t.add(g); });
        groups.reloadGroups();
        return g;
    }
    QStringList listed() const {
        QStringList ids;
        for (const auto& g : groups.allGroups)
            ids << g.groupId;
        return ids;
    }
    // Dereferences without a check, so the id must exist. A deleted group still qualifies, because
    // its record stays with the state deleted.
    static RProjectGroup stored(const QString& id) { return *ObjectStore::object<RProjectGroup>(id); }

    ProjectGroupViewModel groups{*global, port};
};

TEST_F(ProjectGroupsTest, ANewGroupComesAfterEveryOther) {
    const RProjectGroup first = groups.addGroup();
    EXPECT_EQ(first.kOrder, 989);
    EXPECT_TRUE(first.editMode);
    EXPECT_EQ(first.groupId.size(), 30);
    EXPECT_TRUE(first.groupName.startsWith(ProjectGroupViewModel::kGroupEmoji.first() + " "));
    EXPECT_EQ(ProjectGroupViewModel::kGroupEmoji.size(), 60);

    // The view model still lists the removed group here; the reload inside addStoredGroup drops
    // it.
    ObjectStore::write([](WriteTxn& t) { t.removeAll<RProjectGroup>(); });
    addStoredGroup("a", 999);
    addStoredGroup("b", 990);
    // The new group goes ten below the lowest order: 990 gives 980. A larger kOrder stands higher
    // in the list.
    EXPECT_EQ(groups.addGroup().kOrder, 980);
    EXPECT_EQ(listed().last(), groups.allGroups.last().groupId);
    EXPECT_EQ(groups.allGroups.last().kOrder, 980);
}

TEST_F(ProjectGroupsTest, MovingAGroupRenumbersTheList) {
    for (auto [id, order] : {std::pair{"a", 40}, std::pair{"b", 30}, std::pair{"c", 20}, std::pair{"d", 10}})
        addStoredGroup(id, order);
    groups.moveGroup("d", "a");
    // Moved upwards, the group lands before its target, and the whole list is renumbered from 1000
    // in steps of ten: d 1000, a 990, b 980, c 970.
    EXPECT_EQ(listed(), (QStringList{"d", "a", "b", "c"}));
    EXPECT_EQ(stored("d").kOrder, 1000);
    EXPECT_EQ(stored("c").kOrder, 970);
    groups.moveGroup("a", "c");
    // Moved downwards, the group lands after its target instead, so a ends up behind c.
    EXPECT_EQ(listed(), (QStringList{"d", "b", "c", "a"}));

    // An id that is not in the list leaves the order as it was.
    groups.moveGroup("gone", "a");
    EXPECT_EQ(listed(), (QStringList{"d", "b", "c", "a"}));
}

TEST_F(ProjectGroupsTest, SystemGroupsAreMadeOncePerInstallation) {
    for (const char* id : {"a1", "a2"})
        addReadyProject(id, [](RProject& p) { p.archived = true; });
    for (const char* id : {"u1", "u2", "u3"})
        addReadyProject(id);
    // A deleted project must be neither counted nor given a group, so the counts below stay at 2
    // and 3 although six projects are stored.
    addReadyProject("gone", [](RProject& p) { p.state = ProjectState::deleted; });
    groups.initSystemGroups();
    ASSERT_EQ(groups.allGroups.size(), 5);
    EXPECT_EQ(groups.allGroups.last().groupId, "archived");
    EXPECT_EQ(stored("archived").kProjectCount, 2);
    EXPECT_EQ(stored("archived").kOrder, 990);
    EXPECT_EQ(stored("default").kProjectCount, 3);
    EXPECT_EQ(*project("u1").group.key(), "default");
    EXPECT_EQ(*project("a1").group.key(), "archived");
    EXPECT_FALSE(project("gone").group.key());
    EXPECT_TRUE(SettingsStore::read(SettingsKey::projectgroup_system_added));

    groups.deleteGroup(stored("default"));
    // The setting written by the first call keeps the deleted default group from coming back: five
    // groups less one leaves four.
    groups.initSystemGroups();
    EXPECT_EQ(groups.allGroups.size(), 4);
}

TEST_F(ProjectGroupsTest, TheFirstLaunchChoosesTheDefaultGroupOnceItExists) {
    // Built before the system groups exist, as at a first launch: nothing is chosen yet.
    ASSERT_FALSE(groups.selectedGroup);
    groups.initSystemGroups();
    ASSERT_TRUE(groups.selectedGroup);
    EXPECT_EQ(groups.selectedGroup->groupId, "default");
    EXPECT_EQ(groups.viewLocalSelectedGroup->groupId, "default");
}

TEST_F(ProjectGroupsTest, WithoutArchivedProjectsThereIsNoArchivedGroup) {
    addReadyProject("u1");
    groups.initSystemGroups();
    // One fewer than the five made when archived projects exist.
    EXPECT_EQ(groups.allGroups.size(), 4);
    EXPECT_FALSE(groups.group("archived"));
}

TEST_F(ProjectGroupsTest, DeletingTheChosenGroupChoosesTheFirstLeft) {
    addStoredGroup("a", 20);
    addStoredGroup("b", 10);
    addReadyProject("p", [](RProject& r) { r.group = Link<RProjectGroup>(QStringLiteral("a")); });
    groups.selectGroup(groups.group("a"));
    groups.deleteGroup(stored("a"));
    EXPECT_EQ(stored("a").state, RProjectGroupState::deleted);
    // The project itself survives its group; only its link is cleared.
    EXPECT_FALSE(project("p").group.key());
    ASSERT_TRUE(groups.selectedGroup);
    EXPECT_EQ(groups.selectedGroup->groupId, "b");
    EXPECT_EQ(groups.viewLocalSelectedGroup->groupId, "b");

    // With no group left the selection becomes empty, yet the remembered id falls back to
    // "default", which need not exist as a group.
    groups.deleteGroup(stored("b"));
    EXPECT_FALSE(groups.selectedGroup);
    EXPECT_TRUE(QTest::qWaitFor(
        [] { return SettingsStore::read(SettingsKey::projectgroup_latest_groupid) == QStringLiteral("default"); },
        kWindowWaitMs));
}

TEST_F(ProjectGroupsTest, ChoosingTheSameGroupAgainDoesNothing) {
    addStoredGroup("a", 20);
    int scrolls = 0;
    QObject::connect(&groups, &ProjectGroupViewModel::scrollToTopWanted, [&] { ++scrolls; });
    groups.selectGroup(groups.group("a"));
    // Waits for the first signal before choosing again, so that the later count covers only the
    // repeated calls.
    EXPECT_TRUE(QTest::qWaitFor([&] { return scrolls == 1; }, kWindowWaitMs));
    EXPECT_EQ(SettingsStore::read(SettingsKey::projectgroup_latest_groupid), QStringLiteral("a"));
    groups.selectGroup(groups.group("a"));
    groups.setSelectedGroup(groups.group("a"));
    // The two repeated calls together bring the count from 1 to 2, so the list is asked to scroll
    // up once more although the chosen group is unchanged.
    EXPECT_TRUE(QTest::qWaitFor([&] { return scrolls == 2; }, kWindowWaitMs)) << scrolls;
}

TEST_F(ProjectGroupsTest, DroppedAndMovedProjectsAreRecounted) {
    addStoredGroup("a", 20);
    addStoredGroup("b", 10);
    addReadyProject("p1");
    addReadyProject("p2");
    global->selection = {"p1"};
    // The unknown id is passed over without stopping the rest: p1 and p2 both arrive, and the drop
    // is reported as a single event.
    groups.dropProjects({"p1", "missing", "p2"}, groups.group("a"));
    EXPECT_EQ(stored("a").kProjectCount, 2);
    EXPECT_TRUE(global->selection.isEmpty());
    EXPECT_EQ(SettingsStore::read(SettingsKey::projectgroup_hightlight_groupid), QStringLiteral("a"));
    EXPECT_EQ(port.events, QStringList{"Drag Project To Group"});

    global->selection = {"p2"};
    // Both the group left and the group entered are recounted: a goes from 2 to 1, b from 0 to 1.
    // Unlike a drop, this keeps the selection.
    groups.moveSelectedProjects(stored("b"));
    EXPECT_EQ(stored("a").kProjectCount, 1);
    EXPECT_EQ(stored("b").kProjectCount, 1);
    EXPECT_EQ(global->selection, QSet<QString>{"p2"});

    // No target group means taking the project out of its group, which is recounted as well.
    groups.dropProjects({"p1"}, std::nullopt);
    EXPECT_EQ(stored("a").kProjectCount, 0);
    EXPECT_FALSE(project("p1").group.key());
}

TEST_F(ProjectGroupsTest, EditingEndsForEveryGroupAtOnce) {
    // addGroup hands out groups already in edit mode, so there are two to end.
    groups.addGroup();
    groups.addGroup();
    groups.endEditing();
    for (const auto& g : groups.allGroups)
        EXPECT_FALSE(g.editMode);
}

} // namespace
