// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerwin/views/QuickPreviewWin.h"

#include "playerwin/QuickPlayControlViewModels.h"
#include "playerwin/views/QuickMPVPlayerView.h"

#include "editor/TaskEditorViewModel.h"
#include "player/MPlayerViewModel.h"
#include "player/PlayerCore.h"
#include "settings/SettingsKeys_Export.h"
#include "shared/LogMan.h"
#include "shared/WindowFrameAutosave.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

namespace {

// The resize correction waits this long after the last resize, so that a
// drag in progress is not fought.
constexpr int kQuickCorrectionDelayMs = 120;
// After leaving full screen the window settles this long before it is sized again.
constexpr int kQuickExitSettleMs = 300;

// Matches by prefix, so platform names such as wayland-egl count too. applyResizeRule leaves the
// size alone when this is true.
bool quickKeepsSizeAsGiven() {
    // Wayland does not let a client correct a size it was just given.
    return QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

// Rounds to the nearest pixel: 639.6 becomes 640, where a plain cast would give 639.
QSize quickRounded(QSizeF size) {
    return {int(std::lround(size.width())), int(std::lround(size.height()))};
}

// Position and size are rounded separately, so the far edge may shift by a pixel: x 10.5 with
// width 100.5 gives 11 and 101, ending at 112 instead of 111.
QRect quickRounded(const QRectF& rect) {
    return {int(std::lround(rect.x())), int(std::lround(rect.y())), int(std::lround(rect.width())),
            int(std::lround(rect.height()))};
}

QString quickSizeText(QSizeF size) {
    return QString::number(size.width()) + QStringLiteral(" x ") + QString::number(size.height());
}

// The player's size, height first: the player keeps a non-editor view at its
// aspect when only the height changes, and the window wants exactly this size.
void writeQuickPlayerSize(MPlayerViewModel& player, QSizeF size) {
    player.setViewHeight(size.height());
    player.setViewWidth(size.width());
}

} // namespace

// --- QuickPreviewView ---------------------------------------------------------------------------

QuickPreviewView::QuickPreviewView(QuickPlayControlViewModels& bundle, RemoteImageCache* images,
                                   std::function<bool()> isFullScreen, QWidget* parent)
    : QWidget(parent), m_editor(bundle.taskEditorViewModel()), m_player(bundle.playerViewModel()),
      m_isFullScreen(std::move(isFullScreen)) {
    setObjectName(QStringLiteral("QuickPreviewView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_playerView = new QuickMPVPlayerView(bundle, images, this);
    layout->addWidget(m_playerView);
    // Without an editor the view follows no transitions, and updatePlayerSize returns early.
    if (m_editor) {
        // Starts from the present flag, so the first change signal is not mistaken for the end of
        // a transition.
        m_lastTransitioning = m_editor->isQuickPreviewWindowFullScreenTransitioning;
        connect(m_editor, &TaskEditorViewModel::changed, this, [this] {
            if (!m_editor)
                return;
            // A full-screen transition has just ended.
            const bool transitioning = m_editor->isQuickPreviewWindowFullScreenTransitioning;
            // The signal covers other changes of the editor too, so the end is recognised by the
            // flag going from true to false. Resizes during the transition were skipped, and this
            // is where the size is caught up.
            const bool ended = m_lastTransitioning && !transitioning;
            m_lastTransitioning = transitioning;
            if (ended)
                updatePlayerSize();
        });
    }
}

// Fills the view with the player in a normal window. It writes nothing during a transition or when
// the rules return no size, as the window then sets the player's size through
// updatePlayerViewSizeToMatchWindow.
void QuickPreviewView::updatePlayerSize() {
    if (!m_player || !m_editor)
        return;
    const QSizeF container(width(), height());
    const bool transitioning = m_editor->isQuickPreviewWindowFullScreenTransitioning;
    // Asked anew on each call, because the window changes its state during this view's life.
    // Without a callback the view counts as windowed.
    const bool fullScreen = m_isFullScreen && m_isFullScreen();
    LogMan::app().trace(QStringLiteral("[QuickPreviewView] updatePlayerSize called"));
    LogMan::app().trace(QStringLiteral("[QuickPreviewView]   Container size: ") + quickSizeText(container));
    const auto size = QuickPreviewRules::contentPlayerSize(container, fullScreen, transitioning);
    if (transitioning) {
        LogMan::app().trace(QStringLiteral("[QuickPreviewView]   Skipping update - fullscreen transitioning"));
        return;
    }
    if (!size) {
        LogMan::app().trace(
            QStringLiteral("[QuickPreviewView]   Fullscreen mode - let QuickPreviewWin control the size"));
        return;
    }
    LogMan::app().trace(QStringLiteral("[QuickPreviewView]   Non-fullscreen mode - fill container"));
    writeQuickPlayerSize(*m_player, *size);
}

void QuickPreviewView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    updatePlayerSize();
}

void QuickPreviewView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A window can be shown again, for example after being minimised; the first sizing and the
    // subtitle reload are done once.
    if (m_appeared)
        return;
    m_appeared = true;
    updatePlayerSize();
    // The timer holds a guarded pointer, since the player may be gone before the 300 ms are over.
    // If the view goes first, the timer does not fire.
    QPointer<MPlayerViewModel> player = m_player;
    QTimer::singleShot(300, this, [player] {
        if (player)
            player->reloadSubtitles(true);
    });
}

// --- QuickPreviewWin ----------------------------------------------------------------------------

QString QuickPreviewWin::autosaveName(const QString& projectId) {
    // The key under which the frame is stored, one per project: id "p1" gives "p1 Window A9".
    // Changing the suffix would make restore miss the frames saved so far.
    return projectId + QStringLiteral(" Window A9");
}

// The order matters: the frame is restored or calculated first, then the size limits are set, and
// the adjustment to the video waits for the event loop. The key filter goes in last, when the
// parts it relies on exist.
QuickPreviewWin::QuickPreviewWin(QuickPlayControlViewModels& bundle, QuickPreviewServices services)
    : QWidget(nullptr, Qt::Window), m_bundle(bundle), m_services(std::move(services)),
      m_editor(bundle.taskEditorViewModel()), m_player(bundle.playerViewModel()) {
    setObjectName(QStringLiteral("QuickPreviewWin"));
    // Qt deletes the window after an accepted close, so it has to be created with new and not be
    // used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    // Zero stands for an unknown aspect; adjustWindowSizeAfterLoad then does nothing.
    m_aspectRate = m_player ? m_player->aspectRate : 0;
    m_autosaveName = autosaveName(bundle.project().projectId);
    // Takes the present request as the starting point, so the first change signal does not toggle
    // full screen by itself.
    if (m_editor)
        m_lastFullScreenRequest = m_editor->isQuickPreviewWindowFullScreen();
    // Drops only the last suffix: "talk.final.mp4" becomes "talk.final". A name like ".mp4" leaves
    // nothing, and the full name is used instead.
    const QString title = QFileInfo(bundle.project().fileName).completeBaseName();
    setWindowTitle(title.isEmpty() ? bundle.project().fileName : title);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_content = new QuickPreviewView(bundle, m_services.images, [this] { return m_isInFullScreen; }, this);
    layout->addWidget(m_content);

    // No restorable frame counts as a first opening. The flag is used again in
    // adjustWindowSizeAfterLoad, where a new window is centred and a restored one keeps its top.
    m_isFirstTimeOpen = !WindowFrameAutosave::restore(this, m_autosaveName);
    if (m_isFirstTimeOpen) {
        const QRectF first = QuickPreviewRules::initialRect(m_aspectRate, visibleScreen());
        LogMan::app().trace(QStringLiteral("Calculated initial frame for new window: ") +
                            quickSizeText(first.size()));
        setGeometry(quickRounded(first));
    } else {
        LogMan::app().trace(QStringLiteral("Using saved frame - parsed rect: ") + quickSizeText(QSizeF(size())));
    }
    LogMan::app().trace(QStringLiteral("Setting up normal constraints for new window"));
    setupWindowConstraints();

    QPointer<QuickPreviewWin> self(this);
    // Runs on the next turn of the event loop, after the constructor has finished with the frame,
    // the limits and the connections.
    QTimer::singleShot(0, this, [self] {
        if (self)
            self->adjustWindowSizeAfterLoad();
    });

    // Each move or resize restarts this single-shot timer, so a drag that sends dozens of events
    // ends in one correction and one save, 120 ms after the last of them.
    m_saveFrame.setSingleShot(true);
    m_saveFrame.setInterval(kQuickCorrectionDelayMs);
    // The timer may have been started just before full screen began, so the state is tested again
    // when it fires. The correction comes before the save, so that the stored frame follows the
    // rule.
    connect(&m_saveFrame, &QTimer::timeout, this, [this] {
        if (m_isInFullScreen || m_isFullScreenTransitioning)
            return;
        applyResizeRule();
        WindowFrameAutosave::save(this, m_autosaveName);
    });
    // The signal is a general one; followEditorFlags picks out the changes of the full-screen
    // request.
    if (m_editor)
        connect(m_editor, &TaskEditorViewModel::changed, this, &QuickPreviewWin::followEditorFlags);

    auto* close = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this);
    // Works whichever widget of this window has the focus, but not from other windows.
    close->setContext(Qt::WindowShortcut);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    // The window's keys go first, whichever of its parts has the focus.
    qApp->installEventFilter(this);
}

