// SPDX-License-Identifier: GPL-3.0-or-later
// The search bar and the result panel over a temporary database, on the
// offscreen platform: the keyword field's states, Return, the saved keys'
// buttons, the scope menu and the marked-only switch; the panel's margin, top
// bar, close icon, chip, count, table selection, double-click and menu.
#include "Quillon_Dirivarar/search/SearchFixture.h"

#include "platform/settings/SettingsStore.h"
#include "search/SearchKeyDBHelper.h"
#include "search/SearchViewModel.h"
#include "search/views/SearchBarResultView.h"
#include "search/views/SearchBarView.h"
#include "search/views/SearchHitTableModel.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_General.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "support/WindowWait.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QThread>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Puts the bar, a plain widget in place of the project table, and the result panel in one window
// over one shared model. The tests drive either the widgets or the model and then check the other
// side.
class SearchViewsTest : public SearchDatabaseTest {
protected:
    void SetUp() override {
        SearchDatabaseTest::SetUp();
        // Written before the model and the views are made, so each test starts from the same
        // values: bar on, all projects searched, translations shown.
        SettingsStore::write(SettingsKey::search_bar, true);
        SettingsStore::write(SettingsKey::search_current_group_only, false);
        SettingsStore::write(SettingsKey::search_show_translate, true);
        m_model = std::make_unique<SearchViewModel>(m_port);
        m_window = std::make_unique<QWidget>();
        m_window->resize(1000, 700);
        auto* column = new QVBoxLayout(m_window.get());
        m_bar = new SearchBarView(*m_model);
        column->addWidget(m_bar);
        m_table = new QWidget;
        column->addWidget(m_table, 1);
        // Made after m_table is in the layout, because adding it there gives it the window as
        // parent, and the panel is placed beside m_table under that same parent.
        m_panel = new SearchBarResultView(*m_model, m_table);
    }
    void TearDown() override {
        // The window goes first: it deletes the bar and the panel, which were built on a reference
        // to the model. The model follows, and the database fixture closes last.
        m_window.reset();
        m_model.reset();
        SearchDatabaseTest::TearDown();
    }

    // A failed ASSERT in here leaves only this helper; the calling test is marked as failed but
    // runs on.
    void showWindow() {
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get(), kWindowWaitMs));
        // Being exposed is required, being active is only tried for up to a second, so a platform
        // that is slow to activate windows does not fail at this point.
        m_window->activateWindow();
        (void)QTest::qWaitForWindowActive(m_window.get(), 1000);
        QApplication::processEvents();
    }
    // Types the keyword into the bar's field and presses Return.
    void searchInBar(const QString& keyword) {
        // The field must be enabled by now, as a disabled widget takes no typing. Selecting all
        // first makes the new keyword replace the old one: "dog" after "cat" gives "dog", not
        // "catdog".
        QLineEdit* field = m_bar->keywordField();
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, keyword);
        QTest::keyClick(field, Qt::Key_Return);
        QApplication::processEvents();
    }
    // Reads the buttons afresh at each call, in the bar's order, so it can be polled while the
    // saved keys catch up with a search.
    QStringList keyButtonTexts() const {
        QStringList out;
        for (QAbstractButton* button : m_bar->keyButtons())
            out << button->text();
        return out;
    }
    // Looks the action up by its object name, not its label, and gives null when there is none, so
    // the tests assert the result before they use it.
    QAction* scopeAction(const char* name) const {
        return m_bar->scopeMenu()->findChild<QAction*>(QString::fromLatin1(name));
    }
    QTreeView* table() const { return m_panel->table(); }
    // The point is in the coordinates of the table's viewport, so clicks made with it must be sent
    // to viewport() and not to the table itself.
    QPoint rowCentre(int row) const {
        return table()->visualRect(m_panel->model()->index(row, SearchHitTableModel::textColumn)).center();
    }

    // Takes the place of the application around the search: tests set its current group and read
    // back which editors were opened and how many clips were asked for. It is declared before the
    // model that is built on it.
    RecordingSearchPort m_port;
    std::unique_ptr<SearchViewModel> m_model;
    std::unique_ptr<QWidget> m_window;
    // These three are plain pointers because the window owns the widgets through their Qt parents.
    // They are valid only until TearDown resets the window.
    SearchBarView* m_bar = nullptr;
    QWidget* m_table = nullptr;
    SearchBarResultView* m_panel = nullptr;
};

