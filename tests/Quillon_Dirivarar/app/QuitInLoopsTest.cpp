// SPDX-License-Identifier: GPL-3.0-or-later
// A quit asked for inside modal loops nested several deep (the program's own
// alert, a message box that refuses its close, a file dialog, an input
// dialog, a progress dialog, a menu, with a sheet beside them) ends every one
// of them and the application's loop, whichever way it is asked: a
// termination signal, a hang-up, a later launch's --quit, File › Quit, the
// desktop session ending, the platform's quit. Each way runs in a program of
// its own: the quit ends the session. Under openbox (started by the test on
// its private X server). Once the quit began, a later launch's files make no
// project.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"
#include "support/DatabaseContents.h"

#include "app/AppPipeline.h"
#include "app/QuitRequests.h"
#include "pipeline/GlobalViewModel.h"
#include "shell/SingleInstance.h"
#include "shell/views/MainWin.h"
#include "velkkit/MacOSKit.h"
#include "velkkit/ProgramQuit.h"
#include "velkkit/VelkAlert.h"
#include "support/WindowWait.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <functional>
#include <future>
#include <unistd.h>

namespace {

enum class Ask { terminationSignal, hangUp, laterLaunchQuit, quitCommand, sessionEnds, platformQuit };

std::string askName(const testing::TestParamInfo<Ask>& info) {
    switch (info.param) {
    case Ask::terminationSignal:
        return "TerminationSignal";
    case Ask::hangUp:
        return "HangUp";
    case Ask::laterLaunchQuit:
        return "LaterLaunchQuit";
    case Ask::quitCommand:
        return "QuitCommand";
    case Ask::sessionEnds:
        return "SessionEnds";
    case Ask::platformQuit:
        return "PlatformQuit";
    }
    return "?";
}

// A blocking client call, on a thread of its own while this one serves.
template <class F> auto whileServing(F call) {
    auto result = std::async(std::launch::async, std::move(call));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return result.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready; }, 30000));
    return result.get();
}

// Under a window manager, as on a desktop: a menu keeps its grab and stays open.
class QuitInNestedLoopsTest : public WindowManagerSessionTest, public testing::WithParamInterface<Ask> {};

