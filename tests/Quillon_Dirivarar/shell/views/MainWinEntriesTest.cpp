// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's entries on the offscreen platform: the Edit menu over the
// focus widget, entries of areas not built, the font-size keys, Add Media
// with folders, coming forward for a second launch, and the quit rule.
#include "../ShellFixture.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_General.h"
#include "settings/SettingsKeys_Live.h"
#include "shell/views/EditCommands.h"
#include "shell/views/MainWin.h"
#include "shell/views/MediaOpenDialog.h"
#include "shell/views/StatusBarItem.h"
#include "texts/Texts.h"
#include "velkkit/ProgramQuit.h"
#include "support/WindowWait.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <memory>

namespace {

// Drives the window through its named actions, real key events and the event loop, then reads the
// outcome from widgets, settings and the project database. The Edit tests compare short strings
// with one position per command: one helper reads what a focus widget allows, the other what the
// menu entries show. Hooks and edit target providers stand in for the areas a window is lent.
// Settings, the clipboard and the quit state belong to the whole process, so tests set what they
// depend on and put back what could change a later one.
class MainWinEntriesTest : public ShellTest {
protected:
    MainWinEntriesTest() {
        SettingsStore::write(SettingsKey::keeprunning_on_mainwin_close, false);
        SettingsStore::write(SettingsKey::show_statusbar_icon, true);
    }
    // Closing a window can leave a quit posted to the application. Dropping it keeps it from
    // ending an event loop that a later test runs.
    ~MainWinEntriesTest() override {
        SettingsStore::write(SettingsKey::keeprunning_on_mainwin_close, false);
        QCoreApplication::removePostedEvents(qApp);
    }
};

// Gives null when the window has no action of that name. Callers that use the result directly rely
// on the window having made it.
QAction* entry(const QWidget& window, const char* name) {
    return window.findChild<QAction*>(QLatin1String(name));
}

// Which of undo, redo, cut, copy, paste, delete and select all can act.
QString enabledCommands(const EditTarget& t) {
    // A command counts as available when its callable is set, so a target with nothing set reads
    // "-------". The positions are fixed: index 4, for example, is paste.
    QString s;
    s += t.undo ? 'U' : '-';
    s += t.redo ? 'R' : '-';
    s += t.cut ? 'X' : '-';
    s += t.copy ? 'C' : '-';
    s += t.paste ? 'V' : '-';
    s += t.del ? 'D' : '-';
    s += t.selectAll ? 'A' : '-';
    return s;
}

// Uses the same seven positions as enabledCommands, so both strings can be read side by side, but
// marks each enabled entry with E.
QString enabledEntries(const QWidget& window) {
    QString s;
    for (const char* name : {"editUndo", "editRedo", "editCut", "editCopy", "editPaste", "editDelete", "editSelectAll"})
        s += entry(window, name)->isEnabled() ? 'E' : '-';
    return s;
}

} // namespace

