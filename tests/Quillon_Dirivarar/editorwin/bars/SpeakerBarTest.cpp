// SPDX-License-Identifier: GPL-3.0-or-later
#include "../../editor/EditorFixture.h"
#include "editorwin/bars/EditorTopSpeakerView.h"
#include "editorwin/bars/SpeakerBarModel.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Transcription.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {
using Entry = SpeakerBarModel::MenuEntry;
// Text and flag together make an entry: a divider and the empty speaker name both have empty text,
// and the flag alone tells them apart.
const Entry divider{QString(), true};
Entry name(const QString& n) {
    return {n, false};
}

class SpeakerBarTest : public EditorTest {
protected:
    // Walks the rows the view model shows at the moment but takes each speaker from the store.
    // After a search or a narrowing, hidden rows are missing from the list, so tests call
    // narrowRows({}) first to see them all.
    QStringList speakers() {
        QStringList out;
        for (const RSubtitle& row : vm->subtitles())
            out << stored(row.id).speaker;
        return out;
    }
};
} // namespace

TEST_F(SpeakerBarTest, ButtonsNumberTheCommonNamesAndDropEmptyParts) {
    // Splits into "Anna", "" and "Bob ". The empty part is dropped before the numbers are given,
    // so Bob gets 2 and not 3.
    SettingsStore::write(SettingsKey::latest_speakers, QStringLiteral("Anna;;Bob "));
    open();
    // The setting is read into projectSpeakers by this call, so it has to follow each write.
    vm->reloadProjectSpeakers();
    const auto buttons = SpeakerBarModel::speakerButtons(vm->projectSpeakers);
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons[0].label, QStringLiteral("Anna - 1"));
    EXPECT_EQ(buttons[1].label, QStringLiteral("Bob  - 2")); // the space stays before " - "

    SettingsStore::write(SettingsKey::latest_speakers, QString());
    vm->reloadProjectSpeakers();
    EXPECT_TRUE(SpeakerBarModel::speakerButtons(vm->projectSpeakers).isEmpty());
    // An empty setting still splits into one empty part: the buttons drop it, while the menu keeps
    // it as the empty name.
    EXPECT_EQ(SpeakerBarModel::toMenuEntries(vm->projectSpeakers), QList<Entry>({name("")}));
}

TEST_F(SpeakerBarTest, FromMenuListsDiarizedNamesSortedThenTaskSpeakers) {
    // The menu starts with the empty name and a divider, and each list that has names adds them
    // and a further divider. Diarized "b;a" is sorted to a, b. Task speakers "z;;y" keep their
    // order and their empty part. An empty string counts like no value.
    struct Case {
        std::optional<QString> diarized, taskSpeakers;
        QList<Entry> entries;
    } cases[] = {
        {std::nullopt, std::nullopt, {name(""), divider}},
        {QString(), QString(), {name(""), divider}},
        {QStringLiteral("b;a"), std::nullopt, {name(""), divider, name("a"), name("b"), divider}},
        {QStringLiteral("b;a"),
         QStringLiteral("z;;y"),
         {name(""), divider, name("a"), name("b"), divider, name("z"), name(""), name("y"), divider}},
        {std::nullopt, QStringLiteral("z"), {name(""), divider, name("z"), divider}},
    };
    for (const Case& c : cases) {
        RTask t;
        t.pyannoteSpeakers = c.diarized;
        t.taskSpeakers = c.taskSpeakers;
        EXPECT_EQ(SpeakerBarModel::fromMenuEntries(t), c.entries) << c.diarized.value_or("-").toStdString();
    }
}

TEST_F(SpeakerBarTest, SpeakerButtonNamesOnlyTheSelectedRows) {
    const auto rows = addRows({{1, 0, 1000, "a"}, {2, 1000, 2000, "b"}, {3, 2000, 3000, "c"}});
    open();
    SpeakerBarModel bar(*vm);
    // With nothing selected the call returns 0 and leaves the rows alone; it does not fall back to
    // all rows.
    EXPECT_EQ(bar.setSpeakerOfSelectedRows(QStringLiteral("Anna")), 0);
    EXPECT_EQ(speakers(), QStringList({"", "", ""}));
    // The selection skips the middle row, so a change to the whole range between the two would be
    // noticed.
    vm->setStSelection({rows[0].id, rows[2].id});
    EXPECT_EQ(bar.setSpeakerOfSelectedRows(QStringLiteral("Anna")), 2);
    EXPECT_EQ(speakers(), QStringList({"Anna", "", "Anna"}));
}

