// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/views/StreamProjectEditorWin.h"

#include "editor/TaskEditorViewModel.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/ProjectEditorViewModel.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "recording/RecordViewModel.h"
#include "recording/StreamWinRules.h"
#include "recording/views/MiniStatusItem.h"
#include "recording/views/StreamEditorHooks.h"
#include "recording/views/StreamProjectEditorView.h"
#include "settings/SettingsKeys_Live.h"
#include "shared/LogMan.h"
#include "shared/MIcons.h"
#include "shared/WindowFrameAutosave.h"
#include "shared/ui/TypingTarget.h"
#include "shell/views/EditorTabHost.h"
#include "texts/Texts.h"
#include "velkkit/KeyNames.h"
#include "velkkit/FloatingWindows.h"
#include "velkkit/KitSettingsKeys.h"
#include "velkkit/MText.h"
#include "velkkit/MacOSKit.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QParallelAnimationGroup>
#include <QPlainTextEdit>
#include <QPropertyAnimation>
#include <QScreen>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

#include <xcb/xcb.h>

#include <cmath>
#include <utility>

namespace {

// The shortcut, drag and key handling below share this test, so they agree on where the person is
// typing.
bool isTextInput(const QWidget* widget) {
    return TypingTarget::takesTyping(widget);
}

// Wayland gives clients no global positions and no keep-above.
bool positionsKnown() {
    return !QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

// Translucent pixels need a compositor; without one they show black. On X11 a
// compositor owns the selection _NET_WM_CM_S0; other desktops compose.
bool hasCompositor() {
    // Only the xcb platform is asked; any other counts as composited.
    if (!QGuiApplication::platformName().startsWith(QStringLiteral("xcb")))
        return true;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    static const char name[] = "_NET_WM_CM_S0";
    // The 1 asks for the atom only if it exists already. If nobody has created it, the reply holds
    // XCB_ATOM_NONE, and there can be no owner to ask for. sizeof(name) - 1 leaves out the closing
    // zero byte and gives 13.
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof(name) - 1, name), nullptr);
    if (!atom)
        return false;
    const xcb_atom_t selection = atom->atom;
    // xcb replies are allocated with malloc and belong to the caller, so the value is copied out
    // before the reply is freed.
    free(atom);
    if (selection == XCB_ATOM_NONE)
        return false;
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
    const bool owned = owner && owner->owner != XCB_WINDOW_NONE;
    free(owner);
    return owned;
}

QList<QRect> screenFrames() {
    QList<QRect> frames;
    for (const QScreen* screen : QGuiApplication::screens())
        frames << screen->availableGeometry();
    return frames;
}

// The tiny panel is always frameless and asks to stay on top, whatever the setting says. The
// normal window stays on top only if the setting is on and the platform lets a client do so.
Qt::WindowFlags flagsFor(RecordWinMode mode) {
    if (mode == RecordWinMode::tiny)
        return Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    Qt::WindowFlags flags = Qt::Window;
    if (SettingsStore::read(SettingsKey::stream_win_stay_top) && positionsKnown())
        flags |= Qt::WindowStaysOnTopHint;
    return flags;
}

// A press that reaches a widget was not taken by the widgets under it; it
// passes up through their parents, so the widget the pointer is over decides.
bool keepsMousePress(QWidget* receiver, const QPoint& at) {
    // childAt() gives the innermost widget under the point, in the receiver's coordinates. The
    // walk goes up from there and stops at the receiver, whose own property is read last, so a
    // mark on a container also covers the children inside it.
    for (QWidget* w = receiver->childAt(at); w && w != receiver; w = w->parentWidget())
        if (w->property("keepsMousePress").toBool())
            return true;
    return receiver->property("keepsMousePress").toBool();
}

} // namespace

