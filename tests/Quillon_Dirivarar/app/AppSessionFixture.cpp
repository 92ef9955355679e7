// SPDX-License-Identifier: GPL-3.0-or-later
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "Quillon_Dirivarar/media/MediaFixtures.h"
#include "support/DatabaseContents.h"
#include "support/PrivateWindowManager.h"

#include "app/AppPipeline.h"
#include "data/RProject.h"
#include "data/RProjectGroup.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "editor/TaskEditorViewModel.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/views/EditorTopToolbar.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "pipeline/GlobalViewModel.h"
#include "pipeline/ProjectGroupViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "platform/settings/SettingsFile.h"
#include "platform/settings/UserDefaults.h"
#include "player/MPVController.h"
#include "player/MPlayerViewModel.h"
#include "player/PlayerCore.h"
#include "projectlist/ProjectListModel.h"
#include "projectlist/views/ProjectArea.h"
#include "projectlist/views/ProjectListView.h"
#include "settings/SettingsKeys_Editor.h"
#include "shell/ShellState.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MainWin.h"
#include "texts/Texts.h"
#include "velkkit/VelkAlert.h"
#include "velkkit/VelkApp.h"
#include "support/WindowWait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QStandardPaths>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cmath>

// Runs the assembled application in the test process and gives tests the means to add projects,
// drive windows and tell what an action changed. The suite setup makes the one session that most
// helpers reach through session(), so they may only be called between setup and teardown. Helpers
// that add a project write it to the object store first and reload the view models after, so that
// the lists know it. An action is judged by two WorldState snapshots compared with each other,
// while a ModalCloser answers from a timer the dialogs that would otherwise hold the test up.
// Waits keep the event loop turning and end at a limit.
AppSession* AppSessionTest::s_session = nullptr;

namespace {
// Made at the first call and kept until the process ends, so every suite's helpers share one set
// of media files.
MediaFixtures* media() {
    static MediaFixtures fixtures;
    return &fixtures;
}
} // namespace

void AppSessionTest::SetUpTestSuite() {
    // A session still standing is kept, since making another would overwrite the only pointer to
    // it.
    if (s_session)
        return;
    // Each suite's session is a launch of its own: it finds the settings
    // file as it is now (a suite before it in this process wrote it, or the
    // suite left one as a killed run does).
    SettingsFile::lookAgain(UserDefaults::standard().filePath());
    // The pointer is stored before prepare() is checked: a failed assertion leaves this function
    // at once, and the teardown must still find the session to delete it.
    s_session = new AppSession;
    ASSERT_TRUE(s_session->prepare()) << s_session->stopReason().toStdString();
    s_session->build();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&s_session->mainWindow(), kWindowWaitMs));
    // A first run opens its welcome window a moment after the launch, once
    // the launch's alerts are answered, and it takes the keyboard: a test
    // starts from the launch settled, as a person finds it, not from a
    // moment the window may still come in.
    if (s_session->firstRun()) {
        ASSERT_TRUE(QTest::qWaitFor(
            [] {
                // An alert of the launch ends the wait too. The welcome window comes only after
                // such alerts are answered, and nobody answers them here, so waiting for it alone
                // would run into the limit.
                if (QApplication::activeModalWidget())
                    return true;
                for (QWidget* widget : QApplication::topLevelWidgets())
                    if (widget->objectName() == QStringLiteral("WelcomeWin") && widget->isVisible())
                        return true;
                return false;
            },
            kWindowWaitMs))
            << "a first run shows its welcome window, or an alert of the launch";
    }
}

void AppSessionTest::TearDownTestSuite() {
    // The exchange empties s_session before the destructor runs, so the next suite's setup finds
    // null and builds a session of its own.
    delete std::exchange(s_session, nullptr);
}

PrivateWindowManager* WindowManagerSessionTest::s_windowManager = nullptr;

