// SPDX-License-Identifier: GPL-3.0-or-later
// The e-mail and Slack settings windows as the application's window opener
// makes them, over the application's own mail sender.
#include "AppSessionFixture.h"

#include "app/AppDesktop.h"

#include "exchange/views/PrefSlackWin.h"
#include "platform/settings/SettingsStore.h"
#include "prefpanes/views/PrefEmailWin.h"
#include "settings/SettingsKeys_Automation.h"
#include "shell/views/MWinKit.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {
class SettingsWindowsTest : public AppSessionTest {};
} // namespace

TEST_F(SettingsWindowsTest, EachRequestOpensANewEmailOrSlackSettingsWindow) {
    MWinKit& windows = session().desktop().windows();
    ASSERT_TRUE(windows.knows(MWinKit::Window::emailSettings));
    ASSERT_TRUE(windows.knows(MWinKit::Window::slackSettings));

    QPointer<QWidget> first = windows.showEmailSettings();
    QPointer<QWidget> second = windows.showEmailSettings();
    ASSERT_TRUE(qobject_cast<PrefEmailWin*>(first));
    ASSERT_TRUE(qobject_cast<PrefEmailWin*>(second));
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(second->isVisible());
    first->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.isNull(); })) << "released when closed";

    // The window tests through the application's mail sender: with no sender
    // address it fails at once and says so.
    SettingsStore::write(SettingsKey::smtp_from, QString());
    auto* mail = qobject_cast<PrefEmailWin*>(second);
    mail->content()->testButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return mail->viewModel().mailState() == RSendMailState::error; }));
    EXPECT_FALSE(mail->content()->resultLabel()->text().isEmpty());
    mail->close();

    QPointer<QWidget> slack = windows.showSlackSettings();
    ASSERT_TRUE(qobject_cast<PrefSlackWin*>(slack));
    EXPECT_TRUE(slack->isVisible());
    EXPECT_NE(windows.showSlackSettings(), slack.data());
}
