// SPDX-License-Identifier: GPL-3.0-or-later
#include "projectlist/views/ProjectListView.h"

#include "pipeline/GlobalViewModel.h"
#include "pipeline/ProjectGroupViewModel.h"
#include "projectlist/ProjectListModel.h"
#include "projectlist/views/ProjectRowDelegate.h"
#include "shared/MIcons.h"
#include "shell/ShellState.h"

#include <algorithm>

#include <QActionGroup>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>
#include <utility>

ProjectListView::ProjectListView(ShellState& shell, ProjectGroupViewModel& groups, QWidget* parent)
    : QWidget(parent), m_shell(shell), m_groups(groups), m_commands(shell, groups),
      m_model(new ProjectListModel(shell, this)), m_delegate(new ProjectRowDelegate(this)),
      m_table(new QTableView(this)) {
    setObjectName(QStringLiteral("ProjectListView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);

    m_table->setObjectName(QStringLiteral("ProjectTable"));
    m_table->setModel(m_model);
    m_table->setItemDelegate(m_delegate);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The name is edited on F2 alone, the name stored when editing ends: a
    // click on a selected row selects (a double click opens), and a click
    // that began a rename took the keys typed next.
    m_table->setEditTriggers(QAbstractItemView::EditKeyPressed);
    m_table->setAlternatingRowColors(true);
    m_table->setShowGrid(false);
    m_table->setWordWrap(false);
    m_table->setSortingEnabled(false);
    m_table->horizontalHeader()->setSectionsClickable(true);
    m_table->horizontalHeader()->setSortIndicatorShown(true);
    // The arrow stands where the list is sorted first (at the start, by the
    // creation time), not on the first column as the header's own default.
    {
        const auto [column, order] = m_model->sortIndicator();
        m_table->horizontalHeader()->setSortIndicator(column, order);
    }
    m_table->verticalHeader()->hide();
    m_table->setAcceptDrops(true);
    m_table->setDropIndicatorShown(false);
    m_table->setDragDropMode(QAbstractItemView::DropOnly);
    m_table->setDefaultDropAction(Qt::CopyAction);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    m_table->installEventFilter(this);

    // Ideal widths, never narrower than a column's title in the interface
    // language ("Czas trwania"); the name takes what is left. The model column holds a
    // model's name and a language in every interface language ("Non défini
    // Auto").
    const struct {
        int column;
        int width;
    } widths[] = {{ProjectListModel::created, 110},
                  {ProjectListModel::duration, 80},
                  {ProjectListModel::model, 150},
                  {ProjectListModel::state, 220}};
    QHeaderView* header = m_table->horizontalHeader();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(ProjectListModel::name, QHeaderView::Stretch);
    for (const auto& w : widths) {
        header->setSectionResizeMode(w.column, QHeaderView::Interactive);
        m_table->setColumnWidth(w.column, std::max(w.width, header->sectionSizeHint(w.column)));
    }
    const QFontMetrics metrics(m_table->font());
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(metrics.height() + 10);

    // A click on a column's title moves the arrow there or turns it (the
    // header does so itself, its sections being clickable with the arrow
    // shown), and the list follows the arrow.
    connect(header, &QHeaderView::sortIndicatorChanged, this,
            [this](int column, Qt::SortOrder order) { m_model->sort(column, order); });
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ProjectListView::tableSelectionChanged);
    // The model column widens to its longest label in view ("Systemerkennung
    // (pocketsphinx)"), never narrower than its ideal width; a person may
    // still drag it.
    // Only the rows in view are measured (each label reads the project's
    // latest task), once for any number of changes in one turn: work on
    // thousands of projects changes them slice by slice, and a measure of
    // every row at every slice held the window for minutes.
    const auto fitPending = std::make_shared<bool>(false);
    const auto fitModelColumn = [this, fitPending] {
        if (std::exchange(*fitPending, true))
            return;
        QTimer::singleShot(0, this, [this, fitPending] {
            *fitPending = false;
            const int count = m_model->rowCount();
            const int first = std::max(0, m_table->rowAt(0));
            int last = m_table->rowAt(m_table->viewport()->height() - 1);
            if (last < 0)
                last = first +
                       m_table->viewport()->height() / std::max(1, m_table->verticalHeader()->defaultSectionSize());
            int wanted = m_table->horizontalHeader()->sectionSizeHint(ProjectListModel::model);
            for (int row = first; row <= last && row < count; ++row)
                wanted =
                    std::max(wanted, m_table->sizeHintForIndex(m_model->index(row, ProjectListModel::model)).width());
            if (m_table->columnWidth(ProjectListModel::model) < wanted)
                m_table->setColumnWidth(ProjectListModel::model, wanted);
        });
    };
    connect(m_model, &QAbstractItemModel::modelReset, this, fitModelColumn);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, fitModelColumn);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, fitModelColumn);
    connect(m_model, &QAbstractItemModel::dataChanged, this, fitModelColumn);
    fitModelColumn();
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &ProjectListView::showStateSelection);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, &ProjectListView::showStateSelection);
    connect(&m_shell.global(), &GlobalViewModel::changed, this, &ProjectListView::showStateSelection);
    connect(m_table, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        // The main action needs exactly one project.
        if (m_shell.global().selection.size() == 1)
            m_shell.doMainActionToProject(index.data(ProjectListModel::projectIdRole).toString());
    });
    connect(m_table, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (auto menu = makeContextMenu())
            menu->exec(m_table->viewport()->mapToGlobal(at));
    });
    connect(&m_groups, &ProjectGroupViewModel::scrollToTopWanted, this, [this] {
        const auto& projects = m_shell.global().projects;
        if (projects.isEmpty())
            return;
        const int row = m_model->rowOf(projects.first().projectId);
        if (row >= 0)
            m_table->scrollTo(m_model->index(row, 0), QAbstractItemView::PositionAtTop);
    });
    showStateSelection();
}

