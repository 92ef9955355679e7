// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/MailKit.h"

#include "LoopbackSmtpServer.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Automation.h"
#include "support/TestWork.h"
#include "texts/Texts.h"
#include "velkkit/CancelToken.h"
#include "velkkit/FileWrite.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <curl/curl.h>

#include <atomic>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

namespace {

// Sends mails through the mail kit and the client below it to a server on the loopback address,
// then checks what the server received and what the completion was told. The fixture points the
// SMTP settings at that server, and each test bends a setting or a switch of the server for its
// case. Server and test share one thread, so a test has to keep the event loop turning while a
// mail is on its way. Three parts need no sending: the choice of address and encryption, the
// building of headers, and the wording of errors.
struct Outcome {
    bool done = false;
    RSendMailState state = RSendMailState::idle;
    std::optional<DomainError> error;
    std::optional<QString> to;
};

// The runner comes from the test's work object, which is declared before the mail kit and so
// outlives it.
class MailKitTest : public testing::Test {
protected:
    // The port differs from run to run, so it is written after the server has begun to listen. The
    // numeric loopback address on such a port doesn't require TLS, which this server can't offer.
    void SetUp() override {
        ASSERT_TRUE(server.listen());
        SettingsStore::write(SettingsKey::smtp_host, QStringLiteral("127.0.0.1"));
        SettingsStore::write(SettingsKey::smtp_port, QString::number(server.port()));
        SettingsStore::write(SettingsKey::smtp_account, QStringLiteral("robot"));
        SettingsStore::write(SettingsKey::smtp_pass, QStringLiteral("s3cret"));
        SettingsStore::write(SettingsKey::smtp_from, QStringLiteral("robot@example.org"));
        SettingsStore::write(SettingsKey::smtp_from_name, QStringLiteral("Quillon"));
    }

    // Starts a mail and returns when its completion has been called. The loop in qWaitFor also
    // lets the server answer; simply blocking here would leave the client without a greeting. If
    // nothing ends within 20 seconds, a failure is recorded and the untouched outcome is returned.
    Outcome send(const QString& to, const QString& subject, const std::optional<QUrl>& attachment = std::nullopt) {
        Outcome outcome;
        // The second line starts with a dot, which the client has to double on the way out.
        mail.sendMail(to, subject, QStringLiteral("Body line\n.dot line"), attachment,
                      [&](RSendMailState state, const std::optional<DomainError>& error) {
                          outcome = {true, state, error, std::nullopt};
                      });
        EXPECT_TRUE(QTest::qWaitFor([&] { return outcome.done; }, 20000));
        return outcome;
    }

    LoopbackSmtpServer server;
    TestWork work;
    MailKit mail{work.runner()};
};

// Picks the recipient commands out of all that was received, in their order.
QStringList recipientsOf(const QStringList& commands) {
    QStringList list;
    for (const QString& c : commands) {
        if (c.startsWith(QStringLiteral("RCPT TO:")))
            list << c;
    }
    return list;
}

} // namespace

TEST(SmtpTransport, TlsFromTheStartOnlyOn465AndStartTlsElsewhere) {
    struct Case {
        QString host, port, url;
        bool requireTls;
    };
    const QList<Case> cases{
        {"mail.example.org", "465", "smtps://mail.example.org:465/localhost", true},
        {"mail.example.org", "+465", "smtps://mail.example.org:465/localhost", true},
        {"mail.example.org", "", "smtp://mail.example.org:587/localhost", true},
        {"mail.example.org", "abc", "smtp://mail.example.org:587/localhost", true},
        {"mail.example.org", "2525", "smtp://mail.example.org:2525/localhost", true},
        {"127.0.0.1", "2525", "smtp://127.0.0.1:2525/localhost", false},
        {"localhost", "465", "smtps://localhost:465/localhost", true},
        {"::1", "25", "smtp://[::1]:25/localhost", false},
    };
    for (const Case& c : cases) {
        SettingsStore::write(SettingsKey::smtp_host, c.host);
        SettingsStore::write(SettingsKey::smtp_port, c.port);
        const auto t = SmtpClient::transport(ServiceSettings::smtpConnection());
        EXPECT_EQ(t.url, c.url) << c.host.toStdString() << " " << c.port.toStdString();
        EXPECT_EQ(t.requireTls, c.requireTls) << c.url.toStdString();
        EXPECT_EQ(t.connectTimeoutSeconds, 10);
    }
}

