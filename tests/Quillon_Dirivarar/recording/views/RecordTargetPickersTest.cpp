// SPDX-License-Identifier: GPL-3.0-or-later
#include "../RecordSessionFixture.h"

#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "recording/CaptureTargets.h"
#include "recording/ScreenCastCapture.h"
#include "recording/views/CapturePreview.h"
#include "recording/views/RecordAppSelectorView.h"
#include "recording/views/RecordAppWindowSelector.h"
#include "recording/views/ScreenShareChoiceRow.h"
#include "recording/views/StreamControlOptionsView.h"
#include "recording/views/StreamOptionsRows.h"
#include "settings/SettingsKeys_Live.h"
#include "shared/ui/ConfigurationSection.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Leaves separators out, so the expected lists name just the entries that can be chosen.
QStringList itemTexts(const QMenu* menu) {
    QStringList texts;
    for (const QAction* a : menu->actions())
        if (!a->isSeparator())
            texts << a->text();
    return texts;
}

// Finds an entry by its exact text and returns null when there is none; the first one wins if two
// share a text.
QAction* item(const QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

// Puts the program row and the window row over one session, with a made-up desktop of two
// displays, two programs and four windows. Tests change that content before open() or between
// listings and then check the rows, the stored project and the remembered settings together.
class RecordTargetPickersTest : public RecordSessionTest {
protected:
    RecordTargetPickersTest() {
        // The displays stand side by side: the second starts at x 1920, where the first ends.
        content.content.displays = {{11, "DP-1", QRect(0, 0, 1920, 1080), 1},
                                    {22, "DP-2", QRect(1920, 0, 1280, 1024), 1}};
        content.content.applications = {notes, player};
        const auto w = [](qint64 id, const QString& title, QRectF frame, const CaptureApp& owner) {
            return CaptureWindow{id, title, owner, frame};
        };
        // Each window has its own part to play: "Sketch" is too small to be offered, "Notes (2)"
        // has a counter in its title and a fractional width, "Shopping" is the taller of the two
        // that remain, and "Song" belongs to the other program.
        content.content.windows = {
            w(1, "Sketch", QRectF(0, 0, 500, 500), notes), w(2, "Notes (2)", QRectF(0, 0, 1280.5, 720), notes),
            w(3, "Shopping", QRectF(0, 0, 900, 800), notes), w(4, "Song", QRectF(0, 0, 900, 900), player)};
    }
    // The two rows in one shown panel, once the session prepared its lists.
    void open(const RProject& p) {
        // The session comes first because both rows take it by reference. They are children of the
        // panel, which deletes them, so the raw pointers hold only as long as the panel does.
        vm = session(p);
        panel = std::make_unique<QWidget>();
        auto* column = new QVBoxLayout(panel.get());
        apps = new RecordAppSelectorView(*vm, panel.get());
        windows = new RecordAppWindowSelector(*vm, false, false, panel.get());
        column->addWidget(apps);
        column->addWidget(windows);
        panel->show();
        // The rows have nothing to offer until the first listing is through. ASSERT_TRUE returns
        // from this helper alone, not from the test that called it.
        ASSERT_TRUE(waitFor([&] { return vm->isViewInited; }));
    }
    // Writes a desktop entry under XDG_DATA_HOME, the user's own folder for such entries. The
    // file's base name is the program's id, which ties it to recordAppId.
    static void writeEntry(const QString& id, const QString& exec) {
        const QString folder = qEnvironmentVariable("XDG_DATA_HOME") + "/applications";
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile entry(folder + "/" + id + ".desktop");
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
        entry.write(("[Desktop Entry]\nType=Application\nName=Notes\nExec=" + exec + "\n").toUtf8());
    }

    const CaptureApp notes{"org.example.Notes", "Notes-Editor"};
    const CaptureApp player{"org.example.Player", "Player"};
    std::shared_ptr<RecordViewModel> vm;
    std::unique_ptr<QWidget> panel;
    RecordAppSelectorView* apps = nullptr;
    RecordAppWindowSelector* windows = nullptr;
};

} // namespace

