// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorFixture.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"

class SearchTest : public EditorTest {
protected:
    void SetUp() override {
        // The last two values are speaker and translation. The set holds letter cases that differ,
        // empty speakers, a failed translation, a bar and quotes inside a text, and two rows with
        // the same text.
        rows = addRows({{1, 0, 1000, "Hello world", "Ann", "Hallo Welt"},
                        {2, 1000, 2000, "hello again", "", "!!!ERR"},
                        {3, 2000, 3000, "a|b pipe", "bob"},
                        {4, 3000, 4000, "it's \"x\") OR 1=1 --", "Bo-b", "ok"},
                        {5, 4000, 5000, "Bye", "", "Tschüss"},
                        {6, 5000, 6000, "Bye", "ANN"}});
        // "hello" stands in this row's memo but not in its texts, so a hit on row 5 shows that
        // memos were searched.
        writeRow(rows[4].id, [](RSubtitle& r) { r.memo = "note: hello"; });
        updateTask([](RTask& t) {
            t.showText = true;
            t.showText1 = true;
        });
        open();
        // Moves the clock well past the 300 ms search delay used below, so that delayed work from
        // opening does not fall into a test.
        clock.advance(1000);
    }
    // Gives order numbers in table order, so comparisons check both which rows are shown and their
    // sequence.
    QStringList shown() const {
        QStringList out;
        for (const RSubtitle& r : vm->subtitles())
            out << QString::number(r.oid);
        return out;
    }
    // Sets the keyword directly and searches at once, without the typing delay that setStKeyword()
    // goes through.
    void search(const QString& keyword) {
        vm->stKeyword = keyword;
        vm->searchSubtitles();
        settle();
    }
    QList<RSubtitle> rows;
};

TEST_F(SearchTest, Keywords) {
    struct Case {
        QString keyword;
        bool text, text1;
        QStringList oids;
    };
    // With two terms row 5 is found by its text "Bye", not its memo. A lone bar is searched as a
    // character and meets "a|b pipe". Four terms fall back to the first, "zzz", which no row
    // holds. "hallo" is found just when the translation column is on.
    const Case cases[] = {
        {"", true, true, {"1", "2", "3", "4", "5", "6"}},
        {"HELLO", true, true, {"1", "2", "5"}},          // memo too with one term
        {"hello|bye", true, true, {"1", "2", "5", "6"}}, // no memo with two terms
        {"zzz|hello|bye|a", true, true, {}},             // four: only the first
        {"|", true, true, {"3"}},
        {"hallo", true, false, {}},
        {"hallo", false, true, {"1"}},
        {"hello", false, false, {"1", "2", "3", "4", "5", "6"}}, // no column: unchanged
        {"it's \"x\") OR 1=1 --", true, true, {"4"}},            // a bound value, quotes and all
        {"###1,2,x", true, true, {}},
        {"tschüss", true, true, {"5"}},
        {"@", true, true, {}}, // a lone "@" is searched as text, not as a speaker
    };
    for (const Case& c : cases) {
        updateTask([&](RTask& t) {
            t.showText = c.text;
            t.showText1 = c.text1;
        });
        vm->reloadRecords();
        // The empty search first brings back the full table. The case without columns leaves the
        // table as it was, so its expected six rows depend on this.
        search(QString());
        search(c.keyword);
        EXPECT_EQ(shown(), c.oids) << c.keyword.toStdString() << " " << c.text << c.text1;
    }
}

TEST_F(SearchTest, SpeakersRepeatsAndUntranslated) {
    struct Case {
        QString keyword;
        QStringList oids;
    };
    // "@-" asks for rows without a speaker, 2 and 5; adding "ann" brings 1 and 6, whatever the
    // case. A second "-" is looked for inside names and finds "Bo-b". "###" shows the rows whose
    // text occurs more than once.
    const Case cases[] = {
        {"@-", {"2", "5"}},        {"@-|ann", {"1", "2", "5", "6"}},
        {"@-|-", {"2", "4", "5"}}, // a second "-" is text
        {"@') OR 1=1 --", {}},     {"###", {"5", "6"}},
    };
    for (const Case& c : cases) {
        search(c.keyword);
        EXPECT_EQ(shown(), c.oids) << c.keyword.toStdString();
    }

    vm->isShowingUntranslateRows = true;
    search(QString());
    // Row 2 holds the failed "!!!ERR", and rows 3 and 6 have no translation. A keyword narrows
    // this further: of the two "Bye" rows, 5 is translated and drops out.
    EXPECT_EQ(shown(), QStringList({"2", "3", "6"})) << "empty or failed translations";
    search("bye");
    EXPECT_EQ(shown(), QStringList({"6"}));
}

