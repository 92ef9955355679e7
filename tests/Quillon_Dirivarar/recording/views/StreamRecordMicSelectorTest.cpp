// SPDX-License-Identifier: GPL-3.0-or-later
#include "../RecordSessionFixture.h"

#include "platform/objectstore/ObjectStore.h"
#include "recording/views/StreamRecordMicSelector.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QMenu>
#include <QTest>
#include <QToolButton>

// Checks how a microphone's name becomes a label and a symbol, then drives the selector row over a
// real session with a fake device list. The fixture rebuilds the registry so that its services
// point at that list, which a test fills before the row is shown, because showing is what reads
// it. A choice goes two ways: the device into the session's `selectedMic`, and its full name into
// the project's `recordMicDeviceName`. The shortened title is for display alone, so matching a
// stored name with a device works on the full name.
TEST(MicLabel, TitleDropsTheWordAndTheSymbolFollowsTheName) {
    struct Case {
        QString name, title, symbol;
    };
    // The word is matched with its capital, and every occurrence goes while the spaces around it
    // stay: "Microphone Array Microphone" becomes " Array ". The symbols depend on case too, so
    // "airpods Pro" gets the plain "mic".
    const Case cases[] = {
        {"MacBook Pro Microphone", "MacBook Pro ", "play.laptopcomputer"},
        {"AirPods of iPhone", "AirPods of iPhone", "airpods"},
        {"iPhone Microphone", "iPhone ", "iphone"},
        {"airpods Pro", "airpods Pro", "mic"},
        {"Microphone", "", "mic"},
        {"USB microphone", "USB microphone", "mic"},
        {"Microphone Array Microphone", " Array ", "mic"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(MicLabel::title(c.name), c.title);
        EXPECT_EQ(MicLabel::symbol(c.name), c.symbol);
    }
}

class MicSelectorTest : public RecordSessionTest {
protected:
    MicSelectorTest() {
        // Released first, because a plain assignment would construct the new registry while the
        // old one still existed.
        registry.reset();
        RecordServices s{*global, recordPort, captures, writers, content, sessionClock, {}, 300};
        s.inputDevices = &devices;
        registry = std::make_unique<RecordSessionRegistry>(s);
    }
    QStringList menuTitles(const StreamRecordMicSelector& row) {
        QStringList titles;
        // The star marks the checked entry, so one list comparison covers order, titles and
        // selection.
        for (QAction* action : row.menu()->actions())
            titles << action->text() + (action->isChecked() ? "*" : "");
        return titles;
    }
    FakeInputDevices devices;
};

TEST_F(MicSelectorTest, ShownItListsTheDevicesAndAChoiceIsStoredByTheFullName) {
    devices.devices = {{"laptop", "MacBook Pro Microphone"}, {"usb", "USB Headset"}};
    // The stored name belongs to the second device, so the checks below tell a match by name from
    // a fall-back to the first.
    const auto vm = session(addLiveProject("pick", [](RProject& p) { p.recordMicDeviceName = "USB Headset"; }));
    StreamRecordMicSelector row(vm, false);
    row.show();
    EXPECT_EQ(devices.listings, 1);
    EXPECT_EQ(menuTitles(row), (QStringList{"MacBook Pro ", "USB Headset*"}));
    EXPECT_EQ(row.labelText(), "USB Headset");
    EXPECT_EQ(row.labelSymbol(), "mic");

    row.menu()->actions().first()->trigger();
    EXPECT_EQ(vm->selectedMic, (InputDevice{"laptop", "MacBook Pro Microphone"}));
    EXPECT_EQ(project("pick").recordMicDeviceName, "MacBook Pro Microphone");
    EXPECT_EQ(row.labelText(), "MacBook Pro ");
    EXPECT_EQ(row.labelSymbol(), "play.laptopcomputer");
    // The stored name is the chosen device's: nothing is read again.
    QTest::qWait(50);
    EXPECT_EQ(devices.listings, 1);

    // A name stored from elsewhere has the devices read again and chosen by it.
    ObjectStore::write([](WriteTxn& t) {
        t.modify<RProject>(QString("pick"), [](RProject& p) { p.recordMicDeviceName = "USB Headset"; });
    });
    ASSERT_TRUE(waitFor([&] { return devices.listings == 2; }));
    EXPECT_EQ(vm->selectedMic, (InputDevice{"usb", "USB Headset"}));
    EXPECT_EQ(menuTitles(row), (QStringList{"MacBook Pro ", "USB Headset*"}));

    vm->isDisableOptionForm = true;
    emit vm->changed();
    EXPECT_FALSE(row.isEnabled());
}

TEST_F(MicSelectorTest, WithoutDevicesTheMenuIsEmptyAndTheLabelSaysUnset) {
    const auto vm = session(addLiveProject("none"));
    StreamRecordMicSelector row(vm, true);
    row.show();
    EXPECT_TRUE(row.menu()->actions().isEmpty());
    EXPECT_EQ(row.labelText(), MText::sysUnset());
    EXPECT_EQ(row.labelSymbol(), "exclamationmark.triangle");
    EXPECT_EQ(project("none").recordMicDeviceName, "");

    // A device that appears is taken as the first, and its name stored.
    devices.devices = {{"desk", "Desk Microphone"}};
    // Hiding and showing the row again makes it read the changed device list.
    row.hide();
    row.show();
    EXPECT_EQ(row.labelText(), "Desk ");
    EXPECT_EQ(project("none").recordMicDeviceName, "Desk Microphone");
}
