// SPDX-License-Identifier: GPL-3.0-or-later
// The search window over a temporary database, on the offscreen platform:
// its menus as plans and as the window builds them (the history after a
// repeated search, clearing it, the settings), Return in its field, sorting
// by its columns, its context menu, the double-click and the frame it keeps.
#include "Quillon_Dirivarar/search/SearchFixture.h"

#include "platform/settings/SettingsStore.h"
#include "search/SearchKeyDBHelper.h"
#include "search/SearchViewModel.h"
#include "search/SearchWinMenuPlan.h"
#include "search/views/SearchActionView.h"
#include "search/views/SearchHitCells.h"
#include "search/views/SearchHitTableModel.h"
#include "search/views/SearchWin.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_General.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "support/WindowWait.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

namespace {

using K = SearchWinMenuEntry::Kind;

// Sets only the keyword and leaves the other fields at their defaults, which is enough for the
// history plan tested below.
RSearchKey key(const QString& keyword) {
    RSearchKey k;
    k.keyword = keyword;
    return k;
}

// The heading and the divider stay even with no saved keys, so the shortest plan has two entries
// and two keys make four. Keys pass through untouched, spaces included. Qt reads "&" in a menu
// label as a shortcut mark, so the plan's text is the keyword and not yet a label made for a menu.
TEST(SearchWinMenuPlan, TheHistoryIsAHeadingADividerAndTheKeysAsGiven) {
    EXPECT_EQ(SearchWinMenuPlan::history({}),
              (QList<SearchWinMenuEntry>{{K::heading, Texts::textSearchKeywordsHistory()}, {K::separator}}));
    const QList<SearchWinMenuEntry> plan =
        SearchWinMenuPlan::history({key(QStringLiteral("b & c")), key(QStringLiteral(" a "))});
    ASSERT_EQ(plan.size(), 4);
    EXPECT_EQ(plan[2], (SearchWinMenuEntry{K::savedKey, QStringLiteral("b & c")}));
    EXPECT_EQ(plan[3], (SearchWinMenuEntry{K::savedKey, QStringLiteral(" a ")}));
}

// The arguments are the translation switch, the current size and the sizes on offer. Each size
// entry carries its number next to its label, and just the one equal to the current size, 14 here,
// is checked.
TEST(SearchWinMenuPlan, TheSettingsCheckTheCurrentSwitchAndSize) {
    const QList<SearchWinMenuEntry> plan = SearchWinMenuPlan::settings(false, 14, {12, 14, 16});
    ASSERT_EQ(plan.size(), 4);
    EXPECT_EQ(plan[0].kind, K::cleanHistory);
    EXPECT_EQ(plan[1].kind, K::separator);
    EXPECT_EQ(plan[2], (SearchWinMenuEntry{K::showTranslate, Texts::textShowTranslate(), false}));
    EXPECT_EQ(plan[3].kind, K::fontSizes);
    EXPECT_EQ(plan[3].children, (QList<SearchWinMenuEntry>{{K::fontSize, QStringLiteral("12"), false, 12},
                                                           {K::fontSize, QStringLiteral("14"), true, 14},
                                                           {K::fontSize, QStringLiteral("16"), false, 16}}));
    // A size that is on no rung checks none.
    const QList<SearchWinMenuEntry> offRung = SearchWinMenuPlan::settings(true, 15, {12, 14});
    // Makes sure that a fourth entry exists before at(3) reads it, since reading past the end of a
    // list is not allowed.
    ASSERT_GT(offRung.size(), 3);
    for (const SearchWinMenuEntry& size : offRung.at(3).children)
        EXPECT_FALSE(size.checked);
}

TEST(SearchWinMenuPlan, TheContextMenuOffersTheEditorOnlyForOneHitAndNoMark) {
    using A = SearchMenuAction;
    // Turns a menu into a list of actions with none for a separator, so that the whole menu can be
    // compared at once for a given number of chosen hits.
    const auto actions = [](qsizetype count) {
        QList<A> out;
        for (const SearchMenuEntry& entry : SearchWinMenuPlan::contextMenu(count))
            out << (entry.kind == SearchMenuEntry::Kind::separator ? A::none : entry.action);
        return out;
    };
    // Saving the clips is offered for any of the counts tried, even for nothing chosen. The editor
    // and its divider come only with exactly one.
    EXPECT_EQ(actions(0), QList<A>{A::saveAudioClips});
    EXPECT_EQ(actions(1), (QList<A>{A::openInEditor, A::none, A::saveAudioClips}));
    EXPECT_EQ(actions(3), QList<A>{A::saveAudioClips});
}

// Builds the real search window over a model and a recording port. The tests reach the widgets
// through view() and read the effects from the model, the settings or the port.
class SearchWinTest : public SearchDatabaseTest {
protected:
    void SetUp() override {
        SearchDatabaseTest::SetUp();
        SettingsStore::write(SettingsKey::search_current_group_only, false);
        SettingsStore::write(SettingsKey::search_show_translate, true);
        // 14 is one of the three sizes handed to the window below, so the settings menu starts
        // with one size checked.
        SettingsStore::write(SettingsKey::st_font_size, qint64(14));
        m_model = std::make_unique<SearchViewModel>(m_port);
        m_win = std::make_unique<SearchWin>(*m_model, QList<qint64>{12, 14, 16});
    }
    void TearDown() override {
        // The window refers to the model, so it has to go before it; the database fixture closes
        // last.
        m_win.reset();
        m_model.reset();
        SearchDatabaseTest::TearDown();
    }
    // Hands out the view of the current window. Do not keep the reference after m_win is reset or
    // replaced.
    SearchView& view() const { return *m_win->view(); }
    void show() {
        m_win->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_win.get(), kWindowWaitMs));
        QApplication::processEvents();
    }
    // The history menu's labels, as it shows when opened; "-" a divider,
    // "(x)" a disabled entry.
    QStringList historyTexts() const {
        // Fills the menu at each call, so that polling this in spinFor picks up keys saved in the
        // meantime.
        view().fillHistoryMenu();
        return texts(*view().historyMenu());
    }
    static QStringList texts(const QMenu& menu) {
        QStringList out;
        for (QAction* action : menu.actions())
            out << (action->isSeparator() ? QStringLiteral("-")
                    : action->isEnabled() ? action->text()
                                          : QStringLiteral("(%1)").arg(action->text()));
        return out;
    }
    // Compares whole labels and gives null when none fits. Use the action before the menu is
    // filled again, as a refill may replace it.
    QAction* historyEntry(const QString& label) const {
        view().fillHistoryMenu();
        for (QAction* action : view().historyMenu()->actions())
            if (action->text() == label)
                return action;
        return nullptr;
    }
    void typeAndReturn(const QString& keyword) {
        // Selecting all first makes the keyword replace what an earlier search left in the field.
        QLineEdit* field = view().keywordField();
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, keyword);
        QTest::keyClick(field, Qt::Key_Return);
        QApplication::processEvents();
    }
    QPoint lineCentre(int line) const {
        // Asks the model for the column of the text cell instead of assuming its place. The point
        // is in viewport coordinates, so clicks must go to the table's viewport.
        const int column = view().model()->columnOf(SearchHitTableModel::Cell::text);
        return view().table()->visualRect(view().model()->index(line, column)).center();
    }

    RecordingSearchPort m_port;
    std::unique_ptr<SearchViewModel> m_model;
    std::unique_ptr<SearchWin> m_win;
};