ProjectListView::~ProjectListView() = default;

void ProjectListView::setGroupSidebarShown(bool shown) {
    m_table->setDragDropMode(shown ? QAbstractItemView::DragDrop : QAbstractItemView::DropOnly);
    m_table->setDragEnabled(shown);
    m_delegate->setDimUngrouped(shown && !m_groups.selectedGroup);
    m_table->viewport()->update();
}

void ProjectListView::setSearchBar(QWidget* bar) {
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, bar);
}

bool ProjectListView::eventFilter(QObject* watched, QEvent* event) {
    // Only while the list shows: a table in a tab behind a page can still
    // hold the focus it was given, and its Delete must not reach the projects.
    if (watched == m_table && event->type() == QEvent::KeyPress && m_table->isVisible()) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Keys typed into the name editor go to the editor, not here.
        if (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace) {
            deleteSelected();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ProjectListView::deleteSelected() {
    const QList<RProject> chosen = m_shell.global().selectedProjects();
    if (!chosen.isEmpty())
        m_shell.global().deleteProjects(chosen);
}

std::unique_ptr<QMenu> ProjectListView::makeContextMenu() {
    const QList<ProjectMenuEntry> plan = m_commands.plan();
    if (plan.isEmpty())
        return nullptr;
    auto menu = std::make_unique<QMenu>(this);
    fillMenu(menu.get(), plan);
    return menu;
}

void ProjectListView::fillMenu(QMenu* menu, const QList<ProjectMenuEntry>& entries) {
    using Kind = ProjectMenuEntry::Kind;
    for (const ProjectMenuEntry& entry : entries) {
        switch (entry.kind) {
        case Kind::separator:
            menu->addSeparator();
            break;
        case Kind::submenu:
        case Kind::picker: {
            QMenu* sub = menu->addMenu(MIcons::symbolIcon(entry.icon), entry.text);
            sub->setToolTip(entry.hint);
            sub->setToolTipsVisible(true);
            if (entry.kind == Kind::picker) {
                // No option is checked: the command is -1 until one is chosen.
                auto* choices = new QActionGroup(sub);
                for (const ProjectMenuEntry& option : entry.children) {
                    QAction* a = sub->addAction(option.text);
                    a->setCheckable(true);
                    choices->addAction(a);
                    connect(a, &QAction::triggered, this, [this, option] { m_commands.run(option); });
                }
            } else {
                fillMenu(sub, entry.children);
            }
            break;
        }
        case Kind::item: {
            QAction* a = menu->addAction(MIcons::symbolIcon(entry.icon), entry.text);
            a->setToolTip(entry.hint);
            if (entry.monospace) {
                QFont font(QStringLiteral("monospace"));
                font.setStyleHint(QFont::Monospace);
                a->setFont(font);
            }
            connect(a, &QAction::triggered, this, [this, entry] { m_commands.run(entry); });
            break;
        }
        }
    }
    menu->setToolTipsVisible(true);
}

// Read from the selection's ranges, which are few (the table selects whole
// rows): selectedRows() asks each row of each range whether it is selected,
// through every range, and a thousand selected projects made that a million
// questions at each reload of the list.
QSet<QString> ProjectListView::selectedIds() const {
    QSet<QString> ids;
    for (const QItemSelectionRange& range : m_table->selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            ids.insert(m_model->index(row, 0).data(ProjectListModel::projectIdRole).toString());
    return ids;
}

void ProjectListView::tableSelectionChanged() {
    if (m_syncing)
        return;
    const QSet<QString> ids = selectedIds();
    m_syncing = true;
    m_shell.setSelection(ids);
    m_syncing = false;
}

void ProjectListView::showStateSelection() {
    if (m_syncing)
        return;
    const QSet<QString>& wanted = m_shell.global().selection;
    if (selectedIds() == wanted)
        return;
    // One range for each run of neighbouring rows.
    QList<int> rows;
    rows.reserve(wanted.size());
    for (const QString& id : wanted)
        if (const int row = m_model->rowOf(id); row >= 0)
            rows.append(row);
    std::sort(rows.begin(), rows.end());
    QItemSelection selection;
    const int lastColumn = ProjectListModel::columnCount_ - 1;
    for (qsizetype i = 0; i < rows.size();) {
        qsizetype end = i + 1;
        while (end < rows.size() && rows.at(end) == rows.at(end - 1) + 1)
            ++end;
        selection.append(
            QItemSelectionRange(m_model->index(rows.at(i), 0), m_model->index(rows.at(end - 1), lastColumn)));
        i = end;
    }
    m_syncing = true;
    m_table->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    m_syncing = false;
    if (!rows.isEmpty())
        m_table->scrollTo(m_model->index(rows.first(), 0));
}
