// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/ScreenCastPortal.h"

#include "shared/LogMan.h"
#include "texts/Texts.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusUnixFileDescriptor>
#include <QEventLoop>
#include <QTimer>

#include <unistd.h>

// Obtains a screen-sharing grant over D-Bus and turns the portal's asynchronous answers into plain
// return values. open() runs openOnce(), which creates a session, selects its sources, starts it
// and fetches the PipeWire descriptor; the order is fixed, as the later calls all name the session
// the first one made. The first three steps go through callRequest(), which subscribes to the
// Response signal, sends the call and blocks in waitFor() until it is settled or out of time. A
// step that fails closes the session again, so m_session is set only while a session is being
// opened or is in use.
QDBusArgument& operator<<(QDBusArgument& argument, const ScreenCastStreamEntry& entry) {
    argument.beginStructure();
    argument << entry.node << entry.properties;
    argument.endStructure();
    return argument;
}

// The fields are read in the order of the D-Bus signature, number first and property map second;
// another order would not match the data.
const QDBusArgument& operator>>(const QDBusArgument& argument, ScreenCastStreamEntry& entry) {
    argument.beginStructure();
    argument >> entry.node >> entry.properties;
    argument.endStructure();
    return argument;
}

void registerScreenCastTypes() {
    // The static's initialiser runs once in the process, however many portals are constructed.
    static const bool registered = [] {
        qDBusRegisterMetaType<ScreenCastStreamEntry>();
        qDBusRegisterMetaType<QList<ScreenCastStreamEntry>>();
        return true;
    }();
    (void)registered;
}

void ScreenCastResponse::response(uint answer, const QVariantMap& answerResults) {
    // The first answer stands: a second Response neither replaces the results nor signals again.
    if (code)
        return;
    code = answer;
    results = answerResults;
    emit answered();
}

namespace {

// What one call came to.
struct CallResult {
    ScreenCastRefusal refusal = ScreenCastRefusal::none;
    QString detail;
    QVariantMap results;
    QDBusMessage reply;
};

// The mapping steers what follows: "other" lets open() try again without the token, while
// "timedOut" is the one refusal here that permissionRefused() does not count.
ScreenCastRefusal refusalOfError(const QDBusError& error) {
    switch (error.type()) {
    case QDBusError::ServiceUnknown:
    case QDBusError::UnknownObject:
    case QDBusError::UnknownInterface:
    case QDBusError::UnknownMethod:
    case QDBusError::Disconnected:
        return ScreenCastRefusal::noService;
    case QDBusError::NoReply:
    case QDBusError::Timeout:
        return ScreenCastRefusal::timedOut;
    default:
        return ScreenCastRefusal::other;
    }
}

// Waits for a pending call's reply within the time limit.
bool waitFor(QDBusPendingCall& pending, ScreenCastResponse* response, int limitMs) {
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QDBusPendingCallWatcher watcher(pending);
    // The call may have finished before the watcher existed, for example by failing at once;
    // settled() can then hold without the loop running.
    bool replied = pending.isFinished();
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, [&] {
        replied = true;
        // An error ends the wait; a request path waits on for its Response.
        if (!response || pending.isError())
            loop.quit();
    });
    if (response)
        QObject::connect(response, &ScreenCastResponse::answered, &loop, &QEventLoop::quit);
    // A plain call is settled by its reply or error. A portal request is settled by an error, or
    // by having both its reply and its Response, since the reply alone only says that the request
    // was taken on.
    const auto settled = [&] {
        return (replied && (!response || pending.isError())) || (response && response->code && replied);
    };
    if (settled())
        return true;
    timer.start(limitMs);
    // Entered again when the loop was quit before the call was settled; the single-shot timer is
    // inactive once it has fired, which ends the wait.
    while (!settled() && timer.isActive())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return settled();
}

QString describeCode(uint code) {
    return code == 1 ? Texts::textCancelledByTheUser() : Texts::textRefusedCode1().arg(code);
}

