// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's preview lays a row out as the burned-in video does, as the
// launch wires both: one long row over a black video, read off the editor's
// video view (its picture, inside the letterbox) and off a frame of the video
// the burn window wrote, measured as lines of white text: as many lines,
// each as wide against the picture's width.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"
#include "Quillon_Dirivarar/media/MediaFixtures.h"

#include "app/AppEditorWin.h"
#include "burn/BurnViewModel.h"
#include "burn/views/BurnView.h"
#include "burn/views/BurnWin.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "editor/TaskEditorViewModel.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/ProjectEditorViewModel.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "player/MPVController.h"
#include "player/MPlayerViewModel.h"
#include "player/MpvNames.h"
#include "player/PlayerCore.h"
#include "player/views/VideoView.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Export.h"
#include "support/FileDialogAnswer.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <cmath>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;
constexpr double kAt = 1.0; // seconds

// The lines of light text in a picture of black: each line's width as a
// share of the picture's width, top to bottom.
QList<double> lineWidths(const QImage& picture) {
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    QList<double> widths;
    int top = -1;
    int left = grey.width();
    int right = -1;
    for (int y = 0; y <= grey.height(); ++y) {
        int rowLeft = grey.width();
        int rowRight = -1;
        if (y < grey.height()) {
            const uchar* line = grey.constScanLine(y);
            for (int x = 0; x < grey.width(); ++x)
                if (line[x] > 160) {
                    rowLeft = std::min(rowLeft, x);
                    rowRight = x;
                }
        }
        if (rowRight >= 0) {
            top = top < 0 ? y : top;
            left = std::min(left, rowLeft);
            right = std::max(right, rowRight);
        } else if (top >= 0) {
            // A band a few pixels high is a line of text; dots of an accent alone are not.
            if (y - top >= 4)
                widths << double(right - left + 1) / grey.width();
            top = -1;
            left = grey.width();
            right = -1;
        }
    }
    return widths;
}

std::string describe(const QList<double>& widths) {
    std::string out;
    for (const double width : widths)
        out += std::to_string(width) + " ";
    return out;
}

BurnWin* shownBurnWindow() {
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* win = qobject_cast<BurnWin*>(widget); win && win->isVisible())
            return win;
    return nullptr;
}

class PreviewBurnLayoutLaunchTest : public AppSessionTest {};

