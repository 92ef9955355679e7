// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerwin/views/FloatingPreviewWin.h"

#include "playerwin/FloatingPreviewRules.h"

#include "editor/TaskEditorViewModel.h"
#include "editorwin/ProjectEditorViewModel.h"
#include "player/MPlayerViewModel.h"
#include "shared/LogMan.h"
#include "shared/WindowFrameAutosave.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include <cmath>

namespace {
// The resize correction waits this long after the last resize, so that a
// drag in progress is not fought.
constexpr int kCorrectionDelayMs = 120;

// Tests the prefix, so names such as "wayland-egl" count too. When this is true, applyResizeRule
// returns early and leaves the window at its given size.
bool keepsSizeAsGiven() {
    // Wayland does not let a client correct a size it was just given.
    return QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

// Rounds each side on its own, halves away from zero: 480.5 by 269.4 becomes 481 by 269. The
// result can therefore miss the exact aspect by a fraction of a pixel.
QSize rounded(QSizeF size) {
    return {int(std::lround(size.width())), int(std::lround(size.height()))};
}
} // namespace

FloatingPreviewView::FloatingPreviewView(VideoAreaServices services, ProjectEditorViewModel& projectEditor,
                                         TaskEditorViewModel& editor, MPlayerViewModel& player, QWidget* parent)
    : QWidget(parent), m_player(&player) {
    setObjectName(QStringLiteral("FloatingPreviewView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_area = new MPVPlayerView(std::move(services), projectEditor, editor, player, this);
    layout->addWidget(m_area);
}

// The aspect is read from the player on each call, unlike the window, which works with the copy
// taken in its constructor. An aspect of 0 skips the second pass.
void FloatingPreviewView::writePlayerSize(bool fit) {
    if (!m_player)
        return;
    const QSizeF size = FloatingPreviewRules::playerSize(QSizeF(width(), height()), m_player->aspectRate, fit);
    m_player->setViewWidth(size.width());
    m_player->setViewHeight(size.height());
    // Setting one side may move the other; the fit has the last word.
    if (fit && m_player->aspectRate != 0) {
        const QSizeF again = FloatingPreviewRules::playerSize(QSizeF(width(), height()), m_player->aspectRate, true);
        // Differences of up to half a unit are left alone, so the setters don't run again for mere
        // floating-point noise.
        if (std::abs(m_player->viewWidth() - again.width()) > 0.5 ||
            std::abs(m_player->viewHeight() - again.height()) > 0.5) {
            m_player->setViewWidth(again.width());
            m_player->setViewHeight(again.height());
        }
    }
}

void FloatingPreviewView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Until the first show m_appeared is false, so early layout sizes are written without the fit;
    // later resizes use it.
    writePlayerSize(m_appeared);
}

void FloatingPreviewView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Qt sends a show event each time the widget is shown again; the size write and the subtitle
    // reload below belong to the first one.
    if (m_appeared)
        return;
    m_appeared = true;
    writePlayerSize(false);
    // The player may be destroyed during the 300 ms wait, so the lambda holds a guarded pointer.
    // With this view as context, the timer is dropped if the view goes first.
    QPointer<MPlayerViewModel> player = m_player;
    QTimer::singleShot(300, this, [player] {
        if (player)
            player->reloadSubtitles(true);
    });
}

// The same key serves restore and save. Changing the suffix would leave frames saved earlier
// unfound.
QString FloatingPreviewWin::autosaveName(const QString& projectId) {
    return projectId + QStringLiteral(" Window A9");
}

// A top-level window that deletes itself on close, so it must be created with new. The aspect rate
// is copied once here; a later change in the player does not reach the window's size rules.
FloatingPreviewWin::FloatingPreviewWin(VideoAreaServices services, ProjectEditorViewModel& projectEditor,
                                       TaskEditorViewModel& editor, MPlayerViewModel& player)
    : QWidget(nullptr, Qt::Window | Qt::Tool | Qt::WindowStaysOnTopHint), m_projectEditor(&projectEditor),
      m_editor(&editor), m_aspectRate(player.aspectRate) {
    setObjectName(QStringLiteral("FloatingPreviewWin"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_autosaveName = autosaveName(projectEditor.project().projectId);
    // Starts from the current flag, so followFullScreenFlag acts on a flip after this point and
    // not on the first unrelated change signal.
    m_lastFullScreenFlag = editor.isFloatPreviewWindowFullScreen;
    LogMan::app().trace(QStringLiteral("=== FloatingPreviewWin Init === ") + m_autosaveName +
                        QStringLiteral(" ar ") + QString::number(m_aspectRate));
    setWindowTitle(QFileInfo(editor.project().fileName).completeBaseName());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_content = new FloatingPreviewView(std::move(services), projectEditor, editor, player, this);
    layout->addWidget(m_content);

    // True when a saved frame was found for this project. It is set nowhere else, so resizing
    // during this session does not change it.
    m_hasUserManuallySizedWindow = WindowFrameAutosave::restore(this, m_autosaveName);
    if (m_hasUserManuallySizedWindow) {
        const auto loose = FloatingPreviewRules::looseLimits();
        setMinimumSize(rounded(loose.minimum));
        setMaximumSize(rounded(loose.maximum));
    } else {
        const QRect visible = visibleScreenRect();
        std::optional<QRectF> screen;
        if (!visible.isEmpty())
            screen = QRectF(visible);
        const QSizeF first = FloatingPreviewRules::initialSize(QSizeF(player.viewWidth(), player.viewHeight()),
                                                               m_aspectRate, screen);
        // The limits come before resize(), which clamps to them. Without a usable aspect there is
        // no maximum, just the smallest width and height.
        if (const auto limits = FloatingPreviewRules::normalLimits(m_aspectRate)) {
            setMinimumSize(rounded(limits->minimum));
            setMaximumSize(rounded(limits->maximum));
        } else {
            setMinimumSize(int(FloatingPreviewRules::kMinWidth), int(FloatingPreviewRules::kMinHeightNoAspect));
        }
        resize(rounded(first));
        // Placed from size() and not from the computed size, because the limits may have altered
        // it. With no screen the position is left to the window system.
        if (screen)
            move(FloatingPreviewRules::positionNearRightEdge(*screen, QSizeF(size())).toPoint());
        QPointer<FloatingPreviewWin> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self)
                self->adjustWindowSizeAfterLoad();
        });
    }
    // Runs once the event loop turns, after construction. adjustWindowSizeAfterLoad passes false
    // for this flag itself, so it does not depend on which callback runs first.
    QTimer::singleShot(0, this, [this] {
        m_isInitializing = false;
        LogMan::app().trace(QStringLiteral("Initialization completed, aspect ratio constraints now enabled"));
    });