QuickPreviewWin::~QuickPreviewWin() {
    // Covers a window destroyed without closeEvent. After a normal close the filter is already
    // gone, and Qt ignores the second removal.
    qApp->removeEventFilter(this);
    LogMan::app().trace(QStringLiteral("-- QuickPreviewWin deinit"));
}

// The primary screen's area without taskbars and docks. An empty result means no usable screen,
// and the rules are given that as it is.
std::optional<QRectF> QuickPreviewWin::visibleScreen() const {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    const QRect visible = screen->availableGeometry();
    if (visible.isEmpty())
        return std::nullopt;
    return QRectF(visible);
}

// Called at construction and again after full screen, because entering full screen lifts both
// limits.
void QuickPreviewWin::setupWindowConstraints() {
    const auto limits = QuickPreviewRules::sizeLimits(m_aspectRate, visibleScreen());
    if (!limits) {
        // Without a video size the limits are whatever they were; after full
        // screen they were lifted.
        if (minimumWidth() == 0 && maximumWidth() == QWIDGETSIZE_MAX)
            setMinimumSize(0, 0);
        return;
    }
    LogMan::app().trace(QStringLiteral("=== setupWindowConstraints === min ") + quickSizeText(limits->minimum) +
                        QStringLiteral(", max ") + quickSizeText(limits->maximum) + QStringLiteral(", aspectRate: ") +
                        QString::number(m_aspectRate));
    setMinimumSize(quickRounded(limits->minimum));
    setMaximumSize(quickRounded(limits->maximum));
}

