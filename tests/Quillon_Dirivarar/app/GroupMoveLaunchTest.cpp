// SPDX-License-Identifier: GPL-3.0-or-later
// Projects moved into another group as the launch wires it, by each way the
// list offers (the menu's Move to group, a drop on the group): moved out of
// the group the list shows, the list follows them (the groups column shown,
// their group chosen, they selected) and the main window's status bar says
// which group they went to; moved while every project is shown, or into the
// group shown, they stay in sight and nothing is said.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppPipeline.h"
#include "data/RProject.h"
#include "data/RProjectGroup.h"
#include "pipeline/GlobalViewModel.h"
#include "pipeline/ProjectGroupViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "shell/ShellState.h"
#include "shell/views/MainBottomStateView.h"
#include "shell/views/MainWin.h"
#include "texts/Texts.h"

#include <QLabel>
#include <QTest>

#include <functional>

namespace {

class GroupMoveLaunchTest : public AppSessionTest {
protected:
    // A new group of that name.
    static RProjectGroup namedGroup(const QString& name) {
        ProjectGroupViewModel& groups = session().pipeline().groups();
        const RProjectGroup made = groups.addGroup();
        groups.endEditing();
        ObjectStore::write(
            [&](WriteTxn& t) { t.modify<RProjectGroup>(made.groupId, [&](RProjectGroup& g) { g.groupName = name; }); });
        groups.reloadGroups();
        return *groups.group(made.groupId);
    }
    static QString storedGroup(const QString& projectId) {
        return ObjectStore::object<RProject>(projectId).value_or(RProject()).group.key().value_or(QString());
    }
};

TEST_F(GroupMoveLaunchTest, ProjectsMovedOutOfTheShownGroupAreToldWhereTheyWent) {
    ProjectGroupViewModel& groups = session().pipeline().groups();
    QLabel* message = session().mainWindow().bottomBar()->messageLabel();
    ASSERT_TRUE(message);
    const RProjectGroup shown = namedGroup(QStringLiteral("Zoë's talks"));
    const RProjectGroup elsewhere = namedGroup(QStringLiteral("l'archive ü"));
    // Each way the list moves its selected projects into a group.
    const struct {
        const char* way;
        std::function<void(const QString& projectId, const RProjectGroup& target)> move;
    } ways[] = {
        {"the menu's Move to group",
         [&](const QString&, const RProjectGroup& target) { groups.moveSelectedProjects(target); }},
        {"a drop on the group",
         [&](const QString& projectId, const RProjectGroup& target) { groups.dropProjects({projectId}, target); }},
    };
    int made = 0;
    for (const auto& way : ways) {
        // Listed where the project is, elsewhere (told), or every project (not told).
        const struct {
            std::optional<RProjectGroup> listed;
            RProjectGroup target;
            bool told;
        } cases[] = {
            {shown, elsewhere, true},
            {shown, shown, false},
            {std::nullopt, elsewhere, false},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(way.way) + " into " + c.target.groupName.toStdString() + " listing " +
                         (c.listed ? c.listed->groupName.toStdString() : std::string("every project")));
            groups.selectGroup(shown);
            QTest::qWait(50);
            const QString id = addTranscribedProject(QStringLiteral("moved-%1").arg(++made));
            ASSERT_EQ(storedGroup(id), shown.groupId);
            groups.selectGroup(c.listed);
            SettingsStore::write(SettingsKey::project_sidebar_show, false);
            session().shell().setSelection({id});
            message->clear();
            message->hide();
            way.move(id, c.target);
            ASSERT_TRUE(QTest::qWaitFor([&] { return storedGroup(id) == c.target.groupId; }, 15000));
            const QString told = Texts::textMovedToTheGroup1().arg(c.target.groupName);
            if (c.told) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return message->isVisible() && message->text() == told; }, 5000))
                    << message->text().toStdString();
                // Shown where it went, chosen.
                EXPECT_TRUE(QTest::qWaitFor(
                    [&] {
                        return groups.selectedGroup && groups.selectedGroup->groupId == c.target.groupId &&
                               session().pipeline().global().selection == QSet<QString>{id};
                    },
                    15000));
                EXPECT_TRUE(SettingsStore::read(SettingsKey::project_sidebar_show));
            } else {
                QTest::qWait(300);
                EXPECT_FALSE(message->isVisible() && message->text() == told) << message->text().toStdString();
            }
        }
    }
    groups.selectGroup(std::nullopt);
}

} // namespace