void WindowManagerSessionTest::SetUpTestSuite() {
    // The window manager has to run before the session shows its first window, so that this window
    // is managed from the start. If it reports an error, the assertion returns before a session is
    // made, and the teardown then deletes a null pointer, which does nothing.
    s_windowManager = new PrivateWindowManager;
    ASSERT_TRUE(s_windowManager->error().isEmpty()) << s_windowManager->error().toStdString();
    AppSessionTest::SetUpTestSuite();
}

std::string WindowManagerSessionTest::windowManagerFocusLog() {
    return s_windowManager ? s_windowManager->focusLog().toStdString() : std::string("(no window manager)");
}

void WindowManagerSessionTest::bringTheMainWindowForward() {
    AppSessionTest::bringTheMainWindowForward();
    // Without xdotool on the PATH, the program's own request made just above is all that happens.
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        return;
    // Lets Qt handle what showing and raising the window set off before another process acts on
    // that window.
    QCoreApplication::processEvents();
    // With --sync the command returns only once the window is active. The answer of xdotool() is
    // not looked at: a refused command goes unnoticed here, and only one that hangs is recorded as
    // a failure, by xdotool() itself.
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"),
             QString::number(session().mainWindow().window()->winId())});
}

void WindowManagerSessionTest::TearDownTestSuite() {
    // The reverse of the setup: the application's windows go while their window manager still
    // runs.
    AppSessionTest::TearDownTestSuite();
    delete std::exchange(s_windowManager, nullptr);
}

void AppSessionTest::bringTheMainWindowForward() {
    // Menus are passed over, and hidden windows are left as they are; every other visible
    // top-level window is asked to close.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget != &session().mainWindow() && widget->isVisible() && !qobject_cast<QMenu*>(widget))
            widget->close();
    // showNormal() also brings back a minimised window, which raising and activating alone would
    // not do.
    session().mainWindow().showNormal();
    session().mainWindow().raise();
    session().mainWindow().activateWindow();
}

// The first default.sqlite found under the container folder wins. The whole home folder is
// searched only when there is none, and an empty string means that no database file exists yet.
QString AppSessionTest::database() {
    QDirIterator it(VelkApp::containerDataPath(), {QStringLiteral("default.sqlite")}, QDir::Files,
                    QDirIterator::Subdirectories);
    if (it.hasNext())
        return it.next();
    QDirIterator home(QDir::homePath(), {QStringLiteral("default.sqlite")}, QDir::Files, QDirIterator::Subdirectories);
    return home.hasNext() ? home.next() : QString();
}

QString AppSessionTest::makeTone(const QString& name) {
    return media()->tone(name, 3.0, 16000, 1);
}

QString AppSessionTest::makeTone(const QString& name, double seconds) {
    return media()->tone(name, seconds);
}

// The name becomes the project's id and the stem of its media files and of its task's id, so each
// project of a test needs a name of its own. The project comes back stored, listed and selected.
QString AppSessionTest::addTranscribedProject(const QString& name) {
    const QString media_ = media()->tone(name + QStringLiteral(".m4a"), 3.0);
    const QString wav = media()->tone(name + QStringLiteral(".wav"), 3.0, 16000, 1);
    RProject p;
    p.projectId = name;
    p.fileName = name + QStringLiteral(".m4a");
    p.fileUrl = QUrl::fromLocalFile(media_).toString();
    p.audioUrl = QUrl::fromLocalFile(wav).toString();
    p.channelsMeta = QStringLiteral("stream|index=0");
    // In milliseconds, matching the 3.0 seconds of both tones made above.
    p.audioLen = 3000;
    p.state = ProjectState::finished;
    p.createTime = QDateTime::currentDateTime();
    // In the group the sidebar shows, as a project added now would be.
    if (const auto& group = session().pipeline().groups().selectedGroup)
        p.group = Link<RProjectGroup>::to(*group);
    RTask task;
    task.taskId = name + QStringLiteral("-task");
    task.project = Link<RProject>::to(p);
    task.state = TaskState::finished;
    task.createTime = p.createTime;
    // Project and task refer to each other. Both links are set before the write, so the stored
    // project leads to its finished task and the task leads back.
    p.latestTask = Link<RTask>::to(task);
    // After the largest id in use: rows deleted by earlier tests leave the
    // count below it, and a new row must not replace one of another project.
    const QList<RSubtitle> last =
        ObjectStore::objects<RSubtitle>(Query().orderBy(QStringLiteral("id"), Query::Order::descending).limit(1));
    // With 41 as the largest id in use the rows get 42 and 43; in an empty store they get 1 and 2.
    const qint64 firstId = (last.isEmpty() ? 0 : last.first().id) + 1;
    // Project, task and rows go in with one transaction, so that they are stored together.
    ObjectStore::write([&](WriteTxn& t) {
        t.put(p);
        t.put(task);
        for (int i = 0; i < 2; ++i) {
            RSubtitle row;
            row.id = firstId + i;
            row.taskId = task.taskId;
            row.projectId = p.projectId;
            row.oid = i;
            // The rows cover 0 to 900 and 1000 to 1900. The gap between them and the audio after
            // 1900 belong to no row, which matters to tests that need the play head over one.
            row.t0 = i * 1000;
            row.t1 = i * 1000 + 900;
            row.text = i == 0 ? QStringLiteral("hello there") : QStringLiteral("general kenobi");
            t.put(row);
        }
    });
    // The view models are reloaded after the write and before the selection, so that the id
    // selected is one they already know.
    session().pipeline().global().reloadProjects();
    session().pipeline().groups().reloadGroups();
    session().shell().setSelection({name});
    return name;
}