void QuickPreviewWin::adjustWindowSizeAfterLoad() {
    LogMan::app().trace(QStringLiteral("=== adjustWindowSizeAfterLoad === isFirstTimeOpen ") +
                        QString::number(m_isFirstTimeOpen) + QStringLiteral(" ar ") + QString::number(m_aspectRate));
    if (m_aspectRate <= 0) {
        LogMan::app().trace(QStringLiteral("  No aspect rate, skipping adjustment"));
        return;
    }
    // An empty result means the frame already fits; otherwise it is the whole new frame, position
    // included.
    const auto frame = QuickPreviewRules::adjustAfterLoad(QRectF(geometry()), m_aspectRate, 0, m_isFirstTimeOpen,
                                                          visibleScreen());
    if (!frame) {
        LogMan::app().trace(QStringLiteral("No size adjustment needed"));
        return;
    }
    LogMan::app().trace((m_isFirstTimeOpen ? QStringLiteral("First time open - setting centered frame: ")
                                           : QStringLiteral("Saved frame exists - keeping top position: ")) +
                        quickSizeText(frame->size()));
    // setGeometry causes a resize, which starts the 120 ms timer that calls applyResizeRule. The
    // flag stays on for 240 ms, so that call finds it set and leaves the new frame alone.
    m_correcting = true;
    setGeometry(quickRounded(*frame));
    QTimer::singleShot(kQuickCorrectionDelayMs * 2, this, [this] { m_correcting = false; });
}

