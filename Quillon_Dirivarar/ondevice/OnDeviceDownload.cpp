// SPDX-License-Identifier: GPL-3.0-or-later
#include "ondevice/OnDeviceDownload.h"
#include "velkkit/VelkApp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

// Wraps one ModelDownload with the care of the folder it writes into. start() makes the folder,
// hands the request on and relays progress; when the inner download ends, its outcome is reduced
// to success or an error text in finished(). After a failure, a folder that start() made is taken
// back if it is empty.
OnDeviceDownload::OnDeviceDownload(QNetworkAccessManager& network, Request request, QObject* parent)
    : QObject(parent), m_network(network), m_request(std::move(request)) {}

void OnDeviceDownload::start() {
    // Noted before makePath(), since afterwards the folder exists in both cases.
    m_madeFolder = !QFileInfo::exists(m_request.folder);
    if (!VelkApp::makePath(m_request.folder)) {
        // Deferred to the event loop, so finished() does not fire inside start().
        QTimer::singleShot(0, this, [this] {
            emit finished(false, QStringLiteral("The folder cannot be made: ") + m_request.folder);
        });
        return;
    }
    ModelDownload::Request request;
    request.url = m_request.url;
    request.target = QDir(m_request.folder).filePath(m_request.fileName);
    request.digest = m_request.digest;
    request.check = m_request.check;
    request.timeoutSeconds = 60;
    m_download = std::make_unique<ModelDownload>(m_network, request);
    connect(m_download.get(), &ModelDownload::progress, this, &OnDeviceDownload::progress);
    connect(m_download.get(), &ModelDownload::finished, this,
            [this](ModelDownload::Outcome outcome, const QString& error) {
                const bool ok = outcome == ModelDownload::Outcome::succeeded;
                if (!ok && m_madeFolder)
                    QDir().rmdir(m_request.folder); // only when nothing is left in it
                emit finished(ok, ok ? QString() : error);
            });
    m_download->start();
}

void OnDeviceDownload::cancel() {
    if (m_download)
        m_download->cancel();
}

bool removeOnDeviceModel(const QString& folder) {
    const QFileInfo info(folder);
    // isDir() follows links, so a link to a folder must be caught first; otherwise
    // removeRecursively() would empty the folder it points to.
    return info.isSymLink() || !info.isDir() ? QFile::remove(folder) : QDir(folder).removeRecursively();
}