// Walks through the whole choice: a program brings up its windows, "All" brings back the displays,
// and each step is checked in the rows as well as in the stored project.
TEST_F(RecordTargetPickersTest, ChoosingAProgramOffersItsWindowsAndAllOffersTheDisplays) {
    open(addLiveProject("pick", [](RProject& r) { r.recordSource = RecordSource::app; }));
    EXPECT_EQ(apps->labelText(), Texts::textAllApps());
    // The entry reads "Notes" although the window owner is called "Notes-Editor", so the text does
    // not come straight from the listed name.
    EXPECT_EQ(itemTexts(apps->menu()), (QStringList{Texts::textAll(), "Notes", "Player"}));
    ASSERT_EQ(windows->form(), RecordAppWindowSelector::Form::displayRow);
    EXPECT_EQ(itemTexts(windows->displayMenu()), (QStringList{displayPickerTitle(content.content.displays[0]),
                                                              displayPickerTitle(content.content.displays[1])}));

    item(apps->menu(), "Notes")->trigger();
    // The object is a snapshot, so it is fetched again after each choice rather than read through
    // the old pointer.
    auto stored = ObjectStore::object<RProject>("pick");
    EXPECT_EQ(stored->recordAppId, "org.example.Notes");
    EXPECT_EQ(stored->recordAppName, "Notes");
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_record_app_id), "org.example.Notes");
    EXPECT_EQ(apps->labelText(), "Notes");
    ASSERT_EQ(windows->form(), RecordAppWindowSelector::Form::windowRow);
    // The 500 by 500 window is not offered; the tallest titled one is chosen and remembered.
    EXPECT_EQ(itemTexts(windows->windowMenu()).mid(0, 2), (QStringList{"Notes  - 1280 x 720", "Shopping - 900 x 800"}));
    // "Shopping" is 800 high against 720 for "Notes (2)", so it wins although the other window is
    // wider and comes first in the menu.
    EXPECT_EQ(windows->windowButton()->text(), "Shopping - 900 x 800");
    EXPECT_FALSE(windows->isAskingForWindow());
    EXPECT_EQ(ObjectStore::object<RProject>("pick")->recordVideoAppWinTitle, "Shopping");
    // Taking "(2)" out of "Notes (2)" leaves the space before it, hence two spaces ahead of the
    // dash; the width 1280.5 is cut to 1280.
    item(windows->windowMenu(), "Notes  - 1280 x 720")->trigger();
    // The full title is stored, counter included; only the menu shows the shortened one.
    EXPECT_EQ(ObjectStore::object<RProject>("pick")->recordVideoAppWinTitle, "Notes (2)");

    item(apps->menu(), Texts::textAll())->trigger();
    stored = ObjectStore::object<RProject>("pick");
    EXPECT_EQ(stored->recordAppId, "");
    // "All" empties the id but leaves the name standing, so the id alone tells whether a program
    // is chosen.
    EXPECT_EQ(stored->recordAppName, "Notes");
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_record_app_id), "");
    EXPECT_EQ(windows->form(), RecordAppWindowSelector::Form::displayRow);
    // The remembered window title goes with the program it belonged to.
    EXPECT_EQ(stored->recordVideoAppWinTitle, "");
    item(windows->displayMenu(), displayPickerTitle(content.content.displays[1]))->trigger();
    EXPECT_EQ(ObjectStore::object<RProject>("pick")->recordVideoDisplayID, 22);
    EXPECT_EQ(windows->displayButton()->text(), displayTitle(content.content.displays[1]));

    // One display, chosen already: nothing to choose. Another source: no rows at all.
    vm->availableDisplays = {content.content.displays[1]};
    // The list was replaced behind the view model's back, so the signal has to be sent by hand for
    // the row to read it.
    emit vm->changed();
    EXPECT_EQ(windows->form(), RecordAppWindowSelector::Form::nothing);
    ObjectStore::write(
        [](WriteTxn& t) { t.modify<RProject>("pick", [](RProject& r) { r.recordSource = RecordSource::mic; }); });
    // The write reaches the rows through the event loop, so it has to turn once before they are
    // checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(apps->isVisibleTo(panel.get()));
    EXPECT_EQ(windows->form(), RecordAppWindowSelector::Form::nothing);

    // While recording both are disabled.
    vm->isDisableOptionForm = true;
    emit vm->changed();
    EXPECT_FALSE(apps->isEnabled());
}

