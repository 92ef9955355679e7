// SPDX-License-Identifier: GPL-3.0-or-later
// The text kits: the launch's seeding, the live lists and their order, the
// parameter rules, the run's dispatch (over an editor that records the
// calls) and the kit row operations over a real editor model.
#include "Quillon_Dirivarar/editor/EditorFixture.h"

#include "batch/KitEditor.h"
#include "batch/KitRowOperations.h"
#include "batch/KitsViewModel.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QCoreApplication>

namespace {

// Every call a kit run makes of its editor, as "name rows" or "name rows max".
class RecordingKitEditor : public KitEditor {
public:
    // The two lists are separate so that a test can fill them with different numbers of rows and
    // tell from a recorded call which one the kit worked on.
    QList<RSubtitle> selected;
    QList<RSubtitle> visible;
    QStringList calls;
    QStringList toasts;
    int exportMarks = 0;

    QList<RSubtitle> kitSelectedRows() const override { return selected; }
    QList<RSubtitle> kitVisibleRows() const override { return visible; }
    void showKitToast(const QString& text) override { toasts << text; }
    void raiseExportMark() override { ++exportMarks; }
    void mergeByEndPunctuation(const QList<RSubtitle>& rows, bool markMerged) override {
        // The flag is written as 0 or 1, so "punctuation 2 0" means two rows with markMerged off.
        calls << QStringLiteral("punctuation %1 %2").arg(rows.size()).arg(markMerged);
    }
    void splitRowsAtSpeakerDash(const QList<RSubtitle>& rows) override { note("dash", rows); }
    void wrapRow(const RSubtitle& row, qint64 maxChars, bool useTranslation) override {
        // Wrapping is called once for each row, so the row's id is recorded instead of a count:
        // "wrap 1 37 0" is row 1 with a maximum of 37, applied to the text and not the
        // translation.
        calls << QStringLiteral("wrap %1 %2 %3").arg(row.id).arg(maxChars).arg(useTranslation);
    }
    void mergeTranslateToOriginal(const QList<RSubtitle>& rows) override { note("mergeTranslate", rows); }
    void splitOriginalToTranslate(const QList<RSubtitle>& rows) override { note("splitOriginal", rows); }
    void pasteOtherAppFormatA() override { calls << QStringLiteral("paste"); }
    void parseSubtitleSpeakers(const QList<RSubtitle>& rows) override { note("speakerTags", rows); }
    void eraseMusicRows(const QList<RSubtitle>& rows) override { note("music", rows); }
    void mergeContinuousSpeakerRows(const QList<RSubtitle>& rows, bool lineBreaks) override {
        calls << QStringLiteral("speakerRuns %1 %2").arg(rows.size()).arg(lineBreaks);
    }

private:
    // Shared form for the calls that carry nothing but rows, for example "dash 1" for one row.
    void note(const char* name, const QList<RSubtitle>& rows) {
        calls << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(rows.size());
    }
};

// The recording editor reads only the id and the number of rows, so the other fields keep their
// defaults.
RSubtitle rowWithId(qint64 id) {
    RSubtitle row;
    row.id = id;
    return row;
}

// Comparing keys as a set leaves the order out, which matters because freshly seeded kits all
// share the order 999.
QSet<QString> keySet(const QList<RKit>& kits) {
    QSet<QString> keys;
    for (const RKit& kit : kits)
        keys << kit.kitKey;
    return keys;
}

} // namespace

// Fixture around one KitsViewModel over the test's store. Tests that write a kit and then look at
// the live lists call settle() in between, while kit() reads the store directly.
class KitsTest : public EditorTest {
protected:
    void seed() {
        kits.seedSystemKits();
        settle();
    }
    // Reads the current record and not a list entry, so a run gets the latest settings. The key
    // must be stored, as the result is dereferenced unchecked.
    RKit kit(const QString& key) const { return *ObjectStore::object<RKit>(key); }
    void runOn(KitEditor& editor, const QString& key) { kits.runKit(kit(key), editor); }

    KitsViewModel kits;
};

