// SPDX-License-Identifier: GPL-3.0-or-later
// The outside diarization script's panel over an editor model and the
// watched folder's monitor, on the offscreen platform.
#include "editorwin/bars/PyannoteView.h"

#include "../../editor/EditorFixture.h"
#include "../../exchange/RecordingExchangePort.h"

#include "analysis/PyannoteKit.h"
#include "exchange/AutoWavMonitor.h"
#include "exchange/DiarizationHandoff.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "shared/MFileBook.h"
#include "texts/Texts.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// The editor's neighbours with the application's reading of result lines.
class ParsingNeighbours : public RecordingNeighbours {
public:
    // openParsing() hands this object to the view model through EditorServices, so a click on
    // Parse runs the real line parser on the pasted text and the rows. The speakers the parse test
    // reads back are therefore the parser's answer and not a canned one.
    QStringList applyDiarization(const QString& result, const QList<RSubtitle>& rows) override {
        return PyannoteKit::assignSpeakers(result, rows);
    }
};

// Three turns: SPEAKER_01 from 0.55 to 2.30 s, SPEAKER_00 from 2.89 to 8.40 s, SPEAKER_01 again
// from 9.97 to 11.01 s. The rows of the parse test are timed against these numbers, so change both
// together.
const QString kExample = QStringLiteral(
    "start=0.55s stop=2.30s SPEAKER_01\nstart=2.89s stop=8.40s SPEAKER_00\nstart=9.97s stop=11.01s SPEAKER_01");

class PyannoteViewTest : public EditorTest {
protected:
    // Runs before each test, so a test starts with no folder, the monitor off and two speakers,
    // whatever an earlier test stored. A test that needs a folder writes it before it makes the
    // view, or picks it through the button.
    PyannoteViewTest() {
        SettingsStore::write(SettingsKey::auto_wav_folder, std::optional<QUrl>());
        SettingsStore::write(SettingsKey::auto_wav_monitor_active, false);
        SettingsStore::write(SettingsKey::speaker_shell_count, qint64(2));
        // Reads the member at the moment of the click, so a test sets chosen first and then
        // presses the folder button.
        hooks.chooseFolder = [this](QWidget*) { return chosen; };
        // The alert is recorded and its callback kept without being run. The test thus decides
        // when the alert is dismissed and can check the panel in between.
        hooks.alert = [this](QWidget*, const QString& text, std::function<void()> dismissed) {
            alerts << text;
            dismissAlert = std::move(dismissed);
        };
        hooks.copy = [this](const QString& text) { copied << text; };
        hooks.openUrl = [this](const QUrl& url) { opened << url; };
        hooks.reveal = [](const QString&) {};
    }
    // Stops the watching while the monitor and the objects it was built from still exist; the
    // members are destroyed after this body.
    ~PyannoteViewTest() override { monitor.startAutoWavFolderMonitor(false); }

    // Replaces the view model with one that uses the parsing neighbours. Rows have to be added
    // before this call, as the parse test does, and makeView() needs it because it dereferences
    // vm.
    TaskEditorViewModel& openParsing() {
        vm = std::make_unique<TaskEditorViewModel>(EditorServices{port, clock, parsing}, project, task);
        settle();
        // The command and the open flag are set after settle(), in the state the panel would find
        // when it is opened from the editor.
        vm->pyannoteShell = DiarizationHandoff::pyannoteShellCommand(project.projectId);
        vm->showPyannotePop = true;
        return *vm;
    }
    std::unique_ptr<PyannoteView> makeView() {
        return std::make_unique<PyannoteView>(monitor, *vm, PyannotePopover::panelWidth, hooks);
    }
    // Looks a widget up by its object name. An ASSERT cannot be used in a function that returns a
    // value, so the expectation prints the missing name before the caller uses the pointer.
    template <class T> static T* child(QWidget& view, const QString& name) {
        T* found = view.findChild<T*>(name);
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }
    // Reads the stored rows and not the view model's copy, which proves that a change was written.
    // The order by oid lets a test compare speakers by position.
    QStringList rowSpeakers() {
        QStringList out;
        for (const RSubtitle& row : ObjectStore::objects<RSubtitle>(
                 Query().where(QStringLiteral("taskId"), task.taskId).orderBy(QStringLiteral("oid"))))
            out << row.speaker;
        return out;
    }