TEST_F(SpeakerBarTest, ReplaceRenamesExactNamesAndStoresTheNamesLeft) {
    addRows(
        {{1, 0, 1000, "a", "Anna"}, {2, 1000, 2000, "b", "anna"}, {3, 2000, 3000, "c"}, {4, 3000, 4000, "d", "Bob"}});
    open();
    SpeakerBarModel bar(*vm);
    // Kept as a base, because the test checks how far the mark moves and not its value.
    const qint64 mark = vm->exportSubSRTMark;

    // "-" stands for rows without a speaker, which is row 3 alone. The return value is the number
    // of rows changed.
    EXPECT_EQ(bar.replaceSpeaker(QStringLiteral("-"), QStringLiteral("Carl")), 1);
    EXPECT_EQ(speakers(), QStringList({"Anna", "anna", "Carl", "Bob"}));
    // An empty new name takes the speaker away. "anna" in row 2 is not matched.
    EXPECT_EQ(bar.replaceSpeaker(QStringLiteral("Anna"), QString()), 1);
    EXPECT_EQ(speakers(), QStringList({"", "anna", "Carl", "Bob"})); // letter case differs: kept
    // One step for each of the two replacements.
    EXPECT_EQ(vm->exportSubSRTMark, mark + 2);

    const auto storedTask = ObjectStore::object<RTask>(task.taskId);
    ASSERT_TRUE(storedTask);
    QStringList names = storedTask->pyannoteSpeakers.value_or(QString()).split(u';');
    // The stored order is not part of the check, so the names are sorted first; capitals sort
    // before small letters. The cleared row adds no empty name.
    names.sort();
    EXPECT_EQ(names, QStringList({"Bob", "Carl", "anna"}));
}

TEST_F(SpeakerBarTest, ReplaceWorksOnTheNarrowedRowsAndWidensTheSearch) {
    addRows({{1, 0, 1000, "a", "Anna"}, {2, 1000, 2000, "b", "Anna"}, {3, 2000, 3000, "c", "Bob"}});
    open();
    // Hides row 2, which also belongs to Anna, so a replacement that reached past the shown rows
    // would return 2 below.
    vm->narrowRows({Query::cond(QStringLiteral("text"), Query::Op::ne, QStringLiteral("b"))});
    vm->stKeyword = QStringLiteral("@Anna");
    SpeakerBarModel bar(*vm);
    EXPECT_EQ(bar.replaceSpeaker(QStringLiteral("Anna"), QString()), 1);
    // The model ran the widened search: Anna's row and the one left without a speaker.
    EXPECT_EQ(vm->subtitles().size(), 2);
    // Lifts the narrowing so that speakers() covers all three rows. Row 2 still has Anna, and the
    // widened keyword stays as it was.
    vm->narrowRows({});
    EXPECT_EQ(speakers(), QStringList({"", "Anna", "Bob"}));
    // "|-" adds the rows without a speaker to the search. With "@Anna" alone, the row just cleared
    // would vanish from the result.
    EXPECT_EQ(vm->stKeyword, QStringLiteral("@Anna|-"));
}

TEST_F(SpeakerBarTest, ReturnInAnEmptyFieldClearsTheSearch) {
    open();
    SpeakerBarModel bar(*vm);
    bar.searchSpeaker(QStringLiteral("Bob"));
    EXPECT_EQ(vm->stKeyword, QStringLiteral("@Bob"));
    // The "@" prefix is left out along with the name, so no search for an empty speaker remains.
    bar.searchSpeaker(QString());
    EXPECT_EQ(vm->stKeyword, QString());
}