// Goes through three ways for the bar to appear: with its window, after a plain hide and show, and
// through the search command. Only the last may take the focus from another field.
TEST_F(SearchViewsTest, TheFieldIsEnabledWhenTheBarFirstShowsAndTakesTheFocusWhenTheSearchAsks) {
    // A field of the window that has the focus, as the project table would.
    auto* other = new QLineEdit(m_window.get());
    // The cast holds because SetUp gives the window a QVBoxLayout. Index 0 puts the extra field
    // above the bar.
    static_cast<QVBoxLayout*>(m_window->layout())->insertWidget(0, other);
    EXPECT_FALSE(m_bar->keywordField()->isEnabled());
    showWindow();
    other->setFocus();
    // The field becomes enabled some time after the bar shows, not at once, hence the wait. The
    // other field must still have the focus after that change.
    spinFor(500, [&] { return m_bar->keywordField()->isEnabled(); });
    EXPECT_TRUE(m_bar->keywordField()->isEnabled());
    EXPECT_TRUE(other->hasFocus());

    // Shown again with what holds it (its window restored, its tab brought
    // forward), not by the search command: the focus stays where it was.
    m_bar->hide();
    QApplication::processEvents();
    m_bar->show();
    // Waits for the outcome that must not happen: the focus gets 300 ms to move to the bar, so
    // that a delayed grab is caught too.
    spinFor(300, [&] { return m_bar->keywordField()->hasFocus(); });
    EXPECT_TRUE(other->hasFocus()) << "the bar took the focus as its window showed again";

    // Shown again by the search command (it asks, then flips the setting):
    // the field takes the focus.
    SettingsStore::write(SettingsKey::search_bar, false);
    QApplication::processEvents();
    EXPECT_FALSE(m_bar->isVisible());
    m_model->askFocusWhenShown();
    SettingsStore::write(SettingsKey::search_bar, true);
    spinFor(500, [&] { return m_bar->keywordField()->hasFocus(); });
    EXPECT_TRUE(m_bar->isVisible());
    EXPECT_TRUE(m_bar->keywordField()->hasFocus());
    // A focus request of the search moves it away again.
    m_model->setTextKeyword(QString());
    m_model->search(false);
    // Checked without a wait, so the focus has to leave the field within the search call itself.
    EXPECT_FALSE(m_bar->keywordField()->hasFocus());
}

// Follows one keyword from the bar to the panel and a second one back. "cat" finds "a cat" and
// "the CAT", as case does not count, but not "a dog".
TEST_F(SearchViewsTest, ReturnSearchesAndThePanelTakesOverTheTyping) {
    alphaRow(QStringLiteral("a cat"));
    betaRow(QStringLiteral("the CAT"));
    betaRow(QStringLiteral("a dog"));
    showWindow();
    spinFor(500, [&] { return m_bar->keywordField()->isEnabled(); });
    searchInBar(QStringLiteral("cat"));

    EXPECT_TRUE(m_panel->isVisible());
    EXPECT_EQ(m_model->matching(), QStringLiteral("cat"));
    EXPECT_EQ(table()->model()->rowCount(), 2);
    EXPECT_EQ(m_panel->countLabel()->text(), MText::sysResult() + QStringLiteral(": 2 rows"));
    // While the panel shows, the bar's field is off and the panel's own
    // field holds the keyword and the focus.
    EXPECT_FALSE(m_bar->keywordField()->isEnabled());
    EXPECT_EQ(m_panel->keywordField()->text(), QStringLiteral("cat"));
    spinFor(500, [&] { return m_panel->keywordField()->hasFocus(); });
    EXPECT_TRUE(m_panel->keywordField()->hasFocus());

    // Return in the panel's field searches again and keeps the focus there.
    QLineEdit* panelField = m_panel->keywordField();
    panelField->selectAll();
    // The bar character separates alternatives in a typed keyword: "dog|cat" finds all three rows
    // where "cat" found two.
    QTest::keyClicks(panelField, QStringLiteral("dog|cat"));
    QTest::keyClick(panelField, Qt::Key_Return);
    // Leaves time for a late change of focus, so that the focus check below does not pass too
    // early.
    spinFor(200);
    EXPECT_EQ(m_model->matching(), QStringLiteral("dog|cat"));
    EXPECT_EQ(table()->model()->rowCount(), 3);
    EXPECT_TRUE(panelField->hasFocus());
    // The keyword typed in the panel comes back to the bar's field although that field is
    // disabled, so both fields show the same keyword.
    EXPECT_EQ(m_bar->keywordField()->text(), QStringLiteral("dog|cat"));
}

