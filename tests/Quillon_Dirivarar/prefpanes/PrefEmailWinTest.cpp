// SPDX-License-Identifier: GPL-3.0-or-later
// The e-mail settings window against a loopback SMTP server: its fields, the
// test mail and its outcome per window, and servers that refuse.
#include "../exchange/LoopbackSmtpServer.h"

#include "exchange/MailKit.h"
#include "platform/settings/SettingsStore.h"
#include "prefpanes/views/PrefEmailWin.h"
#include "settings/SettingsKeys_Automation.h"
#include "shared/ui/UiColors.h"
#include "support/TestWork.h"
#include "texts/Texts.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Sends real test mails from the settings window to an SMTP server inside the test process and
// checks the outcome shown in each window. SetUp starts the server and points the stored settings
// at it, so a test changes only the setting or server switch it is about, then opens a window and
// starts the mail. Sending runs in the background: a window goes to the sending state at once, and
// waitDone runs the event loop until it leaves it. All windows of a test share one mail kit but
// must keep their results apart.
class PrefEmailWinTest : public testing::Test {
protected:
    void SetUp() override {
        UserDefaults::standard().removePersistentDomain();
        // The server has to listen before its port can be stored below; without it no test here
        // makes sense, so the ASSERT ends the test.
        ASSERT_TRUE(server.listen());
        SettingsStore::write(SettingsKey::smtp_host, QStringLiteral("127.0.0.1"));
        SettingsStore::write(SettingsKey::smtp_port, QString::number(server.port()));
        SettingsStore::write(SettingsKey::smtp_account, QStringLiteral("robot"));
        SettingsStore::write(SettingsKey::smtp_pass, QStringLiteral("s3cret"));
        SettingsStore::write(SettingsKey::smtp_from, QStringLiteral("robot@example.org"));
        SettingsStore::write(SettingsKey::smtp_from_name, QStringLiteral("Quillon"));
    }
    // The password is kept apart from the plain settings, so the wipe in SetUp would not remove
    // it; it is emptied here by its own key.
    void TearDown() override { SettingsStore::write(SettingsKey::smtp_pass, QString()); }

    // Any state but sending counts as done, idle included. If the test mail never started, this
    // returns true at once, and the check of the state after it has to catch that.
    static bool waitDone(PrefEmailWin& window) {
        return QTest::qWaitFor([&] { return window.viewModel().mailState() != RSendMailState::sending; }, 20000);
    }
    // A snapshot of the six stored values, compared before and after a failed mail.
    static QStringList settings() {
        return {SettingsStore::read(SettingsKey::smtp_host),    SettingsStore::read(SettingsKey::smtp_port),
                SettingsStore::read(SettingsKey::smtp_account), SettingsStore::read(SettingsKey::smtp_pass),
                SettingsStore::read(SettingsKey::smtp_from),    SettingsStore::read(SettingsKey::smtp_from_name)};
    }
    static QColor resultColour(PrefEmailWin& window) {
        return window.content()->resultLabel()->palette().color(QPalette::WindowText);
    }

    LoopbackSmtpServer server;
    TestWork work;
    // Built on the runner of the work object, so it is declared after it and destroyed before it.
    MailKit mail{work.runner()};
};

} // namespace

