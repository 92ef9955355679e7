// SPDX-License-Identifier: GPL-3.0-or-later
// The QuickCut inspector offscreen over a real session: media information or
// the chunk list, the cards and their switches, the batch actions by mode and
// while a job runs, and the chunk menu's plan.
#include "Quillon_Dirivarar/media/MediaFixtures.h"
#include "support/TestWork.h"

#include "media/views/MediaProbeInfoView.h"
#include "quickcut/QCSegmentMenu.h"
#include "quickcut/QuickCutViewModel.h"
#include "quickcutwin/views/QuickCutBatchActions.h"
#include "quickcutwin/views/QuickCutChunkList.h"
#include "quickcutwin/views/QuickCutInspectorView.h"
#include "quickcutwin/views/QuickCutSegmentMenu.h"
#include "texts/Texts.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using Item = QCSegmentMenu::Item;

// Fixture for the inspector tests. session stays null until makeSession or cutsOnly has run, so a
// test calls one of them before building a view. The views take a reference to the session and
// must be gone before makeSession replaces it. session is declared after work and cache, so it is
// destroyed before the runner it was given and the folder it works in.
class QuickCutInspectorTest : public ::testing::Test {
protected:
    // Replaces the session with a new one and destroys the one before. Without an argument the
    // session belongs to no project. The cache folder is a temporary one, so exports land where
    // the test cleans up after itself.
    void makeSession(std::optional<QCProjectSource> project = {}) {
        session = std::make_unique<QuickCutViewModel>(work.runner(), std::move(project));
        session->selectCacheFolder(cache.path());
        QuickCutViewModel::ExportPort port;
        // Records the exported files instead of showing them on the desktop. One call adds its
        // whole list as one entry, so the size of revealed counts the calls and the size of an
        // entry counts that call's files.
        port.reveal = [this](const QStringList& files) {
            revealed << files;
            return true;
        };
        session->setExportPort(port);
    }
    // Cuts on a media of the given length, without media behind them.
    void cutsOnly(double duration, const QList<double>& cuts) {
        // The editor is told a length directly, so no file is read and no audio is extracted. Cuts
        // at 7 and 13 on a length of 20 give three chunks, 0 to 7, 7 to 13 and 13 to 20: the end
        // of the media closes the last one without a cut of its own.
        makeSession();
        session->editor().mediaReady(duration);
        for (double cut : cuts)
            session->editor().addCutPoint(cut);
    }
    // Reduces a menu plan to the kinds of its entries in order, dividers included, so that a test
    // compares the whole layout at once. Marks such as checked are dropped here and tested on the
    // entries themselves.
    QList<Item> items(const QList<QCSegmentMenu::Entry>& plan) {
        QList<Item> out;
        for (const auto& e : plan)
            out << e.item;
        return out;
    }

    MediaFixtures media;
    QTemporaryDir cache;
    TestWork work;
    std::unique_ptr<QuickCutViewModel> session;
    QList<QStringList> revealed;
};

TEST_F(QuickCutInspectorTest, InformationUntilThereIsAChunk) {
    cutsOnly(20, {});
    QuickCutInspectorView inspector(*session);
    EXPECT_LE(inspector.maximumWidth(), 300);
    EXPECT_FALSE(inspector.showsChunks());
    // The same inspector is asked again after each edit, with no event loop run in between, so its
    // answer must be up to date as soon as the editor's call returns. Erasing the last cut brings
    // the media information back.
    session->editor().addCutPoint(7);
    EXPECT_TRUE(inspector.showsChunks());
    session->editor().eraseAllCutPoints();
    EXPECT_FALSE(inspector.showsChunks());
}

