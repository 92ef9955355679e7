// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/DesktopNotifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A notification service of the test's own: records each Notify call and
// answers with increasing ids.
class FakeNotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // One entry for each call, its eight values in the order of Notify's parameters, so index 2 is
    // the icon, 3 the summary, 5 the actions and 6 the hints.
    QList<QVariantList> calls;

    // The ASSERT macros return from this helper alone, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well. The object goes on the bus before the name
    // is claimed: a client that sees the name then finds the object behind it.
    void registerOn(QDBusConnection& bus) {
        ASSERT_TRUE(bus.isConnected());
        ASSERT_TRUE(bus.registerObject(DesktopNotifications::objectPath, this, QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(bus.registerService(DesktopNotifications::serviceName));
    }

public slots:
    // Qt matches an incoming call to this slot by name and argument types, so the parameter list
    // must stay what the client sends.
    uint Notify(const QString& appName, uint replacesId, const QString& icon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int timeout) {
        calls.append({appName, replacesId, icon, summary, body, actions, hints, timeout});
        // The size is read after the append, so the first call gets id 41 and the second 42. The
        // tests below use these ids as literals.
        return uint(calls.size() + 40);
    }
};

// A private message bus for one test, ended with it.
class PrivateBus {
public:
    // The daemon prints its address as one line on standard output. If it doesn't start or stays
    // silent for five seconds, the address stays empty, which each test asserts against first.
    // With --nofork the daemon stays this process's child, so the destructor can end it.
    PrivateBus() {
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        if (m_daemon.waitForStarted(5000) && m_daemon.waitForReadyRead(5000))
            address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    // Qt keeps connections by name for the whole process. Without these two calls the next test's
    // connectToBus would be handed the old connection to a bus that has ended.
    ~PrivateBus() {
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-service"));
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }
    // The names passed here must be those the destructor disconnects.
    QDBusConnection connect(const QString& name) { return QDBusConnection::connectToBus(address, name); }

    QString address;

private:
    QProcess m_daemon;
};

// Sends a signal as the service would; the service name serves as the interface name too. A failed
// send is recorded as a failure, but the calling test goes on.
void emitSignal(QDBusConnection& bus, const QString& name, const QVariantList& arguments) {
    QDBusMessage signal =
        QDBusMessage::createSignal(DesktopNotifications::objectPath, DesktopNotifications::serviceName, name);
    signal.setArguments(arguments);
    ASSERT_TRUE(bus.send(signal));
}

const NotificationIdentity kIdentity{QStringLiteral("Quillon"), QStringLiteral("com.pelloran.Quillon"),
                                     QStringLiteral("com.pelloran.Quillon")};

} // namespace

// Needs no bus: the argument list is built by a static function and has the same order as the
// parameters of Notify.
TEST(DesktopNotifications, CarriesIconDesktopEntryAndDefaultAction) {
    const QVariantList args = DesktopNotifications::notifyArguments(kIdentity, QStringLiteral("Done"), QString());
    ASSERT_EQ(args.size(), 8);
    EXPECT_EQ(args[0].toString(), QStringLiteral("Quillon"));
    EXPECT_EQ(args[2].toString(), QStringLiteral("com.pelloran.Quillon"));
    EXPECT_EQ(args[3].toString(), QStringLiteral("Done"));
    // The actions list alternates key and label, so entry 0 is the key of the first action.
    EXPECT_EQ(args[5].toStringList().value(0), QStringLiteral("default"));
    EXPECT_EQ(args[6].toMap().value(QStringLiteral("desktop-entry")).toString(),
              QStringLiteral("com.pelloran.Quillon"));
}

TEST(DesktopNotifications, ClickOnDefaultActionOpensTheProject) {
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty()) << "no dbus-daemon";
    QDBusConnection serviceBus = bus.connect(QStringLiteral("fake-service"));
    FakeNotificationService service;
    ASSERT_NO_FATAL_FAILURE(service.registerOn(serviceBus));

    DesktopNotifications notifications(bus.connect(QStringLiteral("client")), kIdentity);
    QSignalSpy activated(&notifications, &DesktopNotifications::activated);
    // The first post carries a project id and gets 41, the second carries none and gets 42.
    notifications.post(QStringLiteral("Project finished talk.mp3"), QString(),
                       {{QStringLiteral("projectId"), QStringLiteral("20260102-abc")}});
    notifications.post(QStringLiteral("Model downloaded"), QString());
    // Both posts reach the service, but just the one with a project is tracked. The count rises
    // when the answer with the id is back, so a click sent before that could not be matched.
    ASSERT_TRUE(QTest::qWaitFor([&] { return notifications.pendingCount() == 1 && service.calls.size() == 2; }, 30000));
    const QVariantList first = service.calls.first();
    EXPECT_EQ(first[3].toString(), QStringLiteral("Project finished talk.mp3"));
    EXPECT_EQ(first[2].toString(), kIdentity.icon);
    EXPECT_TRUE(first[5].toStringList().contains(QStringLiteral("default")));

    // Another action key, and a notification without a project: nothing opens.
    emitSignal(serviceBus, QStringLiteral("ActionInvoked"), {uint(41), QStringLiteral("other")});
    emitSignal(serviceBus, QStringLiteral("ActionInvoked"), {uint(42), QStringLiteral("default")});
    emitSignal(serviceBus, QStringLiteral("ActionInvoked"), {uint(41), QStringLiteral("default")});
    // The bus keeps the order of one sender's signals, so the two that must open nothing have been
    // delivered before the third one. The short wait afterwards leaves room for a surplus
    // activation to show up.
    ASSERT_TRUE(activated.wait(5000));
    QTest::qWait(100);
    ASSERT_EQ(activated.size(), 1);
    EXPECT_EQ(activated.first().first().toString(), QStringLiteral("20260102-abc"));

    // Once closed, the notification is forgotten.
    emitSignal(serviceBus, QStringLiteral("NotificationClosed"), {uint(41), uint(2)});
    EXPECT_TRUE(QTest::qWaitFor([&] { return notifications.pendingCount() == 0; }, 30000));
}

