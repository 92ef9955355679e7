// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordSessionFixture.h"

#include "platform/objectstore/ObjectStore.h"
#include "recording/CaptureTargets.h"
#include "texts/Texts.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

// The frame comes before the owner here, while CaptureWindow is filled as id, title, owner, frame,
// so the last two arguments are swapped on purpose.
CaptureWindow window(qint64 id, std::optional<QString> title, QRectF frame, std::optional<CaptureApp> owner) {
    return CaptureWindow{id, std::move(title), std::move(owner), frame};
}

} // namespace

TEST(CaptureNames, WindowAndDisplayTextsInThePickers) {
    const CaptureApp editor{"org.example.Editor", "Editor"};
    const QString title24 = QString(24, QLatin1Char('t'));
    const QString title25 = QString(25, QLatin1Char('t'));
    struct Case {
        CaptureWindow window;
        bool whole;
        QString row;
    };
    // Counts in brackets at the end of a title are dropped but the spaces before them stay: "Chat
    // (12) (3)" leaves "Chat" and two spaces, and the separator adds a third. Sizes are cut, not
    // rounded, so 600.9 gives 600. A title of 24 characters fits; one of 25 becomes 23 plus the
    // ellipsis, which is 24 again.
    const QList<Case> cases{
        {window(1, "Notes (2)", QRectF(0, 0, 1280.5, 720), editor), false, "Notes  - 1280 x 720"},
        {window(1, "Chat (12) (3)", QRectF(0, 0, 800, 600.9), editor), false, "Chat   - 800 x 600"},
        {window(1, title24, QRectF(0, 0, 800, 600), editor), false, title24 + " - 800 x 600"},
        {window(1, title25, QRectF(0, 0, 800, 600), editor), false,
         QString(23, QLatin1Char('t')) + QChar(0x2026) + " - 800 x 600"},
        // The toolbar shows the title whole.
        {window(1, title25, QRectF(0, 0, 800, 600), editor), true, title25 + " - 800 x 600"},
        {window(42, std::nullopt, QRectF(0, 0, 640, 480), editor), false, "Editor: 42 - 640 x 480"},
        // An empty title is still the title; nothing names a window without either.
        {window(42, "", QRectF(0, 0, 640, 480), editor), false, " - 640 x 480"},
        {window(42, std::nullopt, QRectF(0, 0, 640, 480), std::nullopt), false, " - 640 x 480"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(windowPickerText(c.window, c.whole), c.row) << c.window.title.value_or("(none)").toStdString();
    EXPECT_EQ(windowDisplayName(window(42, std::nullopt, {}, editor)), "Editor: 42");

    CaptureDisplay display{1, "HDMI-1", QRect(0, 0, 1920, 1080), 1};
    // The picker's title adds the id, which tells two displays of the same size apart; the plain
    // title below leaves it out.
    EXPECT_EQ(displayPickerTitle(display), Texts::textDisplay() + " 1920 x 1080 id:1");
    EXPECT_EQ(displayTitle(display), Texts::textDisplay() + " 1920 x 1080");
    // A display scaled twice is grabbed at twice its logical size, from the same origin.
    display.frame = QRect(1920, 0, 1280, 800);
    // With a factor of 2 the size goes from 1280 x 800 to 2560 x 1600, while the origin stays at x
    // 1920 and is not multiplied.
    display.scaleFactor = 2;
    EXPECT_EQ(nativeDisplayRect(display), QRect(1920, 0, 2560, 1600));
}

TEST(CaptureNames, ShortProgramNames) {
    const QString thirty = QString(30, QLatin1Char('n'));
    // Each of the two code points lies outside the basic plane and takes two QChars, so one thumb
    // is four QChars and thirty are 120. A limit counted in QChars would cut thumbs30, which has
    // to come back whole.
    const QString thumb = QStringLiteral("\U0001F44D\U0001F3FD"); // one character of two code points
    QString thumbs30;
    for (int i = 0; i < 30; ++i)
        thumbs30 += thumb;
    // The first part between hyphens that is not empty wins, and a name made of hyphens alone is
    // returned as it is. The limit of thirty characters applies to a name without a hyphen: "x" as
    // the 31st turns into three dots, yet the 33 characters before "-Beta" stay uncut.
    const QList<std::pair<QString, QString>> cases{
        {"Alpha-Beta", "Alpha"},
        {"-Beta", "Beta"},
        {"---", "---"},
        {thirty, thirty},
        {thirty + "x", thirty + "..."},
        {thirty + "xyz-Beta", thirty + "xyz"},
        {thumbs30, thumbs30},
        {thumbs30 + thumb, thumbs30 + "..."},
        {"", ""},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(shortAppName(name), expected) << name.toStdString();
}

TEST(CaptureNames, WhichProgramsMayBeOffered) {
    // The program recognises itself by this name, so it has to be set before the first check; the
    // fourth and fifth cases depend on it, the fifth in capitals.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.pelloran.Quillon"));
    struct Case {
        QString id;
        QString name;
        bool offered;
    };
    const QList<Case> cases{
        {"org.example.Notes", "Notes", true},
        {"", "Notes", false},
        {"org.example.Notes", "", false},
        {"com.pelloran.Quillon", "Quillon", false},
        {"COM.PELLORAN.QUILLON", "Quillon", false},
        {"com.apple.notes", "Notes", false},
        {"Com.Apple.Notes", "Notes", false},
        // Whole members only: a longer identifier is not a member.
        {"com.apple.notes.helper", "Notes", true},
        {"org.fcitx.InputMethod.Panel", "Panel", false},
        {"io.example.dockerdesktop", "Docker", false},
        {"com.apple.terminal.extra", "Terminal", false},
        {"dt.xcode.x", "X", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isCapturableApp(c.id, c.name), c.offered) << c.id.toStdString();
    // A bundle id that contained a fragment would already be refused by that fragment, so its own
    // entry would be redundant. The two lists are kept apart here.
    for (const QString& member : excludedAppBundleIds())
        for (const QString& fragment : excludedAppIdFragments())
            EXPECT_FALSE(member.contains(fragment)) << member.toStdString();

    const CaptureApp notes{"org.example.Notes", "Notes"};
    const CaptureApp own{"com.pelloran.quillon", "Quillon"};
    const CaptureApp player{"org.example.Player", "Player"};
    // The filter keeps the order and does not merge duplicates: notes is given twice and comes
    // back twice. The own program drops out although its id is spelled in lower case here.
    EXPECT_EQ(availableAppList({notes, own, player, notes}), (QList<CaptureApp>{notes, player, notes}));
    EXPECT_TRUE(availableAppList({}).isEmpty());
    // Nor is an excluded program found as the target of a start.
    ShareableContent running;
    // Both programs are listed as running and have a window each, so an empty result below comes
    // from the exclusion and not from a failed search.
    running.applications = {own, {"com.apple.notes", "Notes"}};
    running.windows = {window(1, "Quillon", QRectF(0, 0, 800, 600), own),
                       window(2, "Notes", QRectF(0, 0, 800, 600), CaptureApp{"com.apple.notes", "Notes"})};
    EXPECT_FALSE(findRecordAppWindow(running, "com.pelloran.quillon", "").app);
    EXPECT_FALSE(findRecordAppWindow(running, "com.apple.notes", "").app);
    // The name belongs to the whole process and would reach later tests. The checks above are
    // EXPECT, not ASSERT, so a failed one still gets to this line.
    QGuiApplication::setDesktopFileName(QString());
}

TEST(CaptureNames, DisplayIdentifiersStayTheSame) {
    // A display with a name takes its identifier from the name, and its position, 0 or 3, has no
    // influence. Without a name the position plus one is used, so 1 gives 2.
    EXPECT_EQ(captureDisplayID("HDMI-1", 0), captureDisplayID("HDMI-1", 3));
    EXPECT_NE(captureDisplayID("HDMI-1", 0), captureDisplayID("HDMI-2", 0));
    EXPECT_GT(captureDisplayID("HDMI-1", 0), 0);
    EXPECT_EQ(captureDisplayID("", 1), 2);
}

class CaptureTargetsTest : public RecordSessionTest {
protected:
    // The body may use notes and player although they are declared further down, because members
    // are initialised before the constructor's body runs.
    CaptureTargetsTest() {
        content.content.displays = {{11, "DP-1", QRect(0, 0, 1920, 1080), 1},
                                    {22, "DP-2", QRect(1920, 0, 1280, 1024), 1}};
        content.content.applications = {notes, {"com.apple.notes", "Apple Notes"}, player};
        // Of the three windows of notes, the 500 x 500 one is left out of the list the tests
        // expect. The window of player is the tallest of all, so choosing it for notes would show
        // that owners were mixed up.
        content.content.windows = {
            window(1, "Sketch", QRectF(0, 0, 500, 500), notes),
            window(2, "Notes (2)", QRectF(0, 0, 1280.5, 720), notes),
            window(3, "Shopping", QRectF(0, 0, 900, 800), notes),
            window(4, "Song", QRectF(0, 0, 900, 900), player),
        };
    }
    // The targets arrive through a callback, so this waits until it has run before handing out the
    // model. The check is an EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    std::shared_ptr<RecordViewModel> prepared(const RProject& p) {
        auto vm = session(p);
        bool done = false;
        vm->refreshRecordTargets([&] { done = true; });
        EXPECT_TRUE(waitFor([&] { return done; }));
        return vm;
    }
    // Counts the change notifications naming this project while the action runs, so writes to
    // other projects do not matter. Events are processed again before the count is read, since
    // notifications are delivered through the event loop.
    static int changesOf(const QString& projectId, const std::function<void()>& action) {
        QCoreApplication::processEvents(); // earlier writes are told first
        QObject context;
        int writes = 0;
        ObjectStore::observe<RProject>(
            &context, [&](const RecordChange& change) { writes += change.modifications.contains(projectId) ? 1 : 0; });
        action();
        QCoreApplication::processEvents();
        return writes;
    }
    // The hyphen matters: the name stored in the project is the short form, "Notes".
    const CaptureApp notes{"org.example.Notes", "Notes-Editor"};
    const CaptureApp player{"org.example.Player", "Player"};
};

TEST_F(CaptureTargetsTest, PreparingRestoresTheProgramItsWindowAndTheDisplay) {
    // Display 22 is the second one, so finding it selected proves that the remembered choice was
    // used and not the first in the list.
    const RProject p = addLiveProject("prep", [](RProject& r) {
        r.recordAppId = "org.example.Notes";
        r.recordVideoAppWinTitle = "Notes (2)";
        r.recordVideoDisplayID = 22;
    });
    const auto vm = prepared(p);
    EXPECT_TRUE(vm->isViewInited);
    EXPECT_EQ(vm->availableApps, (QList<CaptureApp>{notes, player}));
    EXPECT_EQ(vm->selectedDisplay->displayID, 22);
    EXPECT_EQ(vm->selectedApp, notes);
    EXPECT_EQ(vm->knowIssue, RecordKnowIssue::none);
    // Only the windows worth recording, and the remembered one of them.
    ASSERT_EQ(vm->availableAppWindows.size(), 2);
    EXPECT_EQ(vm->selectedAppWindow->windowID, 2);
    EXPECT_EQ(ObjectStore::object<RProject>("prep")->recordAppName, "Notes");
    // A second restore finds the short name stored already.
    EXPECT_EQ(changesOf("prep", [&] { vm->restoreSelectedApp(); }), 0);

    // The remembered window is gone: the tallest titled one is chosen.
    content.content.windows.removeAt(1);
    bool refreshed = false;
    vm->refreshShareableContent([&] { refreshed = true; });
    ASSERT_TRUE(waitFor([&] { return refreshed; }));
    vm->loadAppWindows(vm->selectedApp);
    EXPECT_EQ(vm->selectedAppWindow->windowID, 3);
    vm->loadAppWindows(std::nullopt);
    EXPECT_TRUE(vm->availableAppWindows.isEmpty());
    EXPECT_FALSE(vm->selectedAppWindow);
}

TEST_F(CaptureTargetsTest, AProgramThatIsNotRunningIsAKnownIssueUntilItRuns) {
    content.content.applications = {player};
    const RProject p = addLiveProject("gone", [](RProject& r) {
        r.recordAppId = "org.example.Notes";
        r.recordAppName = "Notes";
        r.recordVideoDisplayID = 99; // no screen has it
    });
    const auto vm = prepared(p);
    EXPECT_FALSE(vm->selectedApp);
    EXPECT_EQ(vm->knowIssue, RecordKnowIssue::appNotStart);
    EXPECT_EQ(vm->selectedDisplay->displayID, 11);

    // The new name has no hyphen and is short enough to be stored whole. It differs from the
    // stored "Notes", which is why restoring writes exactly once.
    content.content.applications = {player, {"org.example.Notes", "Notes Writer"}};
    // Set by hand so that the check below can see it being cleared together with the issue.
    vm->knowIssueShow = true;
    bool refreshed = false;
    vm->refreshShareableContent([&] { refreshed = true; });
    ASSERT_TRUE(waitFor([&] { return refreshed; }));
    EXPECT_EQ(changesOf("gone", [&] { vm->restoreSelectedApp(); }), 1);
    EXPECT_EQ(vm->knowIssue, RecordKnowIssue::none);
    EXPECT_FALSE(vm->knowIssueShow);
    EXPECT_EQ(ObjectStore::object<RProject>("gone")->recordAppName, "Notes Writer");
}

TEST_F(CaptureTargetsTest, ARefusedListingKeepsTheListsAndAsksForPermission) {
    const auto vm = prepared(addLiveProject("refused"));
    ASSERT_EQ(vm->availableDisplays.size(), 2);
    EXPECT_FALSE(vm->isNoScreenCaptureKitPermission);
    content.refuses = true;
    bool refreshed = false;
    vm->refreshShareableContent([&] { refreshed = true; });
    ASSERT_TRUE(waitFor([&] { return refreshed; }));
    EXPECT_TRUE(vm->isNoScreenCaptureKitPermission);
    EXPECT_EQ(vm->availableDisplays.size(), 2);
    EXPECT_EQ(vm->availableApps.size(), 2);
    // A listing that never answers settles at the time limit, changing nothing.
    content.refuses = false;
    content.answers = false;
    // Without this reset the wait below would end at once on the value left by the refused
    // listing.
    refreshed = false;
    vm->refreshShareableContent([&] { refreshed = true; });
    ASSERT_TRUE(waitFor([&] { return refreshed; }));
    EXPECT_EQ(vm->availableApps.size(), 2);
}

// A display unplugged after it was chosen: the lists that follow the screens
// choose the remembered display, else the first, and so does a start whose
// lists know the display is gone, instead of failing at every press.
TEST_F(CaptureTargetsTest, AChosenDisplayThatWentAwayGivesWayToOneThatIsConnected) {
    const RProject p = addLiveProject("unplugged", [](RProject& r) {
        r.recordSource = RecordSource::app;
        r.recordVideo = true;
        r.recordVideoDisplayID = 22;
    });
    const auto vm = prepared(p);
    ASSERT_EQ(vm->selectedDisplay->displayID, 22);

    // The screens change: the session lists them again by itself.
    content.content.displays.removeLast();
    // The signal is emitted by hand and no real screen goes away. The count taken before it shows
    // that a new listing was made, and the size check waits until its result has reached the
    // model.
    const int listings = content.listings;
    emit qGuiApp->screenRemoved(QGuiApplication::primaryScreen());
    ASSERT_TRUE(waitFor([&] { return content.listings > listings && vm->availableDisplays.size() == 1; }));
    EXPECT_EQ(vm->selectedDisplay, content.content.displays.first());

    // Plugged in again, the choice stays on the connected one it has.
    content.content.displays.append({22, "DP-2", QRect(1920, 0, 1280, 1024), 1});
    bool refreshed = false;
    vm->refreshShareableContent([&] { refreshed = true; });
    ASSERT_TRUE(waitFor([&] { return refreshed; }));
    // Display 22 is the remembered one and is listed again, but a refresh does not move a choice
    // that is still connected.
    EXPECT_EQ(vm->selectedDisplay->displayID, 11);

    // A start whose choice is no longer among the displays records the
    // remembered one, connected again.
    vm->selectedDisplay = CaptureDisplay{33, "HDMI-1", QRect(0, 0, 800, 600), 1};
    // Empty means the callback has not run, which differs from an answer of false. Nothing waits
    // here, so the answer has to arrive before ensureCaptureTarget returns.
    std::optional<bool> answer;
    vm->ensureCaptureTarget([&](bool ok) { answer = ok; });
    EXPECT_EQ(answer, true);
    EXPECT_EQ(vm->selectedDisplay, content.content.displays.last());
    EXPECT_TRUE(recordPort.alerts.isEmpty()) << recordPort.alerts.join("|").toStdString();
}
