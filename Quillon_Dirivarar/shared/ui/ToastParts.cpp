// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/ToastParts.h"

#include "shared/ui/UiColors.h"

#include <QEasingCurve>
#include <QEvent>
#include <QPainter>
#include <QTimer>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

BlurView::BlurView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

namespace {
// Fills the content's background before the content draws itself.
class BlurBacking : public QObject {
public:
    explicit BlurBacking(QWidget* content) : QObject(content) {
        setObjectName(QStringLiteral("blurBackground"));
        content->installEventFilter(this);
        content->update();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            auto* content = static_cast<QWidget*>(watched);
            QPainter painter(content);
            painter.fillRect(content->rect(), BlurView::fillColor());
        }
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

QColor BlurView::fillColor() {
    return UiColors::themed(QColor(246, 246, 246, 235), QColor(30, 30, 30, 230));
}

void BlurView::attachBehind(QWidget* content) {
    if (!content->findChild<QObject*>(QStringLiteral("blurBackground"), Qt::FindDirectChildrenOnly))
        new BlurBacking(content);
}

void BlurView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), fillColor());
}

ActivityIndicator::ActivityIndicator(ControlSize size, QWidget* parent)
    : QWidget(parent), m_timer(new QTimer(this)), m_side(size == ControlSize::small ? 16 : 32) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(m_side, m_side);
    m_timer->setInterval(80);
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_step = (m_step + 1) % 12;
        update();
    });
}

// The steps tick only while the indicator is on screen: a hidden one (a
// section header's, say, for as long as the section has nothing loading)
// would otherwise wake the main thread twelve times a second for the whole
// session, during a transcription too.
void ActivityIndicator::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_timer->start();
}

void ActivityIndicator::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    m_timer->stop();
}

bool ActivityIndicator::isAnimating() const {
    return m_timer->isActive();
}

QSize ActivityIndicator::sizeHint() const {
    return {m_side, m_side};
}

void ActivityIndicator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width() / 2.0, height() / 2.0);
    const double outer = m_side / 2.0;
    QPen pen(UiColors::primaryLabel(), std::max(1.5, m_side / 10.0), Qt::SolidLine, Qt::RoundCap);
    for (int i = 0; i < 12; ++i) {
        QColor color = UiColors::primaryLabel();
        color.setAlphaF(static_cast<float>(0.15 + 0.85 * ((i + 12 - m_step) % 12) / 11.0));
        pen.setColor(color);
        painter.setPen(pen);
        painter.drawLine(QPointF(0, -outer * 0.45), QPointF(0, -outer * 0.9));
        painter.rotate(30);
    }
}

AnimatedMark::AnimatedMark(Kind kind, const QColor& color, int size, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_color(color), m_size(size), m_animation(new QVariantAnimation(this)) {
    setFixedSize(std::max(0, size), std::max(0, size));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // A critically damped spring of half a second, played at three quarters speed.
    m_animation->setDuration(667);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setPercentage(value.toDouble()); });
}

QList<QLineF> AnimatedMark::path(Kind kind, double s) {
    if (kind == Kind::checkmark)
        return {QLineF(0, 0.5 * s, s / 2.5, s), QLineF(s / 2.5, s, s, 0)};
    return {QLineF(0, 0, s, s), QLineF(s, 0, 0, s)};
}

int AnimatedMark::lineWidth(int size) {
    return size / 8;
}

void AnimatedMark::setPercentage(double percentage) {
    percentage = std::clamp(percentage, 0.0, 1.0);
    if (qFuzzyCompare(percentage + 1, m_percentage + 1))
        return;
    m_percentage = percentage;
    update();
    emit percentageChanged(percentage);
}

void AnimatedMark::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    m_animation->setStartValue(m_percentage);
    m_animation->setEndValue(1.0);
    QTimer::singleShot(250, m_animation, [animation = m_animation] { animation->start(); });
}

void AnimatedMark::paintEvent(QPaintEvent*) {
    const int width = lineWidth(m_size);
    if (width <= 0 || m_percentage <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(m_color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setMiterLimit(10);
    painter.setPen(pen);
    const QList<QLineF> lines = path(m_kind, m_size);
    double total = 0;
    for (const QLineF& line : lines)
        total += line.length();
    double remaining = total * m_percentage;
    for (const QLineF& line : lines) {
        if (remaining <= 0)
            break;
        const double part = std::min(remaining, line.length());
        painter.drawLine(line.p1(), line.pointAt(part / line.length()));
        remaining -= part;
    }
}

void WithFrameModifier::apply(QWidget* content) const {
    if (withFrame)
        content->setMaximumSize(static_cast<int>(maxWidth), static_cast<int>(maxHeight));
}

void BackgroundModifier::apply(QWidget* content) const {
    if (color) {
        QPalette palette = content->palette();
        palette.setColor(QPalette::Window, *color);
        content->setPalette(palette);
        content->setAutoFillBackground(true);
        return;
    }
    BlurView::attachBehind(content);
}

void TextForegroundModifier::apply(QWidget* content) const {
    if (!color)
        return;
    QPalette palette = content->palette();
    palette.setColor(QPalette::WindowText, *color);
    palette.setColor(QPalette::Text, *color);
    content->setPalette(palette);
}
