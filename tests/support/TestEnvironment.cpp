// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace TestEnvironment {
namespace {
// Removed with its contents when the test program ends.
std::unique_ptr<QTemporaryDir> g_home;
} // namespace

void isolate() {
    // A program a test starts (and may kill) makes its home inside the test's,
    // which goes with the test's when that ends.
    const QString parent = qEnvironmentVariable("QUILLON_TEST_HOME");
    const QString root = !parent.isEmpty() && QDir(parent).exists() ? parent : QDir::tempPath();
    g_home = std::make_unique<QTemporaryDir>(root + QStringLiteral("/quillon-test-XXXXXX"));
    const QByteArray home = g_home->path().toUtf8();
    setenv("QUILLON_TEST_HOME", home.constData(), 1);
    setenv("HOME", home.constData(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/.config").constData(), 1);
    setenv("XDG_DATA_HOME", (home + "/.local/share").constData(), 1);
    setenv("XDG_CACHE_HOME", (home + "/.cache").constData(), 1);
    setenv("XDG_STATE_HOME", (home + "/.local/state").constData(), 1);
    setenv("XDG_RUNTIME_DIR", (home + "/.runtime").constData(), 1);
    QDir().mkpath(QString::fromUtf8(home + "/.runtime"));
    QFile::setPermissions(QString::fromUtf8(home + "/.runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    unsetenv("APP_SANDBOX_CONTAINER_ID");
    // The screen is recorded through X11 (under xvfb-run) unless a test asks
    // for the desktop's screen-sharing service: never the real desktop's.
    setenv("XDG_SESSION_TYPE", "x11", 1);
    unsetenv("WAYLAND_DISPLAY");
}

QString home() {
    return g_home ? g_home->path() : QString();
}
} // namespace TestEnvironment
