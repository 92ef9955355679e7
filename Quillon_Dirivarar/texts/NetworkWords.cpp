// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/NetworkWords.h"

#include "texts/Texts.h"
#include "velkkit/NetworkAccess.h"

#include <QNetworkReply>
#include <QUrl>

namespace NetworkWords {

QString failure(int networkError, const QString& detail) {
    const QString& (*reason)() = nullptr;
    switch (QNetworkReply::NetworkError(networkError)) {
    case QNetworkReply::ConnectionRefusedError:
        reason = &Texts::textTheServerAtTheAddressRefusedTheConnection;
        break;
    case QNetworkReply::HostNotFoundError:
        reason = &Texts::textTheServerNameOfTheAddressIsNotKnownCheckTheA;
        break;
    case QNetworkReply::TimeoutError:
    // A transfer time-out ends a reply as cancelled ("Operation canceled");
    // a request the person cancels is not told as a failure.
    case QNetworkReply::OperationCanceledError:
        reason = &Texts::textTheServerDidNotAnswerInTime;
        break;
    case QNetworkReply::ContentNotFoundError:
        reason = &Texts::textThePageOfTheAddressIsNotThereHttp404;
        break;
    case QNetworkReply::ContentAccessDenied:
    case QNetworkReply::AuthenticationRequiredError:
        reason = &Texts::textTheServerDoesNotAllowThisPageToBeRead;
        break;
    default:
        break;
    }
    if (!reason)
        return detail;
    return detail.isEmpty() ? reason() : reason() + QStringLiteral("\n\n") + detail;
}

QString failure(const QNetworkReply* reply) {
    if (!reply)
        return {};
    const QString detail = NetworkAccess::transportProblem(reply);
    if (detail.isEmpty())
        return {};
    // Ended for its size or sent on elsewhere: the detail says it all.
    if (NetworkAccess::tooLarge(reply) || NetworkAccess::refusedRedirect(reply))
        return detail;
    if (NetworkAccess::unreachable(int(reply->error()))) {
        // The server that is not there is named, whatever the transport says.
        const QUrl url = reply->url();
        const QString server = url.port() > 0 ? QStringLiteral("%1:%2").arg(url.host()).arg(url.port()) : url.host();
        if (!server.isEmpty() && !detail.contains(server))
            return failure(int(reply->error()), detail + QStringLiteral(" (") + server + QLatin1Char(')'));
    }
    return failure(int(reply->error()), detail);
}

} // namespace NetworkWords
