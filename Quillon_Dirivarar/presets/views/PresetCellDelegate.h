// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>

// Draws a cell given as parts (PresetListModel::cellPartsRole): texts and
// symbol icons side by side, 4 pixels apart, vertically centred, in the
// cell's text colour. Other cells are drawn as usual. The cells of a
// disabled preset (PresetListModel::dimmedRole) take the tertiary text
// colour: the palette's text at a third of its strength.
class PresetCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