TEST_F(PreviewBurnLayoutLaunchTest, TheEditorsPreviewBreaksARowIntoTheLinesOfTheBurnedVideo) {
    static MediaFixtures media;
    const QString video =
        media.make(QStringLiteral("preview d'été burn.mp4"),
                   {"-f", "lavfi", "-i", QStringLiteral("color=c=black:s=%1x%2:r=25:d=4").arg(kWidth).arg(kHeight),
                    "-f", "lavfi", "-i", "anullsrc=r=44100:cl=mono", "-t", "4", "-c:v", "libx264", "-pix_fmt",
                    "yuv420p", "-c:a", "aac", "-shortest"});
    ASSERT_FALSE(video.isEmpty());
    const QString projectId = addTranscribedProject(QStringLiteral("preview burn layout"));
    const QString taskId = projectId + QStringLiteral("-task");
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(projectId, [&](RProject& p) {
            p.fileName = QFileInfo(video).fileName();
            p.fileUrl = QUrl::fromLocalFile(video).toString();
            p.audioLen = 4000;
            p.videoWidth = kWidth;
            p.videoHeight = kHeight;
        });
        for (RSubtitle row : ObjectStore::objects<RSubtitle>(Query().where(QStringLiteral("taskId"), taskId))) {
            row.t0 = row.oid == 0 ? 0 : 3900;
            row.t1 = row.oid == 0 ? 3800 : 4000;
            row.text = row.oid == 0 ? QStringLiteral("The quick brown fox jumps over the lazy dog, then keeps on "
                                                     "running far away across the fields")
                                    : QStringLiteral(".");
            t.put(row);
        }
    });
    const auto project = ObjectStore::object<RProject>(projectId);
    const auto task = ObjectStore::object<RTask>(taskId);
    ASSERT_TRUE(project && task);
    ASSERT_EQ(SettingsStore::read(SettingsKey::previewer_subtitle_style), PreviewerSubtitleStyle::srt);

    // The preview: paused on the row, its picture inside the letterbox.
    session().editors().open(*project, *task, false, std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownEditorOf(projectId) != nullptr; }, 30000));
    ProjectEditorWin* win = shownEditorOf(projectId);
    MPlayerViewModel* player = win->session().projectEditor().player();
    ASSERT_TRUE(player);
    PlayerCore& core = player->player();
    VideoView* view = win->findChild<VideoView*>();
    ASSERT_TRUE(view);
    ASSERT_TRUE(QTest::qWaitFor([&] { return player->aspectRate > 0 && view->renderedFrames() > 0; }, 30000));
    if (!core.isPausedNow())
        core.togglePause();
    ASSERT_TRUE(QTest::qWaitFor([&] { return core.info().isPaused; }, 30000));
    // A new player's opening reports may still move it: the seek is asked
    // again until the player stands there.
    const auto standsOnTheRow = [&] {
        if (std::abs(core.mpv().getDouble(MpvName::timePos) - kAt) < 0.1)
            return true;
        if (!core.info().isSeeking)
            core.seekToSeconds(kAt);
        return false;
    };
    const auto shownPicture = [&] {
        const QImage frame = view->grabFramebuffer();
        const double scale = std::min(double(frame.width()) / kWidth, double(frame.height()) / kHeight);
        const int w = int(std::lround(kWidth * scale));
        const int h = int(std::lround(kHeight * scale));
        return frame.copy((frame.width() - w) / 2, (frame.height() - h) / 2, w, h);
    };
    // What the preview shows, once two looks in a row agree (no frame on its way).
    const auto previewLines = [&] {
        QList<double> last;
        QList<double> now;
        (void)QTest::qWaitFor(
            [&] {
                if (!standsOnTheRow())
                    return false;
                last = now;
                now = lineWidths(shownPicture());
                return !now.isEmpty() && now == last;
            },
            30000);
        return now;
    };

    // The burn window's hard burn of the same row, its frame at that time.
    const QString folder = QDir::home().filePath(QStringLiteral("l'été burns"));
    ASSERT_TRUE(QDir().mkpath(folder));
    TaskEditorViewModel& editor = *win->session().taskEditor();
    editor.isVideo = true;
    SettingsStore::write(SettingsKey::eburn_type, EBurnType::hard);
    editor.services().neighbours.openVideoExport(editor, false);
    ASSERT_TRUE(QTest::qWaitFor([] { return shownBurnWindow() != nullptr; }, 15000));
    BurnView* form = shownBurnWindow()->form();
    const auto burnedLines = [&](const QString& name) -> QList<double> {
        const QString chosen = QDir(folder).filePath(name);
        QStringList alerts;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] { answerShownSaveDialogs(chosen, alerts); });
        poll.start(50);
        form->startHardBurn();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return (form->viewModel()->state() == HardExportState::finished && QFileInfo(chosen).size() > 0) ||
                       !alerts.isEmpty();
            },
            120000));
        poll.stop();
        EXPECT_TRUE(alerts.isEmpty()) << alerts.join(u'|').toStdString();
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"), {"-v", "error", "-nostdin", "-ss", QString::number(kAt), "-i", chosen,
                                                "-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "gray", "-"});
        EXPECT_TRUE(ffmpeg.waitForFinished(30000));
        const QByteArray bytes = ffmpeg.readAllStandardOutput();
        if (bytes.size() != kWidth * kHeight) {
            ADD_FAILURE() << "no frame of " << chosen.toStdString();
            return {};
        }
        return lineWidths(QImage(reinterpret_cast<const uchar*>(bytes.constData()), kWidth, kHeight, kWidth,
                                 QImage::Format_Grayscale8));
    };

    // The burned style as it comes, then a larger size written while the
    // editor is open: its preview follows.
    for (const qint64 size : {qint64(16), qint64(24)}) {
        SCOPED_TRACE("size " + std::to_string(size));
        SettingsStore::write(SettingsKey::export_st_font_size, size);
        const QList<double> burned = burnedLines(QStringLiteral("burned row %1.mp4").arg(size));
        QList<double> preview;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                preview = previewLines();
                return preview.size() == burned.size();
            },
            30000))
            << "preview " << describe(preview) << "/ burned " << describe(burned);
        ASSERT_GE(burned.size(), 2) << "the row is long enough to break: " << describe(burned);
        for (qsizetype i = 0; i < burned.size(); ++i)
            EXPECT_NEAR(preview[i] / burned[i], 1.0, 0.05)
                << "line " << i << ": preview " << describe(preview) << "/ burned " << describe(burned);
    }
    shownBurnWindow()->close();
}

} // namespace
