// SPDX-License-Identifier: GPL-3.0-or-later
// The first video of a launch, as a person meets it on a private X server
// with a window manager (openbox, started by the test): the main window
// shows the project list without OpenGL (no driver loaded), a double click on
// a camera video's project opens its editor in that window with the video
// playing, and windows shown and closed after it close as they should. The
// first video view makes Qt make the shown window's native window anew; the
// second press of the double click is held down meanwhile, the case that
// could leave X11's record of the window last pressed in pointing at the old
// native window, so that the next window closed crashed the program.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"
#include "Quillon_Dirivarar/media/MediaFixtures.h"
#include "support/ImageColours.h"
#include "support/XEventLog.h"

#include "app/AppPipeline.h"
#include "data/RProject.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/ProjectEditorViewModel.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "pipeline/GlobalViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "player/MPlayerViewModel.h"
#include "player/views/SharedOpenGL.h"
#include "player/views/VideoView.h"
#include "projectlist/ProjectListModel.h"
#include "projectlist/views/ProjectArea.h"
#include "projectlist/views/ProjectListView.h"
#include "shell/views/MainWin.h"
#include "support/WindowWait.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QStyleHints>
#include <QTableView>
#include <QTest>

namespace {

bool xdotool(const QStringList& arguments) {
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

// Whether the process has the OpenGL driver's libraries mapped.
bool openGLDriverLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = maps.readAll();
    return text.contains("libGLX_mesa") || text.contains("_dri.so");
}

// The window the window manager holds active (its _NET_ACTIVE_WINDOW), 0 when none.
WId windowManagersActiveWindow() {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")});
    if (!xdotool.waitForFinished(5000) || xdotool.exitCode() != 0)
        return 0;
    return WId(xdotool.readAllStandardOutput().trimmed().toULongLong());
}

// What holds the keys when a window did not close, and what the
// application's X connection received meanwhile.
std::string focusReport(const XEventLog& events) {
    return (XEventLog::keyboardReport() + QStringLiteral("\nevents received:\n") + events.text()).toStdString();
}

ProjectEditorWin* firstVideoEditorWin() {
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* win = qobject_cast<ProjectEditorWin*>(widget); win && win->isVisible())
            return win;
    return nullptr;
}

class FirstVideoWindowTest : public WindowManagerSessionTest {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server (run under Xvfb with QT_QPA_PLATFORM=xcb)";
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            GTEST_SKIP() << "needs xdotool to use the mouse";
    }
};

