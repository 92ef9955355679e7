// SPDX-License-Identifier: GPL-3.0-or-later
// The icon of every message box the program shows, under the launch's
// wiring: a question (a box that offers a choice of buttons) shows the
// question icon, a failure the error icon, from the one rule the kit's alerts
// keep. The program's boxes are raised through their own code, and every
// source file that makes one is among them, so a box added later is walked
// too. Under a window manager, as a desktop shows them.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppDesktop.h"
#include "app/AppSession.h"
#include "app/CrashRecovery.h"
#include "data/RProject.h"
#include "editorwin/bars/PyannoteView.h"
#include "pipeline/BatchJournal.h"
#include "player/views/PlayerAlerts.h"
#include "shared/MErr.h"
#include "shell/MUpdateViewModel.h"
#include "shell/views/MainWin.h"
#include "velkkit/MText.h"
#include "velkkit/VelkAlert.h"
#include "velkkit/VelkApp.h"
#include "support/WindowWait.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

struct Shown {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    qsizetype buttons = 0;
};

// What the first message box raised by the call showed, once it was up; the
// closer answers it with its Cancel or close (never a download page or a crash).
std::optional<Shown> raised(const std::function<void()>& raise) {
    std::optional<Shown> shown;
    ModalCloser closer(false);
    closer.setInspector([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal); box && !shown)
            shown = Shown{box->icon(), box->windowTitle(), box->buttons().size()};
    });
    // Raised from the event loop: some of them wait for their answer.
    QTimer::singleShot(0, qApp, raise);
    if (!QTest::qWaitFor([&] { return shown.has_value() && !QApplication::activeModalWidget(); }, 20000))
        ADD_FAILURE() << "the box did not come up, or was not closed";
    return shown;
}

struct Case {
    const char* what;
    // The source file whose box this is.
    const char* source;
    std::function<void()> raise;
    QMessageBox::Icon icon;
};

class AlertIconsLaunchTest : public WindowManagerSessionTest {
protected:
    // The program's message boxes, each raised through its own code.
    static QList<Case> programsBoxes(const QString& project);
    // An export over the project cut by a crash, told as the next launch tells it.
    static void tellCutBatch(const QString& project, const QStringList& done) {
        BatchJournal::Entry entry;
        entry.id = QStringLiteral("cut");
        entry.kind = BatchKind::export_;
        entry.projects = {project};
        entry.done = done;
        CrashRecovery::tellCutBatches({entry}, {}, &session().mainWindow());
    }
};

QList<Case> AlertIconsLaunchTest::programsBoxes(const QString& project) {
    return {
        {"the update offer with its download page", "Quillon_Dirivarar/app/AppDesktop.cpp",
         [] {
             emit session().desktop().updates().updateFound(
                 UpdateOffer{QStringLiteral("99.0"), QUrl(QStringLiteral("https://example.org/release"))});
         },
         QMessageBox::Question},
        {"the update offer without a page", "Quillon_Dirivarar/app/AppDesktop.cpp",
         [] {
             emit session().desktop().updates().updateFound(UpdateOffer{QStringLiteral("99.0"), std::nullopt});
         },
         QMessageBox::Information},
        {"the upgrade question", "VelkKit/VelkApp_Version.cpp", [] { VelkApp::showNewVersionAlert(); },
         QMessageBox::Question},
        {"a batch cut by a crash with projects to start again", "Quillon_Dirivarar/app/CrashRecovery.cpp",
         [project] { tellCutBatch(project, {}); }, QMessageBox::Question},
        {"a batch cut by a crash with nothing left", "Quillon_Dirivarar/app/CrashRecovery.cpp",
         [project] { tellCutBatch(project, {project}); }, QMessageBox::Warning},
        {"the player's failure", "Quillon_Dirivarar/player/views/PlayerAlerts.cpp",
         [] { PlayerAlerts::showOptionFailed(QStringLiteral("l'été")); }, QMessageBox::Critical},
        {"the error reporter's box", "Quillon_Dirivarar/shared/MErr.cpp",
         [] { MErr::showAlertOver(QStringLiteral("l'été"), &session().mainWindow()); }, QMessageBox::Critical},
        {"the speaker audio's notice", "Quillon_Dirivarar/editorwin/bars/PyannoteView.cpp",
         [] { PyannoteViewHooks::desktop().alert(&session().mainWindow(), QStringLiteral("l'été"), {}); },
         QMessageBox::NoIcon},
        {"the tester's crash question", "VelkKit/VelkApp_Windows.cpp",
         [] {
             // It asks over the window that has the keyboard.
             bringTheMainWindowForward();
             if (QTest::qWaitForWindowActive(&session().mainWindow(), kWindowWaitMs))
                 VelkApp::triggerCrash();
         },
         QMessageBox::Question},
        {"About", "Quillon_Dirivarar/shell/views/MainWin.cpp",
         [] {
             for (QAction* action : session().mainWindow().findChildren<QAction*>())
                 if (action->menuRole() == QAction::AboutRole) {
                     action->trigger();
                     return;
                 }
         },
         QMessageBox::NoIcon},
    };
}

