// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "translation/RowTranslator.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

class QNetworkAccessManager;

// The client of a LibreTranslate server: one POST to the server's
// "/translate" per text, JSON in and out. It does not retry, pace or log;
// copies share the network manager. Main thread.
class LibreTranslator {
public:
    LibreTranslator(QString url, std::optional<QString> apiKey, QNetworkAccessManager& network);

    const QString& url() const { return m_url; }

    // The request address: the configured address with the given path after
    // its own (a server behind a proxy's path), unless the configured path
    // already ends with it; scheme, user, host, port, query and fragment
    // stay. None when the address cannot be used.
    static std::optional<QUrl> makeURL(const QString& url, const QString& path);
    // The body: "q", "source", "target", and "api_key" only with a key.
    static QByteArray requestBody(const QString& text, const QString& source, const QString& target,
                                  const std::optional<QString>& apiKey);
    // What a reply says: its "translatedText", else its "error" text, else
    // why it could not be read. The HTTP status is only named in the reason.
    static TranslateOutcome readReply(const QByteArray& body, int httpStatus, const QString& transportError);

    // Translates one text; the reply comes on the main thread. The returned
    // call ends the request, after which the reply is never called.
    CancelRequest translate(const QString& text, const QString& source, const QString& target,
                            TranslateReply reply) const;

    // The run's row request over this client.
    RowTranslator rowTranslator(const QString& source, const QString& target) const;

private:
    QString m_url;
    std::optional<QString> m_apiKey;
    QNetworkAccessManager* m_network;
};
