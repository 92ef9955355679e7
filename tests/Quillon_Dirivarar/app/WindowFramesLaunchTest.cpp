// SPDX-License-Identifier: GPL-3.0-or-later
// The windows that remember their frame, as the launch opens them, under a
// real window manager (openbox on the test's private X server).
#include "AppSessionFixture.h"

#include "app/AppDesktop.h"
#include "recording/views/CustomFloatWin.h"
#include "shell/views/MWinKit.h"
#include "support/WindowWait.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <functional>

namespace {
class WindowFramesTest : public WindowManagerSessionTest {};
} // namespace

// Every window the program puts back at a remembered frame, left by the
// person with only a sliver on the screen (dragged there, or its screen gone),
// opens again whole on the screen; one left half on it opens where it was.
// The windows: each the window opener makes, and the floating caption colour
// window.
TEST_F(WindowFramesTest, AWindowLeftMostlyOffTheScreenOpensAgainWholeOnIt) {
    // A window whose area declines says why in an alert, answered here.
    ModalCloser closer(true);
    MWinKit& windows = session().desktop().windows();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Way {
        QString name;
        std::function<QWidget*()> open;
        std::function<void(QWidget*)> drop; // the window gone, its frame remembered
    };
    QList<Way> ways;
    for (int i = int(MWinKit::Window::preferences); i <= int(MWinKit::Window::realtimeTest); ++i) {
        const auto w = MWinKit::Window(i);
        // The welcome window opens once, centred, and remembers nothing.
        if (!windows.knows(w) || w == MWinKit::Window::welcome)
            continue;
        ways.append({MWinKit::windowName(w), [&windows, w] { return windows.open(w); },
                     [&windows, w](QWidget* window) {
                         window->close();
                         QPointer<QWidget> kept = windows.kept(w);
                         delete window;
                         delete kept.data();
                     }});
    }
    ways.append({QStringLiteral("floating caption colours"), [] { return CustomFloatWin::present(); },
                 [](QWidget* window) { delete window; }});
    ASSERT_GE(ways.size(), 8);
    const struct {
        const char* what;
        int shown; // of the window's width, left on the screen; 0: half of it
        bool movedBack;
    } leftAt[] = {
        {"half of it at the right edge", 0, false},
        {"a sliver at the right edge", 40, true},
    };
    // Windows the opener makes that remember no frame of their own: they
    // open where the program places them.
    const QStringList placedAnew{MWinKit::windowName(MWinKit::Window::preferences)};
    QStringList remembering;
    QStringList declined;
    for (const Way& way : ways)
        for (const auto& left : leftAt) {
            SCOPED_TRACE(way.name.toStdString() + ", " + left.what);
            QPointer<QWidget> first = way.open();
            if (!first) {
                // Its area declined and said why (no LLM connection yet, say).
                declined << way.name;
                break;
            }
            ASSERT_TRUE(QTest::qWaitForWindowExposed(first, kWindowWaitMs));
            if (!first->isWindow()) {
                way.drop(first);
                break;
            }
            const int shown = left.shown > 0 ? left.shown : (first->width() + 1) / 2 + 20;
            const QRect before = first->geometry();
            first->move(screen.right() + 1 - shown, screen.top() + 60);
            // Where the window manager lets it go: it keeps a little more of
            // a window on the screen than was asked.
            ASSERT_TRUE(QTest::qWaitFor([&] { return first->geometry().x() > before.x() + 100; }, 5000))
                << "the window did not move from " << before.x();
            QTest::qWait(200);
            const QRect at = first->geometry();
            const int onScreen = screen.intersected(at).width();
            if (left.movedBack) {
                ASSERT_LT(2 * onScreen, at.width()) << "not mostly off the screen: " << at.x();
            } else {
                ASSERT_GE(2 * onScreen, at.width()) << "less than half on the screen: " << at.x();
            }
            way.drop(first);
            QApplication::processEvents();
            QPointer<QWidget> again = way.open();
            ASSERT_TRUE(again);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(again, kWindowWaitMs));
            const QRect frame = again->geometry();
            if (left.movedBack) {
                // Its content whole on the screen (the window manager puts it
                // inside its frame's one-pixel border, which may then lie past
                // the edge), and its title bar on it to take hold of.
                EXPECT_GE(again->frameGeometry().top(), screen.top());
                EXPECT_TRUE(screen.adjusted(-2, -2, 2, 2).contains(frame))
                    << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height() << " on "
                    << screen.width() << "x" << screen.height();
                way.drop(again);
                QApplication::processEvents();
                continue;
            }
            // Put back where it was left (X11 may place it a title bar lower).
            const bool remembers = (frame.topLeft() - at.topLeft()).manhattanLength() <= 40;
            way.drop(again);
            QApplication::processEvents();
            if (!remembers) {
                EXPECT_TRUE(placedAnew.contains(way.name))
                    << "left at " << at.x() << "," << at.y() << ", opened again at " << frame.x() << "," << frame.y();
                break;
            }
            remembering << way.name;
        }
    EXPECT_GE(remembering.size(), 6) << "remembering: " << remembering.join(", ").toStdString()
                                     << "; declined: " << declined.join(", ").toStdString();
    RecordProperty("walked", remembering.join(", ").toStdString());
}
