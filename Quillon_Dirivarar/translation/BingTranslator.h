// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "translation/RowTranslator.h"
#include "translation/ServiceRequest.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

class QNetworkAccessManager;

// Where the Microsoft Translator service is reached and with which key.
struct BingConfig {
    QString endpoint; // the translate operation with its query ("...?api-version=3.0")
    QString key;
    QString region; // empty for a global resource

    static BingConfig fromSettings();
};

// The Microsoft Translator client: one POST per text to the endpoint with
// "from" and "to" (and "textType=html" when asked) appended to its query as
// encoded items, the body [{"text": ...}]. The key header goes only with a
// key, and only over https or to this computer; the region header only with
// a region. The body decides the outcome, not the status: the service's error
// object and a reply without a translation are failures. Main thread.
namespace BingTranslator {

inline const QString kErrorDomain = QStringLiteral("com.bing.translate");
constexpr int kTimeoutMs = 60'000;

// None when the endpoint is not an http or https address.
std::optional<QUrl> makeURL(const QString& endpoint, const QString& from, const QString& to, bool isHTML);
QByteArray requestBody(const QString& text);
TranslateOutcome readReply(const ServiceRequest::Reply& reply);

CancelRequest translate(const BingConfig& config, const QString& text, const QString& from, const QString& to,
                        bool isHTML, QNetworkAccessManager& network, TranslateReply reply);
RowTranslator rowTranslator(const BingConfig& config, const QString& from, const QString& to,
                            QNetworkAccessManager& network);

} // namespace BingTranslator