// Corrects the size after the user has finished resizing, as the timer calls it once the events
// have stopped. It changes nothing while another correction is settling, while the window is
// hidden, or in and around full screen.
void QuickPreviewWin::applyResizeRule() {
    if (m_correcting || quickKeepsSizeAsGiven() || !isVisible() || m_isInFullScreen || m_isFullScreenTransitioning)
        return;
    const QSizeF target = QuickPreviewRules::windowWillResize(
        {QSizeF(size()), m_aspectRate, 0, m_isInFullScreen, m_isFullScreenTransitioning, visibleScreen()});
    const QSize wanted = quickRounded(target);
    // A difference of one pixel is accepted, since rounding alone can cause it. For a wanted 800 x
    // 450, a window of 801 x 450 stays and one of 802 x 450 is resized.
    if (std::abs(wanted.width() - width()) <= 1 && std::abs(wanted.height() - height()) <= 1)
        return;
    LogMan::app().trace(QStringLiteral("windowWillResize finalSize: ") + quickSizeText(target));
    // One correction; the resize it causes is not corrected again.
    m_correcting = true;
    resize(wanted);
    QTimer::singleShot(kQuickCorrectionDelayMs * 2, this, [this] { m_correcting = false; });
}

// Uses the content's size, or the window's own once closeEvent has deleted the content. In full
// screen with a known aspect the rules turn it into the player's size.
QSizeF QuickPreviewWin::playerSizeForWindow() const {
    const QSizeF content = m_content ? QSizeF(m_content->width(), m_content->height()) : QSizeF(size());
    if (m_isInFullScreen && m_player && m_player->aspectRate > 0)
        return QuickPreviewRules::fullScreenPlayerSize(content, m_player->aspectRate);
    return content;
}

// The size is worked out now and written on the next turn of the event loop, outside the resize or
// state change that asked for it. The player is checked again then, as it may have gone in the
// meantime.
void QuickPreviewWin::updatePlayerViewSizeToMatchWindow() {
    const QSizeF target = playerSizeForWindow();
    LogMan::app().trace(QStringLiteral("Updating player view size to match window: ") + quickSizeText(target) +
                        QStringLiteral(" fullScreen ") + QString::number(m_isInFullScreen));
    QPointer<MPlayerViewModel> player = m_player;
    QTimer::singleShot(0, this, [player, target] {
        if (!player) {
            LogMan::app().trace(QStringLiteral("  [async] playerViewModel is nil, skipping update"));
            return;
        }
        writeQuickPlayerSize(*player, target);
    });
}

// Keeps the window's flag and the editor's in step. The change signal goes out only when the
// editor's flag really changes; QuickPreviewView uses it to notice the end of a transition.
void QuickPreviewWin::setTransitioning(bool on) {
    m_isFullScreenTransitioning = on;
    if (m_editor && m_editor->isQuickPreviewWindowFullScreenTransitioning != on) {
        m_editor->isQuickPreviewWindowFullScreenTransitioning = on;
        emit m_editor->changed();
    }
}

void QuickPreviewWin::followEditorFlags() {
    if (!m_editor)
        return;
    // Every change of the request toggles, whatever its value.
    const bool request = m_editor->isQuickPreviewWindowFullScreen();
    if (request == m_lastFullScreenRequest)
        return;
    // Stored before toggling, because setTransitioning emits the same change signal and so enters
    // this method again. The nested call then finds the request unchanged and returns instead of
    // toggling a second time.
    m_lastFullScreenRequest = request;
    LogMan::app().trace(QStringLiteral("$isQuickPreviewWindowFullScreen -> ") + QString::number(request));
    toggleFullScreen();
}

