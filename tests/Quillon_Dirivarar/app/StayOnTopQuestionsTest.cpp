// SPDX-License-Identifier: GPL-3.0-or-later
// The questions of windows that stay on top of the others, under a real
// window manager (openbox) on a private X server: the snapshot window's and
// the clip cutter's alerts are stacked above the window that asked, the
// snapshot delete confirmation answers Cancel to Return, and a shared window
// opened meanwhile stands above it too. Every kind of window that stays on
// top gives way to an alert the program raises elsewhere (it opens above it
// and takes the keys), and closes on Escape where Escape is not its own.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"
#include "Quillon_Dirivarar/media/MediaFixtures.h"

#include "app/AppDesktop.h"
#include "app/AppEditorWin.h"
#include "app/AppLiveEditor.h"
#include "data/RProject.h"
#include "data/RTask.h"
#include "data/RTemplate.h"
#include "docmodes/SnapshotViewModel.h"
#include "docmodes/views/SnapshotWin.h"
#include "editor/EditorNeighbours.h"
#include "editor/EditorPort.h"
#include "editor/TaskEditorViewModel.h"
#include "editor/windows/SplitWin.h"
#include "editor/windows/TuneWin.h"
#include "editor/windows/WrapWin.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "llm/views/LLMViews.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "player/MPlayerViewModel.h"
#include "playerwin/views/FloatingPreviewWin.h"
#include "quickcutwin/views/CutClipWin.h"
#include "recording/views/StreamProjectEditorWin.h"
#include "search/views/SearchConfigWin.h"
#include "settings/SettingsKeys_Editor.h"
#include "shell/ShellState.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MWinKit.h"
#include "shell/views/MainWin.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/VelkAlert.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include <functional>

namespace {

// The window's id on the X server now: Qt makes the native window of a
// window anew when its stay-on-top flag changes, and the widget's winId()
// keeps the first one.
WId nativeId(const QWidget* window) {
    return window->windowHandle() ? window->windowHandle()->winId() : window->winId();
}

// The managed windows, bottom to top, as the window manager stacks them.
QList<WId> stacking() {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    if (!xprop.waitForFinished(5000))
        return {};
    QList<WId> ids;
    const QString out = QString::fromLatin1(xprop.readAllStandardOutput());
    const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
    for (auto it = hex.globalMatch(out.section(u'#', 1)); it.hasNext();)
        ids << WId(it.next().captured().toULongLong(nullptr, 16));
    return ids;
}

VelkAlert* shownAlert() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* alert = qobject_cast<VelkAlert*>(widget); alert && alert->isVisible())
            return alert;
    return nullptr;
}

// What a shown alert looked like once the window manager had stacked it.
struct SeenAlert {
    bool shown = false;
    bool aboveAsker = false;
    bool active = false; // the window the keys go to
    QString message;
    QString informative;
    QString defaultButton;
    QString stack;
};

// Polls for the alert while its modal run (or the caller) goes on, notes how
// it stands, then answers it with a press of Return.
class AlertWatcher {
public:
    explicit AlertWatcher(QWidget* asker) : m_asker(asker) {
        m_timer.setInterval(50);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }
    bool waitAnswered(int ms = 60000) {
        return QTest::qWaitFor([this] { return m_answered; }, ms);
    }
    const SeenAlert& seen() const { return m_seen; }

private:
    void poll() {
        VelkAlert* alert = shownAlert();
        if (!alert || m_answered)
            return;
        const QList<WId> order = stacking();
        const qsizetype mine = order.indexOf(nativeId(alert));
        const qsizetype asker = order.indexOf(nativeId(m_asker));
        const bool above = mine >= 0 && asker >= 0 && mine > asker;
        // Not yet managed, placed or given the focus: look again, for as long
        // as a window manager sharing two busy cores may take to restack.
        if (!above || !alert->isActiveWindow()) {
            if (!m_looking.isValid())
                m_looking.start();
            if (m_looking.elapsed() < 30000)
                return;
        }
        m_timer.stop();
        m_seen.shown = true;
        m_seen.aboveAsker = above;
        m_seen.active = alert->isActiveWindow();
        m_seen.message = alert->messageText();
        m_seen.informative = alert->informativeText();
        for (QPushButton* button : alert->buttons())
            if (button->isDefault())
                m_seen.defaultButton = button->text();
        QStringList ids;
        for (WId id : order)
            ids << QString::number(id, 16);
        m_seen.stack =
            QStringLiteral("alert %1, asker %2, stack %3")
                .arg(QString::number(nativeId(alert), 16), QString::number(nativeId(m_asker), 16), ids.join(u' '));
        m_answered = true;
        QWidget* focus = alert->focusWidget() ? alert->focusWidget() : alert;
        QTest::keyClick(focus, Qt::Key_Return);
    }

