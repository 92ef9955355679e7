// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scrivel/Indentation.h"
#include "scrivel/StringView.h"
#include "scrivel/views/TextDocument.h"

#include <QFont>
#include <QString>

#include <optional>

// Indentation while typing: a line break followed by the indentation the
// language mode asks for (with an extra break between a pair such as braces),
// the indentation unit a backwards deletion removes at once, and the width of
// a tab in the text font.
namespace Scrivel {

// n tabs, or n times length spaces; nothing for a level below 1.
QString indentString(const IndentStrategy& strategy, qint64 level);

class IndentControllerDelegate {
public:
    virtual ~IndentControllerDelegate() = default;
    // Replace a range of the text, as an undoable edit.
    virtual void indentControllerReplaceText(Utf16Range range, const QString& text) = 0;
    virtual void indentControllerSelectRange(Utf16Range range) = 0;
    // The tab width was measured anew.
    virtual void indentControllerDidUpdateTabWidth() = 0;
};

class IndentController {
public:
    // Indents with tabs of length 2 until told otherwise.
    explicit IndentController(const TextDocument& document, IndentStrategy strategy = {IndentStrategy::Kind::tab, 2},
                              QFont font = QFont());

    IndentControllerDelegate* delegate = nullptr;

    const IndentStrategy& indentStrategy() const { return m_strategy; }
    // A length below 1 is taken as 1. A change drops the tab width.
    void setIndentStrategy(const IndentStrategy& strategy);
    const QFont& indentFont() const { return m_font; }
    // A change drops the tab width.
    void setIndentFont(const QFont& font);

    // Replaces the range with the line break and the indentation the language
    // mode gives the new line. When the mode wants an extra break (the caret
    // between a pair), the rest of the line goes one level further out on a
    // line of its own and the caret stays on the indented middle line. A range
    // outside the text changes nothing.
    void insertLineBreak(Utf16Range range, const QString& lineBreak);
    // The indentation unit deleting backwards at the location removes: one
    // tab, or a level of spaces when the location stands on a level boundary
    // inside the line's leading indentation; none elsewhere.
    std::optional<Utf16Range> indentRangeBeforeLocation(qint64 location) const;
    // The width of length spaces in the indent font, rounded to a whole
    // pixel; measured once per font and strategy, and the delegate is told
    // each time it is measured.
    double tabWidth();

private:
    const TextDocument& m_document;
    IndentStrategy m_strategy;
    QFont m_font;
    std::optional<double> m_tabWidth;
};

} // namespace Scrivel
