// SPDX-License-Identifier: GPL-3.0-or-later
#include "../RecordSessionFixture.h"

#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "recording/AudioProcesses.h"
#include "recording/views/ProcessSelectionView.h"
#include "settings/SettingsKeys_Live.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QToolButton>

namespace {

// The programs as a test says they play; counts the listings.
class FakeAudioProcesses : public AudioProcessSource {
public:
    QList<AudioProcess> processes;
    int listings = 0;
    QList<AudioProcess> listAudioProcesses() override {
        ++listings;
        return processes;
    }
};

// Builds one entry for the fake list. It counts as playing unless the last argument says
// otherwise, which is how the paused player below is made.
AudioProcess program(qint32 pid, const QString& name, AudioProcess::Kind kind, bool active = true) {
    AudioProcess p;
    p.id = pid;
    p.name = name;
    p.kind = kind;
    p.audioActive = active;
    return p;
}

} // namespace

// Runs real sessions against a fixed list of programs. The constructor swaps the base fixture's
// registry for one whose services know the fake, so every session made through it picks its
// program from that list.
class ProcessPickerTest : public RecordSessionTest {
protected:
    ProcessPickerTest() {
        registry.reset();
        RecordServices s{*global, recordPort, captures, writers, content, sessionClock, {}, 300};
        // The services hold the address of the fake, so the tests read its listing count directly
        // from the member.
        s.audioProcesses = &programs;
        registry = std::make_unique<RecordSessionRegistry>(s);
        // "Beta" and "beta" differ only in case and show that names are matched exactly; "daemon"
        // is a plain process, which gets no menu item; the player is listed though it plays
        // nothing.
        programs.processes = {program(11, "Beta", AudioProcess::Kind::app),
                              program(12, "beta", AudioProcess::Kind::app),
                              program(13, "daemon", AudioProcess::Kind::process),
                              program(14, "Paused Player", AudioProcess::Kind::app, false)};
    }
    // The name is stored before the session is made, so the session has it to restore from the
    // start.
    std::shared_ptr<RecordViewModel> appSession(const QString& id, const QString& stored) {
        return session(addLiveProject(id, [&](RProject& p) {
            p.recordSource = RecordSource::pureAudioApp;
            p.recordAppName = stored;
        }));
    }
    // Flattens the menu for comparison in one go: a separator becomes "-" and a checked entry gets
    // a trailing "*", as in "beta*".
    static QStringList menuTitles(const ProcessSelectionView& row) {
        QStringList titles;
        for (QAction* action : row.menu()->actions())
            titles << (action->isSeparator() ? "-" : action->text() + (action->isChecked() ? "*" : ""));
        return titles;
    }
    static QAction* item(const ProcessSelectionView& row, const QString& title) {
        for (QAction* action : row.menu()->actions())
            if (action->text() == title)
                return action;
        return nullptr;
    }
    FakeAudioProcesses programs;
};

