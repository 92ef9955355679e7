// SPDX-License-Identifier: GPL-3.0-or-later
// The search model over a temporary database of three projects: which rows a
// keyword finds (alternatives, letter case, scope, marked-only), what a search
// publishes and saves, the selection and marks, the live hits and the jump to
// a hit's editor.
#include "Quillon_Dirivarar/search/SearchFixture.h"

#include "data/RSearchKey.h"
#include "platform/settings/SettingsStore.h"
#include "search/SearchKeyDBHelper.h"
#include "search/SearchQuery.h"
#include "search/SearchViewModel.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_General.h"

#include <QSignalSpy>
#include <QThread>

namespace {

// Drives the search model through a recording port, with rows written straight into a temporary
// database, and compares what comes out: hit texts, saved keys, port events, port errors and
// opened editors. A database test adds its rows first; most then call the fixture's search helper,
// which sets the keyword and the marked-only flag, starts the search and reads the hits back in
// sorted order. Later row changes reach the hits only when the event loop turns, so tests of live
// updates spin it. The first test needs no database and checks only how a keyword splits at bars.
TEST(SearchAlternatives, SplitAtEveryBarWithoutTrimming) {
    // Empty pieces are dropped: "|cat||dog|" splits into "", "cat", "", "dog", "" and leaves two.
    // An empty keyword gives an empty list, not a list with one empty text. Among pieces that
    // differ only in letter case the first spelling stays, so "Cat|cat|CAT|dog" keeps "Cat".
    const struct {
        const char* keyword;
        QStringList alternatives;
    } cases[] = {
        {"", {}},
        {"cat", {"cat"}},
        {"cat|dog", {"cat", "dog"}},
        {"cat | dog", {"cat ", " dog"}},
        {"|cat||dog|", {"cat", "dog"}},
        // A lone bar is itself the key; bars alone are the whole text.
        {"|", {"|"}},
        {"||", {"||"}},
        {"|||", {"|||"}},
        // Alternatives that repeat are tested once.
        {" | ", {" "}},
        // Every alternative counts, however many.
        {"a|b|c|d|e", {"a", "b", "c", "d", "e"}},
        // Alternatives that differ in letter case only find the same rows.
        {"Cat|cat|CAT|dog", {"Cat", "dog"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SearchQuery::alternatives(QString::fromUtf8(c.keyword)), c.alternatives) << c.keyword;
}

// A new fixture object is made for each test, so the port's records and the model's state start
// afresh.
class SearchViewModelTest : public SearchDatabaseTest {
protected:
    void SetUp() override {
        SearchDatabaseTest::SetUp();
        // Both settings are written explicitly because some tests change them; a value left by one
        // test must not decide the outcome of the next.
        SettingsStore::write(SettingsKey::search_current_group_only, false);
        SettingsStore::write(SettingsKey::enable_analytics, true);
        m_model = std::make_unique<SearchViewModel>(m_port);
    }
    void TearDown() override {
        // The model goes before the base class takes its database down, the reverse of the set-up.
        // Left to the member's destructor, it would outlive that tear-down.
        m_model.reset();
        SearchDatabaseTest::TearDown();
    }

    SearchViewModel& model() { return *m_model; }

    // The texts of the hits, newest first. Each search is at least a
    // millisecond after the one before, so its saved key is the newest.
    QStringList search(const QString& keyword, bool markedOnly = false) {
        QThread::msleep(2);
        // The keyword and the marked-only choice must be set before the search runs, since
        // search() itself takes only whether the focus is kept.
        model().setTextKeyword(keyword);
        model().setSearchMarkOnly(markedOnly);
        model().search(false);
        // The hits are read straight after the call, without a turn of the event loop, so the
        // tests rely on search() publishing its result before it returns.
        return hitTexts();
    }
    // Follows the model's current sort order, so the texts are newest first only until a test
    // calls sortByColumn().
    QStringList hitTexts() {
        QStringList texts;
        for (const RSubtitle& row : model().sortedSubtitles())
            texts << row.text;
        return texts;
    }
    // Reads the keys from the database and not from the model, so it shows what was really stored.
    // The order is that of the history query, latest search first.
    QStringList savedKeys() {
        QStringList out;
        for (const RSearchKey& key : ObjectStore::objects<RSearchKey>(SearchKeyDBHelper::historyQuery()))
            out << key.keyword;
        return out;
    }

    // Declared before the model, which is built on it: members are destroyed in reverse order, so
    // the port is still there when the model goes.
    RecordingSearchPort m_port;
    std::unique_ptr<SearchViewModel> m_model;
};

TEST_F(SearchViewModelTest, AKeyIsFoundInTextTranslationOrMemoIgnoringLetterCaseOnly) {
    // Each accented or unaccented form sits in a different field, text, text1 or memo, so a hit
    // tells which field was matched.
    alphaRow(QStringLiteral("Une ÉCOLE ici"));
    betaRow(QStringLiteral("plain"), [](RSubtitle& r) { r.text1 = QStringLiteral("l'école"); });
    betaRow(QStringLiteral("memo row"), [](RSubtitle& r) { r.memo = QStringLiteral("Ecole sans accent"); });
    betaRow(QStringLiteral("nothing"));

    EXPECT_EQ(search(QStringLiteral("école")), (QStringList{"plain", "Une ÉCOLE ici"}));
    // Accents must match: the unaccented key finds the unaccented memo only.
    EXPECT_EQ(search(QStringLiteral("ecole")), QStringList{"memo row"});
    // Here the capitals are in the key and not in the row, so letter case is ignored in both
    // directions. This row is matched by its text; its memo does not hold the key.
    EXPECT_EQ(search(QStringLiteral("MEMO ROW")), QStringList{"memo row"});
}

TEST_F(SearchViewModelTest, OnlyRowsOfEveryLiveProjectsLatestTaskAreFound) {
    alphaRow(QStringLiteral("cat latest"));
    addRow(QStringLiteral("alpha"), QStringLiteral("alpha-1"), QStringLiteral("cat older task"));
    addRow(QStringLiteral("gamma"), QStringLiteral("gamma-1"), QStringLiteral("cat deleted project"));
    addRow(QStringLiteral("sys.compile"), QStringLiteral("sys.compile-1"), QStringLiteral("cat model test"));
    betaRow(QStringLiteral("cat erased"), [](RSubtitle& r) { r.state = SubtitleState::deleted; });
    betaRow(QStringLiteral("cat beta"));

    // All six rows hold "cat". Four are kept out, each for its own reason: an older task, the
    // gamma project, the sys.compile project, and a row whose own state is deleted.
    EXPECT_EQ(search(QStringLiteral("cat")), (QStringList{"cat beta", "cat latest"}));
}

TEST_F(SearchViewModelTest, WithNoLiveProjectHoldingATaskThereAreNoHits) {
    alphaRow(QStringLiteral("cat"));
    // Only the projects' state changes and the row stays stored, so the empty result below comes
    // from the scope and not from a missing row.
    ObjectStore::write([](WriteTxn& t) {
        for (const char* id : {"alpha", "beta", "sys.compile"})
            t.setFields<RProject>(QString::fromLatin1(id), {WriteTxn::assign(&RProject::state, ProjectState::deleted)});
    });
    EXPECT_TRUE(search(QStringLiteral("cat")).isEmpty());
    // Having nothing to search still opens the panel, unlike an empty key, which closes it.
    EXPECT_TRUE(model().isShowSearchResult());
}

TEST_F(SearchViewModelTest, BarsSplitAlternativesAndKeepTheirSpaces) {
    alphaRow(QStringLiteral("a cat"));
    alphaRow(QStringLiteral("cat sat"));
    alphaRow(QStringLiteral("a dog"));
    alphaRow(QStringLiteral("pipe | here"));
    alphaRow(QStringLiteral("double || pipe"));
    alphaRow(QStringLiteral("bird"));
    alphaRow(QStringLiteral("fish"));

    // The order is by age and not by alternative: "a dog" was added after both cat rows, so it
    // comes first although "dog" is the second alternative.
    EXPECT_EQ(search(QStringLiteral("cat|dog")), (QStringList{"a dog", "cat sat", "a cat"}));
    // "cat " needs the space after it.
    EXPECT_EQ(search(QStringLiteral("cat |dog")), (QStringList{"a dog", "cat sat"}));
    // A lone bar is looked for as text and so is found in both bar rows. Two bars must stand side
    // by side, which "pipe | here" does not have.
    EXPECT_EQ(search(QStringLiteral("|")), (QStringList{"double || pipe", "pipe | here"}));
    EXPECT_EQ(search(QStringLiteral("||")), QStringList{"double || pipe"});
    // Four or more alternatives: a row matching any of them is a hit.
    EXPECT_EQ(search(QStringLiteral("cat|dog|bird|fish")), (QStringList{"fish", "bird", "a dog", "cat sat", "a cat"}));
}

TEST_F(SearchViewModelTest, PatternCharactersQuotesAndLongKeysAreOrdinaryText) {
    alphaRow(QStringLiteral("100% sure"));
    alphaRow(QStringLiteral("1000 sure"));
    alphaRow(QStringLiteral("a_b"));
    alphaRow(QStringLiteral("axb"));
    alphaRow(QStringLiteral("it's \"quoted\""));
    alphaRow(QStringLiteral("back\\slash"));
    alphaRow(QStringLiteral("two  spaces"));

    // The rows come in pairs so that a wildcard would show itself: "0%" read as a pattern would
    // also find "1000 sure", and "a_b" would also find "axb".
    EXPECT_EQ(search(QStringLiteral("0%")), QStringList{"100% sure"});
    EXPECT_EQ(search(QStringLiteral("a_b")), QStringList{"a_b"});
    EXPECT_EQ(search(QStringLiteral("'s \"q")), QStringList{"it's \"quoted\""});
    EXPECT_EQ(search(QStringLiteral("k\\s")), QStringList{"back\\slash"});
    // A key of two spaces is neither trimmed nor taken as empty, so it finds the one row with a
    // double space.
    EXPECT_EQ(search(QStringLiteral("  ")), QStringList{"two  spaces"});
    EXPECT_EQ(search(QStringLiteral("%")), QStringList{"100% sure"});
    EXPECT_TRUE(search(QStringLiteral("'); DELETE FROM RSubtitle; --")).isEmpty());
    // The seven rows added above are still there, so the statement in the key was matched as text
    // and not run.
    EXPECT_EQ(ObjectStore::count<RSubtitle>(), 7);
    const QString longKey(10000, u'x');
    EXPECT_TRUE(search(longKey).isEmpty());
    // An empty result alone cannot tell a failed query from one that found nothing, so the port's
    // errors are checked too.
    EXPECT_TRUE(m_port.errors.isEmpty()) << m_port.errors.join(u'\n').toStdString();
    // The long key is saved uncut, all 10000 characters of it.
    EXPECT_EQ(savedKeys().first(), longKey);
}

TEST_F(SearchViewModelTest, TheGroupScopeNarrowsToTheSelectedGroupsLiveProjects) {
    alphaRow(QStringLiteral("cat alpha"));
    betaRow(QStringLiteral("cat beta"));
    // Written after the model was built, so a value read once in the constructor would not do: the
    // setting has to be read at the search.
    SettingsStore::write(SettingsKey::search_current_group_only, true);

    m_port.group = ObjectStore::object<RProjectGroup>(QStringLiteral("g1"));
    // The beta row holds the key as well, so it is the scope that drops it.
    EXPECT_EQ(search(QStringLiteral("cat")), QStringList{"cat alpha"});
    // A group whose one project is deleted: the panel shows, with no hits.
    m_port.group = ObjectStore::object<RProjectGroup>(QStringLiteral("g2"));
    EXPECT_TRUE(search(QStringLiteral("cat")).isEmpty());
    EXPECT_TRUE(model().isShowSearchResult());
    // No group chosen: every project.
    m_port.group.reset();
    EXPECT_EQ(search(QStringLiteral("cat")), (QStringList{"cat beta", "cat alpha"}));
    // The setting off: the chosen group does not matter.
    SettingsStore::write(SettingsKey::search_current_group_only, false);
    // A group is chosen again on purpose. With none chosen, every project would be searched anyway
    // and the check would say nothing about the setting.
    m_port.group = ObjectStore::object<RProjectGroup>(QStringLiteral("g1"));
    EXPECT_EQ(search(QStringLiteral("cat")), (QStringList{"cat beta", "cat alpha"}));
}

TEST_F(SearchViewModelTest, ASearchPublishesSavesAndAsksForTheFocus) {
    alphaRow(QStringLiteral("cat"));
    QSignalSpy focus(&model(), &SearchViewModel::searchFocusRequested);
    search(QStringLiteral("cat"));
    EXPECT_TRUE(model().isShowSearchResult());
    EXPECT_EQ(model().matching(), QStringLiteral("cat"));
    EXPECT_EQ(savedKeys(), QStringList{"cat"});
    EXPECT_EQ(m_port.events, QStringList{"Search Global"});
    // An assertion that ends the test, because the next line takes the first signal and an empty
    // spy has none.
    ASSERT_EQ(focus.size(), 1);
    EXPECT_TRUE(focus.first().first().toBool());
    EXPECT_TRUE(model().searchFocusValue());

    // The panel's own field keeps the focus: no request.
    QThread::msleep(2);
    model().setTextKeyword(QStringLiteral("dog"));
    model().search(true);
    EXPECT_EQ(focus.size(), 1);
    EXPECT_EQ(savedKeys(), (QStringList{"dog", "cat"}));

    // Analytics off: no event.
    SettingsStore::write(SettingsKey::enable_analytics, false);
    search(QStringLiteral("cat"));
    // The two events come from the "cat" and "dog" searches. The third search adds none, yet its
    // key is saved, so saving does not depend on analytics.
    EXPECT_EQ(m_port.events, (QStringList{"Search Global", "Search Global"}));
    // Searching "cat" again moves its key to the front and adds no second entry: "dog", "cat"
    // becomes "cat", "dog".
    EXPECT_EQ(savedKeys(), (QStringList{"cat", "dog"}));
}

TEST_F(SearchViewModelTest, AnEmptyKeyClosesThePanelAndKeepsTheHits) {
    alphaRow(QStringLiteral("cat"));
    search(QStringLiteral("cat"));
    QSignalSpy focus(&model(), &SearchViewModel::searchFocusRequested);
    // Remembered for comparison, because the search above may already have changed the mark and no
    // fixed value can be expected.
    const bool markBefore = model().searchFocusMark();

    model().setTextKeyword(QString());
    // An empty key closes the panel only because marked-only is off; with it on, the same empty
    // key lists the marked rows.
    model().search(true);
    EXPECT_FALSE(model().isShowSearchResult());
    EXPECT_EQ(hitTexts(), QStringList{"cat"});
    // The matching text belongs to the hits that are kept, not to the emptied field, so the two
    // stay in step.
    EXPECT_EQ(model().matching(), QStringLiteral("cat"));
    // The focus leaves the bar's field, whatever keepFocus says.
    ASSERT_EQ(focus.size(), 1);
    EXPECT_FALSE(focus.first().first().toBool());
    EXPECT_NE(model().searchFocusMark(), markBefore);
    EXPECT_EQ(savedKeys(), QStringList{"cat"});
}

TEST_F(SearchViewModelTest, MarkedOnlyWithoutAKeyListsMarkedRowsAndRowsShowingTheirMemo) {
    alphaRow(QStringLiteral("marked"), [](RSubtitle& r) { r.marked = 1; });
    alphaRow(QStringLiteral("memo shown"), [](RSubtitle& r) { r.memoState = MemoState::view; });
    alphaRow(QStringLiteral("memo edited"), [](RSubtitle& r) { r.memoState = MemoState::edit; });
    // Only a value of exactly 1 counts as marked here, so this row must stay out of the list.
    // Likewise a memo counts while viewed but not while edited.
    alphaRow(QStringLiteral("marked twice"), [](RSubtitle& r) { r.marked = 2; });
    betaRow(QStringLiteral("plain"));
    // Leaves a saved key and a matching text behind, so the checks below can show that the first
    // is kept and the second is emptied.
    search(QStringLiteral("cat"));
    m_port.events.clear();
    QSignalSpy focus(&model(), &SearchViewModel::searchFocusRequested);

    EXPECT_EQ(search(QString(), true), (QStringList{"memo shown", "marked"}));
    EXPECT_TRUE(model().isShowSearchResult());
    EXPECT_EQ(model().matching(), QString());
    EXPECT_EQ(savedKeys(), QStringList{"cat"});
    // Analytics is on, so the silence comes from the search having no key.
    EXPECT_TRUE(m_port.events.isEmpty());
    ASSERT_EQ(focus.size(), 1);
    // A listing without a key sends false, the same value as closing the panel, although here the
    // panel opens.
    EXPECT_FALSE(focus.first().first().toBool());
    // With a key: marked rows holding it.
    EXPECT_EQ(search(QStringLiteral("MARK"), true), QStringList{"marked"});
}

TEST_F(SearchViewModelTest, TheSearchableSetIsTakenAtEverySearch) {
    alphaRow(QStringLiteral("cat alpha"));
    EXPECT_EQ(search(QStringLiteral("cat")), QStringList{"cat alpha"});
    // A project added and transcribed after the first search.
    addProject(QStringLiteral("delta"), QStringLiteral("delta-1"));
    // This project did not exist at the first search, so a set of tasks kept from then would miss
    // the row.
    addRow(QStringLiteral("delta"), QStringLiteral("delta-1"), QStringLiteral("cat delta"));
    EXPECT_EQ(search(QStringLiteral("cat")), (QStringList{"cat delta", "cat alpha"}));
    // Transcribed again: only the new latest task counts.
    addTask(QStringLiteral("delta"), QStringLiteral("delta-2"));
    // Adding a task is not enough: the project's link to its latest task decides which rows can be
    // found, so the link is moved too.
    ObjectStore::write([](WriteTxn& t) {
        t.setFields<RProject>(QStringLiteral("delta"),
                              {WriteTxn::assign(&RProject::latestTask, Link<RTask>(QStringLiteral("delta-2")))});
    });
    addRow(QStringLiteral("delta"), QStringLiteral("delta-2"), QStringLiteral("cat delta again"));
    // The row "cat delta" is still stored, but its task is no longer the latest, so it drops out.
    EXPECT_EQ(search(QStringLiteral("cat")), (QStringList{"cat delta again", "cat alpha"}));
}

TEST_F(SearchViewModelTest, HitsFollowRowChangesWhileThePanelShows) {
    const qint64 one = alphaRow(QStringLiteral("cat one"));
    const qint64 plain = alphaRow(QStringLiteral("plain"));
    // The only search in this test; from here on the hits change through row and project changes
    // or by the panel being opened again.
    search(QStringLiteral("cat"));
    // A new row that matches, a row edited to match, a hit edited not to.
    betaRow(QStringLiteral("cat two"));
    ObjectStore::write([&](WriteTxn& t) {
        t.setFields<RSubtitle>(plain, {WriteTxn::assign(&RSubtitle::text, QStringLiteral("now a CAT"))});
        t.setFields<RSubtitle>(one, {WriteTxn::assign(&RSubtitle::text, QStringLiteral("dog one"))});
    });
    spinFor(3000, [&] { return hitTexts() == QStringList{"cat two", "now a CAT"}; });
    // Checked again because a wait that runs out of time does not fail by itself. The edited row
    // keeps its place by creation time: "now a CAT" is the older row and stays second.
    EXPECT_EQ(hitTexts(), (QStringList{"cat two", "now a CAT"}));
    // A hit removed, and a project deleted: their rows leave.
    ObjectStore::write([&](WriteTxn& t) { t.remove<RSubtitle>(plain); });
    spinFor(3000, [&] { return model().hitCount() == 1; });
    EXPECT_EQ(hitTexts(), QStringList{"cat two"});
    // No subtitle row is touched by this write, so the hits have to follow project changes as
    // well.
    ObjectStore::write([](WriteTxn& t) {
        t.setFields<RProject>(QStringLiteral("beta"), {WriteTxn::assign(&RProject::state, ProjectState::deleted)});
    });
    spinFor(3000, [&] { return model().hitCount() == 0; });
    EXPECT_EQ(model().hitCount(), 0);

    // Closed: nothing runs; opened again: caught up.
    alphaRow(QStringLiteral("cat three"));
    spinFor(3000, [&] { return model().hitCount() == 1; });
    model().setShowSearchResult(false);
    alphaRow(QStringLiteral("cat four"));
    // Without a condition this simply lets the event loop run for 600 ms. A check made at once
    // would pass even if a late update were still on its way.
    spinFor(600);
    EXPECT_EQ(hitTexts(), QStringList{"cat three"});
    // Opening the panel is enough to bring in "cat four", with no new search.
    model().setShowSearchResult(true);
    spinFor(3000, [&] { return model().hitCount() == 2; });
    EXPECT_EQ(hitTexts(), (QStringList{"cat four", "cat three"}));
}

TEST_F(SearchViewModelTest, TheSelectionOutlivesSearchesAndListsHitsNewestFirst) {
    const qint64 one = alphaRow(QStringLiteral("cat one"));
    const qint64 two = alphaRow(QStringLiteral("cat two"));
    const qint64 dog = alphaRow(QStringLiteral("dog"));
    search(QStringLiteral("cat|dog"));
    // All three rows are hits at this moment; the next search drops "dog" from the hits.
    model().setStSelection({one, two, dog});
    search(QStringLiteral("cat"));
    EXPECT_EQ(model().stSelection(), (QSet<qint64>{one, two, dog}));
    QStringList selected;
    // These are the current hits that are also selected, so three selected ids give two rows. The
    // set of ids has no order; the order comes from the hits.
    for (const RSubtitle& row : model().selectedSubtitles())
        selected << row.text;
    EXPECT_EQ(selected, (QStringList{"cat two", "cat one"}));
}

TEST_F(SearchViewModelTest, FlippingMarksTurnsOneIntoZeroAndAnythingElseIntoOneInOneWrite) {
    const qint64 marked = alphaRow(QStringLiteral("cat marked"), [](RSubtitle& r) { r.marked = 1; });
    const qint64 plain = alphaRow(QStringLiteral("cat plain"));
    const qint64 odd = alphaRow(QStringLiteral("cat odd"), [](RSubtitle& r) { r.marked = 2; });
    const qint64 untouched = alphaRow(QStringLiteral("cat untouched"));
    search(QStringLiteral("cat"));
    // Delivers what is still queued from adding the rows, so that the observer below does not
    // count it.
    QCoreApplication::processEvents();
    int commits = 0;
    QObject context;
    ObjectStore::observe<RSubtitle>(&context, [&](const RecordChange&) { ++commits; });

    model().setStSelection({marked, plain, odd});
    model().toggleMarkOfSelected();
    QCoreApplication::processEvents();
    // Three rows changed but one notice came, which shows that they were written together.
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(ObjectStore::object<RSubtitle>(marked)->marked, 0);
    EXPECT_EQ(ObjectStore::object<RSubtitle>(plain)->marked, 1);
    // The marks go 1 to 0, 0 to 1 and 2 to 1, so a stray value becomes a proper mark and is not
    // cleared.
    EXPECT_EQ(ObjectStore::object<RSubtitle>(odd)->marked, 1);
    EXPECT_EQ(ObjectStore::object<RSubtitle>(untouched)->marked, 0);

    // An empty selection must not write at all, so the count below stays at one.
    model().setStSelection({});
    model().toggleMarkOfSelected();
    QCoreApplication::processEvents();
    EXPECT_EQ(commits, 1);
}

TEST_F(SearchViewModelTest, TheSortOrderStartsNewestFirstAndAHeaderClickTurnsIt) {
    alphaRow(QStringLiteral("cat long text"));
    betaRow(QStringLiteral("cat"));
    alphaRow(QStringLiteral("cat mid"));
    search(QStringLiteral("cat"));
    // The texts are 7, 3 and 13 characters long when listed newest first, an order that neither
    // length sort can produce.
    EXPECT_EQ(hitTexts(), (QStringList{"cat mid", "cat", "cat long text"}));
    model().sortByColumn(SearchSortKey::Field::textLength);
    // The first click on a column sorts upwards: 3, 7, 13. The second click on the same column
    // turns it round.
    EXPECT_EQ(hitTexts(), (QStringList{"cat", "cat mid", "cat long text"}));
    model().sortByColumn(SearchSortKey::Field::textLength);
    EXPECT_EQ(hitTexts(), (QStringList{"cat long text", "cat mid", "cat"}));
    // The hits themselves stay newest first.
    EXPECT_GT(model().subtitles().first().createTime, model().subtitles().last().createTime);
    // A new search keeps the order.
    search(QStringLiteral("cat"));
    EXPECT_EQ(model().stSortOrder().first().field, SearchSortKey::Field::textLength);
}

TEST_F(SearchViewModelTest, AJumpOpensAFileProjectsEditorOnTheNextTurnInTheTable) {
    const qint64 id = alphaRow(QStringLiteral("cat"));
    // The task starts in the text editor style so that the jump has something to change.
    ObjectStore::write([](WriteTxn& t) {
        t.setFields<RTask>(QStringLiteral("alpha-2"),
                           {WriteTxn::assign(&RTask::taskViewStyle, RTaskViewStyle::texteditor)});
    });
    model().jump(*ObjectStore::object<RSubtitle>(id));
    // The table style is already stored when jump() returns, while the opening still waits for the
    // event loop, so the style is in place before the editor opens.
    EXPECT_EQ(ObjectStore::object<RTask>(QStringLiteral("alpha-2"))->taskViewStyle, RTaskViewStyle::table);
    EXPECT_TRUE(m_port.opened.isEmpty());
    QCoreApplication::processEvents();
    // The port records the kind of editor, the project id and the row id; row 7 would read "editor
    // alpha 7".
    EXPECT_EQ(m_port.opened, QStringList{QStringLiteral("editor alpha %1").arg(id)});
    EXPECT_EQ(m_port.events, QStringList{"Search Jump"});
}

TEST_F(SearchViewModelTest, AJumpOpensALiveProjectsEditorAtOnce) {
    addProject(QStringLiteral("live"), QStringLiteral("live-1"), QString(), ProjectState::finished,
               ProjectFileKind::stream);
    const qint64 id = addRow(QStringLiteral("live"), QStringLiteral("live-1"), QStringLiteral("cat"));
    model().jump(*ObjectStore::object<RSubtitle>(id));
    // Checked without turning the event loop, so the opening happened inside jump(), unlike that
    // of a file project. The first "live" is the kind of editor and the second the project id.
    EXPECT_EQ(m_port.opened, QStringList{QStringLiteral("live live %1").arg(id)});
}

TEST_F(SearchViewModelTest, AJumpToAGoneProjectIsReportedAndOpensNothing) {
    const qint64 alpha = alphaRow(QStringLiteral("cat alpha"));
    const qint64 beta = betaRow(QStringLiteral("cat beta"));
    search(QStringLiteral("cat"));
    // Copies taken before the deletion stand for hits still on show after their project has gone,
    // so the jump has to look the project up anew.
    const RSubtitle alphaHit = *ObjectStore::object<RSubtitle>(alpha);
    const RSubtitle betaHit = *ObjectStore::object<RSubtitle>(beta);
    // Deleted meanwhile: one removed from the database, one marked deleted.
    ObjectStore::write([](WriteTxn& t) {
        t.remove<RProject>(QStringLiteral("alpha"));
        t.setFields<RProject>(QStringLiteral("beta"), {WriteTxn::assign(&RProject::state, ProjectState::deleted)});
    });
    model().jump(alphaHit);
    model().jump(betaHit);
    // Gives an opening put off to the next turn the chance to happen; without it the check for no
    // openings could pass too early.
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_port.opened.isEmpty());
    // A removed project and one marked deleted are reported alike, once for each jump.
    EXPECT_EQ(m_port.errors, (QStringList{"jump project not exist", "jump project not exist"}));
}

TEST_F(SearchViewModelTest, AJumpToAProjectWithoutATaskDoesNothing) {
    RProject bare;
    bare.projectId = QStringLiteral("bare");
    bare.state = ProjectState::finished;
    // The project is stored with no latest task set, so it exists and is not deleted but has
    // nothing to open.
    ObjectStore::write([&](WriteTxn& t) { t.add(bare); });
    // Built in memory and not stored; it names a task that this test does not add.
    RSubtitle row;
    row.projectId = QStringLiteral("bare");
    row.taskId = QStringLiteral("none");
    model().jump(row);
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_port.opened.isEmpty());
    // A project without a task is passed over silently, while a missing project is reported as an
    // error.
    EXPECT_TRUE(m_port.errors.isEmpty());
}

} // namespace