TEST_F(MainWinEntriesTest, TextFieldCommandsFollowWhatTheFieldAllows) {
    // The clipboard is shared and may be empty, so text goes in first to give the paste command
    // something to take.
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    QLineEdit plain(QStringLiteral("hello"));
    plain.setSelection(0, 2);
    QLineEdit readOnly(QStringLiteral("hello"));
    readOnly.setReadOnly(true);
    readOnly.selectAll();
    QLineEdit password(QStringLiteral("secret"));
    password.setEchoMode(QLineEdit::Password);
    password.selectAll();
    QLineEdit atEnd(QStringLiteral("ab"));
    // With the cursor after "b" and no selection, there is no character for Delete to take.
    atEnd.setCursorPosition(2);
    QLineEdit empty;
    QPlainTextEdit text(QStringLiteral("one two"));
    QTableView table;
    QStandardItemModel rows(3, 1);
    table.setModel(&rows);
    table.setSelectionMode(QAbstractItemView::ExtendedSelection);
    QTableView singleRow;
    singleRow.setModel(&rows);
    singleRow.setSelectionMode(QAbstractItemView::SingleSelection);

    // Text given to a constructor is no undo step, so no row starts with U. The password row keeps
    // V and D because its selection may be replaced or removed, but loses X and C, which would put
    // the text on the clipboard. The two tables share one model and differ only in selection mode,
    // which decides whether select all is offered.
    const struct {
        const char* what;
        QWidget* focus;
        const char* commands;
    } cases[] = {
        {"a selection in a field", &plain, "--XCVDA"},
        {"a read-only field copies only", &readOnly, "---C--A"},
        {"a password field never gives its text", &password, "----VDA"},
        {"nothing after the cursor to delete", &atEnd, "----V-A"},
        {"an empty field only takes a paste", &empty, "----V--"},
        {"a plain text editor, cursor at the start", &text, "----VDA"},
        {"a table of several rows selects all", &table, "------A"},
        {"a table of one selected row does nothing", &singleRow, "-------"},
        {"no focus", nullptr, "-------"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(enabledCommands(EditCommands::targetFor(c.focus, {})), QLatin1String(c.commands)) << c.what;

    // Typing leaves something to undo.
    QTest::keyClicks(&empty, QStringLiteral("ab"));
    // U comes from the typing and A from there being text now. D stays off because the cursor
    // stands after the "b".
    EXPECT_EQ(enabledCommands(EditCommands::targetFor(&empty, {})), QLatin1String("U---V-A"));

    // Delete takes the selection, then the character after the cursor.
    EditCommands::targetFor(&plain, {}).del();
    // The selection "he" is still in place, so Delete takes both characters of it.
    EXPECT_EQ(plain.text(), QStringLiteral("llo"));
    // With the selection gone and the cursor at 0, the next Delete takes one character: "llo"
    // becomes "lo".
    plain.setCursorPosition(0);
    EditCommands::targetFor(&plain, {}).del();
    EXPECT_EQ(plain.text(), QStringLiteral("lo"));
    EditCommands::targetFor(&text, {}).del();
    EXPECT_EQ(text.toPlainText(), QStringLiteral("ne two"));

    // A provider answers for widgets it knows; a text field inside them stays a text field.
    int deleted = 0;
    // Returning nullopt passes the widget on. The provider claims the text field as well as the
    // table, to show below that its claim on a field does not count.
    const EditTargetProvider provider = [&](QWidget* focus) -> std::optional<EditTarget> {
        if (focus != &table && focus != &plain)
            return std::nullopt;
        EditTarget t;
        t.del = [&deleted] { ++deleted; };
        return t;
    };
    const EditTarget known = EditCommands::targetFor(&table, {provider});
    // The provider's target replaces the built-in one rather than adding to it: the table alone
    // offered select all, and that letter is gone here.
    EXPECT_EQ(enabledCommands(known), QLatin1String("-----D-"));
    known.del();
    EXPECT_EQ(deleted, 1);
    // The provider sets only del, so a V at index 4 can come only from the field's own rules.
    EXPECT_EQ(enabledCommands(EditCommands::targetFor(&plain, {provider})).at(4), QLatin1Char('V'));
}

TEST_F(MainWinEntriesTest, TheEditMenuActsOnTheFocusedWidgetOfTheWindow) {
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    MainWin window(*shell);
    auto* area = new QWidget;
    auto* column = new QVBoxLayout(area);
    auto* field = new QLineEdit(QStringLiteral("hello world"));
    auto* table = new QTableView;
    QStandardItemModel rows(2, 1);
    table->setModel(&rows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    column->addWidget(field);
    column->addWidget(table);
    window.setProjectArea(area);
    int tableDeletes = 0;
    // The text field gets nullopt here and so falls back to the built-in text rules, while the
    // table gets exactly two commands.
    window.addEditTargetProvider([&](QWidget* focus) -> std::optional<EditTarget> {
        if (focus != table)
            return std::nullopt;
        EditTarget t;
        t.del = [&tableDeletes] { ++tableDeletes; };
        t.selectAll = [table] { table->selectAll(); };
        return t;
    });
    window.show();
    window.activateWindow();
    // QApplication has no focus widget until one of its windows is active, so the focus steps
    // below depend on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kWindowWaitMs));

    field->setFocus();
    // Six characters cover "hello" and the space, which leaves "world" after the delete.
    field->setSelection(0, 6);
    window.updateEditActions();
    EXPECT_EQ(enabledEntries(window), QLatin1String("--EEEEE"));
    entry(window, "editDelete")->trigger();
    EXPECT_EQ(field->text(), QStringLiteral("world"));
    // No refresh is called by hand here, so the triggered entry brings the menu up to date itself.
    // Cut and copy go off with the selection, while delete stays on because the cursor is before
    // "world".
    EXPECT_EQ(enabledEntries(window), QLatin1String("E---EEE")) << "the delete can be undone";
    entry(window, "editUndo")->trigger();
    EXPECT_EQ(field->text(), QStringLiteral("hello world"));

    // Opening the menu does not move what it acts on.
    table->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == table; }));
    QMenu* edit = window.menuBar()->findChild<QMenu*>(QStringLiteral("editMenu"));
    ASSERT_TRUE(edit);
    // Emitting the signal does what opening the menu would do to its entries, without a popup that
    // takes the focus. The two entries left on are the two commands the provider set for the
    // table.
    emit edit->aboutToShow();
    EXPECT_EQ(enabledEntries(window), QLatin1String("-----EE"));
    entry(window, "editDelete")->trigger();
    entry(window, "editSelectAll")->trigger();
    EXPECT_EQ(tableDeletes, 1);
    // The count comes from the provider's selectAll having run on a model of two rows.
    EXPECT_EQ(table->selectionModel()->selectedRows().size(), 2);
}