// The buttons run from the latest search to the oldest. Searching an old key again moves its
// button and adds no second one, so two keys stay two buttons.
TEST_F(SearchViewsTest, ASavedKeysButtonSearchesItAgainAndMovesItToTheFront) {
    alphaRow(QStringLiteral("a cat"));
    alphaRow(QStringLiteral("a dog"));
    showWindow();
    EXPECT_TRUE(m_bar->keyButtons().isEmpty());
    spinFor(500, [&] { return m_bar->keywordField()->isEnabled(); });
    searchInBar(QStringLiteral("cat"));
    // The bar's field is off while the panel shows, so the panel has to close before the next
    // keyword can be typed.
    m_model->setShowSearchResult(false);
    // Puts at least 3 ms between the two searches, so that their times cannot fall in the same
    // millisecond and leave the order open.
    QThread::msleep(3);
    searchInBar(QStringLiteral("dog"));
    m_model->setShowSearchResult(false);
    // The buttons follow the saved keys with a delay, so the test waits for both to be there
    // before it compares their order.
    spinFor(1000, [&] { return keyButtonTexts().size() == 2; });
    EXPECT_EQ(keyButtonTexts(), (QStringList{"dog", "cat"}));

    QThread::msleep(3);
    // The last button is "cat", the older of the two. The search it starts is checked right after
    // the click; only the new order of the buttons needs a wait.
    m_bar->keyButtons().last()->click();
    EXPECT_EQ(m_model->textKeyword(), QStringLiteral("cat"));
    EXPECT_EQ(m_model->matching(), QStringLiteral("cat"));
    EXPECT_TRUE(m_model->isShowSearchResult());
    EXPECT_EQ(m_bar->keywordField()->text(), QStringLiteral("cat"));
    // value(0) gives an empty string for an empty list, so the polling is harmless even at a
    // moment when the bar has no buttons.
    spinFor(1000, [&] { return keyButtonTexts().value(0) == QStringLiteral("cat"); });
    EXPECT_EQ(keyButtonTexts(), (QStringList{"cat", "dog"}));

    // Clearing the history: the buttons go, the keyword and hits stay.
    QAction* clean = scopeAction("searchCleanHistory");
    ASSERT_TRUE(clean);
    EXPECT_EQ(clean->text(), Texts::textCleanKeywordsHistory());
    // Triggering the action runs it without opening the menu on screen.
    clean->trigger();
    spinFor(1000, [&] { return keyButtonTexts().isEmpty(); });
    EXPECT_TRUE(keyButtonTexts().isEmpty());
    EXPECT_EQ(m_model->textKeyword(), QStringLiteral("cat"));
    EXPECT_EQ(m_model->hitCount(), 1);
}

