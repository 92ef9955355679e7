// SPDX-License-Identifier: GPL-3.0-or-later
// The live pane over the real settings store: what screen capture needs in
// either kind of session, the Detect button that waits for the recording of
// application sound, and the three switches with changes made elsewhere.
#include "prefs/views/PrefLiveView.h"
#include "platform/settings/SettingsStore.h"
#include "platform/settings/UserDefaults.h"
#include "settings/SettingsKeys_Live.h"
#include "shared/ui/NotYetAvailable.h"
#include "texts/Texts.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class PrefLiveViewTest : public testing::Test {
protected:
    PrefLiveViewTest() { UserDefaults::standard().removePersistentDomain(); }
    ~PrefLiveViewTest() override { UserDefaults::standard().removePersistentDomain(); }
};

TEST_F(PrefLiveViewTest, ScreenCaptureIsGrantedOnX11AndAskedForOnWayland) {
    PrefLiveView x11(PrefLiveView::DisplaySession::x11);
    ASSERT_TRUE(x11.screenCaptureGranted());
    EXPECT_FALSE(x11.findChild<QLabel*>(QStringLiteral("desktopAsks")));

    PrefLiveView wayland(PrefLiveView::DisplaySession::wayland);
    EXPECT_FALSE(wayland.screenCaptureGranted());
    auto* asks = wayland.findChild<QLabel*>(QStringLiteral("desktopAsks"));
    ASSERT_TRUE(asks);
    EXPECT_EQ(asks->text(), Texts::textTheDesktopAsksWhenRecordingStarts());

    // Nothing to set up in either session, and Detect says why it waits.
    for (const PrefLiveView* pane : {&x11, &wayland}) {
        QStringList buttons;
        for (const QPushButton* button : pane->findChildren<QPushButton*>())
            buttons << button->text();
        EXPECT_EQ(buttons, QStringList{Texts::textDetect()});
        QPushButton* detect = pane->detectButton();
        EXPECT_FALSE(detect->isEnabled());
        EXPECT_TRUE(NotYetAvailable::isMarked(detect));
        EXPECT_TRUE(detect->toolTip().contains(Texts::textDetectingNeedsTheRecordingOfApplicationSound()));
    }
}

TEST_F(PrefLiveViewTest, TheSwitchesWriteTheirSettingsAndShowChangesMadeElsewhere) {
    const Setting<bool>* keys[] = {&SettingsKey::live_mode_mic, &SettingsKey::recordAutoNewSnapshot,
                                   &SettingsKey::only_fav_streams_in_menu};
    PrefLiveView pane(PrefLiveView::DisplaySession::x11);
    for (const Setting<bool>* key : keys) {
        SCOPED_TRACE(key->name().toStdString());
        QCheckBox* box = pane.switchFor(key->name());
        ASSERT_TRUE(box);
        EXPECT_FALSE(box->isChecked());
        box->click();
        EXPECT_TRUE(SettingsStore::read(*key));
        SettingsStore::write(*key, false);
        EXPECT_TRUE(QTest::qWaitFor([box] { return !box->isChecked(); }, 15000));
        EXPECT_FALSE(SettingsStore::read(*key)) << "showing the change wrote nothing back";
    }
}

} // namespace
