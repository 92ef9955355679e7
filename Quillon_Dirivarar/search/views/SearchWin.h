// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMainWindow>
#include <QWidget>

#include <memory>

class QLineEdit;
class QMenu;
class QToolButton;
class QTreeView;
class SearchActionCells;
class SearchHitDelegate;
class SearchHitTableModel;
class SearchKeyHistory;
class SearchViewModel;

// The global search in a window of its own, over the same search model as
// the bar and the result panel of the project list: a keyword field (Return
// searches), the menu of saved keys (each searches its key again), the
// marked-only switch, the settings menu (forget the keys, translations, font
// size) and the sortable table of hits with their marks and play buttons.
// The table's context menu acts on the search's selection; a double-click
// opens the hit's editor at its row. It keeps no search state of its own.
class SearchView : public QWidget {
    Q_OBJECT
public:
    // The font sizes the size picker offers, in that order.
    SearchView(SearchViewModel& search, QList<qint64> fontSizes, QWidget* parent = nullptr);
    ~SearchView() override;

    QLineEdit* keywordField() const { return m_field; }
    QToolButton* historyButton() const { return m_historyButton; }
    QMenu* historyMenu() const { return m_historyMenu; }
    QToolButton* markedOnlyButton() const { return m_markedOnly; }
    QToolButton* settingsButton() const { return m_settingsButton; }
    QMenu* settingsMenu() const { return m_settingsMenu; }
    QTreeView* table() const { return m_table; }
    SearchHitTableModel* model() const { return m_model; }
    SearchHitDelegate* delegate() const { return m_delegate; }
    SearchActionCells* actionCells() const { return m_actions; }
    // The two menus as they show now, built from their plans; they are built
    // again each time they open.
    void fillHistoryMenu();
    void fillSettingsMenu();
    // The context menu of the search's selection.
    std::unique_ptr<QMenu> makeContextMenu();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showMarkedOnly();
    void showSortIndicator();
    void takeSelection();
    void giveSelection();
    void openDoubleClicked(const QModelIndex& index);

    SearchViewModel& m_search;
    QList<qint64> m_fontSizes;
    SearchKeyHistory* m_history;
    QLineEdit* m_field;
    QToolButton* m_historyButton;
    QMenu* m_historyMenu;
    QToolButton* m_markedOnly;
    QToolButton* m_settingsButton;
    QMenu* m_settingsMenu;
    QTreeView* m_table;
    SearchHitTableModel* m_model;
    SearchActionCells* m_actions;
    SearchHitDelegate* m_delegate;
    bool m_syncingSelection = false;
};

// The window of the search view: 500 x 350 at first, centred, then where it
// was left (its frame is remembered under its title with " Window 4").
// Closing it only hides it, so the opener shows the same one again.
class SearchWin : public QMainWindow {
    Q_OBJECT
public:
    SearchWin(SearchViewModel& search, QList<qint64> fontSizes, QWidget* parent = nullptr);
    ~SearchWin() override;

    static QString title();
    static QString frameName();
    SearchView* view() const { return m_view; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    SearchView* m_view;
};
