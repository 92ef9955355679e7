// SPDX-License-Identifier: GPL-3.0-or-later
#include "waveform/views/WaveformEnergyView.h"

#include "editor/TaskEditorViewModel.h"
#include "platform/settings/SettingsStore.h"
#include "player/MPlayerViewModel.h"
#include "settings/SettingsKeys_Editor.h"
#include "velkkit/KitSettingsKeys.h"
#include "waveform/EditorWaveform.h"
#include "waveform/WaveformTrace.h"
#include "waveform/views/WaveformAccessible.h"
#include "waveform/views/WaveformCanvas.h"
#include "waveform/views/WaveformToolbar.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <cmath>

using namespace WaveformGeometry;

namespace {
// The strip's height with one row of standard controls in it.
constexpr int toolbarStripHeight = 38;

// Runs the change on the view's thread for as long as the view lives.
template <class Key, class Apply> void observeKey(const Key& key, WaveformEnergyView* view, Apply apply) {
    // The guard is tested twice because Qt::AutoConnection calls at once on the view's thread but
    // queues the call from another one. The view can be gone before a queued call runs.
    const QPointer<WaveformEnergyView> guard(view);
    SettingsStore::observe(key, {}, [guard, apply](const SettingsChange<typename Key::Value>& change) {
        if (!guard)
            return;
        const auto value = change.newValue;
        QMetaObject::invokeMethod(
            guard.data(),
            [guard, apply, value] {
                if (guard)
                    apply(*guard, value);
            },
            Qt::AutoConnection);
    }).tieToLifetime(view);
}
} // namespace

// The list is built on the first call and then shared, so the returned reference stays valid for
// later use.
const QStringList& WaveformEnergyView::scenesCutThresholds() {
    static const QStringList thresholds{QStringLiteral("0.2"), QStringLiteral("0.3"), QStringLiteral("0.4"),
                                        QStringLiteral("0.5")};
    return thresholds;
}