TEST_F(SearchTest, NoRepeatedTextShowsAnEmptyTable) {
    // "Bye!" and "Bye" are different texts, so no repeat is left; repeats are found by the full
    // text.
    writeRow(rows[5].id, [](RSubtitle& r) { r.text = "Bye!"; });
    settle();
    search("###");
    EXPECT_TRUE(vm->subtitles().isEmpty());
    EXPECT_TRUE(port.events.contains("Search Ghost"));
}

TEST_F(SearchTest, ASearchClearsTheSelectionAndScrollsToTheFirstHit) {
    vm->setStSelection({rows[0].id});
    search("bye");
    EXPECT_TRUE(vm->stSelection().isEmpty());
    ASSERT_TRUE(vm->stSelectionScrollTo);
    EXPECT_EQ(vm->stSelectionScrollTo->id, rows[4].id);
    // The search narrows the table, not the base query, which still yields the six rows.
    EXPECT_EQ(ids(vm->baseQuery()).size(), rows.size()) << "the base query is not narrowed";
}

TEST_F(SearchTest, ShownRowsFollowLaterEdits) {
    search("hello");
    // Row 6 changes after the search and enters the table without a second one, because the
    // narrowed query stays live.
    writeRow(rows[5].id, [](RSubtitle& r) { r.text = "hello there"; });
    settle();
    EXPECT_EQ(shown(), QStringList({"1", "2", "5", "6"}));
}

// Every row the search shows is a row the replace changes: the term is
// found, and replaced, whatever its letter case.
TEST_F(SearchTest, ReplaceIsLiteralAndTakesTheRowsTheSearchFinds) {
    search("Hello");
    // Rows 1 and 2 are found by their text and row 5 by its memo, so one shown row has nothing to
    // replace.
    EXPECT_EQ(vm->subtitles().size(), 3);
    // The string holds a backslash and an n, as typed into the field. It becomes a real line feed
    // in the texts, while the keyword afterwards keeps the typed form.
    vm->stReplace = "Hi\\nthere";
    vm->replaceSubtitles();
    settle();
    EXPECT_EQ(stored(rows[0].id).text, "Hi\nthere world");
    EXPECT_TRUE(stored(rows[0].id).replaced);
    EXPECT_EQ(stored(rows[1].id).text, "Hi\nthere again") << "found in lower case, replaced as found";
    EXPECT_TRUE(stored(rows[1].id).replaced);
    EXPECT_EQ(stored(rows[4].id).memo, "note: hello") << "memos are never replaced";
    EXPECT_FALSE(stored(rows[4].id).replaced) << "found by its memo, nothing to replace";
    EXPECT_EQ(vm->stKeyword, "Hello|Hi\\nthere");
    EXPECT_FALSE(vm->showToast) << "rows were replaced";
}

// A replace that changes no row says so, naming what it looked for; it
// writes nothing.
TEST_F(SearchTest, AReplaceThatChangesNothingSaysSo) {
    // The three keywords miss in different ways: "nowhere" finds no row, "note" finds row 5 by its
    // memo alone, and "@nobody" matches no speaker.
    for (const QString& keyword : {QStringLiteral("nowhere"), QStringLiteral("note"), QStringLiteral("@nobody")}) {
        SCOPED_TRACE(keyword.toStdString());
        // Resetting the toast keeps the one from the previous keyword from satisfying the check.
        vm->showToast = false;
        search(keyword);
        vm->stReplace = "x";
        vm->replaceSubtitles();
        settle();
        EXPECT_TRUE(vm->showToast);
        EXPECT_EQ(vm->showToastString, QStringLiteral("Nothing was replaced: no shown row holds “%1”.").arg(keyword));
        for (const RSubtitle& row : rows)
            EXPECT_FALSE(stored(row.id).replaced) << row.oid;
    }
}

TEST_F(SearchTest, ReplaceReachesBothTextsWhateverTheColumns) {
    // With the text column off, row 1 is found through the "world" added to its translation. The
    // replace then changes the hidden text as well.
    updateTask([](RTask& t) { t.showText = false; });
    vm->reloadRecords();
    writeRow(rows[0].id, [](RSubtitle& r) { r.text1 = "Hallo Welt, world"; });
    search("world");
    vm->stReplace = "earth";
    vm->replaceSubtitles();
    EXPECT_EQ(stored(rows[0].id).text, "Hello earth");
    EXPECT_EQ(stored(rows[0].id).text1, "Hallo Welt, earth");
}

