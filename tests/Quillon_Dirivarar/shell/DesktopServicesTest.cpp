// SPDX-License-Identifier: GPL-3.0-or-later
// Analytics and crash reporting kept on this computer, the launch ping, the
// tray title, the toolbar's items, sharing and the desktop entry.
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "shell/AppAnalytics.h"
#include "shell/DesktopEntry.h"
#include "shell/MTrack.h"
#include "shell/MainWindowItems.h"
#include "shell/ShareManager.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLocale>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

// These tests drive the analytics, crash and desktop helpers through their public calls and
// compare the text, settings or files that come out. The fixture hands MTrack a lambda that
// appends each line it emits to a list, so nothing has to be sent to see an event. Several MTrack
// objects on the same temporary folder play successive runs of the app, and the session marker in
// that folder carries the outcome of one run to the next. The switches and crash values live in
// the shared SettingsStore, so they must be set before the setup() call that reads them.
class MTrackTest : public testing::Test {
protected:
    // SettingsStore is reached through static calls, so a value left by one test would be seen by
    // the next. The crash id and message are emptied here because the destructor puts back only
    // the two switches.
    MTrackTest() {
        SettingsStore::write(SettingsKey::enable_analytics, true);
        SettingsStore::write(SettingsKey::enable_crash_report, true);
        SettingsStore::write(SettingsKey::sentry_last_crash_event_id, QString());
        SettingsStore::write(SettingsKey::sentry_last_crash_event_msg, QString());
    }
    ~MTrackTest() override {
        SettingsStore::write(SettingsKey::enable_analytics, true);
        SettingsStore::write(SettingsKey::enable_crash_report, true);
    }
    // Splitting at the quotes leaves the event name as field 1: in a line starting usage event
    // "First Start", field 0 is the text before the first quote. Breadcrumbs and other lines are
    // passed over.
    QStringList events() const {
        QStringList names;
        for (const QString& line : lines)
            if (line.startsWith(QStringLiteral("usage event ")))
                names << line.section(QLatin1Char('"'), 1, 1);
        return names;
    }
    QStringList lines;
    // Declared after lines, because the lambda writes to it: members are built in order and
    // destroyed in reverse, so the list exists for as long as the tracker does.
    MTrack track{[this](const QString& line) { lines << line; }};
    QTemporaryDir folder;
};

} // namespace

// The second argument of setup() decides the opening event: true gives First Start, false gives
// Session Start. The repeated trackOnce() adds no line, so four names come from five calls and the
// setup.
TEST_F(MTrackTest, SendsTheLaunchEventAndEachOnceEventOnce) {
    track.setup(folder.path(), true, 1);
    track.trackOnce(MTrackEvent::toggleProjectGroup);
    track.trackOnce(MTrackEvent::toggleProjectGroup);
    track.trackOnce(MTrackEvent::welcomeSkip);
    track.track(QStringLiteral("Start Record Mic"), {{QStringLiteral("engine"), QStringLiteral("whisper")}});
    EXPECT_EQ(events(), (QStringList{"First Start", "Toggle Project Group", "Welcome Skip", "Start Record Mic"}));
    // Every event carries the super properties.
    EXPECT_TRUE(lines.last().contains(QStringLiteral("\"MApp Pack\":\"UNI\""))) << lines.last().toStdString();
    // The event's own properties travel in the same line as the super properties and do not
    // replace them.
    EXPECT_TRUE(lines.last().contains(QStringLiteral("\"engine\":\"whisper\"")));

    MTrack later{[this](const QString& line) { lines << line; }};
    // Emptied before the second setup(), so that the comparison sees the events of the later run
    // alone.
    lines.clear();
    later.setup(folder.path(), false, 2);
    EXPECT_EQ(events(), QStringList{"Session Start"});
}

TEST_F(MTrackTest, AnalyticsOffSendsNothingAndSpendsOnceEvents) {
    SettingsStore::write(SettingsKey::enable_analytics, false);
    const auto result = track.setup(folder.path(), true, 1);
    EXPECT_FALSE(result.analytics);
    // With analytics off at setup, no super properties are gathered either.
    EXPECT_TRUE(track.superProperties().isEmpty());
    track.trackOnce(MTrackEvent::rateRequest);
    track.track(MTrackEvent::submitFeedback);
    SettingsStore::write(SettingsKey::enable_analytics, true);
    // Offered while off: spent for the run.
    track.trackOnce(MTrackEvent::rateRequest);
    // A plain event is not spent by being offered while off. The switch is consulted at each call,
    // so this one goes out without another setup().
    track.track(MTrackEvent::submitFeedback);
    EXPECT_EQ(events(), QStringList{"Submit Feedback"});
}

