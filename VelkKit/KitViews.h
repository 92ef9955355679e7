// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QLabel>
#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

class QMovie;
class UserDefaults;

// Small widget helpers of the kit. Main thread only. A helper that watches a
// view is owned by that view and ends with it.

// --- edges and borders --------------------------------------------------------

// Edges of a rectangle; leading is the smaller-x side, trailing the larger.
enum class RectEdge { top, leading, bottom, trailing };

// One strip per listed edge (in order, repeats drawn again), `width` thick.
QPainterPath edgeBorderPath(const QRectF& rect, qreal width, const QList<RectEdge>& edges);

// Strips along the listed edges of the view, drawn over its content.
void border(QWidget* view, qreal width, const QList<RectEdge>& edges, const QColor& color);
// The same on all four edges.
void border(QWidget* view, qreal width, const QColor& color);

// A rounded outline over the view: 1 point wide, white (dark look) or black
// (light look, setting "color_scheme_light") at 10% (V2) or 5% (V3) opacity.
void sysRoundBorderV2(QWidget* view, qreal radius);
void sysRoundBorderV3(QWidget* view, qreal radius);
// A rounded outline of the given colour and width over the view.
void sysRoundBorder(QWidget* view, qreal radius, const QColor& color, qreal lineWidth);
// A rounded fill of the colour behind the view's content.
void sysRoundBG(QWidget* view, qreal radius, const QColor& color);
// A soft glow of the colour around the view.
void glow(QWidget* view, const QColor& color, qreal radius);

// The system font at 10 to 16 points.
void f10(QWidget* view);
void f11(QWidget* view);
void f12(QWidget* view);
void f13(QWidget* view);
void f14(QWidget* view);
void f15(QWidget* view);
void f16(QWidget* view);

// --- interaction, layout and diagnostics -------------------------------------

// Transparent parts of the view take clicks and hovering too.
void easyClick(QWidget* view);
// Called with true when the pointer enters the view, false when it leaves.
void whenHovered(QWidget* view, std::function<void(bool)> mouseIsInside);
// The cursor while the pointer is over the view.
void cursor(QWidget* view, const QCursor& shape);
// Called with the view's size whenever it changes (not again for the same size).
void readSize(QWidget* view, std::function<void(QSize)> onChange);
// Runs the action the first time the view is shown, never again for it.
void onAppearOnce(QWidget* view, std::function<void()> action);
// A row of the label and the control; rows made alike line up at their controls.
QWidget* formLabel(QWidget* label, QWidget* control, int labelWidth);
// Prints the view's geometry to standard output each time it is laid out.
void overlayDebug(QWidget* view);

// Adds 1 to the integer stored under the key in the store (0 when absent) and
// stores the result in the same store; returns it. At the largest 64-bit
// value the count stays there.
qint64 increment(UserDefaults& store, const QString& key);

// --- key view -----------------------------------------------------------------

// Takes the keyboard focus once, right after it is created (when it is inside
// a window by then), and swallows every key press that reaches it, so unhandled
// keys neither beep nor travel further up.
class KeyEventHandlingView : public QWidget {
    Q_OBJECT
public:
    explicit KeyEventHandlingView(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// --- animated image -----------------------------------------------------------

// Plays the GIF "<name>.gif" from the application's resources folder, looping.
// A missing file leaves the view empty and prints "Cannot get image <name>".
class GifImage : public QLabel {
    Q_OBJECT
public:
    explicit GifImage(const QString& name, QWidget* parent = nullptr);
    QString name() const { return m_name; }
    QMovie* movie() const { return m_movie; }
    // Looks the resource up again (after the resources changed).
    void reload();

private:
    QString m_name;
    QMovie* m_movie = nullptr;
};

// --- document picker ----------------------------------------------------------

// The content types the open panel offers: MIME type names; "inode/directory"
// lets folders be chosen.
QStringList folderUTITypes();
// Any file.
QStringList allUTITypes();

// Runs the open panel when asked to present it, then tells one of two callbacks.
class DocumentPicker : public QObject {
    Q_OBJECT
public:
    // The panel: returns the chosen addresses, or none when cancelled.
    using Panel = std::function<std::optional<QList<QUrl>>(const QStringList& documentTypes)>;

    DocumentPicker(QStringList documentTypes, std::function<void()> onCancel,
                   std::function<void(const QList<QUrl>&)> onDocumentsPicked, QObject* parent = nullptr);

    bool isPresented() const { return m_isPresented; }
    // Setting true runs the panel modally; when it closes the flag is false
    // again and onDocumentsPicked or onCancel has been called.
    void setPresented(bool presented);
    // Replaces the system's open panel (tests).
    void setPanel(Panel panel) { m_panel = std::move(panel); }

private:
    QStringList m_documentTypes;
    std::function<void()> m_onCancel;
    std::function<void(const QList<QUrl>&)> m_onDocumentsPicked;
    Panel m_panel;
    bool m_isPresented = false;
};
