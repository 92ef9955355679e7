// SPDX-License-Identifier: GPL-3.0-or-later
// The batch export as the launch wires it: the project list's command over
// two selected projects opens the window, whose config button opens the
// template editor over the first project.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppSession.h"
#include "batch/views/BatchExportWin.h"
#include "pipeline/GlobalViewModel.h"
#include "platform/settings/SettingsStore.h"
#include "projectlist/views/ProjectArea.h"
#include "projectlist/views/ProjectListView.h"
#include "settings/SettingsKeys_Templates.h"
#include "shell/ShellState.h"
#include "tools/views/TemplateConfWin.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

template <class W> W* shownWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* win = qobject_cast<W*>(widget); win && win->isVisible())
            return win;
    return nullptr;
}

class BatchExportLaunchTest : public AppSessionTest {};

TEST_F(BatchExportLaunchTest, TheProjectMenuOpensTheWindowOverTheSelection) {
    const QString first = addTranscribedProject(QStringLiteral("batch-a"));
    const QString second = addTranscribedProject(QStringLiteral("batch-b"));
    QTest::qWait(300);
    session().shell().setSelection({first, second});
    QApplication::processEvents();
    ASSERT_EQ(session().shell().global().selection.size(), 2);
    auto menu = session().projectArea()->listView()->makeContextMenu();
    QAction* batch = nullptr;
    QStringList names;
    for (const auto& [name, action] : reachableActions(QStringLiteral("Project"), menu.get())) {
        names << name;
        if (name == QLatin1String("Project/Batch Export"))
            batch = action;
    }
    ASSERT_NE(batch, nullptr) << names.join(", ").toStdString();
    ASSERT_TRUE(batch->isEnabled());
    batch->trigger();
    QApplication::processEvents();
    BatchExportWin* win = shownWindow<BatchExportWin>();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->projectList()->count(), 2);

    // The template editor over the first project's latest task.
    SettingsStore::write(SettingsKey::batch_export_to, BatchExportTo::template_);
    QApplication::processEvents();
    win->findChild<QPushButton*>(QStringLiteral("batchExportTemplateConfig"))->click();
    QApplication::processEvents();
    TemplateConfWin* templates = shownWindow<TemplateConfWin>();
    ASSERT_NE(templates, nullptr);
    templates->close();
    win->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shownWindow<BatchExportWin>(), nullptr);
}

} // namespace
