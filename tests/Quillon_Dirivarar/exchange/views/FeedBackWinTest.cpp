// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/views/FeedBackWin.h"

#include "../RecordingExchangePort.h"
#include "exchange/FeedbackClient.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "texts/Texts.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {
// Works FeedBackWin through its widgets, with the feedback file in a temporary directory and a
// recording port for the alerts. The window takes the crash details and the earlier comment from
// the settings, so the fixture blanks those keys and a test writes what it needs before it builds
// a window. Text that is typed and sent goes to the settings and to the client's file, and a
// second window picks it up from the settings.
class FeedBackWinTest : public testing::Test {
protected:
    FeedBackWinTest() {
        // Settings outlast a single test. A comment left by one test would otherwise show up in
        // the window of the next.
        for (const auto* key :
             {&SettingsKey::feedback_comment, &SettingsKey::feedback_comment_submitted, &SettingsKey::feedback_email,
              &SettingsKey::sentry_last_crash_event_id, &SettingsKey::sentry_last_crash_event_msg})
            SettingsStore::write(*key, QString());
        SettingsStore::write(SettingsKey::enable_crash_report, true);
    }
    QTemporaryDir dir;
    // Needs dir to be built first, because its path lies inside it.
    FeedbackClient client{dir.filePath(QStringLiteral("feedback"))};
    RecordingExchangePort port;
};
} // namespace

TEST_F(FeedBackWinTest, ShowsTheCrashOnlyWhenOneWasRecorded) {
    {
        // The inner scope destroys this window before the crash is written, so the one below is
        // built from the new settings.
        FeedBackWin window(client, port);
        window.show();
        EXPECT_TRUE(window.crashRow()->isHidden());
        // Has to be checked before the event loop runs, since the field is enabled from there
        // later.
        EXPECT_FALSE(window.emailField()->isEnabled()) << "editable a moment later";
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.emailField()->isEnabled(); }, 15000));
    }
    SettingsStore::write(SettingsKey::sentry_last_crash_event_id, QStringLiteral("0123456789abcdef0123456789abcdef"));
    SettingsStore::write(SettingsKey::sentry_last_crash_event_msg, QStringLiteral("⚠️ Crash on 1/2/27 9:00"));
    FeedBackWin window(client, port);
    window.show();
    EXPECT_FALSE(window.crashRow()->isHidden());
    EXPECT_EQ(window.crashMessage()->text(), QStringLiteral("⚠️ Crash on 1/2/27 9:00"));
}

TEST_F(FeedBackWinTest, SendsOnceAndKeepsTheTextInTheSettings) {
    SettingsStore::write(SettingsKey::sentry_last_crash_event_id, QStringLiteral("0123456789abcdef0123456789abcdef"));
    SettingsStore::write(SettingsKey::sentry_last_crash_event_msg, QStringLiteral("⚠️ Crash on today"));
    FeedBackWin window(client, port);
    window.show();
    EXPECT_FALSE(window.sendButton()->isEnabled()) << "nothing typed";
    window.commentEditor()->setPlainText(QStringLiteral("It stopped while exporting."));
    // The comment is stored while it is typed, before anything is sent.
    EXPECT_EQ(SettingsStore::read(SettingsKey::feedback_comment), QStringLiteral("It stopped while exporting."));
    ASSERT_TRUE(window.sendButton()->isEnabled());
    window.sendButton()->click();
    EXPECT_TRUE(window.sendButton()->text().contains(Texts::textSavedOnThisComputer()));
    EXPECT_TRUE(window.crashRow()->isHidden()) << "the crash was answered";
    // Kept on this computer, in the file the window names.
    const auto* file = window.findChild<QLabel*>(QStringLiteral("feedbackFile"));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->text(), QDir::toNativeSeparators(client.filePath()));
    QFile kept(client.filePath());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_TRUE(kept.readAll().contains("It stopped while exporting."));

    // A new window shows the sent text; sending it again is refused.
    FeedBackWin again(client, port);
    EXPECT_EQ(again.commentEditor()->toPlainText(), QStringLiteral("It stopped while exporting."));
    again.sendButton()->click();
    // The list holds this one alert, which also shows that the first send raised none.
    EXPECT_EQ(port.alerts, QStringList{Texts::textPleaseDoNotSubmitTheSameFeedback()});
}

TEST_F(FeedBackWinTest, ClosesWhenItsMarkChanges) {
    auto* window = new FeedBackWin(client, port);
    // Closing then deletes the window, so it is made with new and watched through a QPointer,
    // which turns null on deletion.
    window->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<FeedBackWin> guard(window);
    window->show();
    window->viewModel().setWinCloseMark(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return guard.isNull(); }, 15000));
}
