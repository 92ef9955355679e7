// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <mutex>
#include <type_traits>
#include <vector>

// A set of shared libraries opened the first time one of their functions is
// needed instead of when the process starts. The media libraries and the
// player pull in over two hundred libraries between them; loading those at
// start would cost more than the rest of the launch together.
//
// The files are opened together, in order, each with its own dependencies and
// without adding its symbols to the process's global scope. Loading happens
// once and is safe from any thread; a failure is kept and reported by
// errorString(), and every later lookup answers null.
class LazyLibrary {
public:
    explicit LazyLibrary(QStringList fileNames);
    ~LazyLibrary() = default; // the files stay open until the process ends
    LazyLibrary(const LazyLibrary&) = delete;
    LazyLibrary& operator=(const LazyLibrary&) = delete;

    // Opens the files on the first call; true when all of them are open.
    bool load();
    // Why loading failed; empty when it did not (loads first).
    QString errorString();
    QStringList fileNames() const { return m_fileNames; }

    // The address of a function in any of the files, or null when a file is
    // missing or none of them has it (logged once per name).
    void* resolve(const char* symbol);

private:
    void open();

    const QStringList m_fileNames;
    std::once_flag m_once;
    std::vector<void*> m_handles;
    QString m_error;
};

// What a forwarding function answers when its library cannot be loaded: the
// library's own failure code for integers, null for pointers, an empty value
// for structures, nothing for void.
template <typename R> R lazyLibraryFailure(long long failureCode) {
    if constexpr (std::is_void_v<R>)
        return;
    else if constexpr (std::is_same_v<R, const char*>)
        return "the library could not be loaded";
    else if constexpr (std::is_pointer_v<R>)
        return nullptr;
    else if constexpr (std::is_class_v<R>)
        return R{};
    else
        return static_cast<R>(failureCode);
}

// Defines `name` with the parameter list `params`, forwarding `args` to the
// function of the same name in `library` (a LazyLibrary&). The definition
// must see the library's own declaration, whose type it takes.
#define QUILLON_LAZY_FORWARD(library, failure, R, name, params, args)                                                  \
    R name params {                                                                                                    \
        static const auto real = reinterpret_cast<decltype(&name)>((library).resolve(#name));                          \
        if (!real)                                                                                                     \
            return lazyLibraryFailure<R>(failure);                                                                     \
        return real args;                                                                                              \
    }
