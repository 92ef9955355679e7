// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorFixture.h"

#include "editor/EditorKeys.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Transcription.h"
#include "texts/Texts.h"

namespace {
// On macOS, Qt reports the Command key as ControlModifier and the Control key as MetaModifier, so
// a press with Ctrl in these tests stands for Command on the keyboard and Meta for Control.
constexpr auto Ctrl = Qt::ControlModifier; // Command
constexpr auto Meta = Qt::MetaModifier;    // Control
constexpr auto Alt = Qt::AltModifier;      // Option
constexpr auto Shift = Qt::ShiftModifier;
} // namespace

class KeysTest : public EditorTest {
protected:
    void SetUp() override {
        rows = addRows({{1, 0, 1000, "a", "", "x"}, {2, 1000, 2000, "b"}});
        // Written before open(), because the model takes its speaker list from this setting as it
        // opens. Split at the semicolon it gives two speakers, Ann and Bob.
        SettingsStore::write(SettingsKey::latest_speakers, QStringLiteral("Ann;Bob"));
        open();
        vm->attachPlayer(&player);
        vm->setStSelection({rows[0].id});
    }
    // Goes straight to the model's key handler and returns its answer. No settle() follows, so a
    // check right after a press relies on the command having done its work within the call.
    KeyResult press(int key, Qt::KeyboardModifiers mods = {}, bool textFocus = false) {
        return vm->handleKeyDown({key, mods, textFocus});
    }
    // The flag is changed in the stored task, and the model then reloads its records so that the
    // next key press already sees the new value.
    void showSpeakers(bool on) {
        updateTask([&](RTask& t) { t.showSpeaker = on; });
        vm->reloadRecords();
    }
    QList<RSubtitle> rows;
};

struct KeyCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers mods;
    KeyResult result;
    const char* call; // what the model asked of other parts, or ""
};

// The result and the command are checked apart, since a key can run a command and still be passed
// on. The cases share one model and run in order, so a new case must allow for what earlier ones
// did to the rows.
TEST_F(KeysTest, TheKeyMapCallsItsCommands) {
    const QList<KeyCase> cases{
        {"Control+Z: text view", Qt::Key_Z, Meta, KeyResult::consumed, "text view"},
        {"Command+S: the model saves SRT", Qt::Key_S, Ctrl, KeyResult::consumed, ""},
        {"Command+V: the model pastes, still passed on", Qt::Key_V, Ctrl, KeyResult::passedOn, ""},
        {"Command+Shift+V reported as V", Qt::Key_V, Ctrl | Shift, KeyResult::passedOn, ""},
        {"Command+G: the model combines", Qt::Key_G, Ctrl, KeyResult::consumed, ""},
        {"Command+A passes", Qt::Key_A, Ctrl, KeyResult::passedOn, ""},
        {"a plain letter passes", Qt::Key_Q, {}, KeyResult::passedOn, ""},
        {"Command+M without Shift passes", Qt::Key_M, Ctrl, KeyResult::passedOn, ""},
    };
    for (const KeyCase& c : cases) {
        // Without this, the first recorded call could be one left over from an earlier case.
        neighbours.calls.clear();
        EXPECT_EQ(press(c.key, c.mods), c.result) << c.name;
        // value(0) gives a default string when nothing was recorded, and that equals the empty
        // string in the table, so an empty entry means that no call was made.
        EXPECT_EQ(neighbours.calls.value(0), QString(c.call)) << c.name;
    }
}

