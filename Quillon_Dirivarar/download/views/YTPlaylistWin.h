// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "download/YTPlaylistViewModel.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;
class QToolButton;

// The playlist window: reads one playlist address once, lists its videos,
// and adds the picked ones as URL projects with their titles and the format
// prefix; opens picked videos in the browser or copies their addresses. Each
// opening makes a new window, which deletes itself when closed. Main thread.
class YTPlaylistWin : public QWidget {
    Q_OBJECT
public:
    YTPlaylistWin(const QString& url, OnlineMedia::YTPlaylistViewModel::Hooks hooks, QWidget* parent = nullptr);
    ~YTPlaylistWin() override;

    OnlineMedia::YTPlaylistViewModel& viewModel() { return *m_viewModel; }
    QLineEdit* addressField() const { return m_address; }
    QToolButton* searchButton() const { return m_search; }
    QLineEdit* prefixField() const { return m_prefix; }
    QPushButton* addButton() const { return m_add; }
    QTableWidget* table() const { return m_table; }
    QLabel* bottomText() const { return m_bottom; }
    QMenu* makeContextMenu();

    // "%1 items %2 selected" with the counts.
    QString bottomTextFor(qsizetype items, qsizetype selected) const;

    void closeWindow();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void tableSelectionChanged();

    OnlineMedia::YTPlaylistViewModel* m_viewModel;
    QLineEdit* m_address;
    QToolButton* m_search;
    QLineEdit* m_prefix;
    QPushButton* m_add;
    QTableWidget* m_table;
    QLabel* m_bottom;
    bool m_appeared = false;
    bool m_filling = false;
    int m_shownRows = -1;
};
