// SPDX-License-Identifier: GPL-3.0-or-later
#include "projectlist/views/ProjectArea.h"

#include "platform/settings/SettingsStore.h"
#include "projectlist/views/ProjectGroupSidebar.h"
#include "projectlist/views/ProjectListView.h"
#include "projectlist/views/ProjectOptionsColumn.h"
#include "settings/SettingsKeys_General.h"
#include "shell/ShellState.h"

#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

// Lays out the three columns in a splitter and decides which of them are visible. Two settings and
// the shell's changed signal all lead to showColumns, which reads the current values afresh, so no
// visibility state is kept here. The sidebar's width goes the other way: a drag of the splitter
// stores it, and the next construction reads it back.
ProjectArea::ProjectArea(ShellState& shell, ProjectGroupViewModel& groups, std::function<void()> chooseAndAddMediaFiles,
                         QWidget* parent)
    : QWidget(parent), m_shell(shell), m_splitter(new QSplitter(Qt::Horizontal, this)),
      m_sidebar(new ProjectGroupSidebar(groups, std::move(chooseAndAddMediaFiles), m_splitter)),
      m_list(new ProjectListView(shell, groups, m_splitter)), m_options(new ProjectOptionsColumn(shell, m_splitter)) {
    setObjectName(QStringLiteral("ProjectArea"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_splitter);
    m_splitter->addWidget(m_sidebar);
    m_splitter->addWidget(m_list);
    m_splitter->addWidget(m_options);
    // Only the list has a stretch factor, so it takes the extra room when the window grows.
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setStretchFactor(2, 0);
    m_splitter->setChildrenCollapsible(false);
    m_sidebar->setMinimumWidth(180);
    m_options->setMinimumWidth(240);
    // The sidebar keeps the width the user dragged it to, across launches.
    const double stored = SettingsStore::read(SettingsKey::project_sidebar_width);
    // A stored 1500 becomes 1000 and a stored 50 becomes 180, the minimum set above; a value that
    // is not finite gives 200.
    const int sidebarWidth = std::isfinite(stored) ? std::clamp(int(stored), m_sidebar->minimumWidth(), 1000) : 200;
    m_splitter->setSizes({sidebarWidth, 760, 300});
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] {
        // A hidden column has size 0 in the splitter, which must not replace the remembered width.
        if (m_sidebar->isVisible())
            SettingsStore::write(SettingsKey::project_sidebar_width, double(m_splitter->sizes().value(0)));
    });

    const auto refresh = [this] { showColumns(); };
    SettingsViewBinding(SettingsKey::project_sidebar_show).onChange(this, refresh);
    SettingsViewBinding(SettingsKey::plugin_project_sidebar).onChange(this, refresh);
    connect(&m_shell, &ShellState::changed, this, refresh);
    showColumns();
}

void ProjectArea::showColumns() {
    // Both settings must be on; the list is told the combined result.
    const bool sidebar = SettingsStore::read(SettingsKey::project_sidebar_show) &&
                         SettingsStore::read(SettingsKey::plugin_project_sidebar);
    m_sidebar->setVisible(sidebar);
    m_list->setGroupSidebarShown(sidebar);
    m_options->setVisible(m_shell.isProjectOptionsSidebarShow());
}

void ProjectArea::addBottomPanel(QWidget* panel) {
    // The layout is the vertical box from the constructor, so panels stack below the splitter in
    // the order they are added.
    layout()->addWidget(panel);
}