TEST_F(MainWinEntriesTest, EntriesOfAreasNotLentAreHiddenUntilTheirHookIsSet) {
    {
        // A window made without hooks has the actions but keeps them hidden, so each is looked up
        // first and then checked for visibility.
        MainWin window(*shell);
        for (const char* name :
             {"recordApp", "quickCut", "confItemNew", "preferences", "feedback", "checkForUpdates"}) {
            QAction* action = entry(window, name);
            ASSERT_TRUE(action) << name;
            EXPECT_FALSE(action->isVisible()) << name;
        }
        // This entry need not exist in the window, so its absence is accepted, but a visible one
        // is not.
        if (QAction* download = entry(window, "addProjectURL")) {
            EXPECT_FALSE(download->isVisible());
        }
        // The hidden live button inserts no project.
        entry(window, "recordApp")->trigger();
        EXPECT_TRUE(ProjectDBHelper::allProjects().isEmpty());
    }

    QStringList ran;
    QString whyNot = QStringLiteral("no feed");
    MainWin::Hooks hooks;
    hooks.quickCut = [&] { ran << "quickCut"; };
    hooks.showPreferences = [&] { ran << "preferences"; };
    hooks.showFeedback = [&] { ran << "feedback"; };
    hooks.checkForUpdates = [&] { ran << "update"; };
    // The reason is captured by reference, so clearing whyNot further down changes the answer the
    // window gets from the same hook.
    hooks.updateCheckUnavailable = [&] { return whyNot; };
    MainWin window(*shell, hooks);
    for (const char* name : {"quickCut", "confItemNew", "preferences", "feedback"}) {
        EXPECT_TRUE(entry(window, name)->isVisible()) << name;
        EXPECT_TRUE(entry(window, name)->isEnabled()) << name;
        entry(window, name)->trigger();
    }
    // confItemNew has no hook of its own and runs showPreferences, which is why "preferences"
    // stands here twice.
    EXPECT_EQ(ran, (QStringList{"quickCut", "preferences", "preferences", "feedback"}));

    // Without a feed the update check gives its reason rather than an error.
    QAction* check = entry(window, "checkForUpdates");
    EXPECT_FALSE(check->isEnabled());
    EXPECT_EQ(check->toolTip(), QStringLiteral("no feed"));
    // An empty reason means that the check is available. The action takes this up when the Help
    // menu is about to show, hence the signal before the next look at it.
    whyNot.clear();
    QMenu* help = window.menuBar()->findChild<QMenu*>(QStringLiteral("helpMenu"));
    ASSERT_TRUE(help);
    emit help->aboutToShow();
    EXPECT_TRUE(check->isEnabled());
    check->trigger();
    EXPECT_EQ(ran.last(), QStringLiteral("update"));
}

