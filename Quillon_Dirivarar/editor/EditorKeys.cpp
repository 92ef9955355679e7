// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/EditorKeys.h"

#include <array>
#include <utility>

namespace EditorKeys {

// Folds a shifted symbol to its US key cap by table lookup, so that speakerIndex can look that cap
// up in the speaker order. speakerIndex does no folding itself: Key_Exclam gives none there, but
// baseKey first makes it Key_1, which gives 0.
int baseKey(int key) {
    static constexpr std::array<std::pair<int, int>, 20> shifted{{
        {Qt::Key_Exclam, Qt::Key_1},
        {Qt::Key_At, Qt::Key_2},
        {Qt::Key_NumberSign, Qt::Key_3},
        {Qt::Key_Dollar, Qt::Key_4},
        {Qt::Key_Percent, Qt::Key_5},
        {Qt::Key_AsciiCircum, Qt::Key_6},
        {Qt::Key_Ampersand, Qt::Key_7},
        {Qt::Key_Asterisk, Qt::Key_8},
        {Qt::Key_ParenLeft, Qt::Key_9},
        {Qt::Key_ParenRight, Qt::Key_0},
        {Qt::Key_Plus, Qt::Key_Equal},
        {Qt::Key_Underscore, Qt::Key_Minus},
        {Qt::Key_Greater, Qt::Key_Period},
        {Qt::Key_Less, Qt::Key_Comma},
        {Qt::Key_Question, Qt::Key_Slash},
        {Qt::Key_BraceLeft, Qt::Key_BracketLeft},
        {Qt::Key_BraceRight, Qt::Key_BracketRight},
        {Qt::Key_AsciiTilde, Qt::Key_QuoteLeft},
        {Qt::Key_Colon, Qt::Key_Semicolon},
        {Qt::Key_QuoteDbl, Qt::Key_Apostrophe},
    }};
    for (const auto& [from, to] : shifted)
        if (key == from)
            return to;
    // No unshifted key of the table is also listed as a shifted one, so folding a key twice is
    // harmless.
    return key;
}

std::optional<int> speakerIndex(int baseKey) {
    // The position is the result, so reordering changes which speaker a key picks: Key_6 stands
    // before Key_5 and gives 4, Key_5 gives 5.
    static constexpr std::array<int, 8> keys{Qt::Key_1, Qt::Key_2, Qt::Key_3,     Qt::Key_4,
                                             Qt::Key_6, Qt::Key_5, Qt::Key_Equal, Qt::Key_9};
    for (int i = 0; i < int(keys.size()); ++i)
        if (keys[size_t(i)] == baseKey)
            return i;
    return std::nullopt;
}

} // namespace EditorKeys
