// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenu>
#include <QPointer>
#include <QTableView>
#include <QWidget>

class DictBottomStatusBarView;
class DictConfViewModel;
class DictOptionsCellDelegate;
class DictTableModel;

// The grid of the dictionary table: rows of many entries selected at once,
// the Delete key for the selected entries, and the text cells' editing.
class DictEntryTable : public QTableView {
    Q_OBJECT
public:
    using QTableView::QTableView;

    // A cell's field is open.
    bool isEditing() const { return state() == QAbstractItemView::EditingState; }

signals:
    void deletePressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The dictionary table with its status bar: the editor model's shown entries,
// editable in their cells, sorted by a click on a column header, with the
// selection shared with the model both ways, the context menu of the selected
// entries, the options popup of an entry, and the model's scroll target
// centred when it changes.
class DictTableView : public QWidget {
    Q_OBJECT
public:
    explicit DictTableView(DictConfViewModel& vm, QWidget* parent = nullptr);

    DictEntryTable* table() const { return m_table; }
    DictTableModel* tableModel() const { return m_model; }
    DictBottomStatusBarView* statusBar() const { return m_status; }
    // The context menu last opened, while it is open.
    QMenu* contextMenu() const { return m_menu; }
    // The options popup last opened, while it is open.
    QWidget* optionsPopup() const { return m_popup; }

    // Opens the context menu at a point of the table's viewport.
    QMenu* openContextMenu(const QPoint& viewportPos);
    // Opens the options popup of a row beside its options cell.
    QWidget* openOptions(int row);

private:
    void configureColumns();
    void showSortIndicator();
    void pushSelection();
    void pullSelection();
    void scrollToEntry(const QString& id);

    DictConfViewModel& m_vm;
    DictTableModel* m_model = nullptr;
    DictEntryTable* m_table = nullptr;
    DictBottomStatusBarView* m_status = nullptr;
    DictOptionsCellDelegate* m_optionsDelegate = nullptr;
    QPointer<QMenu> m_menu;
    QPointer<QWidget> m_popup;
    bool m_syncingSelection = false;
};
