// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "velkkit/WorkRunner.h"
#include "waveform/WaveformConfiguration.h"
#include "waveform/WaveformImageDrawer.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class WaveformRenderer;

// The waveform of an audio file as one image, rendered on the work runner by
// a WaveformImageDrawer at the view's size times the configuration's scale
// and then only stretched over the view: resizing renders nothing. A render
// starts when the view is first shown without an image, when the file
// changes and on redraw(); a newer render cancels the one in flight, and a
// result that arrives after a newer render began is dropped.
//
// QuickCut's waveform panel connects it to its model: waveformStateChanged to
// the model's waveformState (false while a render runs, true once the latest
// render has ended, so its waiting indicator never outlives a failure) and
// the model's zoomRedrawMark to redraw(). A failed render leaves the last
// image (none before the first success) and is not reported.
class WaveformView : public QWidget {
    Q_OBJECT
public:
    // The configuration used when a caller gives none: clear background, a
    // gradient from black to grey, damping 0.125 on both sides easing x x x,
    // the primary screen's device pixel ratio (or 1) as scale, vertical
    // factor 0.95, no antialiasing. Made once, at first use.
    static const Waveform::Configuration& defaultConfiguration();
    // QuickCut's configuration: clear background, no damping, antialiased,
    // factor 0.95; striped ("#666666", or "#aaaaaa" for the light theme;
    // stripes 2 wide, 2 apart, round caps) or filled (grey, or "#dddddd").
    static Waveform::Configuration quickCutConfiguration(bool striped, bool themeLight, double scale);

    // The runner carries the render's priority. Construction starts nothing.
    WaveformView(QString audioPath, std::optional<Waveform::Configuration> configuration,
                 std::shared_ptr<const WaveformRenderer> renderer, WorkRunner runner, QWidget* parent = nullptr);
    ~WaveformView() override;

    const QString& audioPath() const { return m_audioPath; }
    // A new file renders at once; the old image shows until the new one is ready.
    void setAudioPath(const QString& path);
    const Waveform::Configuration& configuration() const { return m_configuration; }

    // The last image a render made; null before the first success.
    const QImage& waveformImage() const { return m_waveformImage; }
    bool isRendering() const { return m_rendering; }

public slots:
    // Renders again at the current size.
    void redraw();

signals:
    void waveformStateChanged(bool waveformState);
    // A new image is shown.
    void imageChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // What a failed render does besides keeping the image: nothing here.
    virtual void renderFailed(const DomainError& error);

private:
    void render();

    QString m_audioPath;
    Waveform::Configuration m_configuration;
    std::shared_ptr<const WaveformRenderer> m_renderer;
    WorkRunner m_runner;
    std::shared_ptr<const WaveformImageDrawer> m_drawer;
    QImage m_waveformImage;
    WorkHandle m_renderWork;
    quint64 m_renderGeneration = 0;
    bool m_rendering = false;
};

// The same view without QuickCut: no one listens to its state, and a failed
// render writes the error's description to the application log as a warning.
class WaveformViewPreview : public WaveformView {
    Q_OBJECT
public:
    using WaveformView::WaveformView;

protected:
    void renderFailed(const DomainError& error) override;
};