// The handle's middle travels over the room's width less one handle. In a room 220 wide with a
// handle of 20, the span is 200, and a place of 0.25 is clicked at 10 + 50 = 60. The room must be
// the slider itself or a widget that contains it, as mapFrom() requires.
void AppSessionTest::clickSliderAt(QSlider* slider, double place, QWidget* room) {
    if (!room)
        room = slider;
    QStyleOptionSlider option;
    // initFrom() fills in only what all widgets have in common, so the slider's own values are set
    // by hand. The style needs them to lay out the handle, of which only the width is used.
    option.initFrom(slider);
    option.orientation = Qt::Horizontal;
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->value();
    const QRect handle = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
    const int span = room->width() - handle.width();
    const QPoint at =
        slider->mapFrom(room, QPoint(handle.width() / 2 + int(std::lround(place * span)), room->height() / 2));
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, at);
}

ProjectEditorWin* AppSessionTest::shownEditorOf(const QString& projectId) {
    // All widgets are searched, not just top-level ones, because an editor may sit inside another
    // window. An editor that has no task editor yet is passed over.
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* win = qobject_cast<ProjectEditorWin*>(widget);
            win && win->session().taskEditor() && win->session().taskEditor()->projectId() == projectId)
            return win;
    return nullptr;
}

testing::AssertionResult AppSessionTest::showReplaceBar(ProjectEditorWin& window, ReplaceBar& bar) {
    TaskEditorViewModel* editor = window.session().taskEditor();
    auto* toolbar = window.findChild<EditorTopToolbar*>();
    if (!editor || !toolbar)
        return testing::AssertionFailure() << "no editor or no find bar";
    // The mode is set on the view model directly, so changed() has to be emitted by hand for the
    // views to hear of it.
    editor->isReplaceMode = true;
    emit editor->changed();
    bar.keyword = toolbar->findChild<QLineEdit*>(QStringLiteral("keywordField"));
    bar.replacement = toolbar->findChild<QLineEdit*>(QStringLiteral("replaceField"));
    // The button is known by its label in the language of the interface. When none matches,
    // bar.replace keeps what the caller passed in, so the bar should come in fresh, with null
    // pointers.
    for (QToolButton* button : toolbar->findChildren<QToolButton*>())
        if (button->text() == Texts::textReplace())
            bar.replace = button;
    if (!bar.keyword || !bar.replacement || !bar.replace)
        return testing::AssertionFailure() << "the find bar has no replace fields";
    // isVisible() is true only when the window and everything around the button are shown too, so
    // an editor in a hidden window fails here after 5 seconds.
    if (!QTest::qWaitFor([&] { return bar.replace->isVisible(); }, 5000))
        return testing::AssertionFailure() << "the Replace button does not show";
    return testing::AssertionSuccess();
}

