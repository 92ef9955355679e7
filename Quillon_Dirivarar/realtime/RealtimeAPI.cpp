// SPDX-License-Identifier: GPL-3.0-or-later
#include "realtime/RealtimeAPI.h"

#include "settings/LiveSettings.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/NetworkAccess.h"

#include <QRegularExpression>

#include <QTimer>
#include <QWebSocket>

#include <utility>

namespace Realtime {

std::optional<QString> RealtimeAPI::transportRefusal(const QUrl& url) {
    const QString refusal = LiveSettings::realtimeTransportError(url);
    if (refusal.isEmpty())
        return std::nullopt;
    return refusal;
}

namespace {

const QRegularExpression& statusPattern() {
    // A refused upgrade: the socket names the service's HTTP status.
    static const QRegularExpression status(QStringLiteral("status code: (\\d+) \\(([^)]*)\\)"));
    return status;
}

} // namespace

QString RealtimeAPI::describeSocketFailure(QAbstractSocket::SocketError error, const QString& socketText, bool opened,
                                           const std::optional<QUrl>& sentTo) {
    if (const QRegularExpressionMatch match = statusPattern().match(socketText); match.hasMatch()) {
        const int code = match.captured(1).toInt();
        QString answer = QStringLiteral("HTTP %1 %2").arg(code).arg(match.captured(2)).trimmed();
        if (sentTo)
            answer += QStringLiteral("; ") + MText::sysTheServerSentTheRequestOnToAnotherAddress1Whi().arg(
                                                 sentTo->toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery));
        if (code == 401 || code == 403)
            return Texts::textTheRealtimeServiceRefusedTheKey1CheckTheKeyI().arg(answer);
        return Texts::textTheRealtimeServiceRefusedTheConnection1().arg(answer);
    }
    // Closed by the service while the upgrade was asked for: a refusal
    // without a reason, most often of the key.
    if (!opened && error == QAbstractSocket::RemoteHostClosedError)
        return Texts::textTheRealtimeServiceClosedTheConnectionBeforeI();
    // The common kinds in the program's words; the socket's own text (Qt's,
    // untranslated where Qt ships no table for the language) for the rest.
    switch (error) {
    case QAbstractSocket::RemoteHostClosedError:
        return Texts::textTheRealtimeServiceClosedTheConnection();
    case QAbstractSocket::ConnectionRefusedError:
        return Texts::textTheConnectionToTheRealtimeServiceFailed1().arg(
            Texts::textTheServerAtTheAddressRefusedTheConnection());
    case QAbstractSocket::HostNotFoundError:
        return Texts::textTheConnectionToTheRealtimeServiceFailed1().arg(
            Texts::textTheServerNameOfTheAddressIsNotKnownCheckTheA());
    case QAbstractSocket::SocketTimeoutError:
        return Texts::textTheConnectionToTheRealtimeServiceFailed1().arg(Texts::textTheServerDidNotAnswerInTime());
    default:
        break;
    }
    return Texts::textTheConnectionToTheRealtimeServiceFailed1().arg(socketText);
}

RealtimeAPI::RealtimeAPI(const QNetworkRequest& request, QObject* parent) : QObject(parent) {
    if (const auto refusal = transportRefusal(request.url())) {
        // Failed on the next turn, so the owner has connected to the signals.
        QTimer::singleShot(0, this, [this, why = *refusal] { fail(why); });
        return;
    }
    m_socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    m_socket->setMaxAllowedIncomingMessageSize(kMaxIncomingMessageBytes);
    m_socket->setMaxAllowedIncomingFrameSize(kMaxIncomingMessageBytes);
    connect(m_socket, &QWebSocket::textMessageReceived, this, &RealtimeAPI::onText);
    connect(m_socket, &QWebSocket::binaryMessageReceived, this,
            [this](const QByteArray&) { fail(Texts::textTheRealtimeServiceSentAMessageThatIsNotText()); });
    connect(m_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, &RealtimeAPI::failSocket);
    connect(m_socket, &QWebSocket::disconnected, this, [this] {
        // The failure waits for the address a redirect pointed to.
        if (m_asking) {
            m_disconnectedWhileAsking = true;
            return;
        }
        // Never opened: the service could not be reached (a closed port ends
        // this way without an error of its own).
        if (!m_opened)
            failSocket(m_socket->error());
        if (m_asking) {
            m_disconnectedWhileAsking = true;
            return;
        }
        // Without a close frame the connection was lost, not closed.
        if (m_socket->closeCode() == QWebSocketProtocol::CloseCodeAbnormalDisconnection)
            fail(Texts::textTheConnectionToTheRealtimeServiceWasLost());
        if (!m_ended) {
            m_ended = true;
            LogMan::app().debug(
                QStringLiteral("realtime connection closed by the service (%1)").arg(int(m_socket->closeCode())));
            emit sequenceFinished();
        }
        postDisconnect();
    });
    connect(m_socket, &QWebSocket::connected, this, [this] {
        m_opened = true;
        const QStringList pending = std::exchange(m_pending, {});
        for (const QString& text : pending)
            m_socket->sendTextMessage(text);
    });
    m_socket->open(request);
}