    ParsingNeighbours parsing;
    QTemporaryDir root;
    MFileBook fileBook;
    // Declaration order matters from here: handoff is built from exchangePort, and monitor from
    // fileBook, handoff and exchangePort. Destruction runs in reverse, so monitor goes first.
    RecordingExchangePort exchangePort;
    DiarizationHandoff handoff{exchangePort};
    AutoWavMonitor monitor{fileBook, handoff, exchangePort};
    PyannoteViewHooks hooks;
    std::optional<QUrl> chosen;
    QStringList alerts;
    // Holds the callback of the latest alert and is empty until one is raised; calling it while
    // empty throws.
    std::function<void()> dismissAlert;
    QStringList copied;
    QList<QUrl> opened;
};

} // namespace

TEST_F(PyannoteViewTest, TheMonitorIsRefusedWithoutAFolder) {
    openParsing();
    auto view = makeView();
    EXPECT_TRUE(view->commandSection()->isHidden()) << "no folder: no command line";
    // The click turns the switch on, and the refusal has to turn it back. The setting and the
    // monitor are checked as well, so that the three cannot disagree.
    view->monitorSwitch()->click();
    EXPECT_FALSE(view->monitorSwitch()->isChecked());
    EXPECT_FALSE(SettingsStore::read(SettingsKey::auto_wav_monitor_active));
    EXPECT_FALSE(monitor.isRunning());
    EXPECT_TRUE(view->isEnableDismissDisabled()) << "the popover stays open for the alert";
    // The alert comes later than the click, so events are processed until it arrives, for at most
    // 15 seconds. This is an ASSERT because dismissAlert below is empty without an alert.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !alerts.isEmpty(); }, 15000));
    EXPECT_EQ(alerts, QStringList{Texts::textPleaseSelectAnFolderToMonit()});
    EXPECT_TRUE(view->isEnableDismissDisabled());
    dismissAlert();
    EXPECT_FALSE(view->isEnableDismissDisabled());
}

