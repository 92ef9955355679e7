// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/GlobalShortcuts.h"

#include "platform/settings/SettingsStore.h"
#include "platform/settings/UserDefaults.h"
#include "settings/SettingsKeys_General.h"
#include "shared/LogMan.h"
#include "shell/X11KeyGrabber.h"
#include "texts/Texts.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QRandomGenerator>

namespace {

// Turns two named key combinations into calls of stored actions, over X11 key grabs or the desktop
// portal's D-Bus interface. registerShortcuts takes the grabs in one loop, or starts a chain where
// the answer to CreateSession leads to BindShortcuts, and the answer to that sets m_bound. Presses
// from both routes meet in activate, which checks the setting and queues the action. The
// combinations live in UserDefaults, and m_problems keeps the refusals of the grab route.
const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");

// One entry of BindShortcuts' a(sa{sv}).
struct PortalShortcut {
    QString id;
    QVariantMap properties;
};

// The order of the fields makes the D-Bus signature (sa{sv}), so the reading operator below has to
// take them in the same order.
QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcut& shortcut) {
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcut& shortcut) {
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

} // namespace

// The macro specialises a Qt template and has to stand at global scope, which is why the unnamed
// namespace closes before it and opens again after it.
Q_DECLARE_METATYPE(PortalShortcut)
Q_DECLARE_METATYPE(QList<PortalShortcut>)

namespace {

// Letters, digits and an underscore only, because the token becomes an element of a D-Bus object
// path.
QString newToken() {
    return QStringLiteral("quillon_%1").arg(QRandomGenerator::global()->generate());
}

// Where the portal answers a request made with the token.
QString requestPath(const QDBusConnection& bus, const QString& token) {
    // The unique bus name loses its colon and its dots become underscores: ":1.42" with the token
    // "quillon_7" gives "/org/freedesktop/portal/desktop/request/1_42/quillon_7".
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return kPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
}

QString storageName(const QString& name) {
    return QStringLiteral("global_shortcut_") + name;
}

// The portal's spelling of a combination ("CTRL+ALT+t"); empty for none.
QString portalTrigger(const QKeySequence& key) {
    if (key.isEmpty())
        return {};
    const QKeyCombination combination = key[0];
    QStringList parts;
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    if (modifiers & Qt::ControlModifier)
        parts << QStringLiteral("CTRL");
    if (modifiers & Qt::AltModifier)
        parts << QStringLiteral("ALT");
    if (modifiers & Qt::ShiftModifier)
        parts << QStringLiteral("SHIFT");
    if (modifiers & Qt::MetaModifier)
        parts << QStringLiteral("LOGO");
    // key() carries no modifiers, so the ones already in the list are not written a second time.
    parts << QKeySequence(combination.key()).toString(QKeySequence::PortableText).toLower();
    return parts.join(QLatin1Char('+'));
}

} // namespace

GlobalShortcuts::GlobalShortcuts(QDBusConnection bus, QObject* parent) : QObject(parent), m_bus(std::move(bus)) {
    // QtDBus can marshal its argument types only after registration, and the list needs its own
    // beside that of the entry.
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<QList<PortalShortcut>>();
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        m_grabber = X11KeyGrabber::create();
    // Without a grabber, also when create() gave none on X11, a connected bus selects the portal;
    // with neither, the backend stays none.
    if (m_grabber) {
        m_backend = Backend::x11;
        m_grabber->pressed = [this](const QString& id) { activate(id); };
    } else if (m_bus.isConnected()) {
        m_backend = Backend::portal;
    }
}

// Delegates with the name of a bus that is not opened here, so the portal is not chosen. The
// delegated constructor may already have made a grabber on X11; the given one replaces it, and a
// null one leaves the backend at none.
GlobalShortcuts::GlobalShortcuts(std::unique_ptr<KeyGrabber> grabber, QObject* parent)
    : GlobalShortcuts(QDBusConnection(QStringLiteral("no bus")), parent) {
    m_grabber = std::move(grabber);
    m_backend = m_grabber ? Backend::x11 : Backend::none;
    if (m_grabber)
        m_grabber->pressed = [this](const QString& id) { activate(id); };
}

GlobalShortcuts::~GlobalShortcuts() = default;