TEST_F(QuickCutInspectorTest, CardsShowNumberTimesAndKeptSwitch) {
    // The cuts lie past one hour to exercise the hour and minute fields. The third card runs from
    // 3725.5 to 3730 seconds: 3600 + 120 + 5.5 reads 01:02:05.500, and 3600 + 120 + 10 reads
    // 01:02:10.000.
    cutsOnly(3800, {7, 3725.5, 3730});
    MediaChunksListView list(*session);
    EXPECT_EQ(list.headerCountText(), QString("(%1)").arg(session->chunks().size()));
    ASSERT_GE(list.cards().size(), 3);
    EXPECT_EQ(list.cards()[2]->rangeText(), "01:02:05.500 - 01:02:10.000");
    // Milliseconds are cut off, not rounded: 59.9996 would round up to a full 60 seconds, and
    // stays at 59.999 instead.
    EXPECT_EQ(InspectorChunkView::timeText(59.9996), "00:00:59.999");

    QCheckBox* kept = list.cards()[1]->keptSwitch();
    EXPECT_TRUE(kept->isChecked());
    kept->click();
    EXPECT_FALSE(session->chunks()[1].isProcess());
    // The choice is also written to the cut point that ends the chunk, as the type of what lies to
    // its left. Both must change together, for the chunk and its cut describe the same piece.
    EXPECT_EQ(session->chunks()[1].endCutPoint->leftChunkType, QCChunkType::ignore);

    session->editor().setChunksLocked(true);
    // The list is not shown in this test, so isVisible would be false in either state. isHidden
    // tells whether the switch itself was hidden.
    for (auto* card : list.cards())
        EXPECT_TRUE(card->keptSwitch()->isHidden());
}

TEST_F(QuickCutInspectorTest, NoChunksReadsZero) {
    // A length without cuts gives no chunk at all, not one chunk from 0 to 20.
    cutsOnly(20, {});
    MediaChunksListView list(*session);
    EXPECT_EQ(list.headerCountText(), "(0)");
    EXPECT_TRUE(list.cards().isEmpty());
}

TEST_F(QuickCutInspectorTest, AClickSelectsAndASecondClickUnselects) {
    cutsOnly(20, {7, 13});
    MediaChunksListView list(*session);
    // A size and a shown window give the cards real places, which the mouse clicks below need:
    // without a position QTest clicks the centre of the widget.
    list.resize(300, 600);
    list.show();
    ASSERT_EQ(list.cards().size(), 3);
    QTest::mouseClick(list.cards()[1], Qt::LeftButton);
    EXPECT_EQ(session->selectedChunkIndex(), 1);
    EXPECT_TRUE(list.cards()[1]->isSelectedChunk());
    // Selecting another card replaces the selection, so the card before must drop its mark without
    // being clicked again.
    QTest::mouseClick(list.cards()[2], Qt::LeftButton);
    EXPECT_EQ(session->selectedChunkIndex(), 2);
    EXPECT_FALSE(list.cards()[1]->isSelectedChunk());
    QTest::mouseClick(list.cards()[2], Qt::LeftButton);
    EXPECT_FALSE(session->selectedChunkIndex());
}

// A screen reader meets each card as an item of the chunks' list, "Chunk N"
// in the interface language with its range said after it, selected as the
// card is; pressing it selects and unselects as a click does.
TEST_F(QuickCutInspectorTest, EachCardIsANamedListItemAScreenReaderCanSelect) {
    cutsOnly(20, {7, 13});
    MediaChunksListView list(*session);
    list.resize(300, 600);
    list.show();
    ASSERT_EQ(list.cards().size(), 3);
    for (InspectorChunkView* card : list.cards()) {
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(card);
        // Stops here when a card has no accessible interface or no actions, since the lines below
        // use both pointers.
        ASSERT_TRUE(spoken && spoken->actionInterface());
        EXPECT_EQ(spoken->role(), QAccessible::ListItem);
        // chunkIndex counts from 0 and the spoken number from 1, so the card at index 0 is read as
        // chunk 1.
        EXPECT_EQ(spoken->text(QAccessible::Name), Texts::textChunk1().arg(card->chunkIndex() + 1));
        EXPECT_EQ(spoken->text(QAccessible::Description), card->rangeText());
        EXPECT_TRUE(spoken->state().selectable);
        EXPECT_FALSE(spoken->state().selected);
    }
    // Qt keeps and owns the interface, so it isn't deleted here. The same pointer is asked again
    // after each press and must give the card's present state, not the one at the time of the
    // query.
    QAccessibleInterface* second = QAccessible::queryAccessibleInterface(list.cards()[1]);
    second->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(session->selectedChunkIndex(), 1);
    EXPECT_TRUE(second->state().selected);
    second->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(session->selectedChunkIndex());
    EXPECT_FALSE(second->state().selected);
}

