// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RSubtitle.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What the inspector's quick-editor tab shows. With rows selected it shows the
// quick subtitle editor; with none, a hint. The hint is counted in the setting
// "inspector_tips_show_times" (up to 6); from the sixth showing on, an empty
// selection is filled with the first row so the editor shows at once.
namespace QuickEditorPanelModel {

enum class Content { editor, bothHints, firstHint };

// Raises the counter when the panel comes on screen (while it is at most 5);
// returns the counter afterwards.
qint64 appeared();
Content content(bool hasSelection);
// The hint texts of the content, in order; none for the editor.
QStringList hints(Content content);
// The row the panel selects when the single hint shows: the first row, if any.
std::optional<qint64> rowToSelect(Content content, const QList<RSubtitle>& subtitles);

} // namespace QuickEditorPanelModel
