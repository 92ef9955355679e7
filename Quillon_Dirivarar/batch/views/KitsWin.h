// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/windows/WindowChrome.h"

#include <QHash>
#include <QList>
#include <QString>

class KitsViewModel;
class QTableWidget;
struct RKit;

// The table of every kit not deleted, largest order first: name, description
// with the parameter, input, the enable switch and the two order buttons.
// Each edit is written to the kit as it is typed, in its own write; a
// disabled kit shows its texts greyed and read-only, while its switch and
// order buttons still work. The table follows the kits model's live list.
class KitsView : public QWidget {
    Q_OBJECT
public:
    explicit KitsView(KitsViewModel& kits, QWidget* parent = nullptr);

    QTableWidget* table() const { return m_table; }
    // The row of a kit, -1 when it is not listed.
    int rowOf(const QString& kitKey) const;
    QSize minimumSizeHint() const override;

private:
    void refresh();
    void rebuild();
    void fitRows();
    void fitRowsLater();
    void fillRow(int row, const RKit& kit);
    void updateValues(int row, const RKit& kit);
    QWidget* descriptionCell(const RKit& kit);
    QWidget* parameterEditor(const RKit& kit);
    QWidget* inputCell(const RKit& kit);
    QWidget* orderButtons(const RKit& kit);

    KitsViewModel& m_kits;
    QTableWidget* m_table;
    // What decides the widgets of each row: keys in order, switch, input area, parameter kind.
    QString m_layoutKey;
    bool m_rowsPending = false;
};

// The kits window: a new one for every press of a quick panel's hammer
// button, titled "textKits", its frame kept under the title and " Window 6".
class KitsWin : public EditorSideWindow {
    Q_OBJECT
public:
    explicit KitsWin(KitsViewModel& kits);

    static QString frameAutosaveName();
    KitsView* view() const { return m_view; }

private:
    KitsView* m_view;
};
