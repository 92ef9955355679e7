// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/ProgramQuit.h"

#include "velkkit/VelkAlert.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace ProgramQuit {
namespace {

bool g_begun = false;

// A dialog is rejected on the next turn of the loop that shows it: rejected
// within its own show, before `QDialog::exec` has started its loop, it would
// be hidden with a loop left running that nothing ends.
void rejectLater(QWidget* window) {
    QMetaObject::invokeMethod(
        window,
        [window = QPointer<QWidget>(window)] {
            if (!window || !window->isVisible())
                return;
            if (auto* dialog = qobject_cast<QDialog*>(window))
                dialog->reject();
            else
                window->close();
        },
        Qt::QueuedConnection);
}

bool endsWithTheQuit(const QWidget* window) {
    return qobject_cast<const QDialog*>(window) || window->windowType() == Qt::Popup;
}

// Rejects what is open now: each rejected dialog ends its modal loop.
void endOpenModalWindows() {
    // A menu runs a loop of its own; closing one may open none, so the count bounds the walk.
    for (int i = 0; i < 32; ++i) {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup)
            break;
        popup->close();
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || !endsWithTheQuit(window))
            continue;
        if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->reject();
        else
            window->close();
    }
}

class Watcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Quit && watched == QCoreApplication::instance()) {
            begin();
            return true;
        }
        if (g_begun && event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && endsWithTheQuit(widget))
                rejectLater(widget);
        }
        return QObject::eventFilter(watched, event);
    }
};

QPointer<Watcher> g_watcher;

} // namespace

void watch() {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || g_watcher)
        return;
    g_watcher = new Watcher(application);
    application->installEventFilter(g_watcher);
    // However the loop ends once the quit began, no window stays.
    QObject::connect(application, &QCoreApplication::aboutToQuit, g_watcher, [] {
        if (g_begun)
            QApplication::closeAllWindows();
    });
}

void begin() {
    watch();
    g_begun = true;
    VelkAlert::setQuitting(true);
    endOpenModalWindows();
    // Ends the application's loop and every loop nested in it; a loop started
    // from here until the application's loop has returned returns at once.
    // Before the application's loop runs this does nothing: the launch asks
    // `hasBegun()`.
    QCoreApplication::exit(0);
}

bool hasBegun() {
    return g_begun;
}

void reset() {
    g_begun = false;
    VelkAlert::setQuitting(false);
}

} // namespace ProgramQuit
