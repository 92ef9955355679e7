// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "velkkit/DomainError.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QNetworkAccessManager;

// Plain-text echo services that answer a GET with the caller's public
// address, all over HTTPS, in three families. Each case stands for one
// service's address; the catalogue is tried in declaration order.
namespace PublicIPAPIURLs {

// Services that answer over either address family.
enum class Hybrid { ipify, identMe, icanhazip, seeIP, tnediMe };
// IPv4-only addresses of the five, then three more services.
enum class IPv4 { ipify, identMe, icanhazip, seeIP, tnediMe, wtfIsMyIP, checkIP, ipinfo };
// IPv6-only addresses of the five, then of the sixth.
enum class IPv6 { ipify, identMe, icanhazip, seeIP, tnediMe, wtfIsMyIP };

QString rawValue(Hybrid service);
QString rawValue(IPv4 service);
QString rawValue(IPv6 service);

template <class Family> QList<Family> allCases();
template <> QList<Hybrid> allCases<Hybrid>();
template <> QList<IPv4> allCases<IPv4>();
template <> QList<IPv6> allCases<IPv6>();

// The case whose address is exactly the text.
template <class Family> std::optional<Family> fromRawValue(const QString& text) {
    for (Family service : allCases<Family>())
        if (rawValue(service) == text)
            return service;
    return std::nullopt;
}

} // namespace PublicIPAPIURLs

// Why a lookup gave no address: errors of the domain kErrorDomain.
namespace CustomError {
inline constexpr const char* kErrorDomain = "CustomError";
enum Code : qint64 {
    errorCode = 1,    // the request failed; the description is the system's own
    noDataCode,       // "No data response."
    undecodeableCode, // "Data undecodeable."
    invalidURLCode,   // "URL is not validate": not an https address (http only to this machine)
};
DomainError requestFailed(const QString& systemDescription);
DomainError noData();
DomainError undecodeable();
DomainError invalidURL();
} // namespace CustomError

using PublicIPCompletion =
    std::function<void(const std::optional<QString>& address, const std::optional<DomainError>& error)>;

// Fetches the service's answer and hands back its text with every space, tab,
// carriage return and line feed removed; the HTTP status is not looked at, so
// an error page's text is an answer too. Returns at once; the completion runs
// exactly once, later, on the network manager's thread (the caller's). Outside
// services are reached over HTTPS only; plain HTTP is allowed to this machine
// alone. The answer is never taken from or kept in a cache.
void getPublicIP(QNetworkAccessManager& network, const QString& url, PublicIPCompletion completion);
