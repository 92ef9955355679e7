// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/SysContainerViews.h"

#include "velkkit/Colours.h"

#include <QAbstractScrollArea>
#include <QBoxLayout>
#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>

#include <cmath>

// Draws a rounded, bordered box around a content widget and adjusts labels and scroll areas passed
// in by the caller. The box pads its content evenly, paints its own background, and recolours the
// content's fields when built and whenever its palette changes. The label functions share one
// helper that turns plain text into spaced rich text and returns the height of a line, from which
// height limits are computed. The scroll functions clear backgrounds or stop wheel turns. All of
// this changes live widgets, so it belongs on the GUI thread.
MSysRoundedContainerView::MSysRoundedContainerView(QWidget* contentView, bool isHStack, int padding, QWidget* parent)
    : QFrame(parent), m_contentView(contentView), m_isHStack(isHStack), m_padding(padding) {
    setObjectName(QStringLiteral("MSysRoundedContainerView"));
    setFrameShape(QFrame::NoFrame);
    auto* layout = new QBoxLayout(isHStack ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    layout->setContentsMargins(padding, padding, padding, padding);
    // A null content leaves an empty padded box. Otherwise the layout makes the box the content's
    // parent, so the box deletes it.
    if (contentView)
        layout->addWidget(contentView);
    setContentFieldColour();
}

void MSysRoundedContainerView::setContentFieldColour() {
    // The box is filled with the base colour, which controls also fill their
    // fields with: inside the box they take the window's colour instead, so
    // that an empty text field or an unchecked box stands out from the box.
    if (!m_contentView)
        return;
    QPalette inner = m_contentView->palette();
    // Only the content's palette changes. The box keeps its own Base, which paintEvent fills with,
    // and receives no palette event that would call this again.
    inner.setColor(QPalette::Base, palette().color(QPalette::Window));
    m_contentView->setPalette(inner);
}

void MSysRoundedContainerView::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    // The content's Base was set explicitly and no longer follows its parent, so it must be
    // renewed when the window colour changes.
    if (event->type() == QEvent::PaletteChange)
        setContentFieldColour();
}

QColor MSysRoundedContainerView::borderColor() {
    QColor color = schemeColor(QColor(255, 255, 255), QColor(0, 0, 0));
    // At one tenth opacity the border takes on the tint of whatever lies under it.
    color.setAlphaF(0.1f);
    return color;
}

void MSysRoundedContainerView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // The pen is centred on the path, so the half-pixel inset keeps the line whole: at width 100
    // the path runs from 0.5 to 99.5 and the stroke covers 0 to 1 and 99 to 100.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
    painter.fillPath(shape, palette().color(QPalette::Base));
    painter.setPen(QPen(borderColor(), 1));
    painter.drawPath(shape);
}

// Padding and direction come in the opposite order to the constructor's, and int and bool convert
// silently, so a mix-up would compile. The box has no parent yet; the caller must give it one or
// delete it.
MSysRoundedContainerView* sysRoundedContainer(QWidget* content, int padding, bool isHStack) {
    return new MSysRoundedContainerView(content, isHStack, padding);
}

namespace {

// Rich text carries the spacing between lines; plain text keeps its words.
double setLineSpacing(QLabel* label, double lineSpacing) {
    label->setWordWrap(true);
    const QFontMetricsF metrics(label->font());
    const double line = metrics.height() + lineSpacing;
    // A label that is already rich text is left alone, since escaping it again would show its tags
    // as words.
    if (label->textFormat() != Qt::RichText) {
        // Escaping comes before the line breaks are inserted, or the "<br>" tags would be escaped
        // as well.
        const QString text = label->text().toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
        label->setTextFormat(Qt::RichText);
        // The text is filled in last, so a "%1" inside it is not taken for a placeholder.
        label->setText(QStringLiteral("<div style=\"line-height:%1px\">%2</div>").arg(std::lround(line)).arg(text));
    }
    return line;
}

} // namespace

void sysLineSpacing(QLabel* label, int maxLines, double lineSpacing) {
    // Zero means ten lines, not unlimited.
    const int lines = maxLines == 0 ? 10 : maxLines;
    const double line = setLineSpacing(label, lineSpacing);
    // Rounding up keeps the last line whole: 3 lines of 20.5 make 61.5, so 62. The limit is
    // computed once and does not follow later font changes.
    label->setMaximumHeight(int(std::ceil(line * lines)));
}

void sysMultiLines(QLabel* label, int maxLines, double lineSpacing) {
    sysLineSpacing(label, maxLines, lineSpacing);
}

void sysMultiLinesUnlimit(QLabel* label, double lineSpacing) {
    // In effect no limit: at 20 pixels a line this allows 199980 pixels.
    sysLineSpacing(label, 9999, lineSpacing);
}

void sysMultiLinesFixedWidth(QLabel* label, int width, double lineSpacing) {
    setLineSpacing(label, lineSpacing);
    label->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    label->setFixedWidth(width);
    // Measured from the present text with wrapping and spacing already applied, so the text must
    // be set before this call.
    label->setMinimumHeight(label->heightForWidth(width));
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
}

namespace {

// Swallows wheel turns aimed at a scrolling view.
class WheelBlocker : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true ends the event's delivery; other events pass through.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Wheel; }
};

} // namespace

void sysClearScrollBackground(QAbstractScrollArea* view) {
    view->setFrameShape(QFrame::NoFrame);
    view->setAutoFillBackground(false);
    view->viewport()->setAutoFillBackground(false);
    QPalette palette = view->viewport()->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Window, Qt::transparent);
    // Content inside inherits from these palettes, so both the viewport and the view get the
    // transparent colours.
    view->viewport()->setPalette(palette);
    view->setPalette(palette);
}

void sysDisableScroll(QAbstractScrollArea* view) {
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Wheel events reach a scroll area through its viewport, so the filter sits there. The view
    // owns the blocker and deletes it.
    view->viewport()->installEventFilter(new WheelBlocker(view));
}

void testBgBlack(QWidget* view) {
    // A plain child widget does not paint its Window colour unless this is on.
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, Qt::black);
    view->setPalette(palette);
}
