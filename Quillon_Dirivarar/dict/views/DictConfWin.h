// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QStringList>

class DictConfViewModel;
class DictTableView;
class DictTipsView;
class DictToolbarDictPickerView;
class QAction;
class QLineEdit;
class QStackedWidget;
class QToolBar;

// The stand-alone dictionary window: the dictionary table (or, while the
// editor model shows the tips, the tips page) under a toolbar of the group
// picker, a search field and the add, import, export and tips buttons. Its
// frame is remembered under its title with " Window 5". Closing it hides it;
// the editor model's close request closes it too.
class DictConfWin : public QMainWindow {
    Q_OBJECT
public:
    explicit DictConfWin(DictConfViewModel& vm, QWidget* parent = nullptr);
    ~DictConfWin() override;

    // The toolbar's items, in order; each item's object name is its identifier.
    static QStringList toolbarItemIdentifiers();
    static QString frameName();

    QToolBar* toolBar() const { return m_toolBar; }
    QAction* toolbarItem(const QString& identifier) const;
    DictToolbarDictPickerView* groupPicker() const { return m_picker; }
    QLineEdit* searchField() const { return m_search; }
    DictTableView* tableView() const { return m_table; }
    // Made when the tips are first shown; none before.
    DictTipsView* tipsView() const { return m_tips; }

public slots:
    void doDictAdd();
    void doDictImport();
    void doDictExport();
    void doDictTips();
    void searchFieldAction();

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QAction* addButton(const QString& identifier, const QString& label, const QString& tooltip, const QString& symbol,
                       void (DictConfWin::*slot)());
    void showPage();

    DictConfViewModel& m_vm;
    QToolBar* m_toolBar = nullptr;
    DictToolbarDictPickerView* m_picker = nullptr;
    QLineEdit* m_search = nullptr;
    QStackedWidget* m_pages = nullptr;
    DictTableView* m_table = nullptr;
    DictTipsView* m_tips = nullptr;
};
