// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models/ModelDownload.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

// One on-device model fetched into its own folder: the folder is made, the
// file is fetched beside its target and checked (digest when known, then the
// file check) before it takes the target's place, and a folder the failed
// download left empty is removed again, so a folder on disk always means a
// model. Main thread.
class OnDeviceDownload : public QObject {
    Q_OBJECT
public:
    struct Request {
        QUrl url;
        QString folder;
        QString fileName;
        std::optional<ModelFiles::Digest> digest;
        std::function<std::optional<QString>(const QString& path)> check;
    };

    OnDeviceDownload(QNetworkAccessManager& network, Request request, QObject* parent = nullptr);
    // Starts; the end always arrives through finished(), later.
    void start();
    void cancel();

signals:
    void progress(double fraction);
    // An empty error on success.
    void finished(bool succeeded, const QString& error);

private:
    QNetworkAccessManager& m_network;
    Request m_request;
    std::unique_ptr<ModelDownload> m_download;
    bool m_madeFolder = false;
};

// Removes a model's folder with what it holds; a link is removed as a link,
// never followed. True when it is gone.
bool removeOnDeviceModel(const QString& folder);
