// SPDX-License-Identifier: GPL-3.0-or-later
#include "projectlist/ProjectMenuPlan.h"

#include <gtest/gtest.h>

namespace {

using A = ProjectMenuAction;
using Kind = ProjectMenuEntry::Kind;

// The plan in short: actions, "|" for separators, "sub:<icon>" for submenus.
QStringList outline(const QList<ProjectMenuEntry>& plan) {
    // Submenus are not opened, so children need checks of their own. Entries are compared by kind,
    // icon and action, not by their texts.
    QStringList out;
    for (const ProjectMenuEntry& e : plan) {
        // A picker takes the last branch and appears as its action, which is why A::priority
        // stands in the expected lists like a plain entry.
        if (e.kind == Kind::separator)
            out << "|";
        else if (e.kind == Kind::submenu)
            out << "sub:" + e.icon;
        else
            out << QString::number(int(e.action));
    }
    return out;
}

// Writes the expected entries in the form outline() gives, so both sides compare as string lists:
// actions as their numbers, literals as they are.
QStringList actions(std::initializer_list<std::variant<A, const char*>> items) {
    QStringList out;
    for (const auto& item : items)
        out << (std::holds_alternative<A>(item) ? QString::number(int(std::get<A>(item)))
                                                : QString::fromUtf8(std::get<const char*>(item)));
    return out;
}

RProjectGroup group(const QString& id, const QString& name, qint64 count) {
    RProjectGroup g;
    g.groupId = id;
    g.groupName = name;
    g.kProjectCount = count;
    return g;
}

TEST(ProjectMenuPlanTest, EntriesFollowTheSelectionAndTheSetting) {
    // The end shared by the plans of all non-empty selections below, whatever their kind, count or
    // settings.
    const QStringList tail = actions({A::finder, "sub:square.and.arrow.down", "|", A::duplicate, A::remove, A::reset,
                                      "|", A::diarizationWav, A::diarizationCommand});
    // The inputs give the selection's size, its kind, whether the group submenu is shown and the
    // groups; the last value, where given, says that projects are in the run queue. Nothing
    // selected gives an empty plan. The editor needs exactly one project, the batch entries more
    // than one, and the encoding entry a single subtitle project.
    const struct {
        ProjectMenuInput input;
        QStringList expected;
    } cases[] = {
        {{0, ProjectFileKind::file, true, {}}, {}},
        {{1, ProjectFileKind::file, true, {}},
         actions({"sub:sidebar.leading", A::quickCut, "|", A::mark, A::priority, A::editor, "|"}) + tail},
        {{2, ProjectFileKind::url, true, {}},
         actions({"sub:sidebar.leading", A::quickCut, "|", A::copyURL, A::selectStreamByPrefix, "|", A::batchExport,
                  A::batchStart, "|", A::mark, A::priority, "|"}) +
             tail},
        {{1, ProjectFileKind::url, false, {}},
         actions({A::quickCut, "|", A::copyURL, A::selectStreamByPrefix, "|", A::mark, A::priority, A::editor, "|"}) +
             tail},
        // A subtitle file's project is read again in another encoding from here.
        {{1, ProjectFileKind::srt, false, {}},
         actions({A::quickCut, "|", A::mark, A::priority, A::editor, A::reopenWithEncoding, "|"}) + tail},
        {{2, ProjectFileKind::srt, false, {}},
         actions({A::quickCut, "|", A::batchExport, A::batchStart, "|", A::mark, A::priority, "|"}) + tail},
        // Projects in the run queue are taken out of it from here, one or many.
        {{2, ProjectFileKind::file, false, {}, {}, true},
         actions({A::quickCut, "|", A::batchExport, A::batchStart, A::leaveRunQueue, "|", A::mark, A::priority, "|"}) +
             tail},
        {{1, ProjectFileKind::file, false, {}, {}, true},
         actions({A::quickCut, "|", A::leaveRunQueue, "|", A::mark, A::priority, A::editor, "|"}) + tail},
    };
    for (const auto& c : cases)
        EXPECT_EQ(outline(projectMenuPlan(c.input)), c.expected);
}

TEST(ProjectMenuPlanTest, GroupSubmenuPriorityPickerAndAudioFiles) {
    const QList<RProjectGroup> groups{group("w", "Work", 12), group("p", "Podcasts", 3)};
    const auto plan = projectMenuPlan({1, ProjectFileKind::file, true, groups});
    const ProjectMenuEntry& groupMenu = plan.at(0);
    // A new group, a separator and one entry for each of the two groups make 4.
    ASSERT_EQ(groupMenu.children.size(), 4);
    EXPECT_EQ(groupMenu.children.at(0).action, A::newGroup);
    EXPECT_EQ(groupMenu.children.at(1).kind, Kind::separator);
    // Counts start three columns after the longest name: "Podcasts" has 8 characters, so "Work"
    // with 4 gets 4 + 3 = 7 spaces.
    EXPECT_EQ(groupMenu.children.at(2).text, "Work" + QString(7, ' ') + "12");
    EXPECT_EQ(groupMenu.children.at(2).groupId, "w");
    // Padding with spaces lines the counts up only in a font of fixed width.
    EXPECT_TRUE(groupMenu.children.at(2).monospace);
    EXPECT_EQ(groupMenu.children.at(3).text, "Podcasts" + QString(3, ' ') + "3");

    // Looked up by kind, since the entries before it vary with the selection. The check for end()
    // has to come before the iterator is used.
    const auto picker = std::find_if(plan.begin(), plan.end(), [](const auto& e) { return e.kind == Kind::picker; });
    ASSERT_NE(picker, plan.end());
    // Ten choices, the priorities 0 to 9.
    ASSERT_EQ(picker->children.size(), 10);
    EXPECT_EQ(picker->children.first().value, 0);
    EXPECT_EQ(picker->children.last().value, 9);
    EXPECT_EQ(picker->children.last().text, "9");

    const auto audio = std::find_if(plan.begin(), plan.end(),
                                    [](const auto& e) { return e.icon == QLatin1String("square.and.arrow.down"); });
    ASSERT_NE(audio, plan.end());
    QStringList titles;
    for (const auto& e : audio->children)
        titles << e.text;
    EXPECT_EQ(titles, (QStringList{"wav", "flac", "mp3", "m4a"}));
}

TEST(ProjectMenuPlanTest, GroupTitlesCountUserPerceivedCharacters) {
    // The longest name has 9 characters, so every count starts after 9 + 3 = 12 columns: "X" gets
    // 11 spaces.
    const QList<RProjectGroup> groups{group("a", "X", 0), group("b", "123456789", 10), group("c", "🎬 Film", 2)};
    EXPECT_EQ(groupItemLabel(groups, groups.at(0)), "X" + QString(11, ' ') + "0");
    EXPECT_EQ(groupItemLabel(groups, groups.at(1)), "123456789" + QString(3, ' ') + "10");
    // The emoji is one character: "🎬 Film" counts 6.
    EXPECT_EQ(graphemeCount("🎬 Film"), 6);
    // The string holds 7 UTF-16 units because the emoji takes two. Padding by size() would give 5
    // spaces instead of 6 and move the count out of its column.
    EXPECT_EQ(groupItemLabel(groups, groups.at(2)), "🎬 Film" + QString(6, ' ') + "2");
}

} // namespace