// The order matters: the models come first, then the record learns of its editor and window, then
// the view is built on them, and applyWinMode() sets the starting mode. The signals are connected
// after that, so the setup itself does not run their handlers.
StreamProjectEditorWin::StreamProjectEditorWin(ProjectEditorWinServices& services, bool isTiny, const RProject& project,
                                               const RTask& task, const std::optional<RSubtitle>& jumpTo,
                                               std::shared_ptr<RecordViewModel> record, bool isFromSidebar)
    : QWidget(nullptr, flagsFor(isTiny ? RecordWinMode::tiny : RecordWinMode::normal)), m_services(services),
      m_record(std::move(record)), m_project(project), m_task(task), m_projectId(project.projectId),
      m_winTitle(QFileInfo(project.fileName).completeBaseName()), m_isFromSidebar(isFromSidebar) {
    setObjectName(QStringLiteral("StreamProjectEditorWin"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Translate-only captions need the translation the project no longer makes.
    if (m_project.recordAutoTranslate && m_project.tinyRecordShowTranslateOnly) {
        try {
            ObjectStore::write([&](WriteTxn& t) {
                t.modify<RProject>(m_projectId, [](RProject& p) { p.tinyRecordShowTranslateOnly = false; });
            });
            // The local copy follows only after the write has gone through, so it does not differ
            // from the store when the write throws. A failure is logged and the window still
            // opens.
            m_project.tinyRecordShowTranslateOnly = false;
        } catch (const std::exception& e) {
            LogMan::app().error(QStringLiteral("the translate-only captions stayed on: ") +
                                QString::fromUtf8(e.what()));
        }
    }
    ProjectEditorSessionServices& session = services.session;
    m_projectEditor = std::make_unique<ProjectEditorViewModel>(session.project, m_project);
    auto editor = std::make_unique<TaskEditorViewModel>(
        EditorServices{session.editorPort, session.project.clock, session.neighbours}, m_project, m_task, std::nullopt);
    // The plain pointer is taken before the move; from the next line on, m_projectEditor holds the
    // editor and decides how long it lives.
    m_editor = editor.get();
    m_projectEditor->appendTaskEditor(std::move(editor));
    m_editor->initJumpSubtitle = jumpTo;
    const RecordWinMode mode = isTiny ? RecordWinMode::tiny : RecordWinMode::normal;
    // isTiny sets the record's mode only for a window opened from the sidebar. Otherwise the
    // record keeps the mode it has, and applyWinMode() below follows the record and not isTiny.
    if (m_isFromSidebar) {
        m_record->setWinMode(mode);
        m_record->miniMode = false;
    }
    m_record->taskEditorViewModel = m_editor;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildToolbar();
    layout->addWidget(m_toolbar);
    m_record->setRecordWin(this, this);
    m_view = new StreamProjectEditorView(*m_projectEditor, *m_editor, *m_record, services.hooks, this);
    layout->addWidget(m_view, 1);
    applyWinMode(m_record->winMode);

    // Later changes only: what the session holds now is the starting point.
    RecordViewModel* vm = m_record.get();
    connect(vm, &RecordViewModel::winModeChanged, this, [this] {
        // The change waits for the next turn of the event loop, so the code that switched the mode
        // finishes before the native window is rebuilt under it. The mode is read again then: two
        // switches in one turn both apply the last one. The m_closed test covers a window that is
        // shut down but not yet deleted.
        QTimer::singleShot(0, this, [this] {
            if (!m_closed)
                applyWinMode(m_record->winMode);
        });
    });
    connect(vm, &RecordViewModel::winTransparentChanged, this, [this] {
        QTimer::singleShot(0, this, [this] {
            if (m_record->winMode == RecordWinMode::tiny)
                applyBackground();
            SettingsStore::write(SettingsKey::tiny_win_transparent, m_record->winTransparent());
        });
    });
    connect(vm, &RecordViewModel::winTransparentPercentChanged, this, [this] {
        QTimer::singleShot(0, this, [this] {
            if (m_record->winMode != RecordWinMode::tiny)
                return;
            // The alpha is stored first because applyBackground() reads it from the settings, not
            // from the record. In the other order the panel would be painted with the previous
            // value.
            SettingsStore::write(SettingsKey::tiny_win_transparent_alpha, m_record->winTransparentPercent());
            applyBackground();
        });
    });
    connect(vm, &RecordViewModel::winCloseMarkChanged, this, [this] {
        // The panel's own close button.
        if (!mayClose())
            return;
        // The panel vanishes at once, while the real closing waits a turn so that the button's own
        // handler has returned before the widgets go.
        setWindowOpacity(0);
        QTimer::singleShot(0, this, [this] { performClose(); });
    });
    connect(vm, &RecordViewModel::miniModeChanged, this, &StreamProjectEditorWin::followMiniMode);
    // A panel that went tiny before the editor had read its rows is seeded once they are there.
    connect(m_editor, &TaskEditorViewModel::changed, this, [this] {
        // The test for empty session rows ends this by itself: once updateTinyRowsState() has
        // filled them, later editor changes pass by. An editor that has no rows yet is skipped as
        // well.
        if (!m_closed && m_record->winMode == RecordWinMode::tiny && m_record->tinyViewSessionRows.isEmpty() &&
            m_editor && !m_editor->subtitles().isEmpty())
            m_record->updateTinyRowsState();
    });
    SettingsViewBinding(SettingsKey::stream_win_stay_top).onChange(this, [this] {
        applyStayOnTopLevel();
        updateStayTopImage();
    });
    SettingsViewBinding(SettingsKey::color_scheme_light).onChange(this, [this] { applyBackground(); });
    // The caption colour window and the styles recolour the panel at once.
    SettingsViewBinding(SettingsKey::float_realtime_win_bgcolor).onChange(this, [this] { applyBackground(); });
    SettingsViewBinding(SettingsKey::float_realtime_win_bgcolor_option).onChange(this, [this] { applyBackground(); });
    // A window of a project deleted meanwhile closes.
    ProjectEditorSession::followProjectDeletion(this, m_projectId,
                                                [this] { QTimer::singleShot(0, this, [this] { performClose(); }); });
    // Key presses and drags go to the child widget that has the focus or lies under the pointer,
    // so a filter on this window alone would miss them. The price is that eventFilter() sees the
    // events of the whole application and must check that they belong here.
    qApp->installEventFilter(this);
    // Escape toggles the full screen or the sidebar here; it closes nothing.
    FloatingWindows::keepEscape(this);
}

StreamProjectEditorWin::~StreamProjectEditorWin() {
    // The filter goes first, since shutDown() hides and deletes widgets and those events would
    // otherwise come back into this object. shutDown() returns at once if it has already run.
    qApp->removeEventFilter(this);
    shutDown();
    LogMan::app().trace(QStringLiteral(u"✅ streamProjectEditorWin deinit"));
}

TaskEditorViewModel* StreamProjectEditorWin::taskEditor() const {
    return m_editor;
}

QString StreamProjectEditorWin::tinyTitle() const {
    return m_winTitle.isEmpty() ? Texts::textFloatWindow()
                                : Texts::textFloatWindow() + QStringLiteral(" – ") + m_winTitle;
}

// This tells the mode, not whether the widget is a window of its own; code that moves or resizes
// the panel therefore checks isWindow() too.
bool StreamProjectEditorWin::isFloatingPanel() const {
    return m_record->winMode == RecordWinMode::tiny;
}

// ---- Toolbar ---------------------------------------------------------------------------------

void StreamProjectEditorWin::buildToolbar() {
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(kToolbarId);
    m_toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_toolbar->setMovable(false);
    m_toolbar->setIconSize(QSize(22, 22));
    auto* spacer = new QWidget(m_toolbar);
    // The expanding spacer takes up the free width, so the items added after it sit at the right
    // end.
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_toolbar->addWidget(spacer);
    if (StreamEditorHooks::toolbarStateItem)
        if (QWidget* state = StreamEditorHooks::toolbarStateItem(m_projectId, m_editor, m_toolbar)) {
            state->setObjectName(QStringLiteral("streamWinStateView"));
            m_toolbar->addWidget(state);
        }
    // Each button gets its object name, tip, icon and slot in one place. The slot is a member of
    // this class, so the connection ends with the window.
    const auto add = [this](const QString& id, const QString& label, const QString& tip, const QString& symbol,
                            void (StreamProjectEditorWin::*action)()) {
        QAction* item = m_toolbar->addAction(MIcons::symbolIcon(symbol), label, this, action);
        item->setObjectName(id);
        item->setToolTip(tip);
        return item;
    };
    m_stayTop = add(QStringLiteral("streamWinStayOnTop"), MText::sysStayTop(), Texts::textMakeStreamProjectWindow(),
                    QStringLiteral("menubar.rectangle"), &StreamProjectEditorWin::streamStayTop);
    // No keep-above where the desktop gives clients none.
    m_stayTop->setVisible(positionsKnown());
    updateStayTopImage();
    add(QStringLiteral("streamExitGroupWin"), Texts::textTabbed(), Texts::textSwitchBetweenNormalWindowOr(),
        QStringLiteral("macwindow.on.rectangle"), &StreamProjectEditorWin::streamExitTabbed);
    add(QStringLiteral("streamWinTinyWin"), Texts::textFloatWindow(), Texts::textSwitchToTinyWindow(),
        QStringLiteral("captions.bubble"), &StreamProjectEditorWin::streamTinyWin);
    QAction* sidebar = add(QStringLiteral("streamWinToggleSlideBar"), MText::sysOptions(),
                           Texts::textShowHideStreamOptionSidebar() + QLatin1Char(' ') + MText::sysShortCut() +
                               QStringLiteral(" '") + keyName(Qt::Key_Escape) + u'\'',
                           QStringLiteral("sidebar.right"), &StreamProjectEditorWin::streamSideBar);
    // Read by what it does, apart from the sidebar's own Options tab.
    if (QWidget* button = m_toolbar->widgetForAction(sidebar))
        button->setAccessibleName(Texts::textShowHideStreamOptionSidebar());
}

void StreamProjectEditorWin::updateStayTopImage() {
    if (!m_stayTop)
        return;
    // Icon and check mark both come from the stored setting rather than from the click, so a
    // change made elsewhere shows here too.
    const bool on = SettingsStore::read(SettingsKey::stream_win_stay_top);
    m_stayTop->setIcon(
        MIcons::symbolIcon(on ? QStringLiteral("menubar.arrow.up.rectangle") : QStringLiteral("menubar.rectangle")));
    m_stayTop->setCheckable(true);
    m_stayTop->setChecked(on);
}

void StreamProjectEditorWin::streamTinyWin() {
    // Only the record is told. The window follows through winModeChanged, one turn later, in
    // applyWinMode().
    m_record->switchWinMode();
}

void StreamProjectEditorWin::streamSideBar() {
    // The button and the key only flip the setting. The view listens to it and hides or shows the
    // sidebar, so the stored value and what is seen have one source.
    SettingsStore::write(SettingsKey::stream_project_hidesidebar,
                         !SettingsStore::read(SettingsKey::stream_project_hidesidebar));
}

void StreamProjectEditorWin::streamExitTabbed() {
    // The button works both ways: a tab becomes a window of its own, and a window becomes a tab.
    // Without a main window the second way does nothing, and the setting below is left as it is.
    if (isMainWindowTab()) {
        moveOutOfMainWindowTabs();
        applyStayOnTopLevel();
        return;
    }
    if (!hasMainWindow())
        return;
    // A tab cannot stay on top.
    SettingsStore::write(SettingsKey::stream_win_stay_top, false);
    addToMainWindowTabs();
}

void StreamProjectEditorWin::streamStayTop() {
    // From a tab the click does not toggle: it moves the page out and turns staying on top on, as
    // that is what a tab cannot have. Only a window of its own toggles the setting.
    if (isMainWindowTab()) {
        moveOutOfMainWindowTabs();
        SettingsStore::write(SettingsKey::stream_win_stay_top, true);
        applyStayOnTopLevel();
        return;
    }
    SettingsStore::write(SettingsKey::stream_win_stay_top, !SettingsStore::read(SettingsKey::stream_win_stay_top));
}

// ---- Modes -----------------------------------------------------------------------------------

void StreamProjectEditorWin::applyWinMode(RecordWinMode mode) {
    LogMan::app().trace(QStringLiteral("Stream win model change to ") +
                        (mode == RecordWinMode::tiny ? QStringLiteral("tiny") : QStringLiteral("normal")));
    if (mode == RecordWinMode::normal) {
        if (m_editor)
            m_editor->isTinyWindow = false;
        m_translucent = false;
        setAttribute(Qt::WA_TranslucentBackground, false);
        setAttribute(Qt::WA_ShowWithoutActivating, false);
        setWindowTitle(m_winTitle);
        m_toolbar->show();
    } else {
        if (m_editor)
            m_editor->isTinyWindow = true;
        // The caption rows are brought up to date before the view switches to the tiny page below,
        // so the page does not open on old rows.
        m_record->updateTinyRowsState();
        setWindowTitle(tinyTitle());
        m_toolbar->hide();
        // The panel is meant to float over other programs, so showing it must not take the
        // keyboard from the one in use.
        setAttribute(Qt::WA_ShowWithoutActivating, true);
    }
    // A tab has no frame or window flags of its own, so placing it is left to
    // moveOutOfMainWindowTabs(), which calls placeTopLevel() itself.
    if (isWindow())
        placeTopLevel(mode);
    if (m_view)
        m_view->syncMode();
    // This comes last because it reads the WA_TranslucentBackground attribute that placeTopLevel()
    // may just have changed.
    applyBackground();
}

void StreamProjectEditorWin::placeTopLevel(RecordWinMode mode) {
    // Visibility is noted first, because setWindowFlags() hides the window as it makes it anew. A
    // window not yet shown, as in the constructor, stays hidden at the end.
    const bool wasVisible = isVisible();
    // While this is set, storeTinyFrame() ignores the move and resize events caused here, so a
    // frame set by the program is not saved as one the person chose.
    m_applyingFrame = true;
    if (mode == RecordWinMode::tiny) {
        // The translucency is the native window's: set before it is made anew.
        setAttribute(Qt::WA_TranslucentBackground, hasCompositor());
        // The whole mask is compared because Qt::Tool consists of several bits that other window
        // types share in part. If both flags are there already, the native window is not rebuilt.
        if ((windowFlags() & (Qt::Tool | Qt::FramelessWindowHint)) != (Qt::Tool | Qt::FramelessWindowHint))
            setWindowFlags(flagsFor(mode));
        // storeTinyFrame() writes to the store and not to m_project, so the store has the newer
        // frame; the copy from opening serves only if the project can no longer be read.
        const auto stored = ObjectStore::object<RProject>(m_projectId).value_or(m_project);
        setGeometry(
            StreamWinRules::tinyFrame({stored.tinyWinX, stored.tinyWinY, stored.tinyWinWidth, stored.tinyWinHeight},
                                      geometry().topLeft(), screenFrames(), positionsKnown()));
    } else {
        // The frame kept by toggleFullScreen() belongs to the tiny panel. If it stayed,
        // coversScreen() would go on saying yes in normal mode.
        m_tinyFrameBeforeFullScreen.reset();
        if (windowFlags() & Qt::Tool)
            setWindowFlags(flagsFor(mode));
        if (!WindowFrameAutosave::restore(this, kFrameAutosaveName)) {
            const QScreen* screen = QGuiApplication::primaryScreen();
            const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1100, 600);
            // With no saved frame the window takes 85 % of each side of the free screen area,
            // centred: 1920 × 1040 gives 1632 × 884. With no screen known, it is 1100 × 600.
            const QSize size = screen ? area.size() * 0.85 : QSize(1100, 600);
            setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, area));
        }
    }
    m_applyingFrame = false;
    if (wasVisible) {
        show();
        raise();
    }
}