TEST_F(MTrackTest, AnUncleanEndOfTheLastRunFillsTheCrashSettings) {
    // Written before setup(), which puts the device id and its third argument into the breadcrumb:
    // dev-1 and 4 here.
    SettingsStore::write(SettingsKey::deviceUuid, QStringLiteral("dev-1"));
    auto first = track.setup(folder.path(), true, 4);
    EXPECT_FALSE(first.crashedLastRun);
    EXPECT_TRUE(lines.contains(QStringLiteral("breadcrumb [app.pelloran] device: dev-1 stimes: 4")));
    EXPECT_TRUE(QFile::exists(track.sessionMarkerPath()));

    // The run ends without endSession() (killed) two hours ago, at its last
    // heartbeat: the next launch finds its marker and tells that time, not its own.
    const QDateTime killed = QDateTime::currentDateTime().addSecs(-2 * 3600);
    {
        // setFileTime() works only on an open file. ReadWrite keeps the marker's content, where
        // WriteOnly alone would truncate it.
        QFile marker(track.sessionMarkerPath());
        ASSERT_TRUE(marker.open(QIODevice::ReadWrite));
        ASSERT_TRUE(marker.setFileTime(killed, QFileDevice::FileModificationTime));
    }
    MTrack next{[](const QString&) {}};
    const auto second = next.setup(folder.path(), false, 5);
    EXPECT_TRUE(second.crashedLastRun);
    EXPECT_EQ(SettingsStore::read(SettingsKey::sentry_last_crash_event_id).size(), 32);
    // The message is built from the marker's modification time in the locale's short format, so a
    // launch time two hours later would not match.
    EXPECT_EQ(SettingsStore::read(SettingsKey::sentry_last_crash_event_msg),
              QStringLiteral("⚠️ Crash on ") + QLocale().toString(killed, QLocale::ShortFormat));

    // A clean end leaves no marker, and the launch after it reports nothing.
    next.endSession();
    // The id stored by the previous launch is cleared first; otherwise it could not be told from
    // one written by the third.
    SettingsStore::write(SettingsKey::sentry_last_crash_event_id, QString());
    MTrack third{[](const QString&) {}};
    EXPECT_FALSE(third.setup(folder.path(), false, 6).crashedLastRun);
    EXPECT_TRUE(SettingsStore::read(SettingsKey::sentry_last_crash_event_id).isEmpty());
}

TEST_F(MTrackTest, CrashReportingOffLeavesTheCrashSettingsAndDropsTheMarker) {
    track.setup(folder.path(), true, 1); // leaves a marker, as a crash would
    SettingsStore::write(SettingsKey::enable_crash_report, false);
    // The first setup() ran with reporting on, so its lines must go before looking for
    // breadcrumbs.
    lines.clear();
    MTrack off{[this](const QString& line) { lines << line; }};
    const auto result = off.setup(folder.path(), false, 2);
    EXPECT_FALSE(result.crashedLastRun);
    EXPECT_TRUE(SettingsStore::read(SettingsKey::sentry_last_crash_event_id).isEmpty());
    EXPECT_FALSE(lines.join(u'\n').contains(QStringLiteral("breadcrumb")));
    // Switched on again later, that old marker is not taken for a crash.
    SettingsStore::write(SettingsKey::enable_crash_report, true);
    MTrack on{[](const QString&) {}};
    EXPECT_FALSE(on.setup(folder.path(), false, 3).crashedLastRun);
}

TEST(AppAnalytics, LaunchPingBodyAndItsLine) {
    AppAnalytics::LaunchFacts facts{QString(), QStringLiteral("1.2.0"), true, true};
    // Whole objects are compared, so an extra or missing key fails too. A null device id is sent
    // as Nil.
    EXPECT_EQ(AppAnalytics::launchPingBody(facts),
              (QJsonObject{{"device", "Nil"}, {"version", "1.2.0"}, {"channel", "UNI"}, {"is_first", true}}));
    facts = {QStringLiteral("abc"), QStringLiteral("1.2.0"), false, false};
    EXPECT_EQ(AppAnalytics::launchPingBody(facts).value("channel").toString(), QStringLiteral("AppStore"));
    QString line;
    AppAnalytics::sendLaunchPing(facts, [&line](const QString& text) { line = text; });
    EXPECT_TRUE(line.startsWith(QStringLiteral("launch ping {")));
    EXPECT_TRUE(line.contains(QStringLiteral("\"is_first\":false")));
}

TEST(MainWindowItems, StatusTitleAndPercentFraction) {
    // A zero count drops the F part, and a missing percent gives an empty title whatever the
    // count. An empty percent still keeps the separating space, giving " F2". The fraction also
    // accepts a decimal comma and a space: "7,5 %" becomes 0.075.
    const struct {
        std::optional<QString> percent;
        qint64 finished;
        QString title;
        std::optional<double> fraction;
    } cases[] = {
        {QStringLiteral("42.5%"), 3, QStringLiteral("42.5% F3"), 0.425},
        {QStringLiteral("42.5%"), 0, QStringLiteral("42.5%"), 0.425},
        {std::nullopt, 5, QString(), std::nullopt},
        {QString(), 2, QStringLiteral(" F2"), std::nullopt},
        {QStringLiteral("100%"), 1, QStringLiteral("100% F1"), 1.0},
        {QStringLiteral("7,5 %"), 0, QStringLiteral("7,5 %"), 0.075},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(statusBarTitle(c.percent, c.finished), c.title);
        const auto fraction = percentFraction(c.percent);
        // Presence is compared first, and fatally, because both optionals are dereferenced below.
        ASSERT_EQ(fraction.has_value(), c.fraction.has_value()) << c.title.toStdString();
        if (fraction) {
            EXPECT_NEAR(*fraction, *c.fraction, 1e-9);
        }
    }
}