// Beside the start button in the live editor's toolbar the window picker
// has no row title and names windows in full; the panel's shortens them.
TEST_F(RecordTargetPickersTest, TheToolbarsWindowPickerNamesWindowsInFull) {
    content.content.windows.append(
        CaptureWindow{5, "Quarterly budget review (3) draft", notes, QRectF(0, 0, 1024, 768.6)});
    open(addLiveProject("toolbar", [](RProject& r) {
        r.recordSource = RecordSource::app;
        r.recordAppId = "org.example.Notes";
        r.recordVideoAppWinTitle = "Quarterly budget review (3) draft";
    }));
    // A second picker over the same session, built with the toolbar flag, so both forms can be
    // compared for one chosen window.
    RecordAppWindowSelector toolbar(*vm, true, false);
    toolbar.show();
    ASSERT_EQ(toolbar.form(), RecordAppWindowSelector::Form::windowRow);
    // Without "(3)" two spaces are left between "review" and "draft", and the height 768.6 is cut
    // to 768.
    EXPECT_EQ(toolbar.windowButton()->text(), "Quarterly budget review  draft - 1024 x 768");
    EXPECT_EQ(windows->windowButton()->text(), QString::fromUtf8("Quarterly budget review… - 1024 x 768"));
    EXPECT_TRUE(itemTexts(toolbar.windowMenu()).contains("Quarterly budget review  draft - 1024 x 768"));
    // Collects the titles of the visible form rows only, as a picker may hold rows it does not
    // show at the moment.
    const auto rowTitles = [](QWidget& picker) {
        QStringList titles;
        for (MFormLabel* row : picker.findChildren<MFormLabel*>())
            if (row->isVisibleTo(&picker))
                titles << row->title();
        return titles;
    };
    // One row is visible and its title is empty; an empty list would mean that no row shows at
    // all.
    EXPECT_EQ(rowTitles(toolbar), QStringList{QString()});
    EXPECT_EQ(rowTitles(*windows), QStringList{MText::sysWindow()});
}

// The live editor's toolbar row lists the targets when it comes on screen
// with no program listed: one listing at a time, and none where the
// desktop's sharing dialog chooses.
TEST_F(RecordTargetPickersTest, TheToolbarRowListsTheProgramsOnceAtATime) {
    // The toolbar builds its window picker through this slot, so the test has to fill it before
    // the picker is made.
    StreamOptionsRows::windowPicker = [](RecordViewModel& s, bool isInStreamTopToolbar, QWidget* parent) -> QWidget* {
        return new RecordAppWindowSelector(s, isInStreamTopToolbar, false, parent);
    };
    // The slot and the environment are shared by the whole process; the guard restores both even
    // when an assertion leaves the test early.
    const auto unset = qScopeGuard([] {
        StreamOptionsRows::windowPicker = {};
        qputenv("XDG_SESSION_TYPE", "x11");
    });
    vm = session(addLiveProject("bar", [](RProject& r) { r.recordSource = RecordSource::app; }));
    content.answers = false; // the desktop is slow to answer
    std::unique_ptr<QWidget> toolbar(makeStreamSourcePicker(vm, nullptr));
    ASSERT_TRUE(toolbar->findChild<RecordAppWindowSelector*>());
    // Hiding and showing again repeats the moment the row comes on screen; the event loop then
    // runs whatever that set off.
    const auto showAgain = [&] {
        toolbar->hide();
        toolbar->show();
        QCoreApplication::processEvents();
    };
    toolbar->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(content.listings, 1);
    showAgain();
    EXPECT_EQ(content.listings, 1) << "a second listing while the first runs";
    // The first listing ends without an answer and still counts as prepared, so isViewInited alone
    // does not mean that there are programs.
    ASSERT_TRUE(waitFor([&] { return vm->isViewInited; }));

    // Nothing came: shown again, it asks again, and then has its programs.
    content.answers = true;
    showAgain();
    EXPECT_EQ(content.listings, 2);
    ASSERT_TRUE(waitFor([&] { return !vm->availableApps.isEmpty(); }));
    // With programs in the list, coming on screen again must not cost another listing.
    showAgain();
    EXPECT_EQ(content.listings, 2);

    // The list is emptied so that X11 would ask again; the Wayland session type alone has to hold
    // the listing back.
    vm->availableApps.clear();
    qputenv("XDG_SESSION_TYPE", "wayland");
    showAgain();
    EXPECT_EQ(content.listings, 2);
}

