// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/AppSession.h"
#include "velkkit/VelkAlert.h"

#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class PrivateWindowManager;
class ProjectEditorWin;
class QAction;
class QLineEdit;
class QMenu;
class QSlider;
class QToolButton;
class QWidget;

// The application as the launch puts it together (the real services, pipeline,
// hooks and windows), in the test process's own home on the offscreen
// platform. One session per test program: the settings and the database stay
// between tests, as they would for a person using the program.
class AppSessionTest : public testing::Test {
public:
    // Three seconds of tone in a 16 kHz mono WAV file of that name.
    static QString makeTone(const QString& name);
    // A tone of that length, its kind by the name's ending (".m4a", ".wav").
    static QString makeTone(const QString& name, double seconds);

protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

    static AppSession& session() { return *s_session; }

    // A project with its extracted audio and a finished task of two rows,
    // made as a transcribed file is stored; selected in the list.
    static QString addTranscribedProject(const QString& name);
    // A project of that name waiting to be transcribed by the system
    // recognizer (its English model): a 16 kHz WAV file of the sentence,
    // spoken that many times over, kept in the temporary folder (off a test's
    // small data disk).
    static QString addSpokenProject(const QString& name, const QString& sentence, int times = 1);
    // The run queue selects each project it starts: true once the demo
    // projects of the first launch went through it and the selection rests.
    static bool waitUntilTheRunQueueRests();
    // What the project list's State column shows for the project ("" when
    // the list does not show it).
    static QString shownState(const QString& projectId);
    // An editor just opened selects the row under the play head when its
    // player reports after the editor's first second, which on a loaded
    // machine its opening reports do, late. Settled here whatever the
    // machine's speed: once the player has loaded and that second has passed,
    // the player is sent to where it stands; once it has landed there (its
    // last report) the selection of the row there has been made (nothing is
    // selected with the table not following the player). The play head must
    // stand over a row, and the player be paused.
    static testing::AssertionResult settleTheOpeningSelection(ProjectEditorWin& window);
    // Clicks a position bar where a share of it lies, as a person clicks the
    // place they want: the share of the room the bar is seen in (its own
    // width unless given), less the handle, whose middle marks the place.
    static void clickSliderAt(QSlider* slider, double place, QWidget* room = nullptr);
    // The editor window shown for the project, if any.
    static ProjectEditorWin* shownEditorOf(const QString& projectId);
    // The editor's find bar in its replace mode, once its Replace button
    // shows: the search field, the replacement field and the button.
    struct ReplaceBar {
        QLineEdit* keyword = nullptr;
        QLineEdit* replacement = nullptr;
        QToolButton* replace = nullptr;
    };
    static testing::AssertionResult showReplaceBar(ProjectEditorWin& window, ReplaceBar& bar);

    static QString database();
    // Closes the other windows that would keep the keyboard (the first run's
    // welcome window and the like) and brings the main window forward.
    static void bringTheMainWindowForward();

private:
    static AppSession* s_session;
};

// The same session on an X server with a window manager (openbox, started
// for the suite and ended after it): windows are stacked, focused and closed
// as a desktop does it.
class WindowManagerSessionTest : public AppSessionTest {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    // What openbox last wrote of its focus handling, for a failed wait's message.
    static std::string windowManagerFocusLog();
    // As the plain session's, and then the main window is activated as a
    // person's click on its taskbar entry does it: openbox lets no program
    // take the keyboard from the window a person last used, and the
    // program's own request is refused before the person has done anything.
    static void bringTheMainWindowForward();

private:
    static PrivateWindowManager* s_windowManager;
};

// What an action visibly did, in the words of the action table.
enum class Effect {
    dialog,     // a modal window or alert opened (it is closed again by the walk)
    window,     // a window of its own appeared
    setting,    // a stored setting changed
    record,     // the database changed
    clipboard,  // the clipboard's text changed
    file,       // a file appeared or changed under the data or export folders
    mainWindow, // the main window was shown, hidden, minimised or changed its tabs
    desktop,    // an address or file was handed to the desktop (browser, file manager)
    view,       // what an editor shows changed: a panel, a field, a mode, the chosen rows
    custom,     // the entry's own check passed
};

QString effectName(Effect effect);

// The state of the world an action could change, taken before and after it.
struct WorldState {
    QString settings;
    QString database;
    QString clipboard;
    QString files;
    QSet<QString> windows;
    QString mainWindow;
    // What the walked window shows, in the test's own words (empty: not followed).
    QString view;

    static WorldState take(const QString& databasePath, QWidget* mainWindow, const QStringList& folders);
    QSet<Effect> differencesTo(const WorldState& after) const;
};

// Closes every modal window and popup that opens while it lives, noting what
// it was; confirmations are answered as asked.
class ModalCloser {
public:
    explicit ModalCloser(bool accept);
    ~ModalCloser();
    const QStringList& seen() const { return m_seen; }
    // The message of each alert among them, as the alert showed it (its
    // informative text when it has no message line).
    const QStringList& alertTexts() const { return m_alertTexts; }
    // The informative text of each alert among them (empty when it has none).
    const QStringList& alertDetails() const { return m_alertDetails; }
    // The kind (the icon) of each alert among them.
    const QList<AlertStyle>& alertStyles() const { return m_alertStyles; }
    // The texts of the alerts shown under another icon than the error one:
    // empty when every alert seen told a failure as one.
    QStringList alertsNotTellingAFailure() const;
    // Called with each modal window and popup before it is closed.
    void setInspector(std::function<void(QWidget*)> inspect) { m_inspect = std::move(inspect); }
    // Progress windows stay open (closing one cancels its work).
    void leaveProgressWindows() { m_leaveProgress = true; }
    // From now on: how to answer, and a fresh list of what was seen.
    void restart(bool accept) {
        m_accept = accept;
        m_seen.clear();
        m_alertTexts.clear();
        m_alertDetails.clear();
        m_alertStyles.clear();
    }

private:
    void closeOpenModal();

    bool m_accept;
    bool m_leaveProgress = false;
    QStringList m_seen;
    QStringList m_alertTexts;
    QStringList m_alertDetails;
    QList<AlertStyle> m_alertStyles;
    std::unique_ptr<class QTimer> m_timer;
    std::function<void(QWidget*)> m_inspect;
};

// Every action a person reaches from a menu, named by its path of texts
// ("File/Add Media…"); submenus are walked, separators and hidden entries left out.
QList<QPair<QString, QAction*>> reachableActions(const QString& root, const QList<QAction*>& actions);
QList<QPair<QString, QAction*>> reachableActions(const QString& root, QMenu* menu);

// One xdotool command, the event loop turning while it runs (a modal window
// it brings up runs its own loop inside this one, and is answered from
// there); false when it failed or did not end in a minute.
bool xdotool(const QStringList& arguments);

// The program's C++ sources under the checkout at root whose text matches,
// as paths from root ("Quillon_Dirivarar/prefs/views/PrefGeneralView.cpp");
// an empty list with a failure when none could be read.
QStringList programSourcesWhere(const QString& root, const std::function<bool(const QString& text)>& matches);

// The page of that key (a script's or a template's id) in an open window of
// the tabbed editor Window under root, made its shown tab; none when no such
// page comes within 15 seconds.
template <class Window> auto shownPage(QWidget& root, const QString& key) {
    decltype(std::declval<Window&>().page(key)) page = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            for (Window* window : root.findChildren<Window*>())
                if ((page = window->page(key)))
                    window->tabs().setCurrentWidget(page);
            return page != nullptr;
        },
        15000);
    return page;
}
