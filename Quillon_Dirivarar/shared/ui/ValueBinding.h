// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settings/SettingsStore.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

// Tells a context object's callback that a bound value changed. Lives as long
// as the context that asked for it.
class BindingRelay : public QObject {
    Q_OBJECT
public:
    BindingRelay(QObject* context, std::function<void()> callback)
        : QObject(context), m_callback(std::move(callback)) {}
public slots:
    void fire() {
        if (m_callback)
            m_callback();
    }

private:
    std::function<void()> m_callback;
};

// Announces changes of a value that a binding holds itself.
class BindingNotifier : public QObject {
    Q_OBJECT
signals:
    void changed();
};

// A two-way link to a value that someone else owns (a view model's property, a
// setting, a record field), so a view can read it, write it and hear when it
// changes, wherever the change came from. Copies share the same link.
template <class T> class ValueBinding {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    // Calls the callback, in the context's thread, after every change; the
    // observation ends with the context.
    using Observer = std::function<void(QObject* context, std::function<void()> callback)>;

    ValueBinding() : ValueBinding(constant(T{})) {}
    ValueBinding(Getter get, Setter set, Observer observe)
        : m_get(std::move(get)), m_set(std::move(set)), m_observe(std::move(observe)) {}

    T value() const { return m_get(); }
    void setValue(const T& value) const { m_set(value); }
    void observe(QObject* context, std::function<void()> callback) const {
        if (m_observe)
            m_observe(context, std::move(callback));
    }

    // A value that never changes; writes are dropped.
    static ValueBinding constant(T value) {
        return ValueBinding([value] { return value; }, [](const T&) {}, {});
    }

    // A value held by the binding itself (a view's own state).
    static ValueBinding stored(T initial = T{}) {
        auto state = std::make_shared<State>();
        state->value = std::move(initial);
        return ValueBinding([state] { return state->value; },
                            [state](const T& value) {
                                state->value = value;
                                emit state->notifier.changed();
                            },
                            [state](QObject* context, std::function<void()> callback) {
                                auto* relay = new BindingRelay(context, std::move(callback));
                                QObject::connect(&state->notifier, &BindingNotifier::changed, relay,
                                                 &BindingRelay::fire);
                            });
    }

    // A Qt property with a notify signal, for example a view model's flag.
    static ValueBinding property(QObject* object, const char* name) {
        QPointer<QObject> target(object);
        const QByteArray propertyName(name);
        return ValueBinding(
            [target, propertyName] { return target ? target->property(propertyName).template value<T>() : T{}; },
            [target, propertyName](const T& value) {
                if (target)
                    target->setProperty(propertyName, QVariant::fromValue(value));
            },
            [target, propertyName](QObject* context, std::function<void()> callback) {
                if (!target)
                    return;
                const QMetaObject* meta = target->metaObject();
                const QMetaProperty prop = meta->property(meta->indexOfProperty(propertyName));
                if (!prop.hasNotifySignal())
                    return;
                auto* relay = new BindingRelay(context, std::move(callback));
                const QMetaMethod fire = relay->metaObject()->method(relay->metaObject()->indexOfSlot("fire()"));
                QObject::connect(target, prop.notifySignal(), relay, fire);
            });
    }

    // A setting of the store; changes made anywhere reach the observers.
    template <class Key> static ValueBinding setting(const Key& key) {
        return ValueBinding([&key] { return SettingsStore::read(key); },
                            [&key](const T& value) { SettingsStore::write(key, value); },
                            [&key](QObject* context, std::function<void()> callback) {
                                SettingsViewBinding<Key>(key).onChange(context, std::move(callback));
                            });
    }

private:
    struct State;

    Getter m_get;
    Setter m_set;
    Observer m_observe;
};

template <class T> struct ValueBinding<T>::State {
    T value;
    BindingNotifier notifier;
};