// The remembered program has a desktop entry but is not in the listing. Its launch button must
// really run the entry's command, and a later listing must clear the notice without any further
// action by the user.
TEST_F(RecordTargetPickersTest, ARememberedProgramThatIsNotRunningShowsDimmedAndStarts) {
    // The command creates this file, which gives the test something to see once the program has
    // been started.
    const QString launched = QDir::home().filePath("launched");
    // Quoted as the desktop entry format asks of a path with spaces.
    writeEntry("org.example.Notes", "touch \"" + launched + "\"");
    content.content.applications = {player};
    open(addLiveProject("gone", [](RProject& r) {
        r.recordSource = RecordSource::app;
        r.recordAppId = "org.example.Notes";
        r.recordAppName = "Notes";
    }));
    EXPECT_EQ(vm->knowIssue, RecordKnowIssue::appNotStart);
    EXPECT_TRUE(apps->isLabelDimmed());
    EXPECT_EQ(apps->labelText(), "Notes");
    // A program that does not run has no windows to choose from, and the displays are not offered
    // in their place.
    EXPECT_EQ(windows->form(), RecordAppWindowSelector::Form::nothing);
    ASSERT_TRUE(apps->launchButton()->isVisibleTo(panel.get()));
    apps->launchButton()->click();
    // The command runs as a process of its own, so its file may appear some time after the click.
    EXPECT_TRUE(waitFor([&] { return QFile::exists(launched); }));

    // The program runs now: the next listing finds it, and the button goes.
    content.content.applications = {player, notes};
    // Nothing here triggers a listing; the wait relies on the session looking again by itself
    // while the program is missing.
    EXPECT_TRUE(waitFor([&] { return vm->knowIssue == RecordKnowIssue::none; }));
    EXPECT_FALSE(apps->isLabelDimmed());
    EXPECT_FALSE(apps->launchButton()->isVisibleTo(panel.get()));
    EXPECT_EQ(windows->form(), RecordAppWindowSelector::Form::windowRow);
}

// A remembered program that is not listed (it does not run, or the desktop's
// own dialog shares the screen) is cleared by choosing "All".
TEST_F(RecordTargetPickersTest, AllClearsARememberedProgramThatIsNotListed) {
    content.content.applications = {player};
    open(addLiveProject("forget", [](RProject& r) {
        r.recordSource = RecordSource::app;
        r.recordAppId = "org.example.Notes";
        r.recordAppName = "Notes";
    }));
    ASSERT_TRUE(apps->isLabelDimmed());
    // Nothing is selected although the label shows a program, so "All" has to work from the stored
    // id and not from a change of selection.
    ASSERT_FALSE(vm->selectedApp);
    QAction* all = item(apps->menu(), Texts::textAll());
    ASSERT_TRUE(all);
    all->trigger();
    EXPECT_TRUE(ObjectStore::object<RProject>("forget")->recordAppId.isEmpty());
    // The stored id is empty as soon as the entry is triggered, but the label may follow later and
    // is waited for.
    ASSERT_TRUE(waitFor([&] { return apps->labelText() == Texts::textAllApps(); }));
    EXPECT_FALSE(apps->isLabelDimmed());
}

// No entry is written here, so there is no command to start: the row dims as for any missing
// program but offers no button.
TEST_F(RecordTargetPickersTest, AProgramWithoutADesktopEntryHasNoLaunchButton) {
    open(addLiveProject("noentry", [](RProject& r) {
        r.recordSource = RecordSource::app;
        r.recordAppId = "org.example.Gone";
        r.recordAppName = "Gone";
    }));
    EXPECT_EQ(vm->knowIssue, RecordKnowIssue::appNotStart);
    EXPECT_TRUE(apps->isLabelDimmed());
    EXPECT_FALSE(apps->launchButton()->isVisibleTo(panel.get()));
}

// Checks where a frame is placed by arithmetic first and then by looking at painted pixels, inside
// the frame and beside it.
TEST(CapturePreviewTest, TheFrameFitsTheViewWithItsAspectKept) {
    CapturePreview preview;
    preview.resize(195, 105);
    EXPECT_TRUE(preview.contentTarget().isEmpty());
    // A 1600 by 1000 point display at scale 2, its content in the whole surface.
    auto surface = std::make_shared<QImage>(3200, 2000, QImage::Format_RGB32);
    surface->fill(Qt::red);
    preview.showFrame(CapturedFrame{surface, QRectF(0, 0, 1600, 1000), 1, 2});
    // The height limits the scale: 105 / 1000 = 0.105, which makes the width 1600 * 0.105 = 168.
    // The remaining 195 - 168 = 27 is split evenly, 13.5 on each side.
    EXPECT_EQ(preview.contentTarget(), QRectF(13.5, 0, 168, 105));
    QImage drawn(preview.size(), QImage::Format_RGB32);
    drawn.fill(Qt::black);
    preview.render(&drawn);
    EXPECT_EQ(drawn.pixelColor(97, 52), QColor(Qt::red));
    // x = 3 lies in the left margin, which ends at 13.5, so the red must not reach it.
    EXPECT_NE(drawn.pixelColor(3, 52), QColor(Qt::red));
    preview.clear();
    EXPECT_TRUE(preview.contentTarget().isEmpty());
}

