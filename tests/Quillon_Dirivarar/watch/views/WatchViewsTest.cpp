// SPDX-License-Identifier: GPL-3.0-or-later
// The automation section of a project's options and the watched-folder
// panel on the offscreen platform, over a database of the test's own.
#include "Quillon_Dirivarar/pipeline/PipelineFixture.h"

#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "platform/settings/UserDefaults.h"
#include "presets/PresetStore.h"
#include "settings/SettingsKeys_Automation.h"
#include "shared/ui/MultiPickerMenuView.h"
#include "watch/MonitorFolderGlobalViewModel.h"
#include "watch/MonitorFolderViewModel.h"
#include "watch/views/MoSelConfAutomation.h"
#include "watch/views/PopupMonitorConfView.h"
#include "watch/WatchPaths.h"
#include "data/RMonitorFolder.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextDocumentFragment>
#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace {

// Drives the two widgets through their own actions and buttons, then compares the stored project,
// the remembered settings and the widgets' state. The constructor stores project p1 and unfolds
// the automation section; update and settle then prepare a state and let its effects arrive before
// anything is read. The folder panel tests replace the folder dialog with a fixed answer and wait
// for watching to start, since that happens after the click returns.
class WatchViewsTest : public PipelineTest {
protected:
    WatchViewsTest() {
        RProject p;
        p.projectId = QStringLiteral("p1");
        p.fileName = QStringLiteral("talk.mp3");
        ObjectStore::write([&](WriteTxn& t) { t.put(p); });
        UserDefaults::standard().setObject(QStringLiteral("config.automationCollapsed"), false);
    }
    // Reads the project anew on each call, so a check sees what was written and not an old copy.
    // The result is dereferenced unchecked: p1 must exist.
    static RProject stored() { return *ObjectStore::object<RProject>(QStringLiteral("p1")); }
    // Lets the reactions to the last write run, and the panel redraw.
    static void settle() {
        // Handling one event can post another, so the queue is run several times.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // Looks among the children of the button's menu by object name; the result is null when no
    // action has that name.
    QAction* action(MoSelConfAutomation& panel, const QString& name) {
        return panel.actionsButton()->menu()->findChild<QAction*>(name);
    }
};

} // namespace

TEST_F(WatchViewsTest, EverySwitchWritesItsFieldAndItsRememberedChoice) {
    using namespace SettingsKey;
    const struct {
        const char* name;
        // A pointer to the member lets one loop read a different field for each switch.
        bool RProject::*field;
        // Null where no remembered choice is checked; the loop then tests the project's field
        // only.
        const Setting<bool>* key;
    } switches[] = {
        {"autoSnapshot", &RProject::autoSnapshot, &latest_model_auto_snapshot},
        {"autoDiarization", &RProject::autoDiarization, &latest_auto_diarization},
        {"autoJsProcessor", &RProject::autoJsProcessor, &latest_model_auto_js},
        {"autoAIProcessor", &RProject::autoAIProcessor, nullptr},
        {"autoExport", &RProject::autoExport, &latest_auto_export},
        {"autoSlack", &RProject::autoSlack, &latest_auto_slack},
        {"autoEmail", &RProject::autoEmail, &latest_auto_email},
    };
    // One panel serves all rounds, so switches turned on earlier are still on when the next is
    // triggered.
    MoSelConfAutomation panel(QStringLiteral("p1"), false, {});
    for (const auto& s : switches) {
        QAction* a = action(panel, QString::fromLatin1(s.name));
        ASSERT_NE(a, nullptr) << s.name;
        a->trigger();
        settle();
        EXPECT_TRUE(stored().*s.field) << s.name;
        if (s.key) {
            EXPECT_TRUE(SettingsStore::read(*s.key)) << s.name;
        }
    }
}

