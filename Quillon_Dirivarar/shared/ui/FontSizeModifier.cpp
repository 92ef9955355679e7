// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/FontSizeModifier.h"

#include "shared/ui/FontNames.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// Gives a widget a font with vertical padding and line spacing to suit. Both modifiers work out
// the font in their own font() and pass it here with the raw size, so the padding follows
// stFontSize even where the font falls back to the application's size. Labels are made to wrap,
// text edits get the spacing in their document, and other widgets get font and margins only.
void applyLook(QWidget* content, const QFont& font, qint64 size) {
    content->setFont(font);
    const int padding = FontSizeModifier::verticalPadding(size);
    const QMargins margins = content->contentsMargins();
    content->setContentsMargins(margins.left(), padding, margins.right(), padding);
    if (auto* label = qobject_cast<QLabel*>(content)) {
        label->setWordWrap(true);
        return;
    }
    QTextDocument* document = nullptr;
    if (auto* edit = qobject_cast<QTextEdit*>(content))
        document = edit->document();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(content))
        document = plain->document();
    if (!document)
        return;
    QTextBlockFormat spacing;
    spacing.setLineHeight(FontSizeModifier::lineSpacing, QTextBlockFormat::LineDistanceHeight);
    // The format is merged, so alignment and other block settings stay. It acts on the blocks the
    // document has at the time of the call.
    QTextCursor cursor(document);
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(spacing);
}

} // namespace

// The limits are inclusive: 16 gives 4, 17 gives 8, 50 gives 12 and 51 gives 16. Zero falls in the
// lowest step.
int FontSizeModifier::verticalPadding(qint64 fontSize) {
    if (fontSize <= 16)
        return 4;
    if (fontSize <= 30)
        return 8;
    if (fontSize <= 50)
        return 12;
    return 16;
}

QFont FontSizeModifier::font() const {
    QFont system = QApplication::font();
    // Zero or less means no size of one's own, and the application's is kept.
    if (stFontSize > 0)
        system.setPointSizeF(static_cast<double>(stFontSize));
    return system;
}

void FontSizeModifier::apply(QWidget* content) const {
    applyLook(content, font(), stFontSize);
}

QFont CustomFontSizeModifier::font() const {
    if (stFontFamily.isEmpty())
        return FontSizeModifier{stFontSize}.font();
    const double size = stFontSize > 0 ? static_cast<double>(stFontSize) : QApplication::font().pointSizeF();
    if (std::optional<QFont> installed = FontNames::fontNamed(stFontFamily, size))
        return *installed;
    // stFontFamily is tried as a PostScript name first; when no installed face has it, it is taken
    // as a family name and Qt picks the nearest match.
    QFont named(stFontFamily);
    named.setPointSizeF(size);
    return named;
}

void CustomFontSizeModifier::apply(QWidget* content) const {
    applyLook(content, font(), stFontSize);
}
