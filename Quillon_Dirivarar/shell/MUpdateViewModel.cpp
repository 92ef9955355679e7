// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MUpdateViewModel.h"

#include "platform/settings/SettingsStore.h"
#include "settings/ServiceSettings.h"
#include "settings/SettingsKeys_General.h"
#include "shared/LogMan.h"
#include "texts/NetworkWords.h"
#include "texts/Texts.h"
#include "velkkit/VelkApp.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QXmlStreamReader>

namespace {
// Fetches an appcast over the network, picks its newest release and compares that with the running
// version. A check goes from checkForUpdates through feedAddress to an asynchronous request, and
// onFeedReplyFinished then parses the reply and emits updateFound, upToDate or checkFailed.
// m_reply is the shared state: while it is set a check is running and a second one is refused.
constexpr int kTimeoutMs = 30000;
// A feed is a short list; anything far larger is not one.
constexpr qint64 kMaxFeedBytes = 1 << 20;

// The reader's name() leaves out the namespace prefix, so prefixed elements and attributes match
// as well.
bool isVersionName(QStringView name) {
    return name == u"version" || name == u"shortVersionString";
}
} // namespace

MUpdateViewModel::MUpdateViewModel(QNetworkAccessManager& network, QString runningVersion, QObject* parent)
    : QObject(parent), m_network(network), m_runningVersion(std::move(runningVersion)) {}

// The network manager owns the reply and may outlive this object, so a running transfer is stopped
// here.
MUpdateViewModel::~MUpdateViewModel() {
    if (m_reply)
        m_reply->abort();
}

std::optional<QUrl> MUpdateViewModel::feedAddress() const {
    const QString host = SettingsStore::read(SettingsKey::update_feed_host).trimmed();
    if (host.isEmpty())
        return std::nullopt;
    QUrl url(host, QUrl::StrictMode);
    // A setting without a scheme parses as a bare path with an empty host and is refused here, as
    // is an address that ServiceSettings does not allow to carry a credential.
    if (!url.isValid() || url.host().isEmpty() || !ServiceSettings::mayCarryCredential(url))
        return std::nullopt;
    QString path = url.path();
    // Trailing slashes go so that the join gives just one: "/base//" becomes "/base" and then
    // "/base/Quillon/appcast.xml".
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + (usesPreReleaseFeed ? QStringLiteral("/Quillon/appcast-pre.xml")
                                           : QStringLiteral("/Quillon/appcast.xml")));
    url.setQuery(QString());
    return url;
}

void MUpdateViewModel::startAutoCheck() {
    LogMan::app().trace(QStringLiteral("update checks set up"));
    if (!SettingsStore::read(SettingsKey::auto_check_upgrade)) {
        LogMan::app().info(QStringLiteral("auto check update disabled"));
        return;
    }
    LogMan::app().info(QStringLiteral("auto check update enabled, now start check"));
    // The automatic check reads the release feed even if a caller had set the flag earlier.
    usesPreReleaseFeed = false;
    checkForUpdates();
}

// The two refusals differ: with a check already running it returns false without a signal, while a
// missing address also emits checkFailed.
bool MUpdateViewModel::checkForUpdates() {
    if (m_reply)
        return false;
    const auto address = feedAddress();
    if (!address) {
        LogMan::app().info(QStringLiteral("no usable update feed address (https only); nothing checked"));
        emit checkFailed(Texts::textNoUpdateFeedAddress());
        return false;
    }
    QNetworkRequest request(*address);
    // The limit applies to a stretch without any bytes, not to the whole transfer, so a slow but
    // steady feed may take longer than 30 s.
    request.setTransferTimeout(kTimeoutMs);
    // A cached feed could hide a release published since.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // Redirects are followed, but not from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    m_reply = m_network.get(request);
    // Counts the bytes that really arrive, as the server may announce no length. Exactly 1048576
    // bytes pass; beyond that the abort ends the request with an error, which reaches the user as
    // checkFailed.
    connect(m_reply, &QNetworkReply::downloadProgress, m_reply, [reply = m_reply](qint64 received, qint64) {
        if (received > kMaxFeedBytes)
            reply->abort();
    });
    connect(m_reply, &QNetworkReply::finished, this, &MUpdateViewModel::onFeedReplyFinished);
    // Emitted after m_reply is set, so a listener that asks canCheckForUpdates gets the same
    // answer.
    emit canCheckForUpdatesChanged(false);
    return true;
}