TEST(MainWindowItems, ToolbarItemsFollowThePluginAndTheSandbox) {
    using namespace MainToolbarItem;
    // The address item appears only when both arguments are true; either one being false gives the
    // same shorter list.
    EXPECT_EQ(defaultIdentifiers(true, true),
              (QStringList{flexibleSpace, addProjectMedia, recordApp, addProjectURL, quickCut, searchSt, confItemNew}));
    EXPECT_EQ(defaultIdentifiers(true, false),
              (QStringList{flexibleSpace, addProjectMedia, recordApp, quickCut, searchSt, confItemNew}));
    EXPECT_EQ(defaultIdentifiers(false, true), defaultIdentifiers(true, false));
    // The item stays allowed even where the default list leaves it out, so the allowed list is as
    // long as the fullest default one.
    EXPECT_TRUE(allowedIdentifiers().contains(addProjectURL));
    EXPECT_EQ(allowedIdentifiers().size(), 7);
}

TEST(ShareManager, TextsAndMailDrafts) {
    // An empty text still leaves the line break before the address, and the space in the address
    // is written as %20.
    EXPECT_EQ(ShareManager::sharedText(QString(), QUrl(QStringLiteral("https://example.org/a b"))),
              QStringLiteral("\nhttps://example.org/a%20b"));
    // Characters that would end a value or start another stay inside it.
    const QUrl draft = ShareManager::mailDraftAddress(QStringLiteral("Q&A = notes"), QStringLiteral("a+b&c=d\nline 2"));
    EXPECT_EQ(draft.scheme(), QStringLiteral("mailto"));
    EXPECT_TRUE(draft.path().isEmpty());
    const QUrlQuery query(draft);
    // Exactly two items show that the & in Q&A and in the body did not split off a third one.
    EXPECT_EQ(query.queryItems().size(), 2);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral("Q&A = notes"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), QStringLiteral("a+b&c=d\nline 2"));
}

TEST(DesktopEntry, InstallsOnceAndQuotesTheProgram) {
    QTemporaryDir home;
    DesktopEntry::Entry entry{QStringLiteral("org.example.quillon"), QStringLiteral("Quillon"),
                              QStringLiteral("Transcripts"), QStringLiteral("/opt/my apps/\"q\"/$quillon"),
                              QByteArrayLiteral("<svg/>")};
    const auto first = DesktopEntry::install(entry, home.path());
    ASSERT_TRUE(first.ok) << first.error.toStdString();
    EXPECT_EQ(first.written.size(), 2);
    const QString desktop = home.filePath(QStringLiteral("applications/org.example.quillon.desktop"));
    const QString icon = home.filePath(QStringLiteral("icons/hicolor/scalable/apps/org.example.quillon.svg"));
    EXPECT_TRUE(QFileInfo::exists(icon));
    QFile file(desktop);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // Two layers of escaping meet here. Quoting the Exec argument puts a backslash before each
    // quote and dollar sign, then the file's string rule doubles that backslash, so $quillon is
    // stored as \\$quillon. The field code %U stays outside the quotes.
    EXPECT_TRUE(text.contains(QStringLiteral("Exec=\"/opt/my apps/\\\\\"q\\\\\"/\\\\$quillon\" %U\n")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Icon=org.example.quillon\n")));

    // The same again writes nothing; a changed program path rewrites only the entry.
    EXPECT_TRUE(DesktopEntry::install(entry, home.path()).written.isEmpty());
    entry.executable = QStringLiteral("/usr/bin/quillon");
    // The icon bytes are unchanged, so only the entry's path is listed.
    EXPECT_EQ(DesktopEntry::install(entry, home.path()).written, QStringList{desktop});

    // An entry that an install wrote is left alone.
    QFile installed(desktop);
    ASSERT_TRUE(installed.open(QIODevice::WriteOnly | QIODevice::Truncate));
    installed.write("[Desktop Entry]\nName=Quillon\nExec=quillon %F\n");
    // Closing flushes the text to disk before install() looks at the file.
    installed.close();
    entry.executable = QStringLiteral("/elsewhere/quillon");
    EXPECT_TRUE(DesktopEntry::install(entry, home.path()).written.isEmpty());

    // A data folder that cannot be written is reported, not ignored.
    QFile blocker(home.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    // A plain file stands where the data folder should be, so no folder can be made below it,
    // whatever rights the user running the test has.
    const auto failed = DesktopEntry::install(entry, blocker.fileName());
    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(failed.error.isEmpty());
}
