// SPDX-License-Identifier: GPL-3.0-or-later
// One paint of the editor waveform's canvas: a 1,920-point view of an hour of
// values (one per 10 ms) at zoom 2, 1,000 rows with their texts and markers,
// the playback line and a thumbnail for every row, painted into an image.
// Target: a median under 8 ms. Also: the peak memory of a paint pass at the
// widest zoom against the narrowest one, which must not grow with the
// content width (an hour at zoom 2 is 1.08 million points wide).

#include "PeakMemory.h"

#include "waveform/views/WaveformCanvasPainter.h"
#include "waveform/views/WaveformImageCache.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace {

QTemporaryDir* g_dir = nullptr;
constexpr int kHourValues = 360000;
constexpr int kRows = 1000;
constexpr double kViewWidth = 1920;

QList<float> hourValues() {
    QList<float> values(kHourValues);
    for (int i = 0; i < kHourValues; ++i)
        values[i] = float(0.25 + 0.2 * std::sin(i * 0.05)) * (i / 200 % 2 ? 1.0f : 0.1f);
    return values;
}

// 1,000 rows of 3 s spread over the hour, each with a 160×90 thumbnail on disk.
QList<RSubtitle> hourRows(const QString& thumbnails) {
    QDir().mkpath(thumbnails);
    QList<RSubtitle> rows;
    QImage thumbnail(160, 90, QImage::Format_RGB32);
    for (int i = 0; i < kRows; ++i) {
        RSubtitle row;
        row.id = i + 1;
        row.t0 = qint64(i) * 3600;
        row.t1 = row.t0 + 3000;
        row.text = QStringLiteral("Row %1 of the transcript, a line of ordinary length").arg(i + 1);
        row.thumbnail = true;
        thumbnail.fill(QColor::fromHsv(i % 360, 200, 200));
        thumbnail.save(QDir(thumbnails).filePath(row.thumbnailFileName()), "PNG");
        rows.append(row);
    }
    return rows;
}

struct Fixture {
    QList<float> values = hourValues();
    QList<RSubtitle> rows = hourRows(g_dir->filePath(QStringLiteral("thumbnails")));
    WaveformImageCache images;
    WaveformCanvasPainter painter{images};
    QImage image{int(kViewWidth), 270, QImage::Format_ARGB32_Premultiplied};

    WaveformCanvasScene scene(double zoom, double seconds) const {
        WaveformCanvasScene s;
        s.values = &values;
        s.zoom = zoom;
        s.rows = &rows;
        s.selectedRowId = rows.at(500).id;
        s.playerSeconds = seconds;
        s.showThumbnails = true;
        s.thumbnailsFolder = g_dir->filePath(QStringLiteral("thumbnails"));
        return s;
    }
    // One paint of the view whose left edge shows the given second.
    void paint(double zoom, double seconds, bool thumbnails = true) {
        WaveformCanvasScene s = scene(zoom, seconds + 1);
        s.showThumbnails = thumbnails;
        const double left = seconds * 100 * (1.5 * zoom);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.translate(-left, 0);
        const QRectF clip(left, 0, kViewWidth, s.height());
        p.setClipRect(clip);
        painter.paint(p, s, clip, kViewWidth);
    }
};

Fixture* g_fixture = nullptr;

void BM_PaintHourAtZoom2(benchmark::State& state) {
    Fixture& f = *g_fixture;
    // The thumbnails in view are decoded once, before the timing.
    for (int second = 0; second < 3600; second += 60)
        f.paint(2, second);
    QList<double> ms;
    int second = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        f.paint(2, second);
        ms.append(double(timer.nsecsElapsed()) / 1e6);
        second = (second + 60) % 3540;
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms.at(ms.size() / 2);
    state.counters["max_ms"] = ms.last();
    state.counters["target_ms"] = 8;
}
BENCHMARK(BM_PaintHourAtZoom2)->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();

// The rise of the resident set over one pass across the hour at a zoom, in a
// child of its own (without thumbnails, whose decoding grows with the rows
// in view, not with the width).
void BM_PaintMemoryByZoom(benchmark::State& state) {
    const double zoom = double(state.range(0)) / 100;
    PeakMemory::Measure measure;
    for (auto _ : state) {
        measure = PeakMemory::inChild([zoom] {
            for (int second = 0; second < 3600; second += 30)
                g_fixture->paint(zoom, second, false);
            return qint64(0);
        });
    }
    state.counters["peak_kb"] = double(measure.peakBytes) / 1024;
    state.counters["values_kb"] = double(kHourValues * sizeof(float)) / 1024;
    state.counters["content_width"] = (kHourValues * 1.5 - 0.5) * zoom;
}
BENCHMARK(BM_PaintMemoryByZoom)->Arg(25)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    g_dir = new QTemporaryDir;
    g_fixture = new Fixture;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete g_fixture;
    delete g_dir;
    return 0;
}
