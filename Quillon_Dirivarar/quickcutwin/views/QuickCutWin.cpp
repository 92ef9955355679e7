// SPDX-License-Identifier: GPL-3.0-or-later
#include "quickcutwin/views/QuickCutWin.h"

#include "player/MPlayerViewModel.h"
#include "quickcut/QCSessionFolder.h"
#include "quickcut/QuickCutViewModel.h"
#include "quickcutwin/views/QuickCutBottomView.h"
#include "quickcutwin/views/QuickCutControlBox.h"
#include "quickcutwin/views/QuickCutKeys.h"
#include "quickcutwin/views/QuickCutPlayer.h"
#include "quickcutwin/views/QuickCutView.h"
#include "quickcutwin/views/VADDetectView.h"
#include "shared/FolderAccess.h"
#include "shared/LogMan.h"
#include "shared/MIcons.h"
#include "shared/WindowFrameAutosave.h"
#include "shared/ui/TypingTarget.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/MacOSKit.h"
#include "velkkit/StringExt.h"
#include "velkkit/URLExt.h"
#include "velkkit/VelkAlert.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Every file name pattern of the audio and video types this computer knows.
QString mediaFilter() {
    // The lambda runs on the first call alone, because the MIME database is long to walk. The
    // finished string is then kept for the life of the process, title text included.
    static const QString filter = [] {
        QStringList patterns;
        for (const QMimeType& type : QMimeDatabase().allMimeTypes())
            if (type.name().startsWith(QLatin1String("video/")) || type.name().startsWith(QLatin1String("audio/")))
                patterns << type.globPatterns();
        // One pattern can belong to several MIME types, so it would otherwise be listed more than
        // once.
        patterns.removeDuplicates();
        patterns.sort();
        // Qt reads a name filter's patterns from the parentheses, separated by spaces, giving a
        // form like "Title (*.mp3 *.wav)".
        return Texts::textOpenMediaFileToProcess() + QStringLiteral(" (") + patterns.join(u' ') + QStringLiteral(")");
    }();
    return filter;
}

