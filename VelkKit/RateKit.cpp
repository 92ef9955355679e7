// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/RateKit.h"

#include "platform/settings/SettingsStore.h"
#include "velkkit/KitSettingsKeys.h"
#include "velkkit/MText.h"
#include "velkkit/MacOSKit.h"
#include "velkkit/VelkAlert.h"
#include "velkkit/VelkApp.h"
#include "velkkit/VelkApp_p.h"

#include <QUrlQuery>

#include <algorithm>
#include <array>

namespace RateKit {
namespace {

constexpr std::array<qint64, 5> kFirstSchedule = {7, 17, 27, 37, 77};
constexpr std::array<qint64, 5> kSecondSchedule = {10, 30, 50, 70, 0};

// Where the maker's applications are presented, for builds sold outside the store.
constexpr const char* kMakerWebPage = "https://pelloran.com";

using VelkApp::detail::printLine;

} // namespace

bool showRatingPromptIfDue(QWidget* window, bool useSecondSchedule) {
    if (SettingsStore::read(SettingsKey::velk_rated))
        return false;
    const qint64 count = SettingsStore::read(SettingsKey::velk_startup);
    const auto& schedule = useSecondSchedule ? kSecondSchedule : kFirstSchedule;
    if (std::find(schedule.begin(), schedule.end(), count) == schedule.end())
        return false;
    if (!window)
        return false;
    auto* alert = new VelkAlert;
    MacOSKit::applyAlertAppearance(alert);
    alert->addButton(velkTextOK());
    alert->addButton(velkTextLater());
    alert->setMessageText(velkTextDearUser());
    alert->setInformativeText(velkTextCanYouGiveMeReview());
    alert->setAlertStyle(AlertStyle::informational);
    alert->beginSheet(window, [](int response) { handleRatingResponse(response); });
    return true;
}

void handleRatingResponse(int response) {
    switch (response) {
    case ModalResponse::alertFirstButtonReturn:
        SettingsStore::write(SettingsKey::velk_rated, true);
        openWriteReview();
        break;
    case ModalResponse::alertSecondButtonReturn:
        printLine(QStringLiteral("cancel"));
        break;
    default:
        printLine(QStringLiteral("Other situation——default"));
        break;
    }
}

void openWriteReview() {
    if (VelkApp::appId() == MyAppsId::unset) {
        if (VelkApp::releaseChannel() == ReleaseChannel::webShop) {
            MacOSKit::openURL(QString::fromLatin1(kMakerWebPage));
            return;
        }
        VelkAlert alert;
        MacOSKit::applyAlertAppearance(&alert);
        alert.setAlertStyle(AlertStyle::warning);
        alert.setMessageText(velkTextPleaseInitAppId());
        alert.addButton(MText::sysOK());
        alert.runModal();
        return;
    }
    // On Linux the application's page on the maker's site stands in for the
    // store page; it takes the same review query.
    auto page = VelkApp::storeURL(VelkApp::appId());
    if (!page)
        return;
    page->setQuery(QStringLiteral("action=write-review"));
    MacOSKit::openURL(page->toString());
}

} // namespace RateKit
