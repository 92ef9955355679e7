// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/KitViews.h"

#include "velkkit/Colours.h"

#include "platform/bundle/Bundle.h"
#include "platform/settings/UserDefaults.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFileDialog>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QMovie>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include <cstdio>
#include <limits>

// --- edges and borders --------------------------------------------------------

QPainterPath edgeBorderPath(const QRectF& rect, qreal width, const QList<RectEdge>& edges) {
    QPainterPath path;
    // Strips of neighbouring edges overlap in the corners. Winding fill keeps those corners
    // painted, where the default odd-even rule would leave them as holes.
    path.setFillRule(Qt::WindingFill);
    for (const RectEdge edge : edges) {
        switch (edge) {
        case RectEdge::top:
            path.addRect(rect.x(), rect.y(), rect.width(), width);
            break;
        // Leading is the left side and trailing the right, whatever the layout direction.
        case RectEdge::leading:
            path.addRect(rect.x(), rect.y(), width, rect.height());
            break;
        // The strip lies inside the rectangle: with a height of 100 and a width of 2 it runs from
        // 98 to 100.
        case RectEdge::bottom:
            path.addRect(rect.x(), rect.bottom() - width, rect.width(), width);
            break;
        case RectEdge::trailing:
            path.addRect(rect.right() - width, rect.y(), width, rect.height());
            break;
        }
    }
    return path;
}

namespace {

// A see-through layer over the whole host that draws on top of its children
// and lets every click through.
class PaintOverlay : public QWidget {
public:
    using Painter = std::function<void(QPainter&, const QRectF&)>;
    // The overlay is a child of the host, which therefore deletes it; callers create it and keep
    // no pointer.
    PaintOverlay(QWidget* host, Painter painter) : QWidget(host), m_painter(std::move(painter)) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(host->rect());
        host->installEventFilter(this);
        raise();
    }

protected:
    // Keeps the overlay as large as the host and above its other children. The host already has
    // its new size when its resize event arrives. A child is announced while it is still being set
    // up, so raising waits for the next turn of the event loop. Passing this as the timer's
    // context drops the call if the overlay is gone by then.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent()) {
            if (event->type() == QEvent::Resize)
                setGeometry(parentWidget()->rect());
            else if (event->type() == QEvent::ChildAdded || event->type() == QEvent::Show)
                QTimer::singleShot(0, this, [this] { raise(); });
        }
        return QWidget::eventFilter(watched, event);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        m_painter(painter, QRectF(rect()));
    }

private:
    Painter m_painter;
};

// Draws behind the host's own drawing.
class BackgroundPainter : public QObject {
public:
    using Painter = std::function<void(QPainter&, const QRectF&)>;
    BackgroundPainter(QWidget* host, Painter painter) : QObject(host), m_painter(std::move(painter)) {
        host->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // The cast holds because the filter is installed on the host widget alone. The painter
            // ends with this block, before the host opens its own, as a widget takes one painter
            // at a time.
            auto* host = static_cast<QWidget*>(watched);
            QPainter painter(host);
            painter.setRenderHint(QPainter::Antialiasing);
            m_painter(painter, QRectF(host->rect()));
        }
        // Letting the event go on makes the host paint itself afterwards, over what was drawn
        // here. Returning true would suppress the host's own drawing.
        return false;
    }

private:
    Painter m_painter;
};

void roundedOutline(QPainter& painter, const QRectF& rect, qreal radius, const QColor& color, qreal lineWidth) {
    painter.setPen(QPen(color, lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so the path moves inwards by half the line. With a line of 2
    // it moves by 1 and the stroke covers 0 to 2, instead of losing its outer half at the widget's
    // edge.
    const qreal inset = lineWidth / 2;
    painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius, radius);
}

void schemeOutline(QWidget* view, qreal radius, float opacity) {
    new PaintOverlay(view, [radius, opacity](QPainter& painter, const QRectF& rect) {
        // Resolved at each drawing, so a change of the kit's look shows at the next one.
        QColor color = schemeColor(QColor(255, 255, 255), QColor(0, 0, 0));
        // Replaces the alpha of the scheme colour, so it has to follow the line that resolves that
        // colour.
        color.setAlphaF(opacity);
        roundedOutline(painter, rect, radius, color, 1);
    });
}

void setPointSize(QWidget* view, int size) {
    QFont font = view->font();
    font.setPointSize(size);
    // The weight is reset along with the size, so a bold view becomes regular; the family and
    // other traits stay as they were.
    font.setWeight(QFont::Normal);
    view->setFont(font);
}

} // namespace