void StreamProjectEditorWin::applyBackground() {
    const bool tiny = m_record->winMode == RecordWinMode::tiny;
    // The stored alpha counts only for a tiny panel whose window was made translucent. Otherwise
    // 1.0 is passed, so without a compositor the panel gets a solid colour instead of a black one.
    const StreamWinRules::Background background = StreamWinRules::tinyBackground(
        SettingsStore::read(SettingsKey::float_realtime_win_bgcolor_option) != 0,
        SettingsStore::read(SettingsKey::float_realtime_win_bgcolor),
        SettingsStore::read(SettingsKey::color_scheme_light), palette().color(QPalette::Window),
        tiny && testAttribute(Qt::WA_TranslucentBackground)
            ? SettingsStore::read(SettingsKey::tiny_win_transparent_alpha)
            : 1.0);
    m_background = background.color;
    m_translucent = tiny && !background.opaque;
    // Qt must not fill the window with its palette colour when translucent, as that would lie
    // under the colour painEvent() puts down. The result is kept in m_background and
    // m_translucent, which painting reads.
    setAutoFillBackground(!m_translucent);
    update();
}

void StreamProjectEditorWin::applyStayOnTopLevel() {
    if (!isWindow() || m_record->winMode == RecordWinMode::tiny)
        return;
    const bool top = SettingsStore::read(SettingsKey::stream_win_stay_top) && positionsKnown();
    // Nothing is done when the flag is right already, since changing it rebuilds the native window
    // and hides it for a moment. That is also why the window is shown again below.
    if (bool(windowFlags() & Qt::WindowStaysOnTopHint) == top)
        return;
    const bool wasVisible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, top);
    if (wasVisible)
        show();
}

