// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/SpeechTaskViewModel.h"

#include "FakeSynthesizer.h"
#include "Quillon_Dirivarar/editor/EditorFixture.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "speech/WavAssembly.h"
#include "velkkit/WorkSynchronizer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThreadPool>

namespace {

// Follows speech generation from the editor's selection to the saved WAV.
// generateSpeechForSelection refuses at once when it cannot start; otherwise it marks the editor
// as running and lets the pool do the work, whose results come back through the event loop. A test
// therefore has to call waitIdle before it looks at the outcome. The service callbacks append to
// the fixture's lists instead of showing anything, and FakeSynthesizer stands in for real speech.
class SpeechLauncherTest : public EditorTest {
protected:
    SpeechLauncherTest() {
        // Shared with the launcher, so a test can change the fake or read its calls while the
        // launcher uses it.
        synth = std::make_shared<FakeSynthesizer>();
        SpeechServices services{WorkRunner(pool, synchronizer), synth, nullptr, runRoot.path()};
        services.sheetAlert = [this](const QString& text, std::function<void()> dismissed) {
            // The sheet counts as dismissed at once, so whatever waits for that runs before the
            // alert call returns.
            sheets << text;
            if (dismissed)
                dismissed();
        };
        services.showAlert = [this](const QString& text) { alerts << text; };
        services.showError = [this](const QString& text) { errors << text; };
        services.offerSave = [this](const QString& path, const QString& name) { saves << path + "|" + name; };
        services.openSpeechModelPage = [this] { ++modelPages; };
        // Created only after the callbacks are set, because it is handed the services here.
        launcher = std::make_unique<SpeechTaskViewModel>(services);
    }
    ~SpeechLauncherTest() override {
        // Workers use the fake and the run folder, so they must end before the members go. The
        // events they queued are then delivered while the launcher and the lists still exist.
        pool.waitForDone();
        QCoreApplication::processEvents();
    }
    void waitIdle(TaskEditorViewModel& editor) {
        // A run that hangs ends the wait after 10 seconds, and the test then fails on its own
        // checks instead of blocking.
        QDeadlineTimer deadline(10000);
        while (editor.speechGenState == RSpeechGenState::running && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    void select(TaskEditorViewModel& editor, const QList<RSubtitle>& rows) {
        // A set keeps no order, so the order in which a test names its rows cannot reach the
        // launcher.
        QSet<qint64> ids;
        for (const RSubtitle& row : rows)
            ids << row.id;
        editor.setStSelection(ids);
        settle();
    }

    QTemporaryDir runRoot;
    QThreadPool pool;
    WorkSynchronizer synchronizer;
    std::shared_ptr<FakeSynthesizer> synth;
    std::unique_ptr<SpeechTaskViewModel> launcher;
    QStringList sheets, alerts, errors, saves;
    int modelPages = 0;
};

} // namespace

TEST(SpeechLauncher, LeadingOffsetOnlyForPaddingFromTheFirstRow) {
    RSubtitle first;
    first.id = 1;
    first.t0 = 1500;
    RSubtitle later;
    later.id = 2;
    later.t0 = 4000;
    // The offset is the start of the first row, and it applies only when the selection begins with
    // that row.
    EXPECT_EQ(SpeechTaskViewModel::leadingOffset(RSpeechGenStrategy::padding, {first, later}, first), 1500);
    EXPECT_EQ(SpeechTaskViewModel::leadingOffset(RSpeechGenStrategy::padding, {later}, first), 0);
    EXPECT_EQ(SpeechTaskViewModel::leadingOffset(RSpeechGenStrategy::base, {first}, first), 0);
    EXPECT_EQ(SpeechTaskViewModel::leadingOffset(RSpeechGenStrategy::replace, {first}, first), 0);
    EXPECT_EQ(SpeechTaskViewModel::leadingOffset(RSpeechGenStrategy::padding, {}, first), 0);
    // Only the last extension is cut off; earlier dots belong to the name.
    EXPECT_EQ(SpeechTaskViewModel::baseName("talk.final.mp4"), "talk.final");
    EXPECT_EQ(SpeechTaskViewModel::baseName("noext"), "noext");
}

TEST_F(SpeechLauncherTest, MissingSynthesiserShowsThePackageAndTheModelPage) {
    synth->installed = false;
    TaskEditorViewModel& editor = open();
    // Nothing is selected either, yet the sheet appears and not the toast: the synthesiser is
    // checked before the selection.
    launcher->generateSpeechForSelection(editor);
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_TRUE(sheets.first().contains("espeak-ng-data"));
    EXPECT_EQ(modelPages, 1);
    EXPECT_EQ(editor.speechGenState, RSpeechGenState::idle);
}

TEST_F(SpeechLauncherTest, NoSelectionIsAToast) {
    addRows({{1, 0, 1000, "500"}});
    TaskEditorViewModel& editor = open();
    launcher->generateSpeechForSelection(editor);
    EXPECT_EQ(editor.showToastString, QStringLiteral("⚠️ Please select rows."));
    EXPECT_EQ(editor.speechGenState, RSpeechGenState::idle);
    // Not even prepare was called, so the refusal comes before any work on the voice.
    EXPECT_TRUE(synth->calls.isEmpty());
}

TEST_F(SpeechLauncherTest, RowsAreSpokenInCueOrderAndTheBarShowsTheRun) {
    SettingsStore::write(SettingsKey::speech_gen_strategy, RSpeechGenStrategy::padding);
    const auto rows = addRows({{1, 1500, 2500, "1000 a"}, {2, 2500, 3500, "600 b"}, {3, 3500, 4500, "400 c"}});
    TaskEditorViewModel& editor = open();
    // The third row is named before the first, and the second is left out; the speech must still
    // run in cue order.
    select(editor, {rows[2], rows[0]});
    launcher->generateSpeechForSelection(editor);
    // The state changes before the call returns. No events have been handled since, so the second
    // start below is sure to meet a running one.
    EXPECT_EQ(editor.speechGenState, RSpeechGenState::running);
    EXPECT_TRUE(ObjectStore::object<RTask>(task.taskId)->showSpeech);
    // A second start while one runs is refused.
    launcher->generateSpeechForSelection(editor);
    EXPECT_EQ(alerts, QStringList({"There are still ongoing TTS tasks, please try again later."}));
    waitIdle(editor);
    EXPECT_EQ(editor.speechGenState, RSpeechGenState::idle);
    EXPECT_FALSE(editor.speechGenStateMsg);
    EXPECT_EQ(synth->calls.filter("speak"), QStringList({"speak 1000 a af_heart", "speak 400 c af_heart"}));
    ASSERT_EQ(saves.size(), 1);
    EXPECT_TRUE(saves.first().endsWith("|talk"));
    // Row 1 speaks from 1500 to 2500 ms and row 3 from 3500 to 3900; silence takes the place of
    // row 2 and fills up to 4500.
    QFile file(saves.first().section(u'|', 0, 0));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The leading 1500 ms, then rows 1 and 3 at their places: 4500 ms in all.
    EXPECT_EQ(WavAssembly::getAudioDurationFromWAV(file.readAll()), 4500);
    EXPECT_TRUE(port.events.contains("Speech Save File"));
}

TEST_F(SpeechLauncherTest, TranslationIsSpokenOnlyWhileItsColumnShows) {
    const auto rows = addRows({{1, 0, 1000, "300", {}, "700"}});
    // The column is hidden before the editor opens. The editor still asks for the translation
    // below, but the row's own "300" is spoken and not "700".
    updateTask([](RTask& t) { t.showText1 = false; });
    TaskEditorViewModel& editor = open();
    editor.speechTranslationField = true;
    select(editor, rows);
    launcher->generateSpeechForSelection(editor);
    waitIdle(editor);
    EXPECT_EQ(synth->calls.filter("speak"), QStringList({"speak 300 af_heart"}));
}
