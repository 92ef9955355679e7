// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QObject>

#include <functional>
#include <mutex>
#include <optional>

class QAbstractScrollArea;
class WorkRunner;

// A two-way value binding: how a view reads and writes a value it does not own.
template <class T> struct Binding {
    std::function<T()> get;
    std::function<void(const T&)> set;

    T value() const { return get(); }
    void setValue(const T& newValue) const { set(newValue); }

    // A binding over the same value whose every write (equal values included)
    // is followed by the handler with the value written. Reads never call it.
    Binding onChange(std::function<void(const T&)> handler) const {
        return {get, [set = set, handler = std::move(handler)](const T& newValue) {
                    set(newValue);
                    handler(newValue);
                }};
    }

    // A plain binding over an optional one: reads the default when the value is
    // absent; writes store a present value. The default is taken once, here.
    static Binding fromOptional(const Binding<std::optional<T>>& source, T defaultValue) {
        return {[get = source.get, defaultValue] { return get().value_or(defaultValue); },
                [set = source.set](const T& newValue) { set(std::optional<T>(newValue)); }};
    }
};

// Delivers the signal's values on the main thread, each in a later turn of its
// event loop, in the order they were sent.
template <class Sender, class Signal, class Receiver>
QMetaObject::Connection onMainRunLoop(const Sender* sender, Signal signal, Receiver receiver) {
    return QObject::connect(sender, signal, QCoreApplication::instance(), std::move(receiver), Qt::QueuedConnection);
}

namespace DispatchQueue {
// Runs the work on the runner's pool, queued behind work of normal priority;
// once it has finished, the completion runs on the main thread after the
// delay (counted from the end of the work). Work cancelled before it started
// never runs, and then neither does the completion.
void runInBackground(const WorkRunner& runner, double delay, std::function<void()> work,
                     std::function<void()> completion);
} // namespace DispatchQueue

namespace NSLock {
// The body's value, computed with the lock held; the lock is released also
// when the body throws. Not recursive: the body must not take the same lock.
template <class Body> auto synchronized(std::mutex& lock, Body&& body) -> decltype(body()) {
    std::lock_guard guard(lock);
    return body();
}
} // namespace NSLock

namespace NSScrollView {
// The bottom end of the document (x at its start); nothing without a document.
void scrollToDocumentEnd(QAbstractScrollArea* scrollView);
// The top of the document.
void scrollToDocumentOrigin(QAbstractScrollArea* scrollView);
} // namespace NSScrollView