void StreamProjectEditorWin::stepTransparencyDown() {
    // The step starts from the stored alpha, and no value back means there is no further step. The
    // new value takes the usual way: the record signals it, and the handler in the constructor
    // stores it and repaints.
    if (const auto next =
            StreamWinRules::transparencyStep(SettingsStore::read(SettingsKey::tiny_win_transparent_alpha), -1))
        m_record->setWinTransparentPercent(*next);
}

void StreamProjectEditorWin::stepTransparencyUp() {
    if (const auto next =
            StreamWinRules::transparencyStep(SettingsStore::read(SettingsKey::tiny_win_transparent_alpha), 1))
        m_record->setWinTransparentPercent(*next);
}

// Without a start frame, in normal mode or as a tab, this returns before show(), so a hidden
// window stays hidden and the caller has to show it.
void StreamProjectEditorWin::animateOpen(const std::optional<QRect>& from) {
    if (!from || m_record->winMode != RecordWinMode::tiny || !isWindow())
        return;
    const QRect target = geometry();
    std::optional<QRect> screen;
    // The screen is the one under the centre of the start frame. If that point lies on none, the
    // primary screen is used, and with no screen at all the start frame is worked out without one.
    if (const QScreen* s = QGuiApplication::screenAt(from->center()))
        screen = s->availableGeometry();
    else if (const QScreen* primary = QGuiApplication::primaryScreen())
        screen = primary->availableGeometry();
    // Opacity and start frame are set before show(), so the panel does not flash at its final
    // place. The animations have no start value and therefore begin from these two.
    setWindowOpacity(0);
    setGeometry(StreamWinRules::openingStartFrame(*from, target, screen));
    show();
    auto* group = new QParallelAnimationGroup(this);
    auto* frame = new QPropertyAnimation(this, "geometry", group);
    frame->setDuration(500);
    frame->setEasingCurve(QEasingCurve::InOutQuad);
    frame->setEndValue(target);
    auto* alpha = new QPropertyAnimation(this, "windowOpacity", group);
    alpha->setDuration(500);
    alpha->setEasingCurve(QEasingCurve::InOutQuad);
    alpha->setEndValue(1.0);
    group->addAnimation(frame);
    group->addAnimation(alpha);
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

// ---- Keys ------------------------------------------------------------------------------------

bool StreamProjectEditorWin::ownsKeyEvent() const {
    // As a tab, the active window is the main window, hence window() and not this object. A focus
    // elsewhere in the main window leaves the key to that part; no focus at all counts as ours.
    if (!isVisible() || !window()->isActiveWindow())
        return false;
    QWidget* focus = QApplication::focusWidget();
    return !focus || focus == this || isAncestorOf(focus);
}

// The return value says whether the key is used up; eventFilter() then keeps it from the focus
// widget. StreamWinRules::keyAction() decides from the facts gathered here, and this method only
// carries the decision out.
bool StreamProjectEditorWin::handleKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    QWidget* focus = QApplication::focusWidget();
    const bool ours = focus && (focus == this || isAncestorOf(focus));
    StreamWinRules::KeyInput input;
    input.key = key;
    input.modifiers = int(modifiers);
    input.textFieldFocused = ours && isTextInput(focus);
    input.hasFocus = ours;
    input.tiny = isFloatingPanel();
    switch (StreamWinRules::keyAction(input)) {
    case StreamWinRules::KeyAction::passOn:
        return false;
    case StreamWinRules::KeyAction::toggleAutoScroll: {
        LogMan::app().debug(QStringLiteral(u"🔭 StreamWin Space key down . Player stop or replay"));
        try {
            ObjectStore::write([&](WriteTxn& t) {
                // The value is flipped inside the transaction, from the stored state and not from
                // a copy here. The view watches the project and passes the new value on to the
                // record. The key counts as used even if the write fails.
                t.modify<RProject>(m_projectId, [](RProject& p) { p.recordAutoScroll = !p.recordAutoScroll; });
            });
        } catch (const std::exception& e) {
            LogMan::app().error(QStringLiteral("auto scroll not switched: ") + QString::fromUtf8(e.what()));
        }
        return true;
    }
    case StreamWinRules::KeyAction::toggleFullScreen:
        toggleFullScreen();
        return true;
    case StreamWinRules::KeyAction::toggleSidebar:
        streamSideBar();
        return true;
    case StreamWinRules::KeyAction::stepUp:
        stepTransparencyUp();
        return true;
    case StreamWinRules::KeyAction::stepDown:
        stepTransparencyDown();
        return true;
    case StreamWinRules::KeyAction::consume:
        // Unlike passOn, which lets Qt deliver the key as usual, this swallows it without doing
        // anything.
        return true;
    case StreamWinRules::KeyAction::editor:
        break;
    }
    if (!m_editor)
        return false;
    // Keys the rules leave to the editor end here, and the editor's answer decides whether the
    // focus widget still gets them.
    return m_editor->handleKeyDown(EditorKeyEvent{key, modifiers, ours && isTextInput(focus)}) == KeyResult::consumed;
}