// Each toggle flips the value that SetUp wrote: group only goes from off to on, translations from
// on to off. The panel staying closed shows that neither started a search.
TEST_F(SearchViewsTest, TheScopeMenusTogglesWriteTheirSettingsWithoutSearching) {
    QAction* groupOnly = scopeAction("searchGroupOnly");
    QAction* translate = scopeAction("searchShowTranslate");
    ASSERT_TRUE(groupOnly && translate);
    EXPECT_EQ(groupOnly->text(), Texts::textOnlyCurrentSelectedGroup());
    EXPECT_EQ(translate->text(), Texts::textShowTranslate());
    groupOnly->trigger();
    translate->trigger();
    EXPECT_TRUE(SettingsStore::read(SettingsKey::search_current_group_only));
    EXPECT_FALSE(SettingsStore::read(SettingsKey::search_show_translate));
    EXPECT_FALSE(m_model->isShowSearchResult());
    // The menu shows the settings as they are when it opens.
    SettingsStore::write(SettingsKey::search_current_group_only, false);
    // Sending the signal by hand runs what the bar does before the menu opens, without a popup
    // that would wait for input.
    emit m_bar->scopeMenu()->aboutToShow();
    EXPECT_FALSE(groupOnly->isChecked());
}

// No keyword is typed here: the click on the switch alone opens the panel and lists the one marked
// row of two. Closing the panel must reset the switch, or later searches would stay limited to
// marked rows.
TEST_F(SearchViewsTest, TheMarkedOnlySwitchSearchesAndClosingThePanelTurnsItOff) {
    alphaRow(QStringLiteral("marked"), [](RSubtitle& r) { r.marked = 1; });
    alphaRow(QStringLiteral("plain"));
    showWindow();
    EXPECT_EQ(m_bar->markedOnlyButton()->toolTip(), Texts::textSearchInMarkedSubtitles());
    m_bar->markedOnlyButton()->click();
    EXPECT_TRUE(m_model->isSearchMarkOnly());
    EXPECT_TRUE(m_panel->isVisible());
    EXPECT_EQ(table()->model()->rowCount(), 1);
    m_panel->closeButton()->click();
    EXPECT_FALSE(m_panel->isVisible());
    EXPECT_FALSE(m_model->isSearchMarkOnly());
}

// Clicks in turn on the top bar, on the table and on the margin, and checks after each whether the
// panel is still open. Only the third may close it.
TEST_F(SearchViewsTest, OnlyAClickOnTheDimmedMarginClosesThePanel) {
    alphaRow(QStringLiteral("a cat"));
    showWindow();
    m_model->setTextKeyword(QStringLiteral("cat"));
    m_model->search(false);
    ASSERT_TRUE(m_panel->isVisible());
    // Over the table, as its sibling (a table's children are outside the
    // accessibility tree).
    EXPECT_EQ(m_panel->parentWidget(), m_table->parentWidget());
    // Equal geometry under the same parent means that the panel covers the table exactly.
    EXPECT_EQ(m_panel->geometry(), m_table->geometry());

    // Between the count and the field: the top bar, not a control.
    auto* top = m_panel->findChild<QWidget*>(QStringLiteral("searchResultTopBar"));
    ASSERT_TRUE(top);
    // The middle of the space between the label's right edge and the field's left edge: with edges
    // at 200 and 400 the click lands at 300, on neither control.
    const int gap = (m_panel->countLabel()->geometry().right() + m_panel->keywordField()->geometry().left()) / 2;
    QTest::mouseClick(top, Qt::LeftButton, {}, QPoint(gap, top->height() / 2));
    EXPECT_TRUE(m_panel->isVisible());
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, QPoint(table()->viewport()->width() / 2, 5));
    EXPECT_TRUE(m_panel->isVisible());

    // Ten pixels in from the panel's top left corner lies in the margin, outside the top bar and
    // the table.
    QTest::mouseClick(m_panel, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(m_panel->isVisible());
    EXPECT_FALSE(m_model->isShowSearchResult());
    // The hits stay for the next opening.
    EXPECT_EQ(m_model->hitCount(), 1);
}

// Only the setting is written; neither widget is told directly. Both have to react to the change,
// or the panel would stay open over the table with its bar gone.
TEST_F(SearchViewsTest, SwitchingTheBarOffClosesThePanel) {
    alphaRow(QStringLiteral("a cat"));
    showWindow();
    m_model->setTextKeyword(QStringLiteral("cat"));
    m_model->search(false);
    ASSERT_TRUE(m_panel->isVisible());
    SettingsStore::write(SettingsKey::search_bar, false);
    QApplication::processEvents();
    EXPECT_FALSE(m_panel->isVisible());
    EXPECT_FALSE(m_bar->isVisible());
}

