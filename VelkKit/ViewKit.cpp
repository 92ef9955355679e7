// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/ViewKit.h"

#include "velkkit/ImageKit.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTextLayout>

#include <cstdio>

// --- Mirroring and snapshots -----------------------------------------------

namespace NSView {
namespace {

bool isRightToLeft() {
    return QGuiApplication::layoutDirection() == Qt::RightToLeft;
}

void mirror(QWidget* container, QWidget* subview) {
    const QRect frame = subview->geometry();
    subview->move(container->rect().width() - (frame.x() + frame.width()), frame.y());
}

QString describe(const QObject* object) {
    QString text;
    QDebug(&text) << object;
    return text.trimmed();
}

} // namespace

void mirrorLayoutForRightToLeft(QWidget* container, const QSet<QWidget*>& except) {
    if (!container || !isRightToLeft())
        return;
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!except.contains(child))
            mirror(container, child);
}

void mirrorLayout(QWidget* container, QWidget* subview) {
    if (!container || !subview || !isRightToLeft())
        return;
    if (subview->parentWidget() != container) {
        const QByteArray diagnostic = (describe(subview) + QStringLiteral(" is not a subview of ") +
                                       describe(container) + QStringLiteral(", cannot mirror its layout"))
                                          .toUtf8();
        std::fprintf(stderr, "%s\n", diagnostic.constData());
        return;
    }
    mirror(container, subview);
}

QImage snapshotImage(QWidget* view) {
    if (!view || view->rect().isEmpty())
        return {};
    // Keeps the screen's pixel ratio: the image's point size is the view's bounds.
    return view->grab(view->rect()).toImage();
}

QImage snapshotFittingImage(QWidget* view) {
    if (!view)
        return {};
    view->resize(view->sizeHint().expandedTo(view->minimumSizeHint()));
    return snapshotImage(view);
}

} // namespace NSView

namespace NSImage {
QImage withColor(const QColor& color, const QSizeF& size) {
    if (size.isEmpty())
        return {};
    QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}
} // namespace NSImage

namespace NSTextView {
namespace {
QString plainSelection(QString text) {
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}
} // namespace

QString selectedText(const QTextEdit* view) {
    return view ? plainSelection(view->textCursor().selectedText()) : QString();
}

QString selectedText(const QPlainTextEdit* view) {
    return view ? plainSelection(view->textCursor().selectedText()) : QString();
}
} // namespace NSTextView

namespace NSFont {
double lineHeight(const QFont& font) {
    return QFontMetricsF(font).lineSpacing();
}
} // namespace NSFont

// --- Image layouts ---------------------------------------------------------

KitImageView::KitImageView(const QPixmap& image, QWidget* parent) : QWidget(parent), m_image(image) {}

void KitImageView::setContentMode(ContentMode mode) {
    m_mode = mode;
    update();
}

void KitImageView::setMirroredHorizontally(bool mirrored) {
    m_mirrored = mirrored;
    update();
}

void KitImageView::setFlippedVertically(bool flipped) {
    m_flipped = flipped;
    update();
}

QRectF KitImageView::imageRect() const {
    const QRectF bounds = rect();
    const QSizeF imageSize = m_image.deviceIndependentSize();
    if (m_mode == ContentMode::stretch || imageSize.isEmpty())
        return bounds;
    const QSizeF drawn = imageSize.scaled(bounds.size(), m_mode == ContentMode::fit ? Qt::KeepAspectRatio
                                                                                    : Qt::KeepAspectRatioByExpanding);
    return QRectF(bounds.center() - QPointF(drawn.width() / 2, drawn.height() / 2), drawn);
}

QSize KitImageView::sizeHint() const {
    return m_image.deviceIndependentSize().toSize();
}

void KitImageView::paintEvent(QPaintEvent*) {
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipRect(rect());
    // Scale effects about the centre.
    const QPointF centre = QRectF(rect()).center();
    painter.translate(centre);
    painter.scale(m_mirrored ? -1 : 1, m_flipped ? -1 : 1);
    painter.translate(-centre);
    painter.drawPixmap(imageRect(), m_image, QRectF(QPointF(0, 0), m_image.size()));
}

