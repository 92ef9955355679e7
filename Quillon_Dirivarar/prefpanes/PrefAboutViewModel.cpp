// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefpanes/PrefAboutViewModel.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "shell/MUpdateViewModel.h"
#include "shell/ShareManager.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/MacOSKit.h"
#include "velkkit/RateKit.h"
#include "velkkit/VelkApp.h"

namespace {
// Backs the About pane with the version text, the update check, and the links, sharing and rating
// actions. The update check runs in the shared update model, and its signals are turned into one
// status text with an error flag. Because those signals drive the status, a check started
// elsewhere shows up in the same way. Links opened through this class and the store page to be
// shared must first pass one check of their scheme.
const char* const kSupportMail = "mailto:support@pelloran.com";
} // namespace

// The checking flag starts from the update model's present state, so a pane opened during a check
// already counts as checking.
PrefAboutViewModel::PrefAboutViewModel(MUpdateViewModel& updates, QObject* parent)
    : QObject(parent), m_updates(updates), m_checking(!updates.canCheckForUpdates()) {
    // Checks started elsewhere (the main window's menu) show here too.
    connect(&m_updates, &MUpdateViewModel::canCheckForUpdatesChanged, this, [this](bool can) {
        // The start of a check replaces the status text. Its end only announces the change, so a
        // result already set by one of the signals below is not wiped, while views still learn
        // that checking is over.
        m_checking = !can;
        if (m_checking)
            setStatus(Texts::textCheckForUpdates() + QStringLiteral("…"), false);
        else
            emit statusChanged();
    });
    connect(&m_updates, &MUpdateViewModel::checkFailed, this, [this](const QString& message) {
        setStatus(Texts::textUpdateCheckFailed() + QStringLiteral(": ") + message, true);
    });
    connect(&m_updates, &MUpdateViewModel::upToDate, this, [this] { setStatus(Texts::textYouAreUpToDate(), false); });
    connect(&m_updates, &MUpdateViewModel::updateFound, this, [this](const UpdateOffer& offer) {
        setStatus(Texts::textUpdateAvailable() + QStringLiteral(": ") + offer.version, false);
    });
}

QString PrefAboutViewModel::versionText() {
    return versionText(VelkApp::appVersion(), VelkApp::buildNumber());
}

// Version 2.1 with build 340 gives "V2.1", the word for build, then "340", separated by spaces.
QString PrefAboutViewModel::versionText(const QString& version, qint64 buildNumber) {
    return QStringLiteral("V") + version + u' ' + Texts::textBuild() + u' ' + QString::number(buildNumber);
}

QString PrefAboutViewModel::feedHost() const {
    return SettingsStore::read(SettingsKey::update_feed_host);
}

void PrefAboutViewModel::setFeedHost(const QString& host) {
    SettingsStore::write(SettingsKey::update_feed_host, host);
}

// An empty result means a check can start. A blank host is tested first so that it gets its own
// message instead of the one about a bad address.
QString PrefAboutViewModel::feedHostProblem() const {
    if (feedHost().trimmed().isEmpty())
        return Texts::textUpdateChecksNeedTheAddressOfAnUpdateFeedAndN();
    if (!m_updates.feedAddress())
        return Texts::textTheUpdateFeedNeedsAnHttpsAddress();
    return {};
}

// Does not set m_checking itself; the flag follows canCheckForUpdatesChanged. A problem with the
// host is shown as an error and no check starts.
void PrefAboutViewModel::checkForUpdates() {
    if (m_checking)
        return;
    if (const QString problem = feedHostProblem(); !problem.isEmpty()) {
        setStatus(problem, true);
        return;
    }
    // The flag belongs to the shared update model, so it is set before the check to replace
    // whatever an earlier use left there.
    m_updates.usesPreReleaseFeed = false;
    m_updates.checkForUpdates();
}

// Accepts https with a host and mailto with an "@" in its path. Plain http, file and other schemes
// are refused, as is "mailto:help".
bool PrefAboutViewModel::isOpenableLink(const QUrl& url) {
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    if (scheme == QLatin1String("mailto"))
        return url.path().contains(u'@');
    return false;
}

// A refused link sets an error status and returns false, and nothing is handed to the system.
bool PrefAboutViewModel::openLink(const QUrl& url) {
    if (!isOpenableLink(url)) {
        setStatus(Texts::textOnlyHttpsAndMailAddressesAreOpened(), true);
        return false;
    }
    MacOSKit::openURL(url.toString());
    return true;
}

QUrl PrefAboutViewModel::supportMailAddress() {
    return QUrl(QString::fromLatin1(kSupportMail));
}

void PrefAboutViewModel::reportIssue() {
    // The kit's table holds the tracker's https page.
    VelkApp::openIssuesPage(VelkApp::appId());
}

void PrefAboutViewModel::writeToSupport() {
    openLink(supportMailAddress());
}

// Returns false without touching the status when there is no store page or its address does not
// pass isOpenableLink(), so the caller has to handle that case.
bool PrefAboutViewModel::share() {
    const auto page = VelkApp::storeURL(VelkApp::appId());
    if (!page || !isOpenableLink(*page))
        return false;
    ShareManager::share(QStringLiteral("Quillon"), *page);
    setStatus(MText::sysCopyToClipboardDone(), false);
    return true;
}

void PrefAboutViewModel::rate() {
    RateKit::openWriteReview();
}

// Text and flag are both stored before the signal, so a view that reads them in response gets a
// matching pair.
void PrefAboutViewModel::setStatus(const QString& text, bool isError) {
    m_status = text;
    m_statusIsError = isError;
    emit statusChanged();
}
