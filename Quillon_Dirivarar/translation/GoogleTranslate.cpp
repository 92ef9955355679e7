// SPDX-License-Identifier: GPL-3.0-or-later
#include "translation/GoogleTranslate.h"

#include "texts/Texts.h"

#include "velkkit/StringExt.h"

#include <QNetworkRequest>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrlQuery>

namespace GoogleTranslate {

// Fetches Google Translate's mobile page for one text and reads the translation out of its HTML.
// translate gets the address from makeURL, which runs the target through mapTarget, and gives
// ServiceRequest a judge that looks for a transport error and then calls readPage. The HTTP status
// does not decide anything; it is only quoted when the page holds no translation. rowTranslator
// binds the address and target for use row by row.
QString mapTarget(const QString& code) {
    if (code == QLatin1String("zh"))
        return QStringLiteral("zh-CN");
    if (code == QLatin1String("zh_Hant"))
        return QStringLiteral("zh-TW");
    if (code == QLatin1String("he"))
        return QStringLiteral("iw");
    if (code == QLatin1String("nb"))
        return QStringLiteral("no");
    return code;
}

std::optional<QUrl> makeURL(const QUrl& base, const QString& text, const QString& target) {
    // A relative address can be valid for QUrl, so the host is tested too. Any path or query in
    // the base is replaced below.
    if (!base.isValid() || base.host().isEmpty())
        return std::nullopt;
    QUrl url = base;
    url.setPath(QStringLiteral("/m"));
    QUrlQuery query;
    ServiceRequest::addQueryItem(query, QStringLiteral("tl"), mapTarget(target));
    ServiceRequest::addQueryItem(query, QStringLiteral("sl"), QStringLiteral("auto"));
    ServiceRequest::addQueryItem(query, QStringLiteral("q"), text);
    url.setQuery(query);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

std::optional<QString> readPage(const QByteArray& page) {
    // A page with invalid UTF-8 is refused as a whole, so damaged characters cannot end up in a
    // translation.
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString html = decoder(page);
    if (decoder.hasError() || html.isEmpty())
        return std::nullopt;
    // Captures lazily up to the next opening angle bracket, across line breaks if need be.
    static const QRegularExpression result(QStringLiteral("(?s)class=\"(?:t0|result-container)\">(?<translated>.*?)<"));
    const QRegularExpressionMatch match = result.match(html);
    // An empty container does not count as a result; the search goes on with the fragments below.
    if (match.hasMatch() && !match.captured(QStringLiteral("translated")).isEmpty())
        return String::htmlUnescaped(match.captured(QStringLiteral("translated")));

    static const QRegularExpression ins(QStringLiteral("<ins[^>]*>(.*?)</ins>"),
                                        QRegularExpression::CaseInsensitiveOption |
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]+>"));
    QStringList fragments;
    for (auto it = ins.globalMatch(html); it.hasNext();) {
        QString fragment = it.next().captured(1);
        // Tags go before unescaping. In the other order, an escaped angle bracket in the
        // translated text would turn into a real one and could be removed as part of a tag.
        fragment.remove(tag);
        fragment = String::htmlUnescaped(fragment).trimmed();
        if (!fragment.isEmpty())
            fragments << fragment;
    }
    if (fragments.isEmpty())
        return std::nullopt;
    return fragments.join(QLatin1Char(' '));
}

// With an unusable base address, reply runs before this function returns and the CancelRequest is
// empty.
CancelRequest translate(const QUrl& base, const QString& text, const QString& to, QNetworkAccessManager& network,
                        TranslateReply reply) {
    const std::optional<QUrl> url = makeURL(base, text, to);
    if (!url) {
        reply(ServiceRequest::configurationFailure(QStringLiteral("Google: ") +
                                                   Texts::textThePageSAddressCannotBeBuilt()));
        return {};
    }
    return ServiceRequest::send(
        network, QNetworkRequest(*url), "GET", {}, kTimeoutMs,
        [](const ServiceRequest::Reply& answer) -> TranslateOutcome {
            if (!answer.transportError.isEmpty())
                return ServiceRequest::failure(QStringLiteral("Google: ") + answer.transportError);
            if (const std::optional<QString> translated = readPage(answer.body))
                return *translated;
            return ServiceRequest::failure(QStringLiteral("Google: ") +
                                           Texts::textThePageHoldsNoTranslationHTTP1AConsentPageOr().arg(answer.status));
        },
        std::move(reply));
}

// Base and target are copied, but the network manager is held by reference and must outlive the
// returned function.
RowTranslator rowTranslator(const QUrl& base, const QString& to, QNetworkAccessManager& network) {
    return [base, to, &network](const QString& text, const RSubtitle&, TranslateReply reply) {
        return translate(base, text, to, network, std::move(reply));
    };
}

} // namespace GoogleTranslate
