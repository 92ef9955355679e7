// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/AlertToast.h"
#include "shared/ui/Notices.h"
#include "texts/Texts.h"

#include "shared/MIcons.h"
#include "shared/ui/ToastParts.h"
#include "shared/ui/UiColors.h"
#include "velkkit/Colours.h"
#include "velkkit/TextHead.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Turns a toast description into a painted widget. makeView() creates an AlertToastView, which
// takes a copy of the toast and lays out its icon, texts and button once, in its constructor, by
// one of three builders chosen from the display mode. The builders share makeIcon() and
// makeActionButton(), either of which may give null, and the text and image helpers. Later changes
// to the AlertToast do not reach a view already built. paintEvent() draws the backing shape from
// the copied style and the m_shape set at construction.
constexpr int defaultPadding = 16;

QFont boldBodyFont() {
    QFont font = QFont();
    font.setBold(true);
    return font;
}

QFont scaledFont(double factor, bool bold = false) {
    QFont font;
    font.setPointSizeF(font.pointSizeF() * factor);
    font.setBold(bold);
    return font;
}

QLabel* makeText(const QString& text, const QFont& font, const std::optional<QColor>& color, double opacity,
                 Qt::Alignment alignment) {
    auto* label = new QLabel(TextHead::forMessage(text));
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setWordWrap(true);
    // The colour is worked out inside the callback, so a missing colour reads primaryLabel() each
    // time the callback runs instead of being fixed here. The opacity multiplies the colour's own
    // alpha: alpha 0.5 with opacity 0.7 gives 0.35.
    UiColors::setThemedTextColor(label, [color, opacity] {
        QColor textColor = color.value_or(UiColors::primaryLabel());
        textColor.setAlphaF(static_cast<float>(textColor.alphaF() * opacity));
        return textColor;
    });
    // The label is skipped in mouse hit testing, so a press on the text lands on the toast view,
    // where AlertToastModifier's event filter watches for taps.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QLabel* makeImage(const QPixmap& pixmap, int maxSide) {
    auto* label = new QLabel;
    // A null pixmap leaves an empty label. Otherwise the longer side becomes maxSide: 100 by 50
    // with a maxSide of 20 becomes 20 by 10, and a smaller image is enlarged.
    if (!pixmap.isNull())
        label->setPixmap(pixmap.scaled(maxSide, maxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// Images of the application's own resources keep their colours.
QPixmap resourceImage(const QString& name) {
    // The name is tried as a built-in resource first and then as a path; when neither loads, the
    // null pixmap goes on to makeImage(), which copes with it.
    QPixmap pixmap(QStringLiteral(":/images/") + name);
    if (pixmap.isNull())
        pixmap = QPixmap(name);
    return pixmap;
}

} // namespace

// The action is not a parameter and starts empty. A caller that wants a button must set it before
// makeView(), because the view works on its own copy.
AlertToast::AlertToast(DisplayMode displayMode, AlertType type, std::optional<QString> title,
                       std::optional<QString> subTitle, std::optional<AlertStyle> style)
    : displayMode(displayMode), type(std::move(type)), title(std::move(title)), subTitle(std::move(subTitle)),
      style(std::move(style)) {}

QString AlertToast::shownText(const QString& text, DisplayMode mode) {
    if (mode.kind == DisplayMode::Kind::alert)
        return text;
    return Texts::localizedText(text);
}

QFrame* AlertToast::makeView(QWidget* parent) const {
    // AlertToastModifier casts this result to AlertToastView without a check, so the object made
    // here must stay of that type.
    return new AlertToastView(*this, parent);
}

AlertToastView::AlertToastView(const AlertToast& toast, QWidget* parent) : QFrame(parent), m_toast(toast) {
    setObjectName(QStringLiteral("alertToast"));
    setAttribute(Qt::WA_TranslucentBackground);
    // Each toast is a view of its own, announced as it shows.
    Notices::mark(this);
    switch (toast.displayMode.kind) {
    case AlertToast::DisplayMode::Kind::alert:
        buildAlert();
        break;
    case AlertToast::DisplayMode::Kind::hud:
        m_shape = Shape::capsule;
        buildHud();
        break;
    case AlertToast::DisplayMode::Kind::banner:
        buildBanner();
        break;
    }
}

QPushButton* AlertToastView::makeActionButton() {
    if (!m_toast.action)
        return nullptr;
    m_actionButton = new QPushButton(m_toast.action->title, this);
    m_actionButton->setObjectName(QStringLiteral("toastAction"));
    m_actionButton->setCursor(Qt::PointingHandCursor);
    connect(m_actionButton, &QPushButton::clicked, this, [this] {
        // An empty run is allowed, and calling it would throw. The signal comes after the action,
        // so AlertToastModifier lowers the presenting flag once the action has returned.
        if (m_toast.action->run)
            m_toast.action->run();
        emit actionTriggered();
    });
    return m_actionButton;
}

QWidget* AlertToastView::makeIcon(bool forHud) {
    using Kind = AlertToast::AlertType::Kind;
    const auto& type = m_toast.type;
    // The banner passes forHud as true too, so it shares the 20 pixel icons; the alert gets 50.
    const int side = forHud ? 20 : 50;
    switch (type.kind) {
    case Kind::complete:
        if (forHud)
            return makeImage(MIcons::symbolPixmap(QStringLiteral("checkmark"), side, type.color), side);
        return new AnimatedCheckmark(type.color, side);
    case Kind::error:
        if (forHud)
            return makeImage(MIcons::symbolPixmap(QStringLiteral("xmark"), side, type.color), side);
        return new AnimatedXmark(type.color, side);
    case Kind::systemImage:
        return makeImage(MIcons::symbolPixmap(type.name, side, type.color), side);
    case Kind::image: {
        QPixmap pixmap = resourceImage(type.name);
        // Only the HUD and the banner draw an image as a template in the type's colour.
        if (forHud && !pixmap.isNull()) {
            QPainter painter(&pixmap);
            // SourceIn keeps the image's alpha and replaces its colour. The painter ends with this
            // block, before makeImage() reads the pixmap.
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(pixmap.rect(), type.color);
        }
        return makeImage(pixmap, side);
    }
    case Kind::loading:
        // The indicator is given neither the side nor the colour, so it is made the same way in
        // all three modes.
        return new ActivityIndicator;
    case Kind::regular:
        return nullptr;
    }
    return nullptr;
}

void AlertToastView::buildAlert() {
    using Kind = AlertToast::AlertType::Kind;
    const auto style = m_toast.style.value_or(AlertToast::AlertStyle{});
    const auto mode = m_toast.displayMode;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(defaultPadding, defaultPadding, defaultPadding, defaultPadding);
    if (QWidget* icon = makeIcon(false)) {
        layout->addWidget(icon, 0, Qt::AlignHCenter);
        if (m_toast.type.kind == Kind::systemImage || m_toast.type.kind == Kind::image)
            layout->addSpacing(defaultPadding);
    }
    auto* texts = new QVBoxLayout;
    texts->setSpacing(m_toast.type.kind == Kind::regular ? 8 : 2);
    if (m_toast.title)
        texts->addWidget(makeText(AlertToast::shownText(*m_toast.title, mode), style.titleFont.value_or(boldBodyFont()),
                                  style.titleColor, 1.0, Qt::AlignHCenter));
    if (m_toast.subTitle)
        texts->addWidget(makeText(AlertToast::shownText(*m_toast.subTitle, mode),
                                  style.subTitleFont.value_or(scaledFont(0.85)), style.subTitleColor, 0.7,
                                  Qt::AlignHCenter));
    // Adding the layout makes its labels children of this view, which the findChildren() search
    // below depends on.
    layout->addLayout(texts);
    if (QPushButton* button = makeActionButton()) {
        layout->addWidget(button, 0, Qt::AlignHCenter);
        // A toast with a button (a saved file's, with its path) is as wide as
        // its longest line, up to a bound, so that a path is not broken at
        // every dash.
        int widest = 0;
        for (const QLabel* label : findChildren<QLabel*>())
            widest = std::max(widest, label->fontMetrics().horizontalAdvance(label->text()));
        // Twice the padding covers the side margins and 8 is spare room: a 300 pixel line asks for
        // 340, while a 600 pixel line would ask for 640 and is held to 560.
        setMinimumWidth(std::min(widest + 2 * defaultPadding + 8, 560));
    }
    // The flag is off for a toast with a button, whose width was chosen above, and for loading and
    // regular toasts.
    const bool framed = !m_toast.action && m_toast.type.kind != Kind::loading && m_toast.type.kind != Kind::regular;
    WithFrameModifier{framed, 175, 175}.apply(this);
}

void AlertToastView::buildHud() {
    using Kind = AlertToast::AlertType::Kind;
    const auto style = m_toast.style.value_or(AlertToast::AlertStyle{});
    const auto mode = m_toast.displayMode;
    auto* row = new QHBoxLayout(this);
    row->setSpacing(16);
    row->setContentsMargins(24, 8, 24, 8);
    if (QWidget* icon = makeIcon(true))
        row->addWidget(icon, 0, Qt::AlignVCenter);
    if (m_toast.title || m_toast.subTitle) {
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        const Qt::Alignment alignment = m_toast.type.kind == Kind::regular ? Qt::AlignHCenter : Qt::AlignLeft;
        if (m_toast.title)
            texts->addWidget(makeText(AlertToast::shownText(*m_toast.title, mode),
                                      style.titleFont.value_or(boldBodyFont()), style.titleColor, 1.0, alignment));
        if (m_toast.subTitle)
            texts->addWidget(makeText(AlertToast::shownText(*m_toast.subTitle, mode),
                                      style.subTitleFont.value_or(scaledFont(0.85)), style.subTitleColor, 0.7,
                                      alignment));
        row->addLayout(texts);
    }
    if (QPushButton* button = makeActionButton())
        row->addWidget(button, 0, Qt::AlignVCenter);
    setMinimumHeight(50);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(QColor(0, 0, 0, 26));
    shadow->setBlurRadius(10);
    shadow->setOffset(0, 6);
    // A widget holds one graphics effect, and setting another deletes this one. The fade of
    // AlertToastModifier therefore has to sit on the stack widget around the view, not on the
    // view.
    setGraphicsEffect(shadow);
}

void AlertToastView::buildBanner() {
    const auto style = m_toast.style.value_or(AlertToast::AlertStyle{});
    const auto mode = m_toast.displayMode;
    auto* box = new QVBoxLayout(this);
    box->setSpacing(10);
    box->setContentsMargins(defaultPadding, defaultPadding, defaultPadding, defaultPadding);
    auto* titleRow = new QHBoxLayout;
    if (QWidget* icon = makeIcon(true))
        titleRow->addWidget(icon, 0, Qt::AlignVCenter);
    // The title row is always there, with an empty text when the toast has none.
    titleRow->addWidget(makeText(AlertToast::shownText(m_toast.title.value_or(QString()), mode),
                                 style.titleFont.value_or(scaledFont(1.1, true)), style.titleColor, 1.0,
                                 Qt::AlignLeft));
    titleRow->addStretch();
    box->addLayout(titleRow);
    if (m_toast.subTitle)
        box->addWidget(makeText(AlertToast::shownText(*m_toast.subTitle, mode),
                                style.subTitleFont.value_or(scaledFont(0.95)), style.titleColor, 1.0, Qt::AlignLeft));
    if (QPushButton* button = makeActionButton())
        box->addWidget(button, 0, Qt::AlignLeft);
    // Longer texts wrap inside this width, since the labels have word wrap on.
    setMaximumWidth(400);
}

void AlertToastView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel off each side puts the 1 pixel outline on pixel centres, so the widget's edge
    // does not clip it. A 200 by 50 widget gives bounds of 199 by 49 and a capsule radius of 24.5.
    const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    const double radius = m_shape == Shape::capsule ? bounds.height() / 2 : 10;
    shape.addRoundedRect(bounds, radius, radius);
    const auto style = m_toast.style.value_or(AlertToast::AlertStyle{});
    painter.fillPath(shape, style.backgroundColor.value_or(BlurView::fillColor()));
    QColor outline = m_shape == Shape::capsule ? NSColor::withAlpha(Qt::gray, 0.2)
                                               : UiColors::themed(QColor(0, 0, 0, 26), QColor(255, 255, 255, 26));
    if (m_toast.displayMode.kind == AlertToast::DisplayMode::Kind::banner)
        return;
    painter.setPen(QPen(outline, 1));
    painter.drawPath(shape);
}