TEST_F(KitsTest, AFreshDatabaseGetsTheTenSystemKits) {
    EXPECT_TRUE(kits.allKits().isEmpty());
    seed();
    // ASSERT, since kit() below dereferences records that would be absent if seeding had failed.
    ASSERT_EQ(ObjectStore::count<RKit>(), 10);
    for (const RKit& k : kits.allKits())
        EXPECT_EQ(k.kOrder, 999) << k.kitKey.toStdString();

    const RKit wrapTranslation = kit(QStringLiteral("sys-reformatByMaxLineCharsTranslate"));
    EXPECT_EQ(wrapTranslation.name, QStringLiteral("\U0001F30F\u21A9\uFE0F ") + Texts::textWrapTranslateField());
    // A numeric parameter is kept as text, here "37", and only turned into a number when the kit
    // runs.
    EXPECT_EQ(wrapTranslation.inputParamType, RKitInputParamType::int_);
    EXPECT_EQ(wrapTranslation.inputParam, QStringLiteral("37"));
    EXPECT_EQ(wrapTranslation.inputParamName, Texts::textMaxCharacters());
    EXPECT_FALSE(wrapTranslation.enable);
    const RKit paste = kit(QStringLiteral("sys-pasteOtherAppFormatA"));
    EXPECT_EQ(paste.name, QStringLiteral("\U0001F4CB ") + Texts::textPasteFormatedText() + QStringLiteral(" - A"));
    EXPECT_EQ(paste.input, RKitInputType::clipboard);
    EXPECT_EQ(paste.inputArea, RKitInputArea::clipboard);
    const RKit speakers = kit(QStringLiteral("sys-mergeContinueSpeakerRows"));
    EXPECT_EQ(speakers.inputParamType, RKitInputParamType::bool_);
    // A kit with a switch uses inputParamBool and leaves the text parameter empty.
    EXPECT_TRUE(speakers.inputParam.isEmpty());
    EXPECT_FALSE(speakers.inputParamBool);
    EXPECT_EQ(kit(QStringLiteral("sys-hyphenAutoFix")).input, RKitInputType::selecedRows);

    // A table editor lists the six enabled kits; a text editor none.
    const QStringList tableKits{"sys-reformatByPunctuation", "sys-hyphenAutoFix",  "sys-reformatByMaxLineChars",
                                "sys-parseSubtitleSpeakers", "sys-eraseMusicRows", "sys-mergeContinueSpeakerRows"};
    EXPECT_EQ(keySet(kits.editorListingKits()), QSet<QString>(tableKits.begin(), tableKits.end()));
    // The argument tells whether the list is for a text editor. None of the seeded kits has an
    // input such an editor lists, so the list is empty until false brings the table kits back.
    kits.reloadEditorListingKits(true);
    EXPECT_TRUE(kits.editorListingKits().isEmpty());
    kits.reloadEditorListingKits(false);
    EXPECT_EQ(kits.editorListingKits().size(), 6);
}

TEST_F(KitsTest, ALaterLaunchWritesNothing) {
    seed();
    // A name changed by the user has to survive the next launch, so it is changed before the
    // second seeding.
    ObjectStore::write([](WriteTxn& t) {
        t.modify<RKit>(QStringLiteral("sys-eraseMusicRows"), [](RKit& k) { k.name = QStringLiteral("mine"); });
    });
    // Delivers the rename before the observer is added; otherwise its own commit could be counted
    // below.
    settle();
    int commits = 0;
    QObject context;
    ObjectStore::observe<RKit>(&context, [&](const RecordChange&) { ++commits; });
    KitsViewModel again;
    again.seedSystemKits();
    settle();
    // Counting commits is stricter than comparing records: rewriting a kit with equal values would
    // leave the content the same but still be noticed here.
    EXPECT_EQ(commits, 0);
    EXPECT_EQ(ObjectStore::count<RKit>(), 10);
    EXPECT_EQ(kit(QStringLiteral("sys-eraseMusicRows")).name, QStringLiteral("mine"));
}