    // Each resize or move restarts this one timer: events at 0, 50 and 100 ms give a single
    // timeout at about 220 ms.
    m_saveFrame.setSingleShot(true);
    m_saveFrame.setInterval(kCorrectionDelayMs);
    connect(&m_saveFrame, &QTimer::timeout, this, [this] {
        // The correction precedes the save, so the stored frame has the corrected size.
        applyResizeRule();
        WindowFrameAutosave::save(this, m_autosaveName);
    });
    connect(&editor, &TaskEditorViewModel::changed, this, &FloatingPreviewWin::followFullScreenFlag);

    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WindowShortcut);
    // Esc works in two steps. While the flag is set, it clears it and emits changed, which brings
    // followFullScreenFlag to restore the frame; the window stays open. Otherwise the project
    // editor is told, or the window closes itself if that editor is gone.
    connect(esc, &QShortcut::activated, this, [this] {
        if (m_editor && m_editor->isFloatPreviewWindowFullScreen) {
            m_editor->isFloatPreviewWindowFullScreen = false;
            emit m_editor->changed();
            return;
        }
        if (m_projectEditor)
            m_projectEditor->toggleFloatingPreview(true);
        else
            close();
    });
}

FloatingPreviewWin::~FloatingPreviewWin() {
    LogMan::app().trace(QStringLiteral("-- Window deinit"));
}