    QPointer<QWidget> m_asker;
    QTimer m_timer;
    SeenAlert m_seen;
    QElapsedTimer m_looking;
    bool m_answered = false;
};

class StayOnTopQuestionsTest : public WindowManagerSessionTest {
protected:
    void SetUp() override {
        m_project =
            addTranscribedProject(QStringLiteral("on-top-") +
                                  QString::fromLatin1(testing::UnitTest::GetInstance()->current_test_info()->name()));
        const auto project = ObjectStore::object<RProject>(m_project);
        const auto task = ObjectStore::object<RTask>(m_project + QStringLiteral("-task"));
        ASSERT_TRUE(project && task);
        session().editors().open(*project, *task, false, std::nullopt);
        ASSERT_TRUE(QTest::qWaitFor([this] { return editor() != nullptr; }, 30000));
        QApplication::processEvents();
    }
    ProjectEditorWin* window() const {
        return qobject_cast<ProjectEditorWin*>(session().mainWindow().tabHost()->page(m_project));
    }
    TaskEditorViewModel* editor() const {
        ProjectEditorWin* win = window();
        return win ? win->session().taskEditor() : nullptr;
    }
    // Shown, active and stacked by the window manager.
    static bool isUp(QWidget* win) {
        return QTest::qWaitFor([win] { return win->isActiveWindow() && stacking().contains(nativeId(win)); }, 10000);
    }
    SnapshotWin* openSnapshots() {
        QToolButton* camera = nullptr;
        for (QToolButton* button : window()->findChildren<QToolButton*>(QStringLiteral("camera")))
            if (button->isVisible())
                camera = button;
        if (!camera)
            return nullptr;
        camera->click();
        QApplication::processEvents();
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* win = qobject_cast<SnapshotWin*>(widget); win && win->isVisible())
                return win;
        return nullptr;
    }

    QString m_project;
};

TEST_F(StayOnTopQuestionsTest, TheSnapshotWindowsEmptyNameAlertStandsAboveIt) {
    SnapshotWin* snapshots = openSnapshots();
    ASSERT_TRUE(snapshots);
    ASSERT_TRUE(snapshots->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    ASSERT_TRUE(isUp(snapshots));
    auto* name = snapshots->findChild<QLineEdit*>(QStringLiteral("snapshotName"));
    ASSERT_TRUE(name);
    name->setFocus();
    name->selectAll();
    QTest::keyClick(name, Qt::Key_Backspace);
    ASSERT_TRUE(name->text().isEmpty());

    AlertWatcher watcher(snapshots);
    snapshots->findChild<QPushButton*>(QStringLiteral("createSnapshot"))->click();
    ASSERT_TRUE(watcher.waitAnswered());
    EXPECT_EQ(watcher.seen().message, Texts::textSnapshot());
    EXPECT_EQ(watcher.seen().informative, Texts::textSnapshotNameCantBeEmpty());
    EXPECT_TRUE(watcher.seen().aboveAsker) << watcher.seen().stack.toStdString() << "\n" << windowManagerFocusLog();
    EXPECT_FALSE(shownAlert());
    snapshots->close();
}

// Return on the delete confirmation keeps the version: Cancel is its default.
TEST_F(StayOnTopQuestionsTest, TheSnapshotDeleteConfirmationStandsAboveAndDefaultsToCancel) {
    SnapshotWin* snapshots = openSnapshots();
    ASSERT_TRUE(snapshots);
    ASSERT_TRUE(isUp(snapshots));
    // An empty snapshot becomes current; the first version gets a delete button.
    snapshots->view()->emptyButton()->click();
    QApplication::processEvents();
    const qsizetype versions = editor()->snapshots.value_or(QList<RTask>()).size();
    ASSERT_GE(versions, 2);
    QPushButton* trash = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QWidget* row : snapshots->view()->rows())
                if (auto* button = row->findChild<QPushButton*>(QStringLiteral("deleteSnapshot"));
                    button && button->isEnabled() && button->isVisible())
                    trash = button;
            return trash != nullptr;
        },
        30000));
    ASSERT_TRUE(isUp(snapshots));

    AlertWatcher watcher(snapshots);
    trash->click();
    ASSERT_TRUE(watcher.waitAnswered());
    // The question is its heading.
    EXPECT_TRUE(watcher.seen().message.startsWith(MText::sysAreYouSureDelete())) << watcher.seen().message.toStdString();
    EXPECT_EQ(watcher.seen().defaultButton.toStdString(), MText::sysCancel().toStdString());
    EXPECT_TRUE(watcher.seen().aboveAsker) << watcher.seen().stack.toStdString() << "\n" << windowManagerFocusLog();
    QApplication::processEvents();
    EXPECT_EQ(editor()->snapshots.value_or(QList<RTask>()).size(), versions);
    snapshots->close();
}