TEST_F(KitsTest, AnOlderDatabaseGetsOnlyTheStepsItMisses) {
    seed();
    // Removing two kits puts the database in the state from before they were introduced. The
    // changed order of a kit that remains shows whether seeding rewrites what is already there.
    ObjectStore::write([](WriteTxn& t) {
        t.remove<RKit>(QStringLiteral("sys-eraseMusicRows"));
        t.remove<RKit>(QStringLiteral("sys-mergeContinueSpeakerRows"));
        t.modify<RKit>(QStringLiteral("sys-hyphenAutoFix"), [](RKit& k) { k.kOrder = 5; });
    });
    kits.seedSystemKits();
    settle();
    EXPECT_EQ(ObjectStore::count<RKit>(), 10);
    // The user's order 5 stays, while the kits inserted again start at the default of 999.
    EXPECT_EQ(kit(QStringLiteral("sys-hyphenAutoFix")).kOrder, 5);
    EXPECT_EQ(kit(QStringLiteral("sys-eraseMusicRows")).kOrder, 999);
    EXPECT_TRUE(kit(QStringLiteral("sys-mergeContinueSpeakerRows")).enable);
}

// A step whose marker is gone while another of its kits is stored inserts
// the missing ones and leaves the stored one alone (a plain insert of a taken
// key would stop the launch).
TEST_F(KitsTest, AStepInsertsOnlyItsMissingKits) {
    seed();
    // The punctuation kit is the marker that is taken away. The dash kit of the same step stays,
    // with a new name to show whether it gets overwritten.
    ObjectStore::write([](WriteTxn& t) {
        t.remove<RKit>(QStringLiteral("sys-reformatByPunctuation"));
        t.modify<RKit>(QStringLiteral("sys-hyphenAutoFix"), [](RKit& k) { k.name = QStringLiteral("renamed"); });
    });
    // Calls the single step directly. The checks below read the store and not the live lists, so
    // they need no settle().
    EXPECT_NO_THROW(kits.seedKitsV93());
    EXPECT_EQ(ObjectStore::count<RKit>(), 10);
    EXPECT_EQ(kit(QStringLiteral("sys-hyphenAutoFix")).name, QStringLiteral("renamed"));
}

TEST_F(KitsTest, MovesToTopAndBottom) {
    seed();
    const QString music = QStringLiteral("sys-eraseMusicRows");
    kits.moveToTop(kit(music));
    settle();
    // The new order is the highest one plus 1, so 999 becomes 1000. Lists run from high to low,
    // which puts the kit first.
    EXPECT_EQ(kit(music).kOrder, 1000);
    EXPECT_EQ(kits.allKits().first().kitKey, music);
    EXPECT_EQ(kits.editorListingKits().first().kitKey, music);
    kits.moveToTop(kit(music));
    settle();
    // A kit already at the top is raised again all the same, from 1000 to 1001.
    EXPECT_EQ(kit(music).kOrder, 1001);

    const QString dash = QStringLiteral("sys-hyphenAutoFix");
    kits.moveToBottom(kit(dash));
    settle();
    // The new order is the lowest one minus 1, so 999 becomes 998.
    EXPECT_EQ(kit(dash).kOrder, 998);
    EXPECT_EQ(kits.allKits().last().kitKey, dash);
    // The order does not go below zero. With a lowest order of 1 the moved kit gets 0, and with a
    // lowest of 0 it gets 0 again instead of -1, sharing that order with the other kit.
    for (qint64 smallest : {1, 0}) {
        ObjectStore::write([&](WriteTxn& t) { t.modify<RKit>(dash, [&](RKit& k) { k.kOrder = smallest; }); });
        settle();
        kits.moveToBottom(kit(QStringLiteral("sys-reformatByPunctuation")));
        settle();
        EXPECT_EQ(kit(QStringLiteral("sys-reformatByPunctuation")).kOrder, 0) << smallest;
    }
}

TEST_F(KitsTest, ListsFollowTheDatabase) {
    seed();
    // A disabled kit leaves the editor's list but stays in the full list, where it can be enabled
    // again.
    kits.updateKit(QStringLiteral("sys-eraseMusicRows"), [](RKit& k) { k.enable = false; });
    settle();
    EXPECT_FALSE(keySet(kits.editorListingKits()).contains(QStringLiteral("sys-eraseMusicRows")));
    EXPECT_TRUE(keySet(kits.allKits()).contains(QStringLiteral("sys-eraseMusicRows")));
    // Deletion here is a state of the record, and it takes the kit out of both lists.
    kits.updateKit(QStringLiteral("sys-hyphenAutoFix"), [](RKit& k) { k.state = RKitState::deleted; });
    settle();
    EXPECT_FALSE(keySet(kits.editorListingKits()).contains(QStringLiteral("sys-hyphenAutoFix")));
    EXPECT_FALSE(keySet(kits.allKits()).contains(QStringLiteral("sys-hyphenAutoFix")));
    // A text editor lists kits of text mode or automatic input.
    kits.updateKit(QStringLiteral("sys-reformatByPunctuation"), [](RKit& k) { k.input = RKitInputType::bigText; });
    kits.updateKit(QStringLiteral("sys-parseSubtitleSpeakers"), [](RKit& k) { k.input = RKitInputType::auto_; });
    kits.reloadEditorListingKits(true);
    EXPECT_EQ(keySet(kits.editorListingKits()), QSet<QString>({QStringLiteral("sys-reformatByPunctuation"),
                                                               QStringLiteral("sys-parseSubtitleSpeakers")}));
}

