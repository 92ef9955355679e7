// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The application's style, for buttons that open their menu at once (a tool
// button's instant pop-up with a text: "Whisper.cpp", "Missing", "en_US"): the
// base style draws their small arrow in the bottom corner, over the text's
// last letter, and does not count it in their width. Here the arrow has a
// strip of its own right of the text, in every language.
class MenuArrowStyle : public QProxyStyle {
public:
    // Over the desktop's default style, or the one given (taken over).
    explicit MenuArrowStyle(QStyle* base = nullptr);

    // Makes it the application's style, over the style in use.
    static void install();

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override;

    // The width of the arrow's strip beside the text.
    int arrowStrip(const QStyleOption* option, const QWidget* widget) const;
};
