// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recording/ScreenCastPortal.h"
#include "support/PrivatePipeWire.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QDBusVirtualObject>
#include <QObject>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

#include <functional>
#include <memory>

// The sessions of the fake service: records which were closed.
class FakeScreenCastSessions : public QDBusVirtualObject {
public:
    QStringList closed;
    QString introspect(const QString&) const override { return {}; }
    // One object serves the whole tree of sessions, so the message's path tells which was closed.
    // False leaves a message unhandled, and Qt then answers it with an error.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.interface() != ScreenCastPortal::kSessionInterface || message.member() != QStringLiteral("Close"))
            return false;
        closed.append(message.path());
        connection.send(message.createReply());
        return true;
    }
};

// The desktop's screen-sharing service as the test scripts it: every call is
// recorded with its options; each request answers with the code the test
// sets for its method (0 grants), or never when the code is negative.
class FakeScreenCastPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.ScreenCast")
public:
    struct Call {
        QString method;
        QVariantMap options;
    };
    QList<Call> calls;
    // The response code by method name, 0 for a method without an entry: "Start" set to 1 makes
    // Start respond with 1, set to -1 it never responds.
    QMap<QString, int> codes;
    // The stream handed out by Start; node 0 hands out none.
    quint32 node = 57;
    QSize size{1280, 720};
    QString grantedToken = QStringLiteral("token-1");
    // Tokens that SelectSources no longer accepts (answers "other").
    QStringList staleTokens;
    // What OpenPipeWireRemote hands out; by default /dev/null.
    std::function<int()> remote;
    FakeScreenCastSessions sessions;
    QString lastSession;
    // Told of every call as it comes.
    std::function<void(const Call&)> called;

    explicit FakeScreenCastPortal(QDBusConnection bus) : m_bus(std::move(bus)) {}
    // The service name comes last, so a client that sees it appear finds the objects already
    // there. SubPath passes all paths below /session to `sessions`. The first step that fails
    // stops the rest and gives false.
    bool registerOn() {
        return m_bus.registerObject(ScreenCastPortal::kPath, this, QDBusConnection::ExportAllSlots) &&
               m_bus.registerVirtualObject(ScreenCastPortal::kPath + QStringLiteral("/session"), &sessions,
                                           QDBusConnection::SubPath) &&
               m_bus.registerService(ScreenCastPortal::kService);
    }
    QStringList methods() const {
        QStringList names;
        for (const Call& call : calls)
            names.append(call.method);
        return names;
    }

public slots:
    QDBusObjectPath CreateSession(const QVariantMap& options, const QDBusMessage& message) {
        note(QStringLiteral("CreateSession"), options);
        // The path follows from the caller's bus name and its own token: caller ":1.42" with token
        // "abc" gives "/session/1_42/abc" below kPath.
        const QString session = ScreenCastPortal::kPath + QStringLiteral("/session/") + sender(message) +
                                QLatin1Char('/') + options.value(QStringLiteral("session_handle_token")).toString();
        lastSession = session;
        return answer(QStringLiteral("CreateSession"), options, message, {{QStringLiteral("session_handle"), session}});
    }
    QDBusObjectPath SelectSources(const QDBusObjectPath&, const QVariantMap& options, const QDBusMessage& message) {
        note(QStringLiteral("SelectSources"), options);
        const QString token = options.value(QStringLiteral("restore_token")).toString();
        // The explicit 2 goes ahead of whatever `codes` holds for this method.
        if (!token.isEmpty() && staleTokens.contains(token))
            return answer(QStringLiteral("SelectSources"), options, message, {}, 2);
        return answer(QStringLiteral("SelectSources"), options, message, {});
    }
    QDBusObjectPath Start(const QDBusObjectPath&, const QString&, const QVariantMap& options,
                          const QDBusMessage& message) {
        note(QStringLiteral("Start"), options);
        QVariantMap results;
        QList<ScreenCastStreamEntry> streams;
        // With node 0 the list stays empty, but the request is still answered with its usual code
        // and a token.
        if (node != 0) {
            ScreenCastStreamEntry entry;
            entry.node = node;
            // A size travels as a D-Bus structure of two integers, which has to be put together by
            // hand to sit in a property map.
            QDBusArgument sizeArgument;
            sizeArgument.beginStructure();
            sizeArgument << size.width() << size.height();
            sizeArgument.endStructure();
            entry.properties.insert(QStringLiteral("size"), QVariant::fromValue(sizeArgument));
            entry.properties.insert(QStringLiteral("source_type"), uint(1));
            streams.append(entry);
        }
        results.insert(QStringLiteral("streams"), QVariant::fromValue(streams));
        results.insert(QStringLiteral("restore_token"), grantedToken);
        return answer(QStringLiteral("Start"), options, message, results);
    }
    // The descriptor comes back in the reply itself: there is no request and no Response signal,
    // so `codes` has no effect here.
    QDBusUnixFileDescriptor OpenPipeWireRemote(const QDBusObjectPath&, const QVariantMap& options) {
        note(QStringLiteral("OpenPipeWireRemote"), options);
        const int fd = remote ? remote() : ::open("/dev/null", O_RDWR | O_CLOEXEC);
        // QDBusUnixFileDescriptor holds a duplicate of its own, so the first descriptor is closed
        // here. A `remote` function thus gives its descriptor away and must not close it or use it
        // afterwards.
        QDBusUnixFileDescriptor descriptor(fd);
        ::close(fd);
        return descriptor;
    }

private:
    // This runs before the method works out its answer, so `called` finds the call in the list and
    // may still change `codes`, `node` or `staleTokens` for that same call.
    void note(const QString& method, const QVariantMap& options) {
        calls.append({method, options});
        if (called)
            called(calls.last());
    }
    // Turns a unique bus name into a path element, which may hold neither colon nor dot: ":1.42"
    // becomes "1_42".
    static QString sender(const QDBusMessage& message) {
        QString name = message.service();
        name.remove(0, 1);
        name.replace(QLatin1Char('.'), QLatin1Char('_'));
        return name;
    }
    // Gives the request's path at once and the outcome later, as a Response signal on that path.
    // The default of -100 means that the caller chose no code, and `codes` is asked instead.
    QDBusObjectPath answer(const QString& method, const QVariantMap& options, const QDBusMessage& message,
                           const QVariantMap& results, int code = -100) {
        const QString path = ScreenCastPortal::kPath + QStringLiteral("/request/") + sender(message) +
                             QLatin1Char('/') + options.value(QStringLiteral("handle_token")).toString();
        if (code == -100)
            code = codes.value(method, 0);
        if (code >= 0) {
            QDBusConnection bus = m_bus;
            // The delay lets the method's reply go out ahead of the signal. With this object as
            // context, a response still due is dropped when the object is destroyed.
            QTimer::singleShot(10, this, [bus, path, code, results]() mutable {
                QDBusMessage signal =
                    QDBusMessage::createSignal(path, ScreenCastPortal::kRequestInterface, QStringLiteral("Response"));
                // The code must go out unsigned: an int would give the signal a different D-Bus
                // signature.
                signal.setArguments({uint(code), results});
                bus.send(signal);
            });
        }
        return QDBusObjectPath(path);
    }
    QDBusConnection m_bus;
};
