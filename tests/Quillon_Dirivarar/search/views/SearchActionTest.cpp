// SPDX-License-Identifier: GPL-3.0-or-later
// The play button of a hit row, driven through a clip playback that the test
// plays out: what the cell shows in each state, which clicks reach the
// player, rows of live recordings, two rows at once, and the button in the
// result panel's table under a real click.
#include "Quillon_Dirivarar/search/SearchFixture.h"

#include "platform/settings/SettingsStore.h"
#include "search/SearchViewModel.h"
#include "search/views/SearchActionView.h"
#include "search/views/SearchBarResultView.h"
#include "search/views/SearchHitCells.h"
#include "search/views/SearchHitTableModel.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_General.h"
#include "texts/Texts.h"
#include "support/WindowWait.h"

#include <QApplication>
#include <QTest>
#include <QTreeView>

namespace {

using Content = SearchActionView::Content;

// The player starts at once, as the shell's does for a clip that exists.
void playsAtOnce(RecordingSearchPort& port) {
    port.playback = [](const RSubtitle&, PlayClipViewModel& clip) { clip.setState(PlayClipState::playing); };
}

RSubtitle rowOf(qint64 id, ProjectFileKind kind = ProjectFileKind::file) {
    RSubtitle row;
    row.id = id;
    row.projectId = QStringLiteral("alpha");
    row.projectFileKind = kind;
    return row;
}

TEST(SearchActionView, WhatTheCellShowsInEachState) {
    struct Case {
        ProjectFileKind kind;
        PlayClipState state;
        Content content;
        const char* symbol;
    };
    const Case cases[] = {
        {ProjectFileKind::file, PlayClipState::inited, Content::playButton, "play"},
        {ProjectFileKind::file, PlayClipState::preprocessing, Content::playButton, "play"},
        {ProjectFileKind::file, PlayClipState::playing, Content::progress, ""},
        {ProjectFileKind::file, PlayClipState::pause, Content::playButton, "play"},
        {ProjectFileKind::file, PlayClipState::finished, Content::playButton, "play"},
        {ProjectFileKind::file, PlayClipState::error, Content::warningButton, "exclamationmark.triangle"},
        // A live recording's row never has a button, whatever its clip did.
        {ProjectFileKind::stream, PlayClipState::inited, Content::nothing, ""},
        {ProjectFileKind::stream, PlayClipState::playing, Content::nothing, ""},
        {ProjectFileKind::stream, PlayClipState::error, Content::nothing, ""},
    };
    for (const Case& c : cases) {
        const Content content = SearchActionView::content(rowOf(1, c.kind), c.state);
        EXPECT_EQ(content, c.content) << int(c.kind) << " " << int(c.state);
        EXPECT_EQ(SearchActionView::symbol(content), QString::fromLatin1(c.symbol)) << int(c.state);
    }
}

TEST(SearchActionView, ClicksReachThePlayerOnlyFromAReadyState) {
    // Which clicks ask the player, from each state, and where the state goes.
    struct Case {
        PlayClipState before;
        bool asked;
    };
    const Case cases[] = {
        {PlayClipState::inited, true}, {PlayClipState::preprocessing, false}, {PlayClipState::playing, false},
        {PlayClipState::pause, false}, {PlayClipState::finished, true},       {PlayClipState::error, true},
    };
    for (const Case& c : cases) {
        RecordingSearchPort port;
        playsAtOnce(port);
        PlayClipViewModel clip(PlayClipPlace::searchResult);
        clip.setState(c.before);
        EXPECT_EQ(SearchActionView::play(port, rowOf(7), clip), c.asked) << int(c.before);
        EXPECT_EQ(port.played, c.asked ? QList<qint64>{7} : QList<qint64>{}) << int(c.before);
        EXPECT_EQ(clip.state(), c.asked ? PlayClipState::playing : c.before) << int(c.before);
    }
}

class SearchActionCellsTest : public testing::Test {
protected:
    SearchActionCellsTest() { playsAtOnce(m_port); }

