// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

class QWidget;

// The size-dependent look of subtitle and transcript texts in one step: the
// font, top and bottom breathing room that grows with the size, a fixed line
// spacing in text editors, and no line limit.
struct FontSizeModifier {
    qint64 stFontSize = 14;

    // Top and bottom padding for a font size.
    static int verticalPadding(qint64 fontSize);
    static constexpr double lineSpacing = 6;
    QFont font() const;
    void apply(QWidget* content) const;
};

// The same look in a custom font (a PostScript name, as the custom-font
// settings store it); the system font when the name is empty.
struct CustomFontSizeModifier {
    qint64 stFontSize = 14;
    QString stFontFamily;

    // A name no installed font has is still asked for by name; the font
    // system then falls back to a font of its choice.
    QFont font() const;
    void apply(QWidget* content) const;
};