TEST(SmtpHeaders, NoHeaderCanBeAddedThroughATextAndOthersAreEncoded) {
    // The carriage return and the line feed each become a blank, hence two blanks. The text stays
    // on one line, so Bcc is part of the value and not a header.
    EXPECT_EQ(SmtpClient::headerText(QStringLiteral("Hi\r\nBcc: evil@example.org")), "Hi  Bcc: evil@example.org");
    // Text outside ASCII is sent as a base64 encoded word that names its character set.
    EXPECT_EQ(SmtpClient::headerText(QStringLiteral("Café")),
              "=?UTF-8?B?" + QStringLiteral("Café").toUtf8().toBase64() + "?=");
    // The name is put in quotes, so quotes inside it get a backslash.
    EXPECT_EQ(SmtpClient::mailbox({QStringLiteral("A \"B\""), QStringLiteral("a@b.org")}), "\"A \\\"B\\\"\" <a@b.org>");
    // In turn: empty, no at sign, a blank, two at signs, brackets already there, and a line break
    // that would start a second command.
    for (const char* bad : {"", "a", "a b@c.org", "a@b@c", "<a@b.org>", "a@b.org\r\nRCPT TO:<x@y>"})
        EXPECT_FALSE(SmtpClient::isUsableAddress(QString::fromUtf8(bad))) << bad;
    EXPECT_TRUE(SmtpClient::isUsableAddress(QStringLiteral("first.last+tag@mail.example.org")));
}

TEST_F(MailKitTest, SendsToEveryRecipientWithTheAttachment) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("my result.srt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1\n00:00:00,000 --> 00:00:01,000\nHello\n");
    file.close();
    // Built by hand so that the blank in the name arrives as %20 while the slashes stay. The file
    // can be opened only if the path is decoded again.
    const QUrl attachment(QStringLiteral("file://") + QString::fromLatin1(QUrl::toPercentEncoding(path, "/")));
    ASSERT_TRUE(attachment.toString(QUrl::FullyEncoded).contains(QStringLiteral("my%20result")));

    // The list is split at semicolons, empty pieces are skipped and blanks are trimmed. The piece
    // that is no address is left out without failing the mail, so two recipients remain.
    const Outcome outcome = send(QStringLiteral("a@example.org;; b@example.org ;not an address;"),
                                 QStringLiteral("Fertig: Überblick"), attachment);
    ASSERT_EQ(outcome.state, RSendMailState::finished)
        << (outcome.error ? outcome.error->localizedDescription().toStdString() : "");
    EXPECT_FALSE(outcome.error);
    EXPECT_EQ(recipientsOf(server.commands),
              (QStringList{QStringLiteral("RCPT TO:<a@example.org>"), QStringLiteral("RCPT TO:<b@example.org>")}));
    EXPECT_EQ(server.commands.value(0), QStringLiteral("EHLO localhost"));
    // The login is an empty first field, a zero byte, the account, a zero byte and the password: 1
    // + 5 + 1 + 6 = 13 bytes. The length has to be given, as the text would otherwise end at its
    // first zero byte.
    EXPECT_EQ(server.login, QByteArray("\0robot\0s3cret", 13));
    ASSERT_EQ(server.messages.size(), 1);
    const QByteArray data = server.messages.first();
    EXPECT_TRUE(data.contains("From: \"Quillon\" <robot@example.org>"));
    EXPECT_TRUE(data.contains("Subject: =?UTF-8?B?" + QStringLiteral("Fertig: Überblick").toUtf8().toBase64() + "?="));
    EXPECT_TRUE(data.contains("application/octet-stream"));
    EXPECT_TRUE(data.contains("filename=\"my result.srt\""));
    // The 38 bytes of the file make 52 base64 characters. The first 40 are compared, which cover
    // its first 30 bytes.
    EXPECT_TRUE(data.contains(QByteArray("1\n00:00:00,000 --> 00:00:01,000\nHello\n").toBase64().left(40)));
}

TEST_F(MailKitTest, NoUsableRecipientIsAnErrorAndNothingIsSent) {
    // Nothing at all, separators alone, a blank between separators, and a text that is no address
    // all end in the same message.
    for (const char* to : {"", ";;;", " ; ", "not-an-address"}) {
        const Outcome outcome = send(QString::fromUtf8(to), QStringLiteral("Subject"));
        EXPECT_EQ(outcome.state, RSendMailState::error) << to;
        ASSERT_TRUE(outcome.error) << to;
        EXPECT_EQ(outcome.error->localizedDescription(), Texts::textPleaseEnterAnMailToAddress());
    }
    // Gives a connection started by mistake the time to show up before the list is checked.
    QTest::qWait(50);
    EXPECT_TRUE(server.commands.isEmpty());
}

