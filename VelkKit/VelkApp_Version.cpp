// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/VelkApp.h"

#include "platform/bundle/Bundle.h"
#include "platform/settings/SettingsStore.h"
#include "velkkit/KitSettingsKeys.h"
#include "velkkit/MText.h"
#include "velkkit/MacOSKit.h"
#include "velkkit/VelkApp_p.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QUrlQuery>
#include <QtDebug>

#include <nlohmann/json.hpp>

#include <memory>

namespace VersionError {

DomainError invalidResponse() {
    return DomainError(QString::fromLatin1(kErrorDomain), invalidResponseCode,
                       MText::sysTheUpdateFeedSReplyIsNotOfTheExpectedForm());
}

DomainError invalidBundleInfo() {
    return DomainError(QString::fromLatin1(kErrorDomain), invalidBundleInfoCode,
                       MText::sysTheBundleInformationOrTheUpdateFeedSAddressIs());
}

} // namespace VersionError

namespace VelkApp {
namespace {

constexpr int kLookupTimeoutMs = 60 * 1000;

// Where the maker's pages live; the store page of an application is this
// address, "/app/id" and its numeric store identifier.
constexpr const char* kAppPagesBase = "https://pelloran.com";

struct MyAppEntry {
    MyAppsId id;
    qint64 storeId; // 0: not in the store
    const char* issuesPage;
};

constexpr MyAppEntry kMyApps[] = {
    {MyAppsId::quillon, 1, "https://pelloran.com/quillon/issues"},
    {MyAppsId::unset, 0, "https://duckduckgo.com/?q=Pelloran+apps"},
};

const MyAppEntry& entryOf(MyAppsId id) {
    for (const auto& entry : kMyApps)
        if (entry.id == id)
            return entry;
    return kMyApps[std::size(kMyApps) - 1];
}

struct LookupResult {
    std::optional<bool> isNewer;
    std::optional<DomainError> error;
};

LookupResult evaluateReply(QNetworkReply* reply, const QString& runningVersion) {
    // An HTTP status means a reply arrived: its body is judged whatever the status.
    const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    if (!answered && reply->error() != QNetworkReply::NoError)
        return {std::nullopt, DomainError(QStringLiteral("QNetworkReply"), reply->error(), reply->errorString())};
    const QByteArray body = reply->readAll();
    if (body.isEmpty())
        return {std::nullopt, VersionError::invalidResponse()};

    nlohmann::json json;
    try {
        json = nlohmann::json::parse(body.constBegin(), body.constEnd());
    } catch (const nlohmann::json::parse_error& e) {
        return {std::nullopt, DomainError(QStringLiteral("nlohmann::json"), e.id, QString::fromUtf8(e.what()))};
    }
    if (!json.is_object())
        return {std::nullopt, VersionError::invalidResponse()};
    const auto results = json.find("results");
    if (results == json.end() || !results->is_array() || results->empty() || !results->front().is_object())
        return {std::nullopt, VersionError::invalidResponse()};
    const auto& first = results->front();
    const auto version = first.find("version");
    if (version == first.end() || !version->is_string())
        return {std::nullopt, VersionError::invalidResponse()};
    const QString storeVersion = QString::fromStdString(version->get<std::string>());
    return {isNewerVersion(storeVersion, runningVersion), std::nullopt};
}

void showUnsetAppIdAlert() {
    QMessageBox box(QMessageBox::Warning, QString(), velkTextPleaseInitAppId());
    box.addButton(MText::sysOK(), QMessageBox::AcceptRole);
    box.exec();
}

int compareDigitRuns(QStringView a, QStringView b) {
    while (a.size() > 1 && a.front() == QLatin1Char('0'))
        a = a.mid(1);
    while (b.size() > 1 && b.front() == QLatin1Char('0'))
        b = b.mid(1);
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

qsizetype digitRunEnd(QStringView text, qsizetype from) {
    while (from < text.size() && isAsciiDigit(text[from]))
        ++from;
    return from;
}

} // namespace

bool isNewerVersion(const QString& candidate, const QString& running) {
    const QStringView a(candidate);
    const QStringView b(running);
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (isAsciiDigit(a[i]) && isAsciiDigit(b[j])) {
            const qsizetype aEnd = digitRunEnd(a, i);
            const qsizetype bEnd = digitRunEnd(b, j);
            if (const int order = compareDigitRuns(a.mid(i, aEnd - i), b.mid(j, bEnd - j)); order != 0)
                return order > 0;
            i = aEnd;
            j = bEnd;
            continue;
        }
        if (a[i] != b[j])
            return a[i] > b[j];
        ++i;
        ++j;
    }
    return a.compare(b) > 0;
}

QNetworkReply* checkVersion(QNetworkAccessManager& network, VersionCheckCompletion completion) {
    const auto runningVersion = Bundle::mainInfoString(QStringLiteral("CFBundleShortVersionString"));
    const auto identifier = Bundle::mainInfoString(QStringLiteral("CFBundleIdentifier"));
    if (!runningVersion || !identifier)
        throw VersionError::invalidBundleInfo();

    QUrl url(SettingsStore::read(SettingsKey::velk_update_lookup_url), QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        throw VersionError::invalidBundleInfo();
    QString path = url.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + QStringLiteral("/lookup"));
    // The identifier goes in as one query value: characters that would start
    // another parameter are escaped.
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("bundleId"), *identifier);
    url.setQuery(query);
    if (!url.isValid())
        throw VersionError::invalidBundleInfo();

