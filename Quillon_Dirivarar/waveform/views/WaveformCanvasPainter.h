// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RSubtitle.h"
#include "waveform/views/WaveformDragState.h"
#include "waveform/views/WaveformGeometry.h"

#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;
class WaveformImageCache;

// Everything one paint of the waveform canvas shows, read from the editor,
// the view and the settings just before the paint.
struct WaveformCanvasScene {
    const QList<float>* values = nullptr;
    double zoom = 1.0;
    const QList<RSubtitle>* rows = nullptr;
    std::optional<qint64> selectedRowId;
    double playerSeconds = 0;
    WaveformDragState drag;
    bool showTranslation = false;
    double verticalOffset = 25;
    double maxHeight = 250;
    bool lightScheme = false;
    // Scene cuts: the setting is on and the media has video.
    bool showSceneCuts = false;
    QList<double> scenes;
    QString sceneFolder;
    // Row thumbnails: the task shows them on the waveform.
    bool showThumbnails = false;
    QString thumbnailsFolder;

    double height() const { return maxHeight + WaveformGeometry::timeTextHeight; }
};

// Paints the canvas in content coordinates, in layers: bars, ruler, rows with
// their markers, the playback line, the dragged edge, scene cuts and row
// thumbnails. Only the bars of the drawn range (from the painted area's left
// edge over one view width, with margins) are walked.
class WaveformCanvasPainter {
public:
    explicit WaveformCanvasPainter(WaveformImageCache& images);

    // clip: the painted area in content coordinates; viewWidth: the visible width.
    void paint(QPainter& painter, const WaveformCanvasScene& scene, const QRectF& clip, double viewWidth);

private:
    struct Colours;
    void drawBars(QPainter& p, const WaveformCanvasScene& s, const WaveformGeometry::BarRange& r);
    void drawTimeRuler(QPainter& p, const WaveformCanvasScene& s, const WaveformGeometry::BarRange& r,
                       const Colours& c);
    void drawSubtitleRows(QPainter& p, const WaveformCanvasScene& s, const WaveformGeometry::BarRange& r,
                          const Colours& c);
    void drawRowMarkers(QPainter& p, const WaveformCanvasScene& s, qsizetype row, double x0, double x1,
                        const Colours& c);
    void drawPlayhead(QPainter& p, const WaveformCanvasScene& s, const WaveformGeometry::BarRange& r, const Colours& c);
    void drawDragIndicator(QPainter& p, const WaveformCanvasScene& s, const WaveformGeometry::BarRange& r,
                           const Colours& c);
    void drawSceneCuts(QPainter& p, const WaveformCanvasScene& s, const WaveformGeometry::BarRange& r,
                       const Colours& c);
    void drawRowThumbnails(QPainter& p, const WaveformCanvasScene& s, const WaveformGeometry::BarRange& r,
                           const Colours& c);
    void drawImage(QPainter& p, const QString& path, const QImage& image, const QRectF& rect);
    // Text whose left (leading) or right (trailing) middle is at the point.
    static void drawText(QPainter& p, const QFont& font, const QFontMetricsF& metrics, const QString& text, QPointF at,
                         bool trailing);

    WaveformImageCache& m_images;
    QFont m_rulerFont;
    QFont m_rowFont;
    QFont m_markerFont;
    QFont m_thumbnailFont;
    QFontMetricsF m_rulerMetrics;
    QFontMetricsF m_rowMetrics;
    QFontMetricsF m_markerMetrics;
    QFontMetricsF m_thumbnailMetrics;
};
