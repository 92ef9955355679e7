// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QHash>
#include <QKeySequence>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>

class KeyGrabber;

// The application's two global shortcuts, "toggleRecWinModeSwitch" and
// "toggleRecordStartOrStop". Each name keeps the key combination the user
// recorded for it (stored under "global_shortcut_<name>"; until then its
// default: Ctrl+Alt+T for the window mode, none for recording).
//
// Two ways to reach the desktop, chosen at creation:
// - on an X server, key grabs on the root window (X11KeyGrabber): a recorded
//   combination is taken at once, and one that another application holds is
//   refused with a message instead of being stored;
// - elsewhere, the desktop portal's GlobalShortcuts interface over D-Bus (a
//   session, then the shortcuts bound to it with the stored combinations as
//   the preferred triggers; the desktop has the last word on the keys). Where
//   no portal offers the interface, the shortcuts are unavailable, which is
//   logged once and shown by the plug-in pane.
//
// A press goes through the gate: while plugin_global_shortcut is off nothing
// happens (read at every press, so switching it needs no new registration);
// while it is on, the shortcut's action runs later on the main thread, never
// inside the portal's signal. Main thread.
class GlobalShortcuts : public QObject {
    Q_OBJECT
public:
    using Action = std::function<void()>;

    enum class Backend { x11, portal, none };

    // Key grabs when the application runs on an X server, else the portal on
    // the bus, else none.
    explicit GlobalShortcuts(QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);
    // Key grabs through the given grabber, whatever the platform.
    explicit GlobalShortcuts(std::unique_ptr<KeyGrabber> grabber, QObject* parent = nullptr);
    ~GlobalShortcuts() override;

    Backend backend() const { return m_backend; }
    // Whether recorded combinations can reach the desktop at all.
    bool isAvailable() const { return m_backend != Backend::none; }

    // The action of a shortcut id; set both before register().
    void setAction(const QString& id, Action action);
    // Takes the stored combinations (grabs them, or starts the portal's
    // registration, whose binding completes later); false (logged once) when
    // global shortcuts are unavailable. A combination another application
    // holds is logged and kept as the name's problem().
    bool registerShortcuts();
    bool isBound() const { return m_bound; }

    static QStringList names();
    // The name's combination: the recorded one, else its default (may be empty).
    static QKeySequence shortcut(const QString& name);
    static QKeySequence defaultShortcut(const QString& name);
    // Records a new combination for the name (empty: none) and, once
    // registered, takes it at once. Only the first key of a sequence counts.
    // Returns why it was refused, or an empty text; a refused combination is
    // not stored and the name keeps its previous one.
    QString setShortcut(const QString& name, const QKeySequence& key);
    // Why the name's stored combination does not work now; empty when it does.
    QString problem(const QString& name) const { return m_problems.value(name); }

    // A press of the shortcut, as the portal reports it.
    void activate(const QString& id);

    static constexpr const char* kToggleRecWinMode = "toggleRecWinModeSwitch";
    static constexpr const char* kToggleRecording = "toggleRecordStartOrStop";

signals:
    void bound();
    // The availability or a name's combination or problem changed.
    void changed();

private slots:
    void onSessionCreated(uint response, const QVariantMap& results);
    void onShortcutsBound(uint response, const QVariantMap& results);
    void onActivated(const QDBusObjectPath& session, const QString& id, qulonglong timestamp,
                     const QVariantMap& options);

private:
    // Calls a portal method whose answer arrives as the Response signal of a
    // request object; false when the call itself failed.
    bool callWithResponse(const QString& method, QList<QVariant> arguments, const QString& token, const char* slot);

    // Takes the name's combination through the grabber; the refusal's text.
    QString grab(const QString& name, const QKeySequence& key);
    void becomeUnavailable();

    QDBusConnection m_bus;
    Backend m_backend = Backend::none;
    std::unique_ptr<KeyGrabber> m_grabber;
    bool m_registered = false;
    QHash<QString, QString> m_problems;
    QHash<QString, Action> m_actions;
    QString m_session;
    bool m_bound = false;
    bool m_absenceLogged = false;
};
