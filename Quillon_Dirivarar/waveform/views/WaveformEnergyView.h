// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "player/MPlayerViewModel.h"
#include "waveform/WaveformLoadState.h"
#include "waveform/views/WaveformCanvasPainter.h"
#include "waveform/views/WaveformDragState.h"
#include "waveform/views/WaveformImageCache.h"

#include <QColor>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <optional>

struct RSubtitle;

class EditorWaveform;
class QHBoxLayout;
class QMenu;
class QTimer;
class QVariantAnimation;
class TaskEditorViewModel;
class WaveformCanvas;
class WaveformToolbar;

enum class WaveformFocusedField { currentTime };

// The energy waveform of one task in the editor: a strip for the waveform's
// controls over the canvas, which shows one bar per 10 ms of the audio with
// the rows, their edge markers, the playback line and, when asked for, scene
// cuts and row thumbnails, and which follows the playback line by itself.
// Everything shown comes from the editor, its waveform, the player and the
// settings; the view keeps only its presentation state, which lasts as long
// as the view (the panel keeps it through a reload).
class WaveformEnergyView : public QWidget {
    Q_OBJECT
public:
    using DragState = WaveformDragState;

    static constexpr double baseBarWidth = WaveformGeometry::baseBarWidth;
    static constexpr double baseBarSpacing = WaveformGeometry::baseBarSpacing;
    static constexpr int barsPerSecond = WaveformGeometry::barsPerSecond;
    static constexpr double tickHeight = WaveformGeometry::tickHeight;
    static constexpr double timeTextHeight = WaveformGeometry::timeTextHeight;
    static constexpr double subtitleHeight = WaveformGeometry::subtitleHeight;
    static constexpr double currentTimeTextWidth = 128;
    // The following scroll: checks wait this long after a change, a jump glides this long.
    static constexpr int checkDelayMs = 300;
    static constexpr int glideMs = 800;
    static constexpr int zoomAnimationMs = 300;
    // A screen reader is told of the rows in view this long after the last change.
    static constexpr int spokenRowsDelayMs = 150;

    WaveformEnergyView(TaskEditorViewModel& editor, EditorWaveform& waveform, MPlayerViewModel* player,
                       double maxHeight, QWidget* parent = nullptr);
    ~WaveformEnergyView() override;

    TaskEditorViewModel& taskEditorViewModel() const { return m_editor; }
    MPlayerViewModel* playerViewModel() const { return m_player; }
    double maxHeight() const { return m_maxHeight; }
    const QColor& barColor() const { return m_barColor; }
    static const QStringList& scenesCutThresholds();

    // The strip for the waveform's controls, left to right.
    QHBoxLayout* toolbarStrip() const { return m_toolbar; }
    WaveformCanvas* canvas() const { return m_canvas; }
    WaveformToolbar* toolbar() const { return m_toolbarItems; }
    EditorWaveform& waveform() const { return m_waveform; }

    // --- Presentation state ---------------------------------------------------------------------
    bool isShowTranslateText() const { return m_isShowTranslateText; }
    void setShowTranslateText(bool on);
    double waveformVerticalOffset() const { return m_waveformVerticalOffset; }
    double lastScrollPosition() const { return m_lastScrollPosition; }
    void setLastScrollPosition(double position) { m_lastScrollPosition = position; }
    const DragState& dragState() const { return m_dragState; }
    void setDragState(const DragState& state);
    bool isMouseOverCanvas() const { return m_isMouseOverCanvas; }
    std::optional<WaveformFocusedField> focusedField;
    bool isTracking = false;

    // --- Settings, as last told by the store ----------------------------------------------------
    bool waveformDragable() const { return m_dragable; }
    bool waveformDenoise() const { return m_denoise; }
    bool themeLight() const { return m_themeLight; }
    double waveformScrollSensitivity() const { return m_scrollSensitivity; }
    bool waveformSceneCutControl() const { return m_sceneCutControl; }

    // The zoom drawn now: the editor's zoom, or a step between two levels while a change animates.
    double drawnZoom() const { return m_drawnZoom; }
    // What the next paint shows.
    WaveformCanvasScene scene() const;

    // --- Following the playback line -------------------------------------------------------------
    void scrollToCurrentProgress();
    void onScrollMarkChange();
    void onZoomChange(bool animated);
    void onLoadStateChange(WaveformLoadState state);
    void onDenoiseChange();
    void onScrollSensitivityChange();

    // --- Pointer input (points in content coordinates) -------------------------------------------
    // One gesture: a press, moves with the button held, the release. It
    // becomes an edge drag (a press on a marker), a canvas drag (with the drag
    // setting, once more than 3 points away) or a click. viewDelta is the
    // pointer's movement on screen since the press.
    void handleDragChanged(QPointF start, QPointF location, QPointF viewDelta);
    void handleDragEnded(QPointF location);
    void handleClick(QPointF at);
    void dropMarker(QPointF at);
    std::optional<RSubtitle> subtitle(QPointF at, bool checkBand) const;
    // A wheel turn over the canvas; true when it scrolled the canvas (the event is then used up).
    bool handleScrollWheel(double dy, double dx);
    // The row menu for the last pointer position.
    void rowContextMenu(QMenu& menu);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void observeSettings();
    void editorChanged();
    void waveformChanged();
    void playerMoved();
    void setDrawnZoom(double zoom);
    void finishZoomAnimation();
    void updateContentWidth();
    void repaint();
    void afterDelay(void (WaveformEnergyView::*check)());

    TaskEditorViewModel& m_editor;
    EditorWaveform& m_waveform;
    QPointer<MPlayerViewModel> m_player;
    const double m_maxHeight;
    const QColor m_barColor{0x8e, 0x8e, 0x93};

    bool m_isShowTranslateText = false;
    double m_waveformVerticalOffset = 25;
    bool m_dragable = false;
    bool m_denoise = false;
    bool m_themeLight = false;
    double m_scrollSensitivity = 6.0;
    double m_lastScrollPosition = 0;
    DragState m_dragState;
    bool m_isMouseOverCanvas = false;
    bool m_sceneCutControl = false;

    QHBoxLayout* m_toolbar = nullptr;
    WaveformToolbar* m_toolbarItems = nullptr;
    QPointF m_pressContent;
    QPointF m_pressView;
    bool m_pressed = false;
    WaveformCanvas* m_canvas = nullptr;
    WaveformImageCache m_images;
    WaveformCanvasPainter m_painter;
    double m_drawnZoom = 1.0;
    QVariantAnimation* m_zoomAnimation = nullptr;
    QTimer* m_spokenRows = nullptr;
    qint64 m_lastScrollMark = 0;
    WaveformLoadState m_lastLoadState = WaveformLoadState::unload;
    qint64 m_lastPlayheadBar = -1;
    qsizetype m_lastValueCount = -1;
};
