// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/HUD.h"

#include "velkkit/Colours.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QTimer>

// A turning ring of twelve strokes, drawn in one colour.
class HUDSpinner : public QWidget {
public:
    // Twelve steps of 80 ms make one turn in 960 ms. The timer is not started here but in
    // showEvent(), so a hidden spinner causes no repaints.
    HUDSpinner(int side, QWidget* parent) : QWidget(parent) {
        setFixedSize(side, side);
        m_timer.setInterval(80);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            m_step = (m_step + 1) % 12;
            update();
        });
    }
    void setColor(const QColor& color) {
        m_color = color;
        update();
    }
    QColor color() const { return m_color; }

protected:
    void showEvent(QShowEvent*) override { m_timer.start(); }
    void hideEvent(QHideEvent*) override { m_timer.stop(); }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(width() / 2.0, height() / 2.0);
        const qreal radius = width() / 2.0;
        for (int i = 0; i < 12; ++i) {
            QColor stroke = m_color;
            // Opacity climbs clockwise from the stroke at m_step to the one just before it. At
            // step 3, stroke 3 has (3 + 12 - 3) % 12 = 0 and a quarter of the colour's alpha,
            // while stroke 2 has 11 and the full alpha. As m_step grows, the bright end moves
            // clockwise.
            stroke.setAlphaF(m_color.alphaF() * (0.25 + 0.75 * (((i + 12 - m_step) % 12) / 11.0)));
            // The 1.5 floor keeps small rings readable: a side of 14 gives a radius of 7 and 1.4,
            // raised to 1.5; a side of 28 gives 2.8.
            painter.setPen(QPen(stroke, qMax(1.5, radius / 5.0), Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(QPointF(0, -radius * 0.45), QPointF(0, -radius * 0.9));
            painter.rotate(30);
        }
    }

private:
    QTimer m_timer;
    QColor m_color = Qt::white;
    int m_step = 0;
};

namespace {

// A y position above the parent's top edge: where a directly placed panel rests while hidden, and
// where the slide of a modifier's panel starts.
constexpr qreal kHiddenOffset = -100;

// Turns each channel into its complement and keeps the alpha: opaque white becomes opaque black.
QColor inverted(const QColor& color) {
    return QColor::fromRgbF(1.0f - color.redF(), 1.0f - color.greenF(), 1.0f - color.blueF(), color.alphaF());
}

} // namespace

// --- manager ------------------------------------------------------------------

HUDManager::HUDManager(Scheduler scheduler, QObject* parent) : QObject(parent), m_scheduler(std::move(scheduler)) {
    // The default runs the action once on a timer bound to the context object, so it is dropped if
    // that object is destroyed first. A scheduler passed in takes the same three arguments.
    if (!m_scheduler) {
        m_scheduler = [](std::chrono::milliseconds delay, QObject* context, std::function<void()> action) {
            QTimer::singleShot(delay, context, std::move(action));
        };
    }
}

// Emits on every call, also when the value stays the same: that is how a new message reaches a
// panel already on screen. Message and progress must therefore be set before this call.
void HUDManager::setPresented(bool presented) {
    m_isPresented = presented;
    emit presentedChanged(presented);
}

void HUDManager::show(const QString& message) {
    withdrawPendingHide();
    m_showsProgress = true;
    m_message = message;
    setPresented(true);
}

// Does the same as show(), so it also brings up a hidden panel and turns the spinner back on after
// a final message.
void HUDManager::update(const QString& message) {
    show(message);
}

// Leaves the message in place; only the presented state changes.
void HUDManager::hide() {
    withdrawPendingHide();
    setPresented(false);
}

// Keeps the panel up with a last message and no spinner, then hides it after finalMessageDuration.
void HUDManager::hide(const QString& message) {
    withdrawPendingHide();
    m_showsProgress = false;
    m_message = message;
    setPresented(true);
    // The scheduled action cannot be called back, so it carries the generation it was made for and
    // does nothing if m_hideGeneration has moved on by then.
    const quint64 generation = m_hideGeneration;
    m_scheduler(finalMessageDuration, this, [this, generation] {
        if (generation == m_hideGeneration)
            setPresented(false);
    });
}

// --- options ------------------------------------------------------------------