testing::AssertionResult AppSessionTest::settleTheOpeningSelection(ProjectEditorWin& window) {
    MPlayerViewModel* player = window.session().player();
    const TaskEditorViewModel* editor = window.session().taskEditor();
    if (!player || !editor)
        return testing::AssertionFailure() << "the editor has no player";
    PlayerCore& core = player->player();
    if (!QTest::qWaitFor([&] { return core.mpv().fileLoaded && !core.info().fileLoading; }, 30000))
        return testing::AssertionFailure() << "the player did not load the media";
    // The editor takes its first second for a click: a report in it selects nothing.
    const auto pastTheOpening = [editor] {
        const QDateTime now = QDateTime::currentDateTime();
        // Both spans must have passed: 1000 ms since the last mouse press the editor noted and 600
        // ms since the last manual jump. msecsTo() answers 0 for a time that was never set, so an
        // unset one keeps the wait going until it fails.
        return editor->mTableHelper.lastLeftMousePressTime.msecsTo(now) >= 1000 &&
               editor->mTableHelper.lastManualJumpPlayerRow.msecsTo(now) >= 600;
    };
    if (!QTest::qWaitFor(pastTheOpening, 30000))
        return testing::AssertionFailure() << "the editor's opening second did not pass";
    if (!SettingsStore::read(SettingsKey::editor_sync_player_row))
        return testing::AssertionSuccess();
    // The seek's restart is the player's last report of the opening: mpv
    // hands its events over in order, and a paused player reports no more.
    int restarts = 0;
    // Connected before the seek, so that its restart cannot be missed.
    const QMetaObject::Connection counting =
        QObject::connect(&core.mpv(), &MPVController::playbackRestartEvent, [&restarts] { ++restarts; });
    core.seekToSeconds(editor->currentPlayerTime);
    const auto landed = [&] {
        const std::optional<RSubtitle> row = editor->rowAt(editor->currentPlayerTime);
        // The restart is asked for as well as the selection, since a selection that was right
        // before the seek could still be changed by a late report. Exactly one row may be
        // selected, and with no row under the play head this never comes true.
        return restarts > 0 && row && editor->stSelection() == QSet<qint64>{row->id};
    };
    const bool settled = QTest::qWaitFor(landed, 30000);
    // The counter is a local variable that the connection refers to, so the connection must end
    // before this function does, whether the wait succeeded or not.
    QObject::disconnect(counting);
    if (settled)
        return testing::AssertionSuccess();
    QStringList selected;
    for (const qint64 id : editor->stSelection())
        selected.append(QString::number(id));
    // Looked up again for the message, as the play head may have moved since the wait began; -1
    // stands for no row there.
    const std::optional<RSubtitle> row = editor->rowAt(editor->currentPlayerTime);
    return testing::AssertionFailure() << restarts << " restarts, play head " << editor->currentPlayerTime
                                       << " over row " << (row ? row->id : -1) << ", selected ["
                                       << selected.join(u',').toStdString() << "]";
}

QString AppSessionTest::addSpokenProject(const QString& name, const QString& sentence, int times) {
    // Made first: its tone files have the names the speech takes over.
    const QString id = addTranscribedProject(name);
    const QString speech = media()->path(name + QStringLiteral("-voice.wav"));
    QProcess espeak;
    espeak.start(QStringLiteral("espeak-ng"), {QStringLiteral("-w"), speech, sentence});
    // An expectation and not an assertion, because gtest's ASSERT macros cannot be used in a
    // function that returns a value.
    EXPECT_TRUE(espeak.waitForFinished(30000));
    const QString wav =
        media()->make(name + QStringLiteral(".wav"),
                      {QStringLiteral("-stream_loop"), QString::number(times - 1), QStringLiteral("-i"), speech,
                       QStringLiteral("-ar"), QStringLiteral("16000"), QStringLiteral("-ac"), QStringLiteral("1")});
    ObjectStore::write([&](WriteTxn& t) {
        // Turns the finished project into a waiting one. Clearing latestTask detaches the earlier
        // task from it, but that task and its two rows stay in the store.
        t.modify<RProject>(id, [&](RProject& p) {
            p.fileName = name + QStringLiteral(".wav");
            p.fileUrl = QUrl::fromLocalFile(wav).toString();
            p.audioUrl = QUrl::fromLocalFile(wav).toString();
            p.state = ProjectState::waitExec;
            p.engine = TranscribeEngine::apple;
            p.modelApple = QStringLiteral("en_US");
            p.latestTask = Link<RTask>();
        });
    });
    session().pipeline().global().reloadProjects();
    return id;
}

