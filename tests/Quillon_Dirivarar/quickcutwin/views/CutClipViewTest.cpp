// SPDX-License-Identifier: GPL-3.0-or-later
// The clip cutter's view and window: the form's rows, the action area by
// state (export button, progress with cancel), a cancel that returns to the
// export button without an alert, and a window closed during an export that
// leaves no ffmpeg behind.
#include "Quillon_Dirivarar/media/MediaFixtures.h"
#include "support/TestWork.h"

#include "media/FFmpegSession.h"
#include "platform/objectstore/ObjectStore.h"
#include "quickcutwin/views/CutClipView.h"
#include "quickcutwin/views/CutClipWin.h"
#include "shared/MErr.h"
#include "texts/Texts.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using State = CutClipViewModel::State;

// Both alert routes, the global MErr presenter and the setup's showAlert, write to the same list,
// so an empty list rules out either one. The presenter and the setup's callbacks hold a pointer to
// the fixture, so nothing that uses them may outlive the test.
class CutClipViewTest : public MediaStoreTest {
protected:
    void SetUp() override {
        MediaStoreTest::SetUp();
        project.projectId = QStringLiteral("p1");
        project.fileName = QStringLiteral("source.mp4");
        // Ten seconds cover the latest range end used here, 6.9 s, and "-g 1" makes each frame a
        // key frame, so a cut can start at any frame.
        project.fileUrl =
            QUrl::fromLocalFile(media.make(QStringLiteral("source.mp4"),
                                           {"-f", "lavfi", "-i", "testsrc=s=160x120:r=10:d=10", "-f", "lavfi", "-i",
                                            "sine=d=10", "-c:v", "libx264", "-g", "1", "-c:a", "aac"}))
                .toString();
        ObjectStore::write([&](WriteTxn& t) { t.add(project); });
        MErr::setAlertPresenter([this](const QString& message) { alerts << message; });
    }
    void TearDown() override {
        // The presenter and the program paths are static settings that would carry over into the
        // next test. The presenter would then point at a destroyed fixture, and the paths at the
        // script set by slowJoin().
        MErr::setAlertPresenter({});
        FFmpegSession::setProgramPaths(QStringLiteral("ffmpeg"), QStringLiteral("ffprobe"));
        MediaStoreTest::TearDown();
    }

    CutClipSetup setup() {
        CutClipSetup s{work.runner(), {}, {}, {}, {}};
        // The offered name is accepted as it stands and no dialog opens, so the output path is
        // known beforehand: media.path(name).
        s.chooseFile = [this](const RProject&, const QString& name) -> std::optional<QString> {
            return media.path(name);
        };
        s.showAlert = [this](const QString& text) { alerts << text; };
        s.reveal = [this](const QString& path) { revealed << path; };
        return s;
    }

    // The ffmpeg that joins the runs hangs until it is ended; the project's
    // media is MPEG-TS, whose ranges the key-frame cut does not take, so
    // they are cut and joined by ffmpeg.
    void slowJoin() {
        // Call this before building a view or window, which is handed the project as it is at that
        // moment. The projectId stays the same, only name and address change.
        project.fileName = QStringLiteral("source.ts");
        project.fileUrl =
            QUrl::fromLocalFile(media.make(QStringLiteral("source.ts"),
                                           {"-f", "lavfi", "-i", "testsrc=s=160x120:r=10:d=10", "-f", "lavfi", "-i",
                                            "sine=d=10", "-c:v", "libx264", "-g", "1", "-c:a", "aac"}))
                .toString();
        ObjectStore::write([&](WriteTxn& t) { t.put(project); });
        // The script looks for "concat" anywhere in the joined arguments and passes other calls on
        // unchanged. Because exec replaces the shell, the hanging child is itself called "sleep"
        // and can be found by that name.
        FFmpegSession::setProgramPaths(media.script(QStringLiteral("ffmpeg-slow"),
                                                    "case \"$*\" in *concat*) exec sleep 30;; esac\n"
                                                    "exec ffmpeg \"$@\""),
                                       QStringLiteral("ffprobe"));
    }

    // isVisibleTo() asks whether the widget would be visible if the view were, so this also works
    // on a view that was never shown. A name that is not found counts as not shown, so a false
    // result doesn't prove that the widget exists.
    static bool shown(QWidget* view, const char* name) {
        auto* widget = view->findChild<QWidget*>(QString::fromLatin1(name));
        return widget && widget->isVisibleTo(view);
    }

    MediaFixtures media;
    TestWork work;
    RProject project;
    QStringList alerts;
    QStringList revealed;
};