void border(QWidget* view, qreal width, const QList<RectEdge>& edges, const QColor& color) {
    // Everything is captured by value because the overlay draws long after this call has returned.
    new PaintOverlay(view, [width, edges, color](QPainter& painter, const QRectF& rect) {
        // All strips are filled as one path, so a translucent colour is not laid on twice in the
        // corners.
        painter.fillPath(edgeBorderPath(rect, width, edges), color);
    });
}

void border(QWidget* view, qreal width, const QColor& color) {
    border(view, width, {RectEdge::leading, RectEdge::trailing, RectEdge::top, RectEdge::bottom}, color);
}

void sysRoundBorderV2(QWidget* view, qreal radius) {
    schemeOutline(view, radius, 0.1f);
}

void sysRoundBorderV3(QWidget* view, qreal radius) {
    schemeOutline(view, radius, 0.05f);
}

void sysRoundBorder(QWidget* view, qreal radius, const QColor& color, qreal lineWidth) {
    new PaintOverlay(view, [radius, color, lineWidth](QPainter& painter, const QRectF& rect) {
        roundedOutline(painter, rect, radius, color, lineWidth);
    });
}

void sysRoundBG(QWidget* view, qreal radius, const QColor& color) {
    // No pen means no inset is needed, and the fill reaches the edges of the view.
    new BackgroundPainter(view, [radius, color](QPainter& painter, const QRectF& rect) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawRoundedRect(rect, radius, radius);
    });
}

// A drop shadow without an offset spreads evenly on all sides and so looks like a glow. A widget
// holds one graphics effect at a time, so this replaces an earlier one.
void glow(QWidget* view, const QColor& color, qreal radius) {
    auto* effect = new QGraphicsDropShadowEffect(view);
    effect->setColor(color);
    effect->setBlurRadius(radius);
    effect->setOffset(0, 0);
    view->setGraphicsEffect(effect);
}

// This and the functions up to f16 differ only in the point size, and through setPointSize they
// also reset the weight.
void f10(QWidget* view) {
    setPointSize(view, 10);
}
void f11(QWidget* view) {
    setPointSize(view, 11);
}
void f12(QWidget* view) {
    setPointSize(view, 12);
}
void f13(QWidget* view) {
    setPointSize(view, 13);
}
void f14(QWidget* view) {
    setPointSize(view, 14);
}
void f15(QWidget* view) {
    setPointSize(view, 15);
}
void f16(QWidget* view) {
    setPointSize(view, 16);
}

// --- interaction, layout and diagnostics -------------------------------------

namespace {

// Shows a view's events to a handler without consuming them. It belongs to the view and goes with
// it, and several watchers can sit on one view. The handler gets events of every type and must
// filter for those it wants.
class EventWatcher : public QObject {
public:
    using Handler = std::function<void(QWidget*, QEvent*)>;
    EventWatcher(QWidget* view, Handler handler) : QObject(view), m_handler(std::move(handler)) {
        view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        m_handler(static_cast<QWidget*>(watched), event);
        // Delivery continues to the view after the handler returns, so a handler must not delete
        // the view directly.
        return false;
    }

private:
    Handler m_handler;
};

} // namespace

void easyClick(QWidget* view) {
    // Makes the view take clicks over its whole area. A mouse event it does not accept stops here
    // and does not travel on to the parent.
    view->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    view->setAttribute(Qt::WA_Hover);
    view->setAttribute(Qt::WA_NoMousePropagation);
}

