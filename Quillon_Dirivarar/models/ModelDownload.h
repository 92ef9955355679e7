// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models/ModelFiles.h"
#include "velkkit/EasyDownloader.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

// One model file fetched over HTTP into the models folder, through the
// kit's EasyDownloader. The body goes into a temporary file beside the target
// ("<target>.download"), is checked, and only then moved over the target in
// one rename: until that moment the old file stays as it was. Fails for an
// address that is not https (plain http only to this computer; a redirect
// may only lead to such an address too), a status that is not 2xx, a body
// shorter than announced or than the minimum, a digest that differs, or a
// file the check refuses; the temporary file is then removed.
//
// A download that broke off (the connection cut, the program ended) keeps its
// temporary file, and the next download of the same target asks only for the
// rest (an HTTP Range from the kept length). The rest is appended only when
// the server answers 206 with a Content-Range that starts at that length and
// ends at the file's end; a 200 answer is taken as the whole file, and any
// other answer to the ranged request starts over without a range. The digest
// and the checks always cover the whole file. Lives on the main thread, where
// its signals arrive.
class ModelDownload : public QObject {
    Q_OBJECT
public:
    struct Request {
        QUrl url;
        QString target;
        std::optional<ModelFiles::Digest> digest;
        qint64 minimumBytes = 0;
        // What is wrong with the fetched file before it replaces anything; none to accept it.
        std::function<std::optional<QString>(const QString& path)> check;
        int timeoutSeconds = 60;
    };

    enum class Outcome { succeeded, cancelled, failed };
    Q_ENUM(Outcome)

    ModelDownload(QNetworkAccessManager& network, Request request, QObject* parent = nullptr);
    ~ModelDownload() override;

    // Starts fetching; the end always arrives through finished(), later.
    void start();
    // Stops a running download; it finishes as cancelled. Nothing when it has ended.
    void cancel();

    bool isFinished() const { return m_finished; }
    const Request& request() const { return m_request; }
    static QString temporaryPath(const QString& target);
    // A failed transfer in the person's words (empty for a cancelled one).
    static QString failureWords(const EasyDownloader::Error& error, const QUrl& address);
    // Bytes the download continued from (0 when it started afresh).
    qint64 resumedFrom() const { return m_resumeFrom; }
    // Whether a Content-Range value ("bytes first-last/total") continues a
    // file at offset and runs to its end.
    static bool continuesAt(const QByteArray& contentRange, qint64 offset);

signals:
    // Fraction of the body received, when the server announced its length.
    void progress(double fraction);
    void finished(ModelDownload::Outcome outcome, const QString& error);

private:
    void onTransferEnded(const std::optional<QString>& failure, bool brokeOff, bool cancelled);
    void finish(Outcome outcome, const QString& error);

    QNetworkAccessManager& m_network;
    Request m_request;
    QPointer<EasyDownloader> m_transfer;
    // Bytes kept from an earlier attempt when this one started.
    qint64 m_resumeFrom = 0;
    bool m_keepPartial = false;
    bool m_cancelled = false;
    bool m_finished = false;
};
