// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/views/PrefSlackWin.h"

#include "../RecordingExchangePort.h"
#include "exchange/NotifyKit.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Automation.h"
#include "texts/Texts.h"

#include <QApplication>
#include <QFocusEvent>
#include <QNetworkAccessManager>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

// Checks the Slack window through its widgets and through the settings it shares with NotifyKit. A
// new window shows the stored webhook address, and the editor writes it back when it loses focus,
// so a window built later shows the change. The frame of a closed window carries over to the next
// one in the same way.
TEST(PrefSlackWin, EditsTheStoredAddressAndTestsIt) {
    // An address left in the settings would fill the editor, and the click below would then try to
    // send.
    SettingsStore::write(SettingsKey::remote_notify_slack_webhook_url, QString());
    QNetworkAccessManager network;
    RecordingExchangePort port;
    NotifyKit notify(network, port);
    PrefSlackWin first(notify);
    EXPECT_EQ(first.windowTitle(), QStringLiteral("Slack"));
    EXPECT_TRUE(first.content()->testButton()->isDefault());

    // With the editor empty the test only asks for the address.
    first.content()->testButton()->click();
    EXPECT_EQ(port.alerts, QStringList{Texts::textPleaseInputTheWebhookUrl()});

    // Stored in the keychain once the editor is left; a second window shows it.
    const QString address = QStringLiteral("https://hooks.example.org/services/a/b");
    first.content()->webhookEditor()->setPlainText(address);
    EXPECT_EQ(SettingsStore::read(SettingsKey::remote_notify_slack_webhook_url), QString()) << "not while typed";
    // The event is delivered by hand, so the test depends on neither an active window nor real
    // keyboard focus.
    QFocusEvent left(QEvent::FocusOut);
    QApplication::sendEvent(first.content()->webhookEditor(), &left);
    EXPECT_EQ(SettingsStore::read(SettingsKey::remote_notify_slack_webhook_url), address);
    PrefSlackWin second(notify);
    EXPECT_EQ(second.content()->webhookEditor()->toPlainText(), address);
    SettingsStore::write(SettingsKey::remote_notify_slack_webhook_url, QString());
}

TEST(PrefSlackWin, ClosesWhenItsMarkChangesAndRemembersItsFrame) {
    QNetworkAccessManager network;
    RecordingExchangePort port;
    NotifyKit notify(network, port);
    // The window is expected to free itself after closing, so the test holds it only through a
    // QPointer.
    QPointer<PrefSlackWin> window = PrefSlackWin::open(notify);
    window->setGeometry(120, 130, 520, 360);
    window->viewModel().setWinCloseMark(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 15000)) << "freed once closed";

    PrefSlackWin again(notify);
    // Only the size is compared, not the position.
    EXPECT_EQ(again.size(), QSize(520, 360));
}
