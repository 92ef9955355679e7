// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/WindowRoles.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QProgressBar>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QWidget>

namespace {

// Set on a widget whose interface was made as a window's.
const char* const frameProperty = "quillonWindowFrame";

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

// A popup of the program's own (a sheet of keys, a panel of options under
// its button): a window of its own. A menu, a choice's list and a field's
// completions are parts of the control that opens them, read through it.
bool isOwnPopup(const QWidget* widget) {
    if (!widget->isWindow() || widget->windowType() != Qt::Popup)
        return false;
    return !qobject_cast<const QMenu*>(widget) && !qobject_cast<const QAbstractScrollArea*>(widget) &&
           !qobject_cast<const QComboBox*>(widget->parentWidget()) && !qobject_cast<const QLabel*>(widget) &&
           !widget->inherits("QComboBoxPrivateContainer");
}

// A popup named by its title, else by the control that opened it, else by its text.
class PopupFrame : public WindowFrame {
public:
    using WindowFrame::WindowFrame;

    QString text(QAccessible::Text kind) const override {
        QString text = WindowFrame::text(kind);
        if (kind != QAccessible::Name || !text.isEmpty())
            return text;
        if (widget()->parentWidget())
            if (QAccessibleInterface* opener = QAccessible::queryAccessibleInterface(widget()->parentWidget()))
                text = opener->text(QAccessible::Name).simplified();
        // A popup of a text alone (an explanation a click on an icon opens)
        // opened from a widget without a name is named by its text.
        for (const QLabel* words : widget()->findChildren<QLabel*>())
            if (text.isEmpty())
                text = QTextDocumentFragment::fromHtml(words->text()).toPlainText().simplified();
        return text;
    }
};

// The application as a screen reader lists its windows: the toolkit's list
// leaves every popup out, so a popup that takes no keyboard focus (a sheet
// of texts) was never met; the program's own popups on screen come after the
// other windows.
class ApplicationWindows : public QAccessibleApplication {
public:
    int childCount() const override { return QAccessibleApplication::childCount() + int(popups().size()); }

    QAccessibleInterface* child(int index) const override {
        const int listed = QAccessibleApplication::childCount();
        if (index < listed)
            return QAccessibleApplication::child(index);
        const QList<QWidget*> shown = popups();
        return index - listed < shown.size() ? QAccessible::queryAccessibleInterface(shown.at(index - listed))
                                             : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const int listed = QAccessibleApplication::indexOfChild(child);
        if (listed >= 0 || !child || !child->object() || !child->object()->isWidgetType())
            return listed;
        const qsizetype popup = popups().indexOf(static_cast<QWidget*>(child->object()));
        return popup < 0 ? -1 : QAccessibleApplication::childCount() + int(popup);
    }

private:
    static QList<QWidget*> popups() {
        QList<QWidget*> shown;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && isOwnPopup(widget))
                shown << widget;
        return shown;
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
    if (object && object == QCoreApplication::instance())
        return new ApplicationWindows;
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (isOwnPopup(widget) && !qobject_cast<QDialog*>(widget)) {
        widget->setProperty(frameProperty, true);
        return new PopupFrame(widget);
    }
    if (!isPlainWindow(widget))
        return nullptr;
    widget->setProperty(frameProperty, true);
    return new WindowFrame(widget);
}

// A widget that becomes a window of its own (the live editor's page moved
// out of the main window as its floating panel) or a page again keeps the
// interface the toolkit made for it first, a panel's or a frame's: made
// anew, it takes the role of what it is now.
class WindowChanges : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ParentChange || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        const bool wasFrame = widget->property(frameProperty).toBool();
        if (wasFrame == (isPlainWindow(widget) || isOwnPopup(widget)))
            return false;
        // Only a widget that is or was a window of its own is looked at.
        if (!wasFrame && !widget->isWindow())
            return false;
        if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget)) {
            const bool frame = dynamic_cast<WindowFrame*>(made) != nullptr;
            if (frame != (isPlainWindow(widget) || isOwnPopup(widget)))
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
        }
        widget->setProperty(frameProperty, isPlainWindow(widget) || isOwnPopup(widget));
        return false;
    }
};

} // namespace

namespace WindowRoles {

void follow() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(windowFactory);
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(new WindowChanges(QCoreApplication::instance()));
}

} // namespace WindowRoles