// The alpha row's project is in group g1 and the beta row's is not, so the hits go from 2 to 1
// when the scope narrows and back to 2 when it widens.
TEST_F(SearchViewsTest, TheChipShowsTheScopeAndSearchesAgainWhenTapped) {
    alphaRow(QStringLiteral("cat alpha"));
    betaRow(QStringLiteral("cat beta"));
    showWindow();
    // A current group alone changes nothing: while the setting is off, the chip still names all
    // projects and both rows are found.
    m_port.group = ObjectStore::object<RProjectGroup>(QStringLiteral("g1"));
    m_model->setTextKeyword(QStringLiteral("cat"));
    m_model->search(false);
    const QString allProjects = QStringLiteral("🏡 ") + Texts::textAllProjects();
    EXPECT_EQ(m_panel->scopeChip()->text(), allProjects);
    EXPECT_EQ(m_model->hitCount(), 2);

    // One tap writes the setting, changes the label and searches again, all before click()
    // returns. The count also switches to the singular "1 row".
    m_panel->scopeChip()->click();
    EXPECT_TRUE(SettingsStore::read(SettingsKey::search_current_group_only));
    EXPECT_EQ(m_panel->scopeChip()->text(), QStringLiteral("Interviews"));
    EXPECT_EQ(m_model->hitCount(), 1);
    EXPECT_EQ(m_panel->countLabel()->text(), MText::sysResult() + QStringLiteral(": 1 row"));

    // On, but no group chosen: every project.
    m_port.group.reset();
    // The group was changed in the port behind the model's back, so the model has to be told
    // before the chip can follow.
    m_model->notifyScopeChanged();
    EXPECT_EQ(m_panel->scopeChip()->text(), allProjects);
    // The setting is still on although the chip names all projects, so this tap turns it off.
    m_panel->scopeChip()->click();
    EXPECT_FALSE(SettingsStore::read(SettingsKey::search_current_group_only));
    EXPECT_EQ(m_model->hitCount(), 2);
}

// A search without hits still opens the panel. The count uses the plural for nought, "0 rows", and
// the singular only for one.
TEST_F(SearchViewsTest, NoHitsShowAnEmptyTableAndACountOfNought) {
    showWindow();
    m_model->setTextKeyword(QStringLiteral("nothing"));
    m_model->search(false);
    EXPECT_TRUE(m_panel->isVisible());
    EXPECT_EQ(table()->model()->rowCount(), 0);
    EXPECT_EQ(m_panel->countLabel()->text(), MText::sysResult() + QStringLiteral(": 0 rows"));
}

// The search keeps the selection as row ids and the table shows it as lines. That is why a new
// search can select the same hit again.
TEST_F(SearchViewsTest, TheTablesSelectionIsTheSearchsAndSurvivesANewSearch) {
    const qint64 one = alphaRow(QStringLiteral("cat one"));
    alphaRow(QStringLiteral("cat two"));
    showWindow();
    m_model->setTextKeyword(QStringLiteral("cat"));
    m_model->search(false);
    // Newest first: "cat two" is line 0.
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, rowCentre(1));
    EXPECT_EQ(m_model->stSelection(), QSet<qint64>{one});
    m_model->search(true);
    // Exactly one line has to be selected before first() may be read; an empty list has no first
    // element.
    ASSERT_EQ(table()->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(table()->selectionModel()->selectedRows().first().row(), 1);
    // The sort indicator follows the model's order.
    EXPECT_EQ(table()->header()->sortIndicatorSection(), int(SearchHitTableModel::timeColumn));
    // sectionClicked is the header's own signal, so calling it has the effect of a click on that
    // column. The text column sorts by the length of the text, not by the alphabet.
    table()->header()->sectionClicked(SearchHitTableModel::textColumn);
    EXPECT_EQ(table()->header()->sortIndicatorSection(), int(SearchHitTableModel::textColumn));
    EXPECT_EQ(m_model->stSortOrder().first().field, SearchSortKey::Field::textLength);
}

