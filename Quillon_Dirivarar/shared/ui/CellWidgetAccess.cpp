// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/CellWidgetAccess.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QPointer>
#include <QScrollBar>

namespace {

// Set while the toolkit's own interface of a view is asked for, so that the
// factory below steps aside for that one question.
thread_local bool askingForOwn = false;

// The toolkit's interface of an item view, with the controls its cells show
// added after its own children. Everything else is the toolkit's.
class ViewWithCellWidgets : public QAccessibleInterface {
public:
    ViewWithCellWidgets(QAbstractItemView* view, QAccessibleInterface* own) : m_view(view), m_own(own) {}

    ~ViewWithCellWidgets() override {
        // The toolkit's interface was kept in the accessibility cache under
        // its own id; it goes with this one.
        if (m_ownId)
            QAccessible::deleteAccessibleInterface(m_ownId);
    }

    void keepOwnId() { m_ownId = QAccessible::uniqueId(m_own); }

    bool isValid() const override { return m_view && m_own->isValid(); }
    QObject* object() const override { return m_own->object(); }
    QWindow* window() const override { return m_own->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override {
        return m_own->relations(match);
    }
    QAccessibleInterface* focusChild() const override {
        if (QAccessibleInterface* focused = m_own->focusChild())
            return focused;
        for (QWidget* widget : cellWidgets())
            if (widget->hasFocus() || widget->isAncestorOf(QApplication::focusWidget()))
                return QAccessible::queryAccessibleInterface(widget);
        return nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (QWidget* widget : cellWidgets())
            if (QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()).contains(x, y))
                return QAccessible::queryAccessibleInterface(widget);
        return m_own->childAt(x, y);
    }
    QAccessibleInterface* parent() const override { return m_own->parent(); }
    QAccessibleInterface* child(int index) const override {
        const int own = m_own->childCount();
        if (index < own)
            return m_own->child(index);
        const QList<QWidget*> widgets = cellWidgets();
        index -= own;
        return index < widgets.size() ? QAccessible::queryAccessibleInterface(widgets.at(index)) : nullptr;
    }
    int childCount() const override { return m_own->childCount() + int(cellWidgets().size()); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child && child->object() && child->object()->isWidgetType()) {
            const int at = int(cellWidgets().indexOf(static_cast<QWidget*>(child->object())));
            if (at >= 0)
                return m_own->childCount() + at;
        }
        return m_own->indexOfChild(child);
    }
    QString text(QAccessible::Text t) const override { return m_own->text(t); }
    void setText(QAccessible::Text t, const QString& text) override { m_own->setText(t, text); }
    QRect rect() const override { return m_own->rect(); }
    QAccessible::Role role() const override { return m_own->role(); }
    QAccessible::State state() const override { return m_own->state(); }
    QColor foregroundColor() const override { return m_own->foregroundColor(); }
    QColor backgroundColor() const override { return m_own->backgroundColor(); }
    void virtual_hook(int id, void* data) override { m_own->virtual_hook(id, data); }
    void* interface_cast(QAccessible::InterfaceType type) override { return m_own->interface_cast(type); }

private:
    // The controls shown in cells: the viewport's own child widgets (index
    // widgets and open editors), not the view's scroll bars or headers.
    QList<QWidget*> cellWidgets() const {
        QList<QWidget*> widgets;
        if (!m_view)
            return widgets;
        for (QWidget* widget : m_view->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (widget->isVisible() && !widget->isWindow() && !qobject_cast<QScrollBar*>(widget))
                widgets.append(widget);
        return widgets;
    }

    QPointer<QAbstractItemView> m_view;
    QAccessibleInterface* m_own;
    QAccessible::Id m_ownId = 0;
};

QAccessibleInterface* viewFactory(const QString&, QObject* object) {
    auto* view = qobject_cast<QAbstractItemView*>(object);
    if (!view || askingForOwn)
        return nullptr;
    askingForOwn = true;
    QAccessibleInterface* own = QAccessible::queryAccessibleInterface(view);
    askingForOwn = false;
    if (!own)
        return nullptr;
    auto* combined = new ViewWithCellWidgets(view, own);
    combined->keepOwnId();
    return combined;
}

} // namespace

namespace CellWidgetAccess {

void follow() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // Factories installed later are asked first.
    QAccessible::installFactory(viewFactory);
}

} // namespace CellWidgetAccess