QString AppSessionTest::shownState(const QString& projectId) {
    // Asked of the model behind the list and not of the store, so a test sees what a person would
    // read there, including a list that has not caught up.
    ProjectListModel* model = session().projectArea()->listView()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 0).data(ProjectListModel::projectIdRole).toString() == projectId)
            return model->index(row, ProjectListModel::state).data().toString();
    return QString();
}

bool AppSessionTest::waitUntilTheRunQueueRests() {
    const bool rests = QTest::qWaitFor(
        [] {
            // Both places are checked: the map tells what is running now, and the store tells what
            // is still queued and would start next.
            if (!session().pipeline().global().runningProjectMap.isEmpty())
                return false;
            for (const RProject& p : ObjectStore::objects<RProject>())
                if (p.state == ProjectState::queued)
                    return false;
            return true;
        },
        30000);
    // The queue's last change of selection may come after the states have settled, so the event
    // loop turns for another half second. This time is spent after a failed wait as well.
    QTest::qWait(500);
    return rests;
}

QString effectName(Effect effect) {
    // There is no default case, so that a compiler can warn when a new Effect has no name here.
    // The empty string below is left for values outside the enum.
    switch (effect) {
    case Effect::dialog:
        return QStringLiteral("dialog");
    case Effect::window:
        return QStringLiteral("window");
    case Effect::setting:
        return QStringLiteral("setting");
    case Effect::record:
        return QStringLiteral("record");
    case Effect::clipboard:
        return QStringLiteral("clipboard");
    case Effect::file:
        return QStringLiteral("file");
    case Effect::mainWindow:
        return QStringLiteral("main window");
    case Effect::desktop:
        return QStringLiteral("desktop");
    case Effect::view:
        return QStringLiteral("view");
    case Effect::custom:
        return QStringLiteral("custom");
    }
    return {};
}

// Each part of the world becomes plain text or a set, so that two snapshots can be compared
// without knowing what the parts mean. The view is left empty for the caller to fill in.
WorldState WorldState::take(const QString& databasePath, QWidget* mainWindow, const QStringList& folders) {
    WorldState state;
    // Settings objects of one file share their contents within the process.
    QSettings settings(UserDefaults::standard().filePath(), QSettings::IniFormat);
    for (const QString& key : settings.allKeys())
        state.settings += key + QLatin1Char('=') + settings.value(key).toString() + QLatin1Char('\n');
    state.database = databaseContents(databasePath);
    state.clipboard = QApplication::clipboard()->text();
    for (const QString& folder : folders) {
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            // The database and the settings are compared in fields of their own, and a line added
            // to a log is no effect of its own. The prefix also takes in the files SQLite keeps
            // beside the database, such as default.sqlite-wal.
            if (info.suffix() == QLatin1String("log") || info.fileName().startsWith(QLatin1String("default.sqlite")) ||
                info.suffix() == QLatin1String("conf") || info.suffix() == QLatin1String("ini"))
                continue;
            // Size and time in milliseconds stand for the content, so a file rewritten at the same
            // length still shows as changed without being read.
            state.files += info.filePath() + QLatin1Char(' ') + QString::number(info.size()) + QLatin1Char(' ') +
                           info.lastModified().toString(Qt::ISODateWithMs) + QLatin1Char('\n');
        }
    }
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget != mainWindow && !qobject_cast<QMenu*>(widget))
            state.windows.insert(QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char('@') +
                                 QString::number(reinterpret_cast<quintptr>(widget), 16));
    // A null main window, or one of another class, leaves this text empty, and then no main window
    // effect can be found.
    if (auto* win = qobject_cast<MainWin*>(mainWindow))
        state.mainWindow = QStringLiteral("%1 %2 %3 %4")
                               .arg(win->isVisible())
                               .arg(int(win->windowState()))
                               .arg(win->tabHost()->pageKeys().join(u','))
                               .arg(win->tabHost()->currentKey());
    return state;
}

