// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>

class QAbstractButton;
class QHBoxLayout;
class QLineEdit;
class QMenu;
class QScrollArea;
class QToolButton;
class SearchKeyHistory;
class SearchViewModel;

// The search bar above the project list, shown while the setting search_bar
// is on: the scope menu, the marked-only switch, the keyword field (Return
// searches) and one button per saved key, the most recently used first,
// which searches that key again. The field is disabled until the bar first
// shows and while the result panel is open, which has a field of its own.
class SearchBarView : public QWidget {
    Q_OBJECT
public:
    explicit SearchBarView(SearchViewModel& search, QWidget* parent = nullptr);

    QToolButton* scopeButton() const { return m_scope; }
    QMenu* scopeMenu() const { return m_scopeMenu; }
    // What the menu's window entry opens (the search window); the entry is
    // there only once this is set.
    void setWindowOpener(std::function<void()> open);
    QToolButton* markedOnlyButton() const { return m_markedOnly; }
    QLineEdit* keywordField() const { return m_field; }
    // The saved keys' buttons, in their order.
    QList<QAbstractButton*> keyButtons() const;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void showSetting();
    void showScope();
    void showMarkedOnly();
    void showFieldState();
    void showKeys();
    // As high as a row of keys, and the scroll bar only while they overflow.
    void fitKeysArea();

    SearchViewModel& m_search;
    SearchKeyHistory* m_history;
    QToolButton* m_scope;
    QMenu* m_scopeMenu;
    QToolButton* m_markedOnly;
    QLineEdit* m_field;
    QScrollArea* m_keysArea;
    QWidget* m_keys;
    QHBoxLayout* m_keysLayout;
};
