// SPDX-License-Identifier: GPL-3.0-or-later
// A seek in the editor's player lands on the frame asked for, read off the
// picture its video view draws: a video whose frames show their own number,
// ten seconds, three minutes and an hour long (groups of pictures ten seconds
// long), sought by each road a person takes: a click on the position bar, a
// row's time, and the Right key's five seconds on. A click on a row shows
// its subtitle over its picture, the first frame from its start, also where
// its start falls between two frames.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"
#include "Quillon_Dirivarar/app/FrameCodedVideo.h"

#include "app/AppEditorWin.h"
#include "app/AppModels.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "editor/TaskEditorViewModel.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/ProjectEditorViewModel.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "platform/objectstore/ObjectStore.h"
#include "player/MPVController.h"
#include "player/MPlayerViewModel.h"
#include "player/MpvNames.h"
#include "player/PlayerCore.h"
#include "player/views/FilePreviewWin.h"
#include "player/views/VideoView.h"
#include "playerwin/views/MPlayerTimelineView.h"

#include <QApplication>
#include <QFileInfo>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <cmath>
#include <string>

namespace {

class SeekFrameLaunchTest : public AppSessionTest {
protected:
    // Opens the editor over a frame-coded video of that length, with one row
    // half a second long starting at each given time (the first at 0, where
    // the play head opens), and walks the three roads.
    void walkTheEditor(const QString& name, int seconds, int fps, const QList<double>& rowStarts) {
        static MediaFixtures media;
        const QString video = FrameCodedVideo::make(media, name + QStringLiteral(" d'été.mp4"), seconds, fps);
        ASSERT_TRUE(QFileInfo(video).size() > 0);
        const QString projectId = addTranscribedProject(name);
        const QString taskId = projectId + QStringLiteral("-task");
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RProject>(projectId, [&](RProject& p) {
                p.fileName = QFileInfo(video).fileName();
                p.fileUrl = QUrl::fromLocalFile(video).toString();
                p.audioLen = qint64(seconds) * 1000;
                p.videoWidth = FrameCodedVideo::kWidth;
                p.videoHeight = FrameCodedVideo::kHeight;
            });
            const QList<RSubtitle> rows =
                ObjectStore::objects<RSubtitle>(Query().where(QStringLiteral("taskId"), taskId));
            qint64 nextId = t.nextKey<RSubtitle>();
            for (qsizetype i = 0; i < rowStarts.size(); ++i) {
                RSubtitle row = i < rows.size() ? rows.at(i) : rows.first();
                if (i >= rows.size()) {
                    row.id = nextId++;
                    row.oid = double(i);
                    row.text = QStringLiteral("row %1").arg(i);
                }
                row.t0 = qint64(std::llround(rowStarts.at(i) * 1000));
                row.t1 = row.t0 + 500;
                row.tlen = 500;
                row.tft = row.timeRangeText();
                t.put(row);
            }
        });
        const auto project = ObjectStore::object<RProject>(projectId);
        const auto task = ObjectStore::object<RTask>(taskId);
        ASSERT_TRUE(project && task);
        session().editors().open(*project, *task, false, std::nullopt);
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownEditorOf(projectId) != nullptr; }, 30000));
        ProjectEditorWin* win = shownEditorOf(projectId);
        TaskEditorViewModel& editor = *win->session().taskEditor();
        MPlayerViewModel* player = win->session().projectEditor().player();
        ASSERT_TRUE(player);
        PlayerCore& core = player->player();
        VideoView* view = win->findChild<VideoView*>();
        ASSERT_TRUE(view);
        // The control box's bar under the video (the full screen's own waits hidden).
        QSlider* bar = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                for (MPlayerTimelineView* timeline : win->findChildren<MPlayerTimelineView*>())
                    if (timeline->isVisible())
                        bar = timeline->findChild<QSlider*>();
                return bar && bar->width() > 100;
            },
            30000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return player->aspectRate > 0 && view->renderedFrames() > 0; }, 30000));
        ASSERT_TRUE(settleTheOpeningSelection(*win));

        std::optional<int> shown;
        const auto landsOnFrame = [&](int wanted, const std::string& road) {
            SCOPED_TRACE(road);
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    shown = FrameCodedVideo::read(FrameCodedVideo::pictureIn(view->grabFramebuffer()));
                    return !core.info().isSeeking && shown == wanted;
                },
                20000))
                << "shows frame " << (shown ? std::to_string(*shown) : std::string("(none)")) << ", asked for "
                << wanted << " (" << double(wanted) / fps << " s); the player says "
                << core.mpv().getDouble(MpvName::timePos);
        };
        const auto landsOn = [&](double asked, const std::string& road) {
            landsOnFrame(FrameCodedVideo::frameAt(asked, fps), road + " to " + std::to_string(asked) + " s");
        };

        for (const double place : {0.3, 0.71}) {
            const int width = bar->width();
            const int before = bar->value();
            clickSliderAt(bar, place);
            const double asked = double(bar->value()) / bar->maximum() * seconds;
            // Within a pixel of the place clicked.
            EXPECT_NEAR(asked, place * seconds, std::max(0.01, 1.5 / width) * seconds)
                << "the bar holds the place clicked; " << width << " px wide, then " << bar->width() << ", from "
                << before;
            landsOn(asked, "the position bar");
        }
        const QList<RSubtitle> rows = editor.sortedRows();
        ASSERT_EQ(rows.size(), rowStarts.size());
        for (const RSubtitle& row : rows) {
            editor.jumpPlayerToRow(row);
            const std::string road = "the row at " + std::to_string(row.t0) + " ms";
            landsOnFrame(FrameCodedVideo::firstFrameFrom(double(row.t0) / 1000.0, fps), road);
            EXPECT_TRUE(QTest::qWaitFor([&] { return core.mpv().getString("sub-text") == row.text; }, 10000))
                << road << " shows the subtitle "
                << core.mpv().getString("sub-text").value_or(QStringLiteral("(none)")).toStdString() << ", not "
                << row.text.toStdString();
            if (row.id != rows.first().id)
                continue;
            // The Right key steps five seconds on from where the player stands,
            // pressed in the editor as a person presses it (nothing typed into).
            win->activateWindow();
            ASSERT_TRUE(QTest::qWaitFor([&] { return win->window()->isActiveWindow(); }, 10000));
            win->setFocus();
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != nullptr; }, 10000));
            const double from = editor.currentPlayerTime;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            landsOn(from + 5, "the Right key");
        }
        win->close();
    }
};