HUDOptions HUDOptions::standard() {
    HUDOptions options;
    options.showsProgressView = true;
    options.font = QFont();
    options.font.setPointSizeF(13);
    options.foregroundColor = Qt::white;
    options.backgroundColor = QColor(30, 30, 30, 235);
    options.verticalPadding = 10;
    options.horizontalPadding = 16;
    options.hudHorizontalPadding = 24;
    options.cornerRadius = 10;
    options.shadowColor = QColor(0, 0, 0, 60);
    options.shadowRadius = 10;
    options.shadowOffset = QSizeF(0, 4);
    // The y position of the panel at rest, measured from the top of its parent, not a distance
    // travelled.
    options.slideDownOffset = 12;
    options.hidesOnTap = true;
    options.animated = true;
    options.isVertical = false;
    options.disablesContent = false;
    // With an alpha of 0 the modifier never shows its cover; disablesContent works independently
    // of it.
    options.contentCoverColor = Qt::transparent;
    return options;
}

// --- panel --------------------------------------------------------------------

HUD::HUD(HUDManager& manager, const HUDOptions& options, QWidget* parent)
    : QWidget(parent), m_manager(&manager), m_options(options) {
    // Leaves the corners outside the rounded shape clear, since paintEvent() fills only that
    // shape.
    setAttribute(Qt::WA_TranslucentBackground);
    const bool vertical = options.isVertical;
    auto* stack = new QBoxLayout(vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    stack->setSpacing(vertical ? 8 : 4);
    stack->setContentsMargins(int(options.horizontalPadding), int(options.verticalPadding),
                              int(options.horizontalPadding), int(options.verticalPadding));
    m_spinner = new HUDSpinner(vertical ? 28 : 14, this);
    m_message = new QLabel(this);
    m_message->setTextFormat(Qt::PlainText); // shown as given, never as markup
    m_message->setFont(options.font);
    QPalette palette = m_message->palette();
    palette.setColor(QPalette::WindowText, vertical ? inverted(options.foregroundColor) : options.foregroundColor);
    m_message->setPalette(palette);
    stack->addWidget(m_spinner, 0, Qt::AlignCenter);
    stack->addWidget(m_message, 0, Qt::AlignCenter);
    // With no radius and no offset the effect is left out altogether. The widget takes ownership
    // of the effect it is given.
    if (options.shadowRadius > 0 || options.shadowOffset != QSizeF()) {
        auto* shadow = new QGraphicsDropShadowEffect(this);
        shadow->setColor(options.shadowColor);
        shadow->setBlurRadius(options.shadowRadius * 2);
        shadow->setOffset(options.shadowOffset.width(), options.shadowOffset.height());
        setGraphicsEffect(shadow);
    }
    connect(&manager, &HUDManager::presentedChanged, this, &HUD::refresh);
    // The manager may already be presenting, and no signal would come for that, so the current
    // state is read once here.
    refresh();
}

// Judged by the panel's own palette: a window lightness of 240 is light, one of 30 is dark.
bool HUD::isLightScheme() const {
    return palette().color(QPalette::Window).lightness() >= 128;
}

bool HUD::showsSpinner() const {
    return m_options.showsProgressView && m_manager && m_manager->showsProgress();
}

// On a light palette the usually dark text colour is inverted, on a dark one the light text colour
// is used as it is; black text on light and white text on dark both give a white spinner.
QColor HUD::spinnerColor() const {
    if (m_options.isVertical)
        return Qt::white;
    const QColor base = palette().color(QPalette::WindowText);
    return isLightScheme() ? inverted(base) : base;
}

void HUD::refresh() {
    if (!m_manager)
        return;
    m_message->setText(m_manager->message());
    // The label gives way only to a spinner, so at least one of the two is always shown, even for
    // an empty message.
    m_message->setVisible(!m_manager->message().isEmpty() || !showsSpinner());
    m_spinner->setVisible(showsSpinner());
    m_spinner->setColor(spinnerColor());
    // Comes after the visibility changes, because the layout leaves hidden widgets out of the
    // size.
    adjustSize();
    // Placed directly (not by a modifier), the panel slides out of sight.
    if (!m_placedByModifier && parentWidget())
        move(x(), int(m_manager->isPresented() ? m_options.slideDownOffset : kHiddenOffset));
}

// The spinner stores its colour and has to be given a new one; the hairline is worked out afresh
// at each paint.
void HUD::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange)
        m_spinner->setColor(spinnerColor());
    QWidget::changeEvent(event);
}

void HUD::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inwards on each side puts the one-pixel outline on whole pixels: a width of 100
    // runs from 0.5 to 99.5.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(box, m_options.cornerRadius, m_options.cornerRadius);
    painter.fillPath(shape, m_options.backgroundColor);
    // A hairline that follows the kit's own light or dark look.
    QColor hairline = schemeColor(QColor(255, 255, 255), QColor(0, 0, 0));
    hairline.setAlphaF(0.1f);
    painter.setPen(QPen(hairline, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawPath(shape);
}

void HUD::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && m_options.hidesOnTap && m_manager)
        m_manager->hide();
    // Accepted for every button, whether or not the panel hides, so the press does not pass on to
    // the host beneath.
    event->accept();
}