    RecordingSearchPort m_port;
    SearchActionCells m_cells{m_port};
};

TEST_F(SearchActionCellsTest, PlayingToTheEndFailingAndTryingAgain) {
    const RSubtitle row = rowOf(5);
    QList<qint64> changed;
    QObject::connect(&m_cells, &SearchActionCells::cellChanged, [&](qint64 id) { changed << id; });
    EXPECT_EQ(m_cells.content(row), Content::playButton);

    // Idle: a click plays, the indicator shows; a second click is ignored.
    m_cells.play(row);
    EXPECT_EQ(m_port.played, QList<qint64>{5});
    EXPECT_EQ(m_cells.content(row), Content::progress);
    EXPECT_TRUE(changed.contains(5));
    m_cells.play(row);
    EXPECT_EQ(m_port.played.size(), 1);

    // Played to the end: the play button is back and plays again.
    m_cells.clip(5).setState(PlayClipState::finished);
    EXPECT_EQ(m_cells.content(row), Content::playButton);
    m_cells.play(row);
    EXPECT_EQ(m_port.played.size(), 2);

    // The audio is gone: the player fails at once, the warning shows, and
    // a click tries again (this time it plays).
    m_cells.clip(5).setState(PlayClipState::finished);
    m_port.playback = [](const RSubtitle&, PlayClipViewModel& clip) {
        clip.setState(PlayClipState::playing);
        clip.setState(PlayClipState::error);
    };
    m_cells.play(row);
    EXPECT_EQ(m_cells.content(row), Content::warningButton);
    playsAtOnce(m_port);
    m_cells.play(row);
    EXPECT_EQ(m_port.played.size(), 4);
    EXPECT_EQ(m_cells.content(row), Content::progress);

    // Paused by the player: the button shows, but a click does not resume.
    m_cells.clip(5).setState(PlayClipState::pause);
    EXPECT_EQ(m_cells.content(row), Content::playButton);
    m_cells.play(row);
    EXPECT_EQ(m_port.played.size(), 4);
}

TEST_F(SearchActionCellsTest, ARowWithoutAClipPathStaysIdleAndALiveRowIsNeverPlayed) {
    // The shell does nothing for a row without a clip path.
    m_port.playback = {};
    m_cells.play(rowOf(1));
    EXPECT_EQ(m_port.played, QList<qint64>{1});
    EXPECT_EQ(m_cells.content(rowOf(1)), Content::playButton);

    m_cells.play(rowOf(2, ProjectFileKind::stream));
    EXPECT_EQ(m_port.played, QList<qint64>{1});
    EXPECT_EQ(m_cells.state(2), PlayClipState::inited);
}

TEST_F(SearchActionCellsTest, TwoRowsPlayAtOnceEachWithItsOwnStateAndIndicator) {
    m_cells.play(rowOf(1));
    m_cells.play(rowOf(2));
    EXPECT_EQ(m_cells.content(rowOf(1)), Content::progress);
    EXPECT_EQ(m_cells.content(rowOf(2)), Content::progress);
    EXPECT_NE(&m_cells.clip(1), &m_cells.clip(2));
    m_cells.clip(1).setState(PlayClipState::error);
    EXPECT_EQ(m_cells.content(rowOf(1)), Content::warningButton);
    EXPECT_EQ(m_cells.content(rowOf(2)), Content::progress);

    // The indicator turns while a clip plays, and the turning stops with it.
    QSet<qint64> turned;
    QObject::connect(&m_cells, &SearchActionCells::cellChanged, [&](qint64 id) { turned << id; });
    const int before = m_cells.spinStep();
    spinFor(SearchActionCells::kSpinIntervalMs * 4, [&] { return m_cells.spinStep() != before; });
    EXPECT_NE(m_cells.spinStep(), before);
    EXPECT_EQ(turned, QSet<qint64>{2});
    m_cells.clip(2).setState(PlayClipState::finished);
    spinFor(SearchActionCells::kSpinIntervalMs * 3);
    const int stopped = m_cells.spinStep();
    spinFor(SearchActionCells::kSpinIntervalMs * 3);
    EXPECT_EQ(m_cells.spinStep(), stopped);
}

// The button in the result panel, clicked as a person would.
class SearchPanelPlayTest : public SearchDatabaseTest {
protected:
    void SetUp() override {
        SearchDatabaseTest::SetUp();
        SettingsStore::write(SettingsKey::search_bar, true);
        SettingsStore::write(SettingsKey::search_current_group_only, false);
        playsAtOnce(m_port);
        m_model = std::make_unique<SearchViewModel>(m_port);
        m_host = std::make_unique<QWidget>();
        m_host->resize(1000, 700);
        m_panel = new SearchBarResultView(*m_model, m_host.get());
    }
    void TearDown() override {
        m_host.reset();
        m_model.reset();
        SearchDatabaseTest::TearDown();
    }
    QRect buttonAt(int line) const {
        QTreeView* table = m_panel->table();
        const QModelIndex index = m_panel->model()->index(line, SearchHitTableModel::actionColumn);
        return m_panel->delegate()->buttonRect(table->visualRect(index), index.column());
    }

