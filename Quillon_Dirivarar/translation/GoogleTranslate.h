// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "translation/RowTranslator.h"
#include "translation/ServiceRequest.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

class QNetworkAccessManager;

// The translator of Google Translate's public mobile page: GET "/m" with
// tl (the mapped target), sl=auto and q, no key; the translation is read out
// of the page. A page without one (a consent page, a changed layout) is a
// failure, never an empty translation. Main thread.
namespace GoogleTranslate {

inline const QUrl kDefaultBaseURL = QUrl(QStringLiteral("https://translate.google.com"));
constexpr int kTimeoutMs = 60'000;

// zh → zh-CN, zh_Hant → zh-TW, he → iw, nb → no; every other code as it is.
QString mapTarget(const QString& code);
std::optional<QUrl> makeURL(const QUrl& base, const QString& text, const QString& target);
// The translation on the page: the result container's text, else the
// non-empty <ins> fragments joined with a space; none when there is neither.
std::optional<QString> readPage(const QByteArray& page);

CancelRequest translate(const QUrl& base, const QString& text, const QString& to, QNetworkAccessManager& network,
                        TranslateReply reply);
RowTranslator rowTranslator(const QUrl& base, const QString& to, QNetworkAccessManager& network);

} // namespace GoogleTranslate
