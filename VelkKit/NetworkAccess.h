// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QNetworkAccessManager>
#include <QString>
#include <QUrl>

// The application's one network access manager. The launch code makes it on
// the main thread and lends its manager to every HTTP client, which makes its
// requests on that thread; clients never make managers of their own, so
// connections, the disk cache and the proxy choice are shared. Making it also
// switches Qt to the desktop's proxy settings, a process-wide choice.
class NetworkAccess {
public:
    // Replies that allow caching are kept in the cache folder; an empty folder
    // keeps none on disk. Requests that must reach the network say so themselves.
    explicit NetworkAccess(const QString& cacheFolder = QString());
    NetworkAccess(const NetworkAccess&) = delete;
    NetworkAccess& operator=(const NetworkAccess&) = delete;

    QNetworkAccessManager& manager() { return m_manager; }

    // The one rule for credentials (keys, tokens, passwords in a header): they
    // only travel over an encrypted connection (https, wss), or in the clear to
    // this computer (http, ws to localhost or a loopback address). Every client
    // that sends one asks here before it sends anything.
    static bool mayCarryCredential(const QUrl& url);

private:
    QNetworkAccessManager m_manager;
};