// A missing size property gives the default QSize, -1 by -1, and not an error.
QSize sizeOf(const QVariant& value) {
    if (!value.canConvert<QDBusArgument>())
        return {};
    // Must be const: on a non-const QDBusArgument, beginStructure() is the overload that writes.
    const QDBusArgument argument = value.value<QDBusArgument>();
    int width = 0;
    int height = 0;
    argument.beginStructure();
    argument >> width >> height;
    argument.endStructure();
    return QSize(width, height);
}

// An answer without a readable "streams" entry gives an empty list, which openOnce() reports as
// noStreams.
std::vector<ScreenCastStream> streamsOf(const QVariantMap& results) {
    std::vector<ScreenCastStream> streams;
    const QVariant value = results.value(QStringLiteral("streams"));
    if (!value.canConvert<QDBusArgument>())
        return streams;
    const QDBusArgument argument = value.value<QDBusArgument>();
    argument.beginArray();
    while (!argument.atEnd()) {
        ScreenCastStreamEntry entry;
        argument >> entry;
        ScreenCastStream stream;
        stream.node = entry.node;
        stream.size = sizeOf(entry.properties.value(QStringLiteral("size")));
        stream.properties = entry.properties;
        streams.push_back(stream);
    }
    argument.endArray();
    return streams;
}

} // namespace

ScreenCastPortal::ScreenCastPortal(QDBusConnection bus, Limits limits) : m_bus(std::move(bus)), m_limits(limits) {
    registerScreenCastTypes();
}

// Destruction does not end the service's session; the holder calls close() first, as
// ScreenCastCapture does.
ScreenCastPortal::~ScreenCastPortal() = default;

// The portal derives the path from the caller's unique bus name and the token, so it is known
// before the call is made. For ":1.42" and "quillon77_1" the path ends in
// "/request/1_42/quillon77_1": the colon goes, and dots become underscores because an object path
// allows no dots.
QString ScreenCastPortal::requestPath(const QDBusConnection& bus, const QString& token) {
    QString sender = bus.baseService();
    sender.remove(0, sender.startsWith(QLatin1Char(':')) ? 1 : 0);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return kPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
}

namespace {

// Carries one portal request through to its Response. The token must be the handle_token inside
// the arguments, since the path listened on is built from it; with a different one the answer
// would go unheard and the request would time out.
CallResult callRequest(QDBusConnection& bus, const QString& method, const QVariantList& arguments, const QString& token,
                       int limitMs) {
    CallResult result;
    const QString path = ScreenCastPortal::requestPath(bus, token);
    ScreenCastResponse response;
    // Listening before the call: the answer may come before the reply.
    bus.connect(QString(), path, ScreenCastPortal::kRequestInterface, QStringLiteral("Response"), &response,
                SLOT(response(uint, QVariantMap)));
    QDBusMessage message = QDBusMessage::createMethodCall(ScreenCastPortal::kService, ScreenCastPortal::kPath,
                                                          ScreenCastPortal::kInterface, method);
    message.setArguments(arguments);
    QDBusPendingCall pending = bus.asyncCall(message, limitMs);
    const bool settled = waitFor(pending, &response, limitMs);
    // The receiver lives in this stack frame, so the subscription ends with the wait.
    bus.disconnect(QString(), path, ScreenCastPortal::kRequestInterface, QStringLiteral("Response"), &response,
                   SLOT(response(uint, QVariantMap)));
    // Checked first, because a bus error also settles the wait but leaves no response code to
    // read.
    if (pending.isFinished() && pending.isError()) {
        result.refusal = refusalOfError(pending.error());
        result.detail = method + QStringLiteral(": ") + pending.error().message();
        return result;
    }
    if (!settled || !response.code) {
        result.refusal = ScreenCastRefusal::timedOut;
        // The limit is shown in seconds: 10000 gives 10, and 2500 gives 2.5.
        result.detail = method + QStringLiteral(": ") + Texts::textNoAnswerWithin1S().arg(limitMs / 1000.0);
        // The request ends with the wait.
        bus.asyncCall(QDBusMessage::createMethodCall(ScreenCastPortal::kService, path,
                                                     ScreenCastPortal::kRequestInterface, QStringLiteral("Close")));
        return result;
    }
    // Code 0 is success and 1 is the user's cancellation; the rest become "other", with the number
    // in the detail.
    if (*response.code != 0) {
        result.refusal = *response.code == 1 ? ScreenCastRefusal::cancelled : ScreenCastRefusal::other;
        result.detail = method + QStringLiteral(": ") + describeCode(*response.code);
        return result;
    }
    result.results = response.results;
    return result;
}

} // namespace

