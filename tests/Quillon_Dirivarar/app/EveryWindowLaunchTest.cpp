// SPDX-License-Identifier: GPL-3.0-or-later
// Every window the program's window opener knows, opened through the
// launch's own opener one after the other, as a screen reader meets it: a
// frame or dialog named by its title, every visible control in the tree with
// a name that says what it does. The windows are listed from the opener's
// own list, so a window added to it later is walked without editing this
// file.
#include "Quillon_Dirivarar/app/AccessibleAudit.h"
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppDesktop.h"
#include "shell/views/MWinKit.h"
#include "shell/views/MainWin.h"

#include <QApplication>
#include <QMenu>
#include <QMetaEnum>
#include <QPointer>
#include <QTest>

namespace {

class EveryWindowLaunchTest : public AppSessionTest {
protected:
    void closeOthers() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget != &session().mainWindow() && widget->isVisible() && !qobject_cast<QMenu*>(widget))
                widget->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(EveryWindowLaunchTest, EveryWindowTheOpenerKnowsIsANamedFrameWithEveryControlNamed) {
    MWinKit& windows = session().desktop().windows();
    const QMetaEnum all = QMetaEnum::fromType<MWinKit::Window>();
    ASSERT_GT(all.keyCount(), 0);
    AccessibleAudit audit;
    // An alert a window opens on its way (a refusal, a question) is read too.
    ModalCloser closer(false);
    closer.setInspector([&audit](QWidget* window) { audit.audit(window); });
    int opened = 0;
    int declined = 0;
    for (int i = 0; i < all.keyCount(); ++i) {
        const auto window = MWinKit::Window(all.value(i));
        SCOPED_TRACE(all.key(i));
        // Every window of the list is made by some area of the launch.
        EXPECT_TRUE(windows.knows(window));
        if (!windows.knows(window))
            continue;
        const qsizetype toldBefore = closer.seen().size();
        QPointer<QWidget> shown = windows.open(window);
        QApplication::processEvents();
        // A window that cannot open now (the chat without a connection, say)
        // says why in an alert, read above.
        if (!shown) {
            EXPECT_GT(closer.seen().size(), toldBefore) << "the opener made no window and said nothing";
            ++declined;
            continue;
        }
        // A window shown as a tab of the main window is read there.
        QWidget* top = shown->window();
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown && top->isVisible(); }, 10000));
        QApplication::processEvents();
        audit.audit(top);
        audit.auditOpenWindows();
        ++opened;
        closeOthers();
        if (top == &session().mainWindow())
            if (MainWin* main = qobject_cast<MainWin*>(top); main && shown)
                shown->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(opened + declined, all.keyCount());
    EXPECT_LE(declined, 2) << "most windows open in a fresh home";
    audit.expectEveryControlNamed(opened / 2);
}

} // namespace
