// SPDX-License-Identifier: GPL-3.0-or-later
#include "waveform/views/WaveformCanvasPainter.h"

#include "shared/ui/ShownText.h"
#include "waveform/WaveformTrace.h"
#include "waveform/views/WaveformImageCache.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

using namespace WaveformGeometry;

namespace {

QFont font(int pixelSize, QFont::Weight weight) {
    QFont f = QGuiApplication::font();
    f.setPixelSize(pixelSize);
    f.setWeight(weight);
    return f;
}

QColor withAlpha(QColor colour, double alpha) {
    colour.setAlphaF(float(colour.alphaF() * alpha));
    return colour;
}

// Bars this narrow show no rounding; they are filled as plain rectangles.
constexpr double roundedBarMinimumWidth = 1.5;

} // namespace

// The named colours of the scheme in use.
struct WaveformCanvasPainter::Colours {
    QColor gray, orange, cyan, green, red, primary, secondary;
    // Built anew for each paint, so a change of scheme shows at the next one. Gray is the same in
    // both schemes.
    explicit Colours(bool light)
        : gray(0x8e, 0x8e, 0x93), orange(light ? QColor(0xff, 0x95, 0x00) : QColor(0xff, 0x9f, 0x0a)),
          cyan(light ? QColor(0x32, 0xad, 0xe6) : QColor(0x64, 0xd2, 0xff)),
          green(light ? QColor(0x34, 0xc7, 0x59) : QColor(0x30, 0xd1, 0x58)),
          red(light ? QColor(0xff, 0x3b, 0x30) : QColor(0xff, 0x45, 0x3a)),
          primary(light ? QColor(0, 0, 0, 217) : QColor(255, 255, 255, 217)),
          secondary(light ? QColor(0, 0, 0, 128) : QColor(255, 255, 255, 140)) {}
};

// Fonts and metrics are made once and kept for every paint. Members are initialised in the order
// the class declares them, so the fonts must stay declared before the metrics built from them.
WaveformCanvasPainter::WaveformCanvasPainter(WaveformImageCache& images)
    : m_images(images), m_rulerFont(font(12, QFont::Light)), m_rowFont(font(12, QFont::Normal)),
      m_markerFont(font(16, QFont::Bold)), m_thumbnailFont(font(10, QFont::Normal)), m_rulerMetrics(m_rulerFont),
      m_rowMetrics(m_rowFont), m_markerMetrics(m_markerFont), m_thumbnailMetrics(m_thumbnailFont) {}

// The point's y is the middle of the line, while QPainter wants the baseline. With ascent 12,
// descent 4 and y 18 the baseline is 22, so the text spans 10 to 26, centred on 18. Trailing text
// is moved left by its own advance so that it ends at the point.
void WaveformCanvasPainter::drawText(QPainter& p, const QFont& font, const QFontMetricsF& metrics, const QString& text,
                                     QPointF at, bool trailing) {
    if (text.isEmpty())
        return;
    const double baseline = at.y() + (metrics.ascent() - metrics.descent()) / 2;
    const double x = trailing ? at.x() - metrics.horizontalAdvance(text) : at.x();
    p.setFont(font);
    p.drawText(QPointF(x, baseline), text);
}

void WaveformCanvasPainter::paint(QPainter& painter, const WaveformCanvasScene& scene, const QRectF& clip,
                                  double viewWidth) {
    // Past this test the layers may dereference values without checking. Rows may still be null,
    // so each layer that reads them tests for that itself.
    if (!scene.values || scene.values->isEmpty() || !isUsableZoom(scene.zoom))
        return;
    const std::optional<BarRange> range = drawnRange(clip.left(), viewWidth, scene.values->size(), scene.zoom);
    if (!range)
        return;
    const Colours colours(scene.lightScheme);
    // The layers change pen, brush and font freely and do not put them back; the save and restore
    // here keep that from the caller, and each layer must set what it relies on.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    drawBars(painter, scene, *range);
    drawTimeRuler(painter, scene, *range, colours);
    drawSubtitleRows(painter, scene, *range, colours);
    drawPlayhead(painter, scene, *range, colours);
    drawDragIndicator(painter, scene, *range, colours);
    if (scene.showSceneCuts)
        drawSceneCuts(painter, scene, *range, colours);
    // Thumbnails share the bottom strip with the scene images and are drawn after them, so they
    // cover them where the two overlap.
    if (scene.showThumbnails)
        drawRowThumbnails(painter, scene, *range, colours);
    painter.restore();
}