// Finds only what snapshots can show. Effect::dialog, Effect::desktop and Effect::custom never
// come from here; the caller has to establish those.
QSet<Effect> WorldState::differencesTo(const WorldState& after) const {
    QSet<Effect> effects;
    if (settings != after.settings)
        effects.insert(Effect::setting);
    if (database != after.database)
        effects.insert(Effect::record);
    if (clipboard != after.clipboard)
        effects.insert(Effect::clipboard);
    if (files != after.files)
        effects.insert(Effect::file);
    // Only windows that came count, not those that went: from {A, B} to {B, C} the new one is C,
    // while from {A, B} to {B} there is no effect.
    if (!(after.windows - windows).isEmpty())
        effects.insert(Effect::window);
    if (mainWindow != after.mainWindow)
        effects.insert(Effect::mainWindow);
    if (view != after.view)
        effects.insert(Effect::view);
    return effects;
}

ModalCloser::ModalCloser(bool accept) : m_accept(accept), m_timer(std::make_unique<QTimer>()) {
    // The timer also fires inside the event loop a modal dialog runs, which is how a dialog gets
    // answered while the code that opened it is still waiting. The timer belongs to this object,
    // so it cannot call back after the object is gone.
    QObject::connect(m_timer.get(), &QTimer::timeout, [this] { closeOpenModal(); });
    m_timer->start(20);
}

// Defined here because the header only declares QTimer, and the unique_ptr needs the full type to
// delete it.
ModalCloser::~ModalCloser() = default;

QStringList ModalCloser::alertsNotTellingAFailure() const {
    QStringList texts;
    // Styles and texts are filled together for each alert, so one index serves both lists.
    for (qsizetype i = 0; i < m_alertStyles.size(); ++i)
        if (m_alertStyles.at(i) != AlertStyle::critical)
            texts << m_alertTexts.value(i);
    return texts;
}

// Handles at most one window per tick of the timer, so a popup over a dialog goes first and the
// dialog's turn comes at a later tick. What was seen is noted before the window is answered, since
// answering may destroy it.
void ModalCloser::closeOpenModal() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        if (m_inspect)
            m_inspect(popup);
        m_seen << QString::fromLatin1(popup->metaObject()->className());
        popup->close();
        return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    // A question nobody asked for blocks no window; it is closed as a modal one is.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (!modal && top->isVisible() && top->windowModality() == Qt::NonModal &&
            (qobject_cast<QMessageBox*>(top) || qobject_cast<VelkAlert*>(top)))
            modal = top;
    if (!modal || (m_leaveProgress && qobject_cast<QProgressDialog*>(modal)))
        return;
    // Called while the window is still open and unanswered, so an inspector can read its fields or
    // fill them in.
    if (m_inspect)
        m_inspect(modal);
    m_seen << QString::fromLatin1(modal->metaObject()->className()) + QLatin1Char(':') + modal->windowTitle();
    // An alert without a title line shows its text as the informative text.
    if (const auto* alert = qobject_cast<VelkAlert*>(modal)) {
        m_alertTexts << (alert->messageText().isEmpty() ? alert->informativeText() : alert->messageText());
        m_alertDetails << alert->informativeText();
        m_alertStyles << alert->alertStyle();
    }
    auto* dialog = qobject_cast<QDialog*>(modal);
    if (m_accept) {
        // An alert's first button confirms (a deletion's default is Cancel);
        // elsewhere the default button does, as Return would.
        if (const auto* alert = qobject_cast<VelkAlert*>(modal); alert && !alert->buttons().isEmpty()) {
            alert->buttons().first()->click();
            return;
        }
        // Reached by dialogs that are no alerts and by alerts without buttons. A hidden default
        // button is passed over, as a person could not press it.
        for (QPushButton* button : modal->findChildren<QPushButton*>())
            if (button->isDefault() && button->isVisible()) {
                button->click();
                return;
            }
        // Without a default button a dialog is accepted directly. A modal window that is no
        // QDialog has nothing to accept, so it falls through to being closed below.
        if (dialog) {
            dialog->accept();
            return;
        }
    }
    if (dialog)
        dialog->reject();
    else
        modal->close();
}

