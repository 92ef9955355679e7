// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/ModelDownload.h"

#include "shared/LogMan.h"
#include "texts/NetworkWords.h"
#include "texts/Texts.h"
#include "velkkit/EasyDownloader.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>

#include <filesystem>
#include <system_error>

// Fetches one model file into a part file beside its target and moves it into place only after it
// has passed the checks. start() refuses a source that is not allowed or hands the part to an
// EasyDownloader, whose completion leads to onTransferEnded. That tests size, digest and content
// in turn, then renames the part. Refusal, cancellation, failure and success all end in finish(),
// which decides whether the part stays and emits finished once.
ModelDownload::ModelDownload(QNetworkAccessManager& network, Request request, QObject* parent)
    : QObject(parent), m_network(network), m_request(std::move(request)) {}

ModelDownload::~ModelDownload() {
    // A download that the end of the program interrupts keeps its part for
    // the next attempt to continue.
    if (m_transfer) {
        // The transfer is a child of this object and its callbacks capture this. Left to the
        // QObject base destructor, it would be deleted only after the members those callbacks use
        // are gone.
        m_transfer->disconnect(this);
        delete m_transfer;
    }
}

QString ModelDownload::temporaryPath(const QString& target) {
    // The part lies in the target's folder, so the final step is a rename within one folder and
    // not a copy. For "ggml-tiny.bin" it is "ggml-tiny.bin.download".
    return target + QStringLiteral(".download");
}

QString ModelDownload::failureWords(const EasyDownloader::Error& error, const QUrl& address) {
    using Kind = EasyDownloader::Error::Kind;
    switch (error.kind) {
    case Kind::cancelled:
        return {};
    case Kind::io:
        return Texts::textCannotWriteTheModelFile1().arg(error.detail);
    case Kind::response:
        // User info and query are left out of the shown address because they can carry
        // credentials.
        return Texts::textTheModelServerAnswered1For2().arg(
            QString::number(error.httpStatus), address.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery));
    case Kind::network:
    case Kind::timeout:
        break;
    }
    // The more specific causes come first: a refused redirect, then a shortfall against the
    // announced length, and only then the general network words. A negative bytesAnnounced skips
    // the shortfall message.
    if (!error.refusedAddress.isEmpty())
        return Texts::textTheModelServerSentTheDownloadOnToAnotherAddr().arg(error.refusedAddress);
    if (error.bytesAnnounced >= 0)
        return Texts::textTheModelDownloadIsIncomplete1Of2BytesArrived().arg(QLocale().toString(error.bytesArrived),
                                                                             QLocale().toString(error.bytesAnnounced));
    const QString reason = NetworkWords::failure(error.networkError, error.detail);
    return reason.isEmpty() ? Texts::textTheModelDownloadBrokeOff()
                            : Texts::textTheModelDownloadBrokeOff() + QStringLiteral("\n\n") + reason;
}

bool ModelDownload::continuesAt(const QByteArray& contentRange, qint64 offset) {
    return EasyDownloader::continuesAt(contentRange, offset);
}

void ModelDownload::start() {
    if (!ModelFiles::isAllowedSource(m_request.url)) {
        const QString address = m_request.url.toDisplayString(QUrl::RemoveUserInfo);
        // The refusal is reported from the event loop, so finished is never emitted while the
        // caller is still inside start(). With this as context the timer does nothing once the
        // object is gone.
        QTimer::singleShot(0, this, [this, address] {
            finish(Outcome::failed, Texts::textRefusedToDownloadFrom1OnlyHttpsAddressesAreA().arg(address));
        });
        return;
    }
    const QFileInfo kept(temporaryPath(m_request.target));
    // Taken before the transfer starts, since the part grows from then on. If there is no regular
    // file at that path, the value is 0.
    m_resumeFrom = kept.isFile() ? kept.size() : 0;
    EasyDownloader::Item item;
    item.url = m_request.url;
    item.destination = temporaryPath(m_request.target);
    item.timeoutInterval = m_request.timeoutSeconds;
    item.resumable = true;
    // One item whose size the ranged answer tells: no size probe first.
    m_transfer = new EasyDownloader(m_network, {item}, false, EasyDownloader::CachePolicy::reloadIgnoringLocalCacheData,
                                    double(m_request.timeoutSeconds), {}, this);
    // The test at the top of start() sees only the first address; the filter applies the same rule
    // to the addresses that redirects lead to.
    m_transfer->setRedirectFilter([](const QUrl& url) { return ModelFiles::isAllowedSource(url); });
    m_transfer->onProgressFraction([this](float fraction) {
        // Nothing is reported after the end or for a fraction of 0, and a value such as 1.02
        // reaches listeners as 1.0.
        if (!m_finished && fraction > 0)
            emit progress(std::clamp(double(fraction), 0.0, 1.0));
    });
    m_transfer->completion([this](const EasyDownloader::Result& result) {
        if (!result)
            return onTransferEnded(std::nullopt, false, false);
        const bool cancelled = result->kind == EasyDownloader::Error::Kind::cancelled;
        // Only a lost connection or a timeout counts as broken off. After an error answer from the
        // server or a write error the part is not kept.
        const bool brokeOff = result->kind == EasyDownloader::Error::Kind::network ||
                              result->kind == EasyDownloader::Error::Kind::timeout;
        if (!cancelled)
            LogMan::app().warning(QStringLiteral("model download failed: ") + result->message);
        onTransferEnded(failureWords(*result, m_request.url), brokeOff, cancelled);
    });
}

