// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/views/CodeEditorLook.h"

#include "scrivel/views/TextView.h"

namespace Scrivel {

void applyCodeEditorLook(TextView& view, const std::shared_ptr<const EditorTheme>& theme) {
    view.setTextContainerInset({5, 0, 5, 0});
    view.setShowLineNumbers(true);
    view.setShowTabs(false);
    view.setShowSpaces(false);
    view.setShowLineBreaks(false);
    view.setShowSoftLineBreaks(false);
    view.setLineHeightMultiplier(1.3);
    view.setKern(0.3);
    view.setLineSelectionDisplayType(LineSelectionDisplayType::line);
    view.setGutterLeadingPadding(4);
    view.setGutterTrailingPadding(4);
    view.setLineWrappingEnabled(true);
    view.setIndentStrategy({IndentStrategy::Kind::space, 2});
    view.setCharacterPairs({{"(", ")"}, {"{", "}"}, {"[", "]"}, {"\"", "\""}, {"'", "'"}});
    if (theme) {
        view.setTheme(theme);
        view.setInsertionPointColor(theme->textColor);
        QColor selection = theme->textColor;
        selection.setAlphaF(0.2);
        view.setSelectionHighlightColor(selection);
    }
}

} // namespace Scrivel
