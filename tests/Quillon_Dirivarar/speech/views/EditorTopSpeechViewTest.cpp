// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/views/EditorTopSpeechView.h"

#include "Quillon_Dirivarar/editor/EditorFixture.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "speech/SpeechVoices.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace {

// Works the speech bar as a user would, opening menus, triggering entries and clicking, then
// checks the stored settings and what the bar shows. Both menu helpers emit aboutToShow before
// they read the actions, so a menu that is filled on opening is seen with its current entries.
// Editor state reaches the bar through the view model: a test changes its fields, emits changed
// and expects the bar to follow.
QStringList menuTexts(QToolButton* button) {
    emit button->menu()->aboutToShow();
    QStringList texts;
    for (QAction* action : button->menu()->actions())
        texts << (action->isSeparator() ? QStringLiteral("--") : action->text());
    return texts;
}

// The text must match exactly, emoji and "(Female)" included; without a match the result is
// nullptr.
QAction* actionNamed(QToolButton* button, const QString& text) {
    emit button->menu()->aboutToShow();
    for (QAction* action : button->menu()->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

class SpeechBarTest : public EditorTest {};

} // namespace

TEST(SpeechVoices, DisplayNames) {
    // The second letter of the prefix picks the suffix, f for Female and m for Male; a name
    // without a prefix is shown as it is.
    EXPECT_EQ(SpeechVoices::kokoroVoiceDisplayName("af_heart⭐"), "Heart⭐ (Female)");
    EXPECT_EQ(SpeechVoices::kokoroVoiceDisplayName("am_adam"), "Adam (Male)");
    EXPECT_EQ(SpeechVoices::kokoroVoiceDisplayName("plain"), "plain");
    EXPECT_EQ(SpeechVoices::voices().size(), 20);
}

TEST_F(SpeechBarTest, GenerateCallsTheLauncherAndGivesWayToProgress) {
    TaskEditorViewModel& editor = open();
    int generated = 0;
    EditorTopSpeechView bar(editor, [&](TaskEditorViewModel&) { ++generated; });
    // A child of a hidden widget is never visible, so the isVisible checks below need the bar
    // shown first.
    bar.show();
    bar.generateButton()->click();
    EXPECT_EQ(generated, 1);
    editor.speechGenState = RSpeechGenState::running;
    editor.speechGenStateMsg = QStringLiteral("3/10");
    // The two fields above are plain assignments; this signal is what tells the bar to read them.
    emit editor.changed();
    EXPECT_FALSE(bar.generateButton()->isVisible());
    EXPECT_TRUE(bar.progress()->isVisible());
    EXPECT_EQ(bar.progressText()->text(), "3/10");
    // Hiding a button does not stop click(), so the unchanged count shows that a running
    // generation blocks a second start by other means.
    bar.generateButton()->click();
    EXPECT_EQ(generated, 1);
}

TEST_F(SpeechBarTest, MenusWriteTheSettings) {
    TaskEditorViewModel& editor = open();
    EditorTopSpeechView bar(editor, {});
    const QStringList voices = menuTexts(bar.voiceMenu());
    EXPECT_EQ(voices.mid(0, 4), QStringList({"Voice (espeak-ng)", "--", "Recommended", "--"}));
    // Four head rows and the 20 voices make 24.
    EXPECT_EQ(voices.size(), 24);
    actionNamed(bar.voiceMenu(), "Bella🔥 (Female)")->trigger();
    EXPECT_EQ(SettingsStore::read(SettingsKey::speech_kokoro_voice), std::optional<QString>("af_bella"));
    EXPECT_EQ(bar.voiceMenu()->text(), "Bella🔥 (Female)");
    // Recommended removes the stored voice instead of writing one, so the read gives an empty
    // optional.
    actionNamed(bar.voiceMenu(), "Recommended")->trigger();
    EXPECT_FALSE(SettingsStore::read(SettingsKey::speech_kokoro_voice));

    actionNamed(bar.strategyMenu(), "Padding")->trigger();
    EXPECT_EQ(SettingsStore::read(SettingsKey::speech_gen_strategy), RSpeechGenStrategy::padding);
    EXPECT_EQ(menuTexts(bar.strategyMenu()), QStringList({"Strategy", "--", "Simple", "Padding", "Replace"}));
}

TEST_F(SpeechBarTest, ReplaceNeedsVideoAndTheTranslationSwitchItsColumn) {
    updateProject([](RProject& p) { p.isNoVideoStream = true; });
    updateTask([](RTask& t) { t.showText1 = false; });
    TaskEditorViewModel& editor = open();
    EditorTopSpeechView bar(editor, {});
    bar.show();
    EXPECT_EQ(menuTexts(bar.strategyMenu()), QStringList({"Strategy", "--", "Simple", "Padding"}));
    EXPECT_FALSE(bar.translationSwitch()->isVisible());
    updateTask([](RTask& t) { t.showText1 = true; });
    // The changed task reaches the open editor only once its records are reloaded, and the bar
    // once changed is emitted; the order matters.
    editor.reloadRecords();
    emit editor.changed();
    EXPECT_TRUE(bar.translationSwitch()->isVisible());
    bar.translationSwitch()->setChecked(true);
    EXPECT_TRUE(editor.speechTranslationField);
}