TEST_F(SeekFrameLaunchTest, TenSeconds) {
    walkTheEditor(QStringLiteral("seek ten"), 10, 25, {0.0, 7.36, 8.37, 9.011});
}

TEST_F(SeekFrameLaunchTest, ThreeMinutes) {
    walkTheEditor(QStringLiteral("seek three"), 180, 25, {0.0, 163.08, 170.013});
}

TEST_F(SeekFrameLaunchTest, AnHour) {
    walkTheEditor(QStringLiteral("seek hour"), 3600, 5, {0.0, 3333.4, 3340.01});
}

// The file preview window (the audio options' play, given a video) lands on
// the frame at the place its position bar is clicked: its bar stepped by a
// page of a hundredth of a percent, whatever the place.
TEST_F(SeekFrameLaunchTest, TheFilePreviewsPositionBar) {
    static MediaFixtures media;
    constexpr int seconds = 180;
    constexpr int fps = 25;
    const QString video = FrameCodedVideo::make(media, QStringLiteral("file preview d'été.mp4"), seconds, fps);
    session().models().audio.play(video);
    FilePreviewWin* window = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* one = qobject_cast<FilePreviewWin*>(widget))
            window = one;
    ASSERT_TRUE(window && window->player());
    ASSERT_EQ(window->kind(), FilePreviewWin::Kind::media);
    PlayerCore& core = window->player()->player();
    VideoView* view = nullptr;
    QSlider* bar = window->positionSlider();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            view = window->findChild<VideoView*>();
            return view && view->isVisible() && view->renderedFrames() > 0 && bar->width() > 100 &&
                   core.info().videoDuration;
        },
        30000));
    // It plays the file as it opens it; its play button pauses it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !core.info().isPaused; }, 30000));
    auto* play = window->findChild<QToolButton*>(QStringLiteral("previewPlay"));
    ASSERT_TRUE(play);
    play->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return core.info().isPaused; }, 10000));
    for (const double place : {0.42, 0.8}) {
        SCOPED_TRACE(place);
        const int width = bar->width();
        clickSliderAt(bar, place);
        const double asked = double(bar->value()) / bar->maximum() * seconds;
        EXPECT_NEAR(asked, place * seconds, std::max(0.01, 1.5 / width) * seconds) << "the bar holds the place clicked";
        const int wanted = FrameCodedVideo::frameAt(asked, fps);
        std::optional<int> shown;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                shown = FrameCodedVideo::read(FrameCodedVideo::pictureIn(view->grabFramebuffer()));
                return !core.info().isSeeking && shown == wanted;
            },
            15000))
            << "shows frame " << (shown ? std::to_string(*shown) : std::string("(none)")) << ", asked for " << wanted;
    }
    window->close();
}

} // namespace