TEST_F(StayOnTopQuestionsTest, TheClipCuttersRangeAlertStandsAboveItsWindow) {
    TaskEditorViewModel& editing = *editor();
    editing.reloadRecords();
    const QList<RSubtitle> rows = editing.sortedRows();
    ASSERT_FALSE(rows.isEmpty());
    editing.setStSelection({rows[0].id});
    editing.services().neighbours.openClipCutter(editing);
    QApplication::processEvents();
    CutClipWin* clip = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* win = qobject_cast<CutClipWin*>(widget); win && win->isVisible())
            clip = win;
    ASSERT_TRUE(clip);
    ASSERT_TRUE(clip->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    ASSERT_TRUE(isUp(clip));
    auto* range = clip->findChild<QLineEdit*>(QStringLiteral("clipRange0"));
    ASSERT_TRUE(range);
    range->setFocus();
    range->selectAll();
    QTest::keyClicks(range, QStringLiteral("from here to there"));

    AlertWatcher watcher(clip);
    clip->findChild<QPushButton*>(QStringLiteral("clipExport"))->click();
    ASSERT_TRUE(watcher.waitAnswered());
    EXPECT_EQ(watcher.seen().message, Texts::textRangeFormatIsWrongPleas());
    EXPECT_TRUE(watcher.seen().aboveAsker) << watcher.seen().stack.toStdString() << "\n" << windowManagerFocusLog();
    clip->close();
}

} // namespace

// A shared window opened while a window stays on top (the preferences asked
// for from the snapshots) is stacked above it, not hidden behind it.
TEST_F(StayOnTopQuestionsTest, ASharedWindowOpenedFromAStayOnTopWindowStandsAboveIt) {
    SnapshotWin* snapshots = openSnapshots();
    ASSERT_TRUE(snapshots);
    ASSERT_TRUE(isUp(snapshots));
    QWidget* preferences = session().desktop().windows().open(MWinKit::Window::preferences);
    ASSERT_TRUE(preferences);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QList<WId> order = stacking();
            return order.contains(nativeId(preferences)) && order.contains(nativeId(snapshots));
        },
        30000));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QList<WId> order = stacking();
            return order.indexOf(nativeId(preferences)) > order.indexOf(nativeId(snapshots));
        },
        30000));
    preferences->close();
    snapshots->close();
}

namespace {

// Raised and stacked by the window manager (the window a test before may have
// left the focus elsewhere).
bool isManaged(QWidget* win) {
    win->raise();
    win->activateWindow();
    return QTest::qWaitFor([win] { return win->isVisible() && stacking().contains(nativeId(win)); }, 10000);
}

SnapshotWin* shownSnapshotWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* win = qobject_cast<SnapshotWin*>(widget); win && win->isVisible())
            return win;
    return nullptr;
}

} // namespace

