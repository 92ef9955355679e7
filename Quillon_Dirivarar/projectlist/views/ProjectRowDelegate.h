// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>

// Draws the cells of a project row from what the list model works out: the
// name with its file icon, the creation time with star and priority badge,
// the duration with the long-file warning, the engine, model and language
// with their option marks, and the state indicators. The
// name is edited in place; the text is handed to the model once, when
// editing ends.
class ProjectRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    // A click on a finished task's check mark shows or hides the run time in
    // every row; a click on a warning shows its message.
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // Whether the names of projects without a group are dimmed (the group
    // sidebar shows and no group is chosen).
    void setDimUngrouped(bool dim) { m_dimUngrouped = dim; }

private:
    void paintState(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void paintName(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void paintCreated(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void paintModel(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void paintDuration(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;

    bool m_dimUngrouped = false;
};