QStringList GlobalShortcuts::names() {
    return {QString::fromLatin1(kToggleRecWinMode), QString::fromLatin1(kToggleRecording)};
}

QKeySequence GlobalShortcuts::defaultShortcut(const QString& name) {
    if (name == QLatin1String(kToggleRecWinMode))
        return QKeySequence(Qt::ControlModifier | Qt::AltModifier | Qt::Key_T);
    return {};
}

// A stored empty text differs from nothing stored: a user who cleared the combination gets an
// empty sequence, not the default.
QKeySequence GlobalShortcuts::shortcut(const QString& name) {
    const std::optional<QVariant> stored = UserDefaults::standard().object(storageName(name));
    if (!stored)
        return defaultShortcut(name);
    return QKeySequence::fromString(stored->toString(), QKeySequence::PortableText);
}

QString GlobalShortcuts::setShortcut(const QString& name, const QKeySequence& key) {
    // A sequence such as "Ctrl+K, Ctrl+C" is cut to "Ctrl+K" before it is compared, grabbed or
    // stored.
    const QKeySequence chosen = key.isEmpty() ? QKeySequence() : QKeySequence(key[0]);
    // Checked before anything changes, so a duplicate leaves grabs and storage as they were. Both
    // names may be empty at once.
    for (const QString& other : names())
        if (other != name && !chosen.isEmpty() && shortcut(other) == chosen)
            return Texts::textTheOtherGlobalShortcutAlreadyUses1().arg(chosen.toString(QKeySequence::NativeText));
    // Before registration, or with the portal, the combination is only stored, and the next
    // registration reads it from there.
    if (m_registered && m_backend == Backend::x11) {
        const QString refusal = grab(name, chosen);
        if (!refusal.isEmpty()) {
            // The previous combination comes back, as far as it still can.
            m_problems.insert(name, grab(name, shortcut(name)));
            emit changed();
            return refusal;
        }
    }
    UserDefaults::standard().setObject(storageName(name), chosen.toString(QKeySequence::PortableText));
    m_problems.remove(name);
    LogMan::app().info(QStringLiteral("global shortcut %1: %2").arg(name, chosen.toString(QKeySequence::PortableText)));
    emit changed();
    return {};
}

// Needs m_grabber: both callers check for Backend::x11 first, which is set only where a grabber
// exists.
QString GlobalShortcuts::grab(const QString& name, const QKeySequence& key) {
    if (key.isEmpty()) {
        m_grabber->release(name);
        return {};
    }
    switch (m_grabber->grab(name, key[0])) {
    case KeyGrabber::Result::grabbed:
        return {};
    case KeyGrabber::Result::taken:
        return Texts::textAnotherApplicationAlreadyUses1ChooseAnotherS().arg(key.toString(QKeySequence::NativeText));
    case KeyGrabber::Result::unsupported:
        break;
    }
    return Texts::textThisKeyCannotBeUsedAsAGlobalShortcut();
}

// The early return keeps changed() from being emitted again when the backend is already none.
void GlobalShortcuts::becomeUnavailable() {
    if (m_backend == Backend::none)
        return;
    m_backend = Backend::none;
    emit changed();
}

void GlobalShortcuts::setAction(const QString& id, Action action) {
    m_actions.insert(id, std::move(action));
}

void GlobalShortcuts::activate(const QString& id) {
    if (!SettingsStore::read(SettingsKey::plugin_global_shortcut))
        return;
    // An id without an action gives an empty function, and the press is dropped.
    const Action action = m_actions.value(id);
    if (!action)
        return;
    // The queued call holds its own copy, so a later setAction does not alter a press already
    // waiting. With this object as context, the call is dropped if the object is destroyed first.
    QMetaObject::invokeMethod(this, action, Qt::QueuedConnection);
}