// --- placing it over a host ---------------------------------------------------

HUDViewModifier::HUDViewModifier(QWidget* host, HUDManager& manager, const HUDOptions& options)
    : QObject(host), m_host(host), m_manager(&manager), m_options(options) {
    m_cover = new QWidget(host);
    m_cover->setAutoFillBackground(true);
    QPalette palette = m_cover->palette();
    palette.setColor(QPalette::Window, options.contentCoverColor);
    m_cover->setPalette(palette);
    // A clear cover lets clicks through to the host, as no cover would.
    m_cover->setAttribute(Qt::WA_TransparentForMouseEvents, options.contentCoverColor.alpha() == 0);
    m_cover->hide();
    m_hud = new HUD(manager, options, host);
    // Set only after the constructor, whose own refresh() came earlier. From here on refresh()
    // leaves the position to place().
    m_hud->m_placedByModifier = true;
    m_hud->hide();
    host->installEventFilter(this);
    connect(&manager, &HUDManager::presentedChanged, this, &HUDViewModifier::apply);
    // Catches up with a manager that was presenting before the modifier was made.
    apply();
}

bool HUDViewModifier::eventFilter(QObject* watched, QEvent* event) {
    // The host's size and its layout both bear on the panel's place. The event itself is not
    // consumed and goes on to the host.
    if (watched == m_host && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        place();
    return QObject::eventFilter(watched, event);
}

void HUDViewModifier::place() {
    m_cover->setGeometry(m_host->rect());
    const int margin = int(m_options.hudHorizontalPadding);
    const int room = qMax(0, m_host->width() - 2 * margin);
    const QSize size = m_hud->sizeHint();
    // Centres the panel between the margins and narrows it if need be. With a margin of 24, a host
    // 400 wide leaves 352: a panel of 200 starts at 24 + 76 = 100, while one of 500 is cut to 352
    // and starts at 24.
    const int width = qMin(size.width(), room);
    m_hud->setGeometry(margin + (room - width) / 2, int(m_options.slideDownOffset), width, size.height());
}

void HUDViewModifier::apply() {
    const bool presented = m_manager && m_manager->isPresented();
    // The empty-list test makes this run once per presentation; a later message finds the children
    // already disabled and must not record them again.
    if (presented && m_options.disablesContent && m_disabledByUs.isEmpty()) {
        for (QWidget* child : m_host->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // isEnabled() is also false for the children of a disabled host, so nothing is
            // recorded then and nothing is enabled afterwards.
            if (child == m_cover || child == m_hud || !child->isEnabled())
                continue;
            child->setEnabled(false);
            m_disabledByUs.append(child);
        }
    } else if (!presented) {
        // Only what the panel disabled comes back; a child disabled before stays so.
        for (const QPointer<QWidget>& child : std::as_const(m_disabledByUs)) {
            // A child deleted while the panel was up has left a null pointer behind.
            if (child)
                child->setEnabled(true);
        }
        m_disabledByUs.clear();
    }
    m_hud->refresh();
    // Follows refresh(), as the size hint depends on the new text and on which parts are shown.
    place();
    m_cover->setVisible(presented && m_options.contentCoverColor.alpha() > 0);
    if (presented) {
        // The order matters: the cover rises above the host's content, then the panel above the
        // cover.
        m_cover->raise();
        m_hud->raise();
    }
    // Read before setVisible(), and relative to the host: while the host itself is hidden,
    // isVisible() would be false each time and every new message would start a slide.
    const bool wasVisible = m_hud->isVisibleTo(m_host);
    m_hud->setVisible(presented);
    if (presented && !wasVisible && m_options.animated) {
        auto* slide = new QPropertyAnimation(m_hud, "pos", m_hud);
        slide->setDuration(250);
        slide->setEasingCurve(QEasingCurve::InOutQuad);
        slide->setStartValue(QPoint(m_hud->x(), int(kHiddenOffset)));
        // place() has already put the panel at rest, so its present position is the end. With the
        // standard options it travels from y -100 to 12, and only on appearing; hiding is
        // immediate.
        slide->setEndValue(m_hud->pos());
        slide->start(QAbstractAnimation::DeleteWhenStopped);
    }
}

// The host owns the modifier as its parent, so the caller may ignore the pointer returned.
HUDViewModifier* uses(QWidget* host, HUDManager& manager, const HUDOptions& options) {
    return new HUDViewModifier(host, manager, options);
}