TEST(KitParams, WrapMaximum) {
    // The whole text has to be an optional sign followed by digits that fit 64 bits; otherwise the
    // default of 37 applies. So "+12" gives 12, while a space or a trailing newline gives 37. The
    // largest 64-bit value is accepted and the twenty-digit number falls back. Zero and negative
    // values pass through unchanged, so the wrapping itself has to cope with them.
    const struct {
        const char* param;
        qint64 maximum;
    } cases[] = {
        {"", 37},
        {"12a", 37},
        {"+12", 12},
        {"-5", -5},
        {"0", 0},
        {"12\n", 37},
        {" 12", 37},
        {"1 2", 37},
        {"a12", 37},
        {"+", 37},
        {"9223372036854775807", 9223372036854775807LL},
        {"99999999999999999999", 37},
    };
    for (const auto& c : cases) {
        const QString param = QString::fromUtf8(c.param);
        EXPECT_EQ(KitParams::wrapMaximum(param), c.maximum) << c.param;
    }
}

TEST(KitParams, ShownParameterAndInputs) {
    RKit k;
    // A kit without a parameter type shows nothing.
    EXPECT_EQ(KitParams::shownParameter(k), QString());
    k.inputParamType = RKitInputParamType::bool_;
    k.inputParamName = QStringLiteral("breaks");
    EXPECT_EQ(KitParams::shownParameter(k), QStringLiteral("breaks 0"));
    k.inputParamBool = true;
    EXPECT_EQ(KitParams::shownParameter(k), QStringLiteral("breaks 1"));
    k.inputParamType = RKitInputParamType::int_;
    k.inputParam = QStringLiteral("12a");
    // The text is shown as entered, even though a run would replace "12a" with 37. The switch set
    // above is ignored once the type is a number.
    EXPECT_EQ(KitParams::shownParameter(k), QStringLiteral("breaks 12a"));
    EXPECT_EQ(KitParams::inputChoices(RKitInputArea::tableRows),
              QList<RKitInputType>({RKitInputType::selecedRows, RKitInputType::allRows}));
    EXPECT_EQ(KitParams::inputChoices(RKitInputArea::bigText),
              QList<RKitInputType>({RKitInputType::clipboard, RKitInputType::bigText}));
    // An area without a choice of inputs gives an empty list.
    EXPECT_TRUE(KitParams::inputChoices(RKitInputArea::fileText).isEmpty());
    EXPECT_EQ(KitParams::inputLabel(RKitInputType::auto_), MText::sysAuto());
}

