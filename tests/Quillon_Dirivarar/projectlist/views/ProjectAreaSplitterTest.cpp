// SPDX-License-Identifier: GPL-3.0-or-later
// The group sidebar's width in the project area: kept in the settings when
// dragged, taken again by the next project area.
#include "Quillon_Dirivarar/shell/ShellFixture.h"

#include "pipeline/ProjectGroupViewModel.h"
#include "platform/settings/SettingsStore.h"
#include "projectlist/views/ProjectArea.h"
#include "projectlist/views/ProjectGroupSidebar.h"
#include "settings/SettingsKeys_General.h"

#include <QSplitter>

#include <limits>

namespace {

// Checks that the group sidebar's width passes from one ProjectArea to the next through the
// settings store. The constructor turns on both sidebar settings before an area is built, and
// makeArea shows one at a fixed size, so the widths can be compared in pixels. The stored width is
// shared state: each test writes its own value before building an area, and the destructor sets
// 200 again.
class ProjectAreaSplitterTest : public ShellTest {
protected:
    ProjectAreaSplitterTest() : groups(*global, port) {
        SettingsStore::write(SettingsKey::plugin_project_sidebar, true);
        SettingsStore::write(SettingsKey::project_sidebar_show, true);
    }
    ~ProjectAreaSplitterTest() override { SettingsStore::write(SettingsKey::project_sidebar_width, 200.0); }

    std::unique_ptr<ProjectArea> makeArea() {
        auto area = std::make_unique<ProjectArea>(*shell, groups, [] {});
        area->resize(1400, 600);
        area->show();
        return area;
    }
    static QSplitter* splitterOf(const ProjectArea& area) { return area.findChild<QSplitter*>(); }

    ProjectGroupViewModel groups;
};

} // namespace

TEST_F(ProjectAreaSplitterTest, TheDraggedWidthIsKeptForTheNextArea) {
    SettingsStore::write(SettingsKey::project_sidebar_width, 200.0);
    {
        auto area = makeArea();
        QSplitter* splitter = splitterOf(*area);
        ASSERT_TRUE(splitter);
        EXPECT_EQ(area->groupSidebar()->width(), 200);
        // A drag of the divider.
        QList<int> sizes = splitter->sizes();
        const int total = sizes[0] + sizes[1];
        // The 120 pixels gained come from the neighbour, so the sum and the third pane stay as
        // they were.
        splitter->setSizes({320, total - 320, sizes[2]});
        // setSizes() does not emit this signal, so the test sends what a real drag would.
        emit splitter->splitterMoved(320, 1);
        EXPECT_EQ(SettingsStore::read(SettingsKey::project_sidebar_width), 320.0);

        // While the sidebar is hidden its width is not touched.
        SettingsStore::write(SettingsKey::project_sidebar_show, false);
        // Position 0 would be stored as the width if the hidden state were not checked.
        emit splitter->splitterMoved(0, 1);
        EXPECT_EQ(SettingsStore::read(SettingsKey::project_sidebar_width), 320.0);
        SettingsStore::write(SettingsKey::project_sidebar_show, true);
    }
    auto next = makeArea();
    EXPECT_EQ(next->groupSidebar()->width(), 320);
}

TEST_F(ProjectAreaSplitterTest, AStoredWidthOutOfReasonIsNotTaken) {
    // NaN compares false with everything, so a check that only asks for too small or too large
    // would let it through.
    for (const double stored : {5.0, -40.0, 1e9, std::numeric_limits<double>::quiet_NaN()}) {
        SettingsStore::write(SettingsKey::project_sidebar_width, stored);
        auto area = makeArea();
        EXPECT_GE(area->groupSidebar()->width(), area->groupSidebar()->minimumWidth()) << stored;
        EXPECT_LE(area->groupSidebar()->width(), 1000) << stored;
    }
}