// Focus reaches the handler in two ways: as the textFocus argument of the press, and as flags kept
// on the model. The flags stay set until cleared, so each is reset before the next situation is
// tried.
TEST_F(KeysTest, TextFocusKeepsKeysForTheField) {
    EXPECT_EQ(press(Qt::Key_C, Ctrl | Shift, true), KeyResult::passedOn);
    // A row is selected, so the key would have had something to copy; the empty clipboard shows
    // that the command did not run.
    EXPECT_TRUE(port.clipboard.isEmpty());
    vm->isTextFieldFocusedBigText = true;
    EXPECT_EQ(press(Qt::Key_S, Ctrl), KeyResult::consumed) << "Command+S reaches the model from the big text";
    EXPECT_EQ(press(Qt::Key_C, Ctrl), KeyResult::passedOn);
    vm->isTextFieldFocusedBigText = false;
    vm->isTextFieldFocusedMemo = true;
    EXPECT_EQ(press(Qt::Key_Space), KeyResult::passedOn);
    vm->isTextFieldFocusedMemo = false;
    // The same key as before, now with no field focused: it is consumed and reaches the player as
    // a toggle.
    EXPECT_EQ(press(Qt::Key_Space), KeyResult::consumed);
    EXPECT_EQ(player.calls.last(), "toggle");
}

// With speakers shown the number keys set speakers in the key-code order, and
// Command does not change that; with Control they search by speaker.
TEST_F(KeysTest, SpeakerKeys) {
    showSpeakers(true);
    // Eight names, so that each key below has a speaker to set. The digit in a name is its index,
    // which lets the stored speaker show which index the key chose.
    vm->projectSpeakers = {"S0", "S1", "S2", "S3", "S4", "S5", "S6", "S7"};
    // The order is not the printed one: 6 comes before 5, and = before 9. So 6 sets index 4 (S4),
    // 5 sets S5, = sets S6 and 9 sets S7.
    const QList<QPair<int, int>> keys{
        {Qt::Key_1, 0}, {Qt::Key_5, 5}, {Qt::Key_6, 4}, {Qt::Key_Equal, 6}, {Qt::Key_9, 7}};
    for (const auto& [key, index] : keys) {
        EXPECT_EQ(press(key), KeyResult::consumed);
        EXPECT_EQ(stored(rows[0].id).speaker, QString("S%1").arg(index)) << key;
    }
    // The loop ended with key 9, which left S7 in the row, so finding S0 now proves that this
    // press was understood as key 1.
    press(Qt::Key_Exclam, Ctrl | Shift);
    EXPECT_EQ(stored(rows[0].id).speaker, "S0") << "a shifted symbol counts as its key";

    // With two names left, key 2 still has a speaker and key 3 has none, which is what the
    // searches below need.
    vm->projectSpeakers = {"Ann", "Bob"};
    writeRow(rows[1].id, [](RSubtitle& r) { r.speaker = "Bob"; });
    settle();
    press(Qt::Key_2, Meta);
    EXPECT_EQ(vm->stKeyword, "@Bob");
    EXPECT_EQ(ids(vm->subtitles()), QList<qint64>{rows[1].id});
    // The key is consumed although index 2 lies past the end of the list, and the running search
    // stays as it was.
    EXPECT_EQ(press(Qt::Key_3, Meta), KeyResult::consumed);
    EXPECT_EQ(vm->stKeyword, "@Bob") << "no third speaker";
    // Without Control, a number key that has no speaker is passed on instead of being consumed.
    EXPECT_EQ(press(Qt::Key_7), KeyResult::passedOn);
    press(Qt::Key_QuoteLeft, Meta);
    EXPECT_EQ(vm->subtitles().size(), 2) << "Control+` ends the speaker search";

    showSpeakers(false);
    vm->setStSelection({rows[0].id});
    // If the number keys still worked with the speaker column hidden, this would store Ann, now
    // the first name in the list. The row keeping S0 shows that they do not.
    press(Qt::Key_1);
    EXPECT_EQ(stored(rows[0].id).speaker, "S0");
}

TEST_F(KeysTest, CommandDTogglesTheDuplicateSearch) {
    // With search on typing switched off, the key runs the search within the press, so the rows
    // can be checked without moving the clock.
    SettingsStore::write(SettingsKey::realtime_stsearch, false);
    neighbours.calls.clear();
    press(Qt::Key_D, Ctrl);
    EXPECT_EQ(vm->stKeyword, "###");
    EXPECT_TRUE(vm->subtitles().isEmpty()) << "no row repeats another";
    // Gives the second press something to clear: ending the duplicate search must empty the
    // replacement as well as the keyword.
    vm->stReplace = "r";
    press(Qt::Key_D, Ctrl);
    EXPECT_EQ(vm->stKeyword, "");
    EXPECT_EQ(vm->stReplace, "");
    EXPECT_EQ(vm->subtitles().size(), 2);

    SettingsStore::write(SettingsKey::realtime_stsearch, true);
    press(Qt::Key_D, Ctrl);
    clock.advance(300);
    EXPECT_TRUE(vm->subtitles().isEmpty()) << "with search on typing, after the typing delay";
}