TEST_F(KitsTest, DispatchesByKey) {
    seed();
    // The expected calls tell the input lists apart by their size: with one selected and two
    // visible rows, only the dash kit works on the selection. The two wrapping kits make one call
    // for each visible row, joined here by "|".
    const struct {
        const char* key;
        const char* call;
    } cases[] = {
        {"sys-reformatByPunctuation", "punctuation 2 0"},
        {"sys-hyphenAutoFix", "dash 1"},
        {"sys-reformatByMaxLineChars", "wrap 1 37 0|wrap 2 37 0"},
        {"sys-reformatByMaxLineCharsTranslate", "wrap 1 37 1|wrap 2 37 1"},
        {"sys-mergeTranslateToOriginal", "mergeTranslate 2"},
        {"sys-splitOriginalToTranslate", "splitOriginal 2"},
        {"sys-pasteOtherAppFormatA", "paste"},
        {"sys-parseSubtitleSpeakers", "speakerTags 2"},
        {"sys-eraseMusicRows", "music 2"},
        {"sys-mergeContinueSpeakerRows", "speakerRuns 2 0"},
    };
    QStringList events;
    // Takes the place of the tracking hook, so the test can see one event for each run along with
    // the key it carries.
    kits.track = [&](const QString& event, const QMap<QString, QString>& properties) {
        events << event + QStringLiteral(":") + properties.value(QStringLiteral("MKitKey"));
    };
    for (const auto& c : cases) {
        RecordingKitEditor editor;
        editor.selected = {rowWithId(3)};
        editor.visible = {rowWithId(1), rowWithId(2)};
        // A kit runs whether or not it is enabled: the translation wrap is seeded disabled and
        // still makes its calls.
        runOn(editor, QString::fromLatin1(c.key));
        EXPECT_EQ(editor.calls.join(u'|'), QString::fromLatin1(c.call)) << c.key;
        // The mark is raised once for the whole run, even where a kit calls the editor once per
        // row.
        EXPECT_EQ(editor.exportMarks, 1) << c.key;
        EXPECT_TRUE(editor.toasts.isEmpty()) << c.key;
    }
    EXPECT_EQ(events.size(), 10);
    EXPECT_EQ(events.first(), QStringLiteral("Quick Kit:sys-reformatByPunctuation"));
}

TEST_F(KitsTest, RunEdgeCases) {
    seed();
    // A row-based kit without rows: the toast only.
    RecordingKitEditor empty;
    runOn(empty, QStringLiteral("sys-hyphenAutoFix"));
    runOn(empty, QStringLiteral("sys-eraseMusicRows"));
    EXPECT_TRUE(empty.calls.isEmpty());
    EXPECT_EQ(empty.exportMarks, 0);
    // This list constructor repeats its value, so it expects exactly one toast from each of the
    // two runs.
    EXPECT_EQ(empty.toasts, QStringList(2, QStringLiteral("⚠️ ") + Texts::textPleaseSelectRows()));

    // An unknown key raises only the counter; a clipboard kit runs without rows.
    RKit unknown = kit(QStringLiteral("sys-eraseMusicRows"));
    unknown.kitKey = QStringLiteral("sys-eraseMusicRowsX");
    RecordingKitEditor some;
    some.visible = {rowWithId(1)};
    kits.runKit(unknown, some);
    EXPECT_TRUE(some.calls.isEmpty());
    EXPECT_EQ(some.exportMarks, 1);
    // The editor still has no rows, yet this kit runs: it takes its input from the clipboard and
    // is exempt from the row check.
    runOn(empty, QStringLiteral("sys-pasteOtherAppFormatA"));
    EXPECT_EQ(empty.calls, QStringList({QStringLiteral("paste")}));

    // The kits window's settings reach the run: the input, the maximum, the switch.
    kits.updateKit(QStringLiteral("sys-reformatByMaxLineChars"), [](RKit& k) {
        k.input = RKitInputType::selecedRows;
        k.inputParam = QStringLiteral("+12");
    });
    kits.updateKit(QStringLiteral("sys-mergeContinueSpeakerRows"), [](RKit& k) { k.inputParamBool = true; });
    RecordingKitEditor chosen;
    chosen.selected = {rowWithId(7)};
    chosen.visible = {rowWithId(1), rowWithId(2)};
    runOn(chosen, QStringLiteral("sys-reformatByMaxLineChars"));
    runOn(chosen, QStringLiteral("sys-mergeContinueSpeakerRows"));
    // The wrap used the selected row 7 instead of the two visible ones, and "+12" was read as 12.
    // The speaker kit kept the visible rows and passed its switch on as 1.
    EXPECT_EQ(chosen.calls, QStringList({QStringLiteral("wrap 7 12 0"), QStringLiteral("speakerRuns 2 1")}));
}

TEST_F(KitsTest, RunningIndicator) {
    int changes = 0;
    QObject::connect(&kits, &KitsViewModel::runningChanged, [&] { ++changes; });
    // A name marks a kit as running and an empty optional ends it. The flag and the name change
    // together with one signal for each call, which makes two in all.
    kits.setKitRunning(Texts::textMergeByEndPunctuation());
    EXPECT_TRUE(kits.is_kits_running);
    EXPECT_EQ(kits.runningKitsName, Texts::textMergeByEndPunctuation());
    kits.setKitRunning(std::nullopt);
    EXPECT_FALSE(kits.is_kits_running);
    EXPECT_FALSE(kits.runningKitsName.has_value());
    EXPECT_EQ(changes, 2);
}

