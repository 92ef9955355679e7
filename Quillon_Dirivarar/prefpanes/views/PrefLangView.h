// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class PrefLangTableModel;
class QComboBox;
class QTableView;

// The language list pane ("prefLangs"): the category menu, a line of
// explanation and the table of the catalogue, where a language is ticked for
// transcription and for translation. The pickers of the application offer
// only the ticked languages. The table's selection is kept through changes
// of the category and of the records.
class PrefLangView : public QWidget {
    Q_OBJECT
public:
    // usingLang: the locale's language code (the current locale when empty).
    explicit PrefLangView(QWidget* parent = nullptr, const QString& usingLang = QString());

    PrefLangTableModel* model() const { return m_model; }
    QTableView* table() const { return m_table; }
    QComboBox* categoryPicker() const { return m_picker; }
    // The code of the selected language; empty when none.
    const QString& selectedCode() const { return m_selectedCode; }

private:
    void showCategory();
    void restoreSelection();

    PrefLangTableModel* m_model;
    QTableView* m_table;
    QComboBox* m_picker;
    QString m_selectedCode;
};