TEST_F(MailKitTest, FailuresReachTheCompletion) {
    server.refusedRecipients.insert("nobody@example.org");
    // The one recipient is refused, so the client never gets as far as sending the content.
    Outcome refused = send(QStringLiteral("nobody@example.org"), QStringLiteral("Subject"));
    EXPECT_EQ(refused.state, RSendMailState::error);
    ASSERT_TRUE(refused.error);
    EXPECT_FALSE(refused.error->localizedDescription().isEmpty());
    EXPECT_TRUE(server.messages.isEmpty());

    QTemporaryDir dir;
    // The file doesn't exist, and the mail must fail as a whole and not go out without its
    // attachment.
    Outcome missing = send(QStringLiteral("a@example.org"), QStringLiteral("Subject"),
                           QUrl::fromLocalFile(dir.filePath(QStringLiteral("gone.srt"))));
    EXPECT_EQ(missing.state, RSendMailState::error);
    EXPECT_TRUE(server.messages.isEmpty());

    // Port 1 stands for a port without a server; should the test's own server have it, port 2 is
    // taken.
    SettingsStore::write(SettingsKey::smtp_port, QString::number(server.port() == 1 ? 2 : 1));
    Outcome unreachable = send(QStringLiteral("a@example.org"), QStringLiteral("Subject"));
    EXPECT_EQ(unreachable.state, RSendMailState::error);
}

