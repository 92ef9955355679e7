// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/ChoiceWheel.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

bool isChoice(const QObject* object) {
    return qobject_cast<const QComboBox*>(object) || qobject_cast<const QAbstractSpinBox*>(object);
}

// The scrolling panel the control sits in, when it can scroll the way the wheel turns.
QAbstractScrollArea* scrollingPanel(const QWidget* control, const QWheelEvent* wheel) {
    // The search goes outwards from the parent and ends at the window. A nearer panel with nothing
    // to scroll in the wheel's direction is passed over for an outer one.
    for (QWidget* up = control->parentWidget(); up && !up->isWindow(); up = up->parentWidget())
        if (auto* area = qobject_cast<QAbstractScrollArea*>(up)) {
            // A delta of (120, 40) counts as sideways, (0, 120) as vertical, and a tie as
            // vertical.
            const bool sideways = qAbs(wheel->angleDelta().x()) > qAbs(wheel->angleDelta().y());
            const QScrollBar* bar = sideways ? area->horizontalScrollBar() : area->verticalScrollBar();
            // A bar has an empty range when the contents fit. A panel already at its end still
            // counts, so the control's value does not start changing there.
            if (bar && bar->minimum() < bar->maximum())
                return area;
        }
    return nullptr;
}

class ChoiceWheelWatcher : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!isChoice(watched))
            return false;
        auto* control = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Polish) {
            // The wheel itself would otherwise give it the keys first.
            if (control->focusPolicy() == Qt::WheelFocus)
                control->setFocusPolicy(Qt::StrongFocus);
            // The control must still receive its polish event, so it is only observed.
            return false;
        }
        if (event->type() != QEvent::Wheel || control->hasFocus())
            return false;
        auto* wheel = static_cast<QWheelEvent*>(event);
        QAbstractScrollArea* panel = scrollingPanel(control, wheel);
        if (!panel)
            return false;
        QWidget* viewport = panel->viewport();
        // The local position has to be in the viewport's coordinates, so it is mapped afresh from
        // the global one; the other values are carried over.
        QWheelEvent moved(viewport->mapFromGlobal(wheel->globalPosition()), wheel->globalPosition(),
                          wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(), wheel->modifiers(),
                          wheel->phase(), wheel->inverted(), wheel->source());
        // The copy passes through this same filter and leaves it at the isChoice test.
        QCoreApplication::sendEvent(viewport, &moved);
        // Swallowing the original event keeps the control's value unchanged.
        return true;
    }
};

} // namespace

namespace ChoiceWheel {

void follow() {
    static ChoiceWheelWatcher* watcher = nullptr;
    // A call made before the application object exists leaves the pointer null, so a later call
    // can still install the watcher.
    if (watcher || !QCoreApplication::instance())
        return;
    watcher = new ChoiceWheelWatcher(QCoreApplication::instance());
    // A filter on the application also covers controls created later.
    QCoreApplication::instance()->installEventFilter(watcher);
}

} // namespace ChoiceWheel