TEST(DesktopNotifications, ForgetsTheOldestWhenClosingIsNeverReported) {
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty()) << "no dbus-daemon";
    QDBusConnection serviceBus = bus.connect(QStringLiteral("fake-service"));
    FakeNotificationService service;
    ASSERT_NO_FATAL_FAILURE(service.registerOn(serviceBus));
    DesktopNotifications notifications(bus.connect(QStringLiteral("client")), kIdentity);
    QSignalSpy activated(&notifications, &DesktopNotifications::activated);
    // Ten more than are kept. Were maxTracked 100, 110 would be posted with ids 41 to 150 and
    // project ids 0 to 109, and the first ten would be dropped.
    const int posted = int(DesktopNotifications::maxTracked) + 10;
    for (int i = 0; i < posted; ++i)
        notifications.post(QStringLiteral("Done"), QString(), {{QStringLiteral("projectId"), QString::number(i)}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.calls.size() == posted; }, 30000));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return notifications.pendingCount() == DesktopNotifications::maxTracked; }, 30000));
    // Id 41 is the oldest and already forgotten, so its click opens nothing. The id 40 + posted is
    // the newest, whose project id is posted - 1.
    emitSignal(serviceBus, QStringLiteral("ActionInvoked"), {uint(41), QStringLiteral("default")});
    emitSignal(serviceBus, QStringLiteral("ActionInvoked"), {uint(40 + posted), QStringLiteral("default")});
    ASSERT_TRUE(activated.wait(5000));
    QTest::qWait(100);
    ASSERT_EQ(activated.size(), 1);
    EXPECT_EQ(activated.first().first().toString(), QString::number(posted - 1));
}

TEST(DesktopNotifications, NoServiceOnTheBusIsNotAnError) {
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty()) << "no dbus-daemon";
    DesktopNotifications notifications(bus.connect(QStringLiteral("client")), kIdentity);
    notifications.post(QStringLiteral("Done"), QString(), {{QStringLiteral("projectId"), QStringLiteral("p")}});
    // There is no event to wait for here, so a fixed time lets the bus's error answer come in
    // before the count is read.
    QTest::qWait(200);
    EXPECT_EQ(notifications.pendingCount(), 0);
}

#include "DesktopNotificationsTest.moc"
