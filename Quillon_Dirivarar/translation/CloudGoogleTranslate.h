// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "translation/RowTranslator.h"
#include "translation/ServiceRequest.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <variant>

class QNetworkAccessManager;

// The client of Google's Cloud Translation API, version 2: translate, detect
// and the supported languages. The parameters travel as encoded query items;
// the key travels in the "X-goog-api-key" header, never in the address (an
// address ends up in error texts and logs), only over https or to this
// computer, and not at all when it is empty. Main thread.
class CloudGoogleTranslate {
public:
    static inline const QUrl kDefaultBaseURL = QUrl(QStringLiteral("https://translation.googleapis.com"));
    static constexpr int kTimeoutMs = 60'000;

    struct Detection {
        QString language;
        bool isReliable = false;
        float confidence = 0;
        friend bool operator==(const Detection&, const Detection&) = default;
    };
    struct Language {
        QString language;
        QString name;
        friend bool operator==(const Language&, const Language&) = default;
    };
    using DetectReply = std::function<void(std::variant<QList<Detection>, TranslateFailure>)>;
    using LanguagesReply = std::function<void(std::variant<QList<Language>, TranslateFailure>)>;

    explicit CloudGoogleTranslate(QNetworkAccessManager& network, QUrl baseURL = kDefaultBaseURL);

    void start(const QString& key) { m_apiKey = key; }
    const QString& apiKey() const { return m_apiKey; }

    // The operation's address: the path, then the items in the order given.
    std::optional<QUrl> makeURL(const QString& path, const QList<QPair<QString, QString>>& items) const;

    // The values as they are given.
    CancelRequest translate(const QString& q, const QString& target, const QString& source, const QString& format,
                            const QString& model, TranslateReply reply) const;
    // The engine's request: both codes in lower case, format "text", model "base".
    CancelRequest translateAsync(const QString& fLang, const QString& tLang, const QString& text,
                                 TranslateReply reply) const;
    CancelRequest detect(const QString& q, DetectReply reply) const;
    CancelRequest supportedLanguages(const QString& target, const QString& model, LanguagesReply reply) const;

    static TranslateOutcome readTranslateReply(const ServiceRequest::Reply& reply);
    // Detections in reply order; an entry without language, isReliable or
    // confidence of the right type is left out.
    static std::variant<QList<Detection>, TranslateFailure> readDetectReply(const ServiceRequest::Reply& reply);
    // An entry needs both language and name.
    static std::variant<QList<Language>, TranslateFailure> readLanguagesReply(const ServiceRequest::Reply& reply);

    RowTranslator rowTranslator(const QString& source, const QString& target) const;

private:
    CancelRequest send(const QString& path, const QList<QPair<QString, QString>>& items, const QByteArray& verb,
                       std::function<void(const std::variant<ServiceRequest::Reply, TranslateFailure>&)> done) const;

    QNetworkAccessManager* m_network;
    QUrl m_baseURL;
    QString m_apiKey;
};
