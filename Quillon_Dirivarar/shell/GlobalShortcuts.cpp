// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/GlobalShortcuts.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "shared/LogMan.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QRandomGenerator>

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");

// One entry of BindShortcuts' a(sa{sv}).
struct PortalShortcut {
    QString id;
    QVariantMap properties;
};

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

Q_DECLARE_METATYPE(PortalShortcut)
Q_DECLARE_METATYPE(QList<PortalShortcut>)

namespace {

QString newToken() {
    return QStringLiteral("quillon_%1").arg(QRandomGenerator::global()->generate());
}

// Where the portal answers a request made with the token.
QString requestPath(const QDBusConnection& bus, const QString& token) {
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return kPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
}

} // namespace

GlobalShortcuts::GlobalShortcuts(QDBusConnection bus, QObject* parent) : QObject(parent), m_bus(std::move(bus)) {
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<QList<PortalShortcut>>();
}

void GlobalShortcuts::setAction(const QString& id, Action action) {
    m_actions.insert(id, std::move(action));
}

void GlobalShortcuts::activate(const QString& id) {
    if (!SettingsStore::read(SettingsKey::plugin_global_shortcut))
        return;
    const Action action = m_actions.value(id);
    if (!action)
        return;
    QMetaObject::invokeMethod(this, action, Qt::QueuedConnection);
}

bool GlobalShortcuts::registerShortcuts() {
    if (!m_bus.isConnected()) {
        if (!m_absenceLogged)
            LogMan::app().info(QStringLiteral("global shortcuts are not registered: no session bus"));
        m_absenceLogged = true;
        return false;
    }
    QVariantMap options{{QStringLiteral("session_handle_token"), newToken()}};
    const QString token = newToken();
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
        if (!watcher->isError())
            return;
        if (!m_absenceLogged)
            LogMan::app().info(QStringLiteral("global shortcuts are not registered: the desktop portal offers none (") +
                               method + QStringLiteral(": ") + watcher->error().message() + QLatin1Char(')'));
        m_absenceLogged = true;
    });
    return true;
}

void GlobalShortcuts::onSessionCreated(uint response, const QVariantMap& results) {
    m_session = results.value(QStringLiteral("session_handle")).toString();
    if (response != 0 || m_session.isEmpty()) {
        LogMan::app().warn(QStringLiteral("global shortcuts: the portal refused a session (%1)").arg(response));
        return;
    }
    m_bus.connect(kService, kPath, kInterface, QStringLiteral("Activated"), this,
                  SLOT(onActivated(QDBusObjectPath, QString, qulonglong, QVariantMap)));
    const QList<PortalShortcut> shortcuts{
        {QString::fromLatin1(kToggleRecWinMode),
         {{QStringLiteral("description"), QStringLiteral("Switch the recording window mode")},
          {QStringLiteral("preferred_trigger"), QStringLiteral("LOGO+ALT+t")}}},
        {QString::fromLatin1(kToggleRecording),
         {{QStringLiteral("description"), QStringLiteral("Start or stop recording")}}},
    };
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
    m_bound = true;
    LogMan::app().info(QStringLiteral("global shortcuts registered"));
    emit bound();
}

void GlobalShortcuts::onActivated(const QDBusObjectPath& session, const QString& id, qulonglong, const QVariantMap&) {
    if (session.path() == m_session)
        activate(id);
}
