// SPDX-License-Identifier: GPL-3.0-or-later
#include "presets/views/PresetCellDelegate.h"

#include "presets/views/PresetCells.h"
#include "presets/views/PresetListModel.h"
#include "shared/MIcons.h"

#include <QApplication>
#include <QPainter>

namespace {

// Paints table cells made of text and symbol parts, and leaves the others to the base class after
// fading the palette of dimmed rows. The model decides through its roles which path a cell takes.
// Painting and size hint share partWidth and this gap, so a change to the layout of one must be
// matched in the other.
constexpr int spacing = 4;

// A symbol takes a square as high as the font, so its width is the font height.
int partWidth(const PresetCellPart& part, const QFontMetrics& metrics) {
    return part.symbol.isEmpty() ? metrics.horizontalAdvance(part.text) : metrics.height();
}

} // namespace

void PresetCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& given, const QModelIndex& index) const {
    QStyleOptionViewItem option = given;
    if (index.data(PresetListModel::dimmedRole).toBool()) {
        // Both roles are faded so that a dimmed row stays dimmed while selected. Only the local
        // copy of the option changes; the alpha is set to 0.35, not multiplied.
        for (QPalette::ColorRole role : {QPalette::Text, QPalette::HighlightedText}) {
            QColor faded = option.palette.color(role);
            faded.setAlphaF(0.35f);
            option.palette.setColor(role, faded);
        }
    }
    const QVariant parts = index.data(PresetListModel::cellPartsRole);
    if (!parts.isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    // With the text cleared, the style draws the background and selection only, and the parts are
    // painted on top.
    background.text.clear();
    QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, option.widget);

    const QVariant foreground = index.data(Qt::ForegroundRole);
    // A colour given by the model wins over the palette, and therefore also over the fading above.
    const QColor color = foreground.isValid()                      ? foreground.value<QColor>()
                         : (option.state & QStyle::State_Selected) ? option.palette.highlightedText().color()
                                                                   : option.palette.text().color();
    const QFontMetrics metrics(option.font);
    QRect area = option.rect.adjusted(spacing, 0, -spacing, 0);
    painter->save();
    // Clipping stops a long part from running into the neighbouring cell.
    painter->setClipRect(option.rect);
    painter->setPen(color);
    painter->setFont(option.font);
    for (const PresetCellPart& part : parts.value<PresetCell>()) {
        const int width = partWidth(part, metrics);
        if (part.symbol.isEmpty()) {
            painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter, part.text);
        } else {
            const int side = metrics.height();
            const QRect box(area.left(), area.center().y() - side / 2, side, side);
            MIcons::symbolIcon(part.symbol).paint(painter, box);
        }
        // Moves on by the part and one gap: in a cell starting at 0, the first part begins at 4,
        // and if it is 30 wide the next begins at 38. Once no width is left, the remaining parts
        // are skipped.
        area.setLeft(area.left() + width + spacing);
        if (area.width() <= 0)
            break;
    }
    painter->restore();
}

// For parts 30 and 16 wide the width is 4 + 34 + 20 + 4 = 62, one gap more than painting needs.
// The height is the font's plus 8.
QSize PresetCellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QVariant parts = index.data(PresetListModel::cellPartsRole);
    if (!parts.isValid())
        return QStyledItemDelegate::sizeHint(option, index);
    const QFontMetrics metrics(option.font);
    int width = spacing;
    for (const PresetCellPart& part : parts.value<PresetCell>())
        width += partWidth(part, metrics) + spacing;
    return {width + spacing, metrics.height() + 8};
}