    RecordingSearchPort m_port;
    std::unique_ptr<SearchViewModel> m_model;
    std::unique_ptr<QWidget> m_host;
    SearchBarResultView* m_panel = nullptr;
};

TEST_F(SearchPanelPlayTest, AClickOnTheButtonPlaysThatRowAndKeepsTheSelection) {
    const qint64 older = alphaRow(QStringLiteral("cat one"));
    const qint64 newer = betaRow(QStringLiteral("cat two"));
    m_host->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_host.get(), kWindowWaitMs));
    m_model->setTextKeyword(QStringLiteral("cat"));
    m_model->search(false);
    QApplication::processEvents();
    ASSERT_EQ(m_panel->model()->rowCount(), 2);

    // Newest first: line 1 is the older row.
    const QRect button = buttonAt(1);
    ASSERT_FALSE(button.isEmpty());
    QTest::mouseClick(m_panel->table()->viewport(), Qt::LeftButton, {}, button.center());
    EXPECT_EQ(m_port.played, QList<qint64>{older});
    // A screen reader reads the button's cell by what it does.
    const QModelIndex cell = m_panel->model()->index(1, SearchHitTableModel::actionColumn);
    EXPECT_EQ(cell.data(Qt::AccessibleTextRole).toString(), Texts::textPlaySegment());
    EXPECT_TRUE(cell.data(Qt::DisplayRole).toString().isEmpty()) << "nothing written over the button";
    EXPECT_EQ(m_panel->actionCells()->state(older), PlayClipState::playing);
    EXPECT_EQ(m_panel->actionCells()->state(newer), PlayClipState::inited);
    EXPECT_TRUE(m_model->stSelection().isEmpty());
    // A double-click on the button is two clicks on it, not an opening.
    QTest::mouseDClick(m_panel->table()->viewport(), Qt::LeftButton, {}, buttonAt(0).center());
    EXPECT_TRUE(m_port.opened.isEmpty());

    // The state outlives a new search over the same rows.
    m_model->search(true);
    EXPECT_EQ(m_panel->actionCells()->state(older), PlayClipState::playing);
}

TEST_F(SearchPanelPlayTest, ALiveRowHasNoButtonToClick) {
    addProject(QStringLiteral("live"), QStringLiteral("live-1"), QString(), ProjectState::finished,
               ProjectFileKind::stream);
    addRow(QStringLiteral("live"), QStringLiteral("live-1"), QStringLiteral("cat live"),
           [](RSubtitle& row) { row.projectFileKind = ProjectFileKind::stream; });
    m_host->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_host.get(), kWindowWaitMs));
    m_model->setTextKeyword(QStringLiteral("cat"));
    m_model->search(false);
    QApplication::processEvents();
    ASSERT_EQ(m_panel->model()->rowCount(), 1);
    QTest::mouseClick(m_panel->table()->viewport(), Qt::LeftButton, {}, buttonAt(0).center());
    EXPECT_TRUE(m_port.played.isEmpty());
    EXPECT_TRUE(
        m_panel->model()->index(0, SearchHitTableModel::actionColumn).data(Qt::AccessibleTextRole).toString().isEmpty())
        << "no button to name";
    // The click went to the line instead.
    EXPECT_EQ(m_model->stSelection().size(), 1);
}

} // namespace
