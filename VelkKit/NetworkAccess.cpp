// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/NetworkAccess.h"

#include <QHostAddress>
#include <QNetworkDiskCache>
#include <QNetworkProxyFactory>

NetworkAccess::NetworkAccess(const QString& cacheFolder) {
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    m_manager.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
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