TEST_F(CutClipViewTest, TheFormShowsTheRunsAndTheirTotals) {
    // The first arguments add up to the 3 expected in "clipRows". The other two are milliseconds:
    // 1900 reads 00:00:01.900.
    CutClipView view(setup(), {ClipRun(2, 0, 1900), ClipRun(1, 4000, 6900)}, project, false);
    EXPECT_TRUE(shown(&view, "clipProject"));
    EXPECT_EQ(view.findChild<QLabel*>(QStringLiteral("clipRows"))->text(), QStringLiteral("3"));
    EXPECT_EQ(view.findChild<QLineEdit*>(QStringLiteral("clipRange0"))->text(),
              QStringLiteral("00:00:00.000 - 00:00:01.900"));
    EXPECT_EQ(view.findChild<QLineEdit*>(QStringLiteral("clipRange1"))->text(),
              QStringLiteral("00:00:04.000 - 00:00:06.900"));
    // 1.9 s and 2.9 s: 4.8 s in all.
    EXPECT_EQ(view.findChild<QLabel*>(QStringLiteral("clipLength"))->text(), QStringLiteral("5s"));
    EXPECT_TRUE(shown(&view, "clipExport"));
    EXPECT_FALSE(shown(&view, "clipCancel"));

    // In the quick export panel the project row is left out; runs emptied say so.
    CutClipView quick(setup(), {ClipRun(1, 0, 1000)}, project, true);
    EXPECT_EQ(quick.findChild<QWidget*>(QStringLiteral("clipProject")), nullptr);
    EXPECT_TRUE(quick.property("hasRuns").toBool());
    QList<bool> heard;
    QObject::connect(&quick, &CutClipView::hasRunsChanged, [&](bool has) { heard << has; });
    // The listener was connected while the view still had runs, so exactly one false is expected.
    // No event loop turns before the checks, so the signal and the removal of the rows must happen
    // within this call.
    quick.viewModel().setRuns({});
    EXPECT_EQ(heard, QList<bool>{false});
    EXPECT_EQ(quick.findChild<QLineEdit*>(QStringLiteral("clipRange0")), nullptr);

    // A typed range that does not read: the alert, nothing asked.
    auto* field = view.findChild<QLineEdit*>(QStringLiteral("clipRange1"));
    // keyClicks() adds to the text already there, so the valid range has to go first.
    field->clear();
    QTest::keyClicks(field, QStringLiteral("abc"));
    view.findChild<QPushButton*>(QStringLiteral("clipExport"))->click();
    EXPECT_EQ(alerts, QStringList{Texts::textRangeFormatIsWrongPleas()});
    EXPECT_EQ(view.viewModel().state(), State::inited);
}

TEST_F(CutClipViewTest, CancelReturnsToTheExportButtonWithoutAnAlert) {
    slowJoin();
    // Two ranges with a gap from 2 s to 4 s have to be joined, and the join is the call that
    // hangs.
    CutClipView view(setup(), {ClipRun(1, 0, 2000), ClipRun(1, 4000, 6000)}, project, false);
    view.show();
    view.findChild<QPushButton*>(QStringLiteral("clipExport"))->click();
    EXPECT_TRUE(shown(&view, "clipCancel"));
    EXPECT_TRUE(shown(&view, "clipPercent"));
    EXPECT_FALSE(shown(&view, "clipExport"));
    // Waiting for the child makes the cancel hit an export that is really in its join. A result of
    // 0 means none was found, and the later processRuns() check would then prove nothing.
    const qint64 hanging = waitForChildProcess(QStringLiteral("sleep"));
    ASSERT_NE(hanging, 0);
    EXPECT_TRUE(view.findChild<QLabel*>(QStringLiteral("clipPercent"))->text().endsWith(u'%'));
    view.findChild<QPushButton*>(QStringLiteral("clipCancel"))->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.viewModel().state() == State::cancelled; }, 15000));
    EXPECT_TRUE(shown(&view, "clipExport"));
    EXPECT_FALSE(shown(&view, "clipCancel"));
    // Turns the event loop a little longer, so that an alert queued behind the state change would
    // still be caught.
    QTest::qWait(50);
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join(u'\n').toStdString();
    EXPECT_TRUE(revealed.isEmpty());
    EXPECT_FALSE(processRuns(hanging));
}