// The history shows the latest search first, and a repeated key moves up without being listed
// twice.
TEST_F(SearchWinTest, ReturnSearchesAndARepeatedSearchMovesItsKeyToTheTop) {
    alphaRow(QStringLiteral("a cat"));
    betaRow(QStringLiteral("a dog"));
    show();
    const QString heading = QStringLiteral("(%1)").arg(Texts::textSearchKeywordsHistory());
    EXPECT_EQ(historyTexts(), (QStringList{heading, "-"}));

    typeAndReturn(QStringLiteral("cat"));
    EXPECT_EQ(m_model->matching(), QStringLiteral("cat"));
    EXPECT_EQ(view().table()->model()->rowCount(), 1);
    typeAndReturn(QStringLiteral("dog"));
    // Four entries are the heading, the divider and the two keys. Saving happens apart from the
    // search, so the menu may need a moment to have them all.
    spinFor(500, [&] { return historyTexts().size() == 4; });
    EXPECT_EQ(historyTexts(), (QStringList{heading, "-", "dog", "cat"}));

    // Choosing a saved key searches it at once and moves it up.
    QAction* cat = historyEntry(QStringLiteral("cat"));
    ASSERT_NE(cat, nullptr);
    cat->trigger();
    EXPECT_EQ(view().keywordField()->text(), QStringLiteral("cat"));
    EXPECT_EQ(m_model->matching(), QStringLiteral("cat"));
    // Index 2 is the first key, after the heading and the divider. value() gives an empty string
    // if the list is shorter, so the polling cannot read past its end.
    spinFor(500, [&] { return historyTexts().value(2) == QLatin1String("cat"); });
    EXPECT_EQ(historyTexts(), (QStringList{heading, "-", "cat", "dog"}));
}