// Both ends of the range are inclusive and must lie within values. Each bar is mirrored about the
// centre line yc: with maxHeight 250 and verticalOffset 25, yc is 150, and a value of 0.4 reaches
// 100 up and 100 down, from 50 to 250.
void WaveformCanvasPainter::drawBars(QPainter& p, const WaveformCanvasScene& s, const BarRange& r) {
    if (r.last < r.first) {
        qCDebug(waveformTrace).nospace() << "⚠️ Bug " << r.first << " > " << r.last;
        return;
    }
    const QList<float>& values = *s.values;
    const double yc = s.maxHeight * 0.5 + s.verticalOffset;
    const double pitch = barPitch(s.zoom);
    const double w = barWidth(s.zoom);
    p.setPen(Qt::NoPen);
    // The same gray as Colours::gray, written out because this layer is given no Colours; a change
    // to one needs the other.
    p.setBrush(QColor(0x8e, 0x8e, 0x93));
    // One rounded rectangle at a time: a single path of all of them fills
    // some thirty times slower.
    const bool rounded = w >= roundedBarMinimumWidth;
    // Narrow bars are collected here and drawn in one call after the loop; for rounded bars the
    // list stays empty.
    QList<QRectF> rects;
    if (!rounded)
        rects.reserve(r.last - r.first + 1);
    for (qint64 b = r.first; b <= r.last; ++b) {
        const double v = values.at(b);
        // Written as a negation so that NaN is skipped along with zero and negative values.
        if (!(v > 0))
            continue; // no height, no mark
        const QRectF bar(double(b) * pitch, yc - v * s.maxHeight, w, 2 * v * s.maxHeight);
        if (rounded)
            p.drawRoundedRect(bar, w / 2, w / 2);
        else
            rects.append(bar);
    }
    if (!rects.isEmpty())
        p.drawRects(rects.constData(), int(rects.size()));
}

void WaveformCanvasPainter::drawTimeRuler(QPainter& p, const WaveformCanvasScene& s, const BarRange& r,
                                          const Colours& c) {
    const QList<qint64> seconds = rulerSeconds(r, s.values->size(), s.zoom);
    if (seconds.isEmpty())
        return;
    // All ticks go into one path and are stroked once; the labels follow in a second pass, so the
    // pen changes only once from tick to text colour.
    QPainterPath ticks;
    for (qint64 second : seconds) {
        const double x = barCentre(second * barsPerSecond, s.zoom);
        ticks.moveTo(x, s.maxHeight + 3);
        ticks.lineTo(x, s.maxHeight + 3 + tickHeight);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(c.gray, 0.5), 1));
    p.drawPath(ticks);
    p.setPen(withAlpha(c.gray, 0.6));
    for (qint64 second : seconds)
        drawText(p, m_rulerFont, m_rulerMetrics, timeLabel(second),
                 QPointF(barCentre(second * barsPerSecond, s.zoom) + 4, s.maxHeight + 11), false);
}

