// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/NetworkAccess.h"

#include "velkkit/MText.h"

#include <QDateTime>
#include <QHostAddress>
#include <QLocale>
#include <QNetworkDiskCache>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QStringDecoder>

#include <algorithm>

namespace {

constexpr char kTooLargeProperty[] = "quillonReplyTooLarge";

// The charset parameter of a Content-Type, lower case; empty when none.
QByteArray charsetOf(const QByteArray& contentType) {
    for (const QByteArray& part : contentType.split(';')) {
        const QByteArray item = part.trimmed();
        if (item.toLower().startsWith("charset=")) {
            QByteArray value = item.mid(8).trimmed();
            if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
                value = value.mid(1, value.size() - 2);
            return value.toLower();
        }
    }
    return {};
}

} // namespace

NetworkAccess::NetworkAccess(const QString& cacheFolder) {
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    m_manager.setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    if (cacheFolder.isEmpty())
        return;
    auto* disk = new QNetworkDiskCache(&m_manager);
    disk->setCacheDirectory(cacheFolder);
    m_manager.setCache(disk);
}

bool NetworkAccess::mayCarryCredential(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https") || scheme == QLatin1String("wss"))
        return true;
    if (scheme != QLatin1String("http") && scheme != QLatin1String("ws"))
        return false;
    if (url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(url.host());
    return !address.isNull() && address.isLoopback();
}

void NetworkAccess::limitReply(QNetworkReply* reply, qint64 maxBytes) {
    if (!reply || maxBytes <= 0)
        return;
    const auto tooMuch = [reply] {
        reply->setProperty(kTooLargeProperty, true);
        reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, maxBytes, tooMuch] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > maxBytes)
            tooMuch();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [maxBytes, tooMuch](qint64 received, qint64) {
        if (received > maxBytes)
            tooMuch();
    });
}

bool NetworkAccess::tooLarge(const QNetworkReply* reply) {
    return reply && reply->property(kTooLargeProperty).toBool();
}

std::optional<QUrl> NetworkAccess::refusedRedirect(const QNetworkReply* reply) {
    if (!reply || (reply->error() != QNetworkReply::InsecureRedirectError &&
                   reply->error() != QNetworkReply::TooManyRedirectsError))
        return std::nullopt;
    QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (target.isEmpty())
        target = QUrl::fromEncoded(reply->rawHeader("Location"));
    if (target.isEmpty())
        return std::nullopt;
    return reply->url().resolved(target);
}

bool NetworkAccess::cameToNothing(const QNetworkReply* reply) {
    return reply && (!reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid() || tooLarge(reply) ||
                     refusedRedirect(reply));
}

QString NetworkAccess::transportProblem(const QNetworkReply* reply) {
    if (!reply)
        return {};
    if (tooLarge(reply))
        return MText::sysTheReplyIsLargerThan1MBAndWasNotRead().arg(
            QLocale().toString(double(kServiceReplyBytes) / (1024 * 1024), 'f', 0));
    if (const auto target = refusedRedirect(reply))
        return MText::sysTheServerSentTheRequestOnToAnotherAddress1Whi().arg(
            target->toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery));
    switch (reply->error()) {
    case QNetworkReply::NoError:
        return {};
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ProtocolFailure:
        // Qt names a body shorter than announced as either.
        if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
            return MText::sysTheConnectionWasCutOffBeforeTheWholeReplyCame().arg(
                reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt());
        break;
    default:
        break;
    }
    return reply->errorString();
}

QUrl NetworkAccess::withEndpoint(QUrl address, const QString& endpoint) {
    QString path = address.path();
    while (path.endsWith(u'/'))
        path.chop(1);
    QString tail = endpoint;
    if (!tail.isEmpty() && !tail.startsWith(u'/'))
        tail.prepend(u'/');
    if (!tail.isEmpty() && path.endsWith(tail, Qt::CaseInsensitive)) {
        address.setPath(path);
        return address;
    }
    address.setPath(path + tail);
    return address;
}

std::optional<QString> NetworkAccess::decodedBody(const QByteArray& body, const QByteArray& contentType) {
    const QByteArray charset = charsetOf(contentType);
    if (charset.isEmpty() || charset == "utf-8" || charset == "utf8")
        return QString::fromUtf8(body);
    QStringDecoder decoder(charset.constData());
    if (!decoder.isValid())
        return std::nullopt;
    QString text = decoder.decode(body);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

QByteArray NetworkAccess::utf8Body(const QByteArray& body, const QByteArray& contentType) {
    const QByteArray charset = charsetOf(contentType);
    if (charset.isEmpty() || charset == "utf-8" || charset == "utf8")
        return body;
    const std::optional<QString> text = decodedBody(body, contentType);
    return text ? text->toUtf8() : body;
}

std::optional<int> NetworkAccess::retryAfterSeconds(const QByteArray& value) {
    const QByteArray trimmed = value.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    bool number = false;
    const qlonglong seconds = trimmed.toLongLong(&number);
    if (number)
        return seconds < 0 ? std::nullopt : std::optional<int>(int(std::min<qlonglong>(seconds, 86400)));
    const QDateTime when = QDateTime::fromString(QString::fromLatin1(trimmed), Qt::RFC2822Date);
    if (!when.isValid())
        return std::nullopt;
    return int(std::clamp<qint64>(QDateTime::currentDateTimeUtc().secsTo(when), 0, 86400));
}
