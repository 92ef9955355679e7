// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the launch benchmark: the least a Qt Widgets program does
// to show a main window (an empty one, of the program's default size), then
// "shown" on its output, as the program logs its line once its window is
// shown. It ends when its input closes.
#include <QApplication>
#include <QMainWindow>
#include <QSocketNotifier>

#include <cstdio>

#include <unistd.h>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1280, 800);
    window.show();
    std::fputs("shown\n", stdout);
    std::fflush(stdout);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&app] {
        char buffer[64];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            app.quit();
    });
    return app.exec();
}