// Covers the row that stands where the desktop itself asks what to share: its text before and
// after a remembered share, forgetting that share, its layout in a narrow sidebar, and what a
// declined share leaves behind.
TEST_F(RecordTargetPickersTest, WhereTheDesktopSharesTheScreenTheRowShowsTheLastShareAndAsksAgain) {
    const RProject p = addLiveProject("share");
    vm = session(p);
    ScreenShareChoiceRow row(*vm);
    row.show();
    EXPECT_EQ(row.choiceText(), Texts::textTheDesktopAsksWhatToShareAtTheStart());
    EXPECT_FALSE(row.chooseAgainButton()->isVisibleTo(&row));

    // A remembered share for this project's id. The true goes with the text for a window, the
    // false used further down with the one for a whole screen.
    ScreenShareMemories::write("share", {QStringLiteral("grant-7"), true, QSize(800, 600)});
    emit vm->changed();
    EXPECT_EQ(row.choiceText(), Texts::textLastSharedAWindow() + " · 800 × 600");
    ASSERT_TRUE(row.chooseAgainButton()->isVisibleTo(&row));
    row.chooseAgainButton()->click();
    // Asking again works by forgetting: the click removes the stored share, so the row returns to
    // its first text.
    EXPECT_FALSE(ScreenShareMemories::read("share"));
    EXPECT_EQ(row.choiceText(), Texts::textTheDesktopAsksWhatToShareAtTheStart());

    // In the sidebar's width the desktop's question and then the last share
    // are shown whole, beside the button: every word fits on its line.
    QWidget sidebar;
    auto* column = new QVBoxLayout(&sidebar);
    auto* narrow = new ScreenShareChoiceRow(*vm, &sidebar);
    column->addWidget(narrow);
    sidebar.setFixedWidth(300);
    sidebar.show();
    // The layout gets its final sizes in the event loop; widths read before that would not be the
    // ones on screen.
    QCoreApplication::processEvents();
    const auto* shown = narrow->findChild<QLabel*>("screenShareChoice");
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->text(), Texts::textTheDesktopAsksWhatToShareAtTheStart());
    // The label may wrap between words but not inside one, so the widest word decides whether the
    // text can be shown whole.
    for (const QString& word : shown->text().split(QLatin1Char(' ')))
        EXPECT_LE(shown->fontMetrics().horizontalAdvance(word), shown->width()) << qPrintable(word);
    EXPECT_GE(shown->width(), sidebar.width() / 2) << "the question is squeezed beside the title";

    ScreenShareMemories::write("share", {QStringLiteral("grant-8"), false, QSize(1280, 720)});
    emit vm->changed();
    QCoreApplication::processEvents();
    EXPECT_EQ(shown->text(), Texts::textLastSharedAWholeScreen() + " · 1280 × 720");
    // Measures how high the text gets when it is wrapped at the label's real width; 1000 is just
    // more height than it can need.
    const QRect needed =
        shown->fontMetrics().boundingRect(QRect(0, 0, shown->width(), 1000), Qt::TextWordWrap, shown->text());
    EXPECT_LE(needed.height(), shown->height()) << "the share's text is cut off";
    const QPushButton* again = narrow->chooseAgainButton();
    // Both edges are mapped into the sidebar's coordinates, since positions within different
    // parents cannot be compared directly.
    EXPECT_LE(shown->mapTo(&sidebar, QPoint(shown->width(), 0)).x(), again->mapTo(&sidebar, QPoint(0, 0)).x());
    EXPECT_LE(again->mapTo(&sidebar, QPoint(again->width(), 0)).x(), sidebar.width());

    // A share the user declines: the start is rolled back, told, and the
    // start prompt explains the withheld screen.
    captures.refusal = Texts::textTheScreenSharingWasDeclined();
    // Marks the refusal as a matter of permission, which is what the flag checked below reports to
    // the start prompt.
    captures.refusalIsPermission = true;
    const RProject other = addLiveProject("declined", [](RProject& r) { r.recordSource = RecordSource::pureAudioApp; });
    const auto declined = session(other);
    declined->startStream();
    // The refused start ends in finished rather than staying in some half-started state.
    EXPECT_EQ(declined->streamState(), StreamState::finished);
    EXPECT_TRUE(declined->isNoScreenCaptureKitPermission);
    EXPECT_EQ(recordPort.errors,
              QStringList{Texts::textTheRecordingCouldNotStart1().arg(Texts::textTheScreenSharingWasDeclined())});
}
