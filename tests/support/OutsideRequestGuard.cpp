// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/OutsideRequestGuard.h"

#include <QHostAddress>
#include <QNetworkProxyFactory>
#include <QTcpServer>

namespace {

// Sends each Qt Network request for another machine to a loopback port that was bound and then
// released, and lets localhost and loopback hosts through directly, as long as an
// OutsideRequestGuard lives.
class RefusingProxyFactory : public QNetworkProxyFactory {
public:
    RefusingProxyFactory() {
        // A port that nothing listens on any more.
        QTcpServer closed;
        closed.listen(QHostAddress::LocalHost);
        m_port = closed.serverPort();
    }

    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        const QString host = query.peerHostName();
        const QHostAddress address(host);
        if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
            (!address.isNull() && address.isLoopback()))
            return {QNetworkProxy(QNetworkProxy::NoProxy)};
        return {QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), m_port)};
    }

private:
    quint16 m_port = 0;
};

} // namespace

OutsideRequestGuard::OutsideRequestGuard() {
    // Qt takes ownership of the factory and deletes it when the destructor sets null.
    QNetworkProxyFactory::setApplicationProxyFactory(new RefusingProxyFactory);
}

OutsideRequestGuard::~OutsideRequestGuard() {
    QNetworkProxyFactory::setApplicationProxyFactory(nullptr);
}
