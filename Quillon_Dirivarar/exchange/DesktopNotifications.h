// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariantList>

// Who the notifications come from: the name shown, the icon (a theme name or
// a file path) and the desktop entry id the desktop groups them under.
struct NotificationIdentity {
    QString appName;
    QString icon;
    QString desktopEntry;
};

// Desktop notifications through the freedesktop notification service on the
// session bus. Each one carries the program's icon, its desktop-entry hint and
// a "default" action; when the user clicks a notification that was posted
// with a "projectId", activated() hands that project on. Main thread.
class DesktopNotifications : public QObject {
    Q_OBJECT
public:
    static const QString serviceName; // "org.freedesktop.Notifications"
    static const QString objectPath;  // "/org/freedesktop/Notifications"

    DesktopNotifications(QDBusConnection bus, NotificationIdentity identity, QObject* parent = nullptr);

    // Posts at once without waiting for the service; a missing service is
    // only logged. A title and an empty body show the title alone.
    void post(const QString& title, const QString& body, const QMap<QString, QString>& userInfo = {});

    // The arguments of the Notify call: application name, replaced id, icon,
    // summary, body, actions, hints, timeout.
    static QVariantList notifyArguments(const NotificationIdentity& identity, const QString& title,
                                        const QString& body);

    static constexpr qsizetype maxTracked = 256;

    // Notifications posted whose answer has come and that are still shown.
    qsizetype pendingCount() const { return m_projects.size(); }

signals:
    void activated(const QString& projectId);

private slots:
    void onActionInvoked(uint id, const QString& actionKey);
    void onNotificationClosed(uint id, uint reason);

private:
    QDBusConnection m_bus;
    NotificationIdentity m_identity;
    // Notification ids the service gave to posts that carry a project, oldest
    // first; a service that never reports closing cannot make it grow past maxTracked.
    QHash<uint, QString> m_projects;
    QList<uint> m_order;
};