// --- Over a real editor ------------------------------------------------------------------------

class KitRunTest : public KitsTest {
protected:
    // The task's language and the rows are stored before open() creates the editor, so it starts
    // out with them.
    void start(const QList<RowSpec>& specs, const QString& lang = QStringLiteral("en")) {
        updateTask([&](RTask& t) { t.lang = lang; });
        rows = addRows(specs);
        open();
        clock.advance(1000);
        seed();
    }
    void run(const QString& key) {
        // The target refers to the open editor and is made anew for each run, since a test may
        // replace vm in between.
        TaskEditorKitTarget target(*vm);
        runOn(target, key);
        settle();
    }
    // Built from the visible rows, so rows that a kit erased drop out of the list.
    QStringList texts() const {
        QStringList out;
        for (const RSubtitle& r : vm->visibleRows())
            out << r.text;
        return out;
    }
    QStringList translations() const {
        QStringList out;
        for (const RSubtitle& r : vm->visibleRows())
            out << r.text1;
        return out;
    }
    QList<RSubtitle> rows;
};

TEST_F(KitRunTest, MergeTranslationIntoText) {
    // In these specs the fields are id, start, end, text, speaker and translation. Row 1 has an
    // empty speaker and the translation "eins"; row 2 leaves both out.
    start({{1, 0, 1000, "a", "", "eins"}, {2, 1000, 2000, "b"}});
    kits.updateKit(QStringLiteral("sys-mergeTranslateToOriginal"), [](RKit& k) { k.enable = true; });
    const qint64 marks = vm->exportSubSRTMark;
    run(QStringLiteral("sys-mergeTranslateToOriginal"));
    // The translation goes onto a new line below the text and is then cleared. A row without one
    // keeps its text, with no empty line added.
    EXPECT_EQ(texts(), QStringList({"a\neins", "b"}));
    EXPECT_EQ(translations(), QStringList({"", ""}));
    // Greater, not an exact step, because edits of rows may raise the mark in addition to the kit
    // itself.
    EXPECT_GT(vm->exportSubSRTMark, marks);
    // Rows without translations: nothing changes, the kit's own raise is the only one.
    const qint64 before = vm->exportSubSRTMark;
    run(QStringLiteral("sys-mergeTranslateToOriginal"));
    EXPECT_EQ(texts(), QStringList({"a\neins", "b"}));
    EXPECT_EQ(vm->exportSubSRTMark, before + 1);
}

TEST_F(KitRunTest, SplitTextIntoTextAndTranslation) {
    start({{1, 0, 1000, "one\ntwo\nthree"}, {2, 1000, 2000, "Hello\n\nHallo"}, {3, 2000, 3000, "single"}});
    EXPECT_FALSE(vm->task().showText1);
    run(QStringLiteral("sys-splitOriginalToTranslate"));
    // Only a text of two lines is split. Three lines stay together, the blank line between "Hello"
    // and "Hallo" does not count as one, and a single line has nothing to give away.
    EXPECT_EQ(texts(), QStringList({"one\ntwo\nthree", "Hello", "single"}));
    EXPECT_EQ(translations(), QStringList({"", "Hallo", ""}));
    // Splitting also switches the translation column on, in the open editor and in the stored
    // task; otherwise the moved lines would stay out of sight.
    EXPECT_TRUE(vm->task().showText1);
    EXPECT_TRUE(ObjectStore::object<RTask>(task.taskId)->showText1);
}