    QNetworkRequest request(url);
    request.setTransferTimeout(kLookupTimeoutMs);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);

    QNetworkReply* reply = network.get(request);
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [reply, running = *runningVersion, completion = std::move(completion)] {
                         const LookupResult result = evaluateReply(reply, running);
                         reply->deleteLater();
                         if (completion)
                             completion(result.isNewer, result.error);
                     });
    return reply;
}

void checkNewVersionIfDue(QNetworkAccessManager& network, VersionCheckCompletion completion) {
    const qint64 count = startupCount();
    if (count <= 0 || count % 7 != 0)
        return;
    if (appId() == MyAppsId::unset) {
        showUnsetAppIdAlert();
        return;
    }
    try {
        checkVersion(network, [completion = std::move(completion)](std::optional<bool> isNewer,
                                                                   const std::optional<DomainError>& error) {
            if (error)
                qWarning().noquote() << "Version check failed:" << error->localizedDescription();
            if (isNewer.value_or(false)) {
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [] {
                        detail::setHasNewVersion();
                        showNewVersionAlert();
                    },
                    Qt::QueuedConnection);
            }
            if (completion)
                completion(isNewer, error);
        });
    } catch (const DomainError&) {
        // Without bundle information or a feed address there is nothing to check.
    }
}

void showNewVersionAlert() {
    // Asked of itself at a launch: it leaves the keyboard where the person types.
    auto* box = new QMessageBox(QMessageBox::Warning, QString(), velkTextNewVersionAvaliable());
    QPushButton* upgrade = box->addButton(velkTextUpgrade(), QMessageBox::AcceptRole);
    box->addButton(velkTextLater(), QMessageBox::RejectRole);
    QObject::connect(box, &QDialog::finished, box, [box, upgrade] {
        if (box->clickedButton() != upgrade)
            return;
        if (const auto url = storeURL(appId()))
            MacOSKit::openURL(url->toString());
    });
    MacOSKit::askUnasked(box);
}

std::optional<QUrl> storeURL(MyAppsId appId) {
    const MyAppEntry& entry = entryOf(appId);
    const QUrl url(QString::fromLatin1(kAppPagesBase) + QStringLiteral("/app/id") + QString::number(entry.storeId),
                   QUrl::StrictMode);
    if (entry.storeId <= 0 || !url.isValid()) {
        detail::printLine(QStringLiteral("Invalid URL"));
        return std::nullopt;
    }
    return url;
}

void openIssuesPage(MyAppsId appId) {
    const QUrl url(QString::fromLatin1(entryOf(appId).issuesPage), QUrl::StrictMode);
    if (url.isValid())
        MacOSKit::openURL(url.toString());
}

} // namespace VelkApp
