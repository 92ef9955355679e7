// SPDX-License-Identifier: GPL-3.0-or-later
#include "waveform/views/WaveformView.h"

#include "shared/LogMan.h"
#include "waveform/WaveformRenderer.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace {

double primaryScreenScale() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

} // namespace

const Waveform::Configuration& WaveformView::defaultConfiguration() {
    static const Waveform::Configuration configuration(
        QSizeF(0, 0), Qt::transparent, Waveform::Gradient{{QColor(Qt::black), QColor::fromRgbF(0.5f, 0.5f, 0.5f)}},
        Waveform::Damping(0.125f, Waveform::Damping::Sides::both), primaryScreenScale(), 0.95, false);
    return configuration;
}

Waveform::Configuration WaveformView::quickCutConfiguration(bool striped, bool themeLight, double scale) {
    Waveform::Style style = Waveform::Filled{themeLight ? QColor(0xdd, 0xdd, 0xdd) : QColor(142, 142, 147)};
    if (striped)
        style =
            Waveform::Striped{{themeLight ? QColor(0xaa, 0xaa, 0xaa) : QColor(0x66, 0x66, 0x66), 2, 2, Qt::RoundCap}};
    return Waveform::Configuration(QSizeF(0, 0), Qt::transparent, style, std::nullopt, scale, 0.95, true);
}

WaveformView::WaveformView(QString audioPath, std::optional<Waveform::Configuration> configuration,
                           std::shared_ptr<const WaveformRenderer> renderer, WorkRunner runner, QWidget* parent)
    : QWidget(parent), m_audioPath(std::move(audioPath)),
      m_configuration(configuration ? *configuration : defaultConfiguration()), m_renderer(std::move(renderer)),
      m_runner(std::move(runner)), m_drawer(std::make_shared<WaveformImageDrawer>()) {
    setObjectName(QStringLiteral("WaveformView"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

WaveformView::~WaveformView() {
    m_renderWork.cancel();
}

void WaveformView::setAudioPath(const QString& path) {
    if (path == m_audioPath)
        return;
    m_audioPath = path;
    render();
}

void WaveformView::redraw() {
    render();
}

void WaveformView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_waveformImage.isNull() && !m_rendering)
        render();
}

void WaveformView::paintEvent(QPaintEvent*) {
    if (m_waveformImage.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(rect()), m_waveformImage);
}

void WaveformView::renderFailed(const DomainError&) {}

void WaveformView::render() {
    m_rendering = true;
    emit waveformStateChanged(false);
    m_renderWork.cancel();
    const quint64 generation = ++m_renderGeneration;
    const Waveform::Configuration configuration = m_configuration.with({.size = QSizeF(size())});
    using Result = WorkResult<QImage>;
    m_renderWork = m_runner.run(
        this,
        [path = m_audioPath, configuration, renderer = m_renderer, drawer = m_drawer](const CancelToken& cancel) {
            return drawer->waveformImage(path, configuration, *renderer, cancel);
        },
        std::function<void(const Result&)>([this, generation](const Result& result) {
            if (generation != m_renderGeneration)
                return; // a newer render decides
            m_rendering = false;
            if (result.succeeded()) {
                m_waveformImage = *result.value;
                update();
                emit imageChanged();
            } else if (result.error) {
                renderFailed(*result.error);
            }
            emit waveformStateChanged(true);
        }));
}

void WaveformViewPreview::renderFailed(const DomainError& error) {
    // The log names the error's domain beside its text in the interface language.
    LogMan::app().warn(
        QStringLiteral("%1 %2: %3").arg(error.domain()).arg(error.code()).arg(error.localizedDescription()));
}