// m_painter is built from m_images, so m_images must stay declared ahead of it in the class. The
// scroll mark and load state start at their present values, so that the first changed signals are
// not mistaken for a new mark or a new load.
WaveformEnergyView::WaveformEnergyView(TaskEditorViewModel& editor, EditorWaveform& waveform, MPlayerViewModel* player,
                                       double maxHeight, QWidget* parent)
    : QWidget(parent), m_editor(editor), m_waveform(waveform), m_player(player), m_maxHeight(maxHeight),
      m_dragable(SettingsStore::read(SettingsKey::waveform_dragable)),
      m_denoise(SettingsStore::read(SettingsKey::waveform_denoise)),
      m_themeLight(SettingsStore::read(SettingsKey::color_scheme_light)),
      m_scrollSensitivity(SettingsStore::read(SettingsKey::waveform_scroll_sensitivity)),
      m_sceneCutControl(SettingsStore::read(SettingsKey::waveform_scene_cut_control)), m_painter(m_images),
      m_drawnZoom(waveform.zoomScale()), m_lastScrollMark(editor.updateWaveformScrollViewMark4UI),
      m_lastLoadState(waveform.loadState()) {
    setObjectName(QStringLiteral("WaveformEnergyView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("waveformToolbar"));
    strip->setAttribute(Qt::WA_StyledBackground);
    // The id selector keeps the tint on the strip; a rule without it would also reach the controls
    // inside.
    strip->setStyleSheet(QStringLiteral("#waveformToolbar { background-color: rgba(142, 142, 147, 26); }"));
    strip->setMinimumHeight(toolbarStripHeight);
    m_toolbar = new QHBoxLayout(strip);
    m_toolbar->setContentsMargins(12, 8, 12, 8);
    column->addWidget(strip);
    m_toolbarItems = new WaveformToolbar(*this, editor, waveform, player, strip);
    m_toolbar->addWidget(m_toolbarItems);

    m_canvas = new WaveformCanvas(maxHeight + timeTextHeight, this);
    // Each paint asks scene() for the state of that moment, so nothing is pushed to the canvas: a
    // change only has to call repaint().
    m_canvas->setPainter([this](QPainter& painter, const QRectF& clip, double viewWidth) {
        m_painter.paint(painter, scene(), clip, viewWidth);
    });
    // Without tracking, Qt reports moves only while a button is held, and the last pointer
    // position would not follow a hovering mouse. Both calls go to the viewport because that is
    // the widget which receives the mouse events of a scroll area.
    m_canvas->viewport()->setMouseTracking(true);
    m_canvas->viewport()->installEventFilter(this);
    column->addWidget(m_canvas);
    column->addStretch();
    // The user's own scrolling is written to the same field that the follow check, the wheel and
    // the canvas drag read, so they continue from where the user left the view.
    connect(m_canvas, &WaveformCanvas::userScrolled, this,
            [this](double fraction) { m_lastScrollPosition = fraction; });
    // A screen reader hears of the rows in view once a change settles.
    WaveformAccessible::follow();
    m_spokenRows = new QTimer(this);
    // Starting a running single-shot timer restarts its wait, so a burst of scrolls and repaints
    // ends in one announcement after the last of them.
    m_spokenRows->setSingleShot(true);
    m_spokenRows->setInterval(spokenRowsDelayMs);
    connect(m_spokenRows, &QTimer::timeout, this, [this] { WaveformAccessible::segmentsChanged(*this); });
    // The overload without arguments is chosen on purpose: start(int) would take the scroll bar's
    // value as the new interval.
    connect(m_canvas->horizontalScrollBar(), &QScrollBar::valueChanged, m_spokenRows, qOverload<>(&QTimer::start));

    m_zoomAnimation = new QVariantAnimation(this);
    m_zoomAnimation->setDuration(zoomAnimationMs);
    m_zoomAnimation->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_zoomAnimation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setDrawnZoom(value.toDouble()); });

    connect(&m_editor, &TaskEditorViewModel::changed, this, &WaveformEnergyView::editorChanged);
    connect(&m_editor, &TaskEditorViewModel::rowsChanged, this, &WaveformEnergyView::repaint);
    connect(&m_editor, &TaskEditorViewModel::playerTimeArrived, this, &WaveformEnergyView::playerMoved);
    connect(&m_waveform, &EditorWaveform::changed, this, &WaveformEnergyView::waveformChanged);
    connect(&m_waveform, &EditorWaveform::zoomScaleChanged, this, &WaveformEnergyView::onZoomChange);
    // The canvas and the timer must exist by now, because the setting callbacks call repaint(),
    // which uses both.
    observeSettings();
    // Values that were loaded before the view was made send no signal for it, so their width is
    // set here.
    updateContentWidth();
    // The values have just arrived: bring the playback line into view.
    if (m_lastLoadState == WaveformLoadState::success)
        afterDelay(&WaveformEnergyView::scrollToCurrentProgress);
}

WaveformEnergyView::~WaveformEnergyView() = default;

void WaveformEnergyView::observeSettings() {
    // The drag setting is read only when a gesture is judged, so a change needs no repaint.
    observeKey(SettingsKey::waveform_dragable, this, [](WaveformEnergyView& view, bool on) { view.m_dragable = on; });
    observeKey(SettingsKey::waveform_denoise, this, [](WaveformEnergyView& view, bool on) {
        // A repeated value must stop here: onDenoiseChange() forgets the last scroll position and
        // would make the view jump for nothing.
        if (view.m_denoise == on)
            return;
        view.m_denoise = on;
        view.onDenoiseChange();
    });
    observeKey(SettingsKey::color_scheme_light, this, [](WaveformEnergyView& view, bool on) {
        view.m_themeLight = on;
        view.repaint();
    });
    observeKey(SettingsKey::waveform_scroll_sensitivity, this, [](WaveformEnergyView& view, double value) {
        if (view.m_scrollSensitivity == value)
            return;
        view.m_scrollSensitivity = value;
        view.onScrollSensitivityChange();
    });
    observeKey(SettingsKey::waveform_scene_cut_control, this, [](WaveformEnergyView& view, bool on) {
        view.m_sceneCutControl = on;
        view.repaint();
    });
}

// --- State ----------------------------------------------------------------------------------------

