// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/ModelDownload.h"

#include "shared/LogMan.h"
#include "velkkit/EasyDownloader.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <filesystem>
#include <system_error>

ModelDownload::ModelDownload(QNetworkAccessManager& network, Request request, QObject* parent)
    : QObject(parent), m_network(network), m_request(std::move(request)) {}

ModelDownload::~ModelDownload() {
    // A download that the end of the program interrupts keeps its part for
    // the next attempt to continue.
    if (m_transfer) {
        m_transfer->disconnect(this);
        delete m_transfer;
    }
}

QString ModelDownload::temporaryPath(const QString& target) {
    return target + QStringLiteral(".download");
}

bool ModelDownload::continuesAt(const QByteArray& contentRange, qint64 offset) {
    return EasyDownloader::continuesAt(contentRange, offset);
}

void ModelDownload::start() {
    if (!ModelFiles::isAllowedSource(m_request.url)) {
        const QString address = m_request.url.toDisplayString(QUrl::RemoveUserInfo);
        QTimer::singleShot(0, this, [this, address] {
            finish(Outcome::failed,
                   QStringLiteral("Refused to download from %1: only https addresses are allowed.").arg(address));
        });
        return;
    }
    const QFileInfo kept(temporaryPath(m_request.target));
    m_resumeFrom = kept.isFile() ? kept.size() : 0;
    EasyDownloader::Item item;
    item.url = m_request.url;
    item.destination = temporaryPath(m_request.target);
    item.timeoutInterval = m_request.timeoutSeconds;
    item.resumable = true;
    // One item whose size the ranged answer tells: no size probe first.
    m_transfer = new EasyDownloader(m_network, {item}, false, EasyDownloader::CachePolicy::reloadIgnoringLocalCacheData,
                                    double(m_request.timeoutSeconds), {}, this);
    m_transfer->setRedirectFilter([](const QUrl& url) { return ModelFiles::isAllowedSource(url); });
    m_transfer->onProgressFraction([this](float fraction) {
        if (!m_finished && fraction > 0)
            emit progress(std::clamp(double(fraction), 0.0, 1.0));
    });
    m_transfer->completion([this](const EasyDownloader::Result& result) {
        if (!result)
            return onTransferEnded(std::nullopt, false, false);
        const bool cancelled = result->kind == EasyDownloader::Error::Kind::cancelled;
        const bool brokeOff = result->kind == EasyDownloader::Error::Kind::network ||
                              result->kind == EasyDownloader::Error::Kind::timeout;
        onTransferEnded(result->message, brokeOff, cancelled);
    });
}

void ModelDownload::cancel() {
    if (m_finished || m_cancelled)
        return;
    m_cancelled = true;
    if (m_transfer)
        m_transfer->cancel(); // answers through its completion, at once
    else
        QTimer::singleShot(0, this, [this] { finish(Outcome::cancelled, QString()); });
}

void ModelDownload::onTransferEnded(const std::optional<QString>& failure, bool brokeOff, bool cancelled) {
    // The transfer ends in its own callback: it is let go of afterwards.
    if (m_transfer)
        m_transfer->deleteLater();
    if (cancelled || m_cancelled) {
        finish(Outcome::cancelled, QString());
        return;
    }
    const QString part = temporaryPath(m_request.target);
    if (failure) {
        if (failure->startsWith(QLatin1String("Cannot write")))
            finish(Outcome::failed, QStringLiteral("Cannot write the model file: %1").arg(*failure));
        else {
            // What arrived before the transfer broke off is kept for the next attempt.
            m_keepPartial = brokeOff;
            finish(Outcome::failed, *failure);
        }
        return;
    }
    const qint64 size = QFileInfo(part).size();
    if (size < m_request.minimumBytes) {
        finish(Outcome::failed, QStringLiteral("The downloaded file is too small (%1 bytes) to be a model.").arg(size));
        return;
    }
    if (m_request.digest) {
        QFile file(part);
        QCryptographicHash hash(hashAlgorithm(m_request.digest->type));
        if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file)) {
            finish(Outcome::failed, QStringLiteral("Cannot read the model file: %1").arg(file.errorString()));
            return;
        }
        if (QString::fromLatin1(hash.result().toHex()) != m_request.digest->hex.toLower()) {
            finish(Outcome::failed, QStringLiteral("The downloaded file is damaged: its checksum does not match "
                                                   "the published one. Nothing was replaced."));
            return;
        }
    }
    if (m_request.check) {
        if (const auto problem = m_request.check(part)) {
            finish(Outcome::failed, QStringLiteral("The downloaded file is not a usable model: %1").arg(*problem));
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(part.toStdString()),
                            std::filesystem::path(m_request.target.toStdString()), ec);
    if (ec) {
        finish(Outcome::failed,
               QStringLiteral("Cannot move the model file into place: %1").arg(QString::fromStdString(ec.message())));
        return;
    }
    finish(Outcome::succeeded, QString());
}

void ModelDownload::finish(Outcome outcome, const QString& error) {
    if (m_finished)
        return;
    m_finished = true;
    if (outcome != Outcome::succeeded) {
        // A download that broke off keeps what arrived for the next attempt to continue.
        const QString part = temporaryPath(m_request.target);
        if (!m_keepPartial || outcome == Outcome::cancelled || QFileInfo(part).size() == 0)
            QFile::remove(part);
    }
    emit finished(outcome, error);
}