// Entering and leaving are both finished elsewhere, in fullScreenEntered and fullScreenLeft. Those
// are reached through changeEvent or, when no state change was delivered, directly from here.
void QuickPreviewWin::toggleFullScreen() {
    if (isFullScreen() || m_isInFullScreen) {
        LogMan::app().trace(QStringLiteral("Window will exit full screen"));
        // Set before the state changes, so the resize events that follow neither resize the player
        // nor start a save.
        setTransitioning(true);
        showNormal();
        // Platforms that change the state without telling still leave it.
        if (!isFullScreen() && m_isInFullScreen)
            fullScreenLeft();
        return;
    }
    LogMan::app().trace(QStringLiteral("Window will enter full screen"));
    // Taken before anything changes; fullScreenLeft may put this frame back, and the timer below
    // compares against it.
    m_windowedFrame = geometry();
    // Set ahead of showFullScreen, so changeEvent knows the window asked for this itself and does
    // not treat it as the window manager's doing.
    m_isInFullScreen = true;
    setTransitioning(true);
    // The limits kept for the windowed state would stop the window from covering the screen;
    // setupWindowConstraints restores them after leaving.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    showFullScreen();
    // If changeEvent has already run during showFullScreen, the transition flag is off and the
    // entry is not completed twice.
    if (isFullScreen() && m_isFullScreenTransitioning)
        fullScreenEntered();
    // Without a window manager nobody fills the screen: the window does.
    QPointer<QuickPreviewWin> self(this);
    QTimer::singleShot(kQuickExitSettleMs, this, [self] {
        // Acts only if the window is still in full screen and its frame has not changed in 300 ms,
        // which shows that nothing has enlarged it.
        if (!self || !self->isFullScreen() || self->geometry() != self->m_windowedFrame)
            return;
        if (QScreen* screen = self->screen())
            self->setGeometry(screen->geometry());
    });
}

void QuickPreviewWin::fullScreenEntered() {
    LogMan::app().trace(QStringLiteral("=== Window did enter full screen ==="));
    m_isInFullScreen = true;
    // The flag goes off first. The view then hears the end of the transition but leaves a
    // full-screen player alone, and the next line sets the size for the screen.
    setTransitioning(false);
    updatePlayerViewSizeToMatchWindow();
    LogMan::app().trace(QStringLiteral("Fullscreen enter transition completed"));
}

void QuickPreviewWin::fullScreenLeft() {
    LogMan::app().trace(QStringLiteral("Window did exit full screen"));
    // Cleared at once, while the transition flag covers the 300 ms until the frame has settled.
    // Resizes in that time are ignored and no frame is saved.
    m_isInFullScreen = false;
    m_isFullScreenTransitioning = true;
    QPointer<QuickPreviewWin> self(this);
    QTimer::singleShot(kQuickExitSettleMs, this, [self] {
        if (!self)
            return;
        // Without a window manager the frame from before comes back here.
        if (QScreen* screen = self->screen(); screen && self->geometry() == screen->geometry() &&
                                              self->m_windowedFrame.isValid())
            self->setGeometry(self->m_windowedFrame);
        // The limits return only after the frame is back, since setting them on a window still
        // covering the screen would shrink it. The player's size comes last, when the window has
        // its final one.
        self->setupWindowConstraints();
        self->setTransitioning(false);
        self->updatePlayerViewSizeToMatchWindow();
        LogMan::app().trace(QStringLiteral("Fullscreen exit transition completed"));
    });
}

void QuickPreviewWin::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // This event also comes for minimising and maximising. With neither full-screen state
    // involved, both branches are passed over, and a repeated report of a settled full screen does
    // nothing either.
    const bool full = windowState().testFlag(Qt::WindowFullScreen);
    if (full && (!m_isInFullScreen || m_isFullScreenTransitioning)) {
        if (!m_isInFullScreen) {
            // The window manager put it there by itself.
            m_isInFullScreen = true;
            setMinimumSize(0, 0);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
        fullScreenEntered();
    } else if (!full && m_isInFullScreen) {
        fullScreenLeft();
    }
}