void whenHovered(QWidget* view, std::function<void(bool)> mouseIsInside) {
    view->setAttribute(Qt::WA_Hover);
    new EventWatcher(view, [mouseIsInside = std::move(mouseIsInside)](QWidget*, QEvent* event) {
        if (event->type() == QEvent::Enter)
            mouseIsInside(true);
        else if (event->type() == QEvent::Leave)
            mouseIsInside(false);
    });
}

void cursor(QWidget* view, const QCursor& shape) {
    view->setCursor(shape);
}

void readSize(QWidget* view, std::function<void(QSize)> onChange) {
    // No widget has a size of -1 by -1, so the first show or resize is reported even for an empty
    // view. The value sits behind a shared pointer because the handler's captures are constant.
    auto last = std::make_shared<QSize>(-1, -1);
    new EventWatcher(view, [last, onChange = std::move(onChange)](QWidget* watched, QEvent* event) {
        if (event->type() != QEvent::Resize && event->type() != QEvent::Show)
            return;
        // A resize to 200 by 100 followed by a show at that size reports once. The size is stored
        // before the callback runs, so a callback that resizes the view again meets an up-to-date
        // value.
        const QSize size = watched->size();
        if (size == *last)
            return;
        *last = size;
        onChange(size);
    });
}

void onAppearOnce(QWidget* view, std::function<void()> action) {
    auto performed = std::make_shared<bool>(false);
    new EventWatcher(view, [performed, action = std::move(action)](QWidget*, QEvent* event) {
        // Hiding and showing the view again does nothing more. The flag is set before the action,
        // so an action that itself causes another show does not run twice. Each call of
        // onAppearOnce has its own flag.
        if (event->type() != QEvent::Show || *performed)
            return;
        *performed = true;
        action();
    });
}

QWidget* formLabel(QWidget* label, QWidget* control, int labelWidth) {
    // The row has no parent, so the caller has to place it in a window or delete it. Adding the
    // label and the control to its layout makes them the row's children.
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Labels of one width put the controls of all rows on one line.
    label->setMinimumWidth(labelWidth);
    // The label gets no stretch and the control gets all of it, so extra width goes to the
    // control.
    layout->addWidget(label, 0, Qt::AlignVCenter | Qt::AlignTrailing);
    layout->addWidget(control, 1, Qt::AlignVCenter);
    return row;
}

void overlayDebug(QWidget* view) {
    new EventWatcher(view, [](QWidget* watched, QEvent* event) {
        if (event->type() != QEvent::Resize && event->type() != QEvent::Move)
            return;
        // The geometry is relative to the parent widget, not to the screen.
        const QRect frame = watched->geometry();
        std::printf("%s\nQRect(%d,%d %dx%d)\n\n", QByteArray(50, '-').constData(), frame.x(), frame.y(), frame.width(),
                    frame.height());
        // Flushed so that each line appears at once, even when the output goes to a pipe or a
        // file.
        std::fflush(stdout);
    });
}

// A missing value counts as 0 and is stored as 1, and so is one that cannot be read as an integer.
// At the largest 64-bit value the count stays put, since adding one would overflow.
qint64 increment(UserDefaults& store, const QString& key) {
    bool ok = false;
    qint64 value = store.object(key).value_or(QVariant(0)).toLongLong(&ok);
    if (!ok)
        value = 0;
    if (value < std::numeric_limits<qint64>::max())
        ++value;
    store.setObject(key, value);
    return value;
}

// --- key view -----------------------------------------------------------------

KeyEventHandlingView::KeyEventHandlingView(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Put off to the next turn of the event loop, because the view may be given its parent only
    // after construction.
    QTimer::singleShot(0, this, [this] {
        // Only a view placed inside a window takes the focus.
        if (parentWidget())
            setFocus(Qt::OtherFocusReason);
    });
}

void KeyEventHandlingView::keyPressEvent(QKeyEvent* event) {
    // An accepted key press is not passed on to the parent widget, so keys that reach this handler
    // end here.
    event->accept();
}