void WaveformCanvasPainter::drawSubtitleRows(QPainter& p, const WaveformCanvasScene& s, const BarRange& r,
                                             const Colours& c) {
    if (!s.rows)
        return;
    // Row times count ten to a bar, so bars 100 to 900 stand for times 1000 to 9000.
    const qint64 lo = r.first * 10;
    const qint64 hi = r.last * 10;
    const QColor fill(0, 0, 0, int(0.7 * 255));
    const QPen border(withAlpha(c.gray, s.lightScheme ? 0.5 : 0.2), 1);
    const QPen selectedBorder(c.orange, 2);
    const QList<RSubtitle>& rows = *s.rows;
    // The whole list is walked with no early exit, so the rows need not be sorted by time.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const RSubtitle& row = rows.at(i);
        // Rows that only reach into the range are kept: with lo at 1000, a row from 900 to 1200 is
        // drawn in full. Erased rows are skipped but keep their place in the list, so i still
        // matches the index the drag state holds.
        if (row.erased || row.t1 < lo || row.t0 > hi)
            continue;
        const double x0 = xOfTime(row.t0, s.zoom);
        const double x1 = xOfTime(row.t1, s.zoom);
        QPainterPath box;
        box.addRoundedRect(QRectF(x0, 0, x1 - x0, subtitleHeight - 10), 2, 2);
        p.fillPath(box, fill);
        // An empty selectedRowId equals no id, so without a selection each row gets the plain
        // border.
        p.strokePath(box, s.selectedRowId == row.id ? selectedBorder : border);
        // A row without a translation falls back to its own text, so its box is not left blank.
        const QString& text = s.showTranslation && !row.text1.isEmpty() ? row.text1 : row.text;
        p.setPen(Qt::white);
        // A label runs on one line past its box, never past the screen.
        drawText(p, m_rowFont, m_rowMetrics, ShownText::forLine(text), QPointF(x0 + 4, 18), false);
        drawRowMarkers(p, s, i, x0, x1, c);
    }
}

void WaveformCanvasPainter::drawRowMarkers(QPainter& p, const WaveformCanvasScene& s, qsizetype row, double x0,
                                           double x1, const Colours& c) {
    // Only the marker follows the drag. x0 and x1 are copies, and the box was already drawn at the
    // row's stored times, so it stays put until those change. With x1 at 400 and an offset of -30,
    // the end marker covers 350 to 370.
    if (s.drag.isDragging && s.drag.draggedSubtitleIndex == row) {
        if (s.drag.isStartMarker)
            x0 += s.drag.currentOffset.width();
        else
            x1 += s.drag.currentOffset.width();
    }
    const auto marker = [&](double left, const QColor& colour, const QString& glyph, QPointF at, bool trailing) {
        QPainterPath box;
        box.addRoundedRect(QRectF(left, subtitleHeight - 5, 20, 20), 2, 2);
        p.fillPath(box, withAlpha(colour, 0.8));
        p.strokePath(box, QPen(colour, 1));
        p.setPen(Qt::white);
        drawText(p, m_markerFont, m_markerMetrics, glyph, at, trailing);
    };
    // Both markers lie inside the row's edges, 20 points wide each. On a row narrower than 40
    // points they overlap, and the end marker, drawn last, is on top.
    marker(x0, c.green, QStringLiteral("["), QPointF(x0 + 3, subtitleHeight + 5), false);
    marker(x1 - 20, c.red, QStringLiteral("]"), QPointF(x1 - 3, subtitleHeight + 5), true);
}

void WaveformCanvasPainter::drawPlayhead(QPainter& p, const WaveformCanvasScene& s, const BarRange& r,
                                         const Colours& c) {
    // The line snaps to the centre of the bar that holds the position. A position outside the
    // drawn range or past the last value draws no line.
    const qint64 b = barOfSeconds(s.playerSeconds);
    if (b < r.first || b > r.last || b >= s.values->size())
        return;
    const double x = barCentre(b, s.zoom);
    p.setPen(QPen(c.cyan, 2));
    p.drawLine(QPointF(x, 0), QPointF(x, s.height()));
}