TEST_F(KitRunTest, MergeRunsOfOneSpeaker) {
    // Rows 1 and 2 share A, and 6 and 7 share B. Row 3 is also B but is cut off from them by rows
    // 4 and 5, which have no speaker.
    const QList<RowSpec> specs{{1, 0, 1000, "1", "A", "x"}, {2, 1000, 2000, "2", "A", "y"}, {3, 2000, 3000, "3", "B"},
                               {4, 3000, 4000, "4"},        {5, 4000, 5000, "5"},           {6, 5000, 6000, "6", "B"},
                               {7, 6000, 7000, "7", "B"}};
    start(specs);
    run(QStringLiteral("sys-mergeContinueSpeakerRows"));
    EXPECT_EQ(texts(), QStringList({"1 2", "3", "4", "5", "6 7"})) << "rows without a speaker never join";
    EXPECT_EQ(translations().first(), QStringLiteral("x y"));
    // The joined row takes the end time of the last row in its run, here 2000 from row 2.
    EXPECT_EQ(vm->visibleRows().first().t1, 2000);
    EXPECT_TRUE(vm->visibleRows().first().merge);
    // The snapshot is another task record of the same project, so at least two are stored after
    // the merge.
    EXPECT_GE(ObjectStore::count<RTask>(Query().where(QStringLiteral("project"), project.projectId)), 2)
        << "a snapshot first";

    // Nothing left to join.
    run(QStringLiteral("sys-mergeContinueSpeakerRows"));
    EXPECT_EQ(vm->showToastString, Texts::textNoRowsNeedToMerge());
}

TEST_F(KitRunTest, MergeRunsWithLineBreaksOrWithoutSpaces) {
    start({{1, 0, 1000, QStringLiteral("你好"), "A"},
           {2, 1000, 2000, QStringLiteral("世界"), "A"},
           {3, 2000, 3000, "x", "B"},
           {4, 3000, 4000, "y", "B"}},
          QStringLiteral("zh"));
    run(QStringLiteral("sys-mergeContinueSpeakerRows"));
    // The task's language decides the joint, not the letters: with "zh" even "x" and "y" are
    // joined without a space.
    EXPECT_EQ(texts(), QStringList({QStringLiteral("你好世界"), "xy"}));

    // The second half needs a fresh editor. The old rows and the view model go first, then the new
    // language and rows are stored before open() builds the next one.
    ObjectStore::write([](WriteTxn& t) { t.removeAll<RSubtitle>(); });
    vm.reset();
    updateTask([](RTask& t) { t.lang = QStringLiteral("en"); });
    addRows({{1, 0, 1000, "a", "A"}, {2, 1000, 2000, "b", "A"}});
    open();
    clock.advance(1000);
    kits.updateKit(QStringLiteral("sys-mergeContinueSpeakerRows"), [](RKit& k) { k.inputParamBool = true; });
    run(QStringLiteral("sys-mergeContinueSpeakerRows"));
    // With the switch on, the texts are joined by a line break where an English task would
    // otherwise use a space.
    EXPECT_EQ(texts(), QStringList({"a\nb"}));
}

TEST_F(KitRunTest, EraseMusicRows) {
    start({{1, 0, 1000, "[Music]"},
           {2, 1000, 2000, "Hello"},
           {3, 2000, 3000, "[Music] and words"},
           {4, 3000, 4000, QStringLiteral("[Applause]\n♫ la la ♫")}});
    run(QStringLiteral("sys-eraseMusicRows"));
    // A row goes only when nothing but music or sound marks is left in it. Row 4 has one on each
    // of its two lines and is erased, while row 3 has words after its tag and stays. The toast
    // counts the two erased rows.
    EXPECT_EQ(texts(), QStringList({"Hello", "[Music] and words"}));
    EXPECT_EQ(vm->showToastString, QStringLiteral("✅ ") + Texts::textErasedSubtitleRows() + QStringLiteral(" -> 2 "));

    // Every row erased: a row-based kit has nothing to work on.
    ObjectStore::write([&](WriteTxn& t) {
        // subtitles() is used here to reach the stored rows and mark them erased, which leaves the
        // kit with no visible row to work on.
        for (const RSubtitle& r : vm->subtitles())
            t.modify<RSubtitle>(r.id, [](RSubtitle& s) { s.erased = true; });
    });
    settle();
    const qint64 marks = vm->exportSubSRTMark;
    run(QStringLiteral("sys-eraseMusicRows"));
    EXPECT_EQ(vm->showToastString, QStringLiteral("⚠️ ") + Texts::textPleaseSelectRows());
    EXPECT_EQ(vm->exportSubSRTMark, marks);
}