bool StreamProjectEditorWin::eventFilter(QObject* watched, QEvent* event) {
    if (m_closed)
        return QWidget::eventFilter(watched, event);
    // Space and Escape are the window's own, ahead of the main window's shortcuts.
    if (event->type() == QEvent::ShortcutOverride && ownsKeyEvent()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        QWidget* focus = QApplication::focusWidget();
        if ((key->key() == Qt::Key_Space || key->key() == Qt::Key_Escape) && !(focus && isTextInput(focus)) &&
            !(key->modifiers() & Qt::ControlModifier)) {
            // Accepting a ShortcutOverride tells Qt not to look for a shortcut, so the key arrives
            // as a normal KeyPress and is handled further down. With Ctrl held, or while typing in
            // a field, shortcuts work as before.
            event->accept();
            return false;
        }
    }
    // A drag on the panel moves it (or resizes it near an edge), except on
    // what takes presses itself (buttons, fields, and parts that say so: a
    // caption's text, its bookmark). The window manager's move starts only
    // once the pointer has moved: begun on a plain click, it would hold the
    // keyboard until a next click, and the panel's keys would go to it.
    if (event->type() == QEvent::MouseButtonPress && isWindow() && isFloatingPanel()) {
        // The filter also sees objects that are no widgets, such as the native window; for those
        // the cast gives null and no drag begins.
        auto* target = qobject_cast<QWidget*>(watched);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        m_dragFrom.reset();
        if (target && (target == this || isAncestorOf(target)) && mouse->button() == Qt::LeftButton &&
            !isTextInput(target) && !qobject_cast<QAbstractButton*>(target) &&
            !keepsMousePress(target, mouse->position().toPoint()))
            m_dragFrom = mouse->globalPosition().toPoint();
    }
    if (event->type() == QEvent::MouseMove && m_dragFrom && isWindow() && isFloatingPanel()) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The button may have been let go where no release reached this program. A move without it
        // therefore drops the remembered point instead of starting a drag.
        if (!(mouse->buttons() & Qt::LeftButton)) {
            m_dragFrom.reset();
        } else if ((mouse->globalPosition().toPoint() - *m_dragFrom).manhattanLength() >=
                   QApplication::startDragDistance()) {
            // The point is cleared as it is taken, so one press starts at most one move. With a
            // start distance of 10, going 6 right and 5 down adds up to 11 and starts it; 5 and 4
            // do not. The place of the press, not the present one, decides between moving and
            // resizing.
            const QPoint from = *std::exchange(m_dragFrom, std::nullopt);
            if (startSystemMoveOrResize(mapFromGlobal(from)))
                return true;
        }
    }
    if (event->type() == QEvent::MouseButtonRelease)
        m_dragFrom.reset();
    if (event->type() == QEvent::KeyPress && ownsKeyEvent()) {
        // Each press once: Qt hands it to the focus widget and its parents.
        QWidget* focus = QApplication::focusWidget();
        // If there is a focus widget, only its own delivery counts. Without one, the native window
        // or the window widget stands in for it. Handling the later deliveries as well would, for
        // example, toggle the sidebar twice and seem to do nothing.
        const bool first = focus ? watched == focus
                                 : watched == static_cast<QObject*>(window()->windowHandle()) || watched == window();
        if (first) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (handleKeyDown(key->key(), key->modifiers()))
                return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The window manager carries out the move or resize. False means that there is no native window
// yet or that the platform cannot do it, and the mouse event then goes on as usual.
bool StreamProjectEditorWin::startSystemMoveOrResize(const QPoint& at) {
    QWindow* handle = windowHandle();
    if (!handle)
        return false;
    constexpr int edge = 6;
    Qt::Edges edges;
    // The border is 6 pixels wide: on a panel 300 wide, x from 0 to 5 is the left edge and 294 to
    // 299 the right. In a corner two edges are set, so both sides are resized together.
    if (at.x() < edge)
        edges |= Qt::LeftEdge;
    if (at.x() >= width() - edge)
        edges |= Qt::RightEdge;
    if (at.y() < edge)
        edges |= Qt::TopEdge;
    if (at.y() >= height() - edge)
        edges |= Qt::BottomEdge;
    return edges ? handle->startSystemResize(edges) : handle->startSystemMove();
}

void StreamProjectEditorWin::changeEvent(QEvent* event) {
    // The same event comes when hideWindow() minimises the panel. The isMinimized() test below
    // keeps that one from ending the mini mode it belongs to.
    QWidget::changeEvent(event);
    // Without a tray the folded panel is minimised: brought back from the
    // desktop's task list, it leaves the mini mode.
    if (event->type() == QEvent::WindowStateChange && isWindow() && !isMinimized() && m_record->miniMode &&
        !QSystemTrayIcon::isSystemTrayAvailable())
        m_record->setMiniMode(false);
}

void StreamProjectEditorWin::contextMenuEvent(QContextMenuEvent* event) {
    if (!isFloatingPanel()) {
        QWidget::contextMenuEvent(event);
        return;
    }
    // The tiny panel has no toolbar: its way back, its fold and its close.
    QMenu menu(this);
    // The floating panel is on: taking the check off is the way back.
    QAction* back = menu.addAction(Texts::textFloatWindow());
    back->setObjectName(QStringLiteral("tinyBackToNormal"));
    back->setCheckable(true);
    back->setChecked(true);
    back->setToolTip(Texts::textSwitchBetweenNormalWindowOr());
    // Switching goes through the record, as with the toolbar button, so the window is rebuilt only
    // in a later turn and not while the menu is still open.
    connect(back, &QAction::triggered, this, [this] { m_record->switchWinMode(); });
    QAction* mini = menu.addAction(Texts::textMini(), this, [this] { m_record->setMiniMode(true); });
    mini->setObjectName(QStringLiteral("tinyMiniMode"));
    mini->setToolTip(Texts::textTemporarilyDocksAtTheMenuBarAndDisplaysTheLa());
    menu.setToolTipsVisible(true);
    menu.addSeparator();
    menu.addAction(MText::sysClose(), this, [this] {
        if (mayClose())
            performClose();
    });
    menu.exec(event->globalPos());
}

// ---- Frame memory ----------------------------------------------------------------------------

void StreamProjectEditorWin::storeTinyFrame(bool withSize) {
    // A hidden panel's frame is not the user's.
    if (m_applyingFrame || !isWindow() || m_record->winMode != RecordWinMode::tiny || m_record->miniMode ||
        !isVisible() || m_closed)
        return;
    // The frame is taken now, by value, and written in the next turn, outside the move or resize
    // event. If the window is deleted before that, the timer goes with it and nothing is written.
    const QRect frame = geometry();
    const QString projectId = m_projectId;
    QTimer::singleShot(0, this, [frame, projectId, withSize] {
        try {
            ObjectStore::write([&](WriteTxn& t) {
                t.modify<RProject>(projectId, [&](RProject& p) {
                    // Where positions are not known, geometry() gives no real place on the screen,
                    // so the stored position is left alone and only the size can change.
                    if (positionsKnown()) {
                        p.tinyWinX = frame.x();
                        p.tinyWinY = frame.y();
                    }
                    if (withSize) {
                        p.tinyWinWidth = frame.width();
                        p.tinyWinHeight = frame.height();
                    }
                });
            });
        } catch (const std::exception& e) {
            LogMan::app().error(QStringLiteral("the tiny window's frame was not stored: ") +
                                QString::fromUtf8(e.what()));
        }
    });
}

void StreamProjectEditorWin::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // A move stores the position and leaves the stored size as it is.
    storeTinyFrame(false);
}

