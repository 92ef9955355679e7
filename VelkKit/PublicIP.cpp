// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/PublicIP.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QTimer>

namespace PublicIPAPIURLs {

QString rawValue(Hybrid service) {
    switch (service) {
    case Hybrid::ipify:
        return QStringLiteral("https://api64.ipify.org");
    case Hybrid::identMe:
        return QStringLiteral("https://ident.me");
    case Hybrid::icanhazip:
        return QStringLiteral("https://icanhazip.com");
    case Hybrid::seeIP:
        return QStringLiteral("https://api.seeip.org");
    case Hybrid::tnediMe:
        return QStringLiteral("https://tnedi.me");
    }
    return {};
}

QString rawValue(IPv4 service) {
    switch (service) {
    case IPv4::ipify:
        return QStringLiteral("https://api.ipify.org");
    case IPv4::identMe:
        return QStringLiteral("https://v4.ident.me");
    case IPv4::icanhazip:
        return QStringLiteral("https://ipv4.icanhazip.com");
    case IPv4::seeIP:
        return QStringLiteral("https://ipv4.seeip.org");
    case IPv4::tnediMe:
        return QStringLiteral("https://v4.tnedi.me");
    case IPv4::wtfIsMyIP:
        return QStringLiteral("https://ipv4.wtfismyip.com/text");
    case IPv4::checkIP:
        return QStringLiteral("https://checkip.amazonaws.com");
    case IPv4::ipinfo:
        return QStringLiteral("https://ipinfo.io/ip");
    }
    return {};
}

QString rawValue(IPv6 service) {
    switch (service) {
    case IPv6::ipify:
        return QStringLiteral("https://api6.ipify.org");
    case IPv6::identMe:
        return QStringLiteral("https://v6.ident.me");
    case IPv6::icanhazip:
        return QStringLiteral("https://ipv6.icanhazip.com");
    case IPv6::seeIP:
        return QStringLiteral("https://ipv6.seeip.org");
    case IPv6::tnediMe:
        return QStringLiteral("https://v6.tnedi.me");
    case IPv6::wtfIsMyIP:
        return QStringLiteral("https://ipv6.wtfismyip.com/text");
    }
    return {};
}

template <> QList<Hybrid> allCases<Hybrid>() {
    return {Hybrid::ipify, Hybrid::identMe, Hybrid::icanhazip, Hybrid::seeIP, Hybrid::tnediMe};
}

template <> QList<IPv4> allCases<IPv4>() {
    return {IPv4::ipify,   IPv4::identMe,   IPv4::icanhazip, IPv4::seeIP,
            IPv4::tnediMe, IPv4::wtfIsMyIP, IPv4::checkIP,   IPv4::ipinfo};
}

template <> QList<IPv6> allCases<IPv6>() {
    return {IPv6::ipify, IPv6::identMe, IPv6::icanhazip, IPv6::seeIP, IPv6::tnediMe, IPv6::wtfIsMyIP};
}

} // namespace PublicIPAPIURLs

namespace CustomError {
namespace {
DomainError make(Code code, const QString& description) {
    return DomainError(QString::fromLatin1(kErrorDomain), code, description);
}
} // namespace

DomainError requestFailed(const QString& systemDescription) {
    return make(errorCode, systemDescription);
}
DomainError noData() {
    return make(noDataCode, QStringLiteral("No data response."));
}
DomainError undecodeable() {
    return make(undecodeableCode, QStringLiteral("Data undecodeable."));
}
DomainError invalidURL() {
    return make(invalidURLCode, QStringLiteral("URL is not validate"));
}
} // namespace CustomError

namespace {

constexpr int kRequestTimeoutMs = 60 * 1000;

bool isThisMachine(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool isAllowed(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("https") || (scheme == QLatin1String("http") && isThisMachine(url.host()));
}

QString withoutWhiteSpace(QString text) {
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('\t'));
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}

} // namespace

void getPublicIP(QNetworkAccessManager& network, const QString& url, PublicIPCompletion completion) {
    const QUrl address(url, QUrl::StrictMode);
    if (!isAllowed(address)) {
        // Still later, never inside the call, as for any other outcome.
        QTimer::singleShot(0, [completion = std::move(completion)] {
            if (completion)
                completion(std::nullopt, CustomError::invalidURL());
        });
        return;
    }
    QNetworkRequest request(address);
    request.setTransferTimeout(kRequestTimeoutMs);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = network.get(request);
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, completion = std::move(completion)] {
        reply->deleteLater();
        if (!completion)
            return;
        // A reply with a status is an answer, whatever the status.
        const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
        if (!answered) {
            if (reply->error() != QNetworkReply::NoError)
                completion(std::nullopt, CustomError::requestFailed(reply->errorString()));
            else
                completion(std::nullopt, CustomError::noData());
            return;
        }
        const QByteArray body = reply->readAll();
        QStringDecoder decoder(QStringConverter::Utf8);
        const QString text = decoder.decode(body);
        if (decoder.hasError()) {
            completion(std::nullopt, CustomError::undecodeable());
            return;
        }
        completion(withoutWhiteSpace(text), std::nullopt);
    });
}
