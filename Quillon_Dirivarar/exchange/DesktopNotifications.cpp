// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/DesktopNotifications.h"

#include "shared/LogMan.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>
#include <QVariantMap>

// Sends notifications over the session bus and leads a click back to the project it belongs to. A
// post is an asynchronous Notify call; its reply brings the id, which is stored with the project.
// The ActionInvoked signal looks the id up and leads to activated(), and NotificationClosed
// forgets it. m_projects and m_order hold the same ids and must be changed together.
const QString DesktopNotifications::serviceName = QStringLiteral("org.freedesktop.Notifications");
const QString DesktopNotifications::objectPath = QStringLiteral("/org/freedesktop/Notifications");

namespace {
// Sent as the action key in notifyArguments() and compared in onActionInvoked(), so both have to
// use this constant.
const QString kDefaultAction = QStringLiteral("default");
const QString kProjectKey = QStringLiteral("projectId");
} // namespace

// The slots are bound by signature text, so a change to their parameter types must be made in the
// SLOT() strings too. Without a bus nothing is connected, and post() only logs.
DesktopNotifications::DesktopNotifications(QDBusConnection bus, NotificationIdentity identity, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)), m_identity(std::move(identity)) {
    if (!m_bus.isConnected())
        return;
    // Signals from whoever owns the service name now or later.
    m_bus.connect(QString(), objectPath, serviceName, QStringLiteral("ActionInvoked"), this,
                  SLOT(onActionInvoked(uint, QString)));
    m_bus.connect(QString(), objectPath, serviceName, QStringLiteral("NotificationClosed"), this,
                  SLOT(onNotificationClosed(uint, uint)));
}

QVariantList DesktopNotifications::notifyArguments(const NotificationIdentity& identity, const QString& title,
                                                   const QString& body) {
    QVariantMap hints;
    if (!identity.desktopEntry.isEmpty())
        hints.insert(QStringLiteral("desktop-entry"), identity.desktopEntry);
    // The action key and its label; desktops call the label when they show
    // the default action as a button.
    const QStringList actions{kDefaultAction, identity.appName};
    // Each value's type becomes part of the D-Bus signature, hence the explicit quint32 and
    // qint32. The 0 replaces no earlier notification, and -1 leaves the display time to the
    // service.
    return {identity.appName, quint32(0), identity.icon, title, body, actions, hints, qint32(-1)};
}

void DesktopNotifications::post(const QString& title, const QString& body, const QMap<QString, QString>& userInfo) {
    if (!m_bus.isConnected()) {
        LogMan::app().warn(QStringLiteral("Notification not sent: no session bus."));
        return;
    }
    // The service name is also the name of the interface, so it is passed twice.
    QDBusMessage call = QDBusMessage::createMethodCall(serviceName, objectPath, serviceName, QStringLiteral("Notify"));
    call.setArguments(notifyArguments(m_identity, title, body));
    const QString projectId = userInfo.value(kProjectKey);
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, projectId](QDBusPendingCallWatcher* done) {
        done->deleteLater();
        const QDBusPendingReply<uint> reply = *done;
        if (reply.isError()) {
            LogMan::app().warn(QStringLiteral("Notification not sent: ") + reply.error().message());
            return;
        }
        if (projectId.isEmpty())
            return;
        // A service may give out an id again. The project is then replaced while the id keeps its
        // one place in m_order.
        const uint id = reply.value();
        if (!m_projects.contains(id))
            m_order.append(id);
        m_projects.insert(id, projectId);
        // The 257th tracked id pushes out the oldest, and a click on that notification then does
        // nothing.
        while (m_order.size() > maxTracked)
            m_projects.remove(m_order.takeFirst());
    });
}

void DesktopNotifications::onActionInvoked(uint id, const QString& actionKey) {
    const auto it = m_projects.constFind(id);
    if (it == m_projects.constEnd() || actionKey != kDefaultAction)
        return;
    // Copied out, because a NotificationClosed signal may remove the entry before the queued call
    // runs. The click itself leaves the entry in place.
    const QString projectId = it.value();
    // Handled after the bus signal has returned, as the click's own event.
    QMetaObject::invokeMethod(
        this,
        [self = QPointer(this), projectId] {
            if (self)
                emit self->activated(projectId);
        },
        Qt::QueuedConnection);
}

// Ids that were posted without a project are not in the hash, so the list is searched only when an
// entry was removed.
void DesktopNotifications::onNotificationClosed(uint id, uint) {
    if (m_projects.remove(id))
        m_order.removeOne(id);
}