TEST_F(WatchViewsTest, MergingAndReTranscribingExcludeEachOtherAndKeepASnapshot) {
    // Re-transcribing is on before the panel is built, so that switching on merging has something
    // to turn off.
    update("p1", [](RProject& p) { p.autoRetrans = true; });
    MoSelConfAutomation panel(QStringLiteral("p1"), false, {});
    action(panel, QStringLiteral("autoMergeRepeat"))->trigger();
    settle();
    EXPECT_TRUE(stored().autoMergeRepeat);
    EXPECT_FALSE(stored().autoRetrans);
    // Nothing here triggered the snapshot switch: it must come on together with merging.
    EXPECT_TRUE(stored().autoSnapshot);
    EXPECT_TRUE(SettingsStore::read(SettingsKey::latest_model_auto_merge));
    EXPECT_FALSE(SettingsStore::read(SettingsKey::latest_auto_retrans));
    EXPECT_TRUE(SettingsStore::read(SettingsKey::latest_model_auto_snapshot));
}

TEST_F(WatchViewsTest, ExportTakesTheRememberedTemplateAndFolderAndItsMenuStoresInMenuOrder) {
    // Both values are remembered before the switch is triggered; the project has to pick them up
    // from there.
    SettingsStore::write(SettingsKey::latest_auto_export_template, QStringLiteral("srt"));
    SettingsStore::write(SettingsKey::latest_auto_export_folder, QStringLiteral("file:///tmp/out"));
    MoSelConfAutomation panel(QStringLiteral("p1"), false, {});
    action(panel, QStringLiteral("autoExport"))->trigger();
    settle();
    EXPECT_EQ(stored().autoExportTemplate, QStringLiteral("srt"));
    EXPECT_EQ(stored().autoExportFolder, QStringLiteral("file:///tmp/out"));
    auto* picker = panel.findChild<MultiPickerMenuView*>(QStringLiteral("autoExportTemplate"));
    ASSERT_NE(picker, nullptr);
    // The template srt is already chosen, so toggling it takes it out again, and both the project
    // and the remembered choice must follow.
    picker->toggleOption(QStringLiteral("srt"));
    settle();
    EXPECT_EQ(stored().autoExportTemplate, QString());
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_auto_export_template), QString());
}

TEST_F(WatchViewsTest, MailOnStartIsRememberedAndTheFoldedHeaderNamesTheSwitches) {
    update("p1", [](RProject& p) {
        p.autoEmail = true;
        p.autoExport = true;
    });
    MoSelConfAutomation panel(QStringLiteral("p1"), false, {});
    auto* onStart = panel.findChild<QCheckBox*>(QStringLiteral("autoEmailOnRunning"));
    ASSERT_NE(onStart, nullptr);
    onStart->click();
    settle();
    EXPECT_TRUE(stored().autoEmailOnRunning);
    EXPECT_TRUE(SettingsStore::read(SettingsKey::latest_auto_email_on_running));
    panel.setCollapsed(true);
    // Two marks for the two switches set above; mail on start, now also on, adds no third.
    EXPECT_EQ(panel.headerDetail(), QStringLiteral("E @"));
    // No window lent to open: the gear of the recipients is not shown.
    auto* gear = panel.findChild<QToolButton*>(QStringLiteral("automationEmailSettingsRow"));
    ASSERT_NE(gear, nullptr);
    // The panel is never shown, so isVisible would be false for every child and prove nothing.
    EXPECT_TRUE(gear->isHidden());
}

