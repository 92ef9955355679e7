// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

class QAbstractScrollArea;
class QLabel;

// The kit's container box for grouped settings: its content in a row or a
// column, inset by `padding` on all sides, on the control background colour,
// with corners rounded at 10 points and a faint border (white at 10% in the
// kit's dark look, black at 10% in its light look, read at each drawing).
// Settings panes use a padding of 16 with a column.
class MSysRoundedContainerView : public QFrame {
    Q_OBJECT
public:
    static constexpr qreal cornerRadius = 10;

    MSysRoundedContainerView(QWidget* contentView, bool isHStack = false, int padding = 8, QWidget* parent = nullptr);

    QWidget* contentView() const { return m_contentView; }
    bool isHStack() const { return m_isHStack; }
    int padding() const { return m_padding; }
    // The border's colour as it would be drawn now.
    static QColor borderColor();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setContentFieldColour();

    QWidget* m_contentView;
    bool m_isHStack;
    int m_padding;
};

// A new container box holding the content; the caller puts the box where the
// content would have gone.
MSysRoundedContainerView* sysRoundedContainer(QWidget* content, int padding = 16, bool isHStack = false);

// Wraps a label's text and limits it to maxLines lines (0 means 10), with
// lineSpacing points between lines; the label keeps its ideal height.
void sysLineSpacing(QLabel* label, int maxLines, double lineSpacing);
// The same with the kit's name for it.
void sysMultiLines(QLabel* label, int maxLines, double lineSpacing);
// Up to 9999 lines.
void sysMultiLinesUnlimit(QLabel* label, double lineSpacing);
// Exactly `width` points wide, aligned to the leading edge, as many lines as
// the text needs, and as tall as its lines.
void sysMultiLinesFixedWidth(QLabel* label, int width, double lineSpacing);

// A scrolling view whose own background is not drawn, so what lies behind shows.
void sysClearScrollBackground(QAbstractScrollArea* view);
// A scrolling view that does not scroll: no scroll bars, wheel ignored.
void sysDisableScroll(QAbstractScrollArea* view);
// A black background behind the view, for checking layouts by eye.
void testBgBlack(QWidget* view);