bool GlobalShortcuts::registerShortcuts() {
    if (m_backend == Backend::x11) {
        m_registered = true;
        for (const QString& name : names()) {
            // A refusal for one name does not stop the loop, so the other is still tried, and the
            // method returns true either way.
            const QString refusal = grab(name, shortcut(name));
            if (refusal.isEmpty()) {
                m_problems.remove(name);
            } else {
                m_problems.insert(name, refusal);
                LogMan::app().warn(QStringLiteral("global shortcut %1 is not taken: ").arg(name) + refusal);
            }
        }
        LogMan::app().info(QStringLiteral("global shortcuts registered as key grabs"));
        emit changed();
        return true;
    }
    if (!m_bus.isConnected()) {
        if (!m_absenceLogged)
            LogMan::app().info(QStringLiteral("global shortcuts are not registered: no session bus"));
        m_absenceLogged = true;
        becomeUnavailable();
        return false;
    }
    QVariantMap options{{QStringLiteral("session_handle_token"), newToken()}};
    const QString token = newToken();
    // The two tokens have different jobs: session_handle_token names the session to create, while
    // handle_token names the request object whose path callWithResponse listens on.
    options.insert(QStringLiteral("handle_token"), token);
    return callWithResponse(QStringLiteral("CreateSession"), {options}, token,
                            SLOT(onSessionCreated(uint, QVariantMap)));
}

bool GlobalShortcuts::callWithResponse(const QString& method, QList<QVariant> arguments, const QString& token,
                                       const char* slot) {
    // Listen before asking, so that a quick answer is not missed.
    m_bus.connect(kService, requestPath(m_bus, token), kRequestInterface, QStringLiteral("Response"), this, slot);
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    call.setArguments(arguments);
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, method] {
        watcher->deleteLater();
        // The method's direct reply matters only as an error; the result itself arrives through
        // the Response signal in the given slot.
        if (!watcher->isError())
            return;
        if (!m_absenceLogged)
            LogMan::app().info(QStringLiteral("global shortcuts are not registered: the desktop portal offers none (") +
                               method + QStringLiteral(": ") + watcher->error().message() + QLatin1Char(')'));
        m_absenceLogged = true;
        becomeUnavailable();
    });
    return true;
}

void GlobalShortcuts::onSessionCreated(uint response, const QVariantMap& results) {
    m_session = results.value(QStringLiteral("session_handle")).toString();
    if (response != 0 || m_session.isEmpty()) {
        LogMan::app().warn(QStringLiteral("global shortcuts: the portal refused a session (%1)").arg(response));
        return;
    }
    // Subscribed before the shortcuts are bound, so that a press right after binding is not
    // missed.
    m_bus.connect(kService, kPath, kInterface, QStringLiteral("Activated"), this,
                  SLOT(onActivated(QDBusObjectPath, QString, qulonglong, QVariantMap)));
    // The ids must equal the names used with setAction, since onActivated hands them to activate
    // unchanged.
    QList<PortalShortcut> shortcuts{
        {QString::fromLatin1(kToggleRecWinMode),
         {{QStringLiteral("description"), QStringLiteral("Switch the recording window mode")}}},
        {QString::fromLatin1(kToggleRecording),
         {{QStringLiteral("description"), QStringLiteral("Start or stop recording")}}},
    };
    for (PortalShortcut& entry : shortcuts) {
        const QString trigger = portalTrigger(shortcut(entry.id));
        // An empty combination sends no preferred trigger, as for recording until the user records
        // one.
        if (!trigger.isEmpty())
            entry.properties.insert(QStringLiteral("preferred_trigger"), trigger);
    }
    const QString token = newToken();
    callWithResponse(QStringLiteral("BindShortcuts"),
                     {QVariant::fromValue(QDBusObjectPath(m_session)), QVariant::fromValue(shortcuts), QString(),
                      QVariantMap{{QStringLiteral("handle_token"), token}}},
                     token, SLOT(onShortcutsBound(uint, QVariantMap)));
}

void GlobalShortcuts::onShortcutsBound(uint response, const QVariantMap&) {
    if (response != 0) {
        LogMan::app().warn(QStringLiteral("global shortcuts: the portal did not bind them (%1)").arg(response));
        return;
    }
    // Set on the portal route only; with key grabs isBound() stays false even after registration.
    m_bound = true;
    LogMan::app().info(QStringLiteral("global shortcuts registered"));
    emit bound();
}

void GlobalShortcuts::onActivated(const QDBusObjectPath& session, const QString& id, qulonglong, const QVariantMap&) {
    // The subscription does not filter by session, so a signal that carries another session's path
    // is ignored here.
    if (session.path() == m_session)
        activate(id);
}