void WaveformEnergyView::setShowTranslateText(bool on) {
    if (m_isShowTranslateText == on)
        return;
    m_isShowTranslateText = on;
    repaint();
}

// Replaces the whole record, including the last pointer position, but leaves m_pressed and the
// stored press points as they are.
void WaveformEnergyView::setDragState(const DragState& state) {
    m_dragState = state;
    repaint();
}

// Gathers what one paint needs. The values and rows are pointers into the waveform and the editor,
// not copies, so a scene is to be used at once and not kept across a change of those lists.
WaveformCanvasScene WaveformEnergyView::scene() const {
    WaveformCanvasScene s;
    s.values = &m_waveform.datas();
    // The animated zoom is used here, the same one the content width is computed from, so the
    // drawing and the scroll range agree at each step of a zoom change.
    s.zoom = m_drawnZoom;
    s.rows = &m_editor.subtitles();
    if (m_editor.waveformSelectedSubtitle)
        s.selectedRowId = m_editor.waveformSelectedSubtitle->id;
    s.playerSeconds = m_editor.currentPlayerTime;
    s.drag = m_dragState;
    s.showTranslation = m_isShowTranslateText;
    s.verticalOffset = m_waveformVerticalOffset;
    s.maxHeight = m_maxHeight;
    s.lightScheme = m_themeLight;
    const RProject& project = m_editor.project();
    const QDir folder(projectFolderPath(project.projectId));
    // Scene cuts need both the setting and a project with a video stream. The scenes and their
    // folder are filled in only then, as is the thumbnail folder below.
    s.showSceneCuts = m_sceneCutControl && !project.isNoVideoStream;
    if (s.showSceneCuts) {
        s.scenes = project.scenes;
        s.sceneFolder = folder.filePath(QStringLiteral("scene"));
    }
    s.showThumbnails = m_editor.task().thumbnailShowIn == ThumbnailShowIn::waveform;
    if (s.showThumbnails)
        s.thumbnailsFolder = folder.filePath(QStringLiteral("thumbnails"));
    return s;
}

// Hides QWidget::repaint(), which paints immediately. This one schedules an update of the
// viewport, so several calls in a row can merge into one paint, and restarts the wait for the
// screen reader.
void WaveformEnergyView::repaint() {
    m_canvas->viewport()->update();
    m_spokenRows->start();
}

// An unusable zoom gives a width of 0. The value count is remembered so that waveformChanged() can
// tell when the width has to be computed again.
void WaveformEnergyView::updateContentWidth() {
    m_lastValueCount = m_waveform.datas().size();
    m_canvas->setContentWidth(isUsableZoom(m_drawnZoom) ? contentWidth(m_lastValueCount, m_drawnZoom) : 0);
}

void WaveformEnergyView::editorChanged() {
    // The signal does not say what changed, so the mark is compared with the last one seen. Only a
    // different mark asks for a scroll check; other changes just repaint.
    if (m_editor.updateWaveformScrollViewMark4UI != m_lastScrollMark) {
        m_lastScrollMark = m_editor.updateWaveformScrollViewMark4UI;
        onScrollMarkChange();
    }
    repaint();
}

void WaveformEnergyView::waveformChanged() {
    if (m_waveform.loadState() != m_lastLoadState) {
        m_lastLoadState = m_waveform.loadState();
        onLoadStateChange(m_lastLoadState);
    }
    // New values of the same count keep the content width and need only the repaint below.
    if (m_waveform.datas().size() != m_lastValueCount)
        updateContentWidth();
    repaint();
}

void WaveformEnergyView::playerMoved() {
    // Times within the same 10 ms bar paint nothing: 0.123 s and 0.129 s both give bar 12.
    const qint64 bar = barOfSeconds(m_editor.currentPlayerTime);
    if (bar == m_lastPlayheadBar)
        return;
    // Only the strips of the old and the new line are painted again.
    const double offset = m_canvas->scrollOffset();
    const int height = m_canvas->viewport()->height();
    // The old bar is -1 until the first move and is then skipped. Each strip is 6 pixels wide: for
    // a line at x = 100.7 it covers pixels 97 to 102.
    for (qint64 b : {m_lastPlayheadBar, bar}) {
        if (b < 0 || !isUsableZoom(m_drawnZoom))
            continue;
        const double x = barCentre(b, m_drawnZoom) - offset;
        m_canvas->viewport()->update(QRect(int(std::floor(x)) - 3, 0, 6, height));
    }
    m_lastPlayheadBar = bar;
}