TEST_P(QuitInNestedLoopsTest, EndsEveryLoopAndTheProgram) {
    MainWin& window = session().mainWindow();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kWindowWaitMs));

    // The way in, as the launch wires it.
    std::unique_ptr<TerminationRequests> termination;
    std::unique_ptr<SingleInstance> instance;
    std::future<bool> laterLaunch;
    QTemporaryDir runtime;
    std::function<void()> ask;
    switch (GetParam()) {
    case Ask::terminationSignal:
    case Ask::hangUp:
        termination = std::make_unique<TerminationRequests>();
        ask = [signal = GetParam() == Ask::hangUp ? SIGHUP : SIGTERM] { ::kill(::getpid(), signal); };
        break;
    case Ask::laterLaunchQuit:
        instance = std::make_unique<SingleInstance>(runtime.filePath(QStringLiteral("instance")));
        connectLaterLaunches(*instance, session());
        ASSERT_TRUE(instance->listen());
        ask = [&] {
            laterLaunch = std::async(std::launch::async, [name = runtime.filePath(QStringLiteral("instance"))] {
                return SingleInstance::askToQuit(name);
            });
        };
        break;
    case Ask::quitCommand:
        ask = [&window] { window.findChild<QAction*>(QStringLiteral("quit"))->trigger(); };
        break;
    case Ask::sessionEnds:
        // What the session manager's end of the session sends the application.
        ask = [] {
            QEvent quit(QEvent::Quit);
            QCoreApplication::sendEvent(qApp, &quit);
        };
        break;
    case Ask::platformQuit:
        ask = [] { QCoreApplication::quit(); };
        break;
    }

    QStringList returned;
    QList<QPointer<QWidget>> shown;
    // Each level notes the window the loop below it shows, then opens its own
    // once that window has the keyboard: a window manager that activates a
    // dialog late would close a menu opened meanwhile.
    const auto noteShown = [&shown] {
        QWidget* top = QApplication::activePopupWidget();
        shown << (top ? top : QApplication::activeModalWidget());
    };
    QTimer poll;
    poll.setInterval(20);
    const auto below = [&poll](std::function<void()> next) {
        QObject::disconnect(&poll, &QTimer::timeout, nullptr, nullptr);
        QObject::connect(&poll, &QTimer::timeout, [&poll, next] {
            QWidget* popup = QApplication::activePopupWidget();
            QWidget* modal = QApplication::activeModalWidget();
            const bool ready = popup ? popup->isVisible() : !modal || QApplication::activeWindow() == modal;
            if (!ready)
                return;
            poll.stop();
            next();
        });
        poll.start();
    };
    std::function<void()> menu = [&] {
        noteShown();
        below([&] {
            noteShown();
            ask();
        });
        QMenu entries(&window);
        entries.addAction(QStringLiteral("An entry"));
        entries.exec(window.geometry().center());
        returned << QStringLiteral("menu");
    };
    std::function<void()> progress = [&] {
        noteShown();
        below(menu);
        QProgressDialog dialog(QStringLiteral("Working"), QStringLiteral("Stop"), 0, 0, &window);
        dialog.setMinimumDuration(0);
        dialog.exec();
        returned << QStringLiteral("progress dialog");
    };
    std::function<void()> input = [&] {
        noteShown();
        below(progress);
        QInputDialog dialog(&window);
        dialog.setLabelText(QStringLiteral("A name"));
        dialog.exec();
        returned << QStringLiteral("input dialog");
    };
    std::function<void()> files = [&] {
        noteShown();
        below(input);
        QFileDialog dialog(&window);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.exec();
        returned << QStringLiteral("file dialog");
    };
    std::function<void()> box = [&] {
        noteShown();
        below(files);
        // Two buttons and neither is Escape's: the box ignores its close.
        QMessageBox question(QMessageBox::Question, QString(), QStringLiteral("Which?"), QMessageBox::NoButton,
                             &window);
        question.addButton(QStringLiteral("This"), QMessageBox::AcceptRole);
        question.addButton(QStringLiteral("That"), QMessageBox::AcceptRole);
        question.exec();
        returned << QStringLiteral("message box");
    };
    below([&] {
        MacOSKit::sheetAlert(QStringLiteral("A sheet beside the loops"), [&](int) { returned << "sheet"; });
        noteShown();
        below(box);
        MacOSKit::showModalMessage(QStringLiteral("The program's own alert"));
        returned << QStringLiteral("alert");
        // Opened once the quit began: it returns at once, shown or not.
        QMessageBox late(QMessageBox::Information, QString(), QStringLiteral("Late"), QMessageBox::Ok, &window);
        late.exec();
        returned << QStringLiteral("a box opened during the quit");
    });
    bool timedOut = false;
    QTimer::singleShot(60000, qApp, [&timedOut] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    const int code = QCoreApplication::exec();

    EXPECT_FALSE(timedOut) << "the loops stayed open: " << returned.join(u',').toStdString();
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(ProgramQuit::hasBegun());
    EXPECT_EQ(returned, (QStringList{"sheet", "menu", "progress dialog", "input dialog", "file dialog", "message box",
                                     "alert", "a box opened during the quit"}));
    ASSERT_EQ(shown.size(), 7) << "the alert, box, file, input and progress dialogs, the menu and the sheet";
    for (const QPointer<QWidget>& widget : shown)
        EXPECT_FALSE(widget && widget->isVisible()) << (widget ? widget->metaObject()->className() : "");
    EXPECT_FALSE(window.isVisible()) << "the quit closes the windows";
    if (laterLaunch.valid()) {
        EXPECT_TRUE(laterLaunch.get()) << "the later launch's --quit was answered";
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, QuitInNestedLoopsTest,
                         testing::Values(Ask::terminationSignal, Ask::hangUp, Ask::laterLaunchQuit, Ask::quitCommand,
                                         Ask::sessionEnds, Ask::platformQuit),
                         askName);

class QuitRefusalTest : public AppSessionTest {};

// Once the quit began the program takes no more work: a later launch is told
// the program quits, and neither its files nor any other way in make a project.
TEST_F(QuitRefusalTest, OnceTheQuitBeganALaterLaunchsFilesMakeNoProject) {
    ModalCloser closer(false);
    QTemporaryDir runtime;
    const QString name = runtime.filePath(QStringLiteral("instance"));
    SingleInstance instance(name);
    connectLaterLaunches(instance, session());
    ASSERT_TRUE(instance.listen());
    const QString before = makeTone(QStringLiteral("handed over before the quit.wav"));
    const QString during = makeTone(QStringLiteral("handed over during the quit.wav"));
    const QString during2 = makeTone(QStringLiteral("added during the quit.wav"));

    EXPECT_EQ(whileServing([&] { return SingleInstance::handOver(name, {before}); }), SingleInstance::HandOver::taken);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return databaseContents(database()).contains(QUrl::fromLocalFile(before).toString(QUrl::FullyEncoded)); }, 30000));

    ProgramQuit::begin();
    EXPECT_EQ(whileServing([&] { return SingleInstance::handOver(name, {during}); }),
              SingleInstance::HandOver::quitting);
    session().open({QUrl::fromLocalFile(during2)});
    EXPECT_TRUE(session().pipeline().global().addProjects({QUrl::fromLocalFile(during2)}).isEmpty());
    // Whatever was queued meanwhile has run.
    QTest::qWait(0);
    const QString stored = databaseContents(database());
    EXPECT_FALSE(stored.contains(QUrl::fromLocalFile(during).toString(QUrl::FullyEncoded)));
    EXPECT_FALSE(stored.contains(QUrl::fromLocalFile(during2).toString()));
    ProgramQuit::reset();
}

} // namespace
