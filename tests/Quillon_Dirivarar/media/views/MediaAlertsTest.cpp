// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/views/MediaAlerts.h"

#include "media/MediaKit.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "shared/CrashReporter.h"
#include "shared/MErr.h"
#include "velkkit/DomainError.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// A refused or failed media operation reaches the user as its description,
// and crash reporting as a plain text, whatever its own domain and code.
TEST(MediaAlertsTest, ShowsTheDescriptionAndForwardsItAsText) {
    SettingsStore::write(SettingsKey::enable_crash_report, true);
    QStringList alerts;
    std::vector<std::pair<QString, qint64>> forwarded;
    MErr::setAlertPresenter([&](const QString& message) { alerts << message; });
    CrashReporter::setObserver([&](const CrashReporter::Event& event) {
        if (event.kind == CrashReporter::Event::Kind::error)
            forwarded.emplace_back(event.domain, event.code);
    });

    MediaAlerts::showError(MediaKit::error(MediaKit::joinFailed, QStringLiteral("Joining the files failed.")));
    EXPECT_TRUE(alerts.isEmpty()) << "the alert opens later on the main thread";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !alerts.isEmpty(); }, 15000));
    EXPECT_EQ(alerts, QStringList{QStringLiteral("Joining the files failed.")});
    EXPECT_EQ(forwarded, (std::vector<std::pair<QString, qint64>>{{DomainError::kTextDomain, 0}}));

    MErr::setAlertPresenter({});
    CrashReporter::setObserver({});
}

} // namespace