// --- Zoom -----------------------------------------------------------------------------------------

void WaveformEnergyView::setDrawnZoom(double zoom) {
    const double before = m_drawnZoom;
    if (before == zoom)
        return;
    // The old offset and view width are read before m_drawnZoom and the content width change,
    // since the new offset is derived from them.
    const double offset = m_canvas->scrollOffset();
    const double view = m_canvas->viewWidth();
    double newOffset = offset;
    if (isUsableZoom(before) && isUsableZoom(zoom)) {
        // The playback line stays where it is on screen while it is in view;
        // otherwise the time at the left edge does.
        const qint64 bar = barOfSeconds(m_editor.currentPlayerTime);
        // Where the line stands on screen. With an offset of 1000 and the bar's centre at 1300 it
        // stands at 300; if the new zoom puts the centre at 2600, the offset becomes 2300 and the
        // line stays at 300.
        const double lineAt = barCentre(bar, before) - offset;
        if (bar >= 0 && bar < m_waveform.datas().size() && lineAt >= 0 && lineAt <= view)
            newOffset = barCentre(bar, zoom) - lineAt;
        else
            newOffset = offset / barPitch(before) * barPitch(zoom);
    }
    m_drawnZoom = zoom;
    // The width comes before the offset, so that the new offset is applied to the scroll range of
    // the new zoom and not to the old one.
    updateContentWidth();
    m_canvas->setScrollOffset(newOffset);
    repaint();
}

void WaveformEnergyView::finishZoomAnimation() {
    if (m_zoomAnimation->state() != QAbstractAnimation::Running)
        return;
    // Stopping leaves the zoom at whatever step was drawn last, so the final level is set by hand.
    m_zoomAnimation->stop();
    setDrawnZoom(m_waveform.zoomScale());
}

// The last scroll position of 0 makes checkScroll() skip its test for whether a scroll is
// worthwhile, so the delayed check brings the line into view again. An animated change starts from
// the zoom drawn now, so a second change midway continues without a jump.
void WaveformEnergyView::onZoomChange(bool animated) {
    m_lastScrollPosition = 0;
    m_zoomAnimation->stop();
    if (animated && isUsableZoom(m_drawnZoom) && isUsableZoom(m_waveform.zoomScale())) {
        m_zoomAnimation->setStartValue(m_drawnZoom);
        m_zoomAnimation->setEndValue(m_waveform.zoomScale());
        m_zoomAnimation->start();
    } else {
        setDrawnZoom(m_waveform.zoomScale());
    }
    afterDelay(&WaveformEnergyView::scrollToCurrentProgress);
}

// --- Following the playback line ----------------------------------------------------------------

void WaveformEnergyView::afterDelay(void (WaveformEnergyView::*check)()) {
    // The view is the context object, so a check still waiting when the view is destroyed does not
    // run. Waiting checks do not replace each other; each one runs.
    QTimer::singleShot(checkDelayMs, this, check);
}

void WaveformEnergyView::scrollToCurrentProgress() {
    // The check needs the final zoom and content width. The animation lasts as long as the check
    // delay, so its last step may still be outstanding here.
    finishZoomAnimation();
    const qsizetype bars = m_waveform.datas().size();
    const ScrollCheck check =
        checkScroll(m_editor.currentPlayerTime, bars, m_drawnZoom, m_canvas->viewWidth(), m_lastScrollPosition);
    switch (check.outcome) {
    case ScrollCheck::Outcome::invalidBar:
        qCDebug(waveformTrace).nospace() << "Debug - scrollToCurrentProgress: Invalid bar index " << check.bar
                                         << ", total bars: " << bars;
        return;
    case ScrollCheck::Outcome::stay:
        if (check.noScrollNeeded)
            qCDebug(waveformTrace) << "  shouldTriggerScroll: No scroll needed, content fits in view";
        return;
    case ScrollCheck::Outcome::storeOnly:
        // The content fits in the view, so there is nothing to scroll, but the line's place is
        // kept for the next comparison.
        m_lastScrollPosition = check.newLastPosition;
        return;
    case ScrollCheck::Outcome::scroll:
        // Two different fractions: the stored one is the line's place in the content, while the
        // target is a place in the scroll range.
        m_lastScrollPosition = check.newLastPosition;
        m_canvas->glideTo(check.target, glideMs);
        return;
    }
}