ScreenCastOutcome ScreenCastPortal::open(const ScreenCastChoice& choice) {
    ScreenCastOutcome outcome = openOnce(choice);
    // Only a request that carried a token is repeated, and only after an answer that may be due to
    // the token. A cancelled dialog is final, so a user who declined is not asked again.
    if (!outcome.grant && !choice.restoreToken.isEmpty() &&
        (outcome.refusal == ScreenCastRefusal::other || outcome.refusal == ScreenCastRefusal::noStreams)) {
        LogMan::app().info(
            QStringLiteral("the screen sharing grant was not renewed (%1): asking the user again").arg(outcome.detail));
        ScreenCastChoice again = choice;
        again.restoreToken.clear();
        outcome = openOnce(again);
    }
    if (outcome.grant)
        LogMan::app().info(
            QStringLiteral("the screen sharing service granted %1 stream(s)").arg(outcome.grant->streams.size()));
    else
        LogMan::app().warning(QStringLiteral("the screen sharing service granted nothing: ") + outcome.detail);
    return outcome;
}

// Makes one attempt with the choice exactly as given. A session left from an earlier grant is
// closed first, so the object holds one at most.
ScreenCastOutcome ScreenCastPortal::openOnce(const ScreenCastChoice& choice) {
    close();
    ScreenCastOutcome outcome;
    // Copies the reason into the outcome and gives up the session; before CreateSession has
    // succeeded there is none, and close() does nothing.
    const auto refuse = [&](const CallResult& call) {
        outcome.refusal = call.refusal;
        outcome.detail = call.detail;
        close();
        return outcome;
    };
    if (!m_bus.isConnected()) {
        outcome.refusal = ScreenCastRefusal::noService;
        outcome.detail = QStringLiteral("no session bus");
        return outcome;
    }
    // Process id and counter keep the tokens distinct, and the counter runs on across attempts. In
    // process 77 the first attempt uses quillon77_1 for the request, _2 for the session, _3 for
    // SelectSources and _4 for Start; a retry after Start begins at _5.
    const QString prefix = QStringLiteral("quillon%1_").arg(::getpid());
    const auto nextToken = [&] { return prefix + QString::number(++m_tokens); };

    // CreateSession
    QString token = nextToken();
    CallResult call = callRequest(
        m_bus, QStringLiteral("CreateSession"),
        {QVariantMap{{QStringLiteral("handle_token"), token}, {QStringLiteral("session_handle_token"), nextToken()}}},
        token, m_limits.callMs);
    if (call.refusal != ScreenCastRefusal::none)
        return refuse(call);
    // The portal sends the handle as a plain string, while the later calls take an object path,
    // hence the conversion below.
    m_session = call.results.value(QStringLiteral("session_handle")).toString();
    if (m_session.isEmpty()) {
        call.refusal = ScreenCastRefusal::other;
        call.detail = QStringLiteral("CreateSession: no session handle in the answer");
        return refuse(call);
    }
    const QDBusObjectPath session(m_session);

    // SelectSources
    token = nextToken();
    // The casts make the numbers unsigned on the bus, the type the portal expects. Asking for a
    // single source is why ScreenCastCapture can use the first stream alone.
    QVariantMap options{{QStringLiteral("handle_token"), token},
                        {QStringLiteral("types"), uint(choice.window ? windowSource : monitor)},
                        {QStringLiteral("multiple"), false},
                        {QStringLiteral("cursor_mode"), uint(choice.hideCursor ? hidden : embedded)},
                        {QStringLiteral("persist_mode"), kPersistUntilRevoked}};
    if (!choice.restoreToken.isEmpty())
        options.insert(QStringLiteral("restore_token"), choice.restoreToken);
    call = callRequest(m_bus, QStringLiteral("SelectSources"), {QVariant::fromValue(session), options}, token,
                       m_limits.callMs);
    if (call.refusal != ScreenCastRefusal::none)
        return refuse(call);

    // Start: the service's dialog, the user's choice and consent.
    token = nextToken();
    // This wait includes the time the user spends in the dialog, so it has the longer limit:
    // 300000 ms is five minutes by default.
    call = callRequest(m_bus, QStringLiteral("Start"),
                       {QVariant::fromValue(session), QString(), QVariantMap{{QStringLiteral("handle_token"), token}}},
                       token, m_limits.choiceMs);
    if (call.refusal != ScreenCastRefusal::none)
        return refuse(call);
    ScreenCastGrant grant;
    grant.streams = streamsOf(call.results);
    grant.restoreToken = call.results.value(QStringLiteral("restore_token")).toString();
    grant.sessionHandle = m_session;
    // A successful answer can still hold no stream. Its own refusal value lets open() retry
    // without the token.
    if (grant.streams.empty()) {
        call.refusal = ScreenCastRefusal::noStreams;
        call.detail = QStringLiteral("Start: the answer holds no stream");
        return refuse(call);
    }

    // OpenPipeWireRemote: a plain reply with the remote's descriptor.
    QDBusMessage message =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("OpenPipeWireRemote"));
    message.setArguments({QVariant::fromValue(session), QVariantMap()});
    QDBusPendingCall pending = m_bus.asyncCall(message, m_limits.callMs);
    // No response object is passed, because this method answers in its reply and has no request
    // object.
    if (!waitFor(pending, nullptr, m_limits.callMs)) {
        call.refusal = ScreenCastRefusal::timedOut;
        call.detail = QStringLiteral("OpenPipeWireRemote: no answer");
        return refuse(call);
    }
    if (pending.isError()) {
        call.refusal = refusalOfError(pending.error());
        call.detail = QStringLiteral("OpenPipeWireRemote: ") + pending.error().message();
        return refuse(call);
    }
    const QDBusMessage reply = pending.reply();
    // first() needs a non-empty list; an answer without arguments takes the default descriptor,
    // which is invalid and refused below.
    const QDBusUnixFileDescriptor fd = reply.arguments().isEmpty()
                                           ? QDBusUnixFileDescriptor()
                                           : reply.arguments().first().value<QDBusUnixFileDescriptor>();
    if (!fd.isValid()) {
        call.refusal = ScreenCastRefusal::other;
        call.detail = QStringLiteral("OpenPipeWireRemote: no file descriptor in the answer");
        return refuse(call);
    }
    // QDBusUnixFileDescriptor closes its own descriptor when it is destroyed, so the grant carries
    // a duplicate that outlives the reply. Whoever takes the grant has to close it.
    grant.pipeWireFd = ::dup(fd.fileDescriptor());
    outcome.grant = std::move(grant);
    return outcome;
}

// Sends Close without waiting for a reply. Clearing the handle makes a second call do nothing.
void ScreenCastPortal::close() {
    if (m_session.isEmpty())
        return;
    m_bus.asyncCall(QDBusMessage::createMethodCall(kService, m_session, kSessionInterface, QStringLiteral("Close")));
    m_session.clear();
}