// A pass that needs a snapshot first says so, then opens the snapshot window:
// over the editor's window, where the person is, not where the window manager
// puts a window that names no place.
TEST_F(StayOnTopQuestionsTest, TheSnapshotWindowAfterMakeASnapshotFirstStandsOverTheEditor) {
    TaskEditorViewModel& editing = *editor();
    editing.reloadRecords();
    const QList<RSubtitle> rows = editing.sortedRows();
    ASSERT_FALSE(rows.isEmpty());
    editing.setStSelection({rows[0].id});
    editing.refreshSnapshots();
    ASSERT_LT(editing.snapshots.value_or(QList<RTask>()).size(), 2);
    QWidget* editorWindow = window()->window();
    ASSERT_TRUE(isManaged(editorWindow));
    AlertWatcher watcher(editorWindow);
    editing.services().neighbours.applyDictGroup(editing, 0, false);
    ASSERT_TRUE(watcher.waitAnswered());
    EXPECT_EQ(watcher.seen().informative.isEmpty() ? watcher.seen().message : watcher.seen().informative,
              Texts::textPleaseUseSnapshotFeatureToBackupTranscribeRe());
    SnapshotWin* snapshots = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (snapshots = shownSnapshotWindow()) != nullptr; }, 30000));
    ASSERT_TRUE(isUp(snapshots));
    const auto placed = [&] {
        const QRect over = editorWindow->frameGeometry();
        const QRect frame = snapshots->frameGeometry();
        return over.contains(frame.center()) && (frame.center() - over.center()).manhattanLength() <= 80;
    };
    EXPECT_TRUE(QTest::qWaitFor(placed, 15000))
        << "snapshot window at " << snapshots->frameGeometry().x() << "," << snapshots->frameGeometry().y()
        << ", editor window at " << editorWindow->frameGeometry().x() << "," << editorWindow->frameGeometry().y() << " "
        << editorWindow->frameGeometry().width() << "x" << editorWindow->frameGeometry().height();
    snapshots->close();
}

// The shortcut sheet opens above its keyboard button, its right edge at the
// button's, inside the screen, with every line whole (the long ones wrap to
// two lines and get their height), and names Ctrl+Shift+S by the template
// the Export menu gives that key.
TEST_F(StayOnTopQuestionsTest, TheShortcutSheetOpensAboveItsButtonWithEveryLineWhole) {
    QToolButton* keyboard = nullptr;
    for (QToolButton* button : window()->findChildren<QToolButton*>(QStringLiteral("shortcutHelp")))
        if (button->isVisible())
            keyboard = button;
    ASSERT_TRUE(keyboard);
    ASSERT_TRUE(isManaged(window()->window()));
    keyboard->click();
    QWidget* sheet = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (widget->isVisible() && widget != window()->window())
                    if (QWidget* info = widget->findChild<QWidget*>(QStringLiteral("EditorShortcutInfoView"));
                        info && info->isVisible())
                        sheet = widget;
            return sheet != nullptr;
        },
        15000));
    // Placed again once shown and laid out, which a loaded machine does late.
    const auto placed = [&] {
        const QRect at = sheet->frameGeometry();
        const QRect under(keyboard->mapToGlobal(QPoint(0, 0)), keyboard->size());
        if (at.bottom() > under.top() || std::abs(at.right() - under.right()) > 2)
            return false;
        for (QLabel* label : sheet->findChildren<QLabel*>())
            if (label->wordWrap() && label->height() < label->heightForWidth(label->width()))
                return false;
        return true;
    };
    (void)QTest::qWaitFor(placed, 15000);
    const QRect frame = sheet->frameGeometry();
    const QRect button(keyboard->mapToGlobal(QPoint(0, 0)), keyboard->size());
    const QRect screen = sheet->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                        << frame.height();
    EXPECT_LE(frame.bottom(), button.top()) << "above the button";
    EXPECT_LE(std::abs(frame.right() - button.right()), 2) << "its right edge at the button's";
    for (QLabel* label : sheet->findChildren<QLabel*>()) {
        if (label->wordWrap()) {
            EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->text().toStdString();
        }
    }
    const std::optional<RTemplate> first = editor()->firstMenuTemplate();
    ASSERT_TRUE(first);
    bool named = false;
    for (QLabel* label : sheet->findChildren<QLabel*>())
        named = named || label->text() == first->menuName;
    EXPECT_TRUE(named) << first->menuName.toStdString();
    sheet->close();
}

