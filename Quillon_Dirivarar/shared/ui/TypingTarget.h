// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Whether keys pressed in the widget are typing: a line, a text box, a
// number field or the code editor. The windows with one-key commands (the
// editors, QuickCut) leave every key of such a widget to it.
namespace TypingTarget {

bool takesTyping(const QWidget* widget);

} // namespace TypingTarget
