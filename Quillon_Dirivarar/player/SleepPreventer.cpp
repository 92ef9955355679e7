// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/SleepPreventer.h"

#include "player/PlayerConsole.h"

#include "shared/LogMan.h"
#include "texts/Texts.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>

namespace {

// Holds at most one screensaver inhibition over the session bus and keeps its cookie, so that the
// same inhibition can be released later. preventSleep and allowSleep reach the desktop through the
// two functions of Backend, which screenSaverBackend fills with blocking D-Bus calls. The failure
// code that prevent reports decides what follows: a log line for a desktop without the service, a
// console line and one queued signal for a refusal.
QDBusMessage screenSaverCall(const QString& method) {
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.ScreenSaver"),
                                          QStringLiteral("/org/freedesktop/ScreenSaver"),
                                          QStringLiteral("org.freedesktop.ScreenSaver"), method);
}

} // namespace

SleepPreventer::Backend SleepPreventer::screenSaverBackend() {
    Backend backend;
    backend.prevent = [](const QString& reason, int& failureCode) -> std::optional<quint32> {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) {
            failureCode = kNoSessionBus;
            return std::nullopt;
        }
        QDBusMessage call = screenSaverCall(QStringLiteral("Inhibit"));
        call << QCoreApplication::applicationName() << reason;
        // Blocks the calling thread for up to 3000 ms. A timeout comes back as an error message
        // whose name is not in the list below, so it counts as a refusal.
        const QDBusMessage reply = bus.call(call, QDBus::Block, 3000);
        if (reply.type() == QDBusMessage::ErrorMessage) {
            // Nobody provides the service, or the object there lacks it.
            static const QStringList missing{
                QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"),
                QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner"),
                QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"),
                QStringLiteral("org.freedesktop.DBus.Error.UnknownInterface"),
                QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
            };
            failureCode = missing.contains(reply.errorName()) ? kNoInhibitor : kRefused;
            return std::nullopt;
        }
        // The cookie is the first argument of the reply; without it nothing could be released
        // later, so an empty reply counts as a refusal too.
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            failureCode = kRefused;
            return std::nullopt;
        }
        return reply.arguments().first().toUInt();
    };
    backend.allow = [](quint32 cookie) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            return false;
        QDBusMessage call = screenSaverCall(QStringLiteral("UnInhibit"));
        call << cookie;
        return bus.call(call, QDBus::Block, 3000).type() == QDBusMessage::ReplyMessage;
    };
    return backend;
}

QString SleepPreventer::reason() {
    return Texts::textQuillonIsPlayingVideo();
}

SleepPreventer::SleepPreventer(Backend backend, QObject* parent) : QObject(parent), m_backend(std::move(backend)) {}

void SleepPreventer::preventSleep() {
    // The pool calls this on each change of playback; a second Inhibit would overwrite the cookie
    // of the first, which could then not be released.
    if (m_preventedSleep)
        return;
    int code = 0;
    // Success is tested on the optional, not on the number, so a cookie of 0 is accepted.
    if (const auto cookie = m_backend.prevent(reason(), code)) {
        m_assertionID = *cookie;
        m_preventedSleep = true;
        return;
    }
    if (isMissingInhibitor(code)) {
        // A fact of this desktop, not the user's error: said once, and the
        // next playback tries again quietly.
        if (!m_missingLogged) {
            m_missingLogged = true;
            LogMan::app().info(
                QStringLiteral("This desktop has no screensaver inhibitor (code %1): the display may sleep "
                               "while video plays")
                    .arg(code));
        }
        return;
    }
    PlayerConsole::print(
        QStringLiteral("Cannot prevent display sleep because the session's power management refused it"));
    if (!m_alertShown) {
        m_alertShown = true;
        // Queued, so listeners run from the event loop after this call has returned; the code is
        // captured by value because the local is gone by then.
        QMetaObject::invokeMethod(
            this, [this, code] { emit cannotPrevent(code); }, Qt::QueuedConnection);
    }
}

bool SleepPreventer::allowSleep() {
    if (!m_preventedSleep)
        return true;
    if (!m_backend.allow(m_assertionID)) {
        PlayerConsole::print(QStringLiteral("Cannot allow display sleep"));
        return false;
    }
    // Cleared only after the release succeeded: after a failure the next call tries again with the
    // same cookie.
    m_preventedSleep = false;
    return true;
}
