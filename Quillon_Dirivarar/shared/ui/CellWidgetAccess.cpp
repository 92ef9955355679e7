// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/CellWidgetAccess.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QScrollBar>

#include <optional>

namespace {

// The views whose cells act when pressed.
QHash<const QAbstractItemView*, CellWidgetAccess::CellPress>& pressing() {
    static QHash<const QAbstractItemView*, CellWidgetAccess::CellPress> views;
    return views;
}

// The toolkit's interface of a cell, with a press action added while the
// cell acts. The toolkit's cell is looked up by its id at each question: the
// view drops its cells when its rows change, and this one then is invalid.
class PressableCell : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PressableCell(QAbstractItemView* view, QAccessible::Id cell) : m_view(view), m_cell(cell) {}

    QAccessibleInterface* own() const { return QAccessible::accessibleInterface(m_cell); }
    bool isValid() const override {
        QAccessibleInterface* cell = own();
        return m_view && cell && cell->isValid();
    }
    QObject* object() const override { return own() ? own()->object() : nullptr; }
    QWindow* window() const override { return own() ? own()->window() : nullptr; }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override {
        return own() ? own()->relations(match) : QList<QPair<QAccessibleInterface*, QAccessible::Relation>>{};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return own() ? own()->parent() : nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override { return own() ? own()->text(t) : QString(); }
    void setText(QAccessible::Text t, const QString& text) override {
        if (QAccessibleInterface* cell = own())
            cell->setText(t, text);
    }
    QRect rect() const override { return own() ? own()->rect() : QRect(); }
    QAccessible::Role role() const override { return own() ? own()->role() : QAccessible::Cell; }
    QAccessible::State state() const override { return own() ? own()->state() : QAccessible::State(); }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return own() ? own()->interface_cast(type) : nullptr;
    }

    QStringList actionNames() const override {
        QStringList names;
        if (const auto index = modelIndex(); index && offers(*index))
            names << pressAction();
        if (QAccessibleActionInterface* actions = ownActions())
            names << actions->actionNames();
        return names;
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            const auto index = modelIndex();
            if (index && offers(*index))
                pressing().value(m_view).press(*index);
            return;
        }
        if (QAccessibleActionInterface* actions = ownActions())
            actions->doAction(action);
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        QAccessibleActionInterface* actions = ownActions();
        return actions ? actions->keyBindingsForAction(action) : QStringList();
    }

private:
    QAccessibleActionInterface* ownActions() const { return own() ? own()->actionInterface() : nullptr; }
    std::optional<QModelIndex> modelIndex() const {
        QAccessibleInterface* cell = own();
        QAccessibleTableCellInterface* place = cell ? cell->tableCellInterface() : nullptr;
        if (!m_view || !m_view->model() || !place)
            return std::nullopt;
        const QModelIndex index = m_view->model()->index(place->rowIndex(), place->columnIndex(), m_view->rootIndex());
        return index.isValid() ? std::optional(index) : std::nullopt;
    }
    bool offers(const QModelIndex& index) const {
        const auto found = pressing().constFind(m_view);
        return found != pressing().constEnd() && found->offered && found->press && found->offered(index);
    }

    QPointer<QAbstractItemView> m_view;
    QAccessible::Id m_cell;
};

// Set while the toolkit's own interface of a view is asked for, so that the
// factory below steps aside for that one question.
thread_local bool askingForOwn = false;

// The toolkit's interface of an item view, with the controls its cells show
// added after its own children. Everything else is the toolkit's.
class ViewWithCellWidgets : public QAccessibleInterface {
public:
    ViewWithCellWidgets(QAbstractItemView* view, QAccessibleInterface* own) : m_view(view), m_own(own) {}

    ~ViewWithCellWidgets() override {
        for (QAccessible::Id cell : std::as_const(m_pressable))
            if (QAccessible::accessibleInterface(cell))
                QAccessible::deleteAccessibleInterface(cell);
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
            return pressable(m_own->child(index));
        const QList<QWidget*> widgets = cellWidgets();
        index -= own;
        return index < widgets.size() ? QAccessible::queryAccessibleInterface(widgets.at(index)) : nullptr;
    }
    int childCount() const override { return m_own->childCount() + int(cellWidgets().size()); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (auto cell = m_pressable.constBegin(); cell != m_pressable.constEnd(); ++cell)
            if (QAccessible::accessibleInterface(cell.value()) == child)
                if (QAccessibleInterface* own = QAccessible::accessibleInterface(cell.key()))
                    return m_own->indexOfChild(own);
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
    // A cell of a view whose cells act when pressed, offered with its press
    // action; one interface for each of the toolkit's cells, kept while it is.
    QAccessibleInterface* pressable(QAccessibleInterface* cell) const {
        if (!cell || !m_view || !pressing().contains(m_view.data()) || !cell->tableCellInterface() ||
            (cell->role() != QAccessible::Cell && cell->role() != QAccessible::TreeItem))
            return cell;
        // Cells the view has dropped since.
        for (auto it = m_pressable.begin(); it != m_pressable.end();) {
            if (QAccessible::accessibleInterface(it.key())) {
                ++it;
                continue;
            }
            if (QAccessible::accessibleInterface(it.value()))
                QAccessible::deleteAccessibleInterface(it.value());
            it = m_pressable.erase(it);
        }
        const QAccessible::Id id = QAccessible::uniqueId(cell);
        if (const auto kept = m_pressable.constFind(id); kept != m_pressable.constEnd())
            if (QAccessibleInterface* wrapper = QAccessible::accessibleInterface(kept.value()))
                return wrapper;
        auto* wrapper = new PressableCell(m_view, id);
        m_pressable.insert(id, QAccessible::registerAccessibleInterface(wrapper));
        return wrapper;
    }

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
    // The toolkit's cell's id, and its pressable interface's.
    mutable QHash<QAccessible::Id, QAccessible::Id> m_pressable;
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

void setCellPress(QAbstractItemView* view, CellPress press) {
    if (!view)
        return;
    if (!pressing().contains(view))
        QObject::connect(view, &QObject::destroyed, [view] { pressing().remove(view); });
    pressing().insert(view, std::move(press));
}

} // namespace CellWidgetAccess