TEST_F(MainWinEntriesTest, TheTrayListsLiveEntriesOnceItHasTheLiveEditor) {
    addReadyProject(QStringLiteral("Meeting"), [](RProject& p) { p.fileKind = ProjectFileKind::stream; });
    // With the filter on, the tray would list marked live projects only, and this project is not
    // marked by the test.
    SettingsStore::write(SettingsKey::only_fav_streams_in_menu, false);
    // Separators have no text worth comparing and are left out, so the lists hold just the entries
    // a user can read.
    const auto texts = [](QMenu* menu) {
        QStringList shown;
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                shown << action->text();
        return shown;
    };
    StatusBarItem bare(*shell, QIcon(), {});
    const QStringList without = texts(bare.buildStatusMenu());
    for (const QString& live : {Texts::textPreferences(), Texts::textMarkedOnly(), QStringLiteral("Meeting ")})
        EXPECT_FALSE(without.contains(live)) << live.toStdString();

    StatusBarItem::Hooks hooks;
    // Empty hooks are enough: whether a hook is set, not what it does, decides whether its entries
    // appear.
    hooks.showLivePreferences = [] {};
    hooks.openLiveProject = [](const RProject&) {};
    StatusBarItem tray(*shell, QIcon(), hooks);
    QMenu* menu = tray.buildStatusMenu();
    const QStringList with = texts(menu);
    for (const QString& live : {Texts::textPreferences(), Texts::textMarkedOnly(), QStringLiteral("Meeting ")})
        EXPECT_TRUE(with.contains(live)) << live.toStdString();
    EXPECT_TRUE(menu->toolTipsVisible());
}

TEST_F(MainWinEntriesTest, FontSizeKeysStepTheTableFontAlongItsLadder) {
    MainWin window(*shell);
    auto* field = new QLineEdit;
    window.setProjectArea(field);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kWindowWaitMs));
    // The focus leaves the text field, so the first round of keys tests the window's own handling
    // and the round below tests a field.
    window.mainToolbar()->setFocus();

    // Steps are uneven: 14 goes to 15, but 16 goes to 18 and 40 drops to 34. The sizes 100 and 10
    // are the ends, where a further step changes nothing.
    const struct {
        qint64 from;
        Qt::Key key;
        qint64 to;
    } cases[] = {
        {14, Qt::Key_Equal, 15}, {16, Qt::Key_Equal, 18}, {100, Qt::Key_Equal, 100},
        {10, Qt::Key_Minus, 10}, {40, Qt::Key_Minus, 34}, {17, Qt::Key_Equal, 17}, // off the ladder: left alone
    };
    for (const auto& c : cases) {
        SettingsStore::write(SettingsKey::st_font_size, c.from);
        QTest::keyClick(&window, c.key, Qt::ControlModifier);
        EXPECT_EQ(SettingsStore::read(SettingsKey::st_font_size), c.to) << c.from << " " << c.key;
    }
    // From a text field too, which keeps its text.
    field->setFocus();
    SettingsStore::write(SettingsKey::st_font_size, qint64(14));
    QTest::keyClick(field, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(SettingsStore::read(SettingsKey::st_font_size), 15);
    // The key press is used up by the font step, so no "=" is typed into the field.
    EXPECT_TRUE(field->text().isEmpty());
    // The size is a stored setting that outlives the window, so it goes back to a fixed value.
    SettingsStore::write(SettingsKey::st_font_size, qint64(14));
}