TEST_F(PrefEmailWinTest, TheFieldsShowAndStoreTheSettingsAndThePasswordStaysInTheKeychain) {
    PrefEmailWin window(mail);
    PrefEmailView& view = *window.content();
    EXPECT_EQ(window.frameAutosaveName(), window.windowTitle() + " Window 7");
    EXPECT_EQ(view.hostField()->text(), "127.0.0.1");
    EXPECT_EQ(view.passwordField()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(window.viewModel().mailState(), RSendMailState::idle);
    EXPECT_TRUE(view.resultLabel()->text().isEmpty());

    view.fromNameField()->clear();
    QTest::keyClicks(view.fromNameField(), "Ann");
    view.passwordField()->clear();
    QTest::keyClicks(view.passwordField(), "n3w-pass");
    QTest::keyClick(view.passwordField(), Qt::Key_Return);
    EXPECT_EQ(SettingsStore::read(SettingsKey::smtp_from_name), "Ann");
    EXPECT_EQ(SettingsStore::read(SettingsKey::smtp_pass), "n3w-pass");
    EXPECT_FALSE(view.passwordWarning()->isVisibleTo(&window));
    // The raw bytes of the settings file are searched, which would also find the password under
    // some other key. If there is no file, there is nothing to search.
    QFile file(UserDefaults::standard().filePath());
    if (file.open(QIODevice::ReadOnly)) {
        EXPECT_FALSE(file.readAll().contains("n3w-pass"));
    }
    // The password's own key must be missing from the plain store too, whether or not the file has
    // been written yet.
    EXPECT_FALSE(UserDefaults::standard().persistentObject(SettingsKey::smtp_pass.name()));
}

TEST_F(PrefEmailWinTest, APasswordLeftAmongThePlainSettingsMovesToTheKeychain) {
    // Empties the protected place first, so the password found later can only have come from the
    // plain settings.
    SettingsStore::write(SettingsKey::smtp_pass, QString());
    // Written by the key's name, past the typed setting, which would have put it in the protected
    // place.
    UserDefaults::standard().setObject(SettingsKey::smtp_pass.name(), QStringLiteral("old-pass"));
    PrefEmailWin window(mail);
    EXPECT_EQ(SettingsStore::read(SettingsKey::smtp_pass), "old-pass");
    // It is a move and not a copy: the readable value must be gone.
    EXPECT_FALSE(UserDefaults::standard().persistentObject(SettingsKey::smtp_pass.name()));
    EXPECT_EQ(window.content()->passwordField()->text(), "old-pass");
}

TEST_F(PrefEmailWinTest, ASuccessfulTestShowsTheAddressInGreenAndReturnStartsIt) {
    PrefEmailWin window(mail);
    QTest::keyClick(window.content()->hostField(), Qt::Key_Return);
    // Checked without running the event loop, so the state changes within the key press, and the
    // button is hidden before a second press could start another mail.
    EXPECT_EQ(window.viewModel().mailState(), RSendMailState::sending);
    EXPECT_FALSE(window.content()->testButton()->isVisibleTo(&window)) << "one test at a time";
    ASSERT_TRUE(waitDone(window));
    EXPECT_EQ(window.viewModel().mailState(), RSendMailState::finished);
    EXPECT_EQ(window.viewModel().mailSuccessTo(), "robot@example.org");
    EXPECT_EQ(window.content()->resultLabel()->text(),
              QStringLiteral("🎉 ") + Texts::textSuccessSentTo() + " robot@example.org");
    EXPECT_NE(resultColour(window), UiColors::systemRed());
    EXPECT_TRUE(window.content()->testButton()->isVisibleTo(&window));
    // Exactly one message, so the Return did not start the test twice.
    ASSERT_EQ(server.messages.size(), 1);
    EXPECT_TRUE(server.messages.first().contains("Subject: Quillon " + Texts::textMailTest().toUtf8()));
}

TEST_F(PrefEmailWinTest, ARefusingServerGivesARedErrorAndKeepsTheSettings) {
    struct Case {
        const char* name;
        const char* host;
        bool offerStartTls;
        bool refuseLogin;
        // The command at which the server hangs up; empty means that it does not.
        QByteArray closeOn;
    };
    const Case cases[] = {
        // Not this computer by its name, so TLS is required; the server refuses it.
        {"STARTTLS refused", "mail.localhost", true, false, {}},
        {"login rejected", "127.0.0.1", false, true, {}},
        {"closed after the greeting", "127.0.0.1", false, false, "EHLO"},
        {"closed before the mail", "127.0.0.1", false, false, "MAIL"},
    };
    for (const Case& c : cases) {
        // One server serves all the cases, so each switch is set every time and the commands are
        // cleared; otherwise a case would inherit the refusal of the one before.
        server.offerStartTls = c.offerStartTls;
        server.refuseLogin = c.refuseLogin;
        server.closeOn = c.closeOn;
        server.commands.clear();
        SettingsStore::write(SettingsKey::smtp_host, QString::fromLatin1(c.host));
        // Taken after the host is written, so that only changes made by the window or the mail can
        // make a difference.
        const QStringList before = settings();
        PrefEmailWin window(mail);
        window.content()->testButton()->click();
        ASSERT_TRUE(waitDone(window)) << c.name;
        EXPECT_EQ(window.viewModel().mailState(), RSendMailState::error) << c.name;
        ASSERT_TRUE(window.viewModel().mailError()) << c.name;
        EXPECT_FALSE(window.content()->resultLabel()->text().isEmpty()) << c.name;
        // The label shows the error's own text, so each kind of failure can be told from the
        // others.
        EXPECT_EQ(window.content()->resultLabel()->text(), window.viewModel().mailError()->localizedDescription());
        EXPECT_EQ(resultColour(window), UiColors::systemRed()) << c.name;
        EXPECT_EQ(settings(), before) << c.name;
        EXPECT_EQ(window.content()->hostField()->text(), QString::fromLatin1(c.host));
        // The messages are not cleared between cases; none of the four may deliver one, so the
        // list stays empty to the end.
        EXPECT_TRUE(server.messages.isEmpty()) << c.name;
        for (const QString& command : server.commands) {
            // This matters only where the server offers STARTTLS and then refuses it: going on to
            // AUTH would send the password over the unencrypted connection.
            if (c.offerStartTls) {
                EXPECT_FALSE(command.startsWith("AUTH")) << "no password in the clear";
            }
        }
    }
}

TEST_F(PrefEmailWinTest, APortOutsideTheRangeIsNamedInTheResult) {
    // The spaces are not part of the fault: the number is 70000, above the highest port 65535. The
    // text must stay in the settings exactly as typed, so the user can correct it.
    SettingsStore::write(SettingsKey::smtp_port, QStringLiteral(" 70000 "));
    PrefEmailWin window(mail);
    window.content()->testButton()->click();
    ASSERT_TRUE(waitDone(window));
    EXPECT_EQ(window.viewModel().mailState(), RSendMailState::error);
    EXPECT_TRUE(window.content()->resultLabel()->text().contains("70000"));
    EXPECT_EQ(SettingsStore::read(SettingsKey::smtp_port), " 70000 ") << "kept as typed";
    // Leaves time for a late connection, so the empty command list means that none was made.
    QTest::qWait(50);
    EXPECT_TRUE(server.commands.isEmpty()) << "nothing goes out through another port";
}

TEST_F(PrefEmailWinTest, EachWindowShowsItsOwnResult) {
    PrefEmailWin first(mail);
    first.content()->testButton()->click();
    // An ASSERT, because the test is about two windows whose mails overlap; if the first had not
    // started, the rest would prove nothing.
    ASSERT_EQ(first.viewModel().mailState(), RSendMailState::sending);
    PrefEmailWin second(mail);
    EXPECT_EQ(second.viewModel().mailState(), RSendMailState::idle) << "a new window starts idle";
    // The first test has read its settings; the second one fails on its own.
    SettingsStore::write(SettingsKey::smtp_port, QStringLiteral("0"));
    second.content()->testButton()->click();
    ASSERT_TRUE(waitDone(second));
    ASSERT_TRUE(waitDone(first));
    // The two outcomes differ on purpose: if the windows shared a state through the mail kit, one
    // of them would show the other's result.
    EXPECT_EQ(first.viewModel().mailState(), RSendMailState::finished);
    EXPECT_EQ(second.viewModel().mailState(), RSendMailState::error);
    EXPECT_TRUE(first.content()->resultLabel()->text().contains("robot@example.org"));
    EXPECT_TRUE(second.content()->resultLabel()->text().contains(Texts::textTheSmtpPortMustBeFrom1To65535()));
}

TEST_F(PrefEmailWinTest, AWindowClosedDuringItsTestLeavesTheOtherItsResult) {
    // The window is on the heap because it deletes itself on close; the QPointer turns null when
    // that has happened.
    QPointer<PrefEmailWin> closing = new PrefEmailWin(mail);
    closing->setAttribute(Qt::WA_DeleteOnClose);
    closing->show();
    PrefEmailWin staying(mail);
    closing->content()->testButton()->click();
    staying.content()->testButton()->click();
    ASSERT_EQ(closing->viewModel().mailState(), RSendMailState::sending);
    closing->close();
    // Closing only schedules the deletion, so the event loop must run before the pointer turns
    // null. The window's mail was still being sent when it closed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return closing.isNull(); }));
    // The remaining window must get its result even though the other one, which used the same mail
    // kit, is gone.
    ASSERT_TRUE(waitDone(staying));
    EXPECT_EQ(staying.viewModel().mailState(), RSendMailState::finished);
    // The closed window's mail is not cancelled: both reach the server.
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.messages.size() == 2; }, 20000));
    // Closing a window in the middle of its test leaves the stored settings as they were.
    EXPECT_EQ(SettingsStore::read(SettingsKey::smtp_host), "127.0.0.1");
}
