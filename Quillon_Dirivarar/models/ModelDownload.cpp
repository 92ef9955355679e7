// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/ModelDownload.h"

#include "shared/LogMan.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTimer>

#include <filesystem>
#include <system_error>

ModelDownload::ModelDownload(QNetworkAccessManager& network, Request request, QObject* parent)
    : QObject(parent), m_network(network), m_request(std::move(request)) {}

ModelDownload::~ModelDownload() {
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
    // A download that the end of the program interrupts keeps its part for
    // the next attempt to continue.
    if (!m_finished && m_file.isOpen())
        m_file.close();
}

QString ModelDownload::temporaryPath(const QString& target) {
    return target + QStringLiteral(".download");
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
    m_file.setFileName(temporaryPath(m_request.target));
    const QFileInfo kept(m_file.fileName());
    const qint64 keptBytes = kept.isFile() ? kept.size() : 0;
    if (!m_file.open(keptBytes > 0 ? QIODevice::WriteOnly | QIODevice::Append
                                   : QIODevice::WriteOnly | QIODevice::Truncate)) {
        const QString error = m_file.errorString();
        QTimer::singleShot(0, this, [this, error] {
            finish(Outcome::failed, QStringLiteral("Cannot write the model file: %1").arg(error));
        });
        return;
    }
    if (m_request.digest)
        m_hash = std::make_unique<QCryptographicHash>(hashAlgorithm(m_request.digest->type));
    if (keptBytes > 0) {
        // The digest covers the whole file, so the kept part is read into it first.
        QFile prefix(m_file.fileName());
        if (prefix.open(QIODevice::ReadOnly) && (!m_hash || m_hash->addData(&prefix))) {
            m_resumeFrom = keptBytes;
            m_rangeDecided = false;
        } else {
            m_file.resize(0);
            if (m_hash)
                m_hash->reset();
        }
    }
    sendRequest();
}

void ModelDownload::sendRequest() {
    QNetworkRequest request(m_request.url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setTransferTimeout(m_request.timeoutSeconds * 1000);
    if (m_resumeFrom > 0) {
        request.setRawHeader("Range", "bytes=" + QByteArray::number(m_resumeFrom) + '-');
        // Byte offsets only mean something in the file itself, not in a compressed form of it.
        request.setRawHeader("Accept-Encoding", "identity");
    }
    m_reply = m_network.get(request);
    connect(m_reply, &QNetworkReply::redirected, this, [this](const QUrl& url) {
        // A redirect may only lead to an address we would have fetched ourselves.
        if (ModelFiles::isAllowedSource(url))
            emit m_reply->redirectAllowed();
        else
            m_reply->abort();
    });
    connect(m_reply, &QNetworkReply::readyRead, this, &ModelDownload::onReadyRead);
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        if (total > 0)
            emit progress(std::clamp(double(m_resumeFrom + received) / double(m_resumeFrom + total), 0.0, 1.0));
    });
    connect(m_reply, &QNetworkReply::finished, this, &ModelDownload::onReplyFinished);
}

bool ModelDownload::continuesAt(const QByteArray& contentRange, qint64 offset) {
    static const QRegularExpression form(QStringLiteral("^bytes (\\d{1,18})-(\\d{1,18})/(\\d{1,18})$"));
    const auto match = form.match(QString::fromLatin1(contentRange.trimmed()));
    if (!match.hasMatch())
        return false;
    const qint64 first = match.captured(1).toLongLong();
    const qint64 last = match.captured(2).toLongLong();
    const qint64 total = match.captured(3).toLongLong();
    return first == offset && last >= first && last == total - 1;
}

bool ModelDownload::acceptRangedAnswer(QNetworkReply& reply) {
    m_rangeDecided = true;
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray range = reply.rawHeader("Content-Range");
    // Its Content-Length is checked against what arrives, as for any answer.
    if (status == 206 && continuesAt(range, m_resumeFrom))
        return true;
    if (status == 200) {
        // The server sent the whole file: what was kept is replaced.
        m_file.resize(0);
        if (m_hash)
            m_hash->reset();
        m_resumeFrom = 0;
        return true;
    }
    restartWithoutRange(QStringLiteral("the answer %1 (%2) does not continue the kept part")
                            .arg(status)
                            .arg(QString::fromLatin1(range)));
    return false;
}