TEST_F(KeysTest, RecordTogglesUndoAndSpeedKeys) {
    // The waveform flag is switched on although the key is passed on, so passedOn does not mean
    // that nothing happened.
    EXPECT_EQ(press(Qt::Key_U, Ctrl), KeyResult::passedOn);
    EXPECT_TRUE(ObjectStore::object<RProject>(project.projectId)->showWaveform);
    press(Qt::Key_K, Ctrl);
    press(Qt::Key_L, Ctrl);
    const RTask t = *ObjectStore::object<RTask>(task.taskId);
    EXPECT_TRUE(t.showSpeaker);
    EXPECT_TRUE(t.showTransBox);

    vm->editRowText(rows[0].id, "edited");
    press(Qt::Key_Z, Ctrl);
    EXPECT_EQ(stored(rows[0].id).text, "a");
    press(Qt::Key_Z, Ctrl | Shift);
    EXPECT_EQ(stored(rows[0].id).text, "edited");

    // Starts at the top of the speed steps. The faster key then changes nothing, the slower key
    // goes from 4.0 to 2.0, and Command+Option+[ goes one step further down to 1.5 while being
    // passed on.
    vm->setSpeed(4.0);
    press(Qt::Key_Greater, Shift);
    EXPECT_EQ(vm->currentSpeed, 4.0) << "already the fastest";
    press(Qt::Key_Less, Shift);
    EXPECT_EQ(vm->currentSpeed, 2.0);
    EXPECT_EQ(press(Qt::Key_BracketLeft, Ctrl | Alt), KeyResult::passedOn);
    EXPECT_EQ(vm->currentSpeed, 1.5);
}

TEST_F(KeysTest, CopyKeysFollowTheSpeakerColumn) {
    press(Qt::Key_C, Ctrl);
    EXPECT_EQ(port.clipboard.last(), "a") << "plain copy";
    press(Qt::Key_C, Ctrl | Shift);
    // With Shift the copy takes SRT form: the cue number on its own line, then the time line. The
    // end time is left out of the check.
    EXPECT_TRUE(port.clipboard.last().startsWith("1\n00:00:00,000 --> "));
    showSpeakers(true);
    // The same key as the first press, but with speakers shown the copied text carries the row's
    // times in front.
    press(Qt::Key_C, Ctrl);
    EXPECT_EQ(port.clipboard.last(), " 00:00:00,000 - 00:00:01,000: a");
}

TEST_F(KeysTest, FontSizeAndSnapshotKeys) {
    press(Qt::Key_Equal, Ctrl);
    press(Qt::Key_Plus, Ctrl | Shift);
    vm->isTinyWindow = true;
    press(Qt::Key_Minus, Ctrl);
    // The steps are listed in press order: Command+= gives 0+, Command+Shift++ gives 2+, and
    // Command+- gives 1- once the tiny window flag is set.
    EXPECT_EQ(port.fontSteps, (QStringList{"0+", "2+", "1-"}));

    press(Qt::Key_B, Ctrl);
    EXPECT_TRUE(vm->showToastString.contains(Texts::textQuickBackupSuccess()));
    // A snapshot is stored as a task of its own, so the open task and its copy make two.
    EXPECT_EQ(ObjectStore::count<RTask>(), 2);
    // Must be set before the press, because with Shift the key asks for a name and the port
    // answers from this value during the call.
    port.promptAnswer = QStringLiteral("mine");
    press(Qt::Key_B, Ctrl | Shift);
    EXPECT_EQ(vm->task().snapshotName, "mine") << "the editor moves to the named snapshot";
    EXPECT_EQ(vm->showToastString, "🎉 mine");
}
