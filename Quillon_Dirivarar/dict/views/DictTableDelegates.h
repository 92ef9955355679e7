// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QPixmap>
#include <QStyledItemDelegate>

// The keyword, replacement and priority cells: a one-line field whose every
// change is handed to the model at once (there is no separate commit; Return
// and leaving the field add nothing). While the field is open, the model's
// changes to the same text leave the cursor where it is.
class DictTextCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The options cell: the symbols of the entry's flags at the leading edge, in
// their colours, and after them the options button while the pointer is over
// the cell or the entry is the only selected one. A click on the button asks
// for the options popup of the row.
class DictOptionsCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kSpacing = 3;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // Where the options button of the cell lies; empty while it is hidden
    // (unless shown anyway: a click in the cell has the pointer over it).
    QRect buttonRect(const QStyleOptionViewItem& option, const QModelIndex& index, bool shownAnyway = false) const;
    // The colour a flag symbol is drawn in.
    static QColor symbolColor(const QString& symbol);

signals:
    void optionsRequested(const QModelIndex& index);

private:
    QPixmap symbol(const QString& name, int height, const QColor& tint, qreal ratio) const;
    static int symbolHeight(const QStyleOptionViewItem& option);

    mutable QHash<QString, QPixmap> m_pixmaps;
};
