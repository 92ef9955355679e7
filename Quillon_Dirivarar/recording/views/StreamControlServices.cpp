// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/views/StreamControlServices.h"

namespace {

// Keeps one process-wide pointer, not owned and null until set, so callers must check it.
StreamControlServices* g_services = nullptr;

} // namespace

void setStreamControlServices(StreamControlServices* services) {
    g_services = services;
}

StreamControlServices* streamControlServices() {
    return g_services;
}