void MUpdateViewModel::onFeedReplyFinished() {
    QNetworkReply* reply = m_reply;
    // Cleared before any signal goes out, so that a listener may start the next check from its
    // slot. The local pointer keeps the reply usable, and deleteLater is needed because this runs
    // inside the reply's own signal.
    m_reply.clear();
    reply->deleteLater();
    emit canCheckForUpdatesChanged(true);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // An answer such as 204 is no network error for Qt but carries no feed, so it fails as "HTTP
    // 204".
    if (reply->error() != QNetworkReply::NoError || status != 200) {
        const QString message = reply->error() != QNetworkReply::NoError ? NetworkWords::failure(reply)
                                                                         : QStringLiteral("HTTP %1").arg(status);
        LogMan::app().warn(QStringLiteral("update check failed: ") + message);
        emit checkFailed(message);
        return;
    }
    const auto offer = newestRelease(reply->readAll());
    if (!offer) {
        LogMan::app().warn(QStringLiteral("update check failed: the feed names no release"));
        emit checkFailed(Texts::textTheFeedNamesNoRelease());
        return;
    }
    // An equal or older release counts as up to date, which also covers a running build that is
    // ahead of the feed.
    if (VelkApp::isNewerVersion(offer->version, m_runningVersion)) {
        LogMan::app().info(QStringLiteral("update available: ") + offer->version);
        emit updateFound(*offer);
    } else {
        emit upToDate();
    }
}

// Reads the document once, filling item between an item's start and end tags and judging it at the
// end tag. The releases may stand in any order.
std::optional<UpdateOffer> MUpdateViewModel::newestRelease(const QByteArray& feed) {
    std::optional<UpdateOffer> newest;
    QXmlStreamReader xml(feed);
    std::optional<UpdateOffer> item;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringView name = xml.name();
            if (name == u"item") {
                // Until this point item is unset, so a link or version belonging to the channel
                // itself is skipped.
                item = UpdateOffer{};
            } else if (item && isVersionName(name)) {
                const QString text = xml.readElementText().trimmed();
                // shortVersionString wins in either order: with version "1204" and
                // shortVersionString "2.3" the result is "2.3", whichever comes first.
                if (item->version.isEmpty() || name == u"shortVersionString")
                    item->version = text;
            } else if (item && name == u"link") {
                const QUrl url(xml.readElementText().trimmed(), QUrl::StrictMode);
                // A link that fails the test is dropped, but the release still counts and is
                // offered without one.
                if (url.isValid() && !url.host().isEmpty() && ServiceSettings::mayCarryCredential(url))
                    item->link = url;
            } else if (item && name == u"enclosure") {
                for (const QXmlStreamAttribute& attribute : xml.attributes())
                    if (isVersionName(attribute.name()) &&
                        (item->version.isEmpty() || attribute.name() == u"shortVersionString"))
                        item->version = attribute.value().toString().trimmed();
            }
        } else if (xml.isEndElement() && xml.name() == u"item" && item) {
            // Items without a version cannot be compared and are passed over.
            if (!item->version.isEmpty() && (!newest || VelkApp::isNewerVersion(item->version, newest->version)))
                newest = item;
            item.reset();
        }
    }
    // A malformed or cut-off document gives no release at all, even if complete items were read
    // before the error.
    if (xml.hasError())
        return std::nullopt;
    return newest;
}