// Why a mail could not be sent is said in the program's words; the mail
// client's English and the server's answer go to the log.
TEST_F(MailKitTest, WhySendingFailedIsSaidInTheProgramsWordsAndTheClientsGoesToTheLog) {
    QStringList logged;
    // The log function is set for the whole process and refers to a local list, so it has to be
    // taken off again at the end of this test.
    FileWrite::setReasonLog([&](const QString& line) { logged << line; });
    const struct {
        const char* what;
        std::function<void()> arrange;
        QString said;
    } cases[] = {
        {"a refused recipient", [&] { server.refusedRecipients.insert("nobody@example.org"); },
         Texts::textTheMailServerRefusedTheMessageOrTheConnectio()},
        {"a refused login", [&] { server.refuseLogin = true; },
         Texts::textTheMailServerRefusedTheUserNameOrThePassword()},
        {"a connection dropped", [&] { server.closeOn = "MAIL"; },
         Texts::textTheMailServerRefusedTheMessageOrTheConnectio()},
        {"no server at the port",
         [&] { SettingsStore::write(SettingsKey::smtp_port, QString::number(server.port() == 1 ? 2 : 1)); },
         Texts::textTheServerAtTheAddressRefusedTheConnection()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        // Emptied for each row, so that a line logged for an earlier failure can't satisfy this
        // check.
        logged.clear();
        const Outcome outcome = send(QStringLiteral("nobody@example.org"), QStringLiteral("Zoë's l'été"));
        ASSERT_TRUE(outcome.error);
        EXPECT_EQ(outcome.error->localizedDescription(), c.said);
        ASSERT_FALSE(logged.isEmpty());
        // The error carries the client's own code, from which its English text is looked up and
        // searched for in the log.
        const QString english = QString::fromUtf8(curl_easy_strerror(CURLcode(outcome.error->code())));
        EXPECT_TRUE(logged.join(u'\n').contains(english)) << logged.join(u'\n').toStdString();
        // Takes back what the row set on the server, so that each row meets a single fault.
        server.refusedRecipients.clear();
        server.refuseLogin = false;
        server.closeOn.clear();
    }
    EXPECT_TRUE(server.messages.isEmpty());
    // Every code the client has, none in its English.
    for (int code = 1; code < CURL_LAST; ++code) {
        const QString english = QString::fromUtf8(curl_easy_strerror(CURLcode(code)));
        EXPECT_FALSE(SmtpClient::curlErrorInWords(code).contains(english)) << english.toStdString();
    }
    FileWrite::setReasonLog({});
}

TEST_F(MailKitTest, APortOutsideTheRangeIsNamedAndNothingIsSent) {
    // Zero, a number above 65535, a negative one, and one too large for a 64-bit integer. The last
    // shows that an overflow counts as out of range and not as an unreadable text.
    for (const char* port : {"0", " 70000 ", "-25", "99999999999999999999"}) {
        SettingsStore::write(SettingsKey::smtp_port, QString::fromLatin1(port));
        // The field holds what was typed, without the blanks around it, so that the message can
        // name it.
        EXPECT_EQ(ServiceSettings::smtpConnection().portOutOfRange, QString::fromLatin1(port).trimmed()) << port;
        const Outcome outcome = send(QStringLiteral("a@example.org"), QStringLiteral("Subject"));
        EXPECT_EQ(outcome.state, RSendMailState::error) << port;
        ASSERT_TRUE(outcome.error) << port;
        EXPECT_TRUE(outcome.error->localizedDescription().contains(QString::fromLatin1(port).trimmed())) << port;
    }
    // An empty or unreadable port isn't out of range, as it falls back to the default, and blanks
    // around a valid number do no harm.
    for (const char* port : {"", "abc", " 2525 "}) {
        SettingsStore::write(SettingsKey::smtp_port, QString::fromLatin1(port));
        EXPECT_FALSE(ServiceSettings::smtpConnection().portOutOfRange) << port;
    }
    QTest::qWait(50);
    EXPECT_TRUE(server.commands.isEmpty());
}

// Runs twice against a server without TLS: first it doesn't offer STARTTLS, then it offers it and
// answers with a refusal. Both times the client must give up before the login.
TEST_F(MailKitTest, RequiredTlsIsNeverDroppedForPlainText) {
    for (const bool offered : {false, true}) {
        server.offerStartTls = offered;
        server.commands.clear();
        // Filled in by hand, since for a loopback address the settings would give a transport that
        // doesn't require TLS.
        SmtpClient::Transport t;
        t.url = QStringLiteral("smtp://127.0.0.1:%1/localhost").arg(server.port());
        t.requireTls = true;
        SmtpClient::Message message;
        message.from = {QString(), QStringLiteral("robot@example.org")};
        message.to = {{QString(), QStringLiteral("a@example.org")}};
        // Written by the sending thread and read by this one while it waits, hence atomic.
        std::atomic<bool> thrown = false;
        std::atomic<bool> ended = false;
        // The server answers on this thread while the client waits on its own.
        std::thread sender([&] {
            try {
                // This call blocks until the mail has ended and reports failure by throwing. On
                // the test's thread it would keep the server from answering.
                SmtpClient::send(t, QStringLiteral("robot"), QStringLiteral("s3cret"), message, CancelToken());
            } catch (const DomainError&) {
                thrown = true;
            }
            ended = true;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return ended.load(); }, 20000));
        // The thread refers to local variables, so it must have ended before they go out of scope.
        sender.join();
        EXPECT_TRUE(thrown) << offered;
        for (const QString& command : server.commands) {
            EXPECT_FALSE(command.startsWith(QStringLiteral("AUTH"))) << "the password never goes out in the clear";
            EXPECT_FALSE(command.startsWith(QStringLiteral("MAIL")));
        }
        // The command is sent just when the server offered it; without the offer the client stops
        // after the greeting exchange.
        EXPECT_EQ(server.commands.contains(QStringLiteral("STARTTLS")), offered);
    }
}

// The sender address is also the recipient, and the completion passes it on as a third value.
// Without a sender the call is refused.
TEST_F(MailKitTest, TestMailGoesFromTheSenderToTheSender) {
    Outcome outcome;
    mail.sendTestMail(
        [&](RSendMailState state, const std::optional<DomainError>& error, const std::optional<QString>& to) {
            outcome = {true, state, error, to};
        });
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.done; }, 20000));
    EXPECT_EQ(outcome.state, RSendMailState::finished);
    EXPECT_EQ(outcome.to, QStringLiteral("robot@example.org"));
    EXPECT_EQ(recipientsOf(server.commands), QStringList{QStringLiteral("RCPT TO:<robot@example.org>")});
    ASSERT_EQ(server.messages.size(), 1);
    EXPECT_TRUE(server.messages.first().contains("Subject: Quillon " + Texts::textMailTest().toUtf8()));

    SettingsStore::write(SettingsKey::smtp_from, QString());
    // Reset so that the done flag of the first mail can't pass for that of the second.
    outcome = {};
    mail.sendTestMail(
        [&](RSendMailState state, const std::optional<DomainError>& error, const std::optional<QString>& to) {
            outcome = {true, state, error, to};
        });
    // There is no wait here: the completion has to be called before sendTestMail returns.
    ASSERT_TRUE(outcome.done) << "refused before anything is sent";
    EXPECT_EQ(outcome.state, RSendMailState::error);
    EXPECT_FALSE(outcome.to);
}