// A clip whose picture must be encoded whole says so under its progress
// before the wait, and its progress moves; one cut at key frames tells nothing.
TEST_F(CutClipViewTest, AWholeEncodingIsToldUnderTheProgress) {
    const QString hevc = hevcCameraLikeVideo();
    const struct {
        const char* what;
        QString source;
        // An empty reason marks the case that must show no notice.
        QString reason;
    } cases[] = {
        {"HEVC", hevc, Texts::text1Video().arg(QStringLiteral("HEVC"))},
        {"camera H.264", cameraLikeVideo(), QString()},
    };
    for (const auto& c : cases) {
        project.fileName = QFileInfo(c.source).fileName();
        project.fileUrl = QUrl::fromLocalFile(c.source).toString();
        ObjectStore::write([&](WriteTxn& t) { t.put(project); });
        CutClipView view(setup(), {ClipRun(1, 1000, 9000)}, project, false);
        view.show();
        auto* notice = view.findChild<QLabel*>(QStringLiteral("clipNotice"));
        auto* percent = view.findChild<QLabel*>(QStringLiteral("clipPercent"));
        ASSERT_TRUE(notice && percent);
        QStringList notices;
        QStringList percents;
        // Qt calls slots in the order they were connected, so label updates connected while the
        // view was built have run before the text is read here.
        QObject::connect(&view.viewModel(), &CutClipViewModel::noticeChanged, &view, [&] {
            if (notice->isVisibleTo(&view))
                notices << notice->text();
        });
        QObject::connect(&view.viewModel(), &CutClipViewModel::percentChanged, &view,
                         [&] { percents << percent->text(); });
        view.findChild<QPushButton*>(QStringLiteral("clipExport"))->click();
        // Waits for any end of the export, so a failure shows at once with its alerts instead of
        // using up the minute.
        ASSERT_TRUE(QTest::qWaitFor([&] { return view.viewModel().state() != State::exporting; }, 60000));
        EXPECT_EQ(view.viewModel().state(), State::finished) << c.what << alerts.join(u'\n').toStdString();
        EXPECT_FALSE(shown(&view, "clipNotice")) << c.what;
        if (c.reason.isEmpty()) {
            EXPECT_TRUE(notices.isEmpty()) << c.what << notices.join(u'|').toStdString();
            continue;
        }
        ASSERT_GE(notices.size(), 1) << c.what;
        // The \x01 takes the place of the estimated time, and splitting there gives the wording
        // before and after it. The check thus holds for any estimate.
        const QStringList around =
            Texts::textThisVideoMustBeEncodedWhole1Expect2().arg(c.reason, QStringLiteral("\x01")).split(u'\x01');
        EXPECT_TRUE(notices[0].startsWith(around[0] + QStringLiteral("about ")) && notices[0].endsWith(around[1]))
            << notices[0].toStdString();
        // Once the encoding's speed is measured: the time left at that speed.
        const QString left = Texts::textThisVideoMustBeEncodedWhole12Left().arg(c.reason, QStringLiteral("about "));
        // The prefix is compared up to and including "about ", whose length is the 6; the time
        // after it varies from run to run.
        for (qsizetype i = 1; i < notices.size(); ++i)
            EXPECT_TRUE(notices[i].startsWith(left.left(left.indexOf(QStringLiteral("about ")) + 6)))
                << notices[i].toStdString();
        // "42%" loses its last character and reads 42. One value strictly between 5 and 95 shows
        // real progress, not a jump from start to end.
        EXPECT_TRUE(std::any_of(percents.begin(), percents.end(), [](const QString& p) {
            const double shown = QString(p).chopped(1).toDouble();
            return shown > 5 && shown < 95;
        })) << percents.join(u' ').toStdString();
    }
}

TEST_F(CutClipViewTest, TheWindowStaysOnTopAndClosingItEndsItsExport) {
    slowJoin();
    // The QPointer turns null when the window is deleted, which is how the test sees that closing
    // also destroys it.
    QPointer<CutClipWin> win = CutClipWin::open(setup(), {ClipRun(1, 0, 2000), ClipRun(1, 4000, 6000)}, project);
    EXPECT_EQ(win->windowTitle(), Texts::textMediaCut());
    EXPECT_EQ(win->frameName(), Texts::textMediaCut() + QStringLiteral(" Window 16"));
    EXPECT_TRUE(win->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(shown(win, "clipProject"));
    win->findChild<QPushButton*>(QStringLiteral("clipExport"))->click();
    const qint64 hanging = waitForChildProcess(QStringLiteral("sleep"));
    ASSERT_NE(hanging, 0);
    win->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return win.isNull(); }, 30000));
    // Checked as soon as the window is gone, so the child must have ended by then.
    EXPECT_FALSE(processRuns(hanging));
    EXPECT_TRUE(alerts.isEmpty());
    // The name spans the start of the first run to the end of the last, 0 s to 6 s, without the
    // gap. The chooser would have put the file here.
    EXPECT_FALSE(QFileInfo::exists(media.path(QStringLiteral("source_00.00.00.000-00.00.06.000.ts"))));
}

} // namespace