// Disabled entries are included, so the caller has to check that before triggering one. The
// actions still belong to their menus, and the pointers hold only as long as the menus keep those
// entries.
QList<QPair<QString, QAction*>> reachableActions(const QString& root, const QList<QAction*>& actions) {
    QList<QPair<QString, QAction*>> found;
    for (QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        // Counts that follow a name ("Default   3") change as entries run.
        static const QRegularExpression trailingCount(QStringLiteral("\\s+\\d+$"));
        // Under the root "File", the text "&Default   3" becomes "File/Default", so an entry keeps
        // its name while its count changes.
        const QString name =
            root + QLatin1Char('/') + QString(action->text()).remove(QLatin1Char('&')).remove(trailingCount).trimmed();
        if (QMenu* sub = action->menu()) {
            // Goes through the overload for menus, which lets the submenu refresh its entries
            // first. The entry that opens the submenu is not listed itself.
            found << reachableActions(name, sub);
            continue;
        }
        found.append({name, action});
    }
    return found;
}

// The loop asks the process's state: when the turning of the event loop is
// what hears the end, waitForFinished answers false ever after.
bool xdotool(const QStringList& arguments) {
    QProcess run;
    run.start(QStringLiteral("xdotool"), arguments);
    // A program that cannot be started gives false without a recorded failure, so the caller
    // decides what a missing xdotool means.
    if (!run.waitForStarted(5000))
        return false;
    QDeadlineTimer deadline(60000);
    while (run.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        QApplication::processEvents();
        // Waits up to 10 ms for the end, so the loop does not spin at full speed between two turns
        // of the event loop.
        run.waitForFinished(10);
    }
    if (run.state() != QProcess::NotRunning) {
        ADD_FAILURE() << "xdotool " << arguments.join(u' ').toStdString() << " did not end in a minute";
        run.kill();
        // Gives the killed process time to end, since a QProcess should not be destroyed while its
        // process still runs.
        run.waitForFinished(5000);
        return false;
    }
    // Both are needed, because the exit code means nothing after a crash.
    return run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
}

QStringList programSourcesWhere(const QString& root, const std::function<bool(const QString& text)>& matches) {
    QStringList found;
    int read = 0;
    const QDir checkout(root);
    for (const char* folder : {"Quillon_Dirivarar", "VelkKit", "Scrivel", "Lanternet", "Platform"}) {
        QDirIterator it(checkout.filePath(QLatin1String(folder)), {"*.cpp"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly)) {
                // One unreadable file fails the test, but the search goes on, so that the others
                // are still looked at.
                ADD_FAILURE() << "unreadable: " << file.fileName().toStdString();
                continue;
            }
            ++read;
            if (matches(QString::fromUtf8(file.readAll())))
                found << checkout.relativeFilePath(file.fileName());
        }
    }
    // Guards against a wrong root: with hardly any files read, a test that expects no match would
    // pass without having checked anything.
    if (read < 500)
        ADD_FAILURE() << "only " << read << " sources read under " << root.toStdString();
    return found;
}

QList<QPair<QString, QAction*>> reachableActions(const QString& root, QMenu* menu) {
    if (!menu)
        return {};
    // A menu brings its entries up to date as it opens.
    emit menu->aboutToShow();
    // The entries are read only after the signal, as its handlers may have added or removed some.
    return reachableActions(root, menu->actions());
}