TEST_F(QuickCutInspectorTest, BatchActionsByMode) {
    // The three modes: without a project the output buttons show and saving doesn't; in a project
    // only saving shows; in a project that already has normal chunks the whole panel is hidden.
    const struct {
        bool project;
        bool locked;
        bool shown;
        bool mediaButtons;
        bool save;
    } cases[] = {
        {false, false, true, true, false}, {true, false, true, false, true}, {true, true, false, false, false}};
    for (const auto& c : cases) {
        if (c.project) {
            QCProjectSource source;
            source.projectId = "p";
            source.mediaPath = "/m/a.mp4";
            // The locked case comes from the project source alone. The test doesn't lock the
            // editor itself, so the session has to derive the lock from this flag.
            source.hasNormalChunks = c.locked;
            makeSession(source);
        } else {
            makeSession();
        }
        QWidget host;
        // The host owns the panel and dies at the end of the pass, before the next makeSession
        // destroys the session the panel refers to. It must be shown, because isVisible is true
        // only when the parents are visible too.
        auto* actions = new QuickCutBatchActions(*session, &host);
        host.show();
        EXPECT_EQ(actions->isVisible(), c.shown) << c.project << c.locked;
        EXPECT_EQ(actions->outputChunksButton()->isVisible(), c.mediaButtons && c.shown);
        EXPECT_EQ(actions->fullMediaButton()->isVisible(), c.mediaButtons && c.shown);
        EXPECT_EQ(actions->saveToProjectButton()->isVisible(), c.save);
    }
}

TEST_F(QuickCutInspectorTest, RunningJobDisablesEveryButtonAndShowsItsProgress) {
    makeSession();
    const QString tone = media.tone("tone.wav", 4);
    ASSERT_TRUE(session->addMedia({tone}));
    // The audio file is made in the background, and the export is started only once it is ready.
    ASSERT_TRUE(QTest::qWaitFor([this] { return session->wavState() == CutMediaWavState::wavDone; }, 30000));
    // One cut in the middle of four seconds makes two chunks, hence the two files expected at the
    // end.
    session->editor().addCutPoint(2);
    QWidget host;
    auto* actions = new QuickCutBatchActions(*session, &host);
    host.show();
    actions->outputChunksButton()->click();
    // Checked straight after the click, before events run again: the job must count as running and
    // the buttons be disabled by then, or a second click could start another job.
    ASSERT_EQ(session->actionState(), ActionState::running);
    EXPECT_FALSE(actions->outputChunksButton()->isEnabled());
    EXPECT_FALSE(actions->fullMediaButton()->isEnabled());
    EXPECT_TRUE(actions->outputChunksButton()->text().contains(QStringLiteral(" chunks")));
    // Only the button that was pressed shows progress, the other keeps its title. A single & in a
    // button's text marks a shortcut letter, so the title's own & is doubled.
    EXPECT_EQ(actions->outputMergedButton()->text(), QString(Texts::textOutputChunksMerge()).replace(u'&', "&&"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return session->actionState() == ActionState::finished; }, 30000));
    EXPECT_TRUE(actions->outputChunksButton()->isEnabled());
    EXPECT_EQ(actions->outputChunksButton()->text(), Texts::textOutputChunks());
    ASSERT_EQ(revealed.size(), 1);
    EXPECT_EQ(revealed[0].size(), 2);
}