// Maximums below one character's width still end and keep every character.
TEST_F(KitRunTest, WrapWithAnyMaximumEndsAndLosesNoText) {
    const QString text = QStringLiteral("abc def 你好");
    start({{1, 0, 1000, text}});
    // The limits follow one another on the same row, so later ones meet text that is already
    // wrapped. "12a" is not a number and stands for 37.
    for (const char* param : {"0", "-5", "1", "9223372036854775807", "12a"}) {
        kits.updateKit(QStringLiteral("sys-reformatByMaxLineChars"),
                       [&](RKit& k) { k.inputParam = QString::fromLatin1(param); });
        run(QStringLiteral("sys-reformatByMaxLineChars"));
        QString kept = texts().first();
        // Wrapping may add line breaks and use up spaces, so both are removed before checking that
        // the characters and their order are unchanged.
        kept.remove(u'\n').remove(u' ');
        EXPECT_EQ(kept, QStringLiteral("abcdef你好")) << param;
    }
    kits.updateKit(QStringLiteral("sys-reformatByMaxLineChars"), [](RKit& k) { k.inputParam = QStringLiteral("5"); });
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RSubtitle>(rows.first().id, [](RSubtitle& s) { s.text = QStringLiteral("abc def"); });
    });
    settle();
    run(QStringLiteral("sys-reformatByMaxLineChars"));
    // The seven characters exceed the limit of 5, so the line breaks at the space, and the break
    // takes the place of that space.
    EXPECT_EQ(texts().first(), QStringLiteral("abc\ndef"));
    EXPECT_TRUE(stored(rows.first().id).wrapped);
}

TEST_F(KitRunTest, ASecondSentenceMergeWaitsForTheFirst) {
    start({{1, 0, 1000, "One. Two. Three."}, {2, 1000, 2000, "Four. Five."}});
    // Connects the editor's running signal to the kits, as the indicator is driven by the editor's
    // progress and not by runKit itself.
    QObject::connect(vm.get(), &TaskEditorViewModel::kitRunningChanged, &kits, &KitsViewModel::setKitRunning);
    run(QStringLiteral("sys-reformatByPunctuation"));
    // The sentence merge goes on over several ticks of the clock, so its state is still set once
    // the run has settled.
    ASSERT_TRUE(vm->reformatSingleRowByEndPunctuationState.has_value());
    EXPECT_TRUE(kits.is_kits_running);
    EXPECT_EQ(kits.runningKitsName, Texts::textMergeByEndPunctuation());
    // The first merge still holds its state, so the second run is turned away with a toast and
    // must not disturb it.
    run(QStringLiteral("sys-reformatByPunctuation"));
    EXPECT_EQ(vm->showToastString, QStringLiteral("⚠️ ") + Texts::textSubtitlesAreBeingBatchAlignedPleaseWait());
    // The limit of 20 ticks turns a merge that never ends into a failed check instead of a test
    // that hangs.
    for (int i = 0; i < 20 && vm->reformatSingleRowByEndPunctuationState; ++i)
        clock.advance(1);
    settle();
    EXPECT_FALSE(kits.is_kits_running);
    // Three sentences from the first row and two from the second make five rows. A second merge
    // that had got through would put this result at risk.
    EXPECT_EQ(texts().size(), 5);
    EXPECT_EQ(vm->showToastString, Texts::textMergeFinished());
}

TEST(KitRowOperations, SpeakerRuns) {
    // Builds rows that differ only in their speaker, which is all these cases are about.
    const auto rowsOf = [](const QStringList& speakers) {
        QList<RSubtitle> rows;
        for (const QString& s : speakers) {
            RSubtitle r;
            r.speaker = s;
            rows << r;
        }
        return rows;
    };
    using Runs = QList<QList<qsizetype>>;
    // The result holds row indexes, one list for each run of at least two neighbours with the same
    // speaker. The single B at index 4 and the two blank rows give no run, and the two groups of A
    // stay apart.
    EXPECT_EQ(KitRowOperations::speakerRuns(rowsOf({"A", "A", "", "", "B", "A", "A", "A"})), Runs({{0, 1}, {5, 6, 7}}));
    EXPECT_EQ(KitRowOperations::speakerRuns(rowsOf({"", "", "A", "B"})), Runs());
    EXPECT_EQ(KitRowOperations::speakerRuns({}), Runs());
}
