// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dynlib/LazyLibrary.h"

#include <dlfcn.h>

// Opens a fixed list of shared libraries on first demand and looks symbols up across them. Both
// resolve and errorString go through load, whose once flag lets open run a single time, so handles
// and error text are settled before either is read. A failed attempt is therefore not repeated.
LazyLibrary::LazyLibrary(QStringList fileNames) : m_fileNames(std::move(fileNames)) {}

void LazyLibrary::open() {
    for (const QString& name : m_fileNames) {
        void* handle = dlopen(name.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* reason = dlerror();
            m_error = reason ? QString::fromLocal8Bit(reason) : QStringLiteral("cannot open %1").arg(name);
            qWarning("%s", qPrintable(m_error));
            // Keep nothing half loaded: either every file answers or none does.
            for (void* opened : m_handles)
                dlclose(opened);
            m_handles.clear();
            return;
        }
        m_handles.push_back(handle);
    }
}

bool LazyLibrary::load() {
    std::call_once(m_once, [this] { open(); });
    // An empty list of names also counts as not loaded, with no error text.
    return !m_handles.empty();
}

QString LazyLibrary::errorString() {
    load();
    return m_error;
}

void* LazyLibrary::resolve(const char* symbol) {
    if (!load())
        return nullptr;
    // List order decides: the first handle through which dlsym finds the symbol wins.
    for (void* handle : m_handles)
        if (void* address = dlsym(handle, symbol))
            return address;
    qWarning("%s has no function %s", qPrintable(m_fileNames.join(QLatin1Char(' '))), symbol);
    return nullptr;
}