// --- animated image -----------------------------------------------------------

GifImage::GifImage(const QString& name, QWidget* parent) : QLabel(parent), m_name(name) {
    reload();
}

void GifImage::reload() {
    const QString path = Bundle::resourcePath(m_name, QStringLiteral("gif"));
    // Failing here or at the validity check below leaves a running animation untouched, as the
    // label is changed only once the new movie is known to work.
    if (path.isEmpty()) {
        std::printf("Cannot get image %s\n", m_name.toUtf8().constData());
        std::fflush(stdout);
        return;
    }
    // Reloading the same file keeps the current movie, so the animation does not jump back to its
    // first frame.
    if (m_movie && m_movie->fileName() == path)
        return;
    auto* movie = new QMovie(path, QByteArray(), this);
    if (!movie->isValid()) {
        delete movie;
        std::printf("Cannot get image %s\n", m_name.toUtf8().constData());
        std::fflush(stdout);
        return;
    }
    // The label is switched to the new movie before the old one is deleted. A label does not own
    // its movie, so the old one must be deleted by hand; on the first load there is none and the
    // delete does nothing.
    setMovie(movie);
    delete m_movie;
    m_movie = movie;
    m_movie->start();
}

// --- document picker ----------------------------------------------------------

QStringList folderUTITypes() {
    return {QStringLiteral("inode/directory")};
}

QStringList allUTITypes() {
    // The open panel reads this type as "All files (*)".
    return {QStringLiteral("application/octet-stream")};
}

namespace {

std::optional<QList<QUrl>> runOpenPanel(const QStringList& documentTypes) {
    QFileDialog panel;
    panel.setAcceptMode(QFileDialog::AcceptOpen);
    // Only a list equal to the folder list opens a folder panel. A mixed list such as
    // "inode/directory" with "image/png" picks files, and the folder type is then dropped from the
    // filters.
    const bool foldersOnly = documentTypes == folderUTITypes();
    // Both modes let the user choose one item, although the result is a list.
    panel.setFileMode(foldersOnly ? QFileDialog::Directory : QFileDialog::ExistingFile);
    if (!foldersOnly) {
        QStringList fileTypes = documentTypes;
        fileTypes.removeAll(QStringLiteral("inode/directory"));
        panel.setMimeTypeFilters(fileTypes);
    }
    panel.setOption(QFileDialog::DontResolveSymlinks, false);
    // Blocks in an event loop of its own until the panel closes, so other code of the program can
    // run meanwhile. An empty optional means the user cancelled.
    if (panel.exec() != QDialog::Accepted)
        return std::nullopt;
    return panel.selectedUrls();
}

} // namespace

// The panel is held as a callable that takes the types and returns the choice, so setPresented
// needs to know nothing about the dialog.
DocumentPicker::DocumentPicker(QStringList documentTypes, std::function<void()> onCancel,
                               std::function<void(const QList<QUrl>&)> onDocumentsPicked, QObject* parent)
    : QObject(parent), m_documentTypes(std::move(documentTypes)), m_onCancel(std::move(onCancel)),
      m_onDocumentsPicked(std::move(onDocumentsPicked)), m_panel(runOpenPanel) {}

void DocumentPicker::setPresented(bool presented) {
    // Asking again while the panel is open changes nothing, and asking for false only clears the
    // flag; the open panel runs on until the user ends it.
    if (!presented || m_isPresented) {
        m_isPresented = presented && m_isPresented;
        return;
    }
    // Set before the panel opens, because code run by the panel's event loop may call this method
    // again.
    m_isPresented = true;
    const std::optional<QList<QUrl>> chosen = m_panel(m_documentTypes);
    // Cleared before the callbacks, so that either of them may present the picker anew.
    m_isPresented = false;
    // Exactly one outcome is reported for each panel, and either callback may be left empty.
    if (chosen) {
        if (m_onDocumentsPicked)
            m_onDocumentsPicked(*chosen);
    } else if (m_onCancel) {
        m_onCancel();
    }
}
