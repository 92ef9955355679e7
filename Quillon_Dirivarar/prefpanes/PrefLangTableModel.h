// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "prefpanes/LanguageList.h"

#include <QAbstractTableModel>

// The language list's table: the catalogue without "auto", sorted and
// filtered by the category setting, with a column per flag. A ticked or
// unticked box writes that one record at once (nothing when unchanged); the
// table follows the catalogue and the setting live, wherever they change.
// Main thread.
class PrefLangTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { languageColumn, transcriptionColumn, translationColumn, columnCount_ };
    // The parts of the language cell.
    enum Role { flagRole = Qt::UserRole + 1, descRole, localizedNameRole, isOfferedRole, codeRole };

    // usingLang: the language code of the user's locale; the cell shows the
    // localised name of each language unless it is "en".
    explicit PrefLangTableModel(const QString& usingLang, QObject* parent = nullptr);
    // The language code of the current locale, "en" when it gives none.
    static QString currentLocaleLanguage();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // A header click: the column's key becomes the first of the order (a
    // second click on the first reverses it). A column below 0 changes nothing.
    void sort(int column, Qt::SortOrder order) override;

    const QList<LanguageList::SortComparator>& sortOrder() const { return m_sortOrder; }
    const QString& usingLang() const { return m_usingLang; }
    // The code shown in a row; empty for no row.
    QString code(int row) const;
    // The row showing the code, or -1.
    int rowOf(const QString& code) const;
    // Ticks or unticks a flag of the record shown in a row, as its box does.
    bool setOffered(int row, Column column, bool on);
    // Reads the catalogue and the setting again.
    void reload();

private:
    void scheduleReload();

    QString m_usingLang;
    QList<LanguageList::SortComparator> m_sortOrder;
    QList<LanguageList::Row> m_rows;
    bool m_reloadPending = false;
};