namespace Image {
namespace {
KitImageView* framed(const QPixmap& image, KitImageView::ContentMode mode, qreal width, qreal height, QWidget* parent) {
    auto* view = new KitImageView(image, parent);
    view->setContentMode(mode);
    view->setFixedSize(QSizeF(width, height).toSize());
    return view;
}
} // namespace

KitImageView* iconSized(const QPixmap& image, qreal size, QWidget* parent) {
    return framed(image, KitImageView::ContentMode::fit, size, size, parent);
}

KitImageView* fitted(const QPixmap& image, qreal width, qreal height, QWidget* parent) {
    return framed(image, KitImageView::ContentMode::fit, width, height, parent);
}

KitImageView* filling(const QPixmap& image, QWidget* parent) {
    auto* view = new KitImageView(image, parent);
    view->setContentMode(KitImageView::ContentMode::fill);
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return view;
}

KitImageView* mirroredHorizontally(const QPixmap& image, QWidget* parent) {
    auto* view = new KitImageView(image, parent);
    view->setMirroredHorizontally(true);
    return view;
}

KitImageView* flippedVertically(const QPixmap& image, QWidget* parent) {
    auto* view = new KitImageView(image, parent);
    view->setFlippedVertically(true);
    return view;
}
} // namespace Image

// --- Fitting text ----------------------------------------------------------

namespace {

bool textFits(const QString& text, const QFont& font, double width, qint64 lineLimit, double height) {
    QString laidOut = text;
    laidOut.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(laidOut, font);
    QTextOption option(Qt::AlignCenter);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    qint64 lines = 0;
    double used = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (++lines > lineLimit || line.naturalTextWidth() > width) {
            layout.endLayout();
            return false;
        }
        used += line.height();
    }
    layout.endLayout();
    return used <= height;
}

// Refits the label's font whenever its size changes.
class FitSystemFontFilter : public QObject {
public:
    FitSystemFontFilter(QLabel* label, FitSystemFont fit) : QObject(label), m_label(label), m_fit(fit) {}

    void refit() {
        QFont font = m_label->font();
        font.setPointSizeF(m_fit.fittedPointSize(m_label->text(), font, m_label->width()));
        m_label->setFont(font);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_label && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
            refit();
        return false;
    }

private:
    QLabel* m_label;
    FitSystemFont m_fit;
};

} // namespace

double FitSystemFont::fittedPointSize(const QString& text, const QFont& base, double width) const {
    QFont font = base;
    font.setPointSizeF(startPointSize);
    if (textFits(text, font, width, lineLimit, containerHeight))
        return startPointSize;
    double low = startPointSize * minimumScaleFactor;
    double high = startPointSize;
    for (int step = 0; step < 40 && high - low > 0.01; ++step) {
        const double middle = (low + high) / 2;
        font.setPointSizeF(middle);
        (textFits(text, font, width, lineLimit, containerHeight) ? low : high) = middle;
    }
    return low;
}

namespace View {
void fitSystemFont(QLabel* label, qint64 lineLimit, double containerHeight) {
    if (!label)
        return;
    QFont font = QGuiApplication::font();
    font.setWeight(QFont::Normal);
    label->setFont(font);
    label->setFixedHeight(int(containerHeight));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(lineLimit > 1);
    auto* filter = new FitSystemFontFilter(label, FitSystemFont{lineLimit, containerHeight});
    label->installEventFilter(filter);
    filter->refit();
}
} // namespace View

// --- Markdown --------------------------------------------------------------

namespace String {
QTextDocumentFragment markdownAttributedText(const QString& text) {
    return QTextDocumentFragment::fromMarkdown(text, QTextDocument::MarkdownDialectGitHub);
}
} // namespace String

namespace NSMenu {

void clearWhole(QMenu* menu) {
    menu->clear();
    // Deleted once the event loop turns: a menu is often filled again from a
    // signal of its own or while someone walks its widgets, and a submenu
    // deleted under them would leave them a dangling pointer.
    for (QMenu* submenu : menu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
        submenu->setParent(nullptr);
        submenu->deleteLater();
    }
}

} // namespace NSMenu
