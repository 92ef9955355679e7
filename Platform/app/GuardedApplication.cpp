// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/app/GuardedApplication.h"

#include <utility>

namespace {
// Read by notify without a lock, which is why setHandler is for the main thread only.
GuardedApplication::Handler g_handler;
} // namespace

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

void GuardedApplication::setHandler(Handler handler) {
    g_handler = std::move(handler);
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        if (g_handler && g_handler(error))
            return true;
        // Rethrows the caught object itself, keeping its derived type. Exceptions not derived from
        // std::exception never enter this catch.
        throw;
    }
}
