// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QLabel;
class QWidget;

// The look of the preference panes' explanations: the text wraps, keeps its
// ideal height, shows at most 8 lines (or as many as given) with 6 points
// between lines. The other panes use it for their notes too.
namespace MoreLines {

inline constexpr int maxLines = 8;
inline constexpr double lineSpacing = 6;

// Gives the label that look.
void apply(QLabel* label, int lines = maxLines);
// A new explanation label in the tertiary text colour.
QLabel* note(const QString& text, QWidget* parent = nullptr, int lines = maxLines);
// A new title of a pane or of one of its sections, in the title font.
QLabel* title(const QString& text, QWidget* parent = nullptr);

} // namespace MoreLines
