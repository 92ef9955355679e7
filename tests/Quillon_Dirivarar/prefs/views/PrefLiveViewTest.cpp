// SPDX-License-Identifier: GPL-3.0-or-later
// The live pane over the real settings store: what screen capture needs in
// either kind of session, the Detect button that asks the sound server for the
// other applications' sound, and the three switches with changes made elsewhere.
#include "prefs/views/PrefLiveView.h"
#include "platform/settings/SettingsStore.h"
#include "platform/settings/UserDefaults.h"
#include "settings/SettingsKeys_Live.h"
#include "texts/Texts.h"
#include "velkkit/VelkAlert.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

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

    // Nothing to set up in either session; a pane lent no detector has no Detect.
    for (const PrefLiveView* pane : {&x11, &wayland}) {
        QStringList buttons;
        for (const QPushButton* button : pane->findChildren<QPushButton*>())
            buttons << button->text();
        EXPECT_EQ(buttons, QStringList{Texts::textDetect()});
        EXPECT_TRUE(pane->detectButton()->isHidden());
    }
}

// Detect tells the user what the sound server said: the capture's reason when
// it hands nothing over, else that live transcription can record it.
TEST_F(PrefLiveViewTest, DetectSaysWhetherTheSoundServerHandsOverTheOtherApplicationsSound) {
    const QString refused = Texts::textNoSoundServerAnswered1().arg(Texts::textTheConnectionWasRefused());
    struct Case {
        std::optional<QString> problem;
        QString said;
    } cases[] = {{refused, refused}, {std::nullopt, Texts::textTheSoundServerHandsOverTheSoundOfOtherApplic()}};
    for (const Case& c : cases) {
        int asked = 0;
        PrefLiveView pane(PrefLiveView::DisplaySession::x11, [&] {
            ++asked;
            return c.problem;
        });
        pane.show();
        QPushButton* detect = pane.detectButton();
        ASSERT_FALSE(detect->isHidden());
        ASSERT_TRUE(detect->isEnabled());
        QStringList shown;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&shown] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* alert = qobject_cast<VelkAlert*>(widget); alert && alert->isVisible()) {
                    shown << alert->messageText() + alert->informativeText();
                    alert->done(0);
                }
        });
        closer.start(20);
        detect->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }, 3000)) << c.said.toStdString();
        EXPECT_EQ(asked, 1);
        EXPECT_TRUE(shown.first().contains(c.said)) << shown.first().toStdString();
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