// Follows the choice both ways: from the stored name to the menu and the button, and from a
// triggered item to the project and the remembered setting.
TEST_F(ProcessPickerTest, ListsTheApplicationsRestoresByTheExactNameAndStoresAChoice) {
    const auto vm = appSession("pick", "beta");
    ProcessSelectionView row(*vm, false);
    row.show();
    EXPECT_GE(programs.listings, 1);
    EXPECT_EQ(menuTitles(row), (QStringList{MText::sysAll(), "-", "Beta", "beta*", "Paused Player"}));
    // Id 12 is "beta"; a match that ignored case could have taken "Beta", id 11, which comes first
    // in the list.
    EXPECT_EQ(vm->pureAudioSelectedProcess->id, 12);
    EXPECT_EQ(row.menuButton()->text(), "beta");
    // The paused player is the one entry with audioActive false, and italics mark it.
    EXPECT_TRUE(item(row, "Paused Player")->font().italic());
    EXPECT_FALSE(item(row, "Beta")->font().italic());

    item(row, "Beta")->trigger();
    EXPECT_EQ(project("pick").recordAppName, "Beta");
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_record_app_name), "Beta");
    EXPECT_EQ(row.menuButton()->text(), "Beta");
    // Choosing all leaves no selected process and stores an empty name in both places, so an
    // earlier choice does not come back.
    item(row, MText::sysAll())->trigger();
    EXPECT_FALSE(vm->pureAudioSelectedProcess);
    EXPECT_EQ(project("pick").recordAppName, "");
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_record_app_name), "");
    EXPECT_EQ(row.menuButton()->text(), MText::sysAll());

    // A name stored elsewhere is chosen again, even one of a plain process,
    // which no menu item stands for; a name nobody has leaves all.
    ObjectStore::write(
        [](WriteTxn& t) { t.modify<RProject>(QString("pick"), [](RProject& p) { p.recordAppName = "daemon"; }); });
    ASSERT_TRUE(waitFor([&] { return vm->pureAudioSelectedProcess.has_value(); }));
    EXPECT_EQ(vm->pureAudioSelectedProcess->id, 13);
    EXPECT_EQ(row.menuButton()->text(), "daemon");
    // No entry carries a "*" now: the chosen "daemon" has no item, and neither "Beta" nor all may
    // be checked in its place.
    EXPECT_EQ(menuTitles(row), (QStringList{MText::sysAll(), "-", "Beta", "beta", "Paused Player"}));
    ObjectStore::write(
        [](WriteTxn& t) { t.modify<RProject>(QString("pick"), [](RProject& p) { p.recordAppName = "Gamma"; }); });
    ASSERT_TRUE(waitFor([&] { return !vm->pureAudioSelectedProcess.has_value(); }));

    // The flag is set by hand, so the signal has to be sent by hand too for the row to read it.
    vm->isDisableOptionForm = true;
    emit vm->changed();
    EXPECT_FALSE(row.isEnabled());
}

// Goes through one recording: a choice during release changes the row but not the store, a capture
// freezes the choice into a label, and the end of it brings back the menu with whatever name is
// stored by then.
TEST_F(ProcessPickerTest, WhileReleasingNothingIsStoredAndWhileCapturingTheChoiceIsALabel) {
    const auto vm = appSession("capture", "Beta");
    ProcessSelectionView row(*vm, true);
    row.show();
    ASSERT_EQ(vm->pureAudioSelectedProcess->id, 11);

    vm->isReleasing = true;
    item(row, "Paused Player")->trigger();
    EXPECT_EQ(row.menuButton()->text(), "Paused Player");
    // The button already reads "Paused Player", but the project keeps "Beta", because the choice
    // was made while isReleasing was set.
    EXPECT_EQ(project("capture").recordAppName, "Beta");
    vm->isReleasing = false;
    // Chosen again with the flag cleared, so the capture starts with id 11 in the row as well as
    // in the store.
    item(row, "Beta")->trigger();

    // Taken just before the capture starts, so that any later reading of the list shows up as a
    // difference.
    const int listings = programs.listings;
    vm->setStreamState(StreamState::capturing);
    EXPECT_TRUE(row.isCapturingForm());
    EXPECT_FALSE(row.menuButton()->isVisible());
    EXPECT_TRUE(row.capturingLabel()->isVisible());
    EXPECT_EQ(row.capturingLabel()->text(), "Beta");
    // The stored name changing elsewhere leaves the recorded program alone, and the list is not read.
    ObjectStore::write(
        [](WriteTxn& t) { t.modify<RProject>(QString("capture"), [](RProject& p) { p.recordAppName = "beta"; }); });
    // The wait of over two seconds gives a repeated listing time to happen; checking at once would
    // pass even if the list were still being read.
    QTest::qWait(2300);
    EXPECT_EQ(vm->pureAudioSelectedProcess->id, 11);
    EXPECT_EQ(programs.listings, listings);

    // After the recording the menu is back with the stored choice.
    vm->setStreamState(StreamState::finished);
    EXPECT_FALSE(row.isCapturingForm());
    // The name written during the capture takes effect only now: the selection moves from id 11 to
    // id 12.
    EXPECT_EQ(vm->pureAudioSelectedProcess->id, 12);
    EXPECT_EQ(row.menuButton()->text(), "beta");
}