QStringList standardChooseMedia(QWidget* parent) {
    QFileDialog dialog(parent, Texts::textOpenMediaFileToProcess());
    dialog.setObjectName(QStringLiteral("quickCutMediaPanel"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    // The second filter shows every file, for media whose suffix the MIME database does not list.
    dialog.setNameFilters({mediaFilter(), QStringLiteral("* (*)")});
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

// Cancelling gives no value instead of an empty string, so callers can tell it from a choice with
// a plain test.
std::optional<QString> standardChooseFolder(QWidget* parent) {
    QFileDialog dialog(parent, Texts::textPleaseSetupTheQuickCutCache());
    dialog.setObjectName(QStringLiteral("quickCutFolderPanel"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

void showAlert(QWidget* window, const QString& text, AlertStyle style, std::function<void()> then) {
    auto* alert = new VelkAlert(window);
    MacOSKit::applyAlertAppearance(alert);
    alert->setMessageText(text);
    alert->setAlertStyle(style);
    alert->addButton(MText::sysOK());
    // The sheet's result is ignored, so the continuation runs however the sheet ends. It is queued
    // on the application object, not on the window, and so it can still run after the window is
    // destroyed. Whatever it captures must therefore be guarded, as the callers do with QPointer.
    alert->beginSheet(window, [then = std::move(then)](int) {
        // Once the sheet is gone: what follows may be a modal panel.
        if (then)
            QMetaObject::invokeMethod(qApp, then, Qt::QueuedConnection);
    });
}

// The chosen output folder, once QuickCut can write in it; else it is
// refused at once with why, and the folder set before stays.
void takeCacheFolder(QPointer<QuickCutViewModel> session, const QString& folder, const QuickCutWin::Dialogs& dialogs,
                     QPointer<QWidget> parent) {
    // A value here is the reason for refusing, and an empty optional means the folder can be used.
    if (const auto why = FolderAccess::whyNotWritable(folder)) {
        // A refusal is a failure, under the error icon.
        const QString refusal = *why + u'\n' + Texts::textChooseAFolderQuickCutCanWriteIn();
        if (dialogs.warn)
            dialogs.warn(parent ? parent->window() : nullptr, refusal);
        else if (dialogs.alert)
            dialogs.alert(parent ? parent->window() : nullptr, refusal, {});
        return;
    }
    // The session is held weakly because a panel or sheet has run since the user asked, and its
    // window may have closed meanwhile. The choice is then still stored through the static
    // function, without a session to tell.
    if (session)
        session->selectCacheFolder(folder);
    else
        QuickCutViewModel::storeCacheFolder(folder);
}

void standardAlert(QWidget* window, const QString& text, std::function<void()> then) {
    showAlert(window, text, AlertStyle::informational, std::move(then));
}

// A failure carries the error icon, as every failure of the program does.
void standardWarning(QWidget* window, const QString& text) {
    showAlert(window, text, AlertStyle::critical, {});
}

// Operations that edit or play the loaded media; the others (open, help,
// escape) also act on the introduction.
bool needsEditing(QCKeyMap::Operation operation) {
    using O = QCKeyMap::Operation;
    // Operations are listed by exclusion, so one newly added to the key map counts as editing, and
    // stays off on the introduction, until it is named here.
    return operation != O::openMedia && operation != O::toggleHelp && operation != O::escape && operation != O::none;
}

} // namespace

// Fills all seven callbacks. A caller that builds its own set may leave some empty, which is why
// the window's own code tests a callback before calling it.
QuickCutWin::Dialogs QuickCutWin::Dialogs::standard() {
    Dialogs dialogs;
    dialogs.chooseMedia = standardChooseMedia;
    dialogs.chooseFolder = standardChooseFolder;
    dialogs.alert = standardAlert;
    dialogs.warn = standardWarning;
    dialogs.reveal = [](const QString& path) { URL::revealAsked(path); };
    dialogs.showFolder = [](const QString& folder) { URL::selectInFinder(folder); };
    dialogs.openAddress = [](const QString& address) { MacOSKit::openURL(address); };
    return dialogs;
}

QString QuickCutWin::titleFor(const std::optional<QString>& projectFileName) {
    return projectFileName ? String::deletingPathExtension(*projectFileName) : Texts::textQuickCut();
}

QuickCutWin::QuickCutWin(std::unique_ptr<QuickCutViewModel> session, PlayerPool& pool, const QString& title,
                         Dialogs dialogs, QWidget* parent)
    : QWidget(parent), m_dialogs(std::move(dialogs)), m_session(std::move(session)) {
    setObjectName(QStringLiteral("QuickCutWin"));
    setWindowTitle(title);
    // The window's own player; the session's seeks and speed act on it.
    m_playerViewModel = std::make_unique<MPlayerViewModel>(pool, std::nullopt, std::nullopt, nullptr,
                                                           MPlayerPlace::quickCut, false, 0.0);
    m_player = std::make_unique<QuickCutPlayer>(*m_playerViewModel);
    // The session gets a plain pointer that it does not own, and it is set before the views are
    // built on both. The destructor must clear it while the session still exists.
    m_session->setPlayer(m_player.get());

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    buildToolbar();
    column->addWidget(m_toolbar);
    QuickCutView::Actions actions;
    // The actions capture this window, which is sound because the destructor deletes the view that
    // holds them.
    actions.intro.chooseCacheFolder = [this] { chooseCacheFolder(*m_session, m_dialogs, this); };
    actions.intro.chooseMedia = [this] { doQuickAddFile(); };
    actions.intro.openAddress = m_dialogs.openAddress;
    actions.reveal = m_dialogs.reveal;
    m_view = new QuickCutView(*m_session, *m_playerViewModel, *m_player, std::move(actions), this);
    // The stretch factor gives the view the height that the toolbar does not need.
    column->addWidget(m_view, 1);
    // The detection popup hangs under the control strip's detection button.
    m_vadDetect = new VADDetectPresenter(
        *m_session,
        [this]() -> QWidget* {
            // The anchor is looked up on each call, because the view, its bottom bar or the
            // control box may not exist at that moment. The toolbar stands in for them then.
            QuickCutBottomView* bottom = m_view ? m_view->bottomBar() : nullptr;
            QuickCutControlBox* box = bottom ? bottom->controlBox() : nullptr;
            return box ? static_cast<QWidget*>(box->detectionButton()) : m_toolbar;
        },
        this);

    connect(m_session.get(), &QuickCutViewModel::alertRequested, this, [this](const QString& message) {
        if (m_dialogs.alert)
            m_dialogs.alert(window(), message, {});
    });
    connect(m_session.get(), &QuickCutViewModel::warningRequested, this, [this](const QString& message) {
        if (m_dialogs.warn)
            m_dialogs.warn(window(), message);
        else if (m_dialogs.alert)
            m_dialogs.alert(window(), message, {});
    });
    connect(m_session.get(), &QuickCutViewModel::cacheFolderProblem, this, [this](const QString& message) {
        if (!m_dialogs.alert)
            return;
        // The alert returns before its continuation runs, so the window is held weakly and the
        // folder panel is skipped if it has gone.
        QPointer<QuickCutWin> self(this);
        m_dialogs.alert(window(), message, [self] {
            if (self)
                chooseCacheFolder(*self->m_session, self->m_dialogs, self);
        });
    });
    connect(m_session.get(), &QuickCutViewModel::openMediaRequested, this, &QuickCutWin::doQuickAddFile);
    // A window opened without a project takes the name of the media it cuts,
    // so that two of them (tabs or windows) read apart.
    if (title == titleFor(std::nullopt)) {
        // With media "/a/talk.mp4" the title becomes "talk". No path, or an empty one, leaves the
        // title as it is.
        const auto followMedia = [this] {
            if (const std::optional<QString>& media = m_session->mediaPath(); media && !media->isEmpty())
                setWindowTitle(titleFor(QFileInfo(*media).fileName()));
        };
        connect(m_session.get(), &QuickCutViewModel::mediaChanged, this, followMedia);
        // The session may have been given its media before this window connected, and no signal
        // would come for that.
        followMedia();
    }
    // As a page in a tab host this widget is not a window, so it just emits the signal and leaves
    // the closing to the host.
    connect(m_session.get(), &QuickCutViewModel::winCloseMarkChanged, this, [this] {
        emit closeRequested();
        if (isWindow())
            close();
    });
    // A filter on the application sees the events of every object in it, other QuickCut windows'
    // included, so eventFilter() must first check that the receiver belongs here.
    qApp->installEventFilter(this);
    resize(1200, 700);
}

QuickCutWin::~QuickCutWin() {
    // Saving comes first, while the session, the player and the views are all still alive. It does
    // nothing if closeEvent() has already saved.
    saveOnce();
    // The views observe the session and the player: they go first.
    delete m_vadDetect;
    // Left to the QWidget base destructor, the view would be deleted after the members, and so
    // would outlive the session and player it refers to.
    delete m_view;
    // Members are destroyed in reverse order of declaration, so m_player goes before m_session.
    // Without this the session would be left holding a dangling pointer during its own
    // destruction.
    m_session->setPlayer(nullptr);
    LogMan::app().trace(QStringLiteral("-- quickCutWin deinit"));
}

void QuickCutWin::buildToolbar() {
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("cutToolbar"));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_toolbar->setIconSize(QSize(16, 16));
    // The id becomes the action's object name, by which it can be found whatever language the
    // label is in.
    const auto item = [this](const QString& id, const QString& label, const QString& tip, const QString& symbol,
                             void (QuickCutWin::*action)()) {
        QAction* made = m_toolbar->addAction(MIcons::symbolIcon(symbol), label, this, action);
        made->setObjectName(id);
        made->setToolTip(tip);
    };
    item(QStringLiteral("openNewMediaFile"), MText::sysOpen(), Texts::textOpenMediaFileToProcess(),
         QStringLiteral("rectangle.and.text.magnifyingglass"), &QuickCutWin::doQuickAddFile);
    item(QStringLiteral("cutterTips"), MText::sysManual(), Texts::textShowQuickCutManualOptions(),
         QStringLiteral("book"), &QuickCutWin::doQuickCutManual);
    item(QStringLiteral("cutterOutputFolder"), MText::sysOutput(), Texts::textOpenOutputFolder(),
         QStringLiteral("folder.badge.gearshape"), &QuickCutWin::doQuickCutOutput);
}

bool QuickCutWin::chooseMedia(QuickCutViewModel& session, const Dialogs& dialogs, QWidget* parent) {
    // Without a usable folder this returns false at once, and the rest happens later in the
    // alert's continuation. Choosing a folder there does not go on to the media panel; the user
    // asks for media again.
    if (QCSessionFolder::checkCacheFolder(QuickCutViewModel::cacheFolder()) !=
        QCSessionFolder::CacheFolderState::usable) {
        // The folder comes first: the panel for it follows the alert.
        QPointer<QuickCutViewModel> guard(&session);
        // The continuation outlives this call, so it takes weak pointers to the session and parent
        // and its own copy of the callbacks.
        QPointer<QWidget> parentGuard(parent);
        if (dialogs.alert)
            dialogs.alert(parent ? parent->window() : nullptr, Texts::textPleaseSetupTheQuickCutCache(),
                          [guard, parentGuard, dialogs] {
                              const auto folder =
                                  dialogs.chooseFolder ? dialogs.chooseFolder(parentGuard) : std::nullopt;
                              if (folder)
                                  takeCacheFolder(guard, *folder, dialogs, parentGuard);
                          });
        return false;
    }
    const QStringList paths = dialogs.chooseMedia ? dialogs.chooseMedia(parent) : QStringList();
    // A cancelled panel gives an empty list, and the session is then not called at all.
    return !paths.isEmpty() && session.addMedia(paths);
}

void QuickCutWin::chooseCacheFolder(QuickCutViewModel& session, const Dialogs& dialogs, QWidget* parent) {
    if (!dialogs.chooseFolder)
        return;
    if (const auto folder = dialogs.chooseFolder(parent))
        takeCacheFolder(&session, *folder, dialogs, parent);
}

void QuickCutWin::doQuickAddFile() {
    chooseMedia(*m_session, m_dialogs, this);
}

void QuickCutWin::doQuickCutManual() {
    m_session->showManual(!m_session->isShowManual());
}

void QuickCutWin::doQuickCutOutput() {
    if (const auto folder = QuickCutViewModel::cacheFolder()) {
        if (m_dialogs.showFolder)
            m_dialogs.showFolder(*folder);
        return;
    }
    if (!m_dialogs.alert)
        return;
    // The folder panel follows the alert, by which time the window may be gone.
    QPointer<QuickCutWin> self(this);
    m_dialogs.alert(window(), Texts::textYouDoNotSetupAnOutputFolder(), [self] {
        if (self)
            chooseCacheFolder(*self->m_session, self->m_dialogs, self);
    });
}

// Two sources are asked: the session's editor keeps its own record of a focused text field, and
// Qt's focus widget covers the other typing targets.
bool QuickCutWin::textFieldHasFocus() const {
    if (m_session->editor().isTextFieldFocused())
        return true;
    return TypingTarget::takesTyping(QApplication::focusWidget());
}

// With perform false this just answers whether the key would be used, and changes nothing. With
// perform true it carries the key out and returns whether it was taken. Both passes share the same
// tests so that a key claimed from the shortcuts is also one that gets handled.
bool QuickCutWin::acts(const QKeyEvent& event, bool perform) {
    const bool intro = !m_view->isEditing();
    if (intro && !textFieldHasFocus() && (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) &&
        event.modifiers() == Qt::NoModifier) {
        // Return presses the introduction's default button.
        return !perform || m_view->introView()->pressDefault();
    }
    const QCKeyMap::Action action = QuickCutKeys::action(event, textFieldHasFocus());
    // On the introduction there is no loaded media to act on, so editing keys are left to the
    // focused widget.
    if (action.operation == QCKeyMap::Operation::none || (intro && needsEditing(action.operation)))
        return false;
    return !perform || m_session->handleKey(action);
}

bool QuickCutWin::handleKeyDown(const QKeyEvent& event) {
    return acts(event, true);
}

// A page hidden behind another tab is not visible and takes no keys. isAncestorOf() stops at
// window borders, so keys typed in a dialog opened from here are not counted as this window's.
// Receivers that are not widgets fail the cast.
bool QuickCutWin::ownsKeyboardOf(QObject* receiver) const {
    auto* widget = qobject_cast<QWidget*>(receiver);
    return widget && isVisible() && (widget == this || isAncestorOf(widget));
}

bool QuickCutWin::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::ShortcutOverride) || !ownsKeyboardOf(watched))
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Qt sends ShortcutOverride before it tries the shortcuts, and accepting it makes the key
    // arrive as an ordinary KeyPress. Return on the introduction thus passes twice: first it is
    // claimed with perform false, then it presses the default button.
    if (type == QEvent::ShortcutOverride) {
        // QuickCut's keys are not the application's shortcuts here.
        if (!acts(*key, false))
            return false;
        event->accept();
        return true;
    }
    // True stops the event here, while false lets the focused widget receive the key as usual.
    return handleKeyDown(*key);
}

void QuickCutWin::saveOnce() {
    // exchange() returns the old flag while setting it: the first call gets false and saves, and
    // later ones get true and leave. Closing and then destroying the window thus writes the file
    // once.
    if (std::exchange(m_saved, true))
        return;
    m_session->saveCutPointsFile();
}

void QuickCutWin::closeEvent(QCloseEvent* event) {
    saveOnce();
    // A page's geometry belongs to its host, so the frame is stored just for a window of its own,
    // under the title at closing: "talk" is kept as "talk Window 9".
    if (isWindow())
        WindowFrameAutosave::save(this, frameAutosaveName(windowTitle()));
    QWidget::closeEvent(event);
}

void QuickCutWin::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The order of the tests matters. A page leaves m_framePlaced untouched, so its first show as
    // a window still restores the frame. Later shows find the flag set and keep the user's size
    // and place. The default size applies when restoring fails.
    if (isWindow() && !std::exchange(m_framePlaced, true) &&
        !WindowFrameAutosave::restore(this, frameAutosaveName(windowTitle())))
        resize(1200, 700);
    // Done on every show, so that returning to this page makes its keys work without a click.
    m_view->focusKeyCatcher();
}