TEST_F(AlertIconsLaunchTest, EveryMessageBoxOfTheProgramShowsTheIconOfWhatItIs) {
    const QString project = addTranscribedProject(QStringLiteral("Übung l'été"));
    bringTheMainWindowForward();
    for (const Case& each : programsBoxes(project)) {
        SCOPED_TRACE(each.what);
        const std::optional<Shown> shown = raised(each.raise);
        ASSERT_TRUE(shown.has_value()) << "no message box came up";
        // About shows the program's own icon, a notice without an icon none.
        if (each.icon != QMessageBox::NoIcon) {
            EXPECT_EQ(shown->icon, each.icon) << shown->buttons << " buttons";
        }
        if (shown->icon == QMessageBox::Critical) {
            EXPECT_EQ(shown->title, MText::sysError());
        }
    }
}

// Any box, the toolkit's own questions too, keeps the rule: a failure stays
// one whatever its buttons, a choice of buttons is a question, one button
// keeps the icon it was given.
TEST_F(AlertIconsLaunchTest, AnyMessageBoxTakesTheIconOfTheRule) {
    const struct {
        QMessageBox::Icon given;
        QMessageBox::StandardButtons buttons;
        QMessageBox::Icon shown;
    } cases[] = {
        {QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question},
        {QMessageBox::Information, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Question},
        {QMessageBox::NoIcon, QMessageBox::Save | QMessageBox::Discard, QMessageBox::Question},
        {QMessageBox::Critical, QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Critical},
        {QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Critical},
        {QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Warning},
        {QMessageBox::Information, QMessageBox::Close, QMessageBox::Information},
        {QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::NoIcon},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << "icon " << int(each.given) << ", buttons " << int(each.buttons));
        const std::optional<Shown> shown = raised([&] {
            QMessageBox box(each.given, QString(), QStringLiteral("l'été"), each.buttons, &session().mainWindow());
            box.exec();
        });
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(shown->icon, each.shown);
    }
    const std::optional<Shown> asked = raised([] {
        QMessageBox::warning(&session().mainWindow(), QString(), QStringLiteral("l'été"),
                             QMessageBox::Yes | QMessageBox::No);
    });
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(asked->icon, QMessageBox::Question);
}

// Every file of the program that makes a message box is walked above; the
// launch's own two boxes (a launch that ends, or finds the running program
// quitting) come before the session and each has one button, which the
// rule leaves as given.
TEST_F(AlertIconsLaunchTest, EveryFileThatMakesAMessageBoxIsWalked) {
    static const QRegularExpression makes(QStringLiteral(
        R"(new\s+QMessageBox\s*\(|QMessageBox\s+\w+\s*[({]|QMessageBox::(question|warning|information|critical|about)\s*\()"));
    QSet<QString> walked{QStringLiteral("Quillon_Dirivarar/app/Launch.cpp")};
    for (const Case& each : programsBoxes(QString()))
        walked.insert(QLatin1String(each.source));
    QStringList found;
    int read = 0;
    const QDir root(QStringLiteral(QUILLON_SOURCE_DIR));
    for (const char* folder : {"Quillon_Dirivarar", "VelkKit", "Scrivel", "Lanternet", "Platform"}) {
        QDirIterator it(root.filePath(QLatin1String(folder)), {"*.cpp", "*.h"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            ++read;
            const QString path = root.relativeFilePath(file.fileName());
            if (makes.match(QString::fromUtf8(file.readAll())).hasMatch() && !walked.contains(path))
                found << path;
        }
    }
    EXPECT_GT(read, 500);
    EXPECT_TRUE(found.isEmpty()) << "message boxes no case walks:\n" << found.join(u'\n').toStdString();
}

} // namespace