// Each term is replaced in turn, whatever its case; a shown row none of them
// changes is neither written nor marked.
TEST_F(SearchTest, SeveralTermsReplaceEachAndMarkOnlyTheRowsChanged) {
    search("hello|Bye|pipe");
    // Rows 1 and 2 match "hello", 5 and 6 "Bye", 3 "pipe". Row 4 matches none of the terms and
    // must stay unmarked.
    EXPECT_EQ(vm->subtitles().size(), 5);
    vm->stReplace = "x";
    vm->replaceSubtitles();
    EXPECT_EQ(stored(rows[0].id).text, "x world");
    EXPECT_EQ(stored(rows[1].id).text, "x again");
    EXPECT_EQ(stored(rows[2].id).text, "a|b x");
    EXPECT_EQ(stored(rows[4].id).text, "x");
    for (const qsizetype i : {0, 1, 2, 4, 5}) {
        EXPECT_TRUE(stored(rows[i].id).replaced) << i;
    }
    EXPECT_FALSE(stored(rows[3].id).replaced);
}

TEST_F(SearchTest, ReplaceSpeakers) {
    // The "@" sends both the search and the replace to the speaker column. The new name is written
    // without it, and the keyword then lists the old and new names.
    search("@Ann");
    vm->stReplace = "Anna";
    vm->replaceSubtitles();
    EXPECT_EQ(stored(rows[0].id).speaker, "Anna");
    EXPECT_EQ(stored(rows[5].id).speaker, "Anna") << "found in capitals, replaced as found";
    EXPECT_TRUE(stored(rows[5].id).replaced);
    EXPECT_EQ(vm->stKeyword, "@Ann|Anna");
}

// A replace is one step: undo puts back the text from before it, redo the replaced one.
TEST_F(SearchTest, AReplaceIsOneUndoStep) {
    // An edit made beforehand gives the undo history an older step. One undo must stop at "Bye
    // now"; reaching "Bye" would mean that the two steps had been merged.
    vm->editRowText(rows[4].id, "Bye now");
    settle();
    search("Bye");
    vm->stReplace = "Ciao";
    vm->replaceSubtitles();
    settle();
    EXPECT_EQ(stored(rows[4].id).text, "Ciao now");
    vm->undo();
    EXPECT_EQ(stored(rows[4].id).text, "Bye now");
    vm->redo();
    EXPECT_EQ(stored(rows[4].id).text, "Ciao now");
}

TEST_F(SearchTest, SearchKeysSetTheBarAndSearch) {
    // With realtime search off the key searches within the call, so the rows can be checked
    // without moving the clock.
    SettingsStore::write(SettingsKey::realtime_stsearch, false);
    vm->applySearchKey(QString("bye"), QString("ciao"));
    EXPECT_EQ(vm->stKeyword, "bye");
    EXPECT_EQ(vm->stReplace, "ciao");
    EXPECT_TRUE(vm->isReplaceMode);
    EXPECT_FALSE(vm->isFindMode);
    EXPECT_EQ(shown(), QStringList({"5", "6"}));
    // Missing values empty both fields, and the empty keyword shows the full table again.
    vm->applySearchKey(std::nullopt, std::nullopt);
    EXPECT_TRUE(vm->stKeyword.isEmpty());
    EXPECT_TRUE(vm->stReplace.isEmpty());
    EXPECT_EQ(vm->subtitles().size(), rows.size());

    SettingsStore::write(SettingsKey::realtime_stsearch, true);
    vm->applySearchKey(QString("bye"), std::nullopt);
    EXPECT_EQ(vm->subtitles().size(), rows.size()) << "typing waits for the delay";
    clock.advance(300);
    EXPECT_EQ(shown(), QStringList({"5", "6"}));
}

TEST_F(SearchTest, TheHighlightPatternFollowsTheSettledText) {
    // The pattern is built once the text has rested for 300 ms, so the clock has to move before
    // each check. The bar acts as an alternative and case is ignored, which gives two matches in
    // "Hello, bye".
    vm->setStKeyword("hello|bye");
    clock.advance(300);
    EXPECT_EQ(vm->searchHighlightPattern().matches("Hello, bye").size(), 2);
    // An open parenthesis is no valid expression, so the pattern highlights nothing. The search
    // does not go through the pattern: it looks for "(hello" literally and finds no row.
    vm->setStKeyword("(hello");
    clock.advance(300);
    EXPECT_FALSE(vm->searchHighlightPattern().isValid());
    EXPECT_TRUE(vm->searchHighlightPattern().matches("(hello").isEmpty());
    EXPECT_TRUE(vm->subtitles().isEmpty()) << "the search itself takes the text as it is";
}
