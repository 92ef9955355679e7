// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <memory>

class QAbstractButton;
class QToolButton;
class QLabel;
class QLineEdit;
class QMenu;
class QTreeView;
class SearchActionCells;
class SearchHitDelegate;
class SearchHitTableModel;
class SearchViewModel;

// The search's result panel, laid over a host widget (the project table)
// while the search shows its result: a dimmed margin that closes it on a
// click, and a rounded panel with the scope chip, the hit count, a keyword
// field of its own (Return searches and keeps the focus here), the close
// icon and the sortable table of hits, each with its play button. Escape in
// the field or the table closes it, as the close icon does. The table's
// context menu acts on the search's selection; a double-click opens the hit's
// editor at its row.
class SearchBarResultView : public QWidget {
    Q_OBJECT
public:
    // The margin between the host's edges and the panel.
    static constexpr int kMargin = 66;

    SearchBarResultView(SearchViewModel& search, QWidget* host);
    ~SearchBarResultView() override;

    QWidget* panel() const { return m_panel; }
    QAbstractButton* scopeChip() const { return m_chip; }
    QLabel* countLabel() const { return m_count; }
    QLineEdit* keywordField() const { return m_field; }
    QToolButton* closeButton() const { return m_close; }
    QTreeView* table() const { return m_table; }
    SearchHitTableModel* model() const { return m_model; }
    SearchHitDelegate* delegate() const { return m_delegate; }
    // The play buttons' clip states of the table's rows.
    SearchActionCells* actionCells() const { return m_actions; }
    // The context menu of the search's selection, built from its plan.
    std::unique_ptr<QMenu> makeContextMenu();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void followHost();
    void showShown();
    void showScope();
    void showCount();
    void showSortIndicator();
    void takeSelection();
    void giveSelection();
    void openDoubleClicked(const QModelIndex& index);
    QRect panelRect() const;

    SearchViewModel& m_search;
    QWidget* m_host;
    QWidget* m_panel;
    QAbstractButton* m_chip;
    QLabel* m_count;
    QLineEdit* m_field;
    QToolButton* m_close;
    QTreeView* m_table;
    SearchHitTableModel* m_model;
    SearchActionCells* m_actions;
    SearchHitDelegate* m_delegate;
    bool m_syncingSelection = false;
};
