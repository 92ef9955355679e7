// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

#include <exception>
#include <functional>

// The application object of a program whose event handlers may throw: an
// exception that escapes the handling of an event (a click, a key, a timer, a
// queued call) stops at the event's delivery and goes to the handler set here,
// which tells the person; without one, or when it declines, the program ends
// as it would have.
class GuardedApplication : public QApplication {
public:
    // True when the handler dealt with the exception.
    using Handler = std::function<bool(const std::exception& error)>;

    GuardedApplication(int& argc, char** argv);

    // Main thread only; an empty handler declines everything.
    static void setHandler(Handler handler);

    bool notify(QObject* receiver, QEvent* event) override;
};
