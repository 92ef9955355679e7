// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QObject>
#include <QSize>
#include <QString>
#include <QVariantMap>

#include <optional>
#include <vector>

// What the desktop's screen-sharing service is asked for.
struct ScreenCastChoice {
    // A window in place of a whole monitor.
    bool window = false;
    bool hideCursor = false;
    // The token of an earlier grant; empty asks the user.
    QString restoreToken;
};

// One stream of a grant: the PipeWire node to read and its size.
struct ScreenCastStream {
    quint32 node = 0;
    QSize size;
    QVariantMap properties;
};

// Why no grant came.
enum class ScreenCastRefusal {
    none,
    // The user closed the service's dialog.
    cancelled,
    // The service answered with its code for any other failure.
    other,
    // No service answers on the session bus.
    noService,
    // A call was not answered within its time limit.
    timedOut,
    // The answer held no stream.
    noStreams,
};

// What the service granted: a PipeWire remote (a file descriptor the grant
// owns until taken) with its streams, and the token for the next start.
struct ScreenCastGrant {
    int pipeWireFd = -1;
    std::vector<ScreenCastStream> streams;
    QString restoreToken;
    QString sessionHandle;
};

struct ScreenCastOutcome {
    std::optional<ScreenCastGrant> grant;
    ScreenCastRefusal refusal = ScreenCastRefusal::none;
    // For the log and the user: what went wrong.
    QString detail;
    // The refusals that mean the user or the desktop withheld the screen.
    bool permissionRefused() const {
        return refusal == ScreenCastRefusal::cancelled || refusal == ScreenCastRefusal::other ||
               refusal == ScreenCastRefusal::noService;
    }
};

// How long the screen-sharing service may take per call; Start, which shows
// the user the service's dialog, may take longer.
struct ScreenCastLimits {
    int callMs = 10000;
    int choiceMs = 300000;
};

// The client of the desktop's screen-sharing service on the session bus
// (org.freedesktop.portal.ScreenCast): CreateSession, SelectSources, Start and
// OpenPipeWireRemote, each request answered through the Response signal of
// its request object, each within a time limit (a longer one for Start, which
// shows the user the service's own dialog).
//
// open() waits in a local event loop that leaves out user input, so the
// windows keep painting while the user chooses; call it on a thread with an
// event loop (the main thread). A token the service no longer accepts (it
// answers "other" or grants nothing) is tried once more without the token.
class ScreenCastPortal {
public:
    using Limits = ScreenCastLimits;
    static inline const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
    static inline const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
    static inline const QString kInterface = QStringLiteral("org.freedesktop.portal.ScreenCast");
    static inline const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");
    static inline const QString kSessionInterface = QStringLiteral("org.freedesktop.portal.Session");
    // Source types and cursor modes of SelectSources.
    enum SourceType : uint { monitor = 1, windowSource = 2 };
    enum CursorMode : uint { hidden = 1, embedded = 2 };
    // Persist until the user revokes the grant.
    static constexpr uint kPersistUntilRevoked = 2;

    explicit ScreenCastPortal(QDBusConnection bus = QDBusConnection::sessionBus(), Limits limits = Limits());
    ~ScreenCastPortal();
    ScreenCastPortal(const ScreenCastPortal&) = delete;
    ScreenCastPortal& operator=(const ScreenCastPortal&) = delete;

    ScreenCastOutcome open(const ScreenCastChoice& choice);
    // Ends the service's session of the last grant, if any.
    void close();

    // The request object's path the service uses for a handle token.
    static QString requestPath(const QDBusConnection& bus, const QString& token);

private:
    ScreenCastOutcome openOnce(const ScreenCastChoice& choice);
    QDBusConnection m_bus;
    Limits m_limits;
    QString m_session;
    int m_tokens = 0;
};

// One entry of the streams a Start answer holds: a(ua{sv}).
struct ScreenCastStreamEntry {
    uint node = 0;
    QVariantMap properties;
};
QDBusArgument& operator<<(QDBusArgument& argument, const ScreenCastStreamEntry& entry);
const QDBusArgument& operator>>(const QDBusArgument& argument, ScreenCastStreamEntry& entry);
Q_DECLARE_METATYPE(ScreenCastStreamEntry)
void registerScreenCastTypes();

// Receives one request object's Response signal.
class ScreenCastResponse : public QObject {
    Q_OBJECT
public:
    std::optional<uint> code;
    QVariantMap results;
public slots:
    void response(uint code, const QVariantMap& results);
signals:
    void answered();
};