void StreamProjectEditorWin::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A resize stores the position too, because dragging the left or top edge changes both.
    storeTinyFrame(true);
}

void StreamProjectEditorWin::paintEvent(QPaintEvent* event) {
    if (m_translucent) {
        QPainter painter(this);
        // Source mode replaces the pixels together with their alpha. With normal blending, each
        // repaint would add to the colour already there and the panel would grow more solid.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(rect(), m_background);
        return;
    }
    if (m_record->winMode == RecordWinMode::tiny) {
        // An opaque panel is filled by hand as well, since the caption colour can differ from the
        // palette colour Qt fills with.
        QPainter painter(this);
        painter.fillRect(rect(), m_background);
        return;
    }
    QWidget::paintEvent(event);
}

// ---- RecordWindow ----------------------------------------------------------------------------

bool StreamProjectEditorWin::hasMainWindow() const {
    return bool(m_services.tabHost);
}

bool StreamProjectEditorWin::isMainWindowTab() const {
    EditorTabHost* host = m_services.tabHost;
    // A page of the tab host can also sit in a separate window of the host. That is not a tab, so
    // windowOf() has to be empty, and the page has to be this very widget.
    return host && host->page(m_projectId) == this && !host->windowOf(m_projectId);
}

void StreamProjectEditorWin::moveOutOfMainWindowTabs() {
    EditorTabHost* host = m_services.tabHost;
    if (!host || !isMainWindowTab() || !host->takePage(m_projectId))
        return;
    // A widget given a new parent is hidden, even when it becomes a window. placeTopLevel()
    // therefore finds it hidden and does not show it; it is shown below, once its frame is set, so
    // it does not jump.
    setParent(nullptr, flagsFor(m_record->winMode));
    placeTopLevel(m_record->winMode);
    show();
    raise();
    activateWindow();
}