TEST_F(SearchWinTest, ClearingTheHistoryKeepsTheKeywordAndTheHits) {
    alphaRow(QStringLiteral("a cat"));
    show();
    typeAndReturn(QStringLiteral("cat"));
    // Three entries are the heading, the divider and "cat". The key has to be saved before it is
    // cleared, or the clearing would have nothing to prove.
    spinFor(500, [&] { return historyTexts().size() == 3; });
    ASSERT_EQ(historyTexts().size(), 3);

    view().fillSettingsMenu();
    QMenu* settings = view().settingsMenu();
    // The label is checked before the first action is triggered by its position, so that a changed
    // order fails here and does not run some other item.
    ASSERT_EQ(texts(*settings).first(), Texts::textCleanKeywordsHistory());
    settings->actions().first()->trigger();
    spinFor(500, [&] { return historyTexts().size() == 2; });
    EXPECT_EQ(historyTexts().size(), 2);
    EXPECT_EQ(view().keywordField()->text(), QStringLiteral("cat"));
    EXPECT_EQ(view().table()->model()->rowCount(), 1);
}

TEST_F(SearchWinTest, TheSettingsMenuSwitchesTranslationsAndPicksTheFontSize) {
    view().fillSettingsMenu();
    QMenu* settings = view().settingsMenu();
    const QList<QAction*> items = settings->actions();
    // The positions used below rest on these four items: clearing, the divider, the translation
    // switch and the font sizes.
    ASSERT_EQ(items.size(), 4);
    QAction* translate = items[2];
    EXPECT_TRUE(translate->isChecked());
    translate->trigger();
    EXPECT_FALSE(SettingsStore::read(SettingsKey::search_show_translate));

    QMenu* sizes = items[3]->menu();
    ASSERT_NE(sizes, nullptr);
    EXPECT_EQ(texts(*sizes), (QStringList{"12", "14", "16"}));
    EXPECT_TRUE(sizes->actions()[1]->isChecked());
    // The third size is 16. Choosing it writes the setting over the 14 from SetUp.
    sizes->actions()[2]->trigger();
    EXPECT_EQ(SettingsStore::read(SettingsKey::st_font_size), 16);
    // Neither searches.
    EXPECT_TRUE(m_model->matching().isEmpty());
    // Filled again so that the check mark is read from a fresh menu, which has to show the setting
    // as it is now: off.
    view().fillSettingsMenu();
    EXPECT_FALSE(view().settingsMenu()->actions()[2]->isChecked());
}

// The keyword is set in the model without a search, so the button's click starts the only one. Of
// the two rows with "cat" it leaves the marked one.
TEST_F(SearchWinTest, TheMarkedOnlyButtonSearchesTheMarkedHits) {
    alphaRow(QStringLiteral("cat marked"), [](RSubtitle& row) { row.marked = 1; });
    betaRow(QStringLiteral("cat plain"));
    show();
    m_model->setTextKeyword(QStringLiteral("cat"));
    QTest::mouseClick(view().markedOnlyButton(), Qt::LeftButton);
    EXPECT_TRUE(m_model->isSearchMarkOnly());
    EXPECT_EQ(view().table()->model()->rowCount(), 1);
    EXPECT_EQ(view().markedOnlyButton()->toolTip(), Texts::textSearchInMarkedSubtitles());
}

