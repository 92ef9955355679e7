// SPDX-License-Identifier: GPL-3.0-or-later
// The keyword monitor's options on the offscreen platform.
#include "../RecordSessionFixture.h"

#include "platform/objectstore/ObjectStore.h"
#include "recording/views/StreamMonitorSection.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

QAction* entry(QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

} // namespace

TEST(StreamMonitorSectionRules, HeaderDetailShowsTwentyCharactersWhileFolded) {
    RProject p;
    p.recordMonitor = true;
    p.recordMonitorKeys = "abcdefghij;klmnopqrs"; // 20
    EXPECT_EQ(StreamMonitorSection::headerDetail(p, true), "abcdefghij;klmnopqrs");
    p.recordMonitorKeys += "t";
    EXPECT_EQ(StreamMonitorSection::headerDetail(p, true), QStringLiteral(u"abcdefghij;klmnopqr…"));
    EXPECT_EQ(StreamMonitorSection::headerDetail(p, false), "");
    p.recordMonitor = false;
    EXPECT_EQ(StreamMonitorSection::headerDetail(p, true), "");
}

TEST(StreamMonitorSectionRules, TargetLabelByTargetAndWays) {
    struct Case {
        RRecordMonitorTarget target;
        bool sys, sound, mail, slack;
        QString text;
        QStringList symbols;
    };
    const QList<Case> cases{
        {RRecordMonitorTarget::both,
         true,
         false,
         true,
         false,
         "",
         {"mail.and.text.magnifyingglass", "bell", "envelope"}},
        {RRecordMonitorTarget::transcribe, false, true, false, false, Texts::textTranscription(), {"bell"}},
        {RRecordMonitorTarget::translate, false, false, false, true, Texts::textTranslation(), {"s.circle"}},
        {RRecordMonitorTarget::transcribe, false, false, false, false, Texts::textTranscription(), {}},
    };
    for (const Case& c : cases) {
        RProject p;
        p.recordMonitorTarget = c.target;
        p.recordMonitorSys = c.sys;
        p.recordMonitorSound = c.sound;
        p.recordMonitorMail = c.mail;
        p.recordMonitorSlack = c.slack;
        const auto label = StreamMonitorSection::targetLabel(p);
        EXPECT_EQ(label.text, c.text);
        EXPECT_EQ(label.symbols, c.symbols) << label.symbols.join(",").toStdString();
    }
}

TEST_F(RecordSessionTest, MonitorSectionWritesItsChoicesAndTestsOnlyInTheEditor) {
    const RProject p = addLiveProject("section", [](RProject& r) { r.recordMonitor = true; });
    const auto vm = session(p);
    QList<StreamMonitorSection::SettingsWindow> opened;
    StreamMonitorSection section(*vm, nullptr, false, [&](StreamMonitorSection::SettingsWindow w) { opened << w; });
    section.show();
    EXPECT_FALSE(section.mailToRow()->isVisible());

    QTest::keyClicks(section.keywordsField(), "Hello;Bye");
    entry(section.targetMenu(), MText::sysEMail())->trigger();
    entry(section.targetMenu(), Texts::textTranslation())->trigger();
    EXPECT_EQ(project("section").recordMonitorKeys, "Hello;Bye");
    EXPECT_TRUE(project("section").recordMonitorMail);
    EXPECT_EQ(project("section").recordMonitorTarget, RRecordMonitorTarget::translate);
    ASSERT_TRUE(QTest::qWaitFor([&] { return section.mailToRow()->isVisible(); }));
    EXPECT_EQ(section.targetButton()->text(), Texts::textTranslation());
    QTest::keyClicks(section.mailToField(), "me@example.org");
    EXPECT_EQ(project("section").recordMonitorMailTo, "me@example.org");
    entry(section.targetMenu(), "Slack " + MText::sysSettings())->trigger();
    EXPECT_EQ(opened, QList<StreamMonitorSection::SettingsWindow>{StreamMonitorSection::SettingsWindow::slack});

    entry(section.targetMenu(), MText::sysTips())->trigger();
    EXPECT_EQ(recordPort.alerts.value(0), Texts::textMultipleKeywordsAreSeparate() + "\n\n" +
                                              Texts::textAfterSettingTheKeywordsSelectALineInTheCurre());
    // Outside the sidebar the test runs on the editor, here none.
    entry(section.targetMenu(), Texts::textTestMonitor())->trigger();
    EXPECT_EQ(recordPort.alerts.size(), 1) << "no editor: nothing to test on";

    // In the main sidebar it explains and does not run.
    StreamMonitorSection sidebar(*vm, nullptr, true, {});
    recordPort.alerts.clear();
    sidebar.testMonitor();
    EXPECT_EQ(recordPort.alerts, QStringList{Texts::textBeforeTestingThisFeaturePleaseEnterTheFullRe()});
    EXPECT_FALSE(vm->isMonitorTesting);
}