void StreamProjectEditorWin::addToMainWindowTabs() {
    EditorTabHost* host = m_services.tabHost;
    if (!host || isMainWindowTab())
        return;
    // Moved out by the main window's own command: its window brings it back.
    if (host->page(m_projectId) == this) {
        // The host still holds the page here, only in a window of its own, so the page is put back
        // instead of being opened a second time.
        host->attachPage(m_projectId);
        return;
    }
    // The normal frame is the normal window's (not the tiny panel's that is leaving).
    if (isWindow() && !(windowFlags() & Qt::Tool) && isVisible())
        WindowFrameAutosave::save(this, kFrameAutosaveName);
    // The window is hidden and loses its translucency before it becomes a page. An explicit hide()
    // outlasts the change of parent, hence the show() after openPage().
    hide();
    setAttribute(Qt::WA_TranslucentBackground, false);
    host->openPage(m_projectId, m_winTitle, this);
    show();
    if (QWidget* top = host->window()) {
        top->show();
        top->raise();
        top->activateWindow();
    }
}

QRect StreamProjectEditorWin::windowFrame() const {
    return geometry();
}

// A tab is left alone, since its geometry is set by the main window. Like windowFrame(), this
// works without the window manager's frame, so a value read there can be set here unchanged.
void StreamProjectEditorWin::setWindowFrame(const QRect& frame) {
    if (isWindow())
        setGeometry(frame);
}

void StreamProjectEditorWin::hideWindow() {
    if (!isWindow())
        return;
    // Without a tray there is no icon to come back from: the panel is minimised.
    if (QSystemTrayIcon::isSystemTrayAvailable())
        hide();
    else
        showMinimized();
}