// Clicks each header in turn and checks the first sort key and the indicator. Four of the five
// columns sort; the play column must leave the order alone.
TEST_F(SearchWinTest, ColumnsSortByTheirValuesAndTheActionColumnDoesNot) {
    const SearchHitTableModel& model = *view().model();
    using C = SearchHitTableModel::Cell;
    using F = SearchSortKey::Field;
    EXPECT_EQ(model.columnCount(), 5);
    EXPECT_EQ(model.headerData(model.columnOf(C::marks), Qt::Horizontal), Texts::localizedText(QStringLiteral("M")));
    EXPECT_EQ(model.headerData(model.columnOf(C::project), Qt::Horizontal), Texts::textProject());
    // Pairs each column with the field it sorts by. The text column goes by length and the marks
    // column by a sort key of its own. Marks stands last, which the check after the loop relies
    // on.
    const std::pair<C, F> sorted[] = {
        {C::time, F::createTime}, {C::project, F::projectId}, {C::text, F::textLength}, {C::marks, F::markSortKey}};
    for (const auto& [cell, field] : sorted) {
        view().table()->header()->sectionClicked(model.columnOf(cell));
        ASSERT_FALSE(m_model->stSortOrder().isEmpty());
        EXPECT_EQ(m_model->stSortOrder().first().field, field);
        EXPECT_EQ(view().table()->header()->sortIndicatorSection(), model.columnOf(cell));
    }
    const QList<SearchSortKey> before = m_model->stSortOrder();
    view().table()->header()->sectionClicked(model.columnOf(C::play));
    EXPECT_EQ(m_model->stSortOrder(), before);
    // The header may move its indicator on a click, so it has to be back on marks, the last column
    // that did sort.
    EXPECT_EQ(view().table()->header()->sortIndicatorSection(), model.columnOf(C::marks));
}

// Goes through the ways to the editor for one hit, the menu and the double-click, and then checks
// that both are closed for two. The port records each opening with the project and the row id.
TEST_F(SearchWinTest, TheContextMenuAndTheDoubleClickOpenTheEditorForOneHit) {
    const qint64 one = alphaRow(QStringLiteral("cat one"));
    const qint64 two = betaRow(QStringLiteral("cat two"));
    show();
    m_model->setTextKeyword(QStringLiteral("cat"));
    m_model->search(false);
    QApplication::processEvents();

    // Newest first: line 1 is the alpha row.
    QTest::mouseClick(view().table()->viewport(), Qt::LeftButton, {}, lineCentre(1));
    EXPECT_EQ(m_model->stSelection(), QSet<qint64>{one});
    auto menu = view().makeContextMenu();
    EXPECT_EQ(texts(*menu), (QStringList{Texts::textOpenInEditor(), "-", Texts::textDownloadAudioClip()}));
    menu->actions().first()->trigger();
    spinFor(300, [&] { return !m_port.opened.isEmpty(); });
    EXPECT_EQ(m_port.opened, QStringList{QStringLiteral("editor alpha %1").arg(one)});
    // The last item saves the clips, and the port notes one request for one row.
    menu->actions().last()->trigger();
    EXPECT_EQ(m_port.clips, QList<qsizetype>{1});

    m_port.opened.clear();
    QTest::mouseClick(view().table()->viewport(), Qt::LeftButton, {}, lineCentre(0));
    // Follows a normal click on the same line, as it would with a mouse. That click also moves the
    // selection from the alpha row to the beta row.
    QTest::mouseDClick(view().table()->viewport(), Qt::LeftButton, {}, lineCentre(0));
    spinFor(300, [&] { return !m_port.opened.isEmpty(); });
    EXPECT_EQ(m_port.opened, QStringList{QStringLiteral("editor beta %1").arg(two)});

    // Two hits chosen: no editor item, and a double-click on them does nothing.
    m_port.opened.clear();
    // Set in the model without a new search, yet the table has to follow, as the last check of
    // this test shows.
    m_model->setStSelection({one, two});
    EXPECT_EQ(texts(*view().makeContextMenu()), QStringList{Texts::textDownloadAudioClip()});
    // Sent as a signal because a real click would leave only one hit selected.
    emit view().table()->doubleClicked(view().model()->index(0, 0));
    EXPECT_TRUE(m_port.opened.isEmpty());
    // The selection is the search's: the window shows it.
    EXPECT_EQ(view().table()->selectionModel()->selectedRows().size(), 2);
}

TEST_F(SearchWinTest, TheWindowIsTitledAndComesBackWhereItWasLeft) {
    EXPECT_EQ(m_win->windowTitle(), QStringLiteral("🔍 ") + MText::sysSearch());
    EXPECT_EQ(SearchWin::frameName(), m_win->windowTitle() + QStringLiteral(" Window 4"));
    show();
    m_win->resize(620, 410);
    QApplication::processEvents();
    m_win->close();
    // The new window is built before the assignment destroys the old one, so the size has to be
    // stored by close() at the latest and not in the destructor.
    m_win = std::make_unique<SearchWin>(*m_model, QList<qint64>{14});
    // Read before the new window is shown, so the size must be restored while the window is being
    // built.
    EXPECT_EQ(m_win->size(), QSize(620, 410));
}

} // namespace