// A chunk export whose picture must be encoded whole says so under its
// progress before the wait, with the reason and the time it expects, and its
// progress moves; one cut at key frames tells nothing.
TEST_F(QuickCutInspectorTest, AWholeEncodingIsToldBeforeItsWaitAndItsProgressMoves) {
    // The notice's words around the expected time.
    const auto notice = [](const QString& reason) {
        // Puts a control character where the expected time goes and splits there, giving the words
        // before and after the time. The time depends on the machine, so only the words around it
        // can be compared exactly.
        return Texts::textThisVideoMustBeEncodedWhole1Expect2().arg(reason, QStringLiteral("\x01")).split(u'\x01');
    };
    using Start = std::function<void(QuickCutBatchActions&)>;
    const Start chunks = [](QuickCutBatchActions& a) { a.outputChunksButton()->click(); };
    const Start merged = [](QuickCutBatchActions& a) { a.outputMergedButton()->click(); };
    // Chunk 1 is the middle one, 4 to 8 seconds. The session is looked up when the start runs, so
    // each case acts on its own session and not on the one present when the table was built.
    const Start menu = [this](QuickCutBatchActions&) { QCSegmentMenu::run(*session, 1, Item::exportChunk); };
    const struct {
        const char* what;
        QString (*source)();
        Start start;
        QString reason;
    } cases[] = {
        {"HEVC, Output Chunks", hevcCameraLikeVideo, chunks, Texts::text1Video().arg(QStringLiteral("HEVC"))},
        {"HEVC, Output Chunks & Merge", hevcCameraLikeVideo, merged, Texts::text1Video().arg(QStringLiteral("HEVC"))},
        {"open GOP, Output Chunks", openGopVideo, chunks, Texts::textOpenGroupsOfPictures()},
        // Its first chunk copied from the first key frame, the others encoded whole, joined in one.
        {"open GOP, Output Chunks & Merge", openGopVideo, merged, Texts::textOpenGroupsOfPictures()},
        {"open GOP, the chunk menu", openGopVideo, menu, Texts::textOpenGroupsOfPictures()},
        {"camera H.264, Output Chunks", cameraLikeVideo, chunks, QString()},
    };
    for (const auto& c : cases) {
        // A session folder of the case's own: no cuts or chunk files of the case before.
        QTemporaryDir folder;
        makeSession();
        session->selectCacheFolder(folder.path());
        ASSERT_TRUE(session->addMedia({c.source()})) << c.what;
        ASSERT_TRUE(QTest::qWaitFor([this] { return session->wavState() == CutMediaWavState::wavDone; }, 30000));
        session->editor().addCutPoint(4);
        session->editor().addCutPoint(8);
        QWidget host;
        auto* actions = new QuickCutBatchActions(*session, &host);
        host.show();
        auto* label = actions->findChild<QLabel*>(QStringLiteral("quickCutActionNotice"));
        ASSERT_TRUE(label);
        // What the panel shows at each change, in order.
        QStringList notices;
        QList<double> percents;
        // Both are positions in percents, -1 until seen. noticeAt is how many percentages had come
        // before the notice, progressAt the index of the first one above 0. After two zeros the
        // notice gets 2, and a movement in that same signal also gets 2, which still counts as in
        // time.
        qsizetype noticeAt = -1, progressAt = -1;
        // Connected before the start so that the first change isn't missed. The notice is looked
        // at before the percentage, so a signal that brings both counts the notice as first.
        QObject::connect(session.get(), &QuickCutViewModel::actionStateChanged, &host, [&] {
            if (label->isVisibleTo(&host) && noticeAt < 0) {
                noticeAt = percents.size();
                notices << label->text();
            }
            const QString text = session->actionStateDescCurrentPercent();
            // Only a description that ends in a percent sign is a number, and chopping that sign
            // off leaves it readable: "42.5%" gives 42.5. Other descriptions are skipped.
            if (text.endsWith(u'%')) {
                percents << text.chopped(1).toDouble();
                if (progressAt < 0 && percents.last() > 0)
                    progressAt = percents.size() - 1;
            }
        });
        c.start(*actions);
        ASSERT_EQ(session->actionState(), ActionState::running) << c.what;
        // Waits for the job to leave the running state rather than to finish, so that a failed job
        // ends the wait at once and the next line reports it.
        ASSERT_TRUE(QTest::qWaitFor([this] { return session->actionState() != ActionState::running; }, 60000));
        EXPECT_EQ(session->actionState(), ActionState::finished) << c.what;
        EXPECT_FALSE(label->isVisibleTo(&host)) << c.what;
        // An empty reason marks the case that must show no notice, so the checks on its words and
        // its order are skipped.
        if (c.reason.isEmpty()) {
            EXPECT_TRUE(notices.isEmpty()) << c.what << ": " << notices.join(u'|').toStdString();
            continue;
        }
        ASSERT_EQ(notices.size(), 1) << c.what;
        const QStringList around = notice(c.reason);
        EXPECT_TRUE(notices[0].startsWith(around[0]) && notices[0].endsWith(around[1]))
            << c.what << ": " << notices[0].toStdString();
        EXPECT_TRUE(notices[0].mid(around[0].size()).startsWith(QStringLiteral("about "))) << notices[0].toStdString();
        // Seen before the picture's progress moved, which passes through the middle.
        EXPECT_GE(progressAt, noticeAt) << c.what;
        // A progress that jumps from the start to the end gives no value between 5 and 95 and
        // fails here.
        EXPECT_TRUE(std::any_of(percents.begin(), percents.end(), [](double p) { return p > 5 && p < 95; })) << c.what;
    }
}