void ModelDownload::restartWithoutRange(const QString& reason) {
    LogMan::app().info(QStringLiteral("model download starts over: ") + reason);
    if (QNetworkReply* old = m_reply) {
        m_reply = nullptr;
        old->disconnect(this);
        old->abort();
        old->deleteLater();
    }
    m_file.resize(0);
    if (m_hash)
        m_hash->reset();
    m_received = 0;
    m_resumeFrom = 0;
    m_rangeDecided = true;
    sendRequest();
}

void ModelDownload::cancel() {
    if (m_finished || m_cancelled)
        return;
    m_cancelled = true;
    if (m_reply)
        m_reply->abort();
    else
        QTimer::singleShot(0, this, [this] { finish(Outcome::cancelled, QString()); });
}

void ModelDownload::onReadyRead() {
    if (m_reply)
        keep(*m_reply);
}

void ModelDownload::keep(QNetworkReply& reply) {
    const QByteArray chunk = reply.readAll();
    if (!m_writeError.isEmpty() || m_file.fileName().isEmpty())
        return;
    // Only a successful answer's body is kept.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 200 || status > 299)
        return;
    if (!m_rangeDecided && !acceptRangedAnswer(reply))
        return;
    if (m_file.write(chunk) != chunk.size()) {
        m_writeError = m_file.errorString();
        reply.abort();
        return;
    }
    if (m_hash)
        m_hash->addData(chunk);
    m_received += chunk.size();
}

void ModelDownload::onReplyFinished() {
    QNetworkReply* reply = m_reply;
    if (!reply)
        return;
    m_reply = nullptr;
    reply->deleteLater();
    keep(*reply);
    if (m_reply)
        return; // sent again without a range

    if (m_cancelled) {
        finish(Outcome::cancelled, QString());
        return;
    }
    const int answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!m_rangeDecided && answered != 0) {
        // No byte of the answer continued the kept part (416, an error page, an empty 206).
        restartWithoutRange(QStringLiteral("the ranged request was answered %1").arg(answered));
        return;
    }
    if (!m_writeError.isEmpty()) {
        finish(Outcome::failed, QStringLiteral("Cannot write the model file: %1").arg(m_writeError));
        return;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0) {
        m_keepPartial = true;
        finish(Outcome::failed, QStringLiteral("The download broke off: %1").arg(reply->errorString()));
        return;
    }
    if (status < 200 || status > 299) {
        finish(Outcome::failed, QStringLiteral("The server answered %1 for %2.")
                                    .arg(status)
                                    .arg(m_request.url.toDisplayString(QUrl::RemoveUserInfo)));
        return;
    }
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    if (announced.isValid() && announced.toLongLong() != m_received) {
        m_keepPartial = m_received < announced.toLongLong();
        finish(Outcome::failed, QStringLiteral("The download is incomplete: %1 of %2 bytes arrived.")
                                    .arg(m_received)
                                    .arg(announced.toLongLong()));
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        m_keepPartial = true;
        finish(Outcome::failed, QStringLiteral("The download broke off: %1").arg(reply->errorString()));
        return;
    }
    if (m_resumeFrom + m_received < m_request.minimumBytes) {
        finish(Outcome::failed, QStringLiteral("The downloaded file is too small (%1 bytes) to be a model.")
                                    .arg(m_resumeFrom + m_received));
        return;
    }
    if (!m_file.flush()) {
        finish(Outcome::failed, QStringLiteral("Cannot write the model file: %1").arg(m_file.errorString()));
        return;
    }
    m_file.close();
    if (m_hash) {
        const QString actual = QString::fromLatin1(m_hash->result().toHex());
        if (actual != m_request.digest->hex.toLower()) {
            finish(Outcome::failed, QStringLiteral("The downloaded file is damaged: its checksum does not match "
                                                   "the published one. Nothing was replaced."));
            return;
        }
    }
    if (m_request.check) {
        if (const auto problem = m_request.check(m_file.fileName())) {
            finish(Outcome::failed, QStringLiteral("The downloaded file is not a usable model: %1").arg(*problem));
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(m_file.fileName().toStdString()),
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
        if (m_file.isOpen())
            m_file.close();
        // A download that broke off keeps what arrived for the next attempt to continue.
        if (!m_keepPartial || outcome == Outcome::cancelled || m_resumeFrom + m_received == 0)
            QFile::remove(temporaryPath(m_request.target));
    }
    emit finished(outcome, error);
}
