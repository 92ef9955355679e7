// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace TestEnvironment {
namespace {
// Removed with their contents when the test program ends.
std::unique_ptr<QTemporaryDir> g_home;
std::unique_ptr<QTemporaryDir> g_runtime;

void setPath(const char* name, const QString& path) {
    setenv(name, path.toUtf8().constData(), 1);
}
} // namespace

void isolate() {
    // A program a test starts (and may kill) makes its home inside the test's,
    // which goes with the test's when that ends.
    const QString parent = qEnvironmentVariable("QUILLON_TEST_HOME");
    const bool nested = !parent.isEmpty() && QDir(parent).exists();
    const QString root = nested ? parent : QDir::tempPath();
    const QString parentRuntime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString runtimeRoot = nested && QDir(parentRuntime).exists() ? parentRuntime : QDir::tempPath();
    // Named as a person's folders are: a space, an apostrophe and letters
    // outside ASCII, so every test that touches a file meets such a path.
    g_home = std::make_unique<QTemporaryDir>(root + QStringLiteral("/Quillon tests \u00FC \u7A7A it's-XXXXXX"));
    const QString home = g_home->path();
    setPath("QUILLON_TEST_HOME", home);
    setPath("HOME", home);
    setPath("XDG_CONFIG_HOME", home + "/.config");
    setPath("XDG_DATA_HOME", home + "/.local/share");
    setPath("XDG_CACHE_HOME", home + "/.cache");
    setPath("XDG_STATE_HOME", home + "/.local/state");
    // Temporary folders and files of the test and of the programs it starts
    // (QTemporaryDir, QTemporaryFile, mktemp) lie under the same name.
    QDir().mkpath(home + "/tmp");
    setPath("TMPDIR", home + "/tmp");
    // The runtime folder is short and plain, as /run/user/<uid> is: the
    // sockets in it have a path limit of 107 bytes.
    g_runtime = std::make_unique<QTemporaryDir>(runtimeRoot + QStringLiteral("/quillon-run-XXXXXX"));
    QFile::setPermissions(g_runtime->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setPath("XDG_RUNTIME_DIR", g_runtime->path());
    unsetenv("APP_SANDBOX_CONTAINER_ID");
    // The screen is recorded through X11 (under xvfb-run) unless a test asks
    // for the desktop's screen-sharing service: never the real desktop's.
    setenv("XDG_SESSION_TYPE", "x11", 1);
    unsetenv("WAYLAND_DISPLAY");
    // Only the X server with-xvfb made for the test is reached, never the
    // display of the desktop the suite was started from: a player or a
    // capture that found it drew there, or crashed beside the offscreen
    // platform.
    if (qgetenv("DISPLAY") != qgetenv("QUILLON_TEST_DISPLAY")) {
        unsetenv("DISPLAY");
        unsetenv("XAUTHORITY");
    }
    // The program speaks English and writes numbers and dates as a plain
    // UTF-8 locale does, whatever the desktop the suite is run from speaks:
    // from a German desktop (LANGUAGE=de, LANG=de_DE.UTF-8) the tests that
    // read English texts failed. A test that asks for a language names it in
    // QUILLON_TEST_LANGUAGE beside LANGUAGE; a test program started by a
    // test keeps what that test gave it (a system locale it tries).
    if (nested)
        return;
    const QByteArray asked = qgetenv("QUILLON_TEST_LANGUAGE");
    if (asked.isEmpty() || qgetenv("LANGUAGE") != asked)
        unsetenv("LANGUAGE");
    for (const char* category : {"LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LC_TIME", "LC_COLLATE", "LC_CTYPE",
                                 "LC_MONETARY", "LC_PAPER", "LC_MEASUREMENT"})
        unsetenv(category);
    setenv("LANG", "C.UTF-8", 1);
}

QString home() {
    return g_home ? g_home->path() : QString();
}

QString runtime() {
    return g_runtime ? g_runtime->path() : QString();
}
} // namespace TestEnvironment