void WaveformEnergyView::onScrollMarkChange() {
    // The user holds the view (dragging the canvas or the scroll bar): playback does not move it.
    if (m_dragState.isCanvasDragging || m_canvas->horizontalScrollBar()->isSliderDown())
        return;
    scrollToCurrentProgress();
}

void WaveformEnergyView::onLoadStateChange(WaveformLoadState state) {
    // Every change of load state forgets the old position, but only success has values to scroll
    // to.
    m_lastScrollPosition = 0;
    if (state == WaveformLoadState::success)
        afterDelay(&WaveformEnergyView::scrollToCurrentProgress);
}

void WaveformEnergyView::onDenoiseChange() {
    m_lastScrollPosition = 0;
    afterDelay(&WaveformEnergyView::scrollToCurrentProgress);
}

void WaveformEnergyView::onScrollSensitivityChange() {
    // The wheel reads the speed when it turns; nothing to set up again here.
}

// --- Pointer --------------------------------------------------------------------------------------

bool WaveformEnergyView::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_canvas->viewport())
        return QWidget::eventFilter(watched, event);
    // The canvas scrolls sideways only, so just x is shifted from viewport to content coordinates.
    const auto content = [this](QPointF view) { return QPointF(view.x() + m_canvas->scrollOffset(), view.y()); };
    switch (event->type()) {
    case QEvent::Enter:
        m_isMouseOverCanvas = true;
        break;
    case QEvent::Leave:
        m_isMouseOverCanvas = false;
        break;
    case QEvent::MouseButtonPress: {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() != Qt::LeftButton)
            break;
        m_pressed = true;
        m_pressView = press->position();
        m_pressContent = content(press->position());
        // The press is passed on as a gesture without movement. That is enough to take hold of a
        // marker at once, while a canvas drag still has to cover its distance.
        handleDragChanged(m_pressContent, m_pressContent, QPointF(0, 0));
        return true;
    }
    case QEvent::MouseMove: {
        const auto* move = static_cast<QMouseEvent*>(event);
        m_isMouseOverCanvas = true;
        if (m_pressed && (move->buttons() & Qt::LeftButton)) {
            // The movement on screen is passed separately, because content coordinates shift under
            // the pointer while a drag scrolls the canvas.
            handleDragChanged(m_pressContent, content(move->position()), move->position() - m_pressView);
            return true;
        }
        // A hovering move is recorded but not used up.
        m_dragState.lastMousePosition = content(move->position());
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto* release = static_cast<QMouseEvent*>(event);
        if (release->button() != Qt::LeftButton || !m_pressed)
            break;
        m_pressed = false;
        handleDragEnded(content(release->position()));
        return true;
    }
    case QEvent::Wheel: {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        // Trackpads report points; a wheel reports eighths of a degree (15 degrees a notch).
        const QPointF delta =
            wheel->pixelDelta().isNull() ? QPointF(wheel->angleDelta()) / 8.0 : QPointF(wheel->pixelDelta());
        // A wheel turn that scrolled nothing goes on to the normal handling.
        if (handleScrollWheel(delta.y(), delta.x()))
            return true;
        break;
    }
    case QEvent::ContextMenu: {
        const auto* request = static_cast<QContextMenuEvent*>(event);
        // rowContextMenu() looks up its row at the last pointer position, so that is set before
        // the menu is filled. exec() returns once the menu has closed, so the local menu lives
        // long enough.
        m_dragState.lastMousePosition = content(request->pos());
        QMenu menu(this);
        rowContextMenu(menu);
        menu.exec(request->globalPos());
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