// Returns true when the key stands for an action, even if the player or editor it needs is
// missing, and the key then goes no further. Keys without an action return false and reach the
// focused widget.
bool QuickPreviewWin::handleKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    using QuickPreviewRules::KeyAction;
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    const bool command = modifiers.testFlag(Qt::ControlModifier);
    // Handed to the rules because the meaning of a key may depend on whether the floating box is
    // open.
    const bool floatingBox = m_editor && m_editor->isQuickPreviewWindowFloatingControlBox();
    const KeyAction action = QuickPreviewRules::keyAction({key, shift, command, floatingBox});
    if (action == KeyAction::none)
        return false;
    MPlayerViewModel* player = m_player;
    TaskEditorViewModel* editor = m_editor;
    switch (action) {
    case KeyAction::togglePlayPause:
        if (player)
            player->togglePlayPause();
        break;
    case KeyAction::faster:
    case KeyAction::slower:
        if (editor) {
            // The argument is true for slower. The speed shown on the video is read after the
            // step, so it is the new one.
            editor->stepPlaybackSpeed(action == KeyAction::slower);
            if (player)
                player->showOSD(QString::number(editor->currentSpeed, 'f', 1));
        }
        break;
    case KeyAction::subtitleBigger:
    case KeyAction::subtitleSmaller:
        // The step function is an optional service and may be empty. The message shows the stored
        // scale, read after the step has been made.
        if (m_services.stepSubtitleSize)
            m_services.stepSubtitleSize(action == KeyAction::subtitleBigger);
        if (player)
            player->showOSD(QString::number(SettingsStore::read(SettingsKey::embed_st_font_scale), 'f', 1));
        break;
    case KeyAction::reloadSubtitles:
        if (player)
            player->loadProjectSubtitles();
        break;
    case KeyAction::seekForward:
    case KeyAction::seekBackward:
        // No seeking while a file is still loading. The target is the current second plus the
        // rules' step, which depends on the direction and on Shift.
        if (player && !player->player().info().fileLoading)
            player->player().seekToSeconds(player->current().second() + QuickPreviewRules::seekStep(action, shift));
        break;
    case KeyAction::hideFloatingBox:
        if (editor)
            editor->setQuickPreviewWindowFloatingControlBox(false);
        break;
    case KeyAction::toggleFullScreen:
        toggleFullScreen();
        break;
    case KeyAction::none:
        break;
    }
    return true;
}

// The filter sits on the application and sees events for all its objects. It takes only key
// presses for widgets of this window; menus and other popups are windows of their own, so their
// keys pass.
bool QuickPreviewWin::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (handleKeyDown(key->key(), key->modifiers()))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void QuickPreviewWin::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LogMan::app().trace(QStringLiteral("=== Window did resize - new frame: ") + quickSizeText(QSizeF(size())) +
                        QStringLiteral(" ==="));
    // The size is still changing here; fullScreenEntered or fullScreenLeft sets the player's size
    // once the transition is over.
    if (m_isFullScreenTransitioning) {
        LogMan::app().trace(QStringLiteral("Skipping resize update during fullscreen transition"));
        return;
    }
    if (!m_player) {
        LogMan::app().trace(QStringLiteral("Window resized - but playerViewModel is nil"));
        return;
    }
    updatePlayerViewSizeToMatchWindow();
    // Also started by a resize in full screen, where the timer's own test then drops the save.
    m_saveFrame.start();
}

void QuickPreviewWin::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // Moving does not affect the player; it only schedules the save of the new position.
    if (!m_isInFullScreen && !m_isFullScreenTransitioning)
        m_saveFrame.start();
}

void QuickPreviewWin::closeEvent(QCloseEvent* event) {
    event->accept();
    // A window may be closed more than once before Qt deletes it, and the sequence below must run
    // a single time.
    if (m_closed)
        return;
    m_closed = true;
    // The pending save is dropped because the frame is saved directly below; a move made less than
    // 120 ms before closing is still kept.
    m_saveFrame.stop();
    // From here on, key presses must not reach the models that are about to be released.
    qApp->removeEventFilter(this);
    // A full-screen frame is not stored, so the next opening finds the last windowed one.
    if (!m_isInFullScreen && !m_isFullScreenTransitioning)
        WindowFrameAutosave::save(this, m_autosaveName);
    // The views go before the close sequence releases the models they show
    // (nothing of them is on the stack here: the video's menu closes the
    // window after it has gone).
    delete std::exchange(m_content, nullptr);
    // The content pointer is already null at this point, which playerSizeForWindow allows for.
    m_bundle.closeQuickPreview(false);
}