TEST_F(MainWinEntriesTest, AddMediaTakesFoldersAndFilesInOneChoice) {
    // The nested folder shows that folders are searched in depth, not only at their first level.
    QDir().mkpath(m_dir.filePath(QStringLiteral("talks/day2")));
    makeWav(QStringLiteral("talks/a.wav"), 0.1);
    makeWav(QStringLiteral("talks/day2/b.wav"), 0.1);
    makeWav(QStringLiteral("loose.wav"), 0.1);
    MainWin window(*shell);
    window.show();
    // Stays false if the timer finds no dialog of the expected kind, finds no name field, or if
    // accept leaves the dialog open.
    bool answered = false;
    // chooseAndAddMediaFiles blocks in the dialog's own event loop, so the answer has to be queued
    // beforehand and run from inside that loop.
    QTimer::singleShot(0, &window, [&] {
        auto* dialog = qobject_cast<MediaOpenDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->setDirectory(m_dir.path());
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name)
            return dialog->reject();
        // Quoted names separated by a space are how a Qt file dialog takes several choices in its
        // name field.
        name->setText(QStringLiteral("\"talks\" \"loose.wav\""));
        dialog->accept();
        // An ordinary file dialog reacts to accept on a folder by entering it and staying open, so
        // the result is checked rather than assumed.
        answered = dialog->result() == QDialog::Accepted;
    });
    window.chooseAndAddMediaFiles();
    ASSERT_TRUE(answered) << "the folder was taken, not entered";
    // Three projects: talks/a.wav and talks/day2/b.wav from the folder, and loose.wav chosen by
    // itself.
    EXPECT_EQ(ProjectDBHelper::allProjects().size(), 3);

    // Open on a file alone is the usual file choice.
    MediaOpenDialog dialog;
    dialog.setDirectory(m_dir.path());
    dialog.selectFile(m_dir.filePath(QStringLiteral("loose.wav")));
    dialog.accept();
    EXPECT_EQ(dialog.chosen(), QList<QUrl>{QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("loose.wav")))});
}

TEST_F(MainWinEntriesTest, ASecondLaunchBringsTheWindowBack) {
    MainWin window(*shell);
    window.show();
    window.hide(); // in the tray
    window.bringToFront();
    EXPECT_TRUE(window.isVisible());
    window.showMinimized();
    // The platform may report the minimised state later, so bringToFront is called only once the
    // window really is minimised.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isMinimized(); }));
    window.bringToFront();
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window, kWindowWaitMs));
}

TEST_F(MainWinEntriesTest, OnlyQuitOrTheCloseRuleEndsTheProgram) {
    SettingsStore::write(SettingsKey::keeprunning_on_mainwin_close, true);
    SettingsStore::write(SettingsKey::stayon_first_close, false);
    // Timers that would end a later loop go with it.
    auto guard = std::make_unique<QObject>();
    // Returns 7 when nothing ended the loop within two seconds and 0 when a quit did. Replacing
    // the guard after each loop cancels its timers; an unspent two-second timer could otherwise
    // end the next loop early with 7.
    const auto runLoop = [&guard] {
        QTimer::singleShot(2000, guard.get(), [] { QCoreApplication::exit(7); });
        const int code = QCoreApplication::exec();
        guard = std::make_unique<QObject>();
        return code;
    };
    MainWin::Hooks hooks;
    hooks.canHideToTray = [] { return true; };
    {
        MainWin window(*shell, hooks);
        window.show();
        // By default Qt quits when the last visible window closes. This second window brings that
        // moment about while the main window is hidden.
        QWidget other;
        // Hidden to the tray, the last visible window closes: the program keeps running.
        QTimer::singleShot(0, guard.get(), [&] {
            window.close();
            other.show();
            // The timer is bound to the window it closes, so it cannot fire after that window is
            // gone.
            QTimer::singleShot(50, &other, &QWidget::close);
        });
        EXPECT_EQ(runLoop(), 7);
        EXPECT_FALSE(window.isVisible());

        // Quit ends it, asking nothing while nothing runs, window hidden or not.
        QTimer::singleShot(0, &window, &MainWin::requestQuit);
        EXPECT_EQ(runLoop(), 0);
        EXPECT_TRUE(ProgramQuit::hasBegun());
        // The quit mark belongs to the process and not to the window, so it is cleared before the
        // next window is tried.
        ProgramQuit::reset();
    }

    // A quit asked from outside (a later launch's --quit) passes the close
    // rule, also where the window would only minimise.
    hooks.canHideToTray = [] { return false; };
    MainWin window(*shell, hooks);
    window.show();
    // This goes to the application instead of the window's requestQuit, so the window learns of it
    // only through the quit itself.
    QTimer::singleShot(0, guard.get(), [] { QCoreApplication::quit(); });
    EXPECT_EQ(runLoop(), 0);
    EXPECT_FALSE(window.isVisible());
    // No project runs in either part, so neither way of quitting had a question to put.
    EXPECT_TRUE(shellPort.confirmations.isEmpty());
    ProgramQuit::reset();
}
