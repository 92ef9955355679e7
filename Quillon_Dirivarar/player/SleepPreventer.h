// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// Keeps the display awake while any player plays video, through the session's
// screensaver inhibitor (org.freedesktop.ScreenSaver over D-Bus). One per
// application, owned by the player pool; main thread only.
//
// A desktop without that service (no session bus, or no one owning the name:
// bare window managers, X servers started by hand) is logged once and
// otherwise left alone; only an inhibitor that is there and refuses is
// reported to the user.
class SleepPreventer : public QObject {
    Q_OBJECT
public:
    // Failure codes of a backend.
    static constexpr int kNoSessionBus = -1;
    static constexpr int kRefused = -2;
    static constexpr int kNoInhibitor = -3;
    // Whether the code says the desktop has no inhibitor at all.
    static bool isMissingInhibitor(int code) { return code == kNoSessionBus || code == kNoInhibitor; }

    struct Backend {
        // The inhibition's cookie, or the failure code (negative).
        std::function<std::optional<quint32>(const QString& reason, int& failureCode)> prevent;
        std::function<bool(quint32 cookie)> allow;
    };
    // The session bus's screensaver service.
    static Backend screenSaverBackend();

    explicit SleepPreventer(Backend backend = screenSaverBackend(), QObject* parent = nullptr);

    // What the desktop is told, and may show, as the reason the screen stays on.
    static QString reason();

    void preventSleep();
    // Releases a held inhibition; false (and the flag kept) when that failed.
    bool allowSleep();

    bool preventedSleep() const { return m_preventedSleep; }
    bool alertShown() const { return m_alertShown; }
    bool missingLogged() const { return m_missingLogged; }

signals:
    // Once per run, the first time a present inhibitor refuses: the views
    // show the alert (unless the user suppressed it) with the code.
    void cannotPrevent(int code);

private:
    Backend m_backend;
    quint32 m_assertionID = 0;
    bool m_preventedSleep = false;
    bool m_alertShown = false;
    bool m_missingLogged = false;
};
