// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QSizeF>
#include <QString>
#include <QTextDocumentFragment>
#include <QWidget>

class QLabel;
class QMenu;
class QPlainTextEdit;
class QTextEdit;

// View-level helpers: right-to-left mirroring, snapshots, image layouts, text
// fitting and markdown. Main thread, except the markdown parse.
namespace NSView {

// In a right-to-left application, each direct child not excepted gets the
// horizontal position mirrored in the container's width; otherwise nothing.
void mirrorLayoutForRightToLeft(QWidget* container, const QSet<QWidget*>& except = {});
// The same for one direct child. A view that is no direct child is a
// programming error: it is reported on standard error and left alone.
void mirrorLayout(QWidget* container, QWidget* subview);
// What the view draws in its bounds.
QImage snapshotImage(QWidget* view);
// A view not shown anywhere, sized to its fitting size and then captured.
QImage snapshotFittingImage(QWidget* view);

} // namespace NSView

namespace NSMenu {
// Empties a menu that is filled again: its entries and the submenus it made
// (children of the menu, which QMenu::clear leaves behind, so a menu filled
// at every change would pile them up).
void clearWhole(QMenu* menu);
} // namespace NSMenu

namespace NSImage {
QImage withColor(const QColor& color, const QSizeF& size);
}

namespace NSTextView {
// The text of the (first) selection, with paragraph breaks as line feeds.
QString selectedText(const QTextEdit* view);
QString selectedText(const QPlainTextEdit* view);
} // namespace NSTextView

namespace NSFont {
// The font's default line height in points: ascent, descent and leading.
double lineHeight(const QFont& font);
} // namespace NSFont

// Shows an image laid out in its frame: stretched, fitted or filling, mirrored
// or flipped. The ready-made layouts below return one.
class KitImageView : public QWidget {
    Q_OBJECT
public:
    enum class ContentMode { stretch, fit, fill };

    explicit KitImageView(const QPixmap& image, QWidget* parent = nullptr);

    ContentMode contentMode() const { return m_mode; }
    void setContentMode(ContentMode mode);
    void setMirroredHorizontally(bool mirrored);
    void setFlippedVertically(bool flipped);
    bool isMirroredHorizontally() const { return m_mirrored; }
    bool isFlippedVertically() const { return m_flipped; }
    // The rectangle the image is drawn into, within the view's rectangle.
    QRectF imageRect() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_image;
    ContentMode m_mode = ContentMode::stretch;
    bool m_mirrored = false;
    bool m_flipped = false;
};

namespace Image {
// Fitted into a square of that side, centred.
KitImageView* iconSized(const QPixmap& image, qreal size, QWidget* parent = nullptr);
KitImageView* fitted(const QPixmap& image, qreal width, qreal height, QWidget* parent = nullptr);
KitImageView* filling(const QPixmap& image, QWidget* parent = nullptr);
KitImageView* mirroredHorizontally(const QPixmap& image, QWidget* parent = nullptr);
KitImageView* flippedVertically(const QPixmap& image, QWidget* parent = nullptr);
} // namespace Image

// Fits a label's text to its container: the text starts at 500 points and
// shrinks (down to 0.00001 of that) until it fits the width within lineLimit
// lines and the container's height; it is centred there.
struct FitSystemFont {
    qint64 lineLimit;
    double containerHeight;

    static constexpr double startPointSize = 500.0;
    static constexpr double minimumScaleFactor = 0.00001;

    // The point size at which the text fits that width.
    double fittedPointSize(const QString& text, const QFont& base, double width) const;
};

namespace View {
// Applies FitSystemFont to the label: fixes its height to the container's,
// centres and wraps its text, and refits whenever it is resized.
void fitSystemFont(QLabel* label, qint64 lineLimit, double containerHeight);
} // namespace View

namespace String {
// The markdown as styled text (block and inline syntax). Parsing never fails
// here; a document that cannot be read comes back as the plain text.
QTextDocumentFragment markdownAttributedText(const QString& text);
} // namespace String