namespace {

// The shown top-level window of that class, once there is one.
template <class W> W* shownWindow() {
    W* found = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* win = qobject_cast<W*>(widget); win && win->isVisible())
                    found = win;
            return found != nullptr;
        },
        15000);
    return found;
}

// Given the keys as a person's click gives them: the window manager is asked
// as a pager asks, and where it keeps the focus where it is (it does for a
// window that has just taken it itself), the focus is set on the window.
bool bringToFront(QWidget* window) {
    const QString id = QString::number(nativeId(window));
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), id});
    if (QTest::qWaitFor([window] { return window->isActiveWindow(); }, 2000))
        return true;
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowraise"), id});
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), id});
    return QTest::qWaitFor([window] { return window->isActiveWindow(); }, 10000);
}

QList<RProject> liveProjects() {
    QList<RProject> out;
    for (const RProject& p : ObjectStore::objects<RProject>())
        if (p.fileKind == ProjectFileKind::stream && p.state != ProjectState::deleted)
            out.append(p);
    return out;
}

} // namespace

// Every kind of window that stays on top of the others, opened as the program
// opens it, with the editor's window in front: the question the editor raises
// then (Delete on its rows) opens above the window that stays on top and has
// the keys (Return answers Cancel; it used to open under it and hold the
// input out of sight). Escape then closes the window, except the live window,
// whose Escape is its own (the full screen of its tiny panel). The same
// question asked while the window that stays on top has the keys opens above
// it too.
TEST_F(StayOnTopQuestionsTest, EveryWindowThatStaysOnTopGivesWayToTheProgramsAlertsAndClosesOnEscape) {
    TaskEditorViewModel& editing = *editor();
    editing.reloadRecords();
    const QList<RSubtitle> rows = editing.sortedRows();
    ASSERT_FALSE(rows.isEmpty());
    const auto selectFirst = [&] { editing.setStSelection({rows[0].id}); };
    SettingsStore::write(SettingsKey::staytop_tunewin, true);
    MWinKit& windows = session().desktop().windows();
    struct Case {
        const char* name;
        std::function<QWidget*()> open;
        bool escapeCloses = true;
    };
    const QList<Case> cases{
        {"snapshots", [&] { return static_cast<QWidget*>(openSnapshots()); }},
        {"clip cutter",
         [&] {
             selectFirst();
             editing.services().neighbours.openClipCutter(editing);
             return static_cast<QWidget*>(shownWindow<CutClipWin>());
         }},
        {"fine-tune window",
         [&] {
             selectFirst();
             editing.openTuneWindow();
             return static_cast<QWidget*>(shownWindow<TuneWin>());
         }},
        {"split window",
         [&] {
             selectFirst();
             editing.openSplitWindow();
             return static_cast<QWidget*>(shownWindow<SplitWin>());
         }},
        {"wrap window",
         [&] {
             editing.services().port.openWrapWindow(editing);
             return static_cast<QWidget*>(shownWindow<WrapWin>());
         }},
        {"search configuration",
         [&] {
             session().editors().hooks().openSearchConfig(editing);
             return static_cast<QWidget*>(shownWindow<SearchConfigWin>());
         }},
        {"floating preview",
         [&] {
             static MediaFixtures media;
             const QString id = addTranscribedProject(QStringLiteral("on-top-floating"));
             const QString video = media.videoWithTwoAudioStreams(QStringLiteral("on-top-floating.mp4"));
             ObjectStore::write([&](WriteTxn& txn) {
                 txn.modify<RProject>(id, [&](RProject& p) {
                     p.fileName = QStringLiteral("on-top-floating.mp4");
                     p.fileUrl = QUrl::fromLocalFile(video).toString();
                 });
             });
             session().editors().open(*ObjectStore::object<RProject>(id),
                                      *ObjectStore::object<RTask>(id + QStringLiteral("-task")), false, std::nullopt);
             ProjectEditorWin* videoEditor = nullptr;
             (void)QTest::qWaitFor(
                 [&] {
                     videoEditor = qobject_cast<ProjectEditorWin*>(session().mainWindow().tabHost()->page(id));
                     MPlayerViewModel* player = videoEditor ? videoEditor->session().player() : nullptr;
                     return player && player->aspectRate > 0;
                 },
                 30000);
             if (!videoEditor)
                 return static_cast<QWidget*>(nullptr);
             for (QAction* action : videoEditor->toolbar()->actions())
                 if (action->objectName() == QLatin1String("editorFloatPreview"))
                     action->trigger();
             QWidget* floating = shownWindow<FloatingPreviewWin>();
             // The first editor's tab in front again: its rows are asked about.
             session().mainWindow().tabHost()->openPage(m_project, QString(), nullptr);
             return floating;
         }},
        {"result window", [&] { return static_cast<QWidget*>(showTextWindow(QStringLiteral("a reply"), m_project)); }},
        {"feedback", [&] { return windows.open(MWinKit::Window::feedback); }},
        {"welcome", [&] { return windows.open(MWinKit::Window::welcome); }},
        {"live tiny panel",
         [&] {
             const qsizetype before = liveProjects().size();
             session().shell().setProjectOptionsSidebarShow(false);
             session().shell().createNamedLiveProject();
             if (!QTest::qWaitFor([&] { return liveProjects().size() == before + 1; }, 30000))
                 return static_cast<QWidget*>(nullptr);
             AppLiveEditor::OpenRequest request;
             request.tiny = true;
             request.asTab = false;
             return static_cast<QWidget*>(session().liveEditor().open(liveProjects().last(), request));
         },
         false},
    };
    QWidget* editorWindow = window()->window();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QPointer<QWidget> onTop = c.open();
        ASSERT_TRUE(onTop);
        ASSERT_TRUE(onTop->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        ASSERT_TRUE(isManaged(onTop));
        // Over the editor's window, where the alert will be placed.
        onTop->move(editorWindow->frameGeometry().center() - onTop->rect().center());
        ASSERT_TRUE(bringToFront(editorWindow))
            << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className() : "none") << " "
            << (QApplication::activeModalWidget() ? QApplication::activeModalWidget()->metaObject()->className()
                                                  : "no modal");

        selectFirst();
        const qsizetype shown = editing.sortedRows().size();
        AlertWatcher watcher(onTop);
        editing.deleteRows();
        ASSERT_TRUE(watcher.waitAnswered());
        EXPECT_TRUE(watcher.seen().aboveAsker) << watcher.seen().stack.toStdString() << "\n" << windowManagerFocusLog();
        EXPECT_TRUE(watcher.seen().active);
        EXPECT_EQ(watcher.seen().defaultButton.toStdString(), MText::sysCancel().toStdString());
        QApplication::processEvents();
        EXPECT_EQ(editing.sortedRows().size(), shown) << "Return answered Cancel";

        // The same question while the window that stays on top has the keys
        // (the program asks while the person works there): the window
        // manager puts what comes onto the level under the window it gave
        // the keys to, so the question has to come onto its top itself.
        ASSERT_TRUE(bringToFront(onTop));
        {
            AlertWatcher whileThere(onTop);
            editing.deleteRows();
            ASSERT_TRUE(whileThere.waitAnswered());
            EXPECT_TRUE(whileThere.seen().aboveAsker)
                << "asked while it had the keys: " << whileThere.seen().stack.toStdString() << "\n"
                << windowManagerFocusLog();
            EXPECT_TRUE(whileThere.seen().active);
            QApplication::processEvents();
            EXPECT_EQ(editing.sortedRows().size(), shown) << "Return answered Cancel";
        }

        ASSERT_TRUE(bringToFront(onTop));
        QWidget* focus = onTop->focusWidget() ? onTop->focusWidget() : onTop.data();
        // A line field keeps no Escape of its own; a text box takes it as a key.
        if (qobject_cast<QPlainTextEdit*>(focus))
            focus = onTop;
        QTest::keyClick(focus, Qt::Key_Escape);
        if (c.escapeCloses) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !onTop || !onTop->isVisible(); }, 10000));
        } else {
            QTest::qWait(300);
            EXPECT_TRUE(onTop && onTop->isVisible());
        }
        if (onTop && onTop->isVisible()) {
            if (auto* live = qobject_cast<StreamProjectEditorWin*>(onTop.data()))
                live->performClose();
            else
                onTop->close();
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !onTop || !onTop->isVisible(); }, 10000));
    }
}