TEST_F(PyannoteViewTest, AChosenFolderShowsTheCommandAndTheMonitorWatchesIt) {
    openParsing();
    auto view = makeView();
    const QString folder = root.filePath(QStringLiteral("wav"));
    // The folder is created for real, since the monitor is started on it below.
    QDir().mkpath(folder);
    chosen = QUrl::fromLocalFile(folder);
    child<QPushButton>(*view, QStringLiteral("pyannoteSelectFolder"))->click();
    EXPECT_EQ(SettingsStore::read(SettingsKey::auto_wav_folder), chosen);
    EXPECT_FALSE(view->commandSection()->isHidden());
    EXPECT_FALSE(view->isEnableDismissDisabled());
    view->monitorSwitch()->click();
    EXPECT_TRUE(SettingsStore::read(SettingsKey::auto_wav_monitor_active));
    EXPECT_TRUE(monitor.isRunning());
    // The second click switches the monitor off again; a folder is set, so neither click raises an
    // alert.
    view->monitorSwitch()->click();
    EXPECT_FALSE(monitor.isRunning());
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(PyannoteViewTest, TheSpeakerCountRewritesTheCommand) {
    SettingsStore::write(SettingsKey::auto_wav_folder, std::optional<QUrl>(QUrl::fromLocalFile(root.path())));
    openParsing();
    auto view = makeView();
    QLineEdit* command = view->commandField();
    // The 2 is the speaker count written by the fixture's constructor.
    EXPECT_TRUE(command->text().endsWith(QStringLiteral(".wav 2")));
    // Typed as key events, so the field reports a user's edit. The edit has to reach
    // vm->pyannoteShell without any further step.
    QTest::keyClicks(command, QStringLiteral(" --by-hand"));
    EXPECT_TRUE(vm->pyannoteShell.endsWith(QStringLiteral("--by-hand")));
    struct Case {
        QString button;
        QString ending;
        qint64 stored;
    };
    // "?" means an unknown count: it is stored as 0 and leaves the space after ".wav" with no
    // number. As the first case it also shows that a count button discards the text typed by hand.
    for (const Case& c : {Case{"?", ".wav ", 0}, Case{"3", ".wav 3", 3}, Case{"5", ".wav 5", 5}}) {
        child<QToolButton>(*view, QStringLiteral("pyannoteSpeakerCount:") + c.button)->click();
        EXPECT_TRUE(command->text().endsWith(c.ending)) << command->text().toStdString();
        EXPECT_EQ(vm->pyannoteShell, command->text());
        EXPECT_EQ(SettingsStore::read(SettingsKey::speaker_shell_count), c.stored);
    }
    child<QToolButton>(*view, QStringLiteral("pyannoteSpeakerCount:?"))->click();
    // The whole command is compared here, which proves that neither the 5 nor "--by-hand" is left
    // in it.
    EXPECT_EQ(command->text(), QStringLiteral("python pyannote.py ") + project.projectId + QStringLiteral(".wav "));
    child<QPushButton>(*view, QStringLiteral("pyannoteCopy"))->click();
    EXPECT_EQ(copied, QStringList{command->text()});
}

TEST_F(PyannoteViewTest, PastedLinesAreKeptOnTheTaskAndParseGivesTheRowsTheirSpeakers) {
    // Row 1 (0 to 1 s) meets the first turn, row 2 (3 to 5 s) lies in the second and row 3 (10 to
    // 11 s) in the third. Row 4 (20 to 21 s) meets none and must keep its speaker.
    addRows({{1, 0, 1000, "a"}, {2, 3000, 5000, "b"}, {3, 10000, 11000, "c"}, {4, 20000, 21000, "d", "Kept"}});
    openParsing();
    auto view = makeView();
    bool closed = false;
    QObject::connect(view.get(), &PyannoteView::closeRequested, [&] { closed = true; });
    view->resultEditor()->setPlainText(kExample);
    EXPECT_EQ(ObjectStore::object<RTask>(task.taskId)->pyannote, kExample) << "written as it changes";
    child<QPushButton>(*view, QStringLiteral("pyannoteParse"))->click();
    settle();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(vm->showPyannotePop);
    EXPECT_EQ(rowSpeakers(), (QStringList{"SPEAKER_01", "SPEAKER_00", "SPEAKER_01", "Kept"}));
    // Each name is listed once and in sorted order, although SPEAKER_01 has two turns and comes
    // first in the text. "Kept" is missing because it does not come from the result.
    EXPECT_EQ(ObjectStore::object<RTask>(task.taskId)->pyannoteSpeakers, QStringLiteral("SPEAKER_00;SPEAKER_01"));

    // A panel opened again shows the text; garbage keeps every speaker and says why.
    auto again = makeView();
    EXPECT_EQ(again->resultEditor()->toPlainText(), kExample);
    again->resultEditor()->setPlainText(QStringLiteral("no result here"));
    child<QPushButton>(*again, QStringLiteral("pyannoteParse"))->click();
    settle();
    EXPECT_EQ(rowSpeakers(), (QStringList{"SPEAKER_01", "SPEAKER_00", "SPEAKER_01", "Kept"}));
    EXPECT_EQ(vm->showToastString, Texts::textTheDiarizationResultGaveNoRowASpeakerTheSpea());

    // Cleaning blanks every row, including "Kept", which the parser had left alone.
    child<QPushButton>(*again, QStringLiteral("pyannoteCleanSpeakers"))->click();
    settle();
    EXPECT_EQ(rowSpeakers(), (QStringList{"", "", "", ""}));
}

TEST_F(PyannoteViewTest, TheLinksOpenTheirSettings) {
    openParsing();
    auto view = makeView();
    // Written after the view is made, so the test passes only if the address is read when the link
    // is used.
    SettingsStore::write(SettingsKey::pyannote_issues_page_url, QStringLiteral("https://example.invalid/issues"));
    auto* report = child<QLabel>(*view, QStringLiteral("pyannoteReportIssue"));
    // The signal stands in for a click on the link. Its "#" is a placeholder, and the address
    // opened has to come from the setting.
    emit report->linkActivated(QStringLiteral("#"));
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://example.invalid/issues"))});
    // Puts the default back, because the fixture's constructor does not reset this setting.
    SettingsStore::write(SettingsKey::pyannote_issues_page_url, SettingsKey::pyannote_issues_page_url.defaultValue());
}