void WaveformCanvasPainter::drawDragIndicator(QPainter& p, const WaveformCanvasScene& s, const BarRange& r,
                                              const Colours& c) {
    if (!s.drag.isDragging || !s.drag.draggedSubtitleIndex || !s.rows)
        return;
    const int i = *s.drag.draggedSubtitleIndex;
    if (i < 0 || i >= s.rows->size())
        return;
    const RSubtitle& row = s.rows->at(i);
    // The same offset that moves the marker in drawRowMarkers is added here, so the dashed line
    // stays on the dragged edge.
    const double x = xOfTime(s.drag.isStartMarker ? row.t0 : row.t1, s.zoom) + s.drag.currentOffset.width();
    // The bar number stays a double, so a far-off x needs no cast to an integer that might not
    // hold it. With a pitch of 2, an x of 101 falls in bar 50.
    const double b = std::trunc(x / barPitch(s.zoom));
    if (b < double(r.first) || b > double(r.last))
        return;
    QPen dashed(c.red, 2, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    // At pen width 2 these give dashes of 5 and gaps of 3.
    dashed.setDashPattern({5.0 / 2, 3.0 / 2}); // in pen widths
    dashed.setMiterLimit(10);
    p.setPen(dashed);
    p.drawLine(QPointF(x, 0), QPointF(x, s.height()));
}

// Scaling goes to device pixels, not points, so the image stays sharp on a dense screen: a rect of
// 100 by 56 at ratio 2 asks for 200 by 112. The floor of 1 keeps a tiny rect from asking for an
// empty size.
void WaveformCanvasPainter::drawImage(QPainter& p, const QString& path, const QImage& image, const QRectF& rect) {
    const double ratio = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const QSize pixels(std::max(1, int(std::lround(rect.width() * ratio))),
                       std::max(1, int(std::lround(rect.height() * ratio))));
    p.drawImage(rect, m_images.scaled(path, image, pixels));
}

void WaveformCanvasPainter::drawSceneCuts(QPainter& p, const WaveformCanvasScene& s, const BarRange& r,
                                          const Colours& c) {
    if (s.scenes.isEmpty())
        return;
    const double bps = barsPerSecond;
    const double top = s.height() - imageHeight;
    const QString logPrefix = QStringLiteral("Failed to load scene screenshot: ");
    const QDir folder(s.sceneFolder);
    double iw = 0;
    // The index m also names the image file, 0.png for the first cut, so skipped cuts must still
    // be counted.
    for (qsizetype m = 0; m < s.scenes.size(); ++m) {
        const double time = s.scenes.at(m);
        if (!(double(r.first) / bps <= time && time <= double(r.last) / bps))
            continue;
        const qint64 b = barOfSeconds(time);
        if (b < r.first || b > r.last || b >= s.values->size())
            continue;
        const double x = barCentre(b, s.zoom);
        p.setPen(QPen(c.orange, 2));
        // Drawn before the image is looked up, so a cut without an image still shows its line.
        p.drawLine(QPointF(x, top), QPointF(x, s.height()));
        const QString path = folder.filePath(QString::number(m) + QStringLiteral(".png"));
        const QImage* image = m_images.image(path, logPrefix);
        if (!image)
            continue;
        // The first image that loads sets the width for this paint, keeping its aspect ratio at
        // the fixed height; later images are fitted to that same width, whatever their own shape.
        if (iw == 0)
            iw = double(image->width()) / double(image->height()) * imageHeight;
        // The line is 2 wide and centred on x, so the image starts 1 to the right, where the line
        // ends.
        drawImage(p, path, *image, QRectF(x + 1, top, iw, imageHeight));
    }
}

void WaveformCanvasPainter::drawRowThumbnails(QPainter& p, const WaveformCanvasScene& s, const BarRange& r,
                                              const Colours& c) {
    if (!s.rows)
        return;
    // Each slot carries the row's index in the list, the bar to place it at and the number to
    // show. Rows without a slot get no thumbnail.
    const QList<ThumbnailSlot> places = thumbnailSlots(*s.rows, r, s.values->size());
    const double top = s.height() - imageHeight;
    const QString logPrefix = QStringLiteral("Failed to load subtitle thumbnail: ");
    const QDir folder(s.thumbnailsFolder);
    double iw = 0;
    for (const ThumbnailSlot& slot : places) {
        const RSubtitle& row = s.rows->at(slot.row);
        const QString path = folder.filePath(row.thumbnailFileName());
        const QImage* image = m_images.image(path, logPrefix);
        // Without an image the frame and the number are left out too.
        if (!image)
            continue;
        if (iw == 0)
            iw = double(image->width()) / double(image->height()) * imageHeight;
        // This is the bar's left edge, not its centre as for the playback line and the scene cuts.
        const double x = double(slot.bar) * barPitch(s.zoom);
        const QRectF rect(x, top, iw, imageHeight);
        drawImage(p, path, *image, rect);
        // The frame goes over the image, so a brush left by an earlier layer would fill the rect
        // and hide it.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(withAlpha(c.secondary, 0.2), 1));
        p.drawRect(rect);
        p.setPen(c.primary);
        drawText(p, m_thumbnailFont, m_thumbnailMetrics, QStringLiteral("# ") + QString::number(slot.number),
                 QPointF(x, s.height() - 66), false);
    }
}