// Leaves out panels and docks. With no screen the rectangle is empty, and callers must test for
// that.
QRect FloatingPreviewWin::visibleScreenRect() const {
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void FloatingPreviewWin::applyResizeRule() {
    if (m_correcting || m_isMaximized || keepsSizeAsGiven() || !isVisible())
        return;
    const QSizeF now(size());
    const QSizeF target = FloatingPreviewRules::windowWillResize(
        {now, m_aspectRate, 0, m_isInitializing, m_hasUserManuallySizedWindow});
    const QSize wanted = rounded(target);
    // Rounding alone can cause a one-pixel difference, so it counts as a match. Wanting 400 by 285
    // at 401 by 284 changes nothing; at 400 by 290 it resizes.
    if (std::abs(wanted.width() - width()) <= 1 && std::abs(wanted.height() - height()) <= 1)
        return;
    // One correction; the resize it causes is not corrected again.
    m_correcting = true;
    resize(wanted);
    // The corrected resize restarts the 120 ms save timer, whose timeout falls inside this 240 ms
    // hold; that timeout then saves without correcting.
    QTimer::singleShot(kCorrectionDelayMs * 2, this, [this] { m_correcting = false; });
}

void FloatingPreviewWin::adjustWindowSizeAfterLoad() {
    if (m_aspectRate <= 0) {
        LogMan::app().trace(QStringLiteral("No aspect rate, skipping adjustment"));
        return;
    }
    const QSizeF target =
        FloatingPreviewRules::windowWillResize({QSizeF(size()), m_aspectRate, 0, false, m_hasUserManuallySizedWindow});
    // The height alone decides, but both sides are then set.
    if (std::abs(target.height() - height()) > FloatingPreviewRules::kHeightTolerance)
        resize(rounded(target));
}

void FloatingPreviewWin::followFullScreenFlag() {
    if (!m_editor || m_editor->isFloatPreviewWindowFullScreen == m_lastFullScreenFlag)
        return;
    m_lastFullScreenFlag = m_editor->isFloatPreviewWindowFullScreen;
    setMaximized(m_lastFullScreenFlag);
}

void FloatingPreviewWin::setMaximized(bool maximize) {
    // Also protects m_savedFrame: a second maximize would overwrite it with the maximized
    // geometry.
    if (maximize == m_isMaximized)
        return;
    if (maximize) {
        m_savedFrame = geometry();
        const QRect visible = visibleScreenRect();
        if (!visible.isEmpty()) {
            // The title sits outside the content here: the frame around the
            // content is fitted into the screen, the content placed inside it.
            const int tb = std::max(0, frameGeometry().height() - geometry().height());
            QRectF target(visible);
            if (m_aspectRate > 0)
                target = FloatingPreviewRules::maximizedFrame(QRectF(visible), m_aspectRate, tb);
            // setGeometry clamps to the size limits, so they are lifted before the window can fill
            // the screen.
            setMinimumSize(0, 0);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            // With no aspect, a 1920 by 1040 area at the origin and a 30-pixel title, the content
            // starts at y 30 and is 1010 high, ending at 1040.
            setGeometry(QRect(int(std::lround(target.x())), int(std::lround(target.y())) + tb,
                              int(std::lround(target.width())), int(std::lround(target.height())) - tb));
        }
    } else if (m_savedFrame) {
        setGeometry(*m_savedFrame);
        LogMan::app().trace(QStringLiteral("Window restored to frame"));
    }
    m_isMaximized = maximize;
}

void FloatingPreviewWin::resizeToMinPreviewSize() {
    const double height = FloatingPreviewRules::minPreviewHeight(m_aspectRate, 0);
    // A minimum above the target size would clamp the call below, so it is dropped first.
    if (minimumWidth() > FloatingPreviewRules::kMinWidth || minimumHeight() > height)
        setMinimumSize(0, 0);
    setGeometry(QRect(x(), y(), int(FloatingPreviewRules::kMinWidth), int(std::lround(height))));
}

void FloatingPreviewWin::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_saveFrame.start();
}

void FloatingPreviewWin::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // Moves are saved through the same timer; the resize rule runs too, but finds nothing to do
    // when the size already fits.
    m_saveFrame.start();
}

void FloatingPreviewWin::keyPressEvent(QKeyEvent* event) {
    QWidget::keyPressEvent(event);
}

void FloatingPreviewWin::closeEvent(QCloseEvent* event) {
    if (m_closed) {
        event->accept();
        return;
    }
    // Set before the project editor is called, so a close that comes back from there is accepted
    // at once and not run twice.
    m_closed = true;
    // The frame is saved right here, so a move within the last 120 ms is kept and no pending
    // timeout is needed.
    m_saveFrame.stop();
    WindowFrameAutosave::save(this, m_autosaveName);
    // The video goes back to the editor on the next turn of the event loop
    // (its menus may be in a list someone is walking now).
    if (m_content) {
        m_content->hide();
        m_content->deleteLater();
        m_content = nullptr;
    }
    // Told only while it still holds this window, so a different preview is not closed by mistake.
    if (m_projectEditor && m_projectEditor->floatingPreviewWin() == this)
        m_projectEditor->closeFloatingPreview();
    event->accept();
}
