// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/views/ContentView.h"

#include "pipeline/GlobalViewModel.h"
#include "shared/ui/AlertToastModifier.h"
#include "shell/ShellState.h"
#include "shell/views/ProjectTableModel.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLocale>
#include <QTableView>
#include <QVBoxLayout>

ContentView::ContentView(ShellState& shell, QWidget* parent)
    : QWidget(parent), m_shell(shell), m_model(new ProjectTableModel(shell.global(), this)),
      m_table(new QTableView(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);

    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setAlternatingRowColors(true);
    m_table->setShowGrid(false);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(false);
    m_table->horizontalHeader()->setSectionResizeMode(ProjectTableModel::name, QHeaderView::Stretch);
    // Fixed widths from the font: sizing a column to its contents measures
    // every row, which a long list pays for at every change.
    const QFontMetrics metrics(m_table->font());
    const struct {
        int column;
        QString sample;
    } widths[] = {{ProjectTableModel::state, QStringLiteral("Audio extraction failed")},
                  {ProjectTableModel::duration, QStringLiteral("00:00:00")},
                  {ProjectTableModel::created,
                   QLocale().toString(QDateTime(QDate(2000, 12, 28), QTime(23, 59)), QLocale::ShortFormat)}};
    for (const auto& w : widths) {
        m_table->horizontalHeader()->setSectionResizeMode(w.column, QHeaderView::Interactive);
        m_table->setColumnWidth(w.column, metrics.horizontalAdvance(w.sample) + 4 * metrics.averageCharWidth());
    }
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(metrics.height() + metrics.height() / 2);

    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ContentView::tableSelectionChanged);
    // A reset of the rows clears the view's selection without a signal.
    connect(m_model, &QAbstractItemModel::modelReset, this, &ContentView::showStateSelection);
    connect(&m_shell, &ShellState::changed, this, &ContentView::showStateSelection);
    connect(&m_shell.global(), &GlobalViewModel::changed, this, &ContentView::showStateSelection);
    connect(m_table, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        m_shell.doMainActionToProject(index.data(ProjectTableModel::projectIdRole).toString());
    });

    ValueBinding<bool> presenting([this] { return m_shell.isToastShown(); },
                                  [this](const bool& shown) {
                                      if (!shown)
                                          m_shell.dismissToast();
                                  },
                                  [this](QObject* context, std::function<void()> callback) {
                                      QObject::connect(&m_shell, &ShellState::changed, context, std::move(callback));
                                  });
    toastOverlay(this, presenting, 3.0, true, 0, [this] {
        return AlertToast(AlertToast::DisplayMode::alert(), AlertToast::AlertType::regular(), m_shell.toastText());
    });
    showStateSelection();
}

void ContentView::tableSelectionChanged() {
    if (m_syncing)
        return;
    QSet<QString> ids;
    for (const QModelIndex& row : m_table->selectionModel()->selectedRows())
        ids.insert(row.data(ProjectTableModel::projectIdRole).toString());
    m_syncing = true;
    m_shell.setSelection(ids);
    m_syncing = false;
}

void ContentView::showStateSelection() {
    if (m_syncing)
        return;
    const QSet<QString>& wanted = m_shell.global().selection;
    QSet<QString> shown;
    for (const QModelIndex& row : m_table->selectionModel()->selectedRows())
        shown.insert(row.data(ProjectTableModel::projectIdRole).toString());
    if (shown == wanted)
        return;
    QItemSelection selection;
    int first = -1;
    for (const QString& id : wanted) {
        const int row = m_model->rowOf(id);
        if (row < 0)
            continue;
        selection.select(m_model->index(row, 0), m_model->index(row, ProjectTableModel::columnCount_ - 1));
        first = first < 0 ? row : std::min(first, row);
    }
    m_syncing = true;
    m_table->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    m_syncing = false;
    if (first >= 0)
        m_table->scrollTo(m_model->index(first, 0));
}