TEST_F(WatchViewsTest, ThePanelAddsSwitchesAndClosesItsFolders) {
    const QString in = m_dir.filePath(QStringLiteral("In"));
    QDir().mkpath(in);
    MonitorFolderViewModel log;
    MonitorFolderPort port;
    // Stands in for the folder dialog: the add button gets this path at once, without a user.
    port.chooseFolder = [in] { return std::optional<QString>(in); };
    MonitorFolderGlobalViewModel control(fileBook, log, port, {});
    // Set by hand so that the close button at the end has a flag to clear.
    control.setShowFolderMonitorPopupConf(true);
    PresetStore presets;
    PopupMonitorConfView popup(control, log, presets, {});
    // No row is selected yet, so there is nothing to delete; selecting the row below enables the
    // button.
    EXPECT_FALSE(popup.deleteButton()->isEnabled());
    popup.addButton()->click();
    settle();
    ASSERT_EQ(popup.table()->rowCount(), 1);
    auto* toggle = qobject_cast<QCheckBox*>(popup.switchOf(0));
    ASSERT_NE(toggle, nullptr);
    toggle->click();
    // Watching starts some time after the click. The wait ends as soon as the condition holds; 15
    // seconds is only the upper limit.
    EXPECT_TRUE(QTest::qWaitFor([&] { return control.monitorActive(); }, 15000));
    // Waited for separately, since the log view may show the line later than the flag changes.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return popup.logView()->toPlainText().contains(QStringLiteral(" monitor started")); }, 15000));
    popup.table()->selectRow(0);
    settle();
    EXPECT_TRUE(popup.deleteButton()->isEnabled());
    popup.closeButton()->click();
    EXPECT_FALSE(control.isShowFolderMonitorPopupConf());
}

// A folder's path in its column is shown whole where it fits, else cut in
// its middle with "…" and whole in its tooltip, watched or not: never cut off
// at the column's edge with nothing to say so.
TEST_F(WatchViewsTest, AFolderPathIsShownWholeOrWithAnEllipsisAndWholeInItsTooltip) {
    // Spaces, an apostrophe and accented letters have to survive the way through the stored URL
    // and the label's rich text unchanged. The length is there to overfill the column, which is
    // checked below.
    const QString in = m_dir.filePath(QStringLiteral("Aufnahmen des Vereins l'été ü/") + QString(6, u'x') +
                                      QStringLiteral("/Interviews and talks of the spring and the summer"));
    QDir().mkpath(in);
    MonitorFolderViewModel log;
    MonitorFolderPort port;
    port.chooseFolder = [in] { return std::optional<QString>(in); };
    MonitorFolderGlobalViewModel control(fileBook, log, port, {});
    control.setShowFolderMonitorPopupConf(true);
    PresetStore presets;
    PopupMonitorConfView popup(control, log, presets, {});
    // A fixed size, and a window really shown, give the column and its label a layout to measure.
    popup.resize(1300, 340);
    popup.show();
    popup.addButton()->click();
    settle();
    ASSERT_EQ(popup.table()->rowCount(), 1);
    // Taken from the stored row and put in display form, because that is the text the tooltip is
    // compared with.
    const QString path = WatchPaths::displayPath(ObjectStore::objects<RMonitorFolder>().value(0).folderUrl);
    // The unwatched round must come first: the second one clicks the switch, and nothing turns it
    // off again.
    for (const bool watched : {false, true}) {
        SCOPED_TRACE(watched ? "watched" : "not watched");
        if (watched) {
            qobject_cast<QCheckBox*>(popup.switchOf(0))->click();
            ASSERT_TRUE(QTest::qWaitFor([&] { return control.monitorActive(); }, 15000));
        }
        settle();
        // Looked up again in each round, so that no pointer from before a redraw is used.
        auto* label = popup.table()->findChild<QLabel*>(QStringLiteral("folderAddress"));
        ASSERT_NE(label, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return label->width() > 0; }, 10000))
            << "the cell is laid out: " << label->parentWidget()->width() << " of column " << popup.table()->columnWidth(0)
            << " " << popup.table()->width();
        // The label holds rich text; its markup has to go before the width of the visible
        // characters can be measured.
        const QString shown = QTextDocumentFragment::fromHtml(label->text()).toPlainText();
        // A precondition: if the full path fitted, no ellipsis would be due and the checks below
        // would mean nothing.
        ASSERT_LT(label->width(), label->fontMetrics().horizontalAdvance(path)) << "the column is wide enough";
        // Measured against the contents rectangle, which leaves out the label's margins, so the
        // shortened text itself must not be cut off.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), label->contentsRect().width()) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString() << " in " << label->width();
        EXPECT_EQ(label->toolTip(), path);
    }
}
