// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scrivel/StringView.h"

#include <QtGlobal>

// How lines are indented: the unit the editor inserts, what a text already
// uses, and the measure of a line's leading whitespace in levels.
namespace Scrivel {

// A tab of the given width, or that many spaces per level.
struct IndentStrategy {
    enum class Kind { tab, space };
    Kind kind = Kind::space;
    qint64 length = 4;
    friend bool operator==(const IndentStrategy&, const IndentStrategy&) = default;
};

struct DetectedIndentStrategy {
    enum class Kind { unknown, tab, space };
    Kind kind = Kind::unknown;
    qint64 length = 0; // spaces per level, for space
    friend bool operator==(const DetectedIndentStrategy&, const DetectedIndentStrategy&) = default;
};

// What a typed line break gets: the level of the new line, and whether the
// closing part after the caret goes to a line of its own.
struct NewLineIndentation {
    qint64 indentLevel = 0;
    bool insertsExtraLineBreak = false;
    friend bool operator==(const NewLineIndentation&, const NewLineIndentation&) = default;
};

class IndentLevelMeasurer {
public:
    explicit IndentLevelMeasurer(const StringView& stringView) : m_stringView(stringView) {}

    struct Level {
        qint64 level = 0;
        qint64 remainder = 0;
    };
    // Walks the leading tabs (to the next multiple of the tab length) and
    // spaces (one column) of the range; the first other character ends it.
    // The tab length must be at least 1.
    Level indentLevel(Utf16Range range, qint64 tabLength) const {
        if (tabLength < 1)
            qFatal("An indent measure needs a tab length of at least 1.");
        qint64 column = 0;
        for (qint64 at = range.location; at < range.end(); ++at) {
            const auto c = m_stringView.characterAt(at);
            if (!c)
                continue;
            if (*c == u'\t')
                column += tabLength - column % tabLength;
            else if (*c == u' ')
                column += 1;
            else
                break;
        }
        return {column / tabLength, column % tabLength};
    }

private:
    const StringView& m_stringView;
};

} // namespace Scrivel
