// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QHash>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>

// The application's two global shortcuts, "toggleRecWinModeSwitch" and
// "toggleRecordStartOrStop", registered with the desktop portal's
// GlobalShortcuts interface over D-Bus (a session, then the shortcuts bound
// to it; the desktop asks the user for the keys). Where no portal offers the
// interface, the shortcuts are simply not registered, which is logged once.
//
// A press goes through the gate: while plugin_global_shortcut is off nothing
// happens (read at every press, so switching it needs no new registration);
// while it is on, the shortcut's action runs later on the main thread, never
// inside the portal's signal. Main thread.
class GlobalShortcuts : public QObject {
    Q_OBJECT
public:
    using Action = std::function<void()>;

    explicit GlobalShortcuts(QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);

    // The action of a shortcut id; set both before register().
    void setAction(const QString& id, Action action);
    // Starts the registration; false (logged once) when no portal offers
    // global shortcuts. The binding itself completes later.
    bool registerShortcuts();
    bool isBound() const { return m_bound; }

    // A press of the shortcut, as the portal reports it.
    void activate(const QString& id);

    static constexpr const char* kToggleRecWinMode = "toggleRecWinModeSwitch";
    static constexpr const char* kToggleRecording = "toggleRecordStartOrStop";

signals:
    void bound();

private slots:
    void onSessionCreated(uint response, const QVariantMap& results);
    void onShortcutsBound(uint response, const QVariantMap& results);
    void onActivated(const QDBusObjectPath& session, const QString& id, qulonglong timestamp,
                     const QVariantMap& options);

private:
    // Calls a portal method whose answer arrives as the Response signal of a
    // request object; false when the call itself failed.
    bool callWithResponse(const QString& method, QList<QVariant> arguments, const QString& token, const char* slot);

    QDBusConnection m_bus;
    QHash<QString, Action> m_actions;
    QString m_session;
    bool m_bound = false;
    bool m_absenceLogged = false;
};
