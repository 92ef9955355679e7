// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/NetworkAccess.h"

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