TEST_F(SearchViewsTest, ADoubleClickOnOneHitOpensItsEditorAndOnSeveralDoesNothing) {
    const qint64 one = alphaRow(QStringLiteral("cat one"));
    const qint64 two = betaRow(QStringLiteral("cat two"));
    showWindow();
    m_model->setTextKeyword(QStringLiteral("cat"));
    m_model->search(false);
    // A widget's double-click arrives after the press of its first click.
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, rowCentre(1));
    QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, rowCentre(1));
    spinFor(300, [&] { return !m_port.opened.isEmpty(); });
    EXPECT_EQ(m_port.opened, QStringList{QStringLiteral("editor alpha %1").arg(one)});

    // Emptied so that the check at the end sees only what the second double-click opens.
    m_port.opened.clear();
    m_model->setStSelection({one, two});
    // Searching again brings the selection set in the model into the table, and the next check
    // makes sure that both lines are selected.
    m_model->search(true);
    ASSERT_EQ(table()->selectionModel()->selectedRows().size(), 2);
    // The signal is sent directly because a real click would first reduce the selection to the
    // line clicked. The wait after it leaves time for an editor that opens late.
    emit table()->doubleClicked(m_panel->model()->index(0, SearchHitTableModel::textColumn));
    spinFor(300);
    EXPECT_TRUE(m_port.opened.isEmpty());
}

// Separators appear as "-", so one list comparison covers the labels, their order and the divider.
QStringList menuTexts(QMenu& menu) {
    QStringList out;
    for (QAction* action : menu.actions())
        out << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return out;
}

// Gives the first action with exactly this label, or null. The callers use the result at once, so
// the label must be one that the menu holds.
QAction* menuAction(QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Each menu is built for the selection of that moment, so the test makes a new one after every
// change. Several hits lose the editor item together with its divider.
TEST_F(SearchViewsTest, TheMenuActsOnTheSearchsSelection) {
    const qint64 one = alphaRow(QStringLiteral("cat one"));
    const qint64 two = betaRow(QStringLiteral("cat two"), [](RSubtitle& r) { r.marked = 1; });
    showWindow();
    m_model->setTextKeyword(QStringLiteral("cat"));
    m_model->search(false);

    m_model->setStSelection({one});
    auto single = m_panel->makeContextMenu();
    EXPECT_EQ(menuTexts(*single), (QStringList{Texts::textOpenInEditor(), QStringLiteral("-"), MText::sysBookmark(),
                                               Texts::textDownloadAudioClip()}));
    menuAction(*single, Texts::textOpenInEditor())->trigger();
    spinFor(300, [&] { return !m_port.opened.isEmpty(); });
    EXPECT_EQ(m_port.opened, QStringList{QStringLiteral("editor alpha %1").arg(one)});

    m_model->setStSelection({one, two});
    auto several = m_panel->makeContextMenu();
    EXPECT_EQ(menuTexts(*several), (QStringList{MText::sysBookmark(), Texts::textDownloadAudioClip()}));
    EXPECT_EQ(menuAction(*several, Texts::textDownloadAudioClip())->toolTip(), Texts::textIfYouSelectMultiRowsThe());
    // The bookmark flips each row by itself and does not set all to one state: the first row goes
    // from 0 to 1 and the second from 1 to 0. Both are read again from the store by id.
    menuAction(*several, MText::sysBookmark())->trigger();
    EXPECT_EQ(ObjectStore::object<RSubtitle>(one)->marked, 1);
    EXPECT_EQ(ObjectStore::object<RSubtitle>(two)->marked, 0);
    menuAction(*several, Texts::textDownloadAudioClip())->trigger();
    // The port records one number for each request, the count of rows in it: a single entry of 2
    // here. The list must still be the same after the request with nothing chosen.
    EXPECT_EQ(m_port.clips, QList<qsizetype>{2});

    // Nothing chosen: the clips item does nothing.
    m_model->setStSelection({});
    auto none = m_panel->makeContextMenu();
    menuAction(*none, Texts::textDownloadAudioClip())->trigger();
    EXPECT_EQ(m_port.clips, QList<qsizetype>{2});
}

} // namespace
