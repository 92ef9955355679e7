// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/VelkApp.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPalette>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace VelkApp {
namespace {

// The application's windows in the order they were first shown; a window that
// was closed but not deleted stays in the list, so it can be brought back.
QList<QWidget*> appWindows() {
    QList<QWidget*> windows;
    const auto widgets = QApplication::topLevelWidgets();
    for (QWindow* handle : QGuiApplication::topLevelWindows()) {
        for (QWidget* widget : widgets) {
            if (widget->windowHandle() != handle)
                continue;
            const Qt::WindowType type = widget->windowType();
            if ((type == Qt::Window || type == Qt::Dialog) && !widget->testAttribute(Qt::WA_DontShowOnScreen))
                windows.append(widget);
            break;
        }
    }
    return windows;
}

void bringForward(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

// Linux has no application-wide hide, so unhiding the application is a no-op
// and only the chosen window is shown.
void activate([[maybe_unused]] QObject* sender) {
    const QList<QWidget*> windows = appWindows();
    QWidget* window = nullptr;
    if (windows.size() < 2)
        window = windows.value(0);
    else if (QWidget* key = QApplication::activeWindow(); windows.contains(key))
        window = key;
    if (window)
        bringForward(window);
}

void activateApp() {
    const QList<QWidget*> windows = appWindows();
    if (!windows.isEmpty())
        bringForward(windows.first());
}

void showFirstWindow([[maybe_unused]] QObject* sender) {
    const QList<QWidget*> windows = appWindows();
    if (!windows.isEmpty())
        bringForward(windows.first());
}

bool isFullScreen() {
    const QWidget* window = QApplication::activeWindow();
    return window && window->isFullScreen();
}

bool isDarkMode() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

bool triggerCrash() {
    QWidget* key = QApplication::activeWindow();
    if (!key)
        return false;
    const auto answer = QMessageBox::question(key, QString(), QStringLiteral("Manually trigger a crash?"),
                                              QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer != QMessageBox::Ok)
        return false;
    // A real abnormal end, so that crash handling sees what a tester asked for.
    std::fflush(nullptr);
    std::abort();
}

} // namespace VelkApp
