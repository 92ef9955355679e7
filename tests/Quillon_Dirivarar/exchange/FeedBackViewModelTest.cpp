// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/FeedBackViewModel.h"

#include "RecordingExchangePort.h"
#include "exchange/FeedbackClient.h"
#include "platform/settings/SettingsStore.h"
#include "platform/settings/UserDefaults.h"
#include "settings/SettingsKeys_General.h"
#include "texts/Texts.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

namespace {

// Sends feedback through the view model into a folder of the test's own and reads back the lines
// written there. The comment, the e-mail address and the id of the last crash pass through the
// settings, while sheets, alerts and events are recorded by the port. An accepted feedback belongs
// either to the recorded crash, which gives one line, or to a message event made for it, which
// gives two. The settings are shared by the process, so the fixture removes them after each test.
class FeedBackTest : public testing::Test {
protected:
    FeedBackTest() { SettingsStore::write(SettingsKey::enable_analytics, true); }
    ~FeedBackTest() override { UserDefaults::standard().removePersistentDomain(); }

    // Each line of the file is one JSON object. A line break inside a comment is escaped by JSON
    // and so doesn't split it. The empty piece after the last line break is skipped, and a file
    // that doesn't exist gives an empty list.
    QList<QJsonObject> lines() const {
        QList<QJsonObject> list;
        QFile file(client.filePath());
        if (file.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : file.readAll().split('\n')) {
                if (!line.isEmpty())
                    list << QJsonDocument::fromJson(line).object();
            }
        }
        return list;
    }
    // The model takes the comment from the settings, so it is stored there before the call.
    void submit(const QString& comment) {
        SettingsStore::write(SettingsKey::feedback_comment, comment);
        model.submitFeedback();
    }

    QTemporaryDir dir;
    // The members are initialised in this order: the client needs the folder, and the model needs
    // the client and the port.
    FeedbackClient client{dir.filePath(QStringLiteral("feedback"))};
    RecordingExchangePort port;
    FeedBackViewModel model{client, port};
};

} // namespace

TEST_F(FeedBackTest, BelongsToTheRecordedCrashFirstAndToItsOwnEventAfter) {
    // Mixed case on purpose: the line written below must hold the id in lower case.
    const QString crash = QStringLiteral("0123456789ABCDEF0123456789abcdef");
    SettingsStore::write(SettingsKey::sentry_last_crash_event_id, crash);
    SettingsStore::write(SettingsKey::feedback_email, QStringLiteral("me@example.org"));
    submit(QStringLiteral("It crashed\nwhen I pressed start"));
    EXPECT_EQ(model.state(), RFeedbackState::submitted);
    ASSERT_EQ(lines().size(), 1) << "no message event for a crash";
    const QJsonObject first = lines().first();
    EXPECT_EQ(first.value(QStringLiteral("eventId")).toString(), crash.toLower());
    EXPECT_EQ(first.value(QStringLiteral("comments")).toString(), QStringLiteral("It crashed\nwhen I pressed start"));
    EXPECT_EQ(first.value(QStringLiteral("email")).toString(), QStringLiteral("me@example.org"));
    const QString name = first.value(QStringLiteral("name")).toString();
    EXPECT_FALSE(QUuid::fromString(name).isNull()) << "the installation's random id";
    // The test never sets this id. After the submission it exists, and the written name is the
    // same.
    EXPECT_EQ(name, SettingsStore::read(SettingsKey::deviceUuid));
    EXPECT_TRUE(SettingsStore::read(SettingsKey::sentry_last_crash_event_id).isEmpty());
    EXPECT_EQ(port.events, QStringList{QStringLiteral("Submit Feedback")});

    // The crash is used up: the next feedback makes a one-line message event.
    SettingsStore::write(SettingsKey::feedback_email, QString());
    const QString longer = QStringLiteral("Line one of a long comment\nline two goes on and on past fifty characters");
    submit(longer);
    // One line from the first feedback, then the message event and the feedback that belongs to
    // it.
    ASSERT_EQ(lines().size(), 3);
    const QJsonObject message = lines().at(1);
    const QJsonObject second = lines().at(2);
    EXPECT_EQ(message.value(QStringLiteral("message")).toString(), FeedBackViewModel::summary(longer));
    // The comment is longer than 50 characters and has a line break, so both the cut and the
    // replacement of the break are needed.
    EXPECT_EQ(FeedBackViewModel::summary(longer).size(), 50);
    EXPECT_FALSE(FeedBackViewModel::summary(longer).contains(u'\n'));
    // The shared id is what ties the feedback to its message event.
    EXPECT_EQ(second.value(QStringLiteral("eventId")), message.value(QStringLiteral("eventId")));
    EXPECT_EQ(second.value(QStringLiteral("comments")).toString(), longer);
    EXPECT_TRUE(second.value(QStringLiteral("email")).toString().isEmpty());
}

TEST_F(FeedBackTest, RefusalsSendNothing) {
    // With crash reports off, the submission ends in a sheet and a request to show the privacy
    // settings.
    SettingsStore::write(SettingsKey::enable_crash_report, false);
    submit(QStringLiteral("hello"));
    EXPECT_EQ(port.sheets, QStringList{Texts::textPleaseEnableTheAllowErrorReportingOptionInTh()});
    EXPECT_TRUE(model.isPopupPrivacyView());

    SettingsStore::write(SettingsKey::enable_crash_report, true);
    submit(QString());
    EXPECT_EQ(model.state(), RFeedbackState::idle);

    submit(QStringLiteral("hello"));
    EXPECT_EQ(model.state(), RFeedbackState::submitted);
    // The same text as the last accepted one, so it is refused with an alert.
    submit(QStringLiteral("hello"));
    EXPECT_EQ(port.alerts, QStringList{Texts::textPleaseDoNotSubmitTheSameFeedback()});
    submit(QStringLiteral("hello!"));
    // Two submissions were accepted, each with a message event and a feedback line, which makes
    // four. The three refused ones add nothing.
    EXPECT_EQ(lines().size(), 4) << "one changed character lets it through";
}

TEST_F(FeedBackTest, AFailedDeliveryIsToldAndNotMarkedSubmitted) {
    // This is the path the client was given as its folder, so nothing can be written below it.
    QFile blocker(dir.filePath(QStringLiteral("feedback")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    SettingsStore::write(SettingsKey::sentry_last_crash_event_id, QStringLiteral("0123456789abcdef0123456789abcdef"));
    submit(QStringLiteral("hello"));
    EXPECT_EQ(model.state(), RFeedbackState::idle);
    EXPECT_EQ(port.errorAlerts.size(), 1);
    // Were the comment marked as submitted, a second try with the same text would be refused as a
    // repetition.
    EXPECT_TRUE(SettingsStore::read(SettingsKey::feedback_comment_submitted).isEmpty());
    EXPECT_FALSE(SettingsStore::read(SettingsKey::sentry_last_crash_event_id).isEmpty()) << "the crash stays recorded";
    EXPECT_TRUE(port.events.isEmpty());
}