TEST_F(FirstVideoWindowTest, ADoubleClickedVideoOpensInTheShownWindowAndLaterWindowsClose) {
    MainWin& main = session().mainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main, kWindowWaitMs));
    QApplication::processEvents();
    if (SharedOpenGL::isPrepared())
        GTEST_SKIP() << "an earlier test of this process showed a video: run this test alone (as its CTest entry does)";
    EXPECT_FALSE(openGLDriverLoaded()) << "the list alone loads no OpenGL driver";

    static MediaFixtures media;
    const QString id = addTranscribedProject(QStringLiteral("camera"));
    const QString video = media.userVideo(QStringLiteral("camera.mp4"));
    ObjectStore::write([&](WriteTxn& txn) {
        txn.modify<RProject>(id, [&](RProject& p) {
            p.fileName = QStringLiteral("camera.mp4");
            p.fileUrl = QUrl::fromLocalFile(video).toString();
            p.audioLen = 60000;
        });
    });
    session().pipeline().global().reloadProjects();

    // The project's row, where the pointer double-clicks it.
    QTableView* table = session().projectArea()->listView()->table();
    QModelIndex row;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (int r = 0; r < table->model()->rowCount(); ++r)
                if (const QModelIndex at = table->model()->index(r, 0);
                    at.data(ProjectListModel::projectIdRole).toString() == id)
                    row = at;
            return row.isValid();
        },
        30000));
    table->scrollTo(row);
    QApplication::processEvents();
    main.raise();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return main.isActiveWindow(); }, 30000));
    // The row's last column: a first launch's welcome window may cover its left.
    const QModelIndex cell = row.siblingAtColumn(table->model()->columnCount() - 1);
    const QPoint at = table->viewport()->mapToGlobal(table->visualRect(cell).center());
    ASSERT_EQ(QApplication::widgetAt(at), table->viewport()) << "nothing covers the row";
    XEventLog events;
    ASSERT_TRUE(xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())}));
    // A double click whose second press stays down while the editor opens:
    // both presses from one xdotool, since a second program started on a busy
    // machine can come later than a double click's interval. The server stamps
    // each press when it handles it, so the interval is widened too: a press
    // delayed by the load is still a person's second press.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(5000);
    ASSERT_TRUE(xdotool({QStringLiteral("click"), QStringLiteral("1"), QStringLiteral("sleep"), QStringLiteral("0.06"),
                         QStringLiteral("mousedown"), QStringLiteral("1")}));
    ASSERT_TRUE(QTest::qWaitFor([] { return firstVideoEditorWin() != nullptr; }, 30000))
        << "the editor opened; " << focusReport(events);
    ProjectEditorWin* editorWin = firstVideoEditorWin();
    EXPECT_EQ(editorWin->window(), &main) << "in the main window's tab";
    MPlayerViewModel* player = editorWin->session().projectEditor().player();
    ASSERT_TRUE(player);
    auto* view = editorWin->findChild<VideoView*>();
    ASSERT_TRUE(view);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->renderedFrames() > 0; }, 20000)) << "the video plays";
    EXPECT_TRUE(QTest::qWaitFor([&] { return coarseColourCount(view->grabFramebuffer()) > 8; }, 30000))
        << "the view shows the picture, not a black area";
    EXPECT_TRUE(SharedOpenGL::isPrepared());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&main, kWindowWaitMs)) << "the keys still go to the main window";
    ASSERT_TRUE(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
    ASSERT_TRUE(QTest::qWaitFor([] { return QGuiApplication::mouseButtons() == Qt::NoButton; }, 30000))
        << "the application saw the button go up";

    // Windows opened and closed after it: a small window closed from the
    // keyboard, then one closed by the program.
    for (const bool fromKeyboard : {true, false}) {
        SCOPED_TRACE(fromKeyboard ? "closed from the keyboard" : "closed by the program");
        QWidget other;
        other.setWindowTitle(QStringLiteral("Other window"));
        other.resize(300, 200);
        auto* label = new QLabel(QStringLiteral("Other window"), &other);
        label->move(20, 20);
        other.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&other, kWindowWaitMs));
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return other.isActiveWindow(); }, 30000)) << focusReport(events);
        if (fromKeyboard) {
            // The window manager's close: openbox closes the window it holds
            // active on Alt+F4, so the key goes once openbox, not only the
            // application, has made this window the active one.
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return windowManagersActiveWindow() == other.winId() && other.isActiveWindow(); }, 30000))
                << focusReport(events);
            // A key press the window manager did not take (once in a CI run
            // on busy cores it reached the window itself, and no close request
            // came) is pressed again, as a person would; once a close request
            // has come, the window has 30 s in all to close.
            const auto closeRequested = [&] {
                return events.received(std::uint32_t(other.winId()), QStringLiteral("WM_DELETE_WINDOW"));
            };
            bool closed = false;
            for (int press = 0; press < 3 && !closed && (press == 0 || !closeRequested()); ++press) {
                ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("alt+F4")}));
                closed = QTest::qWaitFor([&] { return !other.isVisible(); }, 10000);
            }
            if (!closed && closeRequested())
                closed = QTest::qWaitFor([&] { return !other.isVisible(); }, 20000);
            EXPECT_TRUE(closed) << "the window manager's close request "
                                << (closeRequested() ? "arrived" : "did not arrive") << "; " << focusReport(events)
                                << "\nopenbox's focus log:\n"
                                << windowManagerFocusLog();
        } else {
            other.close();
        }
        QApplication::processEvents();
    }
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(view->isVisible());
}

} // namespace