void StreamProjectEditorWin::bringToFront() {
    if (isMainWindowTab()) {
        if (EditorTabHost* host = m_services.tabHost) {
            // The host has this page already, as isMainWindowTab() has just found, so no widget is
            // passed along.
            host->openPage(m_projectId, m_winTitle, nullptr);
            host->window()->raise();
            host->window()->activateWindow();
        }
        return;
    }
    // show() alone would leave a minimised window minimised, so its normal state is restored
    // first.
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

// This does not ask about a running recording; the callers do so with mayClose() where a person is
// closing. The close() below comes from the program, so closeEvent() does not ask either. After a
// project's deletion the window therefore closes without a question.
void StreamProjectEditorWin::performClose() {
    if (m_closed)
        return;
    // A page of the tab host (in a tab or in its window) closes through it.
    if (EditorTabHost* host = m_services.tabHost; host && host->page(m_projectId) == this) {
        host->closePage(m_projectId);
        return;
    }
    close();
}

void StreamProjectEditorWin::toggleFullScreen() {
    // For a tab this is the main window, so the key takes the whole main window full screen and
    // not the page alone.
    QWidget* top = window();
    if (top == this && isFloatingPanel()) {
        // The frameless panel is a tool window, which window managers need
        // not take full screen (openbox leaves it as it is): it covers its
        // screen by its own frame, and goes back to the frame it had.
        m_applyingFrame = true;
        if (m_tinyFrameBeforeFullScreen) {
            // The kept frame is given back and cleared in one step; its presence is what marks the
            // panel as covering the screen. The next toggle thus covers the screen again.
            setGeometry(*std::exchange(m_tinyFrameBeforeFullScreen, std::nullopt));
        } else if (const QScreen* shown = screen()) {
            m_tinyFrameBeforeFullScreen = geometry();
            setGeometry(shown->geometry());
            raise();
        }
        m_applyingFrame = false;
        return;
    }
    if (top->isFullScreen())
        top->showNormal();
    else
        top->showFullScreen();
}

bool StreamProjectEditorWin::coversScreen() const {
    // The panel covers its screen by its frame alone and Qt does not count it as full screen, so
    // both cases are asked.
    return m_tinyFrameBeforeFullScreen.has_value() || window()->isFullScreen();
}

void StreamProjectEditorWin::followMiniMode() {
    // The tray icon exists while the panel is folded, where a tray exists.
    if (m_record->miniMode && m_record->winMode == RecordWinMode::tiny && QSystemTrayIcon::isSystemTrayAvailable()) {
        // An icon that is there already is kept. The callback holds a QPointer and not a plain
        // pointer, so it does nothing if the window has gone.
        if (!m_mini)
            m_mini = std::make_unique<MiniStatusItem>(*m_record, [self = QPointer<StreamProjectEditorWin>(this)] {
                if (self && self->mayClose())
                    self->performClose();
            });
    } else {
        m_mini.reset();
    }
}

// ---- Closing ---------------------------------------------------------------------------------

bool StreamProjectEditorWin::mayClose() {
    // With nothing recording, or once shut down, closing needs no question. Otherwise the person's
    // answer is the result, so callers must ask before they begin to take anything apart.
    if (m_closed || !m_record->recording())
        return true;
    return MacOSKit::confirmWarning(Texts::textClosingWillStopTheRunningRecording(), MText::sysClose());
}

void StreamProjectEditorWin::closeEvent(QCloseEvent* event) {
    // The frame's close button is the person's: a recording is not stopped unasked.
    if (event->spontaneous() && !mayClose()) {
        // Ignoring the event keeps the window open. Only a close that comes from the window system
        // is asked about here; the program's own close() calls are not spontaneous.
        event->ignore();
        return;
    }
    // The closing order runs as the window goes (it is deleted on close, in a
    // later turn), so nothing that still holds its widgets sees them vanish.
    m_closeRequested = true;
    // Accepting leads, through WA_DeleteOnClose, to the destructor and so to shutDown(), where the
    // real work of closing is done.
    event->accept();
}

void StreamProjectEditorWin::shutDown() {
    if (m_closed)
        return;
    // This is set before anything else because the steps below hide and delete widgets. The event
    // filter, the delayed handlers and storeTinyFrame() see it and stay out.
    m_closed = true;
    LogMan::app().info(QStringLiteral("streamWin should close"));
    RecordViewModel& record = *m_record;
    if (record.winMode == RecordWinMode::tiny) {
        // Out of sight first: stopping may take a moment.
        hide();
        if (record.recording())
            record.stopRecording();
    } else {
        if (isWindow() && !(windowFlags() & Qt::Tool) && isVisible())
            WindowFrameAutosave::save(this, kFrameAutosaveName);
        if (record.recording())
            record.stopRecording();
    }
    // The recording has been stopped above while the record could still reach the editor. From
    // here on it must not, as the editor's owner releases its resources below.
    record.taskEditorViewModel = nullptr;
    if (record.miniMode)
        LogMan::app().trace(QStringLiteral("mini mode not save last layout"));
    else if (m_editor)
        m_editor->saveEditorLayout();
    // The record is shared and can outlive this window. Without this, signals from the release
    // steps below would still call handlers here.
    disconnect(m_record.get(), nullptr, this, nullptr);
    m_mini.reset();
    // The views go before the models they show.
    delete m_view;
    m_view = nullptr;
    m_projectEditor->releaseResources();
    // The two cases differ in how much the record gives up: after an opening from the sidebar only
    // its whisper context, otherwise its resources as a whole.
    if (m_isFromSidebar)
        record.dropWhisperContext();
    else
        record.releaseResources();
    // This undoes the setRecordWin() of the constructor, so that a record that lives on keeps no
    // pointer to a deleted window.
    record.setRecordWin(nullptr, nullptr);
    // When the destructor calls shutDown(), the object is already being destroyed, so a listener
    // may forget the window here but must not go on using it.
    emit closed();
}