TEST_F(SpeakerBarTest, DiarizationCommandQuotesTheAudioNameForTheShell) {
    RProject plain;
    plain.projectId = QStringLiteral("Ab3_x-9");
    // Letters, digits, "_" and "-" need no quoting, so the name stays bare.
    EXPECT_TRUE(SpeakerBarModel::diarizationCommand(plain).startsWith("python pyannote.py Ab3_x-9.wav "));
    RProject odd;
    // The name is put in single quotes, where the shell leaves ";" and "$(...)" as plain text. A
    // single quote inside it becomes '\'' : close the quotes, add an escaped quote, open them
    // again. The ".wav" belongs inside the quotes too.
    odd.projectId = QStringLiteral("a b';$(touch x)");
    EXPECT_TRUE(SpeakerBarModel::diarizationCommand(odd).startsWith(
        QStringLiteral("python pyannote.py 'a b'\\'';$(touch x).wav' ")));
}

TEST_F(SpeakerBarTest, BarShowsButtonsAndHidesDiarizationForLiveTasks) {
    SettingsStore::write(SettingsKey::latest_speakers, QStringLiteral("Anna;Bob"));
    open();
    vm->reloadProjectSpeakers();
    // Built after reloadProjectSpeakers(), since the name buttons come from the list it loads.
    EditorTopSpeakerView bar(*vm, task);
    EXPECT_TRUE(bar.findChild<QToolButton*>(QStringLiteral("speaker:Anna")));
    EXPECT_TRUE(bar.findChild<QToolButton*>(QStringLiteral("speaker:Bob")));
    EXPECT_FALSE(bar.findChild<QToolButton*>(QStringLiteral("diarize"))->isHidden());

    RTask live = task;
    live.fileKind = TaskFileKind::stream;
    EditorTopSpeakerView liveBar(*vm, live);
    // The stored task becomes a stream as well before reload(), so the task given to the bar and
    // the one in the store agree.
    ObjectStore::write([&](WriteTxn& txn) { txn.update(live); });
    liveBar.reload();
    // The parent is asked because the button is hidden together with its container; isHidden() on
    // the button itself tells nothing about a hidden parent.
    EXPECT_TRUE(liveBar.findChild<QToolButton*>(QStringLiteral("diarize"))->parentWidget()->isHidden());
}

// Renaming from the bar while a search hides rows: only the shown rows are
// renamed, and the task's speaker list keeps the speakers of the hidden ones.
TEST_F(SpeakerBarTest, RenameFromTheBarKeepsTheHiddenRowsSpeakersListed) {
    // The search for "one" matches "one" and "one more", both Anna's, and hides Bob and Cleo.
    addRows({{1, 0, 1000, "one", "Anna"},
             {2, 1000, 2000, "two", "Bob"},
             {3, 2000, 3000, "three", "Cleo"},
             {4, 3000, 4000, "one more", "Anna"}});
    updateTask([](RTask& t) { t.pyannoteSpeakers = QStringLiteral("Anna;Bob;Cleo"); });
    open();
    vm->stKeyword = QStringLiteral("one");
    // Setting the keyword alone changes no rows; the search has to be run, and the count below
    // confirms that it was.
    vm->searchSubtitles();
    ASSERT_EQ(vm->subtitles().size(), 2);
    EditorTopSpeakerView bar(*vm, task);
    bar.findChild<QLineEdit*>(QStringLiteral("speakerFrom"))->setText(QStringLiteral("Anna"));
    bar.findChild<QLineEdit*>(QStringLiteral("speakerTo"))->setText(QStringLiteral("Ann"));
    bar.findChild<QPushButton*>(QStringLiteral("speakerReplace"))->click();
    settle();
    vm->narrowRows({});
    EXPECT_EQ(speakers(), QStringList({"Ann", "Bob", "Cleo", "Ann"}));
    QStringList listed = ObjectStore::object<RTask>(task.taskId)->pyannoteSpeakers.value_or(QString()).split(u';');
    listed.sort();
    // Anna gives way to Ann because no row has the old name any more. Bob and Cleo stay, so the
    // list cannot have been built from the shown rows alone.
    EXPECT_EQ(listed, QStringList({"Ann", "Bob", "Cleo"}));
}