TEST_F(QuickCutInspectorTest, SegmentMenuPlan) {
    cutsOnly(20, {7, 13});
    EXPECT_EQ(items(QCSegmentMenu::planFor(*session, 0)),
              (QList<Item>{Item::toggleChecked, Item::checkAll, Item::uncheckAll, Item::divider, Item::exportChunk,
                           Item::exportChunkAudio, Item::divider, Item::sendChunk}));
    EXPECT_TRUE(QCSegmentMenu::planFor(*session, 0).first().checked);

    // Run on a chunk that is kept, the toggle drops it. The plan is made anew afterwards, since
    // its checked mark is that of the moment it was made.
    QCSegmentMenu::run(*session, 1, Item::toggleChecked);
    EXPECT_FALSE(session->chunks()[1].isProcess());
    EXPECT_FALSE(QCSegmentMenu::planFor(*session, 1).first().checked);
    QCSegmentMenu::run(*session, 0, Item::uncheckAll);
    QCSegmentMenu::run(*session, 0, Item::checkAll);
    // Chunk 1 was dropped above and all were dropped just before, so checkAll must restore each
    // one in all three places: the chunk's answer, its type and the type on its closing cut.
    for (const auto& chunk : session->chunks()) {
        EXPECT_TRUE(chunk.isProcess());
        EXPECT_EQ(chunk.type, QCChunkType::process);
        EXPECT_EQ(chunk.endCutPoint->leftChunkType, QCChunkType::process);
    }
    // The export items act on the chunk the menu was opened on: outside the
    // chunks (a menu left open while they changed), nothing runs.
    QCSegmentMenu::run(*session, 99, Item::exportChunk);
    QCSegmentMenu::run(*session, -1, Item::exportChunkAudio);
    QCSegmentMenu::run(*session, 99, Item::sendChunk);
    // No job was started by an index past the end or below zero, so the state never left normal.
    EXPECT_EQ(session->actionState(), ActionState::normal);

    // Locking removes the three check entries and leaves the rest of the plan as it was, so it now
    // begins with a divider.
    session->editor().setChunksLocked(true);
    EXPECT_EQ(items(QCSegmentMenu::planFor(*session, 0)),
              (QList<Item>{Item::divider, Item::exportChunk, Item::exportChunkAudio, Item::divider, Item::sendChunk}));

    // Made without a parent, so the pointer here owns the menu. It is built from the locked plan,
    // whose two dividers become separators, leaving the three export and send actions.
    std::unique_ptr<QMenu> menu(QuickCutSegmentMenu::make(*session, 0, nullptr));
    int actions = 0;
    for (QAction* action : menu->actions())
        if (!action->isSeparator()) {
            ++actions;
            EXPECT_TRUE(action->isEnabled());
        }
    EXPECT_EQ(actions, 3);
}

} // namespace
