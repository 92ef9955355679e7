// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scrivel/Theme.h"

#include <memory>

// The look and behaviour the template and script editors give their code
// view: a small inset, line numbers, 1.3 line spacing and 0.3 kern, the
// current line tinted, soft wrapping, two-space indentation, the five
// bracket and quote pairs, and the theme's caret and selection colours.
namespace Scrivel {

class TextView;

void applyCodeEditorLook(TextView& view, const std::shared_ptr<const EditorTheme>& theme);

} // namespace Scrivel