void ModelDownload::cancel() {
    if (m_finished || m_cancelled)
        return;
    // Set before the transfer is told to stop, because its completion runs inside that call and
    // onTransferEnded reads the flag.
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
    // Cancellation is tested first, so it wins even over a transfer that arrived whole.
    if (cancelled || m_cancelled) {
        finish(Outcome::cancelled, QString());
        return;
    }
    const QString part = temporaryPath(m_request.target);
    if (failure) {
        // What arrived before the transfer broke off is kept for the next attempt.
        m_keepPartial = brokeOff;
        finish(Outcome::failed, *failure);
        return;
    }
    // A missing part has size 0 here. The failures from this point on do not ask for the part to
    // be kept, as continuing a complete but wrong file could not mend it.
    const qint64 size = QFileInfo(part).size();
    if (size < m_request.minimumBytes) {
        finish(Outcome::failed, Texts::textTheDownloadedFileIsTooSmall1BytesToBeAModel().arg(size));
        return;
    }
    if (m_request.digest) {
        QFile file(part);
        QCryptographicHash hash(hashAlgorithm(m_request.digest->type));
        // addData reads from the device to its end in pieces, so a file of several gigabytes is
        // not loaded into memory.
        if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file)) {
            finish(Outcome::failed, Texts::textCannotReadTheModelFile1().arg(file.errorString()));
            return;
        }
        // toHex gives lower-case digits, so the expected digest is lowered too: "AB12" matches
        // "ab12".
        if (QString::fromLatin1(hash.result().toHex()) != m_request.digest->hex.toLower()) {
            finish(Outcome::failed, Texts::textTheDownloadedFileIsDamagedItsChecksumDoesNot());
            return;
        }
    }
    if (m_request.check) {
        if (const auto problem = m_request.check(part)) {
            finish(Outcome::failed, Texts::textTheDownloadedFileIsNotAUsableModel1().arg(*problem));
            return;
        }
    }
    std::error_code ec;
    // This rename replaces a file that already exists at the target, which QFile::rename would
    // refuse to do. With ec it reports an error instead of throwing.
    std::filesystem::rename(std::filesystem::path(part.toStdString()),
                            std::filesystem::path(m_request.target.toStdString()), ec);
    if (ec) {
        finish(Outcome::failed,
               Texts::textCannotMoveTheModelFileIntoPlace1().arg(QString::fromStdString(ec.message())));
        return;
    }
    finish(Outcome::succeeded, QString());
}

void ModelDownload::finish(Outcome outcome, const QString& error) {
    if (m_finished)
        return;
    // Set before the signal goes out, so a slot that calls cancel() from finished has no effect
    // and the first outcome stands.
    m_finished = true;
    if (outcome != Outcome::succeeded) {
        // A download that broke off keeps what arrived for the next attempt to continue.
        const QString part = temporaryPath(m_request.target);
        // With 300 bytes received before a timeout the part stays, and the next start() resumes
        // from 300. A cancelled download or an empty part is removed in any case.
        if (!m_keepPartial || outcome == Outcome::cancelled || QFileInfo(part).size() == 0)
            QFile::remove(part);
    }
    emit finished(outcome, error);
}
