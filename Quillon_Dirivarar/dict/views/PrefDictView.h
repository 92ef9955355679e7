// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class DictConfViewModel;
class DictTableView;
class DictTipsView;
class DictToolbarDictPickerView;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

// The dictionary page of the preferences: the title, then either the close
// button of the tips page or the search field, the group picker and the add,
// import, export and tips buttons; under them the dictionary table or the
// tips page, in a rounded frame. Return opens the tips while the page is new
// to the user (the setting is_firsttime_dict, cleared by the first use of the
// tips button) and closes the tips page.
class PrefDictView : public QWidget {
    Q_OBJECT
public:
    explicit PrefDictView(DictConfViewModel& vm, QWidget* parent = nullptr);

    QLabel* title() const { return m_title; }
    QPushButton* closeButton() const { return m_close; }
    QLineEdit* searchField() const { return m_search; }
    DictToolbarDictPickerView* groupPicker() const { return m_picker; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* importButton() const { return m_import; }
    QPushButton* exportButton() const { return m_export; }
    QPushButton* tipsButton() const { return m_tips; }
    DictTableView* tableView() const { return m_table; }
    // Made when the tips are first shown; none before.
    DictTipsView* tipsView() const { return m_tipsPage; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* iconButton(const char* name, const QString& symbol, const QString& accessibleName,
                            const QString& tooltip);
    void showState();
    void showDefaultButton();
    void useTips();

    DictConfViewModel& m_vm;
    QLabel* m_title = nullptr;
    QPushButton* m_close = nullptr;
    QLineEdit* m_search = nullptr;
    DictToolbarDictPickerView* m_picker = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_import = nullptr;
    QPushButton* m_export = nullptr;
    QPushButton* m_tips = nullptr;
    QStackedWidget* m_pages = nullptr;
    DictTableView* m_table = nullptr;
    DictTipsView* m_tipsPage = nullptr;
};
