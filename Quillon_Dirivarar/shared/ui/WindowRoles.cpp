// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/WindowRoles.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QProgressBar>
#include <QTabBar>
#include <QToolBar>
#include <QWidget>

namespace {

// The title, also while the window is minimised (the toolkit then reads its
// icon text, which no window of the program sets).
class WindowFrame : public QAccessibleWidget {
public:
    explicit WindowFrame(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    QString text(QAccessible::Text kind) const override {
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty()) {
            text = widget()->windowTitle();
            text.replace(QLatin1String("[*]"), QString());
        }
        return text;
    }
};

// A widget whose own interface the toolkit makes as a panel: neither a
// dialog nor a main window, nor a control shown on its own.
bool isPlainWindow(const QWidget* widget) {
    if (!widget->isWindow())
        return false;
    switch (widget->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Tool:
    case Qt::Sheet:
    case Qt::Drawer:
        break;
    default:
        return false;
    }
    return !qobject_cast<const QDialog*>(widget) && !qobject_cast<const QMainWindow*>(widget) &&
           !qobject_cast<const QMenu*>(widget) && !qobject_cast<const QAbstractButton*>(widget) &&
           !qobject_cast<const QLabel*>(widget) && !qobject_cast<const QAbstractScrollArea*>(widget) &&
           !qobject_cast<const QLineEdit*>(widget) && !qobject_cast<const QComboBox*>(widget) &&
           !qobject_cast<const QAbstractSpinBox*>(widget) && !qobject_cast<const QAbstractSlider*>(widget) &&
           !qobject_cast<const QProgressBar*>(widget) && !qobject_cast<const QTabBar*>(widget) &&
           !qobject_cast<const QToolBar*>(widget);
}

QAccessibleInterface* windowFactory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    return isPlainWindow(widget) ? new WindowFrame(widget) : nullptr;
}

} // namespace

namespace WindowRoles {

void follow() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(windowFactory);
}

} // namespace WindowRoles