QString RealtimeAPI::closeReason() const {
    return m_socket ? m_socket->closeReason() : QString();
}

RealtimeAPI::RealtimeAPI(Refused, const QString& refusal, QObject* parent) : QObject(parent) {
    QTimer::singleShot(0, this, [this, refusal] { fail(refusal); });
}

RealtimeAPI* RealtimeAPI::fromSettings(QObject* parent) {
    const LiveSettings::RealtimeConnection connection = LiveSettings::realtimeConnection();
    if (!connection.error.isEmpty())
        return new RealtimeAPI(Refused{}, connection.error, parent);
    auto* api = new RealtimeAPI(connection.request, parent);
    api->m_activeWssURL = connection.displayAddress;
    return api;
}

void RealtimeAPI::postDisconnect() {
    QPointer<RealtimeAPI> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self && self->onDisconnect)
            self->onDisconnect();
    });
}

void RealtimeAPI::failSocket(QAbstractSocket::SocketError error) {
    if (m_ended || m_asking)
        return;
    // The socket's own text names the failure, never a header.
    const QString socketText = m_socket->errorString();
    // Sent on: the socket tells the status, not where. The same address is
    // asked once more, without following it, to name the place.
    const std::optional<int> status = NetworkAccess::upgradeStatus(socketText);
    QNetworkAccessManager* network = NetworkAccess::socketsManager();
    if (!status || *status < 300 || *status > 399 || !network) {
        fail(describeSocketFailure(error, socketText, m_opened));
        return;
    }
    m_asking = true;
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->abort();
    QPointer<RealtimeAPI> self(this);
    m_endAsking = NetworkAccess::askRedirectTarget(
        *network, m_socket->requestUrl(), [self, error, socketText, opened = m_opened](std::optional<QUrl> target) {
            if (!self)
                return;
            self->m_asking = false;
            self->m_endAsking = nullptr;
            self->fail(describeSocketFailure(error, socketText, opened, target));
            if (std::exchange(self->m_disconnectedWhileAsking, false))
                self->postDisconnect();
        });
}

RealtimeAPI::~RealtimeAPI() {
    if (const std::function<void()> end = std::exchange(m_endAsking, {}))
        end();
    if (m_socket) {
        m_socket->disconnect(this);
        if (m_socket->state() != QAbstractSocket::UnconnectedState) {
            // The socket outlives its connection object long enough to say
            // goodbye: deleting it at once would drop the close frame unsent.
            QWebSocket* socket = m_socket;
            socket->setParent(nullptr);
            connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
            QTimer::singleShot(5000, socket, &QObject::deleteLater);
            socket->close(QWebSocketProtocol::CloseCodeGoingAway);
            socket->flush();
        }
    }
    m_ended = true;
    if (onDisconnect)
        onDisconnect();
}

void RealtimeAPI::fail(const QString& description) {
    if (m_ended)
        return;
    m_ended = true;
    LogMan::app().debug(QStringLiteral("realtime event sequence failed"));
    // Nothing more is read or sent on a connection whose sequence has ended.
    if (m_socket && m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->abort();
    emit sequenceFailed(description);
}

void RealtimeAPI::onText(const QString& message) {
    if (m_ended)
        return;
    Decoded<ServerEvent> decoded = ServerEvent::decode(message.toUtf8());
    if (!decoded) {
        fail(Texts::textTheRealtimeServiceSentAMessageThatCouldNotBeRead1().arg(decoded.error().debugDescription()));
        return;
    }
    const ServerEvent& event = decoded.value();
    LogMan::app().debug(QStringLiteral("realtime event ") + event.type() + QLatin1Char(' ') + event.id());
    emit eventReceived(event);
}

std::optional<QString> RealtimeAPI::sendEvent(const ClientEvent& event) {
    if (m_ended || !m_socket)
        return Texts::textTheConnectionToTheRealtimeServiceHasEnded();
    const Encoded encoded = event.encode();
    if (!encoded)
        return Texts::textTheEventCouldNotBeWritten1().arg(encoded.error().debugDescription());
    const QString text = QString::fromUtf8(encoded.text());
    if (m_socket->state() != QAbstractSocket::ConnectedState) {
        if (m_socket->state() == QAbstractSocket::UnconnectedState)
            return Texts::textTheConnectionToTheRealtimeServiceIsNotOpen();
        m_pending.append(text);
        return std::nullopt;
    }
    if (m_socket->sendTextMessage(text) != text.toUtf8().size() && m_socket->state() != QAbstractSocket::ConnectedState)
        return Texts::textTheConnectionToTheRealtimeServiceIsNotOpen();
    return std::nullopt;
}

} // namespace Realtime
